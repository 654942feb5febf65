// Services of this subsystem whose real bodies are still to be built.
#include "hud/hud.h"

void Hud_Overlays() {}

void Calculate_Lifebar() {}
void Hud_Face_Unit(int, int) {}
void Calculate_Bullets() {}
void Calculate_Bullet_Flash() {}
void Calculate_Target_Arrow() {}
void Message_Limits() {}
void Message_Fx() {}

void Reset_Hud_Stat() {}
void Time_conversion() {}
int Calculate_TotalScore(int) { return 0; }
float Calculate_Emybar(int) { return 0.0f; }
void Hud_Check() {}

int Camera_Shake(int type) { return type; }
