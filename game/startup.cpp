// Start-up before the main loop and shutdown after it.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/game_local.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "world/state_ai.h"
#include "world/world.h"

void Loading_Step(int k) {
    render_sequence = 0;
    DrawGLScene(true);
    Platform_Swap();
    double_main_code = 0;
    platform_msg msg;
    if (Platform_Peek_Message(&msg)) {
        if (msg.message == WM_QUIT) {
            done = true;
            last_wparam = (int)msg.wParam;
        } else {
            WndProc(msg.message, msg.wParam, msg.lParam);
        }
    }
    Set_Sprite(2, k, anim_mode::ANIM_ONCE_HOLD, 0, false);  // sprite 2 is the progress picture
    Animate(-1, -1);
}

// End-to-end tests only: the bench scene's game continues the profile in
// that slot (0..15) as a game continued from the file select screen does,
// and saves it there on quit.
static void Bench_Slot(const char* setting) {
    int slot = -1;
    if (!setting || std::sscanf(setting, "%d", &slot) != 1 || slot < 0 || slot >= 16) return;
    current_file = slot;
    current_new_game = 0;
}

// For benchmarks and end-to-end tests: "E/S" enters episode E scene S at
// once, as a new game enters its first scene from the front end: with a new
// game's hero (or the bench slot's profile), not one of zero health.
static void Bench_Scene(const char* setting) {
    int e = 0, s = 0;
    if (!setting || std::sscanf(setting, "%d/%d", &e, &s) != 2) return;
    Init_Player();
    mode = editor_mode::PLAY_MODE;
    Request_Scene(e, s, -1);
}

// Benchmark and test only: the player carries that much gold in the bench
// scene (a camp screen can be tried without playing up to it).
static void Bench_Gold(const char* setting) {
    int gold = 0;
    if (!setting || std::sscanf(setting, "%d", &gold) != 1 || gold <= 0) return;
    Calculate_Item(gold, item_kind::ITEM_GOLD, -1, 0, 0);
}

// Benchmark and test only: "LIMIT[,MS]", the match's kill limit, so that a
// test can watch a match end without fighting it out (0: the first tick on
// the map decides it), and how long the ended match stays on the map before
// its result screen (4000 ms otherwise): a test that looks at the map on a
// busy machine needs longer.
static void Bench_Kill_Limit(const char* setting) {
    int limit = 0, hold = 0;
    if (!setting) return;
    const int read = std::sscanf(setting, "%d,%d", &limit, &hold);
    if (read < 1 || limit < 0) return;
    no_game_kills = limit;
    if (read == 2 && hold >= 0) game_over_hold = hold;
}

// End-to-end tests only: the boot camp's course asks that many crates (0..9)
// rather than nine, so that a playthrough can finish the training without
// aiming at them (0: the course is done as the hero arrives on it).
static void Bench_Course(const char* setting) {
    int crates = 0;
    if (!setting || std::sscanf(setting, "%d", &crates) != 1 || crates < 0 || crates > 9) return;
    course_crates = crates;
}

const char* const ALREADY_RUNNING_TEXT =
    "Kestrove is already running from this folder.\n"
    "A second copy would share its settings, saves and scenes, so it does not start.";

bool Quit_Pending() { return quitting || done || Platform_Quit_Requested(); }

int Startup_Exit_Code(startup_result result) { return result == STARTUP_REFUSED ? 1 : 0; }

void Seed_Random_Draws() {
    // Not the clock: start-ups of about the same length would replay the
    // same rolls from a few hundred seeds.
    Game_Srand(Platform_Random_Seed());
    uniqueServerID = Game_Rand() % 999999;
}

startup_result Game_Startup() {
    // From the first moment a termination signal is a quit request, taken by
    // the loop as the window's close.
    Platform_Catch_Quit_Signals();
    Sound_Open_Device();
    zoom_factor = org_zoom_factor = ZOOM_AMOUNT;

    if (!Allocate_Objects()) {
        Platform_Message_Box("Out of memory.", "Error", MB_OK | MB_ICONEXCLAMATION, IDOK);
        Sound_Release();
        return STARTUP_NO_WINDOW;
    }
    std::memset(a_texture, 0, sizeof a_texture);
    if (!Platform_Hold_Instance_Lock("Kestrove1")) {
        Platform_Message_Box(ALREADY_RUNNING_TEXT, "Error", MB_OK | MB_ICONEXCLAMATION, IDOK);
        Free_Objects();
        Sound_Release();
        return STARTUP_REFUSED;
    }
    LoadIP();
    fullscreen = true;
    LoadCFG();
    Load_Network_Settings();
    TimerInit();
    if (!CreateGLWindow(WINDOW_TITLE, sc_width, sc_height, sc_bits, fullscreen)) {
        Platform_Message_Box("Couldn't create gl_window", "Error", MB_OK | MB_ICONEXCLAMATION, IDOK);
        return STARTUP_NO_WINDOW;
    }
    fade = 1.0f;
    Loading_Step(0);
    LoadCFG();
    for (int k = 1; k <= 7; ++k) {
        Sound_Open_Bank_Group(k);
        Loading_Step(k);
    }
    Sound_Open_Bank_Group(8);

    scene = 0;
    Loop_Init_Deadlines();
    Seed_Random_Draws();
    // Settings of the frame benchmark (bench/frame_cost.sh) only.
    Frame_Stats_Open(std::getenv("KESTROVE_FRAME_STATS"));
    Frame_Moves_Open(std::getenv("KESTROVE_FRAME_MOVES"));
    const char* whole = std::getenv("KESTROVE_BENCH_WHOLE_FRAMES");
    Frame_Bench_Whole(whole && *whole == '1');
    Bench_Slot(std::getenv("KESTROVE_BENCH_SLOT"));
    Bench_Scene(std::getenv("KESTROVE_BENCH_SCENE"));
    Bench_Gold(std::getenv("KESTROVE_BENCH_GOLD"));
    Bench_Kill_Limit(std::getenv("KESTROVE_BENCH_KILL_LIMIT"));
    Bench_Course(std::getenv("KESTROVE_BENCH_COURSE"));
    return STARTUP_OK;
}

int Game_Shutdown() {
    Music_Quit();
    Remove_Temps(0);
    Free_Textures();
    Free_Objects();
    SaveCFG();
    CNetwork::Shutdown();
    KillGLWindow();
    Sound_Release();
    Platform_Release_Instance_Lock();
    return last_wparam;
}
