// The story's bookkeeping: the state of each main mission, the act, the
// accomplished pose that ends a mission in its level, the hand-over to the
// mission-complete scene and the course and failure rules of a level.
#include "world/state_game.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "world/codes.h"
#include "world/world.h"

int new_mission = -1;

namespace {

constexpr int TRAINING_POSE_MS = 1500;

// The player cheers until the given time; the unit update ends the pose.
bool Pose_Until(int until) {
    if (!sprite || !Valid_Sprite(ply_id)) return false;
    object& p = sprite[ply_id];
    p.status = unit_status::STATUS_ACCOMPLISHED;
    p.update = true;
    p.anim_state = anim_mode::ANIM_STOP;
    p.moving = false;
    p.all_timer = until;
    return true;
}

}  // namespace

void New_Game_Story() {
    for (int& m : main_mission) m = mission_state::MISSION_NOT_OFFERED;
    current_main = mission_id::MISSION_TRAINING;
    current_act = 1;
    mission_objective = mission_outcome::OUTCOME_NONE;
    new_mission = 5;
    lock_player = false;
    for (char& f : global_objective) f = 0;
    for (char& f : global_side_objective) f = 0;
    mission_training_is_done = false;
}

int Mission_Complete_Scene(int id) {
    using namespace mission_id;
    switch (id) {
        case MISSION_TRAINING: return 125;
        case 2: return 126;
        case MISSION_SUPPLIES: return 127;
        case 4: return 149;
        case MISSION_NUN: return 150;
        case MISSION_REVENGE: return 152;
        case MISSION_TRENCH:
        case MISSION_FORTRESS: return 134;
        case MISSION_RADAR: return 136;
        default: return -1;
    }
}

void Mission_Accomplished(bool) {
    if (!sprite || !Valid_Sprite(ply_id) || current_main == mission_id::MISSION_NONE) return;
    // A mission without a scene of its own ends in its level: nothing moves.
    const int next = Mission_Complete_Scene(current_main);
    if (next < 0) return;
    stats_scene = scene;
    stats_episode = episode;
    mission_return_kept = true;
    Request_Scene(1, next);
    mission_accomplished_active = false;
}

bool Accomplished_Pose(int pose_ms) {
    if (!Pose_Until(TimerNow() + pose_ms)) return false;
    lock_player = true;
    return true;
}

void Mission_Conditions(int now, bool lock_with_pose) {
    if (lock_player) return;
    if (success_condition >= total_success_condition && Level == level_id::LVL_TRAINING &&
        current_main == mission_id::MISSION_TRAINING &&
        Mission_State(mission_id::MISSION_TRAINING) != mission_state::MISSION_DONE &&
        !mission_accomplished_active && Pose_Until(now + TRAINING_POSE_MS)) {
        if (lock_with_pose) lock_player = true;
        success_condition = 0;
    }
    if (fail_condition >= total_fail_condition) mission_objective = mission_outcome::OUTCOME_FAILED;
}

void Calculate_Act() { Mission_Conditions(TimerNow(), true); }
