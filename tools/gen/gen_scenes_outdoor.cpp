// The outdoor levels the level scripts address by index: the highway (2/1),
// the village (2/2), the fortress (2/8), the farms (2/9), the town (2/13),
// the castle roof (2/14) and the convoy's road (3/4). Each is laid out as a
// place first (ground, roads, buildings, walls); the objects the scripts
// name sit at their fixed indices, and the slots between them are cover
// (crates in small stacks) spread over open ground clear of roads and doors.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "tools/gen/gen_figures.h"
#include "tools/gen/gen.h"
#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_level.h"
#include "tools/gen/gen_scene.h"

namespace {
constexpr int N = MAP_MAX_SIDE;
using gen_level::Level;
using gen_level::SLOT_BUDDY;
using gen_level::SLOT_VEHICLE;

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
    // The silo door at the north end, its doorway wide open to the road (the
    // way to the launch site leads in there), and the launch hatch inside,
    // shown while the missile is the mission.
    L.building(66, 128, 84, 140, tile::BRICK, 75, 128, tile::FLOOR);
    for (int c = 74; c <= 76; ++c) L.put(c, 128, tile::FLOOR);
    object& hatch = L.thing(145, 75, 135, prop::HATCH, object_kind::OBJ, 0.2f, 0.2f);
    hatch.sector_action = obj_kind::OBJ_NONE;
    hatch.grab_switch = false;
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
    L.pave(0, 74, 19, 76, tile::PATH, 4);           // on west out of the village: the road to the roadway's fork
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
    L.pave(0, 29, 72, 31, tile::PATH, 4);  // west out of the map: the road to the roadway's fork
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
    L.road(78, 30, 82, 120, tile::PATH, 4);  // the windmill's way at its north end, the orchard's at its south
    L.pave(83, 74, N - 1, 76, tile::PATH, 4);  // east out of the map: the road to the roadway's fork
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
    object& farmer = L.set(323, Figure_At(90, 95, figure::FARMER));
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
    // Roads out of the town: the first street on east (back to camp), the
    // third west (the tank's yard), the main street north across the
    // railway (the station).
    L.pave(131, 25, N - 1, 27, tile::COBBLE, 4);
    L.pave(0, 85, 19, 87, tile::COBBLE, 4);
    L.pave(74, 121, 76, N - 1, tile::COBBLE, 4);
    // A railway across the north with its car and track ends.
    L.road(10, 130, 140, 132, tile::PLANKS, 4);
    // The cinema on the east side, its doorway west to the agent's corner.
    for (int r = 40; r <= 54; ++r)
        for (int c = 133; c <= 145; ++c) {
            const bool wall = (r == 40 || r == 54 || c == 133 || c == 145) && !(c == 133 && r >= 46 && r <= 48);
            L.put(c, r, (wall ? tile::BRICK : tile::CARPET) + (c + r) % 4);
        }
    L.reserve(132, 39, 146, 55);
    L.set(75, Play_Thing(60, 131, 0.4f, 0.24f, SLOT_VEHICLE, 0, object_kind::OBJ));
    L.v[75].sector_action = obj_kind::OBJ_RAILCAR;
    L.v[75].score = 1;  // a message: without one the pointer never offers it
    L.barricade(123, 40, 131);
    L.barricade(124, 100, 131);
    L.point(22, 60, 128, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
    // Houses between the streets: the rest shut. The first two stand open,
    // their doorways wide: the stairwell's house and the way into the alleys.
    // The crate goes to the stairwell's house and three along the alleys, so
    // the marks of those three stand side by side before the alleys' doorway.
    int id = 2, houses = 0;
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 5; ++k) {
            const int c0 = 22 + k * 22, r0 = 32 + row * 30;
            if (c0 + 12 >= 71 && c0 <= 79) continue;  // the main street
            L.building(c0, r0, c0 + 12, r0 + 16, tile::HOUSE, c0 + 6, r0);
            if (houses == 0) {
                for (int c = c0 + 5; c <= c0 + 7; ++c) L.put(c, r0, tile::PLANKS, 1);
                L.point(9, c0 + 6, r0 - 2, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
            } else if (houses == 1) {
                for (int c = c0 + 5; c <= c0 + 7; ++c) L.put(c, r0, tile::PLANKS, 1);
                const int alley_point[] = {8, 7, 10};  // the houses 3/39, 3/38, 3/40
                for (int a = 0; a < 3; ++a)
                    L.point(alley_point[a], c0 + 4 + 2 * a, r0 - 2, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
            } else {
                L.door(L.free_slot(id), c0 + 6, r0, door_type::TYPE_SINGLE_DOOR);
            }
            ++houses;
        }
    L.point(12, 80, 20, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);  // the crate store
    // The church tower where Betsy is held, her guards, the barricade.
    L.building(100, 119, 114, 128, tile::BRICK, 107, 119, tile::FLOOR);
    object& betsy = L.set(74, Figure_At(107, 125, figure::BETSY));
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
