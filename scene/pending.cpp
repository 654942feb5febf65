// Services of this subsystem whose real bodies are still to be built.
#include "scene/scene_local.h"

bool SaveLevel(const char*) { return true; }
void LoadIP() {}
void LoadCFG() {}
void SaveCFG() {}
bool LoadLevel(const char*, bool) { return false; }
void SaveIP() {}
char display_server[DISPLAY_SERVER_SIZE];
bool HAS_HARD_MODE = false;

bool Preview_Profile(const char*, profile_preview*) { return false; }
