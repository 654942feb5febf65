// The sheet animation is still to be built; the loop calls it already.
#include "world/world.h"

void Animate(int, int) {}
void Set_Sprite(int, int, int, int, bool) {}
