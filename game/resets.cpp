// The loader's per-scene resets: each subsystem returns its own per-scene
// state to the start, in this order; the scene-level rules that read the new
// scene's tables follow.
#include <cstring>

#include "ai/ai.h"
#include "camp/camp.h"
#include "game/game.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render.h"
#include "game/scene_load.h"
#include "scene/scene_files.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "world/world.h"

void Reset_Each_Subsystem_Scene() {
    Reset_World_Scene();   // effects gone, ids none
    Reset_Camp_Scene();    // the scene's statistics join the totals
    scene_score = 0;
    tileset_selected = 0;
    Reset_Sound_Scene();   // pending requests; the music hand-over
    Reset_Game_Scene();
    Reset_Player_Scene();
    Reset_Hud_Scene();
    Reset_AI_Scene();
    Reset_Render_Scene();
    Reset_Scripts_Scene();
    Reset_Net_Scene();
}

void Reset_Scene_First_Block() {
    Reset_Each_Subsystem_Scene();

    if (in_dungeon) weather = 0;  // indoors there is no weather

    using namespace level_id;
    using namespace mission_id;
    if (Level == LVL_TRAINING && current_main == MISSION_TRAINING) {
        total_success_condition = course_crates;
        total_fail_condition = 1;
    } else if ((Level == LVL_SUPPLIES && current_main == MISSION_SUPPLIES) ||
               (Level == LVL_CONVOY && current_main == MISSION_CONVOY)) {
        total_success_condition = 1;
        total_fail_condition = 1;
    } else if (Level == LVL_WINDMILL && current_main == MISSION_HIGHLANDERS) {
        total_success_condition = 5;
        total_fail_condition = 1;
    }
    if (Level != LVL_TRAINING) on_course = 0;
    if (weather == 0) {
        next_rain = hours + 1 + Game_Rand() % 5;
        if (next_rain > 23) next_rain -= 24;
    }
}

void Reset_Scene_Second_Block() {
    Reset_World_Lists();
    std::memset(map_light, 0, sizeof map_light);
    hud_target_health = 0;
    hud_target_health_timer = 0;
    ply_wood = cpu_wood = 0;
    ply_food = cpu_food = 50;
    lvl_text[0] = '\0';
    chasers = Game_Rand() % 4;
    runners = Game_Rand() % 4 + 4;
    Calculate_Light();
}
