// The generated scenes read back with the game's readers, and what the
// game's code selects in them (texture slots, animation rows, HUD roles,
// tile numbers, points) is there.
#include <cstring>

#include "platform/platform.h"
#include "tests/test_generated_data.h"
#include "tests/test_scene_files.h"
#include "world/world.h"

using namespace generated;

namespace {

// One scene's texture list with the layouts of its sheets.
struct Textures {
    std::unique_ptr<texture_list> list{new texture_list{}};
    std::vector<std::unique_ptr<animation_texture>> layouts;
    bool load(const std::string& base) {
        if (!Read_Texture_List((base + ".txd").c_str(), list.get())) return false;
        layouts.clear();
        for (int i = 0; i < list->count; ++i) layouts.push_back(Is_Sheet(list->kind[i]) ? Layout(list->name[i]) : nullptr);
        return true;
    }
    std::string name(int slot) const { return slot >= 0 && slot < list->count ? list->name[slot] : ""; }
    // Animation rows of the sheet in slot, -1 when the slot is no sheet.
    int rows(int slot) const {
        if (slot < 0 || slot >= (int)layouts.size() || !layouts[slot]) return -1;
        return layouts[slot]->no_of_anims;
    }
};

struct Generated_Scene : ::testing::Test {
    test_support::Box_Recorder boxes;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // Reads every file of a scene the way the loader does; no message box.
    void Load(const Scene_Id& id, Textures& tex) {
        std::string base = Scene_Base(id);
        ASSERT_TRUE(tex.load(base)) << base;
        sString path = scene_fixture::Path(base);
        EXPECT_TRUE(LoadPoints(path)) << base;
        EXPECT_TRUE(LoadNodes(path)) << base;
        EXPECT_TRUE(LoadText(path)) << base;
        if (id.episode == 2 || id.episode == 3) {
            EXPECT_TRUE(Load_BG(path)) << base;
        }
        EXPECT_TRUE(Load_Scene_Sprites((base + ".dat").c_str())) << base;
        EXPECT_EQ(boxes.Count(), 0u) << base << ": " << boxes.Last();
    }
};

TEST_F(Generated_Scene, EveryScenesFilesReadBackAndEverySpriteShowsARowItsSheetHas) {
    for (const Scene_Id& id : Generated_Scenes()) {
        Textures tex;
        Load(id, tex);
        std::string base = Scene_Base(id);
        EXPECT_GT(no_sprites, 0) << base;
        EXPECT_TRUE(game_mode == 3 || game_mode == 4) << base;
        // Slots 0..3 are the same in every scene: the HUD layout uses them.
        EXPECT_EQ(tex.name(0), "data/font/glyphs") << base;
        EXPECT_EQ(tex.list->kind[0], 1) << base;
        EXPECT_GE(tex.rows(1), 24) << base;
        EXPECT_GE(tex.rows(2), 90) << base;
        EXPECT_GE(tex.rows(3), 10) << base;
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            ASSERT_GE(o.id, 0) << base << " sprite " << i;
            ASSERT_LT(o.id, tex.list->count) << base << " sprite " << i;
            if (tex.rows(o.id) >= 0) {
                EXPECT_LT(o.anim, tex.rows(o.id)) << base << " sprite " << i;
            }
        }
        EXPECT_GE(hud_text_A[0].s[0], ' ') << base << ": the first text line feeds the start text";
    }
}

TEST_F(Generated_Scene, StartupSceneHasAProgressPictureForEveryLoadingStep) {
    Textures tex;
    Load({10, 0}, tex);
    ASSERT_GT(no_sprites, 2);
    EXPECT_EQ(game_mode, 4);
    EXPECT_GE(tex.rows(sprite[2].id), 8);
}

TEST_F(Generated_Scene, HudLayoutHasAllItsRecordsInTheirRoles) {
    Textures play;
    Load({2, 4}, play);
    EXPECT_EQ(LoadHud("scene/episode0/scene3.dat"), 1);
    ASSERT_EQ(hud_no_sprites, MAX_HUD);
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
    for (int h = 0; h < MAX_HUD; ++h) {
        ASSERT_LT(hud[h].id, play.list->count) << "hud " << h;
        if (play.rows(hud[h].id) >= 0) {
            EXPECT_LT(hud[h].anim, play.rows(hud[h].id)) << "hud " << h;
        }
    }
    // The rows the HUD code selects on each record's sheet.
    struct need {
        int first, last, rows;
    };
    const need needs[] = {{1, 1, 10},   {2, 2, 10},   {3, 3, 1},    {4, 4, 26},   {5, 5, 16},   {6, 6, 11},
                          {7, 10, 20},  {11, 28, 100}, {29, 29, 11}, {30, 30, 13}, {32, 32, 26}, {33, 33, 24},
                          {37, 37, 8},  {38, 38, 16},  {40, 41, 18}, {42, 43, 12}, {45, 45, 16}, {46, 46, 20},
                          {49, 49, 21}, {52, 53, 8},   {56, 56, 1},  {59, 59, 20}};
    for (const need& n : needs)
        for (int h = n.first; h <= n.last; ++h) EXPECT_GE(play.rows(hud[h].id), n.rows) << "hud " << h;
    // The speech-bubble box and the cursor size come from the layout.
    EXPECT_GT(hud[2].width, 0);
    EXPECT_GT(hud[2].height, 0);
    EXPECT_GT(hud[1].width, 0);
    EXPECT_GT(hud[27].width, 0);
    EXPECT_GT(hud[5].width, 0);  // the full health bar
    // Inventory slots are four to a row, left to right from the top.
    for (int s = 0; s < 16; ++s) {
        EXPECT_NEAR(hud[11 + s].x - hud[11].x, (s % 4) * (hud[12].x - hud[11].x), 1e-4) << "slot " << s;
        EXPECT_NEAR(hud[11].y - hud[11 + s].y, (s / 4) * (hud[11].y - hud[15].y), 1e-4) << "slot " << s;
    }
    EXPECT_GT(hud[12].x, hud[11].x);
    EXPECT_GT(hud[11].y, hud[15].y);
    // The records a front scene shows (cursor, tooltip, message box and its
    // buttons and sliders) use the slots every scene shares.
    for (int h : {1, 2, 6, 40, 41, 42, 43}) EXPECT_LE(hud[h].id, 3) << "hud " << h;
}

TEST_F(Generated_Scene, PlaySceneHasItsSheetsMapPointsAndExits) {
    Level = 17;  // the roadway, outdoors
    in_dungeon = false;
    Textures tex;
    Load({2, 4}, tex);
    EXPECT_EQ(game_mode, 3);
    // Unit sheets in the slots the game gives to players, the buddy and enemies.
    for (int slot : {15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 28, 30, 31, 33, 34})
        EXPECT_GE(tex.rows(slot), 64) << "slot " << slot << " " << tex.name(slot);
    EXPECT_GE(tex.rows(35), 10);  // legs: walking and standing by direction
    EXPECT_GE(tex.rows(27), 38);  // grenade, sparkle, debris, shadows
    EXPECT_GE(tex.rows(8), 77);   // muzzle flashes 36 and 76, a peer's grenade shadow 37
    EXPECT_GE(tex.rows(13), 28);  // barrels (0, 10) and the fire of burning tiles (27)
    EXPECT_GE(tex.rows(14), 2);
    for (int slot : {10, 11}) {
        EXPECT_EQ(tex.list->kind[slot], 0);
        Picture sheet(tex.name(slot) + ".tga", false);
        ASSERT_TRUE(sheet.ok);
        EXPECT_EQ(sheet.t.width * 2, sheet.t.height) << "16 x 32 tiles";
    }
    // The map: full size, with every special tile the game tests.
    ASSERT_EQ(MAP_WIDTH, 150);
    ASSERT_EQ(MAP_HEIGHT, 150);
    auto has_tile = [](int lo, int hi) {
        for (int i = 0; i < MAP_TILES; ++i)
            if (tiles[i] >= lo && tiles[i] <= hi) return true;
        return false;
    };
    EXPECT_TRUE(has_tile(480, 483)) << "deep water";
    EXPECT_TRUE(has_tile(17, 28)) << "shallow puddles";
    EXPECT_TRUE(has_tile(16, 16) && has_tile(29, 31)) << "mud";
    EXPECT_TRUE(has_tile(14, 14)) << "mines";
    EXPECT_TRUE(has_tile(502, 502) && has_tile(504, 504)) << "glass";
    EXPECT_TRUE(has_tile(510, 511)) << "ladder";
    EXPECT_TRUE(has_tile(32, 287)) << "obstacles";
    EXPECT_GT(total_no_bottles, 0);
    int water = 0, blocked = 0;
    for (int i = 0; i < MAP_TILES; ++i) {
        water += map_col[i] == 9;
        blocked += map_col[i] == 7;
    }
    EXPECT_GT(water, 0);
    EXPECT_GT(blocked, 0);
    bool second_sheet = false;
    for (int i = 0; i < MAP_TILES; ++i) second_sheet |= map_set[i];
    EXPECT_TRUE(second_sheet);
    // The default spawn (the first CAM_P1 point) stands on free ground.
    int spawn = -1;
    for (int i = 0; i < no_points && spawn < 0; ++i)
        if (points[i].c1 == 1) spawn = i;
    ASSERT_GE(spawn, 0);
    auto cell = [](float x, float y) { return Cell_Index((int)((x + 7.5f) * 10), (int)((y + 7.5f) * 10)); };
    int c = cell(points[spawn].x, points[spawn].y);
    ASSERT_GE(c, 0);
    EXPECT_EQ(map_col[c], 0);
    EXPECT_GE(points[spawn].c2, 1);
    EXPECT_LE(points[spawn].c2, 8);
    EXPECT_GT(no_nodes, 1);
    // Units stand on free cells; the level script's sprites 26 and 32 are exits.
    int units = 0;
    for (int i = 0; i < no_sprites; ++i) {
        const object& o = sprite[i];
        if (o.type != 46) continue;
        ++units;
        EXPECT_GE(tex.rows(o.id), 64) << "unit " << i;
        int at = cell(o.w + o.box_width / 2, o.z + o.box_height / 2);
        ASSERT_GE(at, 0) << "unit " << i;
        EXPECT_EQ(map_col[at], 0) << "unit " << i << " stands on tile " << tiles[at];
        if (o.onDeath_action >= 0) {
            EXPECT_LT(o.onDeath_action, tex.rows(29)) << "pose of unit " << i;
        }
    }
    EXPECT_GT(units, 5);
    ASSERT_GT(no_sprites, 32);
    EXPECT_EQ(sprite[26].type, 7);
    EXPECT_EQ(sprite[32].type, 7);
    EXPECT_TRUE(points[2].c1 >= 18 && points[5].c1 >= 18) << "points 2 and 5 are map markers";
}

TEST_F(Generated_Scene, MainMenuHasItsElementsAndTheBoxesTheFrontEndOpens) {
    Textures tex;
    Load({0, 1}, tex);
    EXPECT_EQ(game_mode, 4);
    EXPECT_GE(tex.rows(14), 3);  // options box, network notice, waiting notice
    EXPECT_GE(tex.rows(3), 10);  // the delete question is row 9
    ASSERT_GT(no_sprites, 29);
    // Sprites the menu script animates, with the rows it plays.
    const int rows_needed[][2] = {{4, 5}, {19, 3}, {20, 3}, {25, 2}};
    for (const auto& r : rows_needed) EXPECT_GE(tex.rows(sprite[r[0]].id), r[1]) << "sprite " << r[0];
    EXPECT_EQ(sprite[4].type, 27) << "the walking figure";
    int starts = 0, holes = 0, logos = 0;
    for (int i = 0; i < no_sprites; ++i) {
        const object& o = sprite[i];
        if (o.type == 16) {
            ++starts;
            EXPECT_EQ(o.sector, 0);
            // Each scene button leads to the screen its label names.
            const int to_scene[] = {-1, 2, 6, 19, -1, -1, 22};
            ASSERT_TRUE(o.onDeath_action >= 1 && o.onDeath_action <= 6) << "sprite " << i;
            EXPECT_EQ(o.score, to_scene[o.onDeath_action]) << "sprite " << i;
        }
        if (o.type == 28) {
            ++holes;
            EXPECT_GE(tex.rows(o.id), 2);
        }
        if (o.type == 29) {
            ++logos;
            EXPECT_GE(tex.rows(o.id), 3);
        }
        // Buttons show idle, hovered and selected rows.
        if (o.type == 4 || o.type == 10 || o.type == 14 || o.type == 16 || o.type == 38) {
            EXPECT_GE(tex.rows(o.id), 3);
        }
    }
    EXPECT_EQ(starts, 4);
    EXPECT_GE(holes, 2);
    EXPECT_EQ(logos, 1);
    bool title_point = false;
    for (int i = 0; i < no_points; ++i) title_point |= points[i].c1 == 29;
    EXPECT_TRUE(title_point);
}

TEST_F(Generated_Scene, LogoSequenceHasTheSpritesItsScriptMoves) {
    Textures tex;
    Load({0, 0}, tex);
    ASSERT_GT(no_sprites, 6);
    EXPECT_GE(tex.rows(sprite[0].id), 2);  // the stamp lands, then glints
    EXPECT_GE(tex.rows(sprite[1].id), 2);  // the card jolts
    for (int i = 3; i <= 5; ++i) EXPECT_GE(tex.rows(sprite[i].id), 1) << "word " << i;
    EXPECT_LT(sprite[2].x, sprite[0].x) << "the pen slides right to the stamp";
}

}  // namespace
