// Services of this subsystem whose real bodies are still to be built.
#include "hud/hud.h"

void Hud_Overlays() {}

float message_x = 0, message_y = 0, message_width = 0, message_height = 0;

bool radar_on = false;
bool msg_fx = false;
