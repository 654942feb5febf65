// Sound bank figures on OpenAL Soft's null device (mixing in real time):
// the time and memory to open the whole bank, and the cost of the audio
// phase per main tick while every ambient loop plays.
// Run from the run directory (build/run) or from build/.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/platform.h"
#include "scene/scene.h"
#include "sound/sound_local.h"

namespace {

using clock_type = std::chrono::steady_clock;

// Resident memory of the process in MB.
double Rss_Mb() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

void Open_Bank() {
    for (int k = 1; k <= SOUND_GROUPS; ++k) Sound_Open_Bank_Group(k);
}

void BM_OpenWholeBank(benchmark::State& state) {
    double added_mb = 0.0, worst_ms = 0.0;
    bool first = true;
    for (auto _ : state) {
        Sound_Open_Device();
        double before = Rss_Mb();
        auto t0 = clock_type::now();
        Open_Bank();
        double secs = std::chrono::duration<double>(clock_type::now() - t0).count();
        if (first) added_mb = Rss_Mb() - before;  // later rounds reuse freed pages
        first = false;
        worst_ms = std::max(worst_ms, secs * 1000.0);
        state.SetIterationTime(secs);
        Sound_Release();
    }
    state.counters["added_MB"] = added_mb;
    state.counters["worst_ms"] = worst_ms;
}
BENCHMARK(BM_OpenWholeBank)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// One audio phase per 4 ms, as the main tick runs it; only the phase is
// timed, the wait between ticks is not.
void BM_AudioPhaseAllLoops(benchmark::State& state) {
    Sound_Open_Device();
    Open_Bank();
    game_mode = 3;
    sfx_volume = 0.5f;
    music_volume = 0.5f;
    for (bool* start : {&untie_sfx, &waves_sfx, &woods_sfx, &burn_sfx, &snore_sfx, &exhaust_sfx, &tank_track_sfx,
                        &airplane_sfx, &tank_boss_sfx, &wind_sfx, &train_sfx, &battlefield_sfx, &tank1_sfx})
        *start = true;
    if (state.range(0)) end_sfx = music_state::MUSIC_START;  // and a music track
    std::vector<double> ticks;
    auto next = clock_type::now();
    for (auto _ : state) {
        next += std::chrono::milliseconds(4);
        while (clock_type::now() < next) Platform_Wait(1);
        auto t0 = clock_type::now();
        Sound_Stream_Upkeep();
        Play_Music();
        Play_Sounds();
        double secs = std::chrono::duration<double>(clock_type::now() - t0).count();
        ticks.push_back(secs * 1e6);
        state.SetIterationTime(secs);
    }
    // The first tick starts every loop (fills each queue): shown apart.
    state.counters["first_tick_us"] = ticks.empty() ? 0.0 : ticks[0];
    std::sort(ticks.begin() + (ticks.empty() ? 0 : 1), ticks.end());
    auto pct = [&](double p) { return ticks.size() > 1 ? ticks[1 + (size_t)(p * (ticks.size() - 2))] : 0.0; };
    state.counters["median_us"] = pct(0.5);
    state.counters["p99_us"] = pct(0.99);
    state.counters["max_us"] = pct(1.0);
    int playing = 0;
    for (int id = snd::untie_snd; id <= snd::tank_snd; ++id) playing += Audio_Stream_Playing(Sound_Handle(id));
    state.counters["loops_playing"] = playing;
    end_sfx = 0;
    Sound_Release();
}
BENCHMARK(BM_AudioPhaseAllLoops)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace

int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    namespace fs = std::filesystem;
    if (!fs::exists("data/SFX") && fs::exists("run/data/SFX")) fs::current_path("run");
    if (!fs::exists("data/SFX/song1.ogg")) {
        std::fprintf(stderr, "bench_sound: no data tree here; run kestrove_gen build/run, then run from build/run\n");
        return 1;
    }
    TimerInit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
