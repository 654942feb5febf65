// The unit loop's indexes, rebuilt each pass: the effects that can hurt or
// strike a unit, bucketed by position, and the cells the trigger boxes
// cover. Within a pass effects are only added (at the end of Fx) and never
// move, and trigger boxes stay where they are, so a unit the index finds
// nothing near would have found nothing in the full scan either.
#include <cmath>

#include "ai/ai_local.h"

bool ai_use_indexes = true;

namespace {

// ---- Effects ---------------------------------------------------------------------
constexpr float BUCKET = 0.5f;  // world units
constexpr int SIDE = 32;        // buckets per axis; the map's 15 units fit, farther points clamp
constexpr int MARGIN_SLACK = 1; // one more bucket each way against rounding

int fx_indexed = 0;            // effects of Fx looked at so far this pass
float fx_widest = 0;           // widest box of an indexed effect
int bucket_first[SIDE * SIDE + 1];
int bucket_items[MAX_FX];
int late_items[MAX_FX];        // effects added during the pass
int late_count = 0;

bool Hurts_Or_Strikes(const object& e) {
    using namespace fx_state;
    return e.sector == FX_STATE_FIRE || e.sector == FX_STATE_FIRE_ROUND || e.sector == FX_STATE_GAS ||
           e.sector == FX_STATE_PROJECTILE;
}

int Bucket_Of(float v, float start) {
    float b = (v + start) / BUCKET;
    if (!(b > 0)) return 0;  // NaN too
    if (b >= SIDE - 1) return SIDE - 1;
    return (int)b;
}

bool Indexable(const object& e) {
    return Hurts_Or_Strikes(e) && std::isfinite(Box_Centre_X(e)) && std::isfinite(Box_Centre_Y(e)) &&
           std::isfinite(e.box_width);
}

void Build_Fx() {
    static int count_in[SIDE * SIDE];
    for (int& c : count_in) c = 0;
    fx_widest = 0;
    late_count = 0;
    fx_indexed = no_fx < 0 ? 0 : no_fx < MAX_FX ? no_fx : MAX_FX;
    if (!Fx) {
        fx_indexed = 0;
        for (int& b : bucket_first) b = 0;
        return;
    }
    for (int i = 0; i < fx_indexed; ++i) {
        const object& e = Fx[i];
        if (!Indexable(e)) continue;
        ++count_in[Bucket_Of(Box_Centre_Y(e), map_startY) * SIDE + Bucket_Of(Box_Centre_X(e), map_startX)];
        if (e.box_width > fx_widest) fx_widest = e.box_width;
    }
    bucket_first[0] = 0;
    for (int b = 0; b < SIDE * SIDE; ++b) bucket_first[b + 1] = bucket_first[b] + count_in[b];
    for (int& c : count_in) c = 0;
    for (int i = 0; i < fx_indexed; ++i) {
        const object& e = Fx[i];
        if (!Indexable(e)) continue;
        int b = Bucket_Of(Box_Centre_Y(e), map_startY) * SIDE + Bucket_Of(Box_Centre_X(e), map_startX);
        bucket_items[bucket_first[b] + count_in[b]++] = i;
    }
}

// Effects appended since the index was built join the late list.
void Catch_Up_Fx() {
    if (!Fx) return;
    const int now_count = no_fx < 0 ? 0 : no_fx < MAX_FX ? no_fx : MAX_FX;
    if (now_count < fx_indexed) {  // nothing deletes effects within a pass, but stay exact if it did
        Build_Fx();
        return;
    }
    for (; fx_indexed < now_count; ++fx_indexed) {
        const object& e = Fx[fx_indexed];
        if (!Indexable(e)) continue;
        late_items[late_count++] = fx_indexed;
        if (e.box_width > fx_widest) fx_widest = e.box_width;
    }
}

// The full scan's test, widened: an effect reaches a unit only when
// (|dx| + |dy|) / 2 is below the two half widths; never for NaN.
bool Within_Reach(const object& e, float ux, float uy, float unit_half) {
    float reach = e.box_width / 2 + unit_half;
    float d = std::fabs(Box_Centre_X(e) - ux) + std::fabs(Box_Centre_Y(e) - uy);
    return d < 2 * reach + 0.001f;
}

// ---- Trigger boxes ---------------------------------------------------------------
int trigger_stamp[MAP_MAX_TILES];
int stamp = 0;
bool triggers_off_grid = false;  // some box reaches beyond the grid

// Whole cells from the grid's edge, as Cell_Coordinate counts them, held
// within one cell beyond either end; false for NaN.
bool Clamped_Cell(float v, float start, int side, int& out) {
    float c = (v + start) * 10.0f;
    if (std::isnan(c)) return false;
    out = c < -1 ? -1 : c > side ? side : (int)c;
    return true;
}

void Build_Triggers() {
    if (++stamp == 0x7fffffff) {
        for (int& s : trigger_stamp) s = 0;
        stamp = 1;
    }
    triggers_off_grid = false;
    for (int k = 0; k < trigger_counter && k < TRIGGER_LIST_MAX; ++k) {
        const object* t = Sprite_Or_Null(trigger_list[k]);
        if (!t) continue;
        int c0, r0, c1, r1;
        if (!Clamped_Cell(t->w, map_startX, MAP_WIDTH, c0) || !Clamped_Cell(t->z, map_startY, MAP_HEIGHT, r0) ||
            !Clamped_Cell(t->w + t->box_width, map_startX, MAP_WIDTH, c1) ||
            !Clamped_Cell(t->z + t->box_height, map_startY, MAP_HEIGHT, r1))
            continue;  // a box with a NaN side holds no point
        if (c1 < c0 || r1 < r0) continue;
        --c0, --r0, ++c1, ++r1;  // one cell of slack against rounding
        if (c0 < 0 || r0 < 0 || c1 >= MAP_WIDTH || r1 >= MAP_HEIGHT) triggers_off_grid = true;
        For_Grid_Cells(c0, r0, c1, r1, [](int cell) { trigger_stamp[cell] = stamp; });
    }
}

}  // namespace

void Index_Begin_Pass() {
    Build_Fx();
    Build_Triggers();
}

bool Fx_May_Reach(int u) {
    const object* o = Sprite_Or_Null(u);
    if (!o) return false;
    Catch_Up_Fx();
    const float ux = Box_Centre_X(*o), uy = Box_Centre_Y(*o), half = o->box_width / 2;
    if (!std::isfinite(ux) || !std::isfinite(uy)) return false;  // no distance to it is below anything
    for (int k = 0; k < late_count; ++k)
        if (Within_Reach(Fx[late_items[k]], ux, uy, half)) return true;
    if (bucket_first[SIDE * SIDE] == 0) return false;
    // Everything within reach lies within 2 x (widest half + own half) on each axis.
    const float span = std::fabs(fx_widest) + std::fabs(o->box_width) + 0.01f;
    const int x0 = Bucket_Of(ux - span, map_startX) - MARGIN_SLACK, x1 = Bucket_Of(ux + span, map_startX) + MARGIN_SLACK;
    const int y0 = Bucket_Of(uy - span, map_startY) - MARGIN_SLACK, y1 = Bucket_Of(uy + span, map_startY) + MARGIN_SLACK;
    for (int by = y0 < 0 ? 0 : y0; by <= y1 && by < SIDE; ++by)
        for (int bx = x0 < 0 ? 0 : x0; bx <= x1 && bx < SIDE; ++bx) {
            const int b = by * SIDE + bx;
            for (int k = bucket_first[b]; k < bucket_first[b + 1]; ++k)
                if (Within_Reach(Fx[bucket_items[k]], ux, uy, half)) return true;
        }
    return false;
}

bool Trigger_May_Hold(int u) {
    const object* o = Sprite_Or_Null(u);
    if (!o) return false;
    int column, row;
    if (!World_Column_Row(Box_Centre_X(*o), Box_Centre_Y(*o), column, row)) return triggers_off_grid;
    int cell = Cell_Index(column, row);
    if (cell < 0) return triggers_off_grid;
    return trigger_stamp[cell] == stamp;
}
