// The HUD's state: the panels, the bars and the talk on screen.
// The rules that work on it are declared in hud/hud.h.
#pragma once

// ---- Overlays and panels ----------------------------------------------------------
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
// The row of the shared HUD sheet that holds the tooltip box's second look,
// the one the shop and the file select show.
constexpr int TOOLTIP_SECOND_LOOK_ROW = 20;

// ---- Scene text lines -------------------------------------------------------------------
extern int text_id, txt_cur;       // the multi-line text shown and its step
extern bool scroll_txt_active;     // a line is being revealed
extern int scroll_index, scroll_length;  // characters revealed, characters of the line

// ---- Talk screens -------------------------------------------------------------------
extern int decision;    // 3: a choice is pending; 1 accepted, 2 declined
extern int text_queue;  // line counter of the talk screen
extern bool skip_text;  // the talk screen ends its current line at once

// ---- The camera shake the combat code starts --------------------------------------
// The shake's end time, its factor and its 25 ms tick (the kind is `shake`).
extern int shaking_counter, shake_counter;
extern float shake_factor;
