// One walking step: speeds by kind and state, easing near the end, the axes
// tested apart, arrival, and the cells a walker leaves and takes.
#include <gtest/gtest.h>

#include <cmath>

#include "ai/ai_local.h"
#include "player/player.h"
#include "tests/grid_fixture.h"
#include "tests/grid_test.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace grid_fixture;
using namespace cell_code;
using namespace unit_type;

class MoveTest : public Grid_Test {
  protected:
    // A unit walking right toward a far end point (beyond 0.9: no easing).
    int Walker(int kind, int column = 40, int row = 40, int role = 0) {
        int u = Place_Unit(column, row, kind, role);
        object& o = sprite[u];
        if (o.box_width == 0) {  // kinds that keep the size they were made with
            o.box_width = o.box_height = 0.05f;
            o.w = Centre_X(column) - 0.025f;
            o.z = Centre_Y(row) - 0.025f;
        }
        o.status = unit_status::STATUS_WALK;
        o.moving = true;
        o.end_x = o.mov_x = Centre_X(column + 20);
        o.end_y = o.mov_y = Centre_Y(row);
        return u;
    }
    // How far one step of f_rate ms takes the unit to the right.
    static float Step(int u, int f_rate = 10) {
        float before = Centre_Of_X(sprite[u]);
        Moving_Code(u, sprite[u].mov_x, sprite[u].mov_y, f_rate);
        return Centre_Of_X(sprite[u]) - before;
    }
};

TEST_F(MoveTest, SpeedByKindFarFromTheEnd) {
    struct row {
        int kind;
        float per_ms;  // base speed / 0.5, within 0.0001..0.00075
    };
    const row rows[] = {
        {GUNNER, 0.00034f},       {UNIT_SHOTGUN, 0.000304f}, {UNIT_MORTAR1, 0.0003f}, {UNIT_TANK, 0.0003f},
        {UNIT_SNIPER, 0.0003f},   {UNIT_DEAD_CHIEF, 0.0003f}, {BOMBER, 0.00028f},     {CHIEF, 0.00032f},
        {UNIT_SKELETON, 0.00032f}, {SAILOR, 0.000324f},      {UNIT_MACHINE, 0.00036f}, {UNIT_GUARD, 0.00036f},
        {GRUNT, 0.00036f},        {UNIT_RESCUE, 0.00026f},   {UNIT_PLANE, 0.00052f},   {UNIT_BIRD, 0.00052f},
        {SHIELD, 0.00024f},       {MONKEY, 0.0006f},         {BOX, 0.0006f},           {DOG, 0.00075f},
    };
    int row_no = 10;
    for (const row& r : rows) {
        int u = Walker(r.kind, 40, row_no += 3);
        EXPECT_NEAR(Step(u), r.per_ms * 10, 1e-6) << "kind " << r.kind;
        EXPECT_FLOAT_EQ(sprite[u].factor, 0.5f);
    }
    // The buddy's mode walks at 0.0004 whatever the kind; an alerted unit
    // adds 0.00004.
    int b = Walker(GUNNER, 40, 100);
    sprite[b].sector_action = ai_type::AI_BUDDY;
    EXPECT_NEAR(Step(b), 0.00075f * 10, 1e-6);
    int a = Walker(GUNNER, 40, 103);
    sprite[a].ai_brain = brain_mode::BRAIN_ALERTED;
    EXPECT_NEAR(Step(a), 0.00042f * 10, 1e-6);
}

TEST_F(MoveTest, EasingNearTheEnd) {
    struct row {
        float distance, factor;
    };
    const row rows[] = {{0.95f, 0.5f}, {0.85f, 0.55f}, {0.75f, 0.58f}, {0.65f, 0.6f}, {0.55f, 0.62f},
                        {0.45f, 0.65f}, {0.35f, 0.68f}, {0.25f, 0.7f}, {0.17f, 0.75f}, {0.12f, 0.9f},
                        {0.07f, 1.0f},  {0.04f, 1.1f}};
    for (const row& r : rows) {
        int u = Walker(GUNNER, 40, 40);
        sprite[u].end_x = Centre_Of_X(sprite[u]) + r.distance;
        sprite[u].mov_x = sprite[u].end_x;
        float moved = Step(u, 1);
        EXPECT_FLOAT_EQ(sprite[u].factor, r.factor) << r.distance;
        EXPECT_NEAR(moved, std::fmax(0.00017f / r.factor, 0.0001f), 5e-7) << r.distance;
        no_sprites = 0;
        map_col[Cell(40, 40)] = map_col[Cell(41, 40)] = CELL_FREE;
    }
}

TEST_F(MoveTest, CapsAndFloors) {
    // A dog far from its goal reaches the cap.
    int dog = Walker(DOG, 40, 20);
    EXPECT_NEAR(Step(dog), 0.00075f * 10, 1e-6);
    // A shield close to its goal in mud: 0.00012 / 1.5 is raised to the
    // floor, and the mud under it takes 0.00005 more.
    int shield = Walker(SHIELD, 40, 60);
    object& s = sprite[shield];
    s.on_mud = true;
    tiles[Cell(40, 60)] = tile_id::TILE_MUD_FIRST;
    s.end_x = s.mov_x = Centre_Of_X(s) + 0.04f;
    float moved = Step(shield, 10);
    EXPECT_FLOAT_EQ(s.factor, 1.5f);
    EXPECT_NEAR(moved, 0.00005f * 10, 1e-7);
    // A wounded unit walks a little slower: 20 health or less, 1 or less
    // while there is no player.
    int hurt = Walker(GUNNER, 40, 80);
    sprite[hurt].score = 20;
    Step(hurt);
    EXPECT_FLOAT_EQ(sprite[hurt].factor, 0.5f);
    sprite[hurt].score = 1;
    Step(hurt);
    EXPECT_FLOAT_EQ(sprite[hurt].factor, 0.55f);
    Place_Unit(1, 1, GUNNER, 1);
    sprite[hurt].score = 20;
    Step(hurt);
    EXPECT_FLOAT_EQ(sprite[hurt].factor, 0.55f);
}

TEST_F(MoveTest, AnAxisBlockedStillLetsTheOtherMove) {
    int u = Walker(GUNNER, 40, 40);
    object& o = sprite[u];
    // Heading up and right; the cell to the right is a wall close by.
    o.w += 0.03f;
    o.x += 0.03f;
    map_col[Cell(41, 40)] = CELL_WALL;
    o.end_x = o.mov_x = Centre_X(45);
    o.end_y = o.mov_y = Centre_Y(44);
    float x0 = Centre_Of_X(o), y0 = Centre_Of_Y(o);
    Moving_Code(u, o.mov_x, o.mov_y, 100);
    EXPECT_FLOAT_EQ(Centre_Of_X(o), x0);
    EXPECT_GT(Centre_Of_Y(o), y0);
    EXPECT_EQ(o.status, unit_status::STATUS_IDLE);
    EXPECT_FALSE(o.moving);
}

TEST_F(MoveTest, ArrivalIsStrictlyWithinTheEnd) {
    int u = Walker(GUNNER, 40, 40);
    object& o = sprite[u];
    // Exactly 0.003 short on one axis: not there yet.
    o.end_x = o.mov_x = Centre_Of_X(o);
    o.end_y = o.mov_y = Centre_Of_Y(o) + 0.003f;
    Moving_Code(u, Centre_Of_X(o) + 0.5f, Centre_Of_Y(o), 0);  // a step of nothing
    EXPECT_TRUE(o.moving);
    o.end_y = o.mov_y = Centre_Of_Y(o) + 0.0029f;
    Moving_Code(u, Centre_Of_X(o) + 0.5f, Centre_Of_Y(o), 0);
    EXPECT_FALSE(o.moving);
    EXPECT_EQ(o.status, unit_status::STATUS_IDLE);
}

TEST_F(MoveTest, AtTheLastWaypointShortOfTheEndItPlansAgain) {
    int player = Place_Unit(1, 1, GUNNER, 1);
    (void)player;
    int u = Walker(GUNNER, 40, 40);
    object& o = sprite[u];
    for (int r = 35; r <= 45; ++r) map_col[Cell(45, r)] = CELL_OBSTACLE;
    o.end_x = Centre_X(50);
    o.end_y = Centre_Y(40);
    o.mov_x = Centre_Of_X(o);
    o.mov_y = Centre_Of_Y(o);
    o.node_list[0] = Cell(40, 40);
    o.node_count = 1;
    o.node_counter = 0;
    Moving_Code(u, o.mov_x, o.mov_y, 1);
    EXPECT_EQ(o.status, unit_status::STATUS_WALK);
    EXPECT_TRUE(o.moving);
    EXPECT_GT(o.node_count, 0);  // a new path around the wall
    EXPECT_FLOAT_EQ(o.end_x, Centre_X(50));
}

TEST_F(MoveTest, TheCellsAWalkerLeavesAndTakes) {
    int u = Walker(GUNNER, 40, 40);
    object& o = sprite[u];
    o.x += 0.049f, o.w += 0.049f;  // at the right edge of its cell
    Moving_Code(u, o.mov_x, o.mov_y, 10);
    EXPECT_EQ(Unit_Cell(u), Cell(41, 40));
    EXPECT_EQ(map_col[Cell(40, 40)], CELL_FREE);
    EXPECT_EQ(map_col[Cell(41, 40)], CELL_OCCUPIED);
    // Leaving deep water leaves water.
    tiles[Cell(41, 40)] = tile_id::TILE_WATER_FIRST + 2;
    o.x += 0.095f, o.w += 0.095f;
    Moving_Code(u, o.mov_x, o.mov_y, 10);
    EXPECT_EQ(Unit_Cell(u), Cell(42, 40));
    EXPECT_EQ(map_col[Cell(41, 40)], CELL_WATER);
    // A footprint it walks over keeps its code.
    map_col[Cell(42, 40)] = CELL_WALL;
    o.x += 0.1f, o.w += 0.1f;
    Moving_Code(u, o.mov_x, o.mov_y, 10);
    EXPECT_EQ(map_col[Cell(42, 40)], CELL_WALL);
}

TEST_F(MoveTest, TheBuddyClaimsNothingAndLeavesEveryCodeAsItWas) {
    int b = Walker(UNIT_BUDDY, 60, 60, 2);
    object& o = sprite[b];
    map_col[Cell(60, 60)] = CELL_OCCUPIED;  // another unit shares the cell
    o.x += 0.049f, o.w += 0.049f;
    Moving_Code(b, o.mov_x, o.mov_y, 10);
    EXPECT_EQ(Unit_Cell(b), Cell(61, 60));
    EXPECT_EQ(map_col[Cell(60, 60)], CELL_OCCUPIED);
    EXPECT_EQ(map_col[Cell(61, 60)], CELL_FREE);
}

TEST_F(MoveTest, ThePlayersStepsAndSpawningDistance) {
    int p = Walker(GUNNER, 30, 30, 1);
    ply_speed = 0.0004f;
    ply_accel = 1.0f;  // the ramp is at its top: the speed caps it
    distance_traveled = 0;
    step_traveled = 0;
    float moved = Step(p, 10);
    EXPECT_NEAR(moved, 0.00075f * 10, 1e-6);  // 0.0004 / 0.5, capped
    EXPECT_FLOAT_EQ(ply_accel, 0.00075f);
    EXPECT_EQ(step_traveled, 1);
    EXPECT_NEAR(distance_traveled, moved, 5e-7);
    // On the village's paving the steps count, the distance does not.
    tiles[Unit_Cell(p)] = tile_id::TILE_NO_SPAWN_FIRST + 1;
    Step(p, 10);
    EXPECT_EQ(step_traveled, 2);
    EXPECT_NEAR(distance_traveled, moved, 5e-7);
    // At the start of a walk the ramp holds him back.
    ply_accel = 0.00005f;
    EXPECT_NEAR(Step(p, 10), 0.00005f * 10, 5e-7);
    EXPECT_FLOAT_EQ(sprite[p].factor, 1.1f);
}

TEST_F(MoveTest, OnALadderOnlyUpAndDown) {
    int u = Walker(GUNNER, 40, 40);
    object& o = sprite[u];
    o.on_ladder = true;
    o.end_y = o.mov_y = Centre_Y(50);
    o.end_x = o.mov_x = Centre_X(50);
    float x0 = Centre_Of_X(o), y0 = Centre_Of_Y(o);
    Moving_Code(u, o.mov_x, o.mov_y, 10);
    EXPECT_FLOAT_EQ(Centre_Of_X(o), x0);
    EXPECT_NEAR(Centre_Of_Y(o) - y0, 0.0002f * 10 / 0.5f * std::sin(0.785398f), 2e-5);
}

TEST_F(MoveTest, AtTheMapsEdgeNothingOutsideIsWritten) {
    int u = Walker(GUNNER, SIDE - 1, 20);
    object& o = sprite[u];
    o.end_x = o.mov_x = Centre_X(SIDE + 5);
    std::vector<char> before(map_col, map_col + MAP_MAX_TILES);
    for (int i = 0; i < 50; ++i) Moving_Code(u, o.mov_x, o.mov_y, 10);
    // It walks up to the edge and stays on the map; only its own cells change.
    EXPECT_GE(Unit_Cell(u), 0);
    for (int i = 0; i < MAP_MAX_TILES; ++i)
        if (i != Cell(SIDE - 1, 20)) {
            EXPECT_EQ(map_col[i], before[i]) << i;
        }
}

}  // namespace
