/*
 * Holds the HUD's shared state at rest values (false, 0 or -1). It covers dialog and quit flags,
 * message box geometry and timers, health-target and shake counters, and the hud_calls table.
 */
#include "hud/hud.h"
#include "hud/hud_calls.h"

bool quit_active = false;
bool text_select = false;

float message_x = 0, message_y = 0, message_width = 0, message_height = 0;
bool msg_fx = false;
bool ply_had_died = false;
// time_objective has static storage, so it starts zeroed.
int time_objective[TIME_OBJECTIVES];
int msg_fx_timer = 0;
int dialog_active = -1;
int dialog_timer = 0;
int displaying_message = -1;
bool radar_on = false;
bool start_text = false;
int start_timer = 0;
bool text_active = false;
int old_message = -1;
int hud_target_health = 0, hud_target_health_timer = 0;
float health_width = 0;
bool msg_left = false;
int decision = 0;
int text_queue = 0;
bool skip_text = false;
bool time_hud = false;
bool played_crate_cutscene = false;
int skip_level_tune = 0, skip_level_shop = 0;
float hud1width = 0, hud1height = 0;
bool on_hud_buttons = false;
int shaking_counter = 0, shake_counter = 0;
float shake_factor = 0;

// Default-built, so each entry starts as the matching call in hud_wired. Tests may swap entries.
hud_services hud_calls;
