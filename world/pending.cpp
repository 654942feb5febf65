// Services of this subsystem whose real bodies are still to be built.
#include "world/world.h"

void Special_Attack(int) {}
