// New units: travel groups off screen ahead of the player, groups around a
// room point, hunters from traps, the buddy near a spawn point; and the two
// view tests nothing in the game calls.
#include <cmath>

#include "ai/ai_local.h"
#include "world/state_render.h"

namespace {

using namespace unit_type;
using namespace level_id;
using namespace sprite_role;

// A radius-10 search covers 21 × 21 − 1 = 440 cells, so this cap can end the scan early. The loops
// stop once 399 cells are collected.
constexpr int MAX_CANDIDATES = 399;

// Brace initialisers fill the fields in order: kind, texture, side, role, raised, anim_state. A
// kind of -1 makes Create spawn nothing.
struct spawn_kind {
    int kind = -1;  // -1: the table gives none
    int texture = 0;
    int side = 1;
    int role = ROLE_UNIT;
    bool raised = false;
    int anim_state = anim_mode::ANIM_ONCE;
};

// The box origin is (w, z), and the comparisons are strict, so a point on an edge is outside.
bool Inside_Box(const object& b, float x, float y) {
    return x > b.w && x < b.w + b.box_width && y > b.z && y < b.z + b.box_height;
}

bool Inside_A_Trigger(float x, float y) {
    // The loop is bounded by both the live count and the list's size.
    for (int k = 0; k < trigger_counter && k < TRIGGER_LIST_MAX; ++k) {
        const object* t = Sprite_Or_Null(trigger_list[k]);
        if (t && Inside_Box(*t, x, y)) return true;
    }
    return false;
}

bool Spawning_Ground(int tile) {
    // The spawning ground is the inclusive range of tiles from FIRST to LAST, minus the level
    // exceptions below.
    if (tile < tile_id::TILE_SPAWN_GROUND_FIRST || tile > tile_id::TILE_SPAWN_GROUND_LAST) return false;
    if (Level == LVL_HIGHWAY && (tile == 429 || tile == 430)) return false;  // the road's verge
    if (Level == LVL_TOWN && (tile == 425 || tile == 426)) return false;     // the square's paving
    return true;
}

// Off-screen spawn marks and special zones near (x, y).
bool Near_Point(int type, float x, float y, float within) {
    // Only the first no_points marks are read, and never more than MAX_POINTS. The distance test
    // includes the limit itself.
    for (int k = 0; k < no_points && k < MAX_POINTS; ++k)
        if (points[k].c1 == type && Node_Distance1(points[k].x, points[k].y, x, y) <= within) return true;
    return false;
}

// The kind of ordinary unit i of a group (the rolls in the order the table reads).
spawn_kind Table_Kind(int i, int number, bool animal, bool special) {
    const bool outdoors = in_open_world || Level == LVL_HIGHWAY || Level == LVL_VILLAGE || Level == LVL_FARMS ||
                          Level == LVL_TOWN;
    spawn_kind k;
    auto set = [&](int kind, int texture, bool raised, int role = ROLE_UNIT) {
        k.kind = kind;
        k.texture = texture;
        k.raised = raised;
        k.role = role;
    };
    if (outdoors) {
        if (animal) {
            set(DOG, 25, true);
        } else if (i == 2) {
            if (special) set(UNIT_MACHINE, 33, false);
            else set(UNIT_MORTAR1, 28, false);
        } else {
            int r = 0;
            // On outdoor levels with no roll, r stays 0 and the unit is a gunner. In town, r runs
            // from 0 to 5, so a chief comes once in six. On the highway only one-unit groups roll,
            // giving a dog half the time.
            if (Level == LVL_FARMS || Level == LVL_VILLAGE) r = Game_Rand() % 4;
            else if (Level == LVL_TOWN) r = Game_Rand() % 6;
            else if (Level == LVL_HIGHWAY && number == 1) r = Game_Rand() % 2;
            // In the village, r == 1 (one in four) matches none of the branches. The kind then
            // stays -1 and that unit is not created.
            if (r != 1) set(GUNNER, 18, false);
            else if (Level == LVL_TOWN) set(CHIEF, 20, false);
            else if (Level == LVL_HIGHWAY) set(DOG, 25, true);
            else if (Level == LVL_FARMS) set(BOMBER, 28, true);
            // the village has no second kind
        }
        return k;
    }
    if (animal) {
        set(MONKEY, 20, true);
        return k;
    }
    const bool one_in_three = Game_Rand() % 3 == 0;
    if (i != 2) {
        if (one_in_three) {
            if (special) {
                set(SHIELD, 26, true, ROLE_RANK_UP);
            } else {
                // The shotgun roll is drawn on every level, though it takes effect only at the
                // bay, the supplies and the boatyard.
                bool shotgun = Game_Rand() % 5 == 0;
                if (shotgun && (Level == LVL_BAY || Level == LVL_SUPPLIES || Level == LVL_BOATYARD))
                    set(UNIT_SHOTGUN, 33, true);
                else
                    set(GUNNER, 18, true);
            }
        } else {
            if (special) set(GUNNER, 24, true, ROLE_RANK_UP);
            else set(SAILOR, 23, true);
        }
    } else {
        if (one_in_three) {
            if (special) set(SHIELD, 26, true, ROLE_RANK_UP);
            else set(GUNNER, 18, true);
        } else {
            if (special) set(SAILOR, 24, true, ROLE_RANK_UP);
            else set(SAILOR, 23, true);
        }
    }
    return k;
}

// Returns New_Sprite's result, or -1 without creating anything when the kind is -1. Raised kinds
// are placed 0.1 further along y.
int Create(const spawn_kind& k, float x, float y) {
    if (k.kind < 0) return -1;
    if (k.raised) y += 0.1f;
    return New_Sprite(x, y, x, y, 0, k.anim_state, 0.1f, 0.1f, 0.1f, 0.1f, 2, object_kind::UNT, 1.0f, -1, 0, k.kind,
                      k.side, k.texture, -1, -1.0f, k.role);
}

}  // namespace

// trap must be 0 to 4; 1 to 4 pick the hunter kind. True is returned only when an ordinary table
// group places at least one unit. Trap, buddy and general spawns return false even when they
// create units.
bool Spawn_A_Guy(int number_of_dudes, int best_point, bool buddy, int trap) {
    if (!sprite || trap < 0 || trap > 4) return false;
    // The distance ahead of the camera, along the player's facing, at which an off-point group is
    // centred.
    const float reach = trap ? 0.8f : 1.4f;
    int number = number_of_dudes;
    const bool general = number == spawn_count::SPAWN_GENERAL_SQUAD;
    // A general squad is three units: two chiefs and then a gunner.
    if (general) number = 3;

    bool animal = false;
    // The animal roll applies only to plain groups of three or more with no trap. The supplies and
    // bay levels add 0 to 3 animals to such a group.
    if (trap == 0 && !general && number > 2) {
        animal = Game_Rand() % 2 == 0;
        if (Level == LVL_HIGHWAY || Level == LVL_VILLAGE || Level == LVL_BOATYARD || Level == LVL_FARMS) animal = false;
        if (animal && (Level == LVL_SUPPLIES || Level == LVL_BAY)) number += Game_Rand() % 4;
    }

    const bool at_point = best_point != -1;
    float cx, cy;
    if (at_point) {
        if (best_point < 0 || best_point >= no_points || best_point >= MAX_POINTS) return false;
        cx = points[best_point].x;
        cy = points[best_point].y;
    } else {
        const object* p = Sprite_Or_Null(ply_id);
        if (!p) return false;
        // -camX and -camY are the view centre, so the group is centred reach units ahead of it in
        // the player's facing direction.
        cx = -camX + reach * std::cos(p->angle);
        cy = -camY + reach * std::sin(p->angle);
    }
    // Non-finite centres are refused, then the centre is clamped to the map extent of ±map_startX
    // and ±map_startY.
    if (!std::isfinite(cx) || !std::isfinite(cy)) return false;
    if (cx < -map_startX) cx = -map_startX;
    if (cx > map_startX) cx = map_startX;
    if (cy < -map_startY) cy = -map_startY;
    if (cy > map_startY) cy = map_startY;

    bool special = false;
    if (!at_point && !in_dungeon) {
        // A dead mark within 1.2 blocks a new off-point group. A special mark within 2.0 makes the
        // group special.
        if (Near_Point(point_type::DEAD_PNT, cx, cy, 1.2f)) return false;  // a group came here lately
        special = Near_Point(point_type::SPECIAL_PNT, cx, cy, 2.0f);
    }

    int centre_column, centre_row;
    if (!World_Column_Row(cx, cy, centre_column, centre_row)) return false;
    // The search radius in cells: 2 for a buddy at a point, 4 for a group at a point, 10 off
    // point.
    const int radius = at_point ? (buddy ? 2 : 4) : 10;
    const object* p = Sprite_Or_Null(ply_id);
    int candidates[MAX_CANDIDATES];
    int count = 0;
    for (int dr = -radius; dr <= radius && count < MAX_CANDIDATES; ++dr) {
        for (int dc = -radius; dc <= radius && count < MAX_CANDIDATES; ++dc) {
            if (dr == 0 && dc == 0) continue;
            const int column = centre_column + dc, row = centre_row + dr;
            // The cell must lie within columns 2 to 148 and rows 3 to 148.
            if (column < 2 || column > 148 || row < 3 || row > 148) continue;
            const int cell = Cell_Index(column, row);
            if (cell <= 0) continue;
            // Off-point cells must be farther from the player than zoom_factor, measured with cell
            // coordinates of 0.1 per column or row.
            if (!at_point && p &&
                !(Node_Distance(Box_Centre_X(*p), Box_Centre_Y(*p), column * 0.1f - map_startX, row * 0.1f - map_startY) >
                  zoom_factor))
                continue;
            // On the convoy level every cell is skipped, so nothing spawns there.
            if (Level == LVL_CONVOY) continue;
            // A buddy may stand on any free tile but not inside a trigger box. Others need
            // spawning ground.
            if (!buddy && !Spawning_Ground(tiles[cell])) continue;
            if (map_col[cell] != cell_code::CELL_FREE) continue;
            float x, y;
            Cell_Centre(cell, x, y);
            if (buddy && Inside_A_Trigger(x, y)) continue;
            candidates[count++] = cell;
        }
    }
    if (count == 0 || number <= 0) return false;

    // Hunter cells are drawn with replacement, so the same cell can come up more than once.
    if (trap != 0) {
        static const spawn_kind hunters[4] = {{GUNNER, 18}, {CHIEF, 20}, {UNIT_MORTAR1, 28}, {UNIT_MACHINE, 33}};
        spawn_kind k = hunters[trap - 1];
        k.role = ROLE_HUNTER;
        for (int i = 0; i < number; ++i) {
            float x, y;
            Cell_Centre(candidates[Game_Rand() % count], x, y);
            Create(k, x, y);  // a cell drawn twice refuses its second hunter
        }
        return false;
    }

    // The dead mark that the check above looks for, written only while the point list has room.
    // Its score holds the time it expires.
    if (!buddy && !in_dungeon && no_points >= 0 && no_points < MAX_POINTS) {
        a_point& mark = points[no_points++];
        mark = a_point{};
        mark.c1 = point_type::DEAD_PNT;
        mark.x = cx;
        mark.y = cy;
        mark.score = TimerNow() + 480000;  // 8 minutes
    }
    bool placed = false;
    // Each cell is drawn without replacement by shifting the later entries down. A group can never
    // exceed the number of candidates: three units and two cells give two units.
    for (int i = 0; i < number && count > 0; ++i) {
        const int pick = Game_Rand() % count;
        float x, y;
        Cell_Centre(candidates[pick], x, y);
        for (int j = pick; j < count - 1; ++j) candidates[j] = candidates[j + 1];
        count -= 1;
        spawn_kind k;
        if (buddy) {
            // Buddies are made with side 0 and the buddy role.
            k = {GUNNER, 19, 0, ROLE_BUDDY};
            Create(k, x, y);
        } else if (general) {
            // The first two are rank-4 chiefs of side 1. The rest are gunners of side 0 with a
            // looping animation and no defaults.
            if (i < 2) k = {CHIEF, 22, 1, ROLE_RANK4};
            else k = {GUNNER, 19, 0, ROLE_NO_DEFAULTS, false, anim_mode::ANIM_LOOP};
            Create(k, x, y);
        } else {
            k = Table_Kind(i, number, animal, special);
            if (Create(k, x, y) >= 0) placed = true;
        }
    }
    return placed;
}

// Tests eight points of the sprite's quad, its corners and edge midpoints, against a rectangle
// around the view centre. Its half-width is across and its half-height is up. At zoom 1 across is
// 0.75; at zoom 2 it is 1.65.
bool Is_Sprite_Onscreen(int index) {
    const object* s = Sprite_Or_Null(index);
    if (!s) return false;
    const float across = zoom_factor - (zoom_factor != 1.0f ? 0.35f : 0.25f);
    const float up = zoom_factor * sc_ratio - 0.25f;
    const float vx = -camX, vy = -camY;
    const float xs[3] = {s->x, s->x + s->width / 2, s->x + s->width};
    const float ys[3] = {s->y, s->y + s->height / 2, s->y + s->height};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == 1 && j == 1) continue;  // the quad's centre is neither corner nor edge
            float x = xs[i], y = ys[j];
            if (x > vx - across && x < vx + across && y > vy - up && y < vy + up) return true;
        }
    return false;
}

bool TestSpriteToPoint(float x1, float y1, float x2, float y2) {
    // Points 4.0 or more apart are never tested and count as clear. True means a wall cell lies on
    // the line.
    if (!(Node_Distance(x1, y1, x2, y2) < 4.0f)) return false;
    const float a = std::atan2(y2 - y1, x2 - x1);
    // The line is stepped every 0.05, at most 200 steps: a distance of 1.0 gives 20 steps.
    const int steps = Bounded_Steps(Node_Distance1(x1, y1, x2, y2) / 0.05f, 200);
    for (int k = 1; k <= steps; ++k) {
        int cell = World_Cell_At(x1 + std::cos(a) * 0.05f * k, y1 + std::sin(a) * 0.05f * k);
        if (cell >= 0 && map_col[cell] == cell_code::CELL_WALL) return true;
    }
    return false;
}
