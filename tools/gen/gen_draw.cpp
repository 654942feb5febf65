/*
 * Draws the generator's pictures into RGB images, renders text with FreeType, and writes the
 * results as run-length TGA files with layout files beside them. Shapes draw through a Canvas,
 * which clips to its window and calls Image::put; put nudges any key colour off by one green step
 * so art never turns transparent by accident, while Key_Rect, Key_Ellipse and Copy write through
 * put_key unchanged. Text_Init loads four font faces once; Glyph_Render rasterises one code point,
 * and Text_Width, Text and Text_Box build on it. A Sheet hands out cells in order and records
 * their delays and animations; Write_Sheet pads empty animations, then writes the picture and its
 * layout.
 */
#include "tools/gen/gen_draw.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "scene/data_file.h"
#include "tools/gen/gen.h"

Rgb Mix(Rgb a, Rgb b, float t) {
    // t is clamped to 0..1 and each channel is rounded, e.g. black to white at 0.5 gives
    // lround(127.5) = 128.
    auto m = [t](int x, int y) { return (uint8_t)std::lround(x + (y - x) * std::clamp(t, 0.0f, 1.0f)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb Shade(Rgb c, float f) {
    // Rounds before clamping, so factors above 1 saturate: 200 * 1.5 = 300 becomes 255.
    auto s = [f](int x) { return (uint8_t)std::clamp((int)std::lround(x * f), 0, 255); };
    return {s(c.r), s(c.g), s(c.b)};
}

Rgb Readable_Under(Rgb fill, Rgb ink) {
    // Toward black when the ink stands out more against black than white.
    const bool light_ink = Contrast(ink, {0, 0, 0}) >= Contrast(ink, {255, 255, 255});
    // At most 64 steps, each darkening by 7% or moving 8% toward white; it stops once the contrast
    // reaches 4.7. If 64 steps are not enough, the last fill is returned below that target.
    for (int step = 0; step < 64 && Contrast(fill, ink) < READABLE_CONTRAST + 0.2; ++step)
        fill = light_ink ? Shade(fill, 0.93f) : Mix(fill, {255, 255, 255}, 0.08f);
    return fill;
}

// Writes the fill straight into px without put's nudge, so the default KEY_CLEAR makes a new image
// fully transparent.
Image::Image(int width, int height, Rgb fill) : w(width), h(height), px((size_t)width * height * 3) {
    for (size_t i = 0; i < px.size(); i += 3) {
        px[i] = fill.r;
        px[i + 1] = fill.g;
        px[i + 2] = fill.b;
    }
}

Rgb Image::get(int x, int y) const {
    // Reads outside the image report KEY_CLEAR, so edges look transparent to callers such as
    // Text's blending.
    if (x < 0 || y < 0 || x >= w || y >= h) return KEY_CLEAR;
    size_t i = ((size_t)y * w + x) * 3;
    return {px[i], px[i + 1], px[i + 2]};
}

void Image::put(int x, int y, Rgb c) {
    // The three keys get green + 1, or 254 when green is 255; e.g. KEY_CLEAR {255,0,255} is stored
    // as {255,1,255}.
    if (c == KEY_CLEAR || c == KEY_SHADE || c == KEY_DARK) c.g = (uint8_t)(c.g == 255 ? 254 : c.g + 1);
    put_key(x, y, c);
}

void Image::put_key(int x, int y, Rgb c) {
    // Writes outside the image are dropped silently.
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    size_t i = ((size_t)y * w + x) * 3;
    px[i] = c.r;
    px[i + 1] = c.g;
    px[i + 2] = c.b;
}

// Goes through put, so filling with a key colour stores the nudged colour; Key_Rect is the way to
// clear.
void Fill(const Canvas& c, Rgb col) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) c.put(x, y, col);
}

void Rect(const Canvas& c, float x0, float y0, float x1, float y1, Rgb col) {
    // min/max accept corners in either order; bounds are floored and inclusive, e.g. x 0..2.7
    // covers pixels 0, 1 and 2.
    int a = (int)std::floor(std::min(x0, x1)), b = (int)std::floor(std::max(x0, x1));
    int d = (int)std::floor(std::min(y0, y1)), e = (int)std::floor(std::max(y0, y1));
    for (int y = std::max(d, 0); y <= std::min(e, c.h - 1); ++y)
        for (int x = std::max(a, 0); x <= std::min(b, c.w - 1); ++x) c.put(x, y, col);
}

void Key_Rect(const Canvas& c, float x0, float y0, float x1, float y1, Rgb key) {
    // Truncates with (int) and does not reorder, so x0 > x1 or y0 > y1 draws nothing, and -0.5
    // truncates to 0.
    for (int y = std::max(0, (int)y0); y <= std::min(c.h - 1, (int)y1); ++y)
        for (int x = std::max(0, (int)x0); x <= std::min(c.w - 1, (int)x1); ++x) c.key(x, y, key);
}

void Frame(const Canvas& c, float x0, float y0, float x1, float y1, int thick, Rgb col) {
    // Each pass draws a one-pixel outline inset by t, giving thick nested rings of four one-line
    // Rects.
    for (int t = 0; t < thick; ++t) {
        Rect(c, x0 + t, y0 + t, x1 - t, y0 + t, col);
        Rect(c, x0 + t, y1 - t, x1 - t, y1 - t, col);
        Rect(c, x0 + t, y0 + t, x0 + t, y1 - t, col);
        Rect(c, x1 - t, y0 + t, x1 - t, y1 - t, col);
    }
}

// Visits every pixel whose centre lies inside the ellipse. Example: cx = cy = 2, r = 1 gives
// pixels (1,1), (1,2), (2,1) and (2,2), since the centre (1.5,1.5) scores 0.5 while (0.5,1.5)
// scores 2.5.
template <typename F>
static void For_Ellipse(const Canvas& c, float cx, float cy, float rx, float ry, F f) {
    // Zero or negative radii draw nothing.
    if (rx <= 0 || ry <= 0) return;
    int y0 = std::max(0, (int)std::floor(cy - ry)), y1 = std::min(c.h - 1, (int)std::ceil(cy + ry));
    int x0 = std::max(0, (int)std::floor(cx - rx)), x1 = std::min(c.w - 1, (int)std::ceil(cx + rx));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) f(x, y);
        }
}

void Ellipse(const Canvas& c, float cx, float cy, float rx, float ry, Rgb col) {
    For_Ellipse(c, cx, cy, rx, ry, [&](int x, int y) { c.put(x, y, col); });
}

void Key_Ellipse(const Canvas& c, float cx, float cy, float rx, float ry, Rgb key) {
    For_Ellipse(c, cx, cy, rx, ry, [&](int x, int y) { c.key(x, y, key); });
}

void Ring(const Canvas& c, float cx, float cy, float r, float thick, Rgb col) {
    For_Ellipse(c, cx, cy, r, r, [&](int x, int y) {
        float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
        // Keeps disc pixels at least r - thick from the centre, a band thick wide; thick >= r
        // fills the whole disc.
        if (d >= r - thick) c.put(x, y, col);
    });
}

void Line(const Canvas& c, float x0, float y0, float x1, float y1, float thick, Rgb col) {
    float len = std::hypot(x1 - x0, y1 - y0);
    // Two stamps per pixel of length keep the discs overlapping; a length-3 line gives 6 steps and
    // 7 discs. Radius is at least 0.5 so thin lines still cover pixels.
    int steps = std::max(1, (int)std::ceil(len * 2));
    float r = std::max(0.5f, thick / 2);
    for (int i = 0; i <= steps; ++i) {
        float t = (float)i / steps;
        Ellipse(c, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, r, col);
    }
}

void Poly(const Canvas& c, const std::vector<float>& xy, Rgb col) {
    size_t n = xy.size() / 2;
    // Reads flat x,y pairs, closes the last vertex back to the first, and draws nothing below
    // three vertices; a trailing odd value is ignored.
    if (n < 3) return;
    float ymin = xy[1], ymax = xy[1];
    for (size_t i = 0; i < n; ++i) {
        ymin = std::min(ymin, xy[2 * i + 1]);
        ymax = std::max(ymax, xy[2 * i + 1]);
    }
    for (int y = std::max(0, (int)std::floor(ymin)); y <= std::min(c.h - 1, (int)std::ceil(ymax)); ++y) {
        // Each row is sampled at its pixel centre.
        float sy = y + 0.5f;
        std::vector<float> xs;
        for (size_t i = 0; i < n; ++i) {
            float ax = xy[2 * i], ay = xy[2 * i + 1];
            float bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
            // One endpoint <= sy and the other above counts a shared vertex once and skips
            // horizontal edges, so by - ay is never zero here.
            if ((ay <= sy && by > sy) || (by <= sy && ay > sy)) xs.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
        }
        std::sort(xs.begin(), xs.end());
        // Fills between sorted crossing pairs (even-odd rule), taking pixels whose centre lies in
        // the span: crossings 1.2 and 4.6 give ceil(0.7) = 1 to floor(4.1) = 4. Columns are
        // clipped by Canvas::put.
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int x = (int)std::ceil(xs[k] - 0.5f); x <= (int)std::floor(xs[k + 1] - 0.5f); ++x) c.put(x, y, col);
    }
}

void Gradient(const Canvas& c, float x0, float y0, float x1, float y1, Rgb top, Rgb bottom) {
    for (int y = (int)y0; y <= (int)y1; ++y) {
        // t runs from 0 at y0 to 1 at y1, e.g. rows 0..4 give row 2 the halfway colour; a
        // zero-height gradient uses top.
        float t = y1 > y0 ? (y - y0) / (y1 - y0) : 0;
        Rect(c, x0, (float)y, x1, (float)y, Mix(top, bottom, t));
    }
}

void Speckle(const Canvas& c, float x0, float y0, float x1, float y1, int n, Rgb col, uint32_t seed) {
    Rng r(seed);
    // Width and height are at least 1; the same seed always gives the same dots, and dots may land
    // on the same pixel.
    int w = std::max(1, (int)(x1 - x0 + 1)), h = std::max(1, (int)(y1 - y0 + 1));
    for (int i = 0; i < n; ++i) c.put((int)x0 + r.range(w), (int)y0 + r.range(h), col);
}

void Copy(const Canvas& from, const Canvas& to, bool flip) {
    for (int y = 0; y < std::min(from.h, to.h); ++y)
        for (int x = 0; x < std::min(from.w, to.w); ++x) {
            // Copies the overlapping top-left region; with flip, column x reads from the source's
            // far right.
            Rgb p = from.get(flip ? from.w - 1 - x : x, y);
            // Written with key so transparent pixels stay transparent in the copy.
            to.key(x, y, p);
        }
}

// ---- FreeType ----------------------------------------------------------------------
namespace {
// Shared FreeType state, set up by Text_Init and indexed by face number.
FT_Library ft_lib = nullptr;
FT_Face ft_faces[4] = {};
const char* ft_files[4] = {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSerif-Bold.ttf"};

// Returns null when initialisation failed. The pixel size is set on the shared face on every call,
// so each glyph request carries its own size.
FT_Face Face(int face, int px_size) {
    if (!Text_Init()) return nullptr;
    FT_Face f = ft_faces[std::clamp(face, 0, 3)];
    FT_Set_Pixel_Sizes(f, 0, (FT_UInt)std::max(1, px_size));
    return f;
}

// Decodes UTF-8 (the art strings are ASCII plus a few symbols).
std::vector<uint32_t> Codes(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = (unsigned char)s[i];
        uint32_t cp = b;
        int extra = 0;
        // The lead byte sets how many continuation bytes follow, each adding its low six bits:
        // 0xC3 0xA9 gives (3 << 6) | 41 = 233.
        if (b >= 0xF0) cp = b & 7, extra = 3;
        else if (b >= 0xE0) cp = b & 15, extra = 2;
        else if (b >= 0xC0) cp = b & 31, extra = 1;
        ++i;
        for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | ((unsigned char)s[i] & 63);
        out.push_back(cp);
    }
    return out;
}
}  // namespace

bool Text_Init() {
    // state is set to -1 before trying, so a failure part way through is remembered and never
    // retried.
    static int state = 0;  // 0 not tried, 1 ready, -1 failed
    if (state) return state > 0;
    state = -1;
    if (FT_Init_FreeType(&ft_lib)) return false;
    for (int i = 0; i < 4; ++i) {
        std::string path = std::string("/usr/share/fonts/truetype/dejavu/") + ft_files[i];
        if (FT_New_Face(ft_lib, path.c_str(), 0, &ft_faces[i])) {
            std::fprintf(stderr, "kestrove_gen: cannot open %s\n", path.c_str());
            return false;
        }
    }
    state = 1;
    return true;
}

bool Glyph_Render(uint32_t code, int px_size, int face, Glyph& out) {
    FT_Face f = Face(face, px_size);
    if (!f) return false;
    FT_UInt gi = FT_Get_Char_Index(f, code);
    // A character with no glyph, or a failed load or render, returns false; callers skip it, so it
    // adds neither ink nor width.
    if (gi == 0 || FT_Load_Glyph(f, gi, FT_LOAD_DEFAULT) || FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL)) return false;
    FT_Bitmap& bm = f->glyph->bitmap;
    out.w = (int)bm.width;
    out.h = (int)bm.rows;
    out.left = f->glyph->bitmap_left;
    out.top = f->glyph->bitmap_top;
    // The advance is in 26.6 fixed point, so 640 becomes 10 pixels.
    out.advance = (int)(f->glyph->advance.x >> 6);
    out.cover.assign((size_t)out.w * out.h, 0);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.cover[(size_t)y * out.w + x] = bm.buffer[y * bm.pitch + x];
    return true;
}

int Text_Width(const std::string& s, int px_size, int face) {
    int w = 0;
    for (uint32_t cp : Codes(s)) {
        Glyph g;
        // Renders each glyph only to sum its advance.
        if (Glyph_Render(cp, px_size, face, g)) w += g.advance;
    }
    return w;
}

void Text_Ink_Rows(const std::string& s, int px_size, int face, int& rise, int& drop) {
    rise = drop = 0;
    for (uint32_t cp : Codes(s)) {
        Glyph g;
        // Glyphs without rows, such as a space, are skipped; if nothing renders, both results stay
        // 0.
        if (!Glyph_Render(cp, px_size, face, g) || g.h <= 0) continue;
        rise = std::max(rise, g.top);
        drop = std::max(drop, g.h - g.top);
    }
}

void Text(const Canvas& c, float x, float baseline, int px_size, const std::string& s, Rgb col, int face,
          Text_Align align, bool smooth) {
    // Centring starts the pen half the text width left of x.
    float pen = align == ALIGN_CENTRE ? x - Text_Width(s, px_size, face) / 2.0f : x;
    for (uint32_t cp : Codes(s)) {
        Glyph g;
        if (!Glyph_Render(cp, px_size, face, g)) continue;
        for (int y = 0; y < g.h; ++y)
            for (int gx = 0; gx < g.w; ++gx) {
                int a = g.cover[(size_t)y * g.w + gx];
                // The pen keeps its fractional sum and is rounded per glyph; bitmap_top counts up
                // from the baseline, so row y lands at baseline - top + y.
                int px = (int)std::lround(pen) + g.left + gx, py = (int)std::lround(baseline) - g.top + y;
                if (a >= 128) {
                    c.put(px, py, col);
                } else if (smooth && a > 0) {
                    Rgb under = c.get(px, py);
                    if (under != KEY_CLEAR && under != KEY_SHADE && under != KEY_DARK) c.put(px, py, Mix(under, col, a / 255.0f));
                }
            }
        pen += g.advance;
    }
}

int Text_Box_Size(const std::string& s, float x0, float y0, float x1, float y1, int face) {
    // Starts at the box height and shrinks until the text fits, stopping at 6 even if still too
    // wide; a box under 7 pixels high keeps its height.
    int size = (int)(y1 - y0);
    while (size > 6 && Text_Width(s, size, face) > x1 - x0) --size;
    return size;
}

void Text_Box(const Canvas& c, float x0, float y0, float x1, float y1, const std::string& s, Rgb col, int face,
              bool outline, bool smooth) {
    const int size = Text_Box_Size(s, x0, y0, x1, y1, face);
    // The baseline sits 0.36 of the size below the box centre: a 40-pixel box from 0 gives 20 +
    // 14.4 = 34.4.
    float cx = (x0 + x1) / 2, base = (y0 + y1) / 2 + size * 0.36f;
    if (outline) {
        Rgb dark = {20, 16, 12};
        // The 20 offsets within distance sqrt(5) of the centre, excluding the centre, drawn
        // unsmoothed before the main text on top.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (dx * dx + dy * dy <= 5 && (dx || dy)) Text(c, cx + dx, base + dy, size, s, dark, face, ALIGN_CENTRE);
    }
    Text(c, cx, base, size, s, col, face, ALIGN_CENTRE, smooth);
}

// ---- Files ---------------------------------------------------------------------------
bool Make_Parent(const std::string& path) {
    size_t slash = path.rfind('/');
    // No slash means nothing to create; otherwise everything before the last slash goes to
    // Gen_Make_Dirs.
    return slash == std::string::npos || Gen_Make_Dirs(path.substr(0, slash));
}

bool Write_File(const std::string& path, const void* data, size_t size) {
    if (!Make_Parent(path)) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    // The file is always closed; a short write or a failed close both report failure.
    return std::fclose(f) == 0 && ok;
}

bool Write_TGA(const std::string& path, const Image& img) {
    // Width and height must fit the header's 16-bit fields.
    if (img.w <= 0 || img.h <= 0 || img.w > 65535 || img.h > 65535) return false;
    // No image id, no colour map, type 10, and a zero colour-map spec and origin; the 16-bit
    // little-endian size, 24 bits per pixel and descriptor 0 follow.
    std::vector<uint8_t> out = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    out.push_back((uint8_t)(img.w & 255));
    out.push_back((uint8_t)(img.w >> 8));
    out.push_back((uint8_t)(img.h & 255));
    out.push_back((uint8_t)(img.h >> 8));
    out.push_back(24);
    out.push_back(0);
    auto pixel = [&](int x, int y) { return img.get(x, y); };
    // TGA stores each pixel as blue, green, red.
    auto emit = [&](Rgb p) {
        out.push_back(p.b);
        out.push_back(p.g);
        out.push_back(p.r);
    };
    // Packets stay within one row, as most readers expect.
    for (int y = img.h - 1; y >= 0; --y) {
        int x = 0;
        while (x < img.w) {
            int run = 1;
            while (x + run < img.w && run < 128 && pixel(x + run, y) == pixel(x, y)) ++run;
            if (run >= 2) {
                out.push_back((uint8_t)(0x80 | (run - 1)));
                emit(pixel(x, y));
                x += run;
                continue;
            }
            int raw = 1;
            // A raw packet grows until the next two pixels are equal (they start a run) or it
            // holds 128.
            while (x + raw < img.w && raw < 128 &&
                   !(x + raw + 1 < img.w && pixel(x + raw, y) == pixel(x + raw + 1, y)))
                ++raw;
            out.push_back((uint8_t)(raw - 1));
            for (int k = 0; k < raw; ++k) emit(pixel(x + k, y));
            x += raw;
        }
    }
    return Write_File(path, out.data(), out.size());
}

bool Write_Layout(const std::string& path, const Layout& lay) {
    std::string s;
    Put_Float(s, lay.width);
    Put_Float(s, lay.height);
    Put_Int(s, lay.rows);
    Put_Int(s, lay.frames);
    Put_Int(s, (int)lay.anims.size());
    Put_Int(s, lay.rythm ? 1 : 0);
    for (const auto& a : lay.anims) Put_Int(s, (int)a.size());
    // One delay per frame, 100 ms where delay is shorter than frames.
    for (int n = 0; n < lay.frames; ++n) Put_Int(s, n < (int)lay.delay.size() ? lay.delay[n] : 100);
    for (const auto& a : lay.anims)
        for (int cell : a) Put_Int(s, cell);
    return Write_File(path, s);
}

Sheet::Sheet(int columns, int cell_rows, int cell_w, int cell_h)
    : cols(columns), rows(cell_rows), cw(cell_w), ch(cell_h), img(columns * cell_w, cell_rows * cell_h) {
    lay.rows = cell_rows;
    lay.frames = columns * cell_rows;
    lay.delay.assign(lay.frames, 100);
}

int Sheet::cell(int delay_ms) {
    // Cells are handed out once each in increasing order; the run aborts instead of overflowing.
    if (used >= cols * rows) {
        std::fprintf(stderr, "kestrove_gen: sheet of %d cells is full\n", cols * rows);
        std::abort();
    }
    lay.delay[used] = delay_ms;
    return used++;
}

// Cell n sits at column n % cols, row n / cols: with 4 columns, cell 6 starts at (2·cw, ch).
Canvas Sheet::at(int n) { return Canvas(img, (n % cols) * cw, (n / cols) * ch, cw, ch); }

void Sheet::anim(int a, const std::vector<int>& cells) {
    // Animations added by growing stay empty until fill_missing.
    if ((int)lay.anims.size() <= a) lay.anims.resize(a + 1);
    lay.anims[a] = cells;
}

void Sheet::fill_missing(int count) {
    if ((int)lay.anims.size() < count) lay.anims.resize(count);
    for (auto& a : lay.anims)
        if (a.empty()) a.push_back(0);
}

bool Write_Sheet(const std::string& root, const std::string& name, Sheet& s) {
    // Ensures at least one animation; the layout size is one cell, and the .dat is written only if
    // the .tga succeeds.
    s.fill_missing(1);
    s.lay.width = (float)s.cw;
    s.lay.height = (float)s.ch;
    return Write_TGA(root + "/" + name + ".tga", s.img) && Write_Layout(root + "/" + name + ".dat", s.lay);
}

bool Write_Picture(const std::string& root, const std::string& name, const Image& img) {
    return Write_TGA(root + "/" + name + ".tga", img);
}
