// Combat costs per tick on the fake clock: the effect loop with 250 live
// effects of every kind, and shot resolution with 400 units firing. Prints
// the median and the 99th percentile of each, with the machine's core count.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/game.h"
#include "scene/scene.h"
#include "tests/effect_sheets.h"
#include "tests/test_support.h"
#include "world/combat_local.h"

namespace {

using namespace fx_state;

constexpr int UNITS = 400;
constexpr int TICKS = 4000;
constexpr int TICK_MS = 4;  // the main tick's period

double Micros(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

void Report(const char* what, std::vector<double> t) {
    std::sort(t.begin(), t.end());
    double median = t[t.size() / 2], p99 = t[t.size() * 99 / 100];
    std::printf("%s: median %.1f us, p99 %.1f us per tick (goal < 200 us)\n", what, median, p99);
}

// 400 units on a 20 x 20 grid 0.3 apart, the two sides in alternate columns.
void Place_Units() {
    no_sprites = UNITS + 1;
    player_counter = 0;
    for (int i = 0; i < UNITS; ++i) {
        object& s = sprite[i];
        s = object{};
        s.type = object_kind::UNT;
        s.sector = i % 7 == 0 ? unit_type::CHIEF : unit_type::GUNNER;
        s.rank = 1 + i % 4;
        s.linked_sprite = (i / 20) % 2;
        s.grab_switch = true;
        s.status = unit_status::STATUS_IDLE;
        s.onDeath_action = -1;
        s.alpha = 1.0f;
        s.width = 0.275f;
        s.height = 0.285f;
        s.moving = i % 3 == 0;
        test_support::Place_Box(s, -3.0f + (i / 20) * 0.3f, -3.0f + (i % 20) * 0.3f);
        LIST_APPEND(player_list, player_counter, i);
    }
}

void Keep_Alive() {
    for (int i = 0; i < UNITS; ++i) {
        object& s = sprite[i];
        s.score = 1000000;
        s.status = unit_status::STATUS_IDLE;
        s.mercy = false;
        s.type = object_kind::UNT;
        s.grab_switch = true;
    }
}

// Keeps the array at 250 with a mix of what a battle leaves about.
void Top_Up(int tick) {
    static const int states[] = {FX_STATE_MUZZLE, FX_STATE_PUFF,   FX_STATE_DEBRIS, FX_STATE_DEBRIS_SHADOW,
                                 FX_STATE_STAR,   FX_STATE_PLAIN,  FX_STATE_GAS,    FX_STATE_FIRE_ROUND,
                                 FX_STATE_FLOAT,  FX_STATE_GRENADE, FX_STATE_GRENADE_SHADOW, FX_STATE_PROJECTILE};
    for (int k = 0; no_fx < MAX_FX; ++k) {
        int state = states[(tick + k) % 12];
        int owner = (tick * 7 + k * 13) % UNITS;
        float x = -3.0f + ((tick + k * 31) % 120) * 0.05f, y = -3.0f + ((tick * 3 + k * 17) % 120) * 0.05f;
        int anim_state = state == FX_STATE_PLAIN ? anim_mode::ANIM_ONCE : anim_mode::ANIM_LOOP;
        New_FX(x, y, x, y, 12, anim_state, 0.1f, 0.1f, 0.2f, 0.2f, 2, fx_type::FX_EFFECT, 1.0f,
               state == FX_STATE_PROJECTILE ? (owner + 21) % UNITS : 0, 2, state, owner, FX_TEX_SMALL, 0,
               1 + k % 8);
    }
}

}  // namespace

int main() {
    if (!Allocate_Objects()) return 1;
    long cores = sysconf(_SC_NPROCESSORS_ONLN);
    test_support::Fake_Clock clock(10000);
    MAP_WIDTH = MAP_HEIGHT = MAP_MAX_SIDE;
    MAP_TILES = MAP_MAX_TILES;
    map_startX = map_startY = MAP_MAX_SIDE * 0.1f / 2;
    std::memset(animation_fx, -1, sizeof animation_fx);
    effect_sheets::Install();
    Place_Units();
    ply_id = p1_id = UNITS;  // a local player away from the fight
    sprite[UNITS] = sprite[0];
    test_support::Place_Box(sprite[UNITS], 6.0f, 6.0f);
    sprite[UNITS].linked_sprite = 0;
    st_fire_rounds = st_gas = 2;
    Game_Srand(3);
    std::printf("cores: %ld\n", cores);

    // The effect loop: 250 live effects at the start of every tick.
    std::vector<double> loop_times;
    for (int tick = 0; tick < TICKS; ++tick) {
        Keep_Alive();
        Top_Up(tick);
        Clock_Fake_Advance(TICK_MS);
        Animate(0, 1);
        auto a = std::chrono::steady_clock::now();
        Run_Fx(TICK_MS);
        auto b = std::chrono::steady_clock::now();
        loop_times.push_back(Micros(a, b));
    }
    Report("effect loop, 250 live effects", loop_times);

    // Shot resolution: every unit fires at an enemy in the next column.
    std::vector<double> shot_times;
    for (int tick = 0; tick < TICKS / 4; ++tick) {
        Keep_Alive();
        no_fx = 0;
        Clock_Fake_Advance(TICK_MS);
        auto a = std::chrono::steady_clock::now();
        for (int i = 0; i < UNITS; ++i) {
            int column = i / 20, row = i % 20;
            int target = (column % 2 == 0 ? column + 1 : column - 1) * 20 + (row + tick) % 20;
            const object& s = sprite[i];
            const object& t = sprite[target];
            TestSpriteToShoot(i, s.w + s.box_width / 2, s.z + s.box_height / 2, t.w + t.box_width / 2,
                              t.z + t.box_height / 2, s.sector == unit_type::UNIT_SHOTGUN, target, TICK_MS);
        }
        auto b = std::chrono::steady_clock::now();
        shot_times.push_back(Micros(a, b));
    }
    Report("shot resolution, 400 units firing", shot_times);
    Free_Objects();
    return 0;
}
