// Inside the main loop (and its tests and benchmarks): the loop's passes, the
// main tick's steps and state, start-up and shutdown, and the test seams.
#pragma once

#include "game/game.h"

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

// The window procedure: one message into the input state and the window.
int64_t WndProc(unsigned message, uint64_t wParam, int64_t lParam);
// Called after each keyboard phase: releases of keys it has now seen pressed
// take effect.
void Keys_Seen_By_Keyboard_Phase();
// Before a main tick: a pointer resting while the view changed under it (a
// new scene's camera and zoom, a screen's glide) is read again where the
// window last saw it, so a button under it takes the first click.
void Pointer_Follows_View();
// Test seam: no pointer seen yet (the world pointer is left as it is set).
void Pointer_Forget();
// After a main tick: the left press it saw may be released now; a menu that
// is still fading in keeps an unseen click for when it takes clicks.
void Click_Seen_By_Main_Tick(bool menu_fading_in);

// ---- Main tick steps ------------------------------------------------------------
// Main tick upkeep between the boss step and the scene change.
void Main_Tick_Upkeep(int f_rate);
// Scene change step: fade-out, death scene, LoadScene.
void Scene_Change(int f_rate);
// Front end steps of the main tick. The dialogue text step says the scene's
// opening line.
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

// Deathmatch scoreboard: per rank the best kill count and its player (1..4).
extern int best_yet[4], best_player[4];
extern bool check_p1, check_p2, check_p3, check_p4;
extern char test_string_value[32];
extern int ping_times_delay;  // next network-silence measurement
// The scene's multi-line text: a revealed line stays up until
// text_line_timer; text_lines_done once its last line has gone.
extern int text_line_timer;
extern bool text_lines_done;
// The deadline the scene line's speech bubble was given; 0 none.
extern int text_line_bubble;
// One tick of the scene's multi-line text: reveals one more character of the
// line on screen, then, once it has been up long enough to read, starts the
// next step; after the last step the text ends and the slot is cleared.
void Scene_Text_Lines(int now);
// Test seam: called with the name of each neighbouring service the upkeep is
// about to call (camp screens, HUD, inventory).
void Upkeep_Set_Call_Trace(void (*trace)(const char* call));

// ---- Start-up and shutdown -------------------------------------------------
// Start-up's result: the loop may run, or the process ends with exit code 0
// (the window could not be made) or 1 (another copy runs in this directory).
enum startup_result { STARTUP_OK, STARTUP_NO_WINDOW, STARTUP_REFUSED };
startup_result Game_Startup();
// The exit code of a start-up that did not reach the loop.
int Startup_Exit_Code(startup_result result);
int Game_Shutdown();
void Loading_Step(int k);
// Seeds the game's random draws once for the run, from a source that differs
// between runs (tests seed them by hand with Game_Srand), and draws this
// copy's network game id.
void Seed_Random_Draws();
// What a second copy is told before it ends.
extern const char* const ALREADY_RUNNING_TEXT;
// The exit code of a game ended by a termination signal whose slot could not
// be saved.
constexpr int EXIT_PROGRESS_LOST = 1;

// ---- Scene editor ------------------------------------------------------------------
// Tile painting (Editor_Tile_Painting, tiling mode) and click selection
// (Editor_Click_Selection, modes 1 to 4) are the tick's editor steps above.
// The tiling brush's copy buffer: one entry per cell of the 8 x 8 square.
constexpr int BRUSH_COPY_CELLS = 64;
extern int mouse_copied[BRUSH_COPY_CELLS], mouse_set_copied[BRUSH_COPY_CELLS];
// The sprite the click selection hands to `selection` (kept for the whole run).
extern int selection_candidate;
