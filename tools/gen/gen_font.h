// The glyph table the font sheet is drawn for: which character sits in
// which cell, and how it is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/gen/gen_draw.h"

enum Font_Kind { FONT_CHAR, FONT_DIGIT2, FONT_DIGIT3 };

struct Font_Cell {
    uint32_t code;  // the character drawn (Unicode)
    int column, row;
    Font_Kind kind;
};

// Characters rasterised from DejaVu; icon cells are drawn by gen_font.cpp.
const std::vector<Font_Cell>& Font_Table();

constexpr const char* FONT_TEXTURE = "data/font/glyphs";
// The colour the letters are drawn in (a translucent dark rim round them).
constexpr Rgb FONT_INK = {250, 250, 246};
