// The calls of other subsystems the unit loop makes, in one table it is
// handed. A test swaps an entry for a recorder and puts the table back.
#pragma once

struct ai_services;
// The real calls, wired by game/calls.cpp.
extern const ai_services ai_wired;

struct ai_services {
    int (*display_message)(int index, int message) = ai_wired.display_message;
    void (*test_sprite_to_trigger)(int loop) = ai_wired.test_sprite_to_trigger;
    void (*test_sprite_to_obj)(int loop, int target) = ai_wired.test_sprite_to_obj;
    void (*test_sprite_to_fx)(int loop, int f_rate) = ai_wired.test_sprite_to_fx;
    void (*calculate_health)(int amount, bool share, int index) = ai_wired.calculate_health;
    void (*do_player_accel)(int f_rate) = ai_wired.do_player_accel;
    void (*medal_check)() = ai_wired.medal_check;
    void (*check_for_grenade)() = ai_wired.check_for_grenade;
    void (*calculate_inventory)() = ai_wired.calculate_inventory;
    void (*start_game)() = ai_wired.start_game;
};
extern ai_services ai_calls;
