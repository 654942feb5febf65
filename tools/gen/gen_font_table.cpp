/*
 * Builds, once, the map from characters to glyph-sheet cells and drawing kinds: letters and signs
 * fill rows 7 to 4, and digits appear three times.
 */
#include "tools/gen/gen_font.h"

const std::vector<Font_Cell>& Font_Table() {
    // A lambda fills the table on the first call only, and every later call returns that same
    // vector.
    static const std::vector<Font_Cell> table = [] {
        std::vector<Font_Cell> t;
        for (int i = 0; i < 16; ++i) t.push_back({(uint32_t)('A' + i), i, 7, FONT_CHAR});
        // Q..Z take columns 0-9, then a..f take columns 10-15, so row 6 is full.
        for (int i = 0; i < 10; ++i) t.push_back({(uint32_t)('Q' + i), i, 6, FONT_CHAR});
        for (int i = 0; i < 6; ++i) t.push_back({(uint32_t)('a' + i), 10 + i, 6, FONT_CHAR});
        for (int i = 0; i < 16; ++i) t.push_back({(uint32_t)('g' + i), i, 5, FONT_CHAR});
        // "&" is drawn as the apostrophe.
        const char row4[] = "wxyz!'.[]:-?@(),";
        for (int i = 0; i < 16; ++i) t.push_back({(uint32_t)row4[i], i, 4, FONT_CHAR});
        // Each digit gets one cell per kind: row 3 plain, row 2 FONT_DIGIT2, row 9 FONT_DIGIT3.
        for (int i = 0; i < 10; ++i) {
            t.push_back({(uint32_t)('0' + i), i, 3, FONT_CHAR});
            t.push_back({(uint32_t)('0' + i), i, 2, FONT_DIGIT2});
            t.push_back({(uint32_t)('0' + i), i, 9, FONT_DIGIT3});
        }
        t.push_back({'>', 10, 3, FONT_CHAR});
        t.push_back({'+', 15, 3, FONT_CHAR});
        return t;
    }();
    return table;
}
