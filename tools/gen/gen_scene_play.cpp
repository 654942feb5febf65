// A play level: episode 2 scene 4 (the roadway), a full 150 x 150 map with
// a road from the camp (south) to the village (north), a river and bridge,
// a mud field, a minefield, a farmhouse with glass and bottles, a ridge
// with a ladder and an enemy camp; units, objects, exits, waypoints, nodes
// and the spawn point.
#include <algorithm>
#include <cmath>

#include "tools/gen/gen.h"
#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_hud.h"
#include "tools/gen/gen_scene.h"
#include "tools/gen/gen_units.h"

namespace {
constexpr int N = MAP_MAX_SIDE;
constexpr float CELL = 0.1f, ORIGIN = -N * CELL / 2;

// Codes of the sprite records and points used here.
constexpr int OBJ = 3, DOR = 4, TRI = 7, BAG = 43, UNT = 46;
constexpr int GUNNER = 0, CHIEF = 2, SAILOR = 30, SHIELD = 33, UNIT_BARREL = 28, SEAGULL = 35, DOG = 41,
              UNIT_MORTAR1 = 43, UNIT_MACHINE = 47, BOX = 48;
constexpr int AI_ATTACK = 1, AI_DEFEND = 2, AI_STAND = 5;
constexpr int OBJ_INFO = 8, OBJ_LIGHT1 = 38, OBJ_MUSICBOX = 44, OBJ_PISTOL = 94, OBJ_RIFLE = 96;
constexpr int TYPE_SINGLE_DOOR = 16;
constexpr int LVL_BASE = 0, LVL_VILLAGE = 2, LVL_FARMS = 65;
constexpr int CAM_P1 = 1, ROOM_PNT = 7, PATROL_PNT = 8, GENERAL_PNT = 15, BARREL_PNT = 17, MAP_HQ_PNT = 18,
              GLOBAL_MAP_PNT = 31, GLOBAL_SIDE_PNT = 32;
constexpr int DIR_UP = 1, DIR_DOWN = 2, DIR_LEFT = 3;
constexpr int MUSIC_FRONT = 4, KIND_BLK = 4, WALK_MODE = 3;

float Cell_X(int c) { return ORIGIN + c * CELL; }
float Cell_Y(int r) { return ORIGIN + r * CELL; }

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
    // Enemy camp north of the river: a sandbag ring, crates, a fire, a flag.
    for (int r = 105; r <= 115; ++r)
        for (int c = 80; c <= 98; ++c) {
            bool rim = r == 105 || r == 115 || c == 80 || c == 98;
            if (rim && !(r == 105 && c >= 87 && c <= 89) && !(c == 80 && r >= 109 && r <= 111))
                g.put(c, r, tile::SANDBAG + rng.range(4));
        }
    g.put(89, 110, tile::FIRE_PIT);
    g.put(96, 113, tile::FLAG);
    g.put(82, 113, tile::CRATES);
    g.put(83, 113, tile::CRATES + 1);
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
}

// A unit standing on the centre of cell (c, r), facing down.
object Unit(int c, int r, int texture, int kind, int ai, int rank, float w = 0.275f, float h = 0.285f) {
    float cx = Cell_X(c) + CELL / 2, cy = Cell_Y(r) + CELL / 2;
    float x = cx - w / 2, y = cy - h / 7 - 0.025f;
    object o = Sprite_At(x, y, w, h, texture, 5);
    o.w = x + w / 2 - 0.025f;
    o.z = y + h / 7;
    o.box_width = o.box_height = 0.05f;
    o.type = UNT;
    o.sector = kind;
    o.sector_action = ai;
    o.rank = rank;
    o.linked_sprite = 1;
    o.grab_switch = true;
    return o;
}

// An object on cell (c, r): quad w x h standing on the cell, box the cell's middle.
object Thing(int c, int r, float w, float h, int texture, int anim, int type) {
    float cx = Cell_X(c) + CELL / 2;
    object o = Sprite_At(cx - w / 2, Cell_Y(r), w, h, texture, anim);
    o.w = cx - 0.04f;
    o.z = Cell_Y(r) + 0.01f;
    o.box_width = o.box_height = 0.08f;
    o.type = type;
    o.grab_switch = true;
    return o;
}

object Exit(float x, float y, float w, float h, int texture, int level, int spawn) {
    object o = Sprite_At(x, y, w, h, texture, prop::EXIT);
    o.type = TRI;
    o.sector = level;
    o.score = spawn;
    o.grab_switch = true;
    o.priority = 0;
    return o;
}

bool Write_Roadway(const std::string& root) {
    Scene s(2, 4);
    s.mode = WALK_MODE;
    s.kind = KIND_BLK;
    s.music = MUSIC_FRONT;
    Base_Textures(s);
    // Texture slots the game and the HUD layout name (see the report's map).
    const std::pair<int, const char*> list[] = {
        {TEX_SHEET, HUD_PANELS}, {TEX_SHEET, HUD_AMMO}, {TEX_SHEET, HUD_ITEMS}, {TEX_SHEET, HUD_PORTRAITS},
        {TEX_SHEET, MUZZLE_SHEET}, {TEX_SHEET, HUD_BARS}, {TEX_PLAIN, TILES_OUTDOOR}, {TEX_PLAIN, TILES_TOWN},
        {TEX_SHEET, HUD_DIGITS}, {TEX_SHEET, BARREL_SHEET}, {TEX_SHEET, VEHICLE_SHEET},
        {TEX_SHEET, "data/chars/player"}, {TEX_SHEET, "data/chars/player_rifle"},
        {TEX_SHEET, "data/chars/player_pistol"}, {TEX_SHEET, "data/chars/gunner"}, {TEX_SHEET, "data/chars/buddy"},
        {TEX_SHEET, "data/chars/chief"}, {TEX_SPRITE, HUD_RAIN}, {TEX_SHEET, "data/chars/general"},
        {TEX_SHEET, "data/chars/sailor"}, {TEX_SHEET, "data/chars/elite"}, {TEX_SHEET, "data/chars/dog"},
        {TEX_SHEET, "data/chars/shield"}, {TEX_SHEET, SMALL_FX_SHEET}, {TEX_SHEET, "data/chars/mortar"},
        {TEX_SHEET, POSE_SHEET}, {TEX_SHEET, "data/chars/player_wading"}, {TEX_SHEET, "data/chars/player_mg"},
        {TEX_SPRITE, HUD_CLOUDS}, {TEX_SHEET, "data/chars/heavy"}, {TEX_SHEET, "data/chars/buddy_wading"},
        {TEX_SHEET, "data/chars/legs"}, {TEX_SHEET, PROPS_SHEET}};
    for (const auto& t : list) s.texture(t.first, t.second);
    if (s.textures.size() != 37 || s.textures[SLOT_TILES].second != TILES_OUTDOOR ||
        s.textures[SLOT_DIGITS].second != HUD_DIGITS ||
        s.textures[SLOT_RAIN].second != HUD_RAIN || s.textures[SLOT_CLOUDS].second != HUD_CLOUDS)
        return false;
    const int PROPS = 36, T_GUNNER = 18, T_CHIEF = 20, T_GENERAL = 22, T_SAILOR = 23, T_ELITE = 24, T_DOG = 25,
              T_SHIELD = 26, T_MORTAR = 28, T_HEAVY = 33;
    Build_Map(s);

    std::vector<object> v(34);
    v[0] = Exit(Cell_X(70), Cell_Y(0), 0.9f, 0.3f, PROPS, LVL_BASE, 0);
    // Units: a camp guard, bridge guards, a road patrol, the chief and
    // company; 7 and 8 sit out their poses until disturbed.
    v[1] = Unit(84, 108, T_GUNNER, GUNNER, AI_DEFEND, 1);
    v[2] = Unit(92, 107, T_GUNNER, GUNNER, AI_DEFEND, 2);
    v[3] = Unit(69, 104, T_GUNNER, GUNNER, AI_ATTACK, 1);
    v[4] = Unit(80, 103, T_GUNNER, GUNNER, AI_ATTACK, 1);
    v[5] = Unit(75, 84, T_GUNNER, GUNNER, AI_ATTACK, 1);
    v[6] = Unit(60, 78, T_GUNNER, GUNNER, AI_STAND, 2);
    v[7] = Unit(86, 112, T_GUNNER, GUNNER, AI_DEFEND, 1);
    v[7].onDeath_action = 0;  // asleep
    v[8] = Unit(92, 112, T_GUNNER, GUNNER, AI_DEFEND, 1);
    v[8].onDeath_action = 2;  // smoking
    v[9] = Unit(88, 109, T_CHIEF, CHIEF, AI_DEFEND, 3);
    v[10] = Unit(56, 63, T_DOG, DOG, AI_ATTACK, 1, 0.2f, 0.2f);
    v[11] = Unit(74, 132, T_HEAVY, UNIT_MACHINE, AI_DEFEND, 3, 0.28f, 0.28f);
    v[12] = Unit(77, 127, T_SHIELD, SHIELD, AI_ATTACK, 2);
    v[13] = Unit(96, 108, T_MORTAR, UNIT_MORTAR1, AI_STAND, 2);
    v[14] = Unit(40, 104, T_SAILOR, SAILOR, AI_ATTACK, 1);
    v[15] = Unit(112, 127, T_ELITE, GUNNER, AI_DEFEND, 3);
    v[16] = Unit(116, 130, T_GENERAL, CHIEF, AI_DEFEND, 4);
    // Objects: the farmhouse door, crates and barrels, lamps, supplies,
    // signs, crows and a radio.
    v[17] = Thing(46, 60, 0.12f, 0.24f, PROPS, prop::DOOR, DOR);
    v[17].sector_action = TYPE_SINGLE_DOOR;
    v[17].score = 30;
    v[17].rank = 1;
    v[18] = Thing(60, 64, 0.14f, 0.14f, PROPS, prop::CRATE, BAG);
    v[18].sector = BOX;
    v[19] = Thing(61, 64, 0.14f, 0.14f, PROPS, prop::CRATE, BAG);
    v[19].sector = BOX;
    v[20] = Thing(62, 66, 0.12f, 0.16f, PROPS, prop::BARREL, BAG);
    v[20].sector = UNIT_BARREL;
    v[20].onDeath_action = 4;
    v[21] = Thing(86, 106, 0.1f, 0.22f, PROPS, prop::LAMP, OBJ);
    v[21].sector_action = OBJ_LIGHT1;
    v[21].linked_sprite = 1;
    v[21].score = 1;
    v[22] = Thing(78, 20, 0.16f, 0.14f, PROPS, prop::SUPPLY, OBJ);
    v[22].sector_action = OBJ_RIFLE;
    v[23] = Thing(82, 39, 0.16f, 0.2f, PROPS, prop::SIGN, OBJ);
    v[23].sector_action = OBJ_INFO;
    v[23].score = 5;
    v[24] = Thing(15, 18, 0.1f, 0.1f, PROPS, prop::CROW, BAG);
    v[24].sector = SEAGULL;
    v[25] = Thing(21, 21, 0.1f, 0.1f, PROPS, prop::CROW, BAG);
    v[25].sector = SEAGULL;
    v[26] = Exit(Cell_X(N - 3), Cell_Y(73), 0.3f, 0.5f, PROPS, LVL_FARMS, 0);
    v[27] = Thing(44, 67, 0.1f, 0.22f, PROPS, prop::LAMP, OBJ);
    v[27].sector_action = OBJ_LIGHT1;
    v[27].onCreate_action = 1;
    v[28] = Thing(95, 111, 0.12f, 0.16f, PROPS, prop::BARREL, BAG);
    v[28].sector = UNIT_BARREL;
    v[28].onDeath_action = 4;
    v[29] = Thing(78, 12, 0.16f, 0.2f, PROPS, prop::SIGN, OBJ);
    v[29].sector_action = OBJ_INFO;
    v[29].score = 6;
    v[30] = Thing(68, 93, 0.14f, 0.14f, PROPS, prop::CRATE, BAG);
    v[30].sector = BOX;
    v[31] = Thing(91, 113, 0.12f, 0.1f, PROPS, prop::RADIO, OBJ);
    v[31].sector_action = OBJ_MUSICBOX;
    v[32] = Exit(Cell_X(70), Cell_Y(N - 3), 0.9f, 0.3f, PROPS, LVL_VILLAGE, 0);
    v[33] = Thing(50, 58, 0.16f, 0.14f, PROPS, prop::SUPPLY, OBJ);
    v[33].sector_action = OBJ_PISTOL;
    for (const object& o : v) s.add(o);

    // Points: 0 the spawn at the south end of the road; 2 and 5 the map
    // markers the level script lights by mission; waypoint chains; rooms.
    auto at = [](int cell) { return ORIGIN + cell * CELL + CELL / 2; };
    s.point(at(74), at(8), CAM_P1, DIR_UP);
    s.point(at(74), at(4), MAP_HQ_PNT, 0, 3);
    s.point(at(144), at(75), GLOBAL_MAP_PNT, 0, 2);
    s.point(at(74), at(88), PATROL_PNT, 0, 0, 4);
    s.point(at(74), at(70), PATROL_PNT, 0, 0, 3);
    s.point(at(74), at(144), GLOBAL_SIDE_PNT, 0, 1);
    s.point(at(46), at(65), ROOM_PNT);
    s.point(at(74), at(143), CAM_P1, DIR_DOWN);  // arriving from the village
    s.point(at(143), at(75), CAM_P1, DIR_LEFT);  // arriving from the farms
    s.point(at(84), at(104), PATROL_PNT, 0, 0, 10);
    s.point(at(100), at(104), PATROL_PNT, 0, 0, 11);
    s.point(at(100), at(116), PATROL_PNT, 0, 0, 12);
    s.point(at(84), at(116), PATROL_PNT, 0, 0, 9);
    s.point(at(89), at(108), GENERAL_PNT);
    s.point(at(64), at(66), BARREL_PNT);
    // Navigation nodes of the editor along the road, each linked to the next.
    for (int k = 0; k < 8; ++k) {
        a_point n{};
        n.x = at(74);
        n.y = at(10 + k * 18);
        n.active = true;
        n.c1 = k > 0 ? k - 1 : -1;
        n.c2 = k < 7 ? k + 1 : -1;
        n.c3 = n.c4 = -1;
        s.nodes.push_back(n);
    }
    s.texts.push_back({0, "Follow_the_road_north.", "Mind_the_mines_east^of_the_road."});
    return Write_Scene(root, s);
}

Gen_Register reg("play scene", 50, Write_Roadway);
}  // namespace
