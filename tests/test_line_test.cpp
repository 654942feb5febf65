// The line test (walk rays and sight rays) and the steering along a path's
// waypoints.
#include <gtest/gtest.h>

#include <random>

#include "ai/ai_local.h"
#include "player/player.h"
#include "tests/grid_fixture.h"
#include "tests/grid_test.h"
#include "tests/path_reference.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace grid_fixture;
using namespace cell_code;

// Walk and Sight wrap Shoot_Ray, which returns true when the line is blocked. Walk passes grey as
// true and shooting as false, with a unit index for the swim rule. Sight passes the reverse flags
// and no unit (-1).
class LineTest : public Grid_Test {
  protected:
    static bool Walk(int loop, float x1, float y1, float x2, float y2) {
        return Shoot_Ray(loop, x1, y1, x2, y2, true, false);
    }
    static bool Sight(float x1, float y1, float x2, float y2) { return Shoot_Ray(-1, x1, y1, x2, y2, false, true); }
};

TEST_F(LineTest, WhatStopsAWalkRayAndASightRay) {
    struct row {
        char code;
        int tile;
        bool walk, sight;
    };
    // Walk rays stop at walls, occupied cells, obstacles and water pictures. Sight rays stop only
    // at walls. A CELL_WATER code on a plain tile stops neither ray.
    const row rows[] = {
        {CELL_FREE, 0, false, false},         {CELL_WALL, 0, true, true},
        {CELL_OCCUPIED, 0, true, false},      {CELL_OBSTACLE, 0, true, false},
        {CELL_WATER, tile_id::TILE_WATER_FIRST, true, false},
        // Water is the picture, not the code.
        {CELL_FREE, tile_id::TILE_WATER_LAST, true, false}, {CELL_WATER, 0, false, false},
    };
    for (const row& r : rows) {
        map_col[Cell(30, 30)] = r.code;
        tiles[Cell(30, 30)] = r.tile;
        EXPECT_EQ(Walk(-1, Centre_X(25), Centre_Y(30), Centre_X(35), Centre_Y(30)), r.walk) << (int)r.code;
        EXPECT_EQ(Sight(Centre_X(25), Centre_Y(30), Centre_X(35), Centre_Y(30)), r.sight) << (int)r.code;
    }
}

TEST_F(LineTest, SwimmersWalkRaysCrossWater) {
    // Only the units p and b are exempted from water once has_water is set. A ray with no unit
    // (-1) is still stopped, and with has_water cleared p is stopped too.
    int p = Place_Unit(10, 10, unit_type::GUNNER, 1);
    int b = Place_Unit(10, 12, unit_type::UNIT_BUDDY, 2);
    for (int c = 20; c < 24; ++c) tiles[Cell(c, 30)] = tile_id::TILE_WATER_FIRST;
    const float x1 = Centre_X(15), y = Centre_Y(30), x2 = Centre_X(30);
    has_water = false;
    EXPECT_TRUE(Walk(p, x1, y, x2, y));
    has_water = true;
    // Setting this flag shows that the result does not change with it.
    has_crate_equipped = true;  // the line test does not ask about the crate
    EXPECT_FALSE(Walk(p, x1, y, x2, y));
    EXPECT_FALSE(Walk(b, x1, y, x2, y));
    EXPECT_TRUE(Walk(-1, x1, y, x2, y));
}

TEST_F(LineTest, ARayInsideOneCellStillSamplesOneStep) {
    // The point sits 0.004 left of the wall cell; the single sample lies
    // 0.005 on, and its points 0.005 around it reach into the wall.
    map_col[Cell(41, 40)] = CELL_WALL;
    float x = Centre_X(41) - 0.05f - 0.004f, y = Centre_Y(40);
    EXPECT_TRUE(Walk(-1, x, y, x, y));
    // Moved 0.02 further left, the farthest point ends 0.014 short of the wall cell, so nothing is
    // hit.
    EXPECT_FALSE(Walk(-1, x - 0.02f, y, x - 0.02f, y));
}

TEST_F(LineTest, PointsOffTheGridNeverBlock) {
    // The whole grid is walls. The first two rays lie wholly at x = -20 and x = 20, off the grid.
    // The third crosses the grid and hits a wall.
    std::memset(map_col, CELL_WALL, sizeof map_col);
    EXPECT_FALSE(Walk(-1, -20, -20, -20, 20));
    EXPECT_FALSE(Sight(20, -20, 20, 20));
    EXPECT_TRUE(Walk(-1, -20, 0, 20, 0));
}

// The runs of samples passed over at once decide as every sample would.
TEST_F(LineTest, SameAnswerAsEverySample) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> at(-8.0f, 8.0f), near(-0.6f, 0.6f);
    int p = Place_Unit(1, 1, unit_type::GUNNER, 1);
    int disagreements = 0, blocked = 0, tested = 0;
    for (int grid = 0; grid < 6; ++grid) {
        // Each grid round raises the wall density by 0.03. Random tiles and walls are also dropped
        // in as the loop runs.
        Random_Walls(rng, 0.02 + 0.03 * grid);
        for (int i = 0; i < 6000; ++i) {
            if (i % 97 == 0) tiles[std::uniform_int_distribution<int>(0, MAP_MAX_TILES - 1)(rng)] = 480 + i % 4;
            if (i % 89 == 0) map_col[std::uniform_int_distribution<int>(0, MAP_MAX_TILES - 1)(rng)] = CELL_WALL;
            float x1 = at(rng), y1 = at(rng);
            // Two rays in three are short, at most 2.4 off on each axis. The third spans the whole
            // range.
            float x2 = i % 3 ? x1 + near(rng) * 4 : at(rng), y2 = i % 3 ? y1 + near(rng) * 4 : at(rng);
            bool grey = i % 2, shooting = i % 5 == 0;
            int loop = i % 11 == 0 ? p : -1;
            has_water = i % 13 == 0;
            bool fast = Shoot_Ray(loop, x1, y1, x2, y2, grey, shooting);
            // path_reference::Ray checks every sample, so any difference from Shoot_Ray is a
            // disagreement.
            bool slow = path_reference::Ray(loop, x1, y1, x2, y2, grey, shooting);
            disagreements += fast != slow;
            blocked += slow;
            ++tested;
        }
    }
    EXPECT_EQ(disagreements, 0);
    // The blocked share must lie between a fifth and four fifths of the rays. This keeps the
    // comparison from being made almost wholly on blocked or almost wholly on free rays.
    EXPECT_GT(blocked, tested / 5);
    EXPECT_LT(blocked, tested - tested / 5);
}

// Unit u at cell (20, 20) heads for (30, 20), which sits beyond an obstacle column at 25. The two
// waypoints (22, 26) and (28, 26) lead around it. node_counter starts at the first waypoint.
class SteerTest : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        player = Place_Unit(1, 1, unit_type::GUNNER, 1);
        u = Place_Unit(20, 20);
        object& o = sprite[u];
        // Its destination lies behind a wall; waypoints lead along it.
        for (int r = 15; r <= 25; ++r) map_col[Cell(25, r)] = CELL_OBSTACLE;
        o.end_x = Centre_X(30);
        o.end_y = Centre_Y(20);
        o.moving = true;
        o.status = unit_status::STATUS_WALK;
        o.node_list[0] = Cell(22, 26);
        o.node_list[1] = Cell(28, 26);
        o.node_count = 2;
        o.node_counter = 0;
    }
    int player = -1, u = -1;
};

TEST_F(SteerTest, WaypointsAreFollowedWhetherOrNotThePlayerMaySwim) {
    for (bool swims : {true, false}) {
        has_water = swims;
        sprite[u].node_counter = 0;
        Next_node(u, true);
        // Both times Next_node sets the move target to the second waypoint, (28, 26), not the
        // first. The result does not depend on has_water.
        EXPECT_FLOAT_EQ(sprite[u].mov_x, Centre_X(28)) << swims;
        EXPECT_FLOAT_EQ(sprite[u].mov_y, Centre_Y(26)) << swims;
        EXPECT_TRUE(sprite[u].moving);
    }
    EXPECT_EQ(limit_value, 24);
}

TEST_F(SteerTest, ADestinationInViewIsTakenStraight) {
    for (int r = 15; r <= 25; ++r) map_col[Cell(25, r)] = CELL_FREE;
    map_col[Cell(20, 20)] = CELL_FREE;  // as the walking unit leaves its cell while it steps
    Next_node(u, true);
    // With the wall gone, the move target is the destination itself and no waypoint is used.
    EXPECT_FLOAT_EQ(sprite[u].mov_x, sprite[u].end_x);
    EXPECT_FLOAT_EQ(sprite[u].mov_y, sprite[u].end_y);
    EXPECT_EQ(sprite[u].node_counter, 0);
}

TEST_F(SteerTest, ATakenWaypointStopsTheWalker) {
    map_col[Cell(28, 26)] = CELL_OCCUPIED;
    Next_node(u, true);
    // The waypoint cell is taken, so the unit stops moving and drops to STATUS_IDLE.
    EXPECT_FALSE(sprite[u].moving);
    EXPECT_EQ(sprite[u].status, unit_status::STATUS_IDLE);
    // The player is stopped, not idled.
    object& p = sprite[player];
    p.end_x = sprite[u].end_x, p.end_y = sprite[u].end_y;
    float dx = Centre_X(20) - Centre_Of_X(p), dy = Centre_Y(21) - Centre_Of_Y(p);
    // Shifting x, w and y, z by the same amounts moves the player's box centre to cell (20, 21)
    // without changing its size.
    p.x += dx, p.w += dx, p.y += dy, p.z += dy;
    p.moving = true;
    p.status = unit_status::STATUS_WALK;
    p.node_list[0] = Cell(28, 26);
    p.node_count = 1;
    p.node_counter = 0;
    Next_node(player, false);
    EXPECT_FALSE(p.moving);
    // The player stops moving but keeps STATUS_WALK.
    EXPECT_EQ(p.status, unit_status::STATUS_WALK);
}

TEST_F(SteerTest, NoWaypointLeftStops) {
    sprite[u].node_counter = 1;
    Next_node(u, true);  // entry 2 is empty
    EXPECT_FALSE(sprite[u].moving);
    sprite[u].moving = true;
    // Both an empty entry and an index at the list's end stop the walker.
    sprite[u].node_counter = MAX_NODE_LIST - 1;  // past the list's end
    Next_node(u, true);
    EXPECT_FALSE(sprite[u].moving);
}

}  // namespace
