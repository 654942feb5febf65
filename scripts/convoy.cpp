// The convoy level: the van waits five seconds, sets off for the destination
// switch, and either arrives (success) or burns out in five blasts (failure).
#include "scripts/script_calls.h"
#include "world/state_game.h"
#include "world/state_player.h"
#include "scene/scene.h"
#include "scripts/level_local.h"

namespace {

constexpr int DESTINATION_SWITCH = 131;
constexpr int AMBUSHERS[] = {107, 106, 105, 79};
constexpr int VEHICLE_POINT = 8;
constexpr int DEPART_DELAY = 5000, WRECK_BLAST_GAP = 500;
// Steps: 0 waiting, 1 about to leave, 2 on the way; 100..104 burning, 105 failed.
constexpr int STEP_WAIT = 0, STEP_LEAVING = 1, STEP_ON_WAY = 2, STEP_DESTROYED = 100, STEP_LAST_BLAST = 104,
              STEP_FAILED = 105;

void Blast(float x, float y, int f_rate) {
    // The wreck's blasts have no shooter of their own.
    level_calls.shell_landed(x, y, -1, f_rate, blast_kind::BLAST_STANDARD);
}

}  // namespace

void Convoy_Block(int f_rate) {
    const int now = TimerNow();
    object* van = Level_Sprite(a_vehicle) ? &sprite[a_vehicle] : nullptr;
    if (van && VEHICLE_POINT < no_points) {
        points[VEHICLE_POINT].x = van->x + van->width / 2;
        points[VEHICLE_POINT].y = van->y + van->height / 2;
    }
    if (van && title_sequence < STEP_DESTROYED && van->score <= 0) {
        Blast(Unit_Centre_X(*van), Unit_Centre_Y(*van), f_rate);
        title_sequence = STEP_DESTROYED;
    }
    if (title_sequence >= STEP_DESTROYED && title_sequence < STEP_LAST_BLAST && now > title_timer) {
        title_timer = now + WRECK_BLAST_GAP;
        ++title_sequence;
        const int r = Game_Rand() % 10;
        if (van) {
            const float offset = r != 0 ? van->width / (float)r : 0.0f;
            Blast(van->x + offset, van->y + offset, f_rate);
        }
    }
    if (title_sequence == STEP_LAST_BLAST && now > title_timer) {
        fail_condition = 1;
        title_sequence = STEP_FAILED;
    }
    if (title_sequence == STEP_WAIT && van) {
        title_sequence = STEP_LEAVING;
        if (a_patrol_pnt >= 0 && a_patrol_pnt < no_points && a_patrol_pnt < MAX_POINTS) {
            const a_point& p = points[a_patrol_pnt];
            van->mov_x = van->end_x = p.x;
            van->mov_y = van->end_y = p.y;
            level_calls.set_heading(a_vehicle, p.x, p.y, false);
        }
        title_timer = now + DEPART_DELAY;
    }
    if (title_sequence == STEP_LEAVING && now > title_timer) {
        title_sequence = STEP_ON_WAY;
        // Turning it toward the destination alone leaves it standing: it
        // drives there by the grid's path like any walking unit.
        if (van && a_patrol_pnt >= 0 && a_patrol_pnt < no_points && a_patrol_pnt < MAX_POINTS)
            script_calls.find_path(a_vehicle, points[a_patrol_pnt].x, points[a_patrol_pnt].y);
        if (Level_Sprite(ply_id) && sprite[ply_id].score != 0 && van)
            level_calls.display_message(a_vehicle, message_id::MSG_VANMAN);
    }
    if (title_sequence == STEP_ON_WAY && trigger_hit != -1) {
        if (Level_Sprite(ply_id) && trigger_hit != DESTINATION_SWITCH)
            for (int u : AMBUSHERS)
                if (Level_Sprite(u) && sprite[u].score > 0)
                    level_calls.man_shot(unit_status::STATUS_FIRE, u, ply_id, bullet_kind::BULLET_KILL, f_rate);
        if (trigger_hit == DESTINATION_SWITCH && van) {
            success_condition = 1;
            van->mouseover = true;
            van->turn_off = true;
            a_vehicle = -1;
        }
        trigger_hit = -1;
    }
}
