// Per-scene AI state back to its start: every pass timer due at once, no
// noise, no follow point, no camera pan, no explosion sequence, spawning
// from the first group.
#include "ai/ai_local.h"

void Reset_AI_Scene() {
    alert_enemies = false;
    noise_type = 0;
    noise_maker = 0;
    exploding_id = -1;
    exploding_count = 0;
    exploding_timer = 0;
    game_condition = 0;
    reset_map_timer = 0;
    run_angle_check = false;
    angle_timer = Fx_check_timer = points_timer = range_timer = 0;
    crouch_timer = check_timer = follow_timer = 0;
    follow_x = follow_y = -1;
    distance_traveled = 0;
    step_traveled = 0;
    spawn_group = 0;
    cam_moving = false;
    next_cam = 0;
    Reset_Guard_Calls();
}
