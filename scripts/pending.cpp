// Services of this subsystem whose real bodies are still to be built.
#include "scripts/scripts.h"

void Run_Scripts(int) {}
void Run_Boss(int) {}

int global_triggers[GLOBAL_TRIGGERS];

int has_buddy = 0;
int arrow_point = -1;
bool red_swipe = false;
int red_timer = 0;
void Calculate_Act() {}
