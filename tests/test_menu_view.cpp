// The main menu's view, once it has glided down and come to rest, at each
// window size the options offer and at the 5:4 one: the backdrop fills it
// edge to edge and the menu's buttons and camp (the crates in the bottom
// corner among them) lie whole inside it, however long the frames were. And
// the backdrop's sky, over which the view glides, has no seam.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/script_fixture.h"
#include "tests/test_generated_data.h"
#include "world/view.h"

namespace {

struct View_Rect {
    float x0, y0, x1, y1;
};

// What the renderer shows: zoom_factor across each side of the view centre
// (-camX, -camY), zoom_factor x sc_ratio up and down.
View_Rect Menu_View() {
    const float cx = -camX, cy = -camY, hw = zoom_factor, hh = zoom_factor * sc_ratio;
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

struct MenuView : script_scene::Script_Scene_Test {};

TEST_F(MenuView, TheRestingViewIsFilledByTheBackdropAndHoldsTheWholeMenu) {
    constexpr int BACKDROP = 2, CRATES = 9;
    // Buttons, logo, version, web pages; the camp's figures and props.
    const int whole[] = {0, 1, 3, 14, 26, 15, 18, 30, 31, 32, CRATES, 25, 19, 4, 5, 8, 11, 12, 13};
    const int sizes[][2] = {{1024, 768}, {1280, 1024}, {1280, 800}};
    for (const auto& size : sizes)
        for (int frame_ms : {5, 20, 100}) {
            const std::string where =
                std::to_string(size[0]) + "x" + std::to_string(size[1]) + ", " + std::to_string(frame_ms) + " ms frames";
            screen_mode = 0;  // a game started at this size
            new_sc_width = size[0];
            new_sc_height = size[1];
            Set_Screen_Ratio();
            Load(0, 1);
            fade = 0.5f;
            for (int t = 0; t < 30000 && !stop_camera; t += frame_ms) Tick(frame_ms);
            ASSERT_TRUE(stop_camera) << where << ": the view never came to rest";
            const View_Rect v = Menu_View();
            const object& bg = sprite[BACKDROP];
            EXPECT_LE(bg.x, v.x0 + 1e-4f) << where << ": the backdrop leaves the left edge bare";
            EXPECT_GE(bg.x + bg.width, v.x1 - 1e-4f) << where << ": the backdrop leaves the right edge bare";
            EXPECT_LE(bg.y, v.y0 + 1e-4f) << where << ": the backdrop leaves a band at the bottom";
            EXPECT_GE(bg.y + bg.height, v.y1 - 1e-4f) << where << ": the backdrop leaves a band at the top";
            for (int i : whole) {
                const object& o = sprite[i];
                EXPECT_TRUE(o.x >= v.x0 - 1e-4f && o.x + o.width <= v.x1 + 1e-4f && o.y >= v.y0 - 1e-4f &&
                            o.y + o.height <= v.y1 + 1e-4f)
                    << where << ": sprite " << i << " (" << o.x << ", " << o.y << ", " << o.width << " x " << o.height
                    << ") cut by the view " << v.x0 << ".." << v.x1 << ", " << v.y0 << ".." << v.y1;
            }
        }
}

// Row to row down the backdrop's sky (from its top to the horizon's hills)
// no colour steps by more than a shade: a step would show as a band's edge
// across the screen while the view glides over it, or at its top at rest.
TEST(MenuBackdrop, TheSkyHasNoSeam) {
    const generated::Picture pic("data/front/menu_bg.tga", false);
    if (!pic.ok) GTEST_SKIP() << "run kestrove_gen into the run directory first";
    const int bpp = pic.bytes_per_pixel(), w = (int)pic.t.width, h = (int)pic.t.height;
    ASSERT_GE(bpp, 3);
    // The column's colour at file row y (rows run bottom up), at x.
    auto px = [&](int x, int y, int ch) { return (int)pic.t.imageData[((size_t)y * w + x) * bpp + ch]; };
    int checked = 0;
    for (int x : {w / 8, w / 2, 7 * w / 8}) {
        // Down from the top row while the sky is bluer than green (the hills are not).
        for (int y = h - 1; y > 0 && px(x, y - 1, 2) > px(x, y - 1, 1) + 10; --y) {
            for (int ch = 0; ch < 3; ++ch)
                if (std::abs(px(x, y, ch) - px(x, y - 1, ch)) > 12) {
                    const int stars = px(x, y, 0) > 220 || px(x, y - 1, 0) > 220;  // a star, not a seam
                    EXPECT_TRUE(stars) << "a step in the sky at column " << x << ", " << h - y << " rows from the top";
                }
            ++checked;
        }
    }
    EXPECT_GT(checked, 3 * h / 3) << "less sky than the view glides over";
}

}  // namespace
