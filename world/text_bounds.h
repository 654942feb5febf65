// The rectangle a drawn text inks, in its slot's own units.
#pragma once

struct text_bounds {
    float x0, y0, x1, y1;
    int lines;
};
