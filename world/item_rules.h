// Rules on the inventory's item ids and slots, shared by the hero's code, the
// HUD and the camp screens.
#pragma once

#include "world/state_player.h"

inline bool Valid_Slot(int slot) { return slot >= 0 && slot < INV_SLOTS; }
// The slot empties: all four arrays 0.
void Clear_Slot(int slot);
// Whether this id is a stackable item, and the cap of its stacks (0 none).
int Stack_Cap(int item_id);
// A two-cell weapon's cells: the left and right ids of a family (ITEM_NONE
// for a family that fills one cell).
int Left_Cell_Of(int family);
int Right_Cell_Of(int family);
// Family of an item id (any id of the family) as its loose id: ITEM_RIFLE,
// ITEM_SHOTGUN, ITEM_MACHINE, ITEM_PISTOL or ITEM_GRENADE; ITEM_NONE otherwise.
int Weapon_Family(int item_id);
