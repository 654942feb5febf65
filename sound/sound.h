// Sound: the bank, one-shot triggers, ambient loops and music.
//
// Gameplay never touches a handle: it sets a trigger (`death_sfx = 1`), a
// start or stop flag of an ambient loop, or a music track's state, and the
// audio phase at the end of the main tick carries the request out. A request
// made while the audio phase does not run (game modes other than 2 to 5)
// waits for it. A file that is missing or broken leaves its handle empty and
// every request for it silent; nothing else changes.
#pragma once

#include "world/codes.h"
#include "world/state_sound.h"

// ---- The bank ------------------------------------------------------------------
// Every sound the game opens, once, at start-up; the generator writes these
// files under SOUND_DIR.

enum sound_kind : int {
    SOUND_SINGLE,    // effect, one voice: a play restarts it
    SOUND_MULTIPLE,  // effect, every play adds a voice
    SOUND_MUSIC,     // stream at music_volume
    SOUND_AMBIENT,   // stream at sfx_volume
};

// (handle, file under data/SFX/, kind, loading group, repeat at start-up),
// in the order of opening. Effects never repeat.
#define SOUND_BANK_LIST(X)                                      \
    X(door_open, "victory.wav", SOUND_SINGLE, 1, false)         \
    X(door_close, "mine_down.wav", SOUND_SINGLE, 1, false)      \
    X(click_snd, "click.wav", SOUND_SINGLE, 1, false)           \
    X(crow1_snd, "crow1.wav", SOUND_SINGLE, 1, false)           \
    X(crow2_snd, "crow2.wav", SOUND_SINGLE, 1, false)           \
    X(hatch_snd, "hatch.wav", SOUND_SINGLE, 1, false)           \
    X(boss_snd, "boss_explosion.wav", SOUND_SINGLE, 1, false)   \
    X(boss_ohh_snd, "boss_ohh.wav", SOUND_SINGLE, 1, false)     \
    X(boss_ohh1_snd, "boss_ohh1.wav", SOUND_SINGLE, 1, false)   \
    X(wakeup_snd, "wakeup.wav", SOUND_SINGLE, 1, false)         \
    X(owl_snd, "owl.wav", SOUND_SINGLE, 1, false)               \
    X(mgun_snd, "mgun.wav", SOUND_SINGLE, 1, false)             \
    X(mgun1_snd, "mgun.wav", SOUND_SINGLE, 1, false)            \
    X(destroy_snd, "destroyb.wav", SOUND_SINGLE, 1, false)      \
    X(destroy1_snd, "destroyb.wav", SOUND_SINGLE, 1, false)     \
    X(place_snd, "bang.wav", SOUND_MULTIPLE, 1, false)          \
    X(splatted_snd, "splatted.wav", SOUND_MULTIPLE, 1, false)   \
    X(monkey_snd, "monkey1.wav", SOUND_MULTIPLE, 1, false)      \
    X(click_off_snd, "land1.wav", SOUND_SINGLE, 1, false)       \
    X(switch_snd, "whoosh.wav", SOUND_MULTIPLE, 1, false)       \
    X(sniper_snd, "KG60.wav", SOUND_MULTIPLE, 1, false)         \
    X(sniperply_snd, "sniper.wav", SOUND_MULTIPLE, 1, false)    \
    X(ric1_snd, "ric1.wav", SOUND_SINGLE, 1, false)             \
    X(ric2_snd, "ric2.wav", SOUND_SINGLE, 1, false)             \
    X(ric3_snd, "ric3.wav", SOUND_SINGLE, 1, false)             \
    X(fall_snd, "falling.wav", SOUND_SINGLE, 1, false)          \
    X(pick_up_snd, "click.wav", SOUND_SINGLE, 1, false)         \
    X(potion_up_snd, "reload.wav", SOUND_SINGLE, 1, false)      \
    X(cash_up_snd, "reloaded.wav", SOUND_SINGLE, 1, false)      \
    X(death_snd, "pistol.wav", SOUND_MULTIPLE, 1, false)        \
    X(whistle_snd, "whistle.wav", SOUND_MULTIPLE, 1, false)     \
    X(teddy_roar_snd, "heal.wav", SOUND_SINGLE, 1, false)       \
    X(step_snd, "die1.wav", SOUND_SINGLE, 1, false)             \
    X(step1_snd, "die2.wav", SOUND_SINGLE, 1, false)            \
    X(step2_snd, "die3.wav", SOUND_SINGLE, 1, false)            \
    X(step3_snd, "die4.wav", SOUND_SINGLE, 1, false)            \
    X(ladder_snd, "ladder.wav", SOUND_MULTIPLE, 1, false)       \
    X(clank_snd, "exp1.wav", SOUND_SINGLE, 1, false)            \
    X(clank1_snd, "exp2.wav", SOUND_SINGLE, 1, false)           \
    X(smash1_snd, "smash1.wav", SOUND_SINGLE, 1, false)         \
    X(beam_snd, "beam.wav", SOUND_MULTIPLE, 1, false)           \
    X(glass1_snd, "glass1.wav", SOUND_MULTIPLE, 1, false)       \
    X(glass2_snd, "glass2.wav", SOUND_MULTIPLE, 1, false)       \
    X(glass3_snd, "glass3.wav", SOUND_MULTIPLE, 1, false)       \
    X(glass4_snd, "glass4.wav", SOUND_MULTIPLE, 1, false)       \
    X(laugh1_snd, "laugh1.wav", SOUND_MULTIPLE, 1, false)       \
    X(laugh2_snd, "laugh2.wav", SOUND_MULTIPLE, 1, false)       \
    X(laugh3_snd, "laugh3.wav", SOUND_MULTIPLE, 1, false)       \
    X(laugh4_snd, "laugh4.wav", SOUND_MULTIPLE, 1, false)       \
    X(evil_laugh_snd, "laugh4.wav", SOUND_SINGLE, 1, false)     \
    X(splash_snd, "big_gun.wav", SOUND_SINGLE, 1, false)        \
    X(splash1_snd, "big_gun.wav", SOUND_SINGLE, 1, false)       \
    X(water_snd, "splash.wav", SOUND_MULTIPLE, 1, false)        \
    X(emypain_snd, "emypain.wav", SOUND_MULTIPLE, 1, false)     \
    X(sight_snd, "KG60.wav", SOUND_MULTIPLE, 1, false)          \
    X(cough_snd, "cough.wav", SOUND_MULTIPLE, 1, false)         \
    X(cough1_snd, "cough1.wav", SOUND_MULTIPLE, 1, false)       \
    X(cough2_snd, "cough2.wav", SOUND_MULTIPLE, 1, false)       \
    X(cough3_snd, "cough3.wav", SOUND_MULTIPLE, 1, false)       \
    X(coins_snd, "coins1.wav", SOUND_MULTIPLE, 1, false)        \
    X(coins1_snd, "coins.wav", SOUND_MULTIPLE, 1, false)        \
    X(dogdie_snd, "dogdie.wav", SOUND_MULTIPLE, 1, false)       \
    X(footstep_snd, "step1.wav", SOUND_MULTIPLE, 1, false)      \
    X(footstep1_snd, "step2.wav", SOUND_MULTIPLE, 1, false)     \
    X(softstep_snd, "step3.wav", SOUND_MULTIPLE, 1, false)      \
    X(softstep1_snd, "step4.wav", SOUND_MULTIPLE, 1, false)     \
    X(mudstep_snd, "step8.wav", SOUND_MULTIPLE, 1, false)       \
    X(mudstep1_snd, "step9.wav", SOUND_MULTIPLE, 1, false)      \
    X(hardstep_snd, "step5.wav", SOUND_MULTIPLE, 1, false)      \
    X(hardstep1_snd, "step6.wav", SOUND_MULTIPLE, 1, false)     \
    X(grassstep_snd, "step10.wav", SOUND_MULTIPLE, 1, false)    \
    X(grassstep1_snd, "step11.wav", SOUND_MULTIPLE, 1, false)   \
    X(medal_snd, "medal.wav", SOUND_MULTIPLE, 1, false)         \
    X(mount_snd, "KG60A.wav", SOUND_MULTIPLE, 1, false)         \
    X(ping_snd, "ping.wav", SOUND_MULTIPLE, 1, false)           \
    X(cow_snd, "cow.wav", SOUND_MULTIPLE, 1, false)             \
    X(cow1_snd, "cow1.wav", SOUND_MULTIPLE, 1, false)           \
    X(cheer_snd, "victory.wav", SOUND_MULTIPLE, 1, false)       \
    X(chute_snd, "heal.wav", SOUND_SINGLE, 1, false)            \
    X(stamp_snd, "stamp.wav", SOUND_SINGLE, 1, false)           \
    X(ok_snd, "ok.wav", SOUND_SINGLE, 1, false)                 \
    X(apple_snd, "apple.wav", SOUND_SINGLE, 1, false)           \
    X(medikit_snd, "medikit.wav", SOUND_SINGLE, 1, false)       \
    X(beans_snd, "beans.wav", SOUND_SINGLE, 1, false)           \
    X(firework_snd, "fireworks.wav", SOUND_SINGLE, 1, false)    \
    X(switch_n_snd, "back_button.wav", SOUND_SINGLE, 1, false)  \
    X(shotgun_snd, "shotgun.wav", SOUND_MULTIPLE, 1, false)     \
    X(shotgun1_snd, "shotgun1.wav", SOUND_MULTIPLE, 1, false)   \
    X(tink_snd, "pw_tink.wav", SOUND_MULTIPLE, 1, false)        \
    X(chop_snd, "chop.wav", SOUND_MULTIPLE, 1, false)           \
    X(splat_snd, "splat.wav", SOUND_MULTIPLE, 1, false)         \
    X(gargle_snd, "gargle.wav", SOUND_SINGLE, 1, false)         \
    X(gargle1_snd, "gargle1.wav", SOUND_SINGLE, 1, false)       \
    X(gargle2_snd, "gargle2.wav", SOUND_SINGLE, 1, false)       \
    X(cash_snd, "cash.wav", SOUND_MULTIPLE, 1, false)           \
    X(spark_snd, "change.wav", SOUND_MULTIPLE, 1, false)        \
    X(stolen_snd, "stolen.wav", SOUND_MULTIPLE, 1, false)       \
    X(swim1_snd, "swim2.wav", SOUND_MULTIPLE, 1, false)         \
    X(swim2_snd, "swim1.wav", SOUND_MULTIPLE, 1, false)         \
    X(tada1_snd, "pain1.wav", SOUND_MULTIPLE, 1, false)         \
    X(tada2_snd, "pain2.wav", SOUND_MULTIPLE, 1, false)         \
    X(tada3_snd, "pain3.wav", SOUND_MULTIPLE, 1, false)         \
    X(tada4_snd, "pain4.wav", SOUND_MULTIPLE, 1, false)         \
    X(drown_snd, "drown1.wav", SOUND_MULTIPLE, 1, false)        \
    X(wound_snd, "land1.wav", SOUND_SINGLE, 2, false)           \
    X(wound1_snd, "land1.wav", SOUND_SINGLE, 2, false)          \
    X(wound2_snd, "land1.wav", SOUND_SINGLE, 2, false)          \
    X(wound3_snd, "land1.wav", SOUND_SINGLE, 2, false)          \
    X(radio_snd, "fly.wav", SOUND_SINGLE, 2, false)             \
    X(backspace_snd, "back_space.wav", SOUND_MULTIPLE, 2, false) \
    X(burn_small_snd, "burn_small.wav", SOUND_MULTIPLE, 2, false) \
    X(siren_snd, "siren.wav", SOUND_SINGLE, 2, false)           \
    X(promo1_snd, "land1.wav", SOUND_SINGLE, 2, false)          \
    X(promo2_snd, "land1.wav", SOUND_SINGLE, 2, false)          \
    X(type1_snd, "type1.wav", SOUND_SINGLE, 2, false)           \
    X(type4_snd, "type4.wav", SOUND_SINGLE, 2, false)           \
    X(tank1_snd, "tank1.wav", SOUND_SINGLE, 2, false)           \
    X(tank2_snd, "tank2.wav", SOUND_SINGLE, 2, false)           \
    X(zip_snd, "zip.wav", SOUND_SINGLE, 2, false)               \
    X(piss_snd, "piss.wav", SOUND_SINGLE, 2, false)             \
    X(torch_snd, "torch.wav", SOUND_SINGLE, 2, false)           \
    X(lightswitch_snd, "light_switch.wav", SOUND_SINGLE, 2, false) \
    X(ready_snd, "grenade.wav", SOUND_SINGLE, 2, false)         \
    X(bark_snd, "bark1.wav", SOUND_SINGLE, 2, false)            \
    X(buoy_snd, "buoy.wav", SOUND_SINGLE, 2, false)             \
    X(seagull_snd, "seagull2.wav", SOUND_SINGLE, 2, false)      \
    X(seagull2_snd, "seagull1.wav", SOUND_SINGLE, 2, false)     \
    X(drip_snd, "drip.wav", SOUND_SINGLE, 2, false)             \
    X(end_snd, "song1.ogg", SOUND_MUSIC, 3, true)               \
    X(jet_snd, "dungeon.ogg", SOUND_MUSIC, 3, true)             \
    X(siege_snd, "siege.ogg", SOUND_MUSIC, 3, true)             \
    X(war_snd, "boot.ogg", SOUND_MUSIC, 4, true)                \
    X(lnd_snd, "front.ogg", SOUND_MUSIC, 4, true)               \
    X(theatre_snd, "theatre.ogg", SOUND_MUSIC, 4, true)         \
    X(credits_snd, "credits.ogg", SOUND_MUSIC, 4, false)        \
    X(crd_snd, "beach.ogg", SOUND_MUSIC, 5, true)               \
    X(army_snd, "boss.ogg", SOUND_MUSIC, 5, true)               \
    X(fight_snd, "camp.ogg", SOUND_MUSIC, 6, true)              \
    X(sad_snd, "camp_destroyed.ogg", SOUND_MUSIC, 6, true)      \
    X(intro_snd, "intro.ogg", SOUND_MUSIC, 6, true)             \
    X(mini_snd, "groove.ogg", SOUND_MUSIC, 6, true)             \
    X(deathscreen_snd, "death.ogg", SOUND_MUSIC, 6, true)       \
    X(urgency_snd, "urgency.ogg", SOUND_MUSIC, 6, true)         \
    X(fanfare_snd, "fanfare.ogg", SOUND_MUSIC, 6, false)        \
    X(fanfare2_snd, "fanfare2.ogg", SOUND_MUSIC, 6, false)      \
    X(dgnb_snd, "dungeonb.ogg", SOUND_MUSIC, 7, true)           \
    X(final_snd, "final_mission.ogg", SOUND_MUSIC, 7, true)     \
    X(dangers_snd, "dungeon_danger.ogg", SOUND_MUSIC, 7, true)  \
    X(untie_snd, "rain.ogg", SOUND_AMBIENT, 8, true)            \
    X(waves_snd, "waves.ogg", SOUND_AMBIENT, 8, true)           \
    X(woods_snd, "woods.ogg", SOUND_AMBIENT, 8, true)           \
    X(burn_snd, "burn.wav", SOUND_AMBIENT, 8, true)             \
    X(snore_snd, "snore.wav", SOUND_AMBIENT, 8, false)          \
    X(exhaust_snd, "exhaust.ogg", SOUND_AMBIENT, 8, true)       \
    X(tank_track_snd, "tank_track.ogg", SOUND_AMBIENT, 8, true) \
    X(airplane_snd, "airplane.wav", SOUND_AMBIENT, 8, true)     \
    X(tank_boss_snd, "tank.ogg", SOUND_AMBIENT, 8, true)        \
    X(wind_snd, "wind.wav", SOUND_AMBIENT, 8, true)             \
    X(battlefield_snd, "battle.ogg", SOUND_AMBIENT, 8, true)    \
    X(train_snd, "train.ogg", SOUND_AMBIENT, 8, true)           \
    X(tank_snd, "tank_engine.ogg", SOUND_AMBIENT, 8, false)

#define KS_SOUND_ENUM(name, file, kind, group, repeat) name,
namespace snd {
// One id per handle, in the order of opening.
enum : int { SOUND_BANK_LIST(KS_SOUND_ENUM) SOUND_COUNT };
}  // namespace snd
#undef KS_SOUND_ENUM

struct sound_bank_entry {
    const char* name;
    const char* file;  // under SOUND_DIR
    int kind;          // sound_kind
    int group;         // 1..8
    bool repeat;
};
extern const sound_bank_entry sound_bank[snd::SOUND_COUNT];

// ---- Music ---------------------------------------------------------------------------

// Track numbers: the music_track family of world/codes.h.

// Track states: the music_state family of world/codes.h.

// ---- One-shot triggers (1 = play at the next trigger phase) -----------------------
// The phase plays each set trigger once and clears it.

// ---- Ambient loops: start triggers and stop flags ---------------------------------
// A start trigger starts its loop once; a stop flag stops it (and is cleared).

// ---- Start-up, the audio phase, shutdown ------------------------------------------

// Opens the audio device (once); a failure is reported after the bank.
void Sound_Open_Device();
// Opens bank group k (1..SOUND_GROUPS) in table order; other k do nothing.
// After the last group: reports a missing device once, then gives every
// handle its volume and repeat mode.
void Sound_Open_Bank_Group(int k);
// The audio phase of the main tick, in game modes 2 to 5 only (requests made
// in other modes wait): music step, then the trigger phase.
void Play_Music();
void Play_Sounds();
// Feeds the playing streams; every main tick, whatever the mode, so music
// and loops keep going while the audio phase does not run.
void Sound_Stream_Upkeep();
// Gives the title music stream a new volume at once (the main tick, on the
// front end, after the music slider moved).
void Title_Music_Volume(float volume);
// Quit: carries out the tracks' pending stop requests at once (end_sfx = 3
// on quit), since no further tick runs. Shutdown calls it first.
void Music_Quit();
// Releases every handle in reverse order of opening, then the device.
void Sound_Release();

// ---- Scene change ----------------------------------------------------------------------

// Per-scene sound state back to its starting values: pending requests and
// the music hand-over (called by the scene loader's resets).
void Reset_Sound_Scene();
// After the new music_loop (with its overrides) is known: its track starts,
// or fades in when it differs from old_song, which then fades out.
void Music_Select_Track();
