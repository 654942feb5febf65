// HUD pictures: the shared cursor and button sheet, panels, ammunition
// strips, inventory pictures, portraits, clip digits, bars, message boxes,
// rain and cloud overlays.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "hud/hud.h"
#include "tools/gen/gen.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_hud.h"
#include "tools/gen/gen_items.h"
#include "tools/gen/gen_units.h"
#include "world/screen_ops.h"

namespace {
// Draws the HUD's pictures in code and writes them out, one function per sheet, with Write_Hud_Art
// running them all. Each sheet function makes a Sheet and draws its cells, either through draw_one
// and draw_frames or by taking a cell with cell() and drawing into at(). It then binds rows to
// cells with anim and passes the sheet to Write_Sheet under a HUD_ name; the rain and cloud
// overlays are plain Images passed to Write_Picture instead. The helpers Panel, Button, Square_In,
// Face, Box and Bubble draw only into the canvas they are given and keep no state between calls.
// Write_Hud_Art calls Text_Init before anything that draws text, and it stops at the first step
// that returns false.
constexpr Rgb PANEL = {58, 64, 52}, PANEL_DARK = {30, 34, 28}, TEXT = {244, 236, 210},
              BRASS = {210, 170, 80}, BUBBLE_FILL = {34, 40, 52};

// Draws a square design (size x size) and stretches it into a wider cell,
// so that it looks right on a square HUD quad.
template <typename F>
void Square_In(const Canvas& cell, int size, F draw) {
    // The design is drawn at full size into a scratch square, then sampled nearest-neighbour into
    // the cell: cell pixel x reads design column x * size / cell.w. For a 128 wide cell and size
    // 64, x = 127 reads column 63, and every design column covers two cell columns. Each sample
    // goes through cell.key rather than a plain write.
    Image tmp(size, size);
    Canvas t(tmp);
    draw(t);
    for (int y = 0; y < cell.h; ++y)
        for (int x = 0; x < cell.w; ++x) cell.key(x, y, tmp.get(x * size / cell.w, y * size / cell.h));
}

// A bevelled panel: the whole canvas in PANEL_DARK, then the fill inset by border on every side so
// the dark shows as a frame of that width, then a strip from row border to border + 1, a quarter
// of the way toward white, along the fill's top edge as a highlight.
void Panel(const Canvas& c, Rgb fill, int border) {
    Rect(c, 0, 0, c.w - 1, c.h - 1, PANEL_DARK);
    Rect(c, border, border, c.w - 1 - border, c.h - 1 - border, fill);
    Rect(c, border, border, c.w - 1 - border, border + 1, Mix(fill, {255, 255, 255}, 0.25f));
}

void Button(const Canvas& c, const std::string& label, Rgb fill, bool hover) {
    // Hovered, the body lightens only as far as its label still reads.
    Panel(c, Readable_Under(hover ? Mix(fill, {255, 255, 255}, 0.3f) : fill, TEXT), 3);
    // The yellow ring is drawn only when hovered, two pixels wide and one pixel in from the canvas
    // edge, over the panel's dark border.
    if (hover) Frame(c, 1, 1, c.w - 2, c.h - 2, 2, {250, 220, 90});
    Text_Box(c, 10, 8, c.w - 11, c.h - 9, label, TEXT, 0, true);
}

// ---- Slot 1: cursors, tooltip box, slider, buttons --------------------------------
void Arrow_Cursor(const Canvas& c, Rgb fill) {
    // The tip sits a third in from the top left (the cursor quad is shifted).
    float tx = 21, ty = 21;
    // The near-black outline polygon comes first; the fill polygon after it is the same arrow
    // pulled about two pixels inward, so the dark shows as a rim. Every point is an offset from
    // the tip (tx, ty) inside the 64 by 64 design square.
    Poly(c, {tx, ty, tx, ty + 30, tx + 8, ty + 23, tx + 14, ty + 34, tx + 19, ty + 31, tx + 13, ty + 21, tx + 23, ty + 21},
         {20, 20, 20});
    Poly(c, {tx + 2, ty + 5, tx + 2, ty + 25, tx + 8, ty + 19, tx + 14, ty + 30, tx + 16, ty + 29, tx + 10, ty + 19,
             tx + 18, ty + 19},
         fill);
}

void Crosshair(const Canvas& c, Rgb col, bool dot) {
    Ring(c, 32, 32, 16, 3, {20, 20, 20});
    Ring(c, 32, 32, 15, 1.5f, col);
    // k picks the four tick directions: 0 right, 1 left, 2 down, 3 up. For k = 2, dx = 0 and dy =
    // 1, so the tick runs from (32, 42) to (32, 56), crossing the ring at radius 15 to 16.
    for (int k = 0; k < 4; ++k) {
        float dx = k == 0 ? 1.0f : k == 1 ? -1.0f : 0.0f, dy = k == 2 ? 1.0f : k == 3 ? -1.0f : 0.0f;
        Line(c, 32 + dx * 10, 32 + dy * 10, 32 + dx * 24, 32 + dy * 24, 3, col);
    }
    if (dot) Ellipse(c, 32, 32, 3, 3, col);
}

bool Write_Common(const std::string& root) {
    // Rows 0 to 9 are cursors, each a 64 by 64 design stretched by Square_In; the named common_row
    // rows after them hold the tooltip boxes, the slider and the buttons.
    Sheet sh(4, 8, 128, 64);
    sh.draw_one(0, 500, [](const Canvas& c) { Square_In(c, 64, [](const Canvas& t) { Arrow_Cursor(t, {250, 250, 250}); }); });
    sh.draw_one(1, 500, [](const Canvas& c) { Square_In(c, 64, [](const Canvas& t) { Arrow_Cursor(t, {250, 210, 80}); }); });
    sh.draw_one(2, 500, [](const Canvas& c) { Square_In(c, 64, [](const Canvas& t) { Crosshair(t, {240, 60, 50}, true); }); });
    sh.draw_one(3, 500, [](const Canvas& c) { Square_In(c, 64, [](const Canvas& t) { Arrow_Cursor(t, {160, 220, 250}); }); });
    sh.draw_one(4, 500, [](const Canvas& c) {  // a usable object: a hand
        Square_In(c, 64, [](const Canvas& t) {
            Ellipse(t, 32, 36, 12, 13, {20, 20, 20});
            Ellipse(t, 32, 36, 10, 11, {240, 200, 160});
            for (int k = 0; k < 4; ++k) Rect(t, 23 + k * 5, 14, 26 + k * 5, 32, {240, 200, 160});
        });
    });
    sh.draw_one(5, 500, [](const Canvas& c) { Square_In(c, 64, [](const Canvas& t) { Crosshair(t, {250, 250, 250}, false); }); });
    sh.draw_one(6, 500, [](const Canvas& c) {  // pressed / grab
        Square_In(c, 64, [](const Canvas& t) {
            Arrow_Cursor(t, {120, 230, 120});
        });
    });
    sh.draw_one(7, 500, [](const Canvas& c) { Square_In(c, 64, [](const Canvas& t) { Crosshair(t, {250, 250, 250}, true); }); });
    // Row 8 gets two frames. In frame 0 the upper bulb holds the sand and the lower one is white;
    // in frame 1 the two swap, so alternating them reads as the glass turning.
    sh.draw_frames(8, 2, 250, [](const Canvas& c, int f) {  // reloading: a turning hourglass
        Square_In(c, 64, [f](const Canvas& t) {
            Rgb sand = {240, 200, 90};
            Poly(t, {20, 14, 44, 14, 32, 32}, {20, 20, 20});
            Poly(t, {20, 50, 44, 50, 32, 32}, {20, 20, 20});
            Poly(t, {23, 16, 41, 16, 32, 30}, f ? Rgb{250, 250, 250} : sand);
            Poly(t, {23, 48, 41, 48, 32, 34}, f ? sand : Rgb{250, 250, 250});
        });
    });
    sh.draw_one(9, 500, [](const Canvas& c) { Square_In(c, 64, [](const Canvas& t) { Crosshair(t, {250, 200, 40}, true); }); });
    // The plain tooltip box: a near-black border, a dark body inset three pixels, and a one-pixel
    // brass frame two pixels in.
    sh.draw_one(common_row::TOOLTIP, 500, [](const Canvas& c) {
        Rect(c, 0, 0, c.w - 1, c.h - 1, {16, 18, 14});
        Rect(c, 3, 3, c.w - 4, c.h - 4, {44, 48, 40});
        Frame(c, 2, 2, c.w - 3, c.h - 3, 1, BRASS);
    });
    // The box's second look (shop and file select): warmer, framed in brass.
    sh.draw_one(TOOLTIP_SECOND_LOOK_ROW, 500, [](const Canvas& c) {
        Rect(c, 0, 0, c.w - 1, c.h - 1, {20, 14, 10});
        Rect(c, 3, 3, c.w - 4, c.h - 4, {58, 40, 28});
        Frame(c, 2, 2, c.w - 3, c.h - 3, 1, BRASS);
    });
    sh.draw_one(common_row::SLIDER, 500, [](const Canvas& c) {
        Gradient(c, 0, 0, c.w - 1, c.h - 1, {120, 220, 120}, {40, 120, 50});
        Frame(c, 0, 0, c.w - 1, c.h - 1, 3, PANEL_DARK);
    });
    // Builds a square icon button in row r: a panel lightened 30 percent toward white when
    // hovered, the yellow ring only when hovered, then the icon on top. The ring's corners are
    // fixed at 1 and 62, matching the 64 square the design is drawn in rather than the cell.
    auto icon_button = [&](int r, Rgb fill, bool hover, auto icon) {
        sh.draw_one(r, 500, [&](const Canvas& c) {
            Square_In(c, 64, [&](const Canvas& t) {
                Panel(t, hover ? Mix(fill, {255, 255, 255}, 0.3f) : fill, 3);
                if (hover) Frame(t, 1, 1, 62, 62, 2, {250, 220, 90});
                icon(t);
            });
        });
    };
    // Three rising bars sharing a bottom edge at y = 50: k = 0 spans x 16 to 24 from y 44, k = 1
    // spans 28 to 36 from 34, and k = 2 spans 40 to 48 from 24.
    auto stats_icon = [](const Canvas& t) {
        for (int k = 0; k < 3; ++k) Rect(t, 16 + k * 12, 44 - k * 10, 24 + k * 12, 50, TEXT);
    };
    auto quit_icon = [](const Canvas& t) {
        Rect(t, 18, 14, 38, 50, TEXT);
        Rect(t, 22, 18, 34, 46, {90, 60, 40});
        Poly(t, {36, 32, 48, 22, 48, 42}, TEXT);
    };
    icon_button(common_row::STATS, PANEL, false, stats_icon);
    icon_button(common_row::STATS_HOVER, PANEL, true, stats_icon);
    sh.draw_one(common_row::OK, 500, [](const Canvas& c) { Button(c, "OK", {60, 110, 60}, false); });
    sh.draw_one(common_row::OK_HOVER, 500, [](const Canvas& c) { Button(c, "OK", {60, 110, 60}, true); });
    sh.draw_one(common_row::CANCEL, 500, [](const Canvas& c) { Button(c, "Cancel", {120, 50, 44}, false); });
    sh.draw_one(common_row::CANCEL_HOVER, 500, [](const Canvas& c) { Button(c, "Cancel", {120, 50, 44}, true); });
    icon_button(common_row::QUIT, {110, 50, 44}, false, quit_icon);
    icon_button(common_row::QUIT_HOVER, {110, 50, 44}, true, quit_icon);
    // The disabled stats button repeats stats_icon's bar geometry in grey on a grey panel, and it
    // has no hover variant.
    icon_button(common_row::STATS_OFF, {50, 50, 50}, false, [](const Canvas& t) {
        for (int k = 0; k < 3; ++k) Rect(t, 16 + k * 12, 44 - k * 10, 24 + k * 12, 50, {110, 110, 110});
    });
    // Called after every row above is drawn; rows below common_row::ROWS that no call drew are
    // left to fill_missing.
    sh.fill_missing(common_row::ROWS);
    return Write_Sheet(root, HUD_COMMON, sh);
}

// ---- Slot 4: panels -----------------------------------------------------------------
bool Write_Panels(const std::string& root) {
    Sheet sh(4, 8, 128, 64);
    auto row = [&](int r, auto draw) { return sh.draw_one(r, 400, draw); };
    // plain returns a new drawing lambda holding its own copy of fill, since that lambda is used
    // after plain has returned.
    auto plain = [](Rgb fill) { return [fill](const Canvas& c) { Panel(c, fill, 4); }; };
    row(panel_row::LEFT, plain(PANEL));
    row(panel_row::RIGHT, plain(PANEL));
    row(panel_row::BOTTOM, plain(PANEL));
    row(panel_row::RADAR, [](const Canvas& c) {  // the radar frame: a dark screen with a grid
        Panel(c, {16, 40, 24}, 5);
        // Grid lines fall every 16 columns from x = 16 and every 12 rows from y = 14. They stop
        // short of the right and bottom borders, so they stay inside the panel's fill.
        for (int x = 16; x < c.w - 8; x += 16) Rect(c, x, 6, x, c.h - 7, {30, 70, 40});
        for (int y = 14; y < c.h - 6; y += 12) Rect(c, 6, y, c.w - 7, y, {30, 70, 40});
    });
    row(panel_row::TOP, plain(PANEL));
    row(panel_row::BUDDY, plain(PANEL));
    row(panel_row::INVENTORY, [](const Canvas& c) {
        Panel(c, PANEL, 4);
        // k = 1 to 3 puts one vertical and one horizontal divider at each quarter of the width and
        // height, splitting the panel into a four by four grid.
        for (int k = 1; k < 4; ++k) {
            Rect(c, k * c.w / 4, 4, k * c.w / 4, c.h - 5, PANEL_DARK);
            Rect(c, 4, k * c.h / 4, c.w - 5, k * c.h / 4, PANEL_DARK);
        }
    });
    row(panel_row::ALARM, [](const Canvas& c) {
        Square_In(c, 64, [](const Canvas& t) {
            Ellipse(t, 32, 32, 20, 20, PANEL_DARK);
            Ellipse(t, 32, 32, 15, 15, {110, 30, 26});
        });
    });
    // Two frames alternate a dark and a bright red lamp; only the bright frame gets the small
    // highlight up and left of centre.
    sh.draw_frames(panel_row::ALARM_ON, 2, 250, [](const Canvas& c, int f) {
        Square_In(c, 64, [f](const Canvas& t) {
            Ellipse(t, 32, 32, 20, 20, PANEL_DARK);
            Ellipse(t, 32, 32, 15, 15, f ? Rgb{255, 70, 50} : Rgb{170, 40, 30});
            if (f) Ellipse(t, 27, 27, 5, 4, {255, 200, 180});
        });
    });
    row(panel_row::CLOCK, [](const Canvas& c) {
        Panel(c, PANEL_DARK, 4);
        Text_Box(c, 8, 10, c.w - 9, c.h - 11, "12:00", {120, 240, 120}, 2, false);
    });
    // One lambda is shared by DIM, DIM2 and DIM3, so the three rows draw the same darkened panel.
    auto dim = [](const Canvas& c) { Panel(c, Shade(PANEL, 0.55f), 4); };
    row(panel_row::DIM, dim);
    row(panel_row::ARROW, [](const Canvas& c) {  // points right (angle 0)
        Square_In(c, 64, [](const Canvas& t) {
            // The outline goes first, then the yellow body inset about three pixels; the arrow
            // points along +x.
            Poly(t, {8, 24, 36, 24, 36, 12, 58, 32, 36, 52, 36, 40, 8, 40}, {20, 20, 20});
            Poly(t, {11, 27, 39, 27, 39, 18, 53, 32, 39, 46, 39, 37, 11, 37}, {250, 220, 60});
        });
    });
    row(panel_row::DIM2, dim);
    row(panel_row::CLIP, [](const Canvas& c) { Panel(c, PANEL_DARK, 3); });
    row(panel_row::DECOR, [](const Canvas& c) {
        Panel(c, PANEL, 4);
        Ellipse(c, c.w / 2.0f, c.h / 2.0f, 18, 18, BRASS);
        Ellipse(c, c.w / 2.0f, c.h / 2.0f, 12, 12, PANEL_DARK);
    });
    row(panel_row::BAG, [](const Canvas& c) {
        Panel(c, {110, 90, 60}, 4);  // the kit bag's flap: a strap and a buckle
        Rect(c, c.w / 2 - 8, 4, c.w / 2 + 8, c.h - 5, {80, 60, 36});
        Frame(c, c.w / 2 - 12, c.h / 2 - 8, c.w / 2 + 12, c.h / 2 + 8, 3, BRASS);
    });
    row(panel_row::DIM3, dim);
    sh.fill_missing(panel_row::ROWS);
    return Write_Sheet(root, HUD_PANELS, sh);
}

// ---- Slot 5: ammunition strips: base + 0..3 shows 4..1 rounds -------------------------
bool Write_Ammo(const std::string& root) {
    Sheet sh(4, 8, 128, 64);
    // Four rows per family: row family * 4 + k shows 4 - k rounds, so family 2 at k = 1 is row 9
    // with three rounds. Five families fill rows 0 to 19.
    for (int family = 0; family < 5; ++family)
        for (int k = 0; k < 4; ++k)
            sh.draw_one(family * 4 + k, 300, [&](const Canvas& c) {
                int rounds = 4 - k;
                // The grenade family ignores rounds and draws a single grenade, so its four rows
                // hold the same picture.
                if (family == 3) {  // grenades: one per object
                    Square_In(c, 64, [](const Canvas& t) {
                        Ellipse(t, 32, 36, 14, 17, {20, 20, 20});
                        Ellipse(t, 32, 36, 12, 15, {90, 110, 60});
                        Rect(t, 27, 14, 37, 20, {70, 70, 70});
                    });
                } else {
                    for (int r = 0; r < rounds; ++r) {
                        // Rounds sit 29 pixels apart from x = 12. The fourth (r = 3) starts at 99
                        // and, with family 2's widest body of 14, ends at 113 plus its one-pixel
                        // outline.
                        float x = 12 + r * 29.0f;
                        // Family 2 is red with a brass tip and 14 wide; family 0 is the narrowest
                        // at 8; family 4 is a darker brass with a grey band across at y 40 to 43.
                        Rgb body = family == 2 ? Rgb{200, 50, 40} : family == 4 ? Rgb{170, 140, 60} : BRASS;
                        float w = family == 0 ? 8.0f : family == 2 ? 14.0f : 10.0f;
                        Rect(c, x - 1, 14, x + w + 1, 56, {20, 20, 20});
                        Rect(c, x, 22, x + w, 55, body);
                        Ellipse(c, x + w / 2, 22, w / 2, 8, family == 2 ? BRASS : Rgb{180, 140, 60});
                        if (family == 4) Rect(c, x - 4, 40, x + w + 4, 43, {60, 60, 60});
                    }
                }
            });
    return Write_Sheet(root, HUD_AMMO, sh);
}

// ---- Slot 6: inventory pictures ---------------------------------------------------------
bool Write_Items(const std::string& root) {
    Sheet sh(16, 8, 48, 48);
    // set records which rows item drew, so the blank cell can be bound to every other row at the
    // end; any row passed to item must be below ITEM_ROWS.
    std::vector<bool> set(ITEM_ROWS, false);
    auto item = [&](int row, Item_Pic pic, int n = 0, int half = -1, bool equipped = false) {
        sh.draw_one(row, 400, [&](const Canvas& c) {
            if (equipped) Frame(c, 1, 1, 46, 46, 3, {240, 210, 70});
            // By default the picture gets a 40 by 40 canvas, inset 4 pixels inside the 48 cell and
            // clear of the equipped frame. A half of 0 or more switches to the full 48 width,
            // still 40 tall, which the rifles, shotguns and machine gun use.
            Canvas inner(*c.img, c.ox + 4, c.oy + 4, 40, 40);
            if (half >= 0) inner = Canvas(*c.img, c.ox, c.oy + 4, 48, 40);
            Draw_Item(inner, pic, n, half);
        });
        set[row] = true;
    };
    // One empty cell serves row 0 and, at the end, every row that no item call drew.
    int blank = sh.cell(400);
    sh.anim(0, {blank});
    item(1, PIC_GOLD, 0);
    item(2, PIC_GOLD, 1);
    item(3, PIC_GOLD, 2);
    item(4, PIC_RIFLE_AMMO, 0);
    item(5, PIC_RIFLE_AMMO, 1);
    item(6, PIC_RIFLE_AMMO, 2);
    item(7, PIC_HEALTH_KIT);
    item(9, PIC_RIFLE, 0, 0);
    item(10, PIC_RIFLE, 0, 1);
    item(11, PIC_RIFLE, 0, 1, true);
    item(12, PIC_PISTOL, 0);
    item(13, PIC_PISTOL, 0, -1, true);
    item(14, PIC_PISTOL_AMMO, 0);
    item(15, PIC_PISTOL_AMMO, 1);
    item(16, PIC_PISTOL_AMMO, 2);
    item(17, PIC_HELMET, 0);
    item(18, PIC_HELMET, 0, -1, true);
    item(19, PIC_BOXERS, 0);
    item(20, PIC_BOXERS, 0, -1, true);
    item(21, PIC_MEDAL);
    item(22, PIC_MEDAL, 0, -1, true);
    item(23, PIC_APPLE);
    item(24, PIC_RIFLE, 1, 0);
    item(25, PIC_RIFLE, 1, 1);
    item(26, PIC_RIFLE, 1, 1, true);
    item(27, PIC_PISTOL, 2);
    item(28, PIC_PISTOL, 2, -1, true);
    item(29, PIC_BOOK, 0);
    item(30, PIC_HELMET, 1);
    item(32, PIC_BOXERS, 1);
    item(33, PIC_BOXERS, 1, -1, true);
    item(34, PIC_FISH);
    item(35, PIC_WATCH, 1);
    item(40, PIC_GRENADE, 0);
    item(41, PIC_GRENADE, 0, -1, true);
    item(42, PIC_BOOK, 1);
    item(43, PIC_SACK);
    item(44, PIC_PISTOL, 1);
    item(45, PIC_PISTOL, 1, -1, true);
    item(46, PIC_SHOTGUN, 0, 0);
    item(47, PIC_SHOTGUN, 0, 1);
    item(48, PIC_SHOTGUN, 0, 1, true);
    item(49, PIC_SHOTGUN, 1, 0);
    item(50, PIC_SHOTGUN, 1, 1);
    item(51, PIC_SHOTGUN, 1, 1, true);
    item(52, PIC_SHELLS, 0);
    item(53, PIC_SHELLS, 1);
    item(54, PIC_SHELLS, 2);
    item(55, PIC_MACHINE_GUN, 0, 0);
    item(56, PIC_MACHINE_GUN, 0, 1);
    item(57, PIC_MACHINE_GUN, 0, 1, true);
    item(58, PIC_MG_AMMO, 0);
    item(59, PIC_MG_AMMO, 1);
    item(60, PIC_MG_AMMO, 2);
    item(61, PIC_CARD);
    item(62, PIC_CROWN);
    item(63, PIC_GOLD_APPLE);
    // v = 4 to 8 lands in rows 64 to 68.
    for (int v = 4; v <= 8; ++v) item(60 + v, PIC_VALUABLE, v);
    item(69, PIC_WATCH, 0);
    item(70, PIC_WATCH, 2);
    item(71, PIC_PISTOL, 3);
    item(72, PIC_PISTOL, 3, -1, true);
    item(73, PIC_BREAD);
    item(74, PIC_HELMET, 2);
    item(75, PIC_HELMET, 2, -1, true);
    // v = 9 to 28 lands in rows 77 to 96, right after the helmet rows.
    for (int v = 9; v <= 28; ++v) item(v + 68, PIC_VALUABLE, v);
    item(97, PIC_GRENADE, 1);
    item(98, PIC_GRENADE, 1, -1, true);
    item(99, PIC_VALUABLE, 31);
    sh.fill_missing(ITEM_ROWS);
    // This runs after fill_missing, so rows item never drew, such as 0, 8, 31 and 36 to 39, are
    // bound to the blank cell last.
    for (int r = 0; r < ITEM_ROWS; ++r)
        if (!set[r]) sh.anim(r, {blank});
    return Write_Sheet(root, HUD_ITEMS, sh);
}

// ---- Slot 7: portraits --------------------------------------------------------------------
// Rows b + 0..5 for b = 0 (player), 6 (player wounded), 12 (buddy), 18
// (buddy wounded): 0 calm, 1 idle, 2 hurt, 3 in action, 4 reloading, 5
// dying; row 25 the buddy fallen.
void Face(const Canvas& c, const Unit_Style& s, int mood, bool wounded, int blink) {
    // The frame and the background fill the whole canvas; the rest of the face is laid out in
    // fixed pixels around (32, 36) for the 64 by 64 cell.
    Rect(c, 0, 0, c.w - 1, c.h - 1, PANEL_DARK);
    Rect(c, 3, 3, c.w - 4, c.h - 4, wounded ? Rgb{90, 40, 36} : Rgb{60, 80, 100});
    float cx = 32, cy = 36;
    Rect(c, 14, 50, 50, 61, s.uniform);
    Ellipse(c, cx, cy, 15, 17, mood == 5 ? Shade(s.skin, 0.7f) : s.skin);
    Ellipse(c, cx, cy - 12, 19, 11, s.hat_colour);
    Rect(c, 11, cy - 12, 53, cy - 9, Shade(s.hat_colour, 0.7f));
    float ey = cy - 2;
    // The eyes close into short lines when dying or on a blink frame; otherwise they are dots,
    // flattened to 1.2 high when hurt.
    if (mood == 5 || blink) {
        Line(c, cx - 9, ey, cx - 4, ey, 2, {30, 20, 20});
        Line(c, cx + 4, ey, cx + 9, ey, 2, {30, 20, 20});
    } else {
        Ellipse(c, cx - 6, ey, 2.5f, mood == 2 ? 1.2f : 2.5f, {30, 20, 20});
        Ellipse(c, cx + 6, ey, 2.5f, mood == 2 ? 1.2f : 2.5f, {30, 20, 20});
    }
    // The mouth is a triangle when shouting (mood 3), an open oval when hurt or dying, and a flat
    // line for the other moods.
    if (mood == 3) Poly(c, {cx - 6, cy + 7, cx + 6, cy + 7, cx, cy + 11}, {120, 30, 30});  // shouting
    else if (mood == 2 || mood == 5) Ellipse(c, cx, cy + 9, 4, 3, {90, 20, 20});
    else Rect(c, cx - 5, cy + 8, cx + 5, cy + 9, {120, 60, 50});
    // Reloading adds a grey block at the lower right, beside the chin.
    if (mood == 4) Rect(c, 40, 46, 56, 52, {60, 60, 60});
    // Wounded faces add a light strip across the left brow and a red mark on the right cheek, over
    // the red background chosen above.
    if (wounded) {
        Rect(c, cx - 14, cy - 6, cx - 2, cy - 4, {240, 240, 236});
        Ellipse(c, cx + 9, cy + 4, 3, 2, {170, 30, 30});
    }
}

bool Write_Portrait_Sheet(const std::string& root, const std::string& name, const Unit_Style& player) {
    Sheet sh(8, 8, 64, 64);
    const Unit_Style& buddy = Unit_Sheet_Named("data/chars/buddy").style;
    for (int who = 0; who < 2; ++who)
        for (int wounded = 0; wounded < 2; ++wounded)
            for (int mood = 0; mood < 6; ++mood) {
                const Unit_Style& s = who ? buddy : player;
                std::vector<int> cells;
                // Only the idle mood animates: frame 0 has open eyes and frame 1 is drawn with
                // blink set.
                int frames = mood == 1 ? 2 : 1;
                for (int f = 0; f < frames; ++f) {
                    // The open-eyed cell gets 2500 as cell's argument and the blink cell gets 150,
                    // so the two frames differ in that value.
                    int n = sh.cell(f ? 150 : 2500);
                    Face(sh.at(n), s, mood, wounded, f);
                    cells.push_back(n);
                }
                // The row is who * 12 + wounded * 6 + mood, so the buddy, wounded and reloading,
                // lands at 12 + 6 + 4 = 22.
                sh.anim(who * 12 + wounded * 6 + mood, cells);
            }
    // The fallen buddy is the wounded dying face with its eyes shut, crossed by a red diagonal,
    // and it is bound to both rows 24 and 25.
    int fallen = sh.cell(500);
    Face(sh.at(fallen), buddy, 5, true, 1);
    Line(sh.at(fallen), 6, 6, 58, 58, 4, {170, 30, 30});
    sh.anim(24, {fallen});
    sh.anim(25, {fallen});
    return Write_Sheet(root, name, sh);
}

// The hero's portraits; the deathmatch maps name the game's own portrait
// sheet, which the loader swaps for the network player's own, in his colours.
bool Write_Portraits(const std::string& root) {
    const Unit_Style& hero = Unit_Sheet_Named("data/chars/player").style;
    // The same hero style is written under three names; || stops at the first failed write.
    if (!Write_Portrait_Sheet(root, HUD_PORTRAITS, hero) || !Write_Portrait_Sheet(root, HUD_FACES, hero) ||
        !Write_Portrait_Sheet(root, HUD_FACES_OTHER, hero))
        return false;
    // Then one sheet is written per network soldier, net1 to net4, each named HUD_NET_FACES plus
    // the number and drawn in that soldier's style.
    for (int n = 1; n <= 4; ++n) {
        const std::string soldier = "data/chars/net" + std::to_string(n);
        if (!Write_Portrait_Sheet(root, HUD_NET_FACES + std::to_string(n), Unit_Sheet_Named(soldier.c_str()).style))
            return false;
    }
    return true;
}

// ---- Slot 8: clip digits: row r shows 9 - r rounds (row 0 "9+"), rows 10..19 for shotguns.
bool Write_Digits(const std::string& root) {
    Sheet sh(8, 4, 64, 64);
    // Row style * 10 + r: style 0 draws yellow digits in rows 0 to 9, and style 1 draws reddish
    // ones in rows 10 to 19.
    for (int style = 0; style < 2; ++style)
        for (int r = 0; r < 10; ++r)
            sh.draw_one(style * 10 + r, 300, [&](const Canvas& c) {
                Panel(c, PANEL_DARK, 3);
                // r = 0 shows "9+"; otherwise the row shows 9 - r, so r = 3 shows 6 and r = 9
                // shows 0.
                std::string s = r == 0 ? "9+" : std::to_string(9 - r);
                Text_Box(c, 6, 8, 57, 56, s, style ? Rgb{250, 120, 90} : Rgb{250, 230, 120}, 2, false);
            });
    return Write_Sheet(root, HUD_DIGITS, sh);
}

// ---- Slot 9: bars ---------------------------------------------------------------------------
bool Write_Bars(const std::string& root) {
    Sheet sh(4, 4, 128, 32);
    // Only three cells are drawn: an empty frame, a green fill and a red alarm fill, each 128 by
    // 32 as the drawing coordinates assume.
    int frame = sh.cell(400);
    Canvas f = sh.at(frame);
    Rect(f, 0, 0, 127, 31, PANEL_DARK);
    Rect(f, 3, 3, 124, 28, {20, 20, 20});
    int fill = sh.cell(400);
    Gradient(sh.at(fill), 0, 0, 127, 31, {130, 230, 110}, {40, 140, 40});
    int alarm = sh.cell(400);
    Gradient(sh.at(alarm), 0, 0, 127, 31, {250, 110, 90}, {170, 30, 24});
    // Row 0 gets the frame, row 15 the alarm fill, and rows 1 to 14 share the green fill.
    for (int r = 0; r < 16; ++r) sh.anim(r, {r == 0 ? frame : r == 15 ? alarm : fill});
    return Write_Sheet(root, HUD_BARS, sh);
}

// ---- Slots 3 and 14: message boxes and speech bubbles ----------------------------------------
// words_foot: the lowest row the lines may ink, above the buttons the
// box opens with; below 0, the frame.
void Box(const Canvas& c, const std::string& title, const std::vector<std::string>& lines = {},
         float words_foot = -1) {
    Rect(c, 0, 0, c.w - 1, c.h - 1, {20, 18, 14});
    Rect(c, 4, 4, c.w - 5, c.h - 5, {230, 218, 186});
    Frame(c, 8, 8, c.w - 9, c.h - 9, 2, {150, 120, 70});
    if (!title.empty()) Text_Box(c, 16, 14, c.w - 17, 50, title, {70, 40, 20}, 3, false, true);
    const Rgb ink = {60, 50, 40};
    // A single line gets its own band, 56 to 84, at a fixed size and skips the fitting below; an
    // empty list returns here as well.
    if (lines.size() == 1) Text_Box(c, 16, 56, c.w - 17, 84, lines[0], ink, 1, false, true);
    if (lines.size() < 2) return;
    // Several lines share one size: the largest at which each fits across
    // and all of them between the title and the frame.
    const float top = 54, bottom = c.h - 14.0f, band = (bottom - top) / (float)lines.size();
    // size starts at the band height, each line's share of the space between top 54 and bottom. It
    // then drops by one until every line fits within c.w - 33 or it reaches 6. With c.h = 128 and
    // three lines, bottom = 114, band = 20, and size starts at 20.
    int size = (int)band;
    for (const std::string& l : lines)
        while (size > 6 && Text_Width(l, size, 1) > c.w - 33) --size;
    // Set close as lines of one paragraph, the block in the middle; where
    // that would put the last line's ink below the foot, lifted by whole
    // rows to two rows above it, and smaller where the lifted first line
    // would reach the title.
    const float n = (float)lines.size(), foot = words_foot < 0 ? bottom : words_foot;
    float pitch = 0, first = 0;
    // The baseline of line k is the block's first row plus k pitches, lowered by 0.36 of the size
    // and rounded to a whole pixel.
    auto baseline = [&](float k) { return (float)std::lround(first + pitch * k + size * 0.36f); };
    for (;; --size) {
        // Each pass recomputes pitch and the centred first row from scratch at the current size,
        // so a lift from the pass before does not carry over.
        pitch = std::min(band, size * 1.45f);
        first = (top + bottom) / 2 - pitch * (n - 1) / 2;
        int rise, drop;
        Text_Ink_Rows(lines.back(), size, 1, rise, drop);
        // This is how far the last line's ink reaches past the foot. With size 12 and three lines,
        // pitch = min(20, 17.4) = 17.4 and first = 84 - 17.4 = 66.6, so the last baseline is
        // round(66.6 + 34.8 + 4.32) = 106. With a drop of 3 and a foot of 100, below = 9.
        const float below = baseline(n - 1) + drop - std::floor(foot);
        if (below <= 0) break;
        // The block is lifted so the last line ends two rows above the foot. In the example first
        // becomes 55.6, and the first baseline becomes round(59.92) = 60.
        first -= below + 2;
        Text_Ink_Rows(lines.front(), size, 1, rise, drop);
        // The size is kept if the first line's ink still starts at or under top. With a rise of 9,
        // the example's 60 - 9 = 51 is above 54, so the loop tries size 11. At size 6 or less it
        // stops however the lines fall.
        if (baseline(0) - rise >= top || size <= 6) break;
    }
    // Each line is centred on the box's middle column at the chosen size and baseline.
    for (size_t k = 0; k < lines.size(); ++k)
        Text(c, c.w / 2.0f, baseline((float)k), size, lines[k], ink, 1, ALIGN_CENTRE, true);
}

// A speech bubble: a dark rounded box (the glyphs are light) with a light
// rim and a tail at the lower left, toward the speaker. The text is laid
// inside the box, so the box is square-cornered enough to hold its lines.
void Bubble(const Canvas& c) {
    const Rgb rim = {236, 232, 220};
    // The box spans (4, 4) to (w - 5, h - 30), leaving the bottom 30 rows for the tail; r is the
    // corner radius.
    const float r = 14, x0 = 4, y0 = 4, x1 = c.w - 5.0f, y1 = c.h - 30.0f;
    auto rounded = [&](float inset, Rgb col) {
        // A rounded rectangle shrunk by inset: two overlapping rectangles, one short of the
        // corners across and one short of them down, plus a circle of radius r - inset in each
        // corner. With inset 4 the fill's corners have radius 10, leaving a 4 pixel rim.
        const float a = x0 + inset, b = y0 + inset, e = x1 - inset, f = y1 - inset, rr = r - inset;
        Rect(c, a + rr, b, e - rr, f, col);
        Rect(c, a, b + rr, e, f - rr, col);
        Ellipse(c, a + rr, b + rr, rr, rr, col);
        Ellipse(c, e - rr, b + rr, rr, rr, col);
        Ellipse(c, a + rr, f - rr, rr, rr, col);
        Ellipse(c, e - rr, f - rr, rr, rr, col);
    };
    // The rim-coloured tail goes first. It runs from just above the box's bottom edge down to near
    // the canvas bottom at x = 22, and the box drawn next covers its top.
    Poly(c, {28, y1 - 6, 62, y1 - 6, 22, (float)c.h - 2}, rim);
    rounded(0, rim);
    rounded(4, BUBBLE_FILL);
    // The fill-coloured tail goes last and starts at y1 - 8, inside the fill, so it covers the rim
    // where tail and box meet and opens the tail into the body. It is smaller than the rim tail,
    // which leaves a rim along the tail's sides.
    Poly(c, {33, y1 - 8, 54, y1 - 8, 27, (float)c.h - 10}, BUBBLE_FILL);
}

bool Write_Boxes(const std::string& root) {
    Sheet bubble(2, 4, 256, 128);
    // Four cells are shared among the ten rows of HUD_BUBBLE.
    int plain = bubble.cell(500), speech = bubble.cell(500), notice = bubble.cell(500), del = bubble.cell(500);
    Box(bubble.at(plain), "");
    Bubble(bubble.at(speech));
    Box(bubble.at(notice), "Notice");
    Box(bubble.at(del), "Delete file?", {"The save is lost for good."});
    bubble.anim(0, {plain});
    bubble.anim(1, {speech});
    bubble.anim(2, {speech});
    // Rows 1 and 2 both show the speech bubble; rows 3 to 8 show the Notice box.
    for (int r = 3; r < 9; ++r) bubble.anim(r, {notice});
    bubble.anim(9, {del});
    if (!Write_Sheet(root, HUD_BUBBLE, bubble)) return false;
    Sheet boxes(2, 4, 256, 128);
    // The front end stands OK and Cancel on a box's foot.
    const dialog_strip strip = Dialog_Button_Strip(BOX_HEIGHT);
    for (int r = 0; r < box_row::ROWS; ++r) {
        const box_text& t = BOX_TEXTS[r];
        std::vector<std::string> lines;
        // Null entries in t.lines are skipped.
        for (const char* l : t.lines)
            if (l) lines.push_back(l);
        boxes.draw_one(r, 500, [&](const Canvas& c) {
            // The button strip's top is foot plus height in BOX_HEIGHT units, counted from the
            // box's bottom, scaled into canvas rows. With, say, foot 20, height 40 and BOX_HEIGHT
            // 200, a 128 row canvas gets 128 * 0.7 = 89.6 as the foot, so the text stays above the
            // buttons.
            Box(c, t.title, lines, c.h * (1 - (strip.foot + strip.height) / BOX_HEIGHT));
        });
    }
    return Write_Sheet(root, HUD_BOXES, boxes);
}

// ---- Overlays (plain colour-keyed pictures, texture coordinates from the layout) ---------
bool Write_Overlays(const std::string& root) {
    Image rain(256, 256);
    Rng r(5);
    // 140 streaks are placed at random from a fixed seed, each leaning left as it falls: its end
    // sits a quarter of its length to the left and its full length lower.
    for (int i = 0; i < 140; ++i) {
        float x = r.range(256), y = r.range(256), len = 10 + r.range(14);
        Canvas c(rain);
        Line(c, x, y, x - len * 0.25f, y + len, 1, {200, 214, 230});
    }
    Image clouds(256, 256);
    Canvas cc(clouds);
    Rng q(9);
    for (int i = 0; i < 9; ++i) {  // blobs repeated across the edges so the picture tiles
        float x = q.range(256), y = q.range(256), rx = 30 + q.range(40), ry = 18 + q.range(24);
        // Each blob is drawn at nine offsets of -256, 0 and 256 in x and y, so a part crossing one
        // edge reappears at the opposite one. A blob at x = 240 with rx = 40 reaches 280, and its
        // copy at x = -16 covers columns 0 to 24.
        for (int dx = -256; dx <= 256; dx += 256)
            for (int dy = -256; dy <= 256; dy += 256) Key_Ellipse(cc, x + dx, y + dy, rx, ry, KEY_SHADE);
    }
    // The overlays go out as plain pictures, not sheets, and the clouds are written only if the
    // rain write succeeds.
    return Write_Picture(root, HUD_RAIN, rain) && Write_Picture(root, HUD_CLOUDS, clouds);
}

bool Write_Hud_Art(const std::string& root) {
    // && stops at the first failure, and Text_Init runs before any sheet that draws text.
    return Text_Init() && Write_Common(root) && Write_Panels(root) && Write_Ammo(root) && Write_Items(root) &&
           Write_Portraits(root) && Write_Digits(root) && Write_Bars(root) && Write_Boxes(root) &&
           Write_Overlays(root);
}

// Registers Write_Hud_Art with the generator under the name "hud art" and the value 20.
Gen_Register reg("hud art", 20, Write_Hud_Art);
}  // namespace
