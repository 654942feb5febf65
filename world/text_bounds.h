// The rectangle a drawn text inks, in its slot's own units, and the few
// rules on view rectangles that placing texts and boxes shares.
#pragma once

// A rectangle of the view, x to the right and y up.
struct screen_box {
    float x0, y0, x1, y1;
};

// The box of a quad given by its corner and size.
inline screen_box Box_Of(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }
// a lies wholly inside b, with slack to spare for rounding.
inline bool Box_Inside(const screen_box& a, const screen_box& b, float slack = 1e-4f) {
    return a.x0 >= b.x0 - slack && a.x1 <= b.x1 + slack && a.y0 >= b.y0 - slack && a.y1 <= b.y1 + slack;
}
// a and b share some area (touching edges do not count).
inline bool Box_Overlap(const screen_box& a, const screen_box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
// The smallest box holding both.
inline screen_box Box_Union(const screen_box& a, const screen_box& b) {
    return {a.x0 < b.x0 ? a.x0 : b.x0, a.y0 < b.y0 ? a.y0 : b.y0, a.x1 > b.x1 ? a.x1 : b.x1,
            a.y1 > b.y1 ? a.y1 : b.y1};
}

// The part both share (empty, x1 <= x0 or y1 <= y0, where they do not meet).
inline screen_box Box_Meet(const screen_box& a, const screen_box& b) {
    return {a.x0 > b.x0 ? a.x0 : b.x0, a.y0 > b.y0 ? a.y0 : b.y0, a.x1 < b.x1 ? a.x1 : b.x1,
            a.y1 < b.y1 ? a.y1 : b.y1};
}

struct text_bounds {
    float x0, y0, x1, y1;
    int lines;
    screen_box Box() const { return {x0, y0, x1, y1}; }
};
