// Services of this subsystem whose real bodies are still to be built.
#include "world/world.h"


void Animate(int, int) {}
void Set_Sprite(int, int, int, int, bool) {}
void Run_Fx(int) {}
