// The four players of a network game, by number (1..4): each entry names the
// player's own global; a number out of range reads a scratch value.
#pragma once

int& Player_Status(int n);
bool& Player_Active(int n);
int& Player_Kills(int n);
int& Player_Ping_Time(int n);
int& Player_Ping_Age(int n);
float& Player_Display_X(int n);
float& Player_Display_Y(int n);
