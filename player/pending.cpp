// Services of this subsystem whose real bodies are still to be built.
#include "game/game.h"
#include "platform/keys.h"
#include "player/player.h"

void Key_Handler(bool* key_table, object*, int) {
    // Until the keyboard logic lands: F1 switches full screen in place and
    // Escape leaves the game.
    if (key_table[VK_F1]) {
        key_table[VK_F1] = false;
        Toggle_Fullscreen();
    }
    if (key_table[VK_ESCAPE]) {
        key_table[VK_ESCAPE] = false;
        quitting = true;
        quit_timer = TimerNow() + 100;
    }
}
void Mouse_Code(int) {}
void UpdateMouseCursor() {}
int Get_Mouse_Row() { return 0; }
void Reload_Gun() {}
void Scroll_Next_Weapon(int) {}
void Calculate_Inventory() {}

bool ply_dead = false;
int PLY_VITALITY = 60;
float ply_speed = 0;
int ply_potion = 0;
int player_type = 0;
bool has_grenade = false, has_pistol = false, has_water = false;
bool first_time_playing = false;
bool was_sleeping = false;
void Init_Player() {}
int Generate_Item(int, int) { return 0; }

int buddy_rank = 1;
int BUDDY_VITALITY = 0;
bool switched_weapon = false;
int ply_ammo_cur = 0;
bool has_shotgun_equipped = false;
void Calculate_Inventory_Front() {}
void Calculate_Stats() {}
int mouse_row_x = 0, mouse_row_y = 0;
bool has_grenade_equipped = false;
int ply_pickup_target = -1, pkp_msg_target = -1;
bool has_armour_piercing = false;
int cur_letter = 0;
char lvl_text[17];
