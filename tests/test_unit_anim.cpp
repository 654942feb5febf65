#include <gtest/gtest.h>

#include <cstring>

#include "game/game.h"
#include "net/net.h"
#include "player/player.h"
#include "scene/scene.h"
#include "sound/sound.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace unit_status;

class UnitAnimTest : public ::testing::Test {
  protected:
    test_support::Fake_Clock fake_clock;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        for (int t = 0; t < MAX_TEXTURES; ++t) animation_fx[t] = t % MAX_LAYOUTS;
        no_sprites = 8;
        for (int i = 0; i < no_sprites; ++i) {
            sprite[i].type = object_kind::UNT;
            sprite[i].score = 20;
            Place(i, 0.0f, 0.0f);
        }
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // Puts sprite i's box centre at (cx, cy).
    void Place(int i, float cx, float cy) { test_support::Place_Box(sprite[i], cx, cy); }
    static int Cell(float x, float y) {
        int c = (int)((x + map_startX) * 10), r = (int)((y + map_startY) * 10);
        return r * MAP_HEIGHT + c;
    }
};

struct TexCase {
    int dm;
    int slot;  // 1..4: which player id the sprite holds; 0 none
    int item;  // item code in the equipped slot
    int weapon_slot, pending;
    bool crate, water;
    int tex;
};

}  // namespace

TEST_F(UnitAnimTest, PlayerTextureBySlotWeaponAndWater) {
    const TexCase cases[] = {
        {0, 1, 0, -1, -1, false, false, 15},   // nothing equipped
        {0, 1, 6, 0, -1, false, false, 16},    // rifle
        {0, 1, 34, 0, -1, false, false, 16},   // shotgun
        {0, 1, 10, 0, -1, false, false, 17},   // pistol
        {0, 1, 11, 0, -1, false, false, 17},
        {0, 1, 39, 0, -1, false, false, 31},   // machine gun: special + 1
        {0, 1, 29, 0, -1, false, false, 15},   // grenades
        {0, 1, 50, 0, -1, false, false, 15},   // anything else
        {0, 1, 10, 0, -1, false, true, 30},    // in water
        {0, 1, 6, 0, -1, true, false, 30},     // carrying the crate
        {0, 1, 10, 0, 3, false, false, 15},    // a switch is pending
        {0, 1, 10, 0, 101, false, false, 17},  // a reload is not a switch
        {0, 1, 10, 99, -1, false, false, 15},  // a slot outside the inventory
        {0, 3, 10, 0, -1, false, false, 17},   // slots do not matter outside network games
        {1, 1, 39, 0, -1, false, false, 19},
        {1, 2, 10, 0, -1, false, false, 24},
        {1, 3, 39, 0, -1, false, false, 37},
        {2, 4, 8, 0, -1, false, false, 39},
        {1, 2, 10, 0, -1, false, true, 25},
        {2, 4, 0, -1, -1, true, false, 41},
        {1, 0, 10, 0, -1, false, false, 17},  // no player slot: the single-player pair
    };
    for (const TexCase& c : cases) {
        dm_game = c.dm;
        p1_id = p2_id = p3_id = p4_id = -1;
        int* ids[5] = {nullptr, &p1_id, &p2_id, &p3_id, &p4_id};
        if (c.slot) *ids[c.slot] = 3;
        player_inv[0] = c.item;
        current_weapon = c.weapon_slot;
        next_weapon = c.pending;
        has_crate_equipped = c.crate;
        player_in_water = c.water;
        Set_Player_TexID(3);
        EXPECT_EQ(sprite[3].id, c.tex) << "dm " << c.dm << " slot " << c.slot << " item " << c.item;
        EXPECT_EQ(sprite[3].fx_id, c.tex % MAX_LAYOUTS);
    }
    Set_Player_TexID(-1);  // nothing to do
    Set_Player_TexID(8);
    EXPECT_EQ(sprite[8].id, 0);
}

TEST_F(UnitAnimTest, PlayerWadesInAndOut) {
    ply_id = 1;
    player_inv[2] = 10;  // pistol
    current_weapon = 2;
    next_weapon = 4;  // a switch was under way
    reloading = true;
    sprite[1].training = true;
    sprite[1].anim_state = anim_mode::ANIM_LOOP;
    tiles[Cell(0.5f, 0.0f)] = 482;

    Check_Crouch(1);  // on land
    EXPECT_EQ(sprite[1].id, 15);  // the pending switch shows no weapon
    EXPECT_FALSE(sprite[1].training);
    EXPECT_FALSE(water_sfx);

    next_weapon = 4;
    Place(1, 0.5f, 0.0f);
    Check_Crouch(1);
    EXPECT_TRUE(player_in_water);
    EXPECT_TRUE(water_sfx);
    EXPECT_EQ(next_weapon, -1);
    EXPECT_FALSE(reloading);
    EXPECT_EQ(sprite[1].anim_state, 0);
    water_sfx = false;
    Check_Crouch(1);
    EXPECT_EQ(sprite[1].id, 30);
    EXPECT_FALSE(water_sfx);  // no splash while staying in

    Place(1, 0.0f, 0.0f);
    sprite[1].anim_state = anim_mode::ANIM_LOOP;
    Check_Crouch(1);
    EXPECT_FALSE(player_in_water);
    EXPECT_TRUE(water_sfx);
    EXPECT_EQ(sprite[1].anim_state, 0);
    Check_Crouch(1);
    EXPECT_EQ(sprite[1].id, 17);
}

TEST_F(UnitAnimTest, BuddyWadesInAndOut) {
    p1_buddy = 2;
    sprite[2].id = 19;
    sprite[2].spotted = true;
    tiles[Cell(0.0f, 0.0f)] = 480;
    Check_Crouch(2);
    EXPECT_TRUE(buddy_in_water);
    EXPECT_FALSE(sprite[2].spotted);
    EXPECT_EQ(sprite[2].id, 34);
    EXPECT_EQ(sprite[2].fx_id, 34);
    EXPECT_TRUE(water_sfx);
    EXPECT_FALSE(player_in_water);

    water_sfx = false;
    sprite[2].id = 5;
    Check_Crouch(2);
    EXPECT_FALSE(water_sfx);
    EXPECT_EQ(sprite[2].id, 5);  // entering only once

    tiles[Cell(0.0f, 0.0f)] = 484;  // not water
    Check_Crouch(2);
    EXPECT_FALSE(buddy_in_water);
    EXPECT_EQ(sprite[2].id, 19);
    EXPECT_TRUE(water_sfx);
}

TEST_F(UnitAnimTest, WaterAcrossTheMapEdgeDoesNotCount) {
    ply_id = 1;
    // Column 150 of row 75 would be the first cell of row 76.
    Place(1, 7.55f, 0.0f);
    tiles[76 * MAP_HEIGHT + 0] = 481;
    Check_Crouch(1);
    EXPECT_FALSE(player_in_water);
    for (float y : {7.56f, -7.7f, 1e9f}) {
        Place(1, 0.0f, y);
        Check_Crouch(1);
        EXPECT_FALSE(player_in_water) << y;
    }
}

TEST_F(UnitAnimTest, UnitReachingALadderIsCentredAndTheCellFreed) {
    ply_id = 0;
    int cell = Cell(0.13f, 0.0f);
    tiles[cell] = 511;
    map_col[cell] = 6;
    Place(3, 0.13f, 0.0f);
    object& u = sprite[3];
    u.anim_state = anim_mode::ANIM_LOOP;
    u.cur = 4;
    u.training = true;
    u.end_y = -5.0f;  // it was walking down
    float z = u.z;
    Check_Ladder(3);
    EXPECT_EQ(map_col[cell], 0);
    // Column 76's centre: 76 x 0.1 + 0.05 - 7.5.
    EXPECT_NEAR(u.w + u.box_width / 2, 0.15f, 1e-5);
    EXPECT_NEAR(u.x, 0.15f - 0.125f, 1e-5);
    EXPECT_TRUE(u.on_ladder);
    EXPECT_FALSE(u.training);
    EXPECT_EQ(u.anim_state, 0);
    EXPECT_EQ(u.cur, 0);
    EXPECT_NEAR(u.mov_x, 0.13f, 1e-5);  // the centre before the move
    EXPECT_NEAR(u.mov_y, z - 1.3f, 1e-5);
    EXPECT_FLOAT_EQ(u.end_x, u.mov_x);
    EXPECT_FLOAT_EQ(u.end_y, u.mov_y);

    // Staying on the ladder keeps the climb target.
    u.mov_y = 2.0f;
    u.cur = 3;
    Check_Ladder(3);
    EXPECT_FLOAT_EQ(u.mov_y, 2.0f);
    EXPECT_EQ(u.cur, 3);

    // Leaving it.
    Place(3, 0.5f, 0.0f);
    Check_Ladder(3);
    EXPECT_FALSE(u.on_ladder);
    EXPECT_EQ(u.cur, 0);
}

TEST_F(UnitAnimTest, ClimbTargetUpAndThePlayerAndTheDead) {
    ply_id = 0;
    tiles[Cell(0.0f, 0.0f)] = 510;
    sprite[3].end_y = 5.0f;
    Check_Ladder(3);
    EXPECT_NEAR(sprite[3].mov_y, sprite[3].z + 1.3f, 1e-5);

    // The player gets no climb target.
    sprite[0].mov_x = sprite[0].mov_y = 9.0f;
    Check_Ladder(0);
    EXPECT_TRUE(sprite[0].on_ladder);
    EXPECT_FLOAT_EQ(sprite[0].mov_x, 9.0f);
    EXPECT_FLOAT_EQ(sprite[0].mov_y, 9.0f);

    // A dead unit keeps its animation state.
    sprite[4].score = 0;
    sprite[4].anim_state = anim_mode::ANIM_HOLD;
    sprite[4].cur = 6;
    Check_Ladder(4);
    EXPECT_TRUE(sprite[4].on_ladder);
    EXPECT_EQ(sprite[4].anim_state, anim_mode::ANIM_HOLD);
    EXPECT_EQ(sprite[4].cur, 6);
}

TEST_F(UnitAnimTest, NoLaddersWithoutAPlayer) {
    int cell = Cell(0.0f, 0.0f);
    tiles[cell] = 510;
    map_col[cell] = 6;
    Check_Ladder(3);
    EXPECT_FALSE(sprite[3].on_ladder);
    EXPECT_EQ(map_col[cell], 6);
}

TEST_F(UnitAnimTest, LadderAcrossTheMapEdgeIsNotTouched) {
    ply_id = 0;
    // The cell a wrapped index would name: first of the next row.
    int wrapped = 76 * MAP_HEIGHT;
    tiles[wrapped] = 510;
    map_col[wrapped] = 1;
    Place(3, 7.55f, 0.0f);
    float x = sprite[3].x;
    Check_Ladder(3);
    EXPECT_EQ(map_col[wrapped], 1);
    EXPECT_FALSE(sprite[3].on_ladder);
    EXPECT_FLOAT_EQ(sprite[3].x, x);
    // Past the last row and column: nothing is read or written (the
    // sanitizers watch the arrays' ends).
    for (auto p : {std::pair<float, float>{7.55f, 7.45f}, {7.45f, 7.55f}, {7.9f, 7.9f}, {-7.6f, -7.6f}}) {
        Place(3, p.first, p.second);
        Check_Ladder(3);
        EXPECT_FALSE(sprite[3].on_ladder);
    }
}
