// Operations several scene scripts and camp screens share: a tunnel
// entrance becoming an exit, one step of a scripted patrol, the way back to
// camp after a death.
#include "scripts/script_calls.h"
#include "world/measure.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "world/world.h"

namespace {

constexpr float PATROL_REACHED = 0.25f;
constexpr int TUNNELS_SCENE = level_id::LVL_TUNNEL;  // episode 1 scene 31

bool In_Trigger_List(int index) {
    const int n = trigger_counter < TRIGGER_LIST_MAX ? trigger_counter : TRIGGER_LIST_MAX;
    for (int k = 0; k < n; ++k)
        if (trigger_list[k] == index) return true;
    return false;
}

}  // namespace

void Make_Tunnel(int index) {
    if (!sprite || !Valid_Sprite(index)) return;
    object& o = sprite[index];
    // Scripts call this every tick on some levels: once the entrance is an
    // exit, restarting its animation would freeze it on the first frame and
    // appending again would fill the list other exits need.
    const bool already = o.type == object_kind::LAD && o.sector == TUNNELS_SCENE;
    if (!already) {
        o.type = object_kind::LAD;
        o.priority = 5;
        o.linked_sprite = 0;
        o.sector = TUNNELS_SCENE;
        o.onCreate = 0;
        Generate_Object_Collision(index, true);
        Set_Sprite(index, o.base_anim + 2, anim_mode::ANIM_ONCE_HOLD, 0, true);
    }
    if (!In_Trigger_List(index)) LIST_APPEND(trigger_list, trigger_counter, index);
}

void Check_Patrol(int loop, int point, int next_point) {
    if (!sprite || !Valid_Sprite(loop) || !Valid_Point(point) || !Valid_Point(next_point)) return;
    const object& u = sprite[loop];
    const float cx = u.w + u.box_width / 2, cy = u.z + u.box_height / 2;
    if (!(Node_Distance1(cx, cy, points[point].x, points[point].y) < PATROL_REACHED)) return;
    script_calls.find_path(loop, points[next_point].x, points[next_point].y);
    if (loop == PATROL_GUARD1) patroling1 = point;
    if (loop == PATROL_GUARD2) patroling2 = point;
}

bool Camp_Override(int& ep, int& sc) {
    bool moved = false;
    if (current_act != 1 && global_objects[32] == 0) ep = 1, sc = 48, moved = true;
    // The act-3 rule comes last and wins.
    if (current_act == 3 && global_objects[88] == 0) ep = 1, sc = 79, moved = true;
    return moved;
}

void Camp_Return_Scene(int& ep, int& sc) {
    ep = 1;
    sc = 25;
    Camp_Override(ep, sc);
}

void GraveStone() {
    ply_had_died = true;
    PLY_VITALITY = stat_vitality + 60;
    if (global_objects[90] == 1) PLY_VITALITY += 40;  // the card prize
    player_health = PLY_VITALITY;
    old_health = PLY_VITALITY;
    Camp_Return_Scene(episode, scene);
    // Missions under way start again from scratch.
    if (main_mission[9] == mission_state::MISSION_ACCEPTED) Remove_Snapshot(3, 55);
    if (main_mission[10] == mission_state::MISSION_ACCEPTED) Remove_Snapshot(3, 42);
    if (main_mission[16] == mission_state::MISSION_ACCEPTED) {
        Remove_Snapshot(3, 50);
        Remove_Snapshot(3, 51);
    }
    current_spawn = 0;
    next_scene = true;
}
