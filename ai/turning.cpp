// Facing: the angle a unit turns toward (the hero toward the mouse pointer),
// and the gradual turn at the rate of its kind.
#include <cmath>

#include "ai/ai_local.h"
#include "world/state_game.h"
#include "world/state_player.h"
#include "world/world.h"

namespace {

using namespace unit_type;

// Angles stay within the range atan2 returns, -PI to PI, and the turn below wraps across PI
// instead of going the long way round.
constexpr float PI = 3.14159265f;

// Radians per millisecond.
float Turn_Rate(int loop, const object& u) {
    // Kinds not listed keep this 0.2; a GRUNT at f_rate 16 turns 0.009 × 16 = 0.144 radians per
    // call.
    float rate = 0.2f;
    switch (u.sector) {
        case BOMBER: rate = u.onDeath_action == 3 ? 0.005f : 0.0045f; break;
        case MOUNTED: rate = 0.0045f; break;
        case WORKER: rate = 0.0055f; break;
        case UNIT_SHARK: rate = 0.006f; break;
        case GUNNER:
        case CHIEF:
        case UNIT_SKELETON:
        case UNIT_DEAD_CHIEF:
        case DUCK:
        case SAILOR: rate = 0.008f; break;
        case GRUNT: rate = 0.009f; break;
        case MONKEY:
        case DOG:
        case BOX: rate = 0.01f; break;
        case UNIT_RESCUE:
        case UNIT_SNIPER:
        case UNIT_MORTAR:
        case UNIT_TANK:
        case UNIT_PLANE:
        case UNIT_BIRD:
        case SHIELD:
        case UNIT_SHOTGUN:
        case UNIT_MORTAR1:
        case UNIT_MACHINE:
        case UNIT_GUARD: rate = 0.005f; break;
        default: break;
    }
    // The player's own rate replaces his kind's: 0.015 while he has a fire target or a grenade is
    // pending, 0.01 otherwise. Mud then takes 0.001 off any rate, so a WORKER on mud turns at
    // 0.0045.
    if (loop == ply_id) rate = (u.fire_target != -1 || throw_grenade) ? 0.015f : 0.01f;
    if (u.on_mud) rate -= 0.001f;
    return rate;
}

}  // namespace

// Only the target angle is set here, from the box centre toward the point; Turn_Unit closes the
// gap. A non-player whose new heading falls in the same direction as his current angle snaps to it
// at once. Nothing changes for a point within 0.015, or while the unit is on a ladder.
void Set_Heading(int loop, float x1, float y1, bool) {
    if (!sprite || !Valid_Sprite(loop)) return;
    object& u = sprite[loop];
    const bool player = ply_id != -1 && loop == ply_id;
    if (player && TimerNow() > u.col_timer) {
        x1 = mouseX;
        y1 = mouseY;
    }
    float cx = u.w + u.box_width / 2, cy = u.z + u.box_height / 2;
    if (Node_Distance1(cx, cy, x1, y1) <= 0.015f) return;
    float heading = std::atan2(y1 - cy, x1 - cx);
    if (player && mouseheld && Is_Grey_Area(heading)) return;
    if (u.on_ladder) return;
    if (player || Convert_Angle_To_Dir(u.angle) != Convert_Angle_To_Dir(heading)) {
        u.tar_angle = heading;
    } else {
        u.angle = u.tar_angle = heading;
    }
}

// Sub-step k moves k × s / 8, so sub-step 0 moves nothing and all eight add up to 3.5 s; with s =
// 0.16 that is 0, 0.02 … 0.14, 0.56 in all. An f_rate of zero or less ends the loop at once.
void Turn_Unit(int loop, int f_rate) {
    if (!sprite || !Valid_Sprite(loop)) return;
    object& u = sprite[loop];
    const int before = Convert_Angle_To_Dir(u.angle);
    const int target = Convert_Angle_To_Dir(u.tar_angle);
    const float s = Turn_Rate(loop, u) * f_rate;
    // Eight sub-steps, each turning by the whole of its own amount k * s / 8.
    bool across = false;
    for (int k = 0; k < 8; ++k) {
        float i = k * s / 8;
        if (!(i < s)) break;
        // Once a sub-step has crossed PI, across stays set, so the plain comparison below is
        // skipped for the rest of the call.
        if (u.angle > 1.5f && u.angle < PI && u.tar_angle < -1.5f) {
            // Counter-clockwise across the left, through pi.
            u.angle += i;
            if (u.angle > PI) u.angle -= 2 * PI;
            across = true;
        }
        if (u.tar_angle > 1.5f && u.tar_angle < PI && u.angle < -1.5f) {
            u.angle -= i;
            if (u.angle < -PI) u.angle += 2 * PI;
            across = true;
        }
        if (!across) {
            if (u.tar_angle > u.angle) u.angle += i;
            if (u.angle > u.tar_angle) u.angle -= i;
        }
        // Reaching the target's direction ends the turn and snaps to the exact target angle.
        if (Convert_Angle_To_Dir(u.angle) == target) {
            u.angle = u.tar_angle;
            break;
        }
    }
    // A change of facing direction restarts the animation, except while rising.
    if (u.status != unit_status::STATUS_RISING && Convert_Angle_To_Dir(u.angle) != before) {
        u.update = true;
        u.anim_state = anim_mode::ANIM_STOP;
    }
}
