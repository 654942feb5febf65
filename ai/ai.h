// AI, movement and pathfinding: the world update and its unit loop, unit
// behaviours, target choice and shot timers, sighting, hearing and spawning,
// unit statuses and their timers, the collision grid, terrain, the grid
// pathfinder, the line test, movement and turning.
#pragma once

#include "world/measure.h"
#include "world/state_ai.h"
#include "world/shared_rules.h"
#include "world/unit_rules.h"

struct object;

// ---- The world update ----------------------------------------------------------
// One pass of the world update, f_rate ms after the previous one (below 1
// counts as 1; above 99 nothing is moved): the camera, the player's timed
// actions, mission and match checks, off-screen spawning, then every object
// of player_list (units act by their AI mode, scenery reacts), then the
// respawn after death and the target blink. Throttled steps run when their
// deadline below has passed.
void AI(int f_rate);

// ---- Target choice and shot timers ---------------------------------------------
// Target choice of unit loop (not the player): the nearest enemy in range and
// in its field of view (an enemy with a target sticks to it); it turns toward
// it and fires (a shot, a shotgun blast, a mortar round on the player, a
// tank shell) once it faces the target's eight-way direction.
void Shoot_Test(int loop, int f_rate);
// Sets all_timer and reload_timer of sprite index for the status it was just
// given, by status and unit kind; a status without a rule leaves both.
void Rank_Timer(int index, int status);

// ---- Sighting, hearing and spawning --------------------------------------------
// Sight of unit loop: a fallen comrade nearby may make it a medic (it walks
// there); else the nearest visible enemy becomes its target, it walks toward
// it, and the sighting is a noise (not for a buddy-mode unit).
void AI_Check_For_Enemies(int loop);
// Hearing of unit loop (no_test made the noise and does not react): units in
// earshot stay on guard 12 s, about one enemy in four is alerted and shouts,
// and idle units walk to the noise.
void Alert_Enemies(int no_test, int loop);
// Places number_of_dudes units (SPAWN_GENERAL_SQUAD: a general's squad) on
// free spawning ground around points[best_point], or off screen ahead of the
// player when best_point is -1; buddy: the buddy instead; trap 1..4: hunters
// of that kind. True when an ordinary unit was created.
bool Spawn_A_Guy(int number_of_dudes, int best_point, bool buddy, int trap);
// Empty operations the world update and combat call.
void Raise_Alarm();
void Group_Command();
void Reset_Build_Types(int loop);

// ---- Unit statuses -------------------------------------------------------------
// One unit-loop pass over unit u's status timers: a timed status whose
// all_timer has passed ends (dying to fallen to corpse to removed, flinches,
// firing and weapon-up back to idle, the accomplished pose closing the
// mission). The loop's own conditions (local side, walk mode) are the
// caller's. f_rate: milliseconds of this pass.
void Status_Timers(int u, int f_rate);

// ---- Idle, revival and terrain -------------------------------------------------
// A medic revives sprite index (fallen, dying or pleading, not yet a corpse)
// with full health, alert for 12 s; it is never revived again.
void Respawn_Enemy(int index);
// The 50 ms terrain check of sprite j: the end of a rising animation, the
// on-screen flag, mines, mud, shallow water and dry ground.
void Run_Mud_Check(int j);

// ---- Collision grid ----------------------------------------------------------------
// Tests one axis of a movement step: the box of `collision` (a copy of the
// record of sprite no_test) moved by (x, y). 0 free, 1 blocked (a wall,
// obstacle or unit near the unit's centre, or water it may not enter), 3 the
// moved centre is off the map. Stepping into a glass cell breaks it.
// bullet and quick_test are not used.
int Test_Collision(const object& collision, float x, float y, bool bullet, int no_test, bool quick_test);
// Size and collision box of sprite loop by its unit kind, and the claim of
// its cell.
void Reposition_Unit(int loop);
// First free cell on the line from (x1, y1) toward (x2, y2), sampled every
// 0.05 units after the start; -1 none.
int Get_Space(float x1, float y1, float x2, float y2);
// Map cell of the world point, -1 off the grid.
int Get_Tile_Index(float x, float y);
// One scripted drive step of a vehicle toward (x_pos, y_pos), no collision
// or arrival test; an active vehicle carries its footprint along.
void Move_Vehicle(int loop, float x_pos, float y_pos, int f_rate);

// ---- Paths ------------------------------------------------------------------------------
// Move order for sprite loop to (destX, destY); -1 for either reuses the
// stored destination (a repeat order). Straight when the line is clear,
// else a grid search within limit_value cells; true when the unit has a way.
// A new order that fails idles the unit. The grid is left as it was.
bool Find_Path(int loop, float destX, float destY);
// The line test: true when the line from (x1, y1) to (x2, y2) is blocked.
// A walk ray (grey_test true, shooting false) stops at walls, units,
// obstacles and, unless sprite loop may swim, water; a sight ray (loop -1,
// grey_test false, shooting true) only at walls. Points off the grid never block.
bool Shoot_Ray(int loop, float x1, float y1, float x2, float y2, bool grey_test, bool shooting);
// Sets sprite loop's move target: its destination when the way is clear,
// else its next waypoint (increase_counter: advance first); a waypoint that
// is gone or taken stops the unit.
void Next_node(int loop, bool increase_counter);
// Move target of sprite loop (-1 none) = the centre of cell (row_x, row_y).
void Wall_Offset(int loop, int row_x, int row_y, int index, bool is_tank);

// ---- Movement and turning -------------------------------------------------------------
// One walking step of sprite loop toward (x_pos, y_pos) (its mov_x, mov_y):
// speed by kind and state, eased near the end of the walk, each axis tested
// against the grid, arrival at waypoints and at the end, the unit's cell.
void Moving_Code(int loop, float x_pos, float y_pos, int f_rate);
// Turns unit loop toward the world point (x1, y1) (the player toward the
// mouse once his col_timer has passed). hulk_ladder is not used.
void Set_Heading(int loop, float x1, float y1, bool hulk_ladder);
// Turns unit loop's facing toward tar_angle for one tick of f_rate ms.
void Turn_Unit(int loop, int f_rate);

// ---- Scene change -----------------------------------------------------------------
// Per-scene AI state (pass timers, noise, follow point, camera pan, spawning,
// explosion sequence) back to its start.
void Reset_AI_Scene();
