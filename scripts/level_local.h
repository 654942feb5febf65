// Inside the level scripts: the neighbouring services they call (behind one
// table tests swap for recorders), the switches and rules every level
// script shares, and the blocks of the outdoor levels and the convoy.
#pragma once

#include <initializer_list>

#include "scripts/scripts_local.h"
#include "world/state_ai.h"
#include "world/measure.h"
#include "world/state_camp.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_net.h"
#include "world/state_player.h"
#include "world/world.h"

// ---- Neighbouring services ------------------------------------------------------------
#include "scripts/level_calls.h"

// ---- Switches on the level's objects and points -------------------------------------
// Scripts name sprites and points by the fixed indices of their scene; an
// index the scene does not hold is passed over.
bool Level_Sprite(int i);
// Footprint off, hidden and removed.
void Remove_Sprite(int i);
// Hidden or shown (mouseover); stamp: the footprint follows (cleared when
// hidden, stamped when shown).
void Hide_Sprite(int i, bool stamp = false);
void Show_Sprite(int i, bool stamp = false);
void Set_Moving(int i, bool moving);
void Set_Alpha(int i, float alpha);
// The footprint stamped or cleared.
void Stamp_Sprite(int i);
void Clear_Sprite(int i);
// Map point n on or off (the radar shows active points).
void Point_On(int n, bool on);
// The sprite's box centre.
float Unit_Centre_X(const object& o);
float Unit_Centre_Y(const object& o);
// The player says message; nothing without a player.
void Player_Says(int message);

// ---- Rules the level scripts share ------------------------------------------------------
// Objects of the scene of one kind: type `type` whose `sector` (or
// `sector_action` when by_action) is one of the values.
int Count_Sprites(int type, bool by_action, std::initializer_list<int> values);
// Kill-count medal: slot m awarded once when the level has something to
// count (total above 0) and counter has reached it.
void Kill_Count_Medal(int slot, int counter, int total);
// A destructible target of a mission: sprite, story flag, blast preset.
struct level_target {
    int sprite;
    int flag;
};
// At setup: a target whose flag is set is shown destroyed.
void Show_Target_Destroyed(const level_target& t);
// Each tick: the target whose flag is 0 and whose health is below 1 starts
// its explosion sequence with count preset, sets its flag and, when `remark`,
// arms "Another one down." 1.6 s on. True when it went off this tick.
bool Target_Explodes(const level_target& t, int preset, int type, bool remark);
// The armed remark, said once its time has passed.
void Pending_Remark();
// Patrol guard: unit shuttles between points a and b while alive and unalarmed.
void Patrol_Guard(int unit, int a, int b, const int& guard);
// The accomplished pose for pose_ms; nothing without a player.
void Accomplish(int pose_ms);

// The number beside the radar (text slot ENEMY_COUNTER_SLOT) for levels won
// by clearing enemies or targets. held_while_falling: the count is
// enemy_count, whose text stays as it was while the player falls into a hole.
constexpr int ENEMY_COUNTER_SLOT = 3;
void Enemy_Counter(int count, bool held_while_falling);
// A level already cleared on an earlier visit: every unit not of the
// player's side is removed, and no enemy is left to count.
void Enemy_Wipe();
// Proximity ambush: the first time the player comes within AMBUSH_REACH of
// `point`, he shouts, the spawns run in order and trigger slot `slot` of
// global_triggers is set (it survives scene loads, so it fires once).
struct ambush_spawn {
    int count, point, kind;  // count hunters of kind at point
};
constexpr int AMBUSH_SPAWNS = 3;
struct level_ambush {
    int point, slot;
    ambush_spawn spawns[AMBUSH_SPAWNS];
    int spawn_count;
};
constexpr float AMBUSH_REACH = 0.5f;
void Proximity_Ambush(const level_ambush& a);
// Thuds: while the scene's condition holds (the caller's test), the camera
// shakes with a clank at a random interval below n ms.
void Thuds(int n);
extern int thud_timer;  // deadline of the next thud; a scene load keeps it

// Armed remark after a target explosion, and its time.
extern bool speak_txt;
extern int speak_timer;
constexpr int REMARK_DELAY = 1600;

// ---- Blocks ------------------------------------------------------------------------------------
void Highway_Block(int f_rate);     // 2/1
void Village_Block(int f_rate);     // 2/2
void Roadway_Block(int f_rate);     // 2/4
void Fortress_Block(int f_rate);    // 2/8
void Farms_Block(int f_rate);       // 2/9
void Town_Block(int f_rate);        // 2/13
void Castle_Roof_Block(int f_rate);  // 2/14
void Convoy_Block(int f_rate);      // Level 8, episode 3 scene 4
void Cellar_Block(int f_rate);      // 3/13
