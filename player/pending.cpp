// Services of this subsystem whose real bodies are still to be built.
#include "player/player.h"

// These bodies are empty: each call returns at once and changes no inventory or weapon state.
void Reload_Gun() {}
void Scroll_Next_Weapon(int) {}
void Calculate_Inventory() {}

void Init_Player() {}
// Gives 0 for every id and rank, so each new item's main value is 0.
int Generate_Item(int, int) { return 0; }

void Calculate_Inventory_Front() {}
void Calculate_Stats() {}
void Pickup_Check(int, int, int) {}
void Reset_Specials() {}
void Reset_Helmets() {}

void Calculate_Exp(int, int) {}
void Calculate_Health(int, bool, int) {}
void Spawn_Pickup(int, int) {}
// Answers false for every id, so no item reads as carried.
bool Has_This_Item(int, int) { return false; }
int Calculate_Anim(int, int, int) { return 0; }

bool has_shotgun = false, has_machine = false, has_rifle = false, has_machine_equipped = false, has_sight = false;
int GUN_SPECIAL = 0, GUN_SPECIAL2 = 0;
void Check_For_Grenade() {}
// Refuses every offer, so a pickup handed to it is never reported as taken.
bool Calculate_Item(int, int, int, int, int) { return false; }
void PickUp_Sfx(int) {}
