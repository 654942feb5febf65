// The calls of other subsystems the scripts' screens, games and bosses make
// beside the level table's, in one table they are handed. A test swaps an
// entry for a recorder and puts the table back.
#pragma once

struct script_services;
// The real calls, wired by game/calls_story.cpp.
extern const script_services script_wired;

struct script_services {
    bool (*find_path)(int loop, float destX, float destY) = script_wired.find_path;
    void (*move_vehicle)(int loop, float x_pos, float y_pos, int f_rate) = script_wired.move_vehicle;
    void (*reposition_unit)(int loop) = script_wired.reposition_unit;
    bool (*calculate_item)(int item_value, int item_type, int the_item, int item_value1,
                           int item_value2) = script_wired.calculate_item;
    void (*remove_item)(int item_type, int value, int value1, bool remove_all) = script_wired.remove_item;
    void (*spawn_pickup)(int index, int type) = script_wired.spawn_pickup;
    void (*calculate_stats)() = script_wired.calculate_stats;
    void (*message_fx)() = script_wired.message_fx;
    void (*network_close)() = script_wired.network_close;
    void (*turn_on_udp_broadcast)() = script_wired.turn_on_udp_broadcast;
    void (*reset_match_state)() = script_wired.reset_match_state;
};
extern script_services script_calls;
