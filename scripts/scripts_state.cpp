#include "scripts/scripts.h"

bool lock_player = false;
int current_difficulty = 1;
int mission_objective = -1;
int mission = 0;
int casino_won = 0;
int global_crates[GLOBAL_CRATES];

int global_triggers[GLOBAL_TRIGGERS];
int has_buddy = 0;
int arrow_point = -1;
bool red_swipe = false;
int red_timer = 0;
int swipe_color = 0;
int exploding_type = 0;
int total_success_condition = 1000, total_fail_condition = 1000;
int success_condition = 0, fail_condition = 0;
int on_course = 0;
int bet_size = 50, ply_food = 50, cpu_food = 50, ply_wood = 0, cpu_wood = 0;
bool mission_accomplished_active = false;
bool mission_training_is_done = false;
bool boss_success = false;
int bottle_count = 0;
int cellar_kill_count = 0;
