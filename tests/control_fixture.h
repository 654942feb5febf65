// A walk scene for the hero's control tests: an open 150 x 150 grid, the
// player as sprite 0 in the middle of it with full health, and the mouse
// resting over the play field.
#pragma once

#include <gtest/gtest.h>

#include "ai/ai.h"
#include "game/game.h"
#include "hud/hud.h"
#include "player/control_local.h"
#include "render/render.h"
#include "tests/grid_fixture.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace control_fixture {

class Control_Test : public ::testing::Test {
  protected:
    test_support::Fake_Clock fake_clock{10000};

    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        grid_fixture::Walk_Scene();
        episode = 2;
        scene = 4;
        CONTROL_SCHEME = control_scheme::SCHEME_KEYBOARD;
        no_sprites = 1;
        ply_id = 0;
        player_type = 0;
        ply_dead = false;
        object& p = sprite[0];
        p.type = object_kind::UNT;
        p.score = 100;
        p.status = unit_status::STATUS_IDLE;
        p.grab_switch = true;
        test_support::Place_Box(p, 0.05f, 0.05f);  // the centre of cell (75, 75)
        p.width = p.height = 0.25f;
        Sit_On_Grid(0);
        new_no_sprites = 0;
        mouseleft = mousemiddle = mouseheld = false;
        mouse_stop = true;  // the camera stays where it is unless a test moves the mouse
        current_weapon = -1;
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }

    // The unit's own cell is taken, as the grid marks standing units.
    static void Sit_On_Grid(int k) {
        const object& s = sprite[k];
        int cell = World_Cell_At(s.w + s.box_width / 2, s.z + s.box_height / 2);
        if (cell >= 0) map_col[cell] = cell_code::CELL_OCCUPIED;
    }

    // A new sprite of type `type` with its box centred at (cx, cy); it is
    // listed as visible.
    static int Add_Sprite(int type, float cx, float cy) {
        int k = no_sprites++;
        object& s = sprite[k];
        s = object{};
        s.type = type;
        s.score = 50;
        s.grab_switch = true;
        test_support::Place_Box(s, cx, cy);
        s.width = s.height = 0.25f;
        var5[new_no_sprites++] = k;
        return k;
    }

    static void Point_At(float x, float y) {
        mouseX = hud_mouseX = x;
        mouseY = hud_mouseY = y;
    }
};

}  // namespace control_fixture
