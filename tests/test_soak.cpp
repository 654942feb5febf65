// Every generated scene loaded the way the game loads it and played for a
// while on the fake clock: the pointer roams over the screen and the
// scene's sprites and clicks now and then, the input phase, the unit update
// and the main tick run as the loop runs them. Nothing may crash, trip the
// sanitizers, run past the tick cap, show a message box or break a list's
// bound, and a timed story scene must arrive where its table says.
//
// One test per slice of the tree so that ctest spreads them. Nothing is
// drawn; what costs is loading the scenes a soak passes through (every
// picture decoded and uploaded), so every build plays the full time.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ai/ai.h"
#include "camp/camp.h"
#include "game/game.h"
#include "game/game_local.h"
#include "game/scene_load.h"
#include "hud/hud.h"
#include "net/net.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "scripts/story_local.h"
#include "sound/sound.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "tools/gen/gen_story_table.h"
#include "world/world.h"

namespace {

constexpr int SOAK_MS = 30000;
constexpr int SOAK_TICK_MS = 20;
// The drawable size the window procedure is told: the pointer maps through it.
constexpr int WINDOW_W = 256, WINDOW_H = 192;

struct slice {
    const char* name;
    int episode, first, last;
};

// ctest names a slice by its name.
void PrintTo(const slice& s, std::ostream* os) { *os << s.name; }

// The tree's scenes in slices of similar cost.
const slice SLICES[] = {
    {"StartAndFront", 0, 0, 99}, {"Story0To49", 1, 0, 49},     {"Story50To99", 1, 50, 99},
    {"Story100To139", 1, 100, 139}, {"Story140Up", 1, 140, 199}, {"Camps", 2, 0, 99},
    {"Levels", 3, 0, 99},        {"SlidesAndStartup", 4, 0, 99},
};

// The pointer's script: every 200 ms it moves, to a visible sprite's centre
// or to a pixel of the window by turns; every 700 ms the left button goes
// down for 60 ms; now and then the wheel turns.
struct Pointer {
    unsigned seed;
    explicit Pointer(unsigned s) : seed(s) {}
    unsigned Next() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xFFFFu;
    }
    static int Clamp(int v, int hi) { return v < 0 ? 0 : v >= hi ? hi - 1 : v; }
    void Move_To_Pixel(int px, int py) { WndProc(WM_MOUSEMOVE, 0, Make_LParam(Clamp(px, WINDOW_W), Clamp(py, WINDOW_H))); }
    // The pixel over world point (x, y), as the window procedure maps it back.
    void Move_To_World(float x, float y) {
        const float hw = WINDOW_W / 2.0f, hh = WINDOW_H / 2.0f;
        if (zoom_factor == 0 || sc_ratio == 0) return;
        Move_To_Pixel((int)(((x + camX) / zoom_factor + 1) * hw), (int)((1 - (y + camY) / (zoom_factor * sc_ratio)) * hh));
    }
    void Step(int t) {
        if (t % 200 == 0) {
            const int n = no_sprites > 0 && no_sprites <= MAX_SPRITES ? no_sprites : 0;
            const unsigned pick = Next();
            if ((t / 200) % 2 == 0 && n > 0 && sprite[pick % (unsigned)n].alpha > 0) {
                const object& o = sprite[pick % (unsigned)n];
                Move_To_World(o.w + o.box_width / 2, o.z + o.box_height / 2);
            } else {
                Move_To_Pixel((int)(Next() % WINDOW_W), (int)(Next() % WINDOW_H));
            }
        }
        if (t % 700 == 100) WndProc(WM_LBUTTONDOWN, 0, 0);
        if (t % 700 == 160) WndProc(WM_LBUTTONUP, 0, 0);
        if (t % 3100 == 1500) WndProc(WM_MOUSEWHEEL, (uint64_t)(120u << 16), 0);
    }
};

// Where a timed story scene may lead: its table's destination, or what its
// skip button leads to when a click found it.
struct expected_end {
    bool timed = false;
    int ms = 0;
    int ends[2][2] = {{-1, -1}, {-1, -1}};
};

expected_end Story_End(int ep, int sc) {
    using namespace story_table;
    expected_end e;
    if (ep != 1) return e;
    for (const timed_scene& t : TIMED) {
        if (t.scene != sc || t.ms == BY_MOTION) continue;
        e.timed = true;
        e.ms = t.ms;
        // The table's state is a new game in act 1: its camp is 2/0, and
        // with no mission's end kept "back" leads there too.
        const bool to_camp = t.to_episode == CAMP || t.to_episode == BACK;
        e.ends[0][0] = to_camp ? 2 : t.to_episode;
        e.ends[0][1] = to_camp ? 0 : t.to_scene;
        // The intro's skip goes to the landing, the quit page's to the menu.
        const bool intro_skip = std::strcmp(t.caption, SKIP_INTRO) == 0 && t.scene != 116;
        e.ends[1][0] = intro_skip ? 0 : t.scene == 53 ? 0 : e.ends[0][0];
        e.ends[1][1] = intro_skip ? 4 : t.scene == 53 ? 1 : e.ends[0][1];
    }
    return e;
}

// The state a new game starts scenes in, as the table states it.
void New_Game_State() {
    test_support::Reset_Game_State();
    Game_Srand(7);
    Init_Player();
    New_Game_Story();
    mode = editor_mode::PLAY_MODE;
    old_game_mode = game_mode_code::front;
    current_spawn = -1;
    player_health = 60;
    gun_entry = 1;
    daytime = false;
    mission_return_kept = false;
    stats_episode = stats_scene = 0;
    // The window's size as the reset left it goes back to the test's window.
    WndProc(WM_SIZE, 0, Make_LParam(WINDOW_W, WINDOW_H));
    // A copy that hosts or joins from a menu stays on the loopback.
    std::snprintf(net_bind_address, sizeof net_bind_address, "%s", "127.0.0.1");
    std::snprintf(net_discovery_target, sizeof net_discovery_target, "%s", "127.0.0.2");
}

struct soak_result {
    int ticks = 0;
    int changes = 0;                     // scene changes carried out
    int to_episode = -1, to_scene = -1;  // where the first request led
};

// The soak's game: its own tree and window, the web pages and the network
// kept to the test, and one pass of the loop's phases that play.
template <class Base>
struct Soak_Fixture : Base {
    test_support::Fake_Clock clock{50000};
    test_support::Box_Recorder boxes;
    scene_fixture::Played_Tree tree;
    static bool No_Page(const char*) { return true; }
    // A port of the test's own: the slices run side by side.
    virtual unsigned short Port() const = 0;
    void SetUp() override {
        if (!std::filesystem::exists("scene/episode10/scene0.dat"))
            GTEST_SKIP() << "run kestrove_gen into the run directory first";
        test_support::Reset_Game_State();
        Platform_Set_Open_Url_Hook(&No_Page);
        serverport = Port();
        const char* error = "";
        ASSERT_TRUE(tree.Open("soak", &error)) << error;
    }
    void TearDown() override {
        CNetwork::Shutdown();
        Platform_Set_Open_Url_Hook(nullptr);
        tree.Close();
        test_support::Reset_Game_State();
    }
    // ep/sc loaded in a new game's state.
    static bool Start(int ep, int sc) {
        New_Game_State();
        episode = ep;
        scene = sc;
        if (!LoadScene(ep, sc, true)) return false;
        Loop_Init_Deadlines();
        return true;
    }
    // One pass: input, the unit update and the main tick, SOAK_TICK_MS on. A
    // soldier who does not die: the scene itself is soaked, not the death
    // screens (they are soaked as scenes of their own).
    static void Tick() { test_support::Play_Pass(SOAK_TICK_MS, test_support::hero_health::undying); }
};

struct SoakTest : Soak_Fixture<::testing::TestWithParam<slice>> {
    unsigned short Port() const override { return (unsigned short)(26100 + (&GetParam() - SLICES)); }

    // Plays from ep/sc in a new game's state for ms, on through the scenes
    // it leads to.
    soak_result Play(int ep, int sc, int ms) {
        soak_result r;
        const std::string name = std::to_string(ep) + "/" + std::to_string(sc);
        if (!Start(ep, sc)) {
            ADD_FAILURE() << name << " did not load";
            return r;
        }
        Pointer pointer((unsigned)(ep * 1000 + sc));
        int at_episode = ep, at_scene = sc;
        for (int t = 0; t < ms && !done; t += SOAK_TICK_MS) {
            pointer.Step(t);
            Tick();
            ++r.ticks;
            const bool in_bounds = trigger_counter <= TRIGGER_LIST_MAX && no_sprites <= MAX_SPRITES && no_fx <= MAX_FX;
            EXPECT_TRUE(in_bounds) << name << " at " << t << " ms in " << at_episode << "/" << at_scene;
            if (!in_bounds) break;
            // The first request, seen while it waits for its fade or once
            // it was carried out in the same tick.
            const bool changed = old_episode != at_episode || old_scene != at_scene;
            if (r.to_episode < 0 && (next_scene || changed)) {
                r.to_episode = next_scene ? episode : old_episode;
                r.to_scene = next_scene ? scene : old_scene;
            }
            if (changed) {
                ++r.changes;
                at_episode = old_episode;
                at_scene = old_scene;
            }
        }
        return r;
    }
};

TEST_P(SoakTest, EverySceneOfTheSlicePlaysWithoutFaultAndTimedScenesArrive) {
    const slice& s = GetParam();
    int played = 0;
    for (int sc = s.first; sc <= s.last; ++sc) {
        for (int ep : {s.episode, s.episode == 4 ? 10 : -1}) {
            // A scene is what the loader can load: sprites and a texture
            // list (0/3 holds only the HUD layout).
            const std::string base = "scene/episode" + std::to_string(ep) + "/scene" + std::to_string(sc);
            if (ep < 0 || !std::filesystem::exists(base + ".dat") || !std::filesystem::exists(base + ".txd")) continue;
            ++played;
            const std::string name = std::to_string(ep) + "/" + std::to_string(sc);
            const expected_end e = Story_End(ep, sc);
            // A timed scene plays until its end: each step may start up to
            // a tick late, and some wait for the fade-in first.
            const int to_end = e.ms + 5000;
            const int ms = e.timed && to_end > SOAK_MS ? to_end : SOAK_MS;
            boxes.Boxes().clear();
            const soak_result r = Play(ep, sc, ms);
            EXPECT_GT(r.ticks, 0) << name;
            EXPECT_EQ(boxes.Count(), 0u) << name << ": " << boxes.Last();
            if (!e.timed) continue;
            ASSERT_GE(r.to_episode, 0) << name << " did not end in " << ms << " ms";
            const bool by_table = r.to_episode == e.ends[0][0] && r.to_scene == e.ends[0][1];
            const bool by_skip = r.to_episode == e.ends[1][0] && r.to_scene == e.ends[1][1];
            EXPECT_TRUE(by_table || by_skip) << name << " led to " << r.to_episode << "/" << r.to_scene;
        }
    }
    EXPECT_GT(played, 0) << s.name << " has no scene in the tree";
}

INSTANTIATE_TEST_SUITE_P(Tree, SoakTest, ::testing::ValuesIn(SLICES),
                         [](const ::testing::TestParamInfo<slice>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The pages between the talk screens of episode 4: the button steps the
// sequence on, and the last page leads to the main menu.
struct SequencePages : Soak_Fixture<::testing::Test> {
    unsigned short Port() const override { return 26099; }
};

TEST_F(SequencePages, EachPagesButtonLeadsToTheNextSceneAndTheLastToTheMenu) {
    const struct {
        int page, to_episode, to_scene;
    } cases[] = {{2, 4, 3}, {4, 4, 5}, {6, 0, 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Start(4, c.page)) << c.page;
        Pointer pointer(1);
        const object& button = sprite[1];
        ASSERT_EQ(button.type, frontend_kind::FE_START) << c.page;
        int ticks = 0;
        for (; ticks < 200 && old_episode == 4 && old_scene == c.page; ++ticks) {
            pointer.Move_To_World(button.w + button.box_width / 2, button.z + button.box_height / 2);
            WndProc(ticks % 10 == 5 ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, 0);
            Tick();
        }
        EXPECT_EQ(old_episode, c.to_episode) << "page 4/" << c.page;
        EXPECT_EQ(old_scene, c.to_scene) << "page 4/" << c.page;
        EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
    }
}

}  // namespace
