// Shop, upgrades and camp screens.
#pragma once

extern int fireworks;

void Run_Shop(int f_rate, int kind);
void Run_Tent(int f_rate);
void Run_Stats(int f_rate);
void Run_Tunnel(int f_rate);
void Run_Gallery(int f_rate);
void Run_Cards(int f_rate);
void Run_Medals(int f_rate);
void Do_Fireworks(int index);

// ---- Used by the scene road ------------------------------------------------------
// Statistics screen: totals of the game and of the scene running.
extern int scre_srange, temp_srange, scre_murders, temp_murders;
extern int scre_demons_killed, temp_demons_killed, scre_marines_lost, temp_marines_lost;
extern int tent_objects[22];
// Per-scene camp state back to its start; folds the scene's statistics into the totals.
void Reset_Camp_Scene();
