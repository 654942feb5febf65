// The story's spine played from a new profile through the game's own
// triggers: the front end's buttons are clicked, the hero walks by his keys
// into exits and up to the people and things he uses, the talks are answered
// by their buttons. Only the loop's phases run the game: no scene is asked
// for by hand. Where the story asks for a fight, the mission's result is set
// where the mission's own rule would set it, and the scripts go on from there.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ai/ai.h"
#include "game/game.h"
#include "game/game_local.h"
#include "hud/hud.h"
#include "platform/platform.h"
#include "render/render.h"
#include "player/control_local.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/codes.h"
#include "world/world.h"

namespace {

constexpr int TICK_MS = 20;
constexpr int WINDOW_W = 256, WINDOW_H = 192;

struct StoryWalker : ::testing::Test {
    test_support::Fake_Clock clock{50000};
    test_support::Box_Recorder boxes;
    scene_fixture::Played_Tree tree;
    static bool No_Page(const char*) { return true; }
    int ticks = 0;
    bool button_down = false;
    std::vector<std::string> trail;  // the scenes passed, in order

    void SetUp() override {
        if (!std::filesystem::exists("scene/episode10/scene0.dat"))
            GTEST_SKIP() << "run kestrove_gen into the run directory first";
        test_support::Reset_Game_State();
        Platform_Set_Open_Url_Hook(&No_Page);
        const char* error = "";
        ASSERT_TRUE(tree.Open("story walker", &error)) << error;
        WndProc(WM_SIZE, 0, Make_LParam(WINDOW_W, WINDOW_H));
    }
    void TearDown() override {
        Platform_Set_Open_Url_Hook(nullptr);
        tree.Close();
        test_support::Reset_Game_State();
    }

    static std::string Here() { return std::to_string(episode) + "/" + std::to_string(scene); }
    static bool At(int ep, int sc) { return !next_scene && episode == ep && scene == sc; }

    // One pass of the loop's phases that play: input, the unit update and
    // the main tick.
    void Tick() {
        Clock_Fake_Advance(TICK_MS);
        Key_Handler(keys, sprite, TICK_MS);
        Keys_Seen_By_Keyboard_Phase();
        if (!gallery_mode_active) Mouse_Code(TICK_MS);
        if (mode == editor_mode::PLAY_MODE && !text_select && (!quit_active || game_mode == game_mode_code::front))
            AI(TICK_MS);
        f_rate1 = TICK_MS;
        const std::string before = Here();
        Main_Tick_Body();
        ++ticks;
        if (!next_scene && (trail.empty() || trail.back() != Here())) trail.push_back(Here());
        (void)before;
    }

    // ---- The pointer and the keys ----
    static void Pointer_To_World(float x, float y) {
        const float hw = WINDOW_W / 2.0f, hh = WINDOW_H / 2.0f;
        const int px = (int)(((x + camX) / zoom_factor + 1) * hw + 0.5f);
        const int py = (int)((1 - (y + camY) / (zoom_factor * sc_ratio)) * hh + 0.5f);
        WndProc(WM_MOUSEMOVE, 0, Make_LParam(px, py));
    }
    static void Key(unsigned code, bool down) { WndProc(down ? WM_KEYDOWN : WM_KEYUP, code, 0); }
    static void Release_Walk_Keys() {
        for (unsigned k : {(unsigned)'W', (unsigned)'A', (unsigned)'S', (unsigned)'D'})
            if (keys[k]) Key(k, false);
    }
    // Presses and lets go of the left button every few ticks with the
    // pointer on (x, y).
    void Click_Tick(float x, float y) {
        Pointer_To_World(x, y);
        const bool down = (ticks / 3) % 2 == 0;
        if (down != button_down) WndProc(down ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, 0);
        button_down = down;
    }
    void Let_Go() {
        if (button_down) WndProc(WM_LBUTTONUP, 0, 0);
        button_down = false;
    }

    // ---- Front screens ----
    // The visible button of one of the kinds, in the order asked; -1 none.
    static int Button(std::initializer_list<int> kinds) {
        for (int kind : kinds)
            for (int i = 0; i < no_sprites; ++i)
                if (sprite[i].type == kind && sprite[i].alpha > 0 && sprite[i].box_width > 0) return i;
        return -1;
    }
    void Click_Sprite_Tick(int i) {
        const object& o = sprite[i];
        Click_Tick(o.w + o.box_width / 2, o.z + o.box_height / 2);
    }

    static std::string Dump() {
        std::ostringstream s;
        s << " at " << Here() << " mode " << game_mode << " Level " << Level << " sprites " << no_sprites;
        for (int i = 0; i < no_sprites && i < 60; ++i)
            s << "\n  " << i << ": type " << sprite[i].type << " sector " << sprite[i].sector << " action "
              << sprite[i].sector_action << " alpha " << sprite[i].alpha << " box " << sprite[i].w << ","
              << sprite[i].z << " " << sprite[i].box_width << "x" << sprite[i].box_height;
        return s.str();
    }

    // Ticks with `act` run before each until `until` holds; false after max ticks.
    bool Run_Until(const std::function<bool()>& until, const std::function<void()>& act, int max_ticks) {
        for (int t = 0; t < max_ticks; ++t) {
            if (!next_scene && until()) {
                Let_Go();
                return true;
            }
            if (!next_scene) act();
            Tick();
            if (done) return false;
        }
        Let_Go();
        return until();
    }
    // Waits in a scene until it is left, without input.
    bool Leave_By_Itself(int max_ticks) {
        const std::string here = Here();
        return Run_Until([&] { return Here() != here; }, [] {}, max_ticks);
    }
    // Clicks the first visible button of the kinds until the scene changes.
    bool Press(std::initializer_list<int> kinds, int max_ticks = 500) {
        const std::string here = Here();
        return Run_Until([&] { return Here() != here; },
                         [&] {
                             const int b = Button(kinds);
                             if (b >= 0) Click_Sprite_Tick(b);
                         },
                         max_ticks);
    }
    // Through a talk screen: every line skipped, a question accepted.
    bool Answer_Talk(int max_ticks = 3000) {
        using namespace frontend_kind;
        return Press({FE_ACCEPT, FE_SKIP}, max_ticks);
    }
};

// One tick's input on a front screen of the new game's road: the title
// takes a key, the file screen its first folder, the name screen a name,
// talks are answered, pages skipped.
void StoryWalker_Front_Input(StoryWalker& w, int& typed) {
    using namespace frontend_kind;
    if (StoryWalker::At(0, 0) || StoryWalker::At(0, 32)) {
        StoryWalker::Key(13, (w.ticks / 4) % 2 == 0);
        return;
    }
    if (StoryWalker::At(0, 5) && typed < 12 && !text_selected) {
        w.Click_Sprite_Tick(StoryWalker::Button({FE_TEXT}));
        return;
    }
    if (StoryWalker::At(0, 5) && typed < 12) {
        w.Let_Go();
        const unsigned name[] = {'R', 'E', 'X'};
        // One press a letter: down for one tick, then up for three.
        const int phase = typed % 4;
        if (phase == 0) StoryWalker::Key(name[typed / 4], true);
        if (phase == 1) StoryWalker::Key(name[typed / 4], false);
        ++typed;
        return;
    }
    int b = StoryWalker::Button({FE_ACCEPT, FE_SKIP, FE_START, FE_CREATE, frontend_kind::FILE});
    // A story page's own button sits in its lower right corner.
    for (int i = 1; b < 0 && i < no_sprites; ++i)
        if (episode == 1 && sprite[i].alpha > 0 && sprite[i].w > 0.3f && sprite[i].z < -0.5f &&
            sprite[i].box_width < 0.6f)
            b = i;
    if (b >= 0) w.Click_Sprite_Tick(b);
}

TEST_F(StoryWalker, FromANewProfileThroughTheFrontEndIntoTheCamp) {
    using namespace frontend_kind;
    episode = 10;
    scene = 0;
    mode = editor_mode::PLAY_MODE;
    ASSERT_TRUE(LoadScene(10, 0, true));
    Loop_Init_Deadlines();
    // Start-up leads to the title; a key leads on to the menu.
    int typed = 0;
    const bool in_camp = Run_Until([] { return At(2, 0); }, [&] { StoryWalker_Front_Input(*this, typed); }, 20000);
    std::string passed;
    for (const std::string& t : trail) passed += " " + t;
    ASSERT_TRUE(in_camp) << passed << Dump();
    // The road went through the name screen, the intro and the first talk.
    for (const char* s : {"0/2", "0/5", "1/102", "0/4", "1/5"})
        EXPECT_NE(passed.find(std::string(" ") + s + " "), std::string::npos) << s << " not passed:" << passed;
    EXPECT_EQ(game_mode, game_mode_code::walk);
    EXPECT_TRUE(Valid_Sprite(ply_id));
    EXPECT_EQ(current_act, 1);
    EXPECT_EQ(current_file, 0);
    EXPECT_STREQ(player_name, "rex");
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
}

}  // namespace
