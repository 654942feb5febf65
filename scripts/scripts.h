// Scene scripts, missions and bosses. Run_Scripts tests every scripted scene
// in its fixed order; the blocks of the title and menu screens are built,
// the blocks of later scenes are still empty. Run_Boss drives the tank and
// the submarine of their two levels.
#pragma once

// ---- Scripts and bosses ----------------------------------------------------------
// One tick of the current scene's script; f_rate is the main tick's frame
// time, or 1 when the scene loader calls it at the end of a load.
void Run_Scripts(int f_rate);
void Run_Boss(int f_rate);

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
// Sprite index becomes a ladder exit to the tunnels screen (return spawn 0)
// and joins trigger_list. Calling it again for an exit already made changes
// nothing, so scripts may call it every tick.
void Make_Tunnel(int index);
// One patrol step: when unit loop's box centre is closer than 0.25 to point
// `point`, it is sent to point next_point; sprites 75 and 76 record `point`
// in patroling1 and patroling2. Indices outside the scene do nothing.
void Check_Patrol(int loop, int point, int next_point);
constexpr int PATROL_GUARD1 = 75, PATROL_GUARD2 = 76;
extern int patroling1, patroling2, patroling3;  // last patrol point reached
extern bool pigeon_direction;  // which of two pigeons flies next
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
// An emptied gold stack leaves the inventory (current_gold becomes -1).
void Calculate_Gold();
// The strict hover test of a sprite's box against the mouse; false for an
// index outside the scene.
bool Mouse_Over(int i);
// The caption slot (counter[5]): text, its line code, and whether it
// stands beside the pointer (true) or to its left.
void Set_Caption(const char* text, int length, bool left);
// Sprite i draws from texture slot (its sheet layout follows); a slot
// outside the texture list changes nothing (false).
bool Set_Texture(int i, int slot);
// Text slot counter[slot] shown at (x, y) in the screens' small letters.
void Text_Slot(int slot, float x, float y);
// Asks for scene ep/sc (the main tick carries it out); the player comes in
// at spawn, or at the current_spawn already set with KEEP_CURRENT_SPAWN.
constexpr int KEEP_CURRENT_SPAWN = -100;
void Request_Scene(int ep, int sc, int spawn = KEEP_CURRENT_SPAWN);
// The same request with a fade-out of the given speed.
void Request_Scene_Faded(int ep, int sc, int speed);
// The HUD cursor: the hint pointer over a clickable picture, else the normal one.
void Cursor_Hint(bool on);
// A step deadline has passed: strictly before now.
inline bool Deadline_Passed(int deadline, int now) { return deadline < now; }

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
// The mission_state of mission id (main_mission holds one per id 0..24);
// -1 for an id outside the table (the negative gates and the giver are not
// missions).
int Mission_State(int id);
// Sets mission id to a named mission_state; an id outside the table or an
// unnamed state changes nothing (false).
bool Set_Mission_State(int id, int state);
// The story moves on to act (2..4); never back and never past 4 (false,
// nothing changed).
bool Advance_Act(int act);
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
// Mission_Accomplished kept the level in stats_*; a mission-complete scene
// going back takes (and clears) it.
extern bool mission_return_kept;
// While the player is free: the training course ends in the pose (until
// now + 1500) once its kills reach the level's total, unless the training is
// done or its hand-over runs; a level's failure total reached marks the
// mission failed. Checked twice a pass: the world update first, leaving the
// controls free (lock_with_pose false), then the walk tick's Calculate_Act,
// which locks them with the pose.
void Mission_Conditions(int now, bool lock_with_pose);
void Calculate_Act();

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
// A card of face value (1..13) counted to the player's side (check_total)
// or the dealer's: its value to add to the side's sum (0 for an ace, which
// goes to the ace count). Starts the card sound.
int Get_Card_Value(int value, bool check_total);
// The side's hand total from its sum and ace count; BLACKJACK for an ace
// with one ten-valued card.
constexpr int BLACKJACK = 101;
int Calculate_Cards(int value, int value2, bool check_total);

// ---- Boss fights ---------------------------------------------------------------------
// One shot of a boss gun from (x1, y1) along angle: it stops on the first
// cover, player or buddy it meets.
void Boss_Shoot(int shooter, float x1, float y1, float angle, int f_rate);
// A tank part whose health is gone blows up (once); the hull takes the tank with it.
void Check_Boss_Explode(int index);
// A live tank part knocks down the player or the buddy who comes too close.
void Check_Splat(int index);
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
int Deathmatch_Scene(int map);
// Texture slots of the lobby's option pictures: first slot + the chosen value.
constexpr int LOBBY_MAP_SLOT = 32, LOBBY_KILLS_SLOT = 40, LOBBY_TIME_SLOT = 46, LOBBY_RADAR_SLOT = 52;
constexpr int LOBBY_MAP_CHOICES = 8, LOBBY_OPTION_CHOICES = 6;

// ---- Scene change -----------------------------------------------------------------
// Per-scene script state (sequences, conditions, the card table) back to its start.
void Reset_Scripts_Scene();
