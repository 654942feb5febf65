// Pictures of the menu screens beyond the main menu: buttons with their
// captions, save-slot folders, option buttons, the text field and sliders,
// the props of the file-select desk, the beach of the transition and the
// backdrops and captions of the other screens.
#include <cmath>
#include <string>

#include "tools/gen/gen.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_menus.h"

namespace {
// Shared colours: INK draws outlines and borders, CREAM is the caption colour on every button, and
// the others are fills for buttons and folders.
constexpr Rgb INK = {30, 24, 18}, CREAM = {246, 238, 214}, KHAKI = {120, 112, 70}, OLIVE = {86, 100, 56},
              RED = {150, 50, 40}, STEEL = {70, 86, 110};

// Builds a four-row button sheet, hands its rows to Label_Button_Rows with the caption on the
// given fill, and returns whether the sheet was written, so a failed write reaches the caller.
bool Button(const std::string& root, const char* name, const std::string& caption, Rgb fill) {
    Sheet sh(1, 4, 256, 64);
    Label_Button_Rows(sh, caption, fill, CREAM);
    return Write_Sheet(root, name, sh);
}

// An option button: row 0 idle, row 1 the chosen one.
bool Option(const std::string& root, const char* name, const std::string& caption) {
    Sheet sh(1, 2, 256, 64);
    // Both rows carry the same caption and differ only in fill, steel against olive, and in the
    // last flag passed to Label_Sheet_Row.
    Label_Sheet_Row(sh, 0, 1, 500, caption, STEEL, CREAM, false, false);
    Label_Sheet_Row(sh, 1, 1, 500, caption, OLIVE, CREAM, false, true);
    return Write_Sheet(root, name, sh);
}

// Writes every plain button, then the video option buttons, then the difficulty sheet; the first
// failed write returns false at once, so nothing after it is written.
bool Buttons(const std::string& root) {
    using namespace menus;
    struct spec {
        const char* name;
        const char* caption;
        Rgb fill;
    };
    // Each entry pairs a picture name with its caption and fill; Delete and Farewell share the red
    // fill, and Coming soon alone gets a flat grey.
    const spec list[] = {
        {BTN_GO, "Go!", OLIVE},          {BTN_DELETE, "Delete", RED},       {BTN_BACK, "Back", KHAKI},
        {BTN_SAVE, "Save", OLIVE},       {BTN_HOST, "Host", STEEL},         {BTN_JOIN, "Join", STEEL},
        {BTN_LAUNCH, "Start match", OLIVE}, {BTN_ADDRESS, "Save address", KHAKI},
        {BTN_RIFLEMAN, "Rifleman", OLIVE}, {BTN_SOON, "Coming soon", {90, 90, 90}},
        {BTN_PRESS, "Press pack", STEEL}, {BTN_RATE, "Rate us", STEEL},  {BTN_UPDATES, "News", STEEL},
        {BTN_NEXT, "Next", KHAKI},       {BTN_MENU, "Menu", KHAKI},         {BTN_PAGES, "More pages", KHAKI},
        {BTN_FAREWELL, "Farewell", RED},         {MOUSE_ONLY, "Mouse only", STEEL},
        {MOUSE_KEYS, "Mouse + keys", STEEL},
    };
    for (const spec& s : list)
        if (!Button(root, s.name, s.caption, s.fill)) return false;
    // VIDEO and VIDEO_CAPTIONS are read with the same index, so both must hold at least
    // VIDEO_OPTIONS entries.
    for (int k = 0; k < VIDEO_OPTIONS; ++k)
        if (!Option(root, VIDEO[k], VIDEO_CAPTIONS[k])) return false;
    // Difficulty: three buttons on one sheet, two rows each.
    Sheet diff(2, 4, 256, 64);
    const char* levels[3] = {"Easy", "Normal", "Hard"};
    const Rgb fills[3] = {OLIVE, KHAKI, RED};
    // Level d takes rows 2d and 2d+1, so Easy uses rows 0 and 1, Normal 2 and 3 and Hard 4 and 5;
    // both rows keep the level's fill and differ only in the last flag.
    for (int d = 0; d < 3; ++d) {
        Label_Sheet_Row(diff, 2 * d, 1, 500, levels[d], fills[d], CREAM, false, false);
        Label_Sheet_Row(diff, 2 * d + 1, 1, 500, levels[d], fills[d], CREAM, false, true);
    }
    return Write_Sheet(root, DIFFICULTY, diff);
}

// A file folder; its tab colour tells what the slot holds.
void Folder(const Canvas& c, Rgb tab, bool hover, bool selected, bool grave) {
    // Hovering lightens the paper; the tab colour comes from the caller, which already brightens
    // it on the second hover frame.
    Rgb paper = hover ? Rgb{250, 236, 190} : Rgb{226, 206, 150};
    // The tab spans rows 20 to 36 and the body starts at row 32, so the body covers its lower edge
    // and rows 20 to 31 show as the tab.
    Rect(c, 14, 20, 60, 36, tab);
    // An ink rectangle with the paper inset three pixels on every side leaves a three-pixel
    // outline.
    Rect(c, 10, 32, 117, 110, INK);
    Rect(c, 13, 35, 114, 107, paper);
    // Ruled lines at rows 50, 62, 74, 86 and 98, in the paper colour darkened to 80 percent.
    for (int y = 50; y < 100; y += 12) Rect(c, 24, y, 103, y + 2, Shade(paper, 0.8f));
    // A grey cross: an upright bar over columns 58 to 68 and a crossbar over rows 58 to 68.
    if (grave) {
        Rect(c, 58, 44, 68, 100, {60, 60, 60});
        Rect(c, 40, 58, 86, 68, {60, 60, 60});
    }
    // Selection wins over hover: a selected folder gets the thicker green frame even when hovered.
    if (selected) Frame(c, 6, 16, 121, 114, 4, {120, 230, 120});
    else if (hover) Frame(c, 7, 17, 120, 113, 3, {250, 214, 80});
}

bool Slots(const std::string& root) {
    using namespace menus;
    // One tab colour per slot picture, read with the same k as SLOTS.
    const Rgb tabs[SLOT_PICTURES] = {{150, 150, 150}, {90, 170, 80}, {200, 170, 60}, {200, 60, 50},
                                     {90, 170, 200},  {200, 200, 90}, {220, 90, 180}, {40, 40, 40}};
    for (int k = 0; k < SLOT_PICTURES; ++k) {
        Sheet sh(1, 4, 128, 128);
        bool grave = k == SLOT_GRAVE;
        sh.draw_frames(0, 1, 500, [&](const Canvas& c, int) { Folder(c, tabs[k], false, false, grave); });
        // The hover row has two frames of delay 250: frame 0 keeps the tab colour and frame 1
        // shades it by 1.2, so the tab pulses.
        sh.draw_frames(1, 2, 250, [&](const Canvas& c, int f) { Folder(c, Shade(tabs[k], 1.0f + 0.2f * f), true, false, grave); });
        sh.draw_frames(2, 1, 500, [&](const Canvas& c, int) { Folder(c, tabs[k], false, true, grave); });
        if (!Write_Sheet(root, SLOTS[k], sh)) return false;
    }
    return true;
}

bool Fields(const std::string& root) {
    using namespace menus;
    // The text field has two rows that differ only in their inner colour, row 1 being the lighter
    // one.
    Sheet field(1, 2, 256, 48);
    for (int row = 0; row < 2; ++row)
        field.draw_one(row, 500, [row](const Canvas& c) {
            // Dark, so the game's light letters read on it.
            Rect(c, 0, 0, c.w - 1, c.h - 1, {150, 200, 160});
            // A three-pixel rim of the outer colour stays visible around the inner fill.
            Rect(c, 3, 3, c.w - 4, c.h - 4, row ? Rgb{52, 70, 60} : Rgb{34, 46, 40});
        });
    Image fill(64, 16);
    // The slider fill is a single 64 by 16 picture graded from gold to orange.
    Gradient(Canvas(fill), 0, 0, 63, 15, {250, 210, 90}, {200, 140, 40});
    Image track(256, 32);
    Canvas t(track);
    // A three-pixel ink border around a dark inner track.
    Rect(t, 0, 0, 255, 31, INK);
    Rect(t, 3, 3, 252, 28, {60, 56, 48});
    Image box(512, 128);
    Canvas b(box);
    // The address box: a six-pixel ink border, then a two-pixel green frame inset at 12 pixels.
    Rect(b, 0, 0, 511, 127, INK);
    Rect(b, 6, 6, 505, 121, {40, 60, 50});
    Frame(b, 12, 12, 499, 115, 2, {120, 200, 140});
    return Write_Sheet(root, FIELD, field) && Write_Picture(root, SLIDER_FILL, fill) &&
           Write_Picture(root, SLIDER_TRACK, track) && Write_Picture(root, ADDRESS_BOX, box);
}

// The props of the file-select desk.
bool Desk_Props(const std::string& root) {
    using namespace menus;
    Sheet sw(2, 1, 64, 64);
    for (int row = 0; row < 2; ++row)
        sw.draw_one(row, 500, [row](const Canvas& c) {
            Rect(c, 16, 6, 47, 57, {220, 214, 200});
            Frame(c, 16, 6, 47, 57, 2, INK);
            // The lamp switch knob sits at rows 14 to 32 in row 0 and at rows 32 to 50 in row 1.
            Rect(c, 27, row ? 32 : 14, 36, row ? 50 : 32, {80, 80, 80});
        });
    Sheet lamp(2, 1, 64, 128);
    for (int row = 0; row < 2; ++row)
        lamp.draw_one(row, 500, [row](const Canvas& c) {
            Rect(c, 30, 40, 34, 120, {60, 60, 66});
            Poly(c, {12, 44, 32, 8, 52, 44}, {40, 90, 60});
            // Only row 0 draws the glow under the shade, so row 0 is the lit lamp and row 1 the
            // dark one.
            if (row == 0) Ellipse(c, 32, 52, 18, 10, {255, 240, 160});
        });
    Sheet clock(4, 1, 64, 64);
    clock.draw_frames(0, 4, 250, [](const Canvas& c, int f) {
        Ellipse(c, 32, 32, 28, 28, INK);
        Ellipse(c, 32, 32, 25, 25, CREAM);
        // Frame f turns the red hand by f quarter turns: frame 0 points up to (32, 12), frame 1
        // right to (52, 32), and four frames make a full turn.
        float a = f * 1.5708f;
        Line(c, 32, 32, 32 + 20 * std::sin(a), 32 - 20 * std::cos(a), 2, RED);
        Line(c, 32, 32, 32, 18, 3, INK);
    });
    Sheet radio(2, 1, 64, 64);
    radio.draw_frames(0, 2, 400, [](const Canvas& c, int f) {
        Rect(c, 6, 20, 57, 58, {80, 70, 50});
        Rect(c, 12, 26, 36, 52, {50, 40, 30});
        // Frame 1 lights the dial red, frame 0 shows it dark.
        Ellipse(c, 46, 32, 4, 4, f ? Rgb{250, 60, 40} : Rgb{90, 30, 20});
        Line(c, 50, 20, 58, 2, 2, INK);
    });
    // Three photographs and eight postcards, each with its own picture.
    Sheet photo(4, 1, 96, 96);
    const Rgb skies[3] = {{120, 170, 220}, {230, 170, 110}, {90, 110, 160}};
    for (int p = 0; p < 3; ++p)
        photo.draw_one(p, 500, [&](const Canvas& c) {
            Rect(c, 4, 4, 91, 91, {250, 250, 244});
            Rect(c, 10, 10, 85, 70, skies[p]);
            Rect(c, 10, 50, 85, 70, {80, 120, 60});
            // The figure moves 16 pixels right per photograph, its centre at column 30, 46 and 62.
            Ellipse(c, 30 + p * 16, 46, 8, 12, INK);
        });
    Sheet post(4, 2, 96, 64);
    for (int p = 0; p < 8; ++p)
        post.draw_one(p, 900, [p](const Canvas& c) {
            Rect(c, 2, 2, 93, 61, {240, 232, 210});
            Frame(c, 2, 2, 93, 61, 2, INK);
            Rect(c, 70, 8, 86, 24, {200, 60, 60});
            // Each postcard shows its own number, from "No. 1" to "No. 8".
            Text_Box(c, 8, 30, 88, 56, std::string("No. ") + std::to_string(p + 1), INK, 1, false);
        });
    return Write_Sheet(root, LAMP_SWITCH, sw) && Write_Sheet(root, LAMP, lamp) && Write_Sheet(root, CLOCK, clock) &&
           Write_Sheet(root, RADIO, radio) && Write_Sheet(root, PHOTO, photo) && Write_Sheet(root, POSTCARD, post);
}

bool Backdrops(const std::string& root) {
    using namespace menus;
    Image desk(256, 192);
    Canvas d(desk);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) d.put(x, y, Mix({88, 60, 38}, {112, 78, 48}, 0.5f + 0.5f * std::sin(y * 0.3f)));
    Image board(256, 192);
    Canvas b(board);
    Gradient(b, 0, 0, 255, 191, {60, 70, 50}, {40, 48, 34});
    Speckle(b, 0, 0, 255, 191, 300, {70, 82, 58}, 5);
    Image beach(256, 192);
    Canvas be(beach);
    // Three bands: sky over rows 0 to 90, sea 90 to 140 and sand 140 to 191; each band overwrites
    // the boundary row it shares with the one above.
    Gradient(be, 0, 0, 255, 90, {120, 170, 220}, {200, 220, 230});
    Gradient(be, 0, 90, 255, 140, {40, 100, 160}, {60, 130, 180});
    Gradient(be, 0, 140, 255, 191, {220, 200, 150}, {200, 180, 120});
    Image night(256, 192);
    Canvas n(night);
    Gradient(n, 0, 0, 255, 191, {10, 14, 30}, {40, 40, 70});
    // The light specks stay in the upper 120 rows.
    Speckle(n, 0, 0, 255, 120, 80, {230, 230, 250}, 9);
    Image sky(256, 192);
    Canvas s(sky);
    Gradient(s, 0, 0, 255, 191, {70, 120, 190}, {190, 210, 230});
    Sheet boat(1, 1, 128, 64);
    boat.draw_one(0, 500, [](const Canvas& c) {
        Poly(c, {4, 30, 124, 30, 104, 58, 20, 58}, {80, 86, 90});
        Rect(c, 48, 10, 80, 30, {110, 116, 120});
    });
    Sheet waves(4, 1, 128, 32);
    for (int row = 0; row < 2; ++row)
        waves.draw_frames(row, 2, row ? 150 : 400, [row](const Canvas& c, int f) {
            for (int x = 0; x < 128; ++x) {
                float h = (row ? 8.0f : 3.0f) * std::sin(x * 0.15f + f * 2.0f);
                // Each column is filled from the crest down to row 31, then the crest pixel is
                // drawn light; in row 1 the crest moves between rows 8 and 24.
                Rect(c, x, 16 + h, x, 31, {60, 130, 190});
                c.put(x, (int)(16 + h), {230, 240, 250});
            }
        });
    return Write_Picture(root, BG_DESK, desk) && Write_Picture(root, BG_BOARD, board) &&
           Write_Picture(root, BG_BEACH, beach) && Write_Picture(root, BG_NIGHT, night) &&
           Write_Picture(root, BG_SKY, sky) && Write_Sheet(root, BOAT, boat) && Write_Sheet(root, WAVES, waves);
}

bool Captions(const std::string& root) {
    using namespace menus;
    Sheet sh(4, 8, 256, 48);
    for (int k = 0; k < caption::COUNT; ++k)
        sh.draw_one(k, 500, [k](const Canvas& c) { Text_Box(c, 4, 4, c.w - 5, c.h - 5, CAPTION_TEXTS[k], CREAM, 3, true); });
    return Write_Sheet(root, CAPTIONS, sh);
}

bool Write_Menu_Art(const std::string& root) {
    // Text_Init runs first and the chain stops at the first false, so a failed text setup writes
    // no menu art at all.
    return Text_Init() && Buttons(root) && Slots(root) && Fields(root) && Desk_Props(root) && Backdrops(root) &&
           Captions(root);
}

// A namespace-scope object, built during static initialisation, hooks Write_Menu_Art into the
// generator under the name "menu art".
Gen_Register reg("menu art", 21, Write_Menu_Art);
}  // namespace
