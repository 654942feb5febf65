// The sound globals: triggers, stop flags, counters, positional parameters,
// track states and the cross-fade.
#include "sound/sound_local.h"

// One state int per tracks entry, all starting at 0; Music_State_Of hands out pointers to these.
int end_sfx = 0, jet_sfx = 0, war_sfx = 0, lnd_sfx = 0, crd_sfx = 0, army_sfx = 0, fight_sfx = 0;
int sad_sfx = 0, dgnb_sfx = 0, final_sfx = 0, dangers_sfx = 0, intro_sfx = 0, fanfare_sfx = 0;
int urgency_sfx = 0, mini_sfx = 0, fanfare2_sfx = 0, deathscreen_sfx = 0, siege_sfx = 0;
int theatre_sfx = 0, credits_sfx = 0;

// Both volumes start at 0.5. Play_Music later clamps music_volume to 0 at or below 0.05 and to 1
// at or above 1.
float sfx_volume = 0.5f;
float music_volume = 0.5f;
bool music_off = false;
bool half_volume = false;
// Music_Hand_Over_Begin restarts the cross-fade fields and the song bookkeeping at each scene
// change.
bool music_fade = false;
int music_timer = 0;
float fade_increment = 0.0f, fade_in_volume = 0.0f, fade_out_volume = 0.0f;
int current_song = 0, old_song = 0, old_music_loop = 0;

// At namespace scope these bool triggers are zero-initialised, so each one starts false.
bool place_sfx, splatted_sfx, monkey_sfx, pick_up_sfx, switch_sfx, potion_up_sfx;
bool cash_up_sfx, whistle_sfx, click_sfx, wakeup_sfx, boss_sfx, hatch_sfx, owl_sfx;
bool crow1_sfx, click_off_sfx, stolen_sfx, tink_sfx, fall_sfx, sniper_sfx;
bool cheer_sfx, ping_sfx, splat_sfx, cash_sfx, smash1_sfx, beam_sfx;
bool sight_sfx, emypain_sfx, coins_sfx, coins1_sfx, dogdie_sfx;
bool medal_sfx, chute_sfx, stamp_sfx, ok_sfx, medikit_sfx, beans_sfx, apple_sfx;
bool firework_sfx, zip_sfx, piss_sfx, switch_n_sfx, radio_sfx;
bool burn_small_sfx, siren_sfx, torch_sfx, lightswitch_sfx, ready_sfx, bark_sfx;
bool buoy_sfx, seagull_sfx, seagull2_sfx, drip_sfx, shotgun1_sfx;
// This trigger is an int, not a bool, because Sound_Scene_Reset parks it at 3.
int teddy_roar_sfx = 0;
bool door_open_sfx, door_close_sfx, ric_sfx, backspace_sfx, rocket_sfx;
bool crow2_sfx;
bool destroy_sfx, mgun_sfx, boss_ohh_sfx, cough_sfx, death_sfx, ric2_sfx;
bool sniperply_sfx, mount_sfx, cow_sfx, chop_sfx, glass_sfx, laugh_sfx, gargle_sfx;
bool splash_sfx;
bool tada_sfx, wound_sfx, type_sfx, promo_sfx, tank_sfx, shotgun_sfx, clank_sfx, step_sfx;

// The turn counters start at 0, the first position in each row.
int destroy_sfx_counter, mgun_sfx_counter, swim_sfx_counter, gargle_sfx_counter;
int splash_sfx_counter, wound_sfx_counter, type_sfx_counter, promo_sfx_counter;
int tank_sfx_counter, clank_sfx_counter, step_sfx_counter;
int footstep_counter, softstep_counter, mudstep_counter, hardstep_counter, grassstep_counter;

// By default the factors are 1 and the pans are 0.0.
int death_sfx_factor = 1, shotgun_sfx_factor = 1, sniperply_sfx_factor = 1, mount_sfx_factor = 1;
int chop_sfx_factor = 1, ric2_sfx_factor = 1, glass_sfx_factor = 1;
float death_sfx_pan = 0.0f, shotgun_sfx_pan = 0.0f, sniperply_sfx_pan = 0.0f, mount_sfx_pan = 0.0f;
float chop_sfx_pan = 0.0f, ric2_sfx_pan = 0.0f, glass_sfx_pan = 0.0f;

// The triggers of units, water, ladders and footsteps are in
// sound_triggers_units.cpp.

bool untie_sfx, waves_sfx, woods_sfx, burn_sfx, snore_sfx, exhaust_sfx, tank_track_sfx;
bool airplane_sfx, tank_boss_sfx, wind_sfx, train_sfx, battlefield_sfx, tank1_sfx;
// The stop flags are ints; they default to 0 like the other namespace-scope values.
int stop_rain_sfx, stop_waves_sfx, stop_woods_sfx, stop_burn_sfx, stop_snore_sfx;
int stop_exhaust_sfx, stop_tank_track_sfx, stop_airplane_sfx, stop_tank_boss_sfx;
int stop_wind_sfx, stop_train_sfx, stop_battlefield_sfx;
bool stop_tank_sfx;
bool stop_siren;
int stop_seagull_sfx;
// Reset_Sound_Scene sets this back to 0 on every scene change.
float temp_music_volume = 0.0f;
int stop_gallery_sfx = 0;
