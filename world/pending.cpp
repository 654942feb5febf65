// Services of this subsystem whose real bodies are still to be built.
#include "world/world.h"

void Run_Fx(int) {}

int ply_legs_id = -1;
void Play_Footstep(int) {}
