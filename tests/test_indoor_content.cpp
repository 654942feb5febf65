// The generated episode 3 levels from the boot camp to the vaults: the
// objects their scripts name sit at the indices the scripts use, the places
// they name can be walked to from the spawn point, and a few seconds of
// play on each run clean with their story flags set.
#include <gtest/gtest.h>

#include <vector>

#include "ai/ai.h"
#include "game/game_local.h"
#include "player/player.h"
#include "scene/scene_local.h"
#include "scripts/scripts.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

struct IndoorContent : Played_Level_Test {
    IndoorContent() : Played_Level_Test("scene/episode3/scene27.dat", "indoor", 7) {}
};

struct Indoor_Level {
    int sc, level;
};
const Indoor_Level INDOOR_LEVELS[] = {
    {1, level_id::LVL_TRAINING},    {2, level_id::LVL_CHEF},        {3, level_id::LVL_SUPPLIES},
    {5, level_id::LVL_BUNKER_A},    {6, level_id::LVL_BUNKER_B},    {7, level_id::LVL_BUNKER_C},
    {9, level_id::LVL_CAVE},        {12, level_id::LVL_BASEMENT_C}, {13, level_id::LVL_CELLAR},
    {14, level_id::LVL_PIRATE},     {15, level_id::LVL_ORCHARD},    {16, level_id::LVL_BAY},
    {18, level_id::LVL_BOATYARD},   {21, level_id::LVL_CLIFFS},     {22, level_id::LVL_SECRET_LAB},
    {23, level_id::LVL_BOTTOM_LAB}, {24, level_id::LVL_TRENCH_A},   {25, level_id::LVL_TRENCH_B},
    {26, level_id::LVL_LIBRARY},    {27, level_id::LVL_VAULTS},
};

// What a script expects at a fixed index: the object's type and, where the
// rule depends on it, its kind (sector); -1 for any.
struct Indoor_Named {
    int sc, index, type, sector;
};
constexpr int K_UNT = object_kind::UNT, K_OBJ = object_kind::OBJ, K_BAG = object_kind::BAG, K_TRI = object_kind::TRI,
              K_DOR = object_kind::DOR, K_TUNNEL = unit_type::TUNNEL;
const Indoor_Named INDOOR_NAMED[] = {
    {1, 9, K_TRI, -1},      {1, 62, K_OBJ, -1},     {1, 68, K_OBJ, -1},    {1, 70, K_TRI, -1},     {1, 71, K_OBJ, -1},
    {1, 73, K_OBJ, -1},     {1, 76, K_OBJ, -1},     {1, 78, K_OBJ, -1},    {2, 5, K_OBJ, -1},
    {3, 27, K_TRI, -1},     {3, 28, K_BAG, K_TUNNEL}, {3, 29, K_TRI, -1},    {3, 33, K_BAG, K_TUNNEL}, {3, 50, K_OBJ, -1},
    {3, 84, K_BAG, -1},     {3, 113, K_TRI, -1},    {3, 135, K_OBJ, -1},   {3, 137, K_OBJ, -1},    {3, 138, K_TRI, -1},
    {3, 142, K_BAG, -1},    {3, 163, K_OBJ, -1},    {3, 165, K_OBJ, -1},   {3, 177, K_BAG, -1},    {3, 178, K_BAG, -1},
    {3, 179, K_OBJ, -1},    {3, 180, K_TRI, -1},    {3, 181, K_UNT, -1},   {3, 182, K_UNT, -1},    {3, 190, K_BAG, K_TUNNEL},
    {3, 191, K_BAG, K_TUNNEL}, {5, 164, K_DOR, -1},   {5, 182, K_TRI, -1},   {6, 234, K_DOR, -1},    {7, 170, K_DOR, -1},
    {9, 16, K_OBJ, -1},     {9, 17, K_TRI, -1},     {9, 21, K_OBJ, -1},    {12, 121, K_OBJ, -1},   {14, 132, K_BAG, -1},
    {15, 10, K_OBJ, -1},    {15, 12, K_OBJ, -1},    {16, 36, object_kind::LAD, -1}, {16, 67, K_OBJ, -1},  {16, 91, K_OBJ, -1},
    {18, 28, K_BAG, K_TUNNEL}, {21, 14, K_BAG, K_TUNNEL}, {22, 123, K_OBJ, -1}, {22, 185, K_OBJ, -1},  {23, 128, K_OBJ, -1},
    {23, 147, K_OBJ, -1},   {23, 175, K_OBJ, -1},   {23, 176, K_OBJ, -1},  {24, 6, K_BAG, -1},     {24, 15, K_BAG, -1},
    {25, 71, K_BAG, -1},    {25, 73, K_BAG, -1},    {27, 37, K_UNT, -1},   {27, 102, K_UNT, -1},   {27, 103, K_UNT, -1},
    {27, 112, K_UNT, -1},   {27, 121, K_UNT, -1},   {27, 126, K_OBJ, -1},  {27, 128, K_TRI, level_id::LVL_DUNGEON},
};

// Highest point index each level's script names.
const int INDOOR_POINTS_NEEDED[][2] = {{1, 8}, {2, 3}, {3, 32}, {16, 4}, {22, 5}, {23, 6},
                                {24, 13}, {25, 15}, {26, 4}, {27, 15}};

TEST_F(IndoorContent, ScriptsFindTheirObjectsAtTheirIndicesAndCanWalkThere) {
    for (const Indoor_Level& l : INDOOR_LEVELS) {
        SCOPED_TRACE(testing::Message() << "3/" << l.sc);
        Load(3, l.sc);
        EXPECT_EQ(Level, l.level);
        Walk_Goals goals;
        goals.exits = false;
        for (const Indoor_Named& n : INDOOR_NAMED) {
            if (n.sc != l.sc) continue;
            ASSERT_TRUE(Valid_Sprite(n.index)) << n.index;
            EXPECT_EQ(sprite[n.index].type, n.type) << n.index;
            if (n.sector != -1) {
                EXPECT_EQ(sprite[n.index].sector, n.sector) << n.index;
            }
            goals.named.push_back(n.index);
        }
        ASSERT_NO_FATAL_FAILURE(Expect_Walkable(goals));
        for (const auto& p : INDOOR_POINTS_NEEDED)
            if (p[0] == l.sc) {
                EXPECT_GT(no_points, p[1]);
            }
    }
}

// The vaults' script keeps its exit 128 shut until the lever is thrown: it
// is the one way down into the dungeon, none beside it.
TEST_F(IndoorContent, TheVaultsOnlyWayIntoTheDungeonIsTheLeversExit) {
    Load(3, 27);
    std::vector<int> ways;
    for (int i = 0; i < no_sprites; ++i)
        if (sprite[i].type == object_kind::TRI && sprite[i].sector == level_id::LVL_DUNGEON) ways.push_back(i);
    EXPECT_EQ(ways, std::vector<int>{128});
}

TEST_F(IndoorContent, TheLabsBurnAndTheBeachHasLampsToCount) {
    global_objects[20] = 1;
    Load(3, 22);
    int burning = 0;
    for (int i = 0; i < MAP_TILES; ++i)
        burning += tiles[i] >= tile_id::TILE_BURNING_FIRST && tiles[i] <= tile_id::TILE_BURNING_LAST;
    EXPECT_GT(burning, 10);
    Load(3, 3);
    int lamps = 0;
    for (int i = 0; i < no_sprites; ++i)
        lamps += sprite[i].type == object_kind::OBJ && sprite[i].sector_action == obj_kind::OBJ_LIGHT1;
    EXPECT_GT(lamps, 2);
    EXPECT_GE(total_light_count, 0);
}

// A few seconds on each level with its missions running and its story flags
// set: the world update and the scripts run every tick against the real
// level data around a soldier who does not die.
TEST_F(IndoorContent, AFewSecondsOnEachLevelRunClean) {
    for (int m : {2, 4, 5, 6, 14, 16}) main_mission[m] = mission_state::MISSION_ACCEPTED;
    for (int g : {3, 4, 5, 6, 7, 13, 14, 16, 17, 20, 29, 30, 31, 66, 98}) global_objects[g] = 1;
    for (const Indoor_Level& l : INDOOR_LEVELS) {
        SCOPED_TRACE(testing::Message() << "3/" << l.sc);
        current_main = l.sc == 3 ? 2 : 1;
        Load(3, l.sc);
        Start_Play();
        EXPECT_EQ(Play_Ticks(250), 250) << "no script leaves the level";
    }
}

// The boot camp's sergeant and the camp's answer the pointer: walked up to,
// each opens the sergeant's talk screen (the course briefing, the debrief).
TEST_F(IndoorContent, TheSergeantsOpenTheirTalkScreen) {
    current_main = mission_id::MISSION_TRAINING;
    main_mission[mission_id::MISSION_TRAINING] = mission_state::MISSION_ACCEPTED;
    struct where {
        int ep, sc, index;
    };
    for (const where w : {where{3, 1, 68}, where{2, 0, 42}}) {
        SCOPED_TRACE(testing::Message() << w.ep << "/" << w.sc << " sprite " << w.index);
        Load(w.ep, w.sc);
        Start_Play();
        ASSERT_TRUE(Valid_Sprite(w.index));
        ASSERT_TRUE(Valid_Sprite(ply_id));
        const object& s = sprite[w.index];
        EXPECT_EQ(s.sector_action, obj_kind::OBJ_DRILL);
        EXPECT_GT(s.score, 0) << "a figure with no score takes no pointer";
        EXPECT_FALSE(s.mouseover);
        // Within reach: the hero's collision box centred on the figure's.
        object& hero = sprite[ply_id];
        hero.w = s.w + s.box_width / 2 - hero.box_width / 2;
        hero.z = s.z + s.box_height / 2 - hero.box_height / 2;
        next_scene = false;
        Test_sprite_to_Obj(ply_id, w.index);
        EXPECT_TRUE(next_scene);
        EXPECT_EQ(episode, 1);
        EXPECT_EQ(scene, 1);
    }
}

// The bottom lab's two wall switches, each walked up to and used, set the
// flag the secret lab waits for, once, and show the lever thrown.
TEST_F(IndoorContent, TheBottomLabSwitchesSetTheSecretLabFlags) {
    struct lab_switch {
        int index, flag, other;
    };
    for (const lab_switch w : {lab_switch{175, 30, 31}, lab_switch{176, 31, 30}}) {
        SCOPED_TRACE(testing::Message() << "sprite " << w.index);
        global_objects[30] = global_objects[31] = 0;
        Load(3, 23);
        Start_Play();
        ASSERT_TRUE(Valid_Sprite(w.index));
        ASSERT_TRUE(Valid_Sprite(ply_id));
        const object& s = sprite[w.index];
        EXPECT_EQ(s.type, object_kind::OBJ);
        EXPECT_EQ(s.sector_action, obj_kind::OBJ_SWITCH);
        EXPECT_GT(s.score, 0) << "an unarmed switch does nothing";
        const int ready = s.anim;
        object& hero = sprite[ply_id];
        // Out of reach nothing happens.
        hero.w = s.w + 1.0f;
        hero.z = s.z;
        Test_sprite_to_Obj(ply_id, w.index);
        EXPECT_EQ(global_objects[w.flag], 0);
        hero.w = s.w + s.box_width / 2 - hero.box_width / 2;
        hero.z = s.z + s.box_height / 2 - hero.box_height / 2;
        Test_sprite_to_Obj(ply_id, w.index);
        EXPECT_EQ(global_objects[w.flag], 1);
        EXPECT_EQ(global_objects[w.other], 0) << "each switch sets its own flag";
        EXPECT_EQ(s.anim, ready + 1) << "the lever shows thrown";
        global_objects[w.flag] = 0;
        Test_sprite_to_Obj(ply_id, w.index);
        EXPECT_EQ(global_objects[w.flag], 0) << "a switch is thrown once";
    }
}

// The boot camp's course on the real level: each of its crates knifed by the
// soldier, the course ends in the cheer and the hand-over of the training.
TEST_F(IndoorContent, TheTrainingCourseIsCompletedByBreakingEveryCrate) {
    current_main = mission_id::MISSION_TRAINING;
    main_mission[mission_id::MISSION_TRAINING] = mission_state::MISSION_ACCEPTED;
    Load(3, 1);
    Start_Play();
    std::vector<int> crates;
    for (int i = 0; i < no_sprites; ++i)
        if (sprite[i].type == object_kind::BAG && sprite[i].score > 0 && sprite[i].sector != unit_type::SIGNPOST)
            crates.push_back(i);
    ASSERT_GE(crates.size(), 9u);
    EXPECT_EQ(total_success_condition, (int)crates.size());
    bool cheered = false;
    auto tick = [&] {
        // One tick at a time: the cheer may ask for the next scene in any of them.
        Play_Ticks(1);
        cheered = cheered || lock_player;
    };
    for (int c : crates) {
        for (int shots = 0; shots < 60 && sprite[c].score > 0; ++shots) {
            Man_Shot(unit_status::STATUS_KNIFE, c, ply_id, bullet_kind::BULLET_NORMAL, 20);
            for (int t = 0; t < 10; ++t) tick();
        }
        ASSERT_LE(sprite[c].score, 0) << c;
    }
    // After the cheer the game leaves for the training's hand-over.
    for (int t = 0; t < 600 && global_objects[98] == 0; ++t) tick();
    EXPECT_TRUE(cheered);
    EXPECT_EQ(global_objects[98], 1);
    EXPECT_TRUE(next_scene || episode == 1) << "on the way to the hand-over";
}

}  // namespace
