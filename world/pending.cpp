// Services of this subsystem whose real bodies are still to be built.
#include "world/world.h"

void Run_Fx(int) {}
bool New_FX(float, float, float, float, int, int, float, float, float, float, int, int, float, int,
            int, int, int, int, int, int) {
    return false;
}
