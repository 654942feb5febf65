// The scripts of the outdoor levels of episode 2 (all but the camp): each
// adapts its level to the story at setup and then watches the level's goals.
#include "world/state_game.h"
#include "world/state_player.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "scripts/level_local.h"
#include "world/state_sound.h"

namespace {

using mission_state::MISSION_ACCEPTED;
using mission_state::MISSION_DONE;

// A global object flag counts as set only at exactly 1.
bool go(int n) { return global_objects[n] == 1; }
int mm(int n) { return main_mission[n]; }
// Checked before a mission is marked done, so nothing completes without a player sprite.
bool Has_Player() { return Level_Sprite(ply_id); }

// The step machine's first step: true once, while title_sequence is 0.
bool Setup_Step() {
    // A nonzero title_sequence skips setup; Town_Block later uses the values 1 and 2 for its own
    // timer.
    if (title_sequence != 0) return false;
    title_sequence = 1;
    return true;
}

void Points(std::initializer_list<int> list, bool on) {
    for (int n : list) Point_On(n, on);
}

// ---- Village ----
constexpr level_target VILLAGE_TARGETS[] = {{336, 36}, {337, 37}, {338, 38}, {10, 39}};
// Medal slots for Kill_Count_Medal; each preset goes to Target_Explodes as the explosion count.
constexpr int VILLAGE_CROW_MEDAL = 20;
constexpr int VILLAGE_TARGET_PRESET = 2;

// ---- Farms ----
constexpr level_target FARM_TARGETS[] = {{320, 50}, {321, 51}, {322, 52}};
constexpr int FARM_COW_MEDAL = 32, FARM_GATE_MEDAL = 33, FARM_CROW_MEDAL = 34;
constexpr int FARM_TARGET_PRESET = 8;

}  // namespace

// Everything here runs on the setup frame only. All silo guards start moving. With mission 16
// accepted, only the first silo flag of 53..57 still clear lights its point, e.g. 53 and 54 set
// lights point 5. Each silo whose flag among 53..56 is set gets its block hidden and its guard
// stopped.
void Highway_Block(int) {
    if (!Setup_Step()) return;
    stop_airplane_sfx = 1;
    if (mm(16) != MISSION_ACCEPTED) Hide_Sprite(145, true);
    if (go(48)) Make_Tunnel(241);
    if (go(49)) Make_Tunnel(302);
    // All silo points go off first, so only the one chosen below is lit.
    Points({2, 4, 5, 7, 10}, false);
    const int silo_guard[] = {0, 234, 236, 238};
    const int silo_block[] = {233, 235, 237, 239};
    for (int g : silo_guard) Set_Moving(g, true);
    if (mm(16) != MISSION_ACCEPTED) return;
    // The next silo of the run is the first flag of 53..57 still clear.
    if (!go(53)) {
        Point_On(2, true);
    } else if (!go(54)) {
        Point_On(4, true);
        Hide_Sprite(181);
    } else if (!go(55)) {
        Point_On(5, true);
    } else if (!go(56)) {
        Point_On(7, true);
    } else if (!go(57)) {
        Point_On(10, true);
    }
    for (int k = 0; k < 4; ++k) {
        if (!go(53 + k)) continue;
        Hide_Sprite(silo_block[k], true);
        Set_Moving(silo_guard[k], false);
    }
}

// Setup counts the village's doors and crows, restores targets blown on earlier visits and sets
// points and sprites from missions 8, 10, 11 and 12. Every later frame checks the crow medal, says
// a pending remark and lets each target explode with preset 2.
void Village_Block(int) {
    if (Setup_Step()) {
        using namespace door_type;
        total_doors_count = Count_Sprites(object_kind::DOR, true, {DOUBLE, DOUBLE_BACK, TYPE_SINGLE_DOOR});
        total_village_crow_count = Count_Sprites(object_kind::BAG, false, {unit_type::SEAGULL, unit_type::SEAGULL2});
        speak_txt = false;
        for (const level_target& t : VILLAGE_TARGETS) Show_Target_Destroyed(t);
        Points({33, 39}, false);
        if (go(40)) Make_Tunnel(333);
        if (go(41)) Make_Tunnel(334);
        if (go(43)) Make_Tunnel(379);
        if (mm(8) == MISSION_ACCEPTED) Point_On(33, true);
        if (mm(8) == mission_state::MISSION_NOT_OFFERED || mm(8) == mission_state::MISSION_CLOSED) Remove_Sprite(335);
        // The four targets move only while mission 10 is not accepted.
        for (int s : {338, 10, 336, 337}) Set_Moving(s, mm(10) != MISSION_ACCEPTED);
        if (mm(12) == MISSION_ACCEPTED || mm(11) == MISSION_ACCEPTED) Point_On(39, true);
        if (mm(11) != mission_state::MISSION_NOT_OFFERED) Remove_Sprite(340);
    }
    // Markers are cleared each frame and relit below, so a target's marker goes out once its score
    // drops to 0.
    Points({35, 36, 37, 38}, false);
    // The medal table has the village's crows in slot 20; the doors are
    // counted but no medal is theirs (slot 22 is the casino's).
    Kill_Count_Medal(VILLAGE_CROW_MEDAL, village_crow_kill_count, total_village_crow_count);
    Pending_Remark();
    for (const level_target& t : VILLAGE_TARGETS) Target_Explodes(t, VILLAGE_TARGET_PRESET, 1, true);
    if (mm(10) != MISSION_ACCEPTED) return;
    // Sprite 336 uses point 35, 337 uses 36, 338 uses 38 and sprite 10 uses 37.
    const int marker[] = {35, 36, 38, 37};  // by VILLAGE_TARGETS order
    bool all = true;
    for (int k = 0; k < 4; ++k) {
        const level_target& t = VILLAGE_TARGETS[k];
        if (Level_Sprite(t.sprite) && sprite[t.sprite].score > 0) Point_On(marker[k], true);
        all = all && go(t.flag);
    }
    // Marking mission 10 done makes the early return above stop these checks from the next frame
    // on, so the pose starts once.
    if (Has_Player() && all) {
        main_mission[10] = MISSION_DONE;
        Accomplish(4000);
    }
}

// For each accepted mission among 8, 10, 11, 14 and 15 a point is lit and the arrow set. Missions
// 14 and 15 use point 2 and arrow 26, the others point 5 and arrow 32. The last accepted one in
// list order keeps the arrow, e.g. 10 and 14 light both points and leave arrow 26.
void Roadway_Block(int) {
    if (!Setup_Step()) return;
    woods_sfx = true;
    Points({2, 5}, false);
    for (int m : {8, 10, 11, 14, 15}) {
        if (mm(m) != MISSION_ACCEPTED) continue;
        const bool south = m >= 14;
        Point_On(south ? 2 : 5, true);
        arrow_point = south ? 26 : 32;
    }
    if (current_act != 3 && current_act != 4) Set_Moving(26, true);
}

void Fortress_Block(int) {
    // The gate stands by day; at night it opens while Betsy's rescue runs.
    if (!daytime) {
        Show_Sprite(7, true);
        Set_Moving(0, true);
    } else if (mm(12) == MISSION_ACCEPTED) {
        Hide_Sprite(7, true);
        Set_Moving(0, false);
    }
    if (!Setup_Step()) return;
    // Point 2 is lit only while mission 12 is accepted.
    Point_On(2, mm(12) == MISSION_ACCEPTED);
    if (go(42)) Make_Tunnel(8);
    // Arriving with mission 11 accepted completes it during setup.
    if (mm(11) == MISSION_ACCEPTED) {
        main_mission[11] = MISSION_DONE;
        Player_Says(message_id::SUCCESS);
        Accomplish(4000);
    }
}

// Setup counts cows, crows and back gates for the three medal totals. Escort mission 14 lights
// point 1, hides 323 and stops 297; without it 323 shows and 297 moves.
void Farms_Block(int) {
    if (Setup_Step()) {
        total_cow_count = Count_Sprites(object_kind::BAG, false, {unit_type::COW});
        total_crow_count = Count_Sprites(object_kind::BAG, false, {unit_type::SEAGULL, unit_type::SEAGULL2});
        total_gate_count = Count_Sprites(object_kind::DOR, true, {door_type::DOUBLE_BACK});
        Points({1, 2, 3, 4}, false);
        speak_txt = false;
        for (int s : {320, 321, 322}) Set_Moving(s, mm(15) != MISSION_ACCEPTED);
        for (const level_target& t : FARM_TARGETS) Show_Target_Destroyed(t);
        const bool escort = mm(14) == MISSION_ACCEPTED;
        Point_On(1, escort);
        if (escort) Hide_Sprite(323);
        else Show_Sprite(323);
        Set_Moving(297, !escort);
        if (go(46)) Make_Tunnel(294);
        if (go(47)) Make_Tunnel(293);
    }
    // Points 2..4 are cleared each frame and relit below for targets not yet blown.
    Points({2, 3, 4}, false);
    Kill_Count_Medal(FARM_COW_MEDAL, cow_kill_count, total_cow_count);
    Kill_Count_Medal(FARM_GATE_MEDAL, gate_kill_count, total_gate_count);
    Kill_Count_Medal(FARM_CROW_MEDAL, crow_kill_count, total_crow_count);
    Pending_Remark();
    for (int k = 0; k < 3; ++k) {
        // No remark for the last of the three: the mission's end speaks.
        const bool others_left = !go(FARM_TARGETS[(k + 1) % 3].flag) || !go(FARM_TARGETS[(k + 2) % 3].flag);
        // For target 0 the test reads the flags of targets 1 and 2 before this frame's explosion,
        // so the one that blows last gets no remark.
        Target_Explodes(FARM_TARGETS[k], FARM_TARGET_PRESET, 0, others_left);
    }
    if (mm(15) != MISSION_ACCEPTED) return;
    // Sprite 320 uses point 4, 321 uses 3 and 322 uses 2.
    const int marker[] = {4, 3, 2};
    bool all = true;
    for (int k = 0; k < 3; ++k) {
        if (!go(FARM_TARGETS[k].flag)) Point_On(marker[k], true);
        all = all && go(FARM_TARGETS[k].flag);
    }
    // As in the village: once all flags are set, the mission is done and the pose lasts 3000 ms.
    if (Has_Player() && all) {
        main_mission[15] = MISSION_DONE;
        Accomplish(3000);
    }
}

// Setup sets points, sprites and collisions from missions 8 to 13. Later frames run the tower
// cry's timer.
void Town_Block(int) {
    if (Setup_Step()) {
        stop_battlefield_sfx = 0;
        battlefield_sfx = true;
        if (go(40)) Make_Tunnel(111);
        if (go(41)) Make_Tunnel(112);
        Points({7, 8, 9, 10, 11, 12, 14, 15, 18, 20, 22, 30}, false);
        if (mm(8) == MISSION_ACCEPTED) {
            // With the crate equipped, each house whose time_objective is still 0 lights its
            // point; without the crate only point 12 is lit.
            if (has_crate_equipped) {
                const int house_point[] = {9, 7, 8, 10};
                for (int h = 0; h < 4; ++h)
                    if (time_objective[h] == 0) Point_On(house_point[h], true);
            } else {
                Point_On(12, true);
            }
        }
        const bool agent = mm(9) == MISSION_ACCEPTED;
        if (agent) Point_On(30, true);
        for (int s : {195, 203}) Set_Moving(s, !agent);
        // While mission 10 is accepted, sprite 70 loses its collision and turns invisible and 69
        // stops; otherwise both are restored.
        if (mm(10) == MISSION_ACCEPTED) {
            Point_On(14, true);
            Set_Moving(69, false);
            Clear_Sprite(70);
            Set_Alpha(70, 0);
        } else {
            Set_Alpha(70, 1);
            Stamp_Sprite(70);
            Set_Moving(69, true);
        }
        Point_On(15, mm(11) == MISSION_ACCEPTED);
        Set_Moving(71, mm(11) != MISSION_ACCEPTED);
        if (mm(12) == MISSION_ACCEPTED) {
            if (go(33)) {
                Set_Alpha(74, 1);
                Point_On(20, true);
                Set_Moving(73, false);
            } else {
                Point_On(18, true);
                Set_Moving(73, true);
                Set_Alpha(74, 0);
            }
            Set_Moving(72, false);
        } else {
            Set_Alpha(74, 0);
            Set_Moving(72, true);
            Set_Moving(73, true);
        }
        // Sprites 75, 123 and 124 appear with collision once mission 13 is accepted or done.
        // Sprite 75's sector_action is the railcar only while the mission is still accepted.
        if (mm(13) == MISSION_ACCEPTED || mm(13) == MISSION_DONE) {
            Point_On(22, mm(13) == MISSION_ACCEPTED);
            for (int s : {75, 123, 124}) {
                Stamp_Sprite(s);
                Set_Alpha(s, 1);
            }
            if (Level_Sprite(75))
                sprite[75].sector_action = mm(13) == MISSION_DONE ? obj_kind::OBJ_NONE : obj_kind::OBJ_RAILCAR;
        } else {
            for (int s : {123, 124, 75}) {
                Clear_Sprite(s);
                Set_Alpha(s, 0);
            }
        }
    }
    const int now = TimerNow();
    // Setup leaves title_sequence at 1, so the first cry can come on the setup frame. After that
    // the state flips to 2 and back every 4000 ms, giving one message per cycle.
    if (title_sequence == 1) {
        // Betsy cries for help from the tower while she waits there.
        if (go(33) && mm(12) == MISSION_ACCEPTED && Level_Sprite(74) && sprite[74].alpha == 1.0f)
            level_calls.display_message(74, message_id::MSG_HELPME);
        title_timer = now + 4000;
        title_sequence = 2;
    } else if (title_sequence == 2 && now > title_timer) {
        title_sequence = 1;
    }
}

void Castle_Roof_Block(int) {
    if (Setup_Step()) {
        // global_objective[0] records that the message was said, so it plays only while that flag
        // is still 0.
        if (Has_Player() && global_objective[0] == 0) {
            Player_Says(message_id::MSG_BUDDYGONE);
            global_objective[0] = 1;
        }
        Point_On(8, true);
        // Patrol states are reset at setup. Each frame after that, one guard walks between points
        // 3 and 4 and the other between 6 and 5.
        patroling1 = patroling2 = patroling3 = 0;
        pigeon_direction = false;
    }
    Patrol_Guard(PATROL_GUARD1, 3, 4, patroling1);
    Patrol_Guard(PATROL_GUARD2, 6, 5, patroling2);
}
