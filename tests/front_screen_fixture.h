// The window shapes the game opens and a fixture that plays front screens
// in them: the tests of what the screens show where.
#pragma once

#include "game/game_local.h"
#include "player/player.h"
#include "tests/test_played_tree.h"
#include "world/text_bounds.h"
#include "world/world.h"

namespace front_screen {

// 1024 x 768, 1280 x 1024 and the wide 1280 x 800: the view is zoom units
// either side of the middle across, ratio times that up and down.
struct Window_Shape {
    const char* name;
    int screen_mode;
    float zoom, ratio;
};
constexpr Window_Shape SHAPES[] = {{"1024x768", 0, 1.0f, 0.75f}, {"1280x1024", 0, 1.0f, 0.8f}, {"1280x800", 2, 1.2f, 0.625f}};

// The view of the narrowest shape (4:3): two units across, 1.5 high.
constexpr screen_box VIEW_4_3 = {-1.0f, -0.75f, 1.0f, 0.75f};

// The view of the shape, for the screens loaded after it.
inline void Use(const Window_Shape& s) {
    screen_mode = s.screen_mode;
    zoom_factor = s.zoom;
    sc_ratio = s.ratio;
}

// Front screens played in a copy of the tree, no scene change taken.
struct Test : scene_fixture::Played_Scene_Test {
    explicit Test(const char* title) : Played_Scene_Test("scene/episode1/scene52.dat", title, 30000) {}
    void Before_Load() override { next_scene = false; }
    void Loaded() override { next_scene = false; }
    // The pointer on world point (x, y) of the screen, wherever its camera is.
    static void Point(float x, float y) {
        mouseX = hud_mouseX = x;
        mouseY = hud_mouseY = y;
        real_mouseX = x + camX;
        real_mouseY = y + camY;
        UpdateMouseCursor();
    }
    void Run_Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            Clock_Fake_Advance(5);
            Main_Tick_Body();
            next_scene = false;
        }
    }
};

}  // namespace front_screen
