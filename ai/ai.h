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

// ---- What the combat code uses -------------------------------------------------------
struct object;
extern float noise_x, noise_y;  // where the last loud event was (with noise_type)
extern int alert_guy;           // the unit whose blast made the last noise, -1 none
extern int game_condition;      // game_condition_code
extern int reset_map_timer;     // the restart after the local player's death
extern int flash_no_count;      // blinks of the running death blink
// Sets all_timer and reload_timer of sprite index for the status it was just given.
void Rank_Timer(int index, int status);
// Copy collision of a unit with its box shifted by (x, y): 0 free, 1 blocked,
// 3 off the map. no_test is the unit itself; bullet and quick_test are unused.
int Test_Collision(object collision, float x, float y, bool bullet, int no_test, bool quick_test);

// ---- Scene change -----------------------------------------------------------------
// Per-scene AI state (noise report, explosion sequence) back to its start.
void Reset_AI_Scene();
