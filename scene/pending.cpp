// Services of this subsystem whose real bodies are still to be built.
#include "scene/scene_local.h"

bool SaveLevel(const char*) { return true; }
void LoadIP() {}
void LoadCFG() {}
void SaveCFG() {}

bool Preview_Profile(const char*, profile_preview*) { return false; }
void Calculate_Edges(int, int) {}
