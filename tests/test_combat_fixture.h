// A small world for the effect and combat tests: objects allocated on the
// fake clock, an open 150 x 150 grid, units, doors and the local player put
// where a test wants them, and recorders in place of the services of the
// subsystems that are not built yet (experience, loot, messages, timers,
// collision, spawns, network events).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ai/ai.h"
#include "game/game.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/effect_sheets.h"
#include "tests/test_support.h"
#include "world/combat_local.h"
#include "world/measure.h"

namespace combat_fixture {

struct pair {
    int a, b;
    bool operator==(const pair& o) const { return a == o.a && b == o.b; }
};

// What the combat code asked of its neighbours.
struct service_log {
    std::vector<pair> exp;          // (index, experience)
    std::vector<pair> health;       // (index, amount)
    std::vector<pair> pickups;      // (index, drop kind)
    std::vector<pair> messages;     // (speaker, message)
    std::vector<pair> rank_timers;  // (index, status)
    std::vector<int> shakes;
    std::vector<pair> spawns;       // (number, point)
    std::vector<pair> cleared;      // (sprite, clear) of Generate_Object_Collision
    std::vector<pair> net_sounds;   // (event, kind)
    bool has_item = false;          // what Has_This_Item answers
    int Exp_To(int index) const {
        int sum = 0;
        for (const pair& p : exp)
            if (p.a == index) sum += p.b;
        return sum;
    }
    int Drops(int kind) const {
        int n = 0;
        for (const pair& p : pickups)
            if (p.b == kind) ++n;
        return n;
    }
};

inline service_log& Service_Log() {
    static service_log log;
    return log;
}

// Collision as the grid says: blocked on a wall cell, 3 off the map.
inline int Grid_Collision(const object& c, float x, float y, bool, int, bool) {
    int cell = World_Cell_At(c.w + c.box_width / 2 + x, c.z + c.box_height / 2 + y);
    if (cell < 0) return 3;
    return map_col[cell] == cell_code::CELL_WALL ? 1 : 0;
}

inline void Install_Recorders() {
    Service_Log() = service_log{};
    combat_calls.calculate_exp = [](int i, int xp) { Service_Log().exp.push_back({i, xp}); };
    combat_calls.calculate_health = [](int amount, bool, int i) { Service_Log().health.push_back({i, amount}); };
    combat_calls.spawn_pickup = [](int i, int kind) { Service_Log().pickups.push_back({i, kind}); };
    combat_calls.has_this_item = [](int, int) { return Service_Log().has_item; };
    combat_calls.display_message = [](int i, int m) {
        Service_Log().messages.push_back({i, m});
        return m;
    };
    combat_calls.camera_shake = [](int type) {
        Service_Log().shakes.push_back(type);
        shake = type;
        return type;
    };
    combat_calls.rank_timer = [](int i, int status) { Service_Log().rank_timers.push_back({i, status}); };
    combat_calls.test_collision = Grid_Collision;
    combat_calls.generate_object_collision = [](int i, bool clear) { Service_Log().cleared.push_back({i, clear}); };
    combat_calls.spawn_a_guy = [](int n, int point, bool, int) {
        Service_Log().spawns.push_back({n, point});
        return false;
    };
    combat_calls.set_heading = [](int, float, float, bool) {};
    combat_calls.ping_this = [](int type, int value, int, float, float) { Service_Log().net_sounds.push_back({type, value}); };
    combat_calls.get_uid_range = [](int, int) { return 7; };
}

class Combat : public ::testing::Test {
  protected:
    test_support::Fake_Clock fake_clock{10000};

    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        std::memset(animation_fx, -1, sizeof animation_fx);
        effect_sheets::Install();
        no_sprites = 60;
        Install_Recorders();
        Game_Srand(7);
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    static int Now() { return TimerNow(); }
    static void Advance(int ms) { Clock_Fake_Advance(ms); }

    // Unit i of kind on side, its box centre at (cx, cy), in the unit list.
    static object& Unit(int i, int kind, float cx, float cy, int side = 1, int rank = 1, int score = 100) {
        object& s = sprite[i];
        s = object{};
        s.type = object_kind::UNT;
        s.sector = kind;
        s.rank = rank;
        s.score = score;
        s.linked_sprite = side;
        s.grab_switch = true;
        s.status = unit_status::STATUS_IDLE;
        s.onDeath_action = -1;
        s.fire_target = -1;
        s.alpha = 1.0f;
        s.width = 0.275f;
        s.height = 0.285f;
        test_support::Place_Box(s, cx, cy);
        LIST_APPEND(player_list, player_counter, i);
        return s;
    }
    // An object (BAG) of kind: a crate, barrel, tank...
    static object& Thing(int i, int kind, float cx, float cy, int score = 10) {
        object& s = Unit(i, kind, cx, cy, 1, 1, score);
        s.type = object_kind::BAG;
        s.priority = 2;
        return s;
    }
    static object& Door(int i, int door_kind, float cx, float cy, int score = 90) {
        object& s = sprite[i];
        s = object{};
        s.type = object_kind::DOR;
        s.sector_action = door_kind;
        s.score = score;
        s.grab_switch = true;
        s.priority = 2;
        s.rank = spawn_switch::OFF;
        s.width = 0.12f;
        s.height = 0.24f;
        test_support::Place_Box(s, cx, cy);
        LIST_APPEND(door_list, door_counter, i);
        return s;
    }
    // The local player (player 1, side 0) at (cx, cy).
    static object& Player(int i, float cx, float cy, int score = 100) {
        object& p = Unit(i, unit_type::GUNNER, cx, cy, 0, 1, score);
        ply_id = p1_id = i;
        player_type = 0;
        return p;
    }
    // Effects of state `state` live now.
    static int Count_Fx(int state) {
        int n = 0;
        for (int i = 0; i < no_fx; ++i)
            if (Fx[i].sector == state && !Fx[i].turn_off) ++n;
        return n;
    }
    static int Count_Anim(int anim) {
        int n = 0;
        for (int i = 0; i < no_fx; ++i)
            if (Fx[i].anim == anim) ++n;
        return n;
    }
    // Runs the effect loop for ms in steps of `step`.
    static void Run_For(int ms, int step = 10) {
        for (int t = 0; t < ms; t += step) {
            Advance(step);
            Animate(0, 1);
            Run_Fx(step);
        }
    }
};

}  // namespace combat_fixture
