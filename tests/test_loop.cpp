#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/game_local.h"
#include "hud/hud.h"
#include "net/net.h"
#include "render/render.h"
#include "scene/scene.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {
std::vector<std::pair<int, int>> trace;  // (now, phase)
void Record_Phase(int phase) { trace.push_back({TimerNow(), phase}); }

class LoopTest : public ::testing::Test {
  protected:
    test_support::Fake_Clock fake_clock;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        game_mode = 4;
        // No scene: no script asks for a scene change while the loop runs.
        episode = scene = -1;
        Loop_Init_Deadlines();
        trace.clear();
        Loop_Set_Phase_Trace(Record_Phase);
    }
    void TearDown() override {
        Loop_Set_Phase_Trace(nullptr);
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // One pass per millisecond for ms milliseconds.
    void Run(int ms) {
        for (int i = 0; i < ms; ++i) {
            Clock_Fake_Advance(1);
            Main_Loop_Pass();
        }
    }
    std::vector<int> Times(int phase) {
        std::vector<int> t;
        for (auto& e : trace)
            if (e.second == phase) t.push_back(e.first);
        return t;
    }
};
}  // namespace

TEST_F(LoopTest, PhasesFireAtTheirPeriods) {
    Run(1500);
    // A phase of period p runs every p + 1 ms: its deadline is now + p and
    // it is due once now is greater.
    std::map<int, int> period = {{1, 101}, {2, 101}, {3, 13}, {6, 2}, {9, 2}, {14, 5}};
    for (auto [phase, p] : period) {
        auto t = Times(phase);
        ASSERT_GT(t.size(), 3u) << "phase " << phase;
        for (size_t i = 1; i < t.size(); ++i) EXPECT_EQ(t[i] - t[i - 1], p) << "phase " << phase;
    }
    // Deadlines do not drift: the count matches the period over the run.
    EXPECT_NEAR((double)Times(14).size(), 1500.0 / 5, 1.0);
    EXPECT_NEAR((double)Times(3).size(), 1500.0 / 13, 1.0);
}

TEST_F(LoopTest, PhasesRunInOrderWithinAPass) {
    Run(300);
    std::map<int, std::vector<int>> per_pass;
    for (auto& e : trace) per_pass[e.first].push_back(e.second);
    for (auto& [now, phases] : per_pass) {
        for (size_t i = 1; i < phases.size(); ++i) EXPECT_LT(phases[i - 1], phases[i]) << "at " << now;
        // The always-run phases come every pass.
        EXPECT_NE(std::find(phases.begin(), phases.end(), 13), phases.end());
    }
}

TEST_F(LoopTest, FramePairingDrawsTwoHalvesThenSwaps) {
    Run(200);
    std::vector<int> seq;
    for (auto& e : trace)
        if (e.second == 4 || e.second == 5) seq.push_back(e.second);
    ASSERT_GT(seq.size(), 6u);
    for (size_t i = 0; i + 2 < seq.size(); i += 3) {
        EXPECT_EQ(seq[i], 4);
        EXPECT_EQ(seq[i + 1], 4);
        EXPECT_EQ(seq[i + 2], 5);
    }
    auto swaps = Times(5);
    for (size_t i = 1; i < swaps.size(); ++i) EXPECT_GE(swaps[i] - swaps[i - 1], 11);
}

TEST_F(LoopTest, ZeroFadeNeitherDrawsNorSwaps) {
    fade = 0.0f;
    fade_timer = TimerNow() + 1000;  // a scene without fade-in, held black
    Run(100);
    fade_timer = 0;
    EXPECT_TRUE(Times(4).empty());
    EXPECT_TRUE(Times(5).empty());
}

TEST_F(LoopTest, NetworkPhasesOnlyInNetworkGames) {
    Run(50);
    EXPECT_TRUE(Times(7).empty());
    EXPECT_TRUE(Times(8).empty());
    dm_game = 1;
    Run(50);
    EXPECT_FALSE(Times(7).empty());
    EXPECT_FALSE(Times(8).empty());
    dm_game = 0;
}

TEST_F(LoopTest, UnitUpdateSkippedInEditor) {
    mode = 2;
    Run(50);
    EXPECT_TRUE(Times(9).empty());
    EXPECT_TRUE(Times(12).empty());
    mode = 0;
}

TEST_F(LoopTest, WaitNeverPassesTheNearestDeadline) {
    for (int i = 0; i < 300; ++i) {
        int wait = Main_Loop_Pass();
        ASSERT_GE(wait, 0);
        Clock_Fake_Advance(wait > 0 ? wait : 1);
        // After sleeping the reported time, something must be due.
        size_t before = trace.size();
        Main_Loop_Pass();
        std::vector<int> phases;
        for (size_t k = before; k < trace.size(); ++k) phases.push_back(trace[k].second);
        bool timed = false;
        for (int p : phases)
            if (p == 1 || p == 2 || p == 3 || p == 4 || p == 5 || p == 6 || p == 9 || p == 14) timed = true;
        EXPECT_TRUE(timed) << "slept " << wait << " ms without a due phase";
    }
}

TEST_F(LoopTest, MessageFloodDoesNotStarveThePhases) {
    for (int i = 0; i < 10 * MESSAGE_BATCH; ++i) Platform_Inject_Message({WM_MOUSEMOVE, 0, Make_LParam(5, 5)});
    Run(20);
    EXPECT_FALSE(Times(14).empty());
    EXPECT_FALSE(Times(6).empty());
    // The queue still drains.
    Run(20);
    platform_msg m;
    EXPECT_FALSE(Platform_Peek_Message(&m));
}

TEST_F(LoopTest, QuitMessageEndsTheLoopWithItsCode) {
    Platform_Post_Quit(0);
    Main_Loop_Pass();
    EXPECT_TRUE(done);
    EXPECT_EQ(last_wparam, 0);
    // A set done runs nothing further.
    trace.clear();
    Clock_Fake_Advance(50);
    Main_Loop_Pass();
    EXPECT_TRUE(trace.empty());
}

TEST_F(LoopTest, CloseQuitsAbout100msLater) {
    WndProc(WM_CLOSE, 0, 0);
    EXPECT_TRUE(quitting);
    Run(90);
    EXPECT_FALSE(done);
    Run(20);
    EXPECT_TRUE(done);
}

TEST_F(LoopTest, FirstTickSkipsScriptsAfterLongStartup) {
    // Key_Start, Code_Start and Main_Start start at 0: the first main tick
    // sees the whole start-up time as its frame time.
    Clock_Fake_Set(500);
    Loop_Init_Deadlines();
    Run(1);
    EXPECT_EQ(f_rate1, 501);
    Run(5);
    EXPECT_EQ(f_rate1, 5);
}

struct ClockCase {
    int gap;  // ms since the previous game clock run
    int act, dm, time_sel;
    int seconds0, minutes0, hours0;
    int seconds1, minutes1, hours1, player_minutes1;
};

class GameClock : public LoopTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(GameClock, Arithmetic) {
    const ClockCase& c = GetParam();
    current_act = c.act;
    dm_game = c.dm;
    fe_time_selected = c.time_sel;
    seconds = c.seconds0;
    minutes = c.minutes0;
    hours = c.hours0;
    player_seconds = 59;
    player_minutes = 0;
    int start = 1000;
    Real_Time = start - c.gap + 100;  // previous run was gap ms before start
    Game_Clock_Phase(start);
    EXPECT_EQ(seconds, c.seconds1);
    EXPECT_EQ(minutes, c.minutes1);
    EXPECT_EQ(hours, c.hours1);
    EXPECT_EQ(player_minutes, c.player_minutes1);
    EXPECT_EQ(Real_Time, start + 100);
    dm_game = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameClock,
    ::testing::Values(
        // 250 ms after the previous run: two steps.
        ClockCase{250, 1, 0, 0, 0, 0, 5, 2, 0, 5, 0},
        // 1.1 s: eleven steps make one minute; the remainder is dropped.
        ClockCase{1100, 1, 0, 0, 0, 10, 5, 0, 11, 5, 1},
        // Minute and hour roll over; the day wraps.
        ClockCase{100, 1, 0, 0, 9, 59, 23, 0, 0, 0, 1},
        // Act 4: the clocks stand still.
        ClockCase{100, 4, 0, 0, 3, 59, 23, 3, 59, 23, 0},
        // Network game: the hour and play minutes stand, minutes still wrap.
        ClockCase{100, 1, 1, 0, 9, 59, 23, 0, 0, 23, 0},
        // Fixed time setting likewise.
        ClockCase{100, 1, 0, 2, 9, 59, 7, 0, 0, 7, 0}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return "case" + std::to_string(info.index); });
