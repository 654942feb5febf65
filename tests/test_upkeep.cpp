/*
 * Runs the game's per-tick upkeep, and in one test the tick body, one tick at a time against a
 * clock that starts at 1000 and moves 5 ms per Tick by default. Each test then checks the game
 * globals those calls leave behind. Each test starts from a reset game state with objects
 * allocated, walk mode, episode 2, scene 1, level 57 and fade_in 10, and sets only the globals it
 * needs. Calls made by the upkeep are recorded by name through its trace hook so tests can count
 * them. An optional per-test hook runs right after each recorded call, which lets a test change
 * state at the moment a given step is reached. Deadlines are set as TimerNow() plus an offset, so
 * they fall on known ticks, and a deadline counts as passed only once the clock is strictly beyond
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "game/game_local.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

// Names of traced calls in the order they were made; cleared in SetUp and by tests that look at
// one tick at a time.
std::vector<std::string> calls;
// Optional per-test hook run after each recorded call, e.g. to act as the shop screen and move to
// another scene while Run_Shop is running.
void (*on_call)(const std::string&) = nullptr;
// Trace callback for both Upkeep_Set_Call_Trace and Tick_Set_Call_Trace; it records first and then
// runs the hook, so a call is counted even when the hook changes state.
void Record_Call(const char* call) {
    calls.push_back(call);
    if (on_call) on_call(call);
}

// Returns how many recorded calls have exactly this name, 0 if it never appeared.
int Count_Calls(const std::string& name) {
    int n = 0;
    // The comparison adds as 0 or 1.
    for (auto& c : calls) n += c == name;
    return n;
}

// Short names for the two game modes most tests switch between.
constexpr int WALK = game_mode_code::walk, FRONT = game_mode_code::front;

class UpkeepTest : public ::testing::Test {
  protected:
    // Drives TimerNow; starting at 1000 means a timer set as TimerNow() + 10 is equal on the
    // second 5 ms tick and passed on the third.
    test_support::Fake_Clock fake_clock{1000};
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        hud_no_sprites = MAX_HUD;
        game_mode = WALK;
        episode = 2;
        scene = 1;
        // Level 57 and fade_in 10 are the baseline the expectations assume unless a test changes
        // them.
        Level = 57;
        fade_in = 10;
        calls.clear();
        on_call = nullptr;
        // Only the upkeep is traced by default; the tick-body test turns on the tick trace itself.
        Upkeep_Set_Call_Trace(Record_Call);
    }
    void TearDown() override {
        // Both hooks are cleared before objects are freed so later suites do not record into
        // calls.
        Upkeep_Set_Call_Trace(nullptr);
        Tick_Set_Call_Trace(nullptr);
        on_call = nullptr;
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // One main tick every 5 ms, as the loop runs it.
    void Tick(int ms = 5) {
        // The clock moves before the upkeep runs, so timers are compared against the new time.
        Clock_Fake_Advance(ms);
        Main_Tick_Upkeep(ms);
    }
    static float Panel_Y(int h) { return hud[h].y; }
};

}  // namespace

TEST_F(UpkeepTest, WeaponSwitchSlidesThePanelDownSwitchesAndSlidesItBack) {
    // hud 7 to 10 form the panel; hud 10 is the part checked against these rest and bottom
    // heights.
    bullet_start_y = 0.5f;
    bullet_bottom_y = 0.4f;
    const float start[4] = {0.62f, 0.56f, 0.53f, 0.5f};
    // The four parts start at different heights, so the test can see they move by the same step
    // rather than to the same place.
    for (int h = 7; h <= 10; ++h) hud[h].y = start[h - 7];
    current_weapon = 1;
    next_weapon = 3;
    // With ticks at 1005, 1010, …, 1050 the 50 ms deadline is not passed until the 11th tick, at
    // 1055.
    next_weapon_timer = TimerNow() + 50;

    // Requested: down by 0.004 per ms, the four together, never below the bottom.
    int ticks = 0;
    while (!switched_weapon) {
        float before[4];
        for (int h = 7; h <= 10; ++h) before[h - 7] = hud[h].y;
        Tick();
        ++ticks;
        ASSERT_LT(ticks, 50);
        if (switched_weapon) break;
        EXPECT_GE(Panel_Y(10), bullet_bottom_y);
        // The per-tick step is 0.004 per ms × 5 ms = 0.02; once hud 10 sits on the bottom the step
        // is cut short, so the check only holds while it is above.
        if (Panel_Y(10) > bullet_bottom_y) {
            for (int h = 7; h <= 10; ++h) EXPECT_NEAR(before[h - 7] - hud[h].y, 0.02f, 1e-5) << "tick " << ticks;
        }
    }
    EXPECT_EQ(ticks, 11);  // the first tick past the 50 ms deadline
    EXPECT_EQ(current_weapon, 3);
    // After the switch all four parts stand at the bottom, whatever their starting heights.
    for (int h = 7; h <= 10; ++h) EXPECT_FLOAT_EQ(Panel_Y(h), 0.4f);
    // Bullets are recalculated once for the new weapon; stats once here and once more on the way
    // back up.
    EXPECT_EQ(Count_Calls("Calculate_Bullets"), 1);
    EXPECT_EQ(Count_Calls("Calculate_Stats"), 1);
    EXPECT_FALSE(spark_sfx);

    // Switched: back up, never above the start, then idle with the sound.
    ticks = 0;
    // next_weapon returns to -1 only once the slide back up has finished.
    while (next_weapon != -1) {
        Tick();
        ++ticks;
        ASSERT_LT(ticks, 50);
        EXPECT_LE(Panel_Y(10), bullet_start_y);
    }
    EXPECT_EQ(ticks, 11);
    for (int h = 7; h <= 10; ++h) EXPECT_FLOAT_EQ(Panel_Y(h), 0.5f);
    EXPECT_FALSE(switched_weapon);
    // The spark sound marks the end of a real switch; the reload test expects none.
    EXPECT_TRUE(spark_sfx);
    EXPECT_EQ(current_weapon, 3);
    EXPECT_EQ(Count_Calls("Calculate_Bullets"), 1);
    EXPECT_EQ(Count_Calls("Calculate_Stats"), 2);

    // Idle: the panel stays.
    hud[10].y = 0.45f;
    Tick();
    EXPECT_FLOAT_EQ(Panel_Y(10), 0.45f);
}

TEST_F(UpkeepTest, ReloadUsesTheSwitchStepsButKeepsTheWeaponAndIsSilent) {
    bullet_start_y = 0.5f;
    bullet_bottom_y = 0.4f;
    for (int h = 7; h <= 10; ++h) hud[h].y = 0.5f;
    current_weapon = 2;
    // 101 marks the pending change as a reload rather than a slot, so the same down-and-up steps
    // run but current_weapon stays 2.
    next_weapon = 101;
    reloading = true;
    next_weapon_timer = TimerNow() + 50;
    // Capped at 30 ticks so a reload that never ends fails the expectations instead of hanging;
    // the switch above took 22.
    for (int i = 0; i < 30 && next_weapon != -1; ++i) Tick();
    EXPECT_EQ(next_weapon, -1);
    EXPECT_EQ(current_weapon, 2);
    EXPECT_FALSE(spark_sfx);
}

TEST_F(UpkeepTest, FadeInStartsSlowlyAndSpeedsUp) {
    fade = 0.0f;
    c_fade_in = 10;  // the angle grows by 0.0002 per ms
    std::vector<float> seen;
    // Records the fade after each tick until it reaches 1, capped at 1000 ticks in case it never
    // does.
    while (fade < 1.0f && seen.size() < 1000) {
        Tick();
        seen.push_back(fade);
    }
    // The sum of 1 - cos(0.001 n) reaches 1 after about (6 / 0.001^2)^(1/3) ticks.
    ASSERT_GE(seen.size(), 178u);
    // Since 1 - cos(x) ≈ x²/2, n ticks add up to about 0.001² n³ / 6, which reaches 1 near n =
    // 181.7.
    ASSERT_LE(seen.size(), 186u);
    EXPECT_FLOAT_EQ(seen.front(), 0.0f);  // 1 - cos(0)
    // Halfway through the ticks the fade is still under 0.2, because the curve is slow at first.
    EXPECT_LT(seen[seen.size() / 2], 0.2f);
    // Each increment must be larger than the one before; the final step is left out because it is
    // cut short at 1.
    for (size_t i = 2; i + 1 < seen.size(); ++i)
        EXPECT_GT(seen[i] - seen[i - 1], seen[i - 1] - seen[i - 2]) << "tick " << i;
    EXPECT_FLOAT_EQ(fade, 1.0f);
    // Reaching 1 clears both the fade-in counter and the angle, so the next tick leaves the fade
    // at 1.
    EXPECT_EQ(c_fade_in, 0);
    EXPECT_FLOAT_EQ(cos_fade, 0.0f);
    Tick();
    EXPECT_FLOAT_EQ(fade, 1.0f);
}

TEST_F(UpkeepTest, FadeAngleStopsAtOnePointFive) {
    fade = 0.0f;
    // A counter this large would push the angle far past 1.5 in a single tick, so the clamp is
    // what decides the value.
    c_fade_in = 1000000;
    Tick();
    // The first tick adds 1 - cos of the angle before it grew, 1 - cos(0) = 0.
    EXPECT_FLOAT_EQ(fade, 0.0f);
    EXPECT_FLOAT_EQ(cos_fade, 1.5f);
    Tick();
    // The second tick adds 1 - cos(1.5), about 0.929.
    EXPECT_NEAR(fade, 1.0f - std::cos(1.5f), 1e-6);
    Tick();
    // A third addition would pass 1, so the fade is held at 1.
    EXPECT_FLOAT_EQ(fade, 1.0f);
}

TEST_F(UpkeepTest, NoFadeWhileASceneChangeIsPending) {
    fade = 0.3f;
    c_fade_in = 10;
    cos_fade = 1.0f;
    // A pending scene change freezes both the fade value and its angle.
    next_scene = true;
    Tick();
    EXPECT_FLOAT_EQ(fade, 0.3f);
    EXPECT_FLOAT_EQ(cos_fade, 1.0f);
    fade_in = 0;
    fade = 0.0f;
    Tick();
    EXPECT_FLOAT_EQ(fade, 0.0f);
}

TEST_F(UpkeepTest, SceneWithoutFadeInHeldBlackThenShown) {
    fade_in = 0;
    fade = 1.0f;
    // The ticks at 1005, 1010 and 1015 fall before, at and past this timer.
    fade_timer = TimerNow() + 10;
    Tick();
    // Without a fade-in, a full fade is first forced to 0 so the scene is held black until the
    // timer passes.
    EXPECT_FLOAT_EQ(fade, 0.0f);
    Tick();
    EXPECT_FLOAT_EQ(fade, 0.0f);  // now equals the timer: not past yet
    Tick();
    EXPECT_FLOAT_EQ(fade, 1.0f);
    // Only an exact 0 snaps.
    fade = 0.5f;
    Tick();
    EXPECT_FLOAT_EQ(fade, 0.5f);
}

namespace {

// One scoreboard setup: per-player active flags and kills, where index 0 is player 1, and the
// expected ranking.
struct BoardCase {
    bool active[4];
    int kills[4];
    int order[4];  // player numbers by rank, -1 an empty line
};

// Builds one expected scoreboard line: the player's marker, an underscore, the kill count and a
// closing ^; player -1 gives the fixed text of an empty line.
std::string Kills_Line(int player, int kills) {
    // Indexed by player number 1 to 4; entry 0 is not reached by the cases.
    static const char* const marker[5] = {"", "\xF9\xA1", "\xDD\xDE", "\x24\x8E", "\xD7\x7E"};
    if (player == -1) return "\xA2\xAA_--^";
    return std::string(marker[player]) + "_" + std::to_string(kills) + "^";
}

}  // namespace

TEST_F(UpkeepTest, ScoreboardOrderWithTies) {
    dm_game = 1;
    // Panel 30 is at (0.1, 0.2) and 0.35 × 0.14; the scoreboard text is expected 0.1 further along
    // each axis, at (0.2, 0.3).
    hud[30].x = 0.1f;
    hud[30].y = 0.2f;
    hud[30].width = 0.35f;
    hud[30].height = 0.14f;
    // First case: kills 3, 3, 5, 0 rank player 3, then the tied players 1 and 2 by number, then
    // player 4; the last case ranks 100, 12, 12, 7 as players 4, 1, 3, 2.
    const BoardCase cases[] = {
        {{true, true, true, true}, {3, 3, 5, 0}, {3, 1, 2, 4}},
        {{true, true, false, false}, {2, 2, 0, 0}, {1, 2, -1, -1}},   // equal kills: player 1 first
        {{true, true, true, true}, {0, 0, 0, 0}, {1, 2, 3, 4}},
        {{false, true, false, true}, {9, 1, 9, 4}, {4, 2, -1, -1}},   // inactive players are left out
        {{false, false, false, false}, {1, 1, 1, 1}, {-1, -1, -1, -1}},
        {{true, true, true, true}, {12, 7, 12, 100}, {4, 1, 3, 2}},
    };
    for (const BoardCase& c : cases) {
        p1_active = c.active[0];
        p2_active = c.active[1];
        p3_active = c.active[2];
        p4_active = c.active[3];
        p1_kills = c.kills[0];
        p2_kills = c.kills[1];
        p3_kills = c.kills[2];
        p4_kills = c.kills[3];
        // Alpha 0.5 still counts as shown; it and the stale text are reset before each tick to see
        // that the tick rewrites both.
        hud[30].alpha = 0.5f;
        std::strcpy(counter[7].word, "stale");
        Tick();
        std::string expected;
        for (int r = 0; r < 4; ++r) {
            int p = c.order[r];
            // Empty ranks are written with 0 kills, which Kills_Line ignores for -1 anyway.
            expected += Kills_Line(p, p == -1 ? 0 : c.kills[p - 1]);
            // best_player holds player numbers by rank, -1 for an unused rank.
            EXPECT_EQ(best_player[r], p) << "rank " << r;
        }
        EXPECT_EQ(std::string(counter[7].word), expected);
    }
    EXPECT_FLOAT_EQ(hud[30].alpha, 1.0f);
    EXPECT_FLOAT_EQ(counter[7].x, 0.2f);
    EXPECT_FLOAT_EQ(counter[7].y, 0.3f);
    EXPECT_FLOAT_EQ(counter[7].width, 0.014f);
    EXPECT_FLOAT_EQ(counter[7].height, 0.028f);
    EXPECT_FLOAT_EQ(counter[7].alpha, 1.0f);
}

TEST_F(UpkeepTest, ScoreboardOnlyInNetworkWalkWithThePanelShown) {
    p1_active = true;
    p1_kills = 4;
    struct {
        int dm, game_mode;
        float alpha;
    } off[] = {{0, WALK, 1.0f}, {1, WALK, 0.0f}, {1, FRONT, 1.0f}};
    for (auto& c : off) {
        dm_game = c.dm;
        game_mode = c.game_mode;
        hud[30].alpha = c.alpha;
        std::strcpy(counter[7].word, "untouched");
        Tick();
        EXPECT_STREQ(counter[7].word, "untouched");
    }
}

TEST_F(UpkeepTest, CampScreenBySceneOfEpisodeOne) {
    game_mode = FRONT;
    struct {
        int episode, scene;
        const char* call;
    } cases[] = {
        {1, 7, "Run_Shop"},     {1, 30, "Run_Shop"},    {1, 25, "Run_Tent"},   {1, 170, "Run_Tent"},
        {1, 52, "Run_Stats"},   {1, 31, "Run_Tunnel"},  {1, 8, "Run_Gallery"}, {1, 146, "Run_Gallery"},
        {1, 69, "Run_Gallery"}, {1, 18, "Run_Cards"},   {1, 24, "Run_Medals"}, {1, 99, nullptr},
        {2, 7, nullptr},        {0, 25, nullptr},
    };
    // Only episode 1 has camp screens; scene 99 there runs none, and the same scene numbers in
    // other episodes run none.
    for (auto& c : cases) {
        episode = c.episode;
        scene = c.scene;
        calls.clear();
        Tick();
        std::vector<std::string> camp;
        for (auto& name : calls)
            if (name.rfind("Run_", 0) == 0) camp.push_back(name);
        if (c.call) {
            ASSERT_EQ(camp.size(), 1u) << "scene " << c.scene;
            EXPECT_EQ(camp[0], c.call) << "scene " << c.scene;
        } else {
            EXPECT_TRUE(camp.empty()) << "episode " << c.episode << " scene " << c.scene;
        }
    }
}

TEST_F(UpkeepTest, CampScreensStopOnceASceneChangeIsAsked) {
    game_mode = FRONT;
    episode = 1;
    scene = 7;
    // The shop leaves for the tent's scene.
    on_call = [](const std::string& call) {
        if (call == "Run_Shop") {
            scene = 25;
            next_scene = true;
        }
    };
    // In the same tick the tent is not reached, because the change request stops the remaining
    // screen checks.
    Tick();
    EXPECT_EQ(Count_Calls("Run_Shop"), 1);
    EXPECT_EQ(Count_Calls("Run_Tent"), 0);

    // Without a scene change asked, the next line sees the new scene.
    next_scene = false;
    scene = 7;
    calls.clear();
    on_call = [](const std::string& call) {
        if (call == "Run_Shop") scene = 25;
    };
    // Scene changed without a request: the later checks see scene 25, so both the shop and the
    // tent run in one tick.
    Tick();
    EXPECT_EQ(Count_Calls("Run_Shop"), 1);
    EXPECT_EQ(Count_Calls("Run_Tent"), 1);

    // No screens outside play mode 0, outside front mode or with a change pending.
    on_call = nullptr;
    scene = 7;
    for (int variant = 0; variant < 3; ++variant) {
        calls.clear();
        // Variant 0 uses mode 2, variant 1 walk mode and variant 2 a pending change; each one
        // alone keeps the shop from running for scene 7.
        mode = variant == 0 ? 2 : 0;
        game_mode = variant == 1 ? WALK : FRONT;
        next_scene = variant == 2;
        Tick();
        EXPECT_EQ(Count_Calls("Run_Shop"), 0) << "variant " << variant;
    }
    mode = 0;
    next_scene = false;
}

TEST_F(UpkeepTest, HudPassByModeAndLevel) {
    struct {
        int game_mode, mode, level;
        bool runs;
    } cases[] = {
        {WALK, 0, 57, true}, {WALK, 2, 57, false}, {WALK, 0, 45, true},  {FRONT, 0, 57, true},
        {FRONT, 3, 57, true}, {FRONT, 0, 24, false}, {FRONT, 0, 45, false}, {2, 0, 57, false},
    };
    // Walk mode runs the overlay pass except in mode 2; front mode runs it at level 57 in modes 0
    // and 3 but not at levels 24 or 45; mode code 2 never runs it.
    for (auto& c : cases) {
        game_mode = c.game_mode;
        mode = c.mode;
        Level = c.level;
        calls.clear();
        Tick();
        EXPECT_EQ(Count_Calls("Hud_Overlays"), c.runs ? 1 : 0) << "mode " << c.game_mode << " level " << c.level;
    }
}

TEST_F(UpkeepTest, MessageBoxIsHud2AtExactlyOne) {
    game_mode = FRONT;
    struct {
        int level;
        float alpha;
        bool box;
    } cases[] = {{57, 1.0f, true}, {57, 0.99f, false}, {45, 1.0f, false}, {26, 1.0f, true}};
    // In front mode the box (hud 40 and 41) opens only when hud 2 is exactly 1.0; 0.99, or level
    // 45, leaves it shut.
    for (auto& c : cases) {
        Level = c.level;
        quit_active = false;
        hud[2].alpha = c.alpha;
        // The box is hidden before each tick so only this tick can show it.
        hud[40].alpha = hud[41].alpha = 0.0f;
        std::strcpy(counter[5].word, "tip");
        Tick();
        EXPECT_EQ(hud[40].alpha, c.box ? 1.0f : 0.0f) << "level " << c.level;
        EXPECT_EQ(hud[41].alpha, c.box ? 1.0f : 0.0f) << "level " << c.level;
        // The file-select screen only drops the tooltip; elsewhere the box holds the game.
        EXPECT_EQ(quit_active, c.box && c.level != 26) << "level " << c.level;
        EXPECT_EQ(counter[5].word[0] == 0, c.box && c.level == 26) << "level " << c.level;
        // The tooltip box is placed last in the tick and follows its caption.
        EXPECT_EQ(hud[6].alpha, c.box && c.level == 26 ? 0.0f : 1.0f) << "level " << c.level;
    }
}

TEST_F(UpkeepTest, BubbleFlashAndExpiringFlags) {
    // In walk mode a shown hud[2] is a bubble: 0.5 while the flash runs.
    hud[2].alpha = 1.0f;
    msg_fx = true;
    // The flash lasts through the ticks at 1005 to 1020 and ends on the fifth tick, at 1025.
    msg_fx_timer = TimerNow() + 20;
    Tick();
    EXPECT_FLOAT_EQ(hud[2].alpha, 0.5f);
    for (int i = 0; i < 4; ++i) Tick();
    EXPECT_FALSE(msg_fx);
    Tick();
    // In walk mode, once the flash is over, a shown bubble rests at 0.99.
    EXPECT_FLOAT_EQ(hud[2].alpha, 0.99f);
    Level = 45;
    Tick();
    EXPECT_FLOAT_EQ(hud[2].alpha, 1.0f);
    Level = 57;

    // The speech bubble closes at its time.
    dialog_active = 3;
    displaying_message = 12;
    // Equal to the time on the first tick, so the bubble stays; passed on the second.
    dialog_timer = TimerNow() + 5;
    std::strcpy(counter[4].word, "HELLO");
    Tick();
    EXPECT_EQ(dialog_active, 3);
    Tick();
    EXPECT_EQ(dialog_active, -1);
    // Closing resets both ids, empties the bubble's text in counter 4 and hides hud 2.
    EXPECT_EQ(displaying_message, -1);
    EXPECT_EQ(counter[4].word[0], 0);
    EXPECT_FLOAT_EQ(hud[2].alpha, 0.0f);

    red_swipe = true;
    // Passed on the first tick, at 1005.
    red_timer = TimerNow() + 3;
    Tick();
    EXPECT_FALSE(red_swipe);

    // The target arrow blinks every 250 ms in every mode.
    game_mode = 0;
    bool flash = arrow_flash;
    std::vector<int> flips;
    // 400 ticks of 5 ms cover two seconds, room for at least 7 flips at 255 ms apart.
    for (int i = 0; i < 400; ++i) {  // two seconds
        Tick();
        if (arrow_flash != flash) flips.push_back(TimerNow()), flash = arrow_flash;
    }
    ASSERT_GE(flips.size(), 7u);
    // Due 250 ms after the last flip, taken by the first 5 ms tick past it.
    for (size_t i = 1; i < flips.size(); ++i) EXPECT_EQ(flips[i] - flips[i - 1], 255);

    // The panel line is emptied outside front mode.
    std::strcpy(counter[0].word, "panel");
    Tick();
    EXPECT_EQ(counter[0].word[0], 0);
}

// The scene's multi-line text: three steps, the middle one without a line.
class SceneTextLines : public UpkeepTest {
  protected:
    void SetUp() override {
        UpkeepTest::SetUp();
        std::strcpy(hud_text_A[0].s, "HOLD_THE_BRIDGE");
        std::strcpy(hud_text_A[1].s, "MOVE_OUT");
        std::strcpy(hud_text_B[1].s, "NO_WAY");
        // These face ids set up plain lines; the choice test changes the first one.
        hud_face_id[0] = 95;
        hud_face_id[1] = 200;
        multi_txt[0] = 3;
        // Step 0 shows text 0, step 1 has no line (-1) and step 2 shows text 1, so txt_cur goes to
        // 1 after the first line and skips to 3 after the second.
        multi_frames[0][0] = 0, multi_frames[0][1] = -1, multi_frames[0][2] = 1;
        text_id = txt_cur = 0;
    }
    // counter 4 holds the line on screen, the same slot speech bubbles use.
    std::string Line() const { return counter[4].word; }
    // Ticks until the line on screen is typed out; the ticks it took.
    int Type_Out() {
        int ticks = 0;
        // Capped at 1000 ticks so a line that never finishes fails instead of hanging; type_sfx is
        // cleared each tick to see it is set again for each letter.
        while (scroll_txt_active && ticks < 1000) {
            type_sfx = false;
            Tick();
            ++ticks;
            EXPECT_TRUE(type_sfx) << "every letter ticks";
        }
        return ticks;
    }
};

TEST_F(SceneTextLines, EachLineIsTypedOutReadAndFollowedByTheNextUntilTheTextEnds) {
    Tick();
    ASSERT_EQ(Line(), "HOLD_THE_BRIDGE");
    EXPECT_TRUE(scroll_txt_active);
    EXPECT_EQ(scroll_index, 0);
    // One letter per tick: HOLD_THE_BRIDGE has 15 characters.
    EXPECT_EQ(Type_Out(), 15);
    EXPECT_EQ(scroll_index, 15);
    // txt_cur moves on when the line is fully typed, not when it leaves the screen.
    EXPECT_EQ(txt_cur, 1);

    // The typed line stays long enough to be read (2 s for a short line).
    const int typed = TimerNow();
    // Checked on every tick up to 1995 ms after typing ended: the line stays and nothing is being
    // typed.
    while (TimerNow() - typed < 1995) {
        Tick();
        ASSERT_EQ(Line(), "HOLD_THE_BRIDGE") << TimerNow() - typed << " ms after it was typed";
        ASSERT_FALSE(scroll_txt_active);
    }
    // Then the empty step is passed over and the last line starts.
    for (int k = 0; k < 3 && Line() != "MOVE_OUT"; ++k) Tick();
    ASSERT_EQ(Line(), "MOVE_OUT");
    // MOVE_OUT has 8 characters; txt_cur passes the -1 step and lands on 3.
    EXPECT_EQ(Type_Out(), 8);
    EXPECT_EQ(txt_cur, 3);

    // After its reading time the text ends, leaves the slot empty and does
    // not start over.
    for (int k = 0; k < 420; ++k) Tick();
    EXPECT_EQ(Line(), "");
    EXPECT_EQ(txt_cur, 0);
    // Ten more seconds with nothing shown: the end resets txt_cur to 0 but does not start step 0
    // again.
    for (int k = 0; k < 2000; ++k) {
        Tick();
        ASSERT_EQ(Line(), "");
        ASSERT_FALSE(scroll_txt_active);
    }
}

TEST_F(SceneTextLines, NoLineStartsOverABubbleForADeadPlayerOrUnderTheQuitBox) {
    dialog_active = 4;
    // The bubble lasts 1000 ms; the 100 ticks below cover 500 ms of it.
    dialog_timer = TimerNow() + 1000;
    std::strcpy(counter[4].word, "BUBBLE");
    for (int k = 0; k < 100; ++k) Tick();
    EXPECT_EQ(Line(), "BUBBLE") << "the bubble keeps its slot";
    EXPECT_FALSE(scroll_txt_active);
    // Up to 150 more ticks (750 ms) for the bubble to close and the text to start.
    for (int k = 0; k < 150 && Line() != "HOLD_THE_BRIDGE"; ++k) Tick();
    EXPECT_EQ(Line(), "HOLD_THE_BRIDGE") << "the text starts once the bubble has closed";

    // A line being typed waits while the quit box is up.
    quit_active = true;
    // While the quit box is up, scroll_index stays where it was for all five ticks.
    const int at = scroll_index;
    for (int k = 0; k < 5; ++k) Tick();
    EXPECT_EQ(scroll_index, at);
    quit_active = false;

    // With the player dead, the typed line ends the text and txt_cur returns to 0 instead of going
    // on to the next step.
    ply_dead = true;
    Type_Out();
    for (int k = 0; k < 500; ++k) Tick();
    EXPECT_EQ(Line(), "") << "a dead player's text ends";
    EXPECT_EQ(txt_cur, 0);
}

TEST_F(SceneTextLines, AChoiceStaysUntilTheSceneChanges) {
    // Face id 98 with a second text on step 0 turns that step into a choice.
    hud_face_id[0] = 98;
    std::strcpy(hud_text_B[0].s, "RUN");
    Tick();
    EXPECT_TRUE(text_select);
    // Ten seconds of ticks: the choice never times out, so the line, text_select and txt_cur 0 all
    // stay.
    for (int k = 0; k < 2000; ++k) Tick();
    EXPECT_EQ(Line(), "HOLD_THE_BRIDGE");
    EXPECT_TRUE(text_select);
    EXPECT_EQ(txt_cur, 0);
}

// The line in the player's speech bubble against the other bubbles: the
// player's own remark cuts it off, and it comes again, whole, once that
// remark has gone; a unit's shout does not cut in.
TEST_F(SceneTextLines, ALineCutOffByAnotherBubbleComesAgainAfterIt) {
    // Two units: sprite 0 is the player, and sprite 1 is another unit whose shout is the case that
    // must not cut in.
    no_sprites = 2;
    for (int i : {0, 1}) sprite[i].type = object_kind::UNT;
    ply_id = 0;
    message_width = 0.6f;
    message_height = 0.2f;
    struct cut {
        const char* name;
        bool typed;   // cut after the line was typed out (else while typed)
        int speaker;  // of the other bubble
        bool cuts;
    } const cases[] = {
        {"the player's remark while it is typed", false, 0, true},
        {"the player's remark while it is read", true, 0, true},
        {"a unit's shout while it is typed", false, 1, false},
        {"a unit's shout while it is read", true, 1, false},
    };
    for (const cut& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh scene with no bubble, message or text progress.
        Reset_Game_Scene();
        dialog_active = displaying_message = old_message = -1;
        txt_cur = 0;
        counter[4].word[0] = 0;
        hud[hud_index::HUD_MESSAGE].alpha = 0.0f;
        Tick();
        ASSERT_EQ(Line(), "HOLD_THE_BRIDGE");
        ASSERT_FLOAT_EQ(hud[hud_index::HUD_MESSAGE].alpha, 0.99f) << "the line is in a bubble";
        ASSERT_EQ(dialog_active, 0) << "over the player";
        // Typed cases finish the line and go 100 ticks (500 ms) into its reading time; the others
        // stop one letter in.
        if (c.typed) {
            Type_Out();
            for (int k = 0; k < 100; ++k) Tick();
        } else {
            Tick();
        }
        Display_Message(c.speaker, message_id::INVFULL);
        if (!c.cuts) {
            EXPECT_EQ(Line(), "HOLD_THE_BRIDGE");
            Type_Out();
            EXPECT_EQ(txt_cur, 1);
            continue;
        }
        // The remark has replaced the line in counter 4.
        const std::string remark = Line();
        ASSERT_NE(remark, "HOLD_THE_BRIDGE");
        // The remark keeps the bubble for its own time, whole.
        const int from = TimerNow();
        // About two seconds, checked on every tick: the remark is never replaced early, and the
        // cut line does not keep typing under it.
        while (TimerNow() - from < 1990) {
            Tick();
            ASSERT_EQ(Line(), remark);
            ASSERT_FALSE(scroll_txt_active) << "no letters of the line are held back from the remark";
        }
        EXPECT_EQ(txt_cur, 0) << "the cut line is still to come";
        // Up to 100 ticks (500 ms) for the remark to end and the cut line to come back.
        for (int k = 0; k < 100 && Line() != "HOLD_THE_BRIDGE"; ++k) Tick();
        ASSERT_EQ(Line(), "HOLD_THE_BRIDGE");
        EXPECT_EQ(scroll_index, 0) << "from its first letter";
        EXPECT_EQ(Type_Out(), 15);
        EXPECT_EQ(txt_cur, 1);
    }
}

TEST_F(SceneTextLines, NoLineStartsBeforeTheOpeningLine) {
    // start_text holds back every line; once it is cleared, the first line starts on the next
    // tick.
    start_text = true;
    for (int k = 0; k < 100; ++k) Tick();
    EXPECT_EQ(Line(), "");
    start_text = false;
    Tick();
    EXPECT_EQ(Line(), "HOLD_THE_BRIDGE");
}

TEST_F(UpkeepTest, QuitEndsTheGameAfterItsDelay) {
    quitting = true;
    // Not passed at 1005, passed at 1010.
    quit_timer = TimerNow() + 7;
    end_sfx = 0;
    Tick();
    EXPECT_FALSE(done);
    Tick();
    EXPECT_TRUE(done);
    EXPECT_FALSE(quitting);
    EXPECT_EQ(end_sfx, 3);  // the title music stops
    // Reset so the test leaves no finished game or pending sound behind.
    done = false;
    end_sfx = 0;
}

TEST_F(UpkeepTest, NetworkSilenceEvery250ms) {
    dm_game = 1;
    p2_active = true;
    p3_active = false;
    p4_active = true;
    int now = TimerNow();
    // A ping is measured as TimerNow() minus the client's last ping time, 5 ms after these values
    // are set: 300 + 5 = 305 for client 2 and 0 + 5 = 5 for client 4.
    client2_ping_time = now - 300;
    client3_ping_time = now - 5000;
    client4_ping_time = now;
    // Inactive player 3's old value is cleared to 0 rather than measured, however old its ping.
    temp_client3_ping_time = 77;
    // A delay of 0 makes the first tick measure at once; the next measurement waits 250 ms.
    ping_times_delay = 0;
    Tick();
    EXPECT_EQ(temp_client2_ping_time, 305);
    EXPECT_EQ(temp_client3_ping_time, 0);
    EXPECT_EQ(temp_client4_ping_time, 5);
    Tick();  // not measured again before 250 ms
    EXPECT_EQ(temp_client2_ping_time, 305);

    // A client measures the host only in the lobby or in walk mode, with no
    // scene change pending.
    dm_game = 2;
    p1_active = true;
    client1_ping_time = TimerNow();
    struct {
        int game_mode, episode, scene;
        bool pending;
        bool measured;
    } cases[] = {{WALK, 2, 1, false, true}, {FRONT, 0, 23, false, true}, {FRONT, 0, 22, false, false},
                 {WALK, 2, 1, true, false}};
    for (auto& c : cases) {
        game_mode = c.game_mode;
        episode = c.episode;
        scene = c.scene;
        next_scene = c.pending;
        temp_client1_ping_time = -1;
        // Steps of 251 ms pass the 250 ms interval, so every case gets its chance to measure.
        Tick(251);
        // A case that is not measured sets 0, rather than leaving the -1 written before the tick.
        EXPECT_EQ(temp_client1_ping_time, c.measured ? TimerNow() - client1_ping_time : 0)
            << "mode " << c.game_mode << " scene " << c.scene;
    }
    next_scene = false;
}

TEST_F(UpkeepTest, ClipCounterShowsTheLastNineBullets) {
    // Saved here and restored at the end so the altered texture does not reach other tests.
    animation_texture saved = a_texture[1];
    animation_texture& digits = a_texture[1];
    std::memset(&digits, 0, sizeof digits);
    // Twenty one-frame animations, animation a showing cell a, so hud 59's anim number is the
    // digit cell shown.
    digits.frames = 20;
    digits.column = 2;
    digits.no_of_anims = 20;
    for (int a = 0; a < 20; ++a) {
        digits.anim_frames[a] = 1;
        digits.anims[a][0] = a;
    }
    hud[59].fx_id = 1;
    // hud 58 is the panel that must be shown for the counter to update.
    hud[58].alpha = 1.0f;
    struct {
        bool shotgun;
        int ammo;
        int cell;
    } cases[] = {{false, 0, 9}, {false, 1, 8}, {false, 8, 1}, {false, 9, 0}, {false, 30, 0},
                 {true, 0, 19}, {true, 2, 17}, {true, 9, 10}, {true, 12, 10}};
    // Without a shotgun the cell is 9 minus the rounds, floored at 0 (30 → 0); with one it is 19
    // minus the rounds, floored at 10 (12 → 10).
    for (auto& c : cases) {
        has_shotgun_equipped = c.shotgun;
        ply_ammo_cur = c.ammo;
        // Set to -1 before each tick so the value the tick writes is seen.
        hud[59].anim = -1;
        Tick();
        EXPECT_EQ(hud[59].anim, c.cell) << "ammo " << c.ammo << " shotgun " << c.shotgun;
        EXPECT_EQ(hud[59].anim_state, anim_mode::ANIM_ONCE_HOLD);
    }
    // A negative count changes nothing; neither does a hidden panel or front mode.
    ply_ammo_cur = -1;
    hud[59].anim = 3;
    Tick();
    EXPECT_EQ(hud[59].anim, 3);
    ply_ammo_cur = 0;
    hud[58].alpha = 0.0f;
    Tick();
    EXPECT_EQ(hud[59].anim, 3);
    hud[58].alpha = 1.0f;
    game_mode = FRONT;
    Tick();
    EXPECT_EQ(hud[59].anim, 3);
    has_shotgun_equipped = false;
    a_texture[1] = saved;
}

// One Main_Tick_Body setup; flash, front_end, talk and dialogue tell whether New_Game_Flash,
// Front_End_Pass, Talk_Screen_Dispatch and Dialogue_Text run once.
struct TickStepCase {
    const char* what;
    int mode, game_mode, episode, g_type;
    bool next_scene, new_game;
    float bubble_alpha, fade;
    bool flash, front_end, talk, dialogue;
};

TEST_F(UpkeepTest, TickRunsTheFrontEndTalkAndDialogueStepsOnlyWhenDue) {
    constexpr int WORLD = game_mode_code::world, GAME = game_mode_code::game, STS = scene_kind::STS;
    // Talk needs front mode in episode 1 or 4 with a full fade and no pending change, or a shown
    // bubble; the statistics scene also adds the dialogue; a bubble or pending change drops the
    // front-end pass; mode 1 runs none of them.
    const TickStepCase cases[] = {
        {"main menu", 0, FRONT, 0, 0, false, false, 0.0f, 1.0f, false, true, false, false},
        {"talk screen", 0, FRONT, 1, 0, false, false, 0.0f, 1.0f, false, true, true, false},
        {"talk screen of episode 4", 0, FRONT, 4, 0, false, false, 0.0f, 1.0f, false, true, true, false},
        {"talk screen fading in", 0, FRONT, 1, 0, false, false, 0.0f, 0.5f, false, true, false, false},
        {"talk screen being left", 0, FRONT, 1, 0, true, false, 0.0f, 1.0f, false, false, false, false},
        {"speech bubble shown", 0, FRONT, 1, 0, false, false, 0.99f, 1.0f, false, false, true, false},
        {"statistics screen", 0, FRONT, 1, STS, false, false, 0.0f, 1.0f, false, true, true, true},
        {"walk", 0, WALK, 1, 0, false, false, 0.0f, 1.0f, false, false, false, true},
        {"world map", 0, WORLD, 2, 0, false, false, 0.0f, 1.0f, false, false, false, true},
        {"game screen", 0, GAME, 1, STS, false, false, 0.0f, 1.0f, false, false, false, false},
        {"editor on a talk screen", 1, FRONT, 1, STS, false, false, 0.0f, 1.0f, false, false, false, false},
        {"new game flash", 0, FRONT, 0, 0, false, true, 0.0f, 1.0f, true, true, false, false},
        {"new game flash in walk", 0, WALK, 2, 0, false, true, 0.0f, 1.0f, true, false, false, true},
    };
    // The tick body has its own trace, turned on only here and turned off in TearDown.
    Tick_Set_Call_Trace(Record_Call);
    // 100 s ahead, so the new-game flash stays live through every case.
    new_game_timer = TimerNow() + 100000;  // the flash goes on through every case
    for (const TickStepCase& c : cases) {
        mode = c.mode;
        game_mode = c.game_mode;
        episode = c.episode;
        g_type = c.g_type;
        next_scene = c.next_scene;
        new_game = c.new_game;
        c_fade_out = 5;  // a pending change only fades out here
        cos_fade = 0.0f;
        hud[2].alpha = c.bubble_alpha;
        fade = c.fade;
        quit_active = false;
        f_rate1 = 5;
        calls.clear();
        // The clock is moved here because Main_Tick_Body is called directly, not through Tick.
        Clock_Fake_Advance(5);
        Main_Tick_Body();
        // Run_Fx runs once in every case.
        EXPECT_EQ(Count_Calls("Run_Fx"), 1) << c.what;
        EXPECT_EQ(Count_Calls("New_Game_Flash"), c.flash ? 1 : 0) << c.what;
        EXPECT_EQ(Count_Calls("Front_End_Pass"), c.front_end ? 1 : 0) << c.what;
        EXPECT_EQ(Count_Calls("Talk_Screen_Dispatch"), c.talk ? 1 : 0) << c.what;
        EXPECT_EQ(Count_Calls("Dialogue_Text"), c.dialogue ? 1 : 0) << c.what;
    }
}
