// The scene-change step: fade-out, the cut, a load that fails, and game start.
#include <gtest/gtest.h>

#include "game/game_local.h"
#include "game/scene_load.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "tests/test_scene_files.h"
#include "tests/test_support.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

struct SceneChangeTest : ::testing::Test {
    Temp_Dir dir;  // holds no scene: every load fails
    std::unique_ptr<Cwd_Guard> cwd;
    Box_Recorder boxes;
    test_support::Fake_Clock fake_clock;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        cwd.reset(new Cwd_Guard(dir.path));
        game_mode = 4;
        old_game_mode = 4;
        old_episode = 0;
        old_scene = 1;
        episode = 0;
        scene = 1;
    }
    void TearDown() override {
        cwd.reset();
        Free_Objects();
        test_support::Reset_Game_State();
    }
};

TEST_F(SceneChangeTest, FadesOutBeforeTheChange) {
    episode = 2;
    scene = 4;
    next_scene = true;
    c_fade_out = 10;
    fade = 1.0f;
    cos_fade = 0;
    int ticks = 0;
    while (c_fade_out != 0 && ticks < 10000) {
        Scene_Change(5);
        ++ticks;
    }
    // About 0.9 s at 5 ms a tick, and no load yet.
    EXPECT_GT(ticks, 120);
    EXPECT_LT(ticks, 260);
    EXPECT_FLOAT_EQ(fade, 0);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(episode, 2);
}

TEST_F(SceneChangeTest, FailedLoadStaysOnTheRunningSceneAndSaysWhy) {
    Level = 27;
    Level_Scene = -1;
    episode = 2;
    scene = 4;
    next_scene = true;
    c_fade_out = 0;
    Scene_Change(5);
    EXPECT_TRUE(boxes.Saw("Couldn't load GLTextures"));
    EXPECT_FALSE(next_scene);  // no retry on every tick
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 1);
    EXPECT_EQ(old_episode, 0);
    EXPECT_EQ(old_scene, 1);
    EXPECT_EQ(Level, 27);  // the level tables still describe the running scene
}

TEST_F(SceneChangeTest, FailedLoadKeepsTheBuddyInTheLevel) {
    // Leaving a play level takes the buddy out of it; when the next scene
    // cannot load, the player stays in the level and the buddy with him.
    old_game_mode = 3;
    old_episode = 2;
    old_scene = 4;
    game_mode = 3;
    no_sprites = 3;
    p1_buddy = 2;
    sprite[2].type = object_kind::UNT;
    sprite[2].status = unit_status::STATUS_IDLE;
    sprite[2].score = 40;
    sprite[2].alpha = 1;
    std::filesystem::create_directories("scene/episode2");
    EXPECT_FALSE(LoadScene(2, 9, true));
    EXPECT_EQ(p1_buddy, 2);
    EXPECT_EQ(sprite[2].score, 40);
    EXPECT_EQ(sprite[2].status, unit_status::STATUS_IDLE);
    EXPECT_EQ(old_scene, 4);
    p1_buddy = -1;
    no_sprites = 0;
}

TEST_F(SceneChangeTest, StartGameSinglePlayerWaitsForTheCaller) {
    hud[2].alpha = 1;
    Start_Game();
    EXPECT_TRUE(new_game);
    EXPECT_TRUE(cutscene);
    EXPECT_EQ(fade_out, 5);
    EXPECT_EQ(current_spawn, -1);
    EXPECT_FALSE(next_scene);
    EXPECT_FLOAT_EQ(hud[2].alpha, 0);
}

TEST_F(SceneChangeTest, StartGameNetworkAsksForTheMapIntroduction) {
    for (int role : {1, 2}) {
        dm_game = role;
        map_selected = 3;
        my_kills = 4;
        hours = 20;
        next_scene = false;
        Start_Game();
        EXPECT_EQ(episode, 1);
        EXPECT_EQ(scene, 160);
        EXPECT_EQ(current_spawn, role == 1 ? 0 : 1);
        EXPECT_TRUE(next_scene);
        EXPECT_EQ(my_kills, 0);
        EXPECT_EQ(hours, 8);
        EXPECT_EQ(global_objects[60], 1);
    }
    dm_game = 0;
    global_objects[60] = 0;
}

}  // namespace
