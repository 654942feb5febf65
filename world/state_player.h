// The player's state: the hero, the buddy, the inventory and the weapon in
// hand.
// The rules that work on it are declared in player/player.h.
#pragma once

#include <cstddef>

// ---- Mouse control of the hero --------------------------------------------------
extern int mouse_row_x, mouse_row_y;  // map cell under the mouse
extern int mouse_row;                 // its index, row x MAP_HEIGHT + column
// What the pointer is over (hover_kind), which sprite (-1 none), where a
// shot would land (hit_zone), whether it is over a pickup or usable object,
// and whether it is over the play field rather than a HUD panel.
extern int on_selected_man;
extern int stored_target;
extern int targeted;
extern bool on_pickup;
extern bool hud_corner;
extern int unit_selected;  // the player's sprite once one exists, -1 before
extern float fx_offset;    // the hover margin of the current test
extern int ply_pickup_target, pkp_msg_target;  // Fx indices, -1 none
// The clicked target's blinking (flash_on): next toggle and end.
extern int target_flash_timer, target_flash_mtimer;
// The item carried on the mouse (its id in loose or was-equipped form and
// its three values).
extern bool mouse_grabbed;
extern int mouse_inv, mouse_inv_value, mouse_inv_value1, mouse_inv_value2;
// Ammunition and food lying in view, recounted every walk-mode frame.
extern int INV_PISTOL_ADD, INV_RIFLE_ADD, INV_SHOTGUN_ADD, INV_MACHINE_ADD, INV_HEALTH_ADD;

// ---- Keyboard handler -----------------------------------------------------------
extern bool KEY_FORWARD, KEY_BACKWARD, KEY_LEFTWARD, KEY_RIGHTWARD;
extern bool KEY_SPACE;      // Space is down and the knife has not struck yet
extern bool space_is_held;  // the knife struck during this press of Space

// ---- Keyboard control scheme -----------------------------------------------------
extern float keys_diffX, keys_diffY;  // aim of the keyboard walk from the player, within +-0.3
extern float ply_accel;     // the keyboard walking ramp, 0..1
extern bool throw_grenade;  // a grenade throw is requested

// ---- Object interaction and level exits ---------------------------------------------
// Where the last exit taken in this scene leads, -1 none.
extern int LAD_next_episode, LAD_next_scene;
extern int tunnel_timer;       // a hole or ladder's scene change waits for this time, -1 none
extern int trigger_hit;        // the last switch box the player entered, -1 none
extern bool falling_in_hole;   // the player fell into a hole
extern bool near_sell;         // the player stands at a sell point

// ---- The player ------------------------------------------------------------------
extern int player_health;
extern bool ply_dead;  // the local player has died
extern int PLY_VITALITY;
extern float ply_speed;
extern int ply_potion;
extern int player_type;  // side of the player's units
extern bool player_in_water;
extern bool first_time_playing;
extern bool was_sleeping;
extern int current_file;  // profile slot 0..15, -1 none
// The text being typed in a front-end field ("_" stands for a space) and
// the number of characters typed, which is also the cursor.
extern int cur_letter;
extern char lvl_text[17];

extern int current_char;    // the player's character, 0 in play
extern int CONTROL_SCHEME;  // 0 mouse only, 1 knife by left-click, 2 keyboard movement
// Experience and rank: rank 1..28, the experience needed for the next one,
// unspent skill points.
extern int player_experience, player_exp_level, player_max_health, level_up_points, player_rank;
// Skill levels 0..3.
extern int st_heart, st_fire_rounds, st_gallery, st_regen, st_gas, st_gold, st_exp, st_kill, st_ice;
extern int st_blank, st_footshot, st_headshot;
extern int stat_vitality;  // the heart skill's part of the maximum health

// ---- Play statistics (kept in the profile) -------------------------------------------
extern int player_kill_count, player_death_count, player_knife_count, player_crate_count;
extern int player_walked, player_miles;  // feet, and whole units of 3280 feet
extern int player_soldier_kill_count, player_chief_kill_count, player_mortar_kill_count;
extern int player_dog_kill_count, player_scout_kill_count, player_ss_kill_count;

// ---- The buddy -------------------------------------------------------------------
extern int buddy_rank;      // the buddy's rank, 1 at start
extern int BUDDY_VITALITY;  // the buddy's maximum health
extern int buddy_experience, buddy_exp_level, buddy_level_up_points;
extern int st_buddy_critical, st_buddy_heart, st_buddy_regen, st_buddy_kills;
extern int st_buddy_stat1, st_buddy_stat2, st_buddy_stat3;

// ---- Inventory -------------------------------------------------------------------
// Sixteen slots, four rows of four (slot = row x 4 + column). An empty slot
// holds 0 in all four arrays. A rifle, shotgun or machine gun fills two
// slots of one row (left cell, right cell) that carry the same values.
constexpr int INV_SLOTS = 16;
constexpr int INV_COLUMNS = 4;

extern int player_inv[INV_SLOTS], player_inv_value[INV_SLOTS];
extern int player_inv_value1[INV_SLOTS], player_inv_value2[INV_SLOTS];
// Equipment pointers, slots or -1: the equipped weapon (a right cell, the
// pistol or the grenade stack), the worn helmet, boxers and medal, the gold.
extern int current_weapon, current_helmet, current_boot, current_medal, current_gold;
extern int current_grenade, current_healthkit;
// Counters Calculate_Inventory derives: rounds carried by family (stacks and
// the equipped clip), grenades, health in food and kits.
extern int INV_PISTOL_COUNT, INV_RIFLE_COUNT, INV_SHOTGUN_COUNT, INV_MACHINE_COUNT;
extern int INV_GRENADE_COUNT, INV_HEALTH_COUNT;
// Carried families (has_grenade, once set, stays set: the profile keeps it).
extern bool has_rifle, has_shotgun, has_machine, has_pistol, has_grenade;
extern bool has_rifle_equipped, has_shotgun_equipped, has_machine_equipped, has_pistol_equipped;
extern bool has_grenade_equipped;
extern bool has_crate_equipped;
extern bool has_water;  // the player may swim

// ---- Weapons: stats, reloading, switching ---------------------------------------------
// Stats of the equipped weapon (set by Get_Weapon_Stats(slot, 0)): damage,
// ms between shots, reload ms, clip size, the two special digits.
extern int GUN_FIREPOWER, GUN_FIRERATE, GUN_RELOAD, GUN_CAPACITY, GUN_SPECIAL, GUN_SPECIAL2;
// Weapon specials of the equipped weapon.
extern bool has_armour_piercing, has_double_barrel, has_wideshot, has_stock, has_sight, has_unlimited;
// Reload protocol: reloading runs until ply_reload_timer, next_weapon is 101
// meanwhile; weapon_type is the family the last reload looked at and
// reload_go_ahead whether it found ammunition.
extern bool reloading;
extern int ply_reload_timer;
extern int weapon_type;
extern bool reload_go_ahead;
// Weapon switch: next_weapon (slot, 101 a reload, -1 none) takes effect in two
// steps of the main loop 50 ms apart; switched_weapon marks the first.
extern int next_weapon, next_weapon_timer;
extern bool switched_weapon;
extern int ply_ammo_cur;  // bullets left in the equipped clip

// ---- Items: defaults, pictures, prices, loot, weapon texts ---------------------------------
// Icon glyph pairs of the stat lines (bytes of the game font).
constexpr char ICON_FIREPOWER[] = "\xEE\xE7";
constexpr char ICON_FIRERATE[] = "\xBA\xD1";
constexpr char ICON_RELOAD[] = "\xC8\xD6";
constexpr char ICON_CAPACITY[] = "\xBF\xFA";
constexpr char ICON_SPECIAL[] = "\xDA\xD3";
// Pips of a stat bar: a level owned, a level still to buy, a level the line lacks.
constexpr char PIP_OWNED = '\xED';
constexpr char PIP_OPEN = '\xF1';
constexpr char PIP_NONE = '\xC1';

// ---- Fighting figures, skills and specials -------------------------------------------
extern int PLY_FIREPOWER;        // damage of one of the player's shots
extern int PLY_DEFENSE;          // a quarter of it comes off every hit on the player
extern float stat_fire_defense;  // multiplier of blast damage to the player
extern bool has_thorns;  // barbed armour with its special is worn
extern bool has_firevest_equipped, has_gasmask_equipped;  // the vest or the mask is carried

extern int player_msg_count;  // kills since the player last said something about them
// Where the player fell on a main mission, and that mission: the tent's
// bicycle leads back there while the mission is still in hand.
extern int cycle_episode, cycle_scene, cycle_spawn, cycle_mission;
extern bool activate_bicycle;

// ---- Stats, experience, set-up --------------------------------------------------------
// Extra gold on drops and extra experience (percent), regeneration from a
// worn medal, the helmet's defence.
extern int PLY_GOLD_PERCENT, PLY_XP_PERCENT, PLY_REGENERATE, stat_defense;
