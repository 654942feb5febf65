// The sound's state: the banks, the channels and the music.
// The rules that work on it are declared in sound/sound.h.
#pragma once

// ---- The bank ------------------------------------------------------------------
constexpr int SOUND_GROUPS = 8;
extern const char* const SOUND_DIR;  // "data/SFX/"

// ---- Music ---------------------------------------------------------------------------
// Track states, one per music track (music_state values). A caller writes a
// request (start, stop, fade); the music step answers with PLAYING or IDLE.
extern int end_sfx, jet_sfx, war_sfx, lnd_sfx, crd_sfx, army_sfx, fight_sfx, sad_sfx;
extern int dgnb_sfx, final_sfx, dangers_sfx, intro_sfx, fanfare_sfx, urgency_sfx;
extern int mini_sfx, fanfare2_sfx, deathscreen_sfx, siege_sfx, theatre_sfx, credits_sfx;

extern float sfx_volume;    // 0..1, read at every effect play
extern float music_volume;  // 0..1; the music step clamps it
extern bool half_volume;    // a track started with state 1 gets half volume
// The radio object is switched off (it changes nothing of the music).
extern bool music_off;
// The scene's track (a music_track number), the one before it, and the
// scene music choice the hand-over started from.
extern int current_song, old_song, old_music_loop;

// ---- One-shot triggers (1 = play at the next trigger phase) -----------------------
// Plain: each plays its own handle.
extern bool place_sfx, splatted_sfx, monkey_sfx, pick_up_sfx, switch_sfx, potion_up_sfx;
extern bool cash_up_sfx, whistle_sfx, click_sfx, wakeup_sfx, boss_sfx, hatch_sfx, owl_sfx;
extern bool crow1_sfx, click_off_sfx, spark_sfx, stolen_sfx, tink_sfx, fall_sfx, sniper_sfx;
extern bool cheer_sfx, ping_sfx, splat_sfx, cash_sfx, smash1_sfx, beam_sfx, evil_laugh_sfx;
extern bool sight_sfx, emypain_sfx, coins_sfx, coins1_sfx, dogdie_sfx, water_sfx, ladder_sfx;
extern bool medal_sfx, chute_sfx, stamp_sfx, ok_sfx, medikit_sfx, beans_sfx, apple_sfx;
extern bool firework_sfx, zip_sfx, piss_sfx, switch_n_sfx, drown_sfx, radio_sfx;
extern bool burn_small_sfx, siren_sfx, torch_sfx, lightswitch_sfx, ready_sfx, bark_sfx;
extern bool buoy_sfx, seagull_sfx, seagull2_sfx, drip_sfx, shotgun1_sfx;
extern int teddy_roar_sfx;  // plays on 1 only; the scene loader parks it at 3
extern bool door_open_sfx, door_close_sfx, ric_sfx, backspace_sfx, rocket_sfx;
extern bool crow2_sfx;  // also silences the seagulls
// Rows played in turn, at random or by position.
extern bool destroy_sfx, mgun_sfx, swim_sfx, boss_ohh_sfx, cough_sfx, death_sfx, ric2_sfx;
extern bool sniperply_sfx, mount_sfx, cow_sfx, chop_sfx, glass_sfx, laugh_sfx, gargle_sfx;
extern bool splash_sfx, footstep_sfx, softstep_sfx, mudstep_sfx, hardstep_sfx, grassstep_sfx;
extern bool tada_sfx, wound_sfx, type_sfx, promo_sfx, tank_sfx, shotgun_sfx, clank_sfx, step_sfx;

// Positional parameters, set by the network reader for a remote player's
// sound: the effect volume is divided by the factor, the pan places it.
// Both return to 1 and 0.0 after the play.
extern int death_sfx_factor, shotgun_sfx_factor, sniperply_sfx_factor, mount_sfx_factor;
extern int chop_sfx_factor, ric2_sfx_factor, glass_sfx_factor;
extern float death_sfx_pan, shotgun_sfx_pan, sniperply_sfx_pan, mount_sfx_pan;
extern float chop_sfx_pan, ric2_sfx_pan, glass_sfx_pan;

// ---- Ambient loops: start triggers and stop flags ---------------------------------
extern bool untie_sfx, waves_sfx, woods_sfx, burn_sfx, snore_sfx, exhaust_sfx, tank_track_sfx;
extern bool airplane_sfx, tank_boss_sfx, wind_sfx, train_sfx, battlefield_sfx, tank1_sfx;
extern int stop_rain_sfx, stop_waves_sfx, stop_woods_sfx, stop_burn_sfx, stop_snore_sfx;
extern int stop_exhaust_sfx, stop_tank_track_sfx, stop_airplane_sfx, stop_tank_boss_sfx;
extern int stop_wind_sfx, stop_train_sfx, stop_battlefield_sfx;
extern bool stop_tank_sfx;
extern bool stop_siren;       // stops siren_snd
extern int stop_seagull_sfx;  // stops seagull_snd and seagull2_snd
extern int stop_gallery_sfx;  // the gallery's own loop stops (set at every load)
