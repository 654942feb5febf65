// The calls of other subsystems the hero's input and inventory code makes, in
// one table it is handed. A test swaps an entry for a recorder and puts the
// table back.
#pragma once

struct player_services;
// The real calls, wired by game/calls.cpp.
extern const player_services player_wired;

struct player_services {
    void (*toggle_fullscreen)() = player_wired.toggle_fullscreen;
    // The HUD: remarks, bars and the tooltip.
    int (*display_message)(int index, int message) = player_wired.display_message;
    void (*calculate_lifebar)() = player_wired.calculate_lifebar;
    void (*calculate_bullets)() = player_wired.calculate_bullets;
    float (*calculate_emybar)(int index) = player_wired.calculate_emybar;
    void (*hud_check)() = player_wired.hud_check;
    void (*message_limits)() = player_wired.message_limits;
    // The network game's queues.
    void (*net_queue_torch)(int sprite_index, int on) = player_wired.net_queue_torch;
    void (*ping_this)(int ping_type, int ping_value, int ping_value1, float x, float y) = player_wired.ping_this;
    // The path search (the keyboard scheme's walk to a point).
    bool (*find_path)(int loop, float destX, float destY) = player_wired.find_path;
    // The camp: weapon specials, armour, medals.
    bool (*check_for_super)(int loop) = player_wired.check_for_super;
    float (*get_item_defense)(int item) = player_wired.get_item_defense;
    void (*medal_awarded)(int type) = player_wired.medal_awarded;
    // The story.
    bool (*camp_override)(int& ep, int& sc) = player_wired.camp_override;
    void (*new_game_story)() = player_wired.new_game_story;
};
extern player_services player_calls;
