// The generated play level as the running game draws it: loaded by the scene
// road, run through the real loop passes on a fake clock (units get their
// animations, legs follow, the fade comes up), drawn and read back. The frames
// are kept as build/play_level.tga and build/play_level_units.tga (and .png
// when ImageMagick is there).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/game_local.h"
#include "hud/hud.h"
#include "net/net.h"
#include "render/render_local.h"
#include "scene/scene_local.h"
#include "tests/render_fixture.h"
#include "tests/test_scene_files.h"
#include "world/world.h"

using render_fixture::frame;
using render_fixture::rgb;

namespace {

constexpr int W = 1024, H = 768;

// A screen rectangle in pixels, x0 and y0 included, x1 and y1 excluded, y up.
struct rect {
    int x0, y0, x1, y1;
    int Area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
    bool Inside(int x, int y, int margin) const {
        return x >= x0 - margin && x < x1 + margin && y >= y0 - margin && y < y1 + margin;
    }
};

// What changes between two frames: the count of differing pixels inside a
// rectangle and the bounding box of all differing pixels.
struct change {
    int inside = 0;
    rect box{W, H, 0, 0};
    bool Any() const { return box.x0 < box.x1; }
};

change Compare(const frame& a, const frame& b, const rect& where) {
    change c;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            rgb p = a.At(x, y), q = b.At(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= 12) continue;
            if (where.Inside(x, y, 0)) ++c.inside;
            c.box.x0 = std::min(c.box.x0, x), c.box.y0 = std::min(c.box.y0, y);
            c.box.x1 = std::max(c.box.x1, x + 1), c.box.y1 = std::max(c.box.y1, y + 1);
        }
    return c;
}

class PlayLevelPicture : public ::testing::Test {
  protected:
    render_fixture::Play_Level level;
    test_support::Silent_Boxes quiet;
    test_support::Fake_Clock fake_clock{5000};
    frame shot;

    void SetUp() override {
        if (!std::filesystem::exists("scene/episode2/scene4.dat"))
            GTEST_SKIP() << "run kestrove_gen into the run directory first";
        test_support::Reset_Game_State();
        std::string why;
        ASSERT_TRUE(level.Enter(W, H, org_zoom_factor + 0.1f, 11, &why)) << why;
        ASSERT_EQ(game_mode, 3);
        ASSERT_TRUE(Valid_Sprite(ply_id));
        Loop_Init_Deadlines();
    }
    void TearDown() override {
        level.Leave();
        test_support::Reset_Game_State();
    }

    // The loop's passes over ms of the fake clock, about one pass a millisecond.
    static void Run_Loop(int ms) {
        for (int t = 0; t < ms && !done; ++t) {
            Main_Loop_Pass();
            Clock_Fake_Advance(1);
        }
    }
    // Both halves of one frame at the current (frozen) time, read back.
    static frame Draw_Frame() {
        render_sequence = 0;
        double_main_code = 0;
        DrawGLScene(false);
        DrawGLScene(false);
        frame f;
        f.Read(W, H);
        return f;
    }
    static void Keep(const frame& f, const std::string& name) {
        std::string base = std::string(KESTROVE_RUNDIR) + "/../" + name;
        ASSERT_TRUE(f.Save_Tga(base + ".tga"));
        if (std::system("command -v convert >/dev/null 2>&1") == 0)
            std::system(("convert '" + base + ".tga' '" + base + ".png'").c_str());
    }

    // Pixels of a quad in world units (camera applied) or screen units.
    static rect Screen_Rect(float x, float y, float w, float h, bool world) {
        float cx = world ? camX : 0.0f, cy = world ? camY : 0.0f;
        auto px = [&](float v) { return (int)((v + cx + zoom_factor) / (2 * zoom_factor) * W); };
        auto py = [&](float v) { return (int)((v + cy + zoom_factor * sc_ratio) / (2 * zoom_factor * sc_ratio) * H); };
        return {px(x), py(y), px(x + w), py(y + h)};
    }
    static rect Sprite_Rect(const object& o) { return Screen_Rect(o.x, o.y, o.width, o.height, true); }

    // The frame with the object's alpha at 0 against the frame shown: what
    // the object itself puts on screen.
    change Without(object& o, const rect& where) {
        float alpha = o.alpha;
        o.alpha = 0.0f;
        frame hidden = Draw_Frame();
        o.alpha = alpha;
        return Compare(shot, hidden, where);
    }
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

// Walked north to the enemies' post: several soldiers on screen, each drawn
// over his own quad with an animation of his sheet.
TEST_F(PlayLevelPicture, EnemiesAroundThePlayerAreDrawnAndAnimated) {
    // The view centre (0.75, 3.05) takes in the post's soldiers.
    object& player = sprite[ply_id];
    float dx = 0.75f - player.width / 2 - player.x, dy = 3.05f - player.y;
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

}  // namespace
