// Inside the boss fights: the sprites of the two boss levels by their fixed
// indices, the operations both fights share and the two step machines.
#pragma once

#include "scripts/level_local.h"

// ---- The tank (its level's sprites) ---------------------------------------------------
constexpr int TANK_OUTER[4] = {4, 5, 40, 41};  // the parts whose loss slows it
constexpr int TANK_HULL = 8, TANK_TOP = 54;
constexpr int TANK_GUNS[2] = {6, 7}, TANK_FLASHES[2] = {10, 13};  // flash k belongs to gun k
constexpr int TANK_SPRITES[10] = {4, 5, 40, 41, 8, 54, 6, 7, 10, 13};
constexpr int TANK_GOAL_POINT = 1, TANK_START_POINT = 2;  // it drives from 2 toward 1
constexpr int TANK_LAST_SPRITE = 54;
// Speeds in world units per ms.
constexpr float TANK_SPEED = 0.0002f, TANK_SPEED_LOSS = 0.00003f, TANK_SPEED_FLOOR = 0.00014f;
constexpr float BOSS_REACH = 0.25f;  // knock-down and goal-line distance
constexpr int TANK_HULL_DAMAGED = 399, TANK_HULL_WRECKED = 265;  // hull health of the faster shelling
constexpr int TANK_DAMAGED_ROW = 4, TANK_PART_WRECK_ROW = 6, TANK_HULL_WRECK_ROW = 7;
constexpr int GUN_OPEN_ROW = 4, GUN_FIRE_ROW = 5;
constexpr float GUN_ANGLE = -2.6f;  // the guns and the deck gun's forward burst
constexpr int BURST_SHOTS = 50, BURST_GAP = 100;
// Sprite roles of the crew who bail out.
constexpr int CREW_OFFICER_TEXTURE = 33, CREW_SOLDIER_TEXTURE = 28;

// ---- The submarine (its level's sprites) -------------------------------------------------
constexpr int SUB_FIRST = 27, SUB_LAST = 39;  // all of these move together
constexpr int SUB_SILO_FRONT = 27, SUB_SILO_BACK = 28, SUB_GUN_FRONT = 29, SUB_GUN_BACK = 30;
constexpr int SUB_ARMOUR = 31, SUB_SILO_LAST = 32, SUB_TARGET = 33;
constexpr int SUB_FLASH_FRONT = 34, SUB_FLASH_BACK = 35;  // of guns 29 and 30
constexpr int SUB_DECK_GUN = 36, SUB_DECK_FLASH = 37, SUB_SIDE_FLASH1 = 38, SUB_SIDE_FLASH2 = 39;
constexpr int SUB_END_A = 2, SUB_END_B = 3;  // points: the two ends of its run
constexpr float SUB_HEADING_A = 2.52f, SUB_HEADING_B = -0.62f;
constexpr float SUB_TURN_REACH = 0.4f;
constexpr int SUB_WRECK_TEXTURE = 20;
// Its speeds (world units per ms) and the ramp counted per main tick.
constexpr float SUB_CRUISE = 0.00015f, SUB_ONE_SILO = 0.0002f, SUB_NO_SILO = 0.00024f, SUB_NO_ARMOUR = 0.0003f;
constexpr float SUB_RAMP = 0.0000001f, SUB_STOPPED = 0.00003f, SUB_BURNING = 0.00005f;
constexpr float SUB_VIEW_ANGLE = 0.62f, SUB_VIEW_REACH = 0.25f;
constexpr int SUB_SCENE_AFTER = 44;  // episode 1

// ---- Covers (the same list on both levels) ------------------------------------------------
// Hit when the shot comes within COVER_REACH of the box centre.
constexpr int COVERS_NEAR[4] = {48, 49, 41, 43};
// Hit when the shot lies inside the box; these drop ammunition.
constexpr int COVERS_BOX[2] = {46, 11};
constexpr float COVER_REACH = 0.05f;
constexpr int BOSS_LAST_COVER = 49;
constexpr int BOSS_FX_TEXTURE = 2;  // the effects sheet every scene lists in slot 2
constexpr int SHELL_ROW = 11, BLAST_ROW = 37;  // of that sheet

// ---- Shared operations -------------------------------------------------------------------------
// A sprite of a boss is alive while its health is above 0.
bool Boss_Alive(int i);
// A boss part's look and visibility: rows by the sheet, alpha 0 hidden.
void Boss_Show(int i, bool shown);
// The number of steps of a gun's shot from its start in direction angle.
int Boss_Shot_Steps(float angle);
// What the shot at (x, y) struck: a cover or player it stopped on (its
// sprite index), or -1 for nothing there.
int Boss_Shot_Target(float x, float y);
// An incoming shell placed at the player; false without a player.
bool Boss_Shell_At_Player();
// The knock-down of a unit (the player or the buddy) for 3 s.
void Boss_Knock_Down(int unit);
// The tank's speed with `dead` of its four outer parts lost.
float Tank_Speed(int dead);
// The gap to the next shell by the hull's health.
int Tank_Shell_Gap(int hull_health);
// The submarine's target speed from what is left of it (silos 27 and 28
// alive, armour 31 alive).
float Sub_Target_Speed(bool front_silo, bool back_silo, bool armour);
// The submarine's current speed one main tick on toward target (after the
// last phase it only slows).
float Sub_Ramp(float accel, float target, bool stopping);

// ---- The fights ---------------------------------------------------------------------------------
void Tank_Fight(int f_rate);
void Sub_Fight(int f_rate);
