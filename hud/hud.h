// HUD and dialogue.
#pragma once

extern bool quit_active;  // a message box is open
extern bool text_select;  // a two-way dialogue choice is on screen

void Hud_Overlays();

// The speech-bubble box, copied from hud[2] by the HUD layout reader.
extern float message_x, message_y, message_width, message_height;

// ---- Used by the main tick and the unit animation ------------------------------
extern bool msg_fx;        // the flash of a new message runs
extern int msg_fx_timer;   // until then
extern int dialog_active;  // speaker sprite of the speech bubble, -1 none
extern int dialog_timer;   // time the bubble closes
extern int displaying_message;  // -1 none
void Calculate_Lifebar();
void Hud_Face_Unit(int sprite_id, int slot);
void Calculate_Bullets();
void Calculate_Bullet_Flash();
void Calculate_Target_Arrow();
void Help_Limits();
void Message_Limits();
// ---- Read by the frame drawing ----
extern bool radar_on;  // the radar frame hud[3] is shown

// ---- Used by the scene road ------------------------------------------------------
extern bool start_text;  // the scene's opening line waits for start_timer
extern int start_timer;
extern bool text_active;
extern int old_message;
extern int hud_target_health, hud_target_health_timer;
extern float health_width;
extern bool msg_left;
extern float hud1width, hud1height;
void Reset_Hud_Stat();
void Time_conversion();
// Per-scene HUD and dialogue state back to its start.
void Reset_Hud_Scene();
