// The sound bank, one-shot triggers, ambient loops and music.
#pragma once

extern int end_sfx;  // title music state

// Opens the audio device (once) and reports a failure once.
void Sound_Open_Device();
// Opens sound bank group k (0..7) between the loading steps.
void Sound_Open_Bank_Group(int k);
// The audio phase of the main tick: music, then triggers and loops.
void Play_Music();
void Play_Sounds();
// Releases the bank and the device at exit.
void Sound_Release();

// ---- Triggers and volume used by units, legs and the main tick ------------------
extern bool drown_sfx, evil_laugh_sfx, water_sfx, spark_sfx, ladder_sfx, swim_sfx;
extern bool footstep_sfx, softstep_sfx, hardstep_sfx, mudstep_sfx, grassstep_sfx;
extern float music_volume;  // 0..1
// Gives the title music stream a new volume at once.
void Title_Music_Volume(float volume);
