// Inside the player code (and its tests): the weapon stat rows, the slot
// rules the inventory files share, and a bounded text append.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <initializer_list>

#include "player/player.h"

// ---- Slots --------------------------------------------------------------------------

// Moves sprite loop along a fixed slope (up when direction is set); no
// caller outside the player code.
void Move_Sprite(int loop, int f_rate, bool direction);

// ---- Weapon stats ---------------------------------------------------------------------
// The numbers of one weapon at its upgrade digits.
struct weapon_stats {
    int firepower, firerate, reload, capacity, special, special2;
};
// Stats of a weapon of family (its loose id) and model at upgrade digits
// value1; false (stats zero) for a family or model without a row.
bool Weapon_Stats_Of(int family, int model, int value1, weapon_stats& out);

