// Player control, items and inventory. Most services here are placeholders
// until the player code is built: they do nothing yet.
#pragma once

struct object;

// ---- Control ---------------------------------------------------------------------
// The keyboard phase over the held-key table key_table.
void Key_Handler(bool* key_table, object* display, int f_rate);
void Mouse_Code(int f_rate);
void UpdateMouseCursor();
int Get_Mouse_Row();
extern int mouse_row_x, mouse_row_y;  // map cell under the mouse
extern bool KEY_FORWARD, KEY_BACKWARD, KEY_LEFTWARD, KEY_RIGHTWARD;
extern int on_selected_man;
extern int targeted;
extern int ply_pickup_target, pkp_msg_target;  // Fx indices, -1 none
extern float ply_accel;     // the keyboard walking ramp, 0..1
extern bool throw_grenade;  // a grenade throw is requested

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
extern int cur_letter;
extern char lvl_text[17];
void Init_Player();
void Calculate_Stats();

// ---- The buddy -------------------------------------------------------------------
extern int buddy_rank;      // the buddy's rank, 1 at start
extern int BUDDY_VITALITY;  // the buddy's maximum health

// ---- Inventory and weapons -------------------------------------------------------
constexpr int INV_SLOTS = 16;

extern int player_inv[INV_SLOTS], player_inv_value[INV_SLOTS];
extern int player_inv_value1[INV_SLOTS], player_inv_value2[INV_SLOTS];
extern int current_weapon, current_helmet, current_boot, current_medal, current_gold;
extern int next_weapon, next_weapon_timer;
extern bool reloading;
extern bool switched_weapon;  // the first step of a weapon switch is done
extern int ply_ammo_cur;      // bullets left in the equipped clip
extern bool has_crate_equipped, has_shotgun_equipped, has_grenade_equipped;
extern bool has_armour_piercing;
extern bool has_grenade, has_pistol, has_water;
void Reload_Gun();
// Sprite loop takes pickup Fx[the_item] when close enough (placeholder until
// the items are built: it does nothing).
void Pickup_Check(int loop, int the_item, int type);
void Scroll_Next_Weapon(int direction);
void Calculate_Inventory();
void Calculate_Inventory_Front();
int Generate_Item(int type, int rank);

// ---- Scene change ----------------------------------------------------------------
// Per-scene player state (movement, aiming, weapon switch) back to its start.
void Reset_Player_Scene();
