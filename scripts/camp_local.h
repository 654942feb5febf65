// The camp's walk scenes and the silo, house and castle levels: their
// blocks, the camp patrol and the state these scripts keep between ticks.
#pragma once

#include "scene/scene.h"
#include "scripts/level_local.h"

// ---- The camp patrol ------------------------------------------------------------------
// Saved starts of the patrol figures, one slot per sprite of the act's range
// (first sprite PATROL_FIRST_ACT1 or PATROL_FIRST_ACT2, PATROL_SLOTS of them).
constexpr int PATROL_SLOTS = 9, PATROL_FIRST_ACT1 = 107, PATROL_FIRST_ACT2 = 66;
extern float patrol_start_x[PATROL_SLOTS], patrol_start_y[PATROL_SLOTS], patrol_start_w[PATROL_SLOTS],
    patrol_start_z[PATROL_SLOTS];
extern int change_guys_timer;  // act 4: next re-choice of the patrol's rows (0 at a load)
// The slot of sprite i in a range starting at first; -1 outside it.
int Patrol_Slot(int i, int first);
// A figure comes closer than this to a standing soldier: he goes down.
constexpr float KNOCK_DOWN_REACH = 0.07f;
constexpr float PATROL_ARRIVED = 0.1f;
constexpr int KNOCK_DOWN_MS = 3000;
// The tenth pint ends the pub's contest for the visit.
constexpr int PINTS_TO_WIN = 10, CONTEST_OVER = 101;

void Camp_Act1_Block(int f_rate);  // 2/0
void Camp_Act2_Block(int f_rate);  // 2/3
void Camp_Act3_Block(int f_rate);  // 2/10
void Camp_Act4_Block(int f_rate);  // 2/11

// ---- Silo, houses, castle --------------------------------------------------------------
extern int no_wave;  // the underground's wave last started
constexpr int UNDERGROUND_WAVES = 9;
void Delivery_Houses_Block(int f_rate);  // 3/19, 3/38..3/41
void Airfield_Block(int f_rate);         // 3/29
void Control_Bunker_Block(int f_rate);   // 3/30
void Silo_Points_Block(int f_rate);      // 3/31, 3/32, 3/34, 3/36, 3/37
void Switch_Puzzle_Block(int f_rate);    // 3/33, 3/35
void Underground_Block(int f_rate);      // 3/42
void Trap_House_Block(int f_rate);       // 3/45..3/47
void Grand_Hall_Block(int f_rate);       // 3/48
void Throne_Block(int f_rate);           // 3/49
void Dungeon_Block(int f_rate);          // 3/50
void Theatre_Block(int f_rate);          // 3/54
void Stage_Block(int f_rate);            // 3/55

// ---- Short forms of the story tests these scripts share ---------------------------------
namespace camp_story {
// Story flag n is 1.
inline bool go(int n) { return n >= 0 && n < GLOBAL_OBJECTS && global_objects[n] == 1; }
// State of main mission n (-1 outside the table).
inline int mm(int n) { return Mission_State(n); }
inline bool Has_Player() { return Level_Sprite(ply_id); }
// The step machine's first step: true once, while title_sequence is 0.
inline bool Setup_Step() {
    if (title_sequence != 0) return false;
    title_sequence = 1;
    return true;
}
inline void Points(std::initializer_list<int> list, bool on) {
    for (int n : list) Point_On(n, on);
}
// The running mission (current_main) is done.
inline bool Running_Done() { return current_main >= 0 && mm(current_main) == mission_state::MISSION_DONE; }
// Sprite i plays row anim (a row the sheet lacks changes nothing).
inline void Play(int i, int anim, int state, bool reset) {
    if (Level_Sprite(i)) Set_Sprite(i, anim, state, 0, reset);
}
inline int Base(int i) { return Level_Sprite(i) ? sprite[i].base_anim : 0; }
}  // namespace camp_story
