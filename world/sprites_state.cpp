/*
 * Starting values of the legs ids, the buddy's state and the enemy count; -1 marks no legs sprite.
 */
#include "world/world.h"

int ply_legs_id = -1;
int p1_legs_id = -1, p2_legs_id = -1, p3_legs_id = -1, p4_legs_id = -1;
int buddy_health = 0;
bool ply_buddy_dead = false;
bool buddy_in_water = false;
int enemy_count = 0;
