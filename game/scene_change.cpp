// The scene-change step of the main tick and the start of a new game.
#include <cmath>
#include <cstdio>

#include "game/game_local.h"
#include "game/scene_load.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "world/world.h"

int c_fade_out = 0;
bool new_game = false;
bool cutscene = false;

void Scene_Change(int f_rate) {
    if (!next_scene) return;
    if (game_mode == game_mode_code::front) counter[5].word[0] = '\0';

    if (c_fade_out != 0) {
        if (fade > 0) {
            fade -= 1.0f - std::cos(cos_fade);
            cos_fade += (float)c_fade_out / 50000.0f * (float)f_rate;
            if (cos_fade > 1.5f) cos_fade = 1.5f;
        }
        if (fade <= 0) {
            fade = 0;
            c_fade_out = 0;
        }
        return;
    }

    fade = 0;
    Present_Black_Frame();

    Advance_Slide(episode, scene);
    const bool died = dm_game == 0 && game_mode == game_mode_code::walk && ply_dead;
    const int fell_in = Level, fell_episode = old_episode, fell_scene = old_scene;
    if (died) {
        for (int i = 0; i < GLOBAL_TRIGGERS; ++i) global_triggers[i] = 0;
        int coin = Death_Scene_Draws(Level) ? Game_Rand() : 0;
        scene = Death_Scene_Choice(Level, current_difficulty, coin);
        episode = 0;
    }

    int want_episode = episode, want_scene = scene;
    bool loaded = LoadScene(episode, scene, true);
    // Leaving, the loader kept the level as the hero fell; dropped, it loads afresh.
    if (loaded && died && Level_Afresh_After_Death(fell_in)) Remove_Snapshot(fell_episode, fell_scene);
    Restart_Peer_Silence(TimerNow());
    if (!loaded) {
        // The previous scene is still whole; stay there instead of asking for
        // the broken one again on every tick.
        episode = old_episode;
        scene = old_scene;
        next_scene = false;
        fade = 1.0f;  // it faded out for the change: show it again
        std::fprintf(stderr, "scene %i/%i could not be loaded; staying on %i/%i\n", want_episode,
                     want_scene, episode, scene);
    }
}

void Start_Game() {
    if (dm_game != 0) {
        Init_Player();
        my_kills = 0;
        hours = 8;
        minutes = 0;
        if (map_selected >= 0 && map_selected <= 5) {
            episode = 1;
            scene = 160;
        }
        global_objects[60] = 1;
        current_spawn = dm_game == 1 ? 0 : 1;
        next_scene = true;
    } else {
        new_game = true;
        fade_out = 5;
        cutscene = true;
        current_spawn = -1;
    }
    if (hud) hud[hud_index::HUD_MESSAGE].alpha = 0;
}
