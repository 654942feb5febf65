// The game's state: the loop's clocks and deadlines, the scene request, the
// window, the input, the front end's choices and the random generator.
// The rules that work on it are declared in game/game.h.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// ---- Loop deadlines and stamps (ms on the clock) ----------------------------
extern int Real_Time, Animate_Time, AI_Time, Swap_Time, Key_Time;
extern int Net_Read_Time, Net_Time, Code_Time, Main_Time;
extern int FrameTimer;
extern int Key_Start, Code_Start, Main_Start;
extern int f_rate1;
extern bool done;        // the loop ends after this pass
extern int last_wparam;  // wParam of the last message taken: the exit code

// ---- Clocks -----------------------------------------------------------------
extern int seconds, minutes, hours;  // the in-game clock
extern int player_seconds, player_minutes, player_hours;  // play time of the profile
extern int current_act;
extern int fe_time_selected;

// ---- Scene request and modes ------------------------------------------------
// A scene change is asked for by setting episode, scene (and current_spawn)
// and next_scene = true; the main tick's scene change step carries it out.
extern int episode, scene;
extern bool next_scene;
extern int current_spawn;  // spawn point of the request, -1 the default
extern int mode;           // editor mode, 0 in play
extern float fade;         // screen brightness 0..1 during a fade
extern bool quitting;      // quit requested; the game ends at quit_timer
extern int quit_timer;
extern int c_fade_out;  // fade-out speed of the pending change, 0 cuts
extern bool new_game, cutscene;
// The profile: the player's typed name (one word, "_" for a space) and
// whether the chosen slot starts a new game (1) or continues its save (0).
constexpr int PLAYER_NAME_MAX = 15;
extern char player_name[PLAYER_NAME_MAX + 1];
extern int current_new_game;
// Start-of-scene fade, set by the scene loader (fade_in: scene/scene.h).
extern int c_fade_in;   // speed, 0 when no fade-in runs
extern float cos_fade;  // easing angle (radians)
extern int fade_timer;  // end of the black hold of a scene without fade-in

// ---- View and window ---------------------------------------------------------
extern float ZOOM_AMOUNT, org_zoom_factor, zoom_factor;  // zoom_factor: half the visible width
extern float sc_ratio;                                   // window height over width
extern int screen_mode;
extern int new_sc_width, new_sc_height;
extern bool fullscreen;
extern int sc_width, sc_height, sc_bits;
extern int client_width, client_height;  // drawable size, kept by WM_SIZE
extern int saved_window_posX, saved_window_posY;
extern int sc_render_rate;  // kept in the settings file; nothing else reads it
extern int uniqueServerID;
extern const char* const WINDOW_TITLE;

// ---- Input state -------------------------------------------------------------
extern bool keys[256];  // held keys by virtual-key code
extern bool mouseleft, mouseright, mousemiddle;
extern int mousewheel;
extern float mouseX, mouseY;          // in world units
extern float real_mouseX, real_mouseY;
extern float hud_mouseX, hud_mouseY;  // in HUD units
extern bool mouse_stop;
extern float hud27width, hud27height;
// Mouse hold: mouseheld once the left button stays down for 600 ms.
extern int mouse_held_state;
extern int mouseheld_timer;
extern bool mouseheld;
extern bool fps_counter;  // the frame rate is shown

// ---- Editor selection ------------------------------------------------------------
extern int selection;      // selected sprite
extern int pt_selection;   // selected waypoint
extern int nde_selection;  // selected node
extern int mouse_brush;    // tile painted, 0..511
extern int mouse_brush_size;  // brush square: 0 one cell, 1 2x2, 2 4x4, 3 8x8
extern bool mouse_copy;       // the tile brush copies (left) and pastes (right)

// ---- Front end ---------------------------------------------------------------------
// Menus are front-mode scenes whose buttons are scene sprites with a
// frontend_kind in `type`; the main tick's front-end pass hovers,
// highlights and clicks them.
extern int map_selected;       // network map 0..7, read by the texture list
extern int fe_radar_selected;  // network radar setting 0..5
extern int fe_weapons_selected;  // network weapons option 0..5
extern int fe_kills_selected;  // network kill-limit option 0..5
extern int network_selected;   // network menu choice: 0 none, 1 host, 2 join
extern bool update_title;      // the title music must take the new music volume
constexpr int MENU_ITEM_NONE = 99;  // menu_item when nothing is hovered
extern int menu_item;  // sprite under the mouse this pass, MENU_ITEM_NONE for none
extern int m_check;    // element whose hover label was written last, -1 none
// Save slots: the chosen FILE element (-1 none), the enable flags of the
// create and delete buttons, and the slot whose deletion awaits its answer.
extern int file_selected;
extern bool create_file, delete_file;
extern int file_to_delete;
extern int character_selected;  // 20 once the rifleman is chosen, -1 none
// Options: unsaved changes, a changed video mode, the options box is open.
extern bool create_option, changed_video, in_options;
// The new-game flash of the fixed-profile load.
extern int new_game_timer, flash_timer;
// Text entry: the field has the keyboard; the most characters it takes; the
// cursor blink; the text is all spaces; the confirm button is enabled.
extern bool text_selected;
extern int input_cap;
extern int text_cursor_timer;
extern bool text_cursor_flash;
extern bool is_blank;
extern bool create_char;
constexpr int NAME_CAP = 7, ADDRESS_CAP = 16;
// The maker's site the web-page buttons open pages of.
extern const char* const MAKER_SITE;
// Scene countdown and talk screens.
extern int game_timer;  // next one-second step of the countdown
extern int talk_type;   // the conversation the running talk screen shows
extern bool arrow_flash;       // the target arrow and map marks blink on
extern int arrow_flash_timer;
extern int inventory_timer;
// The weapon panel's shown and lowered y (from the HUD layout).
extern float bullet_start_y, bullet_bottom_y;

// ---- Random numbers ----------------------------------------------------------
// One game-wide generator behind every random choice; tests seed it.
constexpr int GAME_RAND_MAX = 32767;
void Game_Srand(unsigned seed);
int Game_Rand();  // 0..GAME_RAND_MAX
