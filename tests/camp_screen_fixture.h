// A camp screen or page on its generated scene: a played tree, a fake
// clock, message boxes recorded, and the pointer placed on sprites.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "hud/hud.h"
#include "scene/scene.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace camp_fixture {

struct Camp_Screen_Test : scene_fixture::Played_Scene_Test {
    Camp_Screen_Test() : Played_Scene_Test("scene/episode1/scene25.dat", "camp screens", 30000) {}
    void Before_Load() override { next_scene = false; }
    void Loaded() override { next_scene = false; }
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
