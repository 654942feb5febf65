// Inside the AI folder (and its tests and benchmarks): the grid rules shared
// by the collision test, the line test and the path search, the search's
// stages, the unit loop's neighbours and indexes, and the services of this
// subsystem that nothing in the game calls.
#pragma once

#include <cmath>
#include <initializer_list>

#include "ai/ai.h"
#include "scene/scene.h"
#include "world/codes.h"
#include "world/state_ai.h"
#include "world/measure.h"
#include "world/state_camp.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_net.h"
#include "world/state_player.h"
#include "world/world.h"

// ---- The world update's neighbours ---------------------------------------------------
// Services of other subsystems the unit loop calls. Defaults are the real
// ones; a test swaps an entry for a recorder and puts the table back.
#include "ai/ai_calls.h"

// v is one of the listed values (statuses, kinds, levels).
inline bool Any_Of(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (v == x) return true;
    return false;
}

// The sprite a valid index names, or nullptr.
inline object* Sprite_Or_Null(int i) { return sprite && Valid_Sprite(i) ? &sprite[i] : nullptr; }
inline bool Has_Player() { return Sprite_Or_Null(ply_id) != nullptr; }
inline bool Walk_Mode() { return game_mode == game_mode_code::walk; }
inline bool In_Play() { return mode == editor_mode::PLAY_MODE; }

// The unit loop's steps for one listed object, by the letters of the loop
// (the world update calls them in that order).
void Scenery_Lights(int u);                // d
void Scenery_Creatures(int u);             // e
void Scenery_Fire_And_Gas(int u, int f_rate);  // f
void Scenery_Pose_End(int u);              // g
void Scenery_Objects(int u, int f_rate);   // i
void Unit_Turning(int u, int f_rate);      // h
void Unit_Modes(int u);                    // j
void Unit_Local_Steps(int u, int f_rate);  // k to v

// A guard's call while it chases (at most one bubble per chase, not one per pass).
void Guard_Call(int u, int message);
void Reset_Guard_Calls();
// A unit whose timed status ends: back to walking if it has somewhere to go,
// else the idle after a shot.
void Walk_On_Or_Idle(int u);

// ---- Indexes of the unit loop ----------------------------------------------------------
// Each pass the loop indexes what it would otherwise scan in full for every
// unit: the effects that can hurt or strike a unit, and the trigger boxes.
// A unit is handed to Test_Sprite_to_Fx or Test_sprite_to_trigger only when
// the index finds something that may reach it; the rest would do nothing.
// With ai_use_indexes false every unit is handed over (the plain way, kept
// for the tests that compare both).
extern bool ai_use_indexes;
void Index_Begin_Pass();
// Some fire, fire-round, gas or projectile effect may lie within reach of
// unit u's box (effects appended during the pass included).
bool Fx_May_Reach(int u);
// Unit u's box centre may lie inside a trigger's box.
bool Trigger_May_Hold(int u);

// Calls f(id) for the listed sprites, in list order, that may lie within
// radius of unit loop's box centre (target choice and sight), until f
// answers false.
template <class F>
void For_Candidates(int loop, float radius, F f) {
    (void)loop;
    (void)radius;
    const int count = player_counter < PLAYER_LIST_MAX ? player_counter : PLAYER_LIST_MAX;
    for (int k = 0; k < count; ++k) {
        const int id = player_list[k];
        if (Valid_Sprite(id) && !f(id)) return;
    }
}

// ---- Grid rules ---------------------------------------------------------------------

// A wall, a unit or an obstacle: blocks walking, the search and walk rays.
inline bool Blocks_Walking(int code) {
    return code == cell_code::CELL_WALL || code == cell_code::CELL_OCCUPIED ||
           code == cell_code::CELL_OBSTACLE;
}
// Mud: its base and its tracks (the edge pieces between are shallow water).
inline bool Is_Mud_Tile(int tile) {
    return tile == tile_id::TILE_MUD_FIRST || (tile >= tile_id::TILE_MUD_TRACKS && tile <= tile_id::TILE_MUD_LAST);
}
// Wood: the blocks that cannot be slashed and that workers fell.
inline bool Is_Wood_Tile(int tile) {
    return (tile >= tile_id::TILE_WOOD_FIRST && tile <= tile_id::TILE_WOOD_LAST) ||
           (tile >= tile_id::TILE_WOOD2_FIRST && tile <= tile_id::TILE_WOOD2_LAST);
}
// Sprite loop may cross deep water: the player while he may swim and carries
// no crate, the buddy while the player may swim. with_crate: the crate does
// not matter (the line test's rule).
bool Can_Swim(int loop, bool with_crate);
// Bounded loop count from a float ratio: 0 for NaN or below 0, at most cap.
int Bounded_Steps(float ratio, int cap);

// ---- The line test's sampling ---------------------------------------------------------
// A ray samples every 0.005 units after its start (at least once) and tests
// four points around each sample, offset by o on both axes; a sample point
// off the grid never blocks. Cells says which cells block:
//   bool Blocks(int column, int row) const          a cell on the grid
//   bool Any_Blocks(int c0, int r0, int c1, int r1) const
//                                                   some cell of the rectangle
//                                                   (clamped to the grid) blocks
//   static constexpr int BLOCK                      samples judged together
// A run of BLOCK samples whose bounding rectangle holds no blocking cell is
// passed over; only near a blocking cell are the samples tested one by one.
constexpr float RAY_STEP = 0.005f;
constexpr int RAY_MAX_STEPS = 16384;  // beyond any grid: farther samples lie off it

// Sample k of a ray, one coordinate: the samples of a run move monotonically,
// so the run's two end samples bound the rest.
inline float Ray_Along(float start, float step, int k) { return start + step * (float)k; }

template <class Cells>
bool Ray_Run_Clear(const Cells& cells, float xa, float ya, float xb, float yb, float o) {
    int c0, r0, c1, r1;
    if (!World_Column_Row((xa < xb ? xa : xb) - o, (ya < yb ? ya : yb) - o, c0, r0) ||
        !World_Column_Row((xa < xb ? xb : xa) + o, (ya < yb ? yb : ya) + o, c1, r1))
        return false;
    return !cells.Any_Blocks(c0, r0, c1, r1);
}

template <class Cells>
bool Ray_Sample_Blocks(const Cells& cells, float px, float py, float o) {
    const float ox[4] = {o, -o, o, -o}, oy[4] = {o, o, -o, -o};
    for (int q = 0; q < 4; ++q) {
        int column, row;
        if (World_Column_Row(px + ox[q], py + oy[q], column, row) && Cell_Index(column, row) >= 0 &&
            cells.Blocks(column, row))
            return true;
    }
    return false;
}

template <class Cells>
bool Ray_Blocked(const Cells& cells, float x1, float y1, float x2, float y2, float o) {
    float a = std::atan2(y2 - y1, x2 - x1);
    float sx = std::cos(a) * RAY_STEP, sy = std::sin(a) * RAY_STEP;
    float dx = x1 - x2, dy = y1 - y2;
    int steps = Bounded_Steps(std::sqrt(dx * dx + dy * dy) / RAY_STEP, RAY_MAX_STEPS);
    if (steps < 1) steps = 1;
    constexpr int RUN = Cells::BLOCK, PART = 16;
    for (int k0 = 1; k0 <= steps; k0 += RUN) {
        int k1 = k0 + RUN - 1 < steps ? k0 + RUN - 1 : steps;
        if (Ray_Run_Clear(cells, Ray_Along(x1, sx, k0), Ray_Along(y1, sy, k0), Ray_Along(x1, sx, k1),
                          Ray_Along(y1, sy, k1), o))
            continue;
        for (int p0 = k0; p0 <= k1; p0 += PART) {
            int p1 = p0 + PART - 1 < k1 ? p0 + PART - 1 : k1;
            if (RUN > PART && Ray_Run_Clear(cells, Ray_Along(x1, sx, p0), Ray_Along(y1, sy, p0),
                                            Ray_Along(x1, sx, p1), Ray_Along(y1, sy, p1), o))
                continue;
            for (int k = p0; k <= p1; ++k)
                if (Ray_Sample_Blocks(cells, Ray_Along(x1, sx, k), Ray_Along(y1, sy, k), o)) return true;
        }
    }
    return false;
}

// What a ray stops at in map_col and tiles: walls always; with grey_test
// units and obstacles; unless water_open, the deep-water pictures.
struct ray_cells {
    bool grey_test, water_open;
    static constexpr int BLOCK = 16;
    bool Blocks(int column, int row) const {
        int cell = row * MAP_HEIGHT + column;
        int code = map_col[cell];
        if (code == cell_code::CELL_WALL) return true;
        if (grey_test && (code == cell_code::CELL_OCCUPIED || code == cell_code::CELL_OBSTACLE)) return true;
        return !water_open && Is_Water_Cell(cell);
    }
    bool Any_Blocks(int c0, int r0, int c1, int r1) const {
        if (c0 < 0) c0 = 0;
        if (r0 < 0) r0 = 0;
        if (c1 >= MAP_WIDTH) c1 = MAP_WIDTH - 1;
        if (r1 >= MAP_HEIGHT) r1 = MAP_HEIGHT - 1;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                if (Blocks(c, r)) return true;
        return false;
    }
};

// ---- The path search's stages ----------------------------------------------------------
constexpr int RECORDED_MAX = 500;
constexpr int PATH_SEGMENTS = 120;
struct sPath {
    int cost;   // cells in the segment
    int start;  // the goal or a junction it leaves from
    int end;    // the junction it ends at; -1 a dead end or erased, -2 it reaches the unit
    int index;  // position of its first cell in the trace list
    bool backwards;
};
extern int recorded[RECORDED_MAX];  // the walk's cells, then the chain, then the waypoints; -1 empty
extern sPath path[PATH_SEGMENTS];
// The search from cell last_node to cell goal_node for sprite loop: fills
// node_list and node_count, sets the first move target; Path_Found.
bool Path_finder(int loop, int last_node, int goal_node);
// The walk; returns the cells listed in recorded.
int Record_Pathway(bool direction, int last_node, int goal_node, bool is_player);
// The back-walk, the segment choice and the chain; returns the chain length.
int Reorder_Pathway(int count, int last_node, int goal_node, bool testing);
// The segment choice over path[0..path_id].
void Calculate_Path(int path_id, int last_node, int goal_node);
// Line-of-sight shortening of the chain; returns the new length.
int Clean_Pathway(int count, int start_point, int loop);
// Cell tests of the walks (y, x: a step's row and column deltas).
bool Stuck_To_Wall(int on_node, int y, int x);
bool Stuck_Check(int on_node, int y, int x);
bool Diagonal_Check(int on_node, int y, int x);

// ---- Services nothing in the game calls -----------------------------------------------
// The vehicle's whole box moved by (deltax, deltay): 3 a corner leaves the
// grid, 1 a cell holds a wall, unit or obstacle, else 0.
int Test_Collision_Vehicle(int loop, float deltax, float deltay);
// Driving, standing or wrecked animation of a vehicle.
void Vehicle_Anims(int loop);
// A vehicle crushes the living units of other sides under it.
void Squash_Test(int loop);
// Move target of a worker: a random wood cell within 5 cells of point wood.
void Wood_Offset(int loop, int wood);
// Removes position index of player_list.
void Remove_From_List(int index);
bool Dig_Check(float x, float y, int man_to_check);
bool Slash_Check(float x, float y, int man_to_check);
void Dig_Hole(int loop, float x, float y);
bool Check_hole(int loop, int index);
// The fog grid: seen around (mid_x, mid_y), and the seen test.
void Reduce_Fog(float mid_x, float mid_y, int unit);
bool Test_Visible(float mid_x, float mid_y);
// Empty operations (Get_Closest_Node is called by the world update, its
// answer unused). Those with a result answer -1 (none) or false.
void Get_Target(int loop);
void Hud_Signal(float value);
int Navigate_Point(int loop, bool hunting);
int Get_Closest_Node(int loop);
void Alert_Buddies(int loop, float range);
int Search_area(int guy, int target, bool on_mesh);
void Check_EMY_State(int loop);
void Move_AI_Formation(int group, bool rallying);
void Gunner_Command(int loop);
void AI_Command();
void Refresh_Pnts();
void Create_Defend_List();
// Some corner or edge midpoint of sprite index's quad lies well inside the view.
bool Is_Sprite_Onscreen(int index);
// A walk from (x1, y1) toward (x2, y2) in steps of 0.05 meets a wall; false
// for points 4.0 or farther apart.
bool TestSpriteToPoint(float x1, float y1, float x2, float y2);
