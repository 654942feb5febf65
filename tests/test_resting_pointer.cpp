// A button under a pointer that rests: the screen is entered from the camp,
// whose view is moved and zoomed, with the pointer already where the button
// will be; the game must read the pointer at the world point it reads when
// the pointer is moved onto the button, and one click, without the pointer
// moving, must take as it takes then. Every button of each screen that
// leads on to a scene is tried, taken from the screen's own elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "game/game_local.h"
#include "platform/platform.h"
#include "scene/scene.h"
#include "tests/test_played_tree.h"
#include "world/codes.h"
#include "world/state_render.h"
#include "world/world.h"

namespace {

struct RestingPointer : scene_fixture::Played_Scene_Test {
    RestingPointer() : Played_Scene_Test("scene/episode1/scene25.dat", "resting pointer", 50000) {}
    static bool No_Page(const char*) { return true; }
    void Opened() override { Platform_Set_Open_Url_Hook(&No_Page); }
    void TearDown() override {
        Platform_Set_Open_Url_Hook(nullptr);
        Played_Scene_Test::TearDown();
    }
    void Loaded() override { next_scene = false; }

    // The loop's passes come a frame of a 60 Hz screen apart on the fake
    // clock. Every pass draws, in software: at a finer step the same play
    // drew several times the frames, and the test took a busy machine's
    // low-priority share for longer than its limit.
    static constexpr int FRAME_MS = 16;
    // One loop pass a frame.
    static void Pass() {
        Clock_Fake_Advance(FRAME_MS);
        Main_Loop_Pass();
    }
    // Loop passes for `ms` of the game's time; the first scene asked for
    // (the screen's own again counts) is kept in `asked`.
    static void Run(int ms, std::string* asked = nullptr) {
        const int ep = episode, sc = scene;
        for (int t = 0; t < ms && !done; t += FRAME_MS) {
            Pass();
            if (asked && asked->empty() && (next_scene || episode != ep || scene != sc))
                *asked = std::to_string(episode) + "/" + std::to_string(scene);
        }
    }
    // Loop passes until `up` holds, for at most 20 s of the game's time.
    template <class Check>
    static void Run_Until(Check up) {
        for (int t = 0; t < 20000 && !up(); t += FRAME_MS) Pass();
    }
    // The window's pixel over world point (x, y) in the view as it stands.
    static int Pixel_X(float x) { return (int)(((x + camX) / zoom_factor + 1) * (client_width / 2) + 0.5f); }
    static int Pixel_Y(float y) {
        return (int)((1 - (y + camY) / (zoom_factor * sc_ratio)) * (client_height / 2) + 0.5f);
    }
    static void Move_To(int px, int py) { Platform_Inject_Message({WM_MOUSEMOVE, 0, Make_LParam(px, py)}); }
    // One press and release; the scene it asks for, "" none.
    static std::string Click() {
        std::string asked;
        Platform_Inject_Message({WM_LBUTTONDOWN, 0, 0});
        Run(40, &asked);
        Platform_Inject_Message({WM_LBUTTONUP, 0, 0});
        Run(100, &asked);
        done = false;  // a quit button's
        return asked;
    }

    // The camp of the first act, its view on the hero, then the screen asked
    // for as a way into it asks; played until it has faded in and, where
    // its buttons show later, until `last_shown` (a sprite) shows.
    void Open_From_Camp(int ep, int sc, int last_shown, int rest_px = -1, int rest_py = -1) {
        test_support::Reset_Game_State();
        current_act = 1;
        global_objects[60] = 1;  // the first night slept
        Load(2, 0);
        Loop_Init_Deadlines();
        Key_Start = Code_Start = Main_Start = TimerNow();
        Run(50);
        if (rest_px >= 0) Move_To(rest_px, rest_py);
        Run(40);
        Request_Scene(ep, sc);
        Run_Until([&] { return !next_scene && episode == ep && scene == sc; });
        ASSERT_EQ(std::to_string(episode) + "/" + std::to_string(scene), std::to_string(ep) + "/" + std::to_string(sc));
        Run_Until([] { return fade >= 1.0f; });
        ASSERT_GE(fade, 1.0f);
        if (last_shown >= 0) {
            ASSERT_LT(last_shown, no_sprites);
            Run_Until([&] { return sprite[last_shown].alpha == 1.0f; });
            ASSERT_EQ(sprite[last_shown].alpha, 1.0f) << "sprite " << last_shown << " never shows";
        }
        ASSERT_FALSE(next_scene);
    }
};

TEST_F(RestingPointer, OneClickOnAButtonUnderTheRestingPointerTakes) {
    // The main menu's buttons come after its figure, all in one tick.
    const struct {
        int episode, scene, last_shown;
    } screens[] = {{1, 25, -1}, {1, 26, -1}, {1, 24, -1}, {1, 18, -1}, {0, 7, -1}, {0, 1, 0}};
    int tried = 0;
    for (const auto& s : screens) {
        const std::string where = std::to_string(s.episode) + "/" + std::to_string(s.scene);
        SCOPED_TRACE(where);
        ASSERT_NO_FATAL_FAILURE(Open_From_Camp(s.episode, s.scene, s.last_shown));
        struct button {
            int sprite, px, py;
        };
        std::vector<button> buttons;
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            if (o.alpha != 1.0f || o.box_width <= 0 || o.box_height <= 0 || o.width >= 2.0f) continue;
            const int px = Pixel_X(o.w + o.box_width / 2), py = Pixel_Y(o.z + o.box_height / 2);
            if (px < 0 || px >= client_width || py < 0 || py >= client_height) continue;
            buttons.push_back({i, px, py});
        }
        int leading_on = 0;
        bool open = true;
        for (const button& b : buttons) {
            SCOPED_TRACE(testing::Message() << "sprite " << b.sprite);
            // Moved onto the button once the screen is up: where one click leads.
            if (!open) {
                ASSERT_NO_FATAL_FAILURE(Open_From_Camp(s.episode, s.scene, s.last_shown));
            }
            Move_To(b.px, b.py);
            Run(40);
            const float at_x = mouseX, at_y = mouseY;  // the world point the game reads there
            const std::string moved_to = Click();
            open = moved_to.empty();
            if (moved_to.empty() || moved_to == where) continue;  // not a way on
            ++leading_on;
            // Resting there since before the screen opened: the same point
            // read (buttons side by side may lead to one scene) and the same
            // click.
            ASSERT_NO_FATAL_FAILURE(Open_From_Camp(s.episode, s.scene, s.last_shown, b.px, b.py));
            EXPECT_NEAR(mouseX, at_x, 1e-4f) << "the world point under the resting pointer";
            EXPECT_NEAR(mouseY, at_y, 1e-4f) << "the world point under the resting pointer";
            EXPECT_EQ(Click(), moved_to) << "the click under the resting pointer";
            open = false;
        }
        EXPECT_GT(leading_on, 0) << "no button of the screen leads on";
        tried += leading_on;
    }
    EXPECT_GE(tried, 6);
}

}  // namespace
