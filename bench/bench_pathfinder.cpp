// The grid pathfinder per query, beside a plain A* (binary heap, the same
// grid, the same four-neighbour moves, the same window of +-24 cells): on
// open ground with wall bars, on 30% random walls and in mazes, with queries
// whose straight line is blocked (so both must search). Then a noise: one
// pass in which many units are ordered to the same point. Prints median,
// 99th percentile and worst per query, and the machine's core count.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <queue>
#include <random>
#include <vector>

#include "ai/ai_local.h"
#include "tests/grid_fixture.h"
#include "tests/test_support.h"

using namespace grid_fixture;
using clock_type = std::chrono::steady_clock;

namespace {

// A* over the same cells the walk may enter (free, or the unit's extra
// code), inside the window around the start; true when the goal is reached.
struct astar {
    std::vector<int> g, parent;
    std::vector<unsigned> seen;
    unsigned stamp = 0;
    astar() : g(MAP_MAX_TILES), parent(MAP_MAX_TILES), seen(MAP_MAX_TILES, 0) {}
    int length = 0;
    bool Search(int start, int goal, int half) {
        ++stamp;
        int sc = start % SIDE, sr = start / SIDE, gc = goal % SIDE, gr = goal / SIDE;
        int c0 = std::max(0, sc - half), c1 = std::min(SIDE - 1, sc + half);
        int r0 = std::max(0, sr - half), r1 = std::min(SIDE - 1, sr + half);
        using node = std::pair<int, int>;  // (f, cell)
        std::priority_queue<node, std::vector<node>, std::greater<node>> open;
        g[start] = 0;
        seen[start] = stamp;
        open.push({std::abs(sc - gc) + std::abs(sr - gr), start});
        while (!open.empty()) {
            auto [f, cell] = open.top();
            open.pop();
            int c = cell % SIDE, r = cell / SIDE;
            if (f - (std::abs(c - gc) + std::abs(r - gr)) > g[cell]) continue;  // a stale entry
            if (cell == goal) {
                length = g[cell];
                return true;
            }
            const int nc[4] = {c, c - 1, c + 1, c}, nr[4] = {r - 1, r, r, r + 1};
            for (int k = 0; k < 4; ++k) {
                if (nc[k] < c0 || nc[k] > c1 || nr[k] < r0 || nr[k] > r1) continue;
                int n = nr[k] * SIDE + nc[k];
                char code = map_col[n];
                if (n != goal && code != cell_code::CELL_FREE && code != col_type) continue;
                int ng = g[cell] + 1;
                if (seen[n] == stamp && g[n] <= ng) continue;
                seen[n] = stamp;
                g[n] = ng;
                parent[n] = cell;
                open.push({ng + std::abs(nc[k] - gc) + std::abs(nr[k] - gr), n});
            }
        }
        return false;
    }
};

struct stats {
    std::vector<double> us;
    double worst_least = 0;
    int found = 0;
    void Add(double first, double least, bool ok) {
        us.push_back(first);
        worst_least = std::max(worst_least, least);
        found += ok;
    }
    double At(double q) {
        std::sort(us.begin(), us.end());
        return us.empty() ? 0 : us[std::min(us.size() - 1, (size_t)(q * (us.size() - 1) + 0.5))];
    }
};

double Micro(clock_type::time_point a, clock_type::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

void Make(int kind, std::mt19937& rng) {
    Walk_Scene();
    if (kind == 1) Random_Walls(rng, 0.3);
    if (kind == 2) Maze(rng);
    if (kind == 0) {
        std::uniform_int_distribution<int> at(2, SIDE - 12);
        for (int k = 0; k < 60; ++k) {
            int c = at(rng), r = at(rng);
            for (int s = 0; s < 10; ++s) map_col[k % 2 ? Cell(c + s, r) : Cell(c, r + s)] = cell_code::CELL_OBSTACLE;
        }
    }
}

int Free_Near(std::mt19937& rng, int c, int r, int reach) {
    std::uniform_int_distribution<int> d(-reach, reach);
    for (int t = 0; t < 1000; ++t) {
        int cc = c + d(rng), rr = r + d(rng);
        if (cc >= 0 && rr >= 0 && cc < SIDE && rr < SIDE && map_col[Cell(cc, rr)] == cell_code::CELL_FREE)
            return Cell(cc, rr);
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    // An argument names the one grid kind to run (for profiling): open, walls or maze.
    const char* only = argc > 1 ? argv[1] : nullptr;
    if (!Allocate_Objects()) return 1;
    test_support::Fake_Clock fake(1);
    std::printf("cores: %ld\n", sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("pathfinder per query, 150 x 150 grid, window +-24 cells, walk budget 576 steps\n");
    std::printf("(median, p99 and worst of one pass over the queries; worst own: the largest of each\n"
                " query's lesser time in two passes, without the shared machine's interruptions)\n");
    std::printf("%-10s %7s | %8s %8s %9s %9s %5s | %8s %8s %9s %9s %5s\n", "grid", "queries", "median", "p99",
                "worst", "worst own", "found", "A* med", "A* p99", "A* worst", "worst own", "found");

    const char* names[3] = {"open+bars", "30% walls", "maze"};
    astar reference;
    const char* keys[3] = {"open", "walls", "maze"};
    for (int kind = 0; kind < 3; ++kind) {
        if (only && std::strcmp(only, keys[kind]) != 0) continue;
        stats part, ref;
        for (int map = 0; map < 20; ++map) {
            std::mt19937 rng(77 + 1000 * kind + map);
            Make(kind, rng);
            no_sprites = 0;
            Place_Unit(148, 148, unit_type::GUNNER, 1);
            // The queries of this map: start and goal within the window, the
            // straight line blocked (both searches must search).
            struct query {
                int start, goal;
                double part[2], ref[2];
                bool part_found, ref_found;
            };
            std::vector<query> queries;
            for (int q = 0; q < 250; ++q) {
                int start = Free_Near(rng, 75, 75, 60);
                if (start < 0) continue;
                int goal = Free_Near(rng, start % SIDE, start / SIDE, 24);
                if (goal < 0 || goal == start) continue;
                float gx, gy, sx, sy;
                Cell_Centre(goal, gx, gy);
                Cell_Centre(start, sx, sy);
                if (Shoot_Ray(-1, sx, sy, gx, gy, true, false)) queries.push_back({start, goal, {}, {}, false, false});
            }
            // Two passes over them: the first measures; a query's own cost is
            // the lesser of its two times (the shared machine interrupts a run
            // now and then, rarely the same query twice).
            for (int pass = -1; pass < 2; ++pass)  // pass -1 warms the caches
                for (query& q : queries) {
                    int u = Place_Unit(q.start % SIDE, q.start / SIDE);
                    float gx, gy;
                    Cell_Centre(q.goal, gx, gy);
                    Clock_Fake_Advance(2000);  // past the unit's search throttle
                    auto t0 = clock_type::now();
                    bool ok = Find_Path(u, gx, gy) && sprite[u].node_count > 0;
                    auto t1 = clock_type::now();
                    col_type = cell_code::CELL_FREE;
                    auto t2 = clock_type::now();
                    bool ref_ok = reference.Search(q.start, q.goal, 24);
                    auto t3 = clock_type::now();
                    if (pass >= 0) {
                        q.part[pass] = Micro(t0, t1), q.ref[pass] = Micro(t2, t3);
                        q.part_found = ok, q.ref_found = ref_ok;
                    }
                    map_col[q.start] = cell_code::CELL_FREE;
                    --no_sprites;
                }
            for (const query& q : queries) {
                part.Add(q.part[0], std::min(q.part[0], q.part[1]), q.part_found);
                ref.Add(q.ref[0], std::min(q.ref[0], q.ref[1]), q.ref_found);
            }
        }
        size_t n = part.us.size();
        double pm = part.At(0.5), pp = part.At(0.99), pw = part.At(1.0);
        double am = ref.At(0.5), ap = ref.At(0.99), aw = ref.At(1.0);
        std::printf("%-10s %7zu | %6.2fus %6.2fus %7.1fus %7.1fus %4.0f%% | %6.2fus %6.2fus %7.1fus %7.1fus %4.0f%%\n",
                    names[kind], n, pm, pp, pw, part.worst_least, 100.0 * part.found / n, am, ap, aw, ref.worst_least,
                    100.0 * ref.found / n);
    }

    // A noise: every unit that hears it is ordered to the same point in one pass.
    if (only) {
        Free_Objects();
        return 0;
    }
    std::printf("\nnoise: units ordered to one point in the same pass (30%% walls)\n");
    std::printf("%8s %12s %12s %14s\n", "units", "median pass", "worst pass", "per order");
    for (int units : {25, 100, 400}) {
        std::vector<double> passes;
        double per = 0;
        for (int round = 0; round < 20; ++round) {
            std::mt19937 rng(5000 + round);
            Make(1, rng);
            no_sprites = 0;
            Place_Unit(148, 148, unit_type::GUNNER, 1);
            int noise = Free_Near(rng, 75, 75, 5);
            std::vector<int> list;
            for (int k = 0; k < units; ++k) {
                int c = Free_Near(rng, noise % SIDE, noise / SIDE, 30);
                if (c >= 0) list.push_back(Place_Unit(c % SIDE, c / SIDE));
            }
            Clock_Fake_Advance(2000);
            float nx, ny;
            Cell_Centre(noise, nx, ny);
            auto t0 = clock_type::now();
            for (int u : list) Find_Path(u, nx, ny);
            auto t1 = clock_type::now();
            passes.push_back(Micro(t0, t1));
            per += Micro(t0, t1) / list.size();
        }
        std::sort(passes.begin(), passes.end());
        std::printf("%8d %10.1fus %10.1fus %12.2fus\n", units, passes[passes.size() / 2], passes.back(),
                    per / passes.size());
    }
    Free_Objects();
    return 0;
}
