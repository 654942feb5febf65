/*
 * Holds the upkeep phase's state between ticks: the scoreboard ranking, deadlines compared with
 * TimerNow, the ammo panel's two heights and the fade's progress.
 */
#include "game/game_local.h"

int best_yet[4] = {-1, -1, -1, -1}, best_player[4] = {-1, -1, -1, -1};
bool check_p1 = false, check_p2 = false, check_p3 = false, check_p4 = false;
char test_string_value[32];
int ping_times_delay = 0;
float bullet_start_y = 0.0f, bullet_bottom_y = 0.0f;
bool arrow_flash = false;
int arrow_flash_timer = 0;
int inventory_timer = 0;
int text_line_timer = 0;
bool text_lines_done = false;
int text_line_bubble = 0;
bool update_title = false;
int c_fade_in = 0;
float cos_fade = 0.0f;
int fade_timer = 0;
