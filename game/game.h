// Main loop and front end: the loop's deadlines and phases, the game and
// play clocks, the window and its input state, start-up and shutdown.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// ---- Loop deadlines and stamps (ms on the clock) ----------------------------
extern int Real_Time, Animate_Time, AI_Time, Swap_Time, Key_Time;
extern int Net_Read_Time, Net_Time, Code_Time, Main_Time;
extern int FrameTimer;
extern int Key_Start, Code_Start, Main_Start;
extern int f_rate1;
extern bool done;
extern int last_wparam;  // wParam of the last message taken: the exit code

// ---- Clocks -----------------------------------------------------------------
extern int seconds, minutes, hours;
extern int player_seconds, player_minutes, player_hours;
extern int current_act;
extern int fe_time_selected;

// ---- Scene road and modes ---------------------------------------------------
extern int episode, scene;
extern bool next_scene;
extern int current_spawn;
extern int mode;  // editor mode, 0 in play
extern float fade;
extern bool quitting;
extern int quit_timer;

// ---- Mouse hold, debug text -------------------------------------------------
extern int mouse_held_state;
extern int mouseheld_timer;
extern bool mouseheld;
extern bool fps_counter;

// ---- View and window ---------------------------------------------------------
extern float ZOOM_AMOUNT, org_zoom_factor, zoom_factor;
extern float sc_ratio;
extern int screen_mode;
extern int new_sc_width, new_sc_height;
extern bool fullscreen;
extern int sc_width, sc_height, sc_bits;
extern int client_width, client_height;  // drawable size, kept by WM_SIZE
extern int saved_window_posX, saved_window_posY;
extern int uniqueServerID;
extern const char* const WINDOW_TITLE;

int CreateGLWindow(const char* title, int width, int height, int bits, bool fullscreenflag);
void KillGLWindow();
int InitGL();
void ReSizeGLScene(int width, int height);
void Zoom(float fzoom);
// F1: full screen on or off in place; the context and the scene survive.
void Toggle_Fullscreen();
void Set_Screen_Ratio();
void GetDesktopResolution(int& horizontal, int& vertical);

// ---- Input state -------------------------------------------------------------
extern bool keys[256];
extern bool mouseleft, mouseright, mousemiddle;
extern int mousewheel;
extern float mouseX, mouseY;
extern float real_mouseX, real_mouseY;
extern float hud_mouseX, hud_mouseY;
extern bool mouse_stop;
extern float hud27width, hud27height;

int64_t WndProc(unsigned message, uint64_t wParam, int64_t lParam);
// Called after each keyboard phase: releases of keys it has now seen pressed
// take effect.
void Keys_Seen_By_Keyboard_Phase();

// ---- Editor selection ------------------------------------------------------------
extern int selection;      // selected sprite
extern int pt_selection;   // selected waypoint
extern int nde_selection;  // selected node
extern int mouse_brush;    // tile painted, 0..511

// ---- Loop ---------------------------------------------------------------------
// Up to this many window messages are handled per pass before the phases run.
constexpr int MESSAGE_BATCH = 32;

void Loop_Init_Deadlines();
// One pass: messages (bounded batch), then every due phase. Returns the ms
// until the nearest deadline (0 when a phase may be due at once).
int Main_Loop_Pass();
// Runs passes until done, sleeping while nothing is due.
void Main_Loop();
// The phases that run on a pass without messages, in their order.
void Run_Phases();
void Game_Clock_Phase(int now);
void Main_Tick_Body();
// Test seam: called with the phase number (1..14) each time a phase runs.
void Loop_Set_Phase_Trace(void (*trace)(int phase));

// Main tick upkeep between the boss step and the scene change.
void Main_Tick_Upkeep(int f_rate);
// Scene change step: fade-out, death scene, LoadScene.
void Scene_Change(int f_rate);
// Front end steps of the main tick.
void Editor_Tile_Painting();
void New_Game_Flash();  // while new_game is set
void Front_End_Pass(int f_rate);
void Editor_Click_Selection();
void Scene_Countdown(int f_rate);
void Talk_Screen_Dispatch(int f_rate);
void Dialogue_Text(int f_rate);
// When the tick runs them: the front-end pass in play on a front-end screen
// with no change pending and no message box; talk screens on a fully faded-in
// front-end screen of episode 1 or 4; the dialogue text in play in walk and
// world mode and on front-end statistics screens.
bool Front_End_Pass_Due();
bool Talk_Screen_Due();
bool Dialogue_Text_Due();
// Test seam: called with the name of each traced step the tick runs.
void Tick_Set_Call_Trace(void (*trace)(const char* call));

// ---- Start-up and shutdown -------------------------------------------------
int Game_Startup();
int Game_Shutdown();
void Loading_Step(int k);

// ---- Random numbers ----------------------------------------------------------
// One game-wide generator behind every random choice; tests seed it.
constexpr int GAME_RAND_MAX = 32767;
void Game_Srand(unsigned seed);
int Game_Rand();  // 0..GAME_RAND_MAX

// ---- Scene change and game start ------------------------------------------------
extern int c_fade_out;  // fade-out speed of the pending change, 0 cuts
extern bool new_game, cutscene;
// Prepares a new single-player game (the caller names the first scene) or
// starts a network game (asks for the map introduction).
void Start_Game();
// Per-scene state of the front end and the loop back to its starting values.
void Reset_Game_Scene();

// Front-end choice of the network map (0..7), read by the texture list.
extern int map_selected;

// ---- Main tick upkeep state ----------------------------------------------------
// Deathmatch scoreboard: per rank the best kill count and its player (1..4).
extern int best_yet[4], best_player[4];
extern bool check_p1, check_p2, check_p3, check_p4;
extern char test_string_value[32];
extern int ping_times_delay;  // next network-silence measurement
// The weapon panel's shown and lowered y (from the HUD layout).
extern float bullet_start_y, bullet_bottom_y;
extern bool arrow_flash;
extern int arrow_flash_timer;
extern int inventory_timer;
extern bool update_title;  // the title music must take the new music volume
// Start-of-scene fade, set by the scene loader.

// Start-of-scene fade, set by the scene loader (fade_in: scene/scene.h).
extern int c_fade_in;   // speed, 0 when no fade-in runs
extern float cos_fade;  // easing angle (radians)
extern int fade_timer;  // end of the black hold of a scene without fade-in
// Test seam: called with the name of each neighbouring service the upkeep is
// about to call (camp screens, HUD, inventory).
void Upkeep_Set_Call_Trace(void (*trace)(const char* call));
// ---- Read by the frame drawing (owned by the loop, front end and editor) ----
extern int fe_radar_selected;  // network radar setting 0..5

