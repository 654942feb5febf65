// HUD and dialogue: the overlays, the message and speech boxes, the life and
// weapon panels. Most services here are placeholders until the HUD is built:
// they do nothing yet.
#pragma once

// ---- Overlays and panels ----------------------------------------------------------
void Hud_Overlays();
void Calculate_Lifebar();
// The portrait of slot 0 (player), 1 (buddy) or 2 (second network player)
// follows unit sprite_id's status.
void Hud_Face_Unit(int sprite_id, int slot);
void Calculate_Bullets();
void Calculate_Bullet_Flash();
void Calculate_Target_Arrow();
void Reset_Hud_Stat();
void Time_conversion();
// Full health of unit loop by its kind and rank (placeholder until the bars
// are built: it answers 0).
int Calculate_TotalScore(int loop);
// Full health of unit index over its health now; 0 when none is left
// (placeholder until the bars are built: it answers 0).
float Calculate_Emybar(int index);
// The tooltip of the item lying under the pointer (placeholder until the
// tooltips are built: it shows nothing).
void Hud_Check();
extern bool on_hud_buttons;  // the pointer is over a HUD button this pass
extern bool radar_on;  // the radar frame hud[3] is shown
extern int hud_target_health, hud_target_health_timer;
extern float health_width;
extern float hud1width, hud1height;

// ---- Messages and dialogue ------------------------------------------------------------
extern bool quit_active;  // a message box is open
extern bool text_select;  // a two-way dialogue choice is on screen
// The speech-bubble box, copied from hud[2] by the HUD layout reader.
extern float message_x, message_y, message_width, message_height;
extern bool msg_fx;        // the flash of a new message runs
extern int msg_fx_timer;   // until then
extern int dialog_active;  // speaker sprite of the speech bubble, -1 none
extern int dialog_timer;   // time the bubble closes
extern int displaying_message;  // -1 none
extern bool start_text;  // the scene's opening line waits for start_timer
extern int start_timer;
extern bool text_active;
extern int old_message;
extern bool msg_left;
extern bool time_hud;               // the clock panel is shown
// Timed deliveries: entry n is set when house n has had its crate.
constexpr int TIME_OBJECTIVES = 5;
extern int time_objective[TIME_OBJECTIVES];
extern bool ply_had_died;  // the next bubbles use the wake-up lines
extern bool played_crate_cutscene;  // the crate briefing has been shown
extern int skip_level_tune, skip_level_shop;
// Places the speech bubble and its text over its speaker (dialog_active);
// closes it at once when the speaking unit is dying.
void Help_Limits();
void Message_Limits();
// Shows speech message `message` (a message_id; any other value shows no
// line) over sprite index (0..749; any other value: no speaker); returns
// message. The same message is not restarted while its bubble is up, and a
// unit does not cut into the player's own remark.
int Display_Message(int index, int message);
// Starts the flash of a new message (placeholder until the HUD bars are
// built: it does nothing).
void Message_Fx();

// ---- Talk screens -------------------------------------------------------------------
// One tick of talk screen talk_type (1..101): the portraits slide in, the
// conversation steps through its lines and choice, then the next scene is
// requested. f_rate: ms since the last tick.
void Display_Front_Message(int talk_type, int f_rate);
extern int decision;    // 3: a choice is pending; 1 accepted, 2 declined
extern int text_queue;  // line counter of the talk screen
extern bool skip_text;  // the talk screen ends its current line at once

// ---- The camera shake the combat code starts --------------------------------------
// Starts a camera shake of kind type; returns type.
int Camera_Shake(int type);
// The shake's end time, its factor and its 25 ms tick (the kind is `shake`).
extern int shaking_counter, shake_counter;
extern float shake_factor;

// ---- Scene change -------------------------------------------------------------------
// Per-scene HUD and dialogue state back to its start.
void Reset_Hud_Scene();
