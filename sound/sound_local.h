// Inside the sound folder (and its tests): the audio layer in use, the bank's
// open handles, the turn counters and the cross-fade.
#pragma once

#include "sound/sound.h"

// ---- Handles ---------------------------------------------------------------------------

// The audio layer's handle behind a bank id; -1 when empty (not open, or
// its file was missing or broken, or id outside the bank).
int Sound_Handle(int id);
// Audio-layer handle per bank id, -1 when empty.
extern int sound_handles[snd::SOUND_COUNT];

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

// The audio phase runs only in game modes 2 to 5.
bool Audio_Phase_Runs();

// ---- Music ---------------------------------------------------------------------------

// The state int of a track number, nullptr for NON and numbers without one.
int* Music_State_Of(int track);
extern bool music_fade;     // a cross-fade runs
extern int music_timer;     // next fade step (ms on the clock)
extern float fade_increment, fade_in_volume, fade_out_volume;
extern float temp_music_volume;  // the music volume kept across a scene change

// Start of a load: the cross-fade restarts from the current music, the
// current track becomes old_song and every track is asked to stop.
void Music_Hand_Over_Begin();

// ---- Triggers ------------------------------------------------------------------------

// Turn counters: the position in the row that plays next.
extern int destroy_sfx_counter, mgun_sfx_counter, swim_sfx_counter, gargle_sfx_counter;
extern int splash_sfx_counter, wound_sfx_counter, type_sfx_counter, promo_sfx_counter;
extern int tank_sfx_counter, clank_sfx_counter, step_sfx_counter;
extern int footstep_counter, softstep_counter, mudstep_counter, hardstep_counter, grassstep_counter;

// Clears the pending sound requests of the leaving scene: every one-shot
// trigger but click_sfx and switch_n_sfx, tank1_sfx, stop_siren and the
// splash and wound counters; teddy_roar_sfx is parked at 3.
void Sound_Scene_Reset();

// ---- Test seam -------------------------------------------------------------------------

// The audio layer as the bank sees it; tests swap in a recording fake.
struct sound_backend {
    bool (*open_device)();
    void (*close_device)();
    int (*open_effect)(const char* path, int playback);  // AUDIO_SINGLE / AUDIO_MULTIPLE
    int (*open_stream)(const char* path);
    void (*close_effect)(int);
    void (*close_stream)(int);
    void (*effect_play)(int);
    void (*effect_stop)(int);
    void (*effect_volume)(int, float);
    void (*effect_pan)(int, float);
    void (*stream_play)(int);
    void (*stream_stop)(int);
    void (*stream_rewind)(int);
    bool (*stream_playing)(int);
    void (*stream_volume)(int, float);
    void (*stream_repeat)(int, bool);
    void (*update)();
};
// nullptr restores the platform's audio layer.
void Sound_Set_Backend(const sound_backend* backend);
// The backend the bank plays through (the platform's, or a test's fake).
const sound_backend& Sound_Audio();
