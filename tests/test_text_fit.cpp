// Text a player can read: the generated glyphs against the fills they are
// drawn on, the text cursor's cell, and every text of the front screens
// inside the window and clear of the buttons, with tooltips whole on screen
// and inside their box.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "game/game_local.h"
#include "hud/hud.h"
#include "render/render.h"
#include "tests/test_generated_data.h"
#include "tests/test_played_tree.h"
#include "world/codes.h"

using namespace generated;

namespace {

struct Rgb8 {
    int r, g, b;
};

// Relative luminance and contrast ratio as the web's accessibility rules
// define them (1 no contrast, 21 black on white).
double Luminance(Rgb8 c) {
    auto lin = [](int v) {
        double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double Contrast(Rgb8 a, Rgb8 b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb8 Pixel(const Picture& p, int x, int row) {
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
Rgb8 Font_Glyph_Colour(const Picture& font, int cell) {
    std::map<int, int> count;
    for (int row_of_cells : {5, 6, 7})
        for (int y = row_of_cells * cell; y < (row_of_cells + 1) * cell; ++y)
            for (int x = 0; x < 16 * cell; ++x) {
                if (font.alpha(x, y) != 255) continue;
                Rgb8 c = Pixel(font, x, y);
                ++count[(c.r << 16) | (c.g << 8) | c.b];
            }
    int best = 0, seen = 0;
    for (const auto& e : count)
        if (e.second > seen) best = e.first, seen = e.second;
    return {(best >> 16) & 255, (best >> 8) & 255, best & 255};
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
    const Rgb8 ink = Font_Glyph_Colour(font, cell);
    // (picture, animation, point of its text area as fractions of the cell
    // from its left and its top)
    const struct {
        const char* name;
        int anim;
        float fx, fy;
    } fills[] = {{"data/talk/box", 0, 0.5f, 0.4f},    {"data/talk/box", 1, 0.5f, 0.4f},
                 {"data/talk/box", 0, 0.15f, 0.2f},   {"data/talk/box", 1, 0.85f, 0.6f},
                 {"data/hud/bubble", 1, 0.5f, 0.35f}, {"data/hud/bubble", 1, 0.1f, 0.15f},
                 {"data/hud/bubble", 2, 0.9f, 0.65f}};
    for (const auto& f : fills) {
        Picture p(std::string(f.name) + ".tga", true);
        ASSERT_TRUE(p.ok) << f.name;
        auto lay = Layout(f.name);
        ASSERT_NE(lay, nullptr) << f.name;
        Cell_Rect r;
        ASSERT_TRUE(First_Cell(p, *lay, f.anim, r)) << f.name;
        const int x = r.x + (int)(f.fx * r.w), row = r.row + r.h - 1 - (int)(f.fy * r.h);
        ASSERT_EQ(p.alpha(x, row), 255) << f.name << " has no fill there";
        const Rgb8 fill = Pixel(p, x, row);
        EXPECT_GE(Contrast(ink, fill), 7.0)
            << f.name << " anim " << f.anim << ": fill " << fill.r << "," << fill.g << "," << fill.b << " under glyphs "
            << ink.r << "," << ink.g << "," << ink.b;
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

// ---- Front screens ----------------------------------------------------------------------------
struct Front_Text : scene_fixture::Played_Scene_Test {
    Front_Text() : Played_Scene_Test("scene/episode1/scene52.dat", "front text", 30000) {}
    void Before_Load() override { next_scene = false; }
    void Loaded() override { next_scene = false; }
    void Run_Ticks(int n) {
        for (int k = 0; k < n; ++k) {
            Clock_Fake_Advance(5);
            Main_Tick_Body();
            next_scene = false;
        }
    }
};

bool Overlap(const text_bounds& t, float x, float y, float w, float h) {
    return t.x0 < x + w && t.x1 > x && t.y0 < y + h && t.y1 > y;
}

// The window of the narrowest shape (4:3): two units across, 1.5 high.
constexpr float HALF_W = 1.0f, HALF_H = 0.75f;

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
            EXPECT_GE(tb.x0, -HALF_W) << where;
            EXPECT_LE(tb.x1, HALF_W) << where;
            EXPECT_GE(tb.y0, -HALF_H) << where;
            EXPECT_LE(tb.y1, HALF_H) << where;
            for (int s = 0; s < no_sprites; ++s) {
                const object& o = sprite[s];
                if (o.alpha == 0.0f || o.type == frontend_kind::NON || o.type == frontend_kind::FE_CARD) continue;
                EXPECT_FALSE(Overlap(tb, o.x, o.y, o.width, o.height))
                    << where << " runs over button sprite " << s << " (" << o.x << ", " << o.y << ")";
            }
        }
    }
    EXPECT_GE(checked, 9) << "the screens wrote fewer texts than they show";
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
        EXPECT_GE(box.x, -HALF_W - 1e-5f) << where;
        EXPECT_LE(box.x + box.width, HALF_W + 1e-5f) << where;
        EXPECT_GE(box.y, -HALF_H - 1e-5f) << where;
        EXPECT_LE(box.y + box.height, HALF_H + 1e-5f) << where;
        EXPECT_GE(tb.x0, box.x) << where;
        EXPECT_LE(tb.x1, box.x + box.width) << where;
        EXPECT_GE(tb.y0, box.y) << where;
        EXPECT_LE(tb.y1, box.y + box.height) << where;
    }
}

}  // namespace

namespace {

// The file select and the shop show the tooltip box's second look: a box
// the caption reads on, not one of the cursor pictures of the same sheet.
TEST_F(Front_Text, TheFileSelectTooltipShowsABoxTheCaptionReadsOn) {
    Picture font("data/font/glyphs.tga", true);
    Picture common("data/hud/common.tga", true);
    auto lay = Layout("data/hud/common");
    ASSERT_TRUE(font.ok && common.ok && lay);
    const Rgb8 ink = Font_Glyph_Colour(font, (int)font.t.width / 16);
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

// A speech bubble holds its lines inside the box above its tail, however
// long they are, and stays on the screen over a speaker at its edge.
TEST_F(Front_Text, SpeechBubblesHoldTheirLinesAndStayOnScreen) {
    Load(0, 1);
    ASSERT_GT(no_sprites, 0);
    object& speaker = sprite[0];
    const struct {
        const char* line;
        float speaker_x;
    } cases[] = {{"Hi!", 0.0f},
                 {"I_should_report_back_to^summer_camp.", 0.0f},
                 {"G-Good_Luck!_Sergeant.^We&re_all_behind_ye!", 0.85f},
                 {"INFO!_Walk_close_to_an^enemy_then_Left-Click_on^him_to_use_the_knife.", -0.95f}};
    for (const auto& c : cases) {
        camX = camY = 0;
        speaker.x = c.speaker_x, speaker.y = 0.1f, speaker.width = 0.2f, speaker.height = 0.3f;
        speaker.type = 0;
        std::snprintf(counter[4].word, sizeof counter[4].word, "%s", c.line);
        counter[4].width = 0.016f, counter[4].height = 0.03f;
        message_length = (int)std::strlen(c.line);
        message_width = 0.6f, message_height = 0.3f;
        object& b = hud[hud_index::HUD_MESSAGE];
        b.width = message_length <= 11 ? message_width / 2 : message_width;
        dialog_active = 0;
        Help_Limits();
        text_bounds tb;
        ASSERT_TRUE(Text_Bounds(4, counter[4], tb)) << c.line;
        // The text area: the box above the tail (the lower quarter or so).
        EXPECT_GE(tb.x0, b.x) << c.line;
        EXPECT_LE(tb.x1, b.x + b.width) << c.line;
        EXPECT_GE(tb.y0, b.y + 0.25f * b.height) << c.line << ": the text hangs into the tail or below";
        EXPECT_LE(tb.y1, b.y + b.height) << c.line;
        EXPECT_GE(b.x, -HALF_W - 1e-5f) << c.line;
        EXPECT_LE(b.x + b.width, HALF_W + 1e-5f) << c.line;
        EXPECT_LE(b.y + b.height, HALF_H + 1e-5f) << c.line;
    }
}

}  // namespace
