// Scene building for the generator: a scene is a texture list, sprite
// records, points, nodes, texts and (for play scenes) a tile map, written
// with the game's own writers where it has them.
#pragma once

#include <string>
#include <vector>

#include "scene/scene.h"
#include "world/world.h"

// Drawing kinds the generated texture lists use.
using texture_kind::TEX_PLAIN;
using texture_kind::TEX_SHEET;
using texture_kind::TEX_SPRITE;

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
    // Sets point n; the list grows with unmarked points in the middle up to it.
    void point_at(int n, float x, float y, int type, int c2 = 0, int c3 = 0, int score = 0);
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

// ---- Front scenes ---------------------------------------------------------------------
// A front-end element: a plain sprite of that frontend_kind and layer.
object Front_Element(float x, float y, float w, float h, int texture, int kind, int anim = 0, int priority = 2);
// A backdrop over the widest view (2.4 units wide), behind everything.
object Front_Backdrop(int texture, float height = 1.5f);
// A title Text_Box paints into picture box x0 y0 x1 y1 (pixels) of a
// backdrop picture img_w by img_h pixels that `backdrop` shows: a hidden
// box over its letters, which a caption keeps clear of as of any label.
// Without a title (one of several a page may show), the whole box.
object Painted_Title(const object& backdrop, int img_w, int img_h, float x0, float y0, float x1, float y1,
                     const std::string& title = "", int face = 0);

// A sprite record that is only a place holder for the indices after it.
object Spare();
// True for a record Spare() made.
bool Is_Spare(const object& o);
// The sprites of a scene by index; gaps are spare records.
struct Indexed {
    std::vector<object> v;
    object& at(int i) {
        while ((int)v.size() <= i) v.push_back(Spare());
        return v[(size_t)i];
    }
    void write_to(Scene& s) const {
        for (const object& o : v) s.add(o);
    }
};

// ---- Play levels ----------------------------------------------------------------------
// A walk-mode level of kind BLK with the play texture list: the slots the
// HUD layout and the game name are the roadway's, so every play level keeps
// them. Slots of that list the level writers place:
Scene Play_Scene(int episode, int number, int music);
constexpr int SLOT_GUNNER = 18, SLOT_CHIEF = 20, SLOT_GENERAL = 22, SLOT_SAILOR = 23, SLOT_ELITE = 24,
              SLOT_DOG = 25, SLOT_SHIELD = 26, SLOT_MORTAR = 28, SLOT_HEAVY = 33, SLOT_PROPS = 36,
              SLOT_FIGURES = 37;

// Cells of a play level's full-size map: cell c starts at Cell_Edge(c) on
// either axis; Cell_Centre(c) is its middle.
constexpr float PLAY_CELL = 0.1f, PLAY_ORIGIN = -MAP_MAX_SIDE * PLAY_CELL / 2;
inline float Cell_Edge(int c) { return PLAY_ORIGIN + c * PLAY_CELL; }
inline float Cell_Centre(int c) { return PLAY_ORIGIN + c * PLAY_CELL + PLAY_CELL / 2; }

// A unit standing on the centre of cell (c, r), facing down, no pose.
object Play_Unit(int c, int r, int texture, int kind, int ai, int rank, float w = 0.275f, float h = 0.285f);
// An object on cell (c, r): quad w x h standing on the cell, box the cell's middle.
object Play_Thing(int c, int r, float w, float h, int texture, int anim, int type);
// A person or thing walked up to, in its look of the figures sheet (figure::Look).
object Figure_At(int c, int r, int look);
// An exit to level, arriving at its spawn point.
object Play_Exit(float x, float y, float w, float h, int texture, int level, int spawn);

// Puts the campaign map's ways and arrival points of the scene into it (play
// levels); false with error set when there is no room for one.
bool Place_Campaign(Scene& s, std::string& error);
// Paints a mark where each walk-in exit of a play level stands, its arrow
// pointing the way out, so that a player sees every way off the level.
void Mark_Exits(Scene& s);
// Writes every file of the scene under root; false when a file is missing
// afterwards.
bool Write_Scene(const std::string& root, const Scene& s);
// The HUD layout (scene/episode0/scene3.dat): exactly these records.
bool Write_Hud_Layout(const std::string& root, const std::vector<object>& records);
// "scene/episodeE/sceneN" under root.
std::string Scene_Path(const std::string& root, int episode, int number);
