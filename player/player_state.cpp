#include "player/player.h"

int player_inv[INV_SLOTS], player_inv_value[INV_SLOTS];
int player_inv_value1[INV_SLOTS], player_inv_value2[INV_SLOTS];
int current_weapon = -1, current_helmet = -1, current_boot = -1, current_medal = -1, current_gold = -1;
int next_weapon = -1, next_weapon_timer = 0;
bool reloading = false;
bool player_in_water = false;
bool has_crate_equipped = false;
int on_selected_man = 0;
int targeted = 1;
bool KEY_FORWARD = false, KEY_BACKWARD = false, KEY_LEFTWARD = false, KEY_RIGHTWARD = false;
int current_file = -1;
int player_health = 0;
