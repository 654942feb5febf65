// Services of this subsystem whose real bodies are still to be built.
#include "scripts/scripts.h"

void Run_Scripts(int) {}
void Run_Boss(int) {}

bool red_swipe = false;
int swipe_color = 0;
