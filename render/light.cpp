// The light map: the ambient level plus pools of light around lit lamps,
// firing units and timed light points, one brightness per map cell around
// the view, and the tile-corner brightness the background shades with.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "world/measure.h"
#include "world/state_ai.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "platform/platform.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "world/world.h"

namespace {

// Floors of a lit point: nothing outdoors is darker than 0.4, nothing indoors
// darker than 0.1; both lie above the 0.01 a light gives past its radius.
float Light_Floor() { return in_dungeon ? 0.1f : 0.4f; }

// The falloff at d radii from a light, for 0 <= d: 1 at the centre, falling
// in the table's 20 steps, 0.01 from one radius on. Never rises with d.
float Falloff(float d) {
    float lookup = std::max(0.0f, std::min(19.0f, 20.0f * d));
    float f = (1.0f - d) * cos_table[(int)lookup];
    if (f > 1.0f) f = 1.0f;
    if (f < 0.0f) f = 0.01f;
    return f;
}

// Caps and floors the brightest contribution at a point (0..1).
float Finish_Light(float v) {
    if (v > 1.0f) v = 1.0f;
    float floor = Light_Floor();
    if (v <= floor) v = floor;
    return v;
}

// The map_light value of a brightness: trunc(100 v), held to the cell's type.
signed char Light_Cell_Value(float v) {
    int value = (int)(v * 100);
    return (signed char)std::max(-128, std::min(127, value));
}

signed char Ambient_Cell_Value() {
    float level = std::max(-128.0f, std::min(127.0f, Light_Level));
    return (signed char)(int)level;
}

// Radius of sprite light id in world units: 2 for a lit lamp or a unit whose
// muzzle still flashes, else 0 (no light).
float Sprite_Light_Radius(int id, int now) {
    if (!Valid_Sprite(id)) return 0.0f;
    const object& o = sprite[id];
    if (Is_Lit_Lamp(o)) return 2.0f;
    if (o.type == object_kind::UNT && o.status == unit_status::STATUS_FIRE && now < o.all_timer) return 2.0f;
    return 0.0f;
}

float Point_Light_Radius(int type1) { return type1 == 0 ? 2.0f : 1.0f; }

bool Point_Lit(const a_point& p, int now) { return p.c1 == point_type::LIGHT_PNT && now <= p.score; }

}  // namespace

float Get_Light(int index, float x1, float y1, float x2, float y2, bool type, int type1) {
    float radius = type ? Point_Light_Radius(type1) : Sprite_Light_Radius(index, TimerNow());
    if (radius == 0.0f) return 0.01f;
    return Falloff(Node_Distance1(x1, y1, x2, y2) / radius);
}

float Calculate_Lighting(float x2, float y2) {
    float v = Light_Level / 100;
    int lights = std::min(draw_light_count, DRAW_LIGHT_LIST_MAX);
    for (int k = 0; k < lights; ++k) {
        int id = draw_light_list[k];
        if (!Valid_Sprite(id)) continue;
        const object& o = sprite[id];
        v = std::max(v, Get_Light(id, o.w + o.box_width / 2, o.z + o.box_height / 2, x2, y2, false, 0));
    }
    int now = TimerNow();
    int n = std::min(no_points, MAX_POINTS);
    for (int j = 0; j < n; ++j) {
        const a_point& p = points[j];
        if (Point_Lit(p, now)) v = std::max(v, Get_Light(j, p.x, p.y, x2, y2, true, p.c4));
    }
    return Finish_Light(v);
}

light_window Light_Window() {
    light_window w;
    w.cols = (int)(zoom_factor * 28);
    w.rows = (int)(zoom_factor * sc_ratio * 30);
    w.first_col = std::max(0, std::min(MAP_WIDTH, (int)((map_startX - camX) * 10) - w.cols / 2));
    w.first_row = std::max(0, std::min(MAP_HEIGHT, (int)((map_startY - camY) * 10) - w.rows / 2));
    // One column and two rows more than the background draws.
    w.last_col = std::min(w.first_col + w.cols, std::min(MAP_WIDTH, MAP_MAX_SIDE) - 1);
    w.last_row = std::min(w.first_row + w.rows + 1, std::min(MAP_HEIGHT, MAP_MAX_SIDE) - 1);
    return w;
}

// The refill gives every cell exactly what Calculate_Lighting gives its
// centre, but without asking every light at every cell. The falloff depends
// only on the distance in radii and never rises with it, so the brightest
// light at a cell is the nearest one in radii; and radii of 1 and 2 make
// that distance exact whether the square root or the division comes first.
// A light is looked at only over the cells where it can beat the ambient
// level and the floor; everywhere else it would change nothing.
void Draw_Light() {
    if (game_mode != game_mode_code::walk) return;
    int cells = std::max(0, std::min(MAP_TILES, MAP_MAX_TILES));
    std::memset(map_light, Ambient_Cell_Value(), (size_t)cells);
    if (mode != editor_mode::PLAY_MODE) return;

    light_window w = Light_Window();
    if (w.last_col < w.first_col || w.last_row < w.first_row) return;
    const int ncols = w.last_col - w.first_col + 1, nrows = w.last_row - w.first_row + 1;

    // Anything at or below base decides nothing at a cell.
    const float ambient = Light_Level / 100;
    const float base = std::max(Light_Floor(), std::min(1.0f, ambient));
    // Largest distance in radii at which a light still beats base (with a
    // margin: a cell just past it is only asked once more than it needs).
    float reach = 0.0f;
    if (Falloff(0.0f) > base) {
        float lo = 0.0f, hi = 1.0f;
        for (int k = 0; k < 24; ++k) {
            float mid = (lo + hi) / 2;
            (Falloff(mid) > base ? lo : hi) = mid;
        }
        reach = std::min(1.0f, hi + 0.01f);
    }

    static float nearest[MAP_MAX_SIDE * MAP_MAX_SIDE];  // squared distance in radii, per window cell
    static float centre_x[MAP_MAX_SIDE], centre_y[MAP_MAX_SIDE];
    for (int c = 0; c < ncols; ++c) centre_x[c] = Cell_Centre_X(w.first_col + c);
    for (int r = 0; r < nrows; ++r) centre_y[r] = Cell_Centre_Y(w.first_row + r);
    std::fill(nearest, nearest + ncols * nrows, 2.0f);

    auto add = [&](float lx, float ly, float radius) {
        float box = reach * radius;
        float inv_r2 = 1.0f / (radius * radius);  // 1 or 1/4: exact
        // Cells whose centre lies within box of the light, in window indices.
        int c0 = std::max(0, (int)std::floor((lx - box - centre_x[0]) * 10) - 1);
        int c1 = std::min(ncols - 1, (int)std::ceil((lx + box - centre_x[0]) * 10) + 1);
        int r0 = std::max(0, (int)std::floor((ly - box - centre_y[0]) * 10) - 1);
        int r1 = std::min(nrows - 1, (int)std::ceil((ly + box - centre_y[0]) * 10) + 1);
        for (int r = r0; r <= r1; ++r) {
            float dy = ly - centre_y[r];
            float dy2 = dy * dy;
            float* row = nearest + r * ncols;
            for (int c = c0; c <= c1; ++c) {
                float dx = lx - centre_x[c];
                float q = (dx * dx + dy2) * inv_r2;
                row[c] = q < row[c] ? q : row[c];
            }
        }
    };
    if (reach > 0.0f) {
        float west = centre_x[0], east = centre_x[ncols - 1];
        float south = centre_y[0], north = centre_y[nrows - 1];
        auto near_window = [&](float lx, float ly, float radius) {
            float box = reach * radius + 0.2f;
            return lx + box >= west && lx - box <= east && ly + box >= south && ly - box <= north;
        };
        int now = TimerNow();
        int lights = std::min(draw_light_count, DRAW_LIGHT_LIST_MAX);
        for (int k = 0; k < lights; ++k) {
            int id = draw_light_list[k];
            float radius = Sprite_Light_Radius(id, now);
            if (radius == 0.0f) continue;
            const object& o = sprite[id];
            float lx = o.w + o.box_width / 2, ly = o.z + o.box_height / 2;
            if (near_window(lx, ly, radius)) add(lx, ly, radius);
        }
        int n = std::min(no_points, MAX_POINTS);
        for (int j = 0; j < n; ++j) {
            const a_point& p = points[j];
            if (!Point_Lit(p, now)) continue;
            float radius = Point_Light_Radius(p.c4);
            if (near_window(p.x, p.y, radius)) add(p.x, p.y, radius);
        }
    }

    for (int r = 0; r < nrows; ++r) {
        signed char* out = map_light + (w.first_row + r) * MAP_HEIGHT + w.first_col;
        const float* row = nearest + r * ncols;
        for (int c = 0; c < ncols; ++c) {
            float v = ambient;
            if (row[c] < 1.0f) v = std::max(v, Falloff(std::sqrt(row[c])));
            out[c] = Light_Cell_Value(Finish_Light(v));
        }
    }
}

float Get_Vert_Fade(int y, int x, int direction) {
    // Row y + 1 lies above row y. Each corner takes its own cell, the cell
    // beside it, the row toward the corner and the diagonal between; a
    // neighbour off the map is replaced as the table of corners says.
    bool up = direction == direction_code::UP_LEFT || direction == direction_code::UP_RIGHT;
    bool right = direction == direction_code::UP_RIGHT || direction == direction_code::DOWN_RIGHT;
    int dr = up ? 1 : -1, dc = right ? 1 : -1;
    bool row_edge = up ? y + 1 >= MAP_HEIGHT : y - 1 < 0;
    bool col_edge = right ? x + 1 >= MAP_WIDTH : x - 1 < 0;
    struct rc {
        int r, c;
    };
    const rc own{y, x};
    const rc samples[4] = {
        row_edge || col_edge ? own : rc{y + dr, x + dc},
        row_edge ? rc{y - dr, x} : rc{y + dr, x},
        col_edge ? own : rc{y, x + dc},
        own,
    };
    int sum = 0, count = 0;
    for (const rc& s : samples) {
        int i = Cell_Index(s.c, s.r);
        if (i < 0) i = Cell_Index(x, y);  // a map one row high has no row to stand in
        if (i < 0 || i >= MAP_TILES) continue;
        if (map_light[i] == -1) continue;
        sum += map_light[i];
        ++count;
    }
    float v = count ? (float)(sum / count) / 100 : 0.0f;
    if (v > fade) v = fade;
    if (quit_active && game_mode == game_mode_code::walk) v -= 0.5f;
    if (v < 0.0f) v = 0.0f;
    return v;
}
