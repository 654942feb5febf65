// Services of this subsystem whose real bodies are still to be built.
#include "game/game.h"
#include "render/render_local.h"

void Calculate_Light() {}
void Calculate_Rain(int) {}
void Draw_Light() {}
void Turn_On_Lights() {}
void Sleep_Sprites(int) {}
// Until the light map lands every tile corner is at full light.
float Get_Vert_Fade(int, int, int) { return fade < 1.0f ? fade : 1.0f; }
void Debug_Display() {}
