// Services of this subsystem whose real bodies are still to be built.
#include "camp/camp.h"

void Run_Tent(int) {}
void Run_Stats(int) {}
void Run_Tunnel(int) {}
void Run_Gallery(int) {}
void Run_Cards(int) {}
