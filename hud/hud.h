// HUD and dialogue.
#pragma once

extern bool quit_active;  // a message box is open
extern bool text_select;  // a two-way dialogue choice is on screen

void Hud_Overlays();

// The speech-bubble box, copied from hud[2] by the HUD layout reader.
extern float message_x, message_y, message_width, message_height;

// ---- Read by the frame drawing ----
extern bool radar_on;  // the radar frame hud[3] is shown
extern bool msg_fx;    // the flash of a new message runs
