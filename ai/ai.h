// AI, movement and pathfinding.
#pragma once

// The per-frame world update.
void AI(int f_rate);
void ShotIdle(int sprite_id);
float Node_Distance(float x1, float y1, float x2, float y2);
float Node_Distance1(float x1, float y1, float x2, float y2);

// The local player walks against his facing (his legs animate backwards).
extern bool MOVING_BACKWARDS;

// ---- Used by unit creation ----------------------------------------------------
// Turns unit loop toward the world point (x1, y1).
void Set_Heading(int loop, float x1, float y1, bool hulk_ladder);
// Gives sprite loop a move order to (destX, destY); false when no path.
bool Find_Path(int loop, float destX, float destY);
// Size and collision box of sprite loop by its unit kind.
void Reposition_Unit(int loop);

// ---- Used by the scene road ------------------------------------------------------
extern bool alert_enemies;
extern int noise_type;
extern int exploding_id;  // sprite of the running explosion sequence, -1 none
extern int exploding_count, exploding_timer;
// Writes sprite loop's collision box into map_col (clear: frees the cells).
void Generate_Object_Collision(int loop, bool clear);
// With number 1 and buddy true: creates the buddy near points[best_point].
void Spawn_A_Guy(int number_of_dudes, int best_point, bool buddy, int trap);
// Per-scene AI state (noise report, explosion sequence) back to its start.
void Reset_AI_Scene();
