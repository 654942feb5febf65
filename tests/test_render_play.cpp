// The generated play level as the running game draws it: loaded by the scene
// road, run through the real loop passes on a fake clock (units get their
// animations, legs follow, the fade comes up), drawn and read back. The frames
// are kept as build/play_level.tga, build/play_level_units.tga,
// build/play_level_noon.tga and build/play_level_midnight.tga (and .png when
// ImageMagick is there).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/scene_load.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "sound/sound.h"
#include "tests/play_level_fixture.h"

namespace {

using namespace play_level;

class PlayLevelPicture : public Play_Level {
  protected:
    frame shot;

    static void Keep(const frame& f, const std::string& name) {
        std::string base = std::string(KESTROVE_RUNDIR) + "/../" + name;
        ASSERT_TRUE(f.Save_Tga(base + ".tga"));
        if (std::system("command -v convert >/dev/null 2>&1") == 0)
            std::system(("convert '" + base + ".tga' '" + base + ".png'").c_str());
    }

    change Without(object& o, const rect& where) { return Play_Level::Without(shot, o, where); }
};

// Start of the level: the soldier on the road at the map's southern edge,
// the HUD around him.
TEST_F(PlayLevelPicture, SoldierOnTheMapWithHisHud) {
    Run_Loop(3000);
    ASSERT_EQ(fade, 1.0f) << "the level's fade-in is over";
    shot = Draw_Frame();
    Keep(shot, "play_level");

    // The tiles cover every pixel that lies on the map. (The camera may show a
    // strip below the map's lower edge; nothing is drawn there.)
    int on_map = 0, black = 0;
    for (int y = 0; y < H; ++y) {
        float world_y = ((y + 0.5f) / H * 2 - 1) * zoom_factor * sc_ratio - camY;
        if (world_y < -map_startY || world_y > MAP_HEIGHT * 0.1f - map_startY) continue;
        for (int x = 0; x < W; ++x) {
            rgb p = shot.At(x, y);
            ++on_map;
            if (p.r + p.g + p.b < 12) ++black;
        }
    }
    EXPECT_GT(on_map, W * H * 9 / 10);
    EXPECT_LT(black, on_map / 200) << black << " black pixels on the map";

    // The soldier is drawn where his sprite is, at the size of a unit, and
    // stands out from the road under him.
    object& player = sprite[ply_id];
    EXPECT_FLOAT_EQ(player.width, 0.275f);
    EXPECT_FLOAT_EQ(player.height, 0.285f);
    rect at = Sprite_Rect(player);
    ASSERT_GT(at.Area(), 0);
    change c = Without(player, at);
    EXPECT_GT(c.inside, at.Area() / 6) << "the soldier covers a good part of his quad";
    EXPECT_TRUE(at.Inside(c.box.x0, c.box.y0, 2) && at.Inside(c.box.x1 - 1, c.box.y1 - 1, 2))
        << "changes reach (" << c.box.x0 << "," << c.box.y0 << ")-(" << c.box.x1 << "," << c.box.y1 << "), quad ("
        << at.x0 << "," << at.y0 << ")-(" << at.x1 << "," << at.y1 << ")";

    // HUD panels at the places their layout gives: the radar frame, the
    // portrait, the health bar, the inventory panel and the cursor.
    for (int h : {3, 4, 5, 49, 1}) {
        object& o = hud[h];
        ASSERT_EQ(o.alpha, 1.0f) << "hud " << h << " is shown in walk mode";
        rect where = Screen_Rect(o.x, o.y, o.width, o.height, false);
        change d = Without(o, where);
        // The cursor is an arrow on a clear square; panels fill theirs.
        EXPECT_GT(d.inside, where.Area() / (h == 1 ? 12 : 5)) << "hud " << h;
        EXPECT_TRUE(d.Any() && where.Inside(d.box.x0, d.box.y0, 2) && where.Inside(d.box.x1 - 1, d.box.y1 - 1, 2))
            << "hud " << h << " drawn outside its rectangle";
    }
}

// Walked north-east to the enemies' camp: several soldiers on screen, each drawn
// over his own quad with an animation of his sheet.
TEST_F(PlayLevelPicture, EnemiesAroundThePlayerAreDrawnAndAnimated) {
    // The view centre (3.1, 3.05) takes in the camp's soldiers.
    object& player = sprite[ply_id];
    float dx = 3.1f - player.width / 2 - player.x, dy = 3.05f - player.y;
    player.x += dx, player.w += dx, player.y += dy, player.z += dy;
    Run_Camera();  // the world update follows the player
    Run_Loop(600);
    shot = Draw_Frame();
    Keep(shot, "play_level_units");

    int drawn = 0;
    for (int i = 0; i < no_sprites; ++i) {
        object& u = sprite[i];
        if (i == ply_id || u.type != object_kind::UNT) continue;
        rect at = Sprite_Rect(u);
        rect seen{std::max(at.x0, 0), std::max(at.y0, 0), std::min(at.x1, W), std::min(at.y1, H)};
        if (seen.Area() < at.Area() / 2) continue;  // mostly off screen
        // Animated at draw time: a row of his sheet and a cell of that row.
        EXPECT_NE(u.anim_state, 0) << "unit " << i;
        EXPECT_EQ(u.frame, Layout_Cell(u.fx_id, u.anim, u.cur)) << "unit " << i;
        change c = Without(u, seen);
        if (!c.Any()) continue;  // under a HUD panel
        EXPECT_TRUE(at.Inside(c.box.x0, c.box.y0, 2) && at.Inside(c.box.x1 - 1, c.box.y1 - 1, 2))
            << "unit " << i << " drawn outside its quad";
        if (c.inside > seen.Area() / 8) ++drawn;
    }
    EXPECT_GE(drawn, 3) << "soldiers seen around the player";
}

// Walking on to the next level within the background's 400 ms: the first
// frame there shows the new level's tiles, not the list built for the old one.
TEST_F(PlayLevelPicture, NextLevelShowsItsOwnTilesAtOnce) {
    Run_Loop(1000);
    shot = Draw_Frame();  // the roadway's background list, rebuilt now
    frame roadway = shot;
    episode = 2;
    scene = 9;
    ASSERT_TRUE(LoadScene(2, 9, true));
    ASSERT_EQ(game_mode, 3);
    fade = 1.0f;  // the fade-in is not what is looked at here
    frame first = Draw_Frame();
    render_bg = 0.0f;  // a rebuild made on purpose
    frame rebuilt = Draw_Frame();
    change c = Compare(first, rebuilt, rect{0, 0, W, H});
    EXPECT_EQ(c.inside, 0) << "the first frame of the farms differs from their own tiles";
    EXPECT_GT(Compare(roadway, rebuilt, rect{0, 0, W, H}).inside, W * H / 4) << "the farms look like the roadway";
}

// The street lamp by the road south of the spawn.
int Street_Lamp() {
    for (int i = 0; i < no_sprites; ++i)
        if (sprite[i].type == object_kind::OBJ && sprite[i].sector_action == obj_kind::OBJ_LIGHT) return i;
    return -1;
}

// Mean brightness over the pixels of where that differ between frames a and
// b (what a HUD panel covers is the same in both and is left out), in a and b.
struct brightness {
    double a = 0, b = 0;
    int pixels = 0;
};
brightness Mean(const frame& a, const frame& b, const rect& where) {
    brightness m;
    for (int y = std::max(0, where.y0); y < std::min(H, where.y1); ++y)
        for (int x = std::max(0, where.x0); x < std::min(W, where.x1); ++x) {
            rgb p = a.At(x, y), q = b.At(x, y);
            if (p.r == q.r && p.g == q.g && p.b == q.b) continue;
            m.a += p.r + p.g + p.b;
            m.b += q.r + q.g + q.b;
            ++m.pixels;
        }
    if (m.pixels) m.a /= m.pixels, m.b /= m.pixels;
    return m;
}

// The same level entered at noon and at midnight: by night the ground is
// dimmed to the night floor, and the lit street lamp brings the ground
// around it back toward its daylight colours.
TEST_F(PlayLevelPicture, NoonAndMidnightWithTheLampLitInTheDark) {
    Run_Loop(3000);
    ASSERT_EQ(fade, 1.0f);
    EXPECT_FLOAT_EQ(Light_Level, 100.1f);
    EXPECT_FALSE(daytime);
    int lamp = Street_Lamp();
    ASSERT_GE(lamp, 0);
    EXPECT_EQ(sprite[lamp].linked_sprite, light_state::LIGHT_OFF);
    frame noon = Draw_Frame();
    Keep(noon, "play_level_noon");

    // Entered again from a front screen, at midnight, with no snapshot.
    Remove_Temps(0);
    old_game_mode = 4;
    current_spawn = -1;
    hours = 0;
    ASSERT_TRUE(LoadScene(2, 4, true));
    Run_Loop(3000);
    ASSERT_EQ(fade, 1.0f);
    EXPECT_FLOAT_EQ(Light_Level, 20.0f);
    EXPECT_TRUE(daytime);
    lamp = Street_Lamp();
    ASSERT_GE(lamp, 0);
    EXPECT_EQ(sprite[lamp].linked_sprite, light_state::LIGHT_ON);
    render_bg = 0.0f;  // a background rebuilt (and the light map refilled) now
    frame night = Draw_Frame();
    Keep(night, "play_level_midnight");

    const object& l = sprite[lamp];
    float lx = l.w + l.box_width / 2, ly = l.z + l.box_height / 2;
    EXPECT_EQ(map_light[World_Cell_At(lx, ly)], 100);
    EXPECT_EQ(map_light[World_Cell_At(lx + 1.0f, ly + 0.5f)], 40);
    // Ground beside the lamp (clear of its own picture) and ground far off.
    rect near_lamp = Screen_Rect(lx + 0.08f, ly - 0.2f, 0.15f, 0.4f, true);
    rect far_off = Screen_Rect(lx + 0.9f, ly + 0.2f, 0.3f, 0.3f, true);
    brightness n = Mean(night, noon, near_lamp), f = Mean(night, noon, far_off);
    ASSERT_GT(n.pixels, near_lamp.Area() / 2);
    ASSERT_GT(f.pixels, far_off.Area() / 2);
    EXPECT_GT(n.a, 0.75 * n.b) << "the lamp lights its surroundings";
    EXPECT_LT(f.a, 0.5 * f.b) << "away from the lamp it is night";
    EXPECT_GT(f.a, 0.3 * f.b) << "night outdoors is dim, not black";
}

// The clock runs into the night on the loaded level: the light falls, the
// lamp switches on at 22:15 and, listed as a light source, lights the map.
TEST_F(PlayLevelPicture, NightFallsAndTheLampComesOn) {
    Run_Loop(1000);
    int lamp = Street_Lamp();
    ASSERT_GE(lamp, 0);
    hours = 22, minutes = 14, seconds = 9;  // the clock jumps, as a script may set it
    Run_Loop(300);
    EXPECT_TRUE(daytime);
    EXPECT_EQ(sprite[lamp].linked_sprite, light_state::LIGHT_ON);
    EXPECT_EQ(sprite[lamp].anim, sprite[lamp].base_anim + 1);
    EXPECT_NEAR(Light_Level, 100 - 0.326f * 150, 1.0f);
    hours = 22, minutes = 40;
    Run_Loop(300);
    EXPECT_FLOAT_EQ(Light_Level, 20.0f);
    // The world update lists the lamps that are on as light sources on every
    // pass; it is not built yet, so the list gets the lamp as it would.
    LIST_APPEND(draw_light_list, draw_light_count, lamp);
    render_bg = 0.0f;
    Draw_Frame();
    const object& l = sprite[lamp];
    EXPECT_EQ(map_light[World_Cell_At(l.w + l.box_width / 2, l.z + l.box_height / 2)], 100);
    EXPECT_EQ(map_light[World_Cell_At(-camX + 0.9f, -camY + 0.6f)], 40);
}

// The editor on the generated level: a patch of rock painted with the mouse,
// its edges autotiled, the level saved with the scene writers; loaded again
// it is the level that was saved, and saved again it gives the same files.
TEST_F(PlayLevelPicture, EditorPaintsAnAutotiledPatchAndTheSavedLevelLoadsBack) {
    // A developer build enters the editor and loads the level in it.
    Remove_Temps(0);
    old_game_mode = 4;
    mode = editor_mode::PLACEMENT_MODE;
    ASSERT_TRUE(LoadScene(2, 4, true));
    mode = editor_mode::TILING_MODE;
    Run_Loop(50);

    // Clear an 8 x 8 square with the 2 x 2 eraser, paint a 4 x 4 patch of
    // rock in its middle with the 2 x 2 brush.
    const int c0 = 110, r0 = 20, rock = autotile_base::AUTOTILE_BASE_4;
    mouse_brush_size = 1;
    tileset_selected = 0;
    auto stroke = [&](int c, int r, bool paint) {
        // The brush paints the cell under the pointer.
        mouseX = Cell_Centre_X(c), mouseY = Cell_Centre_Y(r);
        (paint ? mouseleft : mouseright) = true;
        Run_Loop(8);  // a main tick or two
        mouseleft = mouseright = false;
    };
    for (int r = 0; r < 8; r += 2)
        for (int c = 0; c < 8; c += 2) stroke(c0 + c, r0 + r, false);
    mouse_brush = rock;
    for (int r = 2; r < 6; r += 2)
        for (int c = 2; c < 6; c += 2) stroke(c0 + c, r0 + r, true);
    auto at = [](int c, int r) { return tiles[r * MAP_HEIGHT + c]; };
    ASSERT_EQ(at(c0 + 2, r0 + 2), rock);
    ASSERT_EQ(at(c0 + 5, r0 + 5), rock);
    ASSERT_EQ(at(c0 + 1, r0 + 3), 0);

    Autotile_Map();
    using namespace autotile_piece;
    EXPECT_EQ(at(c0 + 1, r0 + 3), rock + PIECE_RIGHT);
    EXPECT_EQ(at(c0 + 6, r0 + 3), rock + PIECE_LEFT);
    EXPECT_EQ(at(c0 + 3, r0 + 1), rock + PIECE_NEXT_ROW);
    EXPECT_EQ(at(c0 + 3, r0 + 6), rock + PIECE_PREV_ROW);
    EXPECT_EQ(at(c0 + 1, r0 + 1), rock + PIECE_NEXT_RIGHT_CORNER);
    EXPECT_EQ(at(c0 + 6, r0 + 6), rock + PIECE_PREV_LEFT_CORNER);
    EXPECT_EQ(at(c0, r0 + 3), 0) << "two cells off the patch nothing is placed";

    ASSERT_TRUE(Editor_Save_Scene());
    auto file = [](const char* ext) {
        std::ifstream in(std::string("scene/episode2/scene4") + ext, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const char* exts[] = {".dat", ".bg", ".pt", ".nde"};
    std::string first[4];
    for (int k = 0; k < 4; ++k) first[k] = file(exts[k]);
    std::vector<int> painted(tiles, tiles + MAP_TILES);
    int sprites = no_sprites, waypoints = no_points, nodes_saved = no_nodes;

    std::memset(tiles, 0, sizeof tiles);
    old_game_mode = 4;
    ASSERT_TRUE(LoadScene(2, 4, true));
    EXPECT_EQ(std::vector<int>(tiles, tiles + MAP_TILES), painted);
    EXPECT_EQ(no_sprites, sprites);
    EXPECT_EQ(no_points, waypoints);
    EXPECT_EQ(no_nodes, nodes_saved);
    ASSERT_TRUE(Editor_Save_Scene());
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(file(exts[k]) == first[k]) << exts[k] << " differs when saved again";
}

// The generated main menu in a window of its own.
class MenuPicture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists("scene/episode0/scene1.dat")) GTEST_SKIP() << "run kestrove_gen first";
        test_support::Reset_Game_State();
        std::string why;
        ASSERT_TRUE(render_fixture::Open_Window("menu", W, H, 1.0f, &why)) << why;
        opened = true;
        ASSERT_TRUE(Allocate_Objects());
        episode = 0, scene = 1;
        ASSERT_TRUE(LoadScene(0, 1, true));
        fade = 1.0f;
    }
    void TearDown() override {
        DL_Plain_Drawing(false);
        Frame_Stats_Open(nullptr);
        if (!opened) return;
        Free_Textures();
        Free_Objects();
        Platform_Destroy_Window();
        test_support::Reset_Game_State();
    }
    test_support::Silent_Boxes quiet;
    test_support::Fake_Clock clock{5000};
    bool opened = false;
};

// The main menu drawn whole: its sky covers the screen, so the clear and the
// cursor of the first half under it are not drawn, and opaque pictures go
// without blending; the picture is the one everything drawn as recorded gives.
TEST_F(MenuPicture, CoveredAndOpaqueDrawingLeavesThePictureAsItIs) {
    Frame_Stats_Open("/dev/null");
    auto whole = [](bool plain) {
        DL_Plain_Drawing(plain);
        DL_Forget_Screen();
        frame_stats.filled = 0;
        frame f = Draw_Both_Halves();
        DL_Plain_Drawing(false);
        return std::make_pair(f, frame_stats.filled);
    };
    auto plain = whole(true);
    auto lean = whole(false);
    EXPECT_TRUE(plain.first.rgb_rows == lean.first.rgb_rows) << "the pictures differ";
    EXPECT_LT(lean.second, plain.second - 0.9 * W * H) << "the clear under the sky is still done";
}

// The menu's clouds drift apart from each other: each frame draws them in
// rectangles of their own over the previous picture, and that picture is,
// pixel for pixel, the one a whole frame gives.
TEST_F(MenuPicture, DriftingCloudsDrawnInPartsGiveTheWholePicture) {
    if (!Platform_Can_Present_Rect()) GTEST_SKIP() << "this GL cannot present a rectangle";
    DL_Forget_Screen();
    Draw_Both_Halves();
    Present_Frame();
    for (int step = 0; step < 3; ++step) {
        for (int i : {27, 28, 29}) sprite[i].x += 0.0037f * (step + 1);
        frame part = Draw_Both_Halves();
        dl_damage d = DL_Last_Damage();
        ASSERT_EQ(d.kind, dl_damage::PART) << "step " << step;
        EXPECT_GE(d.rects, 2) << "step " << step;
        Present_Frame();
        DL_Forget_Screen();
        frame whole = Draw_Both_Halves();
        ASSERT_EQ(DL_Last_Damage().kind, dl_damage::WHOLE);
        EXPECT_TRUE(part.rgb_rows == whole.rgb_rows) << "step " << step << ": the part frame differs";
        Present_Frame();
    }
}

}  // namespace
