// The glyph sheet: 16 x 16 cells of 32 pixels. Letters, digits and signs are
// rasterised from DejaVu; the bytes from 0x80 that the game uses as icons
// are drawn here. Cell (column, row) lies row rows above the bottom of the
// picture, so row 0 is the bottom line of cells.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "tools/gen/gen.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_font.h"

namespace {
constexpr int CELL = 32;
constexpr Rgb WHITE = FONT_INK;
constexpr Rgb GOLD = {252, 206, 70};
constexpr Rgb GREEN = {120, 236, 110};

// Canvas over cells column..column+span-1 of glyph row `row`.
Canvas Cells(Image& img, int column, int row, int span = 1) {
    return Canvas(img, column * CELL, (15 - row) * CELL, span * CELL, CELL);
}

// Text slots are about three times as tall as they are wide, and a glyph's
// square cell is stretched to the slot: a round dot would show as a bar.
constexpr int STRETCH = 3;

// The dots of the signs (the full stop, the colon's two, the dots under
// "!" and "?", the comma's head) are flattened by the stretch about their
// bottom row, so that they show round; every other stroke keeps its
// height. A dot: a blob no more than 8 pixels across and 9 high, 3 or more
// high (the hyphen is already flat).
void Flatten_Dots(std::vector<uint8_t>& core, std::vector<uint8_t>& dots, bool tail) {
    std::vector<int> label(CELL * CELL, -1);
    for (int start = 0; start < CELL * CELL; ++start) {
        if (!core[start] || label[start] >= 0) continue;
        std::vector<int> part{start};
        label[start] = start;
        for (size_t k = 0; k < part.size(); ++k) {
            const int x = part[k] % CELL, y = part[k] / CELL;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next)
                if (n[0] >= 0 && n[1] >= 0 && n[0] < CELL && n[1] < CELL && core[n[1] * CELL + n[0]] &&
                    label[n[1] * CELL + n[0]] < 0) {
                    label[n[1] * CELL + n[0]] = start;
                    part.push_back(n[1] * CELL + n[0]);
                }
        }
        int x0 = CELL, x1 = -1, y0 = CELL, y1 = -1;
        for (int p : part) {
            x0 = std::min(x0, p % CELL), x1 = std::max(x1, p % CELL);
            y0 = std::min(y0, p / CELL), y1 = std::max(y1, p / CELL);
        }
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        if (w > 8 || h > 9 || h < 3) continue;
        for (int p : part) core[p] = 0;
        // The comma keeps a short tail down to the left under its head.
        const int head = tail ? std::min(w, 5) : w, flat = std::max(2, (std::min(h, w) + STRETCH - 1) / STRETCH);
        const int bottom = tail ? y1 - 2 : y1, left = tail ? x1 - head + 1 : x0;
        for (int y = bottom - flat + 1; y <= bottom; ++y)
            for (int x = left; x < left + head; ++x) dots[y * CELL + x] = 1;
        if (tail)
            for (int k = 1; k <= 2; ++k)
                for (int x = left + 2 - k; x < left + 4 - k; ++x) dots[(bottom + k) * CELL + x] = 1;
    }
}

// The hyphen, stretched, would be as tall as wide: it is drawn twice as
// wide and two rows high about its middle.
void Widen_Dash(std::vector<uint8_t>& core, std::vector<uint8_t>& dots) {
    int x0 = CELL, x1 = -1, y0 = CELL, y1 = -1;
    for (int p = 0; p < CELL * CELL; ++p)
        if (core[p]) {
            x0 = std::min(x0, p % CELL), x1 = std::max(x1, p % CELL);
            y0 = std::min(y0, p / CELL), y1 = std::max(y1, p / CELL);
            core[p] = 0;
        }
    if (x1 < 0) return;
    const int half = std::min(x1 - x0 + 1, 10), mid_x = (x0 + x1 + 1) / 2, mid_y = (y0 + y1) / 2;
    for (int y = mid_y; y <= mid_y + 1; ++y)
        for (int x = mid_x - half; x < mid_x + half; ++x) dots[y * CELL + x] = 1;
}

// A glyph: white (or col) core from the rasterised character, with a
// translucent dark rim so text reads on any background (round the dots a
// rim as flat as they are).
void Draw_Char(Image& img, int column, int row, uint32_t code, Rgb col, int face = 0) {
    Glyph g;
    if (!Glyph_Render(code, 25, face, g)) return;
    Canvas c = Cells(img, column, row);
    int ox = (CELL - g.w) / 2, base = 25;
    std::vector<uint8_t> core(CELL * CELL, 0), dots(CELL * CELL, 0);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            int px = ox + x, py = base - g.top + y;
            if (px >= 0 && py >= 0 && px < CELL && py < CELL && g.cover[(size_t)y * g.w + x] >= 110) core[py * CELL + px] = 1;
        }
    if (code == '.' || code == ',' || code == ':' || code == '!' || code == '?') Flatten_Dots(core, dots, code == ',');
    if (code == '-') Widen_Dash(core, dots);
    auto at = [](const std::vector<uint8_t>& m, int x, int y) {
        return x >= 0 && y >= 0 && x < CELL && y < CELL && m[y * CELL + x];
    };
    for (int y = 0; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x) {
            if (core[y * CELL + x] || dots[y * CELL + x]) {
                c.put(x, y, col);
                continue;
            }
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = (dx * dx + dy * dy <= 5 && at(core, x + dx, y + dy)) ||
                           (dx * dx + STRETCH * STRETCH * dy * dy <= 10 && at(dots, x + dx, y + dy));
            if (near) c.key(x, y, KEY_DARK);
        }
}

// Icons span one or two cells; each is drawn with a dark outline of its own.
using Icon = std::function<void(const Canvas&)>;

void Icon_At(Image& img, int column, int row, int span, const Icon& draw) {
    Canvas c = Cells(img, column, row, span);
    // Draw on a scratch picture first, then outline whatever was drawn.
    Image tmp(c.w, c.h);
    Canvas t(tmp);
    draw(t);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            Rgb p = tmp.get(x, y);
            if (p != KEY_CLEAR) {
                c.put(x, y, p);
                continue;
            }
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = tmp.get(x + dx, y + dy) != KEY_CLEAR;
            if (near) c.key(x, y, KEY_DARK);
        }
}

void Heart(const Canvas& c) {
    Rgb red = {220, 40, 48};
    float cx = c.w / 2.0f;
    Ellipse(c, cx - 9, 11, 9, 8, red);
    Ellipse(c, cx + 9, 11, 9, 8, red);
    Poly(c, {cx - 18, 13, cx + 18, 13, cx, 30}, red);
    Ellipse(c, cx - 11, 9, 3, 2.5f, {255, 150, 150});
}

void Bullets(const Canvas& c) {
    for (int k = 0; k < 3; ++k) {
        float x = 16 + k * 12.0f;
        Rect(c, x - 4, 12, x + 4, 28, {200, 150, 60});
        Ellipse(c, x, 12, 4, 6, {230, 190, 90});
        Rect(c, x - 4, 25, x + 4, 28, {150, 100, 40});
    }
}

void Burst(const Canvas& c) {
    float cx = c.w / 2.0f, cy = 16;
    std::vector<float> p;
    for (int k = 0; k < 16; ++k) {
        float a = k * 3.14159f / 8, r = (k & 1) ? 7.0f : 15.0f;
        p.push_back(cx + std::cos(a) * r * 1.6f);
        p.push_back(cy + std::sin(a) * r);
    }
    Poly(c, p, {240, 120, 30});
    Ellipse(c, cx, cy, 7, 5, {255, 230, 100});
}

void Coins(const Canvas& c) {
    Ellipse(c, 24, 18, 11, 11, {200, 150, 30});
    Ellipse(c, 40, 14, 11, 11, GOLD);
    Ellipse(c, 40, 14, 6, 6, {230, 170, 40});
    Rect(c, 39, 9, 41, 19, {255, 240, 150});
}

void Ribbon_Medal(const Canvas& c) {
    Poly(c, {6, 2, 20, 2, 40, 22, 28, 22}, {60, 110, 220});
    Poly(c, {12, 2, 16, 2, 36, 22, 32, 22}, {230, 60, 60});
    Ellipse(c, 44, 20, 10, 10, GOLD);
    Ellipse(c, 44, 20, 5, 5, {220, 160, 40});
}

void Apple(const Canvas& c) {
    Ellipse(c, 25, 18, 10, 11, GOLD);
    Ellipse(c, 39, 18, 10, 11, GOLD);
    Ellipse(c, 27, 14, 3, 3, {255, 245, 180});
    Line(c, 32, 8, 34, 2, 2, {110, 70, 30});
    Ellipse(c, 40, 5, 6, 3, {60, 170, 60});
}

void Magazine(const Canvas& c) {
    Poly(c, {22, 4, 40, 4, 44, 28, 26, 28}, {90, 96, 104});
    Rect(c, 26, 8, 38, 9, {150, 156, 164});
    Rect(c, 27, 14, 39, 15, {150, 156, 164});
    Rect(c, 28, 20, 40, 21, {150, 156, 164});
    Ellipse(c, 31, 3, 4, 3, {230, 190, 90});
}

void Pip(const Canvas& c, int kind) {
    if (kind == 0) Rect(c, 8, 9, 23, 24, {90, 220, 80});
    if (kind == 1) Frame(c, 8, 9, 23, 24, 3, {230, 230, 220});
    if (kind == 2) Rect(c, 10, 15, 21, 18, {120, 120, 120});
}

void Helmet(const Canvas& c) {
    Ellipse(c, 32, 20, 18, 14, {96, 120, 70});
    Key_Rect(c, 10, 21, 54, 34, KEY_CLEAR);
    Rect(c, 8, 20, 56, 23, {70, 90, 50});
}

void Cross(const Canvas& c) {
    Rect(c, 20, 4, 44, 28, WHITE);
    Rect(c, 28, 7, 36, 25, {220, 40, 48});
    Rect(c, 23, 12, 41, 20, {220, 40, 48});
}

void Star(const Canvas& c, Rgb col) {
    float cx = c.w / 2.0f, cy = 17;
    std::vector<float> p;
    for (int k = 0; k < 10; ++k) {
        float a = -1.5708f + k * 3.14159f / 5, r = (k & 1) ? 6.0f : 15.0f;
        p.push_back(cx + std::cos(a) * r * (c.w > CELL ? 1.3f : 1.0f));
        p.push_back(cy + std::sin(a) * r);
    }
    Poly(c, p, col);
}

void Watch(const Canvas& c) {
    Ellipse(c, 32, 17, 14, 14, {210, 210, 215});
    Ellipse(c, 32, 17, 11, 11, WHITE);
    Line(c, 32, 17, 32, 8, 2, {30, 30, 30});
    Line(c, 32, 17, 39, 20, 2, {30, 30, 30});
    Rect(c, 29, 1, 35, 4, {160, 160, 170});
}

void Reload(const Canvas& c) {
    Ring(c, 32, 16, 13, 4, {90, 200, 240});
    Key_Rect(c, 32, 0, 60, 14, KEY_CLEAR);
    Poly(c, {40, 6, 52, 6, 46, 16}, {90, 200, 240});
    Ring(c, 32, 16, 8, 3, {90, 200, 240});
}

void Book(const Canvas& c) {
    Rect(c, 10, 5, 54, 29, {140, 40, 40});
    Rect(c, 13, 7, 52, 26, {250, 240, 220});
    Rect(c, 31, 5, 33, 29, {90, 20, 20});
    for (int k = 0; k < 3; ++k) {
        Rect(c, 16, 11 + k * 5, 28, 11 + k * 5, {120, 110, 100});
        Rect(c, 36, 11 + k * 5, 49, 11 + k * 5, {120, 110, 100});
    }
}

void Head(const Canvas& c, Rgb helmet, const char* number) {
    Ellipse(c, 22, 18, 10, 11, {230, 190, 150});
    Ellipse(c, 22, 12, 12, 8, helmet);
    Rect(c, 9, 12, 35, 14, helmet);
    Text(c, 46, 25, 22, number, WHITE, 0, ALIGN_CENTRE);
}

void Dash_Pair(const Canvas& c) { Rect(c, 14, 15, 50, 18, {150, 150, 150}); }

void Skull(const Canvas& c) {
    Ellipse(c, 16, 14, 10, 10, WHITE);
    Rect(c, 11, 20, 21, 27, WHITE);
    Ellipse(c, 12, 14, 3, 3, {20, 20, 20});
    Ellipse(c, 20, 14, 3, 3, {20, 20, 20});
}

void Bolt(const Canvas& c) { Poly(c, {18, 2, 8, 18, 15, 18, 12, 30, 24, 12, 17, 12, 22, 2}, GOLD); }

void Swirl(const Canvas& c) {
    Ring(c, 16, 16, 12, 3, {240, 90, 60});
    Ring(c, 16, 16, 6, 3, {240, 90, 60});
}

void Hash(const Canvas& c) {
    Rgb col = {250, 220, 80};
    Line(c, 12, 4, 9, 28, 3, col);
    Line(c, 22, 4, 19, 28, 3, col);
    Line(c, 5, 11, 27, 11, 3, col);
    Line(c, 4, 21, 26, 21, 3, col);
}

void Percent(const Canvas& c) {
    Ring(c, 10, 9, 5, 2.5f, WHITE);
    Ring(c, 22, 23, 5, 2.5f, WHITE);
    Line(c, 24, 4, 8, 28, 3, WHITE);
}

// The text cursor: an upright bar from the baseline to the capitals' top.
void Cursor_Bar(const Canvas& c) { Rect(c, 13, 5, 17, 25, WHITE); }

// Radar marker: a wide dot over two cells (drawn squeezed into a square).
void Marker(const Canvas& c, Rgb col) {
    Ellipse(c, 32, 16, 22, 11, Shade(col, 0.45f));
    Ellipse(c, 32, 16, 17, 8, col);
    Ellipse(c, 27, 13, 6, 3, Mix(col, WHITE, 0.5f));
}

bool Write_Font(const std::string& root) {
    if (!Text_Init()) return false;
    Image img(16 * CELL, 16 * CELL, KEY_CLEAR);
    for (const Font_Cell& fc : Font_Table()) {
        if (fc.code == '@') continue;  // the text cursor's cell, drawn below
        if (fc.kind == FONT_CHAR) Draw_Char(img, fc.column, fc.row, fc.code, WHITE);
        if (fc.kind == FONT_DIGIT2) Draw_Char(img, fc.column, fc.row, fc.code, GOLD);
        if (fc.kind == FONT_DIGIT3) Draw_Char(img, fc.column, fc.row, fc.code, GREEN, 2);
    }
    // Text entry appends "@" as its cursor, so that cell holds a bar.
    Icon_At(img, 12, 4, 1, Cursor_Bar);
    // Icon glyphs (byte values in the comments).
    Icon_At(img, 11, 3, 2, Heart);                                      // E9 FB
    Icon_At(img, 13, 3, 2, Bullets);                                    // E8 E0
    Icon_At(img, 10, 2, 2, Burst);                                      // EE E7
    Icon_At(img, 12, 2, 2, Coins);                                      // F4 E2
    Icon_At(img, 14, 2, 2, Ribbon_Medal);                               // '/' C7
    Icon_At(img, 0, 1, 2, Apple);                                       // F9 A1
    Icon_At(img, 2, 1, 2, Magazine);                                    // BF FA
    Icon_At(img, 4, 1, 1, [](const Canvas& c) { Pip(c, 0); });          // ED
    Icon_At(img, 5, 1, 1, [](const Canvas& c) { Pip(c, 1); });          // F1
    Icon_At(img, 6, 1, 1, [](const Canvas& c) { Pip(c, 2); });          // C1
    Icon_At(img, 7, 1, 2, Helmet);                                      // CD F3
    Icon_At(img, 9, 1, 2, Cross);                                       // E1 C9
    Icon_At(img, 11, 1, 2, [](const Canvas& c) { Star(c, GOLD); });     // DA D3
    Icon_At(img, 13, 1, 2, Watch);                                      // BA D1
    Icon_At(img, 15, 1, 1, Percent);                                    // C0
    Icon_At(img, 0, 0, 2, Reload);                                      // C8 D6
    Icon_At(img, 2, 0, 2, Book);                                        // '$' 8E
    Icon_At(img, 4, 0, 2, [](const Canvas& c) { Head(c, {60, 110, 220}, "2"); });  // DD DE
    Icon_At(img, 6, 0, 2, [](const Canvas& c) { Head(c, {210, 60, 50}, "4"); });   // D7 '~'
    Icon_At(img, 8, 0, 2, Dash_Pair);                                   // A2 AA
    Icon_At(img, 10, 0, 1, Hash);                                       // A7
    Icon_At(img, 11, 0, 1, Swirl);                                      // BC
    Icon_At(img, 12, 0, 1, Skull);                                      // BD
    Icon_At(img, 13, 0, 1, [](const Canvas& c) { Star(c, {240, 90, 60}); });  // A5
    Icon_At(img, 14, 0, 1, Bolt);                                       // BE
    // Radar markers by colour: grey, red, yellow (also the player), green.
    const Rgb marks[4] = {{170, 170, 170}, {230, 50, 40}, {250, 220, 40}, {70, 220, 70}};
    for (int k = 0; k < 4; ++k) Icon_At(img, 2 * k, 8, 2, [&](const Canvas& c) { Marker(c, marks[k]); });
    return Write_Picture(root, FONT_TEXTURE, img);
}

Gen_Register reg("font", 10, Write_Font);
}  // namespace
