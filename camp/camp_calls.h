// The calls of other subsystems the camp screens make, in one table they are
// handed. A test swaps an entry for a recorder and puts the table back.
#pragma once

struct camp_services;
// The real calls, wired by game/calls_story.cpp.
extern const camp_services camp_wired;

struct camp_services {
    int (*display_message)(int index, int message) = camp_wired.display_message;
    void (*message_limits)() = camp_wired.message_limits;
    bool (*calculate_item)(int item_value, int item_type, int the_item, int item_value1,
                           int item_value2) = camp_wired.calculate_item;
    void (*remove_item)(int item_type, int value, int value1, bool remove_all) = camp_wired.remove_item;
    void (*calculate_stats)() = camp_wired.calculate_stats;
    void (*calculate_weapon_text)(int id, int index) = camp_wired.calculate_weapon_text;
};
extern camp_services camp_calls;
