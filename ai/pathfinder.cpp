// The grid pathfinder: a move order goes straight when the line is clear;
// otherwise a greedy walk explores a window around the unit (hugging walls,
// backtracking to branch points), a back-walk traces the explored cells from
// the goal into segments between junctions, the cheapest chain of segments
// that reaches the unit is chosen, and the chain, shortened by line-of-sight
// tests, becomes the unit's waypoints.
//
// The walks mark cells walked, traced and junction in a scratch view of the
// window (with a one-cell ring around it) rather than in map_col itself: the
// marks are the same, and map_col is never left changed. The view holds one
// 64-bit word per row and one bit per cell, so that a search costs what its
// walks visit, not the size of its window.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ai/ai_local.h"
#include "world/state_game.h"
#include "world/state_player.h"
#include "world/world.h"

int limit_value = 24;
int col_type = cell_code::CELL_FREE;
bool Path_Found = false;
int recorded[RECORDED_MAX];
sPath path[PATH_SEGMENTS];

namespace {

using namespace cell_code;

constexpr int BRANCH_MAX = 120;
constexpr int JUNCTION_MAX = 120;
constexpr int WAYPOINTS = MAX_NODE_LIST;
// At most this many walk cells are listed in recorded.
constexpr int LISTED_MAX = RECORDED_MAX - 1;
// The window's half-size is held to this.
constexpr int LIMIT_MAX = 30;
inline int Limit() { return limit_value < 0 ? 0 : limit_value > LIMIT_MAX ? LIMIT_MAX : limit_value; }

// ---- The rules of the walks' cell tests, over any view of the grid ----------------
// blocks(dc, dr): the cell at that offset blocks walking (false off the grid).
template <class B>
bool Wall_Beside(B blocks) {
    // Every neighbour read, no branch between them.
    return (int(blocks(-1, -1)) | int(blocks(0, -1)) | int(blocks(1, -1)) | int(blocks(-1, 0)) | int(blocks(1, 0)) |
            int(blocks(-1, 1)) | int(blocks(0, 1)) | int(blocks(1, 1))) != 0;
}
template <class B>
bool Pocket(B blocks) {
    return blocks(0, -1) + blocks(-1, 0) + blocks(1, 0) + blocks(0, 1) > 2;
}
// A diagonal step (y, x) squeezes between the two cells flanking it.
template <class B>
bool Diagonal_Squeeze(B blocks, int y, int x) {
    if ((y != 1 && y != -1) || (x != 1 && x != -1)) return false;
    return blocks(-x, 0) && blocks(0, -y);
}

// map_col seen from one cell, off-grid cells not blocking.
struct grid_blocks {
    int c, r;
    bool operator()(int dc, int dr) const {
        int i = Cell_Index(c + dc, r + dr);
        return i >= 0 && Blocks_Walking(map_col[i]);
    }
};

// ---- The search's view of the window -----------------------------------------------
// A view row is one 64-bit word, bit x for view column x.
using row_bits = std::uint64_t;
constexpr int VIEW = 64;  // the widest window (61 cells) and its ring fit a row
static_assert(2 * LIMIT_MAX + 3 <= VIEW, "the window and its ring fit the view");
constexpr int VIEW_CELLS = VIEW * VIEW;

inline void Set_Bit(row_bits* rows, int v) { rows[v >> 6] |= row_bits(1) << (v & 63); }
inline void Clear_Bit(row_bits* rows, int v) { rows[v >> 6] &= ~(row_bits(1) << (v & 63)); }
// Bits [0, n) of a row, n in 0..64.
inline row_bits Low_Bits(int n) { return n >= 64 ? ~row_bits(0) : (row_bits(1) << n) - 1; }

// The bits of up to 64 bytes: which block walking, and which hold the free
// code or `walkable`. Bytes past n count as neither; `readable` says that 64
// bytes may be read from `codes` (those past n are then ignored).
void Code_Bits(const char* codes, int n, bool readable, char walkable, row_bits& block, row_bits& free) {
    alignas(16) char copy[VIEW];
    if (!readable) {
        std::memset(copy, -1, sizeof copy);
        std::memcpy(copy, codes, n);
        codes = copy;
    }
#if defined(__SSE2__)
    const __m128i wall = _mm_set1_epi8(CELL_WALL), occupied = _mm_set1_epi8(CELL_OCCUPIED),
                  obstacle = _mm_set1_epi8(CELL_OBSTACLE), open = _mm_set1_epi8(CELL_FREE),
                  extra = _mm_set1_epi8(walkable);
    block = free = 0;
    for (int k = 0; k < VIEW / 16; ++k) {
        __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(codes) + k);
        __m128i b = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(c, wall), _mm_cmpeq_epi8(c, occupied)),
                                 _mm_cmpeq_epi8(c, obstacle));
        __m128i f = _mm_or_si128(_mm_cmpeq_epi8(c, open), _mm_cmpeq_epi8(c, extra));
        block |= row_bits((unsigned)_mm_movemask_epi8(b)) << (16 * k);
        free |= row_bits((unsigned)_mm_movemask_epi8(f)) << (16 * k);
    }
#else
    block = free = 0;
    for (int x = 0; x < n; ++x) {
        block |= row_bits(Blocks_Walking(codes[x])) << x;
        free |= row_bits(codes[x] == CELL_FREE || codes[x] == walkable) << x;
    }
#endif
    block &= Low_Bits(n);
    free &= Low_Bits(n);
}

// The bits of up to 64 tile pictures that are deep water.
row_bits Water_Bits(const int* pictures, int n) {
    row_bits water = 0;
    int x = 0;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi32(tile_id::TILE_WATER_FIRST - 1),
                  last = _mm_set1_epi32(tile_id::TILE_WATER_LAST + 1);
    for (; x + 4 <= n; x += 4) {
        __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pictures + x));
        __m128i in = _mm_and_si128(_mm_cmpgt_epi32(t, first), _mm_cmplt_epi32(t, last));
        water |= row_bits((unsigned)_mm_movemask_ps(_mm_castsi128_ps(in))) << x;
    }
#endif
    for (; x < n; ++x)
        water |= row_bits(pictures[x] >= tile_id::TILE_WATER_FIRST && pictures[x] <= tile_id::TILE_WATER_LAST) << x;
    return water;
}

struct view {
    int c0 = 0, r0 = 0;                  // map column and row of view cell 0
    int side = 0;                        // rows and columns loaded: the window and its ring
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // the window, in view coordinates
    int first = 0, last = 0;             // the view columns that lie on the grid
    // Per view row: where a cell blocks walking (window and ring); where the
    // walk may step (in the window, free or the unit's extra code, no pocket;
    // and the goal), cleared as it walks; where a cell touches a blocking one.
    row_bits blk[VIEW], open[VIEW], near_wall[VIEW];
    // Every cell the walk entered, listed in recorded or not; and the
    // back-walk's candidates among them (and the start), within its window.
    int walked[LIMIT_MAX * LIMIT_MAX];
    int walked_count = 0;
    row_bits back[VIEW];
    // Where the searching unit's walk rays stop, row by row as rays need them.
    row_bits ray_stop[VIEW];
    row_bits stop_rows = 0;
    bool water_open = false;
    int start = -1, goal = -1;   // view cells; goal -1 outside the view
    bool loaded = false;         // holds the grid of the search under way
    int goal_x = 0, goal_y = 0;  // the goal in view coordinates (it may lie outside)

    static int X(int v) { return v & (VIEW - 1); }  // v >= 0
    static int Y(int v) { return v >> 6; }
    static_assert(VIEW == 64, "a view row is 64 cells");
    int Map_Cell(int v) const { return Cell_Index(c0 + X(v), r0 + Y(v)); }
    int View_Cell(int cell) const {
        int x = cell % MAP_HEIGHT - c0, y = cell / MAP_HEIGHT - r0;
        return x >= 0 && y >= 0 && x < VIEW && y < VIEW ? y * VIEW + x : -1;
    }
    bool In_Window(int v) const {
        int x = X(v), y = Y(v);
        return x >= x0 && x <= x1 && y >= y0 && y <= y1;
    }
    int Dist2(int v, int x, int y) const {
        int dx = X(v) - x, dy = Y(v) - y;
        return dx * dx + dy * dy;
    }

    // The window of half-size `half` around map cell `centre`, with its ring;
    // `walkable` is the unit's extra walkable code.
    void Load(int centre, int goal_cell, int half, char walkable) {
        int cc = centre % MAP_HEIGHT, cr = centre / MAP_HEIGHT;
        c0 = cc - half - 1;
        r0 = cr - half - 1;
        side = 2 * half + 3;
        first = c0 < 0 ? -c0 : 0;
        last = c0 + side > MAP_WIDTH ? MAP_WIDTH - c0 : side;
        x0 = c0 < -1 ? -c0 : 1;
        y0 = r0 < -1 ? -r0 : 1;
        x1 = c0 + side - 2 >= MAP_WIDTH ? MAP_WIDTH - 1 - c0 : side - 2;
        y1 = r0 + side - 2 >= MAP_HEIGHT ? MAP_HEIGHT - 1 - r0 : side - 2;
        std::memset(blk, 0, sizeof blk);
        std::memset(open, 0, sizeof open);
        std::memset(near_wall, 0, sizeof near_wall);
        row_bits free[VIEW] = {};
        for (int y = 0; y < side; ++y) {
            int r = r0 + y;
            if (r >= 0 && r < MAP_HEIGHT && last > first) {
                const int at = r * MAP_HEIGHT + c0 + first;
                Code_Bits(map_col + at, last - first, at + VIEW <= MAP_MAX_TILES, walkable, blk[y], free[y]);
                blk[y] <<= first;
                free[y] <<= first;
            }
        }
        // A cell touches a wall when one of its 8 neighbours blocks; it is a
        // pocket when 3 or 4 of its orthogonal neighbours do. Only the
        // window's cells can be walked.
        const row_bits window = x1 >= x0 ? Low_Bits(x1 + 1) & ~Low_Bits(x0) : 0;
        for (int y = y0; y <= y1; ++y) {
            const row_bits up = blk[y - 1], mid = blk[y], down = blk[y + 1];
            const row_bits left = mid << 1, right = mid >> 1;  // bit x: the cell at x - 1, x + 1 blocks
            const row_bits across = up | down;
            near_wall[y] = across | (across << 1) | (across >> 1) | left | right;
            const row_bits pocket = (up & left & (right | down)) | (right & down & (up | left));
            open[y] = free[y] & ~pocket & window;
        }
        start = View_Cell(centre);
        goal = View_Cell(goal_cell);
        goal_x = goal_cell % MAP_HEIGHT - c0;
        goal_y = goal_cell / MAP_HEIGHT - r0;
        stop_rows = 0;
        loaded = true;
    }
    // The four neighbours in the order both walks scan them: row - 1,
    // column - 1, column + 1, row + 1.
    static void Neighbours(int v, int out[4]) {
        out[0] = v - VIEW;
        out[1] = v - 1;
        out[2] = v + 1;
        out[3] = v + VIEW;
    }
    // Which of the four neighbours of view cell v have their bit in rows.
    static void Four(const row_bits* rows, int v, bool ok[4]) {
        const int x = X(v), y = Y(v);
        const row_bits mid = rows[y];
        ok[0] = (rows[y - 1] >> x) & 1;
        ok[1] = (mid >> (x - 1)) & 1;
        ok[2] = (mid >> (x + 1)) & 1;
        ok[3] = (rows[y + 1] >> x) & 1;
    }
    // Where walk rays stop in view row y: its blocking cells, and its deep
    // water unless the unit may swim.
    row_bits Stop_Row(int y) {
        if (!((stop_rows >> y) & 1)) {
            row_bits stop = blk[y];
            const int r = r0 + y;
            if (!water_open && r >= 0 && r < MAP_HEIGHT && last > first)
                stop |= Water_Bits(tiles + r * MAP_HEIGHT + c0 + first, last - first) << first;
            ray_stop[y] = stop;
            stop_rows |= row_bits(1) << y;
        }
        return ray_stop[y];
    }
};

view the_view;

// Of the four neighbours in the order row - 1, column - 1, column + 1, row + 1
// (those with ok set) of a cell (ex, ey) away from a point, the one nearest
// the point: its place 0..3, the earlier on a tie, or -1. The neighbours'
// squared distances differ from the cell's by 1 - 2ey, 1 - 2ex, 1 + 2ex and
// 1 + 2ey; each key is that difference's half with the place below it.
inline int Nearest_Of_Four(const bool ok[4], int ex, int ey) {
    constexpr int NONE = INT_MAX;
    int key = ok[0] ? -ey * 4 : NONE;
    int k1 = ok[1] ? -ex * 4 + 1 : NONE;
    int k2 = ok[2] ? ex * 4 + 2 : NONE;
    int k3 = ok[3] ? ey * 4 + 3 : NONE;
    key = k1 < key ? k1 : key;
    key = k2 < key ? k2 : key;
    key = k3 < key ? k3 : key;
    return key == NONE ? -1 : key & 3;
}

// The straight distance in cells of a squared distance.
inline float Root(int d2) { return std::sqrt((float)d2); }

// First positions of view cells in the kept and trace lists, cleared in O(1).
struct first_positions {
    unsigned stamp[VIEW_CELLS] = {};
    short pos[VIEW_CELLS] = {};
    unsigned now = 0;
    void Clear() {
        if (++now == 0) {
            std::memset(stamp, 0, sizeof stamp);
            now = 1;
        }
    }
    void Set(int v, int p) {
        stamp[v] = now;
        pos[v] = (short)p;
    }
    int Get(int v, int none) const { return stamp[v] == now ? pos[v] : none; }
};
first_positions first_kept, first_traced, junction_at;

int trace[RECORDED_MAX];  // the back-walk's view cells in trace order
int chain_view[RECORDED_MAX];  // the chain's view cells, as recorded lists their map cells
int chain_count = 0;

}  // namespace

bool Stuck_To_Wall(int on_node, int, int) {
    if (on_node < 0 || on_node >= MAP_MAX_TILES) return false;
    return Wall_Beside(grid_blocks{on_node % MAP_HEIGHT, on_node / MAP_HEIGHT});
}

bool Stuck_Check(int on_node, int, int) {
    if (on_node < 0 || on_node >= MAP_MAX_TILES) return false;
    return Pocket(grid_blocks{on_node % MAP_HEIGHT, on_node / MAP_HEIGHT});
}

bool Diagonal_Check(int on_node, int y, int x) {
    if (on_node < 0 || on_node >= MAP_MAX_TILES) return false;
    return Diagonal_Squeeze(grid_blocks{on_node % MAP_HEIGHT, on_node / MAP_HEIGHT}, y, x);
}

int Record_Pathway(bool, int last_node, int goal_node, bool) {
    view& w = the_view;
    const int half = Limit();
    w.Load(last_node, goal_node, half, (char)col_type);
    w.walked_count = 0;
    if (w.start < 0) return 0;
    // The unit's own cell is never stepped on; the goal always may be.
    Clear_Bit(w.open, w.start);
    if (w.goal >= 0 && w.In_Window(w.goal)) Set_Bit(w.open, w.goal);

    // The walk's state in locals, so that its stores to the view cannot
    // make the compiler reload them.
    row_bits* const open = w.open;
    const row_bits* const near_wall = w.near_wall;
    int* const walked = w.walked;
    int walked_count = 0;
    const int goal = w.goal, budget = half * half;
    int current = w.start;
    bool first_stuck = false, stuck_to_wall_on = false;
    int branch[BRANCH_MAX + 1];  // one past the top is written on every step
    int top = 0;
    branch[0] = w.start;  // a walk stuck before any branch point backs up to its start
    int count = 0;
    // The restart cell: least (distance to goal + half the distance to start),
    // the first such in recording order; scored only when a restart needs it.
    int restart = -1, scored = 0;
    float restart_score = 0;
    const int sx = view::X(w.start), sy = view::Y(w.start), gx = w.goal_x, gy = w.goal_y;

    for (int step = 0; step < budget; ++step) {
        const int x = view::X(current), y = view::Y(current);
        const int was_current = current, was_top = top;
        const bool was_stuck = stuck_to_wall_on, was_first = first_stuck, was_found = Path_Found;
        if (!first_stuck && !stuck_to_wall_on && ((near_wall[y] >> x) & 1)) {
            stuck_to_wall_on = true;
            branch[top] = current;
        }
        // The nearest candidate to the goal (every step is orthogonal, so no
        // diagonal squeeze is tested); while hugging a wall, only cells that
        // touch one, counted. Ties go to the earlier neighbour: each key is
        // the candidate's place below its half-difference of squared
        // distances (see Nearest_Of_Four).
        const row_bits any = stuck_to_wall_on ? 0 : ~row_bits(0);
        const row_bits up = open[y - 1] & (near_wall[y - 1] | any), mid = open[y] & (near_wall[y] | any),
                       down = open[y + 1] & (near_wall[y + 1] | any);
        const bool ok0 = (up >> x) & 1, ok1 = (mid >> (x - 1)) & 1, ok2 = (mid >> (x + 1)) & 1,
                   ok3 = (down >> x) & 1;
        const int ex = x - gx, ey = y - gy;
        int key = ok0 ? -ey * 4 : INT_MAX, best = ok0 ? current - VIEW : current;
        const int k1 = -ex * 4 + 1, k2 = ex * 4 + 2, k3 = ey * 4 + 3;
        if (ok1 && k1 < key) key = k1, best = current - 1;
        if (ok2 && k2 < key) key = k2, best = current + 1;
        if (ok3 && k3 < key) best = current + VIEW;
        const int counted = ok0 + ok1 + ok2 + ok3;
        branch[top + 1] = current;
        top += stuck_to_wall_on & (counted > 1) & (top < BRANCH_MAX - 1);

        if (best == goal) {
            // Found; the walk goes on from its top branch point.
            Path_Found = true;
            current = goal;
            best = current;
        }
        if (best == current && current == branch[top]) {
            // Stuck at the top branch point: the one below it, or a restart.
            if (--top < 0) break;
            for (; scored < count; ++scored) {
                const int c = walked[scored];
                float score = Root(w.Dist2(c, gx, gy)) + Root(w.Dist2(c, sx, sy)) / 2;
                if (restart < 0 || score < restart_score) {
                    restart = c;
                    restart_score = score;
                }
            }
            if (restart < 0) break;
            current = restart;
            stuck_to_wall_on = false;
            first_stuck = true;
            continue;
        }
        // A move, or else a jump back to the top branch point (written
        // without branches: which of the two comes is hard to foretell).
        const bool moved = best != current;
        current = moved ? best : branch[top];
        first_stuck = false;
        open[view::Y(current)] &= ~(row_bits(moved) << view::X(current));  // walked
        walked[walked_count] = current;
        walked_count += moved;
        count += moved & (count < LISTED_MAX);
        // A step that left the walk as it found it (typically: from the top
        // branch point onto the goal and back) would be taken again and
        // again until the budget ends.
        if (!moved && current == was_current && top == was_top && stuck_to_wall_on == was_stuck && !was_first &&
            was_found)
            break;
    }
    w.walked_count = walked_count;
    for (int i = 0; i < count; ++i) recorded[i] = w.Map_Cell(walked[i]);
    return count;
}

void Calculate_Path(int path_id, int, int goal_node) {
    if (path_id < 0) return;
    if (path_id >= PATH_SEGMENTS) path_id = PATH_SEGMENTS - 1;
    const int segments = path_id + 1;

    // Junctions by number (the goal is 0); for each, the live segments
    // touching it in segment order, each with the number of its far end
    // (UNIT for the segment that reaches the unit).
    constexpr int UNIT = -2, JUNCTIONS = 2 * PATH_SEGMENTS + 1;
    static int number_of[VIEW_CELLS];
    static unsigned numbered[VIEW_CELLS], stamp = 0;
    if (++stamp == 0) {
        std::memset(numbered, 0, sizeof numbered);
        stamp = 1;
    }
    int junctions = 0;
    auto number = [&](int v) {
        if (v < 0) return UNIT;  // -2: the unit (-1 ends are not live)
        if (v >= VIEW_CELLS) return -1;
        if (numbered[v] != stamp) {
            numbered[v] = stamp;
            number_of[v] = junctions++;
        }
        return number_of[v];
    };
    const int goal = number(the_view.View_Cell(goal_node));
    int from_of[PATH_SEGMENTS], to_of[PATH_SEGMENTS];
    for (int s = 0; s < segments; ++s) {
        from_of[s] = to_of[s] = -1;
        if (path[s].start == -1 || path[s].end == -1) continue;
        from_of[s] = number(path[s].start);
        to_of[s] = number(path[s].end);
    }
    int first[JUNCTIONS + 1], fill[JUNCTIONS];
    std::memset(first, 0, sizeof(int) * (junctions + 1));
    std::memset(fill, 0, sizeof(int) * junctions);
    for (int s = 0; s < segments; ++s) {
        if (from_of[s] >= 0) ++first[from_of[s] + 1];
        if (to_of[s] >= 0 && to_of[s] != from_of[s]) ++first[to_of[s] + 1];
    }
    for (int j = 0; j < junctions; ++j) first[j + 1] += first[j];
    struct touch {
        int segment, far;
    } touches[2 * PATH_SEGMENTS];
    for (int s = 0; s < segments; ++s) {
        int a = from_of[s], b = to_of[s];
        if (a >= 0) touches[first[a] + fill[a]++] = {s, b};
        if (b >= 0 && b != a) touches[first[b] + fill[b]++] = {s, a};
    }

    int jstack[PATH_SEGMENTS], sstack[PATH_SEGMENTS];
    int jtop = 0, stop = 0, stack_cost = 0;
    bool on_stack[JUNCTIONS];
    std::memset(on_stack, 0, junctions);
    jstack[0] = goal;
    if (goal >= 0) on_stack[goal] = true;
    int best_route[PATH_SEGMENTS], best_length = 0, best_cost = 10000;
    unsigned closed[PATH_SEGMENTS], closed_now = 1;
    std::memset(closed, 0, sizeof(unsigned) * segments);
    int first_choices[4] = {-1, -1, -1, -1}, first_choice_held = 0, first_choice_count = 0, total_choice = 0;
    int prior = -1, last_taken = -1;
    bool looking_for_choice = true;
    // A pass from the goal that added no first choice leaves the state as it
    // found it: every later pass would repeat it exactly.
    bool pass_changed = false;

    const long iterations = (long)path_id * path_id + 1;
    for (long it = 0; it < iterations; ++it) {
        const int j = jstack[jtop];
        const touch* t0 = touches + (j >= 0 ? first[j] : 0);
        const touch* t1 = touches + (j >= 0 ? first[j + 1] : 0);
        int choice = 0;
        for (const touch* t = t0; t < t1; ++t) choice += t->segment != prior;
        if (choice > 4) choice = 4;

        int taken = -1, far = -1;
        for (const touch* t = t0; t < t1; ++t) {
            int s = t->segment;
            if (s == prior || closed[s] == closed_now || s == first_choices[0] || s == first_choices[1] ||
                s == first_choices[2] || s == first_choices[3])
                continue;
            if (t->far >= 0 && on_stack[t->far]) {
                closed[s] = closed_now;
                continue;
            }
            taken = s;
            far = t->far;
            break;
        }
        if (taken >= 0) {
            if (far == UNIT) {
                // This chain of segments reaches the unit.
                closed[taken] = closed_now;
                int cost = stack_cost + path[taken].cost;
                if (cost < best_cost && stop < PATH_SEGMENTS) {
                    std::memcpy(best_route, sstack, sizeof(int) * stop);
                    best_route[stop] = taken;
                    best_length = stop + 1;
                    best_cost = cost;
                }
            } else {
                if (jtop < PATH_SEGMENTS - 1) {
                    jstack[++jtop] = far;
                    on_stack[far] = true;
                }
                if (stop < PATH_SEGMENTS) {
                    sstack[stop++] = taken;
                    stack_cost += path[taken].cost;
                }
            }
            prior = last_taken = taken;
        }
        if (choice > 1 && looking_for_choice) {
            if (first_choice_held < 4) first_choices[first_choice_held++] = last_taken;
            looking_for_choice = false;
            pass_changed = true;
            total_choice = choice;
            if (++first_choice_count > total_choice) break;
        }
        if (taken < 0) {
            // Back up one junction; from the goal again once none is left.
            if (jstack[jtop] >= 0) on_stack[jstack[jtop]] = false;
            --jtop;
            if (stop > 0) stack_cost -= path[sstack[--stop]].cost;
            if (jtop < 0) {
                if (!pass_changed && stop == 0) break;
                pass_changed = false;
                jtop = 0;
                jstack[0] = goal;
                if (goal >= 0) on_stack[goal] = true;
                ++closed_now;
                prior = -1;
                looking_for_choice = true;
            }
        }
    }

    bool chosen[PATH_SEGMENTS] = {};
    for (int i = 0; i < best_length; ++i) chosen[best_route[i]] = true;
    for (int s = 0; s < segments; ++s)
        if (!chosen[s]) path[s].start = path[s].end = -1;
}

int Reorder_Pathway(int count, int last_node, int goal_node, bool) {
    view& w = the_view;
    if (count < 0) count = 0;
    if (count > LISTED_MAX) count = LISTED_MAX;
    const int start = w.View_Cell(last_node), goal = w.View_Cell(goal_node);
    for (sPath& s : path) s = {0, -1, -1, 0, false};
    int segment = 0;
    path[0].start = goal;
    path[0].index = 0;
    bool recording = true;
    int junctions[JUNCTION_MAX];
    int junction_count = 1;
    junctions[0] = goal;
    int trace_count = 0;
    junction_at.Clear();
    if (goal >= 0) junction_at.Set(goal, 1);
    auto is_junction = [&](int v) { return junction_at.Get(v, 0) != 0; };

    if (Path_Found && start >= 0 && goal >= 0) {
        const int half = Limit();
        const int gx = view::X(goal), gy = view::Y(goal), sx = view::X(start), sy = view::Y(start);
        // Candidates: the walked cells and the start, within the goal's window.
        // A cell traced leaves them (the marks of junctions change no candidate).
        std::memset(w.back, 0, sizeof w.back);
        auto near_goal = [&](int v) {
            return std::abs(view::X(v) - gx) <= half && std::abs(view::Y(v) - gy) <= half;
        };
        for (int i = 0; i < w.walked_count; ++i)
            if (near_goal(w.walked[i])) Set_Bit(w.back, w.walked[i]);
        if (near_goal(start)) Set_Bit(w.back, start);
        static const int step_of[4] = {-VIEW, -1, 1, VIEW};

        const int budget = half * half;
        int current = goal;
        for (int step = 0; step < budget; ++step) {
            // The candidate nearest the start.
            bool ok[4];
            view::Four(w.back, current, ok);
            const int counted = ok[0] + ok[1] + ok[2] + ok[3];
            const int k = Nearest_Of_Four(ok, view::X(current) - sx, view::Y(current) - sy);
            const int best = k < 0 ? -1 : current + step_of[k];
            if (best >= 0 && best != start && counted > 1 && !is_junction(current)) {
                path[segment].end = current;
                if (junction_count < JUNCTION_MAX) {
                    junctions[junction_count++] = current;
                    junction_at.Set(current, 1);
                }
                recording = false;
            }
            if (best == start) {
                // Back at the latest junction with this segment already
                // closed at the unit, the trace would do this again and again.
                if (path[segment].end == -2 && !recording && current == junctions[junction_count - 1]) break;
                path[segment].end = -2;
                recording = false;
                current = junctions[junction_count - 1];
                continue;
            }
            if (best < 0) {
                recording = false;
                if (is_junction(current)) {
                    // A junction with nothing left to trace: back to the one before it.
                    int k = junction_count - 1;
                    while (k >= 0 && junctions[k] != current) --k;
                    for (int i = k; i < junction_count - 1; ++i) junctions[i] = junctions[i + 1];
                    junction_at.Set(current, 0);
                    if (--junction_count == 0) break;
                } else {
                    // A dead end: the segment ends at a junction just left or
                    // right of it, if any (the later in the list).
                    int end = -1;
                    const int opened = path[segment].start;
                    bool left = is_junction(current - 1) && current - 1 != opened;
                    bool right = is_junction(current + 1) && current + 1 != opened;
                    if (left || right) {
                        for (int i = 0; i < junction_count; ++i)
                            if ((left && junctions[i] == current - 1) || (right && junctions[i] == current + 1))
                                end = junctions[i];
                    }
                    path[segment].end = end;
                }
                current = junctions[junction_count - 1];
                continue;
            }
            if (!recording && segment < PATH_SEGMENTS - 1) path[++segment] = {0, current, -1, trace_count, false};
            if (trace_count < count) trace[trace_count++] = best;
            else if (count > 0) trace[count - 1] = best;
            ++path[segment].cost;
            recording = true;
            Clear_Bit(w.back, best);  // traced
            current = best;
        }
    }
    for (int i = 0; i < count; ++i) recorded[i] = -1;

    if (Path_Found && segment >= 1) Calculate_Path(segment, last_node, goal_node);

    // The cells of the kept segments, in segment order.
    int kept[RECORDED_MAX];
    int kept_count = 0;
    for (int s = 0; s <= segment; ++s) {
        if (segment > 0 && (path[s].start == -1 || path[s].end == -1)) continue;
        for (int i = path[s].index; i < path[s].index + path[s].cost && i < trace_count && kept_count < count; ++i)
            kept[kept_count++] = trace[i];
    }
    // A goal whose trace never came back to the unit is no way to it.
    bool reaches = false;
    for (int s = 0; s <= segment; ++s) reaches = reaches || (path[s].end == -2 && path[s].start != -1);
    if (!reaches) Path_Found = false;
    if (!Path_Found || start < 0) return 0;

    // The chain: from the unit, each next cell is the first kept cell beside
    // the last one (not one of the last four taken), else the first such
    // among as many trace cells.
    first_kept.Clear();
    first_traced.Clear();
    for (int i = kept_count - 1; i >= 0; --i) first_kept.Set(kept[i], i);
    for (int i = (kept_count < trace_count ? kept_count : trace_count) - 1; i >= 0; --i)
        first_traced.Set(trace[i], i);
    int chain = 0, current = start;
    chain_count = 0;
    int last_four[4] = {-1, -1, -1, -1};
    for (int it = 0; it < 2 * kept_count && chain < RECORDED_MAX; ++it) {
        int beside[4];
        view::Neighbours(current, beside);
        auto pick = [&](const first_positions& first_at) {
            int next = -1, at = RECORDED_MAX;
            for (int v : beside) {
                int p = first_at.Get(v, RECORDED_MAX);
                if (p >= at) continue;
                bool recent = false;
                for (int l : last_four) recent = recent || l == v;
                if (!recent) next = v, at = p;
            }
            return next;
        };
        int next = pick(first_kept);
        if (next < 0) next = pick(first_traced);
        if (next < 0) break;  // so would every further round: nothing changed
        recorded[chain] = w.Map_Cell(next);
        chain_view[chain] = next;
        last_four[chain % 4] = next;
        ++chain;
        current = next;
    }
    chain_count = chain;
    return chain;
}

// The searching unit's walk rays over the view, which the shortening's rays
// (between cells of the window) never leave; a cell outside it is asked of
// the grid itself.
struct view_ray_cells {
    view& w;
    ray_cells grid;
    bool Viewed(int column, int row) const {
        int x = column - w.c0, y = row - w.r0;
        return x >= 0 && y >= 0 && x < w.side && y < w.side;
    }
    bool Blocks(int column, int row) const {
        if (!Viewed(column, row)) return grid.Blocks(column, row);
        return (w.Stop_Row(row - w.r0) >> (column - w.c0)) & 1;
    }
    bool Any_Blocks(int c0, int r0, int c1, int r1) const {
        if (c0 < 0) c0 = 0;
        if (r0 < 0) r0 = 0;
        if (c1 >= MAP_WIDTH) c1 = MAP_WIDTH - 1;
        if (r1 >= MAP_HEIGHT) r1 = MAP_HEIGHT - 1;
        if (c0 > c1 || r0 > r1) return false;
        if (!Viewed(c0, r0) || !Viewed(c1, r1)) return grid.Any_Blocks(c0, r0, c1, r1);
        const row_bits columns = Low_Bits(c1 - c0 + 1) << (c0 - w.c0);
        for (int r = r0; r <= r1; ++r)
            if (w.Stop_Row(r - w.r0) & columns) return true;
        return false;
    }
};

// Whether the segment from a to b meets the box [lo, hi] (both axes); if so,
// the part of it inside, as fractions t0..t1 of the way from a to b.
bool Segment_Meets_Box(float ax, float ay, float bx, float by, float lox, float loy, float hix, float hiy, float& t0,
                       float& t1) {
    t0 = 0, t1 = 1;
    auto clip = [&](float a, float d, float lo, float hi) {
        if (d == 0) return a >= lo && a <= hi;
        float ta = (lo - a) / d, tb = (hi - a) / d;
        if (ta > tb) std::swap(ta, tb);
        if (ta > t0) t0 = ta;
        if (tb < t1) t1 = tb;
        return t0 <= t1;
    };
    return clip(ax, bx - ax, lox, hix) && clip(ay, by - ay, loy, hiy);
}

// One sample of a ray: whether a cell of its four offset points stops it
// (the same points as the line test's, each axis converted once).
bool Sample_Blocks(const view_ray_cells& cells, float px, float py, float o) {
    int ca = 0, cb = 0, ra = 0, rb = 0;
    const bool va = Cell_Coordinate(px + o, map_startX, ca), vb = Cell_Coordinate(px - o, map_startX, cb);
    const bool wa = Cell_Coordinate(py + o, map_startY, ra), wb = Cell_Coordinate(py - o, map_startY, rb);
    auto at = [&](bool ok, int c, int r) { return ok && Cell_Index(c, r) >= 0 && cells.Blocks(c, r); };
    return at(va && wa, ca, ra) || at(vb && wa, cb, ra) || at(va && wb, ca, rb) || at(vb && wb, cb, rb);
}
// The same for a sample whose cells on the grid all lie in the view: a cell
// of the view off the grid holds no stop, and a cell outside the view is
// off the grid.
inline bool Sample_Blocks_In_View(view& w, float px, float py, float o) {
    int ca = 0, cb = 0, ra = 0, rb = 0;
    // All four written, whichever fails.
    const bool ok = (int(Cell_Coordinate(px + o, map_startX, ca)) & int(Cell_Coordinate(px - o, map_startX, cb)) &
                     int(Cell_Coordinate(py + o, map_startY, ra)) & int(Cell_Coordinate(py - o, map_startY, rb))) != 0;
    if (!ok) return false;  // so far off that no int holds it: off the grid
    const unsigned xa = ca - w.c0, xb = cb - w.c0, ya = ra - w.r0, yb = rb - w.r0;
    const unsigned side = w.side;
    const row_bits at_a = ya < side ? w.Stop_Row(ya) : 0, at_b = yb < side ? w.Stop_Row(yb) : 0;
    const row_bits columns = (xa < side ? row_bits(1) << xa : 0) | (xb < side ? row_bits(1) << xb : 0);
    return ((at_a | at_b) & columns) != 0;
}

// The walk ray of the line test, sample for sample, over the view; only the
// samples that can come near a stop are looked at.
bool View_Ray_Blocked(const view_ray_cells& cells, float x1, float y1, float x2, float y2, float o) {
    // Every sample lies within the rectangle of the two ends widened by one
    // step (a ray shorter than a step still takes one) and rounding far
    // below a cell: when that rectangle holds no stop, neither does a sample.
    constexpr float WIDER = RAY_STEP + 0.005f;
    if (Ray_Run_Clear(cells, x1, y1, x2, y2, o + WIDER)) return false;
    // So every sample point lies within o + WIDER of the segment between the
    // ends, on each axis: only a stop in that rectangle that comes that near
    // the segment can meet a sample, and only over the part of the segment
    // that passes it. Measured in cells from the map's corner (as cells are
    // found), where cell c spans [c, c + 1], and cell 0 also the cell's width
    // before it (the count truncates toward zero).
    const float dx = x1 - x2, dy = y1 - y2;
    const float ratio = std::sqrt(dx * dx + dy * dy) / RAY_STEP;
    int steps = Bounded_Steps(ratio, RAY_MAX_STEPS);
    if (steps < 1) steps = 1;
    // A ray of more than a few steps has every sample on the segment.
    const bool long_ray = steps > 4;
    constexpr int SPANS = 32;
    struct span {
        float t0, t1;
    } spans[SPANS];
    int crossing = 0;  // the first spans, of stops the segment itself crosses
    int span_count = -1;  // -1: not known, every sample is judged
    {
        int c0, r0, c1, r1;
        const float m = o + WIDER;
        if (World_Column_Row((x1 < x2 ? x1 : x2) - m, (y1 < y2 ? y1 : y2) - m, c0, r0) &&
            World_Column_Row((x1 < x2 ? x2 : x1) + m, (y1 < y2 ? y2 : y1) + m, c1, r1)) {
            c0 = c0 < 0 ? 0 : c0;
            r0 = r0 < 0 ? 0 : r0;
            c1 = c1 >= MAP_WIDTH ? MAP_WIDTH - 1 : c1;
            r1 = r1 >= MAP_HEIGHT ? MAP_HEIGHT - 1 : r1;
            if (c0 <= c1 && r0 <= r1 && cells.Viewed(c0, r0) && cells.Viewed(c1, r1)) {
                const float ax = (x1 + map_startX) * 10.0f, ay = (y1 + map_startY) * 10.0f;
                const float bx = (x2 + map_startX) * 10.0f, by = (y2 + map_startY) * 10.0f;
                // A long ray's sample points lie o from the segment (and a
                // thousandth of a cell more for rounding); a span's first and
                // last sample are widened by one more step.
                const float near = (long_ray ? o + 0.0001f : m) * 10.0f;
                view& w = cells.w;
                const row_bits columns = Low_Bits(c1 - c0 + 1) << (c0 - w.c0);
                span_count = 0;
                for (int r = r0; r <= r1 && span_count >= 0; ++r) {
                    row_bits stops = w.Stop_Row(r - w.r0) & columns;
                    const float lo_y = (r == 0 ? -1.0f : (float)r) - near, hi_y = (float)(r + 1) + near;
                    while (stops && span_count >= 0) {
                        const int c = __builtin_ctzll(stops) + w.c0;
                        stops &= stops - 1;
                        const float lo_x = (c == 0 ? -1.0f : (float)c) - near, hi_x = (float)(c + 1) + near;
                        float t0, t1, u0, u1;
                        if (!Segment_Meets_Box(ax, ay, bx, by, lo_x, lo_y, hi_x, hi_y, t0, t1)) continue;
                        if (span_count == SPANS) {
                            span_count = -1;
                            continue;
                        }
                        spans[span_count++] = {t0, t1};
                        // Stops the segment crosses are the likeliest to stop a sample: first.
                        if (Segment_Meets_Box(ax, ay, bx, by, lo_x + near, lo_y + near, hi_x - near, hi_y - near, u0,
                                              u1))
                            std::swap(spans[crossing++], spans[span_count - 1]);
                    }
                }
                if (span_count == 0) return false;
            }
        }
    }
    float a = std::atan2(y2 - y1, x2 - x1);
    float sx = std::cos(a) * RAY_STEP, sy = std::sin(a) * RAY_STEP;
    auto sample_blocks = [&](int k) { return Sample_Blocks(cells, Ray_Along(x1, sx, k), Ray_Along(y1, sy, k), o); };
    if (span_count > 0 && long_ray) {
        // Sample k lies k steps along the segment: a fraction k / ratio of it.
        for (int i = 0; i < span_count; ++i) {
            int k0 = (int)std::floor(spans[i].t0 * ratio) - 1, k1 = (int)std::ceil(spans[i].t1 * ratio) + 1;
            k0 = k0 < 1 ? 1 : k0;
            k1 = k1 > steps ? steps : k1;
            for (int k = k0; k <= k1; ++k)
                if (Sample_Blocks_In_View(cells.w, Ray_Along(x1, sx, k), Ray_Along(y1, sy, k), o)) return true;
        }
        return false;
    }
    // Otherwise a run of samples whose bounding rectangle holds no stop is
    // passed over, and a run whose rectangle holds one is halved until single
    // samples are judged. (The samples of a run move monotonically, so its
    // end samples bound the rest.)
    constexpr int RUN = 64;
    struct run {
        int k0, k1;
    } stack[16];
    for (int k0 = 1; k0 <= steps; k0 += RUN) {
        int depth = 0;
        stack[depth++] = {k0, k0 + RUN - 1 < steps ? k0 + RUN - 1 : steps};
        while (depth > 0) {
            const run r = stack[--depth];
            if (r.k0 == r.k1) {
                if (sample_blocks(r.k0)) return true;
                continue;
            }
            if (Ray_Run_Clear(cells, Ray_Along(x1, sx, r.k0), Ray_Along(y1, sy, r.k0), Ray_Along(x1, sx, r.k1),
                              Ray_Along(y1, sy, r.k1), o))
                continue;
            const int mid = r.k0 + (r.k1 - r.k0) / 2;
            stack[depth++] = {mid + 1, r.k1};
            stack[depth++] = {r.k0, mid};
        }
    }
    return false;
}

int Clean_Pathway(int count, int start_point, int loop) {
    if (!Path_Found || count <= 0) return count;
    if (count > RECORDED_MAX) count = RECORDED_MAX;
    // Rays from the search just made go over its view; otherwise over the grid.
    view& w = the_view;
    const ray_cells grid{true, Can_Swim(loop, true)};
    const bool viewed = w.loaded && w.start >= 0 && w.Map_Cell(w.start) == start_point;
    w.water_open = grid.water_open;
    w.stop_rows = 0;
    const view_ray_cells over_view{w, grid};
    auto blocked = [&](float x0, float y0, float x1, float y1) {
        return viewed ? View_Ray_Blocked(over_view, x0, y0, x1, y1, 0.005f)
                      : Ray_Blocked(grid, x0, y0, x1, y1, 0.005f);
    };
    float sight_x, sight_y;
    if (!Cell_Centre(start_point, sight_x, sight_y)) return count;
    // The centres of the chain's cells, each found once (from the view when
    // the chain is the one the search just made); and the view cell whose
    // centre each is, or -1.
    float centre_x[RECORDED_MAX], centre_y[RECORDED_MAX];
    bool centred[RECORDED_MAX];
    int at_view[RECORDED_MAX];
    const bool chain_viewed = viewed && chain_count == count;
    for (int i = 0; i < count; ++i) {
        at_view[i] = -1;
        if (chain_viewed) {
            const int column = w.c0 + view::X(chain_view[i]), row = w.r0 + view::Y(chain_view[i]);
            if (column < MAP_HEIGHT && w.Map_Cell(chain_view[i]) == recorded[i]) {
                centre_x[i] = Cell_Centre_X(column);
                centre_y[i] = Cell_Centre_Y(row);
                centred[i] = true;
                at_view[i] = chain_view[i];
                continue;
            }
        }
        centred[i] = Cell_Centre(recorded[i], centre_x[i], centre_y[i]);
    }
    int sight_at = viewed && w.c0 + view::X(w.start) < MAP_HEIGHT ? w.start : -1;
    // A ray between the centres of two view cells keeps its samples inside
    // the rectangle of the two cells (a sample strays at most a tenth of a
    // cell from the segment): when no stop lies there, the ray is clear.
    auto clear_between = [&](int a, int b) {
        int xa = view::X(a), xb = view::X(b), ya = view::Y(a), yb = view::Y(b);
        if (xa > xb) std::swap(xa, xb);
        if (ya > yb) std::swap(ya, yb);
        const row_bits columns = Low_Bits(xb - xa + 1) << xa;
        for (int y = ya; y <= yb; ++y)
            if (w.Stop_Row(y) & columns) return false;
        return true;
    };
    int cleaned[RECORDED_MAX];
    int n = 0, pos = 0;
    bool finished = false;
    const long passes = (long)count * count;
    for (long pass = 0; pass < passes && !finished; ++pass) {
        int candidate = 0;
        for (int i = pos; i < count; ++i) {
            int prev = i > 0 ? i - 1 : 0;
            candidate = prev;
            pos = prev;
            if (i == count - 1) finished = true;
            if (!centred[i]) break;
            if (sight_at >= 0 && at_view[i] >= 0 && clear_between(sight_at, at_view[i])) continue;
            if (blocked(sight_x, sight_y, centre_x[i], centre_y[i])) break;
        }
        cleaned[n++] = recorded[candidate];
        if (n >= count) finished = true;
        if (!centred[candidate]) break;
        sight_x = centre_x[candidate];
        sight_y = centre_y[candidate];
        sight_at = at_view[candidate];
    }
    std::memcpy(recorded, cleaned, sizeof(int) * n);
    w.loaded = false;
    return n;
}

bool Path_finder(int loop, int last_node, int goal_node) {
    if (!sprite || !Valid_Sprite(loop) || last_node < 0 || last_node >= MAP_MAX_TILES || goal_node < 0 ||
        goal_node >= MAP_MAX_TILES)
        return false;
    object& u = sprite[loop];
    col_type = Can_Swim(loop, false) ? CELL_WATER : CELL_FREE;
    limit_value = loop == ply_id ? 10 : 24;
    Path_Found = false;
    const char start_code = map_col[last_node], goal_code = map_col[goal_node];
    map_col[last_node] = CELL_START;
    map_col[goal_node] = CELL_GOAL;

    int count = ply_id != -1 ? Record_Pathway(false, last_node, goal_node, loop == ply_id) : 0;
    count = Reorder_Pathway(count, last_node, goal_node, false);
    count = Clean_Pathway(count, last_node, loop);

    map_col[last_node] = start_code;
    map_col[goal_node] = goal_code;

    if (Path_Found) {
        int n = count < WAYPOINTS ? count : WAYPOINTS;
        for (int i = 0; i < n; ++i) u.node_list[i] = recorded[i];
        u.node_count = n;
    }
    u.node_counter = 0;
    // A search that leaves no waypoint gives the unit no way.
    if (!Path_Found || count <= 0 || u.node_list[0] == -1) {
        Path_Found = false;
        u.node_list[0] = 0;
        u.node_count = -1;
    }
    Next_node(loop, false);
    return Path_Found;
}

bool Find_Path(int loop, float destX, float destY) {
    if (!sprite || !Valid_Sprite(loop)) return false;
    object& u = sprite[loop];
    const int now = TimerNow();
    const bool repeat = destX == -1 || destY == -1;
    float dest_x = destX, dest_y = destY;
    if (repeat) {
        dest_x = u.end_x;
        dest_y = u.end_y;
    } else {
        Cell_Centre(World_Cell_At(destX, destY), dest_x, dest_y);
    }

    if (u.ai_brain == brain_mode::BRAIN_MEDIC || u.bagging) return false;
    if (loop != ply_id && !(now > u.col_timer)) return false;
    if (ply_id != -1 && loop != ply_id) u.col_timer = now + 100 + Game_Rand() % 50;

    // The goal counts as free during the order (a unit may stand on it).
    const int goal = World_Cell_At(dest_x, dest_y);
    const char goal_code = goal >= 0 ? map_col[goal] : 0;
    if (goal >= 0) map_col[goal] = CELL_FREE;
    for (int& n : u.node_list) n = -1;
    u.node_counter = 0;
    u.node_count = -1;

    // The unit does not block its own line.
    const int own = Unit_Cell(loop);
    const char own_code = own >= 0 ? map_col[own] : 0;
    if (own >= 0) map_col[own] = CELL_FREE;
    float cx = u.w + u.box_width / 2, cy = u.z + u.box_height / 2;
    bool blocked = Shoot_Ray(loop, cx, cy, dest_x, dest_y, true, false);
    if (own >= 0) map_col[own] = own_code;

    // The search's first waypoint choice looks at this order's destination.
    const float old_end_x = u.end_x, old_end_y = u.end_y;
    u.end_x = dest_x;
    u.end_y = dest_y;
    bool found = false;
    if (!blocked) {
        u.mov_x = dest_x;
        u.mov_y = dest_y;
        if (loop == ply_id) u.col_timer = 0;
        found = true;
    } else {
        int target = goal;
        // Ordered to its own cell: the first free cell back toward the unit.
        if (target >= 0 && target == own) target = Get_Space(dest_x, dest_y, cx, cy);
        if (target >= 0 && own >= 0 && target != own) found = Path_finder(loop, own, target);
        u.col_timer = now + 800 + Game_Rand() % 250;
    }
    if (goal >= 0) map_col[goal] = goal_code;

    if (repeat) return found;
    if (!found) {
        u.end_x = old_end_x;
        u.end_y = old_end_y;
        ShotIdle(loop);
        return false;
    }
    u.anim_state = anim_mode::ANIM_STOP;
    u.special = 0;
    u.update = true;
    u.moving = true;
    u.turning = false;
    u.all_timer = now + 250;
    u.status = unit_status::STATUS_WALK;
    return true;
}
