// Inside the level scripts: the neighbouring services they call (behind one
// table tests swap for recorders), the switches and rules every level
// script shares, and the blocks of the outdoor levels and the convoy.
#pragma once

#include <initializer_list>

#include "ai/ai.h"
#include "camp/camp.h"
#include "hud/hud.h"
#include "scripts/scripts_local.h"
#include "world/world.h"

// ---- Neighbouring services ------------------------------------------------------------
struct level_services {
    int (*display_message)(int index, int message) = Display_Message;
    int (*camera_shake)(int type) = Camera_Shake;
    void (*medal_awarded)(int type) = Medal_Awarded;
    void (*shell_landed)(float x, float y, int shooter, int f_rate, int type) = Shell_Landed;
    int (*man_shot)(int guy_status, int guy_shot, int guy_shooting, int bullet_type, int f_rate) = Man_Shot;
    void (*set_heading)(int loop, float x1, float y1, bool hulk_ladder) = Set_Heading;
};
extern level_services level_calls;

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
