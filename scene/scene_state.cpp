/*
 * Defines the scene-wide globals that the loaders, the snapshot code and the game read and write:
 * mode and level, the texture and layout tables, the map arrays, points and nodes, text slots and
 * mission progress. It also builds the base path of a scene's files. The map arrays are sized to
 * MAP_MAX_TILES, and MAP_WIDTH, MAP_HEIGHT and MAP_TILES mark the part in use.
 */
#include <cstdio>

#include "scene/scene_local.h"

int game_mode = 0;
int g_type = 0;
int Level = 0, Level_Scene = 0;
bool in_dungeon = false, in_open_world = false;
int spawn_level_number = 0;
bool gallery_mode_active = false;
int music_loop = 0;

int numsubmtls = 0;
int texture_fx[MAX_TEXTURES];
int animation_fx[MAX_TEXTURES];
unsigned int* texID = nullptr;
int g_fx_id = 0;
animation_texture a_texture[MAX_LAYOUTS];

// These start at the largest map until a map or snapshot sets them. Apply in the snapshot code
// sets all three together, with MAP_TILES = width × height.
int MAP_WIDTH = MAP_MAX_SIDE, MAP_HEIGHT = MAP_MAX_SIDE, MAP_TILES = MAP_MAX_TILES;
int tiles[MAP_MAX_TILES];
bool map_set[MAP_MAX_TILES];
char map_col[MAP_MAX_TILES];
char blackness[MAP_MAX_TILES];
signed char map_light[MAP_MAX_TILES];
int total_no_bottles = 0;
float map_startX = 7.5f, map_startY = 7.5f;

a_point points[MAX_POINTS];
int no_points = 0;
a_point nodes[MAX_NODES];
int no_nodes = 0;

font counter[MAX_TEXT_SLOTS];
font text[MAX_TEXT_SLOTS];
font display_font;

int no_of_keyframes = 0;
int game_time = 0;
int fade_in = 0, fade_out = 0;
int scene_shake = 0;
int scene_score = 0;

bool sc_blur = true;

char global_objects[GLOBAL_OBJECTS];
int main_mission[MAIN_MISSIONS];
int current_main = 0;
int global_cards[GLOBAL_CARDS];
int global_medals[GLOBAL_MEDALS];
char global_objective[GLOBAL_OBJECTIVES];
char global_side_objective[GLOBAL_OBJECTIVES];
int card_selected = 0, medal_page = 0, tunnel_page = 0;
int card_page = 1;
int stats_episode = 0, stats_scene = 0;

int multi_txt[MAX_SCENE_TEXTS];
int multi_frames[MAX_SCENE_TEXTS][MAX_SCENE_TEXTS];
int hud_face_id[MAX_SCENE_TEXTS];
sString hud_text_A[MAX_SCENE_TEXTS];
sString hud_text_B[MAX_SCENE_TEXTS];

int tileset_selected = 0;
bool show_dummies = false;
char file_names[16][16];
bool slot_damaged[16];
char display_server[DISPLAY_SERVER_MAX + 1];
bool HAS_HARD_MODE = false;
int file_check_id = -1, hud_name_id = -1;

// Builds the path without an extension: episode 2, scene 14 gives "scene/episode2/scene14".
// snprintf cuts the result to size - 1 characters, so callers pass a positive size; Snapshot_Path
// checks this first.
void Scene_Base_Path(char* out, int size, int episode_no, int scene_no) {
    std::snprintf(out, (size_t)size, "scene/episode%i/scene%i", episode_no, scene_no);
}
