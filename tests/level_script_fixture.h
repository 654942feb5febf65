// Level scripts on a small hand-made walk scene: objects allocated, the
// script state fresh, a fake clock, and the level calls put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "scripts/level_local.h"
#include "scripts/scripts.h"
#include "tests/grid_fixture.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace level_fixture {

struct Level_Script_Test : ::testing::Test {
    explicit Level_Script_Test(int clock_start_ms) : clock(clock_start_ms) {}
    test_support::Fake_Clock clock;
    level_services saved = level_calls;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        grid_fixture::Walk_Scene();
        Clear_Id_Lists();
        Prepare();
        fade = 1.0f;
        next_scene = false;
        Reset_Scripts_Scene();
    }
    void TearDown() override {
        level_calls = saved;
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // The fixture's own records, level calls and scene, before the script
    // state is reset.
    virtual void Prepare() {}
    // A level of blank visible sprites and unmarked points, in play, with
    // the story's missions, flags, medals and objectives clear.
    static void Blank_Level(int sprites, int point_count) {
        no_sprites = sprites;
        for (int i = 0; i < sprites; ++i) {
            sprite[i] = object{};
            sprite[i].alpha = 1;
        }
        no_points = point_count;
        for (int p = 0; p < point_count; ++p) points[p] = a_point{};
        for (int& m : main_mission) m = 0;
        for (char& g : global_objects) g = 0;
        for (int& g : global_medals) g = 0;
        for (char& g : global_objective) g = 0;
        mode = editor_mode::PLAY_MODE;
        game_mode = game_mode_code::walk;
    }
};

}  // namespace level_fixture
