#include "platform/platform.h"

#include <time.h>

timer_record timer;

static bool fake_clock = false;
static int64_t fake_ms = 0;

int64_t Clock_Frequency() { return fake_clock ? 1000 : 1000000000LL; }

int64_t Clock_Counter() {
    if (fake_clock) return fake_ms;
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (int64_t)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

void Clock_Use_Fake(bool on) {
    fake_clock = on;
    fake_ms = 0;
}
void Clock_Fake_Set(int64_t ms) { fake_ms = ms; }
void Clock_Fake_Advance(int64_t ms) { fake_ms += ms; }

void TimerInit() {
    timer = timer_record{};
    // The monotonic counter always exists here; the multimedia path of the
    // record is kept only for its fields.
    timer.frequency = Clock_Frequency();
    timer.performance_timer_start = Clock_Counter();
    timer.performance_timer = true;
    timer.resolution = (float)(1.0 / (double)timer.frequency);
    timer.performance_timer_elapsed = timer.performance_timer_start;
}

static int64_t Elapsed_Counts() {
    int64_t d = Clock_Counter() - timer.performance_timer_start;
    return d < 0 ? 0 : d;
}

float TimerGetTime() {
    return (float)((double)Elapsed_Counts() * 1000.0 / (double)timer.frequency);
}

int TimerNow() {
    if (timer.frequency <= 0) return 0;
    // Integer arithmetic on the 64-bit count: no float drift on long runs.
    return (int)(Elapsed_Counts() * 1000 / timer.frequency);
}
