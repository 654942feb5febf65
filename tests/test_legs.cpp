#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/game.h"
#include "net/net.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace unit_status;

constexpr int L_OTHER = level_id::LVL_TRENCH_B;  // a level without footstep rules

// The seven footstep triggers as one set of letters, for readable tables.
std::string Fired() {
    std::string s;
    if (footstep_sfx) s += 'F';
    if (softstep_sfx) s += 'S';
    if (hardstep_sfx) s += 'H';
    if (mudstep_sfx) s += 'M';
    if (grassstep_sfx) s += 'G';
    if (ladder_sfx) s += 'L';
    if (swim_sfx) s += 'W';
    return s;
}

void Clear_Steps() {
    footstep_sfx = softstep_sfx = hardstep_sfx = mudstep_sfx = grassstep_sfx = ladder_sfx = swim_sfx = false;
}

class LegsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        no_sprites = 6;
        for (int i = 0; i < no_sprites; ++i) Place(i, 0.0f, 0.0f);
        episode = 1;
        scene = 5;
        Level = L_OTHER;
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // Puts sprite i's box centre at (cx, cy).
    void Place(int i, float cx, float cy) {
        sprite[i].type = object_kind::UNT;
        test_support::Place_Box(sprite[i], cx, cy);
    }
    int& Tile_At(float x, float y) {
        int c = (int)((x + map_startX) * 10), r = (int)((y + map_startY) * 10);
        return tiles[r * MAP_HEIGHT + c];
    }
};

struct StepCase {
    int episode, scene, level, tile;
    bool ladder;
    int swimmer;  // 0 nobody, 1 the player in water, 2 the buddy in water
    const char* fired;
};

}  // namespace

TEST_F(LegsTest, FootstepBySceneLevelAndTile) {
    const StepCase cases[] = {
        {2, 2, L_OTHER, 390, false, 0, "S"},
        {2, 2, L_OTHER, 421, false, 0, "H"},
        {2, 2, L_OTHER, 425, false, 0, "F"},
        {2, 1, L_OTHER, 20, false, 0, "M"},
        {2, 1, L_OTHER, 422, false, 0, "M"},
        {2, 1, L_OTHER, 425, false, 0, "G"},
        {2, 1, L_OTHER, 430, false, 0, "H"},
        {2, 1, L_OTHER, 431, false, 0, "F"},
        {3, 0, L_OTHER, 3, false, 0, "G"},
        {3, 0, L_OTHER, 433, false, 0, "G"},
        {3, 0, L_OTHER, 5, false, 0, "F"},
        {2, 3, L_OTHER, 16, false, 0, "M"},
        {2, 3, L_OTHER, 431, false, 0, "F"},
        {1, 5, level_id::LVL_BAY, 0, false, 0, "H"},
        {1, 5, level_id::LVL_BAY, 6, false, 0, "H"},
        {1, 5, level_id::LVL_BAY, 7, false, 0, "G"},
        {1, 5, level_id::LVL_BAY, 9, false, 0, "H"},
        {1, 5, level_id::LVL_BAY, 418, false, 0, "H"},
        {1, 5, level_id::LVL_BAY, 421, false, 0, "G"},
        {1, 5, level_id::LVL_SUPPLIES, 511, false, 0, "G"},
        {1, 5, level_id::LVL_BOATYARD, 416, false, 0, "H"},
        // Several rules may fire in one step.
        {1, 0, level_id::LVL_SUPPLIES, 20, false, 0, "MG"},
        {1, 0, level_id::LVL_BOATYARD, 3, false, 0, "HG"},
        {2, 1, L_OTHER, 20, true, 0, "ML"},
        {1, 5, L_OTHER, 100, true, 0, "L"},
        // Swimmers make no ground sound.
        {2, 1, L_OTHER, 20, false, 1, "W"},
        {1, 5, level_id::LVL_BAY, 3, false, 2, "W"},
        {1, 5, L_OTHER, 100, true, 1, "LW"},
    };
    ply_id = 1;
    p1_buddy = 2;
    for (const StepCase& c : cases) {
        Clear_Steps();
        episode = c.episode;
        scene = c.scene;
        Level = c.level;
        Tile_At(0.0f, 0.0f) = c.tile;
        int who = c.swimmer == 2 ? 2 : 1;
        player_in_water = c.swimmer == 1;
        buddy_in_water = c.swimmer == 2;
        sprite[who].on_ladder = c.ladder;
        Play_Footstep(who);
        sprite[who].on_ladder = false;
        EXPECT_EQ(Fired(), c.fired) << "episode " << c.episode << " scene " << c.scene << " level " << c.level
                                    << " tile " << c.tile;
    }
}

TEST_F(LegsTest, OnlyThePlayerAndTheBuddySwim) {
    player_in_water = buddy_in_water = true;
    ply_id = 1;
    p1_buddy = 2;
    Play_Footstep(3);  // an enemy: the water flags are not its own
    EXPECT_EQ(Fired(), "F");
}

TEST_F(LegsTest, FootstepAtTheMapEdgeReadsNoTileOffTheGrid) {
    // On this level every tile of the grid sounds hard or grass, so a plain
    // footstep shows that no tile was read. Column 150 of a row would
    // otherwise read the first tile of the next row.
    Level = level_id::LVL_BAY;
    const float spots[][2] = {{7.55f, 0.0f}, {-7.7f, 0.0f}, {0.0f, 7.6f}, {0.0f, -7.7f}, {7.55f, 7.55f}, {1e9f, 0}};
    for (auto& p : spots) {
        Clear_Steps();
        Place(1, p[0], p[1]);
        Play_Footstep(1);
        EXPECT_EQ(Fired(), "F") << p[0] << "," << p[1];
    }
    // Just inside the last column and row the ground still counts.
    Clear_Steps();
    Place(1, 7.45f, 7.45f);
    Tile_At(7.45f, 7.45f) = 418;
    Play_Footstep(1);
    EXPECT_EQ(Fired(), "H");
}

struct LegsCase {
    int dm;
    int story60;
    int status;
    bool moving;
    bool local;      // the body is the local player's
    bool in_water;   // player_in_water
    bool ladder;     // the body is on a ladder
    int tile;        // tile under the body
    bool shown;
};

TEST_F(LegsTest, LegsVisibility) {
    const LegsCase cases[] = {
        {0, 0, STATUS_IDLE, false, true, false, false, 0, false},  // single player, story flag off
        {0, 3, STATUS_IDLE, false, true, false, false, 0, false},
        {0, 1, STATUS_IDLE, false, true, false, false, 0, true},
        {1, 0, STATUS_IDLE, false, true, false, false, 0, true},  // network games show them
        {1, 0, STATUS_WALK, true, true, false, false, 0, true},
        {1, 0, STATUS_DYING, false, true, false, false, 0, false},
        {1, 0, STATUS_FALLEN, false, true, false, false, 0, false},
        {1, 0, STATUS_CORPSE, false, true, false, false, 0, false},
        {1, 0, STATUS_FALLING, false, true, false, false, 0, false},
        {1, 0, STATUS_KNOCKED_DOWN, false, true, false, false, 0, false},
        {1, 0, STATUS_FOOTSHOT, true, true, false, false, 0, false},
        {1, 0, STATUS_ACCOMPLISHED, false, true, false, false, 0, false},
        {1, 0, STATUS_SUCCESS, false, true, false, false, 0, false},
        {1, 0, STATUS_HIT, false, true, false, false, 0, false},
        {1, 0, STATUS_HIT, true, true, false, false, 0, true},
        {1, 0, STATUS_IDLE, false, true, true, false, 0, false},    // the player in water
        {1, 0, STATUS_WALK, true, true, false, true, 0, false},     // climbing
        {1, 0, STATUS_IDLE, false, false, true, false, 0, true},    // the water flag is the local player's
        {1, 0, STATUS_IDLE, false, false, false, false, 481, false},  // another player on water
        {1, 0, STATUS_IDLE, false, false, false, false, 484, true},
        {1, 0, STATUS_IDLE, false, true, false, false, 481, true},  // the local player goes by his flag
    };
    for (const LegsCase& c : cases) {
        dm_game = c.dm;
        global_objects[60] = (char)c.story60;
        p2_id = 1;
        p2_legs_id = 4;
        ply_id = c.local ? 1 : 3;
        player_in_water = c.in_water;
        sprite[1].status = c.status;
        sprite[1].moving = c.moving;
        sprite[1].on_ladder = c.ladder;
        Tile_At(0.0f, 0.0f) = c.tile;
        sprite[4].alpha = 0.5f;
        Run_Legs();
        EXPECT_EQ(sprite[4].alpha, c.shown ? 1.0f : 0.0f)
            << "dm " << c.dm << " status " << c.status << " local " << c.local << " tile " << c.tile;
    }
}

TEST_F(LegsTest, LegsFollowTheBody) {
    dm_game = 1;
    p3_id = 2;
    p3_legs_id = 5;
    object& body = sprite[2];
    body.x = 1.0f;
    body.y = 2.0f;
    body.w = 1.1f;
    body.z = 2.02f;
    body.box_width = 0.03f;
    body.box_height = 0.04f;
    body.mov_x = 3.0f;
    body.mov_y = 4.0f;
    body.end_x = 5.0f;
    body.end_y = 6.0f;
    body.angle = 0.75f;
    body.tar_angle = 1.5f;
    body.moving = true;
    body.status = STATUS_WALK;
    body.depth = 0.02f;
    body.flash_target = true;
    body.flash_timer = 77;
    body.factor = 1.15f;
    body.width = 0.3f;
    body.id = 15;
    object& legs = sprite[5];
    legs.width = 0.2f;
    legs.height = 0.1f;
    legs.id = 16;
    Run_Legs();
    EXPECT_FLOAT_EQ(legs.x, 1.0f);
    EXPECT_FLOAT_EQ(legs.y, 2.01f);  // just behind the body
    EXPECT_FLOAT_EQ(legs.w, 1.1f);
    EXPECT_FLOAT_EQ(legs.z, 2.02f);
    EXPECT_FLOAT_EQ(legs.box_width, 0.03f);
    EXPECT_FLOAT_EQ(legs.box_height, 0.04f);
    EXPECT_FLOAT_EQ(legs.mov_x, 3.0f);
    EXPECT_FLOAT_EQ(legs.mov_y, 4.0f);
    EXPECT_FLOAT_EQ(legs.end_x, 5.0f);
    EXPECT_FLOAT_EQ(legs.end_y, 6.0f);
    EXPECT_FLOAT_EQ(legs.angle, 0.75f);
    EXPECT_FLOAT_EQ(legs.tar_angle, 1.5f);
    EXPECT_TRUE(legs.moving);
    EXPECT_EQ(legs.status, STATUS_WALK);
    EXPECT_FLOAT_EQ(legs.depth, 0.02f);
    EXPECT_TRUE(legs.flash_target);
    EXPECT_EQ(legs.flash_timer, 77);
    EXPECT_FLOAT_EQ(legs.factor, 1.15f);
    // The legs keep their own size and picture.
    EXPECT_FLOAT_EQ(legs.width, 0.2f);
    EXPECT_FLOAT_EQ(legs.height, 0.1f);
    EXPECT_EQ(legs.id, 16);
    EXPECT_FLOAT_EQ(legs.alpha, 1.0f);
}

TEST_F(LegsTest, PlayersWithoutLegsOrWithStaleIdsAreSkipped) {
    dm_game = 1;
    p1_id = 1;  // no legs
    p2_id = 2;
    p2_legs_id = 700;  // past the scene's sprites
    p3_id = -1;
    p3_legs_id = 3;  // legs without a body
    sprite[3].y = 9.0f;
    Run_Legs();
    EXPECT_FLOAT_EQ(sprite[3].y, 9.0f);
    EXPECT_FLOAT_EQ(sprite[700].y, 0.0f);
}
