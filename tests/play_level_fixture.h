// The generated play level (episode 2 scene 4) loaded by the scene road into
// a window, on the fake clock, for the tests that look at it: the loop's
// passes, one frame drawn and read back, screen rectangles of world quads,
// and what changes between two frames.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/game_local.h"
#include "game/scene_load.h"
#include "hud/hud.h"
#include "player/player.h"
#include "render/render_local.h"
#include "scene/scene_local.h"
#include "tests/render_fixture.h"
#include "tests/test_scene_files.h"
#include "world/world.h"

namespace play_level {

using render_fixture::frame;
using render_fixture::rgb;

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

inline change Compare(const frame& a, const frame& b, const rect& where) {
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

// Both halves of one frame, read back.
inline frame Draw_Both_Halves() {
    render_sequence = 0;
    double_main_code = 0;
    DrawGLScene(false);
    DrawGLScene(false);
    frame f;
    f.Read(W, H);
    return f;
}

class Play_Level : public ::testing::Test {
  protected:
    scene_fixture::Temp_Dir dir;
    std::unique_ptr<scene_fixture::Cwd_Guard> cwd;
    test_support::Silent_Boxes quiet;
    test_support::Fake_Clock fake_clock{5000};
    // The level played: the roadway unless a test picks another.
    int level_episode = 2, level_scene = 4;

    void SetUp() override {
        char level_file[64];
        std::snprintf(level_file, sizeof level_file, "scene/episode%i/scene%i.dat", level_episode, level_scene);
        if (!std::filesystem::exists(level_file))
            GTEST_SKIP() << "run kestrove_gen into the run directory first";
        test_support::Reset_Game_State();
        // The level plays in its own copy of the scene files: nothing it writes
        // lands in the shared run directory, and no snapshot there changes it.
        std::filesystem::path run = std::filesystem::current_path();
        std::filesystem::copy(run / "scene", dir.path / "scene", std::filesystem::copy_options::recursive);
        std::filesystem::create_directory_symlink(run / "data", dir.path / "data");
        cwd.reset(new scene_fixture::Cwd_Guard(dir.path));

        std::string why;
        ASSERT_TRUE(render_fixture::Open_Window("play level", W, H, org_zoom_factor + 0.1f, &why)) << why;
        ASSERT_TRUE(Allocate_Objects());
        Game_Srand(11);
        // Entered from a front screen, as a new game does, at noon.
        hours = 12;
        old_game_mode = 4;
        current_spawn = -1;
        episode = level_episode;
        scene = level_scene;
        // A new game reaches the level from the front end, which takes the
        // bars' full width from the HUD layout.
        ASSERT_TRUE(LoadHud("scene/episode0/scene3.dat"));
        health_width = hud[hud_index::HUD_HEALTH].width;
        ASSERT_TRUE(LoadScene(level_episode, level_scene, true));
        ASSERT_EQ(game_mode, 3);
        ASSERT_TRUE(Valid_Sprite(ply_id));
        // The soldier starts at full health, as a new game's player does.
        sprite[ply_id].score = player_health = PLY_VITALITY;
        Calculate_Lifebar();
        Loop_Init_Deadlines();
    }
    void TearDown() override {
        cwd.reset();
        Free_Textures();
        Free_Objects();
        Platform_Destroy_Window();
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
    static frame Draw_Frame() { return Draw_Both_Halves(); }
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
    static change Without(const frame& shown, object& o, const rect& where) {
        float alpha = o.alpha;
        o.alpha = 0.0f;
        frame hidden = Draw_Frame();
        o.alpha = alpha;
        return Compare(shown, hidden, where);
    }
};

}  // namespace play_level
