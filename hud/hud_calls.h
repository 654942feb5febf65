// The calls of other subsystems the HUD makes, in one table it is handed. A
// test swaps an entry for a recorder and puts the table back.
#pragma once

struct font;
struct text_bounds;
struct hud_services;
// The real calls, wired by game/calls.cpp.
extern const hud_services hud_wired;

struct hud_services {
    // The hero's inventory and stats.
    void (*calculate_inventory)() = hud_wired.calculate_inventory;
    void (*calculate_inventory_front)() = hud_wired.calculate_inventory_front;
    void (*calculate_exp)(int index, int experience) = hud_wired.calculate_exp;
    void (*calculate_health)(int amount, bool share, int index) = hud_wired.calculate_health;
    bool (*calculate_item)(int item_value, int item_type, int the_item, int item_value1,
                           int item_value2) = hud_wired.calculate_item;
    void (*calculate_stats)() = hud_wired.calculate_stats;
    void (*calculate_weapon_text)(int id, int index) = hud_wired.calculate_weapon_text;
    int (*get_cost)(int id, int pickup) = hud_wired.get_cost;
    float (*calculate_offset)(bool is_a_sprite) = hud_wired.calculate_offset;
    void (*quit_code)(bool quit_active) = hud_wired.quit_code;
    void (*open_stats_page)() = hud_wired.open_stats_page;
    // The camp: armour and cards.
    float (*get_item_defense)(int item) = hud_wired.get_item_defense;
    const char* (*card_name)(int card) = hud_wired.card_name;
    // The network game.
    void (*network_close)() = hud_wired.network_close;
    // The text layout.
    bool (*text_bounds)(int i, const font& f, text_bounds& out) = hud_wired.text_bounds;
};
extern hud_services hud_calls;
