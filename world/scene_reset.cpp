// Per-scene world state back to its start: no effect survives a load, and no
// id names a sprite of the scene being left.
#include "world/world.h"

void Reset_World_Scene() {
    no_fx = 0;
    flash_on = -1;
    ply_id = -1;
    p1_id = p2_id = p3_id = p4_id = -1;
    p1_legs_id = p2_legs_id = p3_legs_id = p4_legs_id = -1;
    duck_guy = -1;
    enemy_count = 0;
    no_lights_on = 0;
    total_cow_count = total_gate_count = total_crow_count = total_doors_count = 0;
    total_village_crow_count = 0;
    door_counter = 0;
    buddy_in_water = false;
    bump_player = false;
    bump_player_timer = 0;
    crow_kill_count = 0;  // the village's own count lives with the profile
    alarm_raised = false;
    animate_sprites = true;
}

// The id lists the sprite pass fills again (second block of the reset).
void Reset_World_Lists() {
    for (int& v : cpatrol_list) v = -1;
    for (int& v : trigger_list) v = 0;
    for (int& v : player_list) v = 0;
    for (int& v : bullethole) v = 0;
    cpatrol_count = 0;
    trigger_counter = 0;
    player_counter = 0;
    bullet_hole_count = 0;
    light_count = 0;
    draw_light_count = 0;
    logo_sprite = -1;
}
