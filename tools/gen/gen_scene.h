// Scene building for the generator: a scene is a texture list, sprite
// records, points, nodes, texts and (for play scenes) a tile map, written
// with the game's own writers where it has them.
#pragma once

#include <string>
#include <vector>

#include "scene/scene.h"
#include "world/world.h"

// Drawing kinds of a texture list entry.
enum Texture_Kind { TEX_PLAIN = 0, TEX_SPRITE = 1, TEX_SHEET = 3 };

struct Scene_Text {
    int code;
    std::string a, b;  // one word each ("_" draws a space)
};

struct Scene {
    int episode = 0, number = 0;
    // Header.
    int mode = 4, keyframes = 0, time = 0, fade_in = 5, fade_out = 5, shake = 0, music = 0, kind = 0;
    std::vector<std::pair<int, std::string>> textures;  // kind, name
    std::vector<object> sprites;
    std::vector<a_point> points, nodes;
    std::vector<Scene_Text> texts;
    std::vector<std::vector<int>> multi;  // multi-line texts: the text ids of their lines
    // Tile map (play scenes of episodes 2 and 3).
    bool has_map = false;
    int side = MAP_MAX_SIDE;
    std::vector<int> tiles;
    std::vector<unsigned char> sheets;

    Scene(int ep, int num) : episode(ep), number(num) {}
    // Appends a texture and returns its slot.
    int texture(int kind, const std::string& name);
    // Appends a sprite and returns its index.
    int add(const object& o);
    int point(float x, float y, int type, int c2 = 0, int c3 = 0, int score = 0);
    void map(int side_cells);
};

// The slots every scene starts with: 0 the glyph sheet, 1 the HUD's shared
// sheet (cursor, tooltip box, buttons, sliders), 2 the effects sheet,
// 3 the speech bubble and question box (the HUD layout relies on these).
void Base_Textures(Scene& s);
constexpr int SLOT_FONT = 0, SLOT_COMMON = 1, SLOT_FX = 2, SLOT_BUBBLE = 3;

// A plain sprite: quad and collision box at (x, y) of w x h, whole picture,
// opaque, layer 2, looping animation anim, no pose.
object Sprite_At(float x, float y, float w, float h, int texture, int anim = 0);

// Writes every file of the scene under root; false when a file is missing
// afterwards.
bool Write_Scene(const std::string& root, const Scene& s);
// The HUD layout (scene/episode0/scene3.dat): exactly these records.
bool Write_Hud_Layout(const std::string& root, const std::vector<object>& records);
// "scene/episodeE/sceneN" under root.
std::string Scene_Path(const std::string& root, int episode, int number);
