/*
 * Tests the talk screen by driving Display_Front_Message the way the front loop does, on a fake
 * clock that starts at 5000 ms. TalkTest's SetUp resets every global, places the two portraits at
 * home and sets a neutral story: act 1, no gold slot, rank 1 and the player named Tom. Run calls
 * the screen until it sets next_scene, records each line shown and can answer a choice. Visit
 * restores the per-visit state between runs inside one test. The tests cover the engine (portrait
 * slide, frame-time clamp, step timing, choices, ending), then table-driven story cases,
 * briefings, Camp_Return and the conventions of the TALK_TEXTS table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "game/game.h"
#include "hud/dialogue_local.h"
#include "hud/hud.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace item_kind;

// What one Run gathers: lines and lower are parallel, and lower[i] is 0 when the line came from
// counter[0] and 1 when it came from counter[1].
struct talk_run {
    std::vector<std::string> lines;  // every line said, in order
    std::vector<int> lower;          // whether each was the lower line
    bool offered = false;            // a choice was offered
    // Display_Front_Message calls made, counting the one that set next_scene; it equals max_calls
    // when the screen never ended.
    int calls = 0;
};

// Loop-driven tests call SetUp and TearDown themselves for each case, then call SetUp once more.
// The framework's own TearDown then still has allocated objects to free.
class TalkTest : public ::testing::Test {
  protected:
    // As a member, the fake clock is installed before SetUp runs and removed only after TearDown,
    // so every call in a test sees fake time.
    test_support::Fake_Clock fake_clock{5000};
    void SetUp() override {
        test_support::Reset_Game_State();
        // Sprite writes below need the object arrays; an ASSERT failure in SetUp aborts the test
        // before they run.
        ASSERT_TRUE(Allocate_Objects());
        // no_sprites decides which sprite slots count as present.
        // MissingOrFlatPortraitStillOpensAndTimesOut lowers it to drop the portraits.
        no_sprites = 8;
        // Home positions: left at -1.0 and right at 0.44, both 0.56 wide. The slide test measures
        // each portrait's starting offset from these.
        sprite[TALK_LEFT].x = -1.0f;
        sprite[TALK_LEFT].width = 0.56f;
        sprite[TALK_RIGHT].x = 0.44f;
        sprite[TALK_RIGHT].width = 0.56f;
        game_mode = game_mode_code::front;
        episode = 1;
        scene = 10;
        Level = -1;
        current_act = 1;
        current_spawn = 0;
        new_mission = -1;
        std::memset(time_objective, 0, sizeof time_objective);
        std::memset(global_triggers, 0, sizeof global_triggers);
        std::memset(global_objective, 0, sizeof global_objective);
        shop_intro_type = 0;
        purchased = 0;
        // -1 means no inventory slot holds gold. The dealer cases point it at the slot they fill
        // with Carry, e.g. slot 3 holding 80.
        current_gold = -1;
        player_rank = 1;
        has_buddy = 0;
        on_course = 0;
        played_crate_cutscene = false;
        std::memset(player_inv_value, 0, sizeof player_inv_value);
        // Expected lines such as "So_YOU&RE^Tom!" and "My_ledger!^Thank_you,^Tom!" depend on this
        // name.
        std::strcpy(player_name, "Tom");
        // A fixed seed makes any random choice inside a conversation repeat from run to run.
        Game_Srand(3);
    }
    // Resetting again after freeing keeps story globals written by one test from reaching the
    // next.
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }

    // Runs talk screen type from its first call until it asks for the next
    // scene, each call a tick of 10 ms well past any deadline; a choice is
    // answered with answer (1 accept, 2 decline; 0 leaves it waiting).
    talk_run Run(int type, int answer = 0, int max_calls = 2000) {
        talk_run r;
        // Cleared first, so the loop stops only on a next_scene set during this run and not on one
        // left by an earlier run.
        next_scene = false;
        for (; r.calls < max_calls && !next_scene; ++r.calls) {
            Display_Front_Message(type, 10);
            // Lines are read only in phase 2, after the portraits are home; both counters are
            // checked, so a step showing an upper and a lower line records both.
            if (hud_sequence == 2)
                for (int k = 0; k < 2; ++k)
                    if (counter[k].word[0]) {
                        r.lines.push_back(counter[k].word);
                        r.lower.push_back(k);
                    }
            // decision 3 marks a waiting choice. Writing the answer and zeroing text_queue starts
            // that branch from its first step, as ChoiceWaitsThenAnswerStartsItsBranch does by
            // hand.
            if (decision == 3) {
                r.offered = true;
                if (answer) {
                    decision = answer;
                    text_queue = 0;
                }
            }
            // While talking, the clock jumps 10 s so each step's deadline has passed by the next
            // call. A 45-character line's deadline is 100 × 45 = 4500 ms, well under 10000. During
            // the slide it moves 10 ms, matching the tick.
            Clock_Fake_Advance(hud_sequence == 2 ? 10000 : 10);
        }
        // Returns with next_scene still false if max_calls ran out; callers check next_scene
        // themselves.
        return r;
    }
    // A fresh visit: the scene loader's reset.
    void Visit() {
        // Phase 0 makes the next call start the slide again, which first moves the portraits out
        // from the home positions restored below.
        hud_sequence = 0;
        text_queue = 0;
        // Holds the current step's deadline; StepsLastByLengthAndSkipEndsOne checks it as
        // TimerNow() + 100 per character.
        debriefing_timer = 0;
        decision = 0;
        skip_text = false;
        sprite[TALK_LEFT].x = -1.0f;
        sprite[TALK_RIGHT].x = 0.44f;
    }
    bool Said(const talk_run& r, const std::string& line) {
        for (const auto& l : r.lines)
            if (l == line) return true;
        return false;
    }
};

// ---- The engine ----------------------------------------------------------------------------

TEST_F(TalkTest, PortraitsSlideInFromTheirSides) {
    struct {
        const char* what;
        int type, level;
        // Offsets are 0.56 for a full width, 0.28 for half, and 0 when that portrait does not
        // slide.
        float left_out, right_out;  // how far each starts from home
    } cases[] = {
        {"plain", 30, -1, 0.56f, 0.28f},
        {"swapped", 30, level_id::LVL_SARGE, 0.28f, 0.56f},
        {"swapped by type", 64, -1, 0.28f, 0.56f},
        {"last stand", 81, -1, 0.28f, 0.0f},
    };
    for (const auto& c : cases) {
        Visit();
        Level = c.level;
        // The first call only puts the portraits at their starting offsets and enters phase 1.
        Display_Front_Message(c.type, 10);
        EXPECT_FLOAT_EQ(sprite[TALK_LEFT].x, -1.0f - c.left_out) << c.what;
        EXPECT_FLOAT_EQ(sprite[TALK_RIGHT].x, 0.44f + c.right_out) << c.what;
        EXPECT_EQ(hud_sequence, 1);
        int calls = 0;
        // The cap of 1000 calls makes a stuck slide fail instead of hanging. The clock is not
        // moved here, so the slide advances only by the frame-time argument.
        while (hud_sequence == 1 && calls < 1000) {
            Display_Front_Message(c.type, 10);
            ++calls;
        }
        EXPECT_EQ(hud_sequence, 2) << c.what;
        // About 600 ms at 10 ms a call, a little more as the slide eases.
        EXPECT_GE(calls, 55) << c.what;
        EXPECT_LE(calls, 75) << c.what;
        EXPECT_FLOAT_EQ(sprite[TALK_LEFT].x, -1.0f);
        EXPECT_FLOAT_EQ(sprite[TALK_RIGHT].x, 0.44f);
    }
}

TEST_F(TalkTest, FrameTimeIsClamped) {
    // A long stall slides as far as a 10 ms tick; under 1 ms counts as 1.
    struct {
        int f_rate;
        float as;
    } cases[] = {{250, 10}, {101, 10}, {100, 100}, {0, 1}, {-40, 1}, {1, 1}};
    for (const auto& c : cases) {
        Visit();
        Display_Front_Message(30, 10);
        const float start = sprite[TALK_LEFT].x;
        Display_Front_Message(30, c.f_rate);
        const float moved = sprite[TALK_LEFT].x - start;
        // Expected move is the clamped time × cos(0.001) × 0.56 / 600. For f_rate 250 that is 10 ×
        // 0.56 / 600, about 0.00933.
        EXPECT_NEAR(moved, c.as * std::cos(0.001f) * 0.56f / 600, 1e-6) << c.f_rate;
    }
}

TEST_F(TalkTest, MissingOrFlatPortraitStillOpensAndTimesOut) {
    struct {
        const char* what;
        int sprites;
        float left_width;
    } cases[] = {{"no portraits", 2, 0.56f}, {"zero width", 8, 0.0f}, {"no right portrait", 5, 0.56f}};
    for (const auto& c : cases) {
        Visit();
        no_sprites = c.sprites;
        sprite[TALK_LEFT].width = c.left_width;
        const talk_run r = Run(30);
        EXPECT_TRUE(next_scene) << c.what;
        // Type 30 says a single line and then leads to scene 8, whichever portraits are present.
        EXPECT_EQ(r.lines.size(), 1u) << c.what;
        EXPECT_EQ(scene, 8) << c.what;
        // Visit does not restore these three, so they are put back before the next case.
        scene = 10;
        sprite[TALK_LEFT].width = 0.56f;
        no_sprites = 8;
    }
}

TEST_F(TalkTest, StepsLastByLengthAndSkipEndsOne) {
    Visit();
    while (hud_sequence != 2) Display_Front_Message(30, 10);
    // The first call in phase 2 shows type 30's only line in the upper counter.
    Display_Front_Message(30, 10);
    ASSERT_STREQ(counter[0].word, "Hit_the_enemy^targets_and_win^special_prizes!");
    const int len = (int)std::strlen(counter[0].word);
    EXPECT_EQ(debriefing_timer, TimerNow() + 100 * len);
    EXPECT_FLOAT_EQ(counter[0].alpha, 1);
    EXPECT_FLOAT_EQ(counter[0].x, -0.2f);
    EXPECT_FLOAT_EQ(counter[0].y, 0.56f);
    EXPECT_FLOAT_EQ(counter[0].width, 0.016f);
    EXPECT_FLOAT_EQ(counter[0].height, 0.048f);
    // A new line flashes its box for 50 ms, then the box is shown whole.
    EXPECT_TRUE(msg_fx);
    EXPECT_EQ(msg_fx_timer, TimerNow() + 50);
    EXPECT_FLOAT_EQ(sprite[TALK_UPPER_BOX].alpha, 0.5f);
    // Clearing msg_fx ends the flash without waiting out msg_fx_timer, so the next call draws the
    // box whole.
    msg_fx = false;
    Display_Front_Message(30, 10);
    EXPECT_FLOAT_EQ(sprite[TALK_UPPER_BOX].alpha, 1);
    EXPECT_FLOAT_EQ(sprite[TALK_LOWER_BOX].alpha, 0);
    // The clock now equals the deadline exactly and the step still holds, so a step ends only once
    // its deadline is passed.
    Clock_Fake_Advance(100 * len);
    Display_Front_Message(30, 10);
    EXPECT_EQ(text_queue, 1) << "not before its time is up";
    // A skip click ends the step on the next call.
    skip_text = true;
    Display_Front_Message(30, 10);
    EXPECT_FALSE(skip_text);
    // Type 30 has one line, so skipping it ends the screen and asks for episode 1, scene 8.
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 8);

    // A short line shows two seconds.
    Visit();
    // Run is not used here, so next_scene from the first part is cleared by hand.
    next_scene = false;
    shop_intro_type = 1;  // the card collector's farewell: one short line
    while (hud_sequence != 2) Display_Front_Message(36, 10);
    Display_Front_Message(36, 10);
    ASSERT_STREQ(counter[0].word, "C-come_back^soon!");
    // "C-come_back^soon!" is 17 characters, so 100 ms each gives 1700 ms, which is raised to the
    // 2000 ms floor.
    EXPECT_EQ(debriefing_timer, TimerNow() + 2000);
}

TEST_F(TalkTest, ChoiceWaitsThenAnswerStartsItsBranch) {
    // The clerk's choice is only offered while global_objects[17] is 0.
    global_objects[17] = 0;
    Visit();
    // Up to the choice: three lines, then nothing while it waits.
    talk_run r = Run(50, 0, 200);
    EXPECT_TRUE(r.offered);
    EXPECT_FALSE(next_scene) << "the choice waits";
    EXPECT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(text_queue, TALK_CHOICE);
    EXPECT_FLOAT_EQ(sprite[TALK_ACCEPT].alpha, 1);
    EXPECT_FLOAT_EQ(sprite[TALK_DECLINE].alpha, 1);
    // No line is shown while the accept and decline buttons are up.
    EXPECT_STREQ(counter[0].word, "");
    skip_text = true;
    Display_Front_Message(50, 10);
    EXPECT_TRUE(skip_text) << "a skip is ignored while the choice waits";
    skip_text = false;
    // Accept: the accepted branch from its first step.
    decision = 1;
    text_queue = 0;
    Display_Front_Message(50, 10);
    EXPECT_EQ(text_queue, 1);
    EXPECT_STREQ(counter[0].word, "Oh_thank_you!");
    EXPECT_FLOAT_EQ(sprite[TALK_ACCEPT].alpha, 0);
    r = Run(50);
    EXPECT_EQ(global_objects[17], 2);
    EXPECT_EQ(episode, 3);
    EXPECT_EQ(scene, 19);
    EXPECT_EQ(current_spawn, 1);
    // Declining leaves the task untaken.
    global_objects[17] = 0;
    Visit();
    r = Run(50, 2);
    EXPECT_TRUE(r.offered);
    // Five lines: the three before the choice and two from the decline branch.
    EXPECT_EQ(r.lines.size(), 5u);
    EXPECT_EQ(global_objects[17], 0);
}

TEST_F(TalkTest, NothingRunsOnceTheNextSceneIsAsked) {
    // A screen that ended may lead to another talk scene; until that one is
    // loaded no conversation steps over the old screen's sprites.
    Visit();
    Run(30);
    ASSERT_TRUE(next_scene);
    // Forces phase 2 while next_scene is still set from the run above, as if a talk scene came
    // next before loading.
    hud_sequence = 2;
    text_queue = 0;
    Display_Front_Message(63, 10);
    EXPECT_EQ(text_queue, 0);
    EXPECT_STREQ(counter[0].word, "");
    EXPECT_EQ(new_mission, -1);
}

TEST_F(TalkTest, ConversationThatNeverEndsItselfStillEnds) {
    Visit();
    episode = 1;
    scene = 153;
    const talk_run r = Run(88);
    // Eight lines and at least 100 calls: after the lines run out the screen keeps stepping once
    // per call until it ends by itself.
    EXPECT_EQ(r.lines.size(), 8u);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 3);
    EXPECT_EQ(scene, 43);
    // About a hundred steps: one per call once the lines have run out.
    EXPECT_GE(r.calls, 100);
}

TEST_F(TalkTest, NoTalkScreenLeadsBackToItself) {
    // Every screen of the table ends within bounded calls and never asks
    // for its own scene again (that would replay it forever); the episode-4
    // pages step on by themselves.
    for (int ep : {1, 4})
        for (int sc = 0; sc < 200; ++sc) {
            // Zero from Talk_Type_Of means the scene has no talk screen.
            const int type = Talk_Type_Of(ep, sc);
            if (!type) continue;
            // Each scene starts again from the fixture state, so flags written by one screen
            // cannot redirect the next.
            SetUp();
            episode = ep;
            scene = sc;
            Level = -1;
            // Every choice is accepted, and 3000 calls is the bound on any screen ending.
            const talk_run r = Run(type, 1, 3000);
            ASSERT_TRUE(next_scene) << type;
            // When done is set the destination is not checked, and this case skips TearDown.
            if (done) continue;  // the closing screen ends the program
            if (ep == 1) {
                EXPECT_FALSE(episode == 1 && scene == sc) << "type " << type;
            } else {
                EXPECT_EQ(episode, 4) << "type " << type;
            }
            TearDown();
        }
    SetUp();
    // So is a type that has no conversation at all.
    episode = 1;
    scene = 10;
    // Type 99 has no rows: no lines, at least 100 empty steps, then the camp at episode 2, scene
    // 0.
    const talk_run r = Run(99);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_GE(r.calls, 100);
    EXPECT_EQ(episode, 2);
    EXPECT_EQ(scene, 0) << "the camp";
}

// ---- Conversations against the story ------------------------------------------------------

struct story_case {
    const char* what;
    int type;
    std::function<void()> setup;
    int answer;
    int lines;                // lines said
    int episode, scene;       // where it leads
    // -100 marks current_spawn as unchecked; an episode of -1 likewise leaves the destination
    // unchecked.
    int spawn;                // -100: not checked
    // Runs only when the line count matched, so fixed indexes into r.lines stay in range.
    std::function<void(const talk_run&)> check;
};

// Puts an item type and its value into one inventory slot.
void Carry(int slot, int type, int value) {
    player_inv[slot] = type;
    player_inv_value[slot] = value;
}

TEST_F(TalkTest, ConversationsReadAndWriteTheStory) {
    const story_case cases[] = {
        {"dealer, first visit, 50 gold", 16, [] { current_gold = 0, Carry(0, ITEM_GOLD, 50); }, 1, 6, 1, 4, 1,
         [](const talk_run& r) {
             EXPECT_TRUE(r.offered);
             // With at least 50 gold the third line asks the question; 49 gold gets no offer and
             // three lines.
             EXPECT_EQ(r.lines[2], "You_in_or^out_boy?");
             EXPECT_EQ(global_objects[64], 1);
         }},
        {"dealer, 49 gold", 16, [] { current_gold = 0, Carry(0, ITEM_GOLD, 49); }, 1, 3, 2, 0, 14,
         [](const talk_run& r) {
             EXPECT_FALSE(r.offered);
             EXPECT_EQ(global_objects[64], 1);
         }},
        {"dealer, later, declined", 16, [] { global_objects[64] = 1, current_gold = 3, Carry(3, ITEM_GOLD, 80); }, 2,
         2, 2, 0, 14, [](const talk_run& r) { EXPECT_TRUE(r.offered); }},
        {"gate soldier, keyboard", 17, [] { CONTROL_SCHEME = 2; }, 0, 7, 1, 118, -100,
         [](const talk_run&) { EXPECT_EQ(new_mission, 3); }},
        {"gate soldier, knife click", 17, [] { CONTROL_SCHEME = 1; }, 0, 7, 1, 139, -100, nullptr},
        {"collector, cards 14 and 3", 36, [] { global_objects[61] = 1, Carry(2, ITEM_CARD, 14), Carry(5, ITEM_CARD, 3); },
         0, 1, 1, 18, -100,
         [](const talk_run& r) {
             EXPECT_EQ(r.lines[0], "AHH,_I_s-see_you^found_some^new_c-cards!");
             EXPECT_EQ(card_page, 1);
         }},
        {"collector, act 3 first", 36, [] { current_act = 3, global_objects[61] = 1; }, 0, 3, 1, 18, -100,
         [](const talk_run&) { EXPECT_EQ(global_objects[70], 1); }},
        {"collector, first leave", 36, [] { shop_intro_type = 1; }, 0, 1, 2, 0, 13,
         [](const talk_run&) { EXPECT_EQ(global_objects[61], 1); }},
        {"dog found", 41, [] { global_objects[1] = 1; }, 0, 5, 2, 0, 14,
         [](const talk_run& r) {
             EXPECT_EQ(r.lines[3], "(Received_Patches^card!)");
             EXPECT_EQ(global_objects[2], 1);
         }},
        {"dog still lost", 41, [] {}, 0, 4, 2, 0, 14, [](const talk_run&) { EXPECT_EQ(global_objects[2], 0); }},
        {"trader, thanks", 46, [] { shop_intro_type = 1, global_objects[62] = 1, purchased = 1; }, 0, 1, 2, 0, 12,
         [](const talk_run& r) {
             EXPECT_EQ(purchased, 0);
             EXPECT_EQ(skip_level_shop, 1);
             bool thanks = false;
             // The thanks may be any row of type 46, branch 6, so the first line is compared with
             // each of them.
             for (int k = 0; k < Talk_Count(46, 6); ++k) thanks |= r.lines[0] == Talk_Row(46, 6, k)->line;
             EXPECT_TRUE(thanks) << r.lines[0];
         }},
        {"trader, act 2 news", 46, [] { current_act = 2; }, 0, 3, 1, 7, -100,
         [](const talk_run&) { EXPECT_EQ(global_objects[68], 1); }},
        {"armourer, rank", 48, [] { global_objects[63] = 1, player_rank = 7; }, 0, 2, 1, 30, -100,
         [](const talk_run& r) { EXPECT_EQ(r.lines[0], "At_rank_7^these_are^your_available^upgrades."); }},
        {"armourer, leaving", 48, [] { shop_intro_type = 1; }, 0, 1, 2, 0, 9,
         [](const talk_run&) {
             EXPECT_EQ(global_objects[63], 1);
             EXPECT_EQ(skip_level_tune, 1);
         }},
        {"clerk rewards", 50, [] { global_objects[17] = 1; }, 0, 3, 3, 19, 1,
         [](const talk_run& r) {
             EXPECT_EQ(r.lines[0], "My_ledger!^Thank_you,^Tom!");
             EXPECT_EQ(r.lines[1], "(Received_1000^Gold_Pieces!)");
             EXPECT_EQ(global_objects[17], 3);
         }},
        {"closing thanks", 56, [] {}, 0, 3, -1, -1, -100, [](const talk_run&) { EXPECT_TRUE(done); }},
        {"taunt moves the act", 60, [] {}, 0, 8, 1, 130, -100, [](const talk_run&) { EXPECT_EQ(current_act, 2); }},
        {"Betsy taken", 64, [] { current_act = 3; }, 0, 8, 2, 10, -100,
         [](const talk_run& r) {
             EXPECT_EQ(global_objects[32], 1);
             EXPECT_EQ(r.lines[7], "(I&ll_find_you,^Betsy!_Tom^never_quits!)");
         }},
        {"windmill map", 77, [] { main_mission[14] = 2; }, 0, 8, 1, 135, -100,
         [](const talk_run&) {
             EXPECT_EQ(main_mission[14], 1);
             EXPECT_EQ(new_mission, 24);
             EXPECT_EQ(global_objects[45], 1);
         }},
        {"windmill again", 77, [] { global_objects[45] = 1; }, 0, 3, 1, 135, -100,
         [](const talk_run&) { EXPECT_EQ(new_mission, -1); }},
        {"partner joins", 85, [] { BUDDY_VITALITY = 120, ply_buddy_dead = true; }, 0, 7, 3, 5, 2,
         [](const talk_run& r) {
             EXPECT_EQ(has_buddy, 2);
             EXPECT_EQ(buddy_health, 120);
             EXPECT_FALSE(ply_buddy_dead);
             EXPECT_EQ(r.lines[3], "!\xA7\xBC\xBD\xBE\xA7\xBC\xBD!");
         }},
        {"Biggs at the theatre", 97, [] { main_mission[9] = 2; }, 0, 6, 1, 163, -100,
         [](const talk_run&) { EXPECT_EQ(main_mission[9], 1); }},
        {"Biggs at the theatre, later", 97, [] { main_mission[9] = 1, global_objects[5] = 1; }, 0, 3, 3, 55, 1,
         nullptr},
        {"decoy clears the triggers", 89, [] { global_triggers[4] = 9; }, 0, 7, 3, 47, 1,
         [](const talk_run&) {
             EXPECT_EQ(global_triggers[4], 0);
             EXPECT_EQ(global_objects[44], 1);
         }},
        {"palace with the key", 70, [] { global_objects[36] = 1; }, 0, 2, 3, 48, 1,
         [](const talk_run& r) { EXPECT_EQ(r.lines[0], "You_have_it,^Tom!"); }},
        {"follower", 101, [] {}, 0, 6, 2, 13, 16, [](const talk_run&) { EXPECT_EQ(new_mission, 30); }},
    };
    for (const story_case& c : cases) {
        // Each case starts from the fixture state and ends with TearDown.
        SetUp();
        c.setup();
        const talk_run r = Run(c.type, c.answer);
        ASSERT_TRUE(next_scene) << c.what;
        EXPECT_EQ((int)r.lines.size(), c.lines) << c.what;
        if (c.episode != -1) {
            EXPECT_EQ(episode, c.episode) << c.what;
            EXPECT_EQ(scene, c.scene) << c.what;
        }
        if (c.spawn != -100) {
            EXPECT_EQ(current_spawn, c.spawn) << c.what;
        }
        // Skipped when the count differs; the count mismatch has already been reported above.
        if (c.check && (int)r.lines.size() == c.lines) c.check(r);
        TearDown();
    }
    // Leaves objects allocated for the framework's TearDown.
    SetUp();
}

// ---- Briefings --------------------------------------------------------------------------------

TEST_F(TalkTest, BetsySendsTheNewcomerToBedFirst) {
    // First visit, with global_objects[60] at 0: Betsy sets it to 2, gives mission 25 and sends
    // the player to camp, spawn 4.
    Run(1);
    EXPECT_EQ(global_objects[60], 2);
    EXPECT_EQ(new_mission, 25);
    EXPECT_EQ(episode, 2);
    EXPECT_EQ(scene, 0);
    EXPECT_EQ(current_spawn, 4);
    Visit();
    // Reset so any second assignment on the next visit would show.
    new_mission = -1;
    const talk_run r = Run(1);
    EXPECT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(new_mission, -1);
}

TEST_F(TalkTest, BetsyClosesTrainingThenOffersTheAntennas) {
    global_objects[60] = 1;
    global_objects[29] = 1;
    current_main = 1;
    main_mission[1] = 1;
    // Declined: the training is closed as 3, and the antenna offer stays open.
    talk_run r = Run(1, 2);
    EXPECT_EQ(main_mission[1], 3);
    EXPECT_TRUE(r.offered);
    EXPECT_EQ(r.lines.size(), 9u) << "7 lines of the offer, 2 of the refusal";
    EXPECT_EQ(main_mission[2], 0) << "declined: offered again next time";
    // Next visit: the same offer from its first line; now accepted with
    // seven grenades carried: none given, a reminder to use them.
    Visit();
    // Seven grenades carried in slot 4 skip the gift; the reminder line is said instead.
    Carry(4, ITEM_GRENADE_INV, 7);
    r = Run(1, 1);
    // The accepted visit opens with row 0 of the antenna offer branch, the same offer as before.
    EXPECT_EQ(r.lines[0], Talk_Row(1, Brief_Branch(2, OFFER), 0)->line);
    EXPECT_TRUE(Said(r, "You_have_plenty^of_grenades."));
    EXPECT_FALSE(Said(r, "(Received^Grenades!)"));
    EXPECT_EQ(main_mission[2], 2);
    EXPECT_EQ(current_main, 2);
    EXPECT_EQ(new_mission, 10);
    EXPECT_EQ(global_objects[29], 1);
    // The camp return: the antenna job's cut scene first.
    EXPECT_EQ(episode, 1);
    // The camp return goes first to scene 121, the antenna cut scene, and marks
    // global_objects[95].
    EXPECT_EQ(scene, 121);
    EXPECT_EQ(global_objects[95], 1);
}

TEST_F(TalkTest, BetsyHandsGrenadesToTheUntrained) {
    global_objects[60] = 1;
    current_main = 2;
    main_mission[1] = 3;
    // Cleared first, so cash_sfx being true afterwards comes from the grenade gift.
    cash_sfx = false;
    const talk_run r = Run(1);
    EXPECT_FALSE(r.offered) << "accepted at once";
    // ASSERT guards the index 7 read below.
    ASSERT_EQ(r.lines.size(), 9u);
    EXPECT_EQ(r.lines[7], "(Received_Grenades!)");
    EXPECT_TRUE(cash_sfx);
    EXPECT_EQ(main_mission[2], 2);
    EXPECT_EQ(global_objects[29], 1);
}

TEST_F(TalkTest, BunkerReminderCountsWhatIsLeft) {
    global_objects[60] = 1;
    main_mission[1] = main_mission[2] = 3;
    main_mission[3] = 2;
    current_main = 3;
    on_course = 1;
    // global_objective[0] and [2] mark the two bunkers taken. With both taken the counting step is
    // silent, giving 5 lines instead of 6.
    struct {
        int taken0, taken2;
        const char* second;  // nullptr: the step says nothing
    } cases[] = {{0, 0, "Recapture_the_two^large_bunkers^on_the_beach^front."},
                 {1, 0, "Recapture_the_last^remaining_bunker^on_the_beach^front."},
                 {0, 1, "Recapture_the_last^remaining_bunker^on_the_beach^front."},
                 {1, 1, nullptr}};
    for (const auto& c : cases) {
        Visit();
        global_objective[0] = (char)c.taken0;
        global_objective[2] = (char)c.taken2;
        // The bunkers' cut scene is marked as seen before each visit.
        global_objects[4] = 1;  // the bunkers' cut scene was seen
        const talk_run r = Run(1);
        ASSERT_EQ(r.lines.size(), c.second ? 6u : 5u);
        if (c.second) {
            EXPECT_EQ(r.lines[1], c.second);
        }
        EXPECT_EQ(on_course, 0);
        EXPECT_EQ(new_mission, 2);
    }
}

TEST_F(TalkTest, SergeantStartsTheCourse) {
    current_main = 1;
    main_mission[1] = 2;
    cash_sfx = false;
    // Six lines, with the pistol gift fifth. LinesKeepTheConventions pins type 11, branch 0, at 6
    // rows.
    const talk_run r = Run(11);
    ASSERT_EQ(r.lines.size(), 6u);
    EXPECT_EQ(r.lines[0], "So_YOU&RE^Tom!");
    EXPECT_EQ(r.lines[4], "(Received_Weston^Pistol!)");
    EXPECT_EQ(r.lines[5], "AND_DON&T_FORGET^YOUR_MANUAL!");
    EXPECT_TRUE(cash_sfx);
    EXPECT_EQ(on_course, 1);
    EXPECT_TRUE(show_dummies);
    EXPECT_EQ(global_objects[11], 1);
    EXPECT_EQ(new_mission, 1);
    EXPECT_EQ(global_objective[3], 1);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 119);
    // Back from the course with it done.
    Visit();
    // Mission 1 marked 1 is the course finished; the sergeant then sends the player to episode 3,
    // scene 1, spawn 1.
    main_mission[1] = 1;
    Run(11);
    EXPECT_EQ(global_objects[66], 1);
    EXPECT_EQ(global_objects[29], 1);
    EXPECT_EQ(new_mission, 4);
    EXPECT_EQ(on_course, 0);
    EXPECT_EQ(episode, 3);
    EXPECT_EQ(scene, 1);
    EXPECT_EQ(current_spawn, 1);
}

TEST_F(TalkTest, CaptainPaysForTheSubmarine) {
    current_main = 5;
    main_mission[5] = 1;
    talk_run r = Run(47);
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[1], "(Received_1000^Gold_pieces!)");
    EXPECT_EQ(main_mission[5], 3);
    EXPECT_EQ(current_main, 0);
    EXPECT_EQ(episode, 3);
    EXPECT_EQ(scene, 21);
    EXPECT_EQ(current_spawn, 5);
    // Another commander's mission in hand: one line.
    Visit();
    // A current_main of 8 belongs to another commander, so the captain answers with one line.
    current_main = 8;
    r = Run(47);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], "Finish_your_own^mission_first.");
}

TEST_F(TalkTest, BaldCommanderWorksDownHisList) {
    // Missions 7 to 12 closed leaves mission 13, the train job, as his next offer.
    for (int m = 7; m <= 12; ++m) main_mission[m] = 3;
    talk_run r = Run(66, 1);
    EXPECT_TRUE(r.offered);
    EXPECT_EQ(r.lines[0], "Tom!") << "the train briefing names the player";
    EXPECT_EQ(main_mission[13], 2);
    EXPECT_EQ(current_main, 13);
    EXPECT_EQ(new_mission, 34);
    // With 13 closed he has nothing to say and sends the player to camp.
    Visit();
    main_mission[13] = 3;
    current_main = 0;
    current_act = 3;
    r = Run(66);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(episode, 2);
    EXPECT_EQ(scene, 10);
    EXPECT_EQ(current_spawn, 4);
    // The crate job leads through its cut scene once.
    Visit();
    // Reopening missions 8 to 13 makes mission 8, the crate job, his first offer. Its acceptance
    // passes through scene 151 and marks the cut scene played.
    for (int m = 8; m <= 13; ++m) main_mission[m] = 0;
    r = Run(66, 1);
    EXPECT_EQ(main_mission[8], 2);
    EXPECT_TRUE(has_crate_equipped);
    EXPECT_EQ(scene, 151);
    EXPECT_TRUE(played_crate_cutscene);
}

TEST_F(TalkTest, CaptainBetsyOffersTheFarmlandsAfterTheTrain) {
    main_mission[13] = 3;
    current_main = 0;
    talk_run r = Run(74, 1);
    EXPECT_EQ(main_mission[14], 2);
    EXPECT_EQ(current_main, 14);
    EXPECT_EQ(new_mission, 21);
    Visit();
    main_mission[14] = 3;
    current_main = 0;
    r = Run(74, 1);
    EXPECT_EQ(main_mission[15], 2);
    EXPECT_EQ(new_mission, 22);
    Visit();
    main_mission[15] = 3;
    current_main = 0;
    has_buddy = 2;
    global_objects[36] = 1;
    // The third offer, mission 16, also clears has_buddy and global_objects[36].
    r = Run(74, 1);
    EXPECT_EQ(main_mission[16], 2);
    EXPECT_EQ(has_buddy, 0);
    EXPECT_EQ(global_objects[36], 0);
    EXPECT_EQ(new_mission, 23);
}

TEST_F(TalkTest, CampReturnRules) {
    struct {
        const char* what;
        std::function<void()> setup;
        int episode, scene;
        std::function<void()> check;
    } cases[] = {
        {"plain", [] {}, 2, 0, [] {}},
        {"act 4 camp", [] { current_act = 4; }, 2, 11, [] {}},
        {"bunkers begin", [] { main_mission[3] = 2; }, 1, 159, [] { EXPECT_EQ(global_objects[4], 1); }},
        {"antennas done", [] { main_mission[2] = 1; }, 1, 124,
         [] {
             EXPECT_EQ(main_mission[2], 3);
             EXPECT_EQ(global_objects[97], 1);
         }},
        {"spy job", [] { main_mission[4] = 2; }, 1, 142, [] { EXPECT_EQ(global_objects[3], 1); }},
        {"bunkers closed", [] { main_mission[3] = 3, current_main = 3; }, 1, 147,
         [] { EXPECT_EQ(current_main, 0); }},
    };
    for (const auto& c : cases) {
        SetUp();
        c.setup();
        // Camp_Return is called directly, without a conversation.
        Camp_Return();
        EXPECT_EQ(episode, c.episode) << c.what;
        EXPECT_EQ(scene, c.scene) << c.what;
        c.check();
        TearDown();
    }
    SetUp();
}

TEST_F(TalkTest, LinesKeepTheConventions) {
    // A 15-character name makes the substituted lines as long as the tests make them.
    std::strcpy(player_name, "Abcdefghijklmno");
    for (int i = 0; i < TALK_TEXT_COUNT; ++i) {
        const std::string s = TALK_TEXTS[i].line;
        // Lines use underscores where spaces would be, so any space fails.
        EXPECT_EQ(s.find(' '), std::string::npos) << TALK_TEXTS[i].type << ": " << s;
        char out[sizeof counter[0].word];
        Print_Line(out, sizeof out, TALK_TEXTS[i].line, 123456);
        // Output shorter than size - 1 shows that no line fills counter[0].word, even with the
        // long name and 123456 substituted.
        EXPECT_LT(std::strlen(out), sizeof out - 1);
    }
    // Counts the story relies on (a line at a fixed step carries a gift).
    struct {
        // Each count fixes where a gift line falls; e.g. type 11, branch 0, is 6 rows, with the
        // pistol at index 4.
        int type, branch, n;
    } counts[] = {{1, Brief_Branch(2, EXTRA3), 9}, {11, 0, 6}, {41, 2, 5}, {54, 0, 7}, {67, 0, 9},
                  {77, 0, 8},  {78, 0, 11}, {87, 0, 7}, {97, 0, 6}, {47, Brief_Branch(5, DEBRIEF), 3},
                  {66, Brief_Branch(8, ACCEPTED), 3}, {46, 5, 4}, {46, 6, 10}, {64, 0, 8}};
    for (const auto& c : counts) EXPECT_EQ(Talk_Count(c.type, c.branch), c.n) << c.type << "/" << c.branch;
}

}  // namespace
