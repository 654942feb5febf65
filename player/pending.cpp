// Services of this subsystem whose real bodies are still to be built.
#include "game/game.h"
#include "platform/keys.h"
#include "player/player.h"

void Key_Handler(bool* key_table, object*, int) {
    Key_Text_Entry(key_table, Platform_Caps_Lock());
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

void Init_Player() {}
int Generate_Item(int, int) { return 0; }

void Calculate_Inventory_Front() {}
void Calculate_Stats() {}
void Pickup_Check(int, int, int) {}
void Reset_Specials() {}
void Reset_Helmets() {}

void Calculate_Exp(int, int) {}
void Calculate_Health(int, bool, int) {}
void Spawn_Pickup(int, int) {}
bool Has_This_Item(int, int) { return false; }
bool Calculate_Item(int, int, int, int, int) { return false; }
int Calculate_Anim(int, int, int) { return 0; }
void Turn_On_Torch(int, bool) {}
