#include <cmath>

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

void Fill_Cos_Table() {
    int k = 0;
    for (float angle = 0; angle < 1.57f && k < COS_TABLE_SIZE; angle += 0.0785f) cos_table[k++] = std::cos(angle);
}
// The light falloff reads the table from the first frame on, whichever scene
// comes first; the table lives in this file, so whatever reads it runs this.
static const bool cos_table_filled = (Fill_Cos_Table(), true);
