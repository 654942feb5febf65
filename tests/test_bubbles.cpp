/*
 * Tests the speech bubble. Display_Message picks a row from the bubble table by message id and
 * game state and writes it into counter[4].word. It also sets the bubble's deadline, alpha and
 * width, and decides whether a new speaker may take over from the current one. Help_Limits then
 * places the bubble over the dialog_active sprite, or closes it when that speaker is dying. The
 * fixture builds four sprites by hand on a fake clock, so deadlines can be compared exactly, and
 * each test reads the globals these calls leave behind.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "camp/camp.h"
#include "game/game.h"
#include "hud/dialogue_local.h"
#include "hud/hud.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace message_id;
using hud_index::HUD_MESSAGE;

// Indices into sprite[] as SetUp builds them; only these four exist (no_sprites = 4), and the
// player is sprite 0.
constexpr int PLAYER = 0, SOLDIER = 1, SIGN = 2, DOG_SPRITE = 3;
// Byte strings compared with table rows exactly as they stand.
const std::string CURSE = "!\xA7\xBC\xBD\xBE\xA7\xBC\xBD!";
const std::string CURSE2 = "!\xBD\xBC\xBD\xBE\xA7\xBC\xBD!";

class BubbleTest : public ::testing::Test {
  protected:
    // The clock starts at 5000 ms and moves only when a test advances it, so TimerNow() plus an
    // expected duration gives an exact deadline.
    test_support::Fake_Clock fake_clock{5000};
    void SetUp() override {
        // Reset comes before allocation so no global from an earlier test leaks into this one; a
        // failed allocation aborts the test here.
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        hud_no_sprites = MAX_HUD;
        no_sprites = 4;
        for (int i : {PLAYER, SOLDIER}) sprite[i].type = object_kind::UNT;
        sprite[SIGN].type = object_kind::OBJ;
        sprite[DOG_SPRITE].type = object_kind::UNT;
        // Sprite i sits at x = 0.1*i with y 0.2, width 0.2 and height 0.3; the placement test's
        // numbers come from SOLDIER at x 0.1.
        for (int i = 0; i < 4; ++i) {
            sprite[i].x = 0.1f * i;
            sprite[i].y = 0.2f;
            sprite[i].width = 0.2f;
            sprite[i].height = 0.3f;
        }
        ply_id = PLAYER;
        // The home box: with no valid speaker, the bubble stays at message_x, message_y.
        message_x = 0.5f;
        message_y = -0.4f;
        message_width = 0.6f;
        message_height = 0.2f;
        // counter[4] is the text slot; its width sets how far the text is indented from the
        // bubble's left edge.
        counter[4].width = 0.01f;
        counter[4].height = 0.03f;
        camX = camY = 0;
        new_mission = -1;
        ply_had_died = false;
        ply_dead = false;
        no_of_pints = 0;
        std::memset(time_objective, 0, sizeof time_objective);
        current_act = 1;
        std::strcpy(player_name, "Tom");
        // A fixed seed makes the picks from random sets repeat from run to run.
        Game_Srand(7);
    }
    // Frees what SetUp allocated; the tests that loop SetUp/TearDown over cases call SetUp once
    // more at the end so this has a live allocation to free.
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    std::string Word() const { return counter[4].word; }
    // Clears the slot and old_message first so the repeat guard cannot hold back the line; an
    // empty result means nothing was written.
    std::string Say(int index, int message) {
        counter[4].word[0] = 0;
        old_message = -1;
        Display_Message(index, message);
        return Word();
    }
};

// The deadline is 100 ms per character with a 2000 ms floor: 8 characters give 800, raised to
// 2000, while 42 give 4200. An 8-character line also gets half of message_width (0.3); the longer
// ones get the full 0.6.
TEST_F(BubbleTest, BubbleLastsByItsLengthAndHalvesWhenShort) {
    struct {
        const char* name;
        int message;
        int length, ms;
        float width;
    } cases[] = {
        {"", LEVEL, 8, 2000, 0.3f},                                  // "RANK_UP!"
        {"", MSG_ACCOMPLISHED, 21, 2100, 0.6f},                      // 21 characters
        {"", MSG_ALIEN, 35, 3500, 0.6f},                             // no name: 35 characters
        {"Alexandra", MSG_ALIEN, 42, 4200, 0.6f},                    // seven letters of nine
    };
    for (const auto& c : cases) {
        std::strcpy(player_name, c.name);
        const int now = TimerNow();
        Say(PLAYER, c.message);
        EXPECT_EQ(message_length, c.length) << c.message << " " << Word();
        EXPECT_EQ(dialog_timer, now + c.ms) << c.message;
        EXPECT_FLOAT_EQ(hud[HUD_MESSAGE].width, c.width) << c.message;
        EXPECT_FLOAT_EQ(hud[HUD_MESSAGE].alpha, 0.99f);
        EXPECT_EQ(dialog_active, PLAYER);
        // Zeroing the deadline puts the previous bubble past its deadline, so the next case starts
        // afresh.
        dialog_timer = 0;
    }
    // The name is cut to seven letters by the line's conversion, so "Alexandra" prints as
    // "Alexand".
    EXPECT_EQ(Word(), "G-Good_Luck!_Alexand.^We&re_all_behind_ye!");
}

// Placement by length: at 23 characters the bubble sits at the speaker's top (k = 1.0); from 24 to
// 48 it rises to 1.2 times the height; from 49 it drops back to 1.0 and grows to
// message_height/1.5. For example, length 24 gives y = -0.1 + 0.2 + 0.3*1.2 = 0.46.
TEST_F(BubbleTest, PlacementFollowsTheSpeakerByLength) {
    // (length, speaker-height factor, bubble height).
    struct {
        int length;
        float k, height;
    } cases[] = {{23, 1.0f, 0.1f}, {24, 1.2f, 0.1f}, {48, 1.2f, 0.1f}, {49, 1.0f, 0.2f / 1.5f}};
    camX = 0.05f;
    camY = -0.1f;
    for (const auto& c : cases) {
        dialog_active = SOLDIER;
        message_length = c.length;
        msg_offset = false;
        hud[HUD_MESSAGE].width = 0.4f;
        Help_Limits();
        const object& s = sprite[SOLDIER];
        const object& b = hud[HUD_MESSAGE];
        EXPECT_FLOAT_EQ(b.y, camY + s.y + s.height * c.k) << c.length;
        // The bubble is centred on the speaker: 0.05 + 0.1 + 0.1 - 0.2 (half of 0.4) = 0.05.
        EXPECT_FLOAT_EQ(b.x, camX + s.x + s.width / 2 - 0.2f) << c.length;
        EXPECT_FLOAT_EQ(b.height, c.height) << c.length;
        // The text starts four slot widths inside the bubble's left edge.
        EXPECT_FLOAT_EQ(counter[4].x, b.x + 4 * counter[4].width);
    }
    // A short shout is pushed right by 2/7 of the bubble's width.
    msg_offset = true;
    Help_Limits();
    // The shift is width/3.5, which is 0.4/3.5 ≈ 0.114, i.e. 2/7 of the bubble.
    EXPECT_FLOAT_EQ(hud[HUD_MESSAGE].x, camX + sprite[SOLDIER].x + sprite[SOLDIER].width / 2 - 0.2f + 0.4f / 3.5f);
}

// While its deadline runs, a repeated id neither rewrites the slot nor moves the deadline; the
// loop checks this every 5 ms for 2000 ms.
TEST_F(BubbleTest, SameMessageIsNotRestartedUntilItsDeadline) {
    Display_Message(PLAYER, RESCUE);
    const std::string first = Word();
    const int deadline = dialog_timer;
    ASSERT_FALSE(first.empty());
    for (int t = 0; t < 2000; t += 5) {
        Clock_Fake_Advance(5);
        Display_Message(PLAYER, RESCUE);
        ASSERT_EQ(dialog_timer, deadline) << "restarted at " << t;
        ASSERT_EQ(Word(), first);
    }
    // Past the deadline the same id starts again.
    Clock_Fake_Advance(deadline - TimerNow() + 1);
    Display_Message(PLAYER, RESCUE);
    // The restarted bubble again gets at least the 2000 ms floor.
    EXPECT_GE(dialog_timer, TimerNow() + 2000);
}

// A unit's message cannot replace the player's bubble, but old_message still becomes the unit's
// id. The player's own id is then no longer the last one, so repeating it restarts the bubble: the
// deadline lands 10 ms later because the clock moved 10 ms.
TEST_F(BubbleTest, UnitCannotCutIntoThePlayersRemark) {
    Display_Message(PLAYER, LEVEL);
    const int deadline = dialog_timer;
    Display_Message(SOLDIER, MSG_CHARGE);
    EXPECT_EQ(Word(), "RANK_UP!") << "the shout is dropped";
    EXPECT_EQ(dialog_active, PLAYER);
    EXPECT_EQ(old_message, MSG_CHARGE) << "but remembered";
    // So the player's own running id now starts again.
    Clock_Fake_Advance(10);
    Display_Message(PLAYER, LEVEL);
    EXPECT_EQ(dialog_timer, deadline + 10);
    // A sign is no unit: it replaces the player's bubble at once.
    Display_Message(SIGN, STATUE);
    EXPECT_EQ(dialog_active, SIGN);
    EXPECT_EQ(Word(), "A_fine_statue.^Shame_about_the^pigeons.");
    // And a unit replaces any bubble that is not the player's.
    Display_Message(SOLDIER, MSG_HELPME);
    EXPECT_EQ(dialog_active, SOLDIER);
    EXPECT_EQ(Word(), "HELP!!!");
    EXPECT_TRUE(msg_offset);
}

// For an index outside the sprites the line is still written, but no speaker is recorded, so
// Help_Limits leaves the bubble at its home box.
TEST_F(BubbleTest, IndicesOutsideTheSpritesHaveNoSpeaker) {
    for (int index : {-1, MAX_SPRITES, MAX_SPRITES + 1, 999, 100000}) {
        EXPECT_EQ(Say(index, LEVEL), "RANK_UP!") << index;
        EXPECT_EQ(dialog_active, -1) << index;
        EXPECT_EQ(displaying_message, -1) << index;
        // It waits at its home box; the placement leaves it there.
        Help_Limits();
        EXPECT_FLOAT_EQ(hud[HUD_MESSAGE].x, message_x);
        EXPECT_FLOAT_EQ(hud[HUD_MESSAGE].y, message_y);
    }
}

// Ids beyond the table, and ids with no rows (11, 35, 54, 70, 156), write nothing, so the slot
// keeps "old". The call returns the id it was given, and the bubble's alpha is still set.
TEST_F(BubbleTest, MessageIdsOutsideTheTableShowNoLine) {
    // Ids come from scene files (a sign's score): any value is safe.
    for (int message : {0, -1, -5000, 181, 1000, 1 << 30, 11, 35, 54, 70, 156}) {
        std::strcpy(counter[4].word, "old");
        old_message = -1;
        EXPECT_EQ(Display_Message(SIGN, message), message);
        EXPECT_EQ(Word(), "old") << message;
        EXPECT_FLOAT_EQ(hud[HUD_MESSAGE].alpha, 0.99f) << "the bubble still opens";
    }
}

TEST_F(BubbleTest, DeadPlayerOrOpenBoxShowsNothing) {
    // Case 0 is a dead player and case 1 is an open quit box. Either way no line is written and
    // alpha stays 0, yet displaying_message and old_message are updated as for a shown message.
    for (int which = 0; which < 2; ++which) {
        ply_dead = which == 0;
        quit_active = which == 1;
        hud[HUD_MESSAGE].alpha = 0;
        EXPECT_EQ(Say(SIGN, STATUE), "");
        EXPECT_FLOAT_EQ(hud[HUD_MESSAGE].alpha, 0);
        EXPECT_EQ(displaying_message, SIGN) << "the call still counts";
        EXPECT_EQ(old_message, STATUE);
    }
}

// When the speaker's status is STATUS_DYING, Help_Limits clears the speaker, the alpha and the
// text, and sets the deadline to now. The sign is an OBJ, so its status is not checked.
TEST_F(BubbleTest, DyingSpeakerClosesTheBubble) {
    Display_Message(SOLDIER, STATUE);
    ASSERT_EQ(dialog_active, SOLDIER);
    sprite[SOLDIER].status = unit_status::STATUS_DYING;
    Help_Limits();
    EXPECT_EQ(dialog_active, -1);
    EXPECT_FLOAT_EQ(hud[HUD_MESSAGE].alpha, 0);
    EXPECT_EQ(Word(), "");
    EXPECT_EQ(dialog_timer, TimerNow());
    // A sign never dies.
    sprite[SIGN].status = unit_status::STATUS_DYING;
    Display_Message(SIGN, LEVEL);
    Help_Limits();
    EXPECT_EQ(dialog_active, SIGN);
}

// Each case runs on fresh state through SetUp and TearDown; a null line means the call wrote
// nothing and "held" survives.
TEST_F(BubbleTest, LinesByStoryState) {
    struct state_case {
        const char* what;
        int message;
        std::function<void()> setup;
        const char* line;  // nullptr: no line (the slot keeps what it held)
    };
    const state_case cases[] = {
        {"greeting", HELLO, [] {}, "Hello!_Report_in^at_HQ,_soldier."},
        {"after a fall", HELLO, [] { ply_had_died = true; }, "So_sleeping_beauty^awakens."},
        {"medic, rank 1", MEDIC, [] { player_rank = 1; }, "When_you_need_healing^just_come_see_me.."},
        {"subs done", TOOMANY, [] { global_side_objective[0] = global_side_objective[1] = 1; },
         "That_takes_care_of^the_submarines!"},
        {"one sub", TOOMANY, [] { global_side_objective[0] = 1; }, "Another_one_bites_the^dust!"},
        {"no sub", TOOMANY, [] {}, nullptr},
        {"fuel dump", TOOMANY, [] { current_act = 2; }, "The_fuel_dump^is_cleared."},
        {"spy job", SUCCESS, [] { current_main = 5; }, "I_should_report_back_to^summer_camp."},
        {"gardens", SUCCESS, [] { current_main = 11; }, "The_gardens_are^cleared!"},
        {"course", 41, [] { current_main = 1; }, "Take_that_obstacle^course!"},
        {"nothing on", 41, [] { current_main = 0; }, "Tally_ho!"},
        {"odd mission", 41, [] { current_main = 9; }, nullptr},
        {"knife, mouse", KNIFE, [] { CONTROL_SCHEME = 0; }, "INFO!_Press_the_SPACE^BAR_to_use_the_knife."},
        {"knife, click", KNIFE, [] { CONTROL_SCHEME = 1; },
         "INFO!_Walk_close_to_an^enemy_then_Left-Click_on^him_to_use_the_knife."},
        {"locked", MSG_LOCKED, [] {}, "No_surprise_here..^It&s_locked."},
        {"unlocked", MSG_LOCKED, [] { global_objective[3] = 1; }, nullptr},
        {"gate, no papers", MSG_GATEGUY, [] { current_main = 1; }, "No_passage^without_papers!"},
        {"gate, closed", MSG_GATEGUY, [] { current_main = 1, main_mission[1] = 3; }, nullptr},
        {"ten left", SIGHT, [] { enemy_count = 10; }, "Ten_left!"},
        {"eleven left", SIGHT, [] { enemy_count = 11; }, nullptr},
        {"curse", MSG_SWEARING, [] {}, "!\xA7\xBC\xBD\xBE\xA7\xBC\xBD!"},
        {"puffing", RANK, [] { current_main = 1; }, "(PUFF...PANT..PUFF..)"},
    };
    for (const state_case& c : cases) {
        SetUp();
        c.setup();
        std::strcpy(counter[4].word, "held");
        old_message = -1;
        Display_Message(SIGN, c.message);
        EXPECT_EQ(Word(), c.line ? c.line : "held") << c.what;
        TearDown();
    }
    // Allocates again so the fixture's own TearDown has objects to free.
    SetUp();
}

// A RELOAD hint sets the pick-up sound flag; an ordinary line such as LEVEL leaves it clear.
TEST_F(BubbleTest, HintsClick) {
    pick_up_sfx = false;
    Say(PLAYER, RELOAD);
    EXPECT_TRUE(pick_up_sfx);
    pick_up_sfx = false;
    Say(PLAYER, LEVEL);
    EXPECT_FALSE(pick_up_sfx);
}

// In every case START clears ply_had_died. After a fall, new_mission keeps its value (11); in the
// other cases it ends at -1, even when it held 20 and the level's own line was shown.
TEST_F(BubbleTest, LevelStartLine) {
    struct start_case {
        const char* what;
        std::function<void()> setup;
        const char* line;  // nullptr: any line of the random set
        int new_mission_after;
    };
    const start_case cases[] = {
        {"after a fall", [] { ply_had_died = true, new_mission = 11; }, "Blimey!_That_was_close!", 11},
        {"sub pen", [] { Level = level_id::LVL_SUB_PEN; }, "Your_going_down_tin_can!", -1},
        {"windmill", [] { Level = level_id::LVL_WINDMILL; }, "Where_are_the^prisoners?", -1},
        {"tent", [] { Level = level_id::LVL_SUB_PEN, global_objects[60] = 2; }, nullptr, -1},
        {"mission given", [] { Level = level_id::LVL_SUB_PEN, new_mission = 11; },
         "Alright!_Better_rescue^the_professor_bloke.", -1},
        {"key without line", [] { Level = level_id::LVL_SUB_PEN, new_mission = 20; }, "Your_going_down_tin_can!", -1},
        {"lost on the way", [] { current_main = 1, new_mission = 5; }, "I_know_where_I&m^going....I_think?", -1},
        {"no missions", [] { current_main = 3, new_mission = 5; }, "I_should_probably^do_some_missions.", -1},
        {"Biggs missing", [] { Level = level_id::LVL_BASEMENT_B, main_mission[14] = 2; }, nullptr, -1},
    };
    for (const start_case& c : cases) {
        SetUp();
        c.setup();
        const std::string said = Say(PLAYER, START);
        if (c.line) {
            EXPECT_EQ(said, c.line) << c.what;
        }
        EXPECT_EQ(new_mission, c.new_mission_after) << c.what;
        EXPECT_FALSE(ply_had_died) << c.what;
        TearDown();
    }
    SetUp();
    // The tent worry and the basements pick from their own sets.
    global_objects[60] = 2;
    const std::string tent = Say(PLAYER, START);
    bool from_tent = false;
    for (int k = 0; k < Bubble_Count(START, BK_START_TENT); ++k) from_tent |= tent == Bubble_Row(START, BK_START_TENT, k);
    EXPECT_TRUE(from_tent) << tent;
    global_objects[60] = 0;
    Level = level_id::LVL_BASEMENT_C;
    main_mission[14] = 2;
    const std::string biggs = Say(PLAYER, START);
    bool from_biggs = false;
    for (int k = 0; k < Bubble_Count(START, BK_START_BIGGS); ++k)
        from_biggs |= biggs == Bubble_Row(START, BK_START_BIGGS, k);
    EXPECT_TRUE(from_biggs) << biggs;
    // At night slot 5 of the random set speaks of the night.
    Level = 0;
    main_mission[14] = 0;
    daytime = true;
    bool night = false, day = false;
    for (int k = 0; k < 400; ++k) {
        const std::string s = Say(PLAYER, START);
        night |= s == "Nice_night_for_a_stroll!";
        day |= s == "Nice_day_for_a_stroll!";
    }
    EXPECT_TRUE(night);
    EXPECT_FALSE(day);
}

// Speaking to the dog makes the player answer, starts the dog's all_timer 400 ms ahead and plays
// the bark. With ply_id = -1, nothing is written, the dog stays the speaker and there is no bark.
TEST_F(BubbleTest, DogBarksAndThePlayerSpeaks) {
    bark_sfx = false;
    const int now = TimerNow();
    EXPECT_EQ(Say(DOG_SPRITE, MSG_DOG), "Nice_doggy...");
    EXPECT_EQ(dialog_active, PLAYER);
    EXPECT_EQ(sprite[DOG_SPRITE].all_timer, now + 400);
    EXPECT_TRUE(bark_sfx);
    // With no player there is no line, and the bubble sits over the dog.
    ply_id = -1;
    bark_sfx = false;
    EXPECT_EQ(Say(DOG_SPRITE, MSG_DOG), "");
    EXPECT_EQ(dialog_active, DOG_SPRITE);
    EXPECT_FALSE(bark_sfx);
}

// Scene 38 marks time_objective[1], 39 marks [2] and 40 would mark [3]. Asking again at a post
// already supplied gives the "someone else" line instead.
TEST_F(BubbleTest, CrateDeliveryHappensEvenWhenTheBubbleIsDropped) {
    scene = 38;
    has_crate_equipped = true;
    cash_sfx = false;
    EXPECT_EQ(Say(SOLDIER, MSG_RESUPPLY), "Just_in_time!^We_were_nearly_out.");
    EXPECT_EQ(time_objective[1], 1);
    EXPECT_TRUE(cash_sfx);
    EXPECT_EQ(Say(SOLDIER, MSG_RESUPPLY), "I_should_resupply^someone_else_and_fast!");
    // The next post delivers while the player is talking: no bubble, but
    // the delivery counts.
    scene = 39;
    cash_sfx = false;
    // The player's bubble is running, so the unit's bubble is dropped; the delivery and its sound
    // still happen.
    Display_Message(PLAYER, LEVEL);
    Display_Message(SOLDIER, MSG_RESUPPLY);
    EXPECT_EQ(Word(), "RANK_UP!");
    EXPECT_EQ(time_objective[2], 1);
    EXPECT_TRUE(cash_sfx);
    // Without the crate (the player's bubble has closed).
    displaying_message = -1;
    has_crate_equipped = false;
    EXPECT_EQ(Say(SOLDIER, MSG_RESUPPLY), "I_should_resupply^someone_else_and_fast!");
    scene = 40;
    EXPECT_EQ(Say(SOLDIER, MSG_RESUPPLY), "Where_did_I_leave^that_crate?");
    EXPECT_EQ(time_objective[3], 0);
}

TEST_F(BubbleTest, EveryPintCounts) {
    // The repeat guard keeps a single bubble, but every call still adds a pint.
    for (int k = 0; k < 5; ++k) Display_Message(PLAYER, MSG_DANCER1);  // one bubble, five calls
    EXPECT_EQ(no_of_pints, 5);
}

TEST_F(BubbleTest, TableSizesAndConventions) {
    // Maps each id to the number of rows in its random set.
    const std::map<int, int> random_sets = {
        {16, 10}, {17, 10},  {26, 16},  {30, 11},  {31, 11},  {32, 31},  {60, 10},  {61, 6},   {66, 2},
        {67, 5},  {68, 5},   {71, 10},  {72, 4},   {74, 7},   {94, 2},   {102, 12}, {103, 4},  {121, 6},
        {133, 10}, {147, 5}, {159, 6},  {160, 35}, {161, 12}, {162, 4},  {163, 4},  {164, 2},  {166, 35},
        {167, 12}, {173, 12}, {174, 12}, {176, 12}, {177, 12}, {14, 12}, {85, 7},  {25, 16},
    };
    for (const auto& [id, n] : random_sets) EXPECT_EQ(Bubble_Count(id, BK_ANY), n) << id;
    EXPECT_EQ(Bubble_Row(26, BK_ANY, 10), CURSE);
    EXPECT_EQ(Bubble_Row(26, BK_ANY, 11), CURSE2);
    EXPECT_EQ(Bubble_Row(160, BK_ANY, 8), CURSE);
    EXPECT_EQ(Bubble_Row(166, BK_ANY, 8), CURSE);
    EXPECT_EQ(Bubble_Row(162, BK_ANY, 0), CURSE);
    EXPECT_EQ(std::string(Bubble_Row(START, BK_ANY, 5)), "Nice_day_for_a_stroll!");
    for (int id : {11, 35, 54, 70, 156}) EXPECT_EQ(Bubble_Count(id, BK_ANY), 0) << id;
    const int fixed[] = {9,   10,  13,  21,  22,  23,  24,  27,  28,  29,  36,  37,  40,  48,  49,  51,  56,
                         57,  59,  64,  65,  69,  75,  76,  79,  80,  81,  82,  83,  93,  95,  97,  98,  99,
                         100, 105, 106, 107, 108, 110, 111, 112, 114, 115, 116, 117, 120, 123, 124, 126, 127,
                         128, 131, 132, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 148, 149,
                         150, 151, 152, 153, 154, 157, 165, 168, 169, 170, 171, 172, 175, 178, 179};
    for (int id : fixed) EXPECT_EQ(Bubble_Count(id, BK_ANY), 1) << id;
    // Every line keeps the game's text conventions: no plain spaces.
    for (int i = 0; i < BUBBLE_TEXT_COUNT; ++i) {
        const std::string s = BUBBLE_TEXTS[i].line;
        EXPECT_EQ(s.find(' '), std::string::npos) << BUBBLE_TEXTS[i].id << ": " << s;
        EXPECT_FALSE(s.empty());
    }
    // Every line fits the text slot with the longest name.
    std::strcpy(player_name, "Abcdefghijklmno");
    for (int i = 0; i < BUBBLE_TEXT_COUNT; ++i) {
        char out[sizeof counter[4].word];
        Print_Line(out, sizeof out, BUBBLE_TEXTS[i].line);
        EXPECT_LT(std::strlen(out), sizeof out - 1);
    }
}

// %0.7s prints the player name cut to seven letters, and %i prints the number argument. Any other
// conversion is copied literally. Output is cut to the buffer size including the terminator, so a
// 5-byte buffer holds "Bart". The name is cleared at the end because no fixture resets it.
TEST(PrintLine, NameNumberAndBounds) {
    std::strcpy(player_name, "Bartholomew");
    char out[64];
    Print_Line(out, sizeof out, "Hi_%0.7s,_rank_%i!", 12);
    EXPECT_STREQ(out, "Hi_Barthol,_rank_12!");
    // Other conversions are printed as they stand, never formatted.
    Print_Line(out, sizeof out, "%s%n%x%%");
    EXPECT_STREQ(out, "%s%n%x%%");
    char tiny[5];
    Print_Line(tiny, sizeof tiny, "%0.7s_is_long");
    EXPECT_STREQ(tiny, "Bart");
    player_name[0] = 0;
}

}  // namespace
