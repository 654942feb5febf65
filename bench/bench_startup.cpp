// One start-up of the real game up to its first drawn main-menu frame: the
// window, the start-up scene, the sound bank between the loading steps, then
// the road's scenes (logo, title, main menu) each asked for as soon as the one
// before has loaded, so the logo sequence and the title's hold are skipped
// while their scenes still load. Prints the split in milliseconds and the
// wall-clock moment of the frame, for bench/startup.sh to measure from launch.
#include <time.h>

#include <chrono>
#include <cstdio>

#include "bench/bench_support.h"
#include "game/game_local.h"
#include "scene/scene.h"

namespace {

using clock_type = std::chrono::steady_clock;

bool menu_frame = false;

void On_Swap() {
    if (old_episode == 0 && old_scene == 1 && fade > 0.0f) menu_frame = true;
}

double Ms(clock_type::time_point a, clock_type::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

int main() {
    auto t_main = clock_type::now();
    if (!bench::Enter_Run_Dir()) return 1;
    startup_result started = Game_Startup();
    if (started != STARTUP_OK) return 2;
    auto t_started = clock_type::now();

    // The road after the start-up scene; each is cut to as soon as the one
    // before it is the loaded scene.
    const int road[][2] = {{0, 0}, {0, 32}, {0, 1}};
    clock_type::time_point loaded_at[3];
    bool seen[3] = {false, false, false};
    int next = 0;
    Platform_Set_Swap_Hook(&On_Swap);
    auto give_up = clock_type::now() + std::chrono::seconds(60);
    while (!menu_frame && !done && clock_type::now() < give_up) {
        int wait = Main_Loop_Pass();
        if (next < 3 && !next_scene) {
            bool at_previous = next == 0 ? (old_episode == 10 && old_scene == 0)
                                         : (old_episode == road[next - 1][0] && old_scene == road[next - 1][1]);
            // A scene of the road may hand over past the next one by itself:
            // the ones it passed over are reported as not loaded.
            int at = -1;
            for (int k = next; k < 3; ++k)
                if (old_episode == road[k][0] && old_scene == road[k][1]) at = k;
            if (at >= 0) {
                loaded_at[at] = clock_type::now();
                seen[at] = true;
                next = at + 1;
            } else if (at_previous) {
                episode = road[next][0];
                scene = road[next][1];
                c_fade_out = 0;
                next_scene = true;
            }
        }
        if (!menu_frame && wait > 0) Platform_Wait(wait);
    }
    auto t_frame = clock_type::now();
    timespec wall{};
    clock_gettime(CLOCK_REALTIME, &wall);
    Platform_Set_Swap_Hook(nullptr);
    if (!menu_frame) {
        std::fprintf(stderr, "the main menu was never drawn\n");
        return 3;
    }

    std::printf("start-up (window, start-up scene, sound bank): %.1f ms\n", Ms(t_main, t_started));
    clock_type::time_point before = t_started;
    const char* names[3] = {"logo scene 0/0", "title scene 0/32", "main menu 0/1"};
    for (int k = 0; k < 3; ++k) {
        if (!seen[k]) {
            std::printf("  %s: passed over, not loaded\n", names[k]);
            continue;
        }
        std::printf("  to %s loaded: %.1f ms\n", names[k], Ms(before, loaded_at[k]));
        before = loaded_at[k];
    }
    std::printf("  to its first drawn frame: %.1f ms\n", Ms(before, t_frame));
    std::printf("main() to first main-menu frame: %.1f ms\n", Ms(t_main, t_frame));
    std::printf("frame at %lld.%09ld\n", (long long)wall.tv_sec, wall.tv_nsec);
    Game_Shutdown();
    return 0;
}
