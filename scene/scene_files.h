// What the scene loader in game/ and the player's profile load call of this
// floor: the readers of a scene's files, its texture list, the per-scene
// tables, snapshots, the camera and the save profile's record.
#pragma once

#include <cstddef>
#include <string>

#include "scene/scene.h"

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
// Tile t as the loaded level shows it: the two lab levels show the burning or
// the unlit variant of the same pictures, by the story flag that sets them on fire.
int Lab_Tile_Variant(int t);
// Points (".pt") and nodes (".nde"). False only when the file is there but broken.
bool LoadPoints(sString sfilename);
bool LoadNodes(sString sfilename);
// Scene texts (".txt") and the layout of the text slots. False only when the
// file is there but broken (the tables keep what they held; the slots are laid out).
bool LoadText(sString sfilename);

// The scene's texture list: sfilename + ".txd", its layouts and pictures,
// uploaded as GL textures. On false the previous list stays loaded.
bool LoadGLTextures(sString sfilename, bool delete_textures);

// ---- Per-scene tables ------------------------------------------------------------------
// Each takes the scene as episode ep, scene sc.
// Level id, screen class and flags of a scene, before any of its files is read.
struct scene_levels {
    int level;
    int level_scene;
    bool in_dungeon;
    bool in_open_world;
    int spawn_level_number;
    bool gallery;
};
scene_levels Scene_Level_Of(int ep, int sc, int editor_mode);
// The collision code a tile picture gives its cell (blank ground is wall
// while in_dungeon is set).
char Collision_Of_Tile(int t);
// Sets Level, Level_Scene, the indoor/open flags, the gallery rules and, in a
// network game, the clock for the scene about to load.
void Apply_Level_Tables(int ep, int sc);
// The main menu and episode 1 scene 39 make every snapshot stale.
bool Scene_Deletes_Snapshots(int ep, int sc);
bool Is_Stats_Or_End_Screen(int ep, int sc);
bool Is_Camp_Scene(int ep, int sc);
// Stop flags of the ambient loops the new scene does not keep; rain start.
void Ambient_Stops(int ep, int sc);

// ---- Snapshots of play levels: "scene/episode%i/scene%i.tmp" ----------------------------
bool DumpTemp(const char* filename);
// Restores a snapshot onto the freshly loaded scene. A missing file gives false
// with nothing changed; so does a corrupt or truncated one (the scene then
// runs from its own files).
bool LoadTemp(const char* filename);
bool HasTemp(const char* filename);
void Snapshot_Path(char* out, int size, int episode_no, int scene_no);

// ---- Camera ---------------------------------------------------------------------------
// Camera on the player, kept inside the map; wide-screen nudges of story screens.
void Run_Camera();
void Run_skip_diff();

// ---- Save profiles ------------------------------------------------------------------------
// Every value of a profile file, in file order, read or written whole.
constexpr int PROFILE_CHECKS = 16;
struct profile_record {
    float version;
    int episode, scene;  // where it was saved; a load does not use them
    int inv[16], inv_value[16], inv_value1[16], inv_value2[16];
    int inv_copy[16][4];  // the repeated values; a load takes nothing from them
    int player_experience, player_exp_level, player_max_health, level_up_points, player_rank;
    int buddy_rank, buddy_experience, buddy_exp_level, buddy_level_up_points;
    int buddy_skills_a[4];  // footshot, headshot, buddy regeneration, buddy heart
    int current_weapon, current_helmet, current_boot, current_medal, has_buddy, current_gold;
    int mission_objective;
    int hours, minutes, current_main;
    char name[16];
    int current_difficulty;
    int main_mission[MAIN_MISSIONS];
    int current_grenade;
    int global_objective[GLOBAL_OBJECTIVES];
    int has_water, has_grenade, has_pistol;
    int global_side_objective[GLOBAL_OBJECTIVES];
    int music;  // always 0
    int shop_sold[12][32];
    int global_objects[GLOBAL_OBJECTS];
    int current_act, player_kill_count;
    int global_medals[GLOBAL_MEDALS];
    int player_death_count, player_seconds, player_minutes, player_hours;
    int player_crate_count, player_knife_count, player_walked, player_miles;
    int current_healthkit, shop_id, current_char;
    int kind_kills[6];  // soldier, chief, mortar, dog, scout, ss
    int casino_won;
    int tent_objects[100];
    int global_cards[GLOBAL_CARDS];
    int control_scheme;
    int player_skills[9];  // heart, fire rounds, gallery, regen, gas, gold, exp, kill, ice
    int buddy_skills_b[5];  // critical, kills, stat1..stat3
};
// The live profile into r (the version and the saved scene included).
void Profile_Gather(profile_record& r);
// The file text of r, its check lines computed.
std::string Profile_Text(const profile_record& r);
// Reads a whole profile; false (out untouched) on a wrong version, a check
// that does not match, a value outside its bounds or a file that ends early.
bool Profile_Parse(const void* data, size_t size, profile_record& out);
bool Profile_Read(const char* path, profile_record& out);  // path without ".sav"
// The record's values into the live globals.
void Profile_Apply(const profile_record& r);
// The scene where a continued game resumes, by act, story flags and, on hard
// difficulty, the death count (ep and sc stay as they were for another act).
void Resume_Scene_Of_Act(int act, int difficulty, int deaths, int& ep, int& sc);
// A profile's difficulty brought within easy .. hard.
int Limit_Difficulty(int d);
