// The death screens: how long each plays before it sends the player to
// camp, the death counted once, the deletions only while their mission is
// accepted and reported when they fail, the skip button, and the grave
// screen's save.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/game.h"
#include "hud/hud.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "scripts/scripts_local.h"
#include "sound/sound.h"
#include "tests/camp_screen_fixture.h"
#include "tests/test_scene_files.h"
#include "world/codes.h"
#include "world/world.h"

namespace {

using camp_fixture::Camp_Screen_Test;
using scene_fixture::Cwd_Guard;
using scene_fixture::Temp_Dir;

// Fixture for the death screens. Enter loads episode 0 at the given scene number. Play steps the
// fake clock and the scripts together until the screen asks for a new scene.
struct DeathTest : Camp_Screen_Test {
    void Enter(int number) {
        Load(0, number);
        // With fade at 1, a screen that waits for the fade-in runs its set-up on its first tick
        // instead of waiting.
        fade = 1;
    }
    // Ticks of 10 ms until the screen asks for a scene; the ms it took.
    int Play(int limit_ms = 20000) {
        // The count rises in steps of 10. The result is therefore always a multiple of 10 and
        // never more than limit_ms. A screen that never asks for a scene returns the limit, which
        // the timing checks then reject.
        int t = 0;
        while (!next_scene && t < limit_ms) {
            // The clock moves before the scripts run, so each script pass sees a time 10 ms later
            // than the one before.
            Clock_Fake_Advance(10);
            t += 10;
            Run_Scripts(10);
        }
        return t;
    }
    // The temporary stream writes one byte and closes at the end of the statement, so the file
    // exists when Touch returns.
    void Touch(const char* path) { std::ofstream(path) << "x"; }
};

TEST_F(DeathTest, EachScreenPlaysItsTimeAndReturnsToCamp) {
    struct row {
        int number, ms;  // 0: the screen's own motion sets the time
    };
    // Rows 30 and 31 carry 0 because their length comes from their own motion. They are only held
    // to the 5 to 15 second window below.
    const row rows[] = {{8, 10000}, {14, 8000}, {15, 9000}, {16, 9000}, {17, 12000}, {30, 0}, {31, 0}};
    // Both acts run every row, because the return scene differs by act: 25 in act 1 and 79 in act
    // 3.
    for (int act : {1, 3}) {
        for (const row& r : rows) {
            SCOPED_TRACE(r.number);
            current_act = act;
            // These two flags are cleared before every row, so each screen starts from the same
            // flags whatever the row before it did.
            global_objects[32] = global_objects[88] = 0;
            // Starting each row at 4 means the expectation of 5 proves exactly one increment per
            // screen, not one per tick.
            player_death_count = 4;
            Enter(r.number);
            const int took = Play();
            ASSERT_TRUE(next_scene);
            if (r.ms) {
                EXPECT_GE(took, r.ms);
                // For the 10000 ms row, any value from 10000 to 10100 passes. That is, the step
                // may fire up to ten 10 ms ticks late.
                EXPECT_LE(took, r.ms + 100) << "a step fires on the first tick past its deadline";
            } else {
                EXPECT_GT(took, 5000);
                EXPECT_LT(took, 15000);
            }
            int ep = 0, sc = 0;
            // Camp_Return_Scene fills both values by reference. The screen must have asked for
            // that same place.
            Camp_Return_Scene(ep, sc);
            EXPECT_EQ(episode, ep);
            EXPECT_EQ(scene, sc);
            EXPECT_EQ(scene, act == 1 ? 25 : 79);
            EXPECT_EQ(player_death_count, 5) << "counted once";
        }
    }
}

TEST_F(DeathTest, TheFallingSlabsLandOneAfterAnother) {
    Enter(31);
    Run_Scripts(10);
    // A larger y than nine slab heights above the rest position after one tick shows the slab
    // starts high.
    EXPECT_GT(sprite[6].y, start_Y + 9 * sprite[6].height) << "raised before it falls";
    Play();
    // Sprites 6 and 7 rest at start_Y and start_Y1 respectively. Each must end within 0.03 above
    // its rest and no more than float rounding below it.
    for (int i : {6, 7}) {
        EXPECT_EQ(sprite[i].anim, 1) << i;
        EXPECT_LE(sprite[i].y, (i == 6 ? start_Y : start_Y1) + 0.0001f) << "at most one tick below its rest";
        EXPECT_GT(sprite[i].y, (i == 6 ? start_Y : start_Y1) - 0.03f);
    }
    EXPECT_EQ(sprite[1].anim, 2);
    EXPECT_EQ(sprite[8].alpha, 0.0f);
}

TEST_F(DeathTest, DeletionsOnlyWhileTheirMissionIsAccepted) {
    struct row {
        int number, mission, state;
        bool gone23, gone42, gone43, objective_cleared;
    };
    // Only state 2 deletes anything: the same screen 8 with mission 6 in state 1 leaves every
    // file. Mission 6 removes the scene 23 snapshot, mission 10 the scene 42 one and mission 11
    // the scene 43 one. The objective is cleared only by screens 8 and 31.
    const row rows[] = {
        {8, 6, 2, true, false, false, true},    {8, 6, 1, false, false, false, false},
        {15, 6, 2, true, false, false, false},  {17, 6, 2, true, false, false, false},
        {15, 11, 2, false, false, true, false}, {15, 10, 2, false, true, false, false},
        {8, 10, 2, false, false, false, false}, {31, 6, 2, true, false, false, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.number << " mission " << r.mission << " state " << r.state);
        // The files are recreated on every row, because the row before may have deleted them.
        std::filesystem::create_directories("scene/episode3");
        for (const char* f : {"scene/episode3/scene23.tmp", "scene/episode3/scene42.tmp", "scene/episode3/scene43.tmp",
                              "scene/episode3/scene20.tmp"})
            Touch(f);
        current_main = r.mission;
        // All missions are zeroed so that only the row's mission has a state.
        for (int m = 0; m < MAIN_MISSIONS; ++m) main_mission[m] = 0;
        main_mission[r.mission] = r.state;
        // Both flags start at 1, so clearing them can be seen. Flag 20 must drop exactly when the
        // scene 23 snapshot goes.
        global_objects[20] = 1;
        global_objective[0] = 1;
        Enter(r.number);
        // A single 10 ms tick is enough for the deletions to happen.
        Run_Scripts(10);
        EXPECT_EQ(!std::filesystem::exists("scene/episode3/scene23.tmp"), r.gone23);
        EXPECT_EQ(!std::filesystem::exists("scene/episode3/scene42.tmp"), r.gone42);
        EXPECT_EQ(!std::filesystem::exists("scene/episode3/scene43.tmp"), r.gone43);
        EXPECT_FALSE(std::filesystem::exists("scene/episode3/scene20.tmp")) << "always";
        EXPECT_EQ(global_objects[20], r.gone23 ? 0 : 1);
        EXPECT_EQ(global_objective[0], r.objective_cleared ? 0 : 1);
    }
    // The box recorder accumulates over all eight rows, so a single report anywhere would fail
    // this.
    EXPECT_EQ(boxes.Count(), 0u) << "a missing snapshot is no failure";
}

TEST_F(DeathTest, ASnapshotThatCannotBeDeletedIsReported) {
    // A directory with something in it cannot be removed as a file.
    std::filesystem::create_directories("scene/episode3/scene23.tmp/inside");
    current_main = 6;
    main_mission[6] = 2;
    Enter(8);
    Run_Scripts(10);
    EXPECT_TRUE(boxes.Saw("Couldn't delete the snapshot of episode 3 scene 23"));
}

// The screens that wait for the fade-in can be skipped before their set-up
// (the others set up in the load's own call).
TEST_F(DeathTest, SkippingInTheFirstTickCountsNothing) {
    std::filesystem::create_directories("scene/episode3");
    Touch("scene/episode3/scene23.tmp");
    current_main = 6;
    main_mission[6] = 2;
    player_death_count = 2;
    for (int number : {8, 17}) {
        SCOPED_TRACE(number);
        Enter(number);
        // A title_sequence still at 0 shows the set-up has not run, so the click lands before it.
        EXPECT_EQ(title_sequence, 0);
        radio_sfx = false;
        // The caption must read "Skip^scene" on that tick. The click must set next_scene and be
        // consumed, leaving mouseleft false.
        Click(4);
        Run_Scripts(10);
        EXPECT_STREQ(counter[5].word, "Skip^scene");
        EXPECT_TRUE(next_scene);
        EXPECT_FALSE(mouseleft);
        EXPECT_EQ(episode, 1);
        // The count stays at 2 and the snapshot below survives, so a skip in the first tick
        // neither counts the death nor deletes.
        EXPECT_EQ(player_death_count, 2);
    }
    EXPECT_TRUE(std::filesystem::exists("scene/episode3/scene23.tmp"));
    // No skip on the bunker and cave screens.
    Enter(31);
    Click(4);
    Run_Scripts(10);
    // Screen 31 ignores the same click: next_scene stays false.
    EXPECT_FALSE(next_scene);
}

// The grave screen saves the profile; it plays in a scratch directory.
struct GraveTest : ::testing::Test {
    test_support::Box_Recorder boxes;
    test_support::Fake_Clock clock{5000};
    Temp_Dir dir;
    std::unique_ptr<Cwd_Guard> cwd;
    void SetUp() override {
        test_support::Reset_Game_State();
        cwd.reset(new Cwd_Guard(dir.path));
        // The game is put on episode 0, scene 29 before Grave_Screen runs.
        episode = 0;
        scene = 29;
    }
    void TearDown() override {
        cwd.reset();
        test_support::Reset_Game_State();
    }
    // This loop has the same 10 ms stepping and 20000 ms cap as DeathTest::Play, but it calls only
    // Grave_Screen.
    int Play() {
        int t = 0;
        while (!next_scene && t < 20000) {
            Clock_Fake_Advance(10);
            t += 10;
            Grave_Screen(10);
        }
        return t;
    }
};

TEST_F(GraveTest, AfterEightSecondsTheLogoWithTheProfileSaved) {
    std::filesystem::create_directories("data/save");
    current_file = 3;
    player_death_count = 0;
    const int took = Play();
    EXPECT_GE(took, 8000);
    // The window allows the return to fire up to three 10 ms ticks past 8000 ms.
    EXPECT_LE(took, 8030);
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 0);
    EXPECT_EQ(player_death_count, 1);
    // The file name carries current_file, so profile 3 saves to fragfile3.sav.
    EXPECT_TRUE(std::filesystem::exists("data/save/fragfile3.sav"));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(GraveTest, AFailedSaveIsReportedAndTheOldProfileStays) {
    // A non-empty directory takes the scratch file's name. Writing it fails, and the previous save
    // must still read "old".
    std::filesystem::create_directories("data/save/fragfile3.sav.tmp/x");  // the scratch file cannot be made
    std::filesystem::create_directories("data/save");
    { std::ofstream("data/save/fragfile3.sav") << "old"; }
    current_file = 3;
    Play();
    // The screen still moves on to scene 0 after the failed save, with exactly one box reported.
    EXPECT_EQ(scene, 0);
    EXPECT_EQ(boxes.Count(), 1u);
    std::ifstream in("data/save/fragfile3.sav");
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "old");
}

TEST_F(GraveTest, WithoutAProfileNothingIsSaved) {
    // A current_file of -1 means no profile. Not even the data directory may be created, and no
    // box is shown.
    current_file = -1;
    Play();
    EXPECT_EQ(scene, 0);
    EXPECT_FALSE(std::filesystem::exists("data"));
    EXPECT_EQ(boxes.Count(), 0u);
}

}  // namespace
