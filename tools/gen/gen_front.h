// Pictures of the start-up, title and menu scenes.
#pragma once

#include <string>
#include <vector>

#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_scene.h"
#include "world/page_frame.h"
#include "world/text_bounds.h"

// One row of a captioned button sheet: frames cells showing text on fill,
// lit while hovered, framed green while selected.
void Label_Sheet_Row(Sheet& sh, int row, int frames, int delay, const std::string& text, Rgb fill, Rgb ink,
                     bool hover, bool selected);

// Draws the page frame (world/page_frame.h) on a backdrop picture.
void Page_Frame(const Canvas& c, Rgb col);

// A button leading to front scene 0/to_scene (FE_BACK, or FE_START with its
// button_target).
object Scene_Button(float x, float y, int texture, int kind, int to_scene, int target = button_target::TYPE_BACK,
                    float w = 0.32f, float h = 0.09f);

// A captioned button's three rows: 0 idle, 1 hovered (two frames), 2 selected.
void Label_Button_Rows(Sheet& sh, const std::string& text, Rgb fill, Rgb ink);

// The texture list of the two camp menus (0/1 and 0/7): the slots of their
// pictures. False when the message boxes' pictures miss slot 14.
struct camp_menu_textures {
    int bg, logo, button[5], version, figure, sergeant, dog, leaf, cloud, hole, scenery, web[3];
};
bool Camp_Menu_Textures(Scene& s, camp_menu_textures& t);
// A button of the menus' left column (picture which of the five); an
// FE_START leads to front scene 0/to_scene with its button_target.
object Camp_Menu_Button(const camp_menu_textures& t, int which, float y, int kind, int target = -1, int to_scene = 0);

namespace front {
// Start-up scene.
constexpr const char* BOOT_BG = "data/front/boot_bg";
constexpr const char* BOOT_TITLE = "data/front/boot_title";
constexpr const char* PROGRESS = "data/front/progress";  // animation k: loading step k (0..7)
constexpr int LOADING_STEPS = 8;
// Logo sequence.
constexpr const char* DESK = "data/front/desk";
constexpr const char* CARD = "data/front/card";    // 0 still, 1 jolted by the stamp
constexpr const char* STAMP = "data/front/stamp";  // 0 landing, 1 glint
constexpr const char* PEN = "data/front/pen";
constexpr const char* WORDS[3] = {"data/front/word_ready", "data/front/word_aim", "data/front/word_play"};
// Title hold and menu.
constexpr const char* TITLE_BG = "data/front/title_bg";
constexpr const char* TITLE_LOGO = "data/front/title_logo";
constexpr const char* CLOUD = "data/front/cloud";
constexpr const char* BIRD = "data/front/bird";
constexpr const char* MENU_BG = "data/front/menu_bg";
// Where the menu's backdrop lies: the widest view across (2.4), from the
// sky the view glides down from to below the lowest view's bottom edge (a
// 5:4 window shows down to -0.8), at MENU_BG_PX pixels a unit.
constexpr float MENU_BG_X = -1.2f, MENU_BG_W = 2.4f, MENU_BG_TOP = 2.25f, MENU_BG_H = 3.225f;
constexpr float MENU_BG_PX = 512 / MENU_BG_W;
constexpr const char* LOGO = "data/front/logo";  // 0, 1 still, 2 shining
constexpr const char* BUTTONS[5] = {"data/front/btn_start", "data/front/btn_options", "data/front/btn_multi",
                                    "data/front/btn_credits", "data/front/btn_quit"};
constexpr const char* VERSION = "data/front/version";
constexpr const char* FIGURE = "data/front/figure";        // 0 walk, 1 stop, 2 salute, 3 idle, 4 wave
constexpr const char* SERGEANT = "data/front/sergeant";    // 0 idle, 1 ready, 2 startled
constexpr const char* DOG = "data/front/dog";              // 0 sitting, 1 barking
constexpr const char* LEAF = "data/front/leaf";            // 0..2 turning
constexpr const char* BULLET_HOLE = "data/front/bullet_hole";  // 0 none, 1 struck
constexpr const char* SCENERY = "data/front/scenery";
namespace scenery {
constexpr int TENT = 0, TREE = 1, SANDBAGS = 2, CRATES = 3, FLAG = 4, FENCE = 5, BOARD = 6, LAMP = 7, JEEP = 8;
}
}  // namespace front
