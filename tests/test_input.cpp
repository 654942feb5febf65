/*
 * Checks how the platform layer turns SDL key codes and events into Windows-style messages, and
 * how WndProc writes those messages into the key table, mouse, window and quit globals. It also
 * covers Set_Screen_Ratio's resolution table, the editor's mouse actions and one pass of the main
 * loop. InputTest resets game state and allocates objects before each test, then frees and resets
 * them after. Tests outside the fixture share the same globals, so several tests put back what
 * they changed before returning. The key table keeps a press alive until
 * Keys_Seen_By_Keyboard_Phase has run, which orders the calls in the key tests.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/game_local.h"
#include "platform/keys.h"
#include "scene/scene.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {
class InputTest : public ::testing::Test {
  protected:
    test_support::Fake_Clock fake_clock;
    void SetUp() override {
        test_support::Reset_Game_State();
        // The editor tests write sprite[0] and points entries, so allocation must succeed first.
        ASSERT_TRUE(Allocate_Objects());
        game_mode = 4;
        // No scene: no script asks for a scene change while the loop runs.
        episode = scene = -1;
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
};
}  // namespace

// Keys with no mapping give -1. The keypad keys map by offset, so SDLK_KP_5 gives VK_NUMPAD0 + 5.
TEST(KeyMap, SdlKeysToVirtualKeys) {
    struct {
        int sdl;
        int vk;
    } cases[] = {{SDLK_a, 'A'},          {SDLK_z, 'Z'},          {SDLK_0, '0'},
                 {SDLK_9, '9'},          {SDLK_F1, VK_F1},       {SDLK_F11, VK_F11},
                 {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_SPACE, VK_SPACE}, {SDLK_BACKSPACE, VK_BACK},
                 {SDLK_PERIOD, VK_OEM_PERIOD}, {SDLK_LSHIFT, VK_SHIFT}, {SDLK_CAPSLOCK, VK_CAPITAL},
                 {SDLK_UP, VK_UP},       {SDLK_KP_5, VK_NUMPAD0 + 5}, {SDLK_AUDIOPLAY, -1},
                 {SDLK_F13, -1}};
    for (auto& c : cases) EXPECT_EQ(Platform_Key_To_VK(c.sdl), c.vk) << c.sdl;
}

// The unit tests share one X server and drop the window's own input; the
// window's own news still arrives, and so does what a test injects.
TEST(WindowInput, WithItOffOnlyInjectedInputAndTheWindowsOwnNewsArrive) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    platform_msg stale{};
    // Draining events left over from earlier tests means only the events pushed below are counted.
    while (Platform_Peek_Message(&stale)) {
    }
    // Builds a minimal event of each kind. A failed push stops only this lambda, because a fatal
    // assertion returns from the current function.
    auto push = [](Uint32 type, Uint8 window_event) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_WINDOWEVENT) e.window.event = window_event;
        if (type == SDL_MOUSEMOTION) e.motion.x = 40, e.motion.y = 30;
        if (type == SDL_KEYDOWN) e.key.keysym.sym = SDLK_a;
        if (type == SDL_MOUSEBUTTONDOWN) e.button.button = SDL_BUTTON_LEFT;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    };
    auto drain = [] {
        std::vector<unsigned> got;
        platform_msg m{};
        while (Platform_Peek_Message(&m)) got.push_back(m.message);
        return got;
    };
    // The same batch is pushed with window input taken and with it dropped. Focus loss arrives as
    // WM_ACTIVATE and a window move as WM_MOVE. When input is dropped, only the injected move and
    // WM_MOVE remain.
    for (bool take : {true, false}) {
        SCOPED_TRACE(take);
        Platform_Take_Window_Input(take);
        push(SDL_MOUSEMOTION, 0);
        push(SDL_KEYDOWN, 0);
        push(SDL_MOUSEBUTTONDOWN, 0);
        push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
        push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED);
        Platform_Inject_Message({WM_MOUSEMOVE, 0, Make_LParam(5, 6)});
        const std::vector<unsigned> all = {WM_MOUSEMOVE, WM_MOUSEMOVE, WM_KEYDOWN, WM_LBUTTONDOWN, WM_ACTIVATE, WM_MOVE};
        const std::vector<unsigned> own = {WM_MOUSEMOVE, WM_MOVE};
        EXPECT_EQ(drain(), take ? all : own);
    }
    Platform_Clear_Quit_Request();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(InputTest, KeyTableFollowsKeyMessages) {
    WndProc(WM_KEYDOWN, 'W', 0);
    EXPECT_TRUE(keys[(int)'W']);
    // Running the phase before the release makes the release clear the key at once; see the
    // quick-tap test.
    Keys_Seen_By_Keyboard_Phase();
    WndProc(WM_KEYUP, 'W', 0);
    EXPECT_FALSE(keys[(int)'W']);
    // A code outside the table is dropped without touching memory.
    EXPECT_EQ(WndProc(WM_KEYDOWN, 256, 0), 0);
    EXPECT_EQ(WndProc(WM_KEYDOWN, 0xFFFFFFFFull, 0), 0);
    for (bool k : keys) EXPECT_FALSE(k);
}

TEST_F(InputTest, LeftClickIgnoredWhileSceneChangeIsPending) {
    // While a scene change is pending a press is ignored, but a release still clears the button.
    next_scene = true;
    WndProc(WM_LBUTTONDOWN, 0, 0);
    EXPECT_FALSE(mouseleft);
    next_scene = false;
    WndProc(WM_LBUTTONDOWN, 0, 0);
    EXPECT_TRUE(mouseleft);
    next_scene = true;
    WndProc(WM_LBUTTONUP, 0, 0);  // the release still clears it
    EXPECT_FALSE(mouseleft);
}

TEST_F(InputTest, ButtonsSetAndClear) {
    WndProc(WM_RBUTTONDOWN, 0, 0);
    WndProc(WM_MBUTTONDOWN, 0, 0);
    EXPECT_TRUE(mouseright);
    EXPECT_TRUE(mousemiddle);
    WndProc(WM_RBUTTONUP, 0, 0);
    WndProc(WM_MBUTTONUP, 0, 0);
    EXPECT_FALSE(mouseright);
    EXPECT_FALSE(mousemiddle);
}

TEST_F(InputTest, WheelValues) {
    // The wheel delta sits as a signed 16-bit value in the high half of wparam. For example, -120
    // becomes 0xFF88 and then 0xFF880000. Up gives 1 and down gives 2. A zero delta leaves the
    // value alone, which is why it is reset to 0 first.
    auto wheel = [](int delta) { return (uint64_t)((uint32_t)(uint16_t)(int16_t)delta << 16); };
    WndProc(WM_MOUSEWHEEL, wheel(120), 0);
    EXPECT_EQ(mousewheel, 1);
    WndProc(WM_MOUSEWHEEL, wheel(-120), 0);
    EXPECT_EQ(mousewheel, 2);
    mousewheel = 0;
    WndProc(WM_MOUSEWHEEL, wheel(0), 0);
    EXPECT_EQ(mousewheel, 0);
}

TEST_F(InputTest, MouseMapsToWorldUnitsFromDrawableSize) {
    // For these 4:3 sizes x = 2*px/w - 1 and y = 0.75*(1 - 2*py/h). At 1024x768, pixel (0, 0)
    // gives (-1, 0.75), and a 2048x1536 drawable gives the same.
    struct {
        int w, h, px, py;
        float x, y;
    } cases[] = {
        {1024, 768, 512, 384, 0.0f, 0.0f},
        {1024, 768, 0, 0, -1.0f, 0.75f},
        {1024, 768, 1024, 768, 1.0f, -0.75f},
        // A high-DPI or resized drawable maps the same way.
        {2048, 1536, 2048, 0, 1.0f, 0.75f},
        {800, 600, 400, 300, 0.0f, 0.0f},
    };
    for (auto& c : cases) {
        client_width = c.w;
        client_height = c.h;
        WndProc(WM_MOUSEMOVE, 0, Make_LParam(c.px, c.py));
        EXPECT_NEAR(real_mouseX, c.x, 1e-5) << c.w << " " << c.px;
        EXPECT_NEAR(real_mouseY, c.y, 1e-5) << c.h << " " << c.py;
    }
    EXPECT_FALSE(mouse_stop);
}

TEST_F(InputTest, MouseCarriesTheHeldItemAndFollowsTheCamera) {
    extern float camX, camY;
    // The centre maps to real (0, 0), and the world position subtracts the camera: 0 - (-0.5) =
    // 0.5 and 0 - 0.25 = -0.25. The held item's width grows from 0.1 to 0.13. hud[27].x is minus
    // half that width, and hud[28] starts where hud[27] ends.
    camX = -0.5f;
    camY = 0.25f;
    hud27width = 0.1f;
    hud27height = 0.2f;
    WndProc(WM_MOUSEMOVE, 0, Make_LParam(512, 384));
    EXPECT_NEAR(mouseX, 0.5f, 1e-6);
    EXPECT_NEAR(mouseY, -0.25f, 1e-6);
    EXPECT_FLOAT_EQ(hud_mouseX, mouseX);
    EXPECT_NEAR(hud[27].width, 0.13f, 1e-6);
    EXPECT_NEAR(hud[27].x, -0.065f, 1e-6);
    EXPECT_NEAR(hud[28].x, hud[27].x + 0.13f, 1e-6);
    camX = camY = 0;
}

TEST_F(InputTest, MoveStoresSignedPositions) {
    // Make_LParam keeps signed halves, so a window placed left of or above the screen keeps its
    // negative position.
    WndProc(WM_MOVE, 0, Make_LParam(-20, -5));
    EXPECT_EQ(saved_window_posX, -20);
    EXPECT_EQ(saved_window_posY, -5);
    WndProc(WM_MOVE, 0, Make_LParam(300, 200));
    EXPECT_EQ(saved_window_posX, 300);
}

TEST_F(InputTest, SizeKeepsDrawableAndRatio) {
    // The client size comes from the message's lparam, while the ratio comes from new_sc_*: 800 /
    // 1280 = 0.625, mode 2, zoom 1.2. The defaults are restored afterwards.
    new_sc_width = 1280;
    new_sc_height = 800;
    WndProc(WM_SIZE, 0, Make_LParam(1600, 1000));
    EXPECT_EQ(client_width, 1600);
    EXPECT_EQ(client_height, 1000);
    EXPECT_FLOAT_EQ(sc_ratio, 0.625f);
    EXPECT_EQ(screen_mode, 2);
    EXPECT_FLOAT_EQ(zoom_factor, 1.2f);
    new_sc_width = 1024;
    new_sc_height = 768;
    Set_Screen_Ratio();
}

TEST_F(InputTest, CloseStartsTheQuitDelay) {
    // The quit delay runs 100 ms from the fake time: 1000 + 100 = 1100.
    Clock_Fake_Set(1000);
    EXPECT_EQ(WndProc(WM_CLOSE, 0, 0), 0);
    EXPECT_TRUE(quitting);
    EXPECT_EQ(quit_timer, 1100);
}

TEST(ScreenRatio, ResolutionTable) {
    struct {
        int w, h;
        float ratio;
        int mode;
        float zoom;
    } cases[] = {{1024, 768, 0.75f, 0, 1.0f}, {1280, 768, 0.6f, 1, 1.2f}, {1280, 800, 0.625f, 2, 1.2f},
                 // Unknown resolutions keep the mode and its zoom but take the ratio.
                 {1600, 900, 0.5625f, 2, 1.2f}};
    for (auto& c : cases) {
        new_sc_width = c.w;
        new_sc_height = c.h;
        Set_Screen_Ratio();
        EXPECT_FLOAT_EQ(sc_ratio, c.ratio);
        EXPECT_EQ(screen_mode, c.mode);
        EXPECT_FLOAT_EQ(zoom_factor, c.zoom);
    }
    new_sc_width = 1024;
    new_sc_height = 768;
    Set_Screen_Ratio();
}

TEST_F(InputTest, EditorButtonsStepSelectionsWrapping) {
    // Mode 5 steps points, mode 6 steps nodes and mode 0 is play. The left button steps back and
    // the right button steps forward, wrapping: with 3 points, 0 steps back to 2 and 2 steps
    // forward to 0.
    no_points = 3;
    pt_selection = 0;
    mode = 5;
    WndProc(WM_LBUTTONDOWN, 0, 0);  // backward from the first wraps to the last
    EXPECT_EQ(pt_selection, 2);
    WndProc(WM_RBUTTONDOWN, 0, 0);
    EXPECT_EQ(pt_selection, 0);
    mode = 6;
    no_nodes = 0;
    WndProc(WM_RBUTTONDOWN, 0, 0);  // nothing to select
    EXPECT_EQ(nde_selection, 0);
    mode = 0;
    WndProc(WM_RBUTTONDOWN, 0, 0);  // play: selections untouched
    EXPECT_EQ(pt_selection, 0);
    no_points = 0;
}

TEST_F(InputTest, EditorMiddleReleaseAddsAtViewCentreWithinBounds) {
    extern float camX, camY;
    // A new item goes at the view centre, (-camX, -camY) = (1, -2). A new sprite is centred
    // horizontally there at 0.4 by 0.9. When the list is full its count stays at the maximum.
    camX = -1.0f;
    camY = 2.0f;
    mode = 5;
    no_points = MAX_POINTS - 1;
    WndProc(WM_MBUTTONUP, 0, 0);
    EXPECT_EQ(no_points, MAX_POINTS);
    EXPECT_FLOAT_EQ(points[MAX_POINTS - 1].x, 1.0f);
    EXPECT_FLOAT_EQ(points[MAX_POINTS - 1].y, -2.0f);
    WndProc(WM_MBUTTONUP, 0, 0);  // the list is full: nothing written past it
    EXPECT_EQ(no_points, MAX_POINTS);
    mode = 1;
    no_sprites = MAX_SPRITES;
    WndProc(WM_MBUTTONUP, 0, 0);
    EXPECT_EQ(no_sprites, MAX_SPRITES);
    no_sprites = 0;
    WndProc(WM_MBUTTONUP, 0, 0);
    EXPECT_EQ(no_sprites, 1);
    EXPECT_FLOAT_EQ(sprite[0].x + sprite[0].width / 2, 1.0f);
    EXPECT_FLOAT_EQ(sprite[0].width, 0.4f);
    EXPECT_FLOAT_EQ(sprite[0].height, 0.9f);
    mode = 0;
    no_points = no_sprites = 0;
    camX = camY = 0;
}

TEST_F(InputTest, EditorWheelStepsTextureOrBrush) {
    auto wheel = [](int delta) { return (uint64_t)((uint32_t)(uint16_t)(int16_t)delta << 16); };
    // In mode 7 the brush stops at 511 going up and steps down to 510. In mode 2 the wheel steps
    // sprite 0's id through the slots up to numsubmtls - 1 = 2. A slot whose texture_fx is 0 gives
    // fx_id -1.
    mode = 7;
    mouse_brush = 511;
    WndProc(WM_MOUSEWHEEL, wheel(120), 0);
    EXPECT_EQ(mouse_brush, 511);
    WndProc(WM_MOUSEWHEEL, wheel(-120), 0);
    EXPECT_EQ(mouse_brush, 510);
    mode = 2;
    numsubmtls = 3;
    texture_fx[1] = 3;
    animation_fx[1] = 7;
    texture_fx[2] = 0;
    no_sprites = 1;
    selection = 0;
    sprite[0].id = 0;
    WndProc(WM_MOUSEWHEEL, wheel(120), 0);
    EXPECT_EQ(sprite[0].id, 1);
    EXPECT_EQ(sprite[0].fx_id, 7);  // an animated kind takes its layout
    WndProc(WM_MOUSEWHEEL, wheel(120), 0);
    WndProc(WM_MOUSEWHEEL, wheel(120), 0);
    EXPECT_EQ(sprite[0].id, 2);  // stops at the last slot
    EXPECT_EQ(sprite[0].fx_id, -1);
    mode = 0;
    no_sprites = 0;
    numsubmtls = 0;
}

TEST_F(InputTest, QuickTapSurvivesUntilTheKeyboardPhase) {
    // Down and up in one batch: the press stays visible until the keyboard
    // phase has run once, then the release takes effect.
    WndProc(WM_KEYDOWN, 'G', 0);
    WndProc(WM_KEYUP, 'G', 0);
    EXPECT_TRUE(keys[(int)'G']);
    Keys_Seen_By_Keyboard_Phase();
    EXPECT_FALSE(keys[(int)'G']);
    // A key held across phases releases at once.
    WndProc(WM_KEYDOWN, 'H', 0);
    Keys_Seen_By_Keyboard_Phase();
    EXPECT_TRUE(keys[(int)'H']);
    WndProc(WM_KEYUP, 'H', 0);
    EXPECT_FALSE(keys[(int)'H']);
    // A press the handler consumed (cleared) is not brought back by its release.
    WndProc(WM_KEYDOWN, 'J', 0);
    // Clearing the key by hand stands for a handler that consumed the press.
    keys[(int)'J'] = false;
    WndProc(WM_KEYUP, 'J', 0);
    Keys_Seen_By_Keyboard_Phase();
    EXPECT_FALSE(keys[(int)'J']);
}

TEST_F(InputTest, EscapeTapInOneBatchQuits) {
    // The deadlines are set before driving the loop. Up to 200 passes of 1 ms each give the
    // injected tap time to reach the keyboard phase, and the tap rule keeps Escape visible
    // although its release arrives in the same batch.
    Loop_Init_Deadlines();
    done = false;
    // Escape closes the program from the front end's main menu.
    episode = 0;
    scene = 1;
    Platform_Inject_Message({WM_KEYDOWN, VK_ESCAPE, 0});
    Platform_Inject_Message({WM_KEYUP, VK_ESCAPE, 0});
    for (int i = 0; i < 200 && !done; ++i) {
        Clock_Fake_Advance(1);
        Main_Loop_Pass();
    }
    EXPECT_TRUE(done);
    done = false;
    quitting = false;
}
