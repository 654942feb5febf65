// The fixture of the world-update tests: the AI grid fixture with a seeded
// generator, listed units with an AI mode, and the unit loop's neighbours
// replaced by recorders (speech bubbles, object use, health, inventory).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "ai/ai_local.h"
#include "tests/grid_test.h"

namespace world_fixture {

using namespace grid_fixture;

struct call_log {
    std::vector<std::pair<int, int>> messages;  // (sprite, message)
    std::vector<int> healed;
    int grenade_checks = 0, inventories = 0, restarts = 0;
};

inline call_log& Log() {
    static call_log log;
    return log;
}

class World_Test : public Grid_Test {
  protected:
    World_Test() : Grid_Test(100000) {}
    void SetUp() override {
        Grid_Test::SetUp();
        Log() = call_log{};
        saved = ai_calls;
        ai_calls.display_message = [](int i, int m) {
            Log().messages.push_back({i, m});
            return 0;
        };
        ai_calls.calculate_health = [](int, bool, int i) { Log().healed.push_back(i); };
        ai_calls.check_for_grenade = [] { ++Log().grenade_checks; };
        ai_calls.calculate_inventory = [] { ++Log().inventories; };
        ai_calls.start_game = [] { ++Log().restarts; };
        Game_Srand(7);
        spawned_a_group = false;
    }
    void TearDown() override {
        ai_calls = saved;
        ai_use_indexes = true;
        Grid_Test::TearDown();
    }

  public:
    // A listed unit of kind and AI mode on cell (column, row); role as Place_Unit's.
    static int Unit(int column, int row, int mode, int kind = unit_type::GUNNER, int role = 0) {
        int u = Place_Unit(column, row, kind, role);
        sprite[u].sector_action = mode;
        sprite[u].grab_switch = true;
        sprite[u].onDeath_action = -1;
        LIST_APPEND(player_list, player_counter, u);
        return u;
    }
    // The player, listed, on cell (column, row).
    static int Player(int column, int row) { return Unit(column, row, ai_type::AI_NONE, unit_type::GUNNER, 1); }
    // Puts sprite u's box centre at (x, y) exactly.
    static void Put(int u, float x, float y) {
        object& o = sprite[u];
        float dx = x - (o.w + o.box_width / 2), dy = y - (o.z + o.box_height / 2);
        o.w += dx, o.z += dy, o.x += dx, o.y += dy;
    }
    static float CX(int u) { return Box_Centre_X(sprite[u]); }
    static float CY(int u) { return Box_Centre_Y(sprite[u]); }
    static int Now() { return TimerNow(); }
    // One pass of the world update f_rate ms after the previous one.
    static void Pass(int f_rate = 1) {
        Clock_Fake_Advance(f_rate);
        AI(f_rate);
    }

  protected:
    ai_services saved;
};

}  // namespace world_fixture
