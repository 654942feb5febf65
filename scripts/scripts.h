// Scene scripts, missions and bosses. Run_Scripts tests every scripted scene
// in its fixed order. Run_Boss drives the tank and the submarine of their two
// levels.
#pragma once

#include "world/camp_rules.h"
#include "world/mission_table.h"
#include "world/screen_ops.h"
#include "world/state_scripts.h"
#include "world/shared_rules.h"

// ---- Scripts and bosses ----------------------------------------------------------
// One tick of the current scene's script; f_rate is the main tick's frame
// time, or 1 when the scene loader calls it at the end of a load.
void Run_Scripts(int f_rate);
void Run_Boss(int f_rate);

// ---- Operations scripts and camp screens share ---------------------------------------
// Sprite index becomes a ladder exit to the tunnels screen (return spawn 0)
// and joins trigger_list. Calling it again for an exit already made changes
// nothing, so scripts may call it every tick.
void Make_Tunnel(int index);
// One patrol step: when unit loop's box centre is closer than 0.25 to point
// `point`, it is sent to point next_point; sprites 75 and 76 record `point`
// in patroling1 and patroling2. Indices outside the scene do nothing.
void Check_Patrol(int loop, int point, int next_point);
// The way back to camp in later acts: episode 1 scene 48 after the first act
// until flag 32, 79 in act 3 until flag 88 (that rule wins). True when one
// applies; otherwise ep and sc are left as they are. Exits to the camp and
// the return after a death both take it.
bool Camp_Override(int& ep, int& sc);
// The camp scene a player returns to after a death: episode 1 scene 25
// unless a camp override applies.
void Camp_Return_Scene(int& ep, int& sc);
// After a death: health restored, missions under way start again, and the
// player is sent to camp.
void GraveStone();

// ---- Missions and acts ------------------------------------------------------------
// The story values of a new game: no mission offered, the training running,
// act 1, both objective tables clear.
void New_Game_Story();
// The episode 1 scene that closes mission id, -1 for a mission that ends in
// its level.
int Mission_Complete_Scene(int id);
// The accomplished pose: the player cheers for pose_ms with the controls
// locked; when it ends the unit update closes the mission. Nothing without
// a player (false).
bool Accomplished_Pose(int pose_ms);
// Leaves the level for the running mission's mission-complete scene and
// keeps the level in stats_episode/stats_scene to come back to. Nothing
// without a player, without a running mission or for a mission without a
// scene of its own. The argument is not read.
void Mission_Accomplished(bool ma_active);
// While the player is free: the training course ends in the pose (until
// now + 1500) once its kills reach the level's total, unless the training is
// done or its hand-over runs; a level's failure total reached marks the
// mission failed. Checked twice a pass: the world update first, leaving the
// controls free (lock_with_pose false), then the walk tick's Calculate_Act,
// which locks them with the pose.
void Mission_Conditions(int now, bool lock_with_pose);
void Calculate_Act();

// ---- The card table ----------------------------------------------------------------
// A card of face value (1..13) counted to the player's side (check_total)
// or the dealer's: its value to add to the side's sum (0 for an ace, which
// goes to the ace count). Starts the card sound.
int Get_Card_Value(int value, bool check_total);
int Calculate_Cards(int value, int value2, bool check_total);

// ---- Boss fights ---------------------------------------------------------------------
// One shot of a boss gun from (x1, y1) along angle: it stops on the first
// cover, player or buddy it meets.
void Boss_Shoot(int shooter, float x1, float y1, float angle, int f_rate);
// A tank part whose health is gone blows up (once); the hull takes the tank with it.
void Check_Boss_Explode(int index);
// A live tank part knocks down the player or the buddy who comes too close.
void Check_Splat(int index);

// ---- Network screens ---------------------------------------------------------------
int Deathmatch_Scene(int map);

// ---- Scene change -----------------------------------------------------------------
// Per-scene script state (sequences, conditions, the card table) back to its start.
void Reset_Scripts_Scene();
