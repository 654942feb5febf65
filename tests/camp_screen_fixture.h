// A camp screen or page on its generated scene: a played tree, a fake
// clock, message boxes recorded, and the pointer placed on sprites.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/game.h"
#include "hud/hud.h"
#include "scene/scene.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace camp_fixture {

struct Camp_Screen_Test : ::testing::Test {
    test_support::Box_Recorder boxes;
    scene_fixture::Played_Tree tree;
    test_support::Fake_Clock clock{30000};
    void SetUp() override {
        if (!std::filesystem::exists("scene/episode1/scene25.dat")) GTEST_SKIP() << "run kestrove_gen first";
        test_support::Reset_Game_State();
        const char* error = "";
        ASSERT_TRUE(tree.Open("camp screens", &error)) << error;
    }
    void TearDown() override {
        tree.Close();
        test_support::Reset_Game_State();
    }
    void Load(int ep, int sc) {
        episode = ep;
        scene = sc;
        next_scene = false;
        ASSERT_TRUE(LoadScene(ep, sc, true));
        next_scene = false;
    }
    void Point_At(int i) {
        mouseX = sprite[i].w + sprite[i].box_width / 2;
        mouseY = sprite[i].z + sprite[i].box_height / 2;
    }
    void Point_Away() { mouseX = mouseY = -50; }
    // A click on sprite i in the next tick.
    void Click(int i) {
        Point_At(i);
        mouseleft = true;
    }
};

}  // namespace camp_fixture
