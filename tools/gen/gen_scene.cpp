/*
 * Builds scenes in memory and writes each one as a set of files. Scene's methods append textures,
 * sprites and points, and the free helpers make ready sprite records for play levels. Write_Scene
 * works on a copy: it adds the campaign's ways and the exit marks, then writes the texture list,
 * points, nodes, texts, the optional tile map and finally the sprite records. The game's own
 * writers read globals, so the helpers copy into those globals first and then check that the file
 * exists.
 */
#include "tools/gen/gen_figures.h"
#include "tools/gen/gen_scene.h"

#include <cstdio>
#include <cstring>

#include "scene/data_file.h"
#include "tools/gen/gen.h"
#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_font.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_hud.h"
#include "tools/gen/gen_units.h"

namespace {
// Serves as the success test after a writer runs: a file that opens for reading counts as written.
bool Exists(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

// Format: the count, then a kind and a name per texture in slot order, so a position in the file
// matches the slot that Scene::texture returned.
std::string Texture_List(const Scene& s) {
    std::string out;
    Put_Int(out, (int)s.textures.size());
    for (const auto& t : s.textures) {
        Put_Int(out, t.first);
        Put_Word(out, t.second.c_str());
    }
    return out;
}

// Format: the text count, the multi count, each multi's line count, all multi ids flattened in
// order, then a code and two words per text. An empty word is written as "_".
std::string Text_File(const Scene& s) {
    std::string out;
    Put_Int(out, (int)s.texts.size());
    Put_Int(out, (int)s.multi.size());
    for (const auto& m : s.multi) Put_Int(out, (int)m.size());
    for (const auto& m : s.multi)
        for (int id : m) Put_Int(out, id);
    for (const Scene_Text& t : s.texts) {
        Put_Int(out, t.code);
        Put_Word(out, t.a.empty() ? "_" : t.a.c_str());
        Put_Word(out, t.b.empty() ? "_" : t.b.c_str());
    }
    return out;
}

// The sprite writer works on the game's globals: fill them from the records.
bool Dump_Records(const std::string& path, const Scene& s, const std::vector<object>& records) {
    // Allocates the global sprite array on first use and fails if that allocation fails.
    if (!sprite && !Allocate_Objects()) return false;
    // Too many records fails here, before any global is changed.
    if (records.size() > (size_t)MAX_SPRITES) return false;
    game_mode = s.mode;
    no_of_keyframes = s.keyframes;
    game_time = s.time;
    fade_in = s.fade_in;
    fade_out = s.fade_out;
    scene_shake = s.shake;
    music_loop = s.music;
    g_type = s.kind;
    no_sprites = (int)records.size();
    // Only the first no_sprites entries are overwritten, and entries beyond them keep earlier
    // contents.
    for (size_t i = 0; i < records.size(); ++i) sprite[i] = records[i];
    DumpScene(path.c_str());
    // Success is judged only by whether the file exists afterwards.
    return Exists(path);
}

bool Dump_Points(const std::string& path, const std::vector<a_point>& list, bool nodes_file) {
    a_point* table = nodes_file ? nodes : points;
    int cap = nodes_file ? MAX_NODES : MAX_POINTS;
    if ((int)list.size() > cap) return false;
    // Clears the whole table so that points left from an earlier scene past this list's end are
    // not written.
    std::memset(table, 0, sizeof(a_point) * cap);
    for (size_t i = 0; i < list.size(); ++i) table[i] = list[i];
    if (nodes_file) {
        no_nodes = (int)list.size();
        DumpNodes(path.c_str());
    } else {
        no_points = (int)list.size();
        DumpPoints(path.c_str());
    }
    return Exists(path);
}
}  // namespace

int Scene::texture(int kind, const std::string& name) {
    textures.push_back({kind, name});
    // Returns the new index. After Base_Textures has added four entries, the next call returns 4.
    return (int)textures.size() - 1;
}

int Scene::add(const object& o) {
    sprites.push_back(o);
    return (int)sprites.size() - 1;
}

namespace {
a_point Make_Point(float x, float y, int type, int c2, int c3, int score) {
    a_point p{};
    p.x = x;
    p.y = y;
    p.c1 = type;
    p.c2 = c2;
    p.c3 = c3;
    p.score = score;
    p.active = true;
    return p;
}
}  // namespace

int Scene::point(float x, float y, int type, int c2, int c3, int score) {
    points.push_back(Make_Point(x, y, type, c2, c3, score));
    return (int)points.size() - 1;
}

void Scene::point_at(int n, float x, float y, int type, int c2, int c3, int score) {
    // Filler points sit at the centre of cell side/2. For point_at(5, ...) on an empty list,
    // points 0 to 5 are added as NON and then point 5 is overwritten.
    const float middle = Cell_Centre(side / 2);
    while ((int)points.size() <= n) point(middle, middle, point_type::NON);
    points[(size_t)n] = Make_Point(x, y, type, c2, c3, score);
}

void Scene::map(int side_cells) {
    has_map = true;
    side = side_cells;
    // Resets both the tiles and the sheets to zero, with side*side entries each.
    tiles.assign((size_t)side * side, 0);
    sheets.assign((size_t)side * side, 0);
}

void Base_Textures(Scene& s) {
    // This order fixes slots 0 to 3 as SLOT_FONT, SLOT_COMMON, SLOT_FX and SLOT_BUBBLE.
    s.texture(TEX_SPRITE, FONT_TEXTURE);
    s.texture(TEX_SHEET, HUD_COMMON);
    s.texture(TEX_SHEET, FX_SHEET);
    s.texture(TEX_SHEET, HUD_BUBBLE);
}

constexpr float SPARE_AT = -2.0f;
object Spare() {
    object o = Front_Element(SPARE_AT, SPARE_AT, 0.01f, 0.01f, SLOT_FONT, frontend_kind::NON, 0, 6);
    // Is_Spare matches only the exact -2, -2 position with alpha 0, so a spare whose alpha is
    // later changed no longer counts as spare.
    o.alpha = 0;
    return o;
}

bool Is_Spare(const object& o) { return o.x == SPARE_AT && o.y == SPARE_AT && o.alpha == 0; }

object Sprite_At(float x, float y, float w, float h, int texture, int anim) {
    object o{};
    o.x = x;
    o.y = y;
    o.width = w;
    o.height = h;
    // The collision box starts equal to the quad, and callers shrink or move it afterwards.
    o.w = x;
    o.z = y;
    o.box_width = w;
    o.box_height = h;
    // Corners lower-left, lower-right, upper-right, upper-left.
    const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    for (int k = 0; k < 4; ++k) {
        o.u[k] = u[k];
        o.v[k] = v[k];
    }
    o.id = texture;
    o.anim = anim;
    o.anim_state = anim_mode::ANIM_LOOP;
    o.alpha = 1;
    o.light = 1;
    o.priority = 2;
    o.onDeath_action = -1;
    return o;
}

Scene Play_Scene(int episode, int number, int music) {
    Scene s(episode, number);
    s.mode = game_mode_code::walk;
    s.kind = scene_kind::BLK;
    s.music = music;
    Base_Textures(s);
    const std::pair<int, const char*> list[] = {
        {TEX_SHEET, HUD_PANELS}, {TEX_SHEET, HUD_AMMO}, {TEX_SHEET, HUD_ITEMS}, {TEX_SHEET, HUD_PORTRAITS},
        {TEX_SHEET, MUZZLE_SHEET}, {TEX_SHEET, HUD_BARS}, {TEX_PLAIN, TILES_OUTDOOR}, {TEX_PLAIN, TILES_TOWN},
        {TEX_SHEET, HUD_DIGITS}, {TEX_SHEET, BARREL_SHEET}, {TEX_SHEET, VEHICLE_SHEET},
        {TEX_SHEET, "data/chars/player"}, {TEX_SHEET, "data/chars/player_rifle"},
        {TEX_SHEET, "data/chars/player_pistol"}, {TEX_SHEET, "data/chars/gunner"}, {TEX_SHEET, "data/chars/buddy"},
        {TEX_SHEET, "data/chars/chief"}, {TEX_SPRITE, HUD_RAIN}, {TEX_SHEET, "data/chars/general"},
        {TEX_SHEET, "data/chars/sailor"}, {TEX_SHEET, "data/chars/elite"}, {TEX_SHEET, "data/chars/dog"},
        {TEX_SHEET, "data/chars/shield"}, {TEX_SHEET, SMALL_FX_SHEET}, {TEX_SHEET, "data/chars/mortar"},
        {TEX_SHEET, POSE_SHEET}, {TEX_SHEET, "data/chars/player_wading"}, {TEX_SHEET, "data/chars/player_mg"},
        {TEX_SPRITE, HUD_CLOUDS}, {TEX_SHEET, "data/chars/heavy"}, {TEX_SHEET, "data/chars/buddy_wading"},
        {TEX_SHEET, "data/chars/legs"}, {TEX_SHEET, PROPS_SHEET}, {TEX_SHEET, FIGURES_SHEET}};
    // Slots follow the order of this list after the four base slots: "gunner" is list entry 14,
    // giving slot 18 (SLOT_GUNNER), and the last entry gives slot 37 (SLOT_FIGURES). Reordering
    // the list breaks those constants.
    for (const auto& t : list) s.texture(t.first, t.second);
    return s;
}

object Play_Unit(int c, int r, int texture, int kind, int ai, int rank, float w, float h) {
    float cx = Cell_Centre(c), cy = Cell_Centre(r);
    // Centres the quad on the cell horizontally and raises its foot a seventh of its height below
    // the centre.
    float x = cx - w / 2, y = cy - h / 7 - 0.025f;
    object o = Sprite_At(x, y, w, h, texture, 5);
    // Together with the z below, this gives a 0.05 box from cx-0.025 to cx+0.025 and from cy-0.025
    // to cy+0.025, which centres the box on the cell.
    o.w = x + w / 2 - 0.025f;
    o.z = y + h / 7;
    o.box_width = o.box_height = 0.05f;
    o.type = object_kind::UNT;
    o.sector = kind;
    o.sector_action = ai;
    o.rank = rank;
    o.linked_sprite = 1;
    o.grab_switch = true;
    return o;
}

object Play_Thing(int c, int r, float w, float h, int texture, int anim, int type) {
    float cx = Cell_Centre(c);
    object o = Sprite_At(cx - w / 2, Cell_Edge(r), w, h, texture, anim);
    // The 0.08 box spans the cell from 0.01 to 0.09 on each axis, so it is centred in the 0.1
    // cell.
    o.w = cx - 0.04f;
    o.z = Cell_Edge(r) + 0.01f;
    o.box_width = o.box_height = 0.08f;
    o.type = type;
    o.grab_switch = true;
    return o;
}

object Play_Exit(float x, float y, float w, float h, int texture, int level, int spawn) {
    object o = Sprite_At(x, y, w, h, texture, prop::EXIT);
    o.type = object_kind::TRI;
    o.sector = level;
    // The exit carries its target level in sector and its arrival point in score.
    o.score = spawn;
    o.grab_switch = true;
    o.priority = 0;
    return o;
}

std::string Scene_Path(const std::string& root, int episode, int number) {
    char base[64];
    Scene_Base_Path(base, (int)sizeof base, episode, number);
    return root + "/" + base;
}

bool Write_Scene(const std::string& root, const Scene& scene) {
    // The campaign's ways and arrival points go in on top of the level's own content.
    Scene s = scene;
    std::string error;
    if (!Place_Campaign(s, error)) {
        std::fprintf(stderr, "kestrove_gen: %s\n", error.c_str());
        return false;
    }
    Mark_Exits(s);
    std::string base = Scene_Path(root, s.episode, s.number);
    if (!Make_Parent(base)) return false;
    if (!Write_File(base + ".txd", Texture_List(s))) return false;
    // Points are written before nodes. If the points file fails, the nodes file is not attempted.
    if (!Dump_Points(base + ".pt", s.points, false) || !Dump_Points(base + ".nde", s.nodes, true)) return false;
    Scene with_text = s;
    // An empty text list gets a placeholder text, so the file always holds at least one entry.
    if (with_text.texts.empty()) with_text.texts.push_back({0, "_", "_"});
    if (!Write_File(base + ".txt", Text_File(with_text))) return false;
    if (s.has_map) {
        // Sets the global map dimensions before the copy, because MAP_TILES bounds the loop below.
        MAP_WIDTH = MAP_HEIGHT = s.side;
        MAP_TILES = s.side * s.side;
        for (int i = 0; i < MAP_TILES; ++i) {
            tiles[i] = s.tiles[i];
            // An entry is marked only where the scene's sheet value is nonzero.
            map_set[i] = s.sheets[i] != 0;
        }
        if (!Dump_BG((base + ".bg").c_str())) return false;
    }
    // Sprite records are written last, and their result is the result of the whole write.
    return Dump_Records(base + ".dat", s, s.sprites);
}

bool Write_Hud_Layout(const std::string& root, const std::vector<object>& records) {
    // Uses the default Scene header, and the scene is written as episode 0 scene 3.
    Scene hud(0, 3);
    std::string path = Scene_Path(root, 0, 3) + ".dat";
    return Make_Parent(path) && Dump_Records(path, hud, records);
}
