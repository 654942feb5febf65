// Services of this subsystem whose real bodies are still to be built.
#include "scene/scene.h"

bool SaveLevel(const char*) { return true; }
void LoadIP() {}
void LoadCFG() {}
void SaveCFG() {}

int tileset_selected = 0;
bool show_dummies = false;
bool Preview_Profile(const char*, profile_preview*) { return false; }
char file_names[16][16];
int file_check_id = -1, hud_name_id = -1;

