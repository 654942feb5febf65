// The scene's state: what its files fill (identity, textures and sheet
// layouts, the tile grid, points and nodes, text slots, the header) and the
// story and camp state a profile keeps. The readers, writers and the loader
// are declared in scene/scene.h; the sheet-layout rules live in world/sheets.cpp.
#pragma once

#include <cstddef>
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
extern signed char map_light[MAP_MAX_TILES];  // 0..100 per cell; -1 is left out of tile corners
extern char blackness[MAP_MAX_TILES];  // the fog grid: 15 seen, 0 unseen (only the unused fog code)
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
// i names one of the scene's points: below both the count the file gave and the array bound.
inline bool Valid_Point(int i) { return i >= 0 && i < no_points && i < MAX_POINTS; }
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

// ---- The scene loaded last ----------------------------------------------------------
extern int old_episode, old_scene;     // the scene loaded last
extern int old_mode, old_game_mode;    // editor mode and game_mode of the scene being left
extern int last_spawn;                 // spawn point the scene was entered at
extern int old_health;                 // the player's health when a walk scene is left
extern bool in_stats;                  // the load is a return from the statistics screen
extern long global_time;               // clock of the last snapshot written or read
extern bool is_crate_level;
constexpr int COS_TABLE_SIZE = 20;
extern float cos_table[COS_TABLE_SIZE];

// ---- Scene file header --------------------------------------------------------------
extern int no_of_keyframes;
extern int game_time;
extern int fade_in, fade_out;
extern int scene_shake;
extern int scene_score;  // the scores of the scene's sprites, summed while reading

// ---- Story and camp state ------------------------------------------------------------
constexpr int GLOBAL_OBJECTS = 100;
constexpr int MAIN_MISSIONS = 25;
constexpr int GLOBAL_CARDS = 48;
extern char global_objects[GLOBAL_OBJECTS];
extern int main_mission[MAIN_MISSIONS];
extern int current_main;
extern int global_cards[GLOBAL_CARDS];
constexpr int GLOBAL_MEDALS = 48;
extern int global_medals[GLOBAL_MEDALS];  // non-zero: awarded
constexpr int GLOBAL_OBJECTIVES = 10;
extern char global_objective[GLOBAL_OBJECTIVES];
extern char global_side_objective[GLOBAL_OBJECTIVES];
extern int card_selected, medal_page, tunnel_page;
extern int card_page;  // card album page 1..3
extern int stats_episode, stats_scene;
extern bool has_all_furniture;  // all 22 tent furnishings are owned

// ---- Scene text tables -------------------------------------------------------------------
constexpr int MAX_SCENE_TEXTS = 30;
extern int multi_txt[MAX_SCENE_TEXTS];
extern int multi_frames[MAX_SCENE_TEXTS][MAX_SCENE_TEXTS];
extern int hud_face_id[MAX_SCENE_TEXTS];
extern sString hud_text_A[MAX_SCENE_TEXTS];
extern sString hud_text_B[MAX_SCENE_TEXTS];

// ---- Sheet layouts ---------------------------------------------------------------------------
// Whether a texture of this drawing kind (texture_kind) is a sheet: it has a
// layout and draws cells of it.
bool Is_Sheet_Kind(int kind);
// Whether texture slot id of the loaded list is a sheet; false outside the table.
bool Is_Sheet_Texture(int id);

// Cell n of a sheet layout, counted row by row from the top-left corner: its
// column and row and the grid it lies in (per_row cells in each of rows rows).
// A row count of 0 is one row; a sheet with fewer cells than rows has one
// cell per row. False for a row count other than 1, 2, 4 or 8 and for n
// outside the grid. Callers add their own insets to the rectangle.
struct sheet_cell {
    int column, row, per_row, rows;
};
bool Sheet_Cell(const animation_texture& layout, int n, sheet_cell& cell);
// Cell shown at position cur of animation anim of layout slot fx_id, or -1
// when any of them lies outside the layout.
int Layout_Cell(int fx_id, int anim, int cur);
// Frames of animation anim of slot fx_id (0 when outside the layout).
int Layout_Frames(int fx_id, int anim);
// Display time of a cell of slot fx_id (0 when outside the layout).
int Layout_Delay(int fx_id, int cell);

// ---- Settings, editor and file-select state ------------------------------------------
extern bool sc_blur;  // linear texture filtering
extern int tileset_selected;  // tile sheet shown by the editor's palette
extern bool show_dummies;     // training targets appear on the radar
constexpr int DISPLAY_SERVER_MAX = 126;  // characters of the stored address
extern char display_server[DISPLAY_SERVER_MAX + 1];
extern bool HAS_HARD_MODE;  // the hard difficulty is unlocked (kept in the settings)
extern char file_names[16][16];
extern bool slot_damaged[16];  // the file-select screen found the slot's profile damaged
extern int file_check_id, hud_name_id;
