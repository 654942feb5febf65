// Clicks on a menu as the window delivers them, through the real main loop
// on the fake clock: a click made while the menu fades in, a quick click
// whose press and release arrive together, and a click that must not be
// kept for later.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/game_local.h"
#include "platform/platform.h"
#include "scene/scene.h"
#include "tests/test_played_tree.h"
#include "world/world.h"

namespace {

constexpr int NEW_GAME_BUTTON = 2;  // the second menu's button to the file select 0/2

struct MenuClicks : scene_fixture::Played_Scene_Test {
    MenuClicks() : Played_Scene_Test("scene/episode0/scene7.dat", "menu clicks", 30000) {}
    void Loaded() override { next_scene = false; }
    // The second menu, loaded as a scene change leaves it: dark, fading in.
    void Enter() {
        Load(0, 7);
        ASSERT_EQ(game_mode, game_mode_code::front);
        ASSERT_LT(fade, 0.1f);
        ASSERT_NE(c_fade_in, 0);
        Loop_Init_Deadlines();
        // The loop's frame times count from the load, as after a scene change.
        Key_Start = Code_Start = Main_Start = TimerNow();
    }
    static bool Asked_For_File_Select() { return episode == 0 && scene == 2; }
    // The pointer over sprite i, as the window last reported it.
    static void Point_At(int i) {
        mouseX = hud_mouseX = sprite[i].w + sprite[i].box_width / 2;
        mouseY = hud_mouseY = sprite[i].z + sprite[i].box_height / 2;
    }
    static void Point_At_Nothing() {
        mouseX = hud_mouseX = 0.9f;
        mouseY = hud_mouseY = 0.7f;
    }
    // Loop passes, one a millisecond, until `ms` have gone or the file
    // select was asked for.
    static void Run(int ms) {
        for (int t = 0; t < ms && !Asked_For_File_Select(); ++t) {
            Clock_Fake_Advance(1);
            Main_Loop_Pass();
        }
    }
    static void Run_Until_Fade(float level) {
        for (int t = 0; t < 20000 && fade < level; ++t) {
            Clock_Fake_Advance(1);
            Main_Loop_Pass();
        }
    }
    static void Press() { Platform_Inject_Message({WM_LBUTTONDOWN, 0, 0}); }
    static void Release() { Platform_Inject_Message({WM_LBUTTONUP, 0, 0}); }
};

// The button is drawn from the first moments of the fade; a click on it
// then (held as a hand holds it) is answered once the menu takes clicks.
TEST_F(MenuClicks, AClickWhileTheMenuFadesInIsAnsweredWhenItTakesClicks) {
    for (float when : {0.05f, 0.3f, 0.5f}) {
        SCOPED_TRACE(when);
        Enter();
        Point_At(NEW_GAME_BUTTON);
        Run_Until_Fade(when);
        Press();
        Run(80);
        Release();
        Run(5);
        ASSERT_LT(fade, 0.7f) << "the click must fall in the fade-in";
        EXPECT_FALSE(Asked_For_File_Select()) << "nothing is clicked below 0.7";
        Run_Until_Fade(0.7f);
        Run(20);
        EXPECT_TRUE(Asked_For_File_Select());
        EXPECT_FALSE(mouseleft) << "the click was used once";
    }
}

// Press and release in one batch of messages, between two main ticks.
TEST_F(MenuClicks, AQuickClickWhosePressAndReleaseArriveTogetherCounts) {
    Enter();
    Run_Until_Fade(1.0f);
    Run(50);
    Point_At(NEW_GAME_BUTTON);
    Run(10);
    Press();
    Release();
    Run(20);
    EXPECT_TRUE(Asked_For_File_Select());
    EXPECT_FALSE(mouseleft);
}

// A click on nothing during the fade-in, then the pointer moved onto a
// button: the old click is not spent on it.
TEST_F(MenuClicks, AClickOnNothingIsNotKeptForTheButtonThePointerGoesTo) {
    Enter();
    Point_At_Nothing();
    Run_Until_Fade(0.3f);
    Press();
    Run(80);
    Release();
    Run(10);
    // The pointer moves on, as the window reports it.
    for (int k = 1; k <= 5; ++k) {
        Platform_Inject_Message({WM_MOUSEMOVE, 0, Make_LParam(20 * k, 10 * k)});
        Run(2);
    }
    Point_At(NEW_GAME_BUTTON);
    Run_Until_Fade(1.0f);
    Run(50);
    EXPECT_FALSE(Asked_For_File_Select());
    EXPECT_FALSE(mouseleft);
}

// A click still held when the menu takes clicks is the ordinary case.
TEST_F(MenuClicks, AClickMadeAfterTheFadeActsAtOnce) {
    Enter();
    Run_Until_Fade(1.0f);
    Point_At(NEW_GAME_BUTTON);
    Run(10);
    Press();
    Run(30);
    EXPECT_TRUE(Asked_For_File_Select());
    Release();
    Run(5);
    EXPECT_FALSE(mouseleft);
}

}  // namespace
