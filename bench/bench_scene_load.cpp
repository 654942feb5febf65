// The scene road's costs on the generated play level (episode 2 scene 4):
// a full LoadScene (files, tables, resets, preparation, spawning) and a
// snapshot save plus restore. Runs from the run directory (or finds
// build/run) under an X server: the textures go to a real GL context.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "bench/bench_support.h"
#include "game/game.h"
#include "game/scene_load.h"
#include "platform/platform.h"
#include "scene/scene_local.h"
#include "world/world.h"

namespace {

using test_support::Silent_Box;

bool Setup() {
    static bool ok = [] {
        if (!bench::Enter_Run_Dir()) return false;
        const char* error = nullptr;
        if (!Platform_Create_Window("bench", 0, 0, 64, 64, false, &error)) {
            std::fprintf(stderr, "no window: %s\n", error ? error : "?");
            return false;
        }
        Platform_Set_Message_Box_Hook(&Silent_Box);
        TimerInit();
        return Allocate_Objects();
    }();
    return ok;
}

void Fresh_Entry() {
    // Entered from a front screen: nothing to save, no snapshot to restore.
    old_mode = 0;
    old_game_mode = 4;
    current_spawn = -1;
    next_scene = false;
    Remove_Temps(0);
}

void BM_LoadScene_PlayLevel(benchmark::State& state) {
    if (!Setup()) {
        state.SkipWithError("no generated tree or no display");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Fresh_Entry();
        state.ResumeTiming();
        if (!LoadScene(2, 4, true)) state.SkipWithError("load failed");
    }
    state.counters["sprites"] = no_sprites;
    state.counters["cores"] = (double)sysconf(_SC_NPROCESSORS_ONLN);
}
BENCHMARK(BM_LoadScene_PlayLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Snapshot_SaveRestore(benchmark::State& state) {
    if (!Setup()) {
        state.SkipWithError("no generated tree or no display");
        return;
    }
    Fresh_Entry();
    episode = 2;
    scene = 4;
    if (!LoadScene(2, 4, true)) {
        state.SkipWithError("load failed");
        return;
    }
    const char* path = "scene/episode2/scene4.tmp";
    for (auto _ : state) {
        if (!DumpTemp(path) || !LoadTemp(path)) state.SkipWithError("snapshot failed");
    }
    state.counters["sprites"] = no_sprites;
    state.counters["cores"] = (double)sysconf(_SC_NPROCESSORS_ONLN);
    Remove_Temps(0);
}
BENCHMARK(BM_Snapshot_SaveRestore)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
