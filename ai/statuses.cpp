// The ends of timed unit statuses, once per unit-loop pass: dying bodies
// fall, lie and are removed (skeletons rise again), flinches and knock-downs
// end, firing turns into the weapon-up phase and back to idle, and the
// accomplished pose closes the mission.
#include "ai/ai_local.h"
#include "world/state_game.h"
#include "world/state_net.h"
#include "world/state_player.h"
#include "ai/ai_calls.h"
#include "world/state_sound.h"
#include "world/world.h"
#include "world/state_scripts.h"

namespace {

using namespace unit_status;

bool Rises_Again(const object& u) {
    return u.sector == unit_type::UNIT_SKELETON || u.sector == unit_type::UNIT_DEAD_CHIEF;
}

// The body time of a fallen unit: normal, or the short time of the kinds
// that rise again and of a box about to explode.
int Body_Time(const object& u, int normal) {
    // The rising kinds take precedence over the box.
    if (Rises_Again(u)) return 1500;
    if (u.sector == unit_type::BOX) return 2000;
    return normal;
}

// Fall stores the end of the body time in all_timer, which the fallen check in Status_Timers waits
// on. The priority is left alone when onDeath_action is 3.
void Fall(object& u, int until) {
    u.score = 0;
    u.status = STATUS_FALLEN;
    u.fire_target = -1;
    u.death_flash = false;
    u.alpha = 1;
    if (u.onDeath_action != 3) u.priority = 3;
    if (u.on_mud) u.depth = 0;
    u.update = true;
    u.anim_state = anim_mode::ANIM_STOP;
    u.all_timer = until;
}

// The accomplished pose is over: the mission it finished is closed once.
void Close_Mission() {
    using namespace mission_id;
    switch (current_main) {
        case MISSION_TRAINING:
            if (global_objects[98] == 0 && !mission_training_is_done && !mission_accomplished_active) {
                mission_accomplished_active = true;
                ai_calls.mission_accomplished(true);
                global_objects[98] = 1;
            }
            break;
        case 2:
        case MISSION_SUPPLIES:
        case MISSION_NUN:
        case MISSION_REVENGE:
        case MISSION_FORTRESS:
        case MISSION_RADAR:
            if (!mission_accomplished_active) {
                mission_accomplished_active = true;
                ai_calls.mission_accomplished(true);
            }
            break;
        case MISSION_TRENCH:
            if (main_mission[MISSION_TRENCH] == 2) {
                episode = 1;
                scene = 134;
                next_scene = true;
            }
            break;
        default: break;
    }
}

}  // namespace

void Walk_On_Or_Idle(int u_id) {
    if (!sprite || !Valid_Sprite(u_id)) return;
    object& u = sprite[u_id];
    // A unit still moving goes back to walking; a stopped one goes idle through ShotIdle.
    if (!u.moving) {
        ShotIdle(u_id);
        return;
    }
    u.status = STATUS_WALK;
    u.turning = false;
    u.anim_state = anim_mode::ANIM_STOP;
    u.update = true;
}

// The checks run in order on the status the earlier ones may have set. For example, a hit that
// ends in walking reaches the walk check at the end in the same pass. Most transitions push
// all_timer ahead, which keeps the later checks from firing too.
void Status_Timers(int u_id, int f_rate) {
    if (!sprite || !Valid_Sprite(u_id)) return;
    object& u = sprite[u_id];
    const int now = TimerNow();
    auto passed = [&] { return now > u.all_timer; };
    // The player's own statuses stay while the scene script holds him.
    auto held = [&] { return u_id == ply_id && lock_player; };

    if (u.status == STATUS_IDLE && passed()) u.emy_shooting = false;

    // A falling sprite that is not a player's is switched off as soon as its timer passes.
    if (u.status == STATUS_FALLING && !Is_Player_Sprite(u_id) && passed()) {
        u.status = STATUS_REMOVED;
        u.update = true;
        u.turn_off = true;
    }

    if (u.status == STATUS_DYING && passed()) Fall(u, now + Body_Time(u, 12000));

    if (u.status == STATUS_MERCY && passed()) {
        // In the dungeon, only units of the non-player side lower the enemy count. The cellar also
        // counts them as kills.
        if (in_dungeon && u.linked_sprite != player_type) {
            --enemy_count;
            if (Level == level_id::LVL_CELLAR) ++cellar_kill_count;
        }
        u.mercy = false;
        int cell = Unit_Cell(u_id);
        // The unit's map cell is released before it falls.
        if (cell >= 0) map_col[cell] = Vacated_Code(cell);
        Fall(u, now + Body_Time(u, 6000));
        u.grenaded = death_kind::DEATH_SHOT;
        Animation_System(u_id);
    }

    if (u.status == STATUS_FALLEN && passed()) {
        if (u_id == p1_buddy && !ply_buddy_dead) ply_buddy_dead = true;
        u.fire_target = -1;
        u.status = STATUS_CORPSE;
        u.update = true;
        u.anim_state = anim_mode::ANIM_STOP;
        // A corpse lasts 470000 units, but a rising kind only 2000 before it gets up.
        u.all_timer = now + (Rises_Again(u) ? 2000 : 470000);
        // A box explodes like a grenade at its box centre when its fallen time ends.
        if (u.sector == unit_type::BOX) {
            float cx = u.w + u.box_width / 2, cy = u.z + u.box_height / 2;
            Shell_Landed(cx, cy, u_id, f_rate, blast_kind::BLAST_GRENADE);
            Create_Zeru_Effect(cx, cy);
        }
        if (!Rises_Again(u)) {
            Animation_System(u_id);
            u.mouseover = false;
        }
    }

    // In a deathmatch, player corpses are never removed.
    if (u.status == STATUS_CORPSE && !Rises_Again(u) && passed() && !(dm_game != 0 && Is_Player_Sprite(u_id))) {
        u.status = STATUS_REMOVED;
        u.update = true;
        u.turn_off = true;
    }

    // A rising unit comes back with a score of 40 and priority 2.
    if (u.status == STATUS_CORPSE && Rises_Again(u) && passed()) {
        u.anim_state = anim_mode::ANIM_ONCE;
        u.status = STATUS_RISING;
        u.fire_target = -1;
        u.emy_shoot = 0;
        Reposition_Unit(u_id);
        if (!u.mouseover) drown_sfx = true;
        Animation_System(u_id);
        u.score = 40;
        u.priority = 2;
    }

    // When the pose ends, the player is freed, faces down, goes idle and the mission is closed.
    // The check just below locks him again if the status is still accomplished.
    if (u.status == STATUS_ACCOMPLISHED && passed() && ply_id != -1 && !next_scene) {
        lock_player = false;
        Convert_Dir_To_Angle(ply_id, direction_code::DOWN);
        ShotIdle(ply_id);
        Close_Mission();
    }
    if (u.status == STATUS_ACCOMPLISHED) lock_player = true;

    if ((u.status == STATUS_HIT || u.status == STATUS_FOOTSHOT) && passed() && u.score > 0 && !held())
        Walk_On_Or_Idle(u_id);

    // On the tank boss level, once the boss has been beaten, the end of a knock-down ends the
    // scene with the player dead instead of standing him up.
    if (u.status == STATUS_KNOCKED_DOWN && passed() && !next_scene && !lock_player && u.score > 0) {
        if (Level == level_id::LVL_TANK_BOSS && boss_success) {
            ply_dead = true;
            next_scene = true;
        } else {
            ShotIdle(u_id);
        }
    }

    // Firing passes into the weapon-up phase, whose length Rank_Timer sets by kind.
    if (u.status == STATUS_FIRE && passed() && u.score > 0 && !held() && ply_id != -1) {
        u.status = STATUS_ALERT;
        u.anim_state = anim_mode::ANIM_STOP;
        Rank_Timer(u_id, STATUS_ALERT);
    }

    // Weapon-up, knifing and throwing end in idle.
    if ((u.status == STATUS_ALERT || u.status == STATUS_KNIFE || u.status == STATUS_THROW) && passed() &&
        u.score > 0 && !held() && ply_id != -1)
        ShotIdle(u_id);

    if (u.status == STATUS_WALK && passed()) u.emy_shooting = false;
}
