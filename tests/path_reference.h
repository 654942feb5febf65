// The path search written out step by step on map_col itself, as slowly and
// plainly as its rules read: every sample of every ray, every list scanned
// from its start, temporary codes in the grid. The game's search must make
// the same decisions; tests run both on the same grids.
#pragma once

#include <cmath>
#include <vector>

#include "ai/ai_local.h"
#include "world/world.h"

namespace path_reference {

using namespace cell_code;

// Cells are numbered row by row with MAP_HEIGHT cells to a row, so cell r * MAP_HEIGHT + c has
// column c and row r.
inline int Col(int cell) { return cell % MAP_HEIGHT; }
inline int Row(int cell) { return cell / MAP_HEIGHT; }
// Straight-line distance in whole cells; for example, cells 3 columns and 4 rows apart are 5
// apart.
inline float Dist(int a, int b) {
    float dc = (float)(Col(a) - Col(b)), dr = (float)(Row(a) - Row(b));
    return std::sqrt(dc * dc + dr * dr);
}
// Negative indices, which Cell_Index gives off the grid, count as open rather than blocking.
inline bool Block(int cell) { return cell >= 0 && Blocks_Walking(map_col[cell]); }
// True when any of the eight cells touching this one blocks walking.
inline bool Wall_Around(int cell) {
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if ((dr || dc) && Block(Cell_Index(Col(cell) + dc, Row(cell) + dr))) return true;
    return false;
}
// Counts the blocking cells among the four side neighbours (bools add as 0 or 1), so the cell
// counts as a pocket when three or four sides are shut.
inline bool Pocket(int cell) {
    int c = Col(cell), r = Row(cell);
    return Block(Cell_Index(c, r - 1)) + Block(Cell_Index(c - 1, r)) + Block(Cell_Index(c + 1, r)) +
               Block(Cell_Index(c, r + 1)) >
           2;
}
// row - 1, column - 1, column + 1, row + 1; -1 off the grid.
inline std::vector<int> Around(int cell) {
    int c = Col(cell), r = Row(cell);
    return {Cell_Index(c, r - 1), Cell_Index(c - 1, r), Cell_Index(c + 1, r), Cell_Index(c, r + 1)};
}
// Square window of side 2 * half + 1 cells centred on centre.
inline bool In_Window(int cell, int centre, int half) {
    return std::abs(Col(cell) - Col(centre)) <= half && std::abs(Row(cell) - Row(centre)) <= half;
}

// Every sample point of the ray, tested: a walk ray (grey, not shooting) or a
// sight ray (not grey, shooting).
inline bool Ray(int loop, float x1, float y1, float x2, float y2, bool grey = true, bool shooting = false) {
    // Each sample is tested at four corners offset by o; a shooting ray uses half the offset, so
    // it is thinner than a walk ray.
    const float o = shooting ? 0.0025f : 0.005f;
    // Shots cross water; walkers cross it only when the sprite can swim.
    bool water_open = shooting || Can_Swim(loop, true);
    float a = std::atan2(y2 - y1, x2 - x1);
    float sx = std::cos(a) * 0.005f, sy = std::sin(a) * 0.005f;
    // One sample every 0.005 world units along the ray, capped at 16384; at least one sample is
    // taken, so a zero-length ray still tests the point one step past the start.
    int steps = Bounded_Steps(Node_Distance1(x1, y1, x2, y2) / 0.005f, 16384);
    if (steps < 1) steps = 1;
    for (int k = 1; k <= steps; ++k) {
        float px = x1 + sx * (float)k, py = y1 + sy * (float)k;
        const float ox[4] = {o, -o, o, -o}, oy[4] = {o, o, -o, -o};
        for (int q = 0; q < 4; ++q) {
            int cell = World_Cell_At(px + ox[q], py + oy[q]);
            if (cell < 0) continue;
            int code = map_col[cell];
            // A wall stops every ray; occupied and obstacle cells stop only grey rays, and water
            // stops only rays for which water is closed.
            if (code == CELL_WALL) return true;
            if (grey && (code == CELL_OCCUPIED || code == CELL_OBSTACLE)) return true;
            if (!water_open && Is_Water_Cell(cell)) return true;
        }
    }
    // False means every sample was clear.
    return false;
}

// State of one search; Walk, Trace_And_Chain and Clean must run in that order on the same grid,
// since each reads what the previous one left.
struct search {
    // type is the one extra cell code the unit may enter besides free and goal cells; half is the
    // half-width of the search window.
    int loop, start, goal, half, type;
    bool found = false;
    std::vector<int> recorded;               // listed walk cells, then the chain, then the waypoints
    std::vector<std::pair<int, char>> marked;  // every cell the walk marked, with its code
    // Segments of the traced path between junctions: {cost, start, end, index into trace, flag},
    // with end -2 for a segment reaching the start and -1 for a dead one.
    std::vector<sPath> seg;
    // Cells traced back from the goal, in order, shared by all segments.
    std::vector<int> trace;

    // Greedy walk from start: each step moves to the free side neighbour nearest the goal and
    // marks it walked, so it is never entered again. After touching a wall, the walk follows
    // walls, and branch remembers the cells where it had more than one choice.
    void Walk() {
        // Step budget: 100 steps for the player (half 10), 576 for others (half 24).
        int budget = half * half, current = start, count = 0;
        bool first_stuck = false, stuck = false;
        // Stack of branch cells; every entry starts as start, so the bottom of the stack is the
        // start.
        std::vector<int> branch(120, start);
        int top = 0;
        for (int step = 0; step < budget; ++step) {
            // first_stuck holds off wall-following for one step after a restart from a recorded
            // cell.
            if (!first_stuck && !stuck && Wall_Around(current)) {
                stuck = true;
                branch[top] = current;
            }
            int best = current, counted = 0;
            float closest = 10000;
            for (int n : Around(current)) {
                if (n < 0 || n == current || !In_Window(n, start, half)) continue;
                int code = map_col[n];
                // Walked cells have another code, so this line also keeps the walk from going back
                // over its own trail.
                if (code != CELL_FREE && code != CELL_GOAL && code != type) continue;
                // Pockets are dead ends and are skipped, except the goal itself.
                if (n != goal && Pocket(n)) continue;
                if (stuck) {
                    // While stuck, only neighbours that also touch a wall count, which keeps the
                    // walk hugging the wall.
                    if (!Wall_Around(n)) continue;
                    ++counted;
                }
                float d = Dist(n, goal);
                // Ties keep the earlier neighbour in Around order because the comparison is
                // strict.
                if (d < closest) closest = d, best = n;
            }
            // More than one wall-hugging option makes this cell a branch point; the cap keeps top
            // below 120.
            if (counted > 1 && top < 119) branch[++top] = current;
            // The goal is never marked walked; setting current to it sends this step into the
            // no-move case below, so the walk goes on from the latest branch.
            if (best == goal) {
                found = true;
                current = goal;
            }
            if (best == current) {
                // The dead end is the branch cell itself, so that branch is used up and popped.
                // The walk stops when the stack underflows or nothing has been recorded; otherwise
                // it restarts from the recorded cell with the lowest score.
                if (current == branch[top]) {
                    --top;
                    if (top < 0 || recorded.empty()) break;
                    float least = 0;
                    int pick = -1;
                    for (int c : recorded) {
                        // Score is distance to goal plus half the distance from start; a cell 6
                        // from the goal and 4 from the start scores 8.
                        float v = Dist(c, goal) + Dist(c, start) / 2;
                        if (pick < 0 || v < least) least = v, pick = c;
                    }
                    current = pick;
                    stuck = false;
                    first_stuck = true;
                } else {
                    // Back to the latest branch point to try its other side.
                    current = branch[top];
                    first_stuck = false;
                }
                continue;
            }
            first_stuck = false;
            current = best;
            // The cell's code is saved before marking, so the grid can be restored afterwards.
            marked.push_back({current, map_col[current]});
            map_col[current] = CELL_WALKED;
            // At most 499 walk cells are listed.
            if (count < 499) recorded.push_back(current), ++count;
        }
    }

    // Depth-first search over segments from the goal: js holds the junctions on the current route
    // and ss the segments taken. The cheapest chain ending at the start is kept, and every other
    // segment is marked dead.
    void Choose(int path_id) {
        std::vector<int> js{goal}, ss, best, closed;
        int best_cost = 10000, prior = -1, last_taken = -1, first_count = 0, total_choice = 0;
        std::vector<int> firsts;
        bool looking = true;
        auto on = [](const std::vector<int>& v, int x) {
            for (int e : v)
                if (e == x) return true;
            return false;
        };
        // Iteration cap; for example, 4 segments (path_id 3) allow 10 iterations.
        for (long it = 0; it < (long)path_id * path_id + 1; ++it) {
            int J = js.back();
            int choice = 0;
            // choice counts the live segments at J other than the one just used; values above 4
            // count as 4.
            for (int s = 0; s <= path_id; ++s)
                if (s != prior && (seg[s].start == J || seg[s].end == J) && seg[s].start != -1 && seg[s].end != -1)
                    ++choice;
            if (choice > 4) choice = 4;
            int taken = -1;
            for (int s = 0; s <= path_id && taken < 0; ++s) {
                if (s == prior || !(seg[s].start == J || seg[s].end == J) || seg[s].start == -1 || seg[s].end == -1)
                    continue;
                // Segments already closed, or already tried as a first branch, are skipped.
                if (on(closed, s) || on(firsts, s)) continue;
                int far = seg[s].start == J ? seg[s].end : seg[s].start;
                // A segment leading back to a junction already on the route would make a loop, so
                // it is closed.
                if (on(js, far)) {
                    closed.push_back(s);
                    continue;
                }
                // A segment that reaches the start completes a chain: its cost is the sum over ss,
                // and it replaces best only when strictly cheaper. The segment is popped again, so
                // the route stays at J.
                if (seg[s].end == -2) {
                    ss.push_back(s);
                    closed.push_back(s);
                    int cost = 0;
                    for (int x : ss) cost += seg[x].cost;
                    if (cost < best_cost) best = ss, best_cost = cost;
                    ss.pop_back();
                } else {
                    js.push_back(far);
                    ss.push_back(s);
                }
                taken = last_taken = prior = s;
            }
            // At the first junction with a real choice, the segment just taken is remembered as a
            // first branch, so a later restart skips it. The search stops once the restarts
            // outnumber the choices there.
            if (choice > 1 && looking) {
                if (firsts.size() < 4) firsts.push_back(last_taken);
                looking = false;
                ++first_count;
                total_choice = choice;
                if (first_count > total_choice) break;
            }
            // Nothing usable here: step back. When the route is empty, start over from the goal
            // with closed cleared, while firsts still blocks the branches already tried.
            if (taken < 0) {
                js.pop_back();
                if (!ss.empty()) ss.pop_back();
                if (js.empty()) {
                    js = {goal};
                    closed.clear();
                    prior = -1;
                    looking = true;
                }
            }
        }
        // Every segment outside the best chain gets start and end -1.
        for (int s = 0; s <= path_id; ++s)
            if (!on(best, s)) seg[s].start = seg[s].end = -1;
    }

    // Follows walked cells from the goal toward the start, splitting the trace into segments at
    // forks. It then restores the grid, picks segments with Choose, and links the kept cells into
    // a chain from the start in recorded; returns the chain length, or 0 when no kept segment
    // reaches the start.
    int Trace_And_Chain(int count) {
        seg.assign(120, sPath{0, -1, -1, 0, false});
        int segment = 0;
        seg[0].start = goal;
        bool recording = true;
        std::vector<int> junctions{goal};
        auto is_junction = [&](int c) {
            for (int j : junctions)
                if (j == c) return true;
            return false;
        };
        if (found) {
            int current = goal;
            for (int step = 0; step < half * half; ++step) {
                int best = -1, counted = 0;
                float closest = 100000;
                for (int n : Around(current)) {
                    if (n < 0 || n == current || !In_Window(n, goal, half) || !In_Window(n, start, half)) continue;
                    // Only walked cells and the start qualify; traced cells and junctions get
                    // other codes, so they are not followed again.
                    if (map_col[n] != CELL_WALKED && map_col[n] != CELL_START) continue;
                    ++counted;
                    if (Dist(n, start) < closest) closest = Dist(n, start), best = n;
                }
                // More than one way on from a cell not yet known as a junction ends the current
                // segment there and makes it a junction.
                if (best >= 0 && best != start && counted > 1 && !is_junction(current)) {
                    seg[segment].end = current;
                    if (junctions.size() < 120) junctions.push_back(current);
                    recording = false;
                }
                // Reaching the start closes the segment with -2; tracing resumes from the latest
                // junction.
                if (best == start) {
                    seg[segment].end = -2;
                    recording = false;
                    current = junctions.back();
                    continue;
                }
                // Dead end: a used-up junction is dropped, and tracing stops when none are left.
                // Otherwise the segment ends at a junction directly left or right of the cell (not
                // its own start), or -1 when there is none.
                if (best < 0) {
                    recording = false;
                    if (is_junction(current)) {
                        for (size_t i = 0; i < junctions.size(); ++i)
                            if (junctions[i] == current) {
                                junctions.erase(junctions.begin() + i);
                                break;
                            }
                        if (junctions.empty()) break;
                    } else {
                        int end = -1;
                        for (int j : junctions)
                            if ((j == Cell_Index(Col(current) - 1, Row(current)) ||
                                 j == Cell_Index(Col(current) + 1, Row(current))) &&
                                j != seg[segment].start)
                                end = j;
                        seg[segment].end = end;
                    }
                    current = junctions.back();
                    continue;
                }
                // After a break, a new segment begins at the current cell, indexing the next trace
                // entry.
                if (!recording && segment < 119) seg[++segment] = {0, current, -1, (int)trace.size(), false};
                // Past count entries, the last entry is overwritten while the cost still rises.
                if ((int)trace.size() < count) trace.push_back(best);
                else if (count > 0) trace.back() = best;
                ++seg[segment].cost;
                recording = true;
                map_col[best] = CELL_TRACED;
                for (int j : junctions)
                    if (map_col[j] != CELL_START) map_col[j] = CELL_JUNCTION;
                current = best;
            }
        }
        // Restoring in reverse leaves each cell with the first code it had.
        for (auto it = marked.rbegin(); it != marked.rend(); ++it) map_col[it->first] = it->second;
        if (found && segment >= 1) Choose(segment);
        std::vector<int> kept;
        for (int s = 0; s <= segment; ++s) {
            // A lone segment is kept even without valid ends.
            if (segment > 0 && (seg[s].start == -1 || seg[s].end == -1)) continue;
            for (int i = seg[s].index; i < seg[s].index + seg[s].cost && i < (int)trace.size() && (int)kept.size() < count;
                 ++i)
                kept.push_back(trace[i]);
        }
        map_col[start] = CELL_START;
        map_col[goal] = CELL_GOAL;
        recorded.clear();
        // Found only when a segment left standing ends at the unit.
        bool reaches = false;
        for (int s = 0; s <= segment; ++s)
            if (seg[s].start != -1 && seg[s].end == -2) reaches = true;
        if (!reaches) found = false;
        if (!found) return 0;
        // Side neighbours only; a left or right neighbour must share the row, so cells at the two
        // ends of a row do not link.
        auto beside = [](int a, int b) {
            return a == b - MAP_HEIGHT || a == b + MAP_HEIGHT || (Row(a) == Row(b) && (a == b - 1 || a == b + 1));
        };
        int current = start;
        // Each try steps to a kept cell beside the current one that is not among the last four
        // recorded, so the chain cannot bounce back and forth; at most twice the kept count of
        // tries and 500 cells.
        for (size_t it = 0; it < 2 * kept.size() && recorded.size() < 500; ++it) {
            auto recent = [&](int c) {
                for (size_t k = recorded.size() >= 4 ? recorded.size() - 4 : 0; k < recorded.size(); ++k)
                    if (recorded[k] == c) return true;
                return false;
            };
            int next = -1;
            for (int c : kept)
                if (beside(c, current) && !recent(c)) {
                    next = c;
                    break;
                }
            // Otherwise the first trace entries are scanned, and the last match wins.
            for (size_t i = 0; next < 0 && i < kept.size() && i < trace.size(); ++i)
                if (beside(trace[i], current) && !recent(trace[i])) next = trace[i];
            if (next < 0) continue;
            recorded.push_back(next);
            current = next;
        }
        return (int)recorded.size();
    }

    // Waypoints from the chain: from each waypoint, the walk ray is extended along the chain until
    // it is blocked, and the cell before the blocked one becomes the next waypoint. For example,
    // if the ray to recorded[3] is the first one blocked, recorded[2] is taken and the scan
    // resumes there.
    void Clean() {
        int count = (int)recorded.size();
        if (!found || count == 0) return;
        std::vector<int> cleaned;
        float sx, sy;
        Cell_Centre(start, sx, sy);
        int pos = 0;
        bool finished = false;
        for (long pass = 0; pass < (long)count * count && !finished; ++pass) {
            int candidate = recorded[0];
            for (int i = pos; i < count; ++i) {
                candidate = recorded[i > 0 ? i - 1 : 0];
                pos = i > 0 ? i - 1 : 0;
                if (i == count - 1) finished = true;
                float x, y;
                Cell_Centre(recorded[i], x, y);
                if (Ray(loop, sx, sy, x, y)) break;
            }
            cleaned.push_back(candidate);
            // The number of waypoints never exceeds the chain length.
            if ((int)cleaned.size() >= count) finished = true;
            Cell_Centre(candidate, sx, sy);
        }
        recorded = cleaned;
    }
};

// The search from cell start to cell goal for sprite loop, grid untouched
// when it returns: whether it found a way to the goal, and its waypoints.
inline bool Find(int loop, int start, int goal, std::vector<int>& waypoints) {
    search s;
    s.loop = loop;
    s.start = start;
    s.goal = goal;
    // The player searches a 21-cell window and other sprites a 49-cell one.
    s.half = loop == ply_id ? 10 : 24;
    s.type = Can_Swim(loop, false) ? CELL_WATER : CELL_FREE;
    // Start and goal are stamped with their own codes for the search and restored afterwards.
    char start_code = map_col[start], goal_code = map_col[goal];
    map_col[start] = CELL_START;
    map_col[goal] = CELL_GOAL;
    // With no player, no walk runs, recorded stays empty, and the search reports no way.
    if (ply_id != -1) s.Walk();
    int count = (int)s.recorded.size();
    s.Trace_And_Chain(count);
    s.Clean();
    map_col[start] = start_code;
    map_col[goal] = goal_code;
    waypoints.clear();
    // At most 100 waypoints are returned.
    for (size_t i = 0; i < s.recorded.size() && i < 100; ++i) waypoints.push_back(s.recorded[i]);
    // Without a waypoint the unit has no way.
    return s.found && !waypoints.empty();
}

}  // namespace path_reference
