// Services of this subsystem whose real bodies are still to be built.
#include "camp/camp.h"

void Run_Gallery(int) {}
