// Debug counters of the draw path for the frame benchmark: frames drawn and
// presented, and the pixels the drawing fills, written to a file a few times
// a second with what the end-to-end tests wait on. Off unless a file was
// given: nothing is counted then.
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "world/codes.h"
#include "world/state_game.h"
#include "world/state_player.h"
#include "world/world.h"
#include "render/render_local.h"

frame_counters frame_stats;
bool frame_stats_on = false;
bool frame_moves_on = false;
static FILE* moves_log = nullptr;

static std::string stats_path;
static int next_stats_write = 0;
// Frames presented since the scene last settled, counted up to 2; the scene
// changes carried out when that count started.
static int settled_frames = 0;
static long long settled_changes = 0;

void Frame_Stats_Open(const char* path) {
    frame_stats = frame_counters{};
    frame_stats_on = path && *path;
    stats_path = frame_stats_on ? path : "";
    next_stats_write = 0;
    settled_frames = 0;
    settled_changes = 0;
}

void Frame_Moves_Open(const char* path) {
    if (moves_log) std::fclose(moves_log);
    moves_log = path && *path ? std::fopen(path, "w") : nullptr;
    frame_moves_on = moves_log != nullptr;
}

// The owner as the log names it.
static std::string Owner_Name(int owner) {
    if (owner >= DL_OWNER_TEXT) {
        const int slot = owner - DL_OWNER_TEXT;
        return slot == 5 ? "tip" : "t" + std::to_string(slot);
    }
    if (owner >= DL_OWNER_HUD) {
        const int j = owner - DL_OWNER_HUD;
        if (j == hud_index::HUD_TOOLTIP) return "tip";
        if (j == hud_index::HUD_CURSOR) return "cursor";
        return "h" + std::to_string(j);
    }
    if (Combined_Is_Fx(owner)) return "f" + std::to_string(Combined_Fx_Index(owner));
    if (owner >= 0) return "s" + std::to_string(owner);
    return "-";
}

void Frame_Moves_Write(long long frame, bool attributed, const dl_move* moves, int n) {
    if (!moves_log) return;
    std::fprintf(moves_log, "%lld", frame);
    if (!attributed) {
        std::fputs(" whole\n", moves_log);
        std::fflush(moves_log);
        return;
    }
    int height = 0, width = 0;
    Platform_Drawable_Size(&width, &height);
    // One box for each owner where it was, one where it is: the union of its
    // differing ops in each frame.
    struct box {
        std::string owner;
        bool before;
        int x0, y0, x1, y1;
    };
    std::vector<box> boxes;
    for (int k = 0; k < n; ++k) {
        const dl_move& m = moves[k];
        const std::string name = Owner_Name(m.owner);
        auto same = [&](const box& b) { return b.owner == name && b.before == m.before; };
        auto it = std::find_if(boxes.begin(), boxes.end(), same);
        if (it == boxes.end()) {
            boxes.push_back(box{name, m.before, m.x0, m.y0, m.x1, m.y1});
        } else {
            it->x0 = std::min(it->x0, m.x0), it->y0 = std::min(it->y0, m.y0);
            it->x1 = std::max(it->x1, m.x1), it->y1 = std::max(it->y1, m.y1);
        }
    }
    for (const box& b : boxes)
        std::fprintf(moves_log, " %s %s %d %d %d %d", b.owner.c_str(), b.before ? "was" : "now", b.x0, height - b.y1,
                     b.x1, height - b.y0);
    std::fputc('\n', moves_log);
    std::fflush(moves_log);
}

// A scene has settled once no change is pending, its fade-in has ended and
// two frames have been presented since: a whole frame drawn after the fade,
// so that what the screen shows is the scene as it plays. A test that acts
// on it then is not lost in a fade. A change carried out in between (a cut
// has no fade to see) starts the count again.
static void Follow_Settling() {
    const bool fading = next_scene || c_fade_in != 0;
    if (fading || frame_stats.changes != settled_changes) {
        settled_frames = 0;
        settled_changes = frame_stats.changes;
    } else if (settled_frames < 2) {
        ++settled_frames;
    }
}

// The text field's characters as one word of the line, "-" for none; a
// byte the keys cannot type shows as "?".
static std::string Typed_Word() {
    std::string w;
    for (int k = 0; k < (int)sizeof lvl_text && lvl_text[k]; ++k) {
        const char c = lvl_text[k];
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '.';
        w += plain ? c : '?';
    }
    return w.empty() ? "-" : w;
}

void Frame_Stats_Write(int now) {
    if (!frame_stats_on) return;
    Follow_Settling();
    if (now < next_stats_write) return;
    next_stats_write = now + 50;
    GLint vp[4] = {0, 0, 0, 0};
    if (Platform_Has_Window()) glGetIntegerv(GL_VIEWPORT, vp);
    // Written beside and renamed over, so a reader never sees half a line.
    std::string tmp = stats_path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "w");
    if (!f) return;
    // Where the hero stands (-99 without one), for the end-to-end tests
    // that walk him somewhere.
    float hero_x = -99, hero_y = -99;
    if (sprite && Valid_Sprite(ply_id)) {
        hero_x = Box_Centre_X(sprite[ply_id]);
        hero_y = Box_Centre_Y(sprite[ply_id]);
    }
    // The world point under the pointer, and the standing crates (the ones
    // to shoot): how many, and where the nearest to the hero stands (-99
    // without one), for the tests that aim at them.
    int crates = 0;
    float crate_x = -99, crate_y = -99, best = 0;
    for (int i = 0; sprite && i < no_sprites && i < MAX_SPRITES; ++i) {
        const object& o = sprite[i];
        if (o.type != object_kind::BAG || o.sector != unit_type::BOX || o.score <= 0 || o.alpha <= 0) continue;
        ++crates;
        const float dx = Box_Centre_X(o) - hero_x, dy = Box_Centre_Y(o) - hero_y, d = dx * dx + dy * dy;
        if (crates == 1 || d < best) best = d, crate_x = Box_Centre_X(o), crate_y = Box_Centre_Y(o);
    }
    // A gallery target a shot would hit now (alive, up and shown; -99 without
    // one), for the tests that play a stage at its pace.
    float target_x = -99, target_y = -99;
    for (int i = 0; sprite && i < no_sprites && i < MAX_SPRITES; ++i) {
        const object& o = sprite[i];
        if (o.type != frontend_kind::FE_TARGET || o.score <= 0 || !o.grab_switch || o.alpha <= 0) continue;
        target_x = Box_Centre_X(o);
        target_y = Box_Centre_Y(o);
        break;
    }
    // While a change is pending (changing 1) episode and scene name the
    // scene asked for; the screen still shows the one being left.
    std::fprintf(f,
                 "ms %d drawn %lld presented %lld skipped %lld filled %.0f screen %d hero_x %.3f hero_y %.3f "
                 "pointer_x %.3f pointer_y %.3f crates %d crate_x %.3f crate_y %.3f target_x %.3f target_y %.3f "
                 "changes %lld changing %d settled %d typed %s episode %d scene %d\n",
                 now, frame_stats.drawn, frame_stats.presented, frame_stats.skipped, frame_stats.filled,
                 (int)vp[2] * (int)vp[3], hero_x, hero_y, mouseX, mouseY, crates, crate_x, crate_y, target_x,
                 target_y, frame_stats.changes, next_scene ? 1 : 0, settled_frames >= 2 ? 1 : 0, Typed_Word().c_str(), episode,
                 scene);
    if (std::fclose(f) == 0) std::rename(tmp.c_str(), stats_path.c_str());
}

// Area of the convex polygon pts[0..n) clipped to the rectangle.
double Clipped_Area(const float (*pts)[2], int n, float x0, float y0, float x1, float y1) {
    constexpr int MAXP = 16;
    if (n < 3 || n > 8) return 0.0;
    float a[MAXP][2], b[MAXP][2];
    int na = n;
    for (int k = 0; k < n; ++k) a[k][0] = pts[k][0], a[k][1] = pts[k][1];
    // One edge of the rectangle at a time: axis 0/1, keep the side >= (or <=) the limit.
    const struct {
        int axis;
        float limit;
        bool keep_above;
    } edges[4] = {{0, x0, true}, {0, x1, false}, {1, y0, true}, {1, y1, false}};
    for (const auto& e : edges) {
        int nb = 0;
        for (int k = 0; k < na && nb < MAXP - 1; ++k) {
            const float* p = a[k];
            const float* q = a[(k + 1) % na];
            float dp = p[e.axis] - e.limit, dq = q[e.axis] - e.limit;
            if (!e.keep_above) dp = -dp, dq = -dq;
            if (dp >= 0) b[nb][0] = p[0], b[nb][1] = p[1], ++nb;
            if ((dp >= 0) != (dq >= 0) && nb < MAXP) {
                float t = dp / (dp - dq);
                b[nb][0] = p[0] + t * (q[0] - p[0]);
                b[nb][1] = p[1] + t * (q[1] - p[1]);
                ++nb;
            }
        }
        na = nb;
        for (int k = 0; k < na; ++k) a[k][0] = b[k][0], a[k][1] = b[k][1];
        if (na < 3) return 0.0;
    }
    double area = 0.0;
    for (int k = 0; k < na; ++k) {
        const float* p = a[k];
        const float* q = a[(k + 1) % na];
        area += (double)p[0] * q[1] - (double)q[0] * p[1];
    }
    return area < 0 ? -area / 2 : area / 2;
}
