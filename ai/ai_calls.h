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
    // The network game's queues and look-ups.
    void (*net_queue_tile)(int column, int row) = ai_wired.net_queue_tile;
    void (*ping_this)(int ping_type, int ping_value, int ping_value1, float x, float y) = ai_wired.ping_this;
    void (*ping_squash)(int vehicle, int victim) = ai_wired.ping_squash;
    int (*getuidrange)(int player, int type) = ai_wired.getuidrange;
    // The hero: pickups, stats, reloading.
    void (*pickup_check)(int loop, int the_item, int type) = ai_wired.pickup_check;
    void (*calculate_stats)() = ai_wired.calculate_stats;
    int (*reload_clip)() = ai_wired.reload_clip;
    // The HUD's bars.
    void (*calculate_bullets)() = ai_wired.calculate_bullets;
    void (*calculate_lifebar)() = ai_wired.calculate_lifebar;
    // Day-and-night objects.
    void (*sleep_sprites)(int j) = ai_wired.sleep_sprites;
    // The missions.
    void (*mission_accomplished)(bool ma_active) = ai_wired.mission_accomplished;
    void (*mission_conditions)(int now, bool lock_with_pose) = ai_wired.mission_conditions;
};
extern ai_services ai_calls;
