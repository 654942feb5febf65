// Save profiles: the whole file round trip, the check lines, the bounds of
// every index and name, and what a load does to the live game.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "game/game.h"
#include "hud/hud.h"
#include "player/player.h"
#include "scene/scene_local.h"
#include "scripts/scripts.h"
#include "tests/test_scene_files.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

// The count of lines Profile_Text writes for a record. The tests index these lines from 0, so line
// n of the file is element n - 1.
constexpr int PROFILE_LINES = 938;

// Splits on newlines with getline. A trailing newline yields no empty last element, so joining the
// result again rebuilds the same text.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

// Ends every line with a newline, as Profile_Text does, so an edited line list parses like a
// written file.
std::string Join_Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
}

// A profile with something in every group, all within bounds.
profile_record Busy_Record() {
    profile_record r{};
    r.version = 1.0f;
    r.episode = 2;
    r.scene = 7;
    // A fixed seed gives the same values on every run, so the written lines and their checks stay
    // stable between runs.
    std::mt19937 rng(11);
    for (int k = 0; k < 16; ++k) {
        r.inv[k] = k % 2 ? item_kind::ITEM_PISTOL_AMMO : item_kind::ITEM_GOLD;
        r.inv_value[k] = (int)(rng() % 500);
        r.inv_value1[k] = (int)(rng() % 100000);
        r.inv_value2[k] = (int)(rng() % 12);
        // The copy holds the same three values per slot as the main arrays; the edit test refuses
        // a change to the repeated half alone.
        r.inv_copy[k][0] = r.inv_value[k];
        r.inv_copy[k][1] = r.inv_value1[k];
        r.inv_copy[k][2] = r.inv_value2[k];
    }
    r.player_experience = 300;
    r.player_exp_level = 937;
    r.player_max_health = 120;
    r.level_up_points = 2;
    r.player_rank = 6;
    r.buddy_rank = 3;
    r.buddy_experience = 40;
    r.buddy_exp_level = 625;
    r.buddy_level_up_points = 1;
    r.buddy_skills_a[0] = 1;
    r.buddy_skills_a[3] = 3;
    r.current_weapon = 1;
    // Helmet and medal are -1 here, yet this record parses in the round trip, while the bounds
    // test refuses -2 for a slot.
    r.current_helmet = -1;
    r.current_boot = 4;
    r.current_medal = -1;
    r.has_buddy = 2;
    r.current_gold = 0;
    r.mission_objective = mission_outcome::OUTCOME_SUCCEEDED;
    r.hours = 21;
    r.minutes = 35;
    r.current_main = 6;
    std::snprintf(r.name, sizeof r.name, "HANNAH");
    r.current_difficulty = 1;
    // k % 4 keeps every mission state between 0 and 3; the bounds test refuses a state of 4.
    for (int k = 0; k < MAIN_MISSIONS; ++k) r.main_mission[k] = k % 4;
    r.current_grenade = 5;
    for (int k = 0; k < GLOBAL_OBJECTIVES; ++k) {
        // Starts at -128 and climbs by 25, so the objectives hold both negative and positive
        // values.
        r.global_objective[k] = k * 25 - 128;
        r.global_side_objective[k] = k % 3;
    }
    r.has_water = 1;
    r.has_pistol = 1;
    for (auto& shop : r.shop_sold)
        for (int k = 0; k < 32; ++k) shop[k] = k % 2;
    for (int k = 0; k < GLOBAL_OBJECTS; ++k) r.global_objects[k] = k % 3;
    r.current_act = 2;
    r.player_kill_count = 412;
    for (int k = 0; k < GLOBAL_MEDALS; ++k) r.global_medals[k] = k % 2;
    r.player_death_count = 3;
    r.player_seconds = 12;
    r.player_minutes = 44;
    r.player_hours = 5;
    r.player_crate_count = 9;
    r.player_knife_count = 17;
    r.player_walked = 2100;
    r.player_miles = 4;
    r.current_healthkit = 2;
    r.shop_id = 3;
    for (int k = 0; k < 6; ++k) r.kind_kills[k] = 10 * k + 1;
    r.casino_won = 750;
    for (int k = 0; k < 100; ++k) r.tent_objects[k] = k % 3;
    // k % 11 keeps every card between 0 and 10; the bounds test refuses 11.
    for (int k = 0; k < GLOBAL_CARDS; ++k) r.global_cards[k] = k % 11;
    r.control_scheme = 0;
    for (int k = 0; k < 9; ++k) r.player_skills[k] = k % 4;
    for (int k = 0; k < 5; ++k) r.buddy_skills_b[k] = (k + 1) % 4;
    return r;
}

// Parses into a throwaway record, because only the accept or refuse verdict is wanted.
bool Parses(const std::string& text) {
    profile_record r;
    return Profile_Parse(text.data(), text.size(), r);
}

// Each test runs in a fresh temporary directory holding data/save, so relative save and load paths
// land there.
struct ProfileTest : testing::Test {
    Temp_Dir dir;
    // Made in SetUp once the save directory exists, and deleted in TearDown.
    Cwd_Guard* cwd = nullptr;
    void SetUp() override {
        test_support::Reset_Game_State();
        // The preview test writes through sprite[file_check_id], so the object table must exist
        // before any load.
        ASSERT_TRUE(Allocate_Objects());
        std::filesystem::create_directories(dir.path / "data/save");
        cwd = new Cwd_Guard(dir.path);
    }
    void TearDown() override {
        delete cwd;
        test_support::Reset_Game_State();
    }
};

}  // namespace

TEST(ProfileText, RoundTripsEveryLineInOrder) {
    profile_record r = Busy_Record();
    std::string text = Profile_Text(r);
    EXPECT_EQ(Lines(text).size(), (size_t)PROFILE_LINES);
    // The version 1.0f is written with six decimals.
    EXPECT_EQ(Lines(text)[0], "1.000000");
    EXPECT_EQ(Lines(text)[159], "HANNAH");  // line 160
    profile_record back;
    ASSERT_TRUE(Profile_Parse(text.data(), text.size(), back));
    // Writing the parsed record again gives the same text, so every field survives a parse.
    EXPECT_EQ(Profile_Text(back), text);
    EXPECT_STREQ(back.name, "HANNAH");
    EXPECT_EQ(back.global_objective[0], r.global_objective[0]);
    EXPECT_EQ(back.buddy_skills_b[4], r.buddy_skills_b[4]);
}

// A hand edit of a value under a check is refused; the values outside every
// check (name, shop rows, death count and play time, kills by kind, the music
// line, the control scheme) may change.
TEST(ProfileText, ChangedLinesAgainstTheirChecks) {
    // Each case edits one line of a fresh copy of this one valid text, so no case sees another's
    // edit.
    const std::string text = Profile_Text(Busy_Record());
    struct edit {
        int line;  // 1-based
        const char* to;
        bool accepted;
    } cases[] = {
        {1, "2.000000", false},  // version
        {4, "5", false},         // first inventory item (ITEM_RIFLE, still a code)
        {120, "77", false},      // the repeated inventory half
        {132, "12345", false},   // check 1 itself
        {137, "7", false},       // player rank
        {140, "41", false},      // buddy experience
        {149, "2", false},       // current weapon
        {157, "20", false},      // hours
        {160, "ANNA", true},     // the name
        {161, "2", false},       // difficulty
        {170, "1", false},       // a main mission
        {189, "6", true},        // current grenade: outside every check
        {195, "-5", false},      // an objective
        {202, "1", true},        // has_grenade
        {215, "7", true},        // the music line
        {300, "1", true},        // a shop row
        {600, "1", false},       // story flag 0
        {650, "-1", false},      // story flag 50
        {702, "413", false},     // kill count
        {720, "0", false},       // a medal
        {752, "0", true},        // death count
        {755, "9", true},        // play hours
        {757, "18", false},      // knife count
        {763, "5", true},        // soldier kills
        {769, "751", false},     // casino winnings
        {800, "1", false},       // tent entry
        {900, "5", false},       // a card
        {921, "99", false},      // the combined check
        {922, "1", true},        // control scheme
        {925, "0", false},       // a player skill
        {937, "0", false},       // a buddy skill
    };
    for (const edit& e : cases) {
        SCOPED_TRACE(e.line);
        std::vector<std::string> lines = Lines(text);
        // Keeps each case meaningful: an edit equal to the original line would pass for the wrong
        // reason.
        ASSERT_NE(lines[e.line - 1], e.to) << "the edit must change the line";
        lines[e.line - 1] = e.to;
        EXPECT_EQ(Parses(Join_Lines(lines)), e.accepted);
    }
}

// A value changed together with its own check line still fails the combined
// check over checks 1 to 14.
TEST(ProfileText, CombinedCheckCoversTheGroupChecks) {
    profile_record r = Busy_Record();
    std::vector<std::string> original = Lines(Profile_Text(r));
    // The record itself changes here, so the writer recomputes every check that covers story flag
    // 50.
    r.global_objects[50] = 1;
    std::vector<std::string> edited = Lines(Profile_Text(r));
    ASSERT_NE(edited[699], original[699]) << "check 10 follows the flag";
    ASSERT_NE(edited[920], original[920]) << "the combined check follows check 10";
    EXPECT_TRUE(Parses(Join_Lines(edited)));
    // Restoring only the combined check leaves the flag and check 10 in agreement, yet the parse
    // must still fail.
    edited[920] = original[920];
    EXPECT_FALSE(Parses(Join_Lines(edited)));
}

// Values out of their bounds are refused even when the checks are made to
// match, and nothing is written beyond a field.
TEST(ProfileText, OutOfBoundValuesAreRefused) {
    // Each case sets one field out of range, and Profile_Text writes checks that match it, so only
    // the bounds can refuse the file.
    struct bad {
        const char* what;
        void (*set)(profile_record&);
    } cases[] = {
        {"shop 12", [](profile_record& r) { r.shop_id = 12; }},
        {"shop -1", [](profile_record& r) { r.shop_id = -1; }},
        {"current main 25", [](profile_record& r) { r.current_main = 25; }},
        {"current main -2", [](profile_record& r) { r.current_main = -2; }},
        {"weapon slot 16", [](profile_record& r) { r.current_weapon = 16; }},
        {"gold slot -2", [](profile_record& r) { r.current_gold = -2; }},
        {"grenade slot 99", [](profile_record& r) { r.current_grenade = 99; }},
        {"mission state 4", [](profile_record& r) { r.main_mission[3] = 4; }},
        {"mission outcome 7", [](profile_record& r) { r.mission_objective = 7; }},
        {"item code 12", [](profile_record& r) { r.inv[2] = 12; }},
        {"item code 1000", [](profile_record& r) { r.inv[2] = 1000; }},
        {"skill 4", [](profile_record& r) { r.player_skills[0] = 4; }},
        {"buddy skill -1", [](profile_record& r) { r.buddy_skills_a[1] = -1; }},
        {"act 5", [](profile_record& r) { r.current_act = 5; }},
        {"act 0", [](profile_record& r) { r.current_act = 0; }},
        {"rank 29", [](profile_record& r) { r.player_rank = 29; }},
        {"story flag 128", [](profile_record& r) { r.global_objects[7] = 128; }},
        {"tent entry -129", [](profile_record& r) { r.tent_objects[7] = -129; }},
        {"shop row 2", [](profile_record& r) { r.shop_sold[11][31] = 2; }},
        {"card 11", [](profile_record& r) { r.global_cards[5] = 11; }},
        {"medal 2", [](profile_record& r) { r.global_medals[5] = 2; }},
        {"hour 24", [](profile_record& r) { r.hours = 24; }},
        {"buddy 3", [](profile_record& r) { r.has_buddy = 3; }},
    };
    for (const bad& b : cases) {
        SCOPED_TRACE(b.what);
        profile_record r = Busy_Record();
        b.set(r);
        // The parse target starts as a valid record; only the verdict is checked.
        profile_record back = Busy_Record();
        std::string text = Profile_Text(r);
        EXPECT_FALSE(Profile_Parse(text.data(), text.size(), back));
    }
    // The edges themselves are fine.
    profile_record r = Busy_Record();
    // These values sit just inside bounds refused above: current_main -1 against -2, shop 11
    // against 12, weapon slot 15 against 16. Story flag -128 and tent entry 127 are edges too.
    r.current_main = -1;
    r.shop_id = 11;
    r.current_weapon = 15;
    r.global_objects[0] = -128;
    r.tent_objects[0] = 127;
    r.buddy_rank = 0;
    EXPECT_TRUE(Parses(Profile_Text(r)));
}

TEST(ProfileText, NamesAlwaysKeepTheirLine) {
    struct name_case {
        const char* line;  // the name line as found in the file
        bool accepted;
    } cases[] = {
        {"", true},
        {"A", true},
        {"FIFTEEN_LETTERS", true},
        {"SIXTEEN_LETTERS_", false},
        {"TWO WORDS", false},
        {"TAB\tBED", false},
    };
    const std::string text = Profile_Text(Busy_Record());
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::string> lines = Lines(text);
        lines[159] = c.line;
        profile_record back{};
        std::string edited = Join_Lines(lines);
        ASSERT_EQ(Profile_Parse(edited.data(), edited.size(), back), c.accepted);
        if (c.accepted) {
            EXPECT_STREQ(back.name, c.line);
            // Difficulty is the next line, 161, so reading back 1 shows the name took exactly one
            // line.
            EXPECT_EQ(back.current_difficulty, 1) << "the line after the name is in place";
        }
    }
    // A name of 4000 letters is refused without writing past the field.
    std::vector<std::string> lines = Lines(text);
    // A 4000-letter line is far longer than the name field, and the parse must refuse it.
    lines[159] = std::string(4000, 'X');
    EXPECT_FALSE(Parses(Join_Lines(lines)));

    // The writer never lets a name shift the lines: spaces become the drawn space.
    profile_record r = Busy_Record();
    // The writer turns the space and the tab into underscores, so the name stays one word on one
    // line and the count stays 938.
    std::snprintf(r.name, sizeof r.name, "A B\tC");
    std::string written = Profile_Text(r);
    EXPECT_EQ(Lines(written)[159], "A_B_C");
    EXPECT_EQ(Lines(written).size(), (size_t)PROFILE_LINES);
    // An empty name writes an empty line that still parses.
    r.name[0] = 0;
    written = Profile_Text(r);
    EXPECT_EQ(Lines(written)[159], "");
    EXPECT_TRUE(Parses(written));
}

TEST(ProfileText, ShortOrEmptyFilesAreRefused) {
    std::string text = Profile_Text(Busy_Record());
    // The cuts are at 0, 9, the middle and three bytes short of the end. Each one loses at least
    // part of the last line.
    for (size_t cut : {(size_t)0, (size_t)9, text.size() / 2, text.size() - 3}) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(Parses(text.substr(0, cut)));
    }
    // Text after the last expected line is ignored, so the parser reads a fixed count of lines and
    // stops.
    EXPECT_TRUE(Parses(text + "trailing lines are not read\n"));
}

TEST_F(ProfileTest, SaveThenContinueAppliesTheProfile) {
    profile_record r = Busy_Record();
    r.current_act = 3;
    r.global_objects[88] = 1;
    r.player_skills[0] = 2;  // st_heart
    r.buddy_rank = 0;
    r.inv[4] = item_kind::ITEM_VALUABLE;
    r.inv_value[4] = valuable_kind::VALUABLE_AMMO_CRATE;
    r.inv[5] = item_kind::ITEM_VALUABLE;
    r.inv_value[5] = valuable_kind::VALUABLE_WARDENS_KEY;
    r.inv[6] = item_kind::ITEM_VALUABLE;
    r.inv_value[6] = valuable_kind::VALUABLE_RUBY;
    r.global_objects[34] = 1;
    // Puts the record into the live game, so that SaveLevel writes this record; the written file
    // is then read back with .sav added.
    Profile_Apply(r);
    ASSERT_TRUE(SaveLevel("data/save/fragfile3"));
    std::string file = Read_Text("data/save/fragfile3.sav");
    EXPECT_EQ(Lines(file).size(), (size_t)PROFILE_LINES);
    // Index 20 is read as slot 4's value. It shows the crate went into the file even though a load
    // drops it from the inventory below.
    EXPECT_EQ(Lines(file)[4 + 4 * 4], "31") << "the crate is saved with the profile";

    // The live game is cleared to an empty record, so each value checked after the load came from
    // the file or from the load's own rules.
    Profile_Apply(profile_record{});
    player_name[0] = 0;
    // health_width is expected to equal this bar width after the load, not a value from the file.
    hud[hud_index::HUD_HEALTH].width = 0.37f;
    ASSERT_TRUE(LoadLevel("data/save/fragfile3", false));
    EXPECT_STREQ(player_name, "HANNAH");
    EXPECT_EQ(player_rank, 6);
    EXPECT_EQ(player_kill_count, 412);
    EXPECT_EQ(shop_id, 3);
    EXPECT_EQ(casino_won, 750);
    EXPECT_EQ(hours, 21);
    EXPECT_EQ(tent_objects[10], (char)r.tent_objects[10]);
    EXPECT_EQ(global_objective[0], (char)r.global_objective[0]);
    // What a load rules over the file's values.
    EXPECT_EQ(player_inv[4], 0) << "the mission crate never outlives its scene";
    EXPECT_EQ(player_inv[5], 0) << "nor the key";
    EXPECT_EQ(player_inv[6], item_kind::ITEM_VALUABLE);
    // The record wrote scheme 0, yet the live scheme reads 2 after the load, so the file's line
    // does not set it.
    EXPECT_EQ(CONTROL_SCHEME, 2);
    EXPECT_EQ(global_objects[34], 0);
    EXPECT_EQ(stat_vitality, 20);
    // A buddy rank saved as 0 reads back as 1.
    EXPECT_EQ(buddy_rank, 1);
    EXPECT_EQ(current_healthkit, 0);
    // Act 3 with flag 88 set resumes at episode 1, scene 82, which matches the row for that case
    // in the next test.
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 82);
    EXPECT_EQ(card_page, 2);
    EXPECT_EQ(medal_page, 2);
    EXPECT_EQ(tunnel_page, 2);
    // has_buddy was 2 in the record, and the buddy reads as dead after the load.
    EXPECT_TRUE(ply_buddy_dead);
    EXPECT_FLOAT_EQ(health_width, 0.37f);
    for (auto& shop : shop_sold)
        for (bool row : shop) EXPECT_FALSE(row);
    for (int m : main_mission) EXPECT_NE(m, mission_state::MISSION_ACCEPTED);
}

TEST_F(ProfileTest, ResumeSceneByActAndDifficulty) {
    // Each row gives the act, the story flag the act consults and its value, the difficulty and
    // death count. It then gives the episode, scene and card page the load must choose.
    struct act_case {
        int act, flag, flag_value, difficulty, deaths;
        int episode, scene, page;
    } cases[] = {
        {1, 60, 1, 1, 0, 1, 51, 1}, {1, 60, 0, 1, 0, 1, 57, 1}, {1, 60, 2, 1, 0, 1, 57, 1},
        {2, 32, 0, 1, 0, 1, 48, 2}, {2, 32, 1, 1, 0, 1, 64, 2}, {3, 88, 0, 1, 0, 1, 79, 2},
        {3, 88, 1, 1, 0, 1, 82, 2}, {4, 0, 0, 1, 0, 1, 117, 2}, {2, 32, 1, 2, 1, 0, 29, 2},
        {4, 0, 0, 2, 0, 1, 117, 2},
    };
    // Act 1 resumes at scene 51 only when flag 60 is exactly 1, and at 57 otherwise. Act 2 at
    // difficulty 2 with one death goes to episode 0, scene 29. Act 4 gives 117 at either
    // difficulty.
    for (const act_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "act " << c.act << " flag " << c.flag_value << " difficulty "
                                        << c.difficulty);
        profile_record r = Busy_Record();
        r.current_act = c.act;
        r.global_objects[c.flag] = c.flag_value;
        r.current_difficulty = c.difficulty;
        r.player_death_count = c.deaths;
        ASSERT_TRUE(Write_Text("p.sav", Profile_Text(r)));
        // Episode and scene start at -5, so the expected values can only come from the load.
        episode = scene = -5;
        ASSERT_TRUE(LoadLevel("p", false));
        EXPECT_EQ(episode, c.episode);
        EXPECT_EQ(scene, c.scene);
        EXPECT_EQ(card_page, c.page);
        // For act 1 with flag 60 at 0 or 2, the load leaves the flag at 0; the row with 2 shows it
        // is cleared, not kept.
        if (c.act == 1 && c.flag_value != 1) {
            EXPECT_EQ(global_objects[60], 0);
        }
    }
}

TEST_F(ProfileTest, AcceptedMissionsAreOfferedAgain) {
    struct mission_case {
        // The columns are current_main in the file, that mission's state, and current_main
        // expected after the load.
        int current, state, expect_current;
    } cases[] = {
        {3, mission_state::MISSION_ACCEPTED, 0},
        {3, mission_state::MISSION_DONE, 3},
        {3, mission_state::MISSION_CLOSED, 0},
        {1, mission_state::MISSION_ACCEPTED, 1},
        {-1, mission_state::MISSION_ACCEPTED, -1},
    };
    // A mission left accepted goes back to not offered. current_main then falls to 0 for mission 3
    // but stays 1 for mission 1. A done mission keeps its index, and -1 stays -1.
    for (const mission_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " in state " << c.state);
        profile_record r = Busy_Record();
        r.current_main = c.current;
        // Every other mission is not offered, so only the mission under test can affect the
        // result.
        for (int& m : r.main_mission) m = mission_state::MISSION_NOT_OFFERED;
        if (c.current >= 0) r.main_mission[c.current] = c.state;
        ASSERT_TRUE(Write_Text("p.sav", Profile_Text(r)));
        ASSERT_TRUE(LoadLevel("p", false));
        EXPECT_EQ(current_main, c.expect_current);
        if (c.current >= 0) {
            EXPECT_EQ(main_mission[c.current],
                      c.state == mission_state::MISSION_ACCEPTED ? mission_state::MISSION_NOT_OFFERED : c.state);
        }
    }
}

// A profile that is not whole is never played: nothing of it, nor of the
// clearing before it, reaches the live game.
TEST_F(ProfileTest, RefusedProfileChangesNothing) {
    std::vector<std::string> lines = Lines(Profile_Text(Busy_Record()));
    lines[649] = "1";  // a story flag, against check 10
    ASSERT_TRUE(Write_Text("data/save/fragfile0.sav", Join_Lines(lines)));
    // These live values must survive a refused load, including the crate in slot 0 that an
    // accepted load would drop.
    std::snprintf(player_name, sizeof player_name, "LIVE");
    player_rank = 9;
    current_weapon = 2;
    player_inv[0] = item_kind::ITEM_VALUABLE;
    player_inv_value[0] = valuable_kind::VALUABLE_AMMO_CRATE;
    episode = 0;
    scene = 2;
    CONTROL_SCHEME = 0;
    // A corrupt slot, a slot with no file and the fixed profile, absent from the temporary
    // directory, must all fail and change nothing.
    for (const char* path : {"data/save/fragfile0", "data/save/fragfile1", "OMG"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(LoadLevel(path, false));
        EXPECT_STREQ(player_name, "LIVE");
        EXPECT_EQ(player_rank, 9);
        EXPECT_EQ(current_weapon, 2);
        EXPECT_EQ(player_inv[0], item_kind::ITEM_VALUABLE);
        EXPECT_EQ(episode, 0);
        EXPECT_EQ(scene, 2);
        EXPECT_EQ(CONTROL_SCHEME, 0);
    }
}

// The fixed profile beside the game is read like any slot.
TEST_F(ProfileTest, FixedProfileGoesThroughTheSameChecks) {
    std::string text = Profile_Text(Busy_Record());
    ASSERT_TRUE(Write_Text("OMG.sav", text));
    EXPECT_TRUE(LoadLevel("OMG", false));
    std::vector<std::string> lines = Lines(text);
    lines[198] = "5";  // an objective, against check 8
    ASSERT_TRUE(Write_Text("OMG.sav", Join_Lines(lines)));
    // Set after the good load, so an unchanged 2 shows the refused load applied nothing.
    player_rank = 2;
    EXPECT_FALSE(LoadLevel("OMG", false));
    EXPECT_EQ(player_rank, 2);
}

TEST_F(ProfileTest, PreviewFillsTheSlotAndLeavesTheLiveProfile) {
    profile_record r = Busy_Record();
    std::snprintf(r.name, sizeof r.name, "MAXIMILIAN");
    r.player_rank = 12;
    r.current_act = 4;
    r.current_difficulty = 2;
    r.player_death_count = 0;
    ASSERT_TRUE(Write_Text("data/save/fragfile5.sav", Profile_Text(r)));
    // no_sprites of 10 covers sprite 7. file_check_id and hud_name_id pick the sprite and the
    // file_names row the preview fills.
    no_sprites = 10;
    file_check_id = 7;
    hud_name_id = 5;
    std::snprintf(player_name, sizeof player_name, "LIVE");
    episode = 0;
    scene = 2;
    profile_preview p{};
    // Passing true asks for a preview, which fills the slot and p but leaves the live game as it
    // was.
    ASSERT_TRUE(LoadLevel("data/save/fragfile5", true, &p));
    // The slot shows only the first seven letters of MAXIMILIAN.
    EXPECT_STREQ(file_names[5], "MAXIMIL");
    EXPECT_EQ(sprite[7].rank, 12);
    EXPECT_EQ(p.act, 4);
    EXPECT_EQ(p.difficulty, 2);
    EXPECT_STREQ(player_name, "LIVE");
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 2);

    // A slot named outside the tables is not written to.
    hud_name_id = 16;
    // hud_name_id 16 and file_check_id 700 lie outside the tables, so no row is written, yet the
    // preview still returns true.
    file_check_id = 700;
    std::snprintf(file_names[5], sizeof file_names[5], "KEEP");
    EXPECT_TRUE(LoadLevel("data/save/fragfile5", true));
    EXPECT_STREQ(file_names[5], "KEEP");
    // fragfile6 was never written, so even a preview of it fails.
    EXPECT_FALSE(LoadLevel("data/save/fragfile6", true));
}

// The new slot's first profile is written once the name is set; an empty
// name still gives a profile that reads back.
TEST_F(ProfileTest, EmptyNameProfileReadsBack) {
    // An empty name, as a new slot has before its name is set.
    player_name[0] = 0;
    current_act = 1;
    player_rank = 1;
    ASSERT_TRUE(SaveLevel("data/save/fragfile2"));
    // Set to another name first, so the empty name after the load can only have come from the
    // file.
    std::snprintf(player_name, sizeof player_name, "OLD");
    ASSERT_TRUE(LoadLevel("data/save/fragfile2", false));
    EXPECT_STREQ(player_name, "");
}

TEST_F(ProfileTest, SaveFailsWhereNoFileCanBeMade) {
    // No such directory exists under the temporary directory, so the file cannot be made.
    EXPECT_FALSE(SaveLevel("no/such/dir/fragfile0"));
    // A single name of 300 letters also fails to save.
    EXPECT_FALSE(SaveLevel(std::string(300, 'a').c_str()));
    // The failed save leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists("no/such/dir/fragfile0.sav"));
}
