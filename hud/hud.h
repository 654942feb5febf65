// HUD and dialogue.
#pragma once

extern bool quit_active;  // a message box is open
extern bool text_select;  // a two-way dialogue choice is on screen

void Hud_Overlays();

// ---- Read by the frame drawing ----
extern bool radar_on;  // the radar frame hud[3] is shown
extern bool msg_fx;    // the flash of a new message runs
