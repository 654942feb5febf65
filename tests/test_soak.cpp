// Every generated scene loaded the way the game loads it and played for a
// while on the fake clock: the pointer roams over the screen and the
// scene's sprites and clicks now and then, the input phase, the unit update
// and the main tick run as the loop runs them. Nothing may crash, trip the
// sanitizers, run past the tick cap, show a message box or break a list's
// bound, and a timed story scene must arrive where its table says.
//
// One test per slice of the tree so that ctest spreads them; the sanitizer
// build plays each scene for less time (see SOAK_MS).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/ai.h"
#include "camp/camp.h"
#include "game/game.h"
#include "game/game_local.h"
#include "hud/hud.h"
#include "net/net.h"
#include "platform/platform.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "scripts/story_local.h"
#include "sound/sound.h"
#include "tests/test_scene_files.h"
#include "tests/test_support.h"
#include "tools/gen/gen_story_table.h"
#include "world/world.h"

namespace {

#ifdef KESTROVE_SOAK_MS
constexpr int SOAK_MS = KESTROVE_SOAK_MS;
#else
constexpr int SOAK_MS = 30000;
#endif
constexpr int TICK_MS = 20;
constexpr int WINDOW_W = 256, WINDOW_H = 192;

struct slice {
    const char* name;
    int episode, first, last;
};

// The tree's scenes in slices of similar cost.
const slice SLICES[] = {
    {"StartAndFront", 0, 0, 99}, {"Story0To49", 1, 0, 49},     {"Story50To99", 1, 50, 99},
    {"Story100To139", 1, 100, 139}, {"Story140Up", 1, 140, 199}, {"Camps", 2, 0, 99},
    {"Levels", 3, 0, 99},        {"SlidesAndStartup", 4, 0, 99},
};

// A run directory of the test's own: the scene files copied (snapshots are
// written beside them), the data tree linked but for the saves, which the
// menus write.
struct Soak_Tree {
    scene_fixture::Temp_Dir dir;
    std::unique_ptr<scene_fixture::Cwd_Guard> cwd;
    bool Open(const char** error) {
        namespace fs = std::filesystem;
        const fs::path run = fs::current_path();
        fs::copy(run / "scene", dir.path / "scene", fs::copy_options::recursive);
        fs::create_directory(dir.path / "data");
        for (const fs::directory_entry& e : fs::directory_iterator(run / "data")) {
            if (e.path().filename() == "save") continue;
            fs::create_directory_symlink(e.path(), dir.path / "data" / e.path().filename());
        }
        fs::create_directory(dir.path / "data" / "save");
        if (fs::exists(run / "Data")) fs::create_directory_symlink(run / "Data", dir.path / "Data");
        cwd.reset(new scene_fixture::Cwd_Guard(dir.path));
        if (!Platform_Create_Window("soak", 0, 0, WINDOW_W, WINDOW_H, false, error)) return false;
        WndProc(WM_SIZE, 0, Make_LParam(WINDOW_W, WINDOW_H));
        if (!Allocate_Objects()) {
            *error = "out of memory";
            return false;
        }
        return true;
    }
    void Close() {
        cwd.reset();
        Free_Textures();
        Free_Objects();
        Platform_Destroy_Window();
    }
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
    // A copy that hosts or joins from a menu stays on the loopback.
    std::snprintf(net_bind_address, sizeof net_bind_address, "%s", "127.0.0.1");
    std::snprintf(net_discovery_target, sizeof net_discovery_target, "%s", "127.0.0.2");
}

struct soak_result {
    int ticks = 0;
    bool left = false;  // a scene change was carried out
    int to_episode = -1, to_scene = -1;
};

struct SoakTest : ::testing::TestWithParam<slice> {
    test_support::Fake_Clock clock{50000};
    test_support::Box_Recorder boxes;
    Soak_Tree tree;
    bool (*saved_url)(const char*) = nullptr;
    static bool No_Page(const char*) { return true; }
    void SetUp() override {
        if (!std::filesystem::exists("scene/episode10/scene0.dat"))
            GTEST_SKIP() << "run kestrove_gen into the run directory first";
        test_support::Reset_Game_State();
        Platform_Set_Open_Url_Hook(&No_Page);
        // A port of this slice's own: slices run side by side.
        serverport = (unsigned short)(26100 + (&GetParam() - SLICES));
        const char* error = "";
        ASSERT_TRUE(tree.Open(&error)) << error;
    }
    void TearDown() override {
        CNetwork::Shutdown();
        Platform_Set_Open_Url_Hook(nullptr);
        tree.Close();
        test_support::Reset_Game_State();
    }

    // Plays ep/sc from a new game's state until it leaves or the cap.
    soak_result Play(int ep, int sc) {
        soak_result r;
        New_Game_State();
        episode = ep;
        scene = sc;
        const std::string name = std::to_string(ep) + "/" + std::to_string(sc);
        if (!LoadScene(ep, sc, true)) {
            ADD_FAILURE() << name << " did not load";
            return r;
        }
        Loop_Init_Deadlines();
        Pointer pointer((unsigned)(ep * 1000 + sc));
        for (int t = 0; t < SOAK_MS; t += TICK_MS) {
            pointer.Step(t);
            Clock_Fake_Advance(TICK_MS);
            Key_Handler(keys, sprite, TICK_MS);
            Keys_Seen_By_Keyboard_Phase();
            if (!gallery_mode_active) Mouse_Code(TICK_MS);
            if (mode == editor_mode::PLAY_MODE && !text_select && (!quit_active || game_mode == game_mode_code::front))
                AI(TICK_MS);
            // A soldier who does not die: the scene itself is soaked, not
            // the death screens (they are soaked as scenes of their own).
            if (game_mode == game_mode_code::walk && Valid_Sprite(ply_id)) sprite[ply_id].score = 1000;
            f_rate1 = TICK_MS;
            Main_Tick_Body();
            ++r.ticks;
            EXPECT_LE(trigger_counter, TRIGGER_LIST_MAX) << name;
            EXPECT_LE(no_sprites, MAX_SPRITES) << name;
            EXPECT_LE(no_fx, MAX_FX) << name;
            if (old_episode != ep || old_scene != sc) {
                r.left = true;
                r.to_episode = old_episode;
                r.to_scene = old_scene;
                break;
            }
            if (done || trigger_counter > TRIGGER_LIST_MAX || no_sprites > MAX_SPRITES) break;
        }
        return r;
    }
};

TEST_P(SoakTest, EverySceneOfTheSlicePlaysWithoutFaultAndTimedScenesArrive) {
    const slice& s = GetParam();
    int played = 0;
    for (int sc = s.first; sc <= s.last; ++sc) {
        for (int ep : {s.episode, s.episode == 4 ? 10 : -1}) {
            if (ep < 0) continue;
            const std::string base = "scene/episode" + std::to_string(ep) + "/scene" + std::to_string(sc);
            if (!std::filesystem::exists(base + ".dat")) continue;
            ++played;
            const std::string name = std::to_string(ep) + "/" + std::to_string(sc);
            boxes.Boxes().clear();
            soak_result r = Play(ep, sc);
            EXPECT_GT(r.ticks, 0) << name;
            EXPECT_EQ(boxes.Count(), 0u) << name << ": " << boxes.Last();
            const expected_end e = Story_End(ep, sc);
            if (!e.timed || e.ms + 100 > SOAK_MS) continue;
            ASSERT_TRUE(r.left) << name << " did not end in " << SOAK_MS << " ms";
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
