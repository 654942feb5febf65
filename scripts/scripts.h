// Scene scripts, missions and bosses.
#pragma once

extern bool lock_player;
extern int current_difficulty;

void Run_Scripts(int f_rate);
void Run_Boss(int f_rate);
