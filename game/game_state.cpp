/*
 * Defines the main loop's shared globals with their starting values. They cover the phase
 * deadlines and start times, the game and play clocks, and the scene request and fade. They also
 * hold the window size and zoom, the keyboard and mouse state, the editor's selection, and the
 * front end's option picks.
 */
#include "game/game_local.h"

int Real_Time = 0, Animate_Time = 0, AI_Time = 0, Swap_Time = 0, Key_Time = 0;
int Net_Read_Time = 0, Net_Time = 0, Code_Time = 0, Main_Time = 0;
int FrameTimer = 0;
int Key_Start = 0, Code_Start = 0, Main_Start = 0;
int f_rate1 = 0;
bool done = false;
int last_wparam = 0;

int seconds = 0, minutes = 0, hours = 0;
int player_seconds = 0, player_minutes = 0, player_hours = 0;
int current_act = 1;
int fe_time_selected = 0;

// The run starts at episode 10, scene 0.
int episode = 10, scene = 0;
bool next_scene = false;
int current_spawn = 0;
int mode = 0;
// A fade of 1.0 already meets the 0.7 threshold that the front-end element loop requires.
float fade = 1.0f;
bool quitting = false;
int quit_timer = 0;
// The buffer holds up to PLAYER_NAME_MAX characters plus the terminator.
char player_name[PLAYER_NAME_MAX + 1];
int current_new_game = 0;

int mouse_held_state = 0;
int mouseheld_timer = 0;
bool mouseheld = false;
bool fps_counter = false;

float ZOOM_AMOUNT = 1.0f, org_zoom_factor = 1.0f, zoom_factor = 1.0f;
// 0.75 matches the default 768 / 1024 screen size.
float sc_ratio = 0.75f;
int screen_mode = 0;
int new_sc_width = 1024, new_sc_height = 768;
bool fullscreen = false;
int sc_width = 1024, sc_height = 768, sc_bits = 32;
int client_width = 1024, client_height = 768;
int saved_window_posX = 0, saved_window_posY = 0;
int sc_render_rate = 1;
int uniqueServerID = -1;
// "Kestrove" and the trade-mark sign, in UTF-8.
const char* const WINDOW_TITLE = "Kestrove\xE2\x84\xA2";

// There is one flag for each key code from 0 to 255.
bool keys[256];
bool mouseleft = false, mouseright = false, mousemiddle = false;
int mousewheel = 0;
float mouseX = 0, mouseY = 0;
float real_mouseX = 0, real_mouseY = 0;
float hud_mouseX = 0, hud_mouseY = 0;
bool mouse_stop = true;
float hud27width = 0, hud27height = 0;

int selection = 0;
int pt_selection = 0;
int nde_selection = 0;
int mouse_brush = 0;

int map_selected = 0;
// Radar starts on option 1, while map, time, weapons and kills start on 0; Front_Option_Selected
// compares each element's value against these.
int fe_radar_selected = 1;
int fe_kills_selected = 0;
int network_selected = 0;
