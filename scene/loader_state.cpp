#include "scene/scene_local.h"

int old_episode = -1, old_scene = -1;
int old_mode = 0, old_game_mode = 0;
int last_spawn = -1;
int old_health = 0;
bool has_all_furniture = false;
float cos_table[COS_TABLE_SIZE];
bool is_crate_level = true;
long global_time = 0;
bool in_stats = false;
