// The light map: cells around the view from the ambient level and the light
// sources, the floors and the falloff, the window it refreshes, the refill
// against the point-by-point brightness it stands for, and the tile corners.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <type_traits>

#include "game/game.h"
#include "hud/hud.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

struct LightMap : ::testing::Test {
    test_support::Fake_Clock clock{10000};
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        game_mode = game_mode_code::walk;
        zoom_factor = 1.1f;
        sc_ratio = 0.75f;
        fade = 1.0f;
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // A lamp whose collision box is centred on (x, y), on or off.
    int Lamp(float x, float y, bool on, int kind = obj_kind::OBJ_LIGHT) {
        int id = no_sprites++;
        object& o = sprite[id];
        test_support::Place_Box(o, x, y);
        o.type = object_kind::OBJ;
        o.sector_action = kind;
        o.linked_sprite = on ? light_state::LIGHT_ON : light_state::LIGHT_OFF;
        LIST_APPEND(draw_light_list, draw_light_count, id);
        return id;
    }
    int Light_Point(float x, float y, int until, int small) {
        a_point& p = points[no_points++];
        p = a_point{};
        p.x = x, p.y = y;
        p.c1 = point_type::LIGHT_PNT;
        p.score = until;
        p.c4 = small;
        return no_points - 1;
    }
    // The map_light of the cell holding the world point.
    static int Cell_At(float x, float y) { return map_light[World_Cell_At(x, y)]; }
    // Centre of column c and row r, as the refill computes it.
    static float CX(int c) { return c * 0.1f - map_startX + 0.05f; }
    static float CY(int r) { return r * 0.1f - map_startY + 0.05f; }
};

TEST_F(LightMap, FillsTheCosineTableAtStartUp) {
    // No scene has loaded in this process (each test runs on its own).
    for (int k = 0; k < COS_TABLE_SIZE; ++k) EXPECT_NEAR(cos_table[k], std::cos(k * 0.0785), 1e-5) << k;
}

TEST_F(LightMap, CellsAreSignedBytes) {
    static_assert(std::is_same<std::remove_reference<decltype(map_light[0])>::type, signed char>::value,
                  "map_light holds signed bytes");
    map_light[5] = -1;
    EXPECT_LT(map_light[5], 0);
}

TEST_F(LightMap, WindowIsTheBackgroundsPlusAColumnAndTwoRows) {
    light_window w = Light_Window();
    EXPECT_EQ(w.cols, 30);
    EXPECT_EQ(w.rows, 24);
    EXPECT_EQ(w.last_col - w.first_col + 1, 31);
    EXPECT_EQ(w.last_row - w.first_row + 1, 26);
    EXPECT_EQ(w.first_col, 75 - 15);
    EXPECT_EQ(w.first_row, 75 - 12);
    // At the map's corner the window is cut to the grid.
    camX = 7.5f, camY = 7.5f;
    w = Light_Window();
    EXPECT_EQ(w.first_col, 0);
    EXPECT_EQ(w.first_row, 0);
    camX = -7.5f, camY = -7.5f;
    w = Light_Window();
    EXPECT_EQ(w.last_col, MAP_WIDTH - 1);
    EXPECT_EQ(w.last_row, MAP_HEIGHT - 1);
}

TEST_F(LightMap, AmbientAndFloors) {
    struct row {
        bool dungeon;
        float level;
        int inside, outside;
    } rows[] = {
        {false, 20.0f, 40, 20},  // night outdoors: the 0.4 floor
        {true, 0.0f, 10, 0},     // indoors: the 0.1 floor
        {false, 67.4f, 67, 67},  // dusk: the ambient level itself
        {false, 99.0f, 99, 99},
    };
    for (const row& r : rows) {
        in_dungeon = r.dungeon;
        Light_Level = r.level;
        Draw_Light();
        EXPECT_EQ(Cell_At(0, 0), r.inside) << r.level;
        EXPECT_EQ(Cell_At(6, 6), r.outside) << r.level;
    }
}

TEST_F(LightMap, LampCentreIsFullAndOneRadiusAwayIsTheFloor) {
    Light_Level = 20;
    const int c = 77, r = 76;
    Lamp(CX(c), CY(r), true);
    Draw_Light();
    EXPECT_EQ(map_light[r * MAP_HEIGHT + c], 100);
    // 0.1 across and 0.2 up: 0.1118 radii, (1 - 0.1118) x cos(2 x 0.0785).
    EXPECT_EQ(map_light[(r + 2) * MAP_HEIGHT + c + 1], 87);
    // Half a radius: 0.5 x cos(0.785) lies under the floor.
    EXPECT_EQ(map_light[(r + 10) * MAP_HEIGHT + c], 40);
    EXPECT_EQ(map_light[(r + 12) * MAP_HEIGHT + c - 16], 40);  // one radius: 1.6 across, 1.2 up
    EXPECT_FLOAT_EQ(Get_Light(0, 0.0f, 0.0f, 2.0f, 0.0f, false, 0), 0.0f);
    EXPECT_FLOAT_EQ(Get_Light(0, 0.0f, 0.0f, 2.5f, 0.0f, false, 0), 0.01f);
    EXPECT_FLOAT_EQ(Get_Light(0, 0.0f, 0.0f, 0.0f, 0.0f, false, 0), 1.0f);
}

TEST_F(LightMap, OnlyLitLampsAndFiringUnitsGiveLight) {
    Light_Level = 20;
    int off = Lamp(CX(70), CY(75), false);
    int unit = Lamp(CX(80), CY(75), true);
    sprite[unit].type = object_kind::UNT;
    sprite[unit].status = unit_status::STATUS_FIRE;
    sprite[unit].all_timer = TimerNow() + 100;
    Draw_Light();
    EXPECT_EQ(map_light[75 * MAP_HEIGHT + 70], 40);
    EXPECT_EQ(map_light[75 * MAP_HEIGHT + 80], 100);
    // The muzzle flash ends with its time, though the unit stays listed.
    Clock_Fake_Advance(101);
    Draw_Light();
    EXPECT_EQ(map_light[75 * MAP_HEIGHT + 80], 40);
    // The player-switched kind lights as well as the clock-switched one.
    sprite[off].sector_action = obj_kind::OBJ_LIGHT1;
    sprite[off].linked_sprite = light_state::LIGHT_ON;
    Draw_Light();
    EXPECT_EQ(map_light[75 * MAP_HEIGHT + 70], 100);
    // Any other sprite in the list gives nothing.
    sprite[off].type = object_kind::DOR;
    Draw_Light();
    EXPECT_EQ(map_light[75 * MAP_HEIGHT + 70], 40);
}

TEST_F(LightMap, TimedPointsLightUntilTheirTime) {
    Light_Level = 20;
    int now = TimerNow();
    Light_Point(CX(75), CY(70), now + 50, 0);
    Light_Point(CX(65), CY(70), now - 1, 0);  // already past
    Draw_Light();
    EXPECT_EQ(map_light[70 * MAP_HEIGHT + 75], 100);
    EXPECT_EQ(map_light[70 * MAP_HEIGHT + 65], 40);
    // 0.3 across and 0.1 up: 0.158 radii at radius 2, 0.842 x cos(3 x 0.0785);
    // with c4 set the radius is 1: 0.316 radii, 0.684 x cos(6 x 0.0785).
    EXPECT_EQ(map_light[71 * MAP_HEIGHT + 78], 81);
    points[0].c4 = 1;
    Draw_Light();
    EXPECT_EQ(map_light[71 * MAP_HEIGHT + 78], 60);
    Clock_Fake_Advance(51);
    Draw_Light();
    EXPECT_EQ(map_light[70 * MAP_HEIGHT + 75], 40);
}

TEST_F(LightMap, OverlappingPoolsTakeTheBrighterNeverTheSum) {
    Light_Level = 20;
    Lamp(CX(73), CY(74), true);
    Lamp(CX(77), CY(76), true);
    Draw_Light();
    // Each lamp alone gives the cell between them 87 (0.1118 radii).
    EXPECT_EQ(map_light[75 * MAP_HEIGHT + 75], 87);
}

// The refill gives each cell exactly trunc(100 x Calculate_Lighting(centre)).
TEST_F(LightMap, RefillMatchesThePointByPointBrightness) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-3.0f, 3.0f), cam(-7.0f, 7.0f);
    const float levels[] = {20.0f, 0.0f, 45.5f, 80.0f, 99.9f};
    for (int round = 0; round < 30; ++round) {
        no_sprites = draw_light_count = no_points = 0;
        in_dungeon = round % 3 == 0;
        Light_Level = levels[round % 5];
        camX = cam(rng), camY = cam(rng);
        int now = TimerNow();
        for (int k = 0; k < 20; ++k) {
            int kind = rng() % 2 ? obj_kind::OBJ_LIGHT : obj_kind::OBJ_LIGHT1;
            int id = Lamp(pos(rng) - camX, pos(rng) - camY, rng() % 4 != 0, kind);
            if (k % 5 == 0) {
                sprite[id].type = object_kind::UNT;
                sprite[id].status = unit_status::STATUS_FIRE;
                sprite[id].all_timer = now + (int)(rng() % 3) - 1;
            }
        }
        for (int k = 0; k < 60; ++k)
            Light_Point(pos(rng) - camX, pos(rng) - camY, now + (int)(rng() % 3) - 1, (int)(rng() % 2));
        Draw_Light();
        light_window w = Light_Window();
        int differ = 0, lit = 0;
        for (int r = w.first_row; r <= w.last_row; ++r)
            for (int c = w.first_col; c <= w.last_col; ++c) {
                int want = (int)(Calculate_Lighting(CX(c), CY(r)) * 100);
                if (map_light[r * MAP_HEIGHT + c] != want) ++differ;
                if (want > 60) ++lit;
            }
        EXPECT_EQ(differ, 0) << "round " << round;
        EXPECT_GT(lit, 0) << "round " << round << " lights nothing";
    }
}

TEST_F(LightMap, OnlyInWalkModeAndOnlyLitInPlay) {
    Light_Level = 20;
    Lamp(0.05f, 0.05f, true);
    std::memset(map_light, 77, sizeof map_light);
    game_mode = game_mode_code::front;
    Draw_Light();
    EXPECT_EQ(Cell_At(0.05f, 0.05f), 77);
    game_mode = game_mode_code::walk;
    mode = editor_mode::TILING_MODE;
    Draw_Light();
    EXPECT_EQ(Cell_At(0.05f, 0.05f), 20);  // the editor sees the ambient level
}

TEST_F(LightMap, ListCountsPastTheirCapacityAreNotReadPast) {
    Light_Level = 20;
    Lamp(0.05f, 0.05f, true);
    draw_light_count = 5000;  // as a broken caller might leave it
    no_points = 5000;
    Draw_Light();
    EXPECT_EQ(Cell_At(0.05f, 0.05f), 100);
    EXPECT_GE(Calculate_Lighting(0.05f, 0.05f), 0.99f);
    // Appends past the fiftieth are dropped.
    draw_light_count = DRAW_LIGHT_LIST_MAX;
    EXPECT_FALSE(LIST_APPEND(draw_light_list, draw_light_count, 1));
    EXPECT_EQ(draw_light_count, DRAW_LIGHT_LIST_MAX);
}

// ---- Tile corners ---------------------------------------------------------------

void Set_Cell(int r, int c, int value) { map_light[r * MAP_HEIGHT + c] = (signed char)value; }

TEST_F(LightMap, CornerAveragesItsFourCells) {
    std::memset(map_light, 0, sizeof map_light);
    Set_Cell(10, 10, 40);
    Set_Cell(11, 10, 80);
    Set_Cell(11, 9, 60);
    Set_Cell(10, 9, 21);
    // Upper-left of (10, 10): (11, 9), (11, 10), (10, 9), (10, 10).
    EXPECT_FLOAT_EQ(Get_Vert_Fade(10, 10, direction_code::UP_LEFT), ((40 + 80 + 60 + 21) / 4) / 100.0f);
    // Lower-right: (9, 11), (9, 10), (10, 11) are 0.
    EXPECT_FLOAT_EQ(Get_Vert_Fade(10, 10, direction_code::DOWN_RIGHT), (40 / 4) / 100.0f);
    // A cell holding -1 is left out.
    Set_Cell(11, 9, -1);
    EXPECT_FLOAT_EQ(Get_Vert_Fade(10, 10, direction_code::UP_LEFT), ((40 + 80 + 21) / 3) / 100.0f);
    Set_Cell(10, 10, -1), Set_Cell(11, 10, -1), Set_Cell(10, 9, -1);
    EXPECT_FLOAT_EQ(Get_Vert_Fade(10, 10, direction_code::UP_LEFT), 0.0f);
}

TEST_F(LightMap, CornersAtTheMapEdges) {
    std::memset(map_light, 0, sizeof map_light);
    const int top = MAP_HEIGHT - 1, right = MAP_WIDTH - 1;
    Set_Cell(top, right, 90);
    Set_Cell(top - 1, right, 30);
    // Top-right tile, upper-right corner: (row, col), (row - 1, col) and the
    // tile's own cell twice.
    EXPECT_FLOAT_EQ(Get_Vert_Fade(top, right, direction_code::UP_RIGHT), ((90 + 30 + 90 + 90) / 4) / 100.0f);
    // Bottom-left tile, lower-left corner: own, (row + 1, col), own, own.
    Set_Cell(0, 0, 50);
    Set_Cell(1, 0, 10);
    EXPECT_FLOAT_EQ(Get_Vert_Fade(0, 0, direction_code::DOWN_LEFT), ((50 + 10 + 50 + 50) / 4) / 100.0f);
}

TEST_F(LightMap, CornerFollowsTheFadeAndTheMessageBox) {
    std::memset(map_light, 80, sizeof map_light);
    fade = 0.3f;
    EXPECT_FLOAT_EQ(Get_Vert_Fade(5, 5, direction_code::UP_LEFT), 0.3f);
    fade = 1.0f;
    quit_active = true;
    EXPECT_FLOAT_EQ(Get_Vert_Fade(5, 5, direction_code::UP_LEFT), 0.8f - 0.5f);
    std::memset(map_light, 20, sizeof map_light);
    EXPECT_FLOAT_EQ(Get_Vert_Fade(5, 5, direction_code::UP_LEFT), 0.0f);
    quit_active = false;
}

}  // namespace
