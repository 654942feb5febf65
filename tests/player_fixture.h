// A small walk scene for the inventory, weapon, item and stats tests: the
// objects allocated on the fake clock, an open grid, the local player (and a
// buddy) where a test wants them, pickups lying at chosen places, and the HUD
// slot objects on a sheet so their pictures can be read back.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "game/game.h"
#include "hud/hud.h"
#include "player/player_local.h"
#include "scene/scene.h"
#include "sound/sound.h"
#include "tests/effect_sheets.h"
#include "tests/test_support.h"
#include "world/codes.h"
#include "world/world.h"

namespace player_fixture {

class Player : public ::testing::Test {
  protected:
    test_support::Fake_Clock fake_clock{10000};

    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        std::memset(animation_fx, -1, sizeof animation_fx);
        effect_sheets::Install();
        for (int h = 0; h < MAX_HUD; ++h) hud[h].fx_id = 0;  // every HUD object on the test sheet
        hud_no_sprites = MAX_HUD;
        mode = editor_mode::PLAY_MODE;
        game_mode = game_mode_code::walk;
        episode = 2;
        scene = 4;
        no_sprites = 10;
        ply_id = -1;
        Game_Srand(5);
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    static int Now() { return TimerNow(); }

    // The local player (sprite 1), alive with health, its box centre at (cx, cy).
    static object& Hero(float cx = 0, float cy = 0, int health = 60) {
        ply_id = 1;
        object& p = sprite[1];
        p = object{};
        p.type = object_kind::UNT;
        p.score = health;
        p.rank = 1;
        test_support::Place_Box(p, cx, cy);
        p.width = p.height = 0.2f;
        return p;
    }
    // The buddy (sprite 2) with health.
    static object& Buddy(int health) {
        p1_buddy = 2;
        object& b = sprite[2];
        b = object{};
        b.type = object_kind::UNT;
        b.score = health;
        return b;
    }
    static void Give(int slot, int id, int value, int value1 = 0, int value2 = 0) {
        player_inv[slot] = id;
        player_inv_value[slot] = value;
        player_inv_value1[slot] = value1;
        player_inv_value2[slot] = value2;
    }
    // A two-cell gun of family (loose id) with its left cell in slot.
    static void Give_Gun(int slot, int family, int model, int digits, int clip) {
        Give(slot, Left_Cell_Of(family), model, digits, clip);
        Give(slot + 1, Right_Cell_Of(family), model, digits, clip);
    }
    // Every slot taken by a valuable except the listed ones.
    static void Fill_Except(std::initializer_list<int> empty) {
        for (int s = 0; s < INV_SLOTS; ++s) {
            bool keep_empty = false;
            for (int e : empty) keep_empty = keep_empty || e == s;
            if (!keep_empty) Give(s, item_kind::ITEM_VALUABLE, valuable_kind::VALUABLE_RUG);
        }
    }
    // A pickup lying with its lower-left corner at (x, y); its Fx index.
    static int Pickup(int id, int value, float x = 0.3f, float y = 0.3f, int value1 = 0, int value2 = 0) {
        const int i = no_fx++;
        object& e = Fx[i];
        e = object{};
        e.type = fx_type::FX_ITEM;
        e.item_type = id;
        e.value = value;
        e.value1 = value1;
        e.value2 = value2;
        e.x = e.w = x;
        e.y = e.z = y;
        e.width = e.height = e.box_width = e.box_height = 0.1f;
        e.alpha = 1.0f;
        e.grab_switch = true;
        return i;
    }
    // Records of Fx made after the first `before` of them.
    static int Made_Since(int before) { return no_fx - before; }
};

}  // namespace player_fixture
