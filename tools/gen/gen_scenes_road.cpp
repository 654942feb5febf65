// Scenes of the scene road: the camp (episode 2 scene 0, where the buddy
// joins), a second play level reachable through the roadway's east exit
// (episode 2 scene 9, the farms) and the death screens of episode 0.
#include <cstdio>

#include "tools/gen/gen.h"
#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_hud.h"
#include "tools/gen/gen_scene.h"
#include "tools/gen/gen_units.h"

namespace {
constexpr int N = MAP_MAX_SIDE;
constexpr float CELL = 0.1f, ORIGIN = -N * CELL / 2;

constexpr int OBJ = 3, DOR = 4, TRI = 7, BAG = 43, UNT = 46;
constexpr int GUNNER = 0, CHIEF = 2, DOG = 41, UNIT_BARREL = 28, BOX = 48;
constexpr int AI_ATTACK = 1, AI_DEFEND = 2;
constexpr int OBJ_LIGHT1 = 38;
constexpr int LVL_ROADWAY = 17;
constexpr int CAM_P1 = 1, PATROL_PNT = 8;
constexpr int DIR_UP = 1, DIR_RIGHT = 4;
constexpr int WALK_MODE = 3, FRONT_MODE = 4, KIND_BLK = 4;
constexpr int MUSIC_CAMP = 7, MUSIC_FRONT = 4, MUSIC_DEATH = 17;

float At(int cell) { return ORIGIN + cell * CELL + CELL / 2; }
float Cell_X(int c) { return ORIGIN + c * CELL; }

// The texture list of a play level: the slots the HUD layout and the game
// name are the roadway's, so every play level keeps them.
void Play_Textures(Scene& s) {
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
        {TEX_SHEET, "data/chars/legs"}, {TEX_SHEET, PROPS_SHEET}};
    for (const auto& t : list) s.texture(t.first, t.second);
}
constexpr int PROPS = 36, T_GUNNER = 18, T_CHIEF = 20, T_DOG = 25;

// Open ground inside a ring of trees, with a gap for each exit.
void Ground(Scene& s, int fill, int gap_c0, int gap_c1, int gap_r0, int gap_r1) {
    s.map(N);
    unsigned seed = 7u + (unsigned)s.number;
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            seed = seed * 1103515245u + 12345u;
            int roll = (int)((seed >> 16) % 100);
            int t = roll < 6 ? tile::GROUND_DECOR + roll % 5 : fill;
            bool edge = r < 3 || c < 3 || r >= N - 3 || c >= N - 3;
            bool gap = c >= gap_c0 && c <= gap_c1 && r >= gap_r0 && r <= gap_r1;
            if (edge && !gap) t = tile::TREE + (int)(seed % 16);
            s.tiles[(size_t)(r * N + c)] = t;
            s.sheets[(size_t)(r * N + c)] = 0;
        }
}

object Unit(int c, int r, int texture, int kind, int ai, int rank) {
    const float w = 0.275f, h = 0.285f;
    float cx = At(c), cy = At(r);
    float x = cx - w / 2, y = cy - h / 7 - 0.025f;
    object o = Sprite_At(x, y, w, h, texture, 5);
    o.w = x + w / 2 - 0.025f;
    o.z = y + h / 7;
    o.box_width = o.box_height = 0.05f;
    o.type = UNT;
    o.sector = kind;
    o.sector_action = ai;
    o.rank = rank;
    o.linked_sprite = 1;
    o.grab_switch = true;
    o.onDeath_action = -1;  // no pose
    return o;
}

object Thing(int c, int r, float w, float h, int anim, int type) {
    float cx = At(c);
    object o = Sprite_At(cx - w / 2, Cell_X(r), w, h, PROPS, anim);
    o.w = cx - 0.04f;
    o.z = Cell_X(r) + 0.01f;
    o.box_width = o.box_height = 0.08f;
    o.type = type;
    o.grab_switch = true;
    return o;
}

object Exit(float x, float y, float w, float h, int level, int spawn) {
    object o = Sprite_At(x, y, w, h, PROPS, prop::EXIT);
    o.type = TRI;
    o.sector = level;
    o.score = spawn;
    o.grab_switch = true;
    o.priority = 0;
    return o;
}

// Episode 2 scene 0: the camp. Quiet, lit, the road north to the roadway;
// the buddy joins the player here (point 0 is also where a fallen buddy
// comes back).
bool Write_Camp(const std::string& root) {
    Scene s(2, 0);
    s.mode = WALK_MODE;
    s.kind = KIND_BLK;
    s.music = MUSIC_CAMP;
    Play_Textures(s);
    Ground(s, tile::GROUND, 70, 78, N - 3, N - 1);
    for (int r = 3; r < N - 3; ++r)
        for (int c = 72; c <= 76; ++c) s.tiles[(size_t)(r * N + c)] = tile::ROAD;
    s.add(Exit(Cell_X(70), Cell_X(N - 3), 0.9f, 0.3f, LVL_ROADWAY, 0));
    object lamp = Thing(70, 70, 0.1f, 0.22f, prop::LAMP, OBJ);
    lamp.sector_action = OBJ_LIGHT1;
    lamp.linked_sprite = 1;
    s.add(lamp);
    object crate = Thing(80, 72, 0.14f, 0.14f, prop::CRATE, BAG);
    crate.sector = BOX;
    s.add(crate);
    s.point(At(74), At(70), CAM_P1, DIR_UP);
    s.point(At(74), At(140), CAM_P1, 2);  // arriving from the roadway
    s.texts.push_back({0, "_", "_"});
    return Write_Scene(root, s);
}

// Episode 2 scene 9: the farms, reached through the roadway's east exit and
// left through its own west exit back to the roadway's east spawn (point 8).
bool Write_Farms(const std::string& root) {
    Scene s(2, 9);
    s.mode = WALK_MODE;
    s.kind = KIND_BLK;
    s.music = MUSIC_FRONT;
    Play_Textures(s);
    Ground(s, tile::GROUND, 0, 2, 72, 78);
    for (int r = 20; r <= 60; ++r)
        for (int c = 30; c <= 110; ++c)
            if ((r / 5) % 2 == 0) s.tiles[(size_t)(r * N + c)] = tile::FIELD + (c % 16);
    for (int c = 0; c < 80; ++c)
        for (int r = 74; r <= 76; ++r) s.tiles[(size_t)(r * N + c)] = tile::PATH + (c % 4);
    s.add(Exit(Cell_X(0), Cell_X(73), 0.3f, 0.5f, LVL_ROADWAY, 8));
    s.add(Unit(60, 80, T_GUNNER, GUNNER, AI_ATTACK, 1));
    s.add(Unit(66, 84, T_GUNNER, GUNNER, AI_DEFEND, 2));
    s.add(Unit(90, 70, T_CHIEF, CHIEF, AI_DEFEND, 3));
    s.add(Unit(50, 40, T_DOG, DOG, AI_ATTACK, 1));
    object barrel = Thing(70, 90, 0.12f, 0.16f, prop::BARREL, BAG);
    barrel.sector = UNIT_BARREL;
    barrel.onDeath_action = 4;
    s.add(barrel);
    object door = Thing(100, 90, 0.12f, 0.24f, prop::DOOR, DOR);
    door.sector_action = 16;
    door.score = 30;
    s.add(door);
    s.point(At(6), At(75), CAM_P1, DIR_RIGHT);  // arriving from the roadway
    s.point(At(60), At(88), PATROL_PNT, 0, 0, 1);
    s.point(At(80), At(88), PATROL_PNT, 0, 0, 0);
    s.texts.push_back({0, "The_farms.", "_"});
    return Write_Scene(root, s);
}

// The death screens the scene change picks by level and difficulty: a still
// picture and a line of text.
bool Write_Death_Screens(const std::string& root) {
    const int numbers[] = {8, 14, 15, 16, 29, 30, 31};
    const char* lines[] = {"You_died.", "Washed_up.", "Lost_in_the_ruins.", "Buried_in_the_fields.",
                           "The_grave.", "Lost_in_the_bunkers.", "Lost_underground."};
    for (int k = 0; k < 7; ++k) {
        Scene s(0, numbers[k]);
        s.mode = FRONT_MODE;
        s.music = MUSIC_DEATH;
        s.fade_in = 5;
        s.fade_out = 5;
        Base_Textures(s);
        int bg = s.texture(TEX_PLAIN, front::TITLE_BG);
        object o = Sprite_At(-1.2f, -0.75f, 2.4f, 1.5f, bg, 0);
        o.priority = 6;
        o.alpha = 0.5f;
        s.add(o);
        s.texts.push_back({0, lines[k], "_"});
        if (!Write_Scene(root, s)) return false;
    }
    return true;
}

bool Write_Road_Scenes(const std::string& root) {
    return Write_Camp(root) && Write_Farms(root) && Write_Death_Screens(root);
}

Gen_Register reg("scene road", 60, Write_Road_Scenes);
}  // namespace
