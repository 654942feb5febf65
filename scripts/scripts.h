// Scene scripts, missions and bosses. Until the scripts are built, Run_Scripts
// only leads from the start-up scene to the main menu and the rest does
// nothing.
#pragma once

// ---- Scripts and bosses ----------------------------------------------------------
void Run_Scripts(int f_rate);
void Run_Boss(int f_rate);
// How long the start-up and logo scenes stay before the placeholder script
// moves on to the next one.
constexpr int SCRIPT_HOP_HOLD_MS = 1500;
extern bool lock_player;  // the player takes no control input
constexpr int GLOBAL_TRIGGERS = 12;
extern int global_triggers[GLOBAL_TRIGGERS];
extern int has_buddy;    // 2: the buddy comes along
extern int arrow_point;  // sprite the target arrow points to, -1 none

// ---- Missions and the story -------------------------------------------------------
extern int current_difficulty;  // 0..2; 2 is hard
// 101 the mission failed, 102 it succeeded, -1 none.
extern int mission_objective;
extern int mission;      // only ever 0
extern int casino_won;   // gold won at the card table
constexpr int GLOBAL_CRATES = 5;
extern int global_crates[GLOBAL_CRATES];
void Calculate_Act();
extern int total_success_condition, total_fail_condition;
extern int success_condition, fail_condition;
extern int on_course;
extern bool mission_accomplished_active;  // the mission-complete sequence runs
extern bool mission_training_is_done;
extern bool boss_success;  // a boss fight is won
// Closes the running main mission: leads to its mission-complete scene
// (placeholder until the missions are built: it does nothing).
void Mission_Accomplished(bool ma_active);
extern int bet_size, ply_food, cpu_food, ply_wood, cpu_wood;

// Mission counters the combat code keeps (the crows are the scene's own).
extern int bottle_count;  // bottles broken on the supplies level
extern int cellar_kill_count;  // enemies killed in the cellar
// ---- Screen effects ---------------------------------------------------------------
extern bool red_swipe;   // full-screen flash until red_timer
extern int red_timer;
extern int swipe_color;  // its colour: 1 red, 3 green, 4 white
extern int exploding_type;

// ---- Scene change -----------------------------------------------------------------
// Per-scene script state (sequences, conditions, the card table) back to its start.
void Reset_Scripts_Scene();
