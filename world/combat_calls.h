// The calls of other subsystems the effects and combat code makes, in one
// table it is handed. A test swaps an entry for a recorder and puts the
// table back afterwards.
#pragma once

// Gathers every call the combat and effects code makes outside itself into one struct of function
// pointers. Each member's default initializer copies the matching entry of combat_wired, so a
// combat_services built without arguments starts out as the real wiring, and assigning
// combat_services{} back restores it. Call sites go through combat_calls and read the pointer at
// each call, so a swapped entry takes effect on the very next call.
struct object;

// Declared ahead so combat_wired, whose entries the member defaults below read, can be named
// before the definition is complete.
struct combat_services;
// The real calls, wired by game/calls.cpp.
extern const combat_services combat_wired;

struct combat_services {
    void (*calculate_exp)(int index, int experience) = combat_wired.calculate_exp;
    void (*calculate_health)(int amount, bool share, int index) = combat_wired.calculate_health;
    void (*spawn_pickup)(int index, int type) = combat_wired.spawn_pickup;
    bool (*has_this_item)(int type, int value) = combat_wired.has_this_item;
    int (*calculate_anim)(int type, int value, int value1) = combat_wired.calculate_anim;
    int (*display_message)(int index, int message) = combat_wired.display_message;
    int (*camera_shake)(int type) = combat_wired.camera_shake;
    void (*rank_timer)(int index, int status) = combat_wired.rank_timer;
    int (*test_collision)(const object& collision, float x, float y, bool bullet, int no_test, bool quick_test) =
        combat_wired.test_collision;
    void (*generate_object_collision)(int loop, bool clear) = combat_wired.generate_object_collision;
    bool (*spawn_a_guy)(int number, int best_point, bool buddy, int trap) = combat_wired.spawn_a_guy;
    void (*set_heading)(int loop, float x1, float y1, bool hulk_ladder) = combat_wired.set_heading;
    void (*ping_this)(int ping_type, int ping_value, int ping_value1, float x, float y) = combat_wired.ping_this;
    int (*get_uid_range)(int player, int type) = combat_wired.get_uid_range;
    void (*calculate_lifebar)() = combat_wired.calculate_lifebar;
    void (*calculate_bullets)() = combat_wired.calculate_bullets;
    void (*calculate_inventory)() = combat_wired.calculate_inventory;
    void (*net_queue_shot)(int shooter, int victim, int attack, int bullet, int zone, int firepower, int uid) =
        combat_wired.net_queue_shot;
    int (*net_victim_field)(int sprite_index) = combat_wired.net_victim_field;
    void (*net_queue_tile)(int column, int row) = combat_wired.net_queue_tile;
    bool (*find_path)(int loop, float dest_x, float dest_y) = combat_wired.find_path;
    void (*reposition_unit)(int loop) = combat_wired.reposition_unit;
};
// The one live table; its entries may be reassigned at run time, unlike those of combat_wired.
extern combat_services combat_calls;
