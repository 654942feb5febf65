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

int no_of_keyframes = 0;
int game_time = 0;
int fade_in = 0, fade_out = 0;
int scene_shake = 0;
int scene_score = 0;
char global_objects[GLOBAL_OBJECTS];
int main_mission[MAIN_MISSIONS];
int current_main = -1;
sString hud_text_A[MAX_SCENE_TEXTS];
bool Load_Scene_Sprites(const char*) { return false; }
int LoadHud(const char*) { return 1; }
bool Load_BG(sString) { return true; }
bool LoadPoints(sString) { return true; }
bool LoadNodes(sString) { return true; }
bool LoadText(sString) { return true; }
bool LoadGLTextures(sString, bool) { return true; }
bool Preview_Profile(const char*, profile_preview*) { return false; }
char file_names[16][16];
int file_check_id = -1, hud_name_id = -1;
