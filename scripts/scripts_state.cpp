/*
 * Defines the single instance of the script service table, together with the story, mission and
 * per-scene script globals and their start values. Each table entry defaults to the matching entry
 * of script_wired. Reset_Scripts_Scene brings many of the per-scene values here back to these same
 * starts: the food stocks and bet_size return to 50, both condition totals to 1000, and
 * arrow_point to -1.
 */
#include "scripts/script_calls.h"
#include "scripts/scripts.h"

script_services script_calls;

bool lock_player = false;
int current_difficulty = 1;
int mission_objective = -1;
int mission = 0;
int casino_won = 0;
int global_crates[GLOBAL_CRATES];

int global_triggers[GLOBAL_TRIGGERS];
int has_buddy = 0;
int arrow_point = -1;
bool red_swipe = false;
int red_timer = 0;
int swipe_color = 0;
int exploding_type = 0;
// The totals start far above the counts, so no condition is met until a level sets its own totals.
int total_success_condition = 1000, total_fail_condition = 1000;
int success_condition = 0, fail_condition = 0;
int on_course = 0;
int course_crates = 9;
int no_of_pints = 0;
int bet_size = 50, ply_food = 50, cpu_food = 50, ply_wood = 0, cpu_wood = 0;
bool mission_accomplished_active = false;
bool mission_training_is_done = false;
bool boss_success = false;
int bottle_count = 0;
int cellar_kill_count = 0;
int patroling1 = 0, patroling2 = 0, patroling3 = 0;
bool pigeon_direction = false;
int total_light_count = 0, total_cellar_count = 0;

int title_sequence = 0, title_timer = 0;
int start_sequence = 0;
int start_sequence1 = 0, start_timer1 = 0;
bool stop_camera = false;
int stamp_timer = 0, bullet_timer = 0;
float cos_scroll = 0;
bool button_snd = false, button1_snd = false, button2_snd = false, button3_snd = false, button4_snd = false,
     button5_snd = false, button6_snd = false, button7_snd = false, button8_snd = false, button9_snd = false,
     button10_snd = false;
float script_start_x = 0, script_start_x1 = 0, start_X = 0, start_Y = 0, start_Y1 = 0, start_Y2 = 0;
float start_stamp_X = 0, start_stamp_Y = 0, spin_angle = 0;
int cc = 0;
bool on_some_text = false;
int controls_selected = 2;
int card_decision = 0;
