// The AI's state: orders, paths and the world update's timers.
// The rules that work on it are declared in ai/ai.h.
#pragma once

// ---- The world update ----------------------------------------------------------
extern bool run_angle_check;  // units turn only in passes where angle_timer expired
extern int angle_timer;       // next turning pass (every 15 ms)
extern int Fx_check_timer;    // next fire-against-gas test (200 ms)
extern int points_timer;      // next removal of expired waypoints (200 ms)
extern int range_timer;       // next cull of far projectiles (250 ms)
extern int crouch_timer;      // next terrain and deep-water check (50 ms)
extern int check_timer;       // next end of a noise (500 ms)
extern int follow_timer;      // next buddy path request
extern bool alert_enemies;    // a loud event since the last noise check
extern int noise_type;        // 1 a hit, 2 a shot, blast or sighting, 3 a kill
extern int noise_maker;       // 2 while the current noise is heard, else 0
// The point the buddy follows (the player's box centre); -1, -1 none.
extern float follow_x, follow_y;
// Off-screen spawning: the next group's number, and the latch of a group placed.
extern int spawn_group;
extern bool spawned_a_group;
// A scripted camera pan toward points[next_cam] runs; this pass's camera speed.
extern bool cam_moving;
extern int next_cam;
extern float temp_speed;
extern int reload_count;     // next reload sound while reloading
extern int game_over_timer;  // the match result screen follows at this time
extern int game_over_hold;   // ms from the match's end to its result screen
// The local player walks against his facing (his legs animate backwards).
extern bool MOVING_BACKWARDS;
// The player's walk since the last off-screen spawn (world units), and his
// steps for the walking statistics.
extern float distance_traveled;
extern int step_traveled;
// The noise report: where the last loud event was (with noise_type), and the
// unit whose blast made it, which does not hear it (-1 none).
extern float noise_x, noise_y;
extern int alert_guy;
extern int game_condition;   // game_condition_code
extern int reset_map_timer;  // the restart after the local player's death
extern int flash_no_count;   // blinks of the running death blink

// ---- Sighting, hearing and spawning --------------------------------------------
extern int exploding_id;  // sprite of the running explosion sequence, -1 none
extern int exploding_count, exploding_timer;

// ---- Paths ------------------------------------------------------------------------------
extern int limit_value;  // half-size of the search window in cells
extern int col_type;     // the code that also counts as walkable (CELL_WATER for swimmers)
extern bool Path_Found;
