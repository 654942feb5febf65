// Scene data and persistence: the scene's files and their global state,
// textures and sheet layouts, the font table, settings, saves, snapshots.
#pragma once

#include <cstdint>

// A fixed 256-character string passed by value to the loaders.
struct sString {
    char s[256];
};

// ---- Scene identity (set by the sprite file header and the scene tables) ----
extern int game_mode;  // 0..5; 3 walk, 4 front, 5 world
extern int g_type;     // scene kind
extern int Level, Level_Scene;
extern bool in_dungeon, in_open_world;
extern int spawn_level_number;
extern bool gallery_mode_active;
extern int music_loop;

// ---- Textures and sheet layouts ----------------------------------------------
constexpr int MAX_TEXTURES = 200;
constexpr int MAX_LAYOUTS = 50;
constexpr int MAX_ANIMS = 150;
constexpr int MAX_ANIM_FRAMES = 150;
constexpr int MAX_CELLS = 150;

struct Texture {
    unsigned char* imageData;
    unsigned int bpp;
    unsigned int width;
    unsigned int height;
    unsigned int texID;
    unsigned int type;
};

struct animation_texture {
    float width;
    float height;
    int frames;
    int column;
    int no_of_anims;
    int anims[MAX_ANIMS][MAX_ANIM_FRAMES];
    int delay[MAX_CELLS];
    int anim_frames[MAX_ANIMS];
    bool rythm;
};

extern int numsubmtls;
extern int texture_fx[MAX_TEXTURES];
extern int animation_fx[MAX_TEXTURES];
extern unsigned int* texID;
extern int g_fx_id;
extern animation_texture a_texture[MAX_LAYOUTS];

// ---- Tile grid ------------------------------------------------------------------
constexpr int MAP_MAX_SIDE = 150;
constexpr int MAP_MAX_TILES = MAP_MAX_SIDE * MAP_MAX_SIDE;

extern int MAP_WIDTH, MAP_HEIGHT, MAP_TILES;
extern int tiles[MAP_MAX_TILES];
extern bool map_set[MAP_MAX_TILES];
extern char map_col[MAP_MAX_TILES];
extern char map_light[MAP_MAX_TILES];
extern int total_no_bottles;
extern float map_startX, map_startY;

// Cell index of a column and row, or -1 when either lies off the grid.
inline int Cell_Index(int column, int row) {
    if (column < 0 || row < 0 || column >= MAP_WIDTH || row >= MAP_HEIGHT) return -1;
    int i = row * MAP_HEIGHT + column;
    return (i >= 0 && i < MAP_MAX_TILES) ? i : -1;
}

// ---- Points and nodes -------------------------------------------------------------
struct a_point {
    float x, y;
    int anim_state;
    int anim;
    int score;
    bool active;
    float speed;
    int c1, c2, c3, c4;
};

constexpr int MAX_POINTS = 400;
constexpr int MAX_NODES = 100;
extern a_point points[MAX_POINTS];
extern int no_points;
extern a_point nodes[MAX_NODES];
extern int no_nodes;

// ---- Text slots ----------------------------------------------------------------------
struct font {
    float x, y;
    float width, height;
    int id;
    char word[1024];
    float alpha;
    int length;
};

constexpr int MAX_TEXT_SLOTS = 25;
extern font counter[MAX_TEXT_SLOTS];
extern font text[MAX_TEXT_SLOTS];
extern font display_font;

// ---- The scene road ------------------------------------------------------------------
// Loads episode/scene; false when the scene cannot be loaded.
bool LoadScene(int episode_no, int scene_no, bool save_current);
// Deletes scene snapshots (0: all of them).
void Remove_Temps(int which);

// ---- Save profiles -------------------------------------------------------------------
// Writes the profile at path + ".sav".
bool SaveLevel(const char* path);

// ---- Settings and server address ---------------------------------------------------
void LoadIP();
void LoadCFG();
void SaveCFG();
// Frees the texture name array of the current list.
void Free_Textures();

// ---- Scene file writers ----------------------------------------------------------------
// Header and sprite[0..no_sprites-1] to filename.
int DumpScene(const char* filename);
bool Dump_BG(const char* filename);
bool DumpPoints(const char* filename);
bool DumpNodes(const char* filename);

// ---- Read by the frame drawing ----
extern int tileset_selected;  // tile sheet shown by the editor's palette
extern bool show_dummies;     // training targets appear on the radar
extern int main_mission[25];  // 0 not offered, 2 accepted, 1 done, 3 closed
extern int current_main;
extern char global_objects[100];  // one-byte story flags
// Glyph cell (column x, row y of the 16 x 16 sheet) and advance of a letter.
int GetFont(float& x, float& y, char letter, float& s_width, int set, int modeset, int game_mode);
