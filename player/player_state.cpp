/*
 * Holds the state the player code shares: the table of calls into other subsystems, the inventory
 * slots, equipment pointers, skills, stats and kill and travel counters, and the flags derived
 * from the slots. The slot arrays are the source. Calculate_Inventory and Get_Weapon_Stats rebuild
 * the counters, has_ flags and GUN_ stats from them, so those values hold only after such a
 * recompute.
 */
#include "player/player.h"
#include "player/player_calls.h"

// Each entry starts as player_wired's matching call through the member defaults; a test swaps one
// entry for a recorder and then restores the table.
player_services player_calls;

// Parallel per-slot arrays: the loose item id and its main value (amount, model or variant), then
// value1 and value2.
int player_inv[INV_SLOTS], player_inv_value[INV_SLOTS];
int player_inv_value1[INV_SLOTS], player_inv_value2[INV_SLOTS];
// Slot indices of the equipped or worn items, -1 for none; Remove_Item resets a pointer that names
// a slot it empties.
int current_weapon = -1, current_helmet = -1, current_boot = -1, current_medal = -1, current_gold = -1;
int next_weapon = -1, next_weapon_timer = 0;
bool reloading = false;
bool player_in_water = false;
bool has_crate_equipped = false;
int on_selected_man = 0;
int targeted = 1;
bool KEY_FORWARD = false, KEY_BACKWARD = false, KEY_LEFTWARD = false, KEY_RIGHTWARD = false;
// -1 when no profile slot is in use. Init_Player also sets it for a slot it could not read, so no
// later save overwrites that slot.
int current_file = -1;
int current_grenade = -1, current_healthkit = 0;
int current_char = 0;
int CONTROL_SCHEME = 2;
int player_experience = 0, player_exp_level = 750, player_max_health = 120, level_up_points = 0, player_rank = 1;
int st_heart = 0, st_fire_rounds = 0, st_gallery = 0, st_regen = 0, st_gas = 0, st_gold = 0, st_exp = 0, st_kill = 0,
    st_ice = 0;
int st_blank = 0, st_footshot = 0, st_headshot = 0;
int stat_vitality = 0;
int player_kill_count = 0, player_death_count = 0, player_knife_count = 0, player_crate_count = 0;
int player_walked = 0, player_miles = 0;
int player_soldier_kill_count = 0, player_chief_kill_count = 0, player_mortar_kill_count = 0;
int player_dog_kill_count = 0, player_scout_kill_count = 0, player_ss_kill_count = 0;
int buddy_experience = 0, buddy_exp_level = 500, buddy_level_up_points = 0;
int st_buddy_critical = 0, st_buddy_heart = 0, st_buddy_regen = 0, st_buddy_kills = 0;
int st_buddy_stat1 = 0, st_buddy_stat2 = 0, st_buddy_stat3 = 0;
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

int PLY_FIREPOWER = 0;
int PLY_DEFENSE = 0;
float stat_fire_defense = 1.0f;
bool has_double_barrel = false, has_stock = false, has_wideshot = false, has_thorns = false;
bool has_pistol_equipped = false, has_rifle_equipped = false, has_firevest_equipped = false,
     has_gasmask_equipped = false;
int player_msg_count = 0;
int cycle_episode = -1, cycle_scene = -1, cycle_spawn = 0, cycle_mission = 0;
bool activate_bicycle = false;

int INV_PISTOL_COUNT = 0, INV_RIFLE_COUNT = 0, INV_SHOTGUN_COUNT = 0, INV_MACHINE_COUNT = 0;
int INV_GRENADE_COUNT = 0, INV_HEALTH_COUNT = 0;
bool has_rifle = false, has_shotgun = false, has_machine = false;
bool has_machine_equipped = false;
bool has_sight = false, has_unlimited = false;

// Written by Get_Weapon_Stats with type 0. They are all zero when the equipped slot holds no
// weapon or a model without stats.
int GUN_FIREPOWER = 0, GUN_FIRERATE = 0, GUN_RELOAD = 0, GUN_CAPACITY = 0, GUN_SPECIAL = 0, GUN_SPECIAL2 = 0;
int ply_reload_timer = 0;
int weapon_type = 0;
bool reload_go_ahead = false;


int PLY_GOLD_PERCENT = 0, PLY_XP_PERCENT = 0, PLY_REGENERATE = 0, stat_defense = 0;
