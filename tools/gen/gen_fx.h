// Effect and prop sheets: names, cell size and the rows scenes refer to.
#pragma once

#include "world/codes.h"

constexpr int FX_CELL = 48;
constexpr const char* FX_SHEET = "data/fx/effects";
constexpr int FX_ROWS = 100;
constexpr const char* SMALL_FX_SHEET = "data/fx/small";
constexpr int SMALL_FX_ROWS = 40;
constexpr const char* MUZZLE_SHEET = "data/fx/muzzle";
constexpr int MUZZLE_ROWS = 77;
constexpr const char* BARREL_SHEET = "data/fx/barrel";
constexpr const char* VEHICLE_SHEET = "data/fx/vehicle";
constexpr const char* PROPS_SHEET = "data/props/props";
// Ripples on clear ground, repeated along a river as its current scrolls them.
constexpr const char* CURRENT_PICTURE = "data/props/current";

// Rows of the props sheet: each object shows its row and the rows after it
// (a door broken or open, a lamp lit, a crow pecking or flying, a tunnel
// cover broken or opened on its ladder, a cow fallen...). WAYMARK is the
// mark painted where a walk-in exit stands, its arrow pointing the way out:
// up, down, left, right.
namespace prop {
constexpr int DOOR = 0, CRATE = 3, BARREL = 5, LAMP = 7, CROW = 9, SUPPLY = 12, SIGN = 14, HATCH = 16, EXIT = 18,
              RADIO = 19, TUNNEL = 20, COW = 23, SWITCH = 25, DRIP = 27, DOG = 29, SNIPER = 31, COUNTER = 33,
              WAYMARK = 34, SUPPLY_PISTOL = 38, SUPPLY_RIFLE = 39, ROWS = 40;
}

// The supply box of an object kind, labelled with what it holds: the
// pistol's and the rifle's boxes say so, any other says "AMMO".
inline int Supply_Prop(int obj) {
    return obj == obj_kind::OBJ_PISTOL ? prop::SUPPLY_PISTOL : obj == obj_kind::OBJ_RIFLE ? prop::SUPPLY_RIFLE : prop::SUPPLY;
}
