// The line test of the whole game (walk rays and sight rays) and the
// steering along a path's waypoints.
#include <cmath>

#include "ai/ai_local.h"
#include "world/state_player.h"
#include "world/world.h"


bool Shoot_Ray(int loop, float x1, float y1, float x2, float y2, bool grey_test, bool shooting) {
    const ray_cells cells{grey_test, shooting || Can_Swim(loop, true)};
    return Ray_Blocked(cells, x1, y1, x2, y2, shooting ? 0.0025f : 0.005f);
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
