/*
 * Defines world.h's per-scene lists, counts and flags with their start values: ids begin at -1 for
 * none, counters and timers at 0, and the list arrays are zero-filled as statics.
 */
#include "world/world.h"

bool bump_player = false;
int bump_player_timer = 0;
bool double_shot = false;
int cpatrol_list[CPATROL_LIST_MAX];
int cpatrol_count = 0;
int bullethole[BULLETHOLE_MAX];
int bullet_hole_count = 0;
int patrol_list[PATROL_LIST_MAX];
int patrol_counter = 0;
int a_patrol_pnt = -1;
int chasers = 0, runners = 4;
int a_vehicle = -1;
int duck_guy = -1, logo_sprite = -1;
int no_lights_on = 0;
int total_cow_count = 0, total_gate_count = 0, total_crow_count = 0, total_doors_count = 0,
    total_village_crow_count = 0;
int cow_kill_count = 0, crow_kill_count = 0, gate_kill_count = 0, doors_kill_count = 0, village_crow_kill_count = 0;
bool animate_sprites = true;
bool alarm_raised = false;
int alarm_raised_timer = 0;
