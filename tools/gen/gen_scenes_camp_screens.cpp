// The camp screens and pages: the tent (1/25) and the act-4 house (1/170),
// the card album (1/18) with its three card sheets, the tunnel board (1/31)
// with its page pictures, the statistics screen (1/52), the tent's
// statistics page (1/26), the level-up page (1/141) and the death screens
// of episode 0 (8, 14..17, 29..31). Sprite indices and texture slots are
// the ones the screens and scripts address.
#include <cmath>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "scripts/scripts.h"
#include "tools/gen/gen.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_hud.h"
#include "tools/gen/gen_scene.h"
#include "tools/gen/gen_talk.h"

namespace {

using frontend_kind::NON;

constexpr Rgb INK = {30, 24, 18}, CREAM = {246, 238, 214}, KHAKI = {120, 112, 70}, OLIVE = {86, 100, 56},
              GREY = {96, 96, 100}, RED = {150, 50, 40}, BLUE = {60, 80, 130}, GOLD = {220, 180, 60},
              BROWN = {110, 76, 44}, GREEN = {60, 140, 70};

// ---- Names of the pictures -------------------------------------------------------------
constexpr const char* TENT_INSIDE = "data/camp/tent_inside";
constexpr const char* HOUSE_INSIDE = "data/camp/house_inside";
constexpr const char* FURNITURE = "data/camp/furniture";  // animation k: the piece drawn by sprite k
constexpr const char* DOLL = "data/camp/doll";            // 0 lit, 1 in the dark
constexpr const char* LAMP = "data/camp/lamp";            // 0 on, 1 off
constexpr const char* WINDOW = "data/camp/window";        // 0 day, 1 night
constexpr const char* FIGURE = "data/camp/figure";        // 0 standing, 2 waking, 4 hurt
constexpr const char* STAR = "data/camp/star";            // animation 8 a sparkle
constexpr const char* BTN_LEAVE = "data/camp/btn_leave";
constexpr const char* ALBUM_BG = "data/camp/album_bg";
constexpr const char* ALBUM_PANEL = "data/camp/album_panel";  // behind the page buttons
constexpr const char* CARD_SHEETS[CARD_PAGES] = {"data/camp/cards_swim", "data/camp/cards_costume",
                                                 "data/camp/cards_under"};
constexpr const char* BTN_PAGE[CARD_PAGES] = {"data/camp/btn_swim", "data/camp/btn_costume_locked",
                                              "data/camp/btn_under"};
constexpr const char* BTN_COSTUME_OPEN = "data/camp/btn_costume";
constexpr const char* BTN_RETURN = "data/camp/btn_return";  // the medal box's
constexpr const char* BTN_BACK = "data/camp/btn_back_game";
constexpr const char* BTN_STATS = "data/camp/btn_statistics";
constexpr const char* TUNNEL_BG = "Data/gallery/tunnel_bg";  // the loader picks the page's picture
constexpr const char* TUNNEL_SIGNS = "data/camp/tunnel_signs";  // 0 closed, 1 open, 2 marker
constexpr const char* TUNNEL_BITS = "data/camp/tunnel_bits";    // 0 drop
constexpr const char* TUNNEL_LAMP = "data/camp/tunnel_lamp";    // 0 lamp on, 1 lamp off
constexpr const char* TUNNEL_PAGES[3] = {"data/camp/btn_beach", "data/camp/btn_village",
                                         "data/camp/btn_farmland"};
constexpr const char* TUNNEL_VILLAGE_OPEN = "data/camp/btn_village_open";
constexpr const char* STATS_BG = "data/camp/stats_bg";
constexpr const char* LEVELUP_BG = "data/camp/levelup_bg";
constexpr const char* POINTS = "data/camp/levelup_points";  // row k: k points
constexpr const char* ICON_LOCKED = "data/camp/icon_locked";
constexpr const char* DEATH_ART = "data/camp/death_art";  // the shapes of Death_Art

// ---- Small drawing helpers -------------------------------------------------------------
// Rows 0 idle, 1 hovered.
bool Button(const std::string& root, const char* name, const std::string& caption, Rgb fill) {
    Sheet sh(1, 2, 256, 64);
    Label_Sheet_Row(sh, 0, 1, 500, caption, fill, CREAM, false, false);
    Label_Sheet_Row(sh, 1, 1, 500, caption, fill, CREAM, true, false);
    return Write_Sheet(root, name, sh);
}

void Card_Face(const Canvas& c, Rgb back, const std::string& label, bool hover) {
    Rect(c, 2, 2, c.w - 3, c.h - 3, INK);
    Rect(c, 5, 5, c.w - 6, c.h - 6, back);
    if (hover) Frame(c, 3, 3, c.w - 4, c.h - 4, 2, GOLD);
    Text_Box(c, 8, 8, c.w - 9, c.h - 9, label, CREAM, 0, true);
}

// The screens' backdrops span 2.4 units across; a 4:3 or 5:4 window shows
// the middle two. Picture column of world x on such a backdrop w pixels wide.
float Backdrop_Px(float x, int w) { return (x + 1.2f) / 2.4f * (float)w; }

// A labelled picture on a plain background; the frame and the title keep to
// the middle two units. The title stands at the top, or at the bottom left
// on pages whose text columns start at the top.
struct px_box {
    float x0, y0, x1, y1;
};
constexpr int PAGE_W = 512, PAGE_H = 320;
constexpr const char *TENT_TITLE = "The tent", *HOUSE_TITLE = "The house", *ALBUM_TITLE = "Card album",
                      *STATS_TITLE = "Statistics", *LEVELUP_TITLE = "Level up";
px_box Title_Px(int w, int h, bool title_below) {
    const float left = Backdrop_Px(-page_frame::HALF_W, w);
    if (title_below) return {left + 12, (float)h * 0.84f, Backdrop_Px(0.0f, w), (float)h * 0.84f + 32};
    return {left + 12, 10, left + (float)w * 0.5f, 42};
}

Image Backdrop(int w, int h, Rgb top, Rgb bottom, const std::string& title, uint32_t seed,
               bool title_below = false) {
    Image img(w, h);
    Canvas c(img);
    Gradient(c, 0, 0, (float)w - 1, (float)h - 1, top, bottom);
    Speckle(c, 0, 0, (float)w - 1, (float)h - 1, w * h / 200, Shade(bottom, 0.85f), seed);
    Page_Frame(c, Shade(top, 0.6f));
    if (title.empty()) return img;
    const px_box t = Title_Px(w, h, title_below);
    Text_Box(c, t.x0, t.y0, t.x1, t.y1, title, CREAM);
    return img;
}

// The hidden box over the title Backdrop paints on a page's picture; with
// no title given, over the place of any of a page's titles.
object Page_Title(const object& backdrop, const std::string& title, bool title_below = false) {
    const px_box t = Title_Px(PAGE_W, PAGE_H, title_below);
    return Painted_Title(backdrop, PAGE_W, PAGE_H, t.x0, t.y0, t.x1, t.y1, title);
}

void Star_Shape(const Canvas& c, float cx, float cy, float r, Rgb col) {
    std::vector<float> xy;
    for (int k = 0; k < 10; ++k) {
        float a = -1.5707963f + (float)k * 3.14159265f / 5;
        float rr = k % 2 ? r * 0.45f : r;
        xy.push_back(cx + rr * std::cos(a));
        xy.push_back(cy + rr * std::sin(a));
    }
    Poly(c, xy, col);
}

object Element(float x, float y, float w, float h, int texture, int anim = 0, int priority = 2) {
    return Front_Element(x, y, w, h, texture, NON, anim, priority);
}

object Button_At(float x, float y, int texture) {
    object o = Element(x, y, 0.4f, 0.1f, texture, 0, 1);
    o.grab_switch = true;
    return o;
}

// Pads the texture list to slot with copies of filler.
void Pad_To(Scene& s, int slot, int kind, const char* filler) {
    while ((int)s.textures.size() < slot) s.texture(kind, filler);
}

// The message boxes the front end opens live in slot 14 of every front scene.
bool Boxes_At_14(Scene& s, const char* filler) {
    Pad_To(s, 14, TEX_SHEET, filler);
    return s.texture(TEX_SHEET, HUD_BOXES) == 14;
}

// ---- Tent art ----------------------------------------------------------------------------
struct piece_art {
    int sprite;
    const char* label;
    Rgb col;
};
const piece_art PIECES[] = {
    {4, "sock", {200, 190, 120}},   {12, "sock", {190, 170, 110}},   {14, "books", {170, 60, 60}},
    {15, "mags", {200, 80, 150}},   {16, "ashtray", {140, 140, 150}}, {17, "smoke", {200, 200, 200}},
    {18, "rug", {150, 40, 40}},     {19, "chair", {130, 90, 50}},    {20, "diary", {90, 60, 120}},
    {21, "golf", {80, 150, 80}},    {22, "painting", {200, 160, 60}}, {23, "plane", {80, 120, 200}},
    {24, "piggy", {240, 160, 180}}, {25, "skull", {230, 230, 210}},  {26, "flag", {60, 90, 200}},
    {27, "book", {40, 40, 40}},     {28, "spare", {0, 0, 0}},        {29, "roll", {245, 245, 245}},
    {30, "plate", {220, 220, 240}}, {31, "cup", {200, 120, 80}},     {32, "snuff", {150, 110, 60}},
    {33, "poster", {230, 90, 40}},
};

bool Tent_Art(const std::string& root) {
    Sheet furniture(8, 8, 64, 64);
    for (const piece_art& p : PIECES)
        furniture.draw_one(p.sprite, 500, [&](const Canvas& c) {
            Ellipse(c, 32, 30, 24, 20, INK);
            Ellipse(c, 32, 30, 21, 17, p.col);
            Text_Box(c, 4, 44, 59, 62, p.label, CREAM);
        });
    furniture.fill_missing(34);

    Sheet doll(2, 1, 64, 64);
    doll.draw_one(0, 500, [](const Canvas& c) {
        Ellipse(c, 32, 18, 10, 10, {170, 120, 80});
        Rect(c, 24, 28, 40, 54, {170, 120, 80});
        Line(c, 26, 20, 38, 30, 2, RED);  // a pin
    });
    doll.draw_one(1, 500, [](const Canvas& c) {
        Ellipse(c, 32, 18, 10, 10, {70, 50, 40});
        Rect(c, 24, 28, 40, 54, {70, 50, 40});
    });

    Sheet lamp(2, 1, 64, 64);
    for (int on = 1; on >= 0; --on)
        lamp.draw_one(on ? 0 : 1, 500, [&](const Canvas& c) {
            if (on) Ellipse(c, 32, 30, 26, 26, {250, 230, 140});
            Rect(c, 24, 16, 40, 50, INK);
            Rect(c, 27, 19, 37, 47, on ? Rgb{255, 220, 90} : Rgb{60, 60, 50});
            Rect(c, 28, 8, 36, 14, GREY);
        });

    Sheet window(2, 1, 96, 64);
    window.draw_one(0, 500, [](const Canvas& c) {
        Rect(c, 0, 0, c.w - 1, c.h - 1, BROWN);
        Gradient(c, 6, 6, (float)c.w - 7, (float)c.h - 7, {120, 180, 240}, {200, 230, 250});
        Ellipse(c, 70, 20, 9, 9, {250, 220, 80});
    });
    window.draw_one(1, 500, [](const Canvas& c) {
        Rect(c, 0, 0, c.w - 1, c.h - 1, BROWN);
        Gradient(c, 6, 6, (float)c.w - 7, (float)c.h - 7, {10, 14, 40}, {30, 30, 70});
        Ellipse(c, 26, 20, 7, 7, {230, 230, 210});
        for (int k = 0; k < 6; ++k) Rect(c, 40 + k * 7, 12 + (k * 13) % 30, 41 + k * 7, 13 + (k * 13) % 30, CREAM);
    });

    // The player's figure: 0 standing, 2 waking on the cot, 4 hurt.
    Sheet figure(4, 2, 64, 96);
    auto body = [](const Canvas& c, bool lying, bool hurt) {
        const Rgb skin = {230, 190, 150}, coat = {90, 110, 60};
        if (lying) {
            Rect(c, 6, 62, 58, 78, coat);
            Ellipse(c, 12, 60, 8, 8, skin);
            return;
        }
        Ellipse(c, 32, 18, 11, 11, skin);
        Rect(c, 20, 30, 44, 66, coat);
        Rect(c, 22, 66, 30, 92, {60, 60, 40});
        Rect(c, 34, 66, 42, 92, {60, 60, 40});
        Ellipse(c, 36, 16, 3, 3, INK);  // the eye shows he faces right
        if (hurt) {
            Rect(c, 20, 10, 44, 14, CREAM);  // the bandage
            Rect(c, 24, 40, 40, 46, RED);
        }
    };
    figure.draw_one(0, 500, [&](const Canvas& c) { body(c, false, false); });
    figure.draw_frames(2, 2, 700, [&](const Canvas& c, int f) { body(c, f == 0, false); });
    figure.draw_one(4, 500, [&](const Canvas& c) { body(c, false, true); });
    figure.fill_missing(5);

    Sheet star(4, 4, 32, 32);
    star.draw_one(8, 100, [](const Canvas& c) { Star_Shape(c, 16, 16, 14, {255, 240, 150}); });
    star.fill_missing(9);

    Image inside = Backdrop(PAGE_W, PAGE_H, {150, 130, 90}, {100, 84, 60}, TENT_TITLE, 25);
    Image house = Backdrop(PAGE_W, PAGE_H, {170, 150, 130}, {120, 96, 80}, HOUSE_TITLE, 170);
    return Write_Sheet(root, FURNITURE, furniture) && Write_Sheet(root, DOLL, doll) && Write_Sheet(root, LAMP, lamp) &&
           Write_Sheet(root, WINDOW, window) && Write_Sheet(root, FIGURE, figure) && Write_Sheet(root, STAR, star) &&
           Write_Picture(root, TENT_INSIDE, inside) && Write_Picture(root, HOUSE_INSIDE, house) &&
           Button(root, BTN_LEAVE, "Leave", KHAKI) && Button(root, "data/camp/tent_medals", "Medals", BLUE) &&
           Button(root, "data/camp/tent_bed", "Bed", BROWN) && Button(root, "data/camp/tent_stats", "Stats", OLIVE) &&
           Button(root, "data/camp/tent_bicycle", "Bicycle", RED) &&
           Button(root, "data/camp/tent_album", "Album", {150, 60, 120});
}

bool Write_Tent(const std::string& root, int number) {
    Scene s(1, number);
    s.music = music_track::CAMP;
    Base_Textures(s);
    const int bg = s.texture(TEX_PLAIN, number == TENT_SCENE ? TENT_INSIDE : HOUSE_INSIDE);
    const int furniture = s.texture(TEX_SHEET, FURNITURE);
    const int doll = s.texture(TEX_SHEET, DOLL);
    const int lamp = s.texture(TEX_SHEET, LAMP);
    const int window = s.texture(TEX_SHEET, WINDOW);
    const int figure = s.texture(TEX_SHEET, FIGURE);
    const int bars = s.texture(TEX_SHEET, HUD_BARS);
    const int leave = s.texture(TEX_SHEET, BTN_LEAVE);
    const int medals = s.texture(TEX_SHEET, "data/camp/tent_medals");
    if (!Boxes_At_14(s, FURNITURE)) return false;
    const int bed = s.texture(TEX_SHEET, "data/camp/tent_bed");
    const int stats = s.texture(TEX_SHEET, "data/camp/tent_stats");
    const int bicycle = s.texture(TEX_SHEET, "data/camp/tent_bicycle");
    const int album = s.texture(TEX_SHEET, "data/camp/tent_album");
    Pad_To(s, 39, TEX_SHEET, FURNITURE);
    if (s.texture(TEX_SHEET, STAR) != 39) return false;  // the sparkles of the flashing pictures

    Indexed x;
    x.at(0) = Front_Backdrop(bg);
    x.at(1) = Element(-0.95f, 0.05f, 0.14f, 0.14f, doll, 0, 3);
    x.at(3) = Element(-0.55f, 0.3f, 0.14f, 0.14f, lamp, 0, 3);  // the lantern and the lamp switch
    x.at(5) = Element(0.56f, 0.0f, 0.4f, 0.1f, medals, 0, 1);
    x.at(6) = Element(-0.3f, -0.5f, 0.4f, 0.1f, bed, 0, 1);
    x.at(6).grab_switch = true;
    x.at(7) = Element(0.56f, -0.15f, 0.4f, 0.1f, stats, 0, 1);
    x.at(7).grab_switch = true;
    x.at(8) = Element(-0.1f, 0.35f, 0.3f, 0.2f, window, 0, 3);
    // The figure, its bars and Leave move 0.2 right in the wide modes: they
    // stand that much left of the button column, inside the page's frame.
    x.at(10) = Element(0.1f, -0.35f, 0.2f, 0.3f, figure, 0, 2);
    x.at(11) = Element(0.12f, -0.45f, 0.16f, 0.04f, bars, 14, 1);  // under the figure, clear of the bed
    x.at(13) = Button_At(0.36f, -0.62f, leave);
    // Furniture stands around the tent's walls, inside its frame and off
    // the buttons: along the floor as far as Leave (where it stands in the
    // wide modes too), three on the back wall above the bed, one beside the
    // window and eleven along the top.
    const int spots[] = {4, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
    int k = 0;
    for (int i : spots) {
        float px = -0.95f + 0.174f * (float)(k % 11), py = k < 11 ? -0.7f : 0.54f;
        if (k >= 7 && k < 10) px = -0.6f + 0.2f * (float)(k - 7), py = -0.05f;
        if (k == 10) px = -0.35f, py = 0.3f;
        x.at(i) = Element(px, py, 0.16f, 0.16f, furniture, i, 3);
        ++k;
    }
    x.at(35) = Element(0.56f, 0.15f, 0.4f, 0.1f, bicycle, 0, 1);
    x.at(35).grab_switch = true;
    x.at(36) = Element(0.56f, 0.3f, 0.4f, 0.1f, album, 0, 1);
    x.at(37) = Spare();
    // The house's dog, that barks when clicked.
    if (number == HOUSE_SCENE) x.at(39) = Element(-0.75f, -0.45f, 0.3f, 0.25f, s.texture(TEX_SHEET, TALK_DOG), 0, 3);
    x.at(40) = Page_Title(x.at(0), number == TENT_SCENE ? TENT_TITLE : HOUSE_TITLE);
    x.write_to(s);
    return Write_Scene(root, s);
}

// ---- Card album ---------------------------------------------------------------------------
// Card sheet of a page: animation 0 an empty place, 2..13 the twelve cards.
bool Card_Sheet(const std::string& root, int page) {
    const Rgb back[CARD_PAGES] = {{40, 130, 170}, {150, 60, 120}, {170, 60, 70}};
    const char* theme[CARD_PAGES] = {"beach", "costume", "lace"};
    Sheet sh(4, 4, 64, 96);
    sh.draw_one(0, 500, [](const Canvas& c) {
        Rect(c, 2, 2, c.w - 3, c.h - 3, GREY);
        Rect(c, 6, 6, c.w - 7, c.h - 7, {70, 70, 74});
    });
    for (int slot = 0; slot < CARD_SLOTS; ++slot) {
        const int card = page * CARD_SLOTS + slot;
        char name[64];
        int length = 0;
        Card_Caption(card, 0, name, sizeof name, &length);
        std::string label = name;  // "CARD^NAME_(0)": the name alone
        label = label.substr(5, label.find("_(") - 5);
        sh.draw_one(Card_Owned_Anim(slot), 500, [&](const Canvas& c) {
            Card_Face(c, Mix(back[page], CREAM, 0.06f * (float)slot), "", false);
            Ellipse(c, 32, 34, 12, 14, {235, 200, 170});  // a portrait
            Rect(c, 20, 48, 44, 70, Shade(back[page], 0.6f));
            Text_Box(c, 6, 72, 57, 90, label, CREAM);
            Text_Box(c, 6, 4, 57, 16, theme[page], CREAM);
        });
    }
    sh.fill_missing(14);
    return Write_Sheet(root, CARD_SHEETS[page], sh);
}

bool Album_Art(const std::string& root) {
    for (int page = 0; page < CARD_PAGES; ++page)
        if (!Card_Sheet(root, page)) return false;
    Image panel(128, 128);
    Canvas c(panel);
    Gradient(c, 0, 0, 127, 127, {50, 36, 30}, {30, 22, 18});
    Frame(c, 2, 2, 125, 125, 3, GOLD);
    return Write_Picture(root, ALBUM_BG, Backdrop(PAGE_W, PAGE_H, {70, 50, 40}, {40, 28, 22}, ALBUM_TITLE, 18)) &&
           Write_Picture(root, ALBUM_PANEL, panel) &&
           Button(root, BTN_PAGE[0], "Swimsuit", {40, 130, 170}) &&
           Button(root, BTN_PAGE[1], "Costume - locked", GREY) &&
           Button(root, BTN_PAGE[2], "Underwear", {170, 60, 70}) &&
           Button(root, BTN_COSTUME_OPEN, "Costume", {150, 60, 120});
}

bool Write_Album(const std::string& root) {
    Scene s(1, 18);
    s.music = music_track::CAMP;
    Base_Textures(s);
    const int bg = s.texture(TEX_PLAIN, ALBUM_BG);
    const int back = s.texture(TEX_SHEET, BTN_RETURN);
    const int swim = s.texture(TEX_SHEET, BTN_PAGE[0]);
    Pad_To(s, CARD_SHEET_SLOT + 1, TEX_SHEET, BTN_PAGE[0]);
    for (int page = 0; page < CARD_PAGES; ++page)
        if (s.texture(TEX_SHEET, CARD_SHEETS[page]) != CARD_SHEET_SLOT + 1 + page) return false;
    const int costume = s.texture(TEX_SHEET, BTN_PAGE[1]);
    const int under = s.texture(TEX_SHEET, BTN_PAGE[2]);
    // The costume button's open look sits two slots after its locked one.
    if (s.texture(TEX_SHEET, BTN_COSTUME_OPEN) != costume + 2) return false;
    if (!Boxes_At_14(s, CARD_SHEETS[0])) return false;
    const int panel = s.texture(TEX_PLAIN, ALBUM_PANEL);

    Indexed x;
    x.at(0) = Front_Backdrop(bg);
    x.at(1) = Button_At(0.36f, -0.62f, back);  // 0.2 further right in the wide modes
    // Slots in four columns of three rows, left to right, top to bottom,
    // clear of the frame and of the title.
    for (int slot = 0; slot < CARD_SLOTS; ++slot) {
        const int row = slot / 4, column = slot % 4;
        x.at(Card_Slot_Sprite(slot)) =
            Element(-0.92f + 0.27f * (float)column, 0.17f - 0.35f * (float)row, 0.24f, 0.34f, CARD_SHEET_SLOT + 1);
    }
    x.at(15) = Element(-0.1f, -0.1f, 0.5f, 0.5f, bg, 0, 4);  // the panel the album keeps hidden
    x.at(15).alpha = 0;
    x.at(16) = Element(0.36f, 0.3f, 0.52f, 0.12f, swim, 0, 1);
    x.at(17) = Element(0.36f, 0.14f, 0.52f, 0.12f, costume, 0, 1);
    x.at(18) = Element(0.36f, -0.02f, 0.52f, 0.12f, under, 0, 1);
    x.at(19) = Element(0.3f, -0.12f, 0.62f, 0.6f, panel, 0, 4);
    x.at(19).alpha = 0;
    x.at(20) = Page_Title(x.at(0), ALBUM_TITLE);
    x.write_to(s);
    return Write_Scene(root, s);
}

// ---- Tunnels -------------------------------------------------------------------------------
// World x of the middle of destination k's sign (0..3), and of the left edge
// of the summer camp sign, which the board draws where its button stands.
float Tunnel_Sign_X(int k) { return -0.66f + 0.44f * (float)k; }
constexpr float CAMP_SIGN_X = 0.56f;

bool Tunnel_Art(const std::string& root) {
    const char* titles[3] = {"Beach tunnels", "Village tunnels", "Farmland tunnels"};
    const char* suffix[3] = {"", "2", "3"};
    for (int page = 1; page <= 3; ++page) {
        Image img = Backdrop(PAGE_W, PAGE_H, {60, 56, 50}, {30, 28, 26}, titles[page - 1], 31 + (uint32_t)page);
        Canvas c(img);
        // The four destinations' names under their signs, a word or two a
        // line as the board's captions break them, all in one size that
        // leaves a gap between neighbours.
        std::vector<std::string> lines[4];
        for (int k = 0; k < 4; ++k) {
            std::string name = Tunnel_Stop(page, 5 + k)->caption;
            for (char& ch : name)
                if (ch == '_') ch = ' ';
            for (size_t from = 0;;) {
                const size_t cut = name.find('^', from);
                lines[k].push_back(name.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
                if (cut == std::string::npos) break;
                from = cut + 1;
            }
        }
        constexpr float NAME_W = 78;
        int size = 20;
        for (bool fits = false; !fits && size > 8;) {
            fits = true;
            for (const auto& l : lines)
                for (const std::string& line : l) fits = fits && Text_Width(line, size) + 4 <= NAME_W;
            if (!fits) --size;
        }
        for (int k = 0; k < 4; ++k) {
            const float cx = Backdrop_Px(Tunnel_Sign_X(k), 512);
            for (size_t n = 0; n < lines[k].size(); ++n) {
                const float top = 198 + (float)n * (size + 4);
                Text_Box(c, cx - NAME_W / 2, top, cx + NAME_W / 2, top + size, lines[k][n], CREAM);
            }
        }
        // The summer camp sign is the board's own: the board hides its button
        // (sprite 4) and keeps only the button's box.
        const float x0 = Backdrop_Px(CAMP_SIGN_X, 512), x1 = Backdrop_Px(CAMP_SIGN_X + 0.4f, 512);
        Rect(c, x0, 271, x1, 292, OLIVE);
        Frame(c, x0, 271, x1, 292, 2, INK);
        Text_Box(c, x0 + 4, 273, x1 - 4, 290, "Summer camp", CREAM);
        if (!Write_Picture(root, std::string(TUNNEL_BG) + suffix[page - 1], img)) return false;
    }
    Sheet signs(4, 1, 64, 64);
    signs.draw_one(0, 500, [](const Canvas& c) {
        Ellipse(c, 32, 34, 26, 26, INK);
        Rect(c, 10, 26, 54, 42, {60, 40, 30});  // boarded up
    });
    signs.draw_frames(1, 2, 200, [](const Canvas& c, int f) {
        Ellipse(c, 32, 34, 26, 26, INK);
        Ellipse(c, 32, 34, 22 - 4 * f, 22 - 4 * f, {240, 200, 90});
    });
    signs.draw_one(2, 300, [](const Canvas& c) {
        Poly(c, {12, 8, 52, 8, 32, 50}, RED);  // the mission marker
    });
    Sheet bits(8, 1, 32, 32);
    bits.draw_frames(0, 3, 70, [](const Canvas& c, int f) { Ellipse(c, 16, 6 + 9 * f, 4, 6, {120, 170, 230}); });
    // The board plays the lamp's rows 0 (on) and 1 (off) on its own sheet.
    Sheet lamp(2, 1, 32, 32);
    lamp.draw_one(0, 500, [](const Canvas& c) {
        Ellipse(c, 16, 16, 14, 14, {250, 230, 140});
        Rect(c, 12, 8, 20, 26, {255, 220, 90});
    });
    lamp.draw_one(1, 500, [](const Canvas& c) { Rect(c, 12, 8, 20, 26, {60, 60, 50}); });
    return Write_Sheet(root, TUNNEL_SIGNS, signs) && Write_Sheet(root, TUNNEL_BITS, bits) &&
           Write_Sheet(root, TUNNEL_LAMP, lamp) &&
           Button(root, TUNNEL_PAGES[0], "Beach", {40, 130, 170}) &&
           Button(root, TUNNEL_PAGES[1], "Village - locked", GREY) &&
           Button(root, TUNNEL_PAGES[2], "Farmland", {150, 120, 50}) &&
           Button(root, TUNNEL_VILLAGE_OPEN, "Village", {130, 80, 60}) &&
           Button(root, "data/camp/btn_summer_camp", "Summer camp", OLIVE);
}

bool Write_Tunnels(const std::string& root) {
    Scene s(1, 31);
    s.music = music_track::CAMP;
    Base_Textures(s);
    const int bg = s.texture(TEX_PLAIN, TUNNEL_BG);
    const int signs = s.texture(TEX_SHEET, TUNNEL_SIGNS);
    const int bits = s.texture(TEX_SHEET, TUNNEL_BITS);
    const int camp = s.texture(TEX_SHEET, "data/camp/btn_summer_camp");
    const int beach = s.texture(TEX_SHEET, TUNNEL_PAGES[0]);
    const int village = s.texture(TEX_SHEET, TUNNEL_PAGES[1]);
    // Acts 2 and 3 give the village button the look two slots on.
    if (s.texture(TEX_SHEET, TUNNEL_PAGES[2]) != village + 1 || s.texture(TEX_SHEET, TUNNEL_VILLAGE_OPEN) != village + 2)
        return false;
    if (!Boxes_At_14(s, TUNNEL_SIGNS)) return false;
    const int lamp = s.texture(TEX_SHEET, TUNNEL_LAMP);

    Indexed x;
    x.at(0) = Front_Backdrop(bg);
    x.at(2) = Element(-0.96f, 0.3f, 0.14f, 0.14f, lamp, 0, 2);  // under the title
    x.at(3) = Element(-0.3f, 0.4f, 0.06f, 0.12f, bits, 0, 2);
    x.at(4) = Button_At(CAMP_SIGN_X, -0.62f, camp);
    for (int k = 0; k < 4; ++k) {
        const float cx = Tunnel_Sign_X(k);
        x.at(5 + k) = Element(cx - 0.12f, -0.05f, 0.24f, 0.24f, signs, 0, 2);
        if (k < 3) x.at(15 + k) = Element(cx - 0.06f, 0.22f, 0.12f, 0.12f, signs, 2, 1);
    }
    // The names painted under the signs, as hidden boxes the pointer passes
    // through: what the board shows there, for a caption to keep clear of.
    const int name_index[4] = {1, 9, 13, 14};
    for (int k = 0; k < 4; ++k) {
        object& name = x.at(name_index[k]) = Element(Tunnel_Sign_X(k) - 0.19f, -0.41f, 0.38f, 0.24f, bits, 0, 2);
        name.alpha = 0.0f;
        name.mouseover = true;
    }
    const int page_button[3] = {beach, village, village + 1};
    for (int k = 0; k < 3; ++k) x.at(10 + k) = Button_At(-0.96f + 0.44f * (float)k, -0.62f, page_button[k]);
    x.at(18) = Page_Title(x.at(0), "");  // each page has its own
    x.write_to(s);
    return Write_Scene(root, s);
}

// ---- Statistics pages ---------------------------------------------------------------------
bool Stats_Art(const std::string& root) {
    return Write_Picture(root, STATS_BG, Backdrop(PAGE_W, PAGE_H, {40, 60, 50}, {20, 30, 26}, STATS_TITLE, 52, true)) &&
           Button(root, BTN_BACK, "Back", KHAKI);
}

bool Write_Stats_Page(const std::string& root, int number, const char* button) {
    Scene s(1, number);
    s.music = music_track::CAMP;
    Base_Textures(s);
    const int bg = s.texture(TEX_PLAIN, STATS_BG);
    const int back = s.texture(TEX_SHEET, button);
    if (!Boxes_At_14(s, button)) return false;
    Indexed x;
    x.at(0) = Front_Backdrop(bg);
    x.at(1) = Button_At(0.36f, -0.62f, back);  // 0.2 further right in the wide modes
    x.at(1).grab_switch = true;
    x.at(2) = Page_Title(x.at(0), STATS_TITLE, true);
    x.write_to(s);
    return Write_Scene(root, s);
}

// ---- Level-up page -------------------------------------------------------------------------
// An icon sheet: row k shows the picture with k of three pips lit.
bool Icon_Sheet(const std::string& root, const std::string& name, const std::string& label, Rgb col) {
    Sheet sh(4, 1, 64, 64);
    for (int level = 0; level <= 3; ++level)
        sh.draw_one(level, 500, [&](const Canvas& c) {
            Rect(c, 2, 2, c.w - 3, c.h - 3, INK);
            Rect(c, 5, 5, c.w - 6, c.h - 6, col);
            Text_Box(c, 7, 8, 56, 40, label, CREAM);
            for (int p = 0; p < 3; ++p)
                Ellipse(c, 16 + 16 * (float)p, 50, 5, 5, p < level ? GOLD : Shade(col, 0.5f));
        });
    return Write_Sheet(root, name, sh);
}

struct icon_art {
    int slot;
    const char* label;
    Rgb col;
};
// Texture slots of the page's icons and the picture each shows.
const icon_art ICONS[] = {
    {16, "life", {170, 50, 60}},    {17, "fire", {200, 90, 30}},    {18, "aim", {90, 110, 150}},
    {19, "regen", {60, 150, 80}},   {20, "gas", {120, 160, 40}},    {21, "gold", {200, 160, 40}},
    {22, "exp", {120, 80, 170}},    {23, "kill", {140, 40, 40}},    {24, "dum", {100, 100, 110}},
    {25, "spare", {60, 60, 60}},    {26, "spare", {60, 60, 60}},    {27, "foot", {150, 110, 70}},
    {28, "head", {170, 80, 90}},    {29, "power", {210, 110, 60}},  {30, "rate", {80, 140, 170}},
};

std::string Icon_Name(int slot) { return "data/camp/icon" + std::to_string(slot); }

bool Levelup_Art(const std::string& root) {
    for (const icon_art& a : ICONS)
        if (!Icon_Sheet(root, Icon_Name(a.slot), a.label, a.col)) return false;
    Sheet locked(1, 1, 64, 64);
    locked.draw_one(0, 500, [](const Canvas& c) {
        Rect(c, 2, 2, c.w - 3, c.h - 3, INK);
        Rect(c, 5, 5, c.w - 6, c.h - 6, GREY);
        Rect(c, 20, 30, 44, 52, {60, 60, 64});  // a padlock
        Ring(c, 32, 28, 9, 3, {60, 60, 64});
    });
    locked.fill_missing(4);
    Sheet points(8, 4, 64, 64);
    for (int k = 0; k < LEVELUP_POINT_ROWS; ++k)
        points.draw_one(k, 500, [&](const Canvas& c) {
            Ellipse(c, 32, 32, 28, 28, k > 0 ? GOLD : GREY);
            Text_Box(c, 12, 14, 52, 50, std::to_string(k), INK, 0, false);
        });
    // Rows: 0 hero button, 1 hero button with points, 2 buddy, 3 buddy with
    // points, 4 hero badge, 5 buddy badge, 6 the experience bar.
    Sheet hero(1, 2, 256, 64), buddy(1, 2, 256, 64), badge(2, 1, 64, 64), bar(1, 1, 256, 16);
    Label_Sheet_Row(hero, 0, 1, 500, "Hero", KHAKI, CREAM, false, false);
    Label_Sheet_Row(hero, 1, 1, 500, "Hero - points!", GREEN, CREAM, false, false);
    Label_Sheet_Row(buddy, 0, 1, 500, "Buddy", KHAKI, CREAM, false, false);
    Label_Sheet_Row(buddy, 1, 1, 500, "Buddy - points!", GREEN, CREAM, false, false);
    for (int page = 0; page < 2; ++page)
        badge.draw_one(page, 500, [&](const Canvas& c) {
            Star_Shape(c, 32, 32, 28, page ? Rgb{150, 170, 200} : GOLD);
            Text_Box(c, 16, 24, 48, 42, page ? "B" : "H", INK, 0, false);
        });
    bar.draw_one(0, 500, [](const Canvas& c) { Gradient(c, 0, 0, (float)c.w - 1, (float)c.h - 1, {120, 200, 255}, BLUE); });
    return Write_Sheet(root, ICON_LOCKED, locked) && Write_Sheet(root, POINTS, points) &&
           Write_Sheet(root, "data/camp/levelup_hero", hero) && Write_Sheet(root, "data/camp/levelup_buddy", buddy) &&
           Write_Sheet(root, "data/camp/levelup_badge", badge) && Write_Sheet(root, "data/camp/levelup_bar", bar) &&
           Write_Picture(root, LEVELUP_BG, Backdrop(PAGE_W, PAGE_H, {50, 50, 70}, {24, 24, 36}, LEVELUP_TITLE, 141)) &&
           Button(root, BTN_BACK, "Back", KHAKI) && Button(root, BTN_STATS, "Statistics", KHAKI);
}

bool Write_Levelup(const std::string& root) {
    Scene s(1, 141);
    s.music = music_track::CAMP;
    Base_Textures(s);
    const int bg = s.texture(TEX_PLAIN, LEVELUP_BG);
    const int back = s.texture(TEX_SHEET, BTN_BACK);
    const int points = s.texture(TEX_SHEET, POINTS);
    const int hero = s.texture(TEX_SHEET, "data/camp/levelup_hero");
    if (s.texture(TEX_SHEET, ICON_LOCKED) != LEVELUP_LOCKED_SLOT) return false;
    const int buddy = s.texture(TEX_SHEET, "data/camp/levelup_buddy");
    const int badge = s.texture(TEX_SHEET, "data/camp/levelup_badge");
    const int bar = s.texture(TEX_SHEET, "data/camp/levelup_bar");
    if (!Boxes_At_14(s, ICON_LOCKED)) return false;
    Pad_To(s, 16, TEX_SHEET, ICON_LOCKED);
    for (const icon_art& a : ICONS)
        if (s.texture(TEX_SHEET, Icon_Name(a.slot)) != a.slot) return false;

    Indexed x;
    x.at(0) = Front_Backdrop(bg);
    x.at(1) = Button_At(0.36f, -0.62f, back);  // 0.2 further right in the wide modes
    // Three chains in rows: life 6, 9, 10; weapons 7, 11, 12; gallery and loot 8, 13, 14.
    const int chains[3][3] = {{6, 9, 10}, {7, 11, 12}, {8, 13, 14}};
    const int own[3][3] = {{16, 19, 23}, {17, 20, 24}, {18, 21, 22}};
    for (int row = 0; row < 3; ++row)
        for (int tier = 0; tier < 3; ++tier)
            x.at(chains[row][tier]) =
                Element(-0.9f + 0.3f * (float)tier, 0.3f - 0.3f * (float)row, 0.2f, 0.2f, own[row][tier], 0, 2);
    // The page's tabs move 0.2 left in the wide modes, up to the points and
    // the badge.
    x.at(15) = Element(0.15f, 0.3f, 0.16f, 0.16f, points, 0, 2);
    x.at(16) = Element(0.53f, 0.45f, 0.42f, 0.12f, hero, 0, 1);
    x.at(17) = Element(0.53f, 0.3f, 0.42f, 0.12f, buddy, 0, 1);
    x.at(18) = Element(0.15f, 0.05f, 0.16f, 0.16f, badge, 0, 2);
    x.at(19) = Element(-0.9f, -0.5f, 0.8f, 0.05f, bar, 0, 2);
    // The way to the statistics screen, which returns to the game itself.
    x.at(20) = Button_At(-0.12f, -0.62f, s.texture(TEX_SHEET, BTN_STATS));
    x.at(21) = Page_Title(x.at(0), LEVELUP_TITLE);
    x.write_to(s);
    return Write_Scene(root, s);
}

// ---- Death screens --------------------------------------------------------------------------
// Shapes of the death screens, one animation each: 0 a crate that slides,
// 6 a boat, 8 a bubble, 9 a door, 10 the door shut, 11 a slab, 13 the grave.
bool Death_Art(const std::string& root) {
    Sheet sh(4, 4, 64, 64);
    sh.draw_one(0, 500, [](const Canvas& c) { Rect(c, 8, 16, 56, 56, BROWN); Frame(c, 8, 16, 56, 56, 3, INK); });
    sh.draw_one(6, 500, [](const Canvas& c) { Poly(c, {2, 36, 62, 36, 52, 54, 12, 54}, BROWN); Rect(c, 30, 8, 33, 36, INK); });
    sh.draw_one(8, 500, [](const Canvas& c) { Ring(c, 32, 32, 12, 2, {180, 220, 250}); });
    sh.draw_one(9, 500, [](const Canvas& c) { Rect(c, 14, 4, 50, 62, {90, 90, 96}); Ellipse(c, 44, 34, 3, 3, INK); });
    sh.draw_one(10, 500, [](const Canvas& c) { Rect(c, 4, 4, 60, 62, {60, 60, 66}); Line(c, 4, 4, 60, 62, 3, INK); });
    sh.draw_one(11, 500, [](const Canvas& c) { Rect(c, 4, 20, 60, 44, {120, 110, 100}); });
    sh.draw_one(13, 500, [](const Canvas& c) {
        Rect(c, 16, 14, 48, 60, {140, 140, 150});
        Ellipse(c, 32, 16, 16, 10, {140, 140, 150});
        Text_Box(c, 20, 24, 44, 40, "RIP", INK, 0, false);
    });
    sh.fill_missing(14);
    return Write_Sheet(root, DEATH_ART, sh);
}

struct death_layout {
    int number;
    const char* line;
};

// The sprites a screen addresses, each of a distinct shape (animation of
// the death art) so that the screen reads at a glance.
object Death_Thing(float x, float y, float size, int art, int anim, int priority = 2) {
    object o = Element(x, y, size, size, art, anim, priority);
    o.base_anim = anim;
    return o;
}

std::string Death_Line_Path(int number) { return "data/camp/death_line_" + std::to_string(number); }

// The plate with a death screen's line ("_" a space).
bool Death_Line(const std::string& root, int number, const char* line) {
    std::string words(line);
    for (char& ch : words)
        if (ch == '_') ch = ' ';
    Sheet plate(1, 1, 512, 64);
    Label_Sheet_Row(plate, 0, 1, 500, words, KHAKI, CREAM, false, false);
    return Write_Sheet(root, Death_Line_Path(number), plate);
}

// Sprites: 1 the figure (the screens' figure sprite), 2 a second figure,
// 3 a crate, 4 the skip button (the door on 0/30), 5 a boat (the shut door
// on 0/30), 6..8 slabs, 9 the line, 11..14 bubbles.
bool Death_Screen(const std::string& root, int number, const char* line) {
    Scene s(0, number);
    s.mode = game_mode_code::front;
    s.music = music_track::DEATH;
    Base_Textures(s);
    const int bg = s.texture(TEX_PLAIN, front::TITLE_BG);
    const int art = s.texture(TEX_SHEET, DEATH_ART);
    const int skip = s.texture(TEX_SHEET, "data/camp/death_skip");
    const int guy = s.texture(TEX_SHEET, "data/camp/death_guy");      // 0 still, 1 hurt, 2 flat
    const int piece = s.texture(TEX_SHEET, "data/camp/death_piece");  // 0 whole, 1 broken
    if (!Boxes_At_14(s, DEATH_ART)) return false;
    Indexed x;
    object back = Front_Backdrop(bg);
    back.light = 0.5f;
    x.at(0) = back;
    x.at(1) = Front_Element(-0.15f, -0.5f, 0.3f, 0.3f, guy, frontend_kind::FE_DUCK, 0, 2);
    x.at(2) = Death_Thing(-0.6f, -0.4f, 0.2f, guy, 0);
    x.at(3) = Death_Thing(0.6f, -0.4f, 0.2f, art, 0);
    x.at(4) = Element(0.56f, -0.62f, 0.4f, 0.1f, skip, 0, 1);
    x.at(5) = Death_Thing(0.7f, -0.1f, 0.25f, art, 6);
    x.at(6) = Death_Thing(-0.6f, -0.2f, 0.2f, piece, 0);
    x.at(7) = Death_Thing(-0.2f, -0.2f, 0.2f, piece, 0);
    x.at(8) = Death_Thing(0.2f, -0.2f, 0.2f, piece, 0);
    for (int k = 0; k < 4; ++k) x.at(11 + k) = Death_Thing(-0.8f + 0.4f * (float)k, -0.7f, 0.08f, art, 8);
    if (number == 30) {
        // The door slides in from the right edge until its edge passes the wall.
        x.at(4) = Death_Thing(0.7f, -0.3f, 0.3f, art, 9);
        x.at(5) = Death_Thing(0.0f, -0.3f, 0.3f, art, 10);
        x.at(6) = Death_Thing(0.0f, -0.3f, 0.3f, art, 11);
    }
    if (number == 29) x.at(2) = Death_Thing(-0.15f, -0.45f, 0.35f, art, 13);
    if (number == 29 || number == 30 || number == 31) x.at(4).alpha = number == 30 ? 1.0f : 0.0f;
    // The screen's line, shown: what became of the hero.
    x.at(9) = Element(-0.55f, 0.22f, 1.1f, 0.14f, s.texture(TEX_SHEET, Death_Line_Path(number)), 0, 1);
    x.write_to(s);
    s.texts.push_back({0, line, "_"});
    return Write_Scene(root, s);
}

bool Death_Pieces(const std::string& root) {
    Sheet skip(1, 2, 256, 64);
    Label_Sheet_Row(skip, 0, 1, 500, "Skip", KHAKI, CREAM, false, false);
    Label_Sheet_Row(skip, 1, 1, 500, "Skip", KHAKI, CREAM, true, false);
    Sheet guy(4, 1, 64, 64);
    auto figure = [](const Canvas& c, int how) {
        if (how == 2) {
            Rect(c, 6, 48, 58, 58, {90, 110, 60});
            return;
        }
        Ellipse(c, 32, 14, 9, 9, {230, 190, 150});
        Rect(c, 24, 24, 40, 48, {90, 110, 60});
        Ellipse(c, 35, 12, 2, 2, INK);
        if (how == 1) Ring(c, 32, 6, 8, 2, GOLD);
    };
    for (int how = 0; how < 3; ++how) guy.draw_one(how, 500, [&](const Canvas& c) { figure(c, how); });
    Sheet piece(2, 1, 64, 64);
    piece.draw_one(0, 500, [](const Canvas& c) { Rect(c, 4, 16, 60, 48, {120, 110, 100}); Frame(c, 4, 16, 60, 48, 2, INK); });
    piece.draw_one(1, 500, [](const Canvas& c) { Rect(c, 4, 34, 60, 50, {120, 110, 100}); Line(c, 20, 34, 34, 50, 2, INK); });
    return Write_Sheet(root, "data/camp/death_skip", skip) && Write_Sheet(root, "data/camp/death_guy", guy) &&
           Write_Sheet(root, "data/camp/death_piece", piece) && Death_Art(root);
}

bool Write_Death_Screens(const std::string& root) {
    const death_layout screens[] = {{8, "You_died."},          {14, "Washed_up."},
                                    {15, "Lost_in_the_ruins."}, {16, "Lost_at_sea."},
                                    {17, "A_long_rest."},       {29, "The_grave."},
                                    {30, "Lost_in_the_bunkers."}, {31, "Lost_underground."}};
    if (!Death_Pieces(root)) return false;
    for (const death_layout& d : screens)
        if (!Death_Line(root, d.number, d.line) || !Death_Screen(root, d.number, d.line)) return false;
    return true;
}

// ---- Registration ----------------------------------------------------------------------------
bool Write_Camp_Screen_Art(const std::string& root) {
    return Tent_Art(root) && Album_Art(root) && Tunnel_Art(root) && Stats_Art(root) && Levelup_Art(root);
}

bool Write_Camp_Screens(const std::string& root) {
    return Write_Tent(root, TENT_SCENE) && Write_Tent(root, HOUSE_SCENE) && Write_Album(root) &&
           Write_Tunnels(root) && Write_Stats_Page(root, 52, BTN_BACK) && Write_Stats_Page(root, 26, BTN_RETURN) &&
           Write_Levelup(root) && Write_Death_Screens(root);
}

Gen_Register art("camp screen art", 23, Write_Camp_Screen_Art);
Gen_Register scenes("camp screens", 53, Write_Camp_Screens);

}  // namespace
