#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/platform.h"
#include "tests/test_support.h"

class ClockTest : public ::testing::Test {
  protected:
    test_support::Fake_Clock fake_clock;
    void SetUp() override { test_support::Reset_Game_State(); }
};

TEST_F(ClockTest, StartsNearZeroAndNeverDecreases) {
    EXPECT_EQ(TimerNow(), 0);
    EXPECT_FLOAT_EQ(TimerGetTime(), 0.0f);
    int last = 0;
    for (int i = 0; i < 50; ++i) {
        Clock_Fake_Advance(i % 3);
        int now = TimerNow();
        EXPECT_GE(now, last);
        last = now;
    }
}

TEST_F(ClockTest, CountsFromInitNotFromCounterZero) {
    Clock_Fake_Set(123456);
    TimerInit();
    Clock_Fake_Advance(42);
    EXPECT_EQ(TimerNow(), 42);
}

TEST_F(ClockTest, WholeMillisecondsStayExactOnLongRuns) {
    // Past 2^24 ms a float clock steps by 2 ms; the game's now does not.
    const int64_t base = (1 << 24) + 1;
    Clock_Fake_Set(base);
    EXPECT_EQ(TimerNow(), base);
    Clock_Fake_Advance(1);
    EXPECT_EQ(TimerNow(), base + 1);
    // The float reading keeps its documented precision loss.
    EXPECT_NE((int64_t)TimerGetTime(), base);
}

TEST(RealClock, AdvancesMonotonically) {
    // Slept here rather than through Platform_Wait: with a window open from
    // an earlier test, its pending events end that wait at once.
    Clock_Use_Fake(false);
    TimerInit();
    const auto start = std::chrono::steady_clock::now();
    int a = TimerNow();
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    int b = TimerNow();
    const double slept = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(b, a + 2);
    EXPECT_LE(b - a, slept + 1) << "no faster than a reference clock";
}
