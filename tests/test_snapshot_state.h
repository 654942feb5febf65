// Everything a scene snapshot that does not read could have touched, as
// bytes, to compare before and after (the snapshot tests and fuzz target).
#pragma once

#include <string>

#include "scene/scene.h"
#include "world/world.h"

inline std::string Snapshot_Live_State() {
    std::string s;
    auto add = [&](const void* p, size_t n) { s.append(static_cast<const char*>(p), n); };
    add(&no_sprites, sizeof no_sprites);
    add(&ply_id, sizeof ply_id);
    add(&p1_id, sizeof p1_id);
    add(&p1_legs_id, sizeof p1_legs_id);
    add(&ply_legs_id, sizeof ply_legs_id);
    add(&no_points, sizeof no_points);
    add(&no_fx, sizeof no_fx);
    add(&MAP_WIDTH, sizeof MAP_WIDTH);
    add(&MAP_HEIGHT, sizeof MAP_HEIGHT);
    add(tiles, sizeof tiles);
    add(map_col, sizeof map_col);
    add(points, sizeof points);
    add(sprite, sizeof(object) * MAX_SPRITES);
    add(Fx, sizeof(object) * MAX_FX);
    add(&player_counter, sizeof player_counter);
    add(&enemy_count, sizeof enemy_count);
    return s;
}
