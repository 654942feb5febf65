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
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/effect_sheets.h"
#include "tests/test_support.h"
#include "world/codes.h"
#include "world/world.h"

namespace player_fixture {

class Player : public ::testing::Test {
  public:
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
        // The player's derived state is not part of the game-wide reset.
        Reset_Specials();
        Reset_Helmets();
        has_grenade = has_crate_equipped = mouse_grabbed = reloading = switched_weapon = false;
        ply_dead = ply_buddy_dead = lock_player = quit_active = false;
        mouseleft = mouseright = mouseheld = false;
        hud_corner = true;
        next_weapon = -1;
        p1_buddy = -1;
        flash_on = -1;
        ply_pickup_target = -1;
        PLY_GOLD_PERCENT = PLY_XP_PERCENT = 0;
        PLY_VITALITY = 60;
        BUDDY_VITALITY = 60;
        GUN_FIREPOWER = GUN_FIRERATE = GUN_RELOAD = GUN_CAPACITY = GUN_SPECIAL = GUN_SPECIAL2 = 0;
        INV_PISTOL_ADD = INV_RIFLE_ADD = INV_SHOTGUN_ADD = INV_MACHINE_ADD = INV_HEALTH_ADD = 0;
        FX_PISTOL_COUNT = FX_RIFLE_COUNT = FX_SHOTGUN_COUNT = FX_MACHINE_COUNT = FX_HEALTH_COUNT = 0;
        no_fx = 0;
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
    // All slots and pickups gone (for tables of cases within one test).
    static void Empty_Inventory() {
        for (int s = 0; s < INV_SLOTS; ++s) Clear_Slot(s);
        current_weapon = current_helmet = current_boot = current_medal = current_gold = -1;
        no_fx = 0;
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
