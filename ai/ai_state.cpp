/*
 * Holds the AI state that the world update and the unit loop share across passes: the pending
 * noise and who made it, the explosion sequence, the pass timers, the follow point, the spawning
 * and camera-pan flags, and the game-over timing.
 */
#include "ai/ai.h"

bool alert_enemies = false;
int noise_type = 0;
int noise_maker = 0;
int exploding_id = -1;
int exploding_count = 0, exploding_timer = 0;
bool MOVING_BACKWARDS = false;
float distance_traveled = 0;
int step_traveled = 0;
float noise_x = 0, noise_y = 0;
int alert_guy = -1;
int game_condition = 0;
int reset_map_timer = 0;
int flash_no_count = 0;

bool run_angle_check = false;
int angle_timer = 0, Fx_check_timer = 0, points_timer = 0, range_timer = 0;
int crouch_timer = 0, check_timer = 0, follow_timer = 0;
// A value of -1 on either axis means there is no follow point, and Follow_And_Stop sends the buddy
// nowhere until both are set.
float follow_x = -1, follow_y = -1;
int spawn_group = 0;
bool spawned_a_group = true;
bool cam_moving = false;
int next_cam = 0;
float temp_speed = 0;
int reload_count = 0;
int game_over_timer = 0;
int game_over_hold = 4000;
