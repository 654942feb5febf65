// Services of this subsystem whose real bodies are still to be built.
#include "scripts/scripts.h"

void Run_Boss(int) {}
