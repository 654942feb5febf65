// The scenes of network play: the lobby (0/23) with its option pictures, the
// map choice (0/24) and the match settings (0/26) it leads to, the result
// screen (0/25), the map intro (1/160) and the six deathmatch maps (episode 3
// scenes 52, 53, 56, 57, 59, 60). Sprite indices and texture slots are the
// ones the lobby scripts, the front end and the network code address.
#include <string>
#include <vector>

#include "scripts/scripts.h"
#include "tools/gen/gen.h"
#include "tools/gen/gen_assets.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_fx.h"
#include "tools/gen/gen_hud.h"
#include "tools/gen/gen_menus.h"
#include "tools/gen/gen_scene.h"
#include "tools/gen/gen_units.h"

namespace {
using namespace frontend_kind;

// ---- Pictures ----------------------------------------------------------------------------
constexpr const char* CAPTIONS = "data/lobby/captions";
constexpr const char* BANNER = "data/lobby/banner";      // 0 hosting, 1 joined
constexpr const char* SLOTS = "data/lobby/slots";        // 2k player k+1 missing, 2k+1 taking part
constexpr const char* HINT = "data/lobby/hint";
constexpr const char* BTN_START = "data/lobby/btn_start";
constexpr const char* BTN_LEAVE = "data/lobby/btn_leave";
constexpr const char* BTN_LOBBY = "data/lobby/btn_lobby";
constexpr const char* RESULT_BANNER = "data/lobby/result_banner";  // 0 victory, 1 defeat
constexpr const char* RESULT_BADGE = "data/lobby/result_badge";    // 0 medal, 1 broken helmet
constexpr const char* MAP_INTRO = "data/lobby/map_intro";          // row k: map k
namespace cap {
enum : int { LOBBY, MAPS, SETTINGS, TIME, RADAR, KILLS, PLAYERS, GET_READY, COUNT };
}
const char* const CAPTION_TEXTS[cap::COUNT] = {"Deathmatch lobby", "Choose the map", "Match settings",
                                               "Time of day",      "Radar",          "Kill limit",
                                               "Players",          "Get ready!"};

// The option pictures by value, one sheet each (rows 0 idle, 1 hovered,
// 2 chosen), all of one geometry: the lobby swaps them by texture slot.
const char* const MAP_NAMES[LOBBY_MAP_CHOICES] = {"Beach", "Bunker", "Camp", "Trench", "House", "Rooftops",
                                                  "Map 7", "Map 8"};
const char* const TIME_NAMES[LOBBY_OPTION_CHOICES] = {"Day and night", "Daytime", "Nighttime",
                                                      "Raining",       "Cloudy",  "Random"};
const char* const RADAR_NAMES[LOBBY_OPTION_CHOICES] = {"No radar",       "Nearby players", "All players",
                                                       "Items only",     "Items + nearby", "Items + all"};
const char* const KILL_NAMES[LOBBY_OPTION_CHOICES] = {"5 kills", "10 kills", "15 kills",
                                                      "25 kills", "50 kills", "100 kills"};
const Rgb MAP_FILLS[LOBBY_MAP_CHOICES] = {{196, 170, 100}, {96, 100, 104}, {80, 120, 60}, {110, 84, 56},
                                          {150, 60, 50},   {70, 90, 150},  {90, 90, 90},  {90, 90, 90}};
constexpr Rgb TIME_FILL = {60, 80, 130}, RADAR_FILL = {40, 110, 90}, KILLS_FILL = {140, 50, 40};
constexpr Rgb INK = {30, 24, 18}, CREAM = {246, 238, 214}, KHAKI = {120, 112, 70}, OLIVE = {86, 100, 56},
              RED = {150, 50, 40}, GOLD = {190, 150, 50};
// Player colours as their uniforms have them.
const Rgb PLAYER_FILLS[4] = {{70, 130, 60}, {60, 90, 170}, {190, 160, 70}, {170, 50, 50}};

std::string Option_Name(const char* group, int k) { return "data/lobby/" + std::string(group) + std::to_string(k); }

// A captioned button; the option pictures are taller than the plain buttons.
bool Button_Sheet(const std::string& root, const std::string& name, const std::string& caption, Rgb fill,
                  int cell_h = 64) {
    Sheet sh(1, 4, 256, cell_h);
    Label_Button_Rows(sh, caption, fill, CREAM);
    return Write_Sheet(root, name, sh);
}

// A plain caption strip per row.
bool Caption_Sheet(const std::string& root, const char* name, const std::vector<std::string>& rows, int cell_rows,
                   Rgb ink) {
    Sheet sh(1, cell_rows, 512, 64);
    for (size_t r = 0; r < rows.size(); ++r)
        sh.draw_one((int)r, 500, [&](const Canvas& c) { Text_Box(c, 8, 6, c.w - 9, c.h - 7, rows[r], ink, 3, true); });
    return Write_Sheet(root, name, sh);
}

// A badge: a gold medal on its ribbon, or a dented grey helmet.
void Badge(const Canvas& c, bool medal) {
    if (medal) {
        Poly(c, {44, 4, 84, 4, 74, 52, 54, 52}, {180, 40, 40});
        Rect(c, 60, 4, 68, 52, {240, 230, 220});
        Ellipse(c, 64, 82, 36, 36, INK);
        Ellipse(c, 64, 82, 32, 32, GOLD);
        Ellipse(c, 64, 82, 20, 20, Shade(GOLD, 1.25f));
    } else {
        Ellipse(c, 64, 80, 48, 34, INK);
        Ellipse(c, 64, 80, 44, 30, {110, 110, 104});
        Rect(c, 16, 96, 112, 112, {90, 90, 84});
        Line(c, 40, 56, 76, 96, 5, INK);
        Line(c, 76, 60, 58, 80, 4, INK);
    }
}

// A bird's-eye sketch of map k: ground, cover and the four starting places.
void Map_Sketch(const Canvas& c, int k) {
    Rgb ground = MAP_FILLS[k];
    Rect(c, 0, 0, c.w - 1, c.h - 1, INK);
    Rect(c, 6, 6, c.w - 7, c.h - 7, ground);
    Rng rng(100 + (uint32_t)k);
    for (int n = 0; n < 14; ++n) {
        float x = 30 + rng.range(c.w - 80), y = 40 + rng.range(c.h - 90);
        Rect(c, x, y, x + 16 + rng.range(30), y + 10 + rng.range(14), Shade(ground, 0.55f));
    }
    if (k == 0) Rect(c, 6, c.h - 40, c.w - 7, c.h - 7, {50, 90, 160});  // the sea
    // Where the four players start: in pairs either side of the middle.
    const float start[4][2] = {{0.4f, 0.3f}, {0.6f, 0.3f}, {0.4f, 0.72f}, {0.6f, 0.72f}};
    for (int p = 0; p < 4; ++p) Ellipse(c, start[p][0] * c.w, start[p][1] * c.h, 9, 9, PLAYER_FILLS[p]);
    Text_Box(c, 40, c.h / 2 - 30, c.w - 41, c.h / 2 + 30, MAP_NAMES[k], CREAM, 3, true);
}

bool Write_Lobby_Art(const std::string& root) {
    for (int k = 0; k < LOBBY_MAP_CHOICES; ++k)
        if (!Button_Sheet(root, Option_Name("map", k), MAP_NAMES[k], MAP_FILLS[k], 96)) return false;
    for (int k = 0; k < LOBBY_OPTION_CHOICES; ++k) {
        if (!Button_Sheet(root, Option_Name("time", k), TIME_NAMES[k], TIME_FILL, 96) ||
            !Button_Sheet(root, Option_Name("radar", k), RADAR_NAMES[k], RADAR_FILL, 96) ||
            !Button_Sheet(root, Option_Name("kills", k), KILL_NAMES[k], KILLS_FILL, 96))
            return false;
    }
    std::vector<std::string> caps(CAPTION_TEXTS, CAPTION_TEXTS + cap::COUNT);
    if (!Caption_Sheet(root, CAPTIONS, caps, 8, CREAM)) return false;
    if (!Caption_Sheet(root, BANNER, {"You are hosting", "You have joined"}, 2, {250, 214, 80})) return false;
    if (!Caption_Sheet(root, HINT, {"Click a picture to change it"}, 1, CREAM)) return false;
    if (!Caption_Sheet(root, RESULT_BANNER, {"Victory!", "Defeated"}, 2, {250, 214, 80})) return false;
    // Player slots: grey and struck out while missing, the player's colour once in.
    Sheet slots(1, 8, 256, 64);
    for (int p = 0; p < 4; ++p) {
        std::string name = "Player " + std::to_string(p + 1);
        Label_Sheet_Row(slots, 2 * p, 1, 500, name + " -", {80, 80, 80}, {170, 170, 170}, false, false);
        Label_Sheet_Row(slots, 2 * p + 1, 1, 500, name, PLAYER_FILLS[p], CREAM, false, false);
    }
    if (!Write_Sheet(root, SLOTS, slots)) return false;
    if (!Button_Sheet(root, BTN_START, "Start match", OLIVE) || !Button_Sheet(root, BTN_LEAVE, "Leave", RED) ||
        !Button_Sheet(root, BTN_LOBBY, "To the lobby", KHAKI))
        return false;
    Sheet badge(1, 2, 128, 128);
    badge.draw_one(0, 500, [](const Canvas& c) { Badge(c, true); });
    badge.draw_one(1, 500, [](const Canvas& c) { Badge(c, false); });
    if (!Write_Sheet(root, RESULT_BADGE, badge)) return false;
    Sheet intro(2, 4, 256, 192);
    for (int k = 0; k < DEATHMATCH_MAPS; ++k) intro.draw_one(k, 500, [k](const Canvas& c) { Map_Sketch(c, k); });
    return Write_Sheet(root, MAP_INTRO, intro);
}

Gen_Register art("lobby art", 22, Write_Lobby_Art);

// ---- Front scenes ----------------------------------------------------------------------------

// A front scene with the board backdrop, its caption, and the message
// boxes' pictures at slot 14 (the front end's notices use them).
struct Front_Start {
    int board, captions, boxes;
};
bool Front_Scene(Scene& s, Front_Start& f) {
    s.music = music_track::TITLE;
    Base_Textures(s);
    f.board = s.texture(TEX_PLAIN, menus::BG_BOARD);
    f.captions = s.texture(TEX_SHEET, CAPTIONS);
    while (s.textures.size() < 14) s.texture(TEX_PLAIN, menus::SLIDER_FILL);
    f.boxes = s.texture(TEX_SHEET, HUD_BOXES);
    return f.boxes == 14;
}

// The option sheets at first..first+count-1 of the texture list, in order.
int Option_Textures(Scene& s, const char* group, int count) {
    int first = (int)s.textures.size();
    for (int k = 0; k < count; ++k) s.texture(TEX_SHEET, Option_Name(group, k));
    return first;
}

bool Write_Lobby(const std::string& root) {
    Scene s(0, 23);
    Front_Start f;
    if (!Front_Scene(s, f)) return false;
    int banner = s.texture(TEX_SHEET, BANNER);
    int slots = s.texture(TEX_SHEET, SLOTS);
    int hint = s.texture(TEX_SHEET, HINT);
    int start = s.texture(TEX_SHEET, BTN_START);
    int leave = s.texture(TEX_SHEET, BTN_LEAVE);
    while ((int)s.textures.size() < LOBBY_MAP_SLOT) s.texture(TEX_PLAIN, menus::SLIDER_FILL);
    if (Option_Textures(s, "map", LOBBY_MAP_CHOICES) != LOBBY_MAP_SLOT ||
        Option_Textures(s, "kills", LOBBY_OPTION_CHOICES) != LOBBY_KILLS_SLOT ||
        Option_Textures(s, "time", LOBBY_OPTION_CHOICES) != LOBBY_TIME_SLOT ||
        Option_Textures(s, "radar", LOBBY_OPTION_CHOICES) != LOBBY_RADAR_SLOT)
        return false;

    Indexed x;
    x.at(0) = Front_Backdrop(f.board);
    x.at(1) = Front_Element(-0.5f, 0.58f, 1.0f, 0.12f, f.captions, NON, cap::LOBBY, 1);
    // The four settings: map, time of day, radar, kill limit; each opens the
    // screen that changes it (the client's lose their kind on entry).
    x.at(11) = Scene_Button(-0.95f, 0.12f, LOBBY_MAP_SLOT, FE_START, 24, button_target::TYPE_MAP, 0.55f, 0.2f);
    x.at(29) = Scene_Button(-0.95f, -0.14f, LOBBY_TIME_SLOT, FE_START, 26, button_target::TYPE_SETTINGS, 0.55f, 0.2f);
    x.at(31) = Scene_Button(-0.35f, -0.14f, LOBBY_RADAR_SLOT, FE_START, 26, button_target::TYPE_RADAR, 0.55f, 0.2f);
    x.at(32) = Scene_Button(-0.35f, 0.12f, LOBBY_KILLS_SLOT, FE_START, 26, button_target::TYPE_WEAPONS, 0.55f, 0.2f);
    object b = Front_Element(-0.5f, 0.42f, 1.0f, 0.12f, banner, NON, 0, 1);
    b.anim_state = anim_mode::ANIM_ONCE;
    x.at(12) = b;
    x.at(13) = Front_Element(0.35f, 0.3f, 0.5f, 0.08f, f.captions, NON, cap::PLAYERS, 1);
    x.at(23) = Front_Element(-0.95f, -0.3f, 1.15f, 0.1f, hint, NON, 0, 1);
    for (int p = 0; p < 4; ++p) {
        object o = Front_Element(0.4f, 0.16f - 0.13f * p, 0.45f, 0.11f, slots, FE_NET_P1 + p, 2 * p, 1);
        o.base_anim = 2 * p;
        o.anim_state = anim_mode::ANIM_ONCE;
        x.at(25 + p) = o;
    }
    x.at(33) = Front_Element(0.45f, -0.63f, 0.45f, 0.1f, start, FE_LAUNCH_GAME, 0, 1);
    x.at(34) = Scene_Button(-0.95f, -0.63f, leave, FE_BACK, 22, button_target::TYPE_BACK, 0.4f, 0.1f);
    x.write_to(s);
    return Write_Scene(root, s);
}

// 0/24: the six maps, each an FE_MAP button of its value.
bool Write_Map_Choice(const std::string& root) {
    Scene s(0, 24);
    Front_Start f;
    if (!Front_Scene(s, f)) return false;
    int back = s.texture(TEX_SHEET, menus::BTN_BACK);
    int maps = Option_Textures(s, "map", DEATHMATCH_MAPS);
    Indexed x;
    x.at(0) = Front_Backdrop(f.board);
    x.at(1) = Front_Element(-0.5f, 0.56f, 1.0f, 0.12f, f.captions, NON, cap::MAPS, 1);
    for (int k = 0; k < DEATHMATCH_MAPS; ++k) {
        object o = Front_Element(-0.9f + 0.62f * (k % 3), 0.22f - 0.3f * (k / 3), 0.55f, 0.22f, maps + k, FE_MAP, 0, 1);
        o.onDeath_action = k;
        x.at(2 + k) = o;
    }
    x.at(8) = Scene_Button(-0.95f, -0.63f, back, FE_BACK, 23, button_target::TYPE_BACK, 0.32f, 0.09f);
    x.write_to(s);
    return Write_Scene(root, s);
}

// 0/26: time of day, radar and kill limit, a row of six buttons each.
bool Write_Match_Settings(const std::string& root) {
    Scene s(0, 26);
    Front_Start f;
    if (!Front_Scene(s, f)) return false;
    int back = s.texture(TEX_SHEET, menus::BTN_BACK);
    struct row {
        const char* group;
        int kind, heading;
    };
    const row rows[3] = {{"time", FE_TIME, cap::TIME}, {"radar", FE_RADAR, cap::RADAR}, {"kills", FE_KILLS, cap::KILLS}};
    int first[3];
    for (int r = 0; r < 3; ++r) first[r] = Option_Textures(s, rows[r].group, LOBBY_OPTION_CHOICES);
    Indexed x;
    x.at(0) = Front_Backdrop(f.board);
    x.at(1) = Front_Element(-0.5f, 0.58f, 1.0f, 0.12f, f.captions, NON, cap::SETTINGS, 1);
    // Six to a row, with a margin to the window's sides at 4:3.
    for (int r = 0; r < 3; ++r) {
        float y = 0.32f - 0.32f * r;
        x.at(2 + r) = Front_Element(-0.92f, y + 0.14f, 0.5f, 0.08f, f.captions, NON, rows[r].heading, 1);
        for (int k = 0; k < LOBBY_OPTION_CHOICES; ++k) {
            object o = Front_Element(-0.92f + 0.31f * k, y - 0.02f, 0.29f, 0.14f, first[r] + k, rows[r].kind, 0, 1);
            o.onDeath_action = k;
            x.at(5 + r * LOBBY_OPTION_CHOICES + k) = o;
        }
    }
    x.at(23) = Scene_Button(-0.95f, -0.66f, back, FE_BACK, 23, button_target::TYPE_BACK, 0.32f, 0.09f);
    x.write_to(s);
    return Write_Scene(root, s);
}

// 0/25: 12 the banner, 11 the badge, 21 the soldier (idle on a loss,
// waving on a win); back to the lobby, or leave the network game.
bool Write_Results(const std::string& root) {
    Scene s(0, 25);
    Front_Start f;
    if (!Front_Scene(s, f)) return false;
    int banner = s.texture(TEX_SHEET, RESULT_BANNER);
    int badge = s.texture(TEX_SHEET, RESULT_BADGE);
    int figure = s.texture(TEX_SHEET, front::FIGURE);
    int lobby = s.texture(TEX_SHEET, BTN_LOBBY);
    int leave = s.texture(TEX_SHEET, BTN_LEAVE);
    Indexed x;
    x.at(0) = Front_Backdrop(f.board);
    auto once = [](object o, int base) {
        o.base_anim = base;
        o.anim_state = anim_mode::ANIM_ONCE;
        return o;
    };
    x.at(11) = once(Front_Element(-0.7f, -0.2f, 0.4f, 0.4f, badge, NON, 0, 1), 0);
    x.at(12) = once(Front_Element(-0.6f, 0.4f, 1.2f, 0.16f, banner, NON, 0, 1), 0);
    x.at(21) = once(Front_Element(0.2f, -0.35f, 0.5f, 0.5f, figure, FE_DUCK, 3, 1), 3);
    x.at(22) = Scene_Button(0.45f, -0.63f, lobby, FE_START, 23, button_target::TYPE_BACK, 0.45f, 0.1f);
    x.at(23) = Scene_Button(-0.95f, -0.63f, leave, FE_BACK, 22, button_target::TYPE_BACK, 0.4f, 0.1f);
    x.write_to(s);
    return Write_Scene(root, s);
}

// 1/160: the chosen map's picture (sprite 4, a row per map), no skip button.
bool Write_Map_Intro(const std::string& root) {
    Scene s(1, 160);
    s.mode = game_mode_code::front;
    Base_Textures(s);
    int board = s.texture(TEX_PLAIN, menus::BG_BOARD);
    int captions = s.texture(TEX_SHEET, CAPTIONS);
    int intro = s.texture(TEX_SHEET, MAP_INTRO);
    Indexed x;
    x.at(0) = Front_Backdrop(board);
    x.at(1) = Front_Element(-0.5f, 0.5f, 1.0f, 0.14f, captions, NON, cap::GET_READY, 1);
    x.at(4) = Front_Element(-0.6f, -0.55f, 1.2f, 0.9f, intro, NON, 0, 2);
    x.write_to(s);
    return Write_Scene(root, s);
}

// ---- Deathmatch maps --------------------------------------------------------------------------
constexpr int N = MAP_MAX_SIDE;
// The arena: cells A0..A1 on both axes; outside it a solid ring.
constexpr int A0 = 55, A1 = 95;
// Texture slots of the deathmatch list: the play list's HUD slots stay where
// they are, the four players' sheets sit where the game looks for them.
constexpr int DM_SLOT_PROPS = 47;

Scene Deathmatch_Scene_Base(int number, int music) {
    Scene s(3, number);
    s.mode = game_mode_code::walk;
    s.kind = scene_kind::BLK;
    s.music = music;
    Base_Textures(s);
    auto net = [](int p, const char* variant) { return "data/chars/net" + std::to_string(p) + variant; };
    const std::pair<int, std::string> list[] = {
        // 7: the own portrait, in the network player's colours once the loader has picked it.
        {TEX_SHEET, HUD_PANELS}, {TEX_SHEET, HUD_AMMO}, {TEX_SHEET, HUD_ITEMS}, {TEX_SHEET, HUD_FACES},
        {TEX_SHEET, MUZZLE_SHEET}, {TEX_SHEET, HUD_BARS}, {TEX_PLAIN, TILES_OUTDOOR}, {TEX_PLAIN, TILES_TOWN},
        {TEX_SHEET, HUD_DIGITS}, {TEX_SHEET, BARREL_SHEET}, {TEX_SHEET, VEHICLE_SHEET},
        // 15..19 player 1: plain, rifle, pistol, then in water, machine gun.
        {TEX_SHEET, net(1, "")}, {TEX_SHEET, net(1, "_rifle")}, {TEX_SHEET, net(1, "_pistol")},
        {TEX_SHEET, net(1, "_wading")}, {TEX_SHEET, net(1, "_mg")}, {TEX_SHEET, "data/chars/chief"},
        {TEX_SPRITE, HUD_RAIN},
        // 22..26 player 2.
        {TEX_SHEET, net(2, "")}, {TEX_SHEET, net(2, "_rifle")}, {TEX_SHEET, net(2, "_pistol")},
        {TEX_SHEET, net(2, "_wading")}, {TEX_SHEET, net(2, "_mg")}, {TEX_SHEET, SMALL_FX_SHEET},
        {TEX_SHEET, "data/chars/mortar"}, {TEX_SHEET, POSE_SHEET}, {TEX_SHEET, "data/chars/player_wading"},
        {TEX_SHEET, "data/chars/player_mg"}, {TEX_SPRITE, HUD_CLOUDS},
        // 33..37 player 3, 38..42 player 4, 43..46 their legs.
        {TEX_SHEET, net(3, "")}, {TEX_SHEET, net(3, "_rifle")}, {TEX_SHEET, net(3, "_pistol")},
        {TEX_SHEET, net(3, "_wading")}, {TEX_SHEET, net(3, "_mg")}, {TEX_SHEET, net(4, "")},
        {TEX_SHEET, net(4, "_rifle")}, {TEX_SHEET, net(4, "_pistol")}, {TEX_SHEET, net(4, "_wading")},
        {TEX_SHEET, net(4, "_mg")}, {TEX_SHEET, "data/chars/legs1"}, {TEX_SHEET, "data/chars/legs2"},
        {TEX_SHEET, "data/chars/legs3"}, {TEX_SHEET, "data/chars/legs4"}, {TEX_SHEET, PROPS_SHEET}};
    for (const auto& t : list) s.texture(t.first, t.second);
    return s;
}

struct Arena {
    std::vector<int>& t;
    void put(int c, int r, int tile) {
        if (c >= 0 && r >= 0 && c < N && r < N) t[(size_t)(r * N + c)] = tile;
    }
    void box(int c0, int r0, int c1, int r1, int tile) {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) put(c, r, tile);
    }
};

// How a map looks: its ground, the solid ring round it, its cover and what
// else it holds.
struct dm_map {
    int map, music;
    int ground, ring, cover;
    bool sea, rooms;
};

void Build_Arena(Scene& s, const dm_map& m) {
    s.map(N);
    Arena a{s.tiles};
    Rng rng(500 + (uint32_t)m.map);
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            bool inside = c >= A0 && c <= A1 && r >= A0 && r <= A1;
            a.put(c, r, inside ? (rng.range(12) == 0 ? tile::GROUND_DECOR + rng.range(5) : m.ground)
                               : m.ring + rng.range(16));
        }
    if (m.ground != tile::GROUND)
        for (int r = A0; r <= A1; ++r)
            for (int c = A0; c <= A1; ++c) a.put(c, r, m.ground + rng.range(4));
    // Cover in the four quarters and across the middle, clear of the corners.
    const int blocks[][4] = {{62, 62, 66, 63}, {84, 62, 88, 63}, {62, 87, 66, 88}, {84, 87, 88, 88},
                             {73, 70, 77, 71}, {73, 79, 77, 80}, {68, 74, 69, 76}, {81, 74, 82, 76}};
    for (const auto& b : blocks) a.box(b[0], b[1], b[2], b[3], m.cover);
    if (m.sea) a.box(A0, A0, A1, A0 + 3, tile::DEEP_WATER);  // the south edge is the sea
    if (m.rooms) {
        // Inner walls part the quarters, open round the middle.
        for (int k = A0; k <= A1; ++k) {
            if (k < 64 || k > 86) {
                a.put(75, k, tile::WALL);
                a.put(k, 75, tile::WALL);
            }
        }
    }
}

bool Write_Deathmatch_Map(const std::string& root, const dm_map& m) {
    Scene s = Deathmatch_Scene_Base(Deathmatch_Scene(m.map), m.music);
    Build_Arena(s, m);
    // Sprites 1..4 stand for the four players in a shot's victim field, so
    // nothing shootable may sit there: the first six are the supplies.
    const int supplies[6] = {obj_kind::OBJ_PISTOL, obj_kind::OBJ_SHOTGUN, obj_kind::OBJ_MACHINE,
                             obj_kind::OBJ_RIFLE, obj_kind::OBJ_HEALTH, obj_kind::OBJ_GRENADE};
    const int supply_cell[6][2] = {{70, 66}, {80, 66}, {75, 75}, {70, 84}, {80, 84}, {75, 60}};
    for (int k = 0; k < 6; ++k) {
        object o = Play_Thing(supply_cell[k][0], supply_cell[k][1], 0.16f, 0.14f, DM_SLOT_PROPS, prop::SUPPLY,
                              object_kind::OBJ);
        o.sector_action = supplies[k];
        o.score = message_id::MSG_RESUPPLY;  // a supply with no message cannot be pointed at
        s.add(o);
    }
    // Lamps at the corners, crates and barrels to shoot in the middle.
    for (int k = 0; k < 4; ++k) {
        object lamp = Play_Thing(k % 2 ? A1 - 2 : A0 + 2, k / 2 ? A1 - 6 : A0 + 6, 0.1f, 0.22f, DM_SLOT_PROPS,
                                 prop::LAMP, object_kind::OBJ);
        lamp.sector_action = obj_kind::OBJ_LIGHT1;
        lamp.linked_sprite = light_state::LIGHT_ON;
        lamp.score = 1;
        s.add(lamp);
    }
    const int crate_cell[4][2] = {{64, 75}, {86, 75}, {75, 65}, {75, 85}};
    for (int k = 0; k < 4; ++k) {
        bool barrel = k % 2 == 1;
        object o = Play_Thing(crate_cell[k][0], crate_cell[k][1], barrel ? 0.12f : 0.14f, barrel ? 0.16f : 0.14f,
                              DM_SLOT_PROPS, barrel ? prop::BARREL : prop::CRATE, object_kind::BAG);
        o.sector = barrel ? unit_type::UNIT_BARREL : unit_type::BOX;
        if (barrel) o.onDeath_action = 4;
        s.add(o);
    }
    // Points 0..3: where players 1..4 start, in pairs on either side of the
    // middle cover, each pair in sight of each other.
    s.point(Cell_Centre(71), Cell_Centre(68), point_type::CAM_P1, direction_code::RIGHT);
    s.point(Cell_Centre(79), Cell_Centre(68), point_type::CAM_P1, direction_code::LEFT);
    s.point(Cell_Centre(71), Cell_Centre(83), point_type::CAM_P1, direction_code::RIGHT);
    s.point(Cell_Centre(79), Cell_Centre(83), point_type::CAM_P1, direction_code::LEFT);
    s.texts.push_back({0, MAP_NAMES[m.map], "_"});
    return Write_Scene(root, s);
}

bool Write_Deathmatch_Maps(const std::string& root) {
    using namespace music_track;
    const dm_map maps[DEATHMATCH_MAPS] = {
        {0, FRONT, tile::SAND, tile::SHORE_ROCK, tile::SANDBAG, true, false},
        {1, FRONT, tile::FLOOR, tile::BRICK, tile::CRATES, false, true},
        {2, FRONT, tile::GROUND, tile::TREE, tile::HOUSE, false, false},
        {3, FRONT, tile::PATH, tile::WIRE, tile::SANDBAG, false, false},
        {4, FRONT, tile::PLANKS, tile::BRICK, tile::CRATES, false, true},
        {5, FRONT, tile::COBBLE, tile::ROOF, tile::WRECK, false, false},
    };
    for (const dm_map& m : maps)
        if (!Write_Deathmatch_Map(root, m)) return false;
    return true;
}

bool Write_Network_Scenes(const std::string& root) {
    return Write_Lobby(root) && Write_Map_Choice(root) && Write_Match_Settings(root) && Write_Results(root) &&
           Write_Map_Intro(root) && Write_Deathmatch_Maps(root);
}

Gen_Register scenes("network scenes", 52, Write_Network_Scenes);
}  // namespace
