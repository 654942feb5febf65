// The world update's cost per pass on the fake clock: 400 units of two sides
// fighting on a 150 x 150 level (the soldier among them), one pass a
// millisecond, the effect loop every 4 ms as the main tick runs it. Prints the
// median and the 99th percentile of the pass with the loop's indexes and with
// the plain scans, with the machine's core count.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "ai/ai_local.h"
#include "game/game.h"
#include "game/scene_load.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scene/scene_local.h"
#include "tests/effect_sheets.h"
#include "tests/grid_fixture.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

constexpr int UNITS = 400;
constexpr int PASSES = 20000;
constexpr int TICK_MS = 4;

void Report(const char* what, std::vector<double> t) {
    std::sort(t.begin(), t.end());
    double median = t[t.size() / 2], p99 = t[t.size() * 99 / 100];
    std::printf("%s: median %.1f us, p99 %.1f us per pass (goal: median < 500 us)\n", what, median, p99);
}

// Two armies of 200 face each other across the middle of the map, with a
// few walls about; the soldier stands between them.
void Set_Up(unsigned seed) {
    Free_Objects();
    Allocate_Objects();
    Reset_Each_Subsystem_Scene();
    Reset_World_Lists();
    no_sprites = no_fx = 0;
    ply_legs_id = p1_buddy = -1;
    grid_fixture::Walk_Scene();
    std::memset(animation_fx, -1, sizeof animation_fx);
    effect_sheets::Install();
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> cell(45, 105);
    for (int k = 0; k < 300; ++k) map_col[grid_fixture::Cell(cell(rng), cell(rng))] = cell_code::CELL_WALL;
    const int modes[] = {ai_type::AI_ATTACK, ai_type::AI_DEFEND, ai_type::AI_HUNT, ai_type::AI_STAND};
    const int kinds[] = {unit_type::GUNNER, unit_type::CHIEF, unit_type::SAILOR, unit_type::UNIT_SHOTGUN};
    ply_id = p1_id = grid_fixture::Place_Unit(75, 75, unit_type::GUNNER, 1);
    LIST_APPEND(player_list, player_counter, ply_id);
    for (int placed = 0; placed < UNITS;) {
        int c = cell(rng), r = cell(rng);
        if (map_col[grid_fixture::Cell(c, r)] != cell_code::CELL_FREE) continue;
        int u = grid_fixture::Place_Unit(c, r, kinds[placed % 4]);
        object& o = sprite[u];
        o.linked_sprite = c < 75 ? 0 : 1;
        o.sector_action = modes[placed % 4];
        o.grab_switch = true;
        o.onDeath_action = -1;
        o.rank = 2;
        o.angle = o.tar_angle = c < 75 ? 0.0f : 3.14159f;
        LIST_APPEND(player_list, player_counter, u);
        ++placed;
    }
    camX = -(sprite[ply_id].w);
    camY = -(sprite[ply_id].z);
}

void Keep_Alive() {
    for (int k = 0; k < player_counter; ++k) {
        object& u = sprite[player_list[k]];
        if (u.score < 1000000) u.score = 1000000;
        if (u.status == unit_status::STATUS_DYING || u.status == unit_status::STATUS_FALLEN) {
            u.status = unit_status::STATUS_IDLE;
            u.turn_off = false;
        }
    }
    ply_dead = false;
    game_condition = 0;
}

std::vector<double> Run(bool indexes) {
    Set_Up(11);
    ai_use_indexes = indexes;
    Game_Srand(5);
    std::vector<double> times;
    times.reserve(PASSES);
    for (int t = 0; t < PASSES; ++t) {
        Clock_Fake_Advance(1);
        if (t % 250 == 0) Keep_Alive();
        auto a = std::chrono::steady_clock::now();
        AI(1);
        auto b = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(b - a).count());
        Game_Srand((unsigned)TimerNow());
        if (t % TICK_MS == 0) Run_Fx(TICK_MS);
    }
    return times;
}

}  // namespace

int main() {
    if (!Allocate_Objects()) return 1;
    test_support::Fake_Clock clock(10000);
    std::printf("cores: %ld\n", sysconf(_SC_NPROCESSORS_ONLN));
    Report("world update, 400 units fighting, indexed", Run(true));
    Report("world update, 400 units fighting, plain scans", Run(false));
    Free_Objects();
    return 0;
}
