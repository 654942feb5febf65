// The level-up page (purchases, locks, tooltips, the points row and the
// experience bar), the statistics screen and the tent's statistics page
// (their columns, the rank titles, km against ft, the way back).
#include <gtest/gtest.h>

#include <string>

#include "camp/camp.h"
#include "game/game.h"
#include "hud/hud.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/levelup_local.h"
#include "scripts/scripts.h"
#include "scripts/scripts_local.h"
#include "sound/sound.h"
#include "tests/camp_screen_fixture.h"
#include "tests/test_support.h"
#include "world/codes.h"
#include "world/world.h"

namespace {

using camp_fixture::Camp_Screen_Test;

// ---- Level-up page ------------------------------------------------------------------------
struct LevelUpTest : Camp_Screen_Test {
    // The page is set before Load, because the load reads it. Without a buddy, page 1 falls back
    // to 0.
    void Enter(int page) {
        levelup_page = page;
        Load(1, 141);
    }
    void Tick() {
        Clock_Fake_Advance(10);
        Run_Scripts(10);
    }
};

TEST_F(LevelUpTest, APurchaseTakesOnePointPerClickWithinTheRules) {
    struct row {
        const char* what;
        int points, level;
        // The heart being bought is what makes the regeneration icon open.
        bool unlock;  // the heart is bought, so the regeneration icon is open
        int icon;
        int* skill;
        bool buys;
        const char* caption;
    };
    const row rows[] = {
        {"no points", 0, 0, true, 6, &st_heart, false, "Increase^max_life_by^10HP!"},
        {"level 3", 2, 3, true, 6, &st_heart, false, "MAXIMUM^REACHED"},
        {"locked", 2, 0, false, 9, &st_regen, false, "Locked."},
        {"open tier", 2, 0, true, 9, &st_regen, true, "Regenerate^health._1HP^every^1.5_Seconds!"},
        {"level 2", 2, 2, true, 6, &st_heart, true, "Increase^max_life_by^20HP!"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        has_buddy = 2;
        level_up_points = r.points;
        // For the heart rows, the following assignment overwrites this, so unlock only matters for
        // the regeneration rows.
        st_heart = r.unlock ? 1 : 0;
        st_regen = 0;
        *r.skill = r.level;
        Enter(0);
        Tick();
        Point_At(r.icon);
        place_sfx = false;
        // Pointing at the icon and then setting mouseleft stands for a click on it.
        mouseleft = true;
        const int before = *r.skill;
        Tick();
        EXPECT_STREQ(counter[5].word, r.caption);
        EXPECT_EQ(*r.skill, before + (r.buys ? 1 : 0));
        EXPECT_EQ(level_up_points, r.points - (r.buys ? 1 : 0));
        EXPECT_EQ(place_sfx, r.buys);
        // A purchase clears mouseleft. A refused click leaves it set.
        EXPECT_EQ(mouseleft, !r.buys) << "only a purchase takes the click";
        // A second tick with the button state unchanged must not buy again.
        Tick();
        EXPECT_EQ(*r.skill, before + (r.buys ? 1 : 0)) << "one purchase per click";
        // The button is released so the next row starts without a click.
        mouseleft = false;
    }
}

TEST_F(LevelUpTest, ATierOpensOnTheTickAfterItsPrerequisiteIsBought) {
    level_up_points = 3;
    Enter(0);
    Tick();
    EXPECT_EQ(sprite[9].id, LEVELUP_LOCKED_SLOT);
    Point_At(6);
    mouseleft = true;
    Tick();
    EXPECT_EQ(st_heart, 1);
    // The prerequisite is checked before the purchase in the same tick, so slot 9 unlocks, showing
    // texture 19, only one tick later.
    EXPECT_EQ(sprite[9].id, LEVELUP_LOCKED_SLOT) << "still locked in the buying tick";
    Tick();
    EXPECT_EQ(sprite[9].id, 19);
    EXPECT_EQ(sprite[6].anim, 1) << "the row shows the level";
}

TEST_F(LevelUpTest, WithoutABuddyTheHeroPageShows) {
    has_buddy = 0;
    buddy_level_up_points = 4;
    level_up_points = 0;
    Enter(1);
    // Asking for the buddy page with has_buddy at 0 lands on page 0, with sprite 17 hidden.
    EXPECT_EQ(levelup_page, 0);
    EXPECT_EQ(sprite[17].alpha, 0.0f);
    Tick();
    // Sprite 15's anim shows the points on the page: 0 for the hero here, 4 for the buddy below.
    EXPECT_EQ(sprite[15].anim, 0) << "the hero's points";
    // With a buddy his page has his textures and points.
    has_buddy = 2;
    Enter(1);
    Tick();
    EXPECT_EQ(sprite[15].anim, 4);
    EXPECT_EQ(sprite[7].id, 29);
    EXPECT_EQ(sprite[18].anim, 1);
    Point_At(18);
    buddy_rank = 3;
    Tick();
    EXPECT_STREQ(counter[5].word, "BUDDY^Rank_3");
}

TEST_F(LevelUpTest, ReturnAndPageButtonsAskForTheirScenes) {
    has_buddy = 2;
    stats_episode = 2;
    stats_scene = 9;
    Enter(0);
    Tick();
    // The page button reloads scene 141 on page 1 and leaves mouseleft set for the scene change.
    Click(17);
    Tick();
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(scene, 141);
    EXPECT_EQ(levelup_page, 1);
    EXPECT_TRUE(in_stats);
    EXPECT_TRUE(mouseleft) << "left for the scene change";
    Enter(0);
    Tick();
    // in_stats is cleared first, so the check below proves the return button sets it. The return
    // goes to stats_episode 2, scene 9.
    in_stats = false;
    Click(1);
    Tick();
    EXPECT_STREQ(counter[5].word, "Return^to_game");
    EXPECT_EQ(episode, 2);
    EXPECT_EQ(scene, 9);
    EXPECT_TRUE(in_stats);
}

TEST(LevelUpRules, PointsRowAndExperienceBarStayInRange) {
    const struct {
        int points, row;
    } rows[] = {{0, 0}, {5, 5}, {LEVELUP_POINT_ROWS - 1, LEVELUP_POINT_ROWS - 1}, {500, LEVELUP_POINT_ROWS - 1}, {-3, 0}};
    for (const auto& r : rows) EXPECT_EQ(Points_Row(r.points), r.row) << r.points;
    const struct {
        int exp, threshold;
        float width;
    } bars[] = {{0, 100, 0}, {100, 100, 0.8f}, {50, 100, 0.4f}, {300, 100, 0.8f}, {-5, 100, 0}, {10, 0, 0.8f}, {0, 0, 0}};
    for (const auto& b : bars)
        EXPECT_NEAR(Experience_Bar_Width(b.exp, b.threshold, 0.8f), b.width, 1e-6f) << b.exp << "/" << b.threshold;
}

TEST(LevelUpRules, TheChainsUnlockFromTheirPreviousTier) {
    // Each tier-2 or tier-3 icon names the icon one tier below in its chain.
    const struct {
        int icon, below;
    } chains[] = {{9, 6}, {10, 9}, {11, 7}, {12, 11}, {13, 8}, {14, 13}};
    for (const auto& c : chains) {
        const levelup_icon* icon = nullptr;
        // The last icon whose sprite matches is kept. Its prerequisite is an index into
        // LEVELUP_ICONS, not a sprite number.
        for (const levelup_icon& i : LEVELUP_ICONS)
            if (i.sprite == c.icon) icon = &i;
        ASSERT_NE(icon, nullptr);
        ASSERT_GE(icon->prerequisite, 0);
        EXPECT_EQ(LEVELUP_ICONS[icon->prerequisite].sprite, c.below) << c.icon;
    }
}

// ---- Statistics pages -----------------------------------------------------------------------
struct StatsText : ::testing::Test {
    // The state is reset on both sides, so the globals these tests set do not reach other tests.
    void SetUp() override { test_support::Reset_Game_State(); }
    void TearDown() override { test_support::Reset_Game_State(); }
};

TEST_F(StatsText, TimeIsPaddedAndGoldIsZeroWithoutAStack) {
    const struct {
        int h, m, s;
        const char* time;
    } rows[] = {{1, 5, 7, "Game_time^_01:05:07"}, {12, 30, 45, "Game_time^_12:30:45"}, {9, 10, 9, "Game_time^_09:10:09"}};
    // A negative gold value prints as 0. Hours, minutes and seconds are padded to two digits:
    // 9:10:09 prints 09:10:09.
    current_gold = -1;
    player_kill_count = 3;
    player_death_count = 2;
    for (const auto& r : rows) {
        player_hours = r.h;
        player_minutes = r.m;
        player_seconds = r.s;
        char text[256];
        Stats_Left_Column(text, sizeof text, false);
        EXPECT_EQ(std::string(text), std::string("Gold^_0^Kill_count^_3^Times_died^_2^") + r.time);
        Stats_Left_Column(text, sizeof text, true);
        // Passing true adds the G after the gold amount.
        EXPECT_EQ(std::string(text).substr(0, 9), "Gold^_0G^");
    }
}

TEST_F(StatsText, WalkedInFeetBelowAUnitElseInKm) {
    player_crate_count = 4;
    player_knife_count = 1;
    char text[256];
    player_miles = 0;
    player_walked = 250;
    // With player_miles at 0, the walk prints in feet. With 2 miles and 1640, it prints as 2.5km,
    // and true appends FONT_PERCENT after the completion.
    Stats_Right_Column(text, sizeof text, 50, false);
    EXPECT_STREQ(text, "Crates^_4^Knived^_1^Walked^_250ft^Complete^_50");
    player_miles = 2;
    player_walked = 1640;
    Stats_Right_Column(text, sizeof text, 7, true);
    EXPECT_EQ(std::string(text), std::string("Crates^_4^Knived^_1^Walked^_2.5km^Complete^_7") + FONT_PERCENT);
}

TEST_F(StatsText, RankTitles) {
    const struct {
        int rank;
        const char* title;
    } rows[] = {{0, "Grunt"},  {1, "Grunt"},      {2, "Private"}, {5, "Private"}, {6, "Sargeant"}, {13, "Lieutenant"},
                {14, "Captain"}, {21, "Colonel"}, {22, "Major"},   {29, "General"}, {30, ""},       {-1, ""}};
    for (const auto& r : rows) EXPECT_STREQ(Rank_Title(r.rank), r.title) << r.rank;
}

TEST_F(StatsText, TheStatisticsScreenCountsAndCompletes) {
    const struct {
        int secrets, medals, cards, complete;
    } rows[] = {{4, 12, 12, 100}, {4, 5, 5, 50}, {0, 0, 0, 0}};
    for (const auto& r : rows) {
        // Secrets are counted from flags 0 to 3. Medals are counted from 0 to 11. A card counts
        // when its value is 3. Medal 20 lies past the counted range.
        for (int k = 0; k < 4; ++k) global_objects[k] = k < r.secrets;
        for (int k = 0; k < 12; ++k) global_medals[k] = k < r.medals;
        for (int k = 0; k < 12; ++k) global_cards[k] = k < r.cards ? 3 : 0;
        global_medals[20] = 1;  // beyond the counted ones
        player_rank = 31;
        Run_Stats(10);
        const std::string want = "Secrets^_" + std::to_string(r.secrets) + " of 4^Medals^_" + std::to_string(r.medals) +
                                 " of 12^Cards^_" + std::to_string(r.cards) + " of 12^Rank^";
        EXPECT_EQ(std::string(counter[1].word), want);
        const std::string right = counter[2].word;
        // All counted gives 100 percent, while 4 secrets with 5 medals and 5 cards gives 50. The
        // right column sits at x 0.48, fully shown.
        EXPECT_NE(right.find("Complete^_" + std::to_string(r.complete) + FONT_PERCENT), std::string::npos) << right;
        EXPECT_EQ(counter[2].x, 0.48f);
        EXPECT_EQ(counter[2].alpha, 1.0f);
    }
    player_rank = 5;
    Run_Stats(10);
    EXPECT_NE(std::string(counter[1].word).find("Rank^_Private"), std::string::npos);
}

TEST_F(StatsText, TheTentPageCountsFurnitureMedalsAndItsScore) {
    // The count of 22 is printed even though it passes the 20 in the text.
    for (int k = 0; k < 22; ++k) tent_objects[k] = 2;  // may pass the "of 20"
    global_medals[0] = 1;   // weight 1
    global_medals[2] = 1;   // weight 5
    global_medals[19] = 7;  // weight 5, any non-zero counts
    global_medals[30] = 1;  // not on this page
    casino_won = 150;
    player_rank = 5;
    Tent_Stats_Page(10);
    EXPECT_STREQ(counter[1].word, "Furniture^_22 of 20^Medals^_3 of 24^Casino^_150G^Rank^(5)Private");
    // The score is the furniture count plus the medal weights: 22 + 1 + 5 + 5 = 33, the value the
    // right column shows.
    EXPECT_FLOAT_EQ(complete_rate, 22 + 1 + 5 + 5);
    EXPECT_NE(std::string(counter[2].word).find("Complete^_33"), std::string::npos);
}

struct StatsScreenTest : Camp_Screen_Test {};

TEST_F(StatsScreenTest, ReturnButtonsLeadBack) {
    stats_episode = 3;
    stats_scene = 16;
    // Scene 52 is the statistics screen. Its button 1 leads back to stats_episode 3, scene 16 and
    // consumes the click.
    Load(1, 52);
    Click(1);
    Run_Stats(10);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 3);
    EXPECT_EQ(scene, 16);
    EXPECT_TRUE(in_stats);
    EXPECT_FALSE(mouseleft);
    for (int act : {1, 4}) {
        current_act = act;
        Load(1, 26);
        fade = 1;
        // Hovering button 1 on scene 26 shows the caption and plays the radio sound. The later
        // click goes to scene 170 in act 4 and to 25 otherwise.
        Point_At(1);
        radio_sfx = false;
        Run_Scripts(10);
        EXPECT_STREQ(counter[5].word, act == 4 ? "Return^to_House" : "Return^to_Tent");
        EXPECT_TRUE(radio_sfx);
        mouseleft = true;
        Run_Scripts(10);
        EXPECT_TRUE(next_scene);
        EXPECT_EQ(scene, act == 4 ? 170 : 25);
        EXPECT_FALSE(mouseleft);
    }
}

}  // namespace
