// The collision grid: one step tested on one axis, footprints of objects,
// the free cell along a line, the cell of a point, ranges between units,
// vehicles; and the tile-change ring the peers read.
#include <gtest/gtest.h>

#include "ai/ai_local.h"
#include "camp/camp.h"
#include "scripts/scripts.h"
#include "game/game.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render.h"
#include "sound/sound.h"
#include "tests/grid_fixture.h"
#include "tests/grid_test.h"
#include "tests/test_support.h"
#include "world/measure.h"
#include "world/world.h"

namespace {

using namespace grid_fixture;
using namespace cell_code;

class CollisionTest : public Grid_Test {
  protected:
    void SetUp() override {
        Grid_Test::SetUp();
        u = Place_Unit(50, 50);
        map_col[Cell(50, 50)] = CELL_FREE;  // as the movement step leaves it while testing
    }
    int u = -1;
    // A short step over into the next cell (dc, dr) away: the unit stands
    // 0.03 off its cell's centre toward it, 0.07 from that cell's centre.
    int Step(int dc, int dr) {
        object& o = sprite[u];
        o.w = Centre_X(50) + dc * 0.03f - o.box_width / 2;
        o.z = Centre_Y(50) + dr * 0.03f - o.box_height / 2;
        return Test_Collision(o, dc * 0.03f, dr * 0.03f, false, u, false);
    }
    // A vehicle's 0.05 box centred on cell (column, row).
    int Vehicle(int column, int row) {
        int v = Place_Unit(column, row, unit_type::UNIT_VEHICLE);
        object& o = sprite[v];
        o.box_width = o.box_height = 0.05f;
        o.w = Centre_X(column) - 0.025f;
        o.z = Centre_Y(row) - 0.025f;
        return v;
    }
};

TEST_F(CollisionTest, CodesThatBlockAStepNearTheUnit) {
    struct row {
        char code;
        int result;
    };
    const row rows[] = {{CELL_FREE, 0},     {CELL_WALL, 1},     {CELL_OCCUPIED, 1}, {CELL_OBSTACLE, 1},
                        {CELL_WATER, 1},    {CELL_START, 0},    {CELL_GOAL, 0},     {CELL_WALKED, 0}};
    for (const row& r : rows) {
        map_col[Cell(51, 50)] = r.code;
        EXPECT_EQ(Step(1, 0), r.result) << (int)r.code;
    }
}

TEST_F(CollisionTest, ABlockedCellFarFromTheUnitsCentreDoesNotBlock) {
    // The step lands in the next cell; the unit stands 0.04 left of its own
    // cell's centre, 0.14 from the blocked cell's (more than 0.025 + 0.05).
    map_col[Cell(51, 50)] = CELL_WALL;
    sprite[u].w -= 0.04f;
    EXPECT_EQ(Test_Collision(sprite[u], 0.13f, 0, false, u, false), 0);
    // Within 0.075 of it, it blocks.
    sprite[u].w += 0.07f;
    EXPECT_EQ(Test_Collision(sprite[u], 0.03f, 0, false, u, false), 1);
}

TEST_F(CollisionTest, OffTheMapIsThreeAtEveryEdge) {
    const int corners[][2] = {{0, 0}, {SIDE - 1, 0}, {0, SIDE - 1}, {SIDE - 1, SIDE - 1}};
    for (auto& c : corners) {
        int e = Place_Unit(c[0], c[1]);
        float out_x = c[0] ? 0.2f : -0.2f, out_y = c[1] ? 0.2f : -0.2f;
        EXPECT_EQ(Test_Collision(sprite[e], out_x, 0, false, e, false), 3) << c[0] << "," << c[1];
        EXPECT_EQ(Test_Collision(sprite[e], 0, out_y, false, e, false), 3) << c[0] << "," << c[1];
        // Inside along the edge is a step like any other.
        EXPECT_EQ(Test_Collision(sprite[e], -out_x / 2, 0, false, e, false), 0);
    }
    // Breaking nothing on the way out.
    tiles[Cell(SIDE - 1, 20)] = tile_id::TILE_BOTTLE;
    int e = Place_Unit(SIDE - 1, 20);
    EXPECT_EQ(Test_Collision(sprite[e], 0.2f, 0, false, e, false), 3);
    EXPECT_EQ(tiles[Cell(SIDE - 1, 20)], tile_id::TILE_BOTTLE);
}

TEST_F(CollisionTest, OnlyWalkAndWorldScenesInPlayAreTested) {
    map_col[Cell(51, 50)] = CELL_WALL;
    game_mode = game_mode_code::front;
    EXPECT_EQ(Step(1, 0), 0);
    game_mode = game_mode_code::world;
    EXPECT_EQ(Step(1, 0), 1);
    mode = editor_mode::PLACEMENT_MODE;
    EXPECT_EQ(Step(1, 0), 0);
}

TEST_F(CollisionTest, WaterLetsSwimmersAndSharksThrough) {
    map_col[Cell(51, 50)] = CELL_WATER;
    int p = Place_Unit(50, 60, unit_type::GUNNER, 1);
    int b = Place_Unit(50, 70, unit_type::UNIT_BUDDY, 2);
    map_col[Cell(51, 60)] = map_col[Cell(51, 70)] = CELL_WATER;
    auto step = [](int who) { return Test_Collision(sprite[who], 0.1f, 0, false, who, false); };
    has_water = false;
    EXPECT_EQ(step(p), 1);
    EXPECT_EQ(step(b), 1);
    has_water = true;
    EXPECT_EQ(step(p), 0);
    EXPECT_EQ(step(b), 0);
    has_crate_equipped = true;  // the crate keeps the player out, not the buddy
    EXPECT_EQ(step(p), 1);
    EXPECT_EQ(step(b), 0);
    EXPECT_EQ(step(u), 1);
    sprite[u].sector = unit_type::UNIT_SHARK;
    EXPECT_EQ(step(u), 0);
}

TEST_F(CollisionTest, StepsIntoGlassBreakIt) {
    tiles[Cell(51, 50)] = tile_id::TILE_BOTTLE;
    map_col[Cell(51, 50)] = CELL_OCCUPIED;  // even where the step is then blocked
    glass_sfx = false;
    EXPECT_EQ(Step(1, 0), 1);
    EXPECT_EQ(tiles[Cell(51, 50)], tile_id::TILE_BOTTLE + 1);
    EXPECT_TRUE(glass_sfx);
    // Panes break silently; in a network game the peers hear of the cell.
    dm_game = 1;
    tiles[Cell(50, 51)] = tile_id::TILE_PANE;
    glass_sfx = false;
    ping_tile_count = 0;
    EXPECT_EQ(Step(0, 1), 0);
    EXPECT_EQ(tiles[Cell(50, 51)], tile_id::TILE_PANE + 1);
    EXPECT_FALSE(glass_sfx);
    EXPECT_EQ(ping_tile_count, 1);
    EXPECT_EQ(ping_tile_changeX[0], 50);
    EXPECT_EQ(ping_tile_changeY[0], 51);
}

TEST_F(CollisionTest, TheSuppliesLevelCountsBottlesAndHidesTheMagazinesOnce) {
    Level = level_id::LVL_SUPPLIES;
    bottle_count = 0;
    global_objects[28] = 0;
    tent_objects[4] = 0;
    tiles[Cell(51, 50)] = tile_id::TILE_BOTTLE;
    tiles[Cell(49, 50)] = tile_id::TILE_BOTTLE;
    map_set[Cell(51, 50)] = true;
    Step(1, 0);
    EXPECT_EQ(global_objects[28], 1);
    EXPECT_EQ(bottle_count, 1);
    Step(-1, 0);  // the second bottle is of the plain sheet: a bottle, no magazines
    EXPECT_EQ(bottle_count, 2);
}

TEST_F(CollisionTest, FootprintsByKindAndCover) {
    struct row {
        const char* what;
        int type, obj, cover;
        char code;
    };
    const row rows[] = {
        {"unit", object_kind::UNT, 0, 0, CELL_OCCUPIED},
        {"crate", object_kind::BAG, 0, 0, CELL_OCCUPIED},
        {"plain object", object_kind::OBJ, obj_kind::OBJ_NONE, 0, CELL_WALL},
        {"object without a kind", object_kind::OBJ, -1, 0, CELL_WALL},
        {"usable object", object_kind::OBJ, obj_kind::OBJ_SHOP, 0, CELL_OCCUPIED},
        {"cover to duck behind", object_kind::OBJ, obj_kind::OBJ_SHOP, cover_kind::DUCKABLE, CELL_WALL},
        {"cover to shoot through", object_kind::OBJ, obj_kind::OBJ_NONE, cover_kind::SHOOTTHRU, CELL_OBSTACLE},
    };
    for (const row& r : rows) {
        int o = no_sprites++;
        object& s = sprite[o];
        s = object{};
        s.type = r.type;
        s.sector_action = r.obj;
        s.onCreate = r.cover;
        s.w = Centre_X(30) - 0.02f;  // two columns, three rows
        s.z = Centre_Y(30) - 0.02f;
        s.box_width = 0.1f;
        s.box_height = 0.2f;
        Generate_Object_Collision(o, false);
        for (int r2 = 30; r2 <= 32; ++r2)
            for (int c = 30; c <= 31; ++c) EXPECT_EQ(map_col[Cell(c, r2)], r.code) << r.what;
        EXPECT_EQ(map_col[Cell(32, 30)], CELL_FREE) << r.what;
        Generate_Object_Collision(o, true);
        for (int r2 = 30; r2 <= 32; ++r2)
            for (int c = 30; c <= 31; ++c) EXPECT_EQ(map_col[Cell(c, r2)], CELL_FREE) << r.what;
    }
}

TEST_F(CollisionTest, AFootprintAtTheMapsEdgeStaysOnItsRows) {
    int o = no_sprites++;
    object& s = sprite[o];
    s = object{};
    s.type = object_kind::UNT;
    s.w = Centre_X(SIDE - 1);
    s.z = Centre_Y(40);
    s.box_width = 0.3f;  // reaches past the right edge
    s.box_height = 0.05f;
    Generate_Object_Collision(o, false);
    EXPECT_EQ(map_col[Cell(SIDE - 1, 40)], CELL_OCCUPIED);
    EXPECT_EQ(map_col[Cell(0, 41)], CELL_FREE);  // not the next row's first cells
    EXPECT_EQ(map_col[Cell(1, 41)], CELL_FREE);
    // A box past the top of the map writes nothing beyond the grid.
    s.z = Centre_Y(SIDE - 1);
    s.box_height = 0.5f;
    Generate_Object_Collision(o, false);
    EXPECT_EQ(map_col[Cell(SIDE - 1, SIDE - 1)], CELL_OCCUPIED);
}

TEST_F(CollisionTest, TheCellOfAPoint) {
    EXPECT_EQ(Get_Tile_Index(Centre_X(3), Centre_Y(7)), Cell(3, 7));
    EXPECT_EQ(Get_Tile_Index(Centre_X(SIDE - 1), Centre_Y(SIDE - 1)), Cell(SIDE - 1, SIDE - 1));
    // Truncation toward zero: up to one cell left of the map is still column 0.
    EXPECT_EQ(Get_Tile_Index(-map_startX - 0.05f, Centre_Y(0)), Cell(0, 0));
    // Off the grid is off the grid, not the corner cell.
    EXPECT_EQ(Get_Tile_Index(-map_startX - 0.15f, Centre_Y(0)), -1);
    EXPECT_EQ(Get_Tile_Index(Centre_X(0), map_startY + 0.01f), -1);
    EXPECT_EQ(Get_Tile_Index(1e30f, 0), -1);
}

TEST_F(CollisionTest, GetSpaceFindsTheFirstFreeCellAfterTheStart) {
    // From (60, 20), a unit's own cell, toward (50, 20): cells 59..56 are taken.
    for (int c = 56; c <= 59; ++c) map_col[Cell(c, 20)] = CELL_OBSTACLE;
    map_col[Cell(60, 20)] = CELL_OCCUPIED;
    EXPECT_EQ(Get_Space(Centre_X(60), Centre_Y(20), Centre_X(50), Centre_Y(20)), Cell(55, 20));
    // The start is never tested; nothing free on the way gives -1.
    for (int c = 50; c <= 59; ++c) map_col[Cell(c, 20)] = CELL_OBSTACLE;
    EXPECT_EQ(Get_Space(Centre_X(60), Centre_Y(20), Centre_X(50), Centre_Y(20)), -1);
    EXPECT_EQ(Get_Space(Centre_X(60), Centre_Y(20), Centre_X(60), Centre_Y(20)), -1);
    // The start's own cell is sampled once the first step stays inside it.
    map_col[Cell(60, 20)] = CELL_FREE;
    EXPECT_EQ(Get_Space(Centre_X(60) + 0.04f, Centre_Y(20), Centre_X(50), Centre_Y(20)), Cell(60, 20));
}

TEST_F(CollisionTest, RangesAreStrictBetweenBoxCentres) {
    int t = Place_Unit(53, 50);  // 0.3 away
    EXPECT_TRUE(Is_Guy_In_Range(u, t, 0.31f));
    EXPECT_FALSE(Is_Guy_In_Range(u, t, 0.29f));
    camX = -Centre_X(50);
    camY = -Centre_Y(50);
    EXPECT_TRUE(Is_Guy_In_Range(-1, t, 0.31f));
    EXPECT_FALSE(Is_Guy_In_Range(-1, 700, 10.0f));
    EXPECT_FALSE(Is_Guy_In_Range(-5, t, 10.0f));
}

TEST_F(CollisionTest, AnActiveVehicleCarriesItsFootprint) {
    int v = Vehicle(70, 70);
    sprite[v].grab_switch = true;
    Generate_Object_Collision(v, false);
    ASSERT_EQ(map_col[Cell(70, 70)], CELL_OCCUPIED);
    for (int i = 0; i < 10; ++i) Move_Vehicle(v, Centre_X(90), Centre_Y(70), 100);  // 0.16 right
    EXPECT_TRUE(sprite[v].moving);
    EXPECT_NEAR(Centre_Of_X(sprite[v]), Centre_X(70) + 0.16f, 1e-4);
    EXPECT_EQ(map_col[Cell(70, 70)], CELL_FREE);
    EXPECT_EQ(map_col[Cell(71, 70)], CELL_OCCUPIED);
    // The footprint test of the whole box: off the grid, blocked, free.
    EXPECT_EQ(Test_Collision_Vehicle(v, -20.0f, 0), 3);
    map_col[Cell(73, 70)] = CELL_WALL;
    EXPECT_EQ(Test_Collision_Vehicle(v, 0.2f, 0), 1);
    EXPECT_EQ(Test_Collision_Vehicle(v, 0, 0.5f), 0);
}

TEST_F(CollisionTest, AVehicleCrushesOtherSidesInANetworkGameThroughTheRing) {
    int v = Vehicle(80, 80);
    sprite[v].linked_sprite = 0;
    int victim = Place_Unit(80, 80), friend_unit = Place_Unit(80, 80), tank = Place_Unit(80, 80, unit_type::UNIT_TANK);
    sprite[friend_unit].linked_sprite = 0;
    (void)tank;
    dm_game = 2;
    ping_squash_count = 0;
    Squash_Test(v);
    EXPECT_EQ(ping_squash_count, 1);
    EXPECT_EQ(ping_squasher[0], v);
    EXPECT_EQ(ping_squashed[0], victim);
}

}  // namespace
