// A play level under construction: its tile map, the sprites by fixed
// index (the ones the scripts name, then cover in every slot left), points,
// and the cells cover must keep free. Outdoor and indoor levels alike are
// built on it.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_scene.h"

namespace gen_level {

// Sheets of the play texture list beside the soldiers: the vehicle, the buddy.
constexpr int SLOT_VEHICLE = 14, SLOT_BUDDY = 19;

struct Level {
    static constexpr int N = MAP_MAX_SIDE;
    Scene s;
    std::vector<object> v;
    std::vector<bool> named;
    std::vector<char> keep;  // cells the cover must leave free
    Rng rng;

    Level(int ep, int sc, int music, int sprites, unsigned seed)
        : s(Play_Scene(ep, sc, music)), v((size_t)sprites), named((size_t)sprites, false),
          keep((size_t)(N * N), 0), rng(seed) {
        s.map(N);
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c) {
                int roll = rng.range(100);
                put(c, r, roll < 5 ? tile::GROUND_DECOR + rng.range(5) : rng.range(5));
            }
    }
    int at(int c, int r) const { return (c < 0 || r < 0 || c >= N || r >= N) ? -1 : s.tiles[(size_t)(r * N + c)]; }
    void put(int c, int r, int t, int sheet = 0) {
        if (c < 0 || r < 0 || c >= N || r >= N) return;
        s.tiles[(size_t)(r * N + c)] = t;
        s.sheets[(size_t)(r * N + c)] = (unsigned char)sheet;
    }
    bool open(int c, int r) const {
        int t = at(c, r);
        return t >= 0 && t <= 12;
    }
    void area(int c0, int r0, int c1, int r1, int t, int variants = 1, int sheet = 0) {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) put(c, r, t + rng.range(variants), sheet);
    }
    void reserve(int c0, int r0, int c1, int r1) {
        for (int r = std::max(0, r0); r <= std::min(N - 1, r1); ++r)
            for (int c = std::max(0, c0); c <= std::min(N - 1, c1); ++c) keep[(size_t)(r * N + c)] = 1;
    }
    // A road: kept clear of cover, with a margin either side.
    void road(int c0, int r0, int c1, int r1, int t = tile::ROAD, int variants = 1) {
        area(c0, r0, c1, r1, t, variants);
        reserve(c0 - 2, r0 - 2, c1 + 2, r1 + 2);
    }
    // The same, its variants taken by place rather than by the dice: a way
    // added to a level leaves the dice, and so the rest of the level, as
    // they were.
    void pave(int c0, int r0, int c1, int r1, int t, int variants = 1) {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) put(c, r, t + (c * 7 + r * 3) % variants);
        reserve(c0 - 2, r0 - 2, c1 + 2, r1 + 2);
    }
    // A walled building of wall tiles with a floor, and a doorway at (dc, dr).
    void building(int c0, int r0, int c1, int r1, int wall, int dc, int dr, int floor = tile::PLANKS) {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                bool rim = r == r0 || r == r1 || c == c0 || c == c1;
                if (rim) put(c, r, wall + rng.range(4));
                else put(c, r, floor + rng.range(4), floor == tile::PLANKS ? 1 : 0);
            }
        put(dc, dr, floor, floor == tile::PLANKS ? 1 : 0);
        reserve(c0 - 1, r0 - 1, c1 + 1, r1 + 1);
        reserve(dc - 2, dr - 3, dc + 2, dr + 3);
    }
    // Trees all round the map, open where an exit leads out.
    void border(std::initializer_list<std::array<int, 4>> gaps) {
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c) {
                bool edge = r < 3 || c < 3 || r >= N - 3 || c >= N - 3;
                bool gap = false;
                for (const auto& g : gaps) gap = gap || (c >= g[0] && c <= g[2] && r >= g[1] && r <= g[3]);
                if (edge && !gap) put(c, r, tile::TREE + rng.range(16));
                if (gap) keep[(size_t)(r * N + c)] = 1;
            }
    }
    // Trees and boulders over the open ground, off the kept cells.
    void scatter(int count) {
        for (int k = 0; k < count; ++k) {
            int c = 4 + rng.range(N - 8), r = 4 + rng.range(N - 8);
            if (!open(c, r) || keep[(size_t)(r * N + c)]) continue;
            put(c, r, rng.range(3) ? tile::TREE + rng.range(16) : tile::BOULDER + rng.range(16));
        }
    }
    object& set(int i, const object& o) {
        v[(size_t)i] = o;
        named[(size_t)i] = true;
        return v[(size_t)i];
    }
    object& unit(int i, int c, int r, int texture, int kind, int ai, int rank) {
        reserve(c - 1, r - 1, c + 1, r + 1);
        return set(i, Play_Unit(c, r, texture, kind, ai, rank));
    }
    object& thing(int i, int c, int r, int anim, int type, float w = 0.14f, float h = 0.14f) {
        reserve(c - 1, r - 1, c + 1, r + 1);
        return set(i, Play_Thing(c, r, w, h, SLOT_PROPS, anim, type));
    }
    object& tunnel(int i, int c, int r) {
        object& o = thing(i, c, r, prop::TUNNEL, object_kind::BAG, 0.2f, 0.16f);
        o.sector = unit_type::TUNNEL;
        o.score = 40;
        reserve(c - 2, r - 2, c + 2, r + 2);
        return o;
    }
    object& target(int i, int c, int r) {
        object& o = thing(i, c, r, prop::CRATE, object_kind::BAG, 0.2f, 0.2f);
        o.sector = unit_type::BOX;
        o.score = 60;
        return o;
    }
    object& door(int i, int c, int r, int kind) {
        object& o = thing(i, c, r, prop::DOOR, object_kind::DOR, 0.12f, 0.24f);
        o.sector_action = kind;
        o.score = 30;
        o.rank = 1;
        return o;
    }
    object& crow(int i, int c, int r, bool second = false) {
        object& o = thing(i, c, r, prop::CROW, object_kind::BAG, 0.1f, 0.1f);
        o.sector = second ? unit_type::SEAGULL2 : unit_type::SEAGULL;
        return o;
    }
    object& cow(int i, int c, int r) {
        object& o = thing(i, c, r, prop::COW, object_kind::BAG, 0.26f, 0.2f);
        o.sector = unit_type::COW;
        o.score = 20;
        return o;
    }
    // A lamp on the wall at cell (c, r), lit, for the dark levels: a record
    // of its own after every slot the scripts name.
    void lamp(int c, int r) {
        object o = Play_Thing(c, r, 0.1f, 0.22f, SLOT_PROPS, prop::LAMP, object_kind::OBJ);
        o.sector_action = obj_kind::OBJ_LIGHT;
        o.linked_sprite = light_state::LIGHT_ON;
        v.push_back(o);
        named.push_back(true);
        reserve(c - 1, r - 1, c + 1, r + 1);
    }
    // A wall-like object (a barricade) that blocks its cell until a script hides it.
    object& barricade(int i, int c, int r) {
        object& o = thing(i, c, r, prop::SUPPLY + 1, object_kind::OBJ, 0.2f, 0.16f);
        o.sector_action = obj_kind::OBJ_NONE;
        return o;
    }
    object& exit(int i, int c, int r, int w_cells, int h_cells, int level, int spawn) {
        reserve(c - 1, r - 1, c + w_cells + 1, r + h_cells + 1);
        return set(i, Play_Exit(Cell_Edge(c), Cell_Edge(r), w_cells * PLAY_CELL, h_cells * PLAY_CELL, SLOT_PROPS,
                                level, spawn));
    }
    // The first slot from `from` on that no rule names (the cursor moves past it).
    int free_slot(int& from) {
        while (from < (int)v.size() && named[(size_t)from]) ++from;
        return from++;
    }
    // Soldiers at the posts, in the free slots from `from` on.
    void garrison(std::initializer_list<std::array<int, 2>> posts, int& from, int ai, int rank) {
        for (const auto& p : posts) unit(free_slot(from), p[0], p[1], SLOT_GUNNER, unit_type::GUNNER, ai, rank);
    }
    // The way in from the south: trees round the map open at the road, the
    // exit back to level, the spawn point above it and the HQ marker.
    void south_entrance(int exit_index, int level, int spawn) {
        border({{70, 0, 80, 2}});
        exit(exit_index, 70, 0, 11, 3, level, spawn);
        point(0, 75, 8, point_type::CAM_P1, direction_code::UP);
        point(1, 75, 4, point_type::MAP_HQ_PNT, 0, map_colour::COLOR_GREEN);
    }
    // Sets point n (the list grows with unmarked points up to it).
    void point(int n, int c, int r, int type, int c2 = 0, int c3 = 0, int score = 0) {
        s.point_at(n, Cell_Centre(c), Cell_Centre(r), type, c2, c3, score);
        reserve(c - 1, r - 1, c + 1, r + 1);
    }
    // Every slot no rule names becomes cover: stacks of two or three crates
    // on open ground, a few cells apart.
    void cover() {
        std::vector<char> taken = keep;
        int i = 0;
        auto next_free = [&] {
            while (i < (int)v.size() && named[(size_t)i]) ++i;
            return i < (int)v.size();
        };
        for (int tries = 0; tries < 40000 && next_free(); ++tries) {
            int c = 5 + rng.range(N - 10), r = 5 + rng.range(N - 10);
            bool ok = true;
            for (int dr = -2; dr <= 2 && ok; ++dr)
                for (int dc = -2; dc <= 3 && ok; ++dc)
                    ok = open(c + dc, r + dr) && !taken[(size_t)((r + dr) * N + c + dc)];
            if (!ok) continue;
            int stack = 2 + rng.range(2);
            for (int k = 0; k < stack && next_free(); ++k) {
                object o = Play_Thing(c + (k == 2 ? 0 : k), r + (k == 2 ? 1 : 0), 0.14f, 0.14f, SLOT_PROPS,
                                      prop::CRATE, object_kind::BAG);
                o.sector = unit_type::BOX;
                v[(size_t)i++] = o;
            }
            for (int dr = -2; dr <= 2; ++dr)
                for (int dc = -2; dc <= 3; ++dc) taken[(size_t)((r + dr) * N + c + dc)] = 1;
        }
    }
    bool write(const std::string& root, const char* line1, const char* line2) {
        cover();
        for (const object& o : v) s.add(o);
        s.texts.push_back({0, line1, line2});
        return Write_Scene(root, s);
    }
};

}  // namespace gen_level
