// Services of this subsystem whose real bodies are still to be built.
#include "scene/scene.h"

bool LoadScene(int, int, bool) { return true; }
void Remove_Temps(int) {}
bool SaveLevel(const char*) { return true; }
void LoadIP() {}
void LoadCFG() {}
void SaveCFG() {}
void Free_Textures() {}
int DumpScene(const char*) { return 1; }
bool Dump_BG(const char*) { return true; }
bool DumpPoints(const char*) { return true; }
bool DumpNodes(const char*) { return true; }

int tileset_selected = 0;
bool show_dummies = false;
int main_mission[25];
int current_main = 0;
char global_objects[100];
int GetFont(float& x, float& y, char, float& s_width, int, int, int) {
    x = 15, y = 0, s_width = 1.8f;
    return 1;
}
