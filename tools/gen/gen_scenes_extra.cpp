// Scenes that the exits, talks, tunnels and menus lead to and no other
// writer builds: plain levels with no script of their own (a way back, a
// way on where the level chain goes further, arrival points and a few
// guards), and the pages of episode 4 between its three talk screens, whose
// one button steps the sequence on.
#include <string>

#include "tools/gen/gen.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_level.h"
#include "tools/gen/gen_scene.h"

namespace {
using gen_level::Level;
constexpr int N = MAP_MAX_SIDE;

// ---- Plain levels -----------------------------------------------------------------------
struct plain_level {
    int episode, scene;
    bool indoor;      // a hall carved out of solid wall, lit by lamps
    int music;
    int back_level;   // the exit at the south end
    int on_level;     // the exit at the north end, -1 none
    const char* line1;
};

// Exits lead to the camp of the act unless the level chain says otherwise.
const plain_level LEVELS[] = {
    {2, 5, false, music_track::FRONT, level_id::LVL_BASE, -1, "The_coastal_town."},
    {2, 6, false, music_track::BOOT, level_id::LVL_BASE, -1, "The_boot_camp_road."},
    {2, 7, false, music_track::BEACH, level_id::LVL_BASE, -1, "The_beach_road."},
    {3, 0, true, music_track::DUNGEON, level_id::LVL_BASE, -1, "The_windmill."},
    {3, 10, true, music_track::DUNGEON, level_id::LVL_BASE, level_id::LVL_BASEMENT_B, "The_first_basement."},
    {3, 11, true, music_track::DUNGEON, level_id::LVL_BASEMENT_A, level_id::LVL_BASEMENT_C, "The_second_basement."},
    {3, 28, true, music_track::SIEGE, level_id::LVL_GRAND, -1, "The_dungeon."},
    {3, 44, true, music_track::URGENCY, level_id::LVL_ALLEY4, -1, "The_last_alley."},
    {3, 51, true, music_track::DANGERS, level_id::LVL_GASLAB, -1, "The_inner_gas_lab."},
};

// Arrival points: 0 by the way back, 1 by the way on (or beside 0), 2..4
// about the middle; a talk or a tunnel may name any of them.
constexpr int SOUTH_EXIT = 0, NORTH_EXIT = 1, FIRST_GUARD = 2, GUARDS = 4, SPRITES = 40;
constexpr int HALL_C0 = 50, HALL_C1 = 100, HALL_R0 = 20, HALL_R1 = 110;

bool Write_Plain_Level(const std::string& root, const plain_level& p) {
    Level L(p.episode, p.scene, p.music, SPRITES, 7000u + (unsigned)(p.episode * 100 + p.scene));
    const int mid = (HALL_C0 + HALL_C1) / 2;
    if (p.indoor) {
        L.area(0, 0, N - 1, N - 1, tile::BRICK, 4);
        L.area(HALL_C0, HALL_R0, HALL_C1, HALL_R1, tile::FLOOR, 4);
        for (int r = HALL_R0 + 10; r < HALL_R1; r += 30) {
            L.lamp(HALL_C0 + 1, r);
            L.lamp(HALL_C1 - 1, r);
        }
    } else {
        L.border({{mid - 5, 0, mid + 5, 2}, {mid - 5, N - 3, mid + 5, N - 1}});
        L.road(mid - 2, 3, mid + 2, N - 4, tile::ROAD);
        L.scatter(300);
    }
    // The exits lie off the hall's floor, in doorways cut into its end
    // walls (in the open: where the road leaves the map), so that only a
    // walk into one leads out.
    const int south = p.indoor ? HALL_R0 - 3 : 0, north = p.indoor ? HALL_R1 + 1 : N - 3;
    auto doorway = [&](int r0) { L.pave(mid - 2, r0, mid + 2, r0 + 2, tile::FLOOR, 4); };
    if (p.indoor) doorway(south);
    L.exit(SOUTH_EXIT, mid - 2, south, 5, 3, p.back_level, 0);
    L.point(0, mid, p.indoor ? HALL_R0 + 8 : 8, point_type::CAM_P1, direction_code::UP);
    if (p.on_level >= 0) {
        if (p.indoor) doorway(north);
        L.exit(NORTH_EXIT, mid - 2, north, 5, 3, p.on_level, 0);
        L.point(1, mid, p.indoor ? HALL_R1 - 8 : N - 9, point_type::CAM_P1, direction_code::DOWN);
    } else {
        L.point(1, mid + 4, p.indoor ? HALL_R0 + 8 : 8, point_type::CAM_P1, direction_code::UP);
    }
    for (int k = 2; k <= 4; ++k) L.point(k, mid - 8 + (k - 2) * 8, (south + north) / 2, point_type::CAM_P1, direction_code::UP);
    for (int g = 0; g < GUARDS; ++g)
        L.unit(FIRST_GUARD + g, mid - 12 + g * 8, (south + north) / 2 + 14, SLOT_GUNNER, unit_type::GUNNER,
               ai_type::AI_DEFEND, 1);
    return L.write(root, p.line1, "_");
}

// ---- The pages of episode 4 -------------------------------------------------------------
// 4/2, 4/4 and 4/6 sit between the talk screens 4/1, 4/3 and 4/5. A request
// for a scene of episode 4 loads the one after it, so the page's button asks
// for the page itself; after 4/6 comes the main menu.
constexpr Rgb INK = {24, 20, 16}, CREAM = {246, 238, 214}, SLATE = {70, 80, 96}, DUSK = {30, 36, 52};
constexpr const char* NEXT_BUTTON = "data/pages/next";

std::string Page_Words(int sc) { return "Page " + std::to_string(sc / 2) + " of 3"; }

bool Write_Page_Art(const std::string& root) {
    Sheet sh(1, 4, 256, 64);
    Label_Button_Rows(sh, "Next", SLATE, CREAM);
    if (!Write_Sheet(root, NEXT_BUTTON, sh)) return false;
    for (int sc : {2, 4, 6}) {
        Image img(256, 192);
        Canvas c(img);
        Gradient(c, 0, 0, 255, 191, SLATE, DUSK);
        Rect(c, 20, 70, 235, 120, INK);
        Text_Box(c, 24, 74, 231, 116, Page_Words(sc), CREAM, 3, true, false);
        if (!Write_Picture(root, "data/pages/bg_" + std::to_string(sc), img)) return false;
    }
    return true;
}

bool Write_Page(const std::string& root, int sc) {
    Scene s(4, sc);
    s.mode = game_mode_code::front;
    s.music = music_track::NON;
    Base_Textures(s);
    const int bg = s.texture(TEX_PLAIN, "data/pages/bg_" + std::to_string(sc));
    const int next = s.texture(TEX_SHEET, NEXT_BUTTON);
    s.add(Front_Backdrop(bg));
    object button = Front_Element(0.5f, -0.7f, 0.4f, 0.1f, next, frontend_kind::FE_START, 0, 1);
    button.sector = 4;
    button.score = sc;
    s.add(button);
    s.add(Painted_Title(Front_Backdrop(bg), 256, 192, 24, 74, 231, 116, Page_Words(sc), 3));
    s.texts.push_back({0, "_", "_"});
    return Write_Scene(root, s);
}

bool Write_Extra_Scenes(const std::string& root) {
    for (const plain_level& p : LEVELS)
        if (!Write_Plain_Level(root, p)) return false;
    if (!Write_Page_Art(root)) return false;
    for (int sc : {2, 4, 6})
        if (!Write_Page(root, sc)) return false;
    return true;
}

Gen_Register reg("extra scenes", 64, Write_Extra_Scenes);
}  // namespace
