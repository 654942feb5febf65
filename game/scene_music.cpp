// The music of the scene about to load, handed to the sound system.
#include "game/scene_load.h"
#include "scene/scene_files.h"
#include "sound/sound.h"
#include "world/codes.h"
#include "world/state_game.h"
#include "world/state_net.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"

using level_id::LVL_BASE;

// Chooses the music for episode ep, scene sc: it starts from music_loop and song 0, lets the fixed
// scene rules below override the loop, and then hands the result to the sound system.
void Select_Music(int ep, int sc) {
    current_song = 0;
    half_volume = Level_Scene == LVL_BASE;

    // In play mode, scene 1/141 brings back the loop and song kept in old_music_loop and old_song.
    if (ep == 1 && sc == 141 && mode == editor_mode::PLAY_MODE) {
        music_loop = old_music_loop;
        current_song = old_song;
    }
    using namespace music_track;
    if (ep == 3 && (sc == 47 || sc == 46 || sc == 45) && global_objects[44] == 1) music_loop = DANGERS;
    if (ep == 3 && sc == 42 && main_mission[mission_id::MISSION_REVENGE] != 2) music_loop = NON;
    // In a match, the result scene plays DEATH when my_kills is below no_game_kills and FANFARE2
    // otherwise.
    if (ep == 0 && sc == 25 && dm_game != 0) music_loop = my_kills < no_game_kills ? DEATH : FANFARE2;
    // Runs after the scene rules, so a CAMP loop set by any of them is still swapped for acts 2
    // and 4.
    if (music_loop == CAMP) {
        if (current_act == 2) music_loop = SAD;
        else if (current_act == 4) music_loop = GROOVE;
    }

    // Called last, so it sees every override made above.
    Music_Select_Track();
}
