// Grids for the AI tests and benchmarks: a 150 x 150 walk scene with open
// ground, random walls or a maze, and units placed on it.
#pragma once

#include <cstring>
#include <random>
#include <vector>

#include "ai/ai_local.h"
#include "game/game.h"
#include "player/player.h"
#include "scene/scene.h"
#include "world/world.h"

namespace grid_fixture {

constexpr int SIDE = MAP_MAX_SIDE;

inline int Cell(int column, int row) { return row * SIDE + column; }
inline float Centre_X(int column) { return Cell_Centre_X(column); }
inline float Centre_Y(int row) { return Cell_Centre_Y(row); }

// A walk scene in play, with an empty grid of plain ground.
inline void Walk_Scene() {
    game_mode = game_mode_code::walk;
    mode = editor_mode::PLAY_MODE;
    MAP_WIDTH = MAP_HEIGHT = SIDE;
    MAP_TILES = MAP_MAX_TILES;
    map_startX = map_startY = SIDE * 0.1f / 2;
    std::memset(map_col, 0, sizeof map_col);
    std::memset(tiles, 0, sizeof tiles);
    std::memset(map_set, 0, sizeof map_set);
}

// A fraction of the cells become obstacles.
inline void Random_Walls(std::mt19937& rng, double fraction) {
    std::bernoulli_distribution wall(fraction);
    for (int i = 0; i < MAP_MAX_TILES; ++i) map_col[i] = wall(rng) ? cell_code::CELL_OBSTACLE : cell_code::CELL_FREE;
}

// A maze of one-cell corridors between one-cell walls (a random
// depth-first carving): corridor cells have odd column and row, or join two.
inline void Maze(std::mt19937& rng) {
    std::memset(map_col, cell_code::CELL_WALL, sizeof map_col);
    const int n = (SIDE - 1) / 2;  // rooms per side
    std::vector<char> seen(n * n, 0);
    std::vector<int> stack{0};
    seen[0] = 1;
    map_col[Cell(1, 1)] = cell_code::CELL_FREE;
    while (!stack.empty()) {
        int room = stack.back(), rc = room % n, rr = room / n;
        int options[4], count = 0;
        const int dc[4] = {0, -1, 1, 0}, dr[4] = {-1, 0, 0, 1};
        for (int k = 0; k < 4; ++k) {
            int c = rc + dc[k], r = rr + dr[k];
            if (c >= 0 && r >= 0 && c < n && r < n && !seen[r * n + c]) options[count++] = k;
        }
        if (!count) {
            stack.pop_back();
            continue;
        }
        int k = options[std::uniform_int_distribution<int>(0, count - 1)(rng)];
        int c = rc + dc[k], r = rr + dr[k];
        seen[r * n + c] = 1;
        map_col[Cell(2 * c + 1, 2 * r + 1)] = cell_code::CELL_FREE;
        map_col[Cell(2 * rc + 1 + dc[k], 2 * rr + 1 + dr[k])] = cell_code::CELL_FREE;
        stack.push_back(r * n + c);
    }
}

// A unit of kind with its box centred on cell (column, row): its standard
// size and box, and its claim on the cell, as a unit made at run time gets
// them. role: 0 an enemy, 1 the player, 2 the buddy.
inline int Place_Unit(int column, int row, int kind = unit_type::GUNNER, int role = 0) {
    int i = no_sprites++;
    object& u = sprite[i];
    std::memset(&u, 0, sizeof u);
    u.type = object_kind::UNT;
    u.sector = kind;
    u.score = 60;
    u.alpha = 1;
    u.linked_sprite = role ? 0 : 1;
    u.fire_target = -1;
    u.group_id = -1;
    u.node_count = -1;
    for (int& n : u.node_list) n = -1;
    u.status = unit_status::STATUS_IDLE;
    u.x = Centre_X(column);
    u.y = Centre_Y(row);
    if (role == 1) ply_id = p1_id = i;
    if (role == 2) p1_buddy = i;
    Reposition_Unit(i);
    return i;
}

inline float Centre_Of_X(const object& u) { return u.w + u.box_width / 2; }
inline float Centre_Of_Y(const object& u) { return u.z + u.box_height / 2; }

}  // namespace grid_fixture
