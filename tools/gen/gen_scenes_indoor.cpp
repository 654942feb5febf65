// The episode 3 levels from the boot camp to the vaults. Each is a grid of
// rooms (or yards, for the levels in the open) cut out of solid ground and
// joined by corridors in a winding order, so every room can be walked to
// from the first, where the player arrives beside the way out. A table
// per level says which object stands at each index its script names; the
// other slots hold its guards, some cover, and spare records.
#include <algorithm>
#include <vector>

#include "tools/gen/gen_figures.h"
#include "tools/gen/gen.h"
#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_scene.h"

namespace {
constexpr int N = MAP_MAX_SIDE;
constexpr int GRID_C0 = 30, GRID_R0 = 30, ROOM_GAP = 9, CORRIDOR_HALF = 1;
constexpr int MAX_COVER = 24;

// What stands at an index.
enum what {
    GUNNER,   // enemy soldier
    CHIEF,    // enemy officer
    TARGET,   // crate to shoot (value: health, 0 the default)
    ANTENNA,  // radio mast to shoot (value: health)
    DOOR,     // a door to shoot or open
    GATE,     // a closed door object that blocks until its script opens it
    BLOCK,    // a barricade that blocks until its script hides it
    TUNNEL,   // a stone cover a script may turn into a tunnel entrance
    EXIT,     // a way out (value: level)
    LAMP,     // a lamp that lights its room
    SIGNAL,   // a signal light, lit (one row above the unlit one)
    FIGURE,   // a standing figure (an object, not a unit)
    SUPPLY,   // a pickup (value: its object kind)
    APPLES,   // a crate of apples, emptied two rows down
    SWITCH,   // a wall switch the player throws once
};
// A thing at index in room, at (dc, dr) from the room's corner; dc -1: any
// free cell of the room.
struct thing {
    int index, kind, room, dc, dr, value;
};
// A map point the script switches (type, colour), or a patrol point.
struct mark {
    int n, room, dc, dr, type, colour;
};

struct indoor_level {
    int sc, music, sprites;
    int floor, wall;
    int cols, rows, room_w, room_h;
    std::vector<thing> things;
    std::vector<mark> marks;
    int guards;
    bool burning;      // patches of the labs' floor that burn once flag 20 is set
    bool cover_solid;  // cover that shooting does not count (the boot camp's course)
    const char *name, *blurb;
    // Cells either side of a corridor's middle: 2 where a hero walking by the
    // keys goes through often, so that he need not be lined up to the cell.
    int corridor_half = CORRIDOR_HALF;
};

struct room_rect {
    int c0, r0, c1, r1;
    int cc() const { return (c0 + c1) / 2; }
    int rc() const { return (r0 + r1) / 2; }
};

struct Builder {
    const indoor_level& L;
    Scene s;
    Rng rng;
    std::vector<room_rect> rooms;
    std::vector<char> keep;  // cells left clear of cover
    std::vector<object> v;
    std::vector<bool> named;

    explicit Builder(const indoor_level& l)
        : L(l), s(Play_Scene(3, l.sc, l.music)), rng(300 + (uint32_t)l.sc), keep((size_t)(N * N), 0),
          v((size_t)l.sprites, Spare()), named((size_t)l.sprites, false) {
        s.map(N);
    }
    int at(int c, int r) const { return s.tiles[(size_t)(r * N + c)]; }
    void put(int c, int r, int t) {
        if (c < 0 || r < 0 || c >= N || r >= N) return;
        s.tiles[(size_t)(r * N + c)] = t;
        s.sheets[(size_t)(r * N + c)] = 0;
    }
    void reserve(int c, int r, int reach) {
        for (int y = std::max(0, r - reach); y <= std::min(N - 1, r + reach); ++y)
            for (int x = std::max(0, c - reach); x <= std::min(N - 1, c + reach); ++x) keep[(size_t)(y * N + x)] = 1;
    }
    bool floor_at(int c, int r) const { return c >= 0 && r >= 0 && c < N && r < N && at(c, r) >= L.floor && at(c, r) < L.floor + 4; }
    void carve(int c0, int r0, int c1, int r1) {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) put(c, r, L.floor + rng.range(4));
    }
    void layout() {
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c) put(c, r, L.wall + rng.range(4));
        for (int row = 0; row < L.rows; ++row)
            for (int k = 0; k < L.cols; ++k) {
                // Rooms wind: left to right on even rows, back on odd ones.
                const int col = row % 2 ? L.cols - 1 - k : k;
                const int c0 = GRID_C0 + col * (L.room_w + ROOM_GAP), r0 = GRID_R0 + row * (L.room_h + ROOM_GAP);
                rooms.push_back({c0, r0, c0 + L.room_w - 1, r0 + L.room_h - 1});
            }
        for (const room_rect& m : rooms) carve(m.c0, m.r0, m.c1, m.r1);
        for (size_t k = 1; k < rooms.size(); ++k) {
            const room_rect &a = rooms[k - 1], &b = rooms[k];
            const int h = L.corridor_half;
            carve(std::min(a.cc(), b.cc()) - h, a.rc() - h, std::max(a.cc(), b.cc()) + h, a.rc() + h);
            carve(b.cc() - h, std::min(a.rc(), b.rc()) - h, b.cc() + h, std::max(a.rc(), b.rc()) + h);
            for (int c = std::min(a.cc(), b.cc()); c <= std::max(a.cc(), b.cc()); ++c) reserve(c, a.rc(), h + 2);
            for (int r = std::min(a.rc(), b.rc()); r <= std::max(a.rc(), b.rc()); ++r) reserve(b.cc(), r, h + 2);
        }
        if (L.burning) {
            // Strips of the unlit burning floor across the far rooms.
            for (size_t k = 1; k < rooms.size(); ++k) {
                const room_rect& m = rooms[k];
                for (int c = m.c0 + 2; c <= m.c1 - 2; c += 3) {
                    put(c, m.r0 + 2, tile_id::TILE_UNLIT_FIRST + 2 * rng.range(3));
                    put(c, m.r1 - 2, tile_id::TILE_UNLIT2_FIRST + 2 * rng.range(3));
                }
            }
        }
    }
    // A free cell of room k away from what is placed already.
    bool free_cell(int k, int& c, int& r) {
        const room_rect& m = rooms[(size_t)k];
        for (int tries = 0; tries < 400; ++tries) {
            c = m.c0 + 2 + rng.range(std::max(1, m.c1 - m.c0 - 3));
            r = m.r0 + 2 + rng.range(std::max(1, m.r1 - m.r0 - 3));
            if (!keep[(size_t)(r * N + c)] && floor_at(c, r)) return true;
        }
        return false;
    }
    object make(int kind, int c, int r, int value) {
        object o{};
        switch (kind) {
            case GUNNER:
            case CHIEF:
                o = Play_Unit(c, r, kind == CHIEF ? SLOT_CHIEF : SLOT_GUNNER, kind == CHIEF ? unit_type::CHIEF : unit_type::GUNNER,
                              ai_type::AI_DEFEND, kind == CHIEF ? 3 : 2);
                break;
            case TARGET:
                o = Play_Thing(c, r, 0.2f, 0.2f, SLOT_PROPS, prop::CRATE, object_kind::BAG);
                o.sector = unit_type::BOX;
                o.score = value ? value : 60;
                break;
            case ANTENNA:
                o = Play_Thing(c, r, 0.16f, 0.3f, SLOT_PROPS, prop::RADIO, object_kind::BAG);
                o.sector = unit_type::BOX;
                o.score = value ? value : 35;
                break;
            case DOOR:
                o = Play_Thing(c, r, 0.12f, 0.24f, SLOT_PROPS, prop::DOOR, object_kind::DOR);
                o.sector_action = door_type::TYPE_SINGLE_DOOR;
                o.score = 30;
                o.rank = 1;
                break;
            case GATE:
            case BLOCK:
                o = Play_Thing(c, r, 0.2f, 0.24f, SLOT_PROPS, kind == GATE ? prop::DOOR : prop::SUPPLY + 1, object_kind::OBJ);
                o.sector_action = obj_kind::OBJ_NONE;
                break;
            case TUNNEL:
                o = Play_Thing(c, r, 0.2f, 0.16f, SLOT_PROPS, prop::TUNNEL, object_kind::BAG);
                o.sector = unit_type::TUNNEL;
                o.score = 40;
                break;
            case EXIT:
                o = Play_Exit(Cell_Edge(c - 1), Cell_Edge(r - 1), 3 * PLAY_CELL, 3 * PLAY_CELL, SLOT_PROPS,
                              value ? value : level_id::LVL_BASE, 0);
                break;
            case LAMP:
            case SIGNAL:
                o = Play_Thing(c, r, 0.1f, 0.22f, SLOT_PROPS, kind == LAMP ? prop::LAMP : prop::LAMP + 1, object_kind::OBJ);
                o.sector_action = kind == LAMP ? obj_kind::OBJ_LIGHT1 : obj_kind::OBJ_NONE;
                if (kind == LAMP) {
                    o.linked_sprite = light_state::LIGHT_ON;
                    o.score = 1;
                }
                break;
            case FIGURE:
                o = Figure_At(c, r, figure::Look_Of_Kind(value));
                // A figure with a value answers the pointer: its talk screen.
                o.sector_action = value ? value : obj_kind::OBJ_NONE;
                o.score = 5;
                break;
            case SUPPLY:
                o = Play_Thing(c, r, 0.16f, 0.14f, SLOT_PROPS, prop::SUPPLY, object_kind::OBJ);
                o.sector_action = value ? value : obj_kind::OBJ_HEALTH;
                break;
            case APPLES:
                o = Play_Thing(c, r, 0.16f, 0.14f, SLOT_PROPS, prop::SUPPLY + 2, object_kind::OBJ);
                o.sector_action = obj_kind::OBJ_NONE;
                break;
            case SWITCH:
                o = Play_Thing(c, r, 0.12f, 0.2f, SLOT_PROPS, prop::SWITCH, object_kind::OBJ);
                o.sector_action = obj_kind::OBJ_SWITCH;
                o.score = 1;  // armed; using it clears this
                break;
        }
        o.base_anim = o.anim;
        return o;
    }
    void set(int i, const object& o) {
        if (i < 0 || i >= (int)v.size()) return;
        v[(size_t)i] = o;
        named[(size_t)i] = true;
    }
    void place(const thing& t) {
        int c = 0, r = 0;
        const int k = std::clamp(t.room, 0, (int)rooms.size() - 1);
        if (t.dc >= 0) {
            c = rooms[(size_t)k].c0 + t.dc;
            r = rooms[(size_t)k].r0 + t.dr;
        } else if (!free_cell(k, c, r)) {
            c = rooms[(size_t)k].cc();
            r = rooms[(size_t)k].rc();
        }
        set(t.index, make(t.kind, c, r, t.value));
        reserve(c, r, t.kind == EXIT ? 3 : 2);
    }
    void point(int n, int c, int r, int type, int c2 = 0, int c3 = 0) {
        s.point_at(n, Cell_Centre(c), Cell_Centre(r), type, c2, c3);
        reserve(c, r, 2);
    }
    int first_free(int from) const {
        while (from < (int)v.size() && named[(size_t)from]) ++from;
        return from;
    }
    bool build() {
        layout();
        const room_rect& home = rooms[0];
        // The way in: arrive in the first room's middle, the way out behind.
        point(0, home.cc(), home.rc(), point_type::CAM_P1, direction_code::UP);
        point(1, home.cc() + 3, home.rc(), point_type::MAP_HQ_PNT, 0, map_colour::COLOR_GREEN);
        for (const mark& m : L.marks) {
            const room_rect& at = rooms[(size_t)std::clamp(m.room, 0, (int)rooms.size() - 1)];
            const int c = m.dc >= 0 ? at.c0 + m.dc : at.cc(), r = m.dr >= 0 ? at.r0 + m.dr : at.rc();
            // A patrol point leads on to the next one of the table.
            point(m.n, c, r, m.type, 0, m.colour);
        }
        for (const thing& t : L.things) place(t);
        int slot = first_free(0);
        // The spawn cells stay clear.
        reserve(home.cc(), home.rc(), 3);
        // The way out behind him as he arrives: an alcove cut into the first
        // room's south wall, so that only a walk into it leads out. The room's
        // far side stays clear for his first steps. A level whose script names
        // its way back to camp in the first room has that one there.
        int out = slot;
        for (const thing& t : L.things)
            if (t.kind == EXIT && t.room == 0 && t.value == level_id::LVL_BASE) out = t.index;
        const bool own = out != slot;
        if (out < (int)v.size() && (own || !named[(size_t)out])) {
            for (int r = home.r0 - 3; r < home.r0; ++r)
                for (int c = home.cc() - 1; c <= home.cc() + 1; ++c) put(c, r, L.floor + (c + r) % 4);
            set(out, make(EXIT, home.cc(), home.r0 - 2, level_id::LVL_BASE));
            reserve(home.cc(), home.r0 - 2, 3);
            reserve(home.cc(), home.r1 - 2, 3);
            if (!own) slot = first_free(slot);
        }
        // A lamp per room, guards in the rooms past the first, then cover.
        for (size_t k = 0; k < rooms.size() && slot < (int)v.size(); ++k) {
            int c, r;
            if (!free_cell((int)k, c, r)) continue;
            set(slot, make(LAMP, c, r, 0));
            reserve(c, r, 1);
            slot = first_free(slot);
        }
        for (int g = 0; g < L.guards && slot < (int)v.size(); ++g) {
            int c, r;
            const int k = rooms.size() > 1 ? 1 + g % ((int)rooms.size() - 1) : 0;
            if (!free_cell(k, c, r)) continue;
            set(slot, make(g % 4 == 3 ? CHIEF : GUNNER, c, r, 0));
            reserve(c, r, 2);
            slot = first_free(slot);
        }
        for (int n = 0; n < MAX_COVER && slot < (int)v.size(); ++n) {
            int c, r;
            if (!free_cell(n % (int)rooms.size(), c, r)) continue;
            object o = L.cover_solid ? make(BLOCK, c, r, 0) : make(TARGET, c, r, 0);
            if (!L.cover_solid) o.score = 40;
            set(slot, o);
            reserve(c, r, 3);
            slot = first_free(slot);
        }
        for (const object& o : v) s.add(o);
        s.texts.push_back({0, L.name, L.blurb});
        return true;
    }
};

using namespace level_id;
using point_type::GLOBAL_MAP_PNT;
using point_type::PATROL_PNT;
constexpr int RED = map_colour::COLOR_RED, YELLOW = map_colour::COLOR_YELLOW;
constexpr int ANY = -1;

std::vector<indoor_level> Levels() {
    using namespace music_track;
    std::vector<indoor_level> l;
    // 3/1 the boot camp: the course of nine crates, its gates and the way to the silo.
    // The sergeant stands at 68, where the script points the recruit before the
    // course and until the debrief; the gate back to camp at 9, where it points
    // him after it: the way out behind the arrival, clear of the crates.
    l.push_back({1, BOOT, 80, tile::GRAVEL, tile::FENCE, 3, 2, 22, 16,
                 {{68, FIGURE, 0, 4, 4, obj_kind::OBJ_DRILL},  {62, GATE, 1, 0, 8, 0},      {9, EXIT, 0, 2, 12, 0},
                  {70, EXIT, 5, 18, 12, LVL_HIGHWAY}, {71, BLOCK, 3, 10, 3, 0}, {72, BLOCK, 3, 12, 3, 0},
                  {73, BLOCK, 1, 10, 3, 0},  {74, BLOCK, 1, 12, 3, 0},     {76, BLOCK, 4, 10, 3, 0},
                  {77, BLOCK, 4, 12, 3, 0},  {78, FIGURE, 0, 16, 4, 0},    {10, TARGET, 1, ANY, 0, 0},
                  {11, TARGET, 1, ANY, 0, 0}, {12, TARGET, 1, ANY, 0, 0},  {13, TARGET, 2, ANY, 0, 0},
                  {14, TARGET, 2, ANY, 0, 0}, {15, TARGET, 2, ANY, 0, 0},  {16, TARGET, 3, ANY, 0, 0},
                  {17, TARGET, 3, ANY, 0, 0}, {18, TARGET, 3, ANY, 0, 0}},
                 {{3, 1, 2, 8, GLOBAL_MAP_PNT, YELLOW}, {5, 5, 16, 12, GLOBAL_MAP_PNT, YELLOW},
                  {8, 3, ANY, ANY, GLOBAL_MAP_PNT, YELLOW},
                  // Where the sergeant's briefing sends the hero: the course's start.
                  {6, 1, 4, 8, point_type::CAM_P1, 0}},
                 0, false, true, "The_boot_camp.", "Nine_crates^on_the_course."});
    // 3/2 the chef's kitchen.
    l.push_back({2, CAMP, 20, tile::FLOOR, tile::HOUSE, 2, 1, 18, 14, {{5, FIGURE, 1, 8, 6, 0}},
                 {{3, 1, 8, 8, GLOBAL_MAP_PNT, YELLOW}}, 0, false, false, "The_kitchen.", "Mind_the_chef."});
    // 3/3 the supplies beach: huts with signal lights, antennas, the dump, gates to the camps.
    // The two huts' doors lead down to the front bunkers the supplies mission takes.
    l.push_back({3, BEACH, 192, tile::SAND, tile::SHORE_ROCK, 3, 2, 24, 18,
                 {{27, EXIT, 1, 20, 2, LVL_BUNKER_A}, {165, GATE, 1, 17, 2, 0}, {29, EXIT, 2, 20, 2, LVL_BUNKER_C},
                  {163, GATE, 2, 17, 2, 0},     {28, TUNNEL, 3, 3, 3, 0},    {33, TUNNEL, 4, 3, 3, 0},
                  {190, TUNNEL, 5, 3, 14, 0},   {191, TUNNEL, 2, 3, 14, 0},  {50, SIGNAL, 2, 10, 4, 0},
                  {52, SIGNAL, 3, 10, 4, 0},    {54, SIGNAL, 1, 10, 4, 0},   {82, FIGURE, 0, 4, 4, 0},
                  {83, FIGURE, 0, 18, 4, 0},    {84, TARGET, 4, 12, 8, 0},   {113, EXIT, 5, 21, 1, 0},
                  {135, BLOCK, 5, 18, 1, 0},    {138, EXIT, 3, 20, 14, 0},   {137, GATE, 3, 17, 14, 0},
                  {180, EXIT, 4, 21, 15, 0},    {179, GATE, 4, 17, 14, 0},   {142, TARGET, 5, 8, 12, 0},
                  {161, FIGURE, 0, 12, 14, 0},  {177, ANTENNA, 4, 6, 4, 35}, {178, ANTENNA, 5, 6, 4, 35},
                  {181, GUNNER, 4, 8, 10, 0},   {182, GUNNER, 5, 10, 10, 0}, {187, FIGURE, 1, 4, 12, 0}},
                 {{6, 1, 10, 6, GLOBAL_MAP_PNT, RED},   {7, 2, 10, 6, GLOBAL_MAP_PNT, RED},
                  {8, 3, 10, 6, GLOBAL_MAP_PNT, RED},   {15, 4, 6, 6, GLOBAL_MAP_PNT, RED},
                  {16, 5, 6, 6, GLOBAL_MAP_PNT, RED},   {19, 4, 12, 10, GLOBAL_MAP_PNT, RED},
                  {26, 5, 8, 14, GLOBAL_MAP_PNT, RED},  {27, 5, 14, 14, GLOBAL_MAP_PNT, RED},
                  {32, 4, 15, 14, GLOBAL_MAP_PNT, YELLOW}},
                 6, false, false, "The_supplies_beach.", "Huts_and^antennas.", 2});
    // 3/5, 3/6, 3/7 the bunkers: a guarded run of rooms, a door at the end.
    l.push_back({5, DUNGEON, 183, tile::FLOOR, tile::BRICK, 2, 2, 20, 16,
                 {{164, DOOR, 3, 10, 0, 0}, {182, EXIT, 3, 10, 12, 0}}, {}, 8, false, false, "Bunker_A.",
                 "Clear_it."});
    l.push_back({6, DUNGEON, 235, tile::FLOOR, tile::BRICK, 3, 1, 20, 16, {{234, DOOR, 2, 10, 0, 0}}, {}, 8, false,
                 false, "Bunker_B.", "Clear_it."});
    l.push_back({7, DUNGEON, 171, tile::FLOOR, tile::BRICK, 2, 2, 20, 16, {{170, DOOR, 3, 10, 0, 0}}, {}, 8, false,
                 false, "Bunker_C.", "Clear_it."});
    // 3/9 the cave.
    l.push_back({9, DUNGEON, 22, tile::GRAVEL, tile::ROCK, 3, 1, 20, 16,
                 {{16, BLOCK, 2, 10, 3, 0}, {17, EXIT, 2, 17, 8, 0}, {21, BLOCK, 1, 10, 3, 0}}, {}, 4, false, false,
                 "The_cave.", "Listen_for^the_thuds."});
    // 3/12 the basement, 3/13 the cellar, 3/14 the pirate's den.
    l.push_back({12, DUNGEON, 122, tile::FLOOR, tile::BRICK, 2, 2, 18, 14, {{121, SUPPLY, 3, 9, 7, 0}}, {}, 4, false,
                 false, "The_basement.", "_"});
    l.push_back({13, DUNGEON, 30, tile::FLOOR, tile::BRICK, 2, 2, 18, 14, {}, {}, 10, false, false, "The_cellar.",
                 "Clear_it_all."});
    l.push_back({14, DGNB, 133, tile::PLANKS, tile::WRECK, 2, 1, 20, 14, {{132, TARGET, 1, 12, 6, 0}}, {}, 4, false,
                 false, "The_pirate&s_den.", "_"});
    // 3/15 the orchard, 3/16 the bay, 3/18 the boat yard, 3/21 the cliffs.
    l.push_back({15, FRONT, 13, tile::MEADOW, tile::HEDGE, 2, 1, 20, 16,
                 {{10, APPLES, 1, 4, 4, 0}, {11, APPLES, 1, 10, 4, 0}, {12, APPLES, 1, 16, 4, 0}}, {}, 0, false,
                 false, "The_orchard.", "_"});
    l.push_back({16, BEACH, 92, tile::SAND, tile::SHORE_ROCK, 3, 1, 22, 16,
                 {{36, TUNNEL, 2, 16, 3, 0}, {67, FIGURE, 1, 10, 6, 0}, {91, SUPPLY, 1, 14, 6, 0}},
                 {{4, 1, 12, 8, GLOBAL_MAP_PNT, RED}}, 4, false, false, "The_bay.", "_"});
    l.push_back({18, BEACH, 29, tile::PLANKS, tile::WRECK, 3, 1, 20, 14, {{28, TUNNEL, 2, 16, 3, 0}}, {}, 4, false,
                 false, "The_boat_yard.", "_"});
    l.push_back({21, FRONT, 15, tile::GRAVEL, tile::ROCK, 2, 1, 20, 14, {{14, TUNNEL, 1, 16, 3, 0}}, {}, 3, false,
                 false, "The_cliffs.", "_"});
    // 3/22, 3/23 the labs with their burning floors.
    l.push_back({22, DANGERS, 186, tile::FLOOR, tile::BRICK, 2, 2, 20, 16,
                 {{123, BLOCK, 1, 10, 8, 0}, {124, BLOCK, 2, 10, 8, 0}, {185, BLOCK, 2, 12, 8, 0}},
                 {{4, 2, 10, 10, GLOBAL_MAP_PNT, RED}, {5, 3, 10, 10, GLOBAL_MAP_PNT, RED}}, 6, true, false,
                 "The_secret_lab.", "_"});
    l.push_back({23, DANGERS, 181, tile::FLOOR, tile::BRICK, 2, 2, 20, 16,
                 {{128, GATE, 3, 10, 8, 0}, {147, BLOCK, 1, 10, 8, 0}, {180, BLOCK, 2, 10, 8, 0},
                  {175, SWITCH, 3, 5, 10, 0}, {176, SWITCH, 3, 15, 10, 0}},
                 {{2, 1, 10, 10, GLOBAL_MAP_PNT, RED}, {3, 3, 10, 12, GLOBAL_MAP_PNT, RED},
                  {6, 2, ANY, ANY, point_type::NON, 0}},
                 4, true, false, "The_bottom_lab.", "_"});
    // 3/24, 3/25 the trenches of targets.
    l.push_back({24, URGENCY, 30, tile::GRAVEL, tile::SANDBAG, 3, 1, 20, 14,
                 {{6, TARGET, 2, 4, 4, 0},   {7, TARGET, 2, 14, 4, 0},  {8, TARGET, 0, 4, 10, 0},
                  {9, TARGET, 0, 14, 10, 0}, {10, TARGET, 1, 4, 4, 0},  {11, TARGET, 1, 14, 4, 0},
                  {12, TARGET, 1, 4, 10, 0}, {13, TARGET, 1, 14, 10, 0}, {14, TARGET, 2, 4, 10, 0},
                  {15, TARGET, 2, 14, 10, 0}},
                 {{11, 0, 9, 12, GLOBAL_MAP_PNT, RED}, {12, 1, 9, 7, GLOBAL_MAP_PNT, RED},
                  {13, 2, 9, 7, GLOBAL_MAP_PNT, RED}},
                 0, false, false, "Trench_A.", "Ten_targets."});
    l.push_back({25, URGENCY, 74, tile::GRAVEL, tile::SANDBAG, 2, 1, 20, 14,
                 {{71, TARGET, 1, 4, 4, 0}, {72, TARGET, 1, 10, 4, 0}, {73, TARGET, 1, 16, 4, 0}},
                 {{15, 1, 10, 8, GLOBAL_MAP_PNT, RED}}, 2, false, false, "Trench_B.", "Three_linked^targets."});
    // 3/26 the library, 3/27 the vaults with three patrols.
    l.push_back({26, DUNGEON, 20, tile::PLANKS, tile::HOUSE, 2, 1, 18, 14, {}, {{4, 1, 9, 7, GLOBAL_MAP_PNT, YELLOW}},
                 2, false, false, "The_library.", "_"});
    l.push_back({27, DUNGEON, 129, tile::FLOOR, tile::BRICK, 2, 2, 20, 16,
                 {{37, GUNNER, 1, 3, 3, 0},   {112, GUNNER, 2, 3, 3, 0}, {103, GUNNER, 3, 3, 3, 0},
                  {102, GUNNER, 1, 16, 12, 0}, {121, GUNNER, 2, 16, 12, 0}, {126, GATE, 3, 10, 0, 0},
                  {128, EXIT, 3, 10, 12, LVL_DUNGEON}},
                 {{6, 3, 3, 3, PATROL_PNT, 0},  {7, 3, 16, 3, PATROL_PNT, 0},  {8, 1, 3, 3, PATROL_PNT, 0},
                  {11, 1, 16, 3, PATROL_PNT, 0}, {10, 2, 3, 3, PATROL_PNT, 0}, {9, 2, 16, 3, PATROL_PNT, 0},
                  {12, 3, 10, 4, GLOBAL_MAP_PNT, YELLOW}, {15, 3, 10, 10, GLOBAL_MAP_PNT, RED}},
                 4, false, false, "The_vaults.", "Three_patrols."});
    return l;
}

bool Write_Indoor(const std::string& root) {
    for (const indoor_level& l : Levels()) {
        Builder b(l);
        if (!b.build() || !Write_Scene(root, b.s)) return false;
    }
    return true;
}

Gen_Register reg("indoor levels", 53, Write_Indoor);
}  // namespace
