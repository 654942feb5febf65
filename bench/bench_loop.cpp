// Main loop costs without a window: how much of a core the loop takes while
// nothing is due (it must sleep), and how late each phase fires on the real
// clock. Prints its figures with the machine's core count.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/game_local.h"
#include "world/world.h"

static double Cpu_Seconds() {
    rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
}

static void Reset() {
    Clock_Use_Fake(false);
    TimerInit();
    done = false;
    quitting = false;
    fade = 1.0f;
    Loop_Init_Deadlines();
}

static int* const deadlines[] = {&Real_Time, &FrameTimer, &Animate_Time, &AI_Time, &Swap_Time,
                                 &Key_Time,  nullptr,     nullptr,       &Code_Time, nullptr,
                                 nullptr,    nullptr,     nullptr,       &Main_Time};
static int due[15];
static std::vector<int> lateness[15];
static int last_swap = 0;
static void Record(int phase) {
    if (phase < 1 || phase > 14 || !deadlines[phase - 1]) return;
    int d = due[phase];
    // A frame half is not due while a finished frame waits for its swap.
    if (phase == 4 && last_swap > d) d = last_swap;
    lateness[phase].push_back(TimerNow() - d);
    if (phase == 5) last_swap = TimerNow();
}

int main() {
    if (!Allocate_Objects()) return 1;
    long cores = sysconf(_SC_NPROCESSORS_ONLN);

    // Idle cost: the loop with drawing replaced by nothing, for 5 seconds.
    Reset();
    quitting = true;
    quit_timer = TimerNow() + 5000;
    double cpu0 = Cpu_Seconds();
    int t0 = TimerNow();
    Main_Loop();
    double wall = (TimerNow() - t0) / 1000.0;
    double cpu = Cpu_Seconds() - cpu0;
    std::printf("cores: %ld\n", cores);
    std::printf("headless idle: %.2f%% of one core over %.1f s (target < 2%%)\n", 100.0 * cpu / wall, wall);

    // Phase jitter: 10,000 passes on the real clock, sleeping as the loop does.
    Reset();
    Loop_Set_Phase_Trace(Record);
    for (int pass = 0; pass < 10000; ++pass) {
        for (int p = 1; p <= 14; ++p)
            if (deadlines[p - 1]) due[p] = *deadlines[p - 1] + 1;
        int wait = Main_Loop_Pass();
        if (wait > 0) Platform_Wait(wait);
    }
    Loop_Set_Phase_Trace(nullptr);
    const char* names[15] = {"", "game clock", "debug text", "animation", "draw", "swap", "keyboard", "", "",
                             "unit update", "", "", "", "", "main tick"};
    double worst_median = 0;
    for (int p = 1; p <= 14; ++p) {
        auto& v = lateness[p];
        if (v.empty()) continue;
        std::sort(v.begin(), v.end());
        double median = v[v.size() / 2];
        worst_median = std::max(worst_median, median);
        std::printf("phase %-12s runs %6zu  lateness ms: median %d  p99 %d  max %d\n", names[p], v.size(),
                    v[v.size() / 2], v[v.size() * 99 / 100], v.back());
    }
    std::printf("phase jitter: worst median lateness %.0f ms (target < 1 ms)\n", worst_median);
    Free_Objects();
    return 0;
}
