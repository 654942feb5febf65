// Inside the AI folder (and its tests and benchmarks): the grid rules shared
// by the collision test, the line test and the path search, the search's
// stages, and the services of this subsystem that nothing in the game calls.
#pragma once

#include "ai/ai.h"
#include "scene/scene.h"
#include "world/codes.h"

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
// What a cell a unit leaves, or a search walked, goes back to: water on the
// deep-water pictures, else free.
char Vacated_Code(int cell);
// Sprite loop may cross deep water: the player while he may swim and carries
// no crate, the buddy while the player may swim. with_crate: the crate does
// not matter (the line test's rule).
bool Can_Swim(int loop, bool with_crate);
// Bounded loop count from a float ratio: 0 for NaN or below 0, at most cap.
int Bounded_Steps(float ratio, int cap);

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
