// Player control, items and inventory.
#pragma once

struct object;

constexpr int INV_SLOTS = 16;
constexpr int ITEM_GRENADE_INV = 29;

extern int player_inv[INV_SLOTS], player_inv_value[INV_SLOTS];
extern int player_inv_value1[INV_SLOTS], player_inv_value2[INV_SLOTS];
extern int current_weapon, current_helmet, current_boot, current_medal, current_gold;
extern int next_weapon, next_weapon_timer;
extern bool reloading;
extern bool player_in_water;
extern bool has_crate_equipped;
extern int on_selected_man;
extern int targeted;
extern bool KEY_FORWARD, KEY_BACKWARD, KEY_LEFTWARD, KEY_RIGHTWARD;
extern int current_file;  // profile slot 0..15, -1 none
extern int player_health;

void Key_Handler(bool* keys, object* display, int f_rate);
void Mouse_Code(int f_rate);
void UpdateMouseCursor();
int Get_Mouse_Row();
void Reload_Gun();
void Scroll_Next_Weapon(int direction);
void Calculate_Inventory();

// ---- Used by unit creation and the main tick's weapon switch ----------------
extern int buddy_rank;      // the buddy's rank, 1 at start
extern int BUDDY_VITALITY;  // the buddy's maximum health
extern bool switched_weapon;  // the first step of a weapon switch is done
extern int ply_ammo_cur;      // bullets left in the equipped clip
extern bool has_shotgun_equipped;
void Calculate_Inventory_Front();
void Calculate_Stats();
// ---- Read by the frame drawing ----
extern int mouse_row_x, mouse_row_y;  // map cell under the mouse
extern bool has_grenade_equipped;
extern bool ply_dead;    // the local player has died
extern int player_type;  // the player's side; -1 before a game starts
