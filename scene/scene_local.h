// Inside the scene folder (and its tests and benchmarks): the TGA and
// texture-list readers and the settings text; what the loader in game/ calls
// is in scene/scene_files.h.
#pragma once

#include <cstddef>
#include <string>

#include "scene/scene_files.h"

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

// ---- Settings -------------------------------------------------------------------------------
// Applies settings text as LoadCFG does with a file present: the values it
// holds in order (a text that ends early leaves the rest as they were), then
// the limits. A value that is there but does not read is damage: nothing is
// taken, false.
bool Apply_Settings_Text(const void* data, size_t size);
// The settings as SaveCFG writes them.
std::string Settings_Text();
// Defaults of a missing settings file for a desktop of that size.
void Apply_Default_Settings(int desktop_width, int desktop_height);

// The windowed window's place (top-left corner, pixels from the desktop's)
// and size as the settings hold them.
struct window_place {
    int x, y, width, height;
};
struct window_fit {
    window_place place;
    bool moved, resized;
};
// The window fitted to a desktop of desktop_width x desktop_height: a side
// too small for a window (200) is raised to that, one larger than the
// desktop's cut to it, and then the window is moved the least that brings it
// whole onto the desktop. A desktop of no size (not known) fits nothing.
window_fit Fit_Window_To_Desktop(const window_place& wanted, int desktop_width, int desktop_height);
// The settings held fitted to the desktop the displays cover now, and a line
// on standard error of what was changed (once for the same change). The
// settings file takes the change at the next save.
void Keep_Window_On_Desktop();
