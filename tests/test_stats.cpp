// The player's numbers: maximum health, defence, bonuses, experience and
// ranks, healing, and a new game's set-up with its profile.
#include <filesystem>
#include <vector>

#include "camp/camp.h"
#include "net/net.h"
#include "tests/player_fixture.h"
#include "tests/test_scene_files.h"

using namespace item_kind;
using Stats = player_fixture::Player;

// Each case rebuilds the gear and checks PLY_VITALITY. The numbers give 60 with nothing and ten
// more per heart level (60, 70, 80). The prize adds 40 on top of heart 3 with level-4 fire boxers
// (125 to 165). Plain boxers, or a defence medal, leave 60. stat_vitality follows the heart alone,
// whatever is worn.
TEST_F(Stats, MaximumHealthFromHeartBoxersMedalAndThePrize) {
    struct {
        const char* what;
        int heart, boots_variant, boots_level;  // variant -1: no boxers
        int medal_kind, medal_value;            // kind -1: no medal
        bool prize;
        int vitality;
    } cases[] = {
        {"nothing", 0, -1, 0, -1, 0, false, 60},
        {"heart 1", 1, -1, 0, -1, 0, false, 70},
        {"heart 2", 2, -1, 0, -1, 0, false, 80},
        {"heart 3, boxers at level 4", 3, armour_variant::ARMOUR_FIRE, 4, -1, 0, false, 125},
        {"and the card prize", 3, armour_variant::ARMOUR_FIRE, 4, -1, 0, true, 165},
        {"plain boxers give nothing", 0, armour_variant::ARMOUR_PLAIN, 4, -1, 0, false, 60},
        {"a life medal of 10", 0, armour_variant::ARMOUR_GOLD, 1, medal_bonus::MEDAL_BONUS_LIFE, 10, false, 77},
        {"a defence medal does nothing here", 0, -1, 0, medal_bonus::MEDAL_BONUS_DEFENSE, 10, false, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the slots are emptied here. current_boot and current_medal keep the slot numbers an
        // earlier case set, so the later cases without boxers or a medal also rely on an emptied
        // slot not counting.
        Empty_Inventory();
        st_heart = c.heart;
        // Global slot 90 holds the card prize flag; ANewGameStartsFromTheDefaults checks that a
        // new game clears it.
        global_objects[90] = c.prize ? 1 : 0;
        if (c.boots_variant >= 0) {
            Give(4, ITEM_BOOTS_INV, c.boots_variant, c.boots_level);
            current_boot = 4;
        }
        if (c.medal_kind >= 0) {
            Give(5, ITEM_MEDAL_INV, c.medal_value, c.medal_kind);
            current_medal = 5;
        }
        Calculate_Stats();
        EXPECT_EQ(PLY_VITALITY, c.vitality);
        EXPECT_EQ(stat_vitality, Heart_Vitality(c.heart));
    }
}

TEST_F(Stats, DefenceBonusesAndFirepower) {
    // The barbed helmet, the regeneration medal and the gun are worn through the current_* slot
    // numbers set right after each Give. The stats read the gear only through those numbers.
    Give(0, ITEM_HELMET_INV, armour_variant::ARMOUR_BARBED, 2);
    current_helmet = 0;
    Give(1, ITEM_MEDAL_INV, 50, medal_bonus::MEDAL_BONUS_REGENERATE);
    current_medal = 1;
    Give_Gun(2, ITEM_MACHINE, machine_model::MACHINE_HALBERD, 3, 0);
    current_weapon = 3;
    st_gold = 3;
    st_exp = 2;
    st_ice = 2;
    st_buddy_heart = 3;
    Calculate_Inventory();
    Calculate_Stats();
    EXPECT_EQ(PLY_DEFENSE, 6);
    // The medal's value is 50, but PLY_REGENERATE comes out at 35, so the medal's value is capped.
    EXPECT_EQ(PLY_REGENERATE, 35) << "regeneration tops out";
    EXPECT_EQ(PLY_GOLD_PERCENT, 25);
    EXPECT_EQ(PLY_XP_PERCENT, 15);
    EXPECT_EQ(PLY_FIREPOWER, 9 + 2);
    EXPECT_EQ(BUDDY_VITALITY, 100);
    EXPECT_FLOAT_EQ(ply_speed, 0.00044f);

    // Off the belt, the helmet and medal count no more; a worn pointer at a
    // slot that no longer holds the item is not read.
    Give(0, ITEM_VALUABLE, valuable_kind::VALUABLE_RUG);
    // current_medal still names slot 1, and current_helmet still names slot 0, which now holds a
    // rug. Both bonuses must drop to 0, so a slot is read only while it still holds the kind of
    // item worn there.
    Clear_Slot(1);
    Calculate_Stats();
    EXPECT_EQ(PLY_DEFENSE, 0);
    EXPECT_EQ(PLY_REGENERATE, 0);

    // The life helmet's special counts while boxers are worn too.
    Give(0, ITEM_HELMET_INV, armour_variant::ARMOUR_LIFE, 0, 1);
    Give(6, ITEM_BOOTS_INV, armour_variant::ARMOUR_PLAIN, 0);
    current_boot = 6;
    st_heart = 0;
    Calculate_Stats();
    EXPECT_EQ(PLY_VITALITY, 63);
    // With st_heart at 0 the base is 60. The life helmet's three extra points appear with
    // current_boot at slot 6 and go when it is -1 (no boxers).
    current_boot = -1;
    Calculate_Stats();
    EXPECT_EQ(PLY_VITALITY, 60);

    // The worked results show the fractions are dropped: 25 percent of 250 is 62.5, giving 62, and
    // 10 percent of 75 is 7.5, giving 7.
    EXPECT_EQ(Plus_Gold_Percent(250), 62);
    EXPECT_EQ(Plus_Life_Percent(75, 10), 7);
}

// Each case gains earned plus a percent bonus. A bonus under one point still gives one: 10 percent
// of 5 is 0.5, giving 6, and 15 percent of 1 gives 2. A 0 percent bonus adds nothing.
TEST_F(Stats, ExperienceBonusesRoundUpToOne) {
    struct {
        int percent, earned, gained;
    } cases[] = {{10, 20, 22}, {10, 5, 6}, {0, 5, 5}, {25, 100, 125}, {15, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << "% of " << c.earned);
        Hero();
        player_experience = 0;
        PLY_XP_PERCENT = c.percent;
        Calculate_Exp(ply_id, c.earned);
        EXPECT_EQ(player_experience, c.gained);
    }
    // The buddy's own skill: 10, 15, 25 percent.
    Buddy(60);
    // PLY_XP_PERCENT does not reach the buddy. At 50 percent, 20 would give 30. Instead
    // st_buddy_stat3 at 2 gives 15 percent, which is 3 points, so the result is 23.
    PLY_XP_PERCENT = 50;
    st_buddy_stat3 = 2;
    Calculate_Exp(p1_buddy, 20);
    EXPECT_EQ(buddy_experience, 23);
}

TEST_F(Stats, APromotionRestartsTheCountAndRaisesTheBar) {
    object& hero = Hero(0, 0, 12);
    player_experience = 740;
    // 740 + 30 = 770 passes the bar of 750. The rank rises to 2 and the 20 over the bar is
    // dropped. The new bar is 750 × 1.25 = 937.5, truncated to 937. The hero is healed to
    // PLY_VITALITY.
    Calculate_Exp(ply_id, 30);
    EXPECT_EQ(player_rank, 2);
    EXPECT_EQ(level_up_points, 1);
    EXPECT_EQ(player_experience, 0) << "the excess is lost";
    EXPECT_EQ(player_exp_level, 937);
    EXPECT_EQ(hero.score, PLY_VITALITY);
    EXPECT_TRUE(promo_sfx);

    // Thresholds from the defaults, one promotion per kill.
    std::vector<int> player_bars, buddy_bars;
    Buddy(60);
    player_rank = buddy_rank = 1;
    player_exp_level = 750;
    buddy_exp_level = 500;
    // Each call pays at least the whole bar, the player's three times over, yet only one rank is
    // gained per call. Each bar is a quarter higher than the last, truncated: 937 × 1.25 = 1171.25
    // gives 1171. The player's bar is capped at 4000 (3570 × 1.25 = 4462.5) and the buddy's at
    // 3000. Ten calls take both from rank 1 to 11.
    for (int k = 0; k < 10; ++k) {
        player_bars.push_back(player_exp_level);
        buddy_bars.push_back(buddy_exp_level);
        Calculate_Exp(ply_id, player_exp_level * 3);
        Calculate_Exp(p1_buddy, buddy_exp_level);
    }
    EXPECT_EQ(player_bars, (std::vector<int>{750, 937, 1171, 1463, 1828, 2285, 2856, 3570, 4000, 4000}));
    EXPECT_EQ(buddy_bars, (std::vector<int>{500, 625, 781, 976, 1220, 1525, 1906, 2382, 2977, 3000}));
    EXPECT_EQ(player_rank, 11);
    EXPECT_EQ(buddy_rank, 11);
    EXPECT_EQ(buddy_level_up_points, 10);
}

// Each case gains 40 against a bar of 30 from rank 27. A promotion leaves 0 experience, and a
// blocked one also ends at 0. So the top rank, a dead unit and a buddy at no health gain nothing
// at all.
TEST_F(Stats, TheTopRankAndTheDeadGainNothing) {
    struct {
        const char* what;
        void (*arrange)();
        int player_rank_after, buddy_rank_after;
    } cases[] = {
        {"top ranks", [] { player_rank = buddy_rank = 28; }, 28, 28},
        {"player dead", [] { ply_dead = true; }, 27, 28},
        {"buddy at no health", [] { sprite[p1_buddy].score = 0; }, 28, 27},
        {"buddy dead", [] { ply_buddy_dead = true; }, 28, 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hero();
        Buddy(30);
        player_rank = buddy_rank = 27;
        player_experience = buddy_experience = 0;
        player_exp_level = buddy_exp_level = 30;
        level_up_points = buddy_level_up_points = 0;
        ply_dead = ply_buddy_dead = false;
        // The comma operator runs arrange before the ranks are read. The "top ranks" case thus
        // starts from 28, and its expected level-up points are 0.
        const int player_rank_before = (c.arrange(), player_rank), buddy_rank_before = buddy_rank;
        Calculate_Exp(ply_id, 40);
        Calculate_Exp(p1_buddy, 40);
        EXPECT_EQ(player_rank, c.player_rank_after);
        EXPECT_EQ(buddy_rank, c.buddy_rank_after);
        EXPECT_EQ(level_up_points, c.player_rank_after - player_rank_before);
        EXPECT_EQ(buddy_level_up_points, c.buddy_rank_after - buddy_rank_before);
        EXPECT_EQ(player_experience, 0);
        EXPECT_EQ(buddy_experience, 0);
    }
    // A living player at no health gains but is not promoted.
    Hero(0, 0, 0);
    player_rank = 3;
    player_experience = 0;
    player_exp_level = 30;
    Calculate_Exp(ply_id, 40);
    EXPECT_EQ(player_rank, 3);
    EXPECT_EQ(player_experience, 40);
}

TEST_F(Stats, HealingIsSharedWithALivingBuddyUpToEachMaximum) {
    struct {
        const char* what;
        bool share;
        int index_is_buddy;
        int player_before, buddy_before, player_after, buddy_after;
    } cases[] = {
        {"shared", true, 0, 110, 58, 120, 60},
        {"not shared", false, 0, 100, 40, 115, 40},
        {"to the buddy", false, 1, 100, 40, 100, 55},
        {"a fallen buddy is not healed", true, 0, 100, 0, 115, 0},
    };
    // Healing adds 15 and clamps each score to its own maximum. In the shared case the player goes
    // 110 to 120 (not 125) and the buddy 58 to 60. A buddy at 0 stays at 0 even when the heal is
    // shared. player_health mirrors the hero's score when the player is the one healed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        object& hero = Hero(0, 0, c.player_before);
        object& buddy = Buddy(c.buddy_before);
        PLY_VITALITY = 120;
        BUDDY_VITALITY = 60;
        Calculate_Health(15, c.share, c.index_is_buddy ? p1_buddy : ply_id);
        EXPECT_EQ(hero.score, c.player_after);
        EXPECT_EQ(buddy.score, c.buddy_after);
        if (!c.index_is_buddy) {
            EXPECT_EQ(player_health, c.player_after);
        }
    }
    // Nobody is healed when no game runs.
    object& hero = Hero(0, 0, 50);
    player_type = 1;
    Calculate_Health(15, true, ply_id);
    EXPECT_EQ(hero.score, 50);
}

namespace {

// Runs from a scratch directory with the save folder the profile paths name.
struct Save_Folder {
    scene_fixture::Temp_Dir dir;
    // Member order matters: dir is built before cwd enters it, and it is destroyed after cwd has
    // restored the old working directory.
    scene_fixture::Cwd_Guard cwd{dir.path};
    Save_Folder() { std::filesystem::create_directories(dir.path / "data" / "save"); }
};

}  // namespace

TEST_F(Stats, ANewGameStartsFromTheDefaults) {
    Give(3, ITEM_GOLD, 400);
    current_weapon = 3;
    st_heart = 2;
    player_rank = 9;
    player_experience = 300;
    global_objects[90] = 1;
    current_file = -1;
    // With current_file at -1 no profile is read, and the call still succeeds. Gear, ranks,
    // experience and the prize flag are reset. The bars go back to 750 and 500, and health,
    // old_health and PLY_VITALITY to 60.
    EXPECT_TRUE(Init_Player());
    EXPECT_EQ(player_inv[3], ITEM_NONE);
    EXPECT_EQ(current_weapon, -1);
    EXPECT_EQ(current_gold, -1);
    EXPECT_EQ(st_heart, 0);
    EXPECT_EQ(player_rank, 1);
    EXPECT_EQ(buddy_rank, 1);
    EXPECT_EQ(player_experience, 0);
    EXPECT_EQ(player_exp_level, 750);
    EXPECT_EQ(buddy_exp_level, 500);
    EXPECT_EQ(global_objects[90], 0);
    EXPECT_EQ(hours, 8);
    EXPECT_TRUE(has_water);
    EXPECT_EQ(PLY_VITALITY, 60);
    EXPECT_EQ(player_health, 60);
    EXPECT_EQ(old_health, 60);
}

TEST_F(Stats, ANewGameIsWrittenToItsSlotAndReadBack) {
    Save_Folder folder;
    test_support::Box_Recorder boxes;
    current_file = 4;
    current_new_game = 1;
    ASSERT_TRUE(Init_Player());
    EXPECT_EQ(current_new_game, 0);
    bool written = false;
    for (const auto& e : std::filesystem::directory_iterator(folder.dir.path / "data" / "save"))
        written = written || e.path().filename().string().rfind("fragfile4", 0) == 0;
    EXPECT_TRUE(written);

    // The profile read over the defaults: its skills make the health.
    st_heart = 3;
    player_rank = 6;
    Give(0, ITEM_GOLD, 900);
    char path[64];
    std::snprintf(path, sizeof path, "data/save/fragfile%i", current_file);
    // The rank, gold and heart set just above are saved into slot 4. The second Init_Player then
    // reads them back over the defaults, and with no message box.
    ASSERT_TRUE(SaveLevel(path));
    ASSERT_TRUE(Init_Player());
    EXPECT_EQ(player_rank, 6);
    EXPECT_EQ(player_inv_value[0], 900);
    EXPECT_EQ(PLY_VITALITY, 100);
    EXPECT_EQ(player_health, 100);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(Stats, AProfileThatCannotBeWrittenOrReadIsReported) {
    {
        scene_fixture::Temp_Dir dir;
        scene_fixture::Cwd_Guard cwd{dir.path};
        std::filesystem::create_directories(dir.path / "data");
        // A plain file named save stands where the folder should be, so writing the new game's
        // profile fails. current_new_game is cleared even so, and one box is shown.
        scene_fixture::Write_Text((dir.path / "data" / "save").string(), "not a folder");
        test_support::Box_Recorder boxes;
        current_file = 2;
        current_new_game = 1;
        EXPECT_FALSE(Init_Player());
        EXPECT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(current_new_game, 0);
    }
    {
        Save_Folder folder;
        test_support::Box_Recorder boxes;
        // Slot 7 has no file, and this is not a new game, so the read fails. current_file is then
        // set to -1, so later saves cannot overwrite the slot.
        current_file = 7;
        current_new_game = 0;
        EXPECT_FALSE(Init_Player());
        EXPECT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(current_file, -1) << "a slot that could not be read is not saved over";
        EXPECT_EQ(player_rank, 1) << "the defaults stand";
        EXPECT_EQ(PLY_VITALITY, 60);
    }
    // Network games keep no profile.
    {
        Save_Folder folder;
        test_support::Box_Recorder boxes;
        dm_game = 1;
        current_file = 7;
        // Slot 7 still has no file, yet with dm_game set the call succeeds and shows no box.
        EXPECT_TRUE(Init_Player());
        EXPECT_EQ(boxes.Count(), 0u);
        dm_game = 0;
    }
}
