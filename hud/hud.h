// HUD and dialogue: the overlays, the message and speech boxes, the life and
// weapon panels, the tooltips and the HUD inventory.
#pragma once

// ---- Overlays and panels ----------------------------------------------------------
// One pass of the HUD's reaction to the mouse (once per main tick): exit
// labels, quit and stats buttons, the confirmation box and its volume
// sliders, bar and portrait tooltips, food dropped on the portrait, item
// tooltips, then the inventory (highlight, use, equip, drag and drop).
void Hud_Overlays();
// Player and buddy health bars (hud[5], hud[38]) from their health; a
// player above PLY_VITALITY is cut down to it.
void Calculate_Lifebar();
// The portrait of slot 0 (player), 1 (buddy) or 2 (second network player)
// follows unit sprite_id's status.
void Hud_Face_Unit(int sprite_id, int slot);
// The ammunition display hud[7..10] of the equipped weapon's clip.
void Calculate_Bullets();
// The low-ammunition blink (bullet_alpha); every walk-mode tick.
void Calculate_Bullet_Flash();
// The arrow hud[56] toward arrow_point on a circle around the view centre.
void Calculate_Target_Arrow();
void Reset_Hud_Stat();  // does nothing
void Time_conversion();  // does nothing
// Full health of unit loop by its kind and rank (0 for no unit).
int Calculate_TotalScore(int loop);
// Full health of unit index over its health now; 0 when none is left. Sets
// the row of the target bar's fill hud[45].
float Calculate_Emybar(int index);
// Tooltips of the items lying in the level under the pointer, then places
// the tooltip box.
void Hud_Check();
// The ammunition display's blink: its alpha, whether the family is low, the
// phase and the time of the next step.
extern float bullet_alpha;
extern bool flash_bullets, bullet_flash;
extern int bullet_flash_timer;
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
// The row of the shared HUD sheet that holds the tooltip box's second look,
// the one the shop and the file select show.
constexpr int TOOLTIP_SECOND_LOOK_ROW = 20;
// Places the tooltip caption counter[5] (at the mouse, msg_left: further
// right, or over the pickup pkp_msg_target) and sizes the box hud[6] by the
// caption's line code; an empty caption hides the box.
void Message_Limits();
// Shows speech message `message` (a message_id; any other value shows no
// line) over sprite index (0..749; any other value: no speaker); returns
// message. The same message is not restarted while its bubble is up, and a
// unit does not cut into the player's own remark.
int Display_Message(int index, int message);
// Starts the 50 ms flash of a new message.
void Message_Fx();

// ---- Scene text lines -------------------------------------------------------------------
// Starts step temp_txt_cur of the scene's multi-line text temp_text_id in
// counter[4] (a choice line fills counter[4] and counter[5] and sets
// text_select). overwrite cuts off a line on screen. time and text_type are
// not used.
void DisplayText(int time, int temp_text_id, int temp_txt_cur, bool overwrite, int text_type);
// The multi-line text starts at its first step next time.
void Text_end();
extern int text_id, txt_cur;       // the multi-line text shown and its step
extern bool scroll_txt_active;     // a line is being revealed
extern int scroll_index, scroll_length;  // characters revealed, characters of the line

// ---- Talk screens -------------------------------------------------------------------
// One tick of talk screen talk_type (1..101): the portraits slide in, the
// conversation steps through its lines and choice, then the next scene is
// requested. f_rate: ms since the last tick.
void Display_Front_Message(int talk_type, int f_rate);
extern int decision;    // 3: a choice is pending; 1 accepted, 2 declined
extern int text_queue;  // line counter of the talk screen
extern bool skip_text;  // the talk screen ends its current line at once
// The camp of the current act: episode 2 scene 0, 3, 10 or 11 for acts 1..4.
int Camp_Scene();

// ---- The camera shake the combat code starts --------------------------------------
// Records a camera shake of kind type (1, 2: 200 ms; 6: 10 s, never timed
// out); returns type.
int Camera_Shake(int type);
// The shake's end time, its factor and its 25 ms tick (the kind is `shake`).
extern int shaking_counter, shake_counter;
extern float shake_factor;

// ---- Scene change -------------------------------------------------------------------
// Per-scene HUD and dialogue state back to its start.
void Reset_Hud_Scene();
