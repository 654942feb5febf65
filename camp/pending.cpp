// Services of this subsystem whose real bodies are still to be built.
#include "camp/camp.h"

void Run_Shop(int, int) {}
void Run_Gallery(int) {}
void Reset_Shop_Specials() {}
bool Check_For_Super(int) { return false; }
