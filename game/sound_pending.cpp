// The sound bank is still to be built; the loop calls these already.
#include "game/sound.h"

int end_sfx = 0;

void Sound_Open_Device() {}
void Sound_Open_Bank_Group(int) {}
void Play_Music() {}
void Play_Sounds() {}
void Sound_Release() {}

float music_volume = 1.0f;
void Title_Music_Volume(float) {}
