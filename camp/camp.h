// Shop, upgrades and camp screens. The screens are placeholders until the camp
// is built: they do nothing yet.
#pragma once

// ---- Screens ----------------------------------------------------------------------
void Run_Shop(int f_rate, int kind);
void Run_Tent(int f_rate);
void Run_Stats(int f_rate);
void Run_Tunnel(int f_rate);
void Run_Gallery(int f_rate);
void Run_Cards(int f_rate);
void Run_Medals(int f_rate);
extern int fireworks;  // the sprite fireworks run around, -1 none
// Fireworks around sprite index (the placeholder only ends them: fireworks -1).
void Do_Fireworks(int index);

// ---- Statistics and the tent ------------------------------------------------------
// Statistics screen: totals of the game and of the scene running.
extern int scre_srange, temp_srange, scre_murders, temp_murders;
extern int scre_demons_killed, temp_demons_killed, scre_marines_lost, temp_marines_lost;
extern int tent_objects[22];
extern int bottle_count;  // bottles broken in the supplies level

// ---- Scene change -----------------------------------------------------------------
// Per-scene camp state back to its start; folds the scene's statistics into the totals.
void Reset_Camp_Scene();
