// The line test of the whole game (walk rays and sight rays) and the
// steering along a path's waypoints.
#include <cmath>

#include "ai/ai_local.h"
#include "player/player.h"
#include "world/world.h"

namespace {

constexpr float RAY_STEP = 0.005f;
// Samples of a ray judged together: 16 steps are 0.08 units, less than a cell.
constexpr int RAY_BLOCK = 16;
// A ray of this many steps crosses any grid (the sampled points beyond it
// lie off the grid and never block).
constexpr int RAY_MAX_STEPS = 16384;

struct ray_rule {
    bool grey_test;   // units and obstacles block
    bool water_open;  // water pictures do not block
    bool Blocks(int cell) const {
        int code = map_col[cell];
        if (code == cell_code::CELL_WALL) return true;
        if (grey_test && (code == cell_code::CELL_OCCUPIED || code == cell_code::CELL_OBSTACLE)) return true;
        return !water_open && Is_Water_Cell(cell);
    }
};

// Sample k of the ray, one coordinate. Every caller computes it with this
// one expression, so a block's end samples bound all the samples between.
inline float Along(float start, float step, int k) { return start + step * (float)k; }

// One of a block's samples, tested exactly: the four points around it.
bool Sample_Blocks(const ray_rule& rule, float px, float py, float o) {
    const float ox[4] = {o, -o, o, -o}, oy[4] = {o, o, -o, -o};
    for (int q = 0; q < 4; ++q) {
        int cell = World_Cell_At(px + ox[q], py + oy[q]);
        if (cell >= 0 && rule.Blocks(cell)) return true;
    }
    return false;
}

// Every cell a block's samples can fall in is clear (or off the grid). The
// samples move monotonically along each axis, so the cells of the block's
// two end samples, widened by the offset, bound them all.
bool Block_Clear(const ray_rule& rule, float xa, float ya, float xb, float yb, float o) {
    int c0, r0, c1, r1;
    if (!World_Column_Row(std::fmin(xa - o, xb - o), std::fmin(ya - o, yb - o), c0, r0) ||
        !World_Column_Row(std::fmax(xa + o, xb + o), std::fmax(ya + o, yb + o), c1, r1))
        return false;
    if (c0 < 0) c0 = 0;
    if (r0 < 0) r0 = 0;
    if (c1 >= MAP_WIDTH) c1 = MAP_WIDTH - 1;
    if (r1 >= MAP_HEIGHT) r1 = MAP_HEIGHT - 1;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            int cell = Cell_Index(c, r);
            if (cell >= 0 && rule.Blocks(cell)) return false;
        }
    return true;
}

}  // namespace

bool Shoot_Ray(int loop, float x1, float y1, float x2, float y2, bool grey_test, bool shooting) {
    const float o = shooting ? 0.0025f : 0.005f;
    const ray_rule rule{grey_test, shooting || Can_Swim(loop, true)};
    float a = std::atan2(y2 - y1, x2 - x1);
    float sx = std::cos(a) * RAY_STEP, sy = std::sin(a) * RAY_STEP;
    int steps = Bounded_Steps(Node_Distance1(x1, y1, x2, y2) / RAY_STEP, RAY_MAX_STEPS);
    if (steps < 1) steps = 1;

    for (int k0 = 1; k0 <= steps; k0 += RAY_BLOCK) {
        int k1 = k0 + RAY_BLOCK - 1 < steps ? k0 + RAY_BLOCK - 1 : steps;
        if (Block_Clear(rule, Along(x1, sx, k0), Along(y1, sy, k0), Along(x1, sx, k1), Along(y1, sy, k1), o))
            continue;
        for (int k = k0; k <= k1; ++k)
            if (Sample_Blocks(rule, Along(x1, sx, k), Along(y1, sy, k), o)) return true;
    }
    return false;
}

void Wall_Offset(int loop, int row_x, int row_y, int, bool) {
    if (!sprite || !Valid_Sprite(loop)) return;
    sprite[loop].mov_x = Cell_Centre_X(row_x);
    sprite[loop].mov_y = Cell_Centre_Y(row_y);
}

void Next_node(int loop, bool increase_counter) {
    if (!sprite || !Valid_Sprite(loop)) return;
    object& u = sprite[loop];
    limit_value = 24;
    col_type = Can_Swim(loop, false) ? cell_code::CELL_WATER : cell_code::CELL_FREE;

    float cx = u.w + u.box_width / 2, cy = u.z + u.box_height / 2;
    if (!Shoot_Ray(loop, cx, cy, u.end_x, u.end_y, true, false)) {
        u.mov_x = u.end_x;
        u.mov_y = u.end_y;
        return;
    }
    if (increase_counter) ++u.node_counter;
    int waypoint = u.node_counter >= 0 && u.node_counter < MAX_NODE_LIST ? u.node_list[u.node_counter] : -1;
    int code = waypoint > 0 && waypoint < MAP_MAX_TILES ? map_col[waypoint] : -1;
    if (code == cell_code::CELL_FREE || code == col_type) {
        if (ply_id != -1) Wall_Offset(loop, waypoint % MAP_HEIGHT, waypoint / MAP_HEIGHT, waypoint, false);
        return;
    }
    // No waypoint left, or another unit stands on it: stop here.
    u.moving = false;
    if (loop != ply_id) ShotIdle(loop);
}
