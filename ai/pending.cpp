// Services of this subsystem whose real bodies are still to be built.
#include "ai/ai.h"
#include "world/world.h"

void AI(int) {}
void ShotIdle(int) {}

void Set_Heading(int, float, float, bool) {}
bool Find_Path(int, float, float) { return false; }

void Generate_Object_Collision(int, bool) {}
void Spawn_A_Guy(int, int, bool, int) {}

void Rank_Timer(int, int) {}
int Test_Collision(object, float, float, bool, int, bool) { return 0; }
