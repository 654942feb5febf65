// Per-scene script state back to its start; story state is never touched.
#include <initializer_list>

#include "world/state_game.h"
#include "world/state_hud.h"
#include "scripts/camp_local.h"
#include "scripts/scripts.h"

void Reset_Scripts_Scene() {
    // Every block starts its scene at step 0 (start_sequence1, start_timer1
    // and the extra deadlines carry over: their blocks set them before use).
    title_sequence = 0;
    title_timer = 0;
    start_sequence = 0;
    start_timer = TimerNow() + 500;
    stop_camera = false;
    cos_scroll = 0;
    for (bool* latch : {&button_snd, &button1_snd, &button2_snd, &button3_snd, &button4_snd, &button5_snd,
                        &button6_snd, &button7_snd, &button8_snd, &button9_snd, &button10_snd})
        *latch = false;
    on_some_text = false;
    card_decision = 0;
    lock_player = false;
    mission_accomplished_active = false;
    red_swipe = false;
    arrow_point = -1;
    exploding_type = 0;
    success_condition = 0;
    fail_condition = 0;
    total_success_condition = 1000;
    total_fail_condition = 1000;
    bet_size = 50;
    ply_food = 50;
    cpu_food = 50;
    ply_wood = 0;
    cpu_wood = 0;
    bottle_count = 0;
    total_light_count = 0;
    // The pub's contest starts over with every visit to the camp.
    no_of_pints = 0;
    change_guys_timer = 0;
}
