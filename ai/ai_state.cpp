#include "ai/ai.h"

bool alert_enemies = false;
int noise_type = 0;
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
