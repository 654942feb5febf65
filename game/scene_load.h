// The scene loader: LoadScene and its passes, which call every subsystem's
// per-scene reset and set-up in their fixed order over the scene's files.
#pragma once

// Loads scene scene1 of episode episode1; false when its texture list cannot
// be loaded (or the object arrays were never allocated). delete_textures: the
// previous scene's textures are freed first.
bool LoadScene(int episode1, int scene1, bool delete_textures);

// Music of the scene: music_loop with the scene's overrides, then the track
// hand-over (Music_Select_Track).
void Select_Music(int ep, int sc);

// ---- The loader's passes (in load order after the files) -------------------------------
// The per-scene resets: the first block before the sprite file is read, the
// second after the music choice. The first starts with every subsystem's own
// per-scene reset, in its fixed order (the scene folder's included).
void Reset_Each_Subsystem_Scene();
void Reset_Scene_First_Block();
void Reset_Scene_Second_Block();
void Prepare_Sprites_And_Hud(bool has_snapshot);
void Points_Pass_And_Spawn();
void Spawn_Sale_Pickup(int index, int type);
