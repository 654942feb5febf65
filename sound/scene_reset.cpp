// Per-scene sound state: the leaving scene's requests and the music hand-over.
#include "sound/sound_local.h"

void Reset_Sound_Scene() {
    // Pending requests of the scene being left, then the music hand-over:
    // the new scene's choice is made once its header is read.
    Sound_Scene_Reset();
    temp_music_volume = 0;
    music_off = false;
    Music_Hand_Over_Begin();
}
