// The sound bank is still to be built; the loop calls these already.
#include "game/sound.h"

// Every value in this file is the starting value that the loop and the scene loader read and
// write.
int end_sfx = 0;

// Each of these entry points returns at once with no effect, so start-up, the bank-group loading
// steps, the audio phase and shutdown can call them in their usual order.
void Sound_Open_Device() {}
void Sound_Open_Bank_Group(int) {}
void Play_Music() {}
void Play_Sounds() {}
void Sound_Release() {}

// Every track id starts at 0.
int jet_sfx = 0, war_sfx = 0, lnd_sfx = 0, crd_sfx = 0, army_sfx = 0, fight_sfx = 0, sad_sfx = 0;
int dgnb_sfx = 0, final_sfx = 0, dangers_sfx = 0, intro_sfx = 0, fanfare_sfx = 0, urgency_sfx = 0;
int mini_sfx = 0, fanfare2_sfx = 0, deathscreen_sfx = 0, siege_sfx = 0, theatre_sfx = 0, credits_sfx = 0;
int current_song = 0, old_song = 0, old_music_loop = 0;
bool half_volume = false, music_fade = false;
int music_timer = 0;
float temp_music_volume = 0, fade_increment = 0, fade_in_volume = 0, fade_out_volume = 0;
// Effects volume and music volume both start at 1.0, the top of music_volume's 0..1 range.
float sfx_volume = 1.0f;
// Starts at 0, which is neither 1 (play) nor 3 (ignored).
int teddy_roar_sfx = 0;
bool untie_sfx = false, tank1_sfx = false, stop_siren = false, stop_tank_sfx = false;
int stop_airplane_sfx = 0, stop_tank_boss_sfx = 0, stop_train_sfx = 0, stop_battlefield_sfx = 0;
int stop_exhaust_sfx = 0, stop_tank_track_sfx = 0, stop_wind_sfx = 0, stop_woods_sfx = 0;
int stop_waves_sfx = 0, stop_seagull_sfx = 0, stop_gallery_sfx = 0, stop_snore_sfx = 0;
int stop_burn_sfx = 0, stop_rain_sfx = 0;
int splash_sfx_counter = 0, wound_sfx_counter = 0;

float music_volume = 1.0f;
// Drops the volume it is given and leaves music_volume unchanged.
void Title_Music_Volume(float) {}
