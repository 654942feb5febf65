// The camp's four walk scenes, one per act: map points and the target arrow
// by the running mission, exits by the story, the pub's drinking contest,
// and the patrol of figures that runs across the camp and knocks down
// whoever stands in its way.
#include "scripts/script_calls.h"
#include "world/state_camp.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_player.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "scripts/camp_local.h"
#include "world/state_sound.h"

using namespace camp_story;
using mission_state::MISSION_ACCEPTED;
using mission_state::MISSION_DONE;

// Each patrol figure's start position, indexed by its offset from the act's first patrol sprite.
float patrol_start_x[PATROL_SLOTS], patrol_start_y[PATROL_SLOTS], patrol_start_w[PATROL_SLOTS],
    patrol_start_z[PATROL_SLOTS];
// The earliest time Jump_Back may draw new rows again; each draw pushes it 7 s on.
int change_guys_timer = 0;

// Example: sprite first + 2 gives slot 2. Anything below first or at first + PATROL_SLOTS or
// beyond gives -1.
int Patrol_Slot(int i, int first) {
    const int slot = i - first;
    return slot >= 0 && slot < PATROL_SLOTS ? slot : -1;
}

namespace {

// How a figure's arrival is answered in each camp.
enum class arrival { group_returns, alone_returns, jumps_back };

void New_Rows() {
    // All figures share these rows: chasers 0–3 and runners 4–7.
    chasers = Game_Rand() % 4;
    runners = Game_Rand() % 4 + 4;
}

void Rechoose_Row(int i) {
    if (!Level_Sprite(i)) return;
    // A figure on a row above 3 takes the runners' row, otherwise the chasers', so it stays in its
    // group.
    Set_Sprite(i, sprite[i].anim > 3 ? runners : chasers, anim_mode::ANIM_LOOP, 0, true);
}

// A figure's start kept by sprite: one without a slot in the range is not kept.
void Save_Start(int i, int first) {
    const int k = Patrol_Slot(i, first);
    if (k < 0 || !Level_Sprite(i)) return;
    const object& o = sprite[i];
    patrol_start_x[k] = o.x;
    patrol_start_y[k] = o.y;
    patrol_start_w[k] = o.w;
    patrol_start_z[k] = o.z;
}

void Restore_Start(int i, int first) {
    const int k = Patrol_Slot(i, first);
    if (k < 0 || !Level_Sprite(i)) return;
    object& o = sprite[i];
    o.x = patrol_start_x[k];
    o.y = patrol_start_y[k];
    o.w = patrol_start_w[k];
    o.z = patrol_start_z[k];
}

void Knock_Down(int figure, int unit) {
    if (!Level_Sprite(unit)) return;
    object& u = sprite[unit];
    const object& f = sprite[figure];
    if (!(u.score > 0) || u.status == unit_status::STATUS_KNOCKED_DOWN) return;
    // Only a live unit not already down, within KNOCK_DOWN_REACH of the figure's centre, is
    // knocked over.
    if (!(Node_Distance(Unit_Centre_X(f), Unit_Centre_Y(f), Unit_Centre_X(u), Unit_Centre_Y(u)) <= KNOCK_DOWN_REACH))
        return;
    u.status = unit_status::STATUS_KNOCKED_DOWN;
    u.anim_state = 0;
    u.all_timer = TimerNow() + KNOCK_DOWN_MS;
    drown_sfx = true;
}

// Act 4: the figure jumps back to the point its score names.
void Jump_Back(int i) {
    object& o = sprite[i];
    if (!Valid_Point(o.score)) return;
    // Moving x, y and w, z by the same amount keeps the box with the figure.
    const float dx = points[o.score].x - o.x, dy = points[o.score].y - o.y;
    o.x += dx;
    o.w += dx;
    o.y += dy;
    o.z += dy;
    const int now = TimerNow();
    if (now > change_guys_timer) {
        New_Rows();
        change_guys_timer = now + 7000;
    }
    Rechoose_Row(i);
}

// One tick of the run. A figure whose target point the scene lacks stands
// where it is (it still knocks down whoever walks into it).
void Patrol_Run(arrival rule, int f_rate) {
    if (quit_active || cpatrol_count == 0) return;
    for (int k = 0; k < cpatrol_count && k < CPATROL_LIST_MAX; ++k) {
        const int i = cpatrol_list[k];
        if (!Level_Sprite(i)) continue;
        const int target = sprite[i].linked_sprite;
        if (Valid_Point(target)) {
            const float tx = points[target].x, ty = points[target].y;
            script_calls.move_vehicle(i, tx, ty, f_rate);
            const object& o = sprite[i];
            if (Node_Distance(Unit_Centre_X(o), Unit_Centre_Y(o), tx, ty) <= PATROL_ARRIVED) {
                // The first figure to arrive resets the whole act 1 group and sends step 1 back
                // for a new random wait. The return ends this tick, so the remaining figures
                // neither move nor knock anyone down.
                if (rule == arrival::group_returns) {
                    New_Rows();
                    for (int s = PATROL_FIRST_ACT1; s < PATROL_FIRST_ACT1 + PATROL_SLOTS; ++s) {
                        Rechoose_Row(s);
                        Restore_Start(s, PATROL_FIRST_ACT1);
                    }
                    title_sequence = 1;
                    return;
                }
                // Only the arriving figure goes back to its start; the others keep running.
                if (rule == arrival::alone_returns) {
                    New_Rows();
                    Rechoose_Row(i);
                    Restore_Start(i, PATROL_FIRST_ACT2);
                } else {
                    Jump_Back(i);
                }
            }
        }
        // Runs even for a figure with no valid target.
        Knock_Down(i, ply_id);
        Knock_Down(i, p1_buddy);
    }
}

// Steps 1 and 2 of the acts 1 and 2 patrol: a random wait, then the run.
void Wait_Then_Run(arrival rule, int longest_wait, int f_rate) {
    const int now = TimerNow();
    if (title_sequence == 1) {
        // The wait is 0 to longest_wait − 1 ms: 0–31999 in act 1 and 0–11999 in act 2.
        title_timer = now + Game_Rand() % longest_wait;
        title_sequence = 2;
    } else if (title_sequence == 2 && Deadline_Passed(title_timer, now)) {
        Patrol_Run(rule, f_rate);
    }
}

void Point_Type(int n, int type) {
    // Sets field c1, the point type, on an existing point only.
    if (Valid_Point(n)) points[n].c1 = type;
}

// The act 1 camp's map point and arrow target of accepted mission m, given
// the late missions' choice between the beach and the boot camp.
int Act1_Beach_Or_Boot(int m) {
    // Mission 5 follows flag 14, and missions 6 and 7 follow flag 13. Act1_Setup maps result 42 to
    // point 35 and 73 to point 26.
    if (m == 5) return go(14) ? 42 : 73;
    return go(13) ? 42 : 73;
}

// The camp's people stand on the figures sheet, two rows each (standing, then
// answering): a row given by number would be someone else's picture.
void Act1_Setup() {
    Play(92, Base(92) + Game_Rand() % 2, anim_mode::ANIM_LOOP, false);
    if (Level_Sprite(93)) sprite[93].sector_action = obj_kind::OBJ_INFO;
    // Exit 73 opens to the beach only at mission 1 state 3. Exit 70 opens to the boot camp once
    // mission 1's state is non-zero.
    if (Level_Sprite(73)) sprite[73].sector = mm(1) == 3 ? level_id::LVL_TRANS_BEACH : level_id::LVL_CLOSED;
    if (Level_Sprite(70)) sprite[70].sector = mm(1) != 0 ? level_id::LVL_TRANS_BOOT : level_id::LVL_CLOSED;
    // All mission points are cleared first, so only the accepted running mission's point shows.
    Points({31, 32, 7, 26, 35}, false);
    for (int m = 1; m <= 7; ++m) {
        if (current_main != m || mm(m) != MISSION_ACCEPTED) continue;
        if (m == 1) Point_On(7, true);
        else if (m == 2 || m == 3) Point_On(26, true);
        else if (m == 4) Point_On(35, true);
        else Point_On(Act1_Beach_Or_Boot(m) == 42 ? 35 : 26, true);
    }
    // Once flag 66 is set, sprite 42 takes its second row, is armed and stops moving.
    const bool met = go(66);
    Play(42, Base(42) + (met ? 1 : 0), anim_mode::ANIM_LOOP, false);
    if (Level_Sprite(42)) {
        sprite[42].grab_switch = met;
        sprite[42].moving = !met;
    }
    // Values other than 0, 1 and 2 leave the points, arrow and sprite 123 as they are.
    switch (global_objects[60]) {
        case 1:
            Set_Alpha(72, 0);
            Clear_Sprite(72);
            Set_Moving(123, false);
            if (current_main == 1 && mm(1) == 0) {
                Point_On(31, true);
                Point_Type(5, point_type::GLOBAL_SIDE_PNT);
                arrow_point = 140;
            } else {
                Point_Type(5, point_type::MAP_HQ_PNT);
            }
            break;
        case 0:
            Point_On(31, true);
            Point_Type(5, point_type::GLOBAL_SIDE_PNT);
            Set_Moving(123, true);
            arrow_point = 140;
            break;
        case 2:
            Point_On(32, true);
            Point_Type(5, point_type::MAP_HQ_PNT);
            Set_Moving(123, false);
            arrow_point = 123;
            break;
        default: break;
    }
}

void Pub_Contest() {
    // Runs once: CONTEST_OVER marks the contest as done, and the check on it blocks every later
    // call.
    if (!(no_of_pints >= PINTS_TO_WIN) || no_of_pints == CONTEST_OVER) return;
    Play(93, Base(93), anim_mode::ANIM_LOOP, false);
    Play(92, Base(92), anim_mode::ANIM_LOOP, false);
    if (Level_Sprite(93)) sprite[93].sector_action = obj_kind::OBJ_NONE;
    snore_sfx = true;
    mouseleft = false;
    no_of_pints = CONTEST_OVER;
    if (hud) hud[hud_index::HUD_MESSAGE].alpha = 0;
}

void Act1_Trigger() {
    // Any trigger hit stops an idle player facing up-left and is then cleared.
    if (!Has_Player() || trigger_hit == -1) return;
    object& p = sprite[ply_id];
    if (p.status == unit_status::STATUS_IDLE) {
        p.status = unit_status::STATUS_STILL;
        p.anim_state = 0;
        Convert_Dir_To_Angle(ply_id, direction_code::UP_LEFT);
    }
    trigger_hit = -1;
}

// Runs every tick, so it overrides the arrow Act1_Setup chose. A done mission points to 140.
void Act1_Arrow() {
    if (current_main < 0) return;
    const int state = mm(current_main);
    if (state == MISSION_DONE) arrow_point = 140;
    if (state != MISSION_ACCEPTED) return;
    switch (current_main) {
        case 1: arrow_point = 70; break;
        case 2:
        case 3: arrow_point = 73; break;
        case 4: arrow_point = 42; break;
        case 5:
        case 6:
        case 7: arrow_point = Act1_Beach_Or_Boot(current_main); break;
        default: break;
    }
}

// Acts 2 and 3: the missions' map point and arrow, the later rule winning.
void Mark(int point, int arrow) {
    Point_On(point, true);
    arrow_point = arrow;
}

}  // namespace

void Camp_Act1_Block(int f_rate) {
    shop_id = 0;
    // Setup runs only on the first tick of the scene.
    if (start_sequence == 0) {
        start_sequence = 1;
        Act1_Setup();
    }
    Pub_Contest();
    Act1_Trigger();
    // Sprite 15 uses row 4 by day and 19 at night, replayed only when it changes.
    const int row = daytime ? 4 : 19;
    if (Level_Sprite(15) && sprite[15].anim != row) Play(15, row, anim_mode::ANIM_LOOP, false);
    Act1_Arrow();
    // Step 0 saves every slot's start before the first run, so Restore_Start has positions to
    // return to.
    if (title_sequence == 0) {
        for (int s = PATROL_FIRST_ACT1; s < PATROL_FIRST_ACT1 + PATROL_SLOTS; ++s) Save_Start(s, PATROL_FIRST_ACT1);
        title_sequence = 1;
    } else {
        Wait_Then_Run(arrival::group_returns, 32000, f_rate);
    }
}

void Camp_Act2_Block(int f_rate) {
    Points({26, 30}, false);
    const bool silo_road = go(40);
    if (mm(8) == MISSION_ACCEPTED) Mark(26, 17);
    if (mm(9) == MISSION_ACCEPTED) silo_road ? Mark(30, 26) : Mark(26, 17);
    for (int m : {10, 11, 12})
        if (mm(m) == MISSION_ACCEPTED) (go(41) || silo_road) ? Mark(30, 26) : Mark(26, 17);
    if (mm(13) == MISSION_ACCEPTED) silo_road ? Mark(30, 26) : Mark(26, 17);
    // A done running mission overrides every arrow set above.
    if (Running_Done()) arrow_point = 91;
    if (title_sequence == 0) {
        for (int k = 0; k < cpatrol_count && k < CPATROL_LIST_MAX; ++k) {
            // Rows are drawn again for each figure, so figures can start on different rows.
            New_Rows();
            Rechoose_Row(cpatrol_list[k]);
            Save_Start(cpatrol_list[k], PATROL_FIRST_ACT2);
        }
        title_sequence = 1;
    } else {
        Wait_Then_Run(arrival::alone_returns, 12000, f_rate);
    }
}

void Camp_Act3_Block(int) {
    Points({26, 31}, false);
    if (mm(14) == MISSION_ACCEPTED) Mark(26, 17);
    if (mm(15) == MISSION_ACCEPTED) Mark(26, 17);
    if (mm(16) == MISSION_ACCEPTED) Mark(31, 49);
    if (Running_Done()) arrow_point = 91;
}

void Camp_Act4_Block(int f_rate) {
    const int now = TimerNow();
    // One random wait of up to 32 s. After it, the patrol runs every tick and never returns to its
    // starts.
    if (title_sequence == 0) {
        title_timer = now + Game_Rand() % 32000;
        title_sequence = 1;
    }
    if (Running_Done()) arrow_point = 123;
    if (title_sequence == 1 && Deadline_Passed(title_timer, now)) Patrol_Run(arrival::jumps_back, f_rate);
}
