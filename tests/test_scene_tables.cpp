// What a scene is, from its episode and number alone: level ids, kind flags,
// music hand-over, ambient stops, death screens and the slide sequence.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/scene_load.h"
#include "net/net.h"
#include "render/render.h"
#include "scene/scene_local.h"
#include "sound/sound_local.h"
#include "tests/test_support.h"

namespace {

// One row of expected Scene_Level_Of results. A value of -1 means the scene has no entry for that
// field.
struct level_case {
    int ep, sc;
    int level, level_scene;
    bool dungeon, open;
    int spawn;
    bool gallery;
};

TEST(SceneTables, LevelIdsAndKindFlags) {
    const level_case cases[] = {
        {0, 1, 27, -1, false, false, 0, false},   // main menu
        {0, 2, 26, -1, false, false, 0, false},   // file select
        {0, 8, 24, 85, false, false, 0, false},   // death screen, card level
        {0, 22, -1, 111, false, false, 0, false}, // network lobby
        {0, 24, -1, 113, false, false, 0, false},
        {1, 1, 41, 0, false, false, 0, false},    // LVL_SARGE
        {1, 27, 44, 0, false, false, 0, false},   // LVL_JACK
        {1, 53, 24, 0, false, false, 0, false},
        {1, 60, -1, 0, false, false, 0, false},
        {1, 100, 24, 84, false, false, 0, false}, // intro cut-scene
        {1, 112, 24, 16, false, false, 0, true},  // gallery rules
        {1, 146, 24, 16, false, false, 0, true},  // the range takes the clicks too
        {1, 130, -1, 85, false, false, 0, false},
        {1, 145, 83, 0, false, false, 0, false},  // LVL_BUDDY
        {1, 172, -1, 0, false, false, 0, false},
        {2, 0, 0, -1, false, true, 0, false},     // camp, open map
        {2, 3, 0, -1, false, false, 0, false},    // LVL_BASE but not open
        {2, 9, 65, -1, false, true, 6, false},    // farms
        {2, 14, 101, -1, false, true, 4, false},
        {2, 15, -1, -1, false, false, 0, false},  // past the table
        {3, 0, 4, -1, true, false, 0, false},
        {3, 3, 9, -1, false, true, 5, false},
        {3, 17, -1, -1, false, false, 0, false},
        {3, 43, 93, -1, true, false, 0, false},
        {3, 53, -1, -1, true, false, 0, false},   // indoors, no level
        {3, 60, 109, -1, true, false, 0, false},
        {3, 61, -1, -1, false, false, 0, false},
        {3, -1, -1, -1, false, false, 0, false},  // a negative scene reads nothing
        {4, 2, -1, -1, false, false, 0, false},
        {10, 0, -1, -1, false, false, 0, false},
    };
    for (const level_case& c : cases) {
        // The third argument is 0 for normal play; the call after the loop passes 1 for the
        // editor.
        scene_levels r = Scene_Level_Of(c.ep, c.sc, 0);
        SCOPED_TRACE(testing::Message() << "episode " << c.ep << " scene " << c.sc);
        EXPECT_EQ(r.level, c.level);
        EXPECT_EQ(r.level_scene, c.level_scene);
        EXPECT_EQ(r.in_dungeon, c.dungeon);
        EXPECT_EQ(r.in_open_world, c.open);
        EXPECT_EQ(r.spawn_level_number, c.spawn);
        EXPECT_EQ(r.gallery, c.gallery);
    }
    // The editor makes every screen an episode-1-style screen.
    EXPECT_EQ(Scene_Level_Of(2, 4, 1).level_scene, 0);
}

// Counts the episode-1 scenes 0 to 199 whose level is 24, the id that the card rows above share,
// and expects 88 of them.
TEST(SceneTables, EveryEpisode1CardSceneCounts) {
    int cards = 0;
    for (int sc = 0; sc < 200; ++sc) cards += Scene_Level_Of(1, sc, 0).level == 24;
    EXPECT_EQ(cards, 88);
}

// While dm_game is set, Apply_Level_Tables(3, 52) sets the clock from fe_time_selected: 0 gives
// 12, 1 gives 7, 2 gives 24, and 3 and 4 give 12, with minutes set to 0. Choice 5 keeps the preset
// 5:33. With dm_game cleared, hours is not touched.
TEST(SceneTables, NetworkClockByTimeChoice) {
    const int expect_hours[] = {12, 7, 24, 12, 12, 5};
    for (int choice = 0; choice <= 5; ++choice) {
        dm_game = 1;
        fe_time_selected = choice;
        hours = 5;
        minutes = 33;
        Apply_Level_Tables(3, 52);
        EXPECT_EQ(hours, expect_hours[choice]) << choice;
        EXPECT_EQ(minutes, choice == 5 ? 33 : 0) << choice;
    }
    dm_game = 0;
    hours = 9;
    Apply_Level_Tables(3, 52);
    EXPECT_EQ(hours, 9);
}

// Game state is reset before and after each test, because the music and sound state flags are
// globals shared between tests.
struct SceneMusicTest : ::testing::Test {
    void SetUp() override { test_support::Reset_Game_State(); }
    void TearDown() override { test_support::Reset_Game_State(); }
    // A load of ep/sc whose header says track header_music, coming from a
    // scene that played previous.
    void Load(int ep, int sc, int previous, int header_music) {
        // music_loop holds the previous track during the table and sound-reset steps. It holds the
        // new header's track only for Select_Music.
        current_song = previous;
        music_loop = previous;
        Apply_Level_Tables(ep, sc);
        Reset_Sound_Scene();
        music_loop = header_music;
        Select_Music(ep, sc);
    }
};

// Going from track 1 to track 4, track 4's state (lnd_sfx) fades in and track 1's state (end_sfx)
// fades out. jet_sfx, which belongs to neither track, is stopped.
TEST_F(SceneMusicTest, NewTrackFadesInWhileTheOldFadesOut) {
    Load(2, 4, 1, 4);
    EXPECT_EQ(lnd_sfx, music_state::MUSIC_FADE_IN);
    EXPECT_EQ(end_sfx, music_state::MUSIC_FADE_OUT);
    EXPECT_EQ(jet_sfx, music_state::MUSIC_STOP);
    EXPECT_EQ(current_song, 4);
    EXPECT_EQ(teddy_roar_sfx, 3);
}

TEST_F(SceneMusicTest, ContinuingTrackKeepsPlaying) {
    Load(2, 4, 4, 4);
    EXPECT_EQ(lnd_sfx, music_state::MUSIC_START);
    EXPECT_EQ(current_song, 4);
}

// The camp scene picks its track from current_act, not from the header's 7: act 4 gives mini_sfx
// and act 2 gives sad_sfx. Coming from 15, whose state is mini_sfx, a repeat only starts it again,
// with no fade.
TEST_F(SceneMusicTest, CampTrackByAct) {
    current_act = 4;
    Load(2, 0, 1, 7);
    EXPECT_EQ(mini_sfx, music_state::MUSIC_FADE_IN);  // GROOVE
    EXPECT_EQ(fight_sfx, music_state::MUSIC_STOP);
    EXPECT_EQ(end_sfx, music_state::MUSIC_FADE_OUT);
    Load(2, 0, 15, 7);
    EXPECT_EQ(mini_sfx, music_state::MUSIC_START);  // already playing: it goes on
    current_act = 2;
    Load(2, 0, 15, 7);
    EXPECT_EQ(sad_sfx, music_state::MUSIC_FADE_IN);
    EXPECT_EQ(mini_sfx, music_state::MUSIC_FADE_OUT);
}

// The header asks for 13, but current_song stays at the previous 5, whose state is only started.
TEST_F(SceneMusicTest, StatisticsScreenKeepsThePreviousMusic) {
    Load(1, 141, 5, 13);
    EXPECT_EQ(current_song, 5);
    EXPECT_EQ(crd_sfx, music_state::MUSIC_START);
    EXPECT_EQ(fanfare_sfx, music_state::MUSIC_STOP);
    EXPECT_TRUE(half_volume);  // an episode-1 screen
}

// Story flags and the network result override the header. global_objects[44] set makes 3/46 play
// 11. 3/42 with main_mission[10] at 0 plays nothing. On screen 0/25, 1 kill of 5 gives 17 and 5 of
// 5 gives 16.
TEST_F(SceneMusicTest, OverridesByStoryAndNetworkResult) {
    global_objects[44] = 1;
    Load(3, 46, 0, 2);
    EXPECT_EQ(current_song, 11);
    global_objects[44] = 0;
    main_mission[10] = 0;
    Load(3, 42, 2, 2);
    EXPECT_EQ(current_song, 0);
    EXPECT_EQ(jet_sfx, music_state::MUSIC_FADE_OUT);
    dm_game = 1;
    my_kills = 1;
    no_game_kills = 5;
    Load(0, 25, 0, 1);
    EXPECT_EQ(current_song, 17);
    my_kills = 5;
    Load(0, 25, 0, 1);
    EXPECT_EQ(current_song, 16);
    dm_game = 0;
    my_kills = no_game_kills = 0;
}

// A header track of 20 acts as no track: current_song becomes 0 and the old track fades out.
// Music_State_Of returns null for 0, 20 and 22.
TEST_F(SceneMusicTest, TrackTwentyAndNoneSelectNothing) {
    Load(2, 4, 4, 20);
    EXPECT_EQ(current_song, 0);
    EXPECT_EQ(lnd_sfx, music_state::MUSIC_FADE_OUT);
    EXPECT_EQ(Music_State_Of(0), nullptr);
    EXPECT_EQ(Music_State_Of(20), nullptr);
    EXPECT_EQ(Music_State_Of(22), nullptr);
    EXPECT_EQ(Music_State_Of(21), &credits_sfx);
}

// One row of expected stop flags. The waves value is also checked against the seagull flag, and
// the rain value also sets the expected untie_sfx.
struct stops {
    int airplane, train, wind, woods, waves, tank, snore, rain;
};

// Every stop flag is zeroed first, so each case sees only what Ambient_Stops sets for its scene.
void Clear_Stops() {
    stop_airplane_sfx = stop_tank_boss_sfx = stop_train_sfx = stop_battlefield_sfx = 0;
    stop_exhaust_sfx = stop_tank_track_sfx = stop_wind_sfx = stop_woods_sfx = stop_waves_sfx = 0;
    stop_seagull_sfx = stop_gallery_sfx = stop_snore_sfx = stop_burn_sfx = stop_rain_sfx = 0;
    stop_tank_sfx = false;
    untie_sfx = false;
}

TEST(SceneTables, AmbientStopsByScene) {
    struct ambient_case {
        int ep, sc, game_mode, weather;
        stops want;
    };
    const ambient_case cases[] = {
        {1, 90, 4, 0, {0, 0, 0, 0, 0, 0, 0, 1}},  // the airfield screen keeps its plane
        {1, 74, 4, 0, {0, 1, 0, 0, 0, 0, 0, 1}},
        {0, 14, 4, 0, {1, 1, 1, 1, 0, 1, 1, 1}},  // beach death screen keeps the waves
        {0, 8, 4, 0, {1, 1, 1, 1, 1, 1, 1, 1}},
        {2, 4, 3, 0, {1, 1, 1, 0, 1, 1, 1, 1}},
        {3, 3, 3, 1, {1, 1, 1, 0, 0, 1, 1, 0}},   // waves at the supplies level; rain
        {3, 52, 3, 0, {1, 1, 1, 0, 0, 1, 1, 1}},
        {2, 105, 3, 0, {1, 1, 1, 0, 1, 0, 1, 1}},
    };
    // The tank boss and gallery stops are expected to be 1 in every case. untie_sfx must be set
    // exactly when rain is not stopped, as in 3/3 with weather 1.
    mode = 0;
    for (const ambient_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ep << "/" << c.sc);
        Clear_Stops();
        game_mode = c.game_mode;
        weather = c.weather;
        weather_type = 0;
        Ambient_Stops(c.ep, c.sc);
        EXPECT_EQ(stop_airplane_sfx, c.want.airplane);
        EXPECT_EQ(stop_train_sfx, c.want.train);
        EXPECT_EQ(stop_wind_sfx, c.want.wind);
        EXPECT_EQ(stop_woods_sfx, c.want.woods);
        EXPECT_EQ(stop_waves_sfx, c.want.waves);
        EXPECT_EQ(stop_seagull_sfx, c.want.waves);
        EXPECT_EQ((int)stop_tank_sfx, c.want.tank);
        EXPECT_EQ(stop_snore_sfx, c.want.snore);
        EXPECT_EQ(stop_rain_sfx, c.want.rain);
        EXPECT_EQ(untie_sfx, c.want.rain == 0);
        EXPECT_EQ(stop_tank_boss_sfx, 1);
        EXPECT_EQ(stop_gallery_sfx, 1);
    }
    weather = 0;
}

// Death_Scene_Choice takes level, difficulty and coin. Level 9 gives 14 with coin 1 and 16 with
// coin 0. A level with no row gives the plain screen 8. Difficulty 2 gives 29 for every level
// checked.
TEST(SceneTables, DeathScreenByLevelAndDifficulty) {
    struct death_case {
        int level, difficulty, coin, scene;
    };
    const death_case cases[] = {
        {0, 1, 0, 8},    {-1, 0, 0, 8},   {17, 1, 0, 8},  // no row: the plain screen
        {9, 1, 1, 14},   {9, 1, 0, 16},   {35, 0, 3, 14},  {34, 0, 2, 16},
        {10, 1, 0, 30},  {12, 1, 0, 30},  {15, 1, 0, 31},  {37, 1, 0, 31},
        {2, 1, 0, 15},   {115, 1, 0, 15}, {21, 1, 0, 16},  {65, 1, 0, 16},
        {9, 2, 1, 29},   {0, 2, 0, 29},   {65, 2, 0, 29},  // hard: always the grave
    };
    for (const death_case& c : cases)
        EXPECT_EQ(Death_Scene_Choice(c.level, c.difficulty, c.coin), c.scene)
            << "level " << c.level << " difficulty " << c.difficulty;
    EXPECT_TRUE(Death_Scene_Draws(30));
    EXPECT_FALSE(Death_Scene_Draws(10));
}

// In episode 4, scenes 0 to 5 step to the next scene and scene 6 leads to 0/1. Other episodes are
// left unchanged.
TEST(SceneTables, SlideSequenceAdvance) {
    for (int sc = 0; sc <= 5; ++sc) {
        int ep = 4, s = sc;
        Advance_Slide(ep, s);
        EXPECT_EQ(ep, 4);
        EXPECT_EQ(s, sc + 1);
    }
    int ep = 4, s = 6;
    Advance_Slide(ep, s);
    EXPECT_EQ(ep, 0);
    EXPECT_EQ(s, 1);
    ep = 2;
    s = 6;
    Advance_Slide(ep, s);
    EXPECT_EQ(ep, 2);
    EXPECT_EQ(s, 6);
}

// Among the scenes checked, only 1/141 and 1/53 are stats or end screens. Camp scenes are 2/0,
// 2/3, 2/10 and 2/11. Snapshots are deleted on 0/1 and 1/39 but not on 1/1.
TEST(SceneTables, StatisticsCampAndSnapshotScreens) {
    EXPECT_TRUE(Is_Stats_Or_End_Screen(1, 141));
    EXPECT_TRUE(Is_Stats_Or_End_Screen(1, 53));
    EXPECT_FALSE(Is_Stats_Or_End_Screen(1, 140));
    EXPECT_FALSE(Is_Stats_Or_End_Screen(0, 141));
    for (int sc : {0, 3, 10, 11}) EXPECT_TRUE(Is_Camp_Scene(2, sc));
    EXPECT_FALSE(Is_Camp_Scene(2, 4));
    EXPECT_FALSE(Is_Camp_Scene(3, 0));
    EXPECT_TRUE(Scene_Deletes_Snapshots(0, 1));
    EXPECT_TRUE(Scene_Deletes_Snapshots(1, 39));
    EXPECT_FALSE(Scene_Deletes_Snapshots(1, 1));
}

}  // namespace
