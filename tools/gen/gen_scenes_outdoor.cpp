// The outdoor levels the level scripts address by index: the highway (2/1),
// the village (2/2), the fortress (2/8), the farms (2/9), the town (2/13),
// the castle roof (2/14) and the convoy's road (3/4). Each is laid out as a
// place first (ground, roads, buildings, walls); the objects the scripts
// name sit at their fixed indices, and the slots between them are cover
// (crates in small stacks) spread over open ground clear of roads and doors.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "tools/gen/gen.h"
#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_scene.h"

namespace {
constexpr int N = MAP_MAX_SIDE;
constexpr int SLOT_VEHICLE = 14, SLOT_BUDDY = 19;

struct Level {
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

// ---- 2/1 the highway: a road north past four missile silos ----------------------------
bool Write_Highway(const std::string& root) {
    Level L(2, 1, music_track::FRONT, 303, 201);
    L.road(72, 3, 78, N - 4, tile::ROAD);
    L.area(75, 3, 75, N - 4, tile::ROAD + 2);
    L.south_entrance(1, level_id::LVL_BASE, 0);
    // Four silos, two each side, behind sandbag rings open to the road; each
    // has a barricade across its opening and a guard inside.
    const int silo_c[] = {40, 110, 40, 110}, silo_r[] = {30, 55, 85, 112};
    const int guard[] = {0, 234, 236, 238}, block[] = {233, 235, 237, 239}, marker[] = {2, 4, 5, 7};
    for (int k = 0; k < 4; ++k) {
        const int c = silo_c[k], r = silo_r[k];
        const bool west = c < 75;
        for (int rr = r - 6; rr <= r + 6; ++rr)
            for (int cc = c - 8; cc <= c + 8; ++cc) {
                bool rim = rr == r - 6 || rr == r + 6 || cc == c - 8 || cc == c + 8;
                bool opening = (west ? cc == c + 8 : cc == c - 8) && std::abs(rr - r) <= 1;
                if (rim && !opening) L.put(cc, rr, tile::SANDBAG + L.rng.range(4));
                else if (!rim) L.put(cc, rr, tile::GRAVEL + L.rng.range(4));
            }
        L.area(c - 2, r - 2, c + 2, r + 2, tile::HOLE);
        L.reserve(c - 9, r - 7, c + 9, r + 7);
        const int gate_c = west ? c + 8 : c - 8;
        L.road(std::min(gate_c, 75), r - 1, std::max(gate_c, 75), r + 1, tile::PATH, 4);
        L.barricade(block[k], gate_c, r);
        L.unit(guard[k], west ? c + 5 : c - 5, r + 3, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 2);
        L.point(marker[k], gate_c + (west ? 2 : -2), r, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_RED);
    }
    // The silo door at the north end, and the barricade before the second silo.
    L.building(66, 128, 84, 140, tile::BRICK, 75, 128, tile::FLOOR);
    object& door = L.barricade(145, 75, 127);
    door.anim = prop::HATCH;
    L.point(10, 75, 124, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_RED);
    L.barricade(181, 90, 55);
    L.tunnel(241, 20, 60);
    L.tunnel(302, 130, 95);
    // Patrols along the road and soldiers round the silos.
    L.point(3, 70, 40, point_type::PATROL_PNT, 0, 0, 6);
    L.point(6, 70, 100, point_type::PATROL_PNT, 0, 0, 3);
    L.point(8, 80, 70, point_type::PATROL_PNT, 0, 0, 9);
    L.point(9, 80, 120, point_type::PATROL_PNT, 0, 0, 8);
    int id = 2;
    L.garrison({{60, 20}, {90, 40}, {60, 70}, {95, 80}, {55, 100}, {100, 125}, {30, 120}, {125, 30}}, id,
               ai_type::AI_ATTACK, 1);
    L.scatter(220);
    return L.write(root, "The_highway.", "Four_silos^along_the_road.");
}

// ---- 2/2 the village: a square with houses round it ------------------------------------
bool Write_Village(const std::string& root) {
    Level L(2, 2, music_track::FRONT, 380, 202);
    L.south_entrance(1, level_id::LVL_ROADWAY, 7);
    L.road(72, 3, 78, 60, tile::COBBLE, 4);
    L.road(55, 60, 95, 90, tile::COBBLE, 4);       // the square
    L.road(20, 73, 130, 77, tile::COBBLE, 4);       // the high street
    L.road(72, 90, 78, 130, tile::COBBLE, 4);       // north lane
    L.put(75, 75, tile::FOUNTAIN);
    // Houses along the streets, each with a door onto the street and a room point.
    int point = 2, id = 11;
    const int door_kinds[] = {door_type::TYPE_SINGLE_DOOR, door_type::DOUBLE, door_type::DOUBLE_BACK};
    struct house {
        int c0, r0, c1, r1, dc, dr;
    };
    const house houses[] = {
        {20, 62, 30, 70, 25, 70},   {36, 62, 46, 70, 41, 70},   {104, 62, 114, 70, 109, 70}, {120, 62, 130, 70, 125, 70},
        {20, 80, 30, 88, 25, 80},   {36, 80, 46, 88, 41, 80},   {104, 80, 114, 88, 109, 80}, {120, 80, 130, 88, 125, 80},
        {56, 98, 66, 108, 66, 103}, {84, 98, 94, 108, 84, 103}, {56, 114, 66, 124, 66, 119}, {84, 114, 94, 124, 84, 119},
    };
    for (size_t k = 0; k < sizeof houses / sizeof houses[0]; ++k) {
        const house& h = houses[k];
        L.building(h.c0, h.r0, h.c1, h.r1, tile::HOUSE, h.dc, h.dr);
        L.door(L.free_slot(id), h.dc, h.dr, door_kinds[k % 3]);
        L.point(point++, (h.c0 + h.c1) / 2, (h.r0 + h.r1) / 2, point_type::ROOM_PNT);
    }
    // Patrol rounds of the square fill the points up to the markers.
    for (int k = 0; point <= 32; ++k) {
        const int corner[][2] = {{57, 62}, {93, 62}, {93, 88}, {57, 88}};
        L.point(point, corner[k % 4][0] + (k / 4) * 2, corner[k % 4][1], point_type::PATROL_PNT, 0, 0,
                point + 1 <= 32 ? point + 1 : 14);
        ++point;
    }
    // Crows on the square and in the lanes.
    const int crows[][2] = {{60, 64}, {88, 66}, {62, 86}, {90, 85}, {40, 40}, {110, 110}};
    for (int k = 0; k < 6; ++k) L.crow(L.free_slot(id), crows[k][0], crows[k][1], k % 2 == 1);
    // The four supply dumps of the enemy round the square.
    L.target(336, 58, 63);
    L.target(337, 92, 63);
    L.target(338, 92, 87);
    L.target(10, 58, 87);
    L.point(35, 58, 65, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_RED);
    L.point(36, 92, 65, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_RED);
    L.point(37, 58, 85, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_RED);
    L.point(38, 92, 85, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_RED);
    // The ammunition drop, the lookout's post, the markers for the missions.
    object& drop = L.thing(335, 75, 100, prop::SUPPLY, object_kind::OBJ, 0.16f, 0.14f);
    drop.sector_action = obj_kind::OBJ_RIFLE;
    L.point(33, 75, 102, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
    L.barricade(340, 75, 128);
    L.point(39, 75, 125, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
    L.tunnel(333, 15, 30);
    L.tunnel(334, 135, 30);
    L.tunnel(379, 30, 135);
    // The garrison.
    L.garrison({{66, 70}, {84, 70}, {66, 82}, {84, 82}, {40, 76}, {110, 76}, {75, 40}}, id, ai_type::AI_DEFEND, 1);
    L.garrison({{75, 110}}, id, ai_type::AI_DEFEND, 2);
    L.scatter(160);
    return L.write(root, "The_village.", "Houses_round^the_square.");
}

// ---- 2/8 the fortress: a walled keep with one gate -------------------------------------
bool Write_Fortress(const std::string& root) {
    Level L(2, 8, music_track::FRONT, 60, 208);
    L.south_entrance(1, level_id::LVL_BASE, 0);
    L.road(73, 3, 77, 60, tile::PATH, 4);
    // The curtain wall, its gate gap at the south, a keep in the courtyard.
    for (int r = 60; r <= 130; ++r)
        for (int c = 35; c <= 115; ++c) {
            bool rim = r == 60 || r == 130 || c == 35 || c == 115;
            if (rim && !(r == 60 && c == 75)) L.put(c, r, tile::BRICK + L.rng.range(4));
            else if (!rim) L.put(c, r, tile::COBBLE + L.rng.range(4));
        }
    L.reserve(34, 59, 116, 131);
    L.building(60, 95, 90, 120, tile::WALL, 75, 95, tile::FLOOR);
    object& gate = L.door(7, 75, 60, door_type::DOUBLE);
    gate.score = 200;
    L.unit(0, 75, 64, SLOT_CHIEF, unit_type::CHIEF, ai_type::AI_DEFEND, 3);
    L.point(2, 75, 57, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_RED);
    L.tunnel(8, 20, 40);
    int id = 2;
    L.garrison({{45, 70}, {105, 70}, {45, 122}, {105, 122}, {70, 90}, {80, 90}, {75, 110}}, id, ai_type::AI_DEFEND, 2);
    L.scatter(140);
    return L.write(root, "The_fortress.", "Its_gate_opens^by_day.");
}

// ---- 2/9 the farms: fields, a pasture, a farmyard -------------------------------------
bool Write_Farms(const std::string& root) {
    Level L(2, 9, music_track::FRONT, 330, 209);
    L.border({{0, 72, 2, 78}});
    L.exit(0, 0, 73, 3, 5, level_id::LVL_ROADWAY, 8);
    L.point(0, 6, 75, point_type::CAM_P1, direction_code::RIGHT);  // arriving from the roadway
    L.road(3, 74, 80, 76, tile::PATH, 4);
    L.road(78, 30, 82, 120, tile::PATH, 4);
    // Crop fields in hedged strips north and south of the track.
    for (int f = 0; f < 3; ++f) {
        const int c0 = 12 + f * 20;
        for (int r = 20; r <= 60; ++r)
            for (int c = c0; c <= c0 + 16; ++c) {
                bool rim = r == 20 || r == 60 || c == c0 || c == c0 + 16;
                L.put(c, r, rim ? (r == 60 && c == c0 + 8 ? tile::PATH : tile::HEDGE + 5) : tile::FIELD + L.rng.range(16));
            }
    }
    // The fenced pasture with its gates (double gates swinging back).
    for (int r = 88; r <= 130; ++r)
        for (int c = 15; c <= 65; ++c) {
            bool rim = r == 88 || r == 130 || c == 15 || c == 65;
            if (rim) L.put(c, r, tile::FENCE + L.rng.range(4));
            else L.put(c, r, tile::MEADOW + L.rng.range(16));
        }
    // Open grass south of the pasture: the ground travelling enemy groups come up on.
    for (int r = 134; r <= 146; ++r)
        for (int c = 4; c <= 128; ++c) L.put(c, r, tile::GRASS + L.rng.range(16));
    int id = 1;
    const int gates[][2] = {{40, 88}, {65, 110}, {15, 110}, {40, 130}};
    for (const auto& g : gates) {
        L.put(g[0], g[1], tile::MEADOW);
        L.door(L.free_slot(id), g[0], g[1], door_type::DOUBLE_BACK);
    }
    const int cows[][2] = {{25, 98}, {35, 104}, {50, 96}, {28, 118}, {45, 120}, {56, 112}};
    for (const auto& c : cows) L.cow(L.free_slot(id), c[0], c[1]);
    const int crows[][2] = {{20, 40}, {38, 30}, {60, 50}, {66, 35}, {100, 25}};
    for (int k = 0; k < 5; ++k) L.crow(L.free_slot(id), crows[k][0], crows[k][1], k % 2 == 0);
    // The farmyard: house, barn and the enemy's three fuel dumps.
    L.building(95, 60, 115, 72, tile::HOUSE, 105, 72);
    L.door(L.free_slot(id), 105, 72, door_type::TYPE_SINGLE_DOOR);
    L.building(95, 85, 125, 105, tile::WALL, 95, 95, tile::FLOOR);
    L.target(320, 110, 112);
    L.target(321, 125, 80);
    L.target(322, 90, 40);
    L.point(4, 110, 114, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_RED);
    L.point(3, 125, 82, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_RED);
    L.point(2, 90, 42, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_RED);
    // The farmer waiting by the barn, and the sentry the escort mission moves.
    object& farmer = L.set(323, Play_Thing(90, 95, 0.2f, 0.28f, SLOT_BUDDY, 5, object_kind::OBJ));
    farmer.sector_action = obj_kind::OBJ_NONE;
    L.reserve(88, 93, 92, 97);
    L.point(1, 88, 95, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
    L.unit(297, 80, 60, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 2);
    L.tunnel(293, 135, 20);
    L.tunnel(294, 135, 135);
    L.garrison({{60, 80}, {66, 84}, {90, 70}, {100, 110}, {120, 50}}, id, ai_type::AI_ATTACK, 1);
    L.point(5, 50, 82, point_type::PATROL_PNT, 0, 0, 6);
    L.point(6, 70, 82, point_type::PATROL_PNT, 0, 0, 5);
    L.scatter(120);
    return L.write(root, "The_farms.", "Fields_and^a_farmyard.");
}

// ---- 2/13 the town: streets, a church tower, a railway ----------------------------------
bool Write_Town(const std::string& root) {
    Level L(2, 13, music_track::FRONT, 205, 213);
    L.south_entrance(1, level_id::LVL_BASE, 0);
    for (int k = 0; k < 4; ++k) L.road(20, 25 + k * 30, 130, 28 + k * 30, tile::COBBLE, 4);
    L.road(73, 3, 77, 120, tile::COBBLE, 4);
    // A railway across the north with its car and track ends.
    L.road(10, 130, 140, 132, tile::PLANKS, 4);
    L.set(75, Play_Thing(60, 131, 0.4f, 0.24f, SLOT_VEHICLE, 0, object_kind::OBJ));
    L.v[75].sector_action = obj_kind::OBJ_RAILCAR;
    L.barricade(123, 40, 131);
    L.barricade(124, 100, 131);
    L.point(22, 60, 128, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
    // Houses between the streets: four the crate goes to, the rest shut.
    const int house_point[] = {9, 7, 8, 10};
    int id = 2, houses = 0;
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 5; ++k) {
            const int c0 = 22 + k * 22, r0 = 32 + row * 30;
            if (c0 + 12 >= 71 && c0 <= 79) continue;  // the main street
            L.building(c0, r0, c0 + 12, r0 + 16, tile::HOUSE, c0 + 6, r0);
            L.door(L.free_slot(id), c0 + 6, r0, door_type::TYPE_SINGLE_DOOR);
            if (houses < 4) L.point(house_point[houses], c0 + 6, r0 - 2, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
            ++houses;
        }
    L.point(12, 80, 20, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);  // the crate store
    // The church tower where Betsy is held, her guards, the barricade.
    L.building(100, 119, 114, 128, tile::BRICK, 107, 119, tile::FLOOR);
    object& betsy = L.set(74, Play_Thing(107, 125, 0.2f, 0.28f, SLOT_BUDDY, 5, object_kind::OBJ));
    betsy.sector_action = obj_kind::OBJ_NONE;
    L.unit(72, 103, 121, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 2);
    L.unit(73, 111, 121, SLOT_CHIEF, unit_type::CHIEF, ai_type::AI_DEFEND, 3);
    L.point(18, 107, 116, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_RED);
    L.point(20, 107, 123, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_RED);
    L.barricade(70, 75, 62);
    L.unit(69, 75, 66, SLOT_HEAVY, unit_type::UNIT_MACHINE, ai_type::AI_DEFEND, 3);
    L.point(14, 75, 64, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_RED);
    L.unit(71, 40, 118, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 2);
    L.point(15, 40, 121, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_RED);
    L.point(11, 75, 90, point_type::PATROL_PNT, 0, 0, 30);
    L.unit(195, 125, 45, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 1);
    L.unit(203, 130, 50, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 1);
    L.point(30, 128, 47, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
    L.tunnel(111, 10, 60);
    L.tunnel(112, 140, 100);
    L.garrison({{50, 30}, {100, 60}, {60, 88}, {120, 88}}, id, ai_type::AI_ATTACK, 1);
    L.scatter(90);
    return L.write(root, "The_town.", "Streets_and^a_church_tower.");
}

// ---- 2/14 the castle roof: battlements and two guards on their rounds ------------------
bool Write_Castle_Roof(const std::string& root) {
    Level L(2, 14, music_track::DANGERS, 80, 214);
    // Everything outside the roof is a sheer drop.
    L.area(0, 0, N - 1, N - 1, tile::HOLE);
    for (int r = 30; r <= 120; ++r)
        for (int c = 30; c <= 120; ++c) {
            bool rim = r == 30 || r == 120 || c == 30 || c == 120;
            bool merlon = rim && (c + r) % 3 == 0;
            L.put(c, r, rim ? (merlon ? tile::BRICK + L.rng.range(4) : tile::WALL + 5) : tile::COBBLE + L.rng.range(4));
        }
    L.reserve(0, 0, N - 1, 31);
    L.reserve(0, 119, N - 1, N - 1);
    // Corner towers (cover) and the stair hatch out.
    for (int c : {36, 108})
        for (int r : {36, 108}) L.building(c, r, c + 6, r + 6, tile::BRICK, c + 3, r, tile::FLOOR);
    L.exit(1, 74, 112, 3, 3, level_id::LVL_BASE, 0);
    L.point(0, 75, 40, point_type::CAM_P1, direction_code::UP);
    L.point(8, 75, 110, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
    L.point(3, 50, 60, point_type::PATROL_PNT, 0, 0, 4);
    L.point(4, 100, 60, point_type::PATROL_PNT, 0, 0, 3);
    L.point(5, 100, 90, point_type::PATROL_PNT, 0, 0, 6);
    L.point(6, 50, 90, point_type::PATROL_PNT, 0, 0, 5);
    L.unit(75, 50, 60, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_STAND, 2);
    L.unit(76, 50, 90, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_STAND, 2);
    int id = 2;
    for (const auto& p : {std::array<int, 2>{75, 75}, {60, 100}, {90, 50}})
        L.unit(L.free_slot(id), p[0], p[1], SLOT_ELITE, unit_type::GUNNER, ai_type::AI_DEFEND, 3);
    return L.write(root, "The_castle_roof.", "Mind_the_drop.");
}

// ---- 3/4 the convoy's road: the van's way through an ambush ---------------------------
bool Write_Convoy(const std::string& root) {
    Level L(3, 4, music_track::URGENCY, 140, 304);
    L.border({{0, 72, 2, 78}});
    L.exit(1, 0, 73, 3, 5, level_id::LVL_BASE, 0);
    L.road(3, 72, 144, 78, tile::ROAD);
    L.area(5, 75, 144, 75, tile::ROAD + 2);
    // Hills and woods above and below the road, a farm wall the ambush hides behind.
    for (int c = 50; c <= 90; ++c) L.put(c, 84, tile::WALL + 5);
    L.reserve(48, 79, 92, 83);
    L.point(0, 10, 70, point_type::CAM_P1, direction_code::RIGHT);
    L.unit(20, 12, 75, SLOT_VEHICLE, unit_type::UNIT_VEHICLE, ai_type::AI_NONE, 1);
    L.v[20].linked_sprite = 0;  // on the player's side
    // The destination: the last patrol point, and the switch the van runs into.
    for (int k = 1; k <= 7; ++k) L.point(k, 10 + k * 18, 75, point_type::PATROL_PNT, 0, 0, k + 1);
    L.point(8, 12, 75, point_type::NON);  // follows the van
    L.point(9, 140, 75, point_type::PATROL_PNT);
    object& dest = L.thing(131, 140, 75, prop::EXIT, object_kind::SWI, 0.3f, 0.5f);
    dest.sector = hit_type::HIT_VEHICLE;
    // The switch the player trips to spring the ambush first, and the four.
    object& trip = L.thing(30, 60, 75, prop::EXIT, object_kind::SWI, 0.3f, 0.5f);
    trip.sector = hit_type::HIT_PLAYER;
    const int ambush[][3] = {{107, 55, 86}, {106, 65, 86}, {105, 75, 86}, {79, 85, 86}};
    for (const auto& a : ambush) L.unit(a[0], a[1], a[2], SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_ATTACK, 2);
    L.scatter(200);
    return L.write(root, "The_convoy.", "Get_the_van^through.");
}

bool Write_Outdoor(const std::string& root) {
    return Write_Highway(root) && Write_Village(root) && Write_Fortress(root) && Write_Farms(root) &&
           Write_Town(root) && Write_Castle_Roof(root) && Write_Convoy(root);
}

Gen_Register reg("outdoor levels", 52, Write_Outdoor);
}  // namespace
