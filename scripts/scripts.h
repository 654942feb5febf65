// Scene scripts, missions and bosses.
#pragma once

extern bool lock_player;
extern int current_difficulty;

void Run_Scripts(int f_rate);
void Run_Boss(int f_rate);

// ---- Used by the main tick and the legs ------------------------------------------
extern int has_buddy;             // 2: the buddy comes along
extern int arrow_point;           // sprite the target arrow points to, -1 none
extern bool red_swipe;            // full-screen flash until red_timer
extern int red_timer;
void Calculate_Act();
// ---- Read by the frame drawing ----
extern int swipe_color;  // 1 red, 3 green, 4 white
