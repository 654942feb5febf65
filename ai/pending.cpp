// Services of this subsystem whose real bodies are still to be built.
#include "ai/ai.h"

void AI(int) {}
void Rank_Timer(int, int) {}
void Spawn_A_Guy(int, int, bool, int) {}
