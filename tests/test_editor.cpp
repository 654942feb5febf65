// The scene editor's tile tools: autotiling of empty cells beside an area of
// one base, painting and erasing with each brush size, copy and paste of the
// brush square, the click that selects the sprite drawn on top, and the
// scene writers reading back what the editor saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/game_local.h"
#include "platform/keys.h"
#include "player/player.h"
#include "render/render_local.h"
#include "scene/scene_local.h"
#include "sound/sound.h"
#include "tests/test_scene_files.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

struct Editor : ::testing::Test {
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        // A small map keeps the cases readable: 10 x 10, row stride 10.
        MAP_WIDTH = MAP_HEIGHT = 10;
        MAP_TILES = 100;
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    static int& T(int c, int r) { return tiles[r * MAP_HEIGHT + c]; }
};

// ---- Autotiling -------------------------------------------------------------------------

TEST_F(Editor, AutotilePieceFromTheNeighbours) {
    const int B = autotile_base::AUTOTILE_BASE_3;  // 48
    struct neighbour {
        int dc, dr;
    };
    struct row {
        const char* what;
        std::vector<neighbour> base;
        int piece;
    } rows[] = {
        {"alone", {}, 0},
        {"right", {{1, 0}}, 1},
        {"left", {{-1, 0}}, 2},
        {"previous row", {{0, -1}}, 3},
        {"next row", {{0, 1}}, 4},
        {"right and next row", {{1, 0}, {0, 1}}, 12},
        {"left, right and next row", {{-1, 0}, {1, 0}, {0, 1}}, 11},
        {"right and previous row", {{1, 0}, {0, -1}}, 9},
        {"left and previous row", {{-1, 0}, {0, -1}}, 10},
        {"left and right", {{-1, 0}, {1, 0}}, 2},
        {"next and previous row", {{0, 1}, {0, -1}}, 3},
        {"next-row right corner alone", {{1, 1}}, 7},
        {"next-row right corner with the right", {{1, 1}, {1, 0}}, 1},
        {"next-row left corner", {{-1, 1}}, 8},
        {"previous-row left corner", {{-1, -1}}, 6},
        {"previous-row right corner", {{1, -1}}, 5},
        {"two corners, the later rule wins", {{1, 1}, {1, -1}}, 5},
        {"four corners", {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}, 5},
    };
    for (const row& r : rows) {
        std::memset(tiles, 0, sizeof tiles);
        for (const neighbour& n : r.base) T(5 + n.dc, 5 + n.dr) = B;
        Generate_Map(5 * MAP_HEIGHT + 5, B);
        EXPECT_EQ(T(5, 5), r.piece ? B + r.piece : 0) << r.what;
    }
}

TEST_F(Editor, AutotileLeavesFilledCellsCellZeroAndOtherBases) {
    const int B = 16;
    T(1, 0) = B;
    T(5, 6) = B;
    T(5, 5) = 3;  // already a tile
    Generate_Map(0, B);
    EXPECT_EQ(T(0, 0), 0) << "cell 0 is never filled";
    Generate_Map(5 * MAP_HEIGHT + 5, B);
    EXPECT_EQ(T(5, 5), 3);
    Generate_Map(4 * MAP_HEIGHT + 5, 32);
    EXPECT_EQ(T(5, 4), 0) << "neighbours of another base do nothing";
    for (int bad : {-1, MAP_TILES, MAP_MAX_TILES + 5}) Generate_Map(bad, B);
}

TEST_F(Editor, AutotileTakesNeighboursByIndex) {
    const int B = 64;
    // The first row has no previous row: a base at the far end of the grid
    // does not reach it.
    T(3, 9) = B;
    Generate_Map(3, B);
    EXPECT_EQ(T(3, 0), 0);
    // The last cell of a row sees the first cell of the next row as its right.
    T(0, 3) = B;
    Generate_Map(2 * MAP_HEIGHT + 9, B);
    EXPECT_EQ(T(9, 2), B + 1);
}

TEST_F(Editor, AutotileMapTakesTheBasesInOrder) {
    // A square of rock (64) beside a square of mud (16): the mud's edges are
    // placed first, so the cell between them takes the mud edge.
    T(3, 4) = 16;
    T(5, 4) = 64;
    Autotile_Map();
    EXPECT_EQ(T(4, 4), 16 + autotile_piece::PIECE_LEFT);
    EXPECT_EQ(T(6, 4), 64 + autotile_piece::PIECE_LEFT);
    EXPECT_EQ(T(2, 4), 16 + autotile_piece::PIECE_RIGHT);
}

// ---- Painting ----------------------------------------------------------------------------

struct Paint : Editor {
    void SetUp() override {
        Editor::SetUp();
        mode = editor_mode::TILING_MODE;
        tileset_selected = 1;
        pick_up_sfx = place_sfx = false;
    }
    static void At(int c, int r) { mouse_row_x = c, mouse_row_y = r; }
};

TEST_F(Paint, OneCellAndTheLowerHalfOfATallTile) {
    mouse_brush = 7;
    At(4, 4);
    mouseleft = true;
    Editor_Tile_Painting();
    EXPECT_EQ(T(4, 4), 7);
    EXPECT_TRUE(map_set[4 * MAP_HEIGHT + 4]);
    EXPECT_TRUE(mouseleft) << "painting goes on while the button is held";
    EXPECT_EQ(T(4, 5), 0);

    mouse_brush = 50;  // the upper half of a two-cell picture
    tileset_selected = 0;
    At(2, 2);
    Editor_Tile_Painting();
    EXPECT_EQ(T(2, 2), 50);
    EXPECT_EQ(T(2, 3), 66);
    EXPECT_FALSE(map_set[3 * MAP_HEIGHT + 2]);
    // On the last row only the upper half goes down.
    At(6, 9);
    Editor_Tile_Painting();
    EXPECT_EQ(T(6, 9), 50);
    for (int c = 0; c < MAP_WIDTH; ++c) EXPECT_EQ(tiles[c], 0) << "nothing wrapped to the first row";
    // Off the grid nothing is painted.
    At(0, 12);
    Editor_Tile_Painting();
    At(-3, -3);
    Editor_Tile_Painting();
}

TEST_F(Paint, LargerBrushesPaintTwoByTwoAndNeverCellZero) {
    mouse_brush = 9;
    mouse_brush_size = 3;  // 8 x 8, but painting is 2 x 2
    mouseleft = true;
    At(4, 4);
    Editor_Tile_Painting();
    int painted = 0;
    for (int i = 0; i < MAP_TILES; ++i) painted += tiles[i] == 9;
    EXPECT_EQ(painted, 4);
    EXPECT_EQ(T(5, 5), 9);
    At(0, 0);
    Editor_Tile_Painting();
    EXPECT_EQ(T(0, 0), 0);
    EXPECT_EQ(T(1, 1), 9);
    mouseleft = false;
    mouseright = true;
    At(4, 4);
    Editor_Tile_Painting();
    EXPECT_EQ(T(4, 4), 0);
    EXPECT_EQ(T(5, 5), 0);
    EXPECT_FALSE(map_set[5 * MAP_HEIGHT + 5]);
    EXPECT_TRUE(mouseright) << "erasing goes on while the button is held";
    // The single-cell brush erases cell 0 as well.
    T(0, 0) = 5;
    mouse_brush_size = 0;
    At(0, 0);
    Editor_Tile_Painting();
    EXPECT_EQ(T(0, 0), 0);
}

TEST_F(Paint, CopyAndPasteTheWholeSquare) {
    MAP_WIDTH = MAP_HEIGHT = 20;
    MAP_TILES = 400;
    for (int i = 0; i < MAP_TILES; ++i) {
        tiles[i] = i % 97;
        map_set[i] = i % 3 == 0;
    }
    mouse_copy = true;
    mouse_brush_size = 3;
    At(2, 3);
    mouseleft = true;
    Editor_Tile_Painting();
    EXPECT_FALSE(mouseleft) << "a copy takes the click";
    EXPECT_TRUE(pick_up_sfx);
    EXPECT_EQ(mouse_copied[0], T(2, 3));
    EXPECT_EQ(mouse_copied[63], T(9, 10));
    EXPECT_EQ(mouse_set_copied[63], map_set[10 * 20 + 9] ? 1 : 0);

    At(11, 11);
    mouseright = true;
    Editor_Tile_Painting();
    EXPECT_FALSE(mouseright);
    EXPECT_TRUE(place_sfx);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(T(11 + c, 11 + r), mouse_copied[r * 8 + c]);
            EXPECT_EQ(map_set[(11 + r) * 20 + 11 + c], mouse_set_copied[r * 8 + c] != 0);
        }
    // A square past the right edge goes on at the next row's start; past the
    // last row it stops.
    At(16, 17);
    mouseright = true;
    Editor_Tile_Painting();
    EXPECT_EQ(T(0, 18), mouse_copied[4]);
    EXPECT_EQ(T(3, 19), mouse_copied[15]);
}

// ---- Click selection ------------------------------------------------------------------

struct Select : Editor {
    void SetUp() override {
        Editor::SetUp();
        mode = editor_mode::PLACEMENT_MODE;
        no_sprites = original_no_sprites = 3;
        // Drawn in the order 2, 0, 1: sprite 1 lies on top.
        std::fill(var3, var3 + MAX_VISIBLE, -1);
        const int order[3] = {2, 0, 1};
        for (int k = 0; k < 3; ++k) var3[k] = order[k];
        var3_count = 3;
        // Quads 0.3 wide from x 0, 0.1 and 0.2; sprite 1 reaches higher.
        for (int i = 0; i < 3; ++i) {
            sprite[i].x = 0.1f * i;
            sprite[i].y = 0;
            sprite[i].width = sprite[i].height = 0.3f;
        }
        sprite[1].height = 0.6f;
        selection = selection_candidate = 0;
    }
    static void Click(float x, float y) {
        mouseX = x, mouseY = y;
        mouseleft = true;
        Editor_Click_Selection();
    }
};

TEST_F(Select, TheSpriteOnTopWins) {
    Click(0.25f, 0.1f);  // inside all three
    EXPECT_EQ(selection, 1);
    EXPECT_FALSE(mouseleft);
    Click(0.05f, 0.1f);  // only sprite 0
    EXPECT_EQ(selection, 0);
    Click(0.35f, 0.1f);  // sprites 1 and 2; 1 is on top
    EXPECT_EQ(selection, 1);
}

TEST_F(Select, EmptySpaceAndTheSelectedSpriteAloneKeepTheSelection) {
    Click(0.25f, 0.1f);
    ASSERT_EQ(selection, 1);
    Click(2.0f, 2.0f);
    EXPECT_EQ(selection, 1);
    Click(0.25f, 0.45f);  // only sprite 1, already selected
    EXPECT_EQ(selection, 1);
    Click(0.3f, 0.0f);  // on an edge: strictly inside nothing
    EXPECT_EQ(selection, 1);
}

TEST_F(Select, OnlyLoadedSpritesAndNotDuringASceneChange) {
    // Two sprites came from the scene file: the third place of the order
    // list (sprite 1) is not read.
    original_no_sprites = 2;
    Click(0.25f, 0.45f);
    EXPECT_EQ(selection, 0);
    next_scene = true;
    Click(0.05f, 0.1f);
    EXPECT_EQ(selection, 0);
    EXPECT_TRUE(mouseleft) << "the step does not run while a scene change waits";
    next_scene = false;
    var3[0] = MAX_SPRITES + 3;  // an effect id in the order list
    var3_count = MAX_VISIBLE + 40;
    original_no_sprites = MAX_SPRITES;
    Click(0.25f, 0.1f);
    EXPECT_EQ(selection, 1);
}

// ---- Saving ---------------------------------------------------------------------------------

TEST_F(Editor, SavedSceneReadsBackThroughTheReaders) {
    scene_fixture::Temp_Dir dir;
    scene_fixture::Cwd_Guard cwd(dir.path);
    std::filesystem::create_directories("scene/episode2");
    test_support::Box_Recorder boxes;
    episode = 2, scene = 7;
    MAP_WIDTH = MAP_HEIGHT = 12;
    MAP_TILES = 144;
    for (int i = 0; i < MAP_TILES; ++i) tiles[i] = (i * 7) % 512, map_set[i] = i % 5 == 0;
    no_points = 2;
    points[1].x = 0.25f, points[1].c1 = point_type::LIGHT_PNT, points[1].score = 400;
    no_nodes = 1;
    nodes[0].c2 = 3;
    game_mode = game_mode_code::walk;
    no_sprites = 2;
    sprite[1].type = object_kind::OBJ;
    sprite[1].sector_action = obj_kind::OBJ_LIGHT;
    sprite[1].x = 1.5f;
    ASSERT_TRUE(Editor_Save_Scene());
    EXPECT_EQ(boxes.Count(), 0u);

    std::vector<int> saved_tiles(tiles, tiles + MAP_TILES);
    std::vector<bool> saved_set(map_set, map_set + MAP_TILES);
    std::memset(tiles, 0, sizeof tiles);
    no_points = no_nodes = no_sprites = 0;
    sString base;
    Scene_Base_Path(base.s, sizeof base.s, 2, 7);
    ASSERT_TRUE(Load_BG(base));
    ASSERT_TRUE(LoadPoints(base));
    ASSERT_TRUE(LoadNodes(base));
    EXPECT_TRUE(Load_Scene_Sprites("scene/episode2/scene7.dat"));
    EXPECT_EQ(MAP_TILES, 144);
    EXPECT_EQ(std::vector<int>(tiles, tiles + MAP_TILES), saved_tiles);
    EXPECT_EQ(std::vector<bool>(map_set, map_set + MAP_TILES), saved_set);
    ASSERT_EQ(no_points, 2);
    EXPECT_EQ(points[1].c1, point_type::LIGHT_PNT);
    EXPECT_EQ(points[1].score, 400);
    ASSERT_EQ(no_nodes, 1);
    EXPECT_EQ(nodes[0].c2, 3);
    ASSERT_EQ(no_sprites, 2);
    EXPECT_EQ(sprite[1].sector_action, obj_kind::OBJ_LIGHT);
    EXPECT_FLOAT_EQ(sprite[1].x, 1.5f);
}

// ---- The way in -----------------------------------------------------------------------------

struct Editor_Keys : Editor {
    bool keys[256] = {};
    void TearDown() override {
        editor_allowed = false;
        Editor::TearDown();
    }
    // Presses key (with Ctrl when asked) for one keyboard phase.
    void Press(int key, bool ctrl = false) {
        std::fill(std::begin(keys), std::end(keys), false);
        keys[key] = true;
        keys[VK_CONTROL] = ctrl;
        Editor_Switch_Keys(keys);
    }
};

TEST_F(Editor_Keys, WithoutTheOptionNoKeyLeavesPlay) {
    for (int key = VK_F2; key <= VK_F9; ++key) {
        Press(key);
        EXPECT_EQ(mode, editor_mode::PLAY_MODE) << key;
        EXPECT_TRUE(keys[key]) << "the key stays for the game: " << key;
    }
}

TEST_F(Editor_Keys, FunctionKeysPickEachModeAndF9GoesBackToPlay) {
    editor_allowed = true;
    const struct {
        int key, mode;
    } cases[] = {{VK_F2, editor_mode::PLACEMENT_MODE}, {VK_F3, editor_mode::TEXTURE_MODE},
                 {VK_F4, editor_mode::COLLISION_MODE}, {VK_F5, editor_mode::CAMERA_MODE},
                 {VK_F6, editor_mode::WAYPOINT_MODE},  {VK_F7, editor_mode::NODES_MODE},
                 {VK_F8, editor_mode::TILING_MODE},    {VK_F9, editor_mode::PLAY_MODE}};
    for (auto c : cases) {
        Press(c.key);
        EXPECT_EQ(mode, c.mode) << c.key;
        EXPECT_FALSE(keys[c.key]) << "taken: " << c.key;
    }
}

TEST_F(Editor_Keys, CtrlSSavesTheSceneOnlyInAnEditMode) {
    scene_fixture::Temp_Dir dir;
    scene_fixture::Cwd_Guard cwd(dir.path);
    std::filesystem::create_directories("scene/episode2");
    test_support::Box_Recorder boxes;
    editor_allowed = true;
    episode = 2, scene = 7;
    // In play, Ctrl+S is the player's S: nothing is written.
    Press('S', true);
    EXPECT_TRUE(keys[(int)'S']);
    EXPECT_FALSE(std::filesystem::exists("scene/episode2/scene7.bg"));
    EXPECT_EQ(boxes.Count(), 0u);

    Press(VK_F8);
    Press('S', true);
    EXPECT_FALSE(keys[(int)'S']);
    for (const char* ext : {".dat", ".bg", ".pt", ".nde"})
        EXPECT_TRUE(std::filesystem::exists(std::string("scene/episode2/scene7") + ext)) << ext;
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Last().find("Saved"), std::string::npos) << boxes.Last();

    // A folder that cannot take the files says so.
    std::filesystem::remove_all("scene");
    Press('S', true);
    ASSERT_GE(boxes.Count(), 2u);
    EXPECT_NE(boxes.Last().find("not saved"), std::string::npos) << boxes.Last();
}

}  // namespace
