// Scene scripts, missions and bosses.
#pragma once

extern bool lock_player;
extern int current_difficulty;

void Run_Scripts(int f_rate);
void Run_Boss(int f_rate);

// ---- Used by the scene road ------------------------------------------------------
constexpr int GLOBAL_TRIGGERS = 12;
extern int global_triggers[GLOBAL_TRIGGERS];
// Per-scene script state (sequences, conditions, the card table) back to its start.
void Reset_Scripts_Scene();

// ---- Used by the main tick and the legs ------------------------------------------
extern int has_buddy;             // 2: the buddy comes along
extern int arrow_point;           // sprite the target arrow points to, -1 none
extern bool red_swipe;            // full-screen flash until red_timer
extern int red_timer;
void Calculate_Act();
// ---- Read by the frame drawing ----
extern int swipe_color;  // 1 red, 3 green, 4 white
extern int exploding_type;
extern int total_success_condition, total_fail_condition;
extern int success_condition, fail_condition;
extern int on_course;
extern int bet_size, ply_food, cpu_food, ply_wood, cpu_wood;
// How long the start-up and logo scenes stay before the placeholder script
// moves on to the next one.
constexpr int SCRIPT_HOP_HOLD_MS = 1500;
