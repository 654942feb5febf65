// The episode 3 levels that adapt themselves to the story at setup: the boot
// camp, the chef's kitchen, the supplies beach, the cave, the basement, the
// cellar, the pirate's den, the orchard, the bay, the boat yard, the cliffs,
// the library and the deathmatch beach.
#include <algorithm>

#include "world/state_camp.h"
#include "world/state_game.h"
#include "world/state_player.h"
#include "world/state_render.h"
#include "scripts/indoor_local.h"
#include "world/state_sound.h"

using namespace indoor;
using mission_state::MISSION_ACCEPTED;
using mission_state::MISSION_CLOSED;
using mission_state::MISSION_DONE;

void indoor::Play_Row(int i, int offset, int state, bool reset) {
    if (Level_Sprite(i)) Set_Sprite(i, sprite[i].base_anim + offset, state, 0, reset);
}

void indoor::Solid(int i, bool on) {
    if (!Level_Sprite(i)) return;
    sprite[i].alpha = on ? 1.0f : 0.0f;
    sprite[i].grab_switch = on;
    if (on) Stamp_Sprite(i);
    else Clear_Sprite(i);
}

namespace {

// A sprite plays the row below the one it shows now; row 0 has none below
// it and stays.
void Row_Below(int i) {
    if (Level_Sprite(i)) Set_Sprite(i, std::max(0, sprite[i].anim - 1), anim_mode::ANIM_LOOP, 0, true);
}

// Opened gate in front of its exit: the gate shows base+1 (closed) or base
// (open), and the exit is closed (moving) or open with it.
void Gate(int gate, int exit, bool closed) {
    Play_Row(gate, closed ? 1 : 0, anim_mode::ANIM_ONCE_HOLD, true);
    Set_Moving(exit, closed);
}

void Blast(int i) {
    exploding_id = i;
    exploding_timer = TimerNow() + 100;
    exploding_count = 0;
}

}  // namespace

// ---- 3/1 the boot camp ------------------------------------------------------------------
void Training_Block(int) {
    using mission_id::MISSION_SILO;
    using mission_id::MISSION_TRAINING;
    if (Setup_Step(title_sequence)) {
        Points({5, 3, 8}, false);
        if (current_main == MISSION_SILO && mm(MISSION_SILO) == MISSION_ACCEPTED && current_act == 3 &&
            Level_Sprite(70))
            sprite[70].sector = level_id::LVL_AIRFIELD;
        if (current_main == MISSION_TRAINING && mm(MISSION_TRAINING) == MISSION_ACCEPTED && !on_course)
            Point_On(3, true);
        if (current_main == MISSION_TRAINING && go(98)) Point_On(go(29) ? 8 : 3, true);
        if (current_main == MISSION_TRAINING &&
            (mm(MISSION_TRAINING) == MISSION_DONE || mission_training_is_done) && Level_Sprite(78)) {
            sprite[78].alpha = 0;
            sprite[78].grab_switch = false;
            sprite[78].mouseover = true;
            Clear_Sprite(78);
        }
        if (current_act == 2) Set_Moving(68, true);
        if (mm(MISSION_SILO) == MISSION_ACCEPTED) {
            Point_On(5, true);
            arrow_point = 70;
        }
        if (go(7)) {
            Play_Row(62, 1, anim_mode::ANIM_LOOP, false);
            Clear_Sprite(62);
        }
        if (on_course)
            for (int s : {73, 74}) Solid(s, false);
        if (mm(MISSION_TRAINING) == MISSION_ACCEPTED) {
            const bool shown = obj(3) != 0;
            for (int s : {76, 77}) Solid(s, shown);
            if (!shown) arrow_point = 68;
        } else {
            for (int s : {76, 77}) Solid(s, false);
        }
        if (current_act == 2)
            for (int s : {76, 77}) Solid(s, true);
        return;
    }
    if (mission_training_is_done) {
        main_mission[MISSION_TRAINING] = MISSION_DONE;
        mission_training_is_done = false;
    }
    if (Level_Sprite(71) && sprite[71].grab_switch && mm(MISSION_TRAINING) == MISSION_DONE)
        for (int s : {71, 72}) Solid(s, false);
    if (mm(MISSION_TRAINING) == MISSION_DONE) arrow_point = go(66) ? 9 : 68;
}

// ---- 3/2 the chef's kitchen --------------------------------------------------------------
void Chef_Block(int) { Point_On(3, true); }

// ---- 3/3 the supplies beach --------------------------------------------------------------
namespace {

constexpr int MISSION_ANTENNAS = 2, MISSION_DUMP = 5, MISSION_CAMP = 6;
constexpr int ANTENNA_HEALTH = 35;
// "I should report back to summer camp.": the message table leaves it unnamed.
constexpr int REPORT_BACK_LINE = 41;
// The two antennas of mission 2: sprite, story flag, map point.
struct antenna {
    int sprite, flag, point;
};
constexpr antenna ANTENNAS[] = {{178, 18, 16}, {177, 19, 15}};

void Supplies_Setup() {
    using mission_id::MISSION_CONVOY;
    using mission_id::MISSION_SUPPLIES;
    waves_sfx = true;
    stop_seagull_sfx = 1;
    if (Level_Sprite(187) && sprite[187].score > 0) sprite[187].score = 1;
    if (go(20) && Level_Sprite(142)) {
        sprite[142].type = object_kind::OBJ;
        Play_Row(142, 2, anim_mode::ANIM_ONCE_HOLD, true);
        Stamp_Sprite(142);
    }
    if (mm(MISSION_ANTENNAS) != MISSION_ACCEPTED)
        for (int s : {181, 182}) {
            Hide_Sprite(s, true);
            Set_Moving(s, false);
            if (Level_Sprite(s)) sprite[s].grab_switch = false;
        }
    if (global_objects[17] == 2) global_objects[17] = 0;
    if (go(13)) Make_Tunnel(28);
    if (go(14)) Make_Tunnel(33);
    if (go(3)) Make_Tunnel(191);
    if (go(16)) Make_Tunnel(190);
    bottle_count = 0;
    Points({6, 7, 8, 15, 16, 19, 26, 27, 32}, false);
    if (current_main == MISSION_CAMP && mm(MISSION_CAMP) == MISSION_ACCEPTED) Point_On(26, true);
    if (current_main == MISSION_CONVOY && mm(MISSION_CONVOY) == MISSION_ACCEPTED) Point_On(32, true);
    for (int s : {82, 83}) {
        Show_Sprite(s);
        if (Level_Sprite(s)) sprite[s].turn_off = false;
    }
    for (int s : {177, 178})
        if (Level_Sprite(s)) sprite[s].grab_switch = false;
    Gate(137, 138, true);
    Gate(179, 180, true);
    if (current_main == MISSION_CONVOY && mm(MISSION_CONVOY) == MISSION_ACCEPTED) Gate(179, 180, false);
    if (current_main == MISSION_DUMP) {
        if (!go(17)) {
            Point_On(19, true);
            Gate(137, 138, false);
        }
        if (!go(94) && go(17)) {
            Blast(84);
            global_objects[94] = 1;
        }
    }
    if (go(17) && Level_Sprite(84)) Set_Sprite(84, 24, anim_mode::ANIM_ONCE_HOLD, 0, true);
    if (current_main == MISSION_ANTENNAS)
        for (const antenna& a : ANTENNAS) {
            if (go(a.flag) || !Level_Sprite(a.sprite)) continue;
            sprite[a.sprite].grab_switch = true;
            Stamp_Sprite(a.sprite);
            sprite[a.sprite].score = ANTENNA_HEALTH;
            Point_On(a.point, true);
        }
    for (const antenna& a : ANTENNAS)
        if (go(a.flag) && Level_Sprite(a.sprite)) {
            sprite[a.sprite].priority = 3;
            Play_Row(a.sprite, 1, anim_mode::ANIM_ONCE_HOLD, true);
        }
    if (current_act == 2) Remove_Sprite(161);
    total_light_count += Count_Sprites(object_kind::OBJ, true, {obj_kind::OBJ_LIGHT1});
    // The supply huts stay shut only while mission 3 still needs them in act 1.
    const bool supplies_run = current_main == MISSION_SUPPLIES && mm(MISSION_SUPPLIES) == MISSION_ACCEPTED &&
                              current_act == 1;
    if (!(supplies_run && obj(2) != 1)) Gate(163, 29, true);
    if (!(supplies_run && obj(0) != 1)) Gate(165, 27, true);
    if (current_main == MISSION_SUPPLIES &&
        (mm(MISSION_SUPPLIES) == MISSION_ACCEPTED || mm(MISSION_SUPPLIES) == MISSION_DONE)) {
        if (obj(2) == 0) Point_On(7, true);
        if (obj(0) == 0) Point_On(6, true);
        if (Has_Player() && obj(0) == 1 && obj(2) == 1) Player_Says(REPORT_BACK_LINE);
    }
}

// The signal lights of the huts go out once their objective is done.
void Supplies_Lights() {
    const bool later = current_act != 1;
    if (obj(2) == 1 || later) Row_Below(50);
    if (obj(1) == 1 || later) Row_Below(52);
    if (obj(0) == 1 || later) Row_Below(54);
}

void Supplies_Watch() {
    if (daytime) {
        Hide_Sprite(135, true);
        Set_Moving(113, false);
    } else {
        Show_Sprite(135, true);
        Set_Moving(113, true);
    }
    if (current_main == MISSION_DUMP && mm(MISSION_DUMP) == MISSION_ACCEPTED && Has_Player() && go(17)) {
        Player_Says(message_id::SUCCESS);
        main_mission[MISSION_DUMP] = MISSION_DONE;
    }
    if (current_main == MISSION_CAMP && mm(MISSION_CAMP) == MISSION_ACCEPTED && Has_Player() && go(20)) {
        Player_Says(message_id::SUCCESS);
        main_mission[MISSION_CAMP] = MISSION_DONE;
        Point_On(26, false);
    }
    if (current_main != MISSION_ANTENNAS || mm(MISSION_ANTENNAS) != MISSION_ACCEPTED) return;
    for (int k = 0; k < 2; ++k) {
        const antenna& a = ANTENNAS[k];
        if (!Has_Player() || !Level_Sprite(a.sprite) || sprite[a.sprite].score > 0 || go(a.flag)) continue;
        global_objects[a.flag] = 1;
        // The first antenna down is remarked on; the second ends the mission.
        if (global_objects[ANTENNAS[1 - k].flag] == 0) Player_Says(message_id::MSG_ANTENNA);
        Blast(a.sprite);
    }
    if (Has_Player() && go(18) && go(19)) {
        Accomplish(4000);
        main_mission[MISSION_ANTENNAS] = MISSION_DONE;
        arrow_point = -1;
    }
    for (const antenna& a : ANTENNAS)
        if (go(a.flag)) Point_On(a.point, false);
}

}  // namespace

void Supplies_Block(int) {
    // The setup, the lights and the first watch all run in the first tick;
    // the 1.5 s deadlines are set but never waited for.
    const int now = TimerNow();
    if (title_sequence == 0) {
        Supplies_Setup();
        title_timer = now + 1500;
        title_sequence = 1;
    }
    if (title_sequence == 1) {
        Supplies_Lights();
        title_timer = now + 1500;
        title_sequence = 2;
    }
    if (title_sequence == 2) Supplies_Watch();
}

// ---- 3/9 the cave ------------------------------------------------------------------------
void Cave_Block(int) {
    if (go(20)) Thuds(3000);
    if (mm(mission_id::MISSION_HIGHLANDERS) != mission_state::MISSION_NOT_OFFERED) {
        if (Level_Sprite(21)) sprite[21].grab_switch = false;
        Hide_Sprite(21, true);
    }
    if (go(20)) {
        if (Level_Sprite(16)) sprite[16].grab_switch = false;
        Hide_Sprite(16, true);
    }
    const int m6 = mm(mission_id::MISSION_HIGHLANDERS);
    if (m6 == mission_state::MISSION_NOT_OFFERED || m6 == MISSION_CLOSED) {
        Hide_Sprite(16, true);
        Set_Alpha(16, 0);
        Set_Moving(17, true);
    }
}

// ---- 3/12 the basement, 3/13 the cellar, 3/14 the pirate's den -------------------------------
void Basement_Block(int) {
    title_sequence = 1;
    if (mm(14) != MISSION_ACCEPTED) Remove_Sprite(121);
}

void Cellar_Block(int) {
    // The setup step never advances: the total follows the units still in
    // the level's sprite list, the player excepted.
    if (title_sequence == 0) {
        int n = 0;
        for (int i = 0; sprite && i < no_sprites && i < MAX_SPRITES; ++i)
            if (sprite[i].type == object_kind::UNT && i != ply_id) ++n;
        total_cellar_count = n;
    }
    // Said after the show of the cellar medal, once per profile.
    constexpr int CELLAR_MEDAL = 21, CELLAR_CLEARED_FLAG = 88;
    if (fireworks == -1 && global_medals[CELLAR_MEDAL] == 1 && global_objects[CELLAR_CLEARED_FLAG] == 0) {
        Player_Says(message_id::MSG_CELLAR);
        global_objects[CELLAR_CLEARED_FLAG] = 1;
    }
}

void Pirate_Block(int) {
    title_sequence = 1;
    if (!go(0) || !Level_Sprite(132)) return;
    object& o = sprite[132];
    o.grab_switch = false;
    o.score = 0;
    o.priority = 3;
    Set_Sprite(132, o.anim + 1, anim_mode::ANIM_ONCE, 0, false);
}

// ---- 3/15 the orchard, 3/16 the bay, 3/18 the boat yard, 3/21 the cliffs -----------------
void Orchard_Block(int) {
    title_sequence = 1;
    const int trees[][2] = {{4, 10}, {5, 11}, {6, 12}};
    for (const auto& t : trees)
        if (go(t[0])) Play_Row(t[1], -2, anim_mode::ANIM_LOOP, false);
}

void Bay_Block(int) {
    start_sequence = 1;
    waves_sfx = true;
    stop_seagull_sfx = 1;
    Point_On(4, current_main == 4 && mm(4) == MISSION_ACCEPTED);
    Make_Tunnel(36);
    if (mm(4) != MISSION_ACCEPTED)
        for (int s : {67, 91}) Remove_Sprite(s);
}

// Keyed on flag 16: the entrance is re-made every tick (a second call
// changes nothing).
void Boatyard_Block(int) { Make_Tunnel(28); }

// Keyed on flag 13 and the setup step, which never advances.
void Cliffs_Block(int) { Make_Tunnel(14); }

// ---- 3/26 the library, 3/52 the deathmatch beach -----------------------------------------
void Library_Block(int) {
    title_sequence = 1;
    Point_On(4, true);
}

void Beach_Match_Block(int) {
    title_sequence = 1;
    waves_sfx = true;
    stop_seagull_sfx = 1;
}
