// The tent: hand-ins move cards and furniture once, the flashing ends with
// the picture shown, the lamp stops the buttons, sleeping heals and turns
// the clock, the exits by act and the bicycle's way back.
#include <gtest/gtest.h>

#include <cstring>

#include "camp/camp.h"
#include "game/game.h"
#include "hud/hud.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/camp_screen_fixture.h"
#include "world/codes.h"
#include "world/world.h"

namespace {

using camp_fixture::Camp_Screen_Test;

// Indices into sprite[] of the tent's pictures that the tests click, point at or read.
constexpr int LAMP = 3, SOCK = 4, MEDAL_BOX = 5, BED = 6, STATS = 7, FIGURE = 10, LIFE_BAR = 11, EXIT = 13,
              RUG = 18, BICYCLE = 35, ALBUM = 36;

// Enter loads episode 1 at the given scene with fade already at 1 and runs one tick, so the tent's
// entry work (hand-ins, the figure's pose, which pictures show) is done before any check; clicks
// made during a fade are ignored, as the lamp test shows.
struct TentTest : Camp_Screen_Test {
    void Enter(int sc = TENT_SCENE) {
        Load(1, sc);
        fade = 1;
        Tick();
    }
    // The fake clock and the step handed to Run_Tent move by the same amount, so clock-based
    // timers such as the flashing agree with the tick length.
    void Tick(int ms = 10) {
        Clock_Fake_Advance(ms);
        Run_Tent(ms);
    }
    // For a card the value is the card's number; for a valuable it is the valuable's kind.
    void Carry(int slot, int type, int value) {
        player_inv[slot] = type;
        player_inv_value[slot] = value;
    }
};

TEST_F(TentTest, HandInsMoveCardsAndFurnitureOnceAndFlashUntilShown) {
    current_act = 1;
    global_cards[7] = 6;  // already in the album: the new copy sets it to 1
    Carry(0, item_kind::ITEM_CARD, 7);
    Carry(1, item_kind::ITEM_CARD, 30);
    Carry(2, item_kind::ITEM_VALUABLE, valuable_kind::VALUABLE_RUG);
    Carry(3, item_kind::ITEM_VALUABLE, valuable_kind::VALUABLE_RUG);
    Carry(4, item_kind::ITEM_VALUABLE, valuable_kind::VALUABLE_DIAMOND);  // no furniture
    cash_sfx = false;
    Enter();
    EXPECT_FALSE(Has_This_Item(item_kind::ITEM_CARD, -1));
    EXPECT_FALSE(Has_This_Item(item_kind::ITEM_VALUABLE, valuable_kind::VALUABLE_RUG)) << "every slot of it";
    EXPECT_TRUE(Has_This_Item(item_kind::ITEM_VALUABLE, valuable_kind::VALUABLE_DIAMOND));
    EXPECT_EQ(global_cards[7], 1);
    EXPECT_EQ(global_cards[30], 1);
    // Two rugs carried still give one piece of furniture, marked 2 as the lamp test marks the
    // socks and lantern.
    EXPECT_EQ(tent_objects[6], 2);
    EXPECT_TRUE(cash_sfx);
    EXPECT_NE(sprite[RUG].flash_timer, 0);
    EXPECT_NE(sprite[ALBUM].flash_timer, 0);
    // The pictures blink on the 150 ms beat, then stand.
    bool seen_on = false, seen_off = false;
    // Sampling every 10 ms for 2.9 s catches both phases of the 150 ms blink; 0.2 s more, 3.1 s in
    // all, must find the flash over and the pictures fully shown.
    for (int t = 0; t < 2900; t += 10) {
        Tick();
        (sprite[RUG].alpha == 1.0f ? seen_on : seen_off) = true;
    }
    EXPECT_TRUE(seen_on && seen_off);
    for (int t = 0; t < 200; t += 10) Tick();
    EXPECT_EQ(sprite[RUG].flash_timer, 0);
    EXPECT_EQ(sprite[RUG].alpha, 1.0f);
    EXPECT_EQ(sprite[ALBUM].alpha, 1.0f);
    EXPECT_EQ(sprite[ALBUM].flash_timer, 0);

    // The next visit: the rug stands at once, nothing flashes or sounds, and
    // with no cards handed in the album stays away.
    cash_sfx = false;
    // The hand-ins were used up on the first visit, so this entry has nothing to move.
    Enter();
    EXPECT_EQ(sprite[RUG].alpha, 1.0f);
    EXPECT_EQ(sprite[RUG].flash_timer, 0);
    EXPECT_FALSE(cash_sfx);
    EXPECT_EQ(sprite[ALBUM].alpha, 0.0f);
    Click(ALBUM);
    Tick();
    EXPECT_FALSE(next_scene) << "a hidden album cannot be opened";
}

TEST_F(TentTest, TheLampDarkensTheTentAndStopsTheButtons) {
    tent_objects[0] = 2;  // socks
    tent_objects[1] = 2;  // the lantern
    Enter();
    EXPECT_EQ(sprite[SOCK].alpha, 1.0f);
    lightswitch_sfx = false;
    Click(LAMP);
    Tick();
    EXPECT_TRUE(lightswitch_sfx);
    EXPECT_FALSE(mouseleft) << "the lamp takes the click";
    // Half fade and title_sequence 6 mark the dark tent; lighting it again returns them to 1.0 and
    // 1.
    EXPECT_EQ(fade, 0.5f);
    EXPECT_EQ(title_sequence, 6);
    EXPECT_EQ(sprite[SOCK].alpha, 0.0f) << "the socks are not seen in the dark";
    // counter[5].word holds the pointer's hint, as the exit test shows, so an empty word means no
    // button answered.
    for (int button : {BED, STATS, MEDAL_BOX, EXIT}) {
        Click(button);
        Tick();
        EXPECT_FALSE(next_scene) << button;
        EXPECT_STREQ(counter[5].word, "") << button;
    }
    Click(LAMP);
    Tick();
    EXPECT_EQ(fade, 1.0f);
    EXPECT_EQ(title_sequence, 1);
    EXPECT_EQ(sprite[SOCK].alpha, 1.0f);
    // During a fade the lamp does not react.
    fade = 0.8f;
    Click(LAMP);
    Tick();
    EXPECT_EQ(fade, 0.8f);
    // The click is still held because nothing took it.
    EXPECT_TRUE(mouseleft);
}

TEST_F(TentTest, SleepingHealsTurnsTheClockAndWakesTheFigure) {
    struct row {
        int hour, errand;
        int want_hour, want_minute, want_errand;
    };
    // 20:30 plus six hours wraps to 2:30 and 10:30 gives 16:30; with errand 2 set, 23:30 lands on
    // 5:15 instead and the errand moves to 3.
    const row rows[] = {{20, 0, 2, 30, 0}, {10, 0, 16, 30, 0}, {23, 2, 5, 15, 3}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.hour);
        PLY_VITALITY = 100;
        old_health = 10;
        hours = r.hour;
        minutes = 30;
        global_objects[60] = (char)r.errand;
        Enter();
        // Pose 4 is the hurt figure: old_health 10 of a vitality of 100.
        EXPECT_EQ(sprite[FIGURE].anim, 4) << "badly hurt";
        snore_sfx = false;
        Click(BED);
        Tick();
        EXPECT_TRUE(next_scene);
        EXPECT_EQ(episode, 1);
        EXPECT_EQ(scene, TENT_SCENE);
        EXPECT_EQ(c_fade_out, 3);
        EXPECT_TRUE(was_sleeping);
        EXPECT_TRUE(snore_sfx);
        EXPECT_EQ(old_health, PLY_VITALITY);
        EXPECT_EQ(sprite[FIGURE].alpha, 0.0f);
        EXPECT_EQ(hours, r.want_hour) << "the clock never holds an hour past 23";
        EXPECT_EQ(minutes, r.want_minute);
        EXPECT_EQ(global_objects[60], r.want_errand);
        if (r.errand == 2) {
            EXPECT_FALSE(daytime);
        }
        // Waking up on the next visit.
        Enter();
        EXPECT_EQ(sprite[FIGURE].anim, 2);
        EXPECT_FALSE(was_sleeping);
        // 2.1 s in 50 ms steps takes the figure from waking pose 2 back to 0 and clears the waking
        // timer to -1.
        for (int t = 0; t < 2100; t += 50) Tick(50);
        EXPECT_EQ(sprite[FIGURE].anim, 0);
        EXPECT_EQ(was_sleeping_timer, -1);
    }
}

TEST_F(TentTest, TheExitLeadsToTheActsCampOrFromTheHouseToTheMenu) {
    // Indexed by act, with slot 0 unused: act 1 leads to camp scene 0, act 2 to 3, act 3 to 10,
    // act 4 to 11.
    const int camp_of_act[5] = {0, 0, 3, 10, 11};
    for (int act = 1; act <= 4; ++act) {
        SCOPED_TRACE(act);
        current_act = act;
        global_objects[60] = 3;
        new_mission = -1;
        Enter();
        Point_At(EXIT);
        Tick();
        EXPECT_STREQ(counter[5].word, "Leave_Tent");
        // The pointer still rests on the exit from Point_At, so holding the button now clicks it.
        mouseleft = true;
        Tick();
        EXPECT_TRUE(next_scene);
        EXPECT_EQ(episode, 2);
        EXPECT_EQ(scene, camp_of_act[act]);
        EXPECT_EQ(current_spawn, 0);
        EXPECT_FALSE(mouseleft);
        EXPECT_EQ(global_objects[60], 1) << "the slept-off errand is done";
        EXPECT_EQ(new_mission, 26);
    }
    // The house scene reuses the tent's code but sends its exit to the title screen with a
    // different fade-out.
    PLY_VITALITY = 140;
    old_health = 3;
    Enter(HOUSE_SCENE);
    EXPECT_EQ(old_health, 140) << "the house starts at full health";
    Point_At(EXIT);
    Tick();
    EXPECT_STREQ(counter[5].word, "Back_to^Title");
    mouseleft = true;
    Tick();
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 1);
    EXPECT_EQ(c_fade_out, 5);
}

TEST_F(TentTest, TheBicycleIsOfferedOnlyWhileTheMissionFallenInIsInHand) {
    using namespace mission_state;
    struct row {
        const char* what;
        int main, state, fell_in, ep, sc, gate_mission, gate_state;
        bool active, shown;
    };
    const row rows[] = {
        {"the training", 1, MISSION_ACCEPTED, 1, 3, 1, 0, 0, true, false},
        {"no mission in hand", 5, MISSION_DONE, 5, 3, 3, 0, 0, true, false},
        {"no fall recorded", 5, MISSION_ACCEPTED, 5, 3, 3, 0, 0, false, false},
        {"fell in an earlier mission, since ended", 12, MISSION_ACCEPTED, 11, 3, 43, 11, MISSION_CLOSED, true, false},
        {"in the tank yard, its gate shut", 12, MISSION_ACCEPTED, 12, 3, 43, 11, MISSION_CLOSED, true, false},
        {"in the tank yard, its mission in hand", 11, MISSION_ACCEPTED, 11, 3, 43, 11, MISSION_ACCEPTED, true, true},
        {"on the beach, the mission in hand", 5, MISSION_ACCEPTED, 5, 3, 3, 0, 0, true, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        // Every mission is cleared per row so that states from earlier rows cannot decide this
        // row's picture.
        std::memset(main_mission, 0, sizeof main_mission);
        // A gate_mission of 0 means the row has no gate to set.
        if (r.gate_mission) main_mission[r.gate_mission] = r.gate_state;
        current_main = r.main;
        main_mission[r.main] = r.state;
        cycle_mission = r.fell_in;
        cycle_episode = r.ep;
        cycle_scene = r.sc;
        activate_bicycle = r.active;
        Enter();
        EXPECT_EQ(sprite[BICYCLE].alpha, r.shown ? 1.0f : 0.0f);
    }
    // The last row left the bicycle shown; with no episode recorded the click gives only the hint.
    cycle_episode = -1;
    cycle_scene = 95;
    Click(BICYCLE);
    Tick();
    EXPECT_STREQ(counter[5].word, "Cycle_to^Last_mission");
    EXPECT_FALSE(next_scene) << "no place recorded";
    // No new click is made: on the next tick, with a place now recorded, the held click takes the
    // hero there with his buddy healed.
    cycle_episode = 1;
    cycle_spawn = 4;
    BUDDY_VITALITY = 80;
    buddy_health = 5;
    Tick();
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 93) << "the gallery's boss round leads to its first round";
    EXPECT_EQ(current_spawn, 4);
    EXPECT_EQ(buddy_health, BUDDY_VITALITY);
    EXPECT_EQ(title_sequence, 2);
}

TEST(TentRules, BicycleTargets) {
    const struct {
        int ep, sc, want_ep, want_sc;
    } rows[] = {{1, 95, 1, 93}, {1, 96, 1, 93}, {1, 97, 1, 97}, {1, 98, 1, 97}, {1, 94, 1, 94}, {3, 95, 3, 95}, {2, 5, 2, 5}};
    for (const auto& r : rows) {
        int ep = r.ep, sc = r.sc;
        Bicycle_Target(ep, sc);
        EXPECT_EQ(ep, r.want_ep);
        EXPECT_EQ(sc, r.want_sc) << r.ep << "/" << r.sc;
    }
}

TEST_F(TentTest, TheLifeBarFollowsTheHealth) {
    Enter();
    const float full = tent_health_width;
    ASSERT_GT(full, 0.0f);
    struct row {
        int vitality, health;
        float width;
        int anim;
        bool shown;
    };
    // Width is full times health over vitality, so 50 of 100 gives half and 20 gives a fifth with
    // the low-health frame 15; no health hides the bar, a vitality of 0 gives width 0 while shown,
    // and anim -1 skips that check.
    const row rows[] = {{100, 100, full, 14, true}, {100, 50, full / 2, 14, true}, {100, 20, full / 5, 15, true},
                        {100, 0, 0, -1, false},     {0, 30, 0, 14, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.health);
        PLY_VITALITY = r.vitality;
        old_health = r.health;
        // Alpha is set back to 1 each row so that hiding is seen from this row alone.
        sprite[LIFE_BAR].alpha = 1;
        Calculate_Tent_Lifebar();
        EXPECT_NEAR(sprite[LIFE_BAR].width, r.width, 1e-5f);
        EXPECT_EQ(sprite[LIFE_BAR].alpha, r.shown ? 1.0f : 0.0f);
        if (r.anim >= 0) {
            EXPECT_EQ(sprite[LIFE_BAR].anim, r.anim);
        }
    }
}

TEST_F(TentTest, TheCursorHintsOverUsablePicturesOnceTheFadeIsDone) {
    Enter();
    ASSERT_NE(hud, nullptr);
    const int cursor = hud_index::HUD_CURSOR;
    Point_At(BED);
    fade = 0.9f;
    // Run_Scripts is called without Tick so the fade set here is not changed first; pose 4 is the
    // hint cursor, 0 the plain one.
    Run_Scripts(10);
    EXPECT_EQ(hud[cursor].anim, 0) << "during the fade-in";
    fade = 1;
    Run_Scripts(10);
    EXPECT_EQ(hud[cursor].anim, 4);
    Point_At(BICYCLE);  // hidden without a mission
    Run_Scripts(10);
    EXPECT_EQ(hud[cursor].anim, 0);
}

}  // namespace
