// The generated boss levels: the parts, covers and points the fights name
// sit at their indices, and each fight runs and is won on its level with the
// world update and the main tick doing their real work.
#include <gtest/gtest.h>

#include <cmath>

#include "ai/ai.h"
#include "game/game_local.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene_local.h"
#include "scripts/boss_local.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

struct BossLevels : Played_Scene_Test {
    BossLevels() : Played_Scene_Test("scene/episode3/scene43.dat", "bosses", 50000) {}
    test_support::Silent_Boxes quiet;
    void Opened() override {
        Game_Srand(7);
        current_spawn = -1;
        player_health = 100;
    }
    void Before_Load() override { old_game_mode = 4; }
    void Loaded() override {
        ASSERT_EQ(game_mode, game_mode_code::walk);
        ASSERT_TRUE(Valid_Sprite(ply_id));
        Loop_Init_Deadlines();
        fade = 1.0f;
    }
    // One pass of the world update and one main tick, 20 ms on; the soldier
    // does not die (the fights' hits still land and are counted by the world).
    static void Tick() {
        Clock_Fake_Advance(20);
        if (Valid_Sprite(ply_id)) sprite[ply_id].score = 1000;
        AI(20);
        f_rate1 = 20;
        Main_Tick_Body();
    }
    static void Run(int ms) {
        for (int t = 0; t < ms && !next_scene && episode == 3; t += 20) Tick();
    }
    // The player's shot that finishes a part.
    static void Shoot_Down(int i) {
        ASSERT_TRUE(Valid_Sprite(i));
        Man_Shot(unit_status::STATUS_FIRE, i, ply_id, bullet_kind::BULLET_KILL, 20);
    }
};

bool Boss_Part(int i) {
    return Valid_Sprite(i) && sprite[i].type == object_kind::BAG && sprite[i].sector == unit_type::UNIT_BOSS &&
           sprite[i].score > 0;
}
bool Cover(int i) { return Valid_Sprite(i) && sprite[i].type == object_kind::BAG && sprite[i].score > 0; }

TEST_F(BossLevels, TankLevelHoldsItsPartsCoversAndLine) {
    Load(3, 43);
    EXPECT_EQ(Level, level_id::LVL_TANK_BOSS);
    for (int k : {4, 5, 40, 41, 8, 6, 7}) EXPECT_TRUE(Boss_Part(k)) << k;
    EXPECT_GT(sprite[TANK_HULL].score, TANK_HULL_DAMAGED);  // it starts whole
    for (int k : {10, 13, 54}) EXPECT_TRUE(Valid_Sprite(k)) << k;
    for (int k : {48, 49, 43, 46, 11}) EXPECT_TRUE(Cover(k)) << k;
    ASSERT_GT(no_points, TANK_START_POINT);
    // The player starts clear of the tank, south of its road.
    const object& p = sprite[ply_id];
    EXPECT_LT(Box_Centre_Y(p), Box_Centre_Y(sprite[TANK_HULL]) - 1.0f);
    // The line runs west along the road from the tank to the goal.
    EXPECT_LT(points[TANK_GOAL_POINT].x, Box_Centre_X(sprite[TANK_HULL]) - 5.0f);
    EXPECT_NEAR(points[TANK_GOAL_POINT].y, Box_Centre_Y(sprite[TANK_HULL]), 0.01f);
}

TEST_F(BossLevels, SubPenHoldsItsBoatCoversAndEnds) {
    Load(3, 20);
    EXPECT_EQ(Level, level_id::LVL_SUB_PEN);
    for (int k : {27, 28, 29, 30, 31, 32, 33, 36}) EXPECT_TRUE(Boss_Part(k)) << k;
    for (int k : {34, 35, 37, 38, 39}) EXPECT_TRUE(Valid_Sprite(k)) << k;
    for (int k : {48, 49, 41, 43, 46, 11}) EXPECT_TRUE(Cover(k)) << k;
    ASSERT_GT(no_points, SUB_END_B);
    // The sinking picture the boat takes has its two rows.
    const int sheet = animation_fx[SUB_WRECK_TEXTURE];
    ASSERT_GE(sheet, 0);
    EXPECT_GE(a_texture[sheet].no_of_anims, 2);
    // The boat lies in the water, the covers on the quay.
    EXPECT_TRUE(Is_Water_Cell(World_Cell_At(Box_Centre_X(sprite[31]), Box_Centre_Y(sprite[31]))));
    for (int k : {48, 49, 41, 43, 46, 11})
        EXPECT_FALSE(Is_Water_Cell(World_Cell_At(Box_Centre_X(sprite[k]), Box_Centre_Y(sprite[k])))) << k;
}

TEST_F(BossLevels, TankIsStoppedAndItsOfficerKilled) {
    Load(3, 43);
    const float start_x = Box_Centre_X(sprite[TANK_HULL]);
    Run(6000);
    ASSERT_EQ(title_sequence, 1);
    EXPECT_LT(Box_Centre_X(sprite[TANK_HULL]), start_x - 0.8f);
    EXPECT_FALSE(boss_success);
    for (int k : TANK_OUTER) Shoot_Down(k);
    Run(200);
    EXPECT_NEAR(boss_speed, TANK_SPEED_FLOOR, 1e-7f);
    Shoot_Down(TANK_HULL);
    Run(100);
    EXPECT_EQ(title_sequence, 2);
    Run(1200);
    ASSERT_EQ(title_sequence, 3);
    ASSERT_TRUE(Valid_Sprite(vossel_index));
    EXPECT_EQ(sprite[vossel_index].sector, unit_type::UNIT_SHOTGUN);
    Run(2000);
    EXPECT_EQ(exploding_id, -1);  // the hull's blasts are over
    // He begs for mercy at the first shot and gets none at the second.
    Shoot_Down(vossel_index);
    Run(100);
    EXPECT_EQ(title_sequence, 3);
    Shoot_Down(vossel_index);
    Run(100);
    EXPECT_EQ(title_sequence, 4);
    EXPECT_EQ(sprite[ply_id].status, unit_status::STATUS_ACCOMPLISHED);
}

TEST_F(BossLevels, SubmarineIsSunkAndThePenLeft) {
    Load(3, 20);
    Run(3000);
    ASSERT_GE(title_sequence, 1);
    // The fight's view nudge reaches the camera while the player stands still.
    const object& p = sprite[ply_id];
    EXPECT_NEAR(camX, -(p.x + p.width / 2) + camX_OFFSET + boss_camX_OFFSET, 0.02f);
    EXPECT_LT(boss_camX_OFFSET, -0.2f);
    Shoot_Down(SUB_SILO_FRONT);
    Shoot_Down(SUB_SILO_BACK);
    Run(200);
    ASSERT_GE(title_sequence, 12);
    Run(1000);
    ASSERT_TRUE(sprite[SUB_DECK_GUN].grab_switch);
    Shoot_Down(SUB_DECK_GUN);
    Run(200);
    ASSERT_TRUE(sprite[SUB_ARMOUR].grab_switch);
    Shoot_Down(SUB_ARMOUR);
    Run(200);
    ASSERT_TRUE(sprite[SUB_TARGET].grab_switch);
    EXPECT_EQ(sprite[SUB_TARGET].alpha, 1.0f);
    Shoot_Down(SUB_TARGET);
    Run(200);
    EXPECT_GE(title_sequence, 18);
    Run(70000);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, SUB_SCENE_AFTER);
}

}  // namespace
