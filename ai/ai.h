// AI, movement and pathfinding. Most services here are placeholders until
// the AI is built: they do nothing yet.
#pragma once

// ---- The world update ----------------------------------------------------------
// The per-frame update of every unit.
void AI(int f_rate);
void ShotIdle(int sprite_id);
extern bool alert_enemies;
extern int noise_type;
// The local player walks against his facing (his legs animate backwards).
extern bool MOVING_BACKWARDS;

// ---- Movement and paths -----------------------------------------------------------
// Half the sum of the x and y distances (the path search's cheap measure).
float Node_Distance(float x1, float y1, float x2, float y2);
// The straight-line distance.
float Node_Distance1(float x1, float y1, float x2, float y2);
// Sprite loop's box centre (loop -1: the view centre) lies strictly closer
// than range to sprite target's; false for an invalid sprite.
bool Is_Guy_In_Range(int loop, int target, float range);
// Turns unit loop toward the world point (x1, y1).
void Set_Heading(int loop, float x1, float y1, bool hulk_ladder);
// Gives sprite loop a move order to (destX, destY); false when no path.
bool Find_Path(int loop, float destX, float destY);
// Size and collision box of sprite loop by its unit kind.
void Reposition_Unit(int loop);
// Writes sprite loop's collision box into map_col (clear: frees the cells).
void Generate_Object_Collision(int loop, bool clear);

// ---- Spawning and explosions ------------------------------------------------------
// With number 1 and buddy true: creates the buddy near points[best_point].
void Spawn_A_Guy(int number_of_dudes, int best_point, bool buddy, int trap);
extern int exploding_id;  // sprite of the running explosion sequence, -1 none
extern int exploding_count, exploding_timer;

// ---- Scene change -----------------------------------------------------------------
// Per-scene AI state (noise report, explosion sequence) back to its start.
void Reset_AI_Scene();
