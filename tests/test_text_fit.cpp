// Text a player can read: the generated glyphs against the fills they are
// drawn on, the text cursor's cell, every text of the front screens inside
// the window, clear of the buttons, inside what it is drawn on and readable
// there, with tooltips whole on screen and inside their box; and the
// captions of the generated buttons against their fill in every look.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/game_local.h"
#include "hud/hud.h"
#include "render/render.h"
#include "tests/test_generated_data.h"
#include "tests/front_screen_fixture.h"
#include "render/render_local.h"
#include "scene/scene_local.h"
#include "tools/gen/gen_draw.h"
#include "tools/gen/gen_font.h"
#include "tools/gen/gen_front.h"
#include "tools/gen/gen_hud.h"
#include "world/state_render.h"
#include "world/state_scene.h"
#include "world/codes.h"

using namespace generated;

namespace {

std::string Colour_Text(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

Rgb Pixel(const Picture& p, int x, int row) {
    const unsigned char* q = &p.t.imageData[((size_t)row * p.t.width + (size_t)x) * p.bytes_per_pixel()];
    return {q[0], q[1], q[2]};
}

// Pixel rectangle (file rows, row 0 the bottom line) of the first cell of
// animation anim of a sheet, from its layout.
struct Cell_Rect {
    int x, row, w, h;
};
bool First_Cell(const Picture& p, const animation_texture& lay, int anim, Cell_Rect& out) {
    const int cw = (int)lay.width, ch = (int)lay.height;
    if (cw <= 0 || ch <= 0 || (int)p.t.width < cw) return false;
    const int columns = (int)p.t.width / cw;
    const int cell = lay.anims[anim][0];
    const int column = cell % columns, row_from_top = cell / columns;
    out = {column * cw, (int)p.t.height - (row_from_top + 1) * ch, cw, ch};
    return out.x + cw <= (int)p.t.width && out.row >= 0;
}

// The colour most letters are drawn in: the commonest opaque colour of the
// capital and small letter cells.
Rgb Font_Glyph_Colour(const Picture& font, int cell) {
    std::map<int, int> count;
    for (int row_of_cells : {5, 6, 7})
        for (int y = row_of_cells * cell; y < (row_of_cells + 1) * cell; ++y)
            for (int x = 0; x < 16 * cell; ++x) {
                if (font.alpha(x, y) != 255) continue;
                Rgb c = Pixel(font, x, y);
                ++count[(c.r << 16) | (c.g << 8) | c.b];
            }
    int best = 0, seen = 0;
    for (const auto& e : count)
        if (e.second > seen) best = e.first, seen = e.second;
    return {(uint8_t)((best >> 16) & 255), (uint8_t)((best >> 8) & 255), (uint8_t)(best & 255)};
}

struct Glyph_Fills : ::testing::Test {
    Picture font{"data/font/glyphs.tga", true};
    int cell = 0;
    void SetUp() override {
        ASSERT_TRUE(font.ok) << "run kestrove_gen into the run directory first";
        cell = (int)font.t.width / 16;
    }
};

TEST_F(Glyph_Fills, LettersStandOutOfEveryBoxTextIsDrawnOn) {
    const Rgb ink = Font_Glyph_Colour(font, cell);
    // (picture, animation, point of its text area as fractions of the cell
    // from its left and its top)
    const struct {
        const char* name;
        int anim;
        float fx, fy;
    } fills[] = {{"data/talk/box", 0, 0.5f, 0.4f},    {"data/talk/box", 1, 0.5f, 0.4f},
                 {"data/talk/box", 0, 0.15f, 0.2f},   {"data/talk/box", 1, 0.85f, 0.6f},
                 {"data/hud/bubble", 1, 0.5f, 0.35f}, {"data/hud/bubble", 1, 0.1f, 0.15f},
                 {"data/hud/bubble", 2, 0.9f, 0.65f}, {HUD_COMMON, common_row::TOOLTIP, 0.5f, 0.5f},
                 {HUD_COMMON, common_row::TOOLTIP, 0.1f, 0.2f}};
    for (const auto& f : fills) {
        Picture p(std::string(f.name) + ".tga", true);
        ASSERT_TRUE(p.ok) << f.name;
        auto lay = generated::Layout(f.name);
        ASSERT_NE(lay, nullptr) << f.name;
        Cell_Rect r;
        ASSERT_TRUE(First_Cell(p, *lay, f.anim, r)) << f.name;
        const int x = r.x + (int)(f.fx * r.w), row = r.row + r.h - 1 - (int)(f.fy * r.h);
        ASSERT_EQ(p.alpha(x, row), 255) << f.name << " has no fill there";
        const Rgb fill = Pixel(p, x, row);
        EXPECT_GE(Contrast(ink, fill), 7.0)
            << f.name << " anim " << f.anim << ": fill " << Colour_Text(fill) << " under glyphs " << Colour_Text(ink);
    }
}

// The text entry shows its cursor by appending "@": that cell is an upright
// bar, not the at sign.
TEST_F(Glyph_Fills, TheCursorCellIsABar) {
    float u, v, w;
    GetFont(u, v, '@', w, 8, 0, 4);
    int left = 1 << 20, right = -1, low = 1 << 20, high = -1;
    for (int y = (int)v * cell; y < ((int)v + 1) * cell; ++y)
        for (int x = (int)u * cell; x < ((int)u + 1) * cell; ++x)
            if (font.alpha(x, y) == 255) {
                left = std::min(left, x), right = std::max(right, x);
                low = std::min(low, y), high = std::max(high, y);
            }
    ASSERT_GE(right, left) << "the cursor cell is empty";
    EXPECT_LE(right - left + 1, cell / 5) << "too wide for a bar";
    EXPECT_GE(high - low + 1, cell / 2) << "too short for a bar";
}

// The text measure keeps to what the glyphs ink: every letter and digit's
// opaque pixels lie within the share of the cell the measure assumes
// (0.92 of the half cell across, 0.72 up from the middle; descenders may
// reach below).
TEST_F(Glyph_Fills, GlyphInkKeepsToTheMeasuredShare) {
    const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefhiklmnortuvwxz0123456789!?.:-";
    for (const char* p = letters; *p; ++p) {
        float u, v, w;
        GetFont(u, v, *p, w, 0, 0, 4);
        const int x0 = (int)u * cell, y0 = (int)v * cell;
        for (int y = y0; y < y0 + cell; ++y)
            for (int x = x0; x < x0 + cell; ++x) {
                if (font.alpha(x, y) == 0) continue;
                const float across = std::fabs((x - x0 + 0.5f) - cell / 2.0f) / (cell / 2.0f);
                const float up = ((y - y0 + 0.5f) - cell / 2.0f) / (cell / 2.0f);
                const bool wide = across > 0.92f + 1.0f / cell, high = up > 0.72f + 1.0f / cell;
                EXPECT_FALSE(wide) << "'" << *p << "' inks wide of its measure (" << across << ")";
                EXPECT_FALSE(high) << "'" << *p << "' inks above its measure (" << up << ")";
                if (wide || high) return;
            }
    }
}

// ---- Captioned buttons -------------------------------------------------------------------
// Every captioned button the generator draws (a dark rim round a body, the
// caption in the middle, light letters in a dark outline), in every look of
// its sheet, hovered and selected too: the letters read on the body at 4.5
// to 1 or better. The letters' colour is the commonest one in the caption's
// box that is neither the body nor the outline; the body's shows at its left
// end, beside the caption.
TEST_F(Glyph_Fills, CaptionedButtonsReadInEveryLook) {
    const Rgb rim = {30, 24, 18}, outline = {20, 16, 12};
    int buttons = 0, looks = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator("data")) {
        const std::string path = e.path().string();
        if (e.path().extension() != ".tga") continue;
        const std::string name = path.substr(0, path.size() - 4);
        auto lay = generated::Layout(name);
        if (!lay || lay->no_of_anims <= 0) continue;
        Picture p(path, true);
        if (!p.ok) continue;
        sheet_cell first;
        if (!Sheet_Cell(*lay, 0, first)) continue;
        const int cw = (int)p.t.width / first.per_row, ch = (int)p.t.height / first.rows;
        if (cw < 128 || ch < 48) continue;  // buttons are drawn in cells of 256 by 64 or more
        bool button = false;
        for (int r = 0; r < lay->no_of_anims && r < MAX_ANIMS; ++r)
            for (int f = 0; f < lay->anim_frames[r] && f < MAX_ANIM_FRAMES; ++f) {
                sheet_cell c;
                if (!Sheet_Cell(*lay, lay->anims[r][f], c)) continue;
                const int x0 = c.column * cw, row0 = (int)p.t.height - (c.row + 1) * ch, mid = row0 + ch / 2;
                // A button's cell: clear at its edge, then three pixels of
                // rim, then its body.
                const bool clear_edge = p.alpha(x0 + 1, mid) != 255 || Pixel(p, x0 + 1, mid) != rim;
                if (!clear_edge || p.alpha(x0 + 2, mid) != 255 || Pixel(p, x0 + 2, mid) != rim ||
                    Pixel(p, x0 + 4, mid) != rim || Pixel(p, x0 + 5, mid) == rim)
                    continue;
                const Rgb body = Pixel(p, x0 + 8, mid);
                std::map<int, int> count;
                for (int row = row0 + 11; row < row0 + ch - 10; ++row)
                    for (int x = x0 + 14; x < x0 + cw - 14; ++x) {
                        const Rgb q = Pixel(p, x, row);
                        if (q == body || q == outline) continue;
                        ++count[(q.r << 16) | (q.g << 8) | q.b];
                    }
                int best = -1, seen = 0;
                for (const auto& k : count)
                    if (k.second > seen) best = k.first, seen = k.second;
                if (best < 0) continue;
                const Rgb ink = {(uint8_t)(best >> 16), (uint8_t)(best >> 8), (uint8_t)best};
                button = true;
                ++looks;
                EXPECT_GE(Contrast(ink, body), READABLE_CONTRAST)
                    << name << " row " << r << " frame " << f << ": letters " << Colour_Text(ink) << " on " << Colour_Text(body);
            }
        buttons += button;
    }
    EXPECT_GT(buttons, 60) << "fewer captioned buttons than the screens show";
    EXPECT_GT(looks, 120);
}

// ---- Front screens ----------------------------------------------------------------------------
struct Front_Text : front_screen::Test {
    Front_Text() : Test("front text") {}
};

using front_screen::VIEW_4_3;

TEST_F(Front_Text, EveryTextOfTheFrontScreensFitsTheWindowAndKeepsOffTheButtons) {
    const struct {
        int episode, scene;
    } screens[] = {{0, 1}, {0, 2}, {0, 23}, {1, 25}, {1, 24}, {1, 31}, {1, 18}, {1, 52}, {1, 26}, {1, 4}};
    int checked = 0;
    for (const auto& sc : screens) {
        Load(sc.episode, sc.scene);
        fade = 1.0f;
        mouseX = mouseY = hud_mouseX = hud_mouseY = real_mouseX = real_mouseY = -50;
        Run_Ticks(200);
        for (int i = 0; i < MAX_TEXT_SLOTS; ++i) {
            if (i == 5) continue;  // the tooltip: its own test
            const font& f = counter[i];
            text_bounds tb;
            if (f.alpha == 0.0f || !Text_Bounds(i, f, tb)) continue;
            ++checked;
            const std::string where = std::to_string(sc.episode) + "/" + std::to_string(sc.scene) + " slot " +
                                      std::to_string(i) + " \"" + f.word + "\"";
            EXPECT_TRUE(Box_Inside(tb.Box(), VIEW_4_3, 0.0f))
                << where << " ink " << tb.x0 << ".." << tb.x1 << ", " << tb.y0 << ".." << tb.y1;
            for (int s = 0; s < no_sprites; ++s) {
                const object& o = sprite[s];
                if (o.alpha == 0.0f || o.type == frontend_kind::NON || o.type == frontend_kind::FE_CARD) continue;
                EXPECT_FALSE(Box_Overlap(tb.Box(), Box_Of(o.x, o.y, o.width, o.height)))
                    << where << " runs over button sprite " << s << " (" << o.x << ", " << o.y << ")";
            }
        }
    }
    EXPECT_GE(checked, 9) << "the screens wrote fewer texts than they show";
}

// ---- What a text is drawn on ----------------------------------------------------------------
// The pictures of the loaded scene's sprites, read once per texture slot.
struct Scene_Pictures {
    std::unique_ptr<texture_list> list{new texture_list{}};
    std::map<int, std::unique_ptr<Picture>> pictures;
    bool Read(int episode, int scene) {
        pictures.clear();
        const std::string base = "scene/episode" + std::to_string(episode) + "/scene" + std::to_string(scene);
        return Read_Texture_List((base + ".txd").c_str(), list.get());
    }
    const Picture* Of(int slot) {
        if (slot < 0 || slot >= list->count) return nullptr;
        std::unique_ptr<Picture>& p = pictures[slot];
        if (!p) p.reset(new Picture(std::string(list->name[slot]) + ".tga", true));
        return p->ok ? p.get() : nullptr;
    }
    // The pixel a sprite shows at view point (x, y), false where the point
    // lies outside its quad or its picture is clear there.
    bool Pixel_At(const object& o, float x, float y, Rgb& out) {
        const float fx = (x - (o.x + camX)) / o.width, fy = (y - (o.y + camY)) / o.height;
        if (!(fx >= 0 && fx < 1 && fy >= 0 && fy < 1)) return false;
        const Picture* p = Of(o.id);
        if (!p) return false;
        int x0 = 0, row0 = 0, w = (int)p->t.width, h = (int)p->t.height;
        if (Is_Sheet_Texture(o.id)) {
            sheet_cell c;
            const int n = Layout_Cell(o.fx_id, o.anim, 0);
            if (n < 0 || !Sheet_Cell(a_texture[o.fx_id], n, c)) return false;
            w /= c.per_row;
            h /= c.rows;
            x0 = c.column * w;
            row0 = (int)p->t.height - (c.row + 1) * h;
        }
        const int px = x0 + std::min(w - 1, (int)(fx * (float)w)), row = row0 + std::min(h - 1, (int)(fy * (float)h));
        if (p->alpha(px, row) < 128) return false;
        out = Pixel(*p, px, row);
        return true;
    }
};

// The screens' sprites in the order they are drawn, the last on top.
std::vector<int> Drawn_Sprites() {
    new_no_sprites = 0;
    View_Cone(true);
    Z_Buffer(true);
    std::vector<int> order;
    for (int k = 0; k < var3_count; ++k)
        if (var3[k] >= 0 && var3[k] < no_sprites && sprite[var3[k]].alpha != 0.0f && !sprite[var3[k]].mouseover)
            order.push_back(var3[k]);
    return order;
}

// The sprite whose picture shows at view point (x, y), -1 none.
int Shown_At(Scene_Pictures& pics, const std::vector<int>& order, float x, float y, Rgb& colour) {
    for (auto k = order.rbegin(); k != order.rend(); ++k)
        if (pics.Pixel_At(sprite[*k], x, y, colour)) return *k;
    return -1;
}

// Line n of a text slot alone, where the slot draws it: the other lines'
// letters made blanks. Its words go to text.
font Line_Of(const font& f, int n, std::string& text) {
    font one = f;
    int line = 0;
    text.clear();
    for (size_t k = 0; k < sizeof one.word && one.word[k] != 0; ++k) {
        if (one.word[k] == '^') ++line;
        else if (line != n) one.word[k] = '_';
        else text += one.word[k];
    }
    return one;
}

// Checks every line the screen's text slots (but the tooltip's) write, as
// drawn now; with on set, only the lines drawn on that sprite. Each lies
// inside what it is drawn on: the row, button or plate under its middle, or
// on a backdrop the frame round the page (the window where a screen has
// none); and reads there: nine in ten points of its ink rectangle show a
// colour the letters stand out of at 4.5 to 1 or better. Answers how many
// lines it checked.
int Check_Lines(Scene_Pictures& pics, const std::string& screen, int episode, int scene, int on = -1) {
    const std::vector<int> order = Drawn_Sprites();
    int checked = 0;
    for (int i = 0; i < MAX_TEXT_SLOTS; ++i) {
        if (i == 5) continue;  // the tooltip: on its own box, tested below
        text_bounds whole;
        if (counter[i].alpha == 0.0f || !Text_Bounds(i, counter[i], whole)) continue;
        for (int n = 0; n < whole.lines; ++n) {
            std::string line;
            const font f = Line_Of(counter[i], n, line);
            text_bounds tb;
            if (!Text_Bounds(i, f, tb)) continue;
            const std::string where =
                screen + " slot " + std::to_string(i) + " line " + std::to_string(n) + " \"" + line + "\"";
            Rgb colour;
            const int under = Shown_At(pics, order, (tb.x0 + tb.x1) / 2, (tb.y0 + tb.y1) / 2, colour);
            if (on >= 0 && under != on) continue;
            if (under < 0) {
                ADD_FAILURE() << where << ": drawn on nothing";
                continue;
            }
            ++checked;
            const object& o = sprite[under];
            const bool backdrop = o.width >= 2.0f && o.height >= 1.5f;
            const screen_box box = !backdrop                            ? Box_Of(o.x + camX, o.y + camY, o.width, o.height)
                                   : page_frame::Framed(episode, scene) ? page_frame::INSIDE
                                                                        : VIEW_4_3;
            EXPECT_TRUE(Box_Inside(tb.Box(), box))
                << where << " ink " << tb.x0 << ".." << tb.x1 << ", " << tb.y0 << ".." << tb.y1 << " past sprite "
                << under << (backdrop ? " (the page)" : "") << " " << box.x0 << ".." << box.x1 << ", " << box.y0
                << ".." << box.y1;
            int points = 0, readable = 0;
            Rgb worst = FONT_INK;
            for (int gy = 0; gy < 5; ++gy)
                for (int gx = 0; gx < 16; ++gx) {
                    const float x = tb.x0 + (tb.x1 - tb.x0) * (gx + 0.5f) / 16;
                    const float y = tb.y0 + (tb.y1 - tb.y0) * (gy + 0.5f) / 5;
                    if (Shown_At(pics, order, x, y, colour) < 0) continue;
                    ++points;
                    if (Contrast(colour, FONT_INK) >= READABLE_CONTRAST) ++readable;
                    else if (Luminance(colour) > Luminance(worst) || worst == FONT_INK) worst = colour;
                }
            EXPECT_GE(readable * 10, points * 9)
                << where << ": " << readable << " of " << points << " points readable, the palest " << Colour_Text(worst);
        }
    }
    return checked;
}

const struct {
    int episode, scene;
} TEXT_SCREENS[] = {{0, 1},  {0, 2},  {0, 5},  {0, 6},  {0, 7},  {0, 22}, {0, 23}, {0, 24}, {0, 25}, {0, 26},  {1, 4},
                    {1, 7},  {1, 18}, {1, 24}, {1, 25}, {1, 26}, {1, 30}, {1, 31}, {1, 52}, {1, 120}, {1, 141}, {1, 170}};

std::string Screen_Name(const char* shape, int episode, int scene) {
    return std::string(shape) + " " + std::to_string(episode) + "/" + std::to_string(scene);
}

// Every text of every screen, in every window shape, as Check_Lines asks.
TEST_F(Front_Text, EveryTextReadsOnWhatItIsDrawnOnAndKeepsInsideIt) {
    Scene_Pictures pics;
    int checked = 0;
    for (const front_screen::Window_Shape& v : front_screen::SHAPES)
        for (const auto& sc : TEXT_SCREENS) {
            front_screen::Use(v);
            Load(sc.episode, sc.scene);
            ASSERT_TRUE(pics.Read(sc.episode, sc.scene)) << sc.episode << "/" << sc.scene;
            fade = 1.0f;
            Point(-50, -50);
            Run_Ticks(400);
            checked += Check_Lines(pics, Screen_Name(v.name, sc.episode, sc.scene), sc.episode, sc.scene);
        }
    EXPECT_GE(checked, 100) << "the screens wrote fewer lines than they show";
}

// The same with the pointer on each element in turn (its hovered look, a
// list's lit row): the texts drawn on it still read and keep inside it.
TEST_F(Front_Text, TheTextsOnAHoveredElementStillRead) {
    Scene_Pictures pics;
    int checked = 0;
    front_screen::Use(front_screen::SHAPES[0]);
    for (const auto& sc : TEXT_SCREENS) {
        Load(sc.episode, sc.scene);
        ASSERT_TRUE(pics.Read(sc.episode, sc.scene)) << sc.episode << "/" << sc.scene;
        fade = 1.0f;
        Point(-50, -50);
        Run_Ticks(400);
        for (int e = 0; e < no_sprites; ++e) {
            const object o = sprite[e];
            if (o.alpha == 0.0f || o.mouseover || o.box_width <= 0 || o.box_height <= 0 || o.width >= 2.0f) continue;
            Point(o.w + o.box_width / 2, o.z + o.box_height / 2);
            Run_Ticks(3);
            checked += Check_Lines(pics, Screen_Name("hovered", sc.episode, sc.scene) + " sprite " + std::to_string(e),
                                   sc.episode, sc.scene, e);
        }
        Point(-50, -50);
        Run_Ticks(3);
    }
    EXPECT_GE(checked, 8) << "fewer texts on hovered elements than the shop's list alone has";
}

TEST_F(Front_Text, TooltipsStayWholeOnScreenAndInsideTheirBox) {
    Load(0, 1);
    fade = 1.0f;
    std::strcpy(counter[5].word, "Our_press_pack^and_pictures");
    counter[5].length = 1;
    // The pointer at the corners and edges of the window.
    const float spots[][2] = {{0.98f, -0.7f}, {0.98f, 0.7f}, {-0.98f, -0.7f}, {-0.98f, 0.7f}, {0.0f, 0.74f}, {0.9f, 0.0f}};
    for (const auto& p : spots) {
        real_mouseX = p[0], real_mouseY = p[1];
        msg_left = false;
        Message_Limits();
        text_bounds tb;
        ASSERT_TRUE(Text_Bounds(5, counter[5], tb));
        const object& box = hud[hud_index::HUD_TOOLTIP];
        const std::string where = "pointer at " + std::to_string(p[0]) + ", " + std::to_string(p[1]);
        const screen_box b = Box_Of(box.x, box.y, box.width, box.height);
        EXPECT_TRUE(Box_Inside(b, VIEW_4_3, 1e-5f)) << where;
        EXPECT_TRUE(Box_Inside(tb.Box(), b, 0.0f)) << where;
    }
}

}  // namespace

namespace {

// The file select and the shop show the tooltip box's second look: a box
// the caption reads on, not one of the cursor pictures of the same sheet.
TEST_F(Front_Text, TheFileSelectTooltipShowsABoxTheCaptionReadsOn) {
    Picture font("data/font/glyphs.tga", true);
    Picture common("data/hud/common.tga", true);
    auto lay = generated::Layout("data/hud/common");
    ASSERT_TRUE(font.ok && common.ok && lay);
    const Rgb ink = Font_Glyph_Colour(font, (int)font.t.width / 16);
    Load(0, 2);
    std::strcpy(counter[5].word, "Ann^Rank:3");
    counter[5].length = 1;
    real_mouseX = -0.2f, real_mouseY = 0.3f;
    Message_Limits();
    const object& box = hud[hud_index::HUD_TOOLTIP];
    ASSERT_GE(box.anim, 0);
    Cell_Rect r;
    ASSERT_TRUE(First_Cell(common, *lay, box.anim, r))
        << "row " << box.anim << " cell " << lay->anims[box.anim][0] << " of " << lay->width << " x " << lay->height
        << " in a picture of " << common.t.width << " x " << common.t.height;
    // The whole middle band of the cell is fill (a cursor picture leaves
    // most of it clear), and dark under the light glyphs.
    int filled = 0, total = 0;
    for (int x = r.x + r.w / 8; x < r.x + r.w * 7 / 8; x += 2)
        for (int row = r.row + r.h / 4; row < r.row + r.h * 3 / 4; row += 2) {
            ++total;
            if (common.alpha(x, row) != 255) continue;
            ++filled;
            EXPECT_GE(Contrast(ink, Pixel(common, x, row)), 4.5) << "row " << box.anim;
        }
    EXPECT_EQ(filled, total) << "row " << box.anim << " is not a box";
}

}  // namespace

#include "hud/dialogue_local.h"

namespace {

// A speech bubble as the game opens one over its speaker, at the screens'
// own text size and message box: its lines lie inside the box above its
// tail, however long or short they are, and the bubble stays on the screen
// over a speaker at its edge.
TEST_F(Front_Text, SpeechBubblesHoldTheirLinesAndStayOnScreen) {
    Load(0, 1);
    ASSERT_GT(no_sprites, 0);
    ASSERT_GT(counter[4].width, 0.0f);
    ASSERT_GT(message_width, 0.0f);
    object& speaker = sprite[0];
    const struct {
        const char* line;
        float speaker_x;
    } cases[] = {{"Hi!", 0.0f},
                 {"WWWWWWWWWWW", 0.0f},  // the longest a short bubble takes, in the widest letters
                 {"WWWWWWWWWWWW", 0.3f},  // one more: a full-width bubble
                 {"I_should_report_back_to^summer_camp.", 0.0f},
                 {"G-Good_Luck!_Sergeant.^We&re_all_behind_ye!", 0.85f},
                 {"INFO!_Walk_close_to_an^enemy_then_Left-Click_on^him_to_use_the_knife.", -0.95f}};
    const object& b = hud[hud_index::HUD_MESSAGE];
    for (const auto& c : cases) {
        camX = camY = 0;
        speaker.x = c.speaker_x, speaker.y = 0.1f, speaker.width = 0.2f, speaker.height = 0.3f;
        speaker.type = 0;
        std::snprintf(counter[4].word, sizeof counter[4].word, "%s", c.line);
        Open_Bubble(0);
        ASSERT_EQ(dialog_active, 0) << c.line << ": the bubble is not over its speaker";
        text_bounds tb;
        ASSERT_TRUE(Text_Bounds(4, counter[4], tb)) << c.line;
        // The text area: the box above the tail (the lower quarter or so).
        const screen_box above_tail = {b.x, b.y + 0.25f * b.height, b.x + b.width, b.y + b.height};
        EXPECT_TRUE(Box_Inside(tb.Box(), above_tail, 0.0f))
            << c.line << ": ink " << tb.x0 << ".." << tb.x1 << ", " << tb.y0 << ".." << tb.y1 << " past the box "
            << above_tail.x0 << ".." << above_tail.x1 << ", " << above_tail.y0 << ".." << above_tail.y1;
        // On the screen across and at the top (its foot is not asked about).
        EXPECT_TRUE(Box_Inside({b.x, VIEW_4_3.y0, b.x + b.width, b.y + b.height}, VIEW_4_3, 1e-5f)) << c.line;
    }
}

}  // namespace
