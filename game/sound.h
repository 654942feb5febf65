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

// ---- Music states and ambient flags the scene loader sets ---------------------
// Track states: 0 idle, 1 start, 2 playing, 3 stop, 4 restart, 5 fade in,
// 6 fade out, 7 stop and rewind.
enum { MUSIC_IDLE = 0, MUSIC_START = 1, MUSIC_PLAYING = 2, MUSIC_STOP = 3, MUSIC_RESTART = 4,
       MUSIC_FADE_IN = 5, MUSIC_FADE_OUT = 6, MUSIC_STOP_REWIND = 7 };
constexpr int MUSIC_TRACK_LAST = 21;
extern int jet_sfx, war_sfx, lnd_sfx, crd_sfx, army_sfx, fight_sfx, sad_sfx, dgnb_sfx, final_sfx;
extern int dangers_sfx, intro_sfx, fanfare_sfx, urgency_sfx, mini_sfx, fanfare2_sfx;
extern int deathscreen_sfx, siege_sfx, theatre_sfx, credits_sfx;
extern int current_song, old_song, old_music_loop;
extern bool half_volume, music_fade;
extern int music_timer;
extern float temp_music_volume, fade_increment, fade_in_volume, fade_out_volume;
extern float sfx_volume;
extern int teddy_roar_sfx;  // int trigger: 1 play, 3 ignored
extern bool untie_sfx, tank1_sfx, stop_siren, stop_tank_sfx;
extern int stop_airplane_sfx, stop_tank_boss_sfx, stop_train_sfx, stop_battlefield_sfx;
extern int stop_exhaust_sfx, stop_tank_track_sfx, stop_wind_sfx, stop_woods_sfx, stop_waves_sfx;
extern int stop_seagull_sfx, stop_gallery_sfx, stop_snore_sfx, stop_burn_sfx, stop_rain_sfx;
extern int splash_sfx_counter, wound_sfx_counter;
// Per-scene sound state back to its starting values (pending triggers, turn
// counters, button latches, the music hand-over).
void Reset_Sound_Scene();

// ---- Triggers and volume used by units, legs and the main tick ------------------
extern bool drown_sfx, evil_laugh_sfx, water_sfx, spark_sfx, ladder_sfx, swim_sfx;
extern bool footstep_sfx, softstep_sfx, hardstep_sfx, mudstep_sfx, grassstep_sfx;
extern float music_volume;  // 0..1
// Gives the title music stream a new volume at once.
void Title_Music_Volume(float volume);
