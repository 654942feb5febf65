// Small rules on the shared state that systems on every floor use: the
// pointer over a sprite, the caption slot, a sprite's texture, the scene
// request, step deadlines, an item held and the camp of the act.
#pragma once

// The strict hover test of a sprite's box against the mouse; false for an
// index outside the scene.
bool Mouse_Over(int i);
// The caption slot (counter[5]): text, its line code, and whether it
// stands beside the pointer (true) or to its left.
void Set_Caption(const char* text, int length, bool left);
// Sprite i draws from texture slot (its sheet layout follows); a slot
// outside the texture list changes nothing (false).
bool Set_Texture(int i, int slot);
// Asks for scene ep/sc (the main tick carries it out); the player comes in
// at spawn, or at the current_spawn already set with KEEP_CURRENT_SPAWN.
constexpr int KEEP_CURRENT_SPAWN = -100;
void Request_Scene(int ep, int sc, int spawn = KEEP_CURRENT_SPAWN);
// A step deadline has passed: strictly before now.
inline bool Deadline_Passed(int deadline, int now) { return deadline < now; }
// An inventory slot holds item type with that value (-1 any value).
bool Has_This_Item(int type, int value);
// The camp of the current act: episode 2 scene 0, 3, 10 or 11 for acts 1..4.
int Camp_Scene();
// Back to standing idle: status STATUS_IDLE, anim_state 0, moving false,
// ai_timer now + 500; a medic beside a fallen patient kneels for 750 ms.
// Nothing for a dead, posed or falling unit, nor the locked player.
void ShotIdle(int loop);
