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

bool ply_dead = false;
int PLY_VITALITY = 60;
float ply_speed = 0;
int ply_potion = 0;
int player_type = 0;
bool has_grenade = false, has_pistol = false, has_water = false;
bool first_time_playing = false;
bool was_sleeping = false;
int buddy_rank = 1;
int BUDDY_VITALITY = 0;
bool switched_weapon = false;
int ply_ammo_cur = 0;
bool has_shotgun_equipped = false;
int mouse_row_x = 0, mouse_row_y = 0;
bool has_grenade_equipped = false;
int ply_pickup_target = -1, pkp_msg_target = -1;
bool has_armour_piercing = false;
int cur_letter = 0;
char lvl_text[17];
float ply_accel = 0;
bool throw_grenade = false;
