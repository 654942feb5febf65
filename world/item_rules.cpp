// Rules on the inventory's item ids and slots, shared by the hero's code, the
// HUD and the camp screens.
#include "world/item_rules.h"

#include "world/codes.h"
#include "world/state_player.h"

using namespace item_kind;

namespace {

constexpr int DIGITS = 6;
// Entry 0 is unused, so digit n is read with weight 10^(n-1).
constexpr int DIGIT_WEIGHT[DIGITS + 1] = {0, 1, 10, 100, 1000, 10000, 100000};

}  // namespace

void Clear_Slot(int slot) {
    if (!Valid_Slot(slot)) return;
    // All four parallel arrays are zeroed at once.
    player_inv[slot] = player_inv_value[slot] = player_inv_value1[slot] = player_inv_value2[slot] = 0;
}

// A grenade caps at 12 in any of its three forms; 0 means the id does not stack.
int Stack_Cap(int item_id) {
    switch (item_id) {
        case ITEM_GOLD: return 999999;
        case ITEM_RIFLE_AMMO: return 50;
        case ITEM_PISTOL_AMMO: return 120;
        case ITEM_SHOTGUN_AMMO: return 80;
        case ITEM_MACHINE_AMMO: return 200;
        case ITEM_GRENADE: case ITEM_GRENADE_INV: case ITEM_GRENADE_WAS_EQUIPPED: return 12;
        default: return 0;
    }
}

int Left_Cell_Of(int family) {
    switch (family) {
        case ITEM_RIFLE: return ITEM_RIFLE_LEFT;
        case ITEM_SHOTGUN: return ITEM_SHOTGUN_LEFT;
        case ITEM_MACHINE: return ITEM_MACHINE_LEFT;
        default: return ITEM_NONE;
    }
}

int Right_Cell_Of(int family) {
    switch (family) {
        case ITEM_RIFLE: return ITEM_RIFLE_RIGHT;
        case ITEM_SHOTGUN: return ITEM_SHOTGUN_RIGHT;
        case ITEM_MACHINE: return ITEM_MACHINE_RIGHT;
        default: return ITEM_NONE;
    }
}

// Left, right, inventory and equipped forms all map to their family's loose id.
int Weapon_Family(int item_id) {
    switch (item_id) {
        case ITEM_RIFLE: case ITEM_RIFLE_LEFT: case ITEM_RIFLE_RIGHT: case ITEM_RIFLE_WAS_EQUIPPED: return ITEM_RIFLE;
        case ITEM_SHOTGUN: case ITEM_SHOTGUN_LEFT: case ITEM_SHOTGUN_RIGHT: case ITEM_SHOTGUN_WAS_EQUIPPED:
            return ITEM_SHOTGUN;
        case ITEM_MACHINE: case ITEM_MACHINE_LEFT: case ITEM_MACHINE_RIGHT: case ITEM_MACHINE_WAS_EQUIPPED:
            return ITEM_MACHINE;
        case ITEM_PISTOL: case ITEM_PISTOL_INV: case ITEM_PISTOL_WAS_EQUIPPED: return ITEM_PISTOL;
        case ITEM_GRENADE: case ITEM_GRENADE_INV: case ITEM_GRENADE_WAS_EQUIPPED: return ITEM_GRENADE;
        default: return ITEM_NONE;
    }
}

int Get_Bit_Shift_Int(int the_integer, int bit_to_shift) {
    // A negative integer reads every digit as 0.
    if (bit_to_shift < 1 || bit_to_shift > DIGITS || the_integer < 0) return 0;
    // For 4725, digit 2 is 4725 / 10 % 10 = 2.
    return the_integer / DIGIT_WEIGHT[bit_to_shift] % 10;
}

int Bit_Shift_Int(int the_integer, int bit_to_shift, int bit_value) {
    if (bit_to_shift < 1 || bit_to_shift > DIGITS) return the_integer;
    // A negative integer is written as 0 before the digit is set.
    if (the_integer < 0) the_integer = 0;
    if (bit_value < 0) bit_value = 0;
    if (bit_value > 9) bit_value = 9;
    const int w = DIGIT_WEIGHT[bit_to_shift];
    // Setting digit 3 of 4725 to 9: 4725 - 7*100 + 9*100 = 4925.
    return the_integer - Get_Bit_Shift_Int(the_integer, bit_to_shift) * w + bit_value * w;
}

int Get_Bit_Shift(int the_value1, int bit_to_shift) {
    // An invalid slot reads 0, and Bit_Shift ignores one.
    return Valid_Slot(the_value1) ? Get_Bit_Shift_Int(player_inv_value1[the_value1], bit_to_shift) : 0;
}

void Bit_Shift(int the_value1, int bit_to_shift, int bit_value) {
    if (Valid_Slot(the_value1))
        player_inv_value1[the_value1] = Bit_Shift_Int(player_inv_value1[the_value1], bit_to_shift, bit_value);
}
