// A play level: episode 2 scene 4 (the roadway), a full 150 x 150 map with
// a road from the camp (south) to the village (north), a river and bridge,
// a mud field, a minefield, a farmhouse with glass and bottles, a ridge
// with a ladder, a sandbag post and an enemy camp, a supply and a sentry
// by the road's south end; units, objects, exits, waypoints, nodes and the
// spawn point.
#include <algorithm>
#include <cmath>

#include "tools/gen/gen.h"
#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_hud.h"
#include "tools/gen/gen_scene.h"

namespace {
constexpr int N = MAP_MAX_SIDE;
// The enemy camp's west edge and the sandbag post's: far enough off the road
// that a fight on the road or the bridge is neither seen nor heard there.
constexpr int CAMP_C0 = 96, POST_C0 = 40;

struct Grid {
    std::vector<int>& t;
    std::vector<unsigned char>& set;
    int at(int c, int r) const { return (c < 0 || r < 0 || c >= N || r >= N) ? -1 : t[r * N + c]; }
    void put(int c, int r, int tile, int sheet = 0) {
        if (c < 0 || r < 0 || c >= N || r >= N) return;
        t[r * N + c] = tile;
        set[r * N + c] = (unsigned char)sheet;
    }
    bool plain(int c, int r) const {
        int v = at(c, r);
        return v >= 0 && v <= 12;
    }
};

// Fills the plain ground around an area of base tiles with the edge
// pieces, by the same neighbour rules as the editor's autotiler.
void Edges(Grid& g, int base) {
    std::vector<std::pair<int, int>> todo;
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            if (!g.plain(c, r)) continue;
            auto is = [&](int dc, int dr) { return g.at(c + dc, r + dr) == base; };
            int piece = 0;
            if (is(1, 0)) piece = 1;
            if (is(-1, 0)) piece = 2;
            if (is(0, 1)) piece = 4;
            if (is(0, -1)) piece = 3;
            if (is(1, 0) && is(0, 1)) piece = 12;
            if (is(-1, 0) && is(0, 1)) piece = 11;
            if (is(1, 0) && is(0, -1)) piece = 9;
            if (is(-1, 0) && is(0, -1)) piece = 10;
            if (is(1, 1) && !is(0, 1) && !is(1, 0)) piece = 7;
            if (is(-1, 1) && !is(0, 1) && !is(-1, 0)) piece = 8;
            if (is(-1, -1) && !is(0, -1) && !is(-1, 0)) piece = 6;
            if (is(1, -1) && !is(0, -1) && !is(1, 0)) piece = 5;
            if (piece) todo.push_back({r * N + c, base + piece});
        }
    for (auto& p : todo) g.t[p.first] = p.second;
}

void Blob(Grid& g, float cc, float cr, float rc, float rr, int tile) {
    for (int r = (int)(cr - rr); r <= (int)(cr + rr); ++r)
        for (int c = (int)(cc - rc); c <= (int)(cc + rc); ++c) {
            float dx = (c - cc) / rc, dy = (r - cr) / rr;
            if (dx * dx + dy * dy <= 1 && g.plain(c, r)) g.put(c, r, tile);
        }
}

void Build_Map(Scene& s) {
    s.map(N);
    Grid g{s.tiles, s.sheets};
    Rng rng(2024);
    // Ground with the decorations the editor scatters.
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            int roll = rng.range(200);
            g.put(c, r, roll <= 9 ? tile::GROUND_DECOR + rng.range(5) : roll == 10 ? tile::GROUND_RARE + rng.range(3) : rng.range(5));
        }
    // Mud field with puddled edges and tracks.
    Blob(g, 40, 35, 12, 6, tile::MUD);
    for (int k = 0; k < 30; ++k) {
        int c = 28 + rng.range(25), r = 29 + rng.range(13);
        if (g.at(c, r) == tile::MUD) g.put(c, r, tile::MUD_TRACKS + rng.range(3));
    }
    Edges(g, tile::MUD);
    // Rock ridge in the north-east, climbed by a ladder.
    for (int r = 118; r <= 123; ++r)
        for (int c = 92; c <= 132; ++c) g.put(c, r, tile::ROCK);
    Edges(g, tile::ROCK);
    for (int r = 117; r <= 124; ++r) g.put(110, r, r == 124 ? tile::LADDER_TOP : tile::LADDER);
    // Hedges round the crop field, the field itself.
    for (int r = 8; r <= 26; ++r)
        for (int c = 6; c <= 32; ++c) {
            bool rim = r == 8 || r == 26 || c == 6 || c == 32;
            if (rim && !(r == 26 && c >= 18 && c <= 20)) g.put(c, r, tile::HEDGE);
            else if (!rim) g.put(c, r, tile::FIELD + rng.range(16));
        }
    // Grass and meadow patches.
    Blob(g, 120, 60, 14, 10, tile::MEADOW);
    Blob(g, 30, 120, 16, 12, tile::GRASS);
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            int v = g.at(c, r);
            if (v == tile::MEADOW || v == tile::GRASS) g.put(c, r, v + rng.range(16));
        }
    // The road south to north, the path east.
    for (int r = 0; r < N; ++r)
        for (int c = 72; c <= 76; ++c) g.put(c, r, c == 74 ? tile::ROAD + 2 : tile::ROAD);
    for (int c = 77; c < N; ++c)
        for (int r = 74; r <= 76; ++r) g.put(c, r, tile::PATH + rng.range(4));
    // River with shallow banks; a plank bridge with rails.
    for (int c = 0; c < N; ++c)
        for (int r = 96; r <= 101; ++r) {
            bool bank = r == 96 || r == 101;
            g.put(c, r, bank ? tile::SHALLOWS + 2 * rng.range(6) : tile::DEEP_WATER + 2 * rng.range(2));
        }
    for (int r = 95; r <= 102; ++r) {
        for (int c = 71; c <= 77; ++c) g.put(c, r, tile::PLANKS + rng.range(4));
        g.put(70, r, tile::FENCE);
        g.put(78, r, tile::FENCE);
    }
    // Minefield east of the road, with barbed wire on its road side.
    for (int r = 40; r <= 50; ++r)
        for (int c = 84; c <= 102; ++c)
            if (rng.range(7) == 0) g.put(c, r, tile::MINE);
    for (int r = 40; r <= 50; ++r)
        if (r != 45) g.put(83, r, tile::WIRE + rng.range(4));
    // Farmhouse: walls, town-sheet floor, a door gap, windows, bottles.
    for (int r = 60; r <= 70; ++r)
        for (int c = 40; c <= 52; ++c) {
            bool wall = r == 60 || r == 70 || c == 40 || c == 52;
            if (wall) g.put(c, r, tile::WALL + (rng.range(4) == 0 ? 13 + rng.range(3) : 0));
            else g.put(c, r, tile::PLANKS + rng.range(4), 1);
        }
    g.put(46, 60, tile::PLANKS, 1);  // the door
    g.put(43, 70, tile::WINDOW, 1);
    g.put(49, 70, tile::WINDOW, 1);
    g.put(40, 65, tile::WINDOW, 1);
    g.put(42, 68, tile::BOTTLE, 1);
    g.put(50, 62, tile::BOTTLE, 1);
    g.put(51, 69, tile::POT, 1);
    g.put(41, 61, tile::SMALL_CRATE, 1);
    // Enemy camp north of the river, east of the road: a sandbag ring open
    // south and toward the road, crates, a fire, a flag.
    for (int r = 105; r <= 115; ++r)
        for (int c = CAMP_C0; c <= CAMP_C0 + 18; ++c) {
            bool rim = r == 105 || r == 115 || c == CAMP_C0 || c == CAMP_C0 + 18;
            if (rim && !(r == 105 && c >= CAMP_C0 + 7 && c <= CAMP_C0 + 9) && !(c == CAMP_C0 && r >= 109 && r <= 111))
                g.put(c, r, tile::SANDBAG + rng.range(4));
        }
    g.put(CAMP_C0 + 9, 110, tile::FIRE_PIT);
    g.put(CAMP_C0 + 16, 113, tile::FLAG);
    g.put(CAMP_C0 + 2, 113, tile::CRATES);
    g.put(CAMP_C0 + 3, 113, tile::CRATES + 1);
    // Trees round the edge of the map, with gaps for the three exits.
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            bool edge = r < 3 || c < 3 || r >= N - 3 || c >= N - 3;
            bool gap = ((r < 3 || r >= N - 3) && c >= 70 && c <= 78) || (c >= N - 3 && r >= 73 && r <= 77);
            if (edge && !gap && g.plain(c, r)) g.put(c, r, tile::TREE + rng.range(16));
        }
    // Scattered trees and boulders on open ground, clear of paths.
    for (int k = 0; k < 160; ++k) {
        int c = 4 + rng.range(N - 8), r = 4 + rng.range(N - 8);
        if (std::abs(c - 74) < 6 || !g.plain(c, r) || (r >= 4 && r <= 16 && std::abs(c - 74) < 12)) continue;
        g.put(c, r, rng.range(4) ? tile::TREE + rng.range(16) : tile::BOULDER + rng.range(16));
    }
    // A sandbag post well west of the road, open to the south, held by two
    // riflemen; laid last so nothing grows inside it.
    for (int r = 86; r <= 90; ++r)
        for (int c = POST_C0; c <= POST_C0 + 6; ++c) {
            bool rim = r == 90 || c == POST_C0 || c == POST_C0 + 6 || (r == 86 && (c < POST_C0 + 2 || c > POST_C0 + 4));
            g.put(c, r, rim ? tile::SANDBAG + (c + r) % 4 : (c + r) % 5);
        }
    // Sandbags by the road facing the first fight, and either side of the
    // road short of the bridge facing the second.
    for (int r = 53; r <= 55; ++r) g.put(77, r, tile::SANDBAG + r % 4);
    for (int c : {69, 70, 78, 79}) g.put(c, 92, tile::SANDBAG + c % 4);
}

bool Write_Roadway(const std::string& root) {
    Scene s = Play_Scene(2, 4, music_track::FRONT);
    // Texture slots the game and the HUD layout name (see the report's map).
    if (s.textures.size() != SLOT_FIGURES + 1 || s.textures[SLOT_TILES].second != TILES_OUTDOOR ||
        s.textures[SLOT_DIGITS].second != HUD_DIGITS ||
        s.textures[SLOT_RAIN].second != HUD_RAIN || s.textures[SLOT_CLOUDS].second != HUD_CLOUDS)
        return false;
    Build_Map(s);

    std::vector<object> v(39);
    v[0] = Play_Exit(Cell_Edge(70), Cell_Edge(0), 0.9f, 0.3f, SLOT_PROPS, level_id::LVL_BASE, 0);
    // Units: camp guards, bridge guards, a road patrol, the chief and
    // company; 7 and 8 sit out their poses until disturbed.
    v[1] = Play_Unit(CAMP_C0 + 4, 108, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 1);
    v[2] = Play_Unit(CAMP_C0 + 12, 107, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 2);
    // The bridge is the second fight: a pair together on the far bank east
    // of the road, in view as the hero comes over, the sandbags short of the
    // bridge at hand.
    v[3] = Play_Unit(77, 106, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_ATTACK, 1);
    v[4] = Play_Unit(79, 104, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_ATTACK, 1);
    // The road north is a new soldier's first walk: its first fight is a
    // pair of riflemen of the lowest rank holding a spot east of the road,
    // with sandbags by the road to duck behind; the harder posts lie further
    // north.
    v[5] = Play_Unit(79, 58, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 1);
    v[6] = Play_Unit(80, 61, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 1);
    v[7] = Play_Unit(CAMP_C0 + 6, 112, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 1);
    v[7].onDeath_action = 0;  // asleep
    v[8] = Play_Unit(CAMP_C0 + 12, 112, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 1);
    v[8].onDeath_action = 2;  // smoking
    v[9] = Play_Unit(CAMP_C0 + 8, 109, SLOT_CHIEF, unit_type::CHIEF, ai_type::AI_DEFEND, 3);
    v[10] = Play_Unit(36, 64, SLOT_DOG, unit_type::DOG, ai_type::AI_ATTACK, 1, 0.2f, 0.2f);
    // The machine gun and the shield guard the general beyond the ridge.
    v[11] = Play_Unit(104, 127, SLOT_HEAVY, unit_type::UNIT_MACHINE, ai_type::AI_DEFEND, 3, 0.28f, 0.28f);
    v[12] = Play_Unit(107, 129, SLOT_SHIELD, unit_type::SHIELD, ai_type::AI_ATTACK, 2);
    v[13] = Play_Unit(CAMP_C0 + 16, 108, SLOT_MORTAR, unit_type::UNIT_MORTAR1, ai_type::AI_STAND, 2);
    v[14] = Play_Unit(40, 104, SLOT_SAILOR, unit_type::SAILOR, ai_type::AI_ATTACK, 1);
    v[15] = Play_Unit(112, 127, SLOT_ELITE, unit_type::GUNNER, ai_type::AI_DEFEND, 3);
    v[16] = Play_Unit(116, 130, SLOT_GENERAL, unit_type::CHIEF, ai_type::AI_DEFEND, 4);
    // Objects: the farmhouse door, crates and barrels, lamps, supplies,
    // signs, crows, a radio and the street lamp.
    v[17] = Play_Thing(46, 60, 0.12f, 0.24f, SLOT_PROPS, prop::DOOR, object_kind::DOR);
    v[17].sector_action = door_type::TYPE_SINGLE_DOOR;
    v[17].score = 30;
    v[17].rank = 1;
    v[18] = Play_Thing(60, 64, 0.14f, 0.14f, SLOT_PROPS, prop::CRATE, object_kind::BAG);
    v[18].sector = unit_type::BOX;
    v[19] = Play_Thing(61, 64, 0.14f, 0.14f, SLOT_PROPS, prop::CRATE, object_kind::BAG);
    v[19].sector = unit_type::BOX;
    v[20] = Play_Thing(62, 66, 0.12f, 0.16f, SLOT_PROPS, prop::BARREL, object_kind::BAG);
    v[20].sector = unit_type::UNIT_BARREL;
    v[20].onDeath_action = 4;
    v[21] = Play_Thing(CAMP_C0 + 6, 106, 0.1f, 0.22f, SLOT_PROPS, prop::LAMP, object_kind::OBJ);
    v[21].sector_action = obj_kind::OBJ_LIGHT1;
    v[21].linked_sprite = light_state::LIGHT_ON;
    v[21].score = 1;
    v[22] = Play_Thing(78, 20, 0.16f, 0.14f, SLOT_PROPS, Supply_Prop(obj_kind::OBJ_RIFLE), object_kind::OBJ);
    v[22].sector_action = obj_kind::OBJ_RIFLE;
    v[22].score = message_id::MSG_RESUPPLY;
    v[23] = Play_Thing(82, 39, 0.16f, 0.2f, SLOT_PROPS, prop::SIGN, object_kind::OBJ);
    v[23].sector_action = obj_kind::OBJ_INFO;
    v[23].score = 5;
    v[24] = Play_Thing(15, 18, 0.1f, 0.1f, SLOT_PROPS, prop::CROW, object_kind::BAG);
    v[24].sector = unit_type::SEAGULL;
    v[25] = Play_Thing(21, 21, 0.1f, 0.1f, SLOT_PROPS, prop::CROW, object_kind::BAG);
    v[25].sector = unit_type::SEAGULL;
    v[26] = Play_Exit(Cell_Edge(N - 3), Cell_Edge(73), 0.3f, 0.5f, SLOT_PROPS, level_id::LVL_FARMS, 0);
    v[27] = Play_Thing(44, 67, 0.1f, 0.22f, SLOT_PROPS, prop::LAMP, object_kind::OBJ);
    v[27].sector_action = obj_kind::OBJ_LIGHT1;
    v[27].onCreate_action = light_kind::LIGHT_ELECTRIC;
    v[28] = Play_Thing(CAMP_C0 + 15, 111, 0.12f, 0.16f, SLOT_PROPS, prop::BARREL, object_kind::BAG);
    v[28].sector = unit_type::UNIT_BARREL;
    v[28].onDeath_action = 4;
    v[29] = Play_Thing(78, 12, 0.16f, 0.2f, SLOT_PROPS, prop::SIGN, object_kind::OBJ);
    v[29].sector_action = obj_kind::OBJ_INFO;
    v[29].score = 6;
    v[30] = Play_Thing(68, 93, 0.14f, 0.14f, SLOT_PROPS, prop::CRATE, object_kind::BAG);
    v[30].sector = unit_type::BOX;
    v[31] = Play_Thing(CAMP_C0 + 11, 113, 0.12f, 0.1f, SLOT_PROPS, prop::RADIO, object_kind::OBJ);
    v[31].sector_action = obj_kind::OBJ_MUSICBOX;
    v[32] = Play_Exit(Cell_Edge(70), Cell_Edge(N - 3), 0.9f, 0.3f, SLOT_PROPS, level_id::LVL_VILLAGE, 0);
    // Pistol rounds at the first fight's sandbags (a box of the pistol's
    // gives rounds to one who carries it).
    v[33] = Play_Thing(78, 52, 0.16f, 0.14f, SLOT_PROPS, Supply_Prop(obj_kind::OBJ_PISTOL), object_kind::OBJ);
    v[33].sector_action = obj_kind::OBJ_PISTOL;
    v[33].score = message_id::MSG_RESUPPLY;
    // A street lamp by the road near the spawn, switched by the clock.
    v[34] = Play_Thing(69, 11, 0.1f, 0.22f, SLOT_PROPS, prop::LAMP, object_kind::OBJ);
    v[34].sector_action = obj_kind::OBJ_LIGHT;
    // The sandbag post's riflemen, shoulder to shoulder.
    v[35] = Play_Unit(POST_C0 + 2, 88, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 1);
    v[36] = Play_Unit(POST_C0 + 4, 88, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 1);
    // By the road's south end, where a hero coming from the camp arrives at
    // (74, 8): a pistol supply within his reach and a sentry asleep to the
    // west, beyond what a guard sees, so that nobody has the arrival in view.
    v[37] = Play_Thing(75, 7, 0.16f, 0.14f, SLOT_PROPS, Supply_Prop(obj_kind::OBJ_PISTOL), object_kind::OBJ);
    v[37].sector_action = obj_kind::OBJ_PISTOL;
    v[37].score = message_id::MSG_RESUPPLY;  // a supply with no message cannot be pointed at
    v[38] = Play_Unit(61, 7, SLOT_GUNNER, unit_type::GUNNER, ai_type::AI_DEFEND, 1);
    v[38].onDeath_action = 0;  // asleep
    // Pistol rounds by the sandbags short of the bridge.
    object rounds = Play_Thing(71, 91, 0.16f, 0.14f, SLOT_PROPS, Supply_Prop(obj_kind::OBJ_PISTOL), object_kind::OBJ);
    rounds.sector_action = obj_kind::OBJ_PISTOL;
    rounds.score = message_id::MSG_RESUPPLY;
    v.push_back(rounds);
    for (const object& o : v) s.add(o);
    // The river's current: ripples scrolling downstream over the deep water,
    // in pieces short enough that the view's cull always sees one of their points.
    const int current = s.texture(TEX_SPRITE, CURRENT_PICTURE);
    constexpr float RIPPLE_LENGTH = 0.8f;  // world units one picture covers along the river
    const int banks[2][2] = {{0, 70}, {79, N}};  // west and east of the bridge
    for (const auto& b : banks)
        for (int c0 = b[0]; c0 < b[1]; c0 += 14) {
            const int c1 = std::min(c0 + 14, b[1]);
            object o = Sprite_At(Cell_Edge(c0), Cell_Edge(97), (c1 - c0) * PLAY_CELL, 4 * PLAY_CELL, current);
            o.type = object_kind::SCR;
            o.priority = 0;
            o.alpha = 0.7f;
            o.score = 30;     // 0.3 of a picture per second
            o.onCreate = 0;   // along u: with the flow
            for (int k = 0; k < 4; ++k) o.u[k] = (k == 0 || k == 3 ? Cell_Edge(c0) : Cell_Edge(c1)) / RIPPLE_LENGTH;
            for (int k = 0; k < 4; ++k) o.v[k] = k < 2 ? 0.0f : 2.0f;
            s.add(o);
        }

    // Points: 0 the spawn at the south end of the road; 2 and 5 the map
    // markers the level script lights by mission; waypoint chains; rooms.
    s.point(Cell_Centre(74), Cell_Centre(8), point_type::CAM_P1, direction_code::UP);
    s.point(Cell_Centre(74), Cell_Centre(4), point_type::MAP_HQ_PNT, 0, map_colour::COLOR_GREEN);
    s.point(Cell_Centre(144), Cell_Centre(75), point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
    s.point(Cell_Centre(74), Cell_Centre(88), point_type::PATROL_PNT, 0, 0, 4);
    s.point(Cell_Centre(74), Cell_Centre(70), point_type::PATROL_PNT, 0, 0, 3);
    s.point(Cell_Centre(74), Cell_Centre(144), point_type::GLOBAL_SIDE_PNT, 0, map_colour::COLOR_RED);
    s.point(Cell_Centre(46), Cell_Centre(65), point_type::ROOM_PNT);
    s.point(Cell_Centre(74), Cell_Centre(143), point_type::CAM_P1, direction_code::DOWN);  // arriving from the village
    s.point(Cell_Centre(143), Cell_Centre(75), point_type::CAM_P1, direction_code::LEFT);  // arriving from the farms
    s.point(Cell_Centre(CAMP_C0 + 4), Cell_Centre(104), point_type::PATROL_PNT, 0, 0, 10);
    s.point(Cell_Centre(CAMP_C0 + 20), Cell_Centre(104), point_type::PATROL_PNT, 0, 0, 11);
    s.point(Cell_Centre(CAMP_C0 + 20), Cell_Centre(116), point_type::PATROL_PNT, 0, 0, 12);
    s.point(Cell_Centre(CAMP_C0 + 4), Cell_Centre(116), point_type::PATROL_PNT, 0, 0, 9);
    s.point(Cell_Centre(CAMP_C0 + 9), Cell_Centre(108), point_type::GENERAL_PNT);
    s.point(Cell_Centre(64), Cell_Centre(66), point_type::BARREL_PNT);
    // Navigation nodes of the editor along the road, each linked to the next.
    for (int k = 0; k < 8; ++k) {
        a_point n{};
        n.x = Cell_Centre(74);
        n.y = Cell_Centre(10 + k * 18);
        n.active = true;
        n.c1 = k > 0 ? k - 1 : -1;
        n.c2 = k < 7 ? k + 1 : -1;
        n.c3 = n.c4 = -1;
        s.nodes.push_back(n);
    }
    s.texts.push_back({0, "Follow_the_road_north.", "Mind_the_mines_east^of_the_road."});
    // The hero's own thoughts on arrival, a line at a time in his speech
    // bubble (code 90: always line A, his own face).
    s.texts.push_back({90, "Keep_low_and_stay^on_the_road.", "_"});
    s.texts.push_back({90, "Riflemen_hold_the^sandbags_up_ahead.", "_"});
    s.texts.push_back({90, "The_camp&s_back_south^if_I_need_it.", "_"});
    s.multi.push_back({1, 2, 3});
    return Write_Scene(root, s);
}

Gen_Register reg("play scene", 50, Write_Roadway);
}  // namespace
