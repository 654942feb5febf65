// Services of this subsystem whose real bodies are still to be built.
#include "scene/scene.h"

bool LoadScene(int, int, bool) { return true; }
void Remove_Temps(int) {}
bool SaveLevel(const char*) { return true; }
void LoadIP() {}
void LoadCFG() {}
void SaveCFG() {}

int tileset_selected = 0;
bool show_dummies = false;
