// Services of this subsystem whose real bodies are still to be built.
#include "scene/scene.h"

bool SaveLevel(const char*) { return true; }
void LoadIP() {}
void LoadCFG() {}
void SaveCFG() {}
void Free_Textures() {}

bool LoadText(sString) { return true; }
bool LoadGLTextures(sString, bool) { return true; }
bool Preview_Profile(const char*, profile_preview*) { return false; }
char file_names[16][16];
int file_check_id = -1, hud_name_id = -1;
