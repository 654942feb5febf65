// Medals: the conditions at their totals, one announcement per pass, the
// award kinds, the fireworks show's bursts and their spacing, and the medal
// box on the generated scene (pages, captions, locked layers, the way back).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "game/game.h"
#include "game/scene_load.h"
#include "hud/hud.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/grid_fixture.h"
#include "tests/grid_test.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace grid_fixture;

// A grid world with two gunners of side 1: the player at cell (10, 10) and a buddy two cells to
// his right. ply_id names the player, so every check and award below centres its show on him
// unless a test says otherwise.
class MedalTest : public Grid_Test {
  protected:
    MedalTest() : Grid_Test(20000) {}
    void SetUp() override {
        Grid_Test::SetUp();
        player = Place_Unit(10, 10, unit_type::GUNNER, 1);
        buddy = Place_Unit(12, 10, unit_type::GUNNER, 1);
        ply_id = player;
        // Fixes the game's random sequence, so each run draws the same values.
        Game_Srand(11);
    }
    // Both stay -1 until SetUp places the units.
    int player = -1, buddy = -1;
    // Counts the medals whose entry is exactly 1. For example, entries 0 and 6 set give 2.
    int Won() const {
        int n = 0;
        for (int m = 0; m < GLOBAL_MEDALS; ++m) n += global_medals[m] == 1;
        return n;
    }
};

// Each row starts from a reset game, sets one condition at or just below its total, runs one
// check, and expects either no medal or exactly the listed one.
TEST_F(MedalTest, EachMedalAtItsTotal) {
    struct row {
        const char* what;
        std::function<void()> set;
        // Medal index the row expects, or -1 when the condition must not award anything.
        int medal;  // -1: no medal
    };
    const std::vector<row> rows = {
        {"boot camp survived", [] { global_objects[29] = 1; }, 0},
        {"antennas: mission 2 closed", [] { main_mission[2] = 3; }, 1},
        {"mission 2 only done", [] { main_mission[2] = 1; }, -1},
        {"mission 12 closed", [] { main_mission[12] = 3; }, 16},
        {"mission 13 closed", [] { main_mission[13] = 3; }, 17},
        {"49 knife kills", [] { player_knife_count = 49; }, -1},
        {"50 knife kills", [] { player_knife_count = 50; }, 8},
        {"hidden bunker", [] { global_objects[8] = 1; }, 9},
        {"torches lit on the beach",
         [] { episode = 3, scene = 3, total_light_count = 4, no_lights_on = 4; }, 10},
        {"torches lit elsewhere", [] { episode = 3, scene = 4, total_light_count = 4, no_lights_on = 4; }, -1},
        {"a beach without torches", [] { episode = 3, scene = 3, total_light_count = 0, no_lights_on = 0; }, -1},
        {"bottles smashed", [] { total_no_bottles = 6, bottle_count = 6; }, 11},
        {"no bottles to smash", [] { total_no_bottles = 0, bottle_count = 3; }, -1},
        {"village crows", [] { Level = level_id::LVL_TOWN, total_crow_count = 5, crow_kill_count = 5; }, 20},
        {"a village without crows", [] { Level = level_id::LVL_TOWN, total_crow_count = 0, crow_kill_count = 0; }, -1},
        {"crows elsewhere", [] { Level = level_id::LVL_CELLAR, total_crow_count = 5, crow_kill_count = 5; }, -1},
        {"the cellar cleared", [] { Level = level_id::LVL_CELLAR, total_cellar_count = 8, cellar_kill_count = 8; }, 21},
        {"an empty cellar", [] { Level = level_id::LVL_CELLAR, total_cellar_count = 0, cellar_kill_count = 0; }, -1},
        {"2499 won at cards", [] { casino_won = 2499; }, -1},
        {"2500 won at cards", [] { casino_won = 2500; }, 22},
        {"the tent furnished", [] { has_all_furniture = true; }, 23},
        {"keiser confronted", [] { global_objects[54] = 1; }, 18},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        // The reset clears the sprite count. Restoring it keeps the player and buddy placed in
        // SetUp inside the counted range, so the show can still find the player.
        const int units = no_sprites;
        test_support::Reset_Game_State();
        no_sprites = units;
        // Set again after the reset, so the award lands on the player.
        ply_id = player;
        r.set();
        Medal_Check();
        // A miss must stay silent. A hit must win one medal, play the firework sound and start the
        // show over the player.
        if (r.medal < 0) {
            EXPECT_EQ(Won(), 0);
            EXPECT_FALSE(firework_sfx);
        } else {
            EXPECT_EQ(Won(), 1);
            EXPECT_EQ(global_medals[r.medal], 1);
            EXPECT_TRUE(firework_sfx);
            EXPECT_EQ(fireworks, player);
        }
    }
}

// Every input the check reads is set at its fullest. The check still must not award the medals
// that only scripts give.
TEST_F(MedalTest, MedalsWonOnlyByScriptsNeverComeFromTheCheck) {
    // Everything the conditions read, at its fullest.
    for (int& m : main_mission) m = 3;
    // Every byte is set to 1, so each entry is non-zero.
    std::memset(global_objects, 1, sizeof global_objects);
    player_knife_count = casino_won = 100000;
    has_all_furniture = true;
    Medal_Check();
    for (int m : {19, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}) EXPECT_EQ(global_medals[m], 0) << m;
    // Medal 7 comes from the check itself (the convoy mission closed), which shows the check did
    // run.
    EXPECT_EQ(global_medals[7], 1);
}

// Closing the convoy mission meets two conditions in a single pass.
TEST_F(MedalTest, TwoMedalsInOnePassGiveOneAnnouncementAndOneShow) {
    main_mission[mission_id::MISSION_CONVOY] = 3;  // medals 6 and 7
    Medal_Check();
    EXPECT_EQ(global_medals[6], 1);
    EXPECT_EQ(global_medals[7], 1);
    EXPECT_EQ(fireworks, player);
    EXPECT_EQ(fireworks_type, award_kind::AWARD_MEDAL);
    int bursts = 0;
    // Drives the show in 5 ms steps until it ends (fireworks back to -1) and counts each new Fx
    // entry as a burst. The 10 s cap stops a show that never ends.
    for (int t = 0; t < 10000 && fireworks != -1; t += 5) {
        const int before = no_fx;
        Do_Fireworks(fireworks);
        bursts += no_fx - before;
        Clock_Fake_Advance(5);
    }
    EXPECT_EQ(bursts, 10) << "one show of ten bursts";
    // Won medals are set again on each pass but never announced again.
    firework_sfx = false;
    Medal_Check();
    EXPECT_FALSE(firework_sfx);
    EXPECT_EQ(fireworks, -1);
}

TEST_F(MedalTest, AwardKindsAnnounceOverTheirUnit) {
    // One award kind, which units exist, which one the show centres on, and whether the medikit
    // sound joins in.
    struct row {
        int type;
        bool with_player, with_buddy;
        int show;  // 0 player, 1 buddy, -1 none
        bool medikit;
    };
    const row rows[] = {
        {award_kind::AWARD_MEDAL, true, true, 0, false},
        {award_kind::AWARD_PROMOTION, true, true, 0, true},
        {award_kind::AWARD_BUDDY_PROMOTION, true, true, 1, false},
        {award_kind::AWARD_MEDAL, false, true, -1, false},
        {award_kind::AWARD_BUDDY_PROMOTION, true, false, -1, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type << " player " << r.with_player << " buddy " << r.with_buddy);
        // An id of -1 stands for an absent unit.
        ply_id = r.with_player ? player : -1;
        p1_buddy = r.with_buddy ? buddy : -1;
        fireworks = -1;
        firework_sfx = medikit_sfx = false;
        Medal_Awarded(r.type);
        EXPECT_TRUE(firework_sfx) << "the sound plays even with nobody to cheer";
        EXPECT_EQ(medikit_sfx, r.medikit);
        EXPECT_EQ(fireworks_type, r.type);
        // Maps show 0 to the player, 1 to the buddy, and anything else to -1 (no show).
        EXPECT_EQ(fireworks, r.show == 0 ? player : r.show == 1 ? buddy : -1);
    }
    // An unknown kind announces nothing.
    firework_sfx = false;
    // Preset to a known kind, so the check can see that the unknown kind 7 leaves it untouched.
    fireworks_type = 1;
    Medal_Awarded(7);
    EXPECT_FALSE(firework_sfx);
    EXPECT_EQ(fireworks_type, 1);
}

TEST_F(MedalTest, FireworksBurstEvery400MsTenTimesAroundTheUnit) {
    const object& s = sprite[player];
    // The six burst patterns: each one's square size and its offset from the unit's x and y.
    const float sides[6] = {0.2f, 0.3f, 0.4f, 0.2f, 0.3f, 0.6f};
    const float dx[6] = {-0.1f, 0, 0.1f, -0.15f, 0.15f, -0.2f};
    const float dy[6] = {0.1f, 0.2f, 0.1f, 0.15f, 0.15f, 0.2f};
    Medal_Awarded(award_kind::AWARD_MEDAL);
    std::vector<int> at;
    for (int t = 0; t < 6000; t += 5) {
        firework_sfx = false;
        const int before = no_fx;
        Do_Fireworks(fireworks);
        // Only the first call, at t = 0, must play the sound.
        if (t == 0) {
            EXPECT_TRUE(firework_sfx) << "the show opens with its sound";
        }
        // A grown Fx count marks a burst, and the newest entry is that burst.
        if (no_fx > before) {
            at.push_back(TimerNow());
            const object& e = Fx[no_fx - 1];
            EXPECT_EQ(e.anim, 58);
            EXPECT_EQ(e.priority, 1);
            EXPECT_EQ(e.id, 2);
            // Which pattern it was: the offset tells, the side must match.
            int k = -1;
            for (int p = 0; p < 6; ++p)
                if (std::fabs(e.x - (s.x + dx[p])) < 1e-4f && std::fabs(e.y - (s.y + dy[p])) < 1e-4f) k = p;
            ASSERT_GE(k, 0);
            EXPECT_FLOAT_EQ(e.width, sides[k]);
            EXPECT_FLOAT_EQ(e.height, sides[k]);
            EXPECT_EQ(old_firework, k);
        }
        Clock_Fake_Advance(5);
    }
    ASSERT_EQ(at.size(), 10u);
    // A burst is due only once strictly more than 400 ms have passed. With 5 ms ticks the first
    // such tick is 405 ms later, giving bursts at 0, 405, 810 ms and so on.
    for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 405) << "strictly past 400 ms, in 5 ms ticks";
    // Once the tenth burst is done, the show's unit, count and timer are all back to rest.
    EXPECT_EQ(fireworks, -1);
    EXPECT_EQ(fireworks_count, 0);
    EXPECT_EQ(fireworks_timer, 0);
}

TEST_F(MedalTest, AnAwardDuringAShowKeepsItsCount) {
    Medal_Awarded(award_kind::AWARD_MEDAL);
    // Bursts fall at 0, 405, 810 and 1215 ms, so 1300 ms holds exactly four.
    for (int t = 0; t < 1300; t += 5) {  // four bursts
        Do_Fireworks(fireworks);
        Clock_Fake_Advance(5);
    }
    ASSERT_EQ(fireworks_count, 4);
    p1_buddy = buddy;
    // The new award moves the show onto the buddy, but the four bursts already shown still count
    // toward the ten.
    Medal_Awarded(award_kind::AWARD_BUDDY_PROMOTION);
    EXPECT_EQ(fireworks, buddy);
    EXPECT_EQ(fireworks_count, 4);
    // A scene load ends it.
    Reset_Camp_Scene();
    EXPECT_EQ(fireworks, -1);
    EXPECT_EQ(fireworks_count, 0);
    EXPECT_EQ(fireworks_timer, 0);
}

TEST_F(MedalTest, AShowAroundAUnitThatIsGoneEnds) {
    // One id past the sprite table, one past the live sprites, and one negative. Each must end the
    // show at once without a burst.
    for (int gone : {MAX_SPRITES, no_sprites + 5, -7}) {
        fireworks = gone;
        fireworks_count = 3;
        const int before = no_fx;
        Do_Fireworks(fireworks);
        EXPECT_EQ(no_fx, before) << gone;
        EXPECT_EQ(fireworks, -1);
        EXPECT_EQ(fireworks_count, 0);
    }
}

// Award_Medal returns true for any valid index, even one already won, but it announces only the
// first win.
TEST_F(MedalTest, ScriptsWinAMedalOnce) {
    EXPECT_TRUE(Award_Medal(32));
    EXPECT_EQ(global_medals[32], 1);
    EXPECT_TRUE(firework_sfx);
    firework_sfx = false;
    EXPECT_TRUE(Award_Medal(32));
    EXPECT_FALSE(firework_sfx) << "won already";
    // Indices outside the medal table are refused.
    for (int m : {-1, 36, 48, 1000}) EXPECT_FALSE(Award_Medal(m)) << m;
}

// ---- The medal box on its generated scene ---------------------------------------------
struct MedalBoxTest : ::testing::Test {
    // Medal box tests drive the generated medals scene directly. They skip when its data file has
    // not been generated.
    test_support::Box_Recorder boxes;
    scene_fixture::Played_Tree tree;
    // The fake clock starts at 30000 ms, so timers measured from zero already lie in the past.
    test_support::Fake_Clock clock{30000};
    void SetUp() override {
        if (!std::filesystem::exists("scene/episode1/scene24.dat")) GTEST_SKIP() << "run kestrove_gen first";
        test_support::Reset_Game_State();
        const char* error = "";
        ASSERT_TRUE(tree.Open("medals", &error)) << error;
    }
    void TearDown() override {
        tree.Close();
        test_support::Reset_Game_State();
    }
    void Load(int page) {
        // The page is set before loading, so the scene opens on that page.
        medal_page = page;
        episode = 1;
        scene = 24;
        ASSERT_TRUE(LoadScene(1, 24, true));
        ASSERT_EQ(game_mode, game_mode_code::front);
    }
    void Tick() {
        // Advances the fake clock and the medal screen by the same 5 ms, keeping the two in step.
        Clock_Fake_Advance(5);
        Run_Medals(5);
    }
    void Point_At(int i) {
        // Puts the mouse at the centre of the sprite's box, with w and z as the box's corner.
        mouseX = sprite[i].w + sprite[i].box_width / 2;
        mouseY = sprite[i].z + sprite[i].box_height / 2;
    }
    // A point that lies off every sprite.
    void Point_Away() { mouseX = mouseY = -50; }
};

TEST_F(MedalBoxTest, WonMedalsOfThePageShowAndCaptionsTellNameOrTask) {
    // As these tests pair them, medal = (page − 1) × 12 + slot. So page 2 slot 0 is medal 12, and
    // page 3 slot s is medal 24 + s.
    global_medals[12] = 1;  // page 2 slot 0
    global_medals[0] = 1;   // page 1 slot 0
    current_act = 2;
    Load(2);
    Tick();
    const int slot0 = Medal_Slot_Sprite(0);
    EXPECT_EQ(sprite[slot0].anim, Medal_Won_Anim(0));
    EXPECT_EQ(sprite[Medal_Slot_Sprite(1)].anim, 0) << "a place without its medal keeps the scene's look";
    Point_At(slot0);
    radio_sfx = false;
    Tick();
    EXPECT_STREQ(counter[5].word, "BRONZE^STAR");
    EXPECT_EQ(counter[5].length, 1);
    EXPECT_TRUE(msg_left);
    EXPECT_TRUE(radio_sfx);
    radio_sfx = false;
    Tick();
    // The radio sound plays only on the tick the hover begins.
    EXPECT_FALSE(radio_sfx) << "once per hover";
    Point_Away();
    Tick();
    EXPECT_STREQ(counter[5].word, "");
    // Not won: its task.
    global_medals[12] = 0;
    Load(2);
    Tick();
    EXPECT_NE(sprite[slot0].anim, Medal_Won_Anim(0));
    Point_At(slot0);
    Tick();
    EXPECT_STREQ(counter[5].word, "-NO_MEDAL-^Deliver^the^ammunition!");
    EXPECT_EQ(counter[5].length, 4);
    // Every slot of page 3 names its own medal's task.
    Load(3);
    for (int slot = 0; slot < MEDAL_SLOTS; ++slot) {
        Point_At(Medal_Slot_Sprite(slot));
        Tick();
        EXPECT_STREQ(counter[5].word, Medal_Task(24 + slot)) << slot;
    }
}

TEST_F(MedalBoxTest, LayersOpenWithTheActs) {
    struct row {
        int act;
        bool two_open, three_open;
    };
    const row rows[] = {{1, false, false}, {2, true, false}, {3, true, true}, {4, true, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.act);
        current_act = r.act;
        Load(1);
        // Read before the first tick: once its act opens it, the button's picture moves two ids
        // on.
        const int locked_two = sprite[16].id;
        Tick();
        EXPECT_EQ(sprite[16].id, r.two_open ? locked_two + 2 : locked_two) << "layer two's unlocked look";
        const struct {
            int sprite, page;
            bool open;
            const char* caption;
        } buttons[] = {{15, 1, true, "Layer^One"},
                       {16, 2, r.two_open, "Layer^Two"},
                       {17, 3, r.three_open, "Layer^Three"}};
        for (const auto& b : buttons) {
            SCOPED_TRACE(b.sprite);
            // Reloaded for each button, so an earlier click's page change does not carry over.
            Load(1);
            Tick();
            Point_At(b.sprite);
            click_sfx = false;
            mouseleft = true;
            Tick();
            EXPECT_STREQ(counter[5].word, b.open ? b.caption : "Locked");
            EXPECT_EQ(counter[5].length, b.open ? 1 : 0);
            EXPECT_TRUE(click_sfx);
            EXPECT_FALSE(mouseleft) << "the click is used up";
            // An open layer reloads the box on its page. A locked one leaves the scene and page 1
            // untouched.
            EXPECT_EQ(next_scene, b.open);
            EXPECT_EQ(medal_page, b.open ? b.page : 1);
            if (b.open) {
                EXPECT_EQ(scene, 24);
            }
            next_scene = false;
        }
    }
}

TEST_F(MedalBoxTest, ReturnGoesBackToTheTentOrTheHouseOnce) {
    for (int act : {1, 3, 4}) {
        SCOPED_TRACE(act);
        current_act = act;
        Load(1);
        Tick();
        // Sprite 1 is the way back. Hovering it lights it (anim 1) and shows where it leads.
        Point_At(1);
        switch_n_sfx = false;
        Tick();
        EXPECT_STREQ(counter[5].word, act == 4 ? "Return^to_House" : "Return^to_Tent");
        EXPECT_FALSE(msg_left);
        EXPECT_EQ(sprite[1].anim, 1);
        mouseleft = true;
        Tick();
        EXPECT_TRUE(next_scene);
        EXPECT_EQ(episode, 1);
        // Act 4 leads to the house, scene 170. The earlier acts lead to the tent, scene 25.
        EXPECT_EQ(scene, act == 4 ? 170 : 25);
        EXPECT_TRUE(switch_n_sfx);
        EXPECT_FALSE(mouseleft);
        EXPECT_FALSE(sprite[1].grab_switch) << "the button is spent";
        next_scene = false;
        // Puts the box back as the current scene, so a second click shows whether the spent button
        // fires again.
        scene = 24;
        mouseleft = true;
        Tick();
        EXPECT_FALSE(next_scene);
        mouseleft = false;
    }
}

TEST_F(MedalBoxTest, APageOutsideTheBoxShowsTheFirst) {
    // Medals 0 and 12 are both slot 0 of their pages, so the slot looks won on either page.
    // medal_page is what tells which page was opened.
    global_medals[0] = 1;
    global_medals[12] = 1;
    for (int page : {0, 4, -2, 99}) {
        Load(page);
        Tick();
        EXPECT_EQ(medal_page, 1) << page;
        EXPECT_EQ(sprite[Medal_Slot_Sprite(0)].anim, Medal_Won_Anim(0));
    }
}

}  // namespace
