// Main loop and front end: the loop's deadlines, the game and play clocks,
// the scene request, the window and its input state, the editor's selection.
// The loop's passes, the main tick's steps, start-up and the test seams live
// in game/game_local.h.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "world/state_game.h"
#include "world/view.h"

// ---- Scene request and modes ------------------------------------------------
// A quit is under way (quitting, done, or asked for from outside: a quit
// signal or the window's close): no further scene change is made.
bool Quit_Pending();
// Prepares a new single-player game (the caller names the first scene) or
// starts a network game (asks for the map introduction).
void Start_Game();

// ---- View and window ---------------------------------------------------------

// Creates the window and its GL context (a refused full screen may fall back
// to a window if the player agrees), then loads the start-up scene. 0 when
// the window or GL fails, after a message box says why; 1 otherwise.
int CreateGLWindow(const char* title, int width, int height, int bits, bool fullscreenflag);
void KillGLWindow();
int InitGL();
void ReSizeGLScene(int width, int height);
// F1: full screen on or off in place; the context and the scene survive.
void Toggle_Fullscreen();
// Applies a video change: the window is made again at the chosen resolution,
// colour depth and full-screen setting (reloading the start-up scene) and the
// settings are saved. When the new window cannot be made, the size that
// worked stays the chosen one and the game ends as a quit does (the loop
// stops; shutdown saves the settings and releases everything); false then.
bool Apply_Video_Change();
void GetDesktopResolution(int& horizontal, int& vertical);

// ---- Editor selection ------------------------------------------------------------
// Writes the scene being edited with the scene writers: the sprite file,
// tile map, points and nodes of episode, scene. False when the tile map
// could not be written; the other writers say so in a message box.
bool Editor_Save_Scene();
// The editor's keys work only in a run started with --editor: F2 .. F8
// pick the edit modes 1 .. 7, F9 goes back to play, Ctrl+S saves the scene.
extern bool editor_allowed;
void Editor_Switch_Keys(bool* keys);

// ---- Front end ---------------------------------------------------------------------
// Talk type of a talk-screen scene, 0 for any other scene.
int Talk_Type_Of(int episode, int scene);

// ---- Scene change ---------------------------------------------------------------
// Per-scene state of the front end and the loop back to its starting values.
void Reset_Game_Scene();
