// The camp shop (episode 1 scene 7) and the upgrade station (scene 30): the
// tab and row buttons, the scroll bar, the picture board with an item
// picture per row kind and an idle picture per tab, the upgrade markers, the
// confirmation panel's questions, and the scenes placing them at the
// indices the shop screen addresses.
#include <string>
#include <vector>

#include "tools/gen/gen.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_font.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_items.h"
#include "tools/gen/gen_scene.h"

namespace {

constexpr const char* SHOP_BG = "data/camp/shop_bg";
constexpr const char* TUNE_BG = "data/camp/tune_bg";
constexpr const char* TAB_BUTTONS[4] = {"data/camp/shop_buy", "data/camp/shop_return", "data/camp/shop_sell",
                                        "data/camp/shop_upgrade"};
constexpr const char* BANNER = "data/camp/shop_banner";    // 0 Buy, 1 Sell, 2 Upgrade
constexpr const char* ROW = "data/camp/shop_row";          // 0 hovered, 1 marked, 2 normal, 3 marked and hovered
constexpr const char* ARROWS = "data/camp/shop_arrows";    // 0 up, 1 down, 2 thumb, 3 stop
constexpr const char* BACK = "data/camp/shop_back";
constexpr const char* PICTURES = "data/camp/shop_pictures";  // 1..29 items, 22..24 the tabs' idle pictures
constexpr const char* MARKER = "data/camp/shop_marker";
constexpr const char* PLAQUE = "data/camp/shop_plaque";
// The panel's sheet takes the message box slot in these two scenes:
// 0 confirm a purchase, 6 confirm a sale, 7 inventory full, 8 not enough gold.
constexpr const char* PANEL = "data/camp/shop_panel";

constexpr Rgb CREAM = {246, 238, 214}, INK = {40, 30, 20}, WOOD = {120, 82, 46}, DARK_WOOD = {70, 46, 26};
constexpr Rgb BRASS = {214, 170, 70};

bool Button_Sheet(const std::string& root, const char* name, const std::string& caption, Rgb fill) {
    Sheet sh(1, 2, 256, 64);
    Label_Sheet_Row(sh, 0, 1, 500, caption, fill, CREAM, false, false);
    Label_Sheet_Row(sh, 1, 1, 500, caption, fill, CREAM, true, false);
    return Write_Sheet(root, name, sh);
}

bool Banner(const std::string& root) {
    Sheet sh(1, 4, 256, 64);
    const char* words[3] = {"BUY", "SELL", "UPGRADE"};
    const Rgb fill[3] = {{60, 110, 60}, {130, 80, 40}, {60, 80, 130}};
    for (int k = 0; k < 3; ++k)
        sh.draw_one(k, 500, [&](const Canvas& c) {
            Rect(c, 0, 0, c.w - 1, c.h - 1, INK);
            Rect(c, 3, 3, c.w - 4, c.h - 4, fill[k]);
            Text_Box(c, 10, 6, c.w - 11, c.h - 7, words[k], CREAM);
        });
    return Write_Sheet(root, BANNER, sh);
}

// A row's backing: a dark strip the list's letters read on, lit when
// hovered, greyed and struck when sold or not available.
bool Row_Sheet(const std::string& root) {
    Sheet sh(1, 4, 256, 32);
    const Rgb fill[4] = {{150, 104, 50}, {74, 70, 66}, {92, 66, 40}, {110, 96, 80}};
    for (int k = 0; k < 4; ++k)
        sh.draw_one(k, 500, [&](const Canvas& c) {
            const Rgb body = Readable_Under(fill[k], FONT_INK);
            Rect(c, 0, 0, c.w - 1, c.h - 1, k == 0 || k == 3 ? BRASS : Shade(body, 0.6f));
            Rect(c, 2, 2, c.w - 3, c.h - 3, body);
            if (k == 1 || k == 3) Line(c, 8, c.h / 2.0f, c.w - 9.0f, c.h / 2.0f, 2, {150, 140, 130});
        });
    return Write_Sheet(root, ROW, sh);
}

bool Arrow_Sheet(const std::string& root) {
    Sheet sh(2, 2, 64, 64);
    auto arrow = [](const Canvas& c, bool up) {
        Ellipse(c, 32, 32, 30, 30, DARK_WOOD);
        Ellipse(c, 32, 32, 26, 26, BRASS);
        if (up) Poly(c, {32, 12, 52, 44, 12, 44}, INK);
        else Poly(c, {12, 20, 52, 20, 32, 52}, INK);
    };
    sh.draw_one(0, 500, [&](const Canvas& c) { arrow(c, true); });
    sh.draw_one(1, 500, [&](const Canvas& c) { arrow(c, false); });
    sh.draw_one(2, 500, [](const Canvas& c) {
        Rect(c, 8, 8, 55, 55, INK);
        Rect(c, 12, 12, 51, 51, {220, 200, 150});
    });
    sh.draw_one(3, 500, [](const Canvas& c) { Rect(c, 24, 28, 40, 36, DARK_WOOD); });
    return Write_Sheet(root, ARROWS, sh);
}

// The idle pictures: a shopkeeper's counter with the tab's sign.
void Idle_Picture(const Canvas& c, const char* sign, Rgb col) {
    Gradient(c, 0, 0, c.w - 1, c.h - 1, {90, 70, 50}, {50, 36, 24});
    Rect(c, 8, c.h * 0.62f, c.w - 9, c.h - 9, WOOD);
    Ellipse(c, c.w / 2.0f, c.h * 0.34f, 22, 24, {220, 180, 140});  // the keeper's head
    Rect(c, c.w / 2.0f - 26, c.h * 0.46f, c.w / 2.0f + 26, c.h * 0.62f, col);
    Text_Box(c, 12, c.h * 0.7f, c.w - 13, c.h - 14, sign, CREAM);
}

bool Picture_Sheet(const std::string& root) {
    Sheet sh(8, 4, 128, 128);
    struct pic {
        int row;
        Item_Pic pic;
        int n;
    };
    // The rows the stock and the lists name.
    const pic items[] = {
        {1, PIC_PISTOL, 0},      {2, PIC_SHOTGUN, 0},   {3, PIC_MACHINE_GUN, 0}, {4, PIC_PISTOL, 1},
        {5, PIC_RIFLE, 0},       {6, PIC_WATCH, 1},     {7, PIC_WATCH, 0},       {8, PIC_WATCH, 2},
        {9, PIC_CARD, 0},        {10, PIC_SHELLS, 2},   {11, PIC_MG_AMMO, 2},    {12, PIC_PISTOL_AMMO, 2},
        {13, PIC_RIFLE_AMMO, 2}, {14, PIC_GRENADE, 0},  {15, PIC_VALUABLE, 9},   {16, PIC_CROWN, 0},
        {17, PIC_VALUABLE, 3},   {18, PIC_VALUABLE, 0}, {19, PIC_VALUABLE, 6},   {20, PIC_SACK, 0},
        {21, PIC_HEALTH_KIT, 0}, {25, PIC_PISTOL, 3},   {26, PIC_HELMET, 0},     {27, PIC_BOXERS, 0},
        {28, PIC_HELMET, 2},     {29, PIC_SHOTGUN, 1},
    };
    sh.draw_one(0, 500, [](const Canvas& c) { Gradient(c, 0, 0, c.w - 1, c.h - 1, {90, 70, 50}, {50, 36, 24}); });
    for (const pic& p : items)
        sh.draw_one(p.row, 500, [&](const Canvas& c) {
            Gradient(c, 0, 0, c.w - 1, c.h - 1, {236, 226, 200}, {200, 186, 150});
            Canvas inner(*c.img, c.ox + 8, c.oy + 8, c.w - 16, c.h - 16);
            Draw_Item(inner, p.pic, p.n);
        });
    const char* signs[3] = {"Buy", "Sell", "Upgrade"};
    const Rgb cols[3] = {{60, 110, 60}, {130, 80, 40}, {60, 80, 130}};
    for (int k = 0; k < 3; ++k)
        sh.draw_one(22 + k, 500, [&](const Canvas& c) { Idle_Picture(c, signs[k], cols[k]); });
    sh.fill_missing(30);
    return Write_Sheet(root, PICTURES, sh);
}

bool Marker_Sheet(const std::string& root) {
    Sheet sh(2, 1, 32, 32);
    sh.draw_frames(0, 2, 300, [](const Canvas& c, int f) {
        Poly(c, {4, 6, 28, 16, 4, 26}, f ? Rgb{250, 220, 90} : Rgb{200, 150, 40});
    });
    return Write_Sheet(root, MARKER, sh);
}

void Panel_Box(const Canvas& c, const std::string& title, const std::string& line, Rgb band) {
    Rect(c, 0, 0, c.w - 1, c.h - 1, {20, 18, 14});
    Rect(c, 4, 4, c.w - 5, c.h - 5, {230, 218, 186});
    Rect(c, 4, 4, c.w - 5, 12, band);
    if (!title.empty()) Text_Box(c, 16, 16, c.w - 17, 52, title, {70, 40, 20}, 3, false, true);
    if (!line.empty()) Text_Box(c, 16, 56, c.w - 17, 80, line, {60, 50, 40}, 1, false, true);
}

bool Panel_Sheet(const std::string& root) {
    Sheet sh(2, 8, 256, 128);
    const Rgb green = {60, 130, 60}, red = {160, 50, 40}, brown = {130, 80, 40};
    sh.draw_one(0, 500, [&](const Canvas& c) { Panel_Box(c, "Buy this?", "The price is taken from your gold.", green); });
    sh.draw_one(6, 500, [&](const Canvas& c) { Panel_Box(c, "Sell this?", "It is gone once sold.", brown); });
    sh.draw_one(7, 500, [&](const Canvas& c) { Panel_Box(c, "Inventory full", "Make room, nothing was paid.", red); });
    sh.draw_one(8, 500, [&](const Canvas& c) { Panel_Box(c, "Not enough gold", "Sell something first.", red); });
    sh.draw_one(9, 500, [&](const Canvas& c) { Panel_Box(c, "", "", brown); });
    sh.fill_missing(10);  // the rows other screens use show a plain box
    sh.anim(1, {4});
    sh.anim(2, {4});
    return Write_Sheet(root, PANEL, sh);
}

// Where the backdrop's title stands, in its picture's pixels.
constexpr struct {
    float x0, y0, x1, y1;
} TITLE_PX = {200, 272, 420, 306};
constexpr const char *SHOP_TITLE = "Camp shop", *TUNE_TITLE = "Armourer";

bool Backdrop(const std::string& root, const char* name, Rgb top, Rgb bottom, const char* title) {
    Image img(512, 320);
    Canvas c(img);
    Gradient(c, 0, 0, 511, 319, top, bottom);
    Speckle(c, 0, 0, 511, 319, 700, Shade(bottom, 0.8f), 77);
    // Shelves behind the counter.
    for (int k = 0; k < 3; ++k) Rect(c, 0, 60 + k * 70, 511, 66 + k * 70, DARK_WOOD);
    Page_Frame(c, BRASS);
    Text_Box(c, TITLE_PX.x0, TITLE_PX.y0, TITLE_PX.x1, TITLE_PX.y1, title, CREAM);
    return Write_Picture(root, name, img);
}

bool Plaque(const std::string& root) {
    Sheet sh(1, 1, 256, 64);
    sh.draw_one(0, 500, [](const Canvas& c) {
        Rect(c, 0, 0, c.w - 1, c.h - 1, DARK_WOOD);
        Rect(c, 4, 4, c.w - 5, c.h - 5, {60, 44, 30});
        Frame(c, 6, 6, c.w - 7, c.h - 7, 2, BRASS);
    });
    return Write_Sheet(root, PLAQUE, sh);
}

bool Write_Shop_Art(const std::string& root) {
    const char* captions[4] = {"Buy", "Return", "Sell", "Upgrade"};
    const Rgb fills[4] = {{60, 110, 60}, {120, 112, 70}, {130, 80, 40}, {60, 80, 130}};
    for (int k = 0; k < 4; ++k)
        if (!Button_Sheet(root, TAB_BUTTONS[k], captions[k], fills[k])) return false;
    return Button_Sheet(root, BACK, "Back", {120, 112, 70}) && Banner(root) && Row_Sheet(root) &&
           Arrow_Sheet(root) && Picture_Sheet(root) && Marker_Sheet(root) && Panel_Sheet(root) && Plaque(root) &&
           Backdrop(root, SHOP_BG, {150, 120, 80}, {90, 66, 40}, SHOP_TITLE) &&
           Backdrop(root, TUNE_BG, {110, 110, 120}, {60, 60, 70}, TUNE_TITLE);
}

// ---- The two scenes ----------------------------------------------------------------
object Element(float x, float y, float w, float h, int texture, int anim = 0, int priority = 1) {
    return Front_Element(x, y, w, h, texture, frontend_kind::NON, anim, priority);
}

// Where row k of the list stands: the list's text starts one line below
// y 0.55 and steps 0.098 a line; each row is centred on its line.
constexpr float ROW_X = -0.2f, ROW_W = 1.05f, ROW_H = 0.086f, MARKER_SIZE = 0.05f;
float Row_Y(int k) { return 0.55f - 0.098f * (k + 1) - ROW_H / 2; }

bool Write_Shop_Scene(const std::string& root, int number, const char* backdrop) {
    Scene s(1, number);
    s.mode = game_mode_code::front;
    s.music = music_track::CAMP;
    Base_Textures(s);
    s.textures[SLOT_BUBBLE].second = PANEL;  // the panel's questions
    // The screen writes its tooltips with the sheet in slot 2: the glyphs.
    s.textures[SLOT_FX] = s.textures[SLOT_FONT];
    const int bg = s.texture(TEX_PLAIN, backdrop);
    int tab[4];
    for (int k = 0; k < 4; ++k) tab[k] = s.texture(TEX_SHEET, TAB_BUTTONS[k]);
    const int banner = s.texture(TEX_SHEET, BANNER), row = s.texture(TEX_SHEET, ROW);
    const int arrows = s.texture(TEX_SHEET, ARROWS), back = s.texture(TEX_SHEET, BACK);
    const int pictures = s.texture(TEX_SHEET, PICTURES), marker = s.texture(TEX_SHEET, MARKER);
    const int plaque = s.texture(TEX_SHEET, PLAQUE);

    std::vector<object> v(26);
    v[0] = Element(-0.95f, 0.6f, 0.25f, 0.08f, tab[0]);                   // Buy
    v[1] = Element(0.53f, 0.58f, 0.42f, 0.12f, plaque, 0, 3);             // behind the gold
    v[2] = Element(-0.95f, -0.68f, 0.35f, 0.09f, tab[1]);                 // Return
    v[3] = Element(-0.68f, 0.6f, 0.25f, 0.08f, tab[2]);                   // Sell
    v[4] = Element(-0.41f, 0.6f, 0.25f, 0.08f, tab[3]);                   // Upgrade
    v[4].grab_switch = true;
    v[5] = Element(-0.95f, 0.07f, 0.62f, 0.46f, plaque, 0, 3);            // the picture's frame
    v[6] = Element(-0.1f, 0.6f, 0.5f, 0.1f, banner);                      // tab banner
    for (int k = 0; k < 8; ++k) v[(size_t)(7 + k)] = Element(ROW_X, Row_Y(k), ROW_W, ROW_H, row, 2, 2);
    v[15] = Element(0.875f, -0.32f, 0.07f, 0.07f, arrows, 1);             // scroll down
    v[15].grab_switch = true;
    v[16] = Element(0.875f, 0.45f, 0.07f, 0.07f, arrows, 0);              // scroll up
    v[16].grab_switch = true;
    v[17] = Element(0.88f, -0.22f, 0.06f, 0.03f, arrows, 3, 3);           // the thumb's lower stop
    v[18] = Element(0.88f, 0.38f, 0.06f, 0.06f, arrows, 2);               // thumb
    v[19] = Element(0.55f, -0.45f, 0.3f, 0.08f, back);                    // back from an upgrade page
    v[19].alpha = 0;
    v[20] = Element(-0.92f, 0.1f, 0.56f, 0.4f, pictures, 22);             // picture board
    for (int k = 0; k < 4; ++k) {
        v[(size_t)(21 + k)] = Element(-0.27f, Row_Y(k) + (ROW_H - MARKER_SIZE) / 2, MARKER_SIZE, MARKER_SIZE, marker, 0);
        v[(size_t)(21 + k)].alpha = 0;
    }
    v[25] = Front_Backdrop(bg);
    v.push_back(Painted_Title(v[25], 512, 320, TITLE_PX.x0, TITLE_PX.y0, TITLE_PX.x1, TITLE_PX.y1,
                              std::string(backdrop) == SHOP_BG ? SHOP_TITLE : TUNE_TITLE));
    for (const object& o : v) s.add(o);
    return Write_Scene(root, s);
}

bool Write_Shop_Scenes(const std::string& root) {
    return Write_Shop_Scene(root, 7, SHOP_BG) && Write_Shop_Scene(root, 30, TUNE_BG);
}

Gen_Register art("shop art", 23, Write_Shop_Art);
Gen_Register scenes("shop scenes", 53, Write_Shop_Scenes);

}  // namespace
