// The scripts' state: the story, the missions and the level scripts' flags.
// The rules that work on it are declared in scripts/scripts.h.
#pragma once

// ---- Scripts and bosses ----------------------------------------------------------
// Step state of the running block (the scene loader resets the first group).
extern int title_sequence, title_timer;  // step and its deadline; 0 = first tick
extern int start_sequence;               // second step counter (start_timer: hud/hud.h)
extern int start_sequence1, start_timer1;  // third counter, not reset by a load
extern bool stop_camera;                 // a scripted camera travel has arrived
extern int stamp_timer, bullet_timer;    // extra deadlines, not reset by a load
extern float cos_scroll;                 // phase of an eased slide
// Hover-sound latches, one per screen button.
extern bool button_snd, button1_snd, button2_snd, button3_snd, button4_snd, button5_snd;
extern bool button6_snd, button7_snd, button8_snd, button9_snd, button10_snd;
// Scratch marks of particular blocks, kept between ticks.
extern float script_start_x, script_start_x1, start_X, start_Y, start_Y1, start_Y2;
extern float start_stamp_X, start_stamp_Y, spin_angle;
extern int cc;
extern bool on_some_text;  // a script's caption is in the tooltip slot
// Menu choices of the new-game screen.
extern int controls_selected;  // 0 or 2, becomes CONTROL_SCHEME
extern int card_decision;  // 1 hit, 2 stand; the casino consumes it
extern bool lock_player;  // the player takes no control input
constexpr int GLOBAL_TRIGGERS = 12;
extern int global_triggers[GLOBAL_TRIGGERS];
extern int has_buddy;    // 2: the buddy comes along
extern int arrow_point;  // sprite the target arrow points to, -1 none

// ---- Operations scripts and camp screens share ---------------------------------------
constexpr int PATROL_GUARD1 = 75, PATROL_GUARD2 = 76;
extern int patroling1, patroling2, patroling3;  // last patrol point reached
extern bool pigeon_direction;  // which of two pigeons flies next

// ---- Missions and the story -------------------------------------------------------
extern int current_difficulty;  // 0..2; 2 is hard
// 101 the mission failed, 102 it succeeded, -1 none.
extern int mission_objective;
extern int mission;      // only ever 0
extern int casino_won;   // gold won at the card table
extern float complete_rate;  // the tent page's completion score
// The level-up page (episode 1 scene 141): rows of its unspent-points
// display (rows 0..LEVELUP_POINT_ROWS - 1; more points show the last row).
constexpr int LEVELUP_POINT_ROWS = 30;
constexpr int LEVELUP_LOCKED_SLOT = 8;  // texture of a locked icon
constexpr int GLOBAL_CRATES = 5;
extern int global_crates[GLOBAL_CRATES];
extern int total_success_condition, total_fail_condition;
extern int success_condition, fail_condition;
extern int on_course;
// Crates the boot camp's course asks of the training (9); a test setting
// may ask fewer, down to none (game/startup.cpp).
extern int course_crates;
extern int no_of_pints;  // drinks the player has had in the pub
extern bool mission_accomplished_active;  // the mission-complete sequence runs
extern bool mission_training_is_done;
extern bool boss_success;  // the tank reached its goal line: the player has lost
extern int bet_size, ply_food, cpu_food, ply_wood, cpu_wood;

// ---- Missions and acts ------------------------------------------------------------
// Banner and level-start line of the mission just given, -1 none.
extern int new_mission;
// Mission_Accomplished kept the level in stats_*; a mission-complete scene
// going back takes (and clears) it.
extern bool mission_return_kept;

// Mission counters the combat code keeps (the crows are the scene's own).
extern int bottle_count;  // bottles broken on the supplies level
extern int cellar_kill_count;  // enemies killed in the cellar
// Level totals the level scripts count, targets of medals: the torches of the
// level (0 at every scene load) and the cellar's enemies (kept across loads).
extern int total_light_count, total_cellar_count;

// ---- The card table ----------------------------------------------------------------
// The hand: each side's sum of non-ace values, its aces and its non-ace
// cards (all 0 between hands); the slot dealt last; the result (0 player
// wins, 1 dealer wins, 2 push); the blinking of the result lines.
extern int players_cards, dealers_cards, players_aces, dealers_aces;
extern int num_players_cards, num_dealers_cards;
extern int current_card, win_game;
extern bool card_flash;
extern int card_flash_timer;
// The side's hand total from its sum and ace count; BLACKJACK for an ace
// with one ten-valued card.
constexpr int BLACKJACK = 101;

// ---- Boss fights ---------------------------------------------------------------------
extern float boss_angle;  // the tank's heading (radians)
extern float boss_speed;  // the tank's speed, the submarine's target speed (units per ms)
extern float boss_accel;  // the submarine's current speed
extern int boss_sequence, boss_sequence_timer;  // the tank's shelling: 0 ready, 1 firing
extern int machinegun_index, machinegun_timer;  // the tank's guns: 0 opening, 1 waiting, 2 firing
extern int bullet_count, scripts_bullet_timer;  // shots of the burst, next shot
extern int vossel_index;  // the officer who leaves the tank, -1 none
extern bool boss_front;   // the deck gun's next burst is the forward one
extern bool reverse;      // the submarine runs toward the first end of its line
extern bool silo_fired, silo1_fired;  // a silo's shell is due

// ---- Screen effects ---------------------------------------------------------------
extern bool red_swipe;   // full-screen flash until red_timer
extern int red_timer;
extern int swipe_color;  // its colour: 1 red, 3 green, 4 white
extern int exploding_type;

// ---- Network screens ---------------------------------------------------------------
// The deathmatch maps by lobby choice: map 0..5 lies in episode 3 at this
// scene; -1 for any other value.
constexpr int DEATHMATCH_MAPS = 6;
// Texture slots of the lobby's option pictures: first slot + the chosen value.
constexpr int LOBBY_MAP_SLOT = 32, LOBBY_KILLS_SLOT = 40, LOBBY_TIME_SLOT = 46, LOBBY_RADAR_SLOT = 52;
constexpr int LOBBY_MAP_CHOICES = 8, LOBBY_OPTION_CHOICES = 6;
