// Per-scene state of the loop, the front end and the sound requests: back to
// its starting values on every scene load.
#include "game/game.h"
#include "game/sound.h"
#include "scene/scene.h"

void Reset_Game_Scene() {
    quitting = false;
    mouseleft = false;
    mouse_held_state = 0;
    mouseheld = false;
    mouseheld_timer = 0;
    selection = 0;
    pt_selection = 0;
    nde_selection = 0;
    new_game = false;
    cutscene = false;
    inventory_timer = 0;
    arrow_flash = false;
    update_title = false;
}

void Reset_Sound_Scene() {
    // Pending one-shot requests of the scene being left (click_sfx and
    // switch_n_sfx keep theirs; teddy_roar_sfx is set with the music below).
    drown_sfx = evil_laugh_sfx = water_sfx = spark_sfx = ladder_sfx = swim_sfx = false;
    footstep_sfx = softstep_sfx = hardstep_sfx = mudstep_sfx = grassstep_sfx = false;
    tank1_sfx = false;
    stop_siren = false;
    splash_sfx_counter = 0;
    wound_sfx_counter = 0;
    music_timer = 0;

    // Music hand-over: the new scene's choice is made once its header is read.
    temp_music_volume = 0;
    fade_increment = 0;
    fade_out_volume = music_volume;
    fade_in_volume = 0;
    music_fade = true;
    Keep_Previous_Music();
}
