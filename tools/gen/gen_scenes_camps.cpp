// The camp's four walk scenes, one per act (episode 2 scenes 0, 3, 10 and
// 11): one camp ground (tents, the pub, the headquarters, the road north to
// the roadway), with the figures, exits and map points each act's script
// names at their fixed indices. The patrol figures run along the open track
// south of the tents.
#include "tools/gen/gen_figures.h"
#include "tools/gen/gen.h"
#include "tools/gen/gen_level.h"

namespace {
using gen_level::Level;
using gen_level::SLOT_BUDDY;
constexpr int N = MAP_MAX_SIDE;

// The patrol's track: figures start at its west end and run east.
constexpr int TRACK_ROW = 40, TRACK_WEST = 12, TRACK_EAST = 136;
constexpr int TRACK_WEST_POINT = 36, TRACK_EAST_POINT = 37;
constexpr int LANE_ROW = 127;
// The way into the tunnels: its middle cell.
constexpr int TUNNEL_C = 96, TUNNEL_R = 49;

// The ground every camp shares. Sprite 0 is the road's exit to the roadway,
// 1 the tent's door and 2 the way into the tunnels;
// points 0 (start), 1 (arriving from the roadway) and 2 (back from the
// tunnels) are the spawns.
Level Camp_Ground(int sc, int sprites) {
    Level L(2, sc, music_track::CAMP, sprites, 400 + (unsigned)sc);
    // The side lanes run north of the tents, clear of the grass about the
    // spawn point.
    L.border({{70, N - 3, 78, N - 1}, {0, LANE_ROW - 3, 2, LANE_ROW + 3}, {N - 3, LANE_ROW - 3, N - 1, LANE_ROW + 3}});
    L.road(72, 3, 76, N - 3, tile::ROAD);
    L.road(3, LANE_ROW - 2, 71, LANE_ROW + 2, tile::PATH, 4);      // west lane to the boot camp
    L.road(77, LANE_ROW - 2, N - 4, LANE_ROW + 2, tile::PATH, 4);  // east lane to the beach
    L.road(4, TRACK_ROW - 3, N - 5, TRACK_ROW + 3, tile::GRAVEL, 4);  // the patrol's track
    L.exit(0, 70, N - 3, 9, 3, level_id::LVL_ROADWAY, 0);
    L.point(0, 74, 70, point_type::CAM_P1, direction_code::UP);
    L.point(1, 74, 140, point_type::CAM_P1, direction_code::DOWN);
    // The pub (west) and the headquarters (east), tents in rows between.
    // Every doorway is five cells: a hero walking by the keys goes through
    // it whenever his figure is roughly before it, not only when he is
    // lined up to a few hundredths.
    L.building(28, 86, 52, 104, tile::HOUSE, 52, 95, tile::PLANKS);
    L.building(96, 86, 120, 104, tile::BRICK, 96, 95, tile::FLOOR);
    for (int r = 93; r <= 97; ++r) {
        L.put(52, r, tile::PLANKS, 1);
        L.put(96, r, tile::FLOOR);
    }
    for (int k = 0; k < 3; ++k) {
        L.building(30 + k * 12, 112, 38 + k * 12, 120, tile::ROOF, 34 + k * 12, 112, tile::CARPET);
        L.building(92 + k * 12, 112, 100 + k * 12, 120, tile::ROOF, 96 + k * 12, 112, tile::CARPET);
        for (int d = -2; d <= 2; ++d) {
            L.put(34 + k * 12 + d, 112, tile::CARPET);
            L.put(96 + k * 12 + d, 112, tile::CARPET);
        }
    }
    // Sandbag walls along the lanes: cover on the way out.
    for (int c = 20; c <= 60; c += 10) L.area(c, 80, c + 4, 80, tile::SANDBAG, 4);
    for (int c = 88; c <= 128; c += 10) L.area(c, 80, c + 4, 80, tile::SANDBAG, 4);
    L.point(5, 108, 84, point_type::MAP_HQ_PNT, 0, map_colour::COLOR_GREEN);
    L.point(TRACK_WEST_POINT, TRACK_WEST, TRACK_ROW, point_type::NON);
    L.point(TRACK_EAST_POINT, TRACK_EAST, TRACK_ROW, point_type::NON);
    L.reserve(0, TRACK_ROW - 4, N - 1, TRACK_ROW + 4);
    // The tent's door a few steps south of where the hero stands, the way
    // out a step in past its doorway, off the road outside; it leads back to
    // that spot.
    L.set(1, Play_Exit(Cell_Edge(72), Cell_Edge(58), 0.5f, 0.2f, SLOT_PROPS, level_id::LVL_TENT, 0));
    L.reserve(71, 60, 77, 63);
    // The hero's tent round that door: a walk south down the road reaches the
    // door and its exit; the road goes on round the tent.
    L.building(70, 53, 78, 60, tile::ROOF, 74, 60, tile::CARPET);
    for (int c = 72; c <= 76; ++c) L.put(c, 60, tile::CARPET);
    // The way into the tunnels south-east of the tents, off every way the
    // camp is walked; out of them the hero stands beside it (point 2).
    L.set(2, Play_Exit(Cell_Edge(TUNNEL_C - 1), Cell_Edge(TUNNEL_R - 1), 0.3f, 0.3f, SLOT_PROPS, level_id::LVL_TUNNEL, 2));
    L.reserve(TUNNEL_C - 3, TUNNEL_R - 3, TUNNEL_C + 3, TUNNEL_R + 6);
    L.point(2, TUNNEL_C, TUNNEL_R + 4, point_type::CAM_P1, direction_code::UP);
    object lamp = Play_Thing(70, 70, 0.1f, 0.22f, SLOT_PROPS, prop::LAMP, object_kind::OBJ);
    lamp.sector_action = obj_kind::OBJ_LIGHT1;
    lamp.linked_sprite = light_state::LIGHT_ON;
    L.set(3, lamp);
    // Lamps the clock lights at night, after the scene's own sprites: by the
    // tent and the tunnels, along the road north, at the pub's and the
    // headquarters' doors and along the lanes.
    L.lamp(79, 62);
    L.lamp(TUNNEL_C + 3, TUNNEL_R + 1);
    for (int r = 82; r <= 118; r += 18) {
        L.lamp(70, r);
        L.lamp(78, r + 9);
    }
    L.lamp(54, 90);
    L.lamp(94, 90);
    for (int c = 20; c <= 130; c += 22) L.lamp(c, LANE_ROW + 4);
    return L;
}

// A camp figure standing at (c, r): not a unit, in the look of its kind.
object& Figure(Level& L, int i, int c, int r, int kind) {
    L.reserve(c - 1, r - 1, c + 1, r + 1);
    object& o = L.set(i, Figure_At(c, r, figure::Look_Of_Kind(kind)));
    o.sector_action = kind;
    return o;
}

// The patrol: figures from sprite first on, in a loose column at the track's
// west end, each running to the east point and (act 4) jumping back to the west.
void Patrol(Level& L, int first, int count) {
    for (int k = 0; k < count; ++k) {
        const int c = TRACK_WEST + (k % 3) * 2, r = TRACK_ROW - 2 + (k / 3) * 2;
        object& o = L.set(first + k, Play_Thing(c, r, 0.2f, 0.28f, SLOT_BUDDY, k % 2 ? 5 : 0, object_kind::BUD));
        o.grab_switch = false;
        o.linked_sprite = TRACK_EAST_POINT;
        o.score = TRACK_WEST_POINT;
    }
}

object& Side_Exit(Level& L, int i, bool west, int level) {
    return L.exit(i, west ? 0 : N - 3, LANE_ROW - 3, 3, 7, level, 0);
}

// ---- Act 1 --------------------------------------------------------------------------
bool Write_Act1(const std::string& root) {
    Level L = Camp_Ground(0, 141);
    Side_Exit(L, 70, true, level_id::LVL_CLOSED);   // to the boot camp, opened by the story
    Side_Exit(L, 73, false, level_id::LVL_CLOSED);  // to the beach
    L.point(7, 8, LANE_ROW, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
    L.point(26, N - 9, LANE_ROW, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
    // The pub: the drinker at the bar, the landlord behind it.
    Figure(L, 92, 36, 96, obj_kind::OBJ_NONE).base_anim = 0;
    object& landlord = Figure(L, 93, 40, 100, obj_kind::OBJ_INFO);
    landlord.base_anim = 6;
    landlord.score = message_id::MSG_DANCER1;  // each pint he pulls counts toward the contest
    // The headquarters: the officer the arrow leads back to.
    // Betsy: walked up to (a score above 0), she talks.
    Figure(L, 140, 108, 98, obj_kind::OBJ_BETSY).score = 1;
    L.point(31, 108, 96, point_type::GLOBAL_SIDE_PNT, 0, map_colour::COLOR_GREEN);
    L.set(123, L.v[1]);  // the tent's door again: shut until Betsy sends the hero to bed, then the arrow's mark
    L.point(32, 74, 61, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_GREEN);
    // The sergeant on the east lane, and the crate stack the story clears away.
    Figure(L, 42, 120, 70, obj_kind::OBJ_DRILL).score = 1;
    L.point(35, 120, 68, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
    object& pile = L.thing(72, 60, 66, prop::CRATE, object_kind::OBJ, 0.22f, 0.22f);
    pile.sector_action = obj_kind::OBJ_NONE;
    // The radio mast by the road, lit at night.
    object& mast = L.thing(15, 78, 66, prop::RADIO, object_kind::OBJ, 0.12f, 0.3f);
    mast.sector_action = obj_kind::OBJ_NONE;
    Patrol(L, 107, 9);  // the act 1 script keeps sprites 107..115
    L.scatter(60);
    return L.write(root, "The_camp.", "Act_one.");
}

// ---- Acts 2 to 4 -----------------------------------------------------------------------
// Back from the commander's talk the hero stands outside the headquarters' door.
void Outside_HQ(Level& L) {
    L.point(4, 92, 95, point_type::CAM_P1, direction_code::LEFT);
}

// Where the arrow sends the hero: sprite 17 the road's exit to the roadway,
// the given sprite the way into the tunnels (the camp's own exits again),
// each with its map point; and for the report, 91, the headquarters' door,
// whose walk-in opens the commander's talk.
void Mission_Ways(Level& L, int tunnel, int tunnel_point) {
    L.set(17, L.v[0]);
    L.point(26, 74, N - 6, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
    L.set(tunnel, L.v[2]);
    L.point(tunnel_point, TUNNEL_C, TUNNEL_R + 2, point_type::GLOBAL_MAP_PNT, 0, map_colour::COLOR_YELLOW);
    L.exit(91, 97, 93, 2, 5, level_id::LVL_BETSY, 0);  // the whole doorway, a step in past it
    Outside_HQ(L);
}

// ---- Act 2 --------------------------------------------------------------------------
bool Write_Act2(const std::string& root) {
    Level L = Camp_Ground(3, 100);
    Mission_Ways(L, 26, 30);
    Patrol(L, 66, 9);  // the act 2 script keeps sprites 66..74
    L.scatter(60);
    return L.write(root, "The_camp.", "Act_two.");
}

// ---- Act 3 --------------------------------------------------------------------------
bool Write_Act3(const std::string& root) {
    Level L = Camp_Ground(10, 100);
    Mission_Ways(L, 49, 31);
    L.scatter(60);
    return L.write(root, "The_camp.", "Act_three.");
}

// ---- Act 4 --------------------------------------------------------------------------
constexpr int ACT4_PATROL_FIRST = 100;
bool Write_Act4(const std::string& root) {
    Level L = Camp_Ground(11, 130);
    // Betsy after the war, in the headquarters: walked up to, she talks.
    Figure(L, 123, 108, 98, obj_kind::OBJ_BETSY4).score = 1;
    Outside_HQ(L);
    Patrol(L, ACT4_PATROL_FIRST, 9);
    L.scatter(60);
    return L.write(root, "The_camp.", "Act_four.");
}

bool Write_Camps(const std::string& root) {
    return Write_Act1(root) && Write_Act2(root) && Write_Act3(root) && Write_Act4(root);
}

Gen_Register reg("camps", 60, Write_Camps);
}  // namespace
