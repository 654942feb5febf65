// Front scenes: the start-up scene (episode 10 scene 0), the logo sequence
// (0/0), the title hold (0/32) and the main menu (0/1). Sprite indices are
// the ones their scene scripts address.
#include <algorithm>

#include "tools/gen/gen.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_hud.h"
#include "tools/gen/gen_menus.h"
#include "tools/gen/gen_scene.h"

// Builds four front-end scenes as lists of sprites and writes each one out: a start-up screen, a
// logo sequence, a title hold and the main menu. Every sprite goes through Front_Element, which
// takes Sprite_At's sprite and sets its kind and priority. Scene_Button, Camp_Menu_Button and
// Front_Backdrop are presets on top of it, and Painted_Title turns a pixel box on a backdrop
// picture into an invisible hover area. A sprite's index is the order in which it is added to its
// Scene, so each writer adds sprites in the order the scene's script addresses them.
// Write_Front_Scenes runs the four writers in turn and is registered with the generator.
object Front_Element(float x, float y, float w, float h, int texture, int kind, int anim, int priority) {
    object o = Sprite_At(x, y, w, h, texture, anim);
    o.type = kind;
    o.priority = priority;
    return o;
}

// Links a button to another scene: score holds the scene to open, onDeath_action holds the
// button_target code, and sector is cleared. Unlike Front_Element, w and h come after the link
// arguments here.
object Scene_Button(float x, float y, int texture, int kind, int to_scene, int target, float w, float h) {
    object o = Front_Element(x, y, w, h, texture, kind, 0, 1);
    o.sector = 0;
    o.score = to_scene;
    o.onDeath_action = target;
    return o;
}

// Spans x from -1.2 to 1.2 and rises by height from y = -0.75. Priority 6 is the largest priority
// used in this file, and the menu's background uses it too.
object Front_Backdrop(int texture, float height) {
    return Front_Element(-1.2f, -0.75f, 2.4f, height, texture, frontend_kind::NON, 0, 6);
}

// Maps a box given in pixels of the backdrop's picture (origin top left, y down) onto the
// backdrop's scene rectangle (y up), giving an unseen sprite (alpha 0) that reacts to the pointer.
// With a title, the box first shrinks to fit the text. For x0 = 100, x1 = 300 and text 80 pixels
// wide, cx = 200 and half = 42, so the box becomes 158..242. It never grows more than two pixels
// past the given box. If the title is empty or Text_Init fails, the box is used as given.
object Painted_Title(const object& backdrop, int img_w, int img_h, float x0, float y0, float x1, float y1,
                     const std::string& title, int face) {
    if (!title.empty() && Text_Init()) {
        // Sized and centred as Text_Box sizes and centres it; the outline
        // reaches two pixels further.
        const int size = Text_Box_Size(title, x0, y0, x1, y1, face);
        const float half = (float)Text_Width(title, size, face) / 2 + 2, cx = (x0 + x1) / 2;
        x0 = std::max(x0 - 2, cx - half);
        x1 = std::min(x1 + 2, cx + half);
        // A descender hangs below the box.
        y1 = std::max(y1, (y0 + y1) / 2 + 0.6f * (float)size) + 2;
        y0 -= 2;
    }
    // Converts pixels to scene units: a 2.4-wide backdrop over a 512-pixel-wide picture gives sx =
    // 0.0046875.
    const float sx = backdrop.width / (float)img_w, sy = backdrop.height / (float)img_h;
    // Picture rows count down from the backdrop's top edge, so y1, the box's lowest row, fixes the
    // sprite's bottom edge.
    const float top = backdrop.y + backdrop.height;
    // The hover sprite reuses the backdrop's own texture id, at priority 2.
    object o = Front_Element(backdrop.x + x0 * sx, top - y1 * sy, (x1 - x0) * sx, (y1 - y0) * sy, backdrop.id,
                             frontend_kind::NON, 0, 2);
    o.alpha = 0.0f;
    o.mouseover = true;
    return o;
}

// Registers the main menu's textures in a fixed order and keeps their slots in t. The calls made
// before HUD_BOXES (after Base_Textures) decide which slot it lands on. Adding, removing or
// reordering one of them moves it off slot 14; the function then returns false and the main menu
// is not written.
bool Camp_Menu_Textures(Scene& s, camp_menu_textures& t) {
    t.bg = s.texture(TEX_PLAIN, front::MENU_BG);
    t.logo = s.texture(TEX_SHEET, front::LOGO);
    // Five button pictures, indexed by the which argument of Camp_Menu_Button.
    for (int b = 0; b < 5; ++b) t.button[b] = s.texture(TEX_SHEET, front::BUTTONS[b]);
    t.version = s.texture(TEX_SHEET, front::VERSION);
    t.figure = s.texture(TEX_SHEET, front::FIGURE);
    t.sergeant = s.texture(TEX_SHEET, front::SERGEANT);
    // Slot 14: the pictures of the options box and the network notice.
    if (s.texture(TEX_SHEET, HUD_BOXES) != 14) return false;
    t.dog = s.texture(TEX_SHEET, front::DOG);
    t.leaf = s.texture(TEX_SHEET, front::LEAF);
    t.cloud = s.texture(TEX_SPRITE, front::CLOUD);
    t.hole = s.texture(TEX_SHEET, front::BULLET_HOLE);
    t.scenery = s.texture(TEX_SHEET, front::SCENERY);
    t.web[0] = s.texture(TEX_SHEET, menus::BTN_PRESS);
    t.web[1] = s.texture(TEX_SHEET, menus::BTN_RATE);
    t.web[2] = s.texture(TEX_SHEET, menus::BTN_UPDATES);
    return true;
}

// All menu buttons share x = -0.95 and a size of 0.5 by 0.12. Only FE_START buttons carry a scene
// link, so target and to_scene have no effect for any other kind.
object Camp_Menu_Button(const camp_menu_textures& t, int which, float y, int kind, int target, int to_scene) {
    object o = Front_Element(-0.95f, y, 0.5f, 0.12f, t.button[which], kind, 0, 1);
    if (kind == frontend_kind::FE_START) {
        o.sector = 0;
        o.score = to_scene;
        o.onDeath_action = target;
    }
    return o;
}

namespace {
using namespace frontend_kind;
using namespace anim_mode;


bool Write_Startup(const std::string& root) {
    // Episode 10, scene 0, shown with no fade-in and no music.
    Scene s(10, 0);
    s.fade_in = 0;
    s.music = music_track::NON;
    Base_Textures(s);
    int bg = s.texture(TEX_PLAIN, front::BOOT_BG);
    int title = s.texture(TEX_SPRITE, front::BOOT_TITLE);
    int bar = s.texture(TEX_SHEET, front::PROGRESS);
    // Sprites 0 and 1: the backdrop and the title.
    s.add(Front_Backdrop(bg));
    s.add(Front_Element(-0.6f, 0.05f, 1.2f, 0.3f, title, NON, 0, 1));
    // Sprite 2: the progress picture, one animation per loading step.
    object progress = Front_Element(-0.5f, -0.4f, 1.0f, 0.125f, bar, NON, 0, 1);
    progress.anim_state = ANIM_ONCE_HOLD;
    s.add(progress);
    return Write_Scene(root, s);
}

bool Write_Logo_Sequence(const std::string& root) {
    // Scene 0 of episode 0; it uses the same title music as the title hold and the main menu.
    Scene s(0, 0);
    s.music = music_track::TITLE;
    Base_Textures(s);
    int desk = s.texture(TEX_PLAIN, front::DESK);
    int card = s.texture(TEX_SHEET, front::CARD);
    int stamp = s.texture(TEX_SHEET, front::STAMP);
    int pen = s.texture(TEX_SPRITE, front::PEN);
    int words[3];
    for (int w = 0; w < 3; ++w) words[w] = s.texture(TEX_SHEET, front::WORDS[w]);
    // 0 the stamp (lands on the card), 1 the card (rises), 2 the pen (slides
    // to the stamp), 3..5 the three words, 6 a spare word, 7 the desk.
    object st = Front_Element(0.3f, -0.42f, 0.34f, 0.34f, stamp, NON, 0, 0);
    st.anim_state = ANIM_STOP;
    s.add(st);
    s.add(Front_Element(-0.6f, -0.3f, 1.2f, 0.6f, card, NON, 0, 3));
    s.add(Front_Element(-1.15f, -0.12f, 0.44f, 0.11f, pen, NON, 0, 0));
    for (int w = 0; w < 3; ++w) {
        // Words 3..5 sit along the bottom at x = -0.9, -0.28 and 0.34, 0.62 apart.
        object o = Front_Element(-0.9f + w * 0.62f, -0.62f, 0.55f, 0.2f, words[w], NON, 0, 0);
        o.anim_state = ANIM_ONCE;
        s.add(o);
    }
    // Sprite 6 reuses the first word's texture, on its animation 1.
    s.add(Front_Element(-0.3f, 0.42f, 0.6f, 0.22f, words[0], NON, 1, 0));
    // The desk is added last so that it becomes sprite 7.
    s.add(Front_Backdrop(desk));
    return Write_Scene(root, s);
}

bool Write_Title_Hold(const std::string& root) {
    Scene s(0, 32);
    s.music = music_track::TITLE;
    Base_Textures(s);
    int bg = s.texture(TEX_PLAIN, front::TITLE_BG);
    int logo = s.texture(TEX_SPRITE, front::TITLE_LOGO);
    int cloud = s.texture(TEX_SPRITE, front::CLOUD);
    int bird = s.texture(TEX_SHEET, front::BIRD);
    int scenery = s.texture(TEX_SHEET, front::SCENERY);
    // 5..8 and 10..12 drift right while the title holds: clouds and birds.
    s.add(Front_Backdrop(bg));
    s.add(Front_Element(-0.8f, 0.05f, 1.6f, 0.5f, logo, NON, 0, 1));
    s.add(Front_Element(-0.95f, -0.6f, 0.4f, 0.4f, scenery, NON, front::scenery::TENT, 2));
    s.add(Front_Element(0.55f, -0.55f, 0.45f, 0.45f, scenery, NON, front::scenery::TREE, 2));
    s.add(Front_Element(-0.3f, -0.62f, 0.28f, 0.42f, scenery, NON, front::scenery::FLAG, 2));
    // Cloud 5 starts at x = -1.6, left of the backdrop's -1.2 edge.
    const float cloud_x[4] = {-1.6f, -0.9f, -0.2f, 0.6f}, cloud_y[4] = {0.52f, 0.6f, 0.45f, 0.58f};
    for (int k = 0; k < 4; ++k) s.add(Front_Element(cloud_x[k], cloud_y[k], 0.5f, 0.25f, cloud, NON, 0, 5));
    // The jeep is added between the clouds and the birds so that it takes index 9, which puts the
    // birds on 10..12.
    s.add(Front_Element(0.1f, -0.7f, 0.4f, 0.4f, scenery, NON, front::scenery::JEEP, 2));
    // Each bird steps 0.2 right and 0.07 up from the last: (-1.3, 0.3), (-1.1, 0.37), (-0.9,
    // 0.44).
    for (int k = 0; k < 3; ++k) s.add(Front_Element(-1.3f + k * 0.2f, 0.3f + k * 0.07f, 0.08f, 0.08f, bird, NON, 0, 4));
    return Write_Scene(root, s);
}

bool Write_Main_Menu(const std::string& root) {
    Scene s(0, 1);
    s.music = music_track::TITLE;
    Base_Textures(s);
    camp_menu_textures t;
    // Returns before anything is written if HUD_BOXES missed slot 14.
    if (!Camp_Menu_Textures(s, t)) return false;
    auto prop = [&](float x, float y, float w, float h, int row, int priority) {
        return Front_Element(x, y, w, h, t.scenery, NON, row, priority);
    };
    auto bullet_hole = [&](float x, float y) { return Front_Element(x, y, 0.06f, 0.06f, t.hole, FE_BULLETHOLE, 0, 0); };
    auto scene_button = [&](int which, float y, int target, int to_scene) {
        return Camp_Menu_Button(t, which, y, FE_START, target, to_scene);
    };
    // Local copies of the slots for the element calls below; web points at t's three link
    // pictures.
    const int bg = t.bg, logo = t.logo, version = t.version, figure = t.figure, sergeant = t.sergeant, dog = t.dog,
              leaf = t.leaf, cloud = t.cloud;
    const int* web = t.web;
    auto menu_button = [&](int which, float y, int kind) { return Camp_Menu_Button(t, which, y, kind); };
    // Sprites go into fixed entries of a 33-entry vector and are then added in vector order, so
    // each v[i] becomes sprite i. Every entry 0..32 is filled below.
    std::vector<object> v(33);
    v[0] = scene_button(0, 0.12f, button_target::TYPE_START, 2);      // file select
    v[1] = scene_button(1, -0.02f, button_target::TYPE_OPTIONS, 6);   // video options
    // The menu background is placed by its front:: constants and hangs down MENU_BG_H from
    // MENU_BG_TOP.
    v[2] = Front_Element(front::MENU_BG_X, front::MENU_BG_TOP - front::MENU_BG_H, front::MENU_BG_W, front::MENU_BG_H, bg,
                         NON, 0, 6);
    v[3] = scene_button(2, -0.16f, button_target::TYPE_MULTI, 22);    // the network menu
    v[4] = Front_Element(0.15f, -0.66f, 0.3f, 0.3f, figure, FE_DUCK, 0, 2);
    v[5] = prop(0.42f, -0.5f, 0.5f, 0.5f, front::scenery::TENT, 3);
    v[6] = prop(-0.2f, -0.28f, 0.45f, 0.45f, front::scenery::TREE, 4);
    v[7] = prop(0.6f, -0.25f, 0.4f, 0.45f, front::scenery::TREE, 4);
    v[8] = prop(-0.4f, -0.75f, 0.4f, 0.4f, front::scenery::SANDBAGS, 1);
    v[9] = prop(0.8f, -0.75f, 0.2f, 0.2f, front::scenery::CRATES, 3);  // behind the dog
    v[10] = prop(0.0f, -0.34f, 0.3f, 0.45f, front::scenery::FLAG, 3);
    v[11] = prop(-1.0f, -0.62f, 0.5f, 0.3f, front::scenery::FENCE, 3);
    v[12] = prop(-0.35f, -0.58f, 0.45f, 0.45f, front::scenery::JEEP, 2);
    v[13] = prop(0.4f, 0.0f, 0.6f, 0.45f, front::scenery::BOARD, 3);
    // Button picture 4 with QUIT_GAME; because it is not FE_START, it gets no scene link.
    v[14] = menu_button(4, -0.44f, QUIT_GAME);
    v[15] = Front_Element(-0.55f, 0.36f, 1.1f, 0.34f, logo, FE_LOGO, 0, 1);
    // Bullet holes go on 16, 17 and 22..24, each 0.06 square, FE_BULLETHOLE, at priority 0.
    v[16] = bullet_hole(0.55f, 0.25f);
    v[17] = bullet_hole(0.68f, 0.3f);
    v[18] = Front_Element(-0.98f, -0.74f, 0.3f, 0.075f, version, FE_VERSION, 0, 0);
    v[19] = Front_Element(0.55f, -0.62f, 0.3f, 0.3f, sergeant, NON, 0, 2);
    v[20] = Front_Element(0.7f, 0.7f, 0.04f, 0.04f, leaf, NON, 0, 0);
    // Sprites 20 (the leaf) and 21 (the lamp) start invisible.
    v[20].alpha = 0;
    v[21] = prop(-0.98f, -0.35f, 0.2f, 0.3f, front::scenery::LAMP, 3);
    v[21].alpha = 0;
    v[22] = bullet_hole(0.8f, 0.2f);
    v[23] = bullet_hole(0.62f, 0.12f);
    v[24] = bullet_hole(0.9f, 0.32f);
    v[25] = Front_Element(0.76f, -0.68f, 0.2f, 0.2f, dog, NON, 0, 2);
    v[26] = scene_button(3, -0.3f, button_target::TYPE_CREDITS, 19);  // the scrolling credits
    // Clouds 27..29 start at y 0.95, 1.45 and 1.95, above the menu, spaced 0.7 apart in x.
    const float cloud_y[3] = {0.95f, 1.45f, 1.95f};
    for (int k = 0; k < 3; ++k) v[27 + k] = Front_Element(-1.1f + k * 0.7f, cloud_y[k], 0.6f, 0.3f, cloud, NON, 0, 5);
    // The web pages, top right above the board.
    const int web_kind[3] = {FE_VERSION1, FE_GREENLIGHT, FE_KICKSTARTER};
    // The three links go on sprites 30..32 at y 0.47, 0.56 and 0.65.
    for (int k = 0; k < 3; ++k)
        v[30 + k] = Front_Element(0.68f, 0.47f + k * 0.09f, 0.3f, 0.075f, web[k], web_kind[k], 0, 1);
    for (const object& o : v) s.add(o);
    // The title point: the view starts above it and glides down.
    s.point(0, 0, point_type::TITLE_PNT);
    return Write_Scene(root, s);
}

bool Write_Front_Scenes(const std::string& root) {
    // Short-circuits: the first writer that fails stops the rest, and the result is false.
    return Write_Startup(root) && Write_Logo_Sequence(root) && Write_Title_Hold(root) && Write_Main_Menu(root);
}

// A namespace-scope object, so it is constructed before main runs; it passes the entry's name, the
// number and the writer.
Gen_Register reg("front scenes", 50, Write_Front_Scenes);
}  // namespace
