// The player's weapons: their numbers by model and upgrade digits, reloading,
// the wheel and the grenade key, and taking a pickup within reach.
#include "world/measure.h"
#include "world/state_ai.h"
#include "world/state_game.h"
#include "player/player_calls.h"
#include "player/player_local.h"
#include "scene/scene.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"
#include "world/state_hud.h"

using namespace item_kind;

namespace {

// One row of the stat table: values by upgrade level.
struct stat_row {
    // The arrays hold up to six levels; each *_levels count says how many entries are in use, and
    // Digit_Level keeps the read digit below it.
    int family, model;
    int firepower[6];
    int firerate[3];
    int firerate_levels;
    int reload[3];
    int reload_levels;
    int capacity[6];
    int capacity_levels;
};

// Every grenade stack throws by the grenade row, whatever its count; the
// Sorrel rifles are priced above the Hunter and hit harder with smaller clips.
constexpr stat_row STAT_ROWS[] = {
    {ITEM_MACHINE, machine_model::MACHINE_HALBERD, {6, 7, 8, 9, 10, 12}, {130, 120}, 2, {2370, 2029, 1570}, 3,
     {30, 50, 70, 90, 120, 150}, 6},
    {ITEM_SHOTGUN, shotgun_model::SHOTGUN_FARMERS, {40, 45, 50, 55, 60, 65}, {830, 630}, 2, {2930, 2330, 1750}, 3,
     {6, 8, 10, 12, 15, 18}, 6},
    {ITEM_SHOTGUN, shotgun_model::SHOTGUN_COMBAT, {50, 55, 60, 65, 70, 80}, {630, 430}, 2, {3030, 2430, 1500}, 3,
     {7, 9, 11, 13, 15, 20}, 6},
    {ITEM_RIFLE, rifle_model::RIFLE_BRACKEN, {40, 50, 60, 80, 100, 120}, {970, 540}, 2, {2870, 1900, 1500}, 3,
     {6, 8, 10, 12, 14, 16}, 6},
    {ITEM_RIFLE, rifle_model::RIFLE_HUNTER, {70, 80, 90, 110, 130, 150}, {1430, 1030}, 2, {2330, 1900, 1330}, 3,
     {10, 12, 14, 17, 20, 24}, 6},
    {ITEM_RIFLE, rifle_model::RIFLE_SORREL, {90, 100, 115, 135, 155, 180}, {1330, 930}, 2, {2200, 1800, 1250}, 3,
     {5, 6, 8, 10, 12, 15}, 6},
    {ITEM_RIFLE, rifle_model::RIFLE_SORREL_K, {100, 115, 130, 150, 175, 200}, {1230, 870}, 2, {2100, 1700, 1200}, 3,
     {5, 6, 8, 10, 12, 15}, 6},
    {ITEM_PISTOL, pistol_model::PISTOL_WESTON, {10, 12, 14, 17, 21, 23}, {400, 340, 300}, 3, {1730, 1530, 1120}, 3,
     {12, 14, 16, 18, 20, 24}, 6},
    {ITEM_PISTOL, pistol_model::PISTOL_SABLE, {14, 17, 20, 24, 28, 35}, {430, 360, 330}, 3, {2370, 2200, 1670}, 3,
     {12, 14, 16, 20, 24, 30}, 6},
    {ITEM_PISTOL, pistol_model::PISTOL_MOOR, {16, 18, 20, 23, 27, 30}, {470, 400, 270}, 3, {1700, 1470, 830}, 3,
     {15, 18, 21, 25, 30, 35}, 6},
    {ITEM_PISTOL, pistol_model::PISTOL_MOOR_K, {9, 11, 13, 15, 17, 19}, {470, 400, 330}, 3, {1700, 1470, 830}, 3,
     {10, 13, 16, 20, 24, 28}, 6},
    {ITEM_PISTOL, pistol_model::PISTOL_MOOR_TRAINING, {20, 24, 26, 32, 36, 40}, {570, 430, 330}, 3,
     {2029, 1330, 870}, 3, {12, 16, 20, 24, 28, 36}, 6},
    {ITEM_GRENADE, -1, {130, 160, 200, 240, 300, 350}, {0}, 1, {0}, 1, {0}, 1},
};

// Returns the first row matching both family and model; the grenade row matches any model of its
// family. Gives null for any other pair, which Weapon_Stats_Of reports as false.
const stat_row* Stat_Row(int family, int model) {
    for (const stat_row& r : STAT_ROWS)
        if (r.family == family && (r.model == model || r.family == ITEM_GRENADE)) return &r;
    return nullptr;
}

// Digit d of value1 held to levels 0..levels-1.
int Digit_Level(int value1, int d, int levels) {
    // A digit past the row's levels takes the last one: a firerate digit of 5 on a two-level row
    // gives index 1.
    int v = Get_Bit_Shift_Int(value1, d);
    return v >= levels ? levels - 1 : v;
}

// The player is there, alive, and takes orders.
bool Player_Ready() {
    const object* p = Sprite_At(ply_id);
    return p && p->score > 0 && !ply_dead && !lock_player;
}

bool Play_Walk() { return mode == editor_mode::PLAY_MODE && game_mode == game_mode_code::walk; }

// The unlimited second special of a Weston or a training Moor in slot.
bool Unlimited_Pistol(int slot) {
    // Only a Weston or a training Moor pistol qualifies, and then only when Get_Bit_Shift of its
    // slot at 6 is nonzero.
    if (!Valid_Slot(slot) || Weapon_Family(player_inv[slot]) != ITEM_PISTOL) return false;
    const int model = player_inv_value[slot];
    return (model == pistol_model::PISTOL_WESTON || model == pistol_model::PISTOL_MOOR_TRAINING) &&
           Get_Bit_Shift(slot, 6) != 0;
}

bool Carries_Ammunition_Of(int family) {
    const int ammo = Ammunition_Of(family);
    return ammo != ITEM_NONE && Has_This_Item(ammo, -1);
}

// A switch to slot starts at the next main-loop step.
void Request_Switch(int slot) {
    // The switch is due 50 ticks from now; while next_weapon is set, Scroll_Next_Weapon refuses.
    next_weapon = slot;
    next_weapon_timer = TimerNow() + 50;
    switched_weapon = false;
}

// The ids the wheel stops at: what a weapon can be equipped by.
bool Selectable_Weapon(int id) {
    // Only these ids stop the wheel. For the shotgun, machine gun and rifle that is the right-hand
    // id, not the left cell that Reload_Clip mirrors.
    switch (id) {
        case ITEM_PISTOL_INV: case ITEM_SHOTGUN_RIGHT: case ITEM_GRENADE_INV: case ITEM_MACHINE_RIGHT:
        case ITEM_RIFLE_RIGHT: case ITEM_PISTOL_WAS_EQUIPPED: case ITEM_SHOTGUN_WAS_EQUIPPED:
        case ITEM_GRENADE_WAS_EQUIPPED: case ITEM_MACHINE_WAS_EQUIPPED: case ITEM_RIFLE_WAS_EQUIPPED:
            return true;
        default: return false;
    }
}

}  // namespace

// Grenades and every other family have no ammunition item, so Carries_Ammunition_Of is false for
// them.
int Ammunition_Of(int family) {
    switch (family) {
        case ITEM_RIFLE: return ITEM_RIFLE_AMMO;
        case ITEM_SHOTGUN: return ITEM_SHOTGUN_AMMO;
        case ITEM_MACHINE: return ITEM_MACHINE_AMMO;
        case ITEM_PISTOL: return ITEM_PISTOL_AMMO;
        default: return ITEM_NONE;
    }
}

bool Weapon_Stats_Of(int family, int model, int value1, weapon_stats& out) {
    // Reset first, so an unknown weapon leaves every stat at 0. Digits 1 to 6 of value1 pick
    // firepower, firerate, reload, capacity and the two specials; a Halberd with firepower digit 3
    // and firerate digit 5 gets 9 and 120.
    out = weapon_stats{};
    const stat_row* r = Stat_Row(family, model);
    if (!r) return false;
    out.firepower = r->firepower[Digit_Level(value1, 1, 6)];
    out.firerate = r->firerate[Digit_Level(value1, 2, r->firerate_levels)];
    out.reload = r->reload[Digit_Level(value1, 3, r->reload_levels)];
    out.capacity = r->capacity[Digit_Level(value1, 4, r->capacity_levels)];
    out.special = Digit_Level(value1, 5, 2);
    out.special2 = Digit_Level(value1, 6, 2);
    return true;
}

// The slot's model is in player_inv_value and its upgrade digits in player_inv_value1. Type 0
// loads all six values into the GUN_ values and returns 0; for an unknown weapon it sets them all
// to 0.
float Get_Weapon_Stats(int the_value, int type) {
    if (!Valid_Slot(the_value)) return 0;
    const int family = Weapon_Family(player_inv[the_value]);
    if (family == ITEM_NONE) return 0;
    weapon_stats s;
    Weapon_Stats_Of(family, player_inv_value[the_value], player_inv_value1[the_value], s);
    switch (type) {
        case 0:
            GUN_FIREPOWER = s.firepower;
            GUN_FIRERATE = s.firerate;
            GUN_RELOAD = s.reload;
            GUN_CAPACITY = s.capacity;
            GUN_SPECIAL = s.special;
            GUN_SPECIAL2 = s.special2;
            return 0;
        case 1: return (float)s.firepower;
        case 2: return (float)s.firerate;
        case 3: return (float)s.reload;
        case 4: return (float)s.capacity;
        case 5: return (float)s.special;
        case 6: return (float)s.special2;
        default: return 0;
    }
}

void Reload_Gun() {
    if (!Play_Walk() || !hud_corner || !Valid_Slot(current_weapon) || !Player_Ready()) return;
    // Cleared first, so every return before the ammunition check leaves it false.
    reload_go_ahead = false;
    const int family = Weapon_Family(player_inv[current_weapon]);
    if (family == ITEM_NONE) return;
    weapon_type = family;
    reload_go_ahead = Carries_Ammunition_Of(family) || Unlimited_Pistol(current_weapon);
    if (!reload_go_ahead) {
        click_sfx = true;
        player_calls.display_message(ply_id, message_id::MSG_OUTAMMO);
        // With no ammunition, the fire buttons are released unless the right one is held.
        if (!mouseright) mouseleft = mouseheld = false;
        return;
    }
    // A reload already running keeps its timer.
    if (reloading) return;
    reloading = true;
    switched_weapon = false;
    // Any value other than -1 makes Scroll_Next_Weapon refuse.
    next_weapon = 101;
    const int now = TimerNow();
    // A clip already at capacity takes 200 ticks instead of the row's reload time, such as 1730
    // for a base Weston.
    const bool full = player_inv_value2[current_weapon] >= (int)Get_Weapon_Stats(current_weapon, 4);
    ply_reload_timer = now + (full ? 200 : (int)Get_Weapon_Stats(current_weapon, 3));
    next_weapon_timer = ply_reload_timer;
    if (player_type == 0) {
        object& p = sprite[ply_id];
        p.anim_state = anim_mode::ANIM_STOP;
        p.update = true;
        p.fire_target = -1;
    }
}

// Fills the clip up to capacity from ammunition stacks in slot order, clears each stack it
// empties, and returns the rounds added. With capacity 12, a clip of 5 and stacks of 4 then 10,
// the first stack is used up and cleared, 3 come from the second, and 7 are added.
int Reload_Clip() {
    if (!Valid_Slot(current_weapon)) return 0;
    const int slot = current_weapon;
    const int family = Weapon_Family(player_inv[slot]);
    if (family != ITEM_NONE) weapon_type = family;
    const int capacity = (int)Get_Weapon_Stats(slot, 4);
    int added = 0;
    // The unlimited pistol tops up without touching any stack.
    if (Unlimited_Pistol(slot)) {
        added = capacity - player_inv_value2[slot];
        if (added < 0) added = 0;
    } else {
        const int ammo = Ammunition_Of(family);
        int need = capacity - player_inv_value2[slot];
        // A clip at or over capacity takes nothing, and neither does a family with no ammunition.
        for (int s = 0; s < INV_SLOTS && need > 0 && ammo != ITEM_NONE; ++s) {
            if (player_inv[s] != ammo || player_inv_value[s] <= 0) continue;
            const int take = player_inv_value[s] < need ? player_inv_value[s] : need;
            player_inv_value[s] -= take;
            need -= take;
            added += take;
            if (player_inv_value[s] == 0) Clear_Slot(s);
        }
    }
    player_inv_value2[slot] += added;
    // Both cells of a two-cell gun carry the clip.
    const int left = Left_Cell_Of(family);
    // The left cell sits just before the right one and mirrors its count.
    if (left != ITEM_NONE && slot > 0 && player_inv[slot - 1] == left) player_inv_value2[slot - 1] = player_inv_value2[slot];
    return added;
}

// Searches from the last slot down, so the grenade stack in the highest slot is chosen; when there
// is none, only a local player is told.
void Check_For_Grenade() {
    for (int s = INV_SLOTS - 1; s >= 0; --s)
        if (player_inv[s] == ITEM_GRENADE_INV) {
            Request_Switch(s);
            return;
        }
    if (Has_Local_Player()) player_calls.display_message(ply_id, message_id::MSG_NOGRENADE);
}

void Scroll_Next_Weapon(int direction) {
    // Refused while a switch or a reload is pending, since either one sets next_weapon.
    if (!Play_Walk() || !Player_Ready() || next_weapon != -1 || reloading || quit_active) return;
    const int index = Valid_Slot(current_weapon) ? current_weapon : 0;
    const int step = direction == 0 ? -1 : 1;
    // Downward the scan stops at slot 1, upward at the last slot. There is no wrap-around, so past
    // either end nothing happens; an invalid current weapon starts the scan from slot 0.
    const int last = direction == 0 ? 1 : INV_SLOTS - 1;
    for (int j = index; direction == 0 ? j >= last : j <= last; j += step) {
        if (j == current_weapon || !Selectable_Weapon(player_inv[j])) continue;
        Request_Switch(j);
        return;
    }
}

// True when a stack of the current weapon's ammunition is carried; false when there is no valid
// weapon.
bool Out_Of_Ammo() {
    if (!Valid_Slot(current_weapon)) return false;
    const int family = Weapon_Family(player_inv[current_weapon]);
    if (family != ITEM_NONE) weapon_type = family;
    return Carries_Ammunition_Of(family);
}

void Pickup_Check(int loop, int the_item, int) {
    const object* s = Sprite_At(loop);
    if (!s || !Fx || !Valid_Fx(the_item)) return;
    object& pk = Fx[the_item];
    if (pk.turn_off) return;
    // Measured from the centre of the sprite's box to a point 0.05 past the pickup's position on
    // both axes.
    const float d = Node_Distance1(s->w + s->box_width / 2, s->z + s->box_height / 2, pk.x + 0.05f, pk.y + 0.05f);
    // Written this way so a NaN distance also returns.
    if (!(d <= 0.2f)) return;
    // Calculate_Item decides whether the pickup is taken; the rest runs only when it is.
    if (!Calculate_Item(pk.value, pk.item_type, the_item, pk.value1, pk.value2)) return;
    // flash_on is dropped when it pointed at this pickup.
    if (flash_on == Combined_From_Fx(the_item)) flash_on = -1;
    if (Has_Local_Player()) {
        bump_player = true;
        // The bump lasts 100 ticks, and the left button is released.
        bump_player_timer = TimerNow() + 100;
        mouseleft = false;
    }
}
