// The glyph table of the 16 x 16 font sheet.
#include "scene/scene_local.h"
#include "world/codes.h"

namespace {

// A cell position on the 16 x 16 sheet, as column and row.
struct glyph {
    signed char column, row;
};

// Cell of every byte; unset entries are the blank cell (15, 0).
struct glyph_table {
    glyph cell[256];
    // The assignments run in order, so a later one wins; row_of gives its bytes consecutive
    // columns from first_column. Example: 'C' lands at column 2, row 7, and 'S' at column 2, row
    // 6.
    glyph_table() {
        for (glyph& g : cell) g = {15, 0};
        auto row_of = [&](int row, const unsigned char* bytes, int count, int first_column) {
            for (int i = 0; i < count; ++i) cell[bytes[i]] = {(signed char)(first_column + i), (signed char)row};
        };
        for (int i = 0; i < 16; ++i) cell['A' + i] = {(signed char)i, 7};
        for (int i = 0; i < 10; ++i) cell['Q' + i] = {(signed char)i, 6};
        for (int i = 0; i < 6; ++i) cell['a' + i] = {(signed char)(10 + i), 6};
        for (int i = 0; i < 16; ++i) cell['g' + i] = {(signed char)i, 5};
        static const unsigned char row4[] = {'w', 'x', 'y', 'z', '!', '&', '.', '[', ']', ':', '-', '?', '@', '(', ')', ','};
        row_of(4, row4, 16, 0);
        static const unsigned char row3[] = {'>', 0xE9, 0xFB, 0xE8, 0xE0, '+'};
        row_of(3, row3, 6, 10);
        static const unsigned char row2[] = {0xEE, 0xE7, 0xF4, 0xE2, '/', 0xC7};
        row_of(2, row2, 6, 10);
        static const unsigned char row1[] = {0xF9, 0xA1, 0xBF, 0xFA, 0xED, 0xF1, 0xC1, 0xCD,
                                             0xF3, 0xE1, 0xC9, 0xDA, 0xD3, 0xBA, 0xD1, 0xC0};
        row_of(1, row1, 16, 0);
        static const unsigned char row0[] = {0xC8, 0xD6, '$', 0x8E, 0xDD, 0xDE, 0xD7, '~',
                                             0xA2, 0xAA, 0xA7, 0xBC, 0xBD, 0xA5, 0xBE};
        // Only 15 bytes fill row 0, so column 15 of row 0 stays the blank cell.
        row_of(0, row0, 15, 0);
        static const unsigned char row8[] = {0xB6, 0xA4};
        row_of(8, row8, 2, 0);
    }
};

// Filled by its constructor during static initialisation.
const glyph_table glyphs;

}  // namespace

int GetFont(float& x, float& y, char letter, float& s_width, int set, int modeset, int game_mode) {
    s_width = 1.8f;
    unsigned char c = (unsigned char)letter;
    // Digits bypass the table: the column is the digit, and the row depends on set, modeset and
    // mode, with walk mode and set 0 overriding to row 9. Example: '5' on the front screen gives x
    // 5, y 3.
    if (c >= '0' && c <= '9') {
        int row;
        if ((!modeset && set != 6) || game_mode == game_mode_code::front) row = 3;
        else row = 2;
        if (set == 0 && game_mode == game_mode_code::walk) row = 9;
        x = (float)(c - '0');
        y = (float)row;
        return 1;
    }
    x = glyphs.cell[c].column;
    y = glyphs.cell[c].row;
    // s_width stays 1.8 for every glyph but these narrower letters; the function always returns 1.
    if (c == 'i') s_width = 0.8f;
    else if (c == 'l') s_width = 1.0f;
    else if (c == 'r' || c == 't') s_width = 1.5f;
    return 1;
}
