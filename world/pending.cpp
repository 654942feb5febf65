// Services of this subsystem whose real bodies are still to be built.
#include "world/world.h"

void Run_Fx(int) {}
bool New_FX(float, float, float, float, int, int, float, float, float, float, int, int, float, int,
            int, int, int, int, int, int) {
    return false;
}

void Create_Dust_Effect(float, float, bool) {}
int Man_Shot(int, int, int, int, int) { return 0; }
void Bomb_Run(float, float, int, int) {}
