// The episode 3 levels from the airfield on and the delivery houses: rooms
// of floor inside solid walls, joined by doorways, with the objects, units,
// switches and spawn points their scripts name at their fixed indices. The
// rooms where hunters appear have earth floors they can be spawned on.
#include "tools/gen/gen_figures.h"
#include "tools/gen/gen.h"
#include "tools/gen/gen_level.h"

namespace {
using gen_level::Level;
using gen_level::SLOT_BUDDY;
using gen_level::SLOT_VEHICLE;
constexpr int N = MAP_MAX_SIDE;

// Everything solid wall: the rooms are carved out of it.
void Solid(Level& L, int wall = tile::BRICK) { L.area(0, 0, N - 1, N - 1, wall, 4); }

// A room of floor between (c0, r0) and (c1, r1), walls round it.
void Room(Level& L, int c0, int r0, int c1, int r1, int floor = tile::FLOOR) {
    L.area(c0, r0, c1, r1, floor, 4, floor == tile::PLANKS ? 1 : 0);
}

// Earth floor round point cell (c, r): ground hunters can be spawned on.
void Spawn_Ground(Level& L, int c, int r) { L.area(c - 4, r - 4, c + 4, r + 4, tile::GRASS, 16); }

// Crates as cover at the given cells, in the free slots from `from` on.
void Crates(Level& L, std::initializer_list<std::array<int, 2>> cells, int& from) {
    for (const auto& c : cells) {
        object& o = L.thing(L.free_slot(from), c[0], c[1], prop::CRATE, object_kind::BAG);
        o.sector = unit_type::BOX;
    }
}

// The spawn point (0) just inside the way in at (c, r), facing `dir`.
void Entrance(Level& L, int exit_index, int c, int r, int level, int spawn, int dir) {
    L.exit(exit_index, c - 1, r - 1, 3, 3, level, spawn);
    const int dr = dir == direction_code::UP ? 4 : dir == direction_code::DOWN ? -4 : 0;
    const int dc = dir == direction_code::RIGHT ? 4 : dir == direction_code::LEFT ? -4 : 0;
    L.point(0, c + dc, r + dr, point_type::CAM_P1, dir);
}

// Every slot no rule names stays an empty record.
bool Finish(Level& L, const std::string& root, const char* line1, const char* line2) {
    for (size_t i = 0; i < L.v.size(); ++i)
        if (!L.named[i]) L.set((int)i, Spare());
    return L.write(root, line1, line2);
}

object& Prop(Level& L, int i, int c, int r, int anim, float w = 0.16f, float h = 0.16f) {
    object& o = L.thing(i, c, r, anim, object_kind::OBJ, w, h);
    o.sector_action = obj_kind::OBJ_NONE;
    o.base_anim = anim;
    return o;
}

void Map_Mark(Level& L, int n, int c, int r, int colour = map_colour::COLOR_RED) {
    L.point(n, c, r, point_type::GLOBAL_MAP_PNT, 0, colour);
}

// ---- A row of rooms ----------------------------------------------------------------------
// Rooms from west to east along the middle of the map, joined by short
// corridors. The way back is at the west end (its spawn point 0 inside), the
// way on at the east end (spawn point ARRIVE_BACK inside, where those coming
// back from the next level arrive).
constexpr int ROOM_W = 24, ROOM_H = 20, ROOM_STEP = 30, ROOM_TOP = 65, FIRST_ROOM = 12, ARRIVE_BACK = 12;
constexpr int MID_ROW = ROOM_TOP + ROOM_H / 2;
inline int Room_C0(int k) { return FIRST_ROOM + k * ROOM_STEP; }
inline int Room_Mid(int k) { return Room_C0(k) + ROOM_W / 2; }

struct Way {
    int index, level, spawn;  // the exit's sprite, where it leads (index -1: none)
};

void Rooms(Level& L, int count, Way back, Way on, int floor = tile::FLOOR) {
    for (int k = 0; k < count; ++k) {
        Room(L, Room_C0(k), ROOM_TOP, Room_C0(k) + ROOM_W - 1, ROOM_TOP + ROOM_H - 1, floor);
        if (k + 1 < count) Room(L, Room_C0(k) + ROOM_W, MID_ROW - 2, Room_C0(k + 1), MID_ROW + 2, floor);
        L.lamp(Room_C0(k) + 2, ROOM_TOP + 1);
        L.lamp(Room_C0(k) + ROOM_W - 3, ROOM_TOP + ROOM_H - 2);
        L.reserve(Room_C0(k) + ROOM_W - 2, MID_ROW - 3, Room_C0(k) + ROOM_STEP + 1, MID_ROW + 3);
    }
    const int west = Room_C0(0) + 1, east = Room_C0(count - 1) + ROOM_W - 2;
    if (back.index >= 0) Entrance(L, back.index, west, MID_ROW, back.level, back.spawn, direction_code::RIGHT);
    else L.point(0, west + 4, MID_ROW, point_type::CAM_P1, direction_code::RIGHT);
    if (on.index >= 0) {
        L.exit(on.index, east - 1, MID_ROW - 1, 3, 3, on.level, on.spawn);
        L.point(ARRIVE_BACK, east - 4, MID_ROW, point_type::CAM_P1, direction_code::LEFT);
    }
}

// A soldier at (c, r) in the slot given, or the next free one from `from`.
void Guard(Level& L, int i, int c, int r, int kind = unit_type::GUNNER, int rank = 1) {
    L.unit(i, c, r, kind == unit_type::CHIEF ? SLOT_CHIEF : SLOT_GUNNER, kind, ai_type::AI_DEFEND, rank);
}

// ---- The delivery houses -------------------------------------------------------------------
bool Write_House(const std::string& root, int sc, bool pigeons, const char* name) {
    Level L(3, sc, music_track::FRONT, 24, 1900 + (unsigned)sc);
    Solid(L, tile::HOUSE);
    Rooms(L, 2, {0, level_id::LVL_TOWN, 0}, {-1, 0, 0}, tile::PLANKS);
    // The crate's place: a sign that shows the delivery once it is made.
    Prop(L, 14, Room_Mid(1), MID_ROW - 6, prop::SIGN, 0.16f, 0.2f);
    Map_Mark(L, 1, Room_Mid(1), MID_ROW - 4, map_colour::COLOR_YELLOW);
    if (pigeons) {
        Prop(L, 16, Room_Mid(1) - 6, ROOM_TOP + 2, prop::CROW, 0.1f, 0.1f);
        Prop(L, 17, Room_Mid(1) + 6, ROOM_TOP + 2, prop::CROW, 0.1f, 0.1f);
    }
    int id = 2;
    Crates(L, {{Room_Mid(0), ROOM_TOP + 4}, {Room_Mid(0) + 1, ROOM_TOP + 4}, {Room_Mid(1) + 6, MID_ROW + 5}}, id);
    return Finish(L, root, name, "Deliver_the_crate.");
}

// ---- The silo run --------------------------------------------------------------------------
bool Write_Airfield(const std::string& root) {
    Level L(3, 29, music_track::FRONT, 40, 2900);
    L.border({{70, 0, 80, 2}});
    L.road(40, 60, 110, 68, tile::ROAD);  // the runway
    L.exit(0, 70, 0, 11, 3, level_id::LVL_TRAINING, 0);
    L.point(0, 75, 8, point_type::CAM_P1, direction_code::UP);
    L.road(73, 3, 77, 59, tile::PATH, 4);
    // The plane waiting on the runway (its script stamps it solid during the
    // silo mission): boarding it by its steps leads to the control bunker.
    object& plane = L.set(23, Play_Thing(90, 64, 0.8f, 0.5f, SLOT_VEHICLE, 0, object_kind::OBJ));
    plane.sector_action = obj_kind::OBJ_NONE;
    plane.priority = 2;
    L.reserve(85, 61, 95, 68);
    L.exit(24, 80, 63, 3, 3, level_id::LVL_CONTROL, 0);
    L.set(22, Play_Thing(80, 70, 0.3f, 0.2f, SLOT_VEHICLE, 0, object_kind::OBJ)).sector_action = obj_kind::OBJ_NONE;
    Prop(L, 1, 84, 64, prop::SUPPLY, 0.14f, 0.18f);  // the boarding steps
    Map_Mark(L, 1, 84, 60, map_colour::COLOR_YELLOW);
    L.point(ARRIVE_BACK, 80, 56, point_type::CAM_P1, direction_code::DOWN);
    int id = 2;
    Crates(L, {{50, 40}, {51, 40}, {100, 40}, {101, 40}, {60, 90}, {61, 90}}, id);
    L.scatter(160);
    return Finish(L, root, "The_airfield.", "A_plane_waits.");
}

bool Write_Control(const std::string& root) {
    Level L(3, 30, music_track::DANGERS, 90, 3000);
    Solid(L);
    Rooms(L, 3, {0, level_id::LVL_AIRFIELD, ARRIVE_BACK}, {1, level_id::LVL_CONTROLROOM, 0});
    // The consoles of the last room and the guard post before it.
    for (int s = 79; s <= 83; ++s) {
        object& o = Prop(L, s, Room_C0(2) + 4 + (s - 79) * 4, ROOM_TOP + 2, prop::RADIO, 0.14f, 0.2f);
        o.grab_switch = true;
    }
    Guard(L, 84, Room_Mid(1), MID_ROW - 4, unit_type::CHIEF, 2);
    Guard(L, 85, Room_Mid(1) - 6, MID_ROW + 4);
    Guard(L, 86, Room_Mid(1) + 6, MID_ROW + 4);
    Guard(L, 87, Room_Mid(2) - 6, MID_ROW + 5);
    Guard(L, 88, Room_Mid(2) + 6, MID_ROW + 5);
    Map_Mark(L, 8, Room_C0(2) + ROOM_W - 5, MID_ROW);
    Map_Mark(L, 9, Room_C0(0) + 4, MID_ROW, map_colour::COLOR_YELLOW);
    int id = 2;
    Crates(L, {{Room_Mid(0), MID_ROW + 5}, {Room_Mid(0) + 1, MID_ROW + 5}, {Room_Mid(1), MID_ROW + 6}}, id);
    return Finish(L, root, "The_control_bunker.", "Guards_at_the_consoles.");
}

// A silo chamber between two others: the way back, the way on, guards,
// two map points (2: the goal here, 3: the way on) and `sprites` slots.
Level Silo_Chamber(int sc, int sprites, Way back, Way on, int rooms = 2) {
    Level L(3, sc, music_track::DANGERS, sprites, 3000 + (unsigned)sc);
    Solid(L);
    Rooms(L, rooms, back, on);
    int id = 2;
    Crates(L, {{Room_Mid(0) - 5, ROOM_TOP + 4}, {Room_Mid(0) - 4, ROOM_TOP + 4}, {Room_Mid(1) + 5, ROOM_TOP + 15}}, id);
    Guard(L, L.free_slot(id), Room_Mid(1) - 6, ROOM_TOP + 4);
    Guard(L, L.free_slot(id), Room_Mid(1) + 6, ROOM_TOP + 16);
    return L;
}

bool Write_Silo_Points(const std::string& root, int sc, Way back, Way on, std::initializer_list<int> marks,
                       const char* name) {
    Level L = Silo_Chamber(sc, 30, back, on);
    for (int n : marks) Map_Mark(L, n, n == 3 || on.index < 0 ? Room_C0(1) + ROOM_W - 5 : Room_Mid(1), MID_ROW);
    return Finish(L, root, name, "Deeper_into_the_silo.");
}

// The last room of the silo run: the launch console at its far end (point 2
// marks it) stands the missile down, the highway's last silo mark goes out.
constexpr int LAUNCH_CONSOLE = 20;
bool Write_Launch_Room(const std::string& root) {
    Level L = Silo_Chamber(37, 30, {0, level_id::LVL_SUPER, ARRIVE_BACK}, {-1, 0, 0});
    const int c = Room_C0(1) + ROOM_W - 5;
    object& console = Prop(L, LAUNCH_CONSOLE, c, ROOM_TOP + 1, prop::SWITCH, 0.12f, 0.2f);
    console.sector_action = obj_kind::OBJ_SWITCH;
    console.score = 1;
    L.reserve(c - 2, ROOM_TOP + 1, c + 2, ROOM_TOP + 4);
    Map_Mark(L, 2, c, ROOM_TOP + 3);
    return Finish(L, root, "The_launch_room.", "Deeper_into_the_silo.");
}

// Three switches on the far wall of the second room; point 1 marks them.
bool Write_Switch_Room(const std::string& root, int sc, Way back, Way on, const char* name) {
    Level L = Silo_Chamber(sc, 50, back, on);
    for (int k = 0; k < 3; ++k) {
        object& sw = Prop(L, 43 + k, Room_Mid(1) - 4 + k * 4, ROOM_TOP + 1, prop::LAMP, 0.12f, 0.22f);
        sw.sector_action = obj_kind::OBJ_SWITCH1;
        sw.score = 1;
        L.reserve(Room_Mid(1) - 6 + k * 4, ROOM_TOP + 1, Room_Mid(1) - 2 + k * 4, ROOM_TOP + 5);
    }
    Map_Mark(L, 1, Room_Mid(1), ROOM_TOP + 3);
    Map_Mark(L, 2, Room_C0(1) + ROOM_W - 5, MID_ROW, map_colour::COLOR_YELLOW);
    return Finish(L, root, name, "Three_switches.");
}

// ---- The underground ---------------------------------------------------------------------
bool Write_Underground(const std::string& root) {
    Level L(3, 42, music_track::URGENCY, 75, 4200);
    Solid(L, tile::BOULDER);
    Rooms(L, 1, {0, level_id::LVL_TOWN, 0}, {-1, 0, 0});
    // The hall of the waves east of the entrance room, earth-floored where
    // the enemy comes up; the barriers close the way out while it lasts.
    Room(L, 40, 45, 120, 105, tile::FLOOR);
    for (int c = 45; c <= 115; c += 14) {
        L.lamp(c, 46);
        L.lamp(c, 103);
    }
    const int spawn[][2] = {{50, 55}, {110, 55}, {50, 95}, {110, 95}};
    for (int k = 0; k < 4; ++k) {
        Spawn_Ground(L, spawn[k][0], spawn[k][1]);
        L.point(1 + k, spawn[k][0], spawn[k][1], point_type::NON);
    }
    // The passage from the entrance room, three cells wide, each barrier
    // closing it across.
    const int passage = FIRST_ROOM + ROOM_W;
    Room(L, passage, MID_ROW - 1, 39, MID_ROW + 1);
    for (int k = 0; k < 2; ++k) {
        object& b = Prop(L, 69 - k, passage + 1 + k, MID_ROW - 1, prop::SUPPLY + 1, 0.12f, 0.3f);
        b.z = Cell_Edge(MID_ROW - 1) + 0.01f;
        b.box_height = 3 * PLAY_CELL - 0.02f;
        b.grab_switch = true;
    }
    int id = 2;
    Crates(L, {{70, 70}, {71, 70}, {90, 80}, {91, 80}, {80, 60}, {80, 90}, {65, 85}, {95, 65}}, id);
    return Finish(L, root, "The_underground.", "Hold_them_off.");
}

// ---- The trap house ----------------------------------------------------------------------
bool Write_Trap(const std::string& root, int sc, Way back, Way on, std::initializer_list<int> spawn_points,
                std::initializer_list<int> ambush_points, int removed, const char* name) {
    Level L(3, sc, music_track::DANGERS, 82, 4500 + (unsigned)sc);
    Solid(L, tile::HOUSE);
    Rooms(L, 3, back, on, tile::PLANKS);
    int k = 0;
    for (int p : ambush_points) L.point(p, Room_Mid(1) + (k++ == 0 ? -4 : 6), MID_ROW, point_type::NON);
    k = 0;
    for (int p : spawn_points) {
        const int c = Room_Mid(k % 2 == 0 ? 2 : 0) + (k / 2) * 4 - 2, r = k % 2 ? ROOM_TOP + 5 : ROOM_TOP + 14;
        Spawn_Ground(L, c, r);
        L.point(p, c, r, point_type::NON);
        ++k;
    }
    if (removed >= 0) Prop(L, removed, Room_Mid(1) + 4, ROOM_TOP + 3, prop::CRATE + 1, 0.2f, 0.2f).grab_switch = true;
    int id = 2;
    Crates(L, {{Room_Mid(0) - 4, ROOM_TOP + 3}, {Room_Mid(1) - 6, ROOM_TOP + 16}, {Room_Mid(2) + 6, ROOM_TOP + 3}}, id);
    return Finish(L, root, name, "Something_moves.");
}

// ---- The castle ------------------------------------------------------------------------------
bool Write_Grand_Hall(const std::string& root) {
    Level L(3, 48, music_track::SIEGE, 90, 4800);
    Solid(L);
    Rooms(L, 3, {0, level_id::LVL_CASTLEROOF, 0}, {1, level_id::LVL_ORGAN, 0}, tile::CARPET);
    // The locked door between the second room and the third, barred, and
    // the guard who stands aside once it is open.
    const int door_c = Room_C0(1) + ROOM_W + 2;
    object& door = Prop(L, 82, door_c, MID_ROW, prop::DOOR, 0.14f, 0.3f);
    door.sector_action = obj_kind::OBJ_INFO;
    door.score = message_id::MSG_LOCKED;
    door.grab_switch = false;  // the bar behind it is what blocks the way
    object& bar = Prop(L, 79, door_c + 1, MID_ROW - 2, prop::SUPPLY + 1, 0.12f, 0.5f);
    bar.box_height = 5 * PLAY_CELL - 0.02f;
    bar.grab_switch = true;
    object& guard = L.set(84, Figure_At(door_c - 4, MID_ROW - 3, figure::GUARD));
    guard.sector_action = obj_kind::OBJ_NONE;
    Map_Mark(L, 2, door_c - 2, MID_ROW);
    Map_Mark(L, 3, Room_Mid(0), MID_ROW - 6, map_colour::COLOR_YELLOW);
    Map_Mark(L, 5, Room_Mid(2), MID_ROW);
    int id = 2;
    Crates(L, {{Room_Mid(0) + 5, ROOM_TOP + 15}, {Room_Mid(1) - 5, ROOM_TOP + 15}}, id);
    return Finish(L, root, "The_grand_hall.", "A_locked_door.");
}

bool Write_Throne(const std::string& root) {
    Level L(3, 49, music_track::SIEGE, 75, 4900);
    Solid(L);
    Rooms(L, 2, {0, level_id::LVL_GRAND, ARRIVE_BACK}, {1, level_id::LVL_GASLAB, 0}, tile::CARPET);
    Guard(L, 68, Room_Mid(1) - 4, ROOM_TOP + 4, unit_type::GUNNER, 2);
    Guard(L, 69, Room_Mid(1) + 4, ROOM_TOP + 4, unit_type::GUNNER, 2);
    Map_Mark(L, 3, Room_Mid(1), MID_ROW);
    int id = 2;
    Crates(L, {{Room_Mid(0), ROOM_TOP + 4}, {Room_Mid(0) + 1, ROOM_TOP + 4}}, id);
    return Finish(L, root, "The_throne_room.", "Two_men_wait.");
}

bool Write_Dungeon(const std::string& root) {
    Level L(3, 50, music_track::DANGERS, 20, 5000);
    Solid(L, tile::BOULDER);
    Rooms(L, 2, {0, level_id::LVL_ORGAN, ARRIVE_BACK}, {-1, 0, 0});
    Map_Mark(L, 4, Room_Mid(1), MID_ROW);
    int id = 2;
    Crates(L, {{Room_Mid(1) - 5, ROOM_TOP + 4}, {Room_Mid(1) + 5, ROOM_TOP + 15}}, id);
    return Finish(L, root, "The_dungeon.", "Gas_in_the_air.");
}

// ---- The theatre ----------------------------------------------------------------------------
bool Write_Theatre(const std::string& root) {
    Level L(3, 54, music_track::THEATRE, 30, 5400);
    Solid(L, tile::BRICK);
    Rooms(L, 2, {0, level_id::LVL_TOWN, 0}, {1, level_id::LVL_SCREENING, 0}, tile::CARPET);
    Prop(L, 21, Room_Mid(1), ROOM_TOP + 3, prop::SIGN, 0.16f, 0.2f).grab_switch = true;  // the agent's poster
    Map_Mark(L, 2, Room_Mid(1), ROOM_TOP + 5, map_colour::COLOR_YELLOW);
    Map_Mark(L, 3, Room_C0(1) + ROOM_W - 5, MID_ROW);
    int id = 2;
    Crates(L, {{Room_Mid(0), ROOM_TOP + 15}, {Room_Mid(0) + 1, ROOM_TOP + 15}}, id);
    return Finish(L, root, "The_theatre.", "Tonight&s_show.");
}

bool Write_Stage(const std::string& root) {
    Level L(3, 55, music_track::THEATRE, 30, 5500);
    Solid(L, tile::BRICK);
    Rooms(L, 2, {1, level_id::LVL_CLOSED, ARRIVE_BACK}, {-1, 0, 0}, tile::CARPET);
    // The audience in rows facing the stage at the east end.
    int id = 2;
    for (int k = 0; k < 6; ++k) Guard(L, L.free_slot(id), Room_Mid(1) - 6 + (k % 3) * 6, ROOM_TOP + 6 + (k / 3) * 6);
    Map_Mark(L, 2, Room_Mid(1), MID_ROW, map_colour::COLOR_YELLOW);
    Map_Mark(L, 3, Room_C0(0) + 4, MID_ROW);
    return Finish(L, root, "The_main_stage.", "Eyes_front.");
}

bool Write_Silo_House_Castle(const std::string& root) {
    using namespace level_id;
    const std::pair<int, bool> houses[] = {{19, false}, {38, false}, {39, true}, {40, false}, {41, true}};
    for (const auto& h : houses)
        if (!Write_House(root, h.first, h.second, h.first == 19 ? "The_stairwell." : "A_house.")) return false;
    return Write_Airfield(root) && Write_Control(root) &&
           Write_Silo_Points(root, 31, {0, LVL_CONTROL, ARRIVE_BACK}, {1, LVL_SILO1, 0}, {2, 3}, "The_control_room.") &&
           Write_Silo_Points(root, 32, {0, LVL_CONTROLROOM, ARRIVE_BACK}, {1, LVL_SILO2, 0}, {2, 3}, "Silo_one.") &&
           Write_Switch_Room(root, 33, {0, LVL_SILO1, ARRIVE_BACK}, {1, LVL_SILO3, 0}, "Silo_two.") &&
           Write_Silo_Points(root, 34, {0, LVL_SILO2, ARRIVE_BACK}, {1, LVL_SILO4, 0}, {2, 3}, "Silo_three.") &&
           Write_Switch_Room(root, 35, {0, LVL_SILO3, ARRIVE_BACK}, {1, LVL_SUPER, 0}, "Silo_four.") &&
           Write_Silo_Points(root, 36, {0, LVL_SILO4, ARRIVE_BACK}, {1, LVL_SUPER1, 0}, {8}, "The_super_silo.") &&
           Write_Launch_Room(root) &&
           Write_Underground(root) &&
           Write_Trap(root, 45, {0, LVL_TOWN, 0}, {1, LVL_HOUSE_TRAP1, 0}, {3, 5, 6}, {2, 4}, -1, "The_trap_house.") &&
           Write_Trap(root, 46, {0, LVL_HOUSE_TRAP, ARRIVE_BACK}, {1, LVL_HOUSE_TRAP2, 0}, {2, 3}, {1}, 79,
                      "Upstairs.") &&
           Write_Trap(root, 47, {0, LVL_HOUSE_TRAP1, ARRIVE_BACK}, {-1, 0, 0}, {2}, {1}, -1, "The_attic.") &&
           Write_Grand_Hall(root) && Write_Throne(root) && Write_Dungeon(root) && Write_Theatre(root) &&
           Write_Stage(root);
}

Gen_Register reg("silo house castle", 62, Write_Silo_House_Castle);
}  // namespace
