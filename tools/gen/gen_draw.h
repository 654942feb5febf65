// Drawing helpers of the content generator: an RGB canvas, a few filled
// shapes, text through FreeType, and the writers of the picture formats
// (run-length TGA, sheet layout, texture list).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
};
inline bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline bool operator!=(Rgb a, Rgb b) { return !(a == b); }

// The sprite reader turns these three colours into transparent black:
// fully clear, alpha 80 and alpha 140.
constexpr Rgb KEY_CLEAR = {255, 0, 255};
constexpr Rgb KEY_SHADE = {0, 255, 255};
constexpr Rgb KEY_DARK = {255, 255, 0};

// Mixes a toward b by t (0..1).
Rgb Mix(Rgb a, Rgb b, float t);
// Scales the brightness by f (clamped to 0..255).
Rgb Shade(Rgb c, float f);

// Relative luminance (0 black .. 1 white) and the contrast ratio of two
// colours (1 none .. 21 black on white), as the web's accessibility rules
// define them.
inline double Luminance(Rgb c) {
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
inline double Contrast(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return ((la > lb ? la : lb) + 0.05) / ((la > lb ? lb : la) + 0.05);
}
// The contrast every text keeps against the fill it is drawn on.
constexpr double READABLE_CONTRAST = 4.5;
// The fill, darkened under a light ink (lightened under a dark one) just
// enough that the ink reads on it at READABLE_CONTRAST with a little to spare.
Rgb Readable_Under(Rgb fill, Rgb ink);

// Pixels are stored top row first; the TGA writer flips them so that the
// picture stands upright in the game (rows are uploaded bottom first).
struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> px;  // R G B
    Image() = default;
    Image(int width, int height, Rgb fill = KEY_CLEAR);
    Rgb get(int x, int y) const;
    // Writes a pixel; ordinary art never produces a key colour by accident
    // (it is nudged by one step), keys are written with put_key.
    void put(int x, int y, Rgb c);
    void put_key(int x, int y, Rgb c);
};

// A clipped drawing window into an image (one sheet cell, or the whole
// picture). Coordinates are local pixels, y down.
struct Canvas {
    Image* img;
    int ox, oy, w, h;
    Canvas(Image& image) : img(&image), ox(0), oy(0), w(image.w), h(image.h) {}
    Canvas(Image& image, int x, int y, int width, int height) : img(&image), ox(x), oy(y), w(width), h(height) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    void put(int x, int y, Rgb c) const {
        if (inside(x, y)) img->put(ox + x, oy + y, c);
    }
    void key(int x, int y, Rgb k) const {
        if (inside(x, y)) img->put_key(ox + x, oy + y, k);
    }
    Rgb get(int x, int y) const { return inside(x, y) ? img->get(ox + x, oy + y) : KEY_CLEAR; }
};

// Filled and outlined shapes (coordinates in pixels, inclusive bounds).
void Fill(const Canvas& c, Rgb col);
void Rect(const Canvas& c, float x0, float y0, float x1, float y1, Rgb col);
void Frame(const Canvas& c, float x0, float y0, float x1, float y1, int thick, Rgb col);
void Ellipse(const Canvas& c, float cx, float cy, float rx, float ry, Rgb col);
void Ring(const Canvas& c, float cx, float cy, float r, float thick, Rgb col);
void Line(const Canvas& c, float x0, float y0, float x1, float y1, float thick, Rgb col);
void Poly(const Canvas& c, const std::vector<float>& xy, Rgb col);
// Writes a colour key over a filled ellipse or rectangle (shadows, holes).
void Key_Rect(const Canvas& c, float x0, float y0, float x1, float y1, Rgb key);
void Key_Ellipse(const Canvas& c, float cx, float cy, float rx, float ry, Rgb key);
// Vertical gradient over a rectangle.
void Gradient(const Canvas& c, float x0, float y0, float x1, float y1, Rgb top, Rgb bottom);
// Deterministic speckle: n dots of col inside the rectangle.
void Speckle(const Canvas& c, float x0, float y0, float x1, float y1, int n, Rgb col, uint32_t seed);
// Copies a canvas, mirrored left to right when flip is set.
void Copy(const Canvas& from, const Canvas& to, bool flip);

// A small deterministic generator (the tree must be the same every run).
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int range(int n) { return n <= 0 ? 0 : (int)(next() % (uint32_t)n); }
    float unit() { return (next() & 0xFFFFFF) / (float)0x1000000; }
};

// Text through FreeType from the DejaVu fonts. face: 0 sans bold,
// 1 sans, 2 mono bold, 3 serif bold. Coverage at or above the threshold
// paints col; with smooth set, lower coverage is blended into the pixel
// below (only for opaque pictures, never over a colour key).
enum Text_Align { ALIGN_LEFT, ALIGN_CENTRE };
bool Text_Init();
void Text(const Canvas& c, float x, float baseline, int px_size, const std::string& s, Rgb col, int face = 0,
          Text_Align align = ALIGN_LEFT, bool smooth = false);
// Width in pixels of s at that size.
int Text_Width(const std::string& s, int px_size, int face = 0);
// Rows of s's ink at that size above its baseline (rise) and from it down (drop).
void Text_Ink_Rows(const std::string& s, int px_size, int face, int& rise, int& drop);
// The pixel size Text_Box gives s in a box x1 - x0 wide and y1 - y0 high.
int Text_Box_Size(const std::string& s, float x0, float y0, float x1, float y1, int face = 0);
// Draws text sized to fit the box, centred, with an optional dark outline.
void Text_Box(const Canvas& c, float x0, float y0, float x1, float y1, const std::string& s, Rgb col,
              int face = 0, bool outline = true, bool smooth = false);
// The glyph of one character code (UTF-32) as a coverage map, for the font sheet.
struct Glyph {
    int w = 0, h = 0, left = 0, top = 0, advance = 0;
    std::vector<uint8_t> cover;
};
bool Glyph_Render(uint32_t code, int px_size, int face, Glyph& out);

// ---- Files -----------------------------------------------------------------------
// Run-length true-colour TGA (type 10, 24 bits, rows bottom first).
bool Write_TGA(const std::string& path, const Image& img);

// One sheet layout as the game reads it beside the picture.
struct Layout {
    float width = 1, height = 1;
    int rows = 1;    // rows of cells in the picture: 1, 2, 4 or 8
    int frames = 1;  // cells
    bool rythm = false;
    std::vector<std::vector<int>> anims;  // cell numbers per animation
    std::vector<int> delay;               // ms per cell
};
bool Write_Layout(const std::string& path, const Layout& lay);

// A sheet being drawn: cols x rows cells of cw x ch pixels, numbered row by
// row from the top left, and the animations that show them.
struct Sheet {
    int cols, rows, cw, ch;
    Image img;
    Layout lay;
    int used = 0;
    Sheet(int columns, int cell_rows, int cell_w, int cell_h);
    // Next free cell (aborts the run when the sheet is full).
    int cell(int delay_ms = 100);
    Canvas at(int n);
    // Sets animation a (growing the list as needed) to the given cells.
    void anim(int a, const std::vector<int>& cells);
    // Animation a as one new cell, drawn by draw(canvas); returns the cell.
    template <typename F>
    int draw_one(int a, int delay_ms, F draw) {
        int n = cell(delay_ms);
        draw(at(n));
        anim(a, {n});
        return n;
    }
    // Animation a as count new cells, frame f drawn by draw(canvas, f);
    // returns the cells.
    template <typename F>
    std::vector<int> draw_frames(int a, int count, int delay_ms, F draw) {
        std::vector<int> cells;
        for (int f = 0; f < count; ++f) {
            int n = cell(delay_ms);
            draw(at(n), f);
            cells.push_back(n);
        }
        anim(a, cells);
        return cells;
    }
    // Animations never set so far show cell 0, so every row is valid.
    void fill_missing(int count);
};
// Writes root/name.tga and root/name.dat ("name" is e.g. "data/chars/gunner").
bool Write_Sheet(const std::string& root, const std::string& name, Sheet& s);
bool Write_Picture(const std::string& root, const std::string& name, const Image& img);

// Creates the directory of a file path under root.
bool Make_Parent(const std::string& path);
// Writes bytes to path, creating its directory; a plain write is enough
// for a generator.
bool Write_File(const std::string& path, const void* data, size_t size);
inline bool Write_File(const std::string& path, const std::string& body) {
    return Write_File(path, body.data(), body.size());
}
