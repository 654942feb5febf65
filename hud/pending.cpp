// Services of this subsystem whose real bodies are still to be built.
#include "hud/hud.h"

void Hud_Overlays() {}

bool radar_on = false;
bool msg_fx = false;
