// The generated outdoor levels: the objects their scripts name sit at the
// indices the scripts use, the places they name can be walked to from the
// spawn point, and a minute of play on each runs clean.
#include <gtest/gtest.h>

#include <filesystem>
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

struct OutdoorContent : Played_Level_Test {
    OutdoorContent() : Played_Level_Test("scene/episode2/scene1.dat", "outdoor", 5) {}
};

struct Outdoor_Level {
    int ep, sc, level;
};
const Outdoor_Level OUTDOOR_LEVELS[] = {
    {2, 1, level_id::LVL_HIGHWAY}, {2, 2, level_id::LVL_VILLAGE}, {2, 4, level_id::LVL_ROADWAY},
    {2, 8, level_id::LVL_FORTRESS}, {2, 9, level_id::LVL_FARMS},  {2, 13, level_id::LVL_TOWN},
    {2, 14, level_id::LVL_CASTLEROOF}, {3, 4, level_id::LVL_CONVOY},
};

// What a script expects at a fixed index: the object's type and, where the
// rule depends on it, its kind (sector); -1 for any.
struct Outdoor_Named {
    int ep, sc, index, type, sector;
};
const Outdoor_Named OUTDOOR_NAMED[] = {
    {2, 1, 0, object_kind::UNT, -1},       {2, 1, 145, object_kind::OBJ, -1},    {2, 1, 181, object_kind::OBJ, -1},
    {2, 1, 233, object_kind::OBJ, -1},     {2, 1, 234, object_kind::UNT, -1},    {2, 1, 239, object_kind::OBJ, -1},
    {2, 1, 238, object_kind::UNT, -1},     {2, 1, 241, object_kind::BAG, unit_type::TUNNEL},
    {2, 1, 302, object_kind::BAG, unit_type::TUNNEL},
    {2, 2, 10, object_kind::BAG, unit_type::BOX},     {2, 2, 336, object_kind::BAG, unit_type::BOX},
    {2, 2, 337, object_kind::BAG, unit_type::BOX},    {2, 2, 338, object_kind::BAG, unit_type::BOX},
    {2, 2, 333, object_kind::BAG, unit_type::TUNNEL}, {2, 2, 334, object_kind::BAG, unit_type::TUNNEL},
    {2, 2, 379, object_kind::BAG, unit_type::TUNNEL}, {2, 2, 335, object_kind::OBJ, -1},
    {2, 2, 340, object_kind::OBJ, -1},
    {2, 4, 26, object_kind::TRI, level_id::LVL_FARMS}, {2, 4, 32, object_kind::TRI, level_id::LVL_VILLAGE},
    {2, 8, 0, object_kind::UNT, -1},       {2, 8, 7, object_kind::DOR, -1},
    {2, 8, 8, object_kind::BAG, unit_type::TUNNEL},
    {2, 9, 320, object_kind::BAG, unit_type::BOX},    {2, 9, 321, object_kind::BAG, unit_type::BOX},
    {2, 9, 322, object_kind::BAG, unit_type::BOX},    {2, 9, 323, object_kind::OBJ, -1},
    {2, 9, 297, object_kind::UNT, -1},     {2, 9, 293, object_kind::BAG, unit_type::TUNNEL},
    {2, 9, 294, object_kind::BAG, unit_type::TUNNEL},
    {2, 13, 69, object_kind::UNT, -1},     {2, 13, 70, object_kind::OBJ, -1},    {2, 13, 71, object_kind::UNT, -1},
    {2, 13, 72, object_kind::UNT, -1},     {2, 13, 73, object_kind::UNT, -1},    {2, 13, 74, object_kind::OBJ, -1},
    {2, 13, 75, object_kind::OBJ, -1},     {2, 13, 123, object_kind::OBJ, -1},   {2, 13, 124, object_kind::OBJ, -1},
    {2, 13, 195, object_kind::UNT, -1},    {2, 13, 203, object_kind::UNT, -1},
    {2, 13, 111, object_kind::BAG, unit_type::TUNNEL}, {2, 13, 112, object_kind::BAG, unit_type::TUNNEL},
    {2, 14, 75, object_kind::UNT, -1},     {2, 14, 76, object_kind::UNT, -1},
    {3, 4, 131, object_kind::SWI, hit_type::HIT_VEHICLE},
    {3, 4, 107, object_kind::UNT, -1},     {3, 4, 106, object_kind::UNT, -1},    {3, 4, 105, object_kind::UNT, -1},
    {3, 4, 79, object_kind::UNT, -1},
};

// Highest point index each level's script names.
struct Points_Needed {
    int ep, sc, last;
};
const Points_Needed OUTDOOR_POINTS_NEEDED[] = {{2, 1, 10}, {2, 2, 39}, {2, 4, 5}, {2, 8, 2},
                                {2, 9, 4},  {2, 13, 30}, {2, 14, 8}, {3, 4, 8}};

TEST_F(OutdoorContent, ScriptsFindTheirObjectsAtTheirIndices) {
    for (const Outdoor_Level& l : OUTDOOR_LEVELS) {
        SCOPED_TRACE(testing::Message() << l.ep << "/" << l.sc);
        Load(l.ep, l.sc);
        EXPECT_EQ(Level, l.level);
        for (const Outdoor_Named& n : OUTDOOR_NAMED) {
            if (n.ep != l.ep || n.sc != l.sc) continue;
            ASSERT_TRUE(Valid_Sprite(n.index)) << n.index;
            EXPECT_EQ(sprite[n.index].type, n.type) << n.index;
            if (n.sector != -1) {
                EXPECT_EQ(sprite[n.index].sector, n.sector) << n.index;
            }
        }
        for (const Points_Needed& p : OUTDOOR_POINTS_NEEDED)
            if (p.ep == l.ep && p.sc == l.sc) {
                EXPECT_GT(no_points, p.last);
            }
    }
}

TEST_F(OutdoorContent, MedalLevelsHaveSomethingToCount) {
    Load(2, 2);
    const int village_doors = [] {
        int n = 0;
        for (int i = 0; i < no_sprites; ++i) n += sprite[i].type == object_kind::DOR;
        return n;
    }();
    EXPECT_GE(village_doors, 6);
    int crows = 0;
    for (int i = 0; i < no_sprites; ++i)
        crows += sprite[i].type == object_kind::BAG &&
                 (sprite[i].sector == unit_type::SEAGULL || sprite[i].sector == unit_type::SEAGULL2);
    EXPECT_GE(crows, 3);
    Load(2, 9);
    int cows = 0, gates = 0;
    for (int i = 0; i < no_sprites; ++i) {
        cows += sprite[i].type == object_kind::BAG && sprite[i].sector == unit_type::COW;
        gates += sprite[i].type == object_kind::DOR && sprite[i].sector_action == door_type::DOUBLE_BACK;
    }
    EXPECT_GE(cows, 3);
    EXPECT_GE(gates, 2);
}

TEST_F(OutdoorContent, EveryNamedPlaceCanBeWalkedTo) {
    for (const Outdoor_Level& l : OUTDOOR_LEVELS) {
        SCOPED_TRACE(testing::Message() << l.ep << "/" << l.sc);
        Load(l.ep, l.sc);
        Walk_Goals goals;
        goals.room = MAP_MAX_TILES / 5;
        for (const Outdoor_Named& n : OUTDOOR_NAMED)
            if (n.ep == l.ep && n.sc == l.sc) goals.named.push_back(n.index);
        ASSERT_NO_FATAL_FAILURE(Expect_Walkable(goals));
    }
}

// A minute of play on each level with its missions running and its tunnels
// open: the world update and the scripts run every tick against the real
// level data, with the level's units awake around a soldier who does not
// die. (The fortress's mission would end the visit on arrival: it stays
// unoffered here.)
TEST_F(OutdoorContent, AMinuteOnEachLevelRunsClean) {
    for (int m : {8, 10, 12, 13, 14, 15, 16}) main_mission[m] = mission_state::MISSION_ACCEPTED;
    for (int g = 40; g <= 49; ++g) global_objects[g] = 1;
    global_objects[33] = 1;
    global_objects[53] = global_objects[54] = 1;
    for (const Outdoor_Level& l : OUTDOOR_LEVELS) {
        SCOPED_TRACE(testing::Message() << l.ep << "/" << l.sc);
        Load(l.ep, l.sc);
        Start_Play();
        EXPECT_EQ(Play_Ticks(3000), 3000) << "no script leaves the level";
        // Every opened tunnel entrance is an exit, and listed once.
        for (const Outdoor_Named& n : OUTDOOR_NAMED) {
            if (n.ep != l.ep || n.sc != l.sc || n.sector != unit_type::TUNNEL) continue;
            EXPECT_EQ(sprite[n.index].type, object_kind::LAD) << n.index;
            int listed = 0;
            for (int k = 0; k < trigger_counter; ++k) listed += trigger_list[k] == n.index;
            EXPECT_EQ(listed, 1) << n.index;
        }
    }
}

}  // namespace
