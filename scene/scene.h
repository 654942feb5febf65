// Scene data and persistence: the scene's files and their global state,
// textures and sheet layouts, the font table, settings, saves, snapshots.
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
// Loads scene scene1 of episode episode1; false when its texture list cannot
// be loaded (or the object arrays were never allocated). delete_textures: the
// previous scene's textures are freed first.
bool LoadScene(int episode1, int scene1, bool delete_textures);
// Deletes scene snapshots: type 0 all of them, 2 only episode 3 scene 20's,
// any other type all but that one.
void Remove_Temps(int type);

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

// ---- Scene sprite file header (read by the sprite file, used by the loader) -------------
extern int no_of_keyframes;
extern int game_time;
extern int fade_in, fade_out;
extern int scene_shake;
extern int scene_score;  // the scores of the scene's sprites, summed while reading

// ---- Settings read by the texture list ----------------------------------------------
extern bool sc_blur;  // linear texture filtering

// ---- Story and camp state the texture list reads -------------------------------------
constexpr int GLOBAL_OBJECTS = 100;
constexpr int MAIN_MISSIONS = 25;
constexpr int GLOBAL_CARDS = 48;
extern char global_objects[GLOBAL_OBJECTS];
extern int main_mission[MAIN_MISSIONS];
extern int current_main;
extern int global_cards[GLOBAL_CARDS];
extern int card_selected, medal_page, tunnel_page;
extern int stats_episode, stats_scene;

// ---- Scene text tables -------------------------------------------------------------------
constexpr int MAX_SCENE_TEXTS = 30;
extern int multi_txt[MAX_SCENE_TEXTS];
extern int multi_frames[MAX_SCENE_TEXTS][MAX_SCENE_TEXTS];
extern int hud_face_id[MAX_SCENE_TEXTS];
extern sString hud_text_A[MAX_SCENE_TEXTS];
extern sString hud_text_B[MAX_SCENE_TEXTS];

// ---- Scene file readers ------------------------------------------------------------------
// All readers take the scene path without extension ("scene/episode%i/scene%i"),
// or the full file name where noted. A file that breaks a bound, ends early or
// holds garbage changes nothing that it would have filled.

// The sprite file (full file name): header into the scene globals, records into
// sprite[0..no_sprites-1]. A missing or broken file shows "Couldn't load
// sceneX.dat", leaves the header alone, empties the sprite list (no_sprites 0)
// and gives false.
bool Load_Scene_Sprites(const char* filename);
// The HUD layout (full file name) into hud and hud_no_sprites; always 1.
int LoadHud(const char* filename);
// Tile map (".bg"). False only when the file is there but broken (then the grid
// is left as it was); a missing file empties the grid and gives true.
bool Load_BG(sString sfilename);
// Points (".pt") and nodes (".nde"). False only when the file is there but broken.
bool LoadPoints(sString sfilename);
bool LoadNodes(sString sfilename);
// Scene texts (".txt") and the layout of the text slots. False only when the
// file is there but broken (the tables keep what they held; the slots are laid out).
bool LoadText(sString sfilename);

// ---- Font glyph table ----------------------------------------------------------------------
// Cell (column x, row y) of letter in the 16 x 16 glyph sheet and its advance.
int GetFont(float& x, float& y, char letter, float& s_width, int set, int modeset, int game_mode);

// ---- TGA images ------------------------------------------------------------------------------
// Plain reader (types 2 and 10) and sprite reader (colour keys, RGBA). On
// true imageData holds width x height pixels (free with std::free); on false
// nothing is left allocated.
bool LoadTGA(Texture* texture, const char* filename);
bool sLoadTGA(Texture* texture, const char* filename);
// The same readers over a file already in memory.
bool Decode_TGA(Texture* texture, const unsigned char* data, size_t size, bool sprite_keys);
// The type-specific parts, over the bytes that follow the 12-byte header.
bool LoadUncompressedTGA(Texture* texture, const unsigned char* data, size_t size);
bool LoadCompressedTGA(Texture* texture, const unsigned char* data, size_t size);
bool sLoadCompressedTGA(Texture* texture, const unsigned char* data, size_t size);

// ---- Texture list and sheet layouts --------------------------------------------------------
constexpr int TEXTURE_NAME_MAX = 251;  // room for ".tga" in 256 bytes

struct texture_list {
    int count;
    int kind[MAX_TEXTURES];
    char name[MAX_TEXTURES][TEXTURE_NAME_MAX + 1];
};

// Reads a texture list file (full file name) and applies the name substitutions;
// false when it is missing or broken (more than 200 textures, more than 50
// animated ones, a name too long, a short file).
bool Read_Texture_List(const char* filename, texture_list* list);
// The name substitutions by story, clock and album state, in place.
void Substitute_Texture_Name(char* name, size_t cap);
// One sheet layout from memory into layout; false (layout unchanged) when the
// text breaks a bound or ends early.
bool Read_Layout(const void* data, size_t size, animation_texture* layout);
// Reads sfilename + ".dat" into slot the_tex_id, or the next free slot g_fx_id
// when it is -1 (then g_fx_id advances). Returns the slot, -1 when the slot
// lies outside the table.
int LoadAnim(sString sfilename, int texture_id, int the_tex_id);

// Loads the layouts and pictures of a list without touching the globals:
// layouts go to layouts[0..] (*layout_count of them, starting from the
// contents layouts holds) with anim_fx[i] the slot of texture i; each decoded
// picture goes to sink, which owns its pixels from then on. Stops with false
// at the first picture that fails.
using picture_sink = bool (*)(int index, Texture* picture, void* context);
bool Load_Texture_Pictures(const texture_list& list, animation_texture* layouts, int* layout_count,
                           int* anim_fx, picture_sink sink, void* context);
// The scene's texture list: sfilename + ".txd", its layouts and pictures,
// uploaded as GL textures. On false the previous list stays loaded.
bool LoadGLTextures(sString sfilename, bool delete_textures);

// Texture rectangle of cell n of a sheet; false when the layout gives none
// (rows not 1, 2, 4 or 8, fewer cells than rows, n outside the sheet).
bool Sheet_Cell(const animation_texture& layout, int n, float* u0, float* u1, float* v0, float* v1);
// Cell shown at position cur of animation anim of layout slot fx_id, or -1
// when any of them lies outside the layout.
int Layout_Cell(int fx_id, int anim, int cur);
// Frames of animation anim of slot fx_id (0 when outside the layout).
int Layout_Frames(int fx_id, int anim);
// Display time of a cell of slot fx_id (0 when outside the layout).
int Layout_Delay(int fx_id, int cell);

// ---- Read by the frame drawing ----
extern int tileset_selected;  // tile sheet shown by the editor's palette
extern bool show_dummies;     // training targets appear on the radar
// ---- The scene road: loader hand-over, per-scene tables, snapshots, camera ----
extern int old_episode, old_scene;     // the scene loaded last
extern int old_mode, old_game_mode;    // editor mode and game_mode of the scene being left
extern int last_spawn;                 // spawn point the scene was entered at
extern int old_health;                 // the player's health when a walk scene is left
extern bool has_all_furniture;         // all 22 tent furnishings are owned
constexpr int COS_TABLE_SIZE = 20;
extern float cos_table[COS_TABLE_SIZE];
extern bool is_crate_level;
extern long global_time;  // clock of the last snapshot written or read
extern bool in_stats;     // the load is a return from the statistics screen

// Level id, screen class and flags of a scene, before any of its files is read.
struct scene_levels {
    int level;
    int level_scene;
    bool in_dungeon;
    bool in_open_world;
    int spawn_level_number;
    bool gallery;
};
scene_levels Scene_Level_Of(int episode_no, int scene_no, int editor_mode);
// Sets Level, Level_Scene, the indoor/open flags, the gallery rules and, in a
// network game, the clock for the scene about to load.
void Apply_Level_Tables(int episode_no, int scene_no);
// The main menu and episode 1 scene 39 make every snapshot stale.
bool Scene_Deletes_Snapshots(int episode_no, int scene_no);
bool Is_Stats_Or_End_Screen(int episode_no, int scene_no);
bool Is_Camp_Scene(int episode_no, int scene_no);
// Music: the state int of a track (nullptr for none), the hand-over kept before
// the header is read, and the choice after it.
void Select_Music(int episode_no, int scene_no);
// Stop flags of the ambient loops the new scene does not keep; rain start.
void Ambient_Stops(int episode_no, int scene_no);
// Death screen (episode 0 scene) for a death in the level being left; coin is
// the random draw that picks one of the two beach screens.
int Death_Scene_Choice(int level, int difficulty, int coin);
bool Death_Scene_Draws(int level);
// The slide sequence (episode 4) moves the target on by one; after scene 6 the menu.
void Advance_Slide(int& episode_no, int& scene_no);

// Snapshots of play levels: "scene/episode%i/scene%i.tmp".
bool DumpTemp(const char* filename);
// Restores a snapshot onto the freshly loaded scene. A missing file gives false
// with nothing changed; so does a corrupt or truncated one (the scene then
// runs from its own files).
bool LoadTemp(const char* filename);
bool HasTemp(const char* filename);
void Snapshot_Path(char* out, int size, int episode_no, int scene_no);

// Camera on the player, kept inside the map; wide-screen nudges of story screens.
void Run_Camera();
void Run_skip_diff();

// The loader's passes (in load order after the files).
void Prepare_Sprites_And_Hud(bool has_snapshot);
void Points_Pass_And_Spawn();
void Spawn_Sale_Pickup(int index, int type);

// ---- Save-slot preview ----------------------------------------------------------
// What the file-select screen shows of a slot, read without touching the live
// profile (inventory, flags and name stay as they are).
struct profile_preview {
    char name[16];
    int rank;
    int difficulty;
    int act;
    int death_count;
};
bool Preview_Profile(const char* path, profile_preview* out);
extern char file_names[16][16];
extern int file_check_id, hud_name_id;
// The per-scene resets: the first block before the sprite file is read, the
// second after the music choice.
void Reset_Scene_First_Block();
void Reset_Scene_Second_Block();
// The path of a scene's files without extension: "scene/episode%i/scene%i".
void Scene_Base_Path(char* out, int size, int episode_no, int scene_no);
