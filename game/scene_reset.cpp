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
    // Pending requests of the scene being left, then the music hand-over:
    // the new scene's choice is made once its header is read.
    Sound_Scene_Reset();
    temp_music_volume = 0;
    Music_Hand_Over_Begin();
}
