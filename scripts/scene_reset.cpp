// Per-scene script state back to its start; story state is never touched.
#include "scripts/scripts.h"

void Reset_Scripts_Scene() {
    lock_player = false;
    mission_accomplished_active = false;
    red_swipe = false;
    arrow_point = -1;
    exploding_type = 0;
    success_condition = 0;
    fail_condition = 0;
    total_success_condition = 1000;
    total_fail_condition = 1000;
    bet_size = 50;
    ply_food = 50;
    cpu_food = 50;
    ply_wood = 0;
    cpu_wood = 0;
    bottle_count = 0;
}
