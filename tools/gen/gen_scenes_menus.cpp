// Front scenes beyond the main menu: file select (0/2), the new-game choices
// (0/5), the video options (0/6), the second menu (0/7), the network menu
// with the server address (0/22), the transition (0/4), the timed screens
// (0/9, 0/11, 0/12) and the scrolling credits (0/19, 0/20). Sprite indices
// and texture slots are the ones their scripts and the front end address.
#include <vector>

#include "tools/gen/gen.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_hud.h"
#include "tools/gen/gen_menus.h"
#include "tools/gen/gen_scene.h"

namespace {
using namespace frontend_kind;
using namespace menus;

// Builds a caption with no front kind (NON) that shows row `row` of the captions sheet. The last
// argument is 1 in every caption. The default size is 0.6 wide by 0.1 high, and most headings
// override it.
object Caption(int captions, int row, float x, float y, float w = 0.6f, float h = 0.1f) {
    return Front_Element(x, y, w, h, captions, NON, row, 1);
}

// Builds a clickable element on frame 0 of `texture`. The front `kind` alone decides what a click
// does, because no scene target is set here. Buttons that must open another scene go through
// Scene_Button instead.
object Button(float x, float y, int texture, int kind, float w = 0.32f, float h = 0.09f) {
    return Front_Element(x, y, w, h, texture, kind, 0, 1);
}

// Slots slot..slot+count-1 of a texture list filled with one small picture,
// so that the slots the game names land where it expects them.
void Fill_To(Scene& s, int slot) {
    while ((int)s.textures.size() < slot) s.texture(TEX_PLAIN, SLIDER_FILL);
}

// ---- File select 0/2 ----------------------------------------------------------------------
bool Write_File_Select(const std::string& root) {
    // File select. The trailing slot numbers assume Base_Textures leaves four entries, so the desk
    // lands at 4. The difficulty slot pictures are spread over 5, 7, 8, 25–28 and 37 because the
    // loader picks a file slot's picture by those fixed indices.
    Scene s(0, 2);
    s.music = music_track::TITLE;
    Base_Textures(s);
    // The slot pictures sit at the slots the loader gives a slot by what it holds.
    int desk = s.texture(TEX_PLAIN, BG_DESK);                   // 4
    s.texture(TEX_SHEET, SLOTS[SLOT_ACT4_EASY]);                // 5
    int captions = s.texture(TEX_SHEET, CAPTIONS);              // 6
    s.texture(TEX_SHEET, SLOTS[SLOT_EASY]);                     // 7
    int empty = s.texture(TEX_SHEET, SLOTS[SLOT_EMPTY]);        // 8
    int go = s.texture(TEX_SHEET, BTN_GO);                      // 9
    int del = s.texture(TEX_SHEET, BTN_DELETE);                 // 10
    int back = s.texture(TEX_SHEET, BTN_BACK);                  // 11
    int lamp_switch = s.texture(TEX_SHEET, LAMP_SWITCH);        // 12
    int lamp = s.texture(TEX_SHEET, LAMP);                      // 13
    // If the message boxes miss slot 14, the scene is not written. The false return stops
    // Write_Menu_Scenes before any later scene.
    if (s.texture(TEX_SHEET, HUD_BOXES) != 14) return false;    // 14: the boxes the front end opens
    int clock = s.texture(TEX_SHEET, CLOCK);                    // 15
    int radio = s.texture(TEX_SHEET, RADIO);                    // 16
    int photo = s.texture(TEX_SHEET, PHOTO);                    // 17
    int post = s.texture(TEX_SHEET, POSTCARD);                  // 18
    // Pads slots 19..24 with the small fill picture, so the normal-difficulty slot picture lands
    // at 25.
    Fill_To(s, 25);
    s.texture(TEX_SHEET, SLOTS[SLOT_NORMAL]);                   // 25
    s.texture(TEX_SHEET, SLOTS[SLOT_HARD]);                     // 26
    s.texture(TEX_SHEET, SLOTS[SLOT_ACT4_NORMAL]);              // 27
    s.texture(TEX_SHEET, SLOTS[SLOT_ACT4_HARD]);                // 28
    // Pads 29..36 the same way. The grave picture must then come out at 37 exactly, or the scene
    // is abandoned.
    Fill_To(s, 37);
    if (s.texture(TEX_SHEET, SLOTS[SLOT_GRAVE]) != 37) return false;

    Indexed x;
    x.at(0) = Front_Backdrop(desk);
    x.at(1) = Front_Element(-0.95f, 0.5f, 0.14f, 0.14f, clock, NON, 0, 3);
    x.at(2) = Caption(captions, caption::CHOOSE_FILE, -0.45f, 0.56f);
    // Slots 0..5 beside the six names the script writes (lines 0.118 apart
    // from y 0.37); slots 6..15 in two rows on the right.
    auto slot = [&](int number, float sx, float sy) {
        // Every file slot starts on the empty-slot picture with kind FILE. The slot's number,
        // 0..15, travels in sector_action.
        object o = Front_Element(sx, sy, 0.13f, 0.11f, empty, frontend_kind::FILE, 0, 2);
        o.sector_action = number;
        return o;
    };
    // Left column, sprites 3..8. For example, k=0 gives y = 0.37 − 0.06 = 0.31 and k=5 gives y =
    // 0.37 − 0.59 − 0.06 = −0.28, keeping each slot just below its name line.
    for (int k = 0; k < 6; ++k) x.at(3 + k) = slot(k, -0.34f, 0.37f - 0.118f * k - 0.06f);
    // These sprite indices avoid 14, 15 and 17..21, which the radio, lamp, photos, postcard and
    // lamp switch take below.
    const int right_index[10] = {9, 10, 11, 12, 13, 16, 22, 23, 24, 25};
    // Five per row, 0.15 apart. For example, k=7 gives x = 0.2 + 0.15·2 = 0.5, and since k≥5 the
    // row is y 0.1; it is file slot 13 at sprite 23.
    for (int k = 0; k < 10; ++k) x.at(right_index[k]) = slot(6 + k, 0.2f + 0.15f * (k % 5), k < 5 ? 0.28f : 0.1f);
    x.at(14) = Front_Element(-0.95f, -0.42f, 0.16f, 0.16f, radio, NON, 0, 3);
    x.at(15) = Front_Element(0.8f, 0.42f, 0.12f, 0.24f, lamp, NON, 0, 3);
    for (int k = 0; k < 3; ++k) {
        // Photo k shows frame k of the photo sheet, so the three photos differ while sharing one
        // texture.
        object p = Front_Element(0.2f + 0.17f * k, -0.34f, 0.15f, 0.15f, photo, NON, k, 3);
        p.mouseover = true;  // shown in turn by the script
        x.at(17 + k) = p;
    }
    object card = Front_Element(0.72f, -0.34f, 0.2f, 0.13f, post, NON, 0, 3);
    card.mouseover = true;
    card.anim_state = anim_mode::ANIM_ONCE;
    x.at(20) = card;
    x.at(21) = Front_Element(0.88f, -0.6f, 0.08f, 0.08f, lamp_switch, NON, 0, 1);
    x.at(26) = Button(-0.34f, -0.62f, go, FE_FILE_CREATE);
    x.at(27) = Button(0.02f, -0.62f, del, FE_FILE_DELETE);
    // Goes back to scene 1 with the back target.
    x.at(28) = Scene_Button(0.38f, -0.62f, back, FE_BACK, 1);
    x.write_to(s);
    return Write_Scene(root, s);
}

// ---- New game 0/5 -------------------------------------------------------------------------
bool Write_New_Game(const std::string& root) {
    // New game. It has no padding or slot-14 check, so its texture indices follow from the order
    // of the calls below.
    Scene s(0, 5);
    s.music = music_track::TITLE;
    Base_Textures(s);
    int board = s.texture(TEX_PLAIN, BG_BOARD);
    int captions = s.texture(TEX_SHEET, CAPTIONS);
    int field = s.texture(TEX_SHEET, FIELD);
    int go = s.texture(TEX_SHEET, BTN_GO);
    int back = s.texture(TEX_SHEET, BTN_BACK);
    int mouse_only = s.texture(TEX_SHEET, MOUSE_ONLY);
    int mouse_keys = s.texture(TEX_SHEET, MOUSE_KEYS);
    int difficulty = s.texture(TEX_SHEET, DIFFICULTY);
    int rifleman = s.texture(TEX_SHEET, BTN_RIFLEMAN);
    int soon = s.texture(TEX_SHEET, BTN_SOON);
    int scenery = s.texture(TEX_SHEET, front::SCENERY);

    Indexed x;
    x.at(0) = Front_Backdrop(board);
    x.at(1) = Caption(captions, caption::NEW_RECRUIT, -0.35f, 0.52f, 0.7f, 0.12f);
    // The typed name is drawn at (-0.09, 0.28) over the field.
    x.at(2) = Caption(captions, caption::NAME, -0.6f, 0.23f, 0.4f, 0.1f);
    // The FE_TEXT element is where the name is typed; the caption beside it only labels it.
    x.at(3) = Button(-0.14f, 0.22f, field, FE_TEXT, 0.5f, 0.12f);
    x.at(4) = Caption(captions, caption::CONTROLS, -0.98f, 0.0f, 0.42f, 0.09f);
    x.at(5) = Caption(captions, caption::DIFFICULTY, -0.98f, -0.2f, 0.42f, 0.09f);
    x.at(6) = Caption(captions, caption::CHARACTER, -0.98f, -0.4f, 0.42f, 0.09f);
    x.at(7) = Button(-0.5f, -0.4f, rifleman, FE_FLAME, 0.4f, 0.1f);
    // Both not-yet-available characters use the one "soon" picture, so only their kinds tell them
    // apart.
    x.at(8) = Button(-0.05f, -0.4f, soon, FE_RIFLE, 0.4f, 0.1f);
    x.at(9) = Button(0.4f, -0.4f, soon, FE_MGUN, 0.4f, 0.1f);
    x.at(10) = Button(0.5f, -0.63f, go, FE_CREATE, 0.4f, 0.11f);
    x.at(11) = Scene_Button(-0.95f, -0.63f, back, FE_BACK, 2);
    // Decorative scenery rows: the flag on the left and the tent on the right, neither clickable.
    x.at(12) = Front_Element(-0.98f, 0.3f, 0.36f, 0.4f, scenery, NON, front::scenery::FLAG, 4);
    x.at(13) = Front_Element(0.62f, 0.28f, 0.35f, 0.35f, scenery, NON, front::scenery::TENT, 4);
    x.at(24) = Button(-0.5f, 0.0f, mouse_only, FE_MONLY, 0.4f, 0.1f);
    x.at(25) = Button(-0.05f, 0.0f, mouse_keys, FE_MKEYBOARD, 0.4f, 0.1f);
    // The three difficulty buttons share the DIFFICULTY sheet. Easy keeps the frame Button sets,
    // while normal and hard set anim to 2 and 4 below so each shows its own picture.
    x.at(26) = Button(-0.5f, -0.2f, difficulty, FE_EASY, 0.4f, 0.1f);
    x.at(27) = Button(-0.05f, -0.2f, difficulty, FE_NORMAL, 0.4f, 0.1f);
    x.at(27).anim = 2;
    x.at(28) = Button(0.4f, -0.2f, difficulty, FE_HARD, 0.4f, 0.1f);
    x.at(28).anim = 4;
    x.write_to(s);
    return Write_Scene(root, s);
}

// ---- Video options 0/6 --------------------------------------------------------------------
bool Write_Video_Options(const std::string& root) {
    // Video options. Since each texture is appended once, option k ends up at slot 10 + k.
    Scene s(0, 6);
    s.music = music_track::TITLE;
    Base_Textures(s);
    int board = s.texture(TEX_PLAIN, BG_BOARD);        // 4
    int captions = s.texture(TEX_SHEET, CAPTIONS);     // 5
    int fill = s.texture(TEX_PLAIN, SLIDER_FILL);      // 6
    int track = s.texture(TEX_PLAIN, SLIDER_TRACK);    // 7
    int save = s.texture(TEX_SHEET, BTN_SAVE);         // 8
    int back = s.texture(TEX_SHEET, BTN_BACK);         // 9
    int option[VIDEO_OPTIONS];
    for (int k = 0; k < VIDEO_OPTIONS; ++k) option[k] = s.texture(TEX_SHEET, VIDEO[k]);

    Indexed x;
    x.at(0) = Front_Backdrop(board);
    x.at(1) = Caption(captions, caption::VIDEO, -0.3f, 0.56f);
    // Screen y of the six heading rows. Rows 0..3 hold option buttons, and rows 4 and 5 hold the
    // music and effects sliders.
    const float row_y[6] = {0.38f, 0.24f, 0.1f, -0.04f, -0.2f, -0.34f};
    const int heading[6] = {caption::DEPTH, caption::SCREEN, caption::RESOLUTION, caption::SMOOTHING, caption::MUSIC,
                            caption::EFFECTS};
    for (int r = 0; r < 6; ++r) x.at(2 + r) = Caption(captions, heading[r], -0.98f, row_y[r], 0.5f, 0.09f);
    // Sliders: a track, and over it the fill whose width is the volume.
    x.at(8) = Front_Element(-0.4f, row_y[4] + 0.01f, 0.8f, 0.07f, track, NON, 0, 3);
    x.at(9) = Front_Element(-0.4f, row_y[4] + 0.01f, 0.8f, 0.07f, fill, FE_MUSIC, 0, 2);
    x.at(10) = Front_Element(-0.4f, row_y[5] + 0.01f, 0.8f, 0.07f, track, NON, 0, 3);
    x.at(11) = Front_Element(-0.4f, row_y[5] + 0.01f, 0.8f, 0.07f, fill, FE_SFX, 0, 2);
    // Sprite 13 is left for the first video option, so save takes 12 and back 14.
    x.at(12) = Button(0.55f, -0.62f, save, FE_OPTION_CREATE);
    x.at(14) = Scene_Button(-0.95f, -0.62f, back, FE_BACK, 1);
    // The option buttons, at the indices the options script addresses:
    // (sprite, picture, row, column).
    const int place[VIDEO_OPTIONS][3] = {{13, 0, 0}, {20, 0, 1}, {25, 2, 0}, {26, 2, 1}, {34, 2, 2},
                                         {21, 1, 0}, {22, 1, 1}, {30, 3, 0}, {29, 3, 1}};
    for (int k = 0; k < VIDEO_OPTIONS; ++k) {
        object o = Front_Element(-0.4f + 0.4f * place[k][2], row_y[place[k][1]], 0.36f, 0.09f, option[k], NON, 0, 1);
        // Pins the starting animation row at 0 for every option button.
        o.base_anim = 0;
        x.at(place[k][0]) = o;
    }
    x.write_to(s);
    return Write_Scene(root, s);
}

// ---- Second menu 0/7 ----------------------------------------------------------------------
// The main menu's camp without its opening: 4 the figure, 16 the sergeant,
// 17 a hidden picture, 19 the dog.
bool Write_Second_Menu(const std::string& root) {
    // Second menu, rebuilt from the shared camp textures. If Camp_Menu_Textures fails, nothing is
    // written.
    Scene s(0, 7);
    s.music = music_track::TITLE;
    Base_Textures(s);
    camp_menu_textures t;
    if (!Camp_Menu_Textures(s, t)) return false;
    // Every camp button made through this helper gets kind FE_START, so a click loads scene
    // `to_scene`.
    auto to = [&](int which, float y, int target, int to_scene) {
        return Camp_Menu_Button(t, which, y, FE_START, target, to_scene);
    };
    const int bg = t.bg, logo = t.logo, figure = t.figure, sergeant = t.sergeant, version = t.version, dog = t.dog,
              scenery = t.scenery;
    Indexed x;
    // The backdrop uses the shared menu geometry. Its y is the bottom edge, the top minus the
    // height.
    x.at(0) = Front_Element(front::MENU_BG_X, front::MENU_BG_TOP - front::MENU_BG_H, front::MENU_BG_W, front::MENU_BG_H, bg,
                         NON, 0, 6);
    x.at(1) = Front_Element(-0.55f, 0.36f, 1.1f, 0.34f, logo, FE_LOGO, 0, 1);
    // The targets are this file's own scenes: 2 file select, 6 video options, 22 network menu, 19
    // credits.
    x.at(2) = to(0, 0.12f, button_target::TYPE_START, 2);
    x.at(3) = to(1, -0.02f, button_target::TYPE_OPTIONS, 6);
    x.at(4) = Front_Element(0.15f, -0.66f, 0.3f, 0.3f, figure, FE_DUCK, 3, 2);
    x.at(5) = to(2, -0.16f, button_target::TYPE_MULTI, 22);
    x.at(6) = to(3, -0.3f, button_target::TYPE_CREDITS, 19);
    // Quit has kind QUIT_GAME and no scene number, unlike the four buttons above.
    x.at(7) = Camp_Menu_Button(t, 4, -0.44f, QUIT_GAME);
    const int props[4][2] = {{front::scenery::TENT, 3}, {front::scenery::TREE, 4}, {front::scenery::SANDBAGS, 1},
                             {front::scenery::FLAG, 3}};
    const float prop_xy[4][2] = {{0.42f, -0.5f}, {-0.2f, -0.28f}, {-0.4f, -0.75f}, {0.0f, -0.34f}};
    // Four scenery pieces at sprites 8..11. For example, k=0 places the tent at (0.42, −0.5) with
    // last argument 3.
    for (int k = 0; k < 4; ++k)
        x.at(8 + k) = Front_Element(prop_xy[k][0], prop_xy[k][1], 0.45f, 0.45f, scenery, NON, props[k][0], props[k][1]);
    x.at(16) = Front_Element(0.55f, -0.62f, 0.3f, 0.3f, sergeant, NON, 1, 2);
    object hidden = Front_Element(0.3f, 0.7f, 0.04f, 0.04f, scenery, NON, front::scenery::LAMP, 0);
    // Alpha 0 keeps the sprite invisible while it still holds index 17.
    hidden.alpha = 0;
    x.at(17) = hidden;
    // The FE_VERSION element at the bottom-left corner, on the version texture.
    x.at(18) = Front_Element(-0.98f, -0.74f, 0.3f, 0.075f, version, FE_VERSION, 0, 0);
    x.at(19) = Front_Element(0.76f, -0.68f, 0.2f, 0.2f, dog, NON, 0, 2);
    x.write_to(s);
    return Write_Scene(root, s);
}

// ---- Network menu 0/22 --------------------------------------------------------------------
// 13 the address box the typed address is drawn on.
bool Write_Network_Menu(const std::string& root) {
    // Network menu. Like file select, it must end with the message boxes at slot 14.
    Scene s(0, 22);
    s.music = music_track::TITLE;
    Base_Textures(s);
    int board = s.texture(TEX_PLAIN, BG_BOARD);
    int captions = s.texture(TEX_SHEET, CAPTIONS);
    int field = s.texture(TEX_SHEET, FIELD);
    int box = s.texture(TEX_PLAIN, ADDRESS_BOX);
    int host = s.texture(TEX_SHEET, BTN_HOST);
    int join = s.texture(TEX_SHEET, BTN_JOIN);
    int launch = s.texture(TEX_SHEET, BTN_LAUNCH);
    int save = s.texture(TEX_SHEET, BTN_ADDRESS);
    int back = s.texture(TEX_SHEET, BTN_BACK);
    int scenery = s.texture(TEX_SHEET, front::SCENERY);
    // Pads after the scenery texture so HUD_BOXES comes out at 14; otherwise the scene is not
    // written.
    Fill_To(s, 14);
    if (s.texture(TEX_SHEET, HUD_BOXES) != 14) return false;

    Indexed x;
    x.at(0) = Front_Backdrop(board);
    x.at(1) = Caption(captions, caption::NETWORK, -0.3f, 0.56f);
    x.at(2) = Caption(captions, caption::ADDRESS, -0.5f, 0.34f);
    x.at(3) = Caption(captions, caption::HOST_OR_JOIN, -0.5f, -0.14f);
    x.at(4) = Button(-0.5f, -0.3f, host, FE_HOST, 0.4f, 0.1f);
    x.at(5) = Button(0.1f, -0.3f, join, FE_JOIN, 0.4f, 0.1f);
    x.at(6) = Button(0.5f, -0.63f, launch, FE_LAUNCH, 0.42f, 0.1f);
    // FE_CREATE here sits beside the address field and uses the address-saving picture.
    x.at(7) = Button(0.54f, 0.13f, save, FE_CREATE, 0.4f, 0.1f);
    x.at(8) = Scene_Button(-0.95f, -0.63f, back, FE_BACK, 1);
    // The field lies inside the box; the address is drawn at the box's
    // corner + (0.14, 0.07).
    x.at(9) = Button(-0.45f, 0.13f, field, FE_TEXT, 0.9f, 0.14f);
    // Two scenery props, crates and sandbags, on either side of the host and join buttons.
    x.at(10) = Front_Element(-0.98f, -0.1f, 0.4f, 0.4f, scenery, NON, front::scenery::CRATES, 4);
    x.at(11) = Front_Element(0.62f, -0.25f, 0.35f, 0.35f, scenery, NON, front::scenery::SANDBAGS, 4);
    // The address box is sprite 13, as the comment above the function gives.
    x.at(13) = Front_Element(-0.5f, 0.1f, 1.0f, 0.2f, box, NON, 0, 3);
    x.write_to(s);
    return Write_Scene(root, s);
}

// ---- Transition 0/4 -----------------------------------------------------------------------
// 2 the soldier, 4 and 5 the boats that sail off, 6 and 7 the sea.
bool Write_Transition(const std::string& root) {
    // Transition. It never sets music, unlike the menus, so the scene keeps whatever default Scene
    // gives.
    Scene s(0, 4);
    Base_Textures(s);
    int beach = s.texture(TEX_PLAIN, BG_BEACH);
    int captions = s.texture(TEX_SHEET, CAPTIONS);
    int figure = s.texture(TEX_SHEET, front::FIGURE);
    int boat = s.texture(TEX_SHEET, BOAT);
    int waves = s.texture(TEX_SHEET, WAVES);
    int scenery = s.texture(TEX_SHEET, front::SCENERY);
    Indexed x;
    x.at(0) = Front_Backdrop(beach);
    x.at(1) = Caption(captions, caption::LANDING, -0.3f, 0.56f);
    x.at(2) = Front_Element(-0.2f, -0.55f, 0.3f, 0.3f, figure, FE_DUCK, 3, 1);
    x.at(3) = Front_Element(0.5f, -0.7f, 0.4f, 0.4f, scenery, NON, front::scenery::SANDBAGS, 2);
    // Two boats of different sizes share one texture; the smaller one sits nearer the middle.
    x.at(4) = Front_Element(-0.9f, 0.0f, 0.4f, 0.2f, boat, NON, 0, 3);
    x.at(5) = Front_Element(-0.4f, 0.05f, 0.3f, 0.15f, boat, NON, 0, 3);
    // Two 1.2-wide wave strips placed edge to edge, from −1.2 to 0 and from 0 to 1.2. This covers
    // more than the visible width.
    x.at(6) = Front_Element(-1.2f, -0.1f, 1.2f, 0.12f, waves, NON, 0, 2);
    x.at(7) = Front_Element(0.0f, -0.1f, 1.2f, 0.12f, waves, NON, 0, 2);
    x.write_to(s);
    return Write_Scene(root, s);
}

// ---- Timed screens 0/9, 0/11, 0/12 ---------------------------------------------------------
// 2 a soldier marching right (0/11 and 0/12 move him).
bool Write_Timed(const std::string& root, int number, int caption_row, const char* backdrop) {
    // Shared by three timed screens, which differ only in number, caption row and backdrop.
    Scene s(0, number);
    Base_Textures(s);
    int bg = s.texture(TEX_PLAIN, backdrop);
    int captions = s.texture(TEX_SHEET, CAPTIONS);
    int figure = s.texture(TEX_SHEET, front::FIGURE);
    Indexed x;
    x.at(0) = Front_Backdrop(bg);
    x.at(1) = Caption(captions, caption_row, -0.4f, 0.3f, 0.8f, 0.14f);
    // The soldier starts near the left edge on frame 0 of the figure sheet.
    x.at(2) = Front_Element(-0.9f, -0.45f, 0.3f, 0.3f, figure, FE_DUCK, 0, 1);
    x.write_to(s);
    return Write_Scene(root, s);
}

// ---- Scrolling credits 0/19, 0/20 ----------------------------------------------------------
bool Write_Credits(const std::string& root) {
    // First credits page. Both pages are built before either is written.
    Scene a(0, 19);
    a.music = music_track::TITLE;
    Base_Textures(a);
    int sky = a.texture(TEX_PLAIN, BG_SKY);
    int captions = a.texture(TEX_SHEET, CAPTIONS);
    int cloud = a.texture(TEX_SPRITE, front::CLOUD);
    int bird = a.texture(TEX_SHEET, front::BIRD);
    int next = a.texture(TEX_SHEET, BTN_NEXT);
    int back = a.texture(TEX_SHEET, BTN_BACK);
    Indexed x;
    x.at(0) = Front_Backdrop(sky);
    x.at(1) = Caption(captions, caption::CREDITS, -0.3f, 0.52f);
    x.at(2) = Caption(captions, caption::CREDITS_ART, -0.5f, 0.1f, 1.0f, 0.12f);
    // The cloud starts at x −1.1, partly off the left edge.
    x.at(3) = Front_Element(-1.1f, 0.3f, 0.6f, 0.3f, cloud, NON, 0, 4);   // drifts right
    x.at(4) = Front_Element(-1.0f, -0.2f, 0.08f, 0.08f, bird, NON, 0, 3);  // flies right
    // Opens page 0/20 with the credits target.
    x.at(5) = Scene_Button(0.6f, -0.62f, next, FE_START, 20, button_target::TYPE_CREDITS);
    x.at(6) = Scene_Button(-0.95f, -0.62f, back, FE_BACK, 1);
    x.write_to(a);

    // Second credits page, on the night backdrop with its own texture list, so its indices are
    // separate from page one's.
    Scene b(0, 20);
    b.music = music_track::TITLE;
    Base_Textures(b);
    int night = b.texture(TEX_PLAIN, BG_NIGHT);
    int captions_b = b.texture(TEX_SHEET, CAPTIONS);
    int figure = b.texture(TEX_SHEET, front::FIGURE);
    int cloud_b = b.texture(TEX_SPRITE, front::CLOUD);
    int menu = b.texture(TEX_SHEET, BTN_MENU);
    Indexed y;
    y.at(0) = Front_Backdrop(night);
    y.at(1) = Caption(captions_b, caption::CREDITS_CODE, -0.5f, 0.3f, 1.0f, 0.12f);
    // Marches left: the walking row faces right, so the sprite is mirrored.
    y.at(2) = Front_Element(1.0f, -0.5f, 0.3f, 0.3f, figure, FE_FLIP, 0, 2);
    // The second cloud starts at 0.8 and reaches past the right edge.
    y.at(3) = Front_Element(0.8f, 0.45f, 0.6f, 0.3f, cloud_b, NON, 0, 4);
    y.at(4) = Caption(captions_b, caption::THANKS, -0.5f, 0.05f, 1.0f, 0.12f);
    y.at(5) = Scene_Button(-0.95f, -0.62f, menu, FE_BACK, 1);
    // On from the last page of credits: the numbered pages of episode 4 (a
    // request for 4/0 opens 4/1; after 4/6 the menu), or the closing thanks
    // that end the program.
    y.at(6) = Scene_Button(0.6f, -0.62f, b.texture(TEX_SHEET, BTN_PAGES), FE_START, 0, button_target::TYPE_CREDITS);
    // Sector 4 gives the episode for the numbered pages, with scene 0 as the request.
    y.at(6).sector = 4;
    // The farewell button has kind SECRET and scene 39, and linked_sprite 1.
    y.at(7) = Scene_Button(-0.16f, -0.62f, b.texture(TEX_SHEET, BTN_FAREWELL), SECRET, 39);
    y.at(7).linked_sprite = 1;
    y.write_to(b);
    // Page 0/19 is written first. If it fails, 0/20 is not written.
    return Write_Scene(root, a) && Write_Scene(root, b);
}

// Writes every scene in order, stopping at the first failure through &&. Three Write_Timed calls
// cover 0/9 (dismissed, night), 0/11 (dismissed, sky) and 0/12 (act four, beach).
bool Write_Menu_Scenes(const std::string& root) {
    return Write_File_Select(root) && Write_New_Game(root) && Write_Video_Options(root) &&
           Write_Second_Menu(root) && Write_Network_Menu(root) && Write_Transition(root) &&
           Write_Timed(root, 9, caption::DISMISSED, BG_NIGHT) && Write_Timed(root, 11, caption::DISMISSED, BG_SKY) &&
           Write_Timed(root, 12, caption::ACT_FOUR, BG_BEACH) && Write_Credits(root);
}

// A namespace-scope object, so it is constructed during static initialisation, before main runs.
Gen_Register reg("menu scenes", 51, Write_Menu_Scenes);
}  // namespace
