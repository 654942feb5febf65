// Scene scripts, missions and bosses.
#pragma once

extern bool lock_player;
extern int current_difficulty;

void Run_Scripts(int f_rate);
void Run_Boss(int f_rate);

// ---- Read by the frame drawing ----
extern bool red_swipe;   // full-screen colour flash
extern int swipe_color;  // 1 red, 3 green, 4 white
