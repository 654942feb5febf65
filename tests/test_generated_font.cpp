// The generated glyph sheet against the game's glyph table: every cell the
// table hands out has ink (the blank cell excepted), every other cell is
// empty, and each glyph fits the advance the table gives it.
#include <map>
#include <set>
#include <utility>

#include "tests/test_generated_data.h"
#include "tests/test_support.h"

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

}  // namespace
