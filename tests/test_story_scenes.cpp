// The story scenes of episode 1 on their generated scenes, on the fake
// clock, held to the generator's story table: every timed scene's length
// and destination, the intro chain, the story pages' guard, the way back to
// camp, the mission-complete effects and the finale's medal.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "game/game.h"
#include "hud/hud.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scene/scene_local.h"
#include "scripts/story_local.h"
#include "sound/sound.h"
#include "tests/script_fixture.h"
#include "tools/gen/gen_story_table.h"
#include "world/world.h"

namespace {

using namespace story_table;

constexpr int SPAWN_BEFORE = 77;  // a spawn no request here names

// Script_Scene_Test supplies Load and Tick. The table these tests check comes from the generator's
// story table header.
struct StoryTest : script_scene::Script_Scene_Test {
    // The state the table is stated for.
    static void Table_State() {
        current_act = 1;
        // Clears every story object flag, among them 32 and 88, which choose camp destinations,
        // and puts every main mission at 0.
        std::memset(global_objects, 0, sizeof global_objects);
        for (int& m : main_mission) m = 0;
        current_main = 0;
        gun_entry = 1;
        daytime = false;
        mission_return_kept = false;
        stats_episode = stats_scene = 0;
        in_stats = false;
        // The mouse starts off every button and unpressed, so no scene sees a hover or click until
        // a test places one.
        mouseX = mouseY = -5;
        mouseleft = false;
        current_file = -1;
        mission_training_is_done = false;
        show_dummies = false;
    }
    // Loads 1/sc and makes its first step run; true once started.
    void Start(int sc, bool after_fade) {
        Load(1, sc);
        // Set after the load, so any later change to current_spawn comes from the scene.
        // Expect_Destination looks for this value on KEEP rows.
        current_spawn = SPAWN_BEFORE;
        // Rows flagged after_fade get a finished fade at once instead of waiting for one.
        if (after_fade) fade = 1;
    }
    // The table's destination in the table's state.
    static void Expect_Destination(int ep, int sc, int spawn, const char* what) {
        EXPECT_TRUE(next_scene) << what;
        // CAMP and BACK are table markers, not episodes. CAMP is act 1's camp at 2/0. BACK is the
        // kept return to a level, which the timed test plants as 3/9 and which must also set
        // in_stats.
        if (ep == CAMP) {
            EXPECT_EQ(episode, 2) << what;
            EXPECT_EQ(scene, 0) << what;  // act 1's camp
        } else if (ep == BACK) {
            EXPECT_EQ(episode, 3) << what;
            EXPECT_EQ(scene, 9) << what;
            EXPECT_TRUE(in_stats) << what;
        } else {
            EXPECT_EQ(episode, ep) << what;
            EXPECT_EQ(scene, sc) << what;
        }
        // KEEP means the scene leaves the spawn alone, so the sentinel 77 must remain.
        EXPECT_EQ(current_spawn, spawn == KEEP ? SPAWN_BEFORE : spawn) << what;
    }
    // Puts the mouse on the centre of sprite i's box, with w and z taken as the box's corner.
    void Over(int i) {
        mouseX = sprite[i].w + sprite[i].box_width / 2;
        mouseY = sprite[i].z + sprite[i].box_height / 2;
    }
};

// Labels a scene for failure messages, e.g. 120 gives "1/120".
std::string Name(int sc) { return "1/" + std::to_string(sc); }

// ---- Every timed scene ------------------------------------------------------------------------
TEST_F(StoryTest, EveryTimedSceneRunsItsLengthAndLeadsWhereTheTableSays) {
    for (const timed_scene& t : TIMED) {
        Table_State();
        // A BACK row needs a kept level to return to, so one is planted at 3/9, the place
        // Expect_Destination checks for.
        if (t.to_episode == BACK) {
            mission_return_kept = true;
            stats_episode = 3;
            stats_scene = 9;
        }
        Start(t.scene, t.after_fade);
        // Scenes that end by motion get a minute. The others get their length plus 100 ms, e.g. a
        // 3000 ms scene gets up to 3100 one-millisecond ticks.
        const int limit = t.ms == BY_MOTION ? 60000 : t.ms + 100;
        int elapsed = -1;
        for (int ms = 1; ms <= limit && elapsed < 0; ++ms) {
            Tick(1);
            // Records the first tick on which the scene asked for the next one.
            if (next_scene) elapsed = ms;
        }
        ASSERT_GE(elapsed, 0) << Name(t.scene) << " never ended";
        if (t.ms != BY_MOTION) {
            // A step fires on the first tick past its deadline: a millisecond a step at most.
            EXPECT_GE(elapsed, t.ms) << Name(t.scene);
            EXPECT_LE(elapsed, t.ms + 12) << Name(t.scene);
        }
        Expect_Destination(t.to_episode, t.to_scene, t.spawn, Name(t.scene).c_str());
    }
}

TEST_F(StoryTest, EverySkipButtonLeadsOnAtOnceAndItsCaptionShows) {
    for (const timed_scene& t : TIMED) {
        // Rows with a negative skip have no skip button.
        if (t.skip < 0 || t.scene == 34) continue;  // the comic's skip waits for its line
        Table_State();
        Start(t.scene, t.after_fade);
        Tick(5);
        // t.skip is the button's sprite index. Hovering it is expected to put the row's caption
        // into counter slot 5.
        Over(t.skip);
        Tick(5);
        EXPECT_STREQ(counter[5].word, t.caption) << Name(t.scene);
        mouseleft = true;
        Tick(5);
        // Scene 53 is the quit page: its button goes to 0/1 and leaves the spawn alone.
        const bool quit_page = t.scene == 53;
        if (quit_page) {
            Expect_Destination(0, 1, KEEP, "quit page");
            continue;
        }
        // The intro's skip jumps to the landing; the others lead where the scene would.
        if (std::strcmp(t.caption, SKIP_INTRO) == 0 && t.scene != 116) {
            Expect_Destination(0, 4, KEEP, Name(t.scene).c_str());
            continue;
        }
        // A BACK row skipped goes to camp instead, since Table_State kept no level to return to.
        Expect_Destination(t.to_episode == BACK ? CAMP : t.to_episode, t.to_scene, t.spawn, Name(t.scene).c_str());
    }
}

// ---- The intro --------------------------------------------------------------------------------
TEST_F(StoryTest, TheIntroChainLastsItsWholeLengthAndEndsOnTheLanding) {
    int total = 0;
    // Each intro scene runs from a fresh state and their lengths are summed. Every scene but 109
    // must lead to the next one. The checks after the loop see 109's destination, the landing at
    // 0/4.
    for (int sc : INTRO) {
        Table_State();
        Start(sc, false);
        int ms = 0;
        while (!next_scene && ms < 40000) {
            Tick(1);
            ++ms;
        }
        total += ms;
        if (sc != 109) {
            EXPECT_EQ(scene, sc + 1) << "intro " << sc;
        }
    }
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 4);
    EXPECT_GE(total, INTRO_MS);
    // The sum may overrun the table's total by up to 40 ms, the per-step lateness added up across
    // the chained scenes.
    EXPECT_LE(total, INTRO_MS + 40);
}

TEST_F(StoryTest, HoveringTheIntroSkipSilencesTheSurfAndAClickGoesToTheLanding) {
    for (int sc : INTRO) {
        Table_State();
        Start(sc, false);
        Tick(5);
        stop_waves_sfx = false;
        // Sprite 2 is the intro scenes' skip area. Hovering it alone must set the surf's stop flag
        // without leading on.
        Over(2);
        Tick(5);
        EXPECT_TRUE(stop_waves_sfx) << sc;
        EXPECT_FALSE(next_scene) << sc << ": hovering is not a click";
        mouseleft = true;
        Tick(5);
        EXPECT_EQ(episode, 0) << sc;
        EXPECT_EQ(scene, 4) << sc << ": a skip never leads to the next intro scene";
    }
}

// ---- Story pages ------------------------------------------------------------------------------
TEST_F(StoryTest, AGuardedPageSwallowsAClickBefore500msAndActsAfter) {
    for (const page_scene& p : PAGES) {
        if (!p.guarded) continue;
        for (int at : {499, 501}) {
            Table_State();
            Start(p.scene, false);
            // One millisecond less before a 1 ms tick puts the click at 499 or 501 ms after the
            // start: one just inside the 500 ms guard and one just past it.
            Clock_Fake_Advance(at - 1);
            Over(PAGE_BUTTON);
            mouseleft = true;
            Tick(1);
            // The page consumes the click in both cases, but only the later one leads on.
            EXPECT_FALSE(mouseleft) << Name(p.scene) << " at " << at << ": the click is consumed";
            if (at == 499) {
                EXPECT_FALSE(next_scene) << Name(p.scene);
                continue;
            }
            EXPECT_TRUE(click_sfx) << Name(p.scene);
            Expect_Destination(p.to_episode, p.to_scene, p.spawn, Name(p.scene).c_str());
        }
    }
}

TEST_F(StoryTest, AClickElsewhereOnAGuardedPageIsLeftAlone) {
    Table_State();
    // 118 is a guarded page. The click at (-0.9, 0.7) is off its button, so the page must leave
    // mouseleft set.
    Start(118, false);
    mouseX = -0.9f;
    mouseY = 0.7f;
    mouseleft = true;
    Tick(5);
    EXPECT_TRUE(mouseleft);
    EXPECT_FALSE(next_scene);
}

TEST_F(StoryTest, TheCoursePageActsOnTheFirstClickAndPicksItsSpawnByTheMission) {
    // The spawn is 6 when mission 1 is in state 2, and 1 when it is in state 0. The first click
    // acts, with no 500 ms guard.
    for (int state : {0, 2}) {
        Table_State();
        current_main = 1;
        main_mission[1] = state;
        Start(120, false);
        Over(PAGE_BUTTON);
        mouseleft = true;
        Tick(1);
        ASSERT_TRUE(next_scene);
        EXPECT_EQ(on_course, 1);
        EXPECT_EQ(current_spawn, state == 2 ? 6 : 1);
    }
}

// ---- Pages with their own buttons -------------------------------------------------------------
TEST_F(StoryTest, TheComicSwallowsASkipBeforeItsLineAndEndsOnOneAfter) {
    Table_State();
    Start(34, false);
    // Sprite 8 is the comic's skip. Clicked in the first 10 ms, the click is consumed without
    // leading on.
    Tick(5);
    Over(8);
    mouseleft = true;
    Tick(5);
    EXPECT_FALSE(mouseleft);
    EXPECT_FALSE(next_scene) << "before the line a skip is swallowed";
    // Up to 10 s for the comic to reach step 5, where its line is shown.
    for (int ms = 0; ms < 10000 && title_sequence < 5; ms += 5) Tick(5);
    ASSERT_EQ(title_sequence, 5);
    EXPECT_STREQ(counter[1].word, "OH_BUGGER!");
    // After the line, a click first hides the line (alpha 0). The scene leads to 3/20 with spawn 0
    // only on the following tick.
    mouseleft = true;
    Tick(5);
    EXPECT_EQ(counter[1].alpha, 0.0f);
    EXPECT_FALSE(next_scene);
    Tick(5);
    Expect_Destination(3, 20, 0, "comic skipped");
}

TEST_F(StoryTest, TheQuitPageReturnsToTheSceneItWasCalledFrom) {
    Table_State();
    // The scene the quit page was called from, which its return button must lead back to with
    // in_stats set.
    stats_episode = 2;
    stats_scene = 9;
    Start(53, true);
    Tick(5);
    Over(2);
    mouseleft = true;
    Tick(5);
    Expect_Destination(2, 9, KEEP, "return to game");
    EXPECT_TRUE(in_stats);
    EXPECT_FALSE(quit_active);
}

TEST_F(StoryTest, TheCardSlidesInFromItsSideOfTheAlbumAndStopsOnItsPlace) {
    const struct {
        int card;
        bool from_left;
    } cases[] = {{1, true}, {3, false}, {13, true}, {25, false}, {10, true}, {12, false}};
    for (const auto& c : cases) {
        Table_State();
        card_selected = c.card;
        Start(54, false);
        // The card's resting x, read right after the load. The card must start on the given side
        // of it and end exactly on it.
        const float place = script_start_x;
        EXPECT_EQ(sprite[3].x < place, c.from_left) << "card " << c.card;
        // The card slides while title_sequence stays 1, for at most 5 s.
        for (int ms = 0; ms < 5000 && title_sequence == 1; ms += 5) Tick(5);
        EXPECT_EQ(title_sequence, 2) << "card " << c.card;
        EXPECT_EQ(sprite[3].x, place) << "card " << c.card;
    }
}

// ---- Back to camp 1/143 -----------------------------------------------------------------------
TEST_F(StoryTest, TheReturnToCampPicksItsSpawnAndTheActsOpenings) {
    // Even in one act the spawn follows the level returned from. In act 1, 3/22 and 2/5 give spawn
    // 10 while 3/4 gives spawn 1, all into 2/0.
    const struct {
        int act, flag32, flag88, from_ep, from_sc;
        int episode, scene, spawn;
    } cases[] = {
        {1, 0, 0, 3, 22, 2, 0, 10},  {1, 0, 0, 3, 4, 2, 0, 1},    {1, 0, 0, 2, 5, 2, 0, 10},
        {2, 1, 0, 3, 3, 2, 3, 10},   {2, 0, 0, 3, 3, 1, 48, 10},  {3, 1, 0, 3, 9, 1, 79, 10},
        {3, 1, 1, 3, 8, 2, 10, 1},   {4, 0, 1, 3, 5, 1, 48, 10},  {4, 1, 1, 3, 23, 2, 11, 10},
        {3, 0, 0, 2, 1, 1, 79, 1},
    };
    for (const auto& c : cases) {
        Table_State();
        current_act = c.act;
        global_objects[32] = (char)c.flag32;
        global_objects[88] = (char)c.flag88;
        stats_episode = c.from_ep;
        stats_scene = c.from_sc;
        const story_dest d = Camp_Return_Destination();
        EXPECT_EQ(d.episode, c.episode) << "act " << c.act << " from " << c.from_ep << "/" << c.from_sc;
        EXPECT_EQ(d.scene, c.scene) << "act " << c.act << " from " << c.from_ep << "/" << c.from_sc;
        EXPECT_EQ(d.spawn, c.spawn) << "act " << c.act << " from " << c.from_ep << "/" << c.from_sc;
    }
}

TEST_F(StoryTest, TheReturnToCampsSkipFadesFasterThanItsTimedExit) {
    Table_State();
    Start(143, true);
    // The scene's own fade speed, kept so the timed run starts from the same value.
    const int own = fade_out;
    Tick(5);
    Over(2);
    mouseleft = true;
    Tick(5);
    ASSERT_TRUE(next_scene);
    // The skip sets both fade values to 10.
    EXPECT_EQ(fade_out, 10);
    EXPECT_EQ(c_fade_out, 10);
    Table_State();
    Start(143, true);
    // Puts back the speed read on the first load, so the timed exit can be checked to leave it
    // unchanged.
    fade_out = c_fade_out = own;
    for (int ms = 0; ms < 4100 && !next_scene; ms += 5) Tick(5);
    EXPECT_EQ(c_fade_out, own) << "the timed exit keeps the scene's own speed";
}

// Every story scene keeps its backdrop: one sprite shows it, drawn and
// wide enough to fill the screen, and no button took its place.
TEST_F(StoryTest, EveryStorySceneKeepsItsBackdropBesideItsButtons) {
    std::vector<int> scenes;
    for (const timed_scene& t : TIMED) scenes.push_back(t.scene);
    for (const page_scene& p : PAGES) scenes.push_back(p.scene);
    for (int sc : scenes) {
        const std::string base = "scene/episode1/scene" + std::to_string(sc);
        // Names the texture of each slot. A sprite's id indexes this list.
        std::unique_ptr<texture_list> list(new texture_list{});
        ASSERT_TRUE(Read_Texture_List((base + ".txd").c_str(), list.get())) << base;
        ASSERT_TRUE(Load_Scene_Sprites((base + ".dat").c_str())) << base;
        auto name_of = [&](int i) -> std::string {
            const int slot = sprite[i].id;
            // Ids outside the list give an empty name, which never matches a backdrop.
            return slot >= 0 && slot < list->count ? list->name[slot] : "";
        };
        const std::string backdrop = "data/story/bg_" + std::to_string(sc);
        int shown = 0;
        for (int i = 0; i < no_sprites; ++i)
            if (name_of(i) == backdrop && sprite[i].alpha > 0 && sprite[i].width >= 2.0f) ++shown;
        EXPECT_EQ(shown, 1) << Name(sc);
    }
    // 1/143: sprite 0 is the skip button's picture, sprite 2 its hover area.
    std::unique_ptr<texture_list> list(new texture_list{});
    ASSERT_TRUE(Read_Texture_List("scene/episode1/scene143.txd", list.get()));
    ASSERT_TRUE(Load_Scene_Sprites("scene/episode1/scene143.dat"));
    ASSERT_GT(no_sprites, 2);
    // Sprite 0's texture name must contain "btn", and both 0 and 2 must be narrower than a
    // backdrop.
    EXPECT_NE(std::string(list->name[sprite[0].id]).find("btn"), std::string::npos) << list->name[sprite[0].id];
    EXPECT_LT(sprite[0].width, 1.0f);
    EXPECT_LT(sprite[2].width, 1.0f);
}

// ---- Mission-complete scenes ------------------------------------------------------------------
void Run_To_End(StoryTest& t, int sc, bool after_fade) {
    // Ticks in 5 ms steps for up to 8.1 s, stopping once the scene asks for the next one.
    t.Start(sc, after_fade);
    for (int ms = 0; ms < 8100 && !next_scene; ms += 5) t.Tick(5);
}

TEST_F(StoryTest, MissionCompleteScenesChangeTheStoryAsTheyEnd) {
    const struct {
        int scene;
        bool after_fade;
        // before sets up what the scene's effect depends on, and after checks the effect once the
        // scene has ended.
        void (*before)();
        bool (*after)();
    } cases[] = {
        {125, true, [] { current_main = 1; show_dummies = true; },
         [] { return new_mission == 29 && mission_training_is_done && !show_dummies && !activate_bicycle; }},
        {125, true, [] { current_main = 3; }, [] { return new_mission != 29 && !mission_training_is_done; }},
        {126, true, [] { current_main = 2; }, [] { return new_mission == 30; }},
        {127, true, [] {}, [] { return main_mission[3] == 1; }},
        {130, true, [] {}, [] { return current_act == 2 && main_mission[7] == 1 && new_mission == 15; }},
        {131, true, [] { main_mission[8] = 2; }, [] { return main_mission[8] == 1; }},
        {131, true, [] { main_mission[8] = 3; }, [] { return main_mission[8] == 3; }},
        {133, true, [] {}, [] { return current_act == 3 && new_mission == 36; }},
        {134, true, [] { main_mission[11] = 0; }, [] { return main_mission[11] == 1 && new_mission == 30 && activate_bicycle; }},
        {135, false, [] {}, [] { return new_mission == 24; }},
        {136, true, [] {}, [] { return new_mission == 30; }},
        {150, false, [] {}, [] { return new_mission == 32 && main_mission[8] == 1 && activate_bicycle; }},
        {152, false, [] {}, [] { return new_mission == 33 && main_mission[10] == 1; }},
        {156, false, [] { main_mission[12] = 2; }, [] { return new_mission == 30 && main_mission[12] == 1; }},
        // The trap's fall played again once the mission is closed leaves it closed.
        {156, false, [] { main_mission[12] = 3; }, [] { return new_mission != 30 && main_mission[12] == 3; }},
        {163, true, [] {}, [] { return global_objects[5] == 1; }},
    };
    for (const auto& c : cases) {
        Table_State();
        // Set to values the scenes change, so a scene that sets new_mission or clears the bicycle
        // flag shows it.
        new_mission = -1;
        activate_bicycle = true;
        c.before();
        Run_To_End(*this, c.scene, c.after_fade);
        ASSERT_TRUE(next_scene) << Name(c.scene);
        EXPECT_TRUE(c.after()) << Name(c.scene) << " new_mission " << new_mission << " act " << current_act
                               << " bicycle " << activate_bicycle << " main " << current_main << " ep " << episode << "/" << scene;
    }
}

TEST_F(StoryTest, Scene127MarksItsMissionDoneBeforeThePictureChanges) {
    Table_State();
    Start(127, true);
    Tick(5);
    // Only 5 ms in, mission 3 must already be at 1 while sprite 6's anim has not yet reached 1.
    EXPECT_EQ(main_mission[3], 1);
    EXPECT_NE(sprite[6].anim, 1);
}

TEST_F(StoryTest, GoingBackWithoutAMissionEndLeadsToTheActsCampNotAStaleScene) {
    Table_State();
    current_act = 2;
    global_objects[32] = 1;
    stats_episode = 1;  // the level-up page left these behind
    stats_scene = 141;
    // Without a kept return, 132 goes to the act's camp: act 2 with flag 32 gives 2/3, the same as
    // the camp-return table, not the stale 1/141.
    Run_To_End(*this, 132, true);
    ASSERT_TRUE(next_scene);
    EXPECT_EQ(episode, 2);
    EXPECT_EQ(scene, 3);
    EXPECT_FALSE(in_stats);
    // A mission's end kept the level: back there, once.
    Table_State();
    stats_episode = 3;
    stats_scene = 14;
    mission_return_kept = true;
    Run_To_End(*this, 132, true);
    EXPECT_EQ(episode, 3);
    EXPECT_EQ(scene, 14);
    EXPECT_TRUE(in_stats);
    // The kept flag is cleared, so a later return does not go back to the level again.
    EXPECT_FALSE(mission_return_kept);
}

// ---- The gun range and the map preview --------------------------------------------------------
TEST_F(StoryTest, TheGunRangeLeadsByItsEntryAndAnUnknownEntryToCamp) {
    const struct {
        int entry, train, scene;
    } cases[] = {{1, 2, 8},   {2, 2, 69},  {4, 2, 112}, {5, 2, 146}, {1, 0, 8},
                 // the train's gallery only while the train is in hand; else on to the fortress's card
                 {2, 0, 111}, {2, 1, 111}, {2, 3, 111}, {4, 0, 112}};
    for (const auto& c : cases) {
        // Gun_Range_Destination is called directly with no fixture reset. Entry 2 goes to 69 only
        // when mission 13 is in state 2, and to 111 in states 0, 1 or 3.
        main_mission[13] = c.train;
        gun_entry = c.entry;
        const story_dest d = Gun_Range_Destination();
        EXPECT_EQ(d.episode, 1);
        EXPECT_EQ(d.scene, c.scene) << "entry " << c.entry << ", train " << c.train;
    }
    main_mission[13] = 0;
    // Entries 0, 3, 6 and -1 in act 3 with flags 32 and 88 set all lead to 2/10, the act's camp in
    // the return table, and leave gun_entry at 0.
    for (int entry : {0, 3, 6, -1}) {
        Table_State();
        current_act = 3;
        global_objects[32] = global_objects[88] = 1;
        gun_entry = entry;
        Start(110, false);
        for (int ms = 0; ms < 5100 && !next_scene; ms += 5) Tick(5);
        ASSERT_TRUE(next_scene) << "entry " << entry;
        EXPECT_EQ(episode, 2);
        EXPECT_EQ(scene, 10) << "entry " << entry;
        EXPECT_EQ(gun_entry, 0);
    }
}

// ---- The finale -------------------------------------------------------------------------------
TEST_F(StoryTest, TheEndingAwardsItsMedalOnlyWhenWatchedAndClosesTheCampaignEitherWay) {
    for (bool skip : {false, true}) {
        Table_State();
        global_medals[19] = 0;
        // Cleared first, so loading scene 116 setting it is observable.
        HAS_HARD_MODE = false;
        Start(116, false);
        EXPECT_TRUE(HAS_HARD_MODE);
        if (skip) {
            Tick(5);
            Over(2);
            mouseleft = true;
            Tick(5);
        }
        for (int ms = 0; ms < 26000 && !next_scene; ms += 5) Tick(5);
        ASSERT_TRUE(next_scene) << (skip ? "skipped" : "watched");
        EXPECT_EQ(episode, 0);
        EXPECT_EQ(scene, 0);
        EXPECT_EQ(current_act, 4);
        EXPECT_EQ(main_mission[16], 3);
        EXPECT_EQ(global_medals[19], skip ? 0 : 1);
    }
}

TEST_F(StoryTest, TheEndingReportsAProfileThatCouldNotBeSaved) {
    Table_State();
    // Slot 3 is a profile to save, so the ending tries to write one when the skip is clicked.
    current_file = 3;
    Start(116, false);
    std::filesystem::remove_all("data/save");  // no save folder to write into
    Over(2);
    mouseleft = true;
    Tick(5);
    ASSERT_TRUE(next_scene);
    // The message boxes shown so far; the last one must report the failed save.
    const auto& list = test_support::Box_Recorder::Boxes();
    ASSERT_FALSE(list.empty());
    EXPECT_NE(list.back().text.find("could not be saved"), std::string::npos);
}

TEST_F(StoryTest, TheBombardmentFlashesSixTimesTheFifthLoud) {
    Table_State();
    Start(99, false);
    int flashes = 0, loud = -1;
    for (int ms = 0; ms < 4600 && !next_scene; ms += 1) {
        // Both flags are cleared each tick. A flash is a tick that raises either of them, and loud
        // records which flash raised boss_sfx.
        boss_sfx = clank_sfx = false;
        Tick(1);
        if (boss_sfx || clank_sfx) {
            ++flashes;
            if (boss_sfx) loud = flashes;
        }
    }
    EXPECT_EQ(flashes, 6);
    EXPECT_EQ(loud, 5);
    // Sprites 4 to 10 must all be hidden once the bombardment is over.
    for (int i = 4; i <= 10; ++i) EXPECT_EQ(sprite[i].alpha, 0.0f) << i;
}

TEST_F(StoryTest, TheGlideWithoutATitlePointStillEndsOnTime) {
    Table_State();
    Start(167, false);
    // Clears the title point after the load. The glide must still end within 6.1 s and leave camY
    // where it was.
    camera_point = -1;
    const float cam = camY;
    for (int ms = 0; ms < 6100 && !next_scene; ms += 5) Tick(5);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(camY, cam);
}

}  // namespace
