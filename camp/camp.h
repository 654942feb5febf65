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
