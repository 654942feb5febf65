// Shared by the sound files of game/: the audio layer in use and the bank's
// open handles.
#pragma once

#include "game/sound.h"

// The backend the bank plays through (the platform's, or a test's fake).
const sound_backend& Sound_Audio();
// Audio-layer handle per bank id, -1 when empty.
extern int sound_handles[snd::SOUND_COUNT];
// The audio phase runs only in game modes 2 to 5.
bool Audio_Phase_Runs();

inline bool Sound_Is_Stream(int id) {
    return sound_bank[id].kind == SOUND_MUSIC || sound_bank[id].kind == SOUND_AMBIENT;
}

// Operations on bank ids; an empty handle makes each one do nothing.
void Fx_Play(int id);
void Fx_Stop(int id);
void Fx_Volume(int id, float volume);
void Fx_Pan(int id, float pan);
void Stream_Play(int id);
void Stream_Stop(int id);
void Stream_Rewind(int id);
bool Stream_Playing(int id);
void Stream_Volume(int id, float volume);
void Stream_Repeat(int id, bool on);
