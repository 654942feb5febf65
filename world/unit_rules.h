// Rules on a unit's or an object's own record: distance between units, full
// health, lamps.
#pragma once

struct object;

// Sprite loop's box centre (loop -1: the view centre) lies strictly closer
// than range to sprite target's; false for an invalid sprite.
bool Is_Guy_In_Range(int loop, int target, float range);
// Full health of unit loop by its kind and rank (0 for no unit).
int Calculate_TotalScore(int loop);
// A lamp: an object (type 3) of kind OBJ_LIGHT or OBJ_LIGHT1; lit when its
// linked_sprite is LIGHT_ON.
bool Is_Lamp(const object& o);
bool Is_Lit_Lamp(const object& o);
