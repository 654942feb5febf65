// Services of this subsystem whose real bodies are still to be built.
#include "world/world.h"

void Run_Fx(int) {}
bool New_FX(float, float, float, float, int, int, float, float, float, float, int, int, float, int,
            int, int, int, int, int, int) {
    return false;
}

void Bomb_Run(float, float, int, int) {}
void Shell_Landed(float, float, int, int, int) {}
void Create_Zeru_Effect(float, float) {}
int Man_Shot(int, int, int, int, int) { return 0; }
