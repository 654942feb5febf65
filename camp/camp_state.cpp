/*
 * Holds the camp screens' shared state: the fireworks show (-1 when none runs), the scene and
 * total statistics pairs, tent objects, shop sales, gallery progress and the camp_calls service
 * table.
 */
#include "camp/camp.h"
#include "camp/camp_calls.h"

camp_services camp_calls;

int fireworks = -1;
int scre_srange = 0, temp_srange = 0, scre_murders = 0, temp_murders = 0;
int scre_demons_killed = 0, temp_demons_killed = 0, scre_marines_lost = 0, temp_marines_lost = 0;
char tent_objects[TENT_OBJECTS];
bool shop_sold[SHOPS][SHOP_ROWS];
int shop_id = 0;
int shop_intro_type = 0;
int purchased = 0;
int gun_entry = 0;
int pigeon_round = 0, targets_shot = 0;
int map_type = 0;
int levelup_page = 0;
