#include "scene/scene.h"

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

int MAP_WIDTH = MAP_MAX_SIDE, MAP_HEIGHT = MAP_MAX_SIDE, MAP_TILES = MAP_MAX_TILES;
int tiles[MAP_MAX_TILES];
bool map_set[MAP_MAX_TILES];
char map_col[MAP_MAX_TILES];
char map_light[MAP_MAX_TILES];
int total_no_bottles = 0;
float map_startX = 7.5f, map_startY = 7.5f;

a_point points[MAX_POINTS];
int no_points = 0;
a_point nodes[MAX_NODES];
int no_nodes = 0;

font counter[MAX_TEXT_SLOTS];
font text[MAX_TEXT_SLOTS];
font display_font;
