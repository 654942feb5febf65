// Pictures of the start-up scene, the logo sequence, the title hold and the
// main menu.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/gen/gen.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_figures.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_units.h"

namespace {
// Draws the pictures and sheets for start-up, the logo sequence, the title hold, the main menu and
// its camp scenery, writing each under a front:: name. Write_Front_Art runs Text_Init and then the
// five writers in that order, stopping at the first failure. Sheets are filled either by draw_one
// and draw_frames, which return or set up whole rows, or by taking cells one at a time with cell()
// and listing them in anim(), which lets a row reuse or revisit a cell. Landscape and
// Label_Sheet_Row are shared by several screens; Label_Sheet_Row, Page_Frame and Label_Button_Rows
// have external linkage.
constexpr Rgb INK = {30, 24, 18}, PAPER = {236, 226, 196}, KHAKI = {120, 112, 70}, RED = {190, 36, 30},
              CREAM = {246, 238, 214};

// Sky and rolling hills; horizon at the given share of the height.
void Landscape(const Canvas& c, float horizon, uint32_t seed) {
    // Sky fills down to the horizon. Then three hill layers, each based 6% of the height lower
    // than the last, are drawn column by column from crest to bottom, so nearer layers cover
    // farther ones. Crests rise up to 14 × (3 − layer) px above the base (42, 28 and 14 px), and
    // nearer layers have shorter waves. The phases come from an Rng seeded with seed, so one seed
    // always gives the same hills.
    Gradient(c, 0, 0, c.w - 1, c.h * horizon, {96, 150, 210}, {200, 220, 230});
    Rng r(seed);
    for (int layer = 0; layer < 3; ++layer) {
        Rgb col = layer == 0 ? Rgb{110, 150, 110} : layer == 1 ? Rgb{86, 130, 70} : Rgb{70, 112, 52};
        float base = c.h * horizon + layer * c.h * 0.06f;
        float phase = r.unit() * 6.28f;
        for (int x = 0; x < c.w; ++x) {
            float top = base - 14 * (3 - layer) * (0.5f + 0.5f * std::sin(x * 0.012f * (layer + 1) + phase));
            Rect(c, x, top, x, c.h - 1, col);
        }
    }
}

}  // namespace

void Label_Sheet_Row(Sheet& sh, int row, int frames, int delay, const std::string& text, Rgb fill, Rgb ink,
                     bool hover, bool selected) {
    sh.draw_frames(row, frames, delay, [&](const Canvas& c, int f) {
        // The caption reads on its body in every look: a hovered button
        // shows by its gold frame and a lighter top, not a pale body. A
        // light fill takes dark letters where light ones would not read;
        // else the fill darkens (or lightens) until the letters do.
        Rgb body = hover ? Mix(fill, {255, 255, 255}, 0.12f) : selected ? Shade(fill, 0.7f) : fill;
        Rgb letters = ink;
        // other is INK when ink is lighter than INK, else CREAM. The letters switch to it only
        // when ink misses READABLE_CONTRAST + 0.2 on the body and other clears that margin.
        const Rgb other = Luminance(ink) > Luminance(INK) ? INK : CREAM;
        if (Contrast(body, ink) < READABLE_CONTRAST + 0.2 && Contrast(body, other) >= READABLE_CONTRAST + 0.2)
            letters = other;
        body = Readable_Under(body, letters);
        // A dark outline 2 px in, the body 3 px inside that, and a 3-row highlight along the
        // body's top. The highlight is brighter when hovered: 0.55 toward white against 0.3.
        Rect(c, 2, 4, c.w - 3, c.h - 5, INK);
        Rect(c, 5, 7, c.w - 6, c.h - 8, body);
        Rect(c, 5, 7, c.w - 6, 9, Mix(body, {255, 255, 255}, hover ? 0.55f : 0.3f));
        // The gold depends on f, but every call shown asks for one frame, so only the f = 0 gold
        // appears.
        if (hover) Frame(c, 3, 5, c.w - 4, c.h - 6, 2, f ? Rgb{255, 244, 170} : Rgb{250, 214, 80});
        if (selected) Frame(c, 3, 5, c.w - 4, c.h - 6, 2, {120, 230, 120});
        Text_Box(c, 14, 10, c.w - 15, c.h - 11, text, letters, 3, true, false);
    });
}

void Page_Frame(const Canvas& c, Rgb col) {
    using namespace page_frame;
    // Maps page units to pixels: x from −1.2 to 1.2 spans the width, and y runs from 0.75 at the
    // top down to −0.75 at the bottom. On a 480-wide canvas, x = 0 lands at 240 and x = 0.6 at
    // 360. The line width converts the same way and is at least 1 px.
    auto px = [&](float x) { return (x + 1.2f) / 2.4f * (float)c.w; };
    auto py = [&](float y) { return (0.75f - y) / 1.5f * (float)c.h; };
    const int thick = std::max(1, (int)std::lround(LINE / 2.4f * (float)c.w));
    Frame(c, px(-HALF_W), py(HALF_H), px(HALF_W) - 1, py(-HALF_H) - 1, thick, col);
}

// Rows 0, 1 and 2 hold the plain, hovered and selected looks, one 500 ms frame each. This is the
// layout the menu buttons use.
void Label_Button_Rows(Sheet& sh, const std::string& text, Rgb fill, Rgb ink) {
    Label_Sheet_Row(sh, 0, 1, 500, text, fill, ink, false, false);
    Label_Sheet_Row(sh, 1, 1, 500, text, fill, ink, true, false);
    Label_Sheet_Row(sh, 2, 1, 500, text, fill, ink, false, true);
}

namespace {

// ---- Start-up --------------------------------------------------------------------------
bool Write_Boot(const std::string& root) {
    Image bg(256, 192);
    Canvas c(bg);
    Gradient(c, 0, 0, 255, 191, {14, 18, 16}, {40, 48, 36});
    // Faint vertical lines every 16 px over the dark gradient.
    for (int x = 0; x < 256; x += 16) Rect(c, x, 0, x, 191, {24, 30, 26});
    Image title(512, 128);
    Canvas t(title);
    Text_Box(t, 10, 10, 501, 117, "KESTROVE", {230, 200, 110}, 3, true);
    // The progress picture: step k fills the bar from k/8 to (k+1)/8.
    Sheet bar(4, 8, 256, 32);
    // Each step gets its own animation row of two cells: the bar half a step further (60 ms), then
    // the full step (200 ms). With eight steps, k = 2 fills 249 × 2.5 / 8 ≈ 78 px, then 249 × 3 /
    // 8 ≈ 93 px.
    for (int k = 0; k < front::LOADING_STEPS; ++k) {
        std::vector<int> cells;
        for (int f = 0; f < 2; ++f) {
            int n = bar.cell(f ? 200 : 60);
            Canvas b = bar.at(n);
            Rect(b, 0, 0, 255, 31, INK);
            Rect(b, 3, 3, 252, 28, {50, 46, 38});
            float filled = (k + (f ? 1.0f : 0.5f)) / front::LOADING_STEPS;
            Rect(b, 3, 3, 3 + 249 * filled, 28, {200, 170, 70});
            Rect(b, 3, 3, 3 + 249 * filled, 6, {240, 220, 140});
            Text_Box(b, 4, 5, 251, 26, "Loading " + std::to_string(k + 1) + "/8", CREAM, 0, true);
            cells.push_back(n);
        }
        bar.anim(k, cells);
    }
    return Write_Picture(root, front::BOOT_BG, bg) && Write_Picture(root, front::BOOT_TITLE, title) &&
           Write_Sheet(root, front::PROGRESS, bar);
}

// ---- Logo sequence ----------------------------------------------------------------------------
bool Write_Logo_Sequence(const std::string& root) {
    Image desk(256, 192);
    Canvas d(desk);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) {
            // Wood grain: horizontal bands from a sine in y, bent by a slow sine in x, blending
            // two browns.
            float grain = 0.5f + 0.5f * std::sin(y * 0.35f + std::sin(x * 0.02f) * 3);
            d.put(x, y, Mix({92, 58, 34}, {120, 80, 46}, grain));
        }
    Sheet card(2, 2, 256, 128);
    for (int f = 0; f < 3; ++f) {
        int n = card.cell(f ? 60 : 500);
        Canvas c = card.at(n);
        // Cell 0 is the still card (500 ms). Cells 1 and 2 shift it 3 px right and 2 px left for
        // 60 ms each, so animation 1 jolts the card and settles back on cell 0.
        float j = f == 1 ? 3.0f : f == 2 ? -2.0f : 0.0f;
        Rect(c, 6 + j, 6, 249 + j, 121, {180, 168, 140});
        Rect(c, 8 + j, 8, 247 + j, 119, PAPER);
        Text_Box(c, 20 + j, 16, 236 + j, 60, "KESTROVE", INK, 3, false, true);
        Text_Box(c, 30 + j, 70, 226 + j, 96, "FIELD ORDERS", {90, 70, 50}, 2, false, true);
    }
    card.anim(0, {0});
    card.anim(1, {1, 2, 0});
    Sheet stamp(4, 2, 128, 128);
    auto stamp_face = [](const Canvas& c, float scale, Rgb col) {
        float cx = 64, cy = 64, r = 44 * scale;
        Ring(c, cx, cy, r, 6 * scale, col);
        Ring(c, cx, cy, r - 10 * scale, 2 * scale, col);
        Text_Box(c, cx - r * 0.8f, cy - r * 0.3f, cx + r * 0.8f, cy + r * 0.3f, "OK!", col, 0, false);
    };
    // The stamp lands in three 70 ms frames, shrinking from 1.35 through 1.175 to 1.0 while its
    // red deepens from half-mixed with paper to full. Animation 1 then holds the landed cell,
    // flashes the glint cell and returns to the landed one.
    std::vector<int> land = stamp.draw_frames(0, 3, 70, [&](const Canvas& c, int f) {
        stamp_face(c, 1.35f - f * 0.175f, f == 2 ? RED : Mix(RED, PAPER, 0.5f - f * 0.2f));
    });
    int glint = stamp.cell(120);
    stamp_face(stamp.at(glint), 1.0f, {230, 70, 60});
    Ellipse(stamp.at(glint), 40, 40, 6, 6, {255, 240, 230});
    stamp.anim(1, {land[2], glint, land[2]});
    Image pen(128, 32);
    Canvas p(pen);
    Poly(p, {4, 16, 22, 8, 110, 8, 110, 24, 22, 24}, {40, 40, 60});
    Poly(p, {4, 16, 16, 11, 16, 21}, {210, 180, 90});
    Rect(p, 96, 6, 102, 26, {210, 180, 90});
    if (!Write_Picture(root, front::DESK, desk) || !Write_Sheet(root, front::CARD, card) ||
        !Write_Sheet(root, front::STAMP, stamp) || !Write_Picture(root, front::PEN, pen))
        return false;
    // Each word gets a sheet of its own and is written before the next is drawn.
    const char* words[3] = {"READY", "AIM", "PLAY"};
    for (int w = 0; w < 3; ++w) {
        Sheet sh(2, 2, 256, 96);
        std::vector<int> cells = sh.draw_frames(0, 3, 80, [&](const Canvas& c, int f) {
            float s = f == 0 ? 0.5f : f == 1 ? 1.15f : 1.0f;
            // The text box pops: half size, then overshoot, then rest. The half-size caps of 124
            // by 46 trim the overshoot: at 1.15, 135.7 becomes 124 and 46 stays 46. Animation 1
            // holds only the resting cell.
            float hw = std::min(124.0f, 118 * s), hh = std::min(46.0f, 40 * s);
            Text_Box(c, 128 - hw, 48 - hh, 128 + hw, 48 + hh, words[w], w == 2 ? RED : CREAM, 3, true);
        });
        sh.anim(1, {cells[2]});
        if (!Write_Sheet(root, front::WORDS[w], sh)) return false;
    }
    return true;
}

// ---- Title hold and menu -----------------------------------------------------------------------
void Cloud(const Canvas& c) {
    Rgb white = {246, 248, 250}, shade = {214, 222, 232};
    // The grey-blue ellipse is drawn first so the white puffs overlap it and it shows only along
    // the lower edge.
    Ellipse(c, 64, 44, 50, 16, shade);
    Ellipse(c, 44, 36, 26, 20, white);
    Ellipse(c, 78, 30, 30, 24, white);
    Ellipse(c, 100, 42, 20, 14, white);
}

bool Write_Title(const std::string& root) {
    Image bg(512, 384);
    Canvas c(bg);
    Landscape(c, 0.62f, 3);
    Image logo(512, 160);
    Canvas l(logo);
    Text_Box(l, 8, 10, 503, 120, "KESTROVE", {250, 210, 90}, 3, true);
    Text_Box(l, 120, 118, 392, 152, "a soldier's summer", CREAM, 1, true);
    Image cloud(128, 64);
    Canvas cl(cloud);
    Cloud(cl);
    Sheet bird(2, 1, 32, 32);
    bird.draw_frames(0, 2, 160, [](const Canvas& b, int f) {
        // The wing tips sit 6 px above or below the body point in the two 160 ms frames.
        float wing = f ? 6.0f : -6.0f;
        Line(b, 4, 16 + wing, 16, 18, 2, INK);
        Line(b, 28, 16 + wing, 16, 18, 2, INK);
    });
    return Write_Picture(root, front::TITLE_BG, bg) && Write_Picture(root, front::TITLE_LOGO, logo) &&
           Write_Picture(root, front::CLOUD, cloud) && Write_Sheet(root, front::BIRD, bird);
}

bool Write_Menu(const std::string& root) {
    // The menu's backdrop is tall: the view starts high in the sky and
    // glides down to the camp (from 0.75 down, the landscape). The upper
    // sky darkens from the colour the landscape's sky starts with, so the
    // gliding view shows no seam.
    const int rows = (int)std::lround(front::MENU_BG_H * front::MENU_BG_PX);
    // land is how many rows from the top the landscape begins: (MENU_BG_TOP − 0.75) in the same
    // pixels per unit as rows.
    const int land = (int)std::lround((front::MENU_BG_TOP - 0.75f) * front::MENU_BG_PX);
    Image bg(512, rows);
    Canvas c(bg);
    Gradient(c, 0, 0, 511, land, {40, 90, 170}, {96, 150, 210});
    Rng r(4);
    // Forty stars in the top 160 rows, at places fixed by the seed.
    for (int i = 0; i < 40; ++i) c.put(r.range(512), r.range(160), {230, 236, 250});
    // The landscape goes into a 320-row window starting at land, with its horizon 144 rows down
    // (0.45 × 320). The ground gradient from land + 240 then covers the window's last 80 rows and
    // runs on to the bottom.
    Canvas low(bg, 0, land, 512, 320);
    Landscape(low, 0.45f, 8);
    Gradient(c, 0, land + 240, 511, rows - 1, {96, 120, 60}, {76, 96, 48});
    Sheet logo(2, 4, 256, 80);
    for (int f = 0; f < 5; ++f) {
        // Cell 0 is the plain logo for 600 ms. Cells 1 to 4 each add the shine 60 px further
        // right, for 120 ms each.
        int n = logo.cell(f == 0 ? 600 : 120);
        Canvas g = logo.at(n);
        Text_Box(g, 6, 6, 249, 73, "KESTROVE", {250, 210, 90}, 3, true);
        if (f > 0) {  // a shine passing over the letters
            int x0 = 20 + (f - 1) * 60;
            for (int y = 10; y < 70; ++y)
                for (int x = x0; x < x0 + 14; ++x) {
                    // The stripe is 14 px wide and slanted: at y = 10 it sits 20 px right of x0,
                    // and at y = 69 it sits at x0. Only pixels that are exactly the letter gold
                    // are lightened, so the background is left untouched.
                    Rgb p = g.get(x + (70 - y) / 3, y);
                    if (p == Rgb{250, 210, 90}) g.put(x + (70 - y) / 3, y, {255, 250, 220});
                }
        }
    }
    // Animations 0 and 1 hold the plain logo. Animation 2 runs the shine and ends back on cell 0.
    logo.anim(0, {0});
    logo.anim(1, {0});
    logo.anim(2, {1, 2, 3, 4, 0});
    const char* labels[5] = {"Start", "Options", "LAN Game", "Credits", "Quit"};
    for (int b = 0; b < 5; ++b) {
        Sheet sh(1, 4, 256, 64);
        // Quit alone gets a red-brown fill; the other four buttons are khaki.
        Rgb fill = b == 4 ? Rgb{130, 50, 40} : KHAKI;
        Label_Sheet_Row(sh, 0, 1, 500, labels[b], fill, CREAM, false, false);
        Label_Sheet_Row(sh, 1, 1, 500, labels[b], fill, CREAM, true, false);
        Label_Sheet_Row(sh, 2, 1, 500, labels[b], fill, CREAM, false, true);
        if (!Write_Sheet(root, front::BUTTONS[b], sh)) return false;
    }
    Sheet version(1, 4, 128, 32);
    for (int row = 0; row < 3; ++row)
        version.draw_one(row, 500, [row](const Canvas& c) {
            Text_Box(c, 4, 4, 123, 27, "v0.1", row == 1 ? Rgb{250, 220, 90} : CREAM, 0, true);
        });
    if (!Write_Picture(root, front::MENU_BG, bg) || !Write_Sheet(root, front::LOGO, logo) ||
        !Write_Sheet(root, front::VERSION, version))
        return false;

    // Figures: the walking soldier (facing right), the sergeant, the dog.
    const Unit_Style& hero = Unit_Sheet_Named("data/chars/player_rifle").style;
    Sheet fig(8, 2, UNIT_CELL, UNIT_CELL);
    // Frame f of a figure, drawn in a cell of its own size and copied in (mirrored when flip is set).
    auto figure = [](const Unit_Style& s, int dir, Figure_Action a, bool flip) {
        return [st = &s, dir, a, flip](const Canvas& c, int f) {
            Image tmp(UNIT_CELL, UNIT_CELL);
            Draw_Figure(Canvas(tmp), *st, dir, a, f);
            Copy(Canvas(tmp), c, flip);
        };
    };
    // Walking uses direction 2 mirrored. Rows 1 to 4 hold standing, saluting, two idle frames and
    // waving.
    fig.draw_frames(0, 4, 140, figure(hero, 2, FIG_WALK, true));
    fig.draw_frames(1, 1, 300, figure(hero, 3, FIG_STAND, true));
    fig.draw_frames(2, 1, 400, figure(hero, 0, FIG_SALUTE, false));
    fig.draw_frames(3, 2, 700, figure(hero, 0, FIG_STAND, false));
    fig.draw_frames(4, 2, 200, figure(hero, 0, FIG_WAVE, false));
    // The drill sergeant as the camp shows him.
    auto sergeant = [](int dir, Figure_Action a) {
        // Draws through figure::Draw_Look, so the sergeant carries the same hat, moustache and
        // stripes as on the figures sheet, including the 1.8 px lean for hands up.
        return [dir, a](const Canvas& c, int f) { figure::Draw_Look(c, figure::SERGEANT, dir, a, f); };
    };
    Sheet sg(4, 2, UNIT_CELL, UNIT_CELL);
    sg.draw_frames(0, 2, 800, sergeant(3, FIG_STAND));
    sg.draw_frames(1, 2, 600, sergeant(0, FIG_STAND));
    sg.draw_frames(2, 1, 400, sergeant(0, FIG_HANDS_UP));
    const Unit_Style& dog = Unit_Sheet_Named("data/chars/dog").style;
    Sheet dg(4, 1, UNIT_CELL, UNIT_CELL);
    dg.draw_frames(0, 1, 800, figure(dog, 0, FIG_STAND, false));
    dg.draw_frames(1, 2, 100, figure(dog, 2, FIG_BARK, true));
    Sheet leaf(4, 2, 16, 16);
    for (int a = 0; a < 3; ++a)
        leaf.draw_frames(a, 2, 150, [a](const Canvas& c, int f) {
            // Each of the three leaf animations flutters between two widths, narrower as a grows.
            // The 1.5 floor keeps a = 2's narrow frame, which would be 1 px, from getting thinner.
            float w = (f ? 3.0f : 7.0f) - a;
            Ellipse(c, 8, 8, std::max(1.5f, w), 4, a == 2 ? Rgb{200, 120, 40} : Rgb{190, 160, 50});
        });
    Sheet hole(2, 2, 32, 32);
    // none is left blank, so animation 0 shows no hole. Animation 1 flashes h1 for 60 ms, then
    // shows the hole with its keyed dark shadow.
    int none = hole.cell(500);
    int h1 = hole.cell(60), h2 = hole.cell(500);
    Ellipse(hole.at(h1), 16, 16, 10, 10, {250, 230, 150});
    Ellipse(hole.at(h2), 16, 16, 7, 7, {60, 50, 40});
    Ellipse(hole.at(h2), 16, 16, 4, 4, {10, 8, 6});
    Key_Ellipse(hole.at(h2), 18, 19, 3, 2, KEY_DARK);
    hole.anim(0, {none});
    hole.anim(1, {h1, h2});
    return Write_Sheet(root, front::FIGURE, fig) && Write_Sheet(root, front::SERGEANT, sg) &&
           Write_Sheet(root, front::DOG, dg) && Write_Sheet(root, front::LEAF, leaf) &&
           Write_Sheet(root, front::BULLET_HOLE, hole);
}

// Camp scenery of the menu, one row per object.
bool Write_Scenery(const std::string& root) {
    Sheet sh(4, 4, 128, 128);
    // one fills a row with a single 500 ms frame. shadow lays a flattened keyed ellipse at y 118,
    // near the cell's bottom.
    auto one = [&](int row, auto draw) { sh.draw_one(row, 500, draw); };
    auto shadow = [](const Canvas& c, float w) { Key_Ellipse(c, 64, 118, w, w * 0.18f, KEY_SHADE); };
    one(front::scenery::TENT, [&](const Canvas& c) {
        shadow(c, 56);
        Poly(c, {8, 116, 64, 30, 120, 116}, {110, 120, 70});
        Poly(c, {50, 116, 64, 70, 78, 116}, {40, 44, 30});
        Line(c, 64, 20, 64, 34, 3, INK);
    });
    one(front::scenery::TREE, [&](const Canvas& c) {
        shadow(c, 34);
        Rect(c, 58, 70, 70, 118, {100, 70, 40});
        Ellipse(c, 64, 54, 42, 40, {50, 110, 50});
        Ellipse(c, 52, 42, 18, 14, {80, 140, 70});
    });
    one(front::scenery::SANDBAGS, [&](const Canvas& c) {
        shadow(c, 56);
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 5 - row; ++k)
                Ellipse(c, 20 + row * 12 + k * 24, 108 - row * 16, 14, 9, Shade({190, 170, 120}, 1 - row * 0.08f));
    });
    one(front::scenery::CRATES, [&](const Canvas& c) {
        shadow(c, 52);
        for (int k = 0; k < 3; ++k) {
            // Two crates side by side at x 14 and 66, and the third on top of them at x 40.
            float x = k == 2 ? 40.0f : 14.0f + k * 52, y = k == 2 ? 36.0f : 72.0f;
            Rect(c, x, y, x + 48, y + 44, {170, 120, 60});
            Frame(c, x, y, x + 48, y + 44, 3, {110, 70, 30});
            Line(c, x + 3, y + 3, x + 45, y + 41, 3, {110, 70, 30});
        }
    });
    sh.draw_frames(front::scenery::FLAG, 3, 180, [&](const Canvas& c, int f) {
        shadow(c, 10);
        Rect(c, 30, 10, 34, 118, {160, 160, 170});
        for (int x = 0; x < 60; ++x) {
            // The cloth's wave advances 2.1 radians of phase per frame. The first 20 columns are
            // blue and the rest red.
            float wave = 5 * std::sin(x * 0.12f + f * 2.1f);
            Rect(c, 35 + x, 14 + wave, 35 + x, 50 + wave, x < 20 ? Rgb{60, 80, 150} : Rgb{220, 50, 40});
        }
    });
    one(front::scenery::FENCE, [&](const Canvas& c) {
        // The fence, the board and the lamp are drawn without a shadow.
        for (int k = 0; k < 4; ++k) Rect(c, 8 + k * 36, 60, 16 + k * 36, 118, {130, 90, 50});
        Rect(c, 0, 70, 127, 76, {150, 104, 60});
        Rect(c, 0, 96, 127, 102, {150, 104, 60});
    });
    one(front::scenery::BOARD, [&](const Canvas& c) {
        Rect(c, 20, 70, 28, 127, {100, 70, 40});
        Rect(c, 100, 70, 108, 127, {100, 70, 40});
        Rect(c, 4, 10, 123, 86, {80, 56, 32});
        Rect(c, 10, 16, 117, 80, {150, 110, 64});
        Text_Box(c, 14, 22, 113, 74, "CAMP", {60, 36, 20}, 3, false);
    });
    one(front::scenery::LAMP, [&](const Canvas& c) {
        Rect(c, 60, 30, 66, 118, {60, 60, 66});
        Ellipse(c, 63, 26, 14, 10, {250, 230, 150});
    });
    one(front::scenery::JEEP, [&](const Canvas& c) {
        shadow(c, 56);
        Rect(c, 10, 60, 118, 100, {90, 100, 60});
        Rect(c, 30, 40, 90, 62, {70, 80, 50});
        Ellipse(c, 32, 104, 14, 14, INK);
        Ellipse(c, 96, 104, 14, 14, INK);
        Ellipse(c, 32, 104, 6, 6, {120, 120, 120});
        Ellipse(c, 96, 104, 6, 6, {120, 120, 120});
    });
    return Write_Sheet(root, front::SCENERY, sh);
}

bool Write_Front_Art(const std::string& root) {
    // Text_Init runs before any writer that lays out text, and && stops at the first writer that
    // returns false.
    return Text_Init() && Write_Boot(root) && Write_Logo_Sequence(root) && Write_Title(root) && Write_Menu(root) &&
           Write_Scenery(root);
}

// Registered at order 20, the same as the figures sheet.
Gen_Register reg("front art", 20, Write_Front_Art);
}  // namespace
