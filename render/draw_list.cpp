// The frame's draw list: the passes record what they draw, and the finished
// frame is compared with the one in the back buffer. Only the rectangle where
// the two differ is drawn again (nothing when they are equal), and only what
// was drawn since the last present is presented.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "world/state_game.h"
#include "platform/platform.h"
#include "render/render_local.h"
#include "scene/scene.h"

namespace {

enum op_kind : uint8_t { OP_DRAW, OP_LIST, OP_CLEAR, OP_VIEW };

// The GL state a drawing op needs; compared as bytes, so every field is set.
struct draw_state {
    uint32_t tex;
    int32_t env, src, dst;
    float size;  // point size or line width
    uint8_t texturing, blending, pad[2];
};

struct dl_op {
    op_kind kind;
    uint32_t mode;  // GL primitive (OP_DRAW)
    draw_state st;
    int first, count;  // OP_DRAW: vertices; OP_VIEW: the view's index
    uint64_t hash;     // OP_LIST: content of the list
    uint32_t list;     // OP_LIST: the list's name (not compared: a rebuilt list gets a new one)
    float clear[4];    // OP_CLEAR
    bool hidden;       // OP_DRAW, OP_LIST, OP_CLEAR: a later opaque quad covers the whole viewport
    float box[4];      // window pixels covered: x0, y0, x1, y1
    int owner = DL_OWNER_NONE;  // who drew it (DL_Owner; not compared)
};

struct dl_vertex {
    float x, y, u, v, r, g, b, a;
};

struct dl_view {
    float proj[16], mv[16];
};

struct frame_record {
    std::vector<dl_op> ops;
    std::vector<dl_vertex> verts;
    std::vector<dl_view> views;
    int viewport[4] = {0, 0, 0, 0};
    unsigned textures = 0;  // texture generation it was drawn with
    bool complete = false;  // recorded from the first half on
    void Clear() {
        ops.clear();
        verts.clear();
        views.clear();
        complete = false;
    }
};

frame_record rec[2];
int cur = 0;        // rec[cur] is being recorded, rec[1 - cur] is in the back buffer
bool back_valid = false;  // the back buffer holds rec[1 - cur]
bool front_valid = false; // the screen shows the back buffer outside `pending`
unsigned my_presents = 0, my_exposures = 0;
dl_damage last;
bool bench_whole = false;
bool plain_drawing = false;  // test seam: everything drawn as recorded
int owner_now = DL_OWNER_NONE;
// The last compared frame's differing ops, by owner (only while the log of
// what moved is kept).
std::vector<dl_move> moves;

// What the passes have set, as GL would hold it.
draw_state state;
float colour[4];
int prim_mode = -1;  // between DL_Begin and DL_End
int prim_first = 0;
dl_view view;

// Whole window pixels x0 <= x < x1, y0 <= y < y1.
struct pixel_rect {
    int x0, y0, x1, y1;
};
long long Area(const pixel_rect& r) { return (long long)(r.x1 - r.x0) * (r.y1 - r.y0); }
bool Overlap(const pixel_rect& a, const pixel_rect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
pixel_rect Bound(const pixel_rect& a, const pixel_rect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

std::vector<pixel_rect> pending;  // drawn since the last present, no two sharing a pixel

// Each rectangle costs a pass over the ops and a copy to the screen of its
// own; two closer than this many pixels of extra area are drawn as one.
constexpr long long MERGE_SLACK = 64 * 64;
// Past this many differing boxes they are simply drawn as one rectangle.
constexpr size_t MAX_BOXES = 64;

// Merges rectangles until no two share a pixel (a pixel drawn twice would
// blend twice), no merge costs less than MERGE_SLACK and at most
// DL_MAX_RECTS remain.
void Merge_Rects(std::vector<pixel_rect>& v) {
    if (v.size() > MAX_BOXES) {
        for (size_t k = 1; k < v.size(); ++k) v[0] = Bound(v[0], v[k]);
        v.erase(v.begin() + 1, v.end());
    }
    while (v.size() > 1) {
        size_t bi = 0, bj = 1;
        long long best = -1;
        bool overlap = false;
        for (size_t i = 0; i < v.size() && !overlap; ++i)
            for (size_t j = i + 1; j < v.size(); ++j) {
                if (Overlap(v[i], v[j])) {
                    bi = i, bj = j, overlap = true;
                    break;
                }
                long long cost = Area(Bound(v[i], v[j])) - Area(v[i]) - Area(v[j]);
                if (best < 0 || cost < best) bi = i, bj = j, best = cost;
            }
        if (!overlap && best > MERGE_SLACK && v.size() <= (size_t)DL_MAX_RECTS) break;
        v[bi] = Bound(v[bi], v[bj]);
        v.erase(v.begin() + (long)bj);
    }
}

// The whole pixels a box touches inside the viewport; false when none.
bool To_Pixels(const float* box, const int* vp, pixel_rect& out) {
    float x0 = std::max(box[0], (float)vp[0]), y0 = std::max(box[1], (float)vp[1]);
    float x1 = std::min(box[2], (float)(vp[0] + vp[2])), y1 = std::min(box[3], (float)(vp[1] + vp[3]));
    if (!(x0 < x1 && y0 < y1)) return false;
    out = {(int)std::floor(x0), (int)std::floor(y0), (int)std::ceil(x1), (int)std::ceil(y1)};
    return true;
}

pixel_rect Viewport_Rect(const int* vp) { return {vp[0], vp[1], vp[0] + vp[2], vp[1] + vp[3]}; }

void Empty(float* r) { r[0] = r[1] = 1, r[2] = r[3] = 0; }

// The state every frame starts from: the window's.
draw_state Start_State() {
    draw_state d{};
    d.env = GL_MODULATE;
    d.src = GL_SRC_ALPHA;
    d.dst = GL_ONE_MINUS_SRC_ALPHA;
    d.size = 1.0f;
    d.texturing = 1;
    d.blending = 1;
    return d;
}

// Object coordinates to window pixels through the recorded view.
void To_Window(const dl_view& v, const int* vp, float x, float y, float& wx, float& wy) {
    const float* m = v.mv;
    const float* p = v.proj;
    float ex = m[0] * x + m[4] * y + m[12], ey = m[1] * x + m[5] * y + m[13], ew = m[3] * x + m[7] * y + m[15];
    float cx = p[0] * ex + p[4] * ey + p[12] * ew, cy = p[1] * ex + p[5] * ey + p[13] * ew;
    float cw = p[3] * ex + p[7] * ey + p[15] * ew;
    if (cw == 0.0f) cw = 1.0f;
    wx = vp[0] + (cx / cw + 1) * 0.5f * vp[2];
    wy = vp[1] + (cy / cw + 1) * 0.5f * vp[3];
}

// The pixels a primitive can touch: its corners' box, widened by the line or
// point size and a pixel for rounding; anything not a number covers all.
void Box_Of(const dl_vertex* v, int n, float size, const int* vp, float* box) {
    Empty(box);
    for (int k = 0; k < n; ++k) {
        float wx, wy;
        To_Window(view, vp, v[k].x, v[k].y, wx, wy);
        if (!std::isfinite(wx) || !std::isfinite(wy)) {
            box[0] = (float)vp[0], box[1] = (float)vp[1];
            box[2] = (float)(vp[0] + vp[2]), box[3] = (float)(vp[1] + vp[3]);
            return;
        }
        if (k == 0) {
            box[0] = box[2] = wx, box[1] = box[3] = wy;
        } else {
            box[0] = std::min(box[0], wx), box[1] = std::min(box[1], wy);
            box[2] = std::max(box[2], wx), box[3] = std::max(box[3], wy);
        }
    }
    float grow = 1.0f + size / 2;
    box[0] -= grow, box[1] -= grow, box[2] += grow, box[3] += grow;
}

// Blending an alpha of exactly 1 with source-alpha factors writes the source
// as it is, so a primitive whose every fragment has full alpha is drawn
// without blending: the same picture for less work.
bool Fully_Opaque(const draw_state& st, const dl_vertex* v, int n) {
    if (!st.blending || st.src != GL_SRC_ALPHA || st.dst != GL_ONE_MINUS_SRC_ALPHA) return false;
    if (st.texturing && (st.env != GL_MODULATE || !Texture_Is_Opaque(st.tex))) return false;
    for (int k = 0; k < n; ++k)
        if (v[k].a != 1.0f) return false;
    return true;
}

void Push_Draw(uint32_t mode, int first, int count) {
    frame_record& r = rec[cur];
    dl_op op{};
    op.kind = OP_DRAW;
    op.mode = mode;
    op.st = state;
    if (!plain_drawing && Fully_Opaque(op.st, &r.verts[first], count)) op.st.blending = 0;
    op.first = first;
    op.count = count;
    op.owner = owner_now;
    Box_Of(&r.verts[first], count, mode == GL_QUADS ? 0.0f : state.size, r.viewport, op.box);
    r.ops.push_back(op);
}

bool Same_Op(const frame_record& a, const dl_op& x, const frame_record& b, const dl_op& y) {
    if (x.kind != y.kind) return false;
    switch (x.kind) {
        case OP_DRAW:
            return x.mode == y.mode && x.count == y.count && std::memcmp(&x.st, &y.st, sizeof x.st) == 0 &&
                   std::memcmp(&a.verts[x.first], &b.verts[y.first], sizeof(dl_vertex) * x.count) == 0;
        case OP_LIST:
            return x.hash == y.hash && std::memcmp(&x.st, &y.st, sizeof x.st) == 0 &&
                   std::memcmp(x.box, y.box, sizeof x.box) == 0;
        case OP_CLEAR: return std::memcmp(x.clear, y.clear, sizeof x.clear) == 0;
        case OP_VIEW:
            return std::memcmp(&a.views[x.first], &b.views[y.first], sizeof(dl_view)) == 0;
    }
    return false;
}

// Above this many cells the middle of two runs is not aligned op by op.
constexpr long long MAX_ALIGN_CELLS = 1 << 16;

// Adds to damage the pixels of the ops where a[a0, a1) and b[b0, b1), runs
// of drawing ops only, differ. The runs are aligned on their longest common
// subsequence of equal ops: a pixel that no unaligned op touches is drawn by
// the same ops in the same order in both, so it stays as it is; an op
// inserted or removed then marks only its own pixels.
void Segment_Difference(const frame_record& a, int a0, int a1, const frame_record& b, int b0, int b1,
                        std::vector<pixel_rect>& damage) {
    int na = a1 - a0, nb = b1 - b0;
    int p = 0;
    while (p < na && p < nb && Same_Op(a, a.ops[a0 + p], b, b.ops[b0 + p])) ++p;
    int s = 0;
    while (s < na - p && s < nb - p && Same_Op(a, a.ops[a1 - 1 - s], b, b.ops[b1 - 1 - s])) ++s;
    const int ma = na - p - s, mb = nb - p - s;
    auto same = [&](int i, int j) { return Same_Op(a, a.ops[a0 + p + i], b, b.ops[b0 + p + j]); };
    static std::vector<uint8_t> kept_a, kept_b;
    kept_a.assign((size_t)ma, 0);
    kept_b.assign((size_t)mb, 0);
    if ((long long)(ma + 1) * (mb + 1) <= MAX_ALIGN_CELLS) {
        // len(i, j): the longest common subsequence of the middles from i and j on.
        static std::vector<uint16_t> len;
        len.assign((size_t)(ma + 1) * (mb + 1), 0);
        auto at = [&](int i, int j) -> uint16_t& { return len[(size_t)i * (mb + 1) + j]; };
        for (int i = ma - 1; i >= 0; --i)
            for (int j = mb - 1; j >= 0; --j)
                at(i, j) = same(i, j) ? (uint16_t)(at(i + 1, j + 1) + 1) : std::max(at(i + 1, j), at(i, j + 1));
        int i = 0, j = 0;
        while (i < ma && j < mb) {
            if (same(i, j)) {
                kept_a[i++] = kept_b[j++] = 1;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    } else if (ma == mb) {
        for (int k = 0; k < ma; ++k) kept_a[k] = kept_b[k] = same(k, k);
    }
    // An op under a cover of the whole viewport in its own frame leaves no
    // pixel of it: the cover, being the same op in both frames or else a
    // difference over everything, hides the same ops' pixels in both.
    pixel_rect px;
    auto differs = [&](const dl_op& op, bool before) {
        if (op.hidden || !To_Pixels(op.box, b.viewport, px)) return;
        damage.push_back(px);
        if (frame_moves_on) moves.push_back(dl_move{op.owner, before, px.x0, px.y0, px.x1, px.y1});
    };
    for (int k = 0; k < ma; ++k)
        if (!kept_a[k]) differs(a.ops[a0 + p + k], true);
    for (int k = 0; k < mb; ++k)
        if (!kept_b[k]) differs(b.ops[b0 + p + k], false);
}

// Where frame b differs from frame a, inside b's viewport. Both are cut at
// their clears and view changes; when these match one for one, the runs of
// drawing between them are compared run by run and damage gets the differing
// ops' pixels as a few rectangles (none when the frames are equal). false
// when the cuts differ: the difference is then not worth drawing in parts.
bool Difference(const frame_record& a, const frame_record& b, std::vector<pixel_rect>& damage) {
    damage.clear();
    moves.clear();
    int na = (int)a.ops.size(), nb = (int)b.ops.size();
    int ia = 0, ib = 0;
    while (true) {
        int ea = ia, eb = ib;
        while (ea < na && a.ops[ea].kind < OP_CLEAR) ++ea;
        while (eb < nb && b.ops[eb].kind < OP_CLEAR) ++eb;
        Segment_Difference(a, ia, ea, b, ib, eb, damage);
        if (ea == na || eb == nb) {
            Merge_Rects(damage);
            return ea == na && eb == nb;
        }
        if (!Same_Op(a, a.ops[ea], b, b.ops[eb])) return false;
        ia = ea + 1, ib = eb + 1;
    }
}

// A quad op that fills every pixel of the viewport with no blending.
bool Covers_Viewport(const frame_record& r, const dl_op& op, const dl_view& v) {
    if (op.kind != OP_DRAW || op.mode != GL_QUADS || op.count != 4 || op.st.blending) return false;
    const int* vp = r.viewport;
    float xs[4], ys[4];
    for (int k = 0; k < 4; ++k) To_Window(v, vp, r.verts[op.first + k].x, r.verts[op.first + k].y, xs[k], ys[k]);
    // Axis-aligned: every corner shares its x with one neighbour and its y with the other.
    for (int k = 0; k < 4; ++k) {
        int n = (k + 1) % 4, p = (k + 3) % 4;
        bool a = xs[k] == xs[n] && ys[k] == ys[p], b = ys[k] == ys[n] && xs[k] == xs[p];
        if (!a && !b) return false;
    }
    float x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
    float y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
    return x0 <= vp[0] && y0 <= vp[1] && x1 >= vp[0] + vp[2] && y1 >= vp[1] + vp[3];
}

// Marks what an opaque quad covering the whole viewport draws over: every
// pixel it wrote is written again without being read, so it need not be drawn.
void Mark_Hidden(frame_record& r) {
    int cover = -1;
    const dl_view* v = nullptr;
    for (size_t i = 0; i < r.ops.size(); ++i) {
        dl_op& op = r.ops[i];
        op.hidden = false;
        if (op.kind == OP_VIEW) v = &r.views[op.first];
        else if (v && Covers_Viewport(r, op, *v)) cover = (int)i;
    }
    if (plain_drawing) return;
    for (int i = 0; i < cover; ++i)
        if (r.ops[i].kind != OP_VIEW) r.ops[i].hidden = true;
}

// ---- Replay ---------------------------------------------------------------------------

struct gl_tracker {
    draw_state st{};
    bool known = false;
    void Apply(const draw_state& want) {
        if (!known || want.texturing != st.texturing) {
            if (want.texturing) glEnable(GL_TEXTURE_2D);
            else glDisable(GL_TEXTURE_2D);
        }
        if (!known || want.blending != st.blending) {
            if (want.blending) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
        }
        if (!known || want.src != st.src || want.dst != st.dst) glBlendFunc(want.src, want.dst);
        if (!known || want.env != st.env) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, want.env);
        if (!known || want.tex != st.tex) glBindTexture(GL_TEXTURE_2D, want.tex);
        if (!known || want.size != st.size) {
            glPointSize(want.size);
            glLineWidth(want.size);
        }
        st = want;
        known = true;
    }
};

// Pixels a clear or a list fills inside clip (quads are counted in Replay).
double Fill_Of(const dl_op& op, const float* clip) {
    if (op.kind == OP_CLEAR) return (double)(clip[2] - clip[0]) * (clip[3] - clip[1]);
    // The list's box was widened by a pixel on each side.
    const float q[4][2] = {{op.box[0] + 1, op.box[1] + 1}, {op.box[2] - 1, op.box[1] + 1},
                           {op.box[2] - 1, op.box[3] - 1}, {op.box[0] + 1, op.box[3] - 1}};
    return Clipped_Area(q, 4, clip[0], clip[1], clip[2], clip[3]);
}

// Pixels the quads of a draw op fill inside clip.
double Quad_Fill(const frame_record& r, const dl_op& op, const dl_view& v, const float* clip) {
    if (op.mode != GL_QUADS) return 0.0;
    double sum = 0.0;
    for (int k = 0; k + 3 < op.count; k += 4) {
        float q[4][2];
        for (int j = 0; j < 4; ++j) {
            const dl_vertex& d = r.verts[op.first + k + j];
            To_Window(v, r.viewport, d.x, d.y, q[j][0], q[j][1]);
        }
        sum += Clipped_Area(q, 4, clip[0], clip[1], clip[2], clip[3]);
    }
    return sum;
}

bool Outside(const dl_op& op, const float* clip) {
    return op.kind != OP_VIEW && op.kind != OP_CLEAR &&
           (op.box[2] <= clip[0] || op.box[0] >= clip[2] || op.box[3] <= clip[1] || op.box[1] >= clip[3]);
}

// Draws the frame inside the viewport's clip rectangle (under a scissor
// when it is less than the viewport); ops whose pixels all lie outside it
// are left out.
void Replay_In(const frame_record& r, const float* clip, bool scissor) {
    if (scissor) {
        glScissor((int)clip[0], (int)clip[1], (int)(clip[2] - clip[0]), (int)(clip[3] - clip[1]));
        glEnable(GL_SCISSOR_TEST);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    const dl_vertex* base = r.verts.data();
    if (base) {
        glVertexPointer(2, GL_FLOAT, sizeof(dl_vertex), &base->x);
        glTexCoordPointer(2, GL_FLOAT, sizeof(dl_vertex), &base->u);
        glColorPointer(4, GL_FLOAT, sizeof(dl_vertex), &base->r);
    }
    gl_tracker gl;
    const dl_view* current = nullptr;
    size_t n = r.ops.size();
    for (size_t i = 0; i < n; ++i) {
        const dl_op& op = r.ops[i];
        switch (op.kind) {
            case OP_VIEW:
                current = &r.views[op.first];
                glMatrixMode(GL_PROJECTION);
                glLoadMatrixf(current->proj);
                glMatrixMode(GL_MODELVIEW);
                glLoadMatrixf(current->mv);
                break;
            case OP_CLEAR:
                if (op.hidden) break;
                glClearColor(op.clear[0], op.clear[1], op.clear[2], op.clear[3]);
                glClear(GL_COLOR_BUFFER_BIT);
                if (frame_stats_on) frame_stats.filled += Fill_Of(op, clip);
                break;
            case OP_LIST:
                if (op.hidden || Outside(op, clip)) break;
                gl.Apply(op.st);
                glCallList(op.list);
                gl.known = false;  // the list binds its own textures and colours
                if (frame_stats_on) frame_stats.filled += Fill_Of(op, clip);
                break;
            case OP_DRAW: {
                if (op.hidden || Outside(op, clip)) break;
                gl.Apply(op.st);
                // Runs of ops with the same state and primitive go out in one call.
                int first = op.first, count = op.count;
                if (frame_stats_on && current) frame_stats.filled += Quad_Fill(r, op, *current, clip);
                while (i + 1 < n) {
                    const dl_op& next = r.ops[i + 1];
                    if (next.kind != OP_DRAW || next.hidden || Outside(next, clip) || next.mode != op.mode ||
                        next.first != first + count ||
                        std::memcmp(&next.st, &op.st, sizeof op.st) != 0)
                        break;
                    if (frame_stats_on && current) frame_stats.filled += Quad_Fill(r, next, *current, clip);
                    count += next.count;
                    ++i;
                }
                glDrawArrays(op.mode, first, count);
                break;
            }
        }
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    if (scissor) glDisable(GL_SCISSOR_TEST);
    // Back to the state the passes start from.
    gl.known = false;
    gl.Apply(Start_State());
    glColor4f(1, 1, 1, 1);
}

// Draws the whole frame (n == 0) or only its pixels inside rects[0, n).
void Replay(const frame_record& r, const pixel_rect* rects, int n) {
    pixel_rect full = Viewport_Rect(r.viewport);
    for (int k = 0; k < std::max(n, 1); ++k) {
        const pixel_rect& p = n > 0 ? rects[k] : full;
        float clip[4] = {(float)p.x0, (float)p.y0, (float)p.x1, (float)p.y1};
        Replay_In(r, clip, n > 0);
    }
    glFlush();
}

}  // namespace

// ---- Recording ------------------------------------------------------------------------

void DL_Begin_Frame(bool first_half) {
    frame_record& r = rec[cur];
    if (first_half || r.ops.empty()) {
        // The second half alone (no first half recorded) draws over the back
        // buffer as it is, and is never compared.
        r.Clear();
        r.complete = first_half;
        glGetIntegerv(GL_VIEWPORT, r.viewport);
        r.textures = Texture_Generation();
        state = Start_State();
        colour[0] = colour[1] = colour[2] = colour[3] = 1.0f;
    }
    prim_mode = -1;
    owner_now = DL_OWNER_NONE;
}

void Zoom(float fzoom) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (fzoom == 101.0f)
        glOrtho(-1, 1, -1, 1, -1, 1);
    else if (fzoom == 102.0f)
        glOrtho(-1, 1, -0.75, 0.75, -1, 1);
    else
        glOrtho(-fzoom, fzoom, -fzoom * sc_ratio, fzoom * sc_ratio, -fzoom, fzoom);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void DL_View(float fzoom, float tx, float ty) {
    Zoom(fzoom);  // sets the matrices now, to read them back; nothing is drawn
    if (tx != 0.0f || ty != 0.0f) glTranslatef(tx, ty, 0.0f);
    glGetFloatv(GL_PROJECTION_MATRIX, view.proj);
    glGetFloatv(GL_MODELVIEW_MATRIX, view.mv);
    frame_record& r = rec[cur];
    dl_op op{};
    op.kind = OP_VIEW;
    op.first = (int)r.views.size();
    r.views.push_back(view);
    r.ops.push_back(op);
}

void DL_Clear(float r, float g, float b, float a) {
    frame_record& f = rec[cur];
    dl_op op{};
    op.kind = OP_CLEAR;
    op.clear[0] = r, op.clear[1] = g, op.clear[2] = b, op.clear[3] = a;
    op.box[0] = (float)f.viewport[0], op.box[1] = (float)f.viewport[1];
    op.box[2] = (float)(f.viewport[0] + f.viewport[2]), op.box[3] = (float)(f.viewport[1] + f.viewport[3]);
    f.ops.push_back(op);
}

int DL_Owner(int owner) {
    int was = owner_now;
    owner_now = owner;
    return was;
}

void DL_Texturing(bool on) { state.texturing = on; }
void DL_Blending(bool on) { state.blending = on; }
void DL_Blend_Func(int src, int dst) { state.src = src, state.dst = dst; }
void DL_Tex_Env(int mode) { state.env = mode; }
void DL_Bind(unsigned tex) { state.tex = tex; }
void DL_Size(float size) { state.size = size; }
void DL_Color(float r, float g, float b, float a) { colour[0] = r, colour[1] = g, colour[2] = b, colour[3] = a; }

void DL_Begin(unsigned mode) {
    prim_mode = (int)mode;
    prim_first = (int)rec[cur].verts.size();
}

void DL_Vertex(float x, float y, float u, float v) {
    rec[cur].verts.push_back(dl_vertex{x, y, u, v, colour[0], colour[1], colour[2], colour[3]});
    // Quads are ops of their own, so a changed one marks only its own pixels.
    if (prim_mode == GL_QUADS && (int)rec[cur].verts.size() - prim_first == 4) {
        Push_Draw(GL_QUADS, prim_first, 4);
        prim_first += 4;
    }
}

void DL_End() {
    frame_record& r = rec[cur];
    int n = (int)r.verts.size() - prim_first;
    if (prim_mode == GL_QUADS) {
        r.verts.resize(prim_first);  // a quad left unfinished draws nothing
    } else if (prim_mode >= 0 && n > 0) {
        Push_Draw((uint32_t)prim_mode, prim_first, n);
    }
    prim_mode = -1;
}

void DL_Call_List(unsigned list, uint64_t content, float x0, float y0, float x1, float y1) {
    frame_record& r = rec[cur];
    dl_op op{};
    op.kind = OP_LIST;
    op.st = state;
    op.owner = owner_now;
    op.list = list;
    op.hash = content;
    const dl_vertex corners[4] = {{x0, y0, 0, 0, 0, 0, 0, 0}, {x1, y0, 0, 0, 0, 0, 0, 0},
                                  {x1, y1, 0, 0, 0, 0, 0, 0}, {x0, y1, 0, 0, 0, 0, 0, 0}};
    Box_Of(corners, 4, 0.0f, r.viewport, op.box);
    r.ops.push_back(op);
}

// ---- Finishing and presenting -------------------------------------------------------

void DL_Forget_Screen() {
    back_valid = front_valid = false;
}

void DL_End_Frame(bool whole) {
    frame_record& r = rec[cur];
    frame_record& shown = rec[1 - cur];
    if (prim_mode >= 0) DL_End();
    if (Platform_Present_Count() != my_presents || Platform_Exposure_Count() != my_exposures) {
        // Someone else presented, or the window lost its picture.
        DL_Forget_Screen();
        my_presents = Platform_Present_Count();
        my_exposures = Platform_Exposure_Count();
    }
    bool comparable = !whole && !bench_whole && r.complete && shown.complete && (back_valid || front_valid) &&
                      std::memcmp(r.viewport, shown.viewport, sizeof r.viewport) == 0 &&
                      r.textures == shown.textures;
    Mark_Hidden(r);
    static std::vector<pixel_rect> damage;
    bool rects = comparable && Difference(shown, r, damage);
    const int* vp = r.viewport;
    const pixel_rect full = Viewport_Rect(vp);
    last = dl_damage{};
    if (rects && damage.empty()) {
        // The same picture (what changed, if anything, is off the viewport):
        // nothing to draw, and the frame on record stays the reference.
        last.kind = dl_damage::SAME;
        if (frame_stats_on) ++frame_stats.skipped;
        r.Clear();
        return;
    }
    long long area = 0;
    for (const pixel_rect& d : damage) area += Area(d);
    bool partial = rects && back_valid && Platform_Can_Present_Rect() && area < 0.6 * Area(full);
    pixel_rect around = full;
    if (partial) {
        last.kind = dl_damage::PART;
        around = damage[0];
        for (const pixel_rect& d : damage) {
            around = Bound(around, d);
            std::memcpy(last.part[last.rects++], &d, sizeof last.part[0]);
        }
        Replay(r, damage.data(), (int)damage.size());
        pending.insert(pending.end(), damage.begin(), damage.end());
        Merge_Rects(pending);
    } else {
        last.kind = dl_damage::WHOLE;
        Replay(r, nullptr, 0);
        pending.assign(1, full);
    }
    last.rect[0] = (float)around.x0, last.rect[1] = (float)around.y0;
    last.rect[2] = (float)around.x1, last.rect[3] = (float)around.y1;
    if (frame_stats_on) {
        ++frame_stats.drawn;
        if (frame_moves_on) Frame_Moves_Write(frame_stats.drawn, rects, moves.data(), (int)moves.size());
    }
    back_valid = true;
    cur = 1 - cur;
    rec[cur].Clear();
}

bool DL_Present() {
    if (Platform_Present_Count() != my_presents || Platform_Exposure_Count() != my_exposures) {
        DL_Forget_Screen();
        my_exposures = Platform_Exposure_Count();
        pending.assign(1, Viewport_Rect(rec[1 - cur].viewport));
    }
    if (front_valid && pending.empty()) {
        my_presents = Platform_Present_Count();
        return false;
    }
    static std::vector<int> xywh;
    xywh.clear();
    for (const pixel_rect& p : pending)
        if (Area(p) > 0) xywh.insert(xywh.end(), {p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0});
    if (Platform_Present_Rects(xywh.data(), (int)xywh.size() / 4)) {
        // The back buffer stays as drawn.
    } else {
        Platform_Swap();
        back_valid = false;  // a swap leaves the back buffer undefined
    }
    front_valid = true;
    pending.clear();
    my_presents = Platform_Present_Count();
    return true;
}

dl_damage DL_Last_Damage() { return last; }

void Frame_Bench_Whole(bool on) { bench_whole = on; }
void DL_Plain_Drawing(bool on) { plain_drawing = on; }
