// The scripts of the episode 3 levels up to the vaults (boot camp, beach,
// bunkers, caves, cellars, labs, trenches, vaults) and of the deathmatch
// beach, with the small helpers they share.
#pragma once

#include <initializer_list>

#include "scene/scene.h"
#include "scripts/level_local.h"

namespace indoor {

// Story flag n (global_objects) is 1.
inline bool go(int n) { return n >= 0 && n < GLOBAL_OBJECTS && global_objects[n] == 1; }
// Objective n of the running mission (global_objective).
inline int obj(int n) { return n >= 0 && n < GLOBAL_OBJECTIVES ? global_objective[n] : 0; }
inline int mm(int n) { return n >= 0 && n < MAIN_MISSIONS ? main_mission[n] : 0; }
inline bool Has_Player() { return Level_Sprite(ply_id); }
inline void Points(std::initializer_list<int> list, bool on) {
    for (int n : list) Point_On(n, on);
}
// The step machine's first step: true once, while the counter is 0.
inline bool Setup_Step(int& sequence) {
    if (sequence != 0) return false;
    sequence = 1;
    return true;
}
// Sprite i plays row base + offset in state (an anim_mode).
void Play_Row(int i, int offset, int state, bool reset);
// Shown with its footprint and collision box, or hidden without them
// (alpha, grab_switch and the footprint together).
void Solid(int i, bool on);

// ---- Burning tiles ------------------------------------------------------------------------
// The cells the fire scan looks at: columns c0..c1-1 and rows r0..r1-1, all
// inside the grid (empty when c0 == c1 or r0 == r1).
struct tile_window {
    int c0, r0, c1, r1;
};
// The window of the view: the camera's cell less half the culled size on
// each axis, its start clamped into the grid and its end cut at the grid's
// own edge on that axis.
tile_window Burning_Window(float map_x, float map_y, float cam_x, float cam_y, float zoom, float ratio, int width,
                           int height);
// Fire row of a burning tile picture, -1 for any other tile.
int Burning_Fire_Row(int tile);
constexpr int FIRE_ROW = 27, FIRE_ROW2 = 28, FIRE_SCAN_MS = 2000;
// One scan: a fire effect on every burning cell of the window. Returns the
// fires lit.
int Burning_Scan(const tile_window& w);
// The two-step timer of the labs: a scan while flag 20 holds, 2 s, then
// rest_ms. before_scan runs on each scan step (flag set or not).
void Burning_Tiles(int rest_ms, void (*before_scan)());

}  // namespace indoor

// ---- Blocks -----------------------------------------------------------------------------
void Training_Block(int f_rate);     // 3/1
void Chef_Block(int f_rate);         // 3/2
void Supplies_Block(int f_rate);     // 3/3
void Bunker_A_Block(int f_rate);     // 3/5
void Bunker_B_Block(int f_rate);     // 3/6
void Bunker_C_Block(int f_rate);     // 3/7
void Cave_Block(int f_rate);         // 3/9
void Basement_Block(int f_rate);     // 3/12
void Pirate_Block(int f_rate);       // 3/14
void Orchard_Block(int f_rate);      // 3/15
void Bay_Block(int f_rate);          // 3/16
void Boatyard_Block(int f_rate);     // 3/18
void Cliffs_Block(int f_rate);       // 3/21
void Secret_Lab_Block(int f_rate);   // 3/22
void Bottom_Lab_Block(int f_rate);   // 3/23
void Trench_A_Block(int f_rate);     // 3/24
void Trench_B_Block(int f_rate);     // 3/25
void Library_Block(int f_rate);      // 3/26
void Vaults_Block(int f_rate);       // 3/27
void Beach_Match_Block(int f_rate);  // 3/52
