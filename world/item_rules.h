// Rules on the inventory's item ids and slots, shared by the hero's code, the
// HUD and the camp screens.
#pragma once

#include "world/state_player.h"

inline bool Valid_Slot(int slot) { return slot >= 0 && slot < INV_SLOTS; }
// The slot empties: all four arrays 0.
void Clear_Slot(int slot);
// Upgrade digit bit_to_shift (1 units .. 6) of a slot's value1 or of an
// integer; Bit_Shift replaces it (the new value is held to 0..9, so no digit
// ever spills into the next). Digits outside 1..6 read 0 and change nothing.
int Get_Bit_Shift(int the_value1, int bit_to_shift);
void Bit_Shift(int the_value1, int bit_to_shift, int bit_value);
int Get_Bit_Shift_Int(int the_integer, int bit_to_shift);
int Bit_Shift_Int(int the_integer, int bit_to_shift, int bit_value);
// Whether this id is a stackable item, and the cap of its stacks (0 none).
int Stack_Cap(int item_id);
// A two-cell weapon's cells: the left and right ids of a family (ITEM_NONE
// for a family that fills one cell).
int Left_Cell_Of(int family);
int Right_Cell_Of(int family);
// Family of an item id (any id of the family) as its loose id: ITEM_RIFLE,
// ITEM_SHOTGUN, ITEM_MACHINE, ITEM_PISTOL or ITEM_GRENADE; ITEM_NONE otherwise.
int Weapon_Family(int item_id);
