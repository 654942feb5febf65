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
void Turn_On_Torch(int, bool) {}
