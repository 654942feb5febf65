// The scene's files: loading a scene, the writers, the font table, textures,
// settings, saves and snapshots. The state they fill is in world/state_scene.h.
#pragma once

#include "world/state_scene.h"

// ---- Scene request and save --------------------------------------------------------
// The path of a scene's files without extension: "scene/episode%i/scene%i".
void Scene_Base_Path(char* out, int size, int episode_no, int scene_no);
// Deletes scene snapshots: type 0 all of them, 2 only episode 3 scene 20's,
// any other type all but that one. False when one could not be deleted.
bool Remove_Temps(int type);
// Deletes the snapshot of one scene; a missing file is no error. False when
// the file is there and could not be deleted.
bool Remove_Snapshot(int episode_no, int scene_no);
// Entry k = cos(k x 0.0785): filled at start-up and again when scene (0, 0) loads.
void Fill_Cos_Table();

// Death screen (episode 0 scene) for a death in the level being left; coin is
// the random draw that picks one of the two beach screens.
int Death_Scene_Choice(int level, int difficulty, int coin);
bool Death_Scene_Draws(int level);
// A level the hero fell in that he finds afresh when he comes back (its
// snapshot is dropped): the first level, whose garrison would otherwise wait
// massed where it caught him, on the road he comes back by.
bool Level_Afresh_After_Death(int level);
// The slide sequence (episode 4): moves the target ep, sc on by one; after
// scene 6 the menu.
void Advance_Slide(int& ep, int& sc);

// ---- Scene file writers (the editor and the generator) ------------------------------
// Header and sprite[0..no_sprites-1] to filename.
int DumpScene(const char* filename);
bool Dump_BG(const char* filename);
bool DumpPoints(const char* filename);
bool DumpNodes(const char* filename);

// ---- Font glyph table ----------------------------------------------------------------------
// Cell (column x, row y) of letter in the 16 x 16 glyph sheet and its advance.
int GetFont(float& x, float& y, char letter, float& s_width, int set, int modeset, int game_mode);

// ---- Textures -----------------------------------------------------------------------------
// Frees the texture name array of the current list.
void Free_Textures();
// Moves on each time the texture list is loaded or freed (names may be reused).
unsigned Texture_Generation();
// The picture uploaded under GL texture name `name` has full alpha everywhere
// (false for names not uploaded by the texture list).
bool Texture_Is_Opaque(unsigned name);

// ---- Editor -------------------------------------------------------------------------------
// Fills empty cell g_index of tiles with the edge or corner piece of base_tile
// its neighbours call for; cell 0, cells off the grid and cells holding a
// tile are left alone.
void Generate_Map(int g_index, int base_tile);
// Generate_Map over every cell, row by row, for each autotile base in turn.
void Autotile_Map();
// Gives cell testme (on the grid, its tile not `solid`) the edge or corner
// piece of base `solid` its neighbours call for, as Generate_Map chooses it.
void Calculate_Edges(int testme, int solid);

// ---- Settings, server address, save profiles -------------------------------------------
void LoadIP();
void SaveIP();
void LoadCFG();
void SaveCFG();
// Writes the profile at path + ".sav". A file there that is not a whole
// profile is kept aside first (path.sav.damaged); false, writing nothing,
// when that cannot be done or the file cannot be written.
bool SaveLevel(const char* path);
// The file at path + ".sav" is there but not a whole profile.
bool Profile_Damaged(const char* path);
// Leaving the game (the window closed, a termination signal, the quit page)
// keeps the progress of the slot in use wherever the player is, camp screens
// and cut-scenes too; never from episode 0 (the front end, and the death
// screens and the grave, which count and save a death by their own steps).
bool Quit_Keeps_Progress();
// The name a damaged file (a save profile, a scene snapshot, the settings)
// was last kept aside under, until the player has been told in the game;
// "" when there is nothing to tell.
const char* Kept_Aside_Notice();
void Clear_Kept_Aside_Notice();
// What the file-select screen shows of a slot, read without touching the live
// profile (inventory, flags and name stay as they are); false when the
// profile is not whole.
struct profile_preview {
    char name[16];
    int rank;
    int difficulty;
    int act;
    int death_count;
};
bool Preview_Profile(const char* path, profile_preview* out);
