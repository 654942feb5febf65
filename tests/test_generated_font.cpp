// The generated glyph sheet against the game's glyph table: every cell the
// table hands out has ink (the blank cell excepted), every other cell is
// empty, and each glyph fits the advance the table gives it.
#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "tests/test_generated_data.h"
#include "tests/test_support.h"
#include "world/screen_ops.h"
#include "world/state_scene.h"

using namespace generated;

namespace {

struct Font_Sheet : ::testing::Test {
    Picture pic{"data/font/glyphs.tga", true};  // the font slot is a colour-keyed sprite picture
    int cell = 0;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(pic.ok);
        ASSERT_EQ(pic.t.width, pic.t.height);
        cell = (int)pic.t.width / 16;
        ASSERT_GT(cell, 0);
    }
    // Cell (column, row): row r covers texture v from r/16 to (r+1)/16, that
    // is file rows r*cell .. (r+1)*cell - 1 (the first file row is v = 0).
    std::pair<int, int> Ink_Span(int column, int row) const {
        int left = cell, right = -1;
        for (int y = row * cell; y < (row + 1) * cell; ++y)
            for (int x = column * cell; x < (column + 1) * cell; ++x)
                if (pic.alpha(x, y) > 0) {
                    left = std::min(left, x - column * cell);
                    right = std::max(right, x - column * cell);
                }
        return {left, right};
    }
    bool Has_Ink(int column, int row) const { return Ink_Span(column, row).second >= 0; }
};

// Every cell GetFont can answer, with the advance it gives there.
std::map<std::pair<int, int>, float> Table_Cells() {
    std::map<std::pair<int, int>, float> cells;
    const int styles[][3] = {{0, 0, 3}, {1, 1, 3}, {6, 0, 3}, {1, 0, 4}};  // set, modeset, game_mode
    for (int b = 1; b < 256; ++b)
        for (const auto& st : styles) {
            float x, y, w;
            GetFont(x, y, (char)b, w, st[0], st[1], st[2]);
            cells[{(int)x, (int)y}] = w;
        }
    return cells;
}

TEST_F(Font_Sheet, InkExactlyWhereTheTableHasGlyphs) {
    auto cells = Table_Cells();
    ASSERT_TRUE(cells.count({15, 0}));  // the blank cell is handed out too
    std::set<std::pair<int, int>> inked;
    for (const auto& c : cells)
        if (c.first != std::make_pair(15, 0)) inked.insert(c.first);
    // The radar draws its markers from row 8, columns 0..7.
    for (int c = 0; c < 8; ++c) inked.insert({c, 8});
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column) {
            bool want = inked.count({column, row}) > 0;
            EXPECT_EQ(Has_Ink(column, row), want) << "cell (" << column << ", " << row << ")";
        }
}

TEST_F(Font_Sheet, LettersAndDigitStylesAreDistinct) {
    // Glyph pixels of a cell, to compare cells.
    auto pixels = [&](int column, int row) {
        std::vector<unsigned char> px;
        for (int y = row * cell; y < (row + 1) * cell; ++y)
            for (int x = column * cell; x < (column + 1) * cell; ++x) {
                const unsigned char* p = &pic.t.imageData[((size_t)y * pic.t.width + x) * 4];
                px.insert(px.end(), p, p + 4);
            }
        return px;
    };
    std::set<std::vector<unsigned char>> seen;
    int count = 0;
    for (const char* s : {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"})
        for (const char* p = s; *p; ++p) {
            float x, y, w;
            GetFont(x, y, *p, w, 0, 0, 4);
            seen.insert(pixels((int)x, (int)y));
            ++count;
        }
    EXPECT_EQ((int)seen.size(), count);
    // The three digit styles (rows 3, 2 and 9) do not share pictures.
    EXPECT_NE(pixels(7, 3), pixels(7, 2));
    EXPECT_NE(pixels(7, 3), pixels(7, 9));
    EXPECT_NE(pixels(7, 2), pixels(7, 9));
}

// The pen moves by advance x width while the glyph quad is 2 widths wide and
// centred: ink wider than the advance would run into the next glyph.
TEST_F(Font_Sheet, GlyphInkFitsItsAdvance) {
    for (const char* s : {"ilrtmMWw", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz0123456789"})
        for (const char* p = s; *p; ++p) {
            float x, y, w;
            GetFont(x, y, *p, w, 0, 0, 4);
            auto span = Ink_Span((int)x, (int)y);
            ASSERT_GE(span.second, 0) << *p;
            float ink = (float)(span.second - span.first + 1) / (float)cell;  // in quad widths (2 glyph widths)
            EXPECT_LE(ink, w / 2 + 0.06f) << "'" << *p << "' ink " << ink << " advance " << w;
        }
}

// The blobs of a glyph's core (its letter colour, rim left out), each as its
// box in cell pixels, y up from the cell's bottom.
struct Blob {
    int x0, y0, x1, y1;
    int w() const { return x1 - x0 + 1; }
    int h() const { return y1 - y0 + 1; }
};

std::vector<Blob> Core_Blobs(const Picture& pic, int cell, int column, int row) {
    std::vector<char> core((size_t)cell * cell, 0), seen((size_t)cell * cell, 0);
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) core[(size_t)y * cell + x] = pic.alpha(column * cell + x, row * cell + y) == 255;
    std::vector<Blob> out;
    for (int start = 0; start < cell * cell; ++start) {
        if (!core[start] || seen[start]) continue;
        Blob b{cell, cell, -1, -1};
        std::vector<int> todo{start};
        seen[start] = 1;
        while (!todo.empty()) {
            const int p = todo.back();
            todo.pop_back();
            const int x = p % cell, y = p / cell;
            b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x), b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= cell || ny >= cell || !core[ny * cell + nx] || seen[ny * cell + nx])
                        continue;
                    seen[ny * cell + nx] = 1;
                    todo.push_back(ny * cell + nx);
                }
        }
        out.push_back(b);
    }
    // Lowest first.
    std::sort(out.begin(), out.end(), [](const Blob& a, const Blob& b) { return a.y0 < b.y0; });
    return out;
}

// Text is drawn in slots taller than wide, the square cell stretched to the
// slot: the dots of the signs must show as dots there, not as the bars
// ("IIIIIIIII" for an empty save slot's ".........") a round dot in the
// cell becomes. Each sign's parts as shown in the standard text slot, in
// shown pixels (width as in the cell, height times the stretch).
TEST_F(Font_Sheet, SignsKeepTheirShapeInATallTextSlot) {
    Text_Slot(0, 0, 0);
    const float stretch = counter[0].height / counter[0].width;
    ASSERT_GT(stretch, 2.0f) << "text slots are no longer tall: the test's premise is gone";
    auto shown_h = [&](const Blob& b) { return (float)b.h() * stretch; };
    // A dot: about as tall as wide as shown, and small.
    auto round_dot = [&](const Blob& b) {
        return shown_h(b) <= 1.6f * (float)b.w() && shown_h(b) >= 0.6f * (float)b.w() && b.w() <= cell / 4;
    };
    auto blobs = [&](char ch) {
        float x, y, w;
        GetFont(x, y, ch, w, 0, 0, game_mode_code::front);
        return Core_Blobs(pic, cell, (int)x, (int)y);
    };
    // The capitals' height and baseline, from "I" (one upright bar).
    const std::vector<Blob> bar = blobs('I');
    ASSERT_EQ(bar.size(), 1u);
    const Blob cap = bar[0];

    const std::vector<Blob> stop = blobs('.');
    ASSERT_EQ(stop.size(), 1u) << "'.'";
    EXPECT_TRUE(round_dot(stop[0])) << "'.' shows " << stop[0].w() << " wide, " << shown_h(stop[0]) << " high";
    EXPECT_LE(stop[0].y0, cap.y0 + 1) << "'.' sits on the baseline";
    EXPECT_LT(stop[0].y1, cap.y0 + cap.h() / 3) << "'.' is low";

    const std::vector<Blob> colon = blobs(':');
    ASSERT_EQ(colon.size(), 2u) << "':'";
    for (const Blob& b : colon) EXPECT_TRUE(round_dot(b)) << "':' dot shows " << b.w() << " wide, " << shown_h(b) << " high";
    EXPECT_GT(colon[1].y0, colon[0].y1 + 2) << "':' dots apart";

    for (char ch : {'!', '?'}) {
        const std::vector<Blob> b = blobs(ch);
        ASSERT_EQ(b.size(), 2u) << ch;
        EXPECT_TRUE(round_dot(b[0])) << "'" << ch << "' dot shows " << b[0].w() << " wide, " << shown_h(b[0]) << " high";
        EXPECT_LE(b[0].y0, cap.y0 + 1) << ch;
        EXPECT_GE(b[1].h(), cap.h() / 2) << "'" << ch << "' keeps its stroke tall";
    }

    const std::vector<Blob> comma = blobs(',');
    ASSERT_EQ(comma.size(), 1u) << "','";
    EXPECT_LE(shown_h(comma[0]), 2.5f * (float)comma[0].w()) << "',' shows as a bar";
    EXPECT_LE(comma[0].y1, cap.y0 + cap.h() / 4) << "',' is low";
    EXPECT_LT(comma[0].y0, cap.y0) << "',' hangs below the baseline";

    const std::vector<Blob> dash = blobs('-');
    ASSERT_EQ(dash.size(), 1u) << "'-'";
    EXPECT_GE((float)dash[0].w(), 1.5f * shown_h(dash[0])) << "'-' shows wider than tall";
    EXPECT_GT(dash[0].y0, cap.y0 + cap.h() / 4) << "'-' is mid-height";
    EXPECT_LT(dash[0].y1, cap.y1 - cap.h() / 4) << "'-' is mid-height";

    const std::vector<Blob> apostrophe = blobs('&');
    ASSERT_EQ(apostrophe.size(), 1u) << "the apostrophe";
    EXPECT_GT(apostrophe[0].y0, cap.y0 + cap.h() / 2) << "the apostrophe is high";

    // ";" has no glyph of its own: the blank cell.
    EXPECT_TRUE(blobs(';').empty());
}

}  // namespace
