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
