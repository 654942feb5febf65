// Scene scripts on the generated scenes, timed on the fake clock: a scene
// loaded as the game loads it, then one script call per main tick.
#pragma once

#include <gtest/gtest.h>

#include "game/game.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace script_scene {

struct Script_Scene_Test : scene_fixture::Played_Scene_Test {
    Script_Scene_Test() : Played_Scene_Test("scene/episode0/scene1.dat", "scripts", 50000) {}
    void Opened() override { Game_Srand(3); }
    // One main tick's script call ms after the last.
    void Tick(int ms = 5) {
        Clock_Fake_Advance(ms);
        Run_Scripts(ms);
    }
    // Ticks until next_scene or the limit; the time it took, -1 when never.
    int Until_Request(int limit_ms, int step = 5) {
        for (int t = step; t <= limit_ms; t += step) {
            Tick(step);
            if (next_scene) return t;
        }
        return -1;
    }
    void Click_Sprite(int i) {
        mouseX = sprite[i].w + sprite[i].box_width / 2;
        mouseY = sprite[i].z + sprite[i].box_height / 2;
        mouseleft = true;
    }
};

}  // namespace script_scene
