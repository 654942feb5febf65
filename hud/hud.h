// HUD and dialogue.
#pragma once

extern bool quit_active;  // a message box is open
extern bool text_select;  // a two-way dialogue choice is on screen

void Hud_Overlays();
