// The generated play level (episode 2 scene 4) at 1024x768 on whatever GL the
// display gives (run under xvfb-run for Mesa's software renderer), from the
// run directory or with build/run below the working directory:
// - the frame rate the real main loop reaches: its passes with their waits,
//   as the game runs them, for 5 s, counting buffer swaps;
// - one whole frame (both halves) on that level, finished by the GL, with the
//   culling, sorting and background deadlines running on the real clock as
//   in the game, with and without the swap.
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/play_level_bench.h"
#include "game/game_local.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "tests/render_fixture.h"
#include "world/world.h"

namespace {

constexpr int W = 1024, H = 768;

bool Set_Up_Level() { return bench::Open_Play_Level("play level bench", W, H); }

int passes_by_phase[16];
void Count_Phase(int phase) {
    if (phase >= 0 && phase < 16) ++passes_by_phase[phase];
}

// The loop as Main_Loop runs it, for ms of the real clock.
int Run_Loop_For(int ms) {
    int passes = 0;
    int end = TimerNow() + ms;
    while (!done && TimerNow() < end) {
        int wait = Main_Loop_Pass();
        ++passes;
        if (!done && wait > 0) Platform_Wait(wait);
    }
    return passes;
}

void BM_MainLoop_PlayLevel(benchmark::State& state) {
    Run_Loop_For(1500);  // the level's fade-in
    for (auto _ : state) {
        for (int& n : passes_by_phase) n = 0;
        Loop_Set_Phase_Trace(&Count_Phase);
        int start = TimerNow();
        int passes = Run_Loop_For(5000);
        double seconds = (TimerNow() - start) / 1000.0;
        Loop_Set_Phase_Trace(nullptr);
        state.SetIterationTime(seconds);
        state.counters["fps"] = passes_by_phase[5] / seconds;           // swaps
        state.counters["halves_per_s"] = passes_by_phase[4] / seconds;  // drawing phases
        state.counters["ticks_per_s"] = passes_by_phase[14] / seconds;  // main ticks
        state.counters["passes_per_s"] = passes / seconds;
    }
    state.counters["visible"] = new_no_sprites;
}
BENCHMARK(BM_MainLoop_PlayLevel)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// One frame as the drawing phases make it: both halves, then finished (and
// swapped). Culling, sorting and background rebuilds fall due on the real
// clock, as they do in the game.
void BM_WholeFrame_PlayLevel(benchmark::State& state) {
    bool swap = state.range(0) != 0;
    render_sequence = 0;
    double_main_code = 0;
    for (auto _ : state) {
        DrawGLScene(false);
        DrawGLScene(false);
        if (swap) Platform_Swap();
        glFinish();
        double_main_code = 0;
    }
    state.counters["drawn"] = var3_count;
    state.SetLabel(swap ? "with buffer swap" : "finished, no swap");
}
BENCHMARK(BM_WholeFrame_PlayLevel)->Arg(0)->Arg(1)->ArgName("swap")->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame with the culling, sorting and background rebuild forced
// every time: the frame that falls on all three deadlines at once.
void BM_WholeFrame_PlayLevel_AllDeadlines(benchmark::State& state) {
    render_sequence = 0;
    double_main_code = 0;
    for (auto _ : state) {
        view_cone_timer = 0;
        render_bg = 0.0f;
        DrawGLScene(false);
        DrawGLScene(false);
        glFinish();
        double_main_code = 0;
    }
    state.counters["drawn"] = var3_count;
}
BENCHMARK(BM_WholeFrame_PlayLevel_AllDeadlines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!Set_Up_Level()) return 1;
    benchmark::AddCustomContext("cores", std::to_string(sysconf(_SC_NPROCESSORS_ONLN)));
    benchmark::AddCustomContext("gl_renderer", (const char*)glGetString(GL_RENDERER));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Free_Textures();
    Free_Objects();
    Platform_Destroy_Window();
    return 0;
}
