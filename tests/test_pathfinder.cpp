// The grid pathfinder: properties over random, walled and maze grids (the
// grid comes back exactly, waypoints are walkable and each sees the next,
// goals beyond the window are never found by a search), and the rules of
// the order on small fixtures.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "ai/ai_local.h"
#include "game/game.h"
#include "player/player.h"
#include "tests/grid_fixture.h"
#include "tests/grid_test.h"
#include "tests/path_reference.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace grid_fixture;
using namespace cell_code;

class PathTest : public Grid_Test {
  protected:
    PathTest() : Grid_Test(1) {}
    void SetUp() override {
        Grid_Test::SetUp();
        // The search runs only while a player exists; he stands far away.
        player = Place_Unit(148, 148, unit_type::GUNNER, 1);
        Clock_Fake_Advance(10000);
    }
    int player = -1;

    struct grid_copy {
        std::vector<char> col;
        std::vector<int> tile;
        grid_copy() : col(map_col, map_col + MAP_MAX_TILES), tile(tiles, tiles + MAP_MAX_TILES) {}
        int First_Difference() const {
            for (int i = 0; i < MAP_MAX_TILES; ++i)
                if (col[i] != map_col[i] || tile[i] != tiles[i]) return i;
            return -1;
        }
    };

    // A free cell at random within `reach` cells of (column, row) along each axis.
    static int Free_Cell_Near(std::mt19937& rng, int column, int row, int reach) {
        std::uniform_int_distribution<int> d(-reach, reach);
        for (int tries = 0; tries < 1000; ++tries) {
            int c = column + d(rng), r = row + d(rng);
            if (c < 0 || r < 0 || c >= SIDE || r >= SIDE) continue;
            if (map_col[Cell(c, r)] == CELL_FREE) return Cell(c, r);
        }
        return -1;
    }

    // Each waypoint is walkable for the unit and seen from the one before
    // (the first from the unit's cell), with the unit's and the goal's cells
    // open as they are during the search.
    void Expect_Waypoints_Connect(int u, int goal) {
        const object& o = sprite[u];
        ASSERT_GT(o.node_count, 0);
        ASSERT_LE(o.node_count, MAX_NODE_LIST);
        int own = Unit_Cell(u);
        char own_code = map_col[own], goal_code = map_col[goal];
        map_col[own] = CELL_START;
        map_col[goal] = CELL_GOAL;
        int from = own;
        for (int k = 0; k < o.node_count; ++k) {
            int w = o.node_list[k];
            ASSERT_GE(w, 0);
            ASSERT_LT(w, MAP_MAX_TILES);
            EXPECT_TRUE(map_col[w] == CELL_FREE || map_col[w] == col_type) << "waypoint " << k;
            float x0, y0, x1, y1;
            Cell_Centre(from, x0, y0);
            Cell_Centre(w, x1, y1);
            EXPECT_FALSE(Shoot_Ray(u, x0, y0, x1, y1, true, false)) << "waypoint " << k << " hidden";
            from = w;
        }
        map_col[own] = own_code;
        map_col[goal] = goal_code;
    }

    void Remove_Unit(int u) {
        int own = Unit_Cell(u);
        if (own >= 0) map_col[own] = CELL_FREE;
        --no_sprites;
    }
};

enum grid_kind { OPEN, WALLS, MAZE };

void Make_Grid(grid_kind kind, std::mt19937& rng) {
    Walk_Scene();
    if (kind == WALLS) Random_Walls(rng, 0.3);
    if (kind == MAZE) Maze(rng);
    if (kind == OPEN) {
        // Open ground with a few wall bars, so that some lines are blocked.
        std::uniform_int_distribution<int> at(2, SIDE - 12);
        for (int k = 0; k < 60; ++k) {
            int c = at(rng), r = at(rng);
            bool across = k % 2;
            for (int s = 0; s < 10; ++s) map_col[across ? Cell(c + s, r) : Cell(c, r + s)] = CELL_OBSTACLE;
        }
    }
}

TEST_F(PathTest, GridComesBackExactlyAndEveryOrderGivenHasAWay) {
    int searched = 0, found = 0;
    for (int seed = 0; seed < 240; ++seed) {
        std::mt19937 rng(seed);
        grid_kind kind = (grid_kind)(seed % 3);
        Make_Grid(kind, rng);
        int start = Free_Cell_Near(rng, 75, 75, 60);
        if (start < 0) continue;
        int goal = Free_Cell_Near(rng, start % SIDE, start / SIDE, 24);
        if (goal < 0 || goal == start) continue;
        int u = Place_Unit(start % SIDE, start / SIDE);
        object& o = sprite[u];
        o.end_x = o.mov_x = Centre_X(1);  // an earlier order's, far away
        o.end_y = o.mov_y = Centre_Y(1);
        // Some goals hold a unit: the order treats them as free.
        if (seed % 5 == 0) map_col[goal] = CELL_OCCUPIED;
        const grid_copy before;
        float gx, gy;
        Cell_Centre(goal, gx, gy);
        bool ok = Find_Path(u, gx, gy);
        EXPECT_EQ(before.First_Difference(), -1) << "seed " << seed;
        // A blocked line throttles the unit longer: a search ran.
        const bool search = o.col_timer >= TimerNow() + 800;
        searched += search;
        if (ok) {
            EXPECT_FLOAT_EQ(o.end_x, gx) << "seed " << seed;
            EXPECT_FLOAT_EQ(o.end_y, gy) << "seed " << seed;
            EXPECT_EQ(o.status, unit_status::STATUS_WALK) << "seed " << seed;
            EXPECT_TRUE(o.moving) << "seed " << seed;
            if (search) {
                // A searched way is waypoints, the first of them the move target.
                ++found;
                Expect_Waypoints_Connect(u, goal);
                float x, y;
                Cell_Centre(o.node_list[0], x, y);
                EXPECT_FLOAT_EQ(o.mov_x, x) << "seed " << seed;
                EXPECT_FLOAT_EQ(o.mov_y, y) << "seed " << seed;
            } else {
                EXPECT_EQ(o.node_count, -1) << "seed " << seed;
                EXPECT_FLOAT_EQ(o.mov_x, gx) << "seed " << seed;
                EXPECT_FLOAT_EQ(o.mov_y, gy) << "seed " << seed;
            }
        } else {
            EXPECT_TRUE(search) << "seed " << seed;
            EXPECT_EQ(o.node_count, -1) << "seed " << seed;
            EXPECT_EQ(o.status, unit_status::STATUS_IDLE) << "seed " << seed;
            EXPECT_FALSE(o.moving) << "seed " << seed;
            EXPECT_FLOAT_EQ(o.end_x, Centre_X(1)) << "seed " << seed;
        }
        Remove_Unit(u);
        if (::testing::Test::HasFailure()) break;
    }
    // The sample must hold real searches, most of them successful.
    EXPECT_GT(searched, 100);
    EXPECT_GT(found, 60);
}

TEST_F(PathTest, GoalsBeyondTheWindowAreNeverFoundBySearch) {
    for (int seed = 0; seed < 90; ++seed) {
        std::mt19937 rng(1000 + seed);
        Make_Grid((grid_kind)(seed % 3), rng);
        int start = Free_Cell_Near(rng, 75, 75, 40);
        if (start < 0) continue;
        int sc = start % SIDE, sr = start / SIDE;
        // 25 to 35 cells off along one axis (11 to 15 for the player).
        bool as_player = seed % 4 == 0;
        int lo = as_player ? 11 : 25, hi = as_player ? 15 : 35;
        std::uniform_int_distribution<int> off(lo, hi), side(0, 1), other(-lo + 1, lo - 1);
        int dc = off(rng) * (side(rng) ? 1 : -1), dr = other(rng);
        if (seed % 2) std::swap(dc, dr);
        int gc = sc + dc, gr = sr + dr;
        if (gc < 0 || gr < 0 || gc >= SIDE || gr >= SIDE || map_col[Cell(gc, gr)] != CELL_FREE) continue;
        int u = as_player ? player : Place_Unit(sc, sr);
        if (as_player) {
            object& p = sprite[player];
            float dx = Centre_X(sc) - Centre_Of_X(p), dy = Centre_Y(sr) - Centre_Of_Y(p);
            p.x += dx, p.w += dx, p.y += dy, p.z += dy;
        }
        const grid_copy before;
        bool ok = Find_Path(u, Centre_X(gc), Centre_Y(gr));
        EXPECT_EQ(before.First_Difference(), -1) << "seed " << seed;
        if (ok) {
            // Only a clear straight line reaches it.
            EXPECT_EQ(sprite[u].node_count, -1) << "seed " << seed;
            EXPECT_FLOAT_EQ(sprite[u].mov_x, Centre_X(gc));
            EXPECT_FLOAT_EQ(sprite[u].mov_y, Centre_Y(gr));
        }
        if (!as_player) Remove_Unit(u);
        Clock_Fake_Advance(2000);
    }
}

// A free cell within `band` cells of the map's edges on one corner's sides:
// along either edge or in the corner itself.
int Free_Cell_By_Edge(std::mt19937& rng, bool right, bool top, int band) {
    std::uniform_int_distribution<int> in_band(0, band - 1), along(0, SIDE / 2 - 1), which(0, 2);
    for (int tries = 0; tries < 1000; ++tries) {
        int c = along(rng), r = along(rng), w = which(rng);
        if (w != 1) c = in_band(rng);
        if (w != 0) r = in_band(rng);
        if (right) c = SIDE - 1 - c;
        if (top) r = SIDE - 1 - r;
        if (map_col[Cell(c, r)] == CELL_FREE) return Cell(c, r);
    }
    return -1;
}

// The game's search (a bit per cell in a scratch view of the window, walks
// cut short once they would only repeat a step, rays that pass over samples
// no stop comes near) makes every decision the plain step-by-step search
// makes: same result, same waypoints. Half the
// starts lie by the map's edges and corners, where the window is cut short.
TEST_F(PathTest, SameWaypointsAsThePlainSearch) {
    int compared = 0, found = 0, compared_at_edge = 0, found_at_edge = 0;
    for (int seed = 0; seed < 600; ++seed) {
        std::mt19937 rng(5000 + seed);
        Make_Grid((grid_kind)(seed % 3), rng);
        const bool at_edge = seed >= 300;
        const bool right = seed / 3 % 2, top = seed / 6 % 2;
        // Some grids have a lake the player may swim; some searches are his.
        bool lake = seed % 4 == 1;
        int lake_c = at_edge ? (right ? SIDE - 30 : 4) : 60, lake_r = at_edge ? (top ? SIDE - 30 : 4) : 60;
        if (lake)
            for (int r = lake_r; r < lake_r + 26; ++r)
                for (int c = lake_c; c < lake_c + 26; ++c) {
                    tiles[Cell(c, r)] = tile_id::TILE_WATER_FIRST + (c + r) % 4;
                    map_col[Cell(c, r)] = CELL_WATER;
                }
        has_water = seed % 8 == 1;
        int start = at_edge ? Free_Cell_By_Edge(rng, right, top, 4) : Free_Cell_Near(rng, 75, 75, 40);
        if (start < 0) continue;
        int goal = Free_Cell_Near(rng, start % SIDE, start / SIDE, seed % 10 == 0 ? 30 : 24);
        if (goal < 0 || goal == start) continue;
        bool as_player = seed % 6 == 0 || lake;
        int u = player;
        if (as_player) {
            object& p = sprite[player];
            float dx = Centre_X(start % SIDE) - Centre_Of_X(p), dy = Centre_Y(start / SIDE) - Centre_Of_Y(p);
            p.x += dx, p.w += dx, p.y += dy, p.z += dy;
        } else {
            u = Place_Unit(start % SIDE, start / SIDE);
        }
        const grid_copy before;
        std::vector<int> expected;
        bool expected_found = path_reference::Find(u, start, goal, expected);
        ASSERT_EQ(before.First_Difference(), -1) << "seed " << seed;
        for (int& n : sprite[u].node_list) n = -1;  // as every order starts
        bool got = Path_finder(u, start, goal);
        EXPECT_EQ(before.First_Difference(), -1) << "seed " << seed;
        EXPECT_EQ(got, expected_found) << "seed " << seed;
        const object& o = sprite[u];
        if (got) {
            ++found;
            found_at_edge += at_edge;
            ASSERT_EQ(o.node_count, (int)expected.size()) << "seed " << seed;
            for (int k = 0; k < o.node_count; ++k) EXPECT_EQ(o.node_list[k], expected[k]) << "seed " << seed;
        } else {
            EXPECT_EQ(o.node_count, -1) << "seed " << seed;
        }
        ++compared;
        compared_at_edge += at_edge;
        if (!as_player) Remove_Unit(u);
        has_water = false;
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(compared, 500);
    EXPECT_GT(found, 200);
    EXPECT_GT(compared_at_edge, 250);
    EXPECT_GT(found_at_edge, 100);
}

// The shortening right after a search draws its rays over the search's view
// of the window, passing over the samples that no stop comes near: it must
// judge every ray as the plain line test does. Random lists of cells in the
// window (blocked ones too), on grids from sparse to dense, with deep water
// for swimmers and non-swimmers.
TEST_F(PathTest, ShorteningOverTheSearchsViewMatchesThePlainOne) {
    int compared = 0, shortened = 0;
    for (int seed = 0; seed < 240; ++seed) {
        std::mt19937 rng(9000 + seed);
        const int kind = seed % 4;
        if (kind < 3) {
            Make_Grid((grid_kind)kind, rng);
        } else {
            Walk_Scene();
            Random_Walls(rng, 0.08);
        }
        const bool lake = seed % 3 == 1;
        if (lake)
            for (int r = 62; r < 80; ++r)
                for (int c = 66; c < 84; ++c) {
                    tiles[Cell(c, r)] = tile_id::TILE_WATER_FIRST + (c * r) % 4;
                    map_col[Cell(c, r)] = CELL_WATER;
                }
        has_water = seed % 2 == 1;
        const bool at_edge = seed % 5 == 4;
        int start = at_edge ? Free_Cell_By_Edge(rng, seed % 7 < 3, seed % 11 < 5, 3) : Free_Cell_Near(rng, 75, 75, 8);
        if (start < 0) continue;
        int goal = Free_Cell_Near(rng, start % SIDE, start / SIDE, 20);
        if (goal < 0 || goal == start) continue;
        const bool as_player = seed % 4 == 2;
        int u = player;
        if (as_player) {
            object& p = sprite[player];
            float dx = Centre_X(start % SIDE) - Centre_Of_X(p), dy = Centre_Y(start / SIDE) - Centre_Of_Y(p);
            p.x += dx, p.w += dx, p.y += dy, p.z += dy;
        } else {
            u = Place_Unit(start % SIDE, start / SIDE);
        }
        const int half = as_player ? 10 : 24;
        const char start_code = map_col[start], goal_code = map_col[goal];
        map_col[start] = CELL_START;
        map_col[goal] = CELL_GOAL;
        for (int list = 0; list < 3; ++list) {
            // A search from the unit's cell leaves its view loaded.
            limit_value = half;
            col_type = Can_Swim(u, false) ? CELL_WATER : CELL_FREE;
            Record_Pathway(false, start, goal, as_player);
            std::uniform_int_distribution<int> length(1, 40), off(-half, half);
            std::vector<int> cells;
            const int n = length(rng);
            int c = start % SIDE, r = start / SIDE;
            while ((int)cells.size() < n) {
                // Mostly short hops, as a chain makes; now and then a jump.
                int nc = c + (list == 2 ? off(rng) : off(rng) / 6), nr = r + (list == 2 ? off(rng) : off(rng) / 6);
                if (std::abs(nc - start % SIDE) > half || std::abs(nr - start / SIDE) > half) continue;
                if (nc < 0 || nr < 0 || nc >= SIDE || nr >= SIDE) continue;
                cells.push_back(Cell(nc, nr));
                c = nc, r = nr;
            }
            for (int i = 0; i < n; ++i) recorded[i] = cells[i];
            Path_Found = true;
            const int got = Clean_Pathway(n, start, u);
            path_reference::search plain;
            plain.loop = u;
            plain.start = start;
            plain.found = true;
            plain.recorded = cells;
            plain.Clean();
            ASSERT_EQ(got, (int)plain.recorded.size()) << "seed " << seed << " list " << list;
            for (int i = 0; i < got; ++i) EXPECT_EQ(recorded[i], plain.recorded[i]) << "seed " << seed << " at " << i;
            ++compared;
            shortened += got < n;
        }
        map_col[start] = start_code;
        map_col[goal] = goal_code;
        Path_Found = false;
        if (!as_player) Remove_Unit(u);
        has_water = false;
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(compared, 650);
    EXPECT_GT(shortened, 70);
}

// ---- The rules of an order, on small fixtures ----------------------------------

class OrderTest : public PathTest {
  protected:
    void SetUp() override {
        PathTest::SetUp();
        u = Place_Unit(40, 40);
    }
    int u = -1;
    bool Order(int unit, int column, int row) { return Find_Path(unit, Centre_X(column), Centre_Y(row)); }
};

TEST_F(OrderTest, AClearLineNeedsNoSearch) {
    const grid_copy before;
    EXPECT_TRUE(Find_Path(u, Centre_X(50) + 0.03f, Centre_Y(45) - 0.02f));
    const object& o = sprite[u];
    // The destination moves to the centre of its cell.
    EXPECT_FLOAT_EQ(o.mov_x, Centre_X(50));
    EXPECT_FLOAT_EQ(o.mov_y, Centre_Y(45));
    EXPECT_FLOAT_EQ(o.end_x, Centre_X(50));
    EXPECT_EQ(o.node_count, -1);
    EXPECT_EQ(o.status, unit_status::STATUS_WALK);
    EXPECT_TRUE(o.moving);
    EXPECT_EQ(o.all_timer, TimerNow() + 250);
    EXPECT_GE(o.col_timer, TimerNow() + 100);
    EXPECT_LT(o.col_timer, TimerNow() + 150);
    EXPECT_EQ(before.First_Difference(), -1);
}

TEST_F(OrderTest, AroundAWallAndBackThroughTheGap) {
    for (int r = 30; r <= 50; ++r) map_col[Cell(45, r)] = CELL_OBSTACLE;
    const grid_copy before;
    ASSERT_TRUE(Order(u, 50, 40));
    const object& o = sprite[u];
    EXPECT_GT(o.node_count, 0);
    EXPECT_GE(o.col_timer, TimerNow() + 800);
    EXPECT_LT(o.col_timer, TimerNow() + 1050);
    EXPECT_EQ(before.First_Difference(), -1);
    Expect_Waypoints_Connect(u, Cell(50, 40));
    // The first move target is the first waypoint.
    float x, y;
    Cell_Centre(o.node_list[0], x, y);
    EXPECT_FLOAT_EQ(o.mov_x, x);
    EXPECT_FLOAT_EQ(o.mov_y, y);
}

TEST_F(OrderTest, AnOccupiedGoalCountsAsFreeAndKeepsItsCode) {
    for (int r = 30; r <= 50; ++r) map_col[Cell(45, r)] = CELL_OBSTACLE;
    int other = Place_Unit(50, 40);
    (void)other;
    ASSERT_EQ(map_col[Cell(50, 40)], CELL_OCCUPIED);
    EXPECT_TRUE(Order(u, 50, 40));
    EXPECT_EQ(map_col[Cell(50, 40)], CELL_OCCUPIED);
}

TEST_F(OrderTest, ThePlayersAndTheBuddysOwnCellsComeBackAsTheyWere) {
    for (int r = 30; r <= 50; ++r) map_col[Cell(45, r)] = CELL_OBSTACLE;
    int b = Place_Unit(40, 42, unit_type::UNIT_BUDDY, 2);
    object& p = sprite[player];
    float dx = Centre_X(40) - Centre_Of_X(p), dy = Centre_Y(44) - Centre_Of_Y(p);
    p.x += dx, p.w += dx, p.y += dy, p.z += dy;
    tiles[Cell(40, 44)] = tile_id::TILE_WATER_FIRST;  // he swims
    map_col[Cell(40, 44)] = CELL_WATER;
    has_water = true;
    const grid_copy before;
    Order(b, 50, 42);
    Order(player, 48, 44);
    EXPECT_EQ(before.First_Difference(), -1);
    EXPECT_EQ(map_col[Cell(40, 42)], CELL_FREE);
    EXPECT_EQ(map_col[Cell(40, 44)], CELL_WATER);
}

TEST_F(OrderTest, OrdersThatAreRefused) {
    const grid_copy before;
    sprite[u].ai_brain = brain_mode::BRAIN_MEDIC;
    EXPECT_FALSE(Order(u, 50, 40));
    sprite[u].ai_brain = 0;
    sprite[u].bagging = true;
    EXPECT_FALSE(Order(u, 50, 40));
    sprite[u].bagging = false;
    sprite[u].col_timer = TimerNow();  // not yet past
    EXPECT_FALSE(Order(u, 50, 40));
    EXPECT_EQ(sprite[u].status, unit_status::STATUS_IDLE);
    EXPECT_EQ(sprite[u].node_count, -1);
    EXPECT_EQ(before.First_Difference(), -1);
    // The player is never held back.
    sprite[player].col_timer = TimerNow() + 5000;
    EXPECT_TRUE(Order(player, 140, 148));
}

TEST_F(OrderTest, AFailedNewOrderIdlesARepeatOrderLeavesTheUnit) {
    // A goal walled in on every side cannot be reached.
    for (int r = 48; r <= 52; ++r)
        for (int c = 48; c <= 52; ++c)
            if (r == 48 || r == 52 || c == 48 || c == 52) map_col[Cell(c, r)] = CELL_WALL;
    object& o = sprite[u];
    o.status = unit_status::STATUS_WALK;
    o.moving = true;
    o.end_x = Centre_X(30);
    o.end_y = Centre_Y(30);
    EXPECT_FALSE(Order(u, 50, 50));
    EXPECT_EQ(o.status, unit_status::STATUS_IDLE);
    EXPECT_FALSE(o.moving);
    EXPECT_FLOAT_EQ(o.end_x, Centre_X(30));  // kept on failure
    // A repeat order toward the unreachable stored destination keeps it and
    // gives no new walk; with no waypoint the steering stops the walker (the
    // player without going idle).
    object& p = sprite[player];
    float dx = Centre_X(40) - Centre_Of_X(p), dy = Centre_Y(44) - Centre_Of_Y(p);
    p.x += dx, p.w += dx, p.y += dy, p.z += dy;
    p.end_x = Centre_X(50);
    p.end_y = Centre_Y(50);
    p.status = unit_status::STATUS_FIRE;
    p.moving = true;
    EXPECT_FALSE(Find_Path(player, -1, -1));
    EXPECT_EQ(p.status, unit_status::STATUS_FIRE);
    EXPECT_FALSE(p.moving);
    EXPECT_FLOAT_EQ(p.end_x, Centre_X(50));
}

TEST_F(OrderTest, OrderedToItsOwnCellItLooksBackForAFreeCell) {
    // Walled in on three sides, its own cell the goal: the search aims at the
    // first free cell from the destination back toward the unit.
    object& o = sprite[u];
    o.x += 0.03f, o.w += 0.03f;  // off the cell's centre, toward its right side
    map_col[Cell(41, 40)] = CELL_OBSTACLE;
    map_col[Cell(40, 41)] = CELL_OBSTACLE;
    map_col[Cell(40, 39)] = CELL_OBSTACLE;
    const grid_copy before;
    Order(u, 40, 40);
    EXPECT_EQ(before.First_Difference(), -1);
}

TEST_F(OrderTest, PocketsAreEnteredOnlyAsTheGoal) {
    // A dead end of three blocked sides at (45, 40) lies on the straight way.
    for (int r = 30; r <= 50; ++r) map_col[Cell(47, r)] = CELL_OBSTACLE;
    map_col[Cell(45, 39)] = map_col[Cell(45, 41)] = map_col[Cell(46, 40)] = CELL_OBSTACLE;
    ASSERT_TRUE(Stuck_Check(Cell(45, 40), 0, 0));
    int listed = 0;
    Order(u, 50, 40);
    for (int k = 0; k < sprite[u].node_count; ++k) listed += sprite[u].node_list[k] == Cell(45, 40);
    EXPECT_EQ(listed, 0);
    // As the goal it is reached, round a block on the straight line.
    Clock_Fake_Advance(2000);
    map_col[Cell(42, 40)] = CELL_OBSTACLE;
    EXPECT_TRUE(Order(u, 45, 40));
    EXPECT_GT(sprite[u].node_count, 0);
}

TEST_F(OrderTest, SwimmersSearchThroughWaterTheCrateKeepsThePlayerAshore) {
    // A lake between the player and his goal, with a long way round.
    for (int r = 20; r <= 60; ++r)
        for (int c = 30; c <= 34; ++c) {
            tiles[Cell(c, r)] = tile_id::TILE_WATER_FIRST;
            map_col[Cell(c, r)] = CELL_WATER;
        }
    object& p = sprite[player];
    float dx = Centre_X(28) - Centre_Of_X(p), dy = Centre_Y(40) - Centre_Of_Y(p);
    p.x += dx, p.w += dx, p.y += dy, p.z += dy;
    has_water = true;
    EXPECT_TRUE(Order(player, 36, 40));  // straight across: the line test lets him swim
    EXPECT_EQ(p.node_count, -1);
    // Behind a wall on the far shore he must search; the search swims too.
    for (int r = 35; r <= 45; ++r) map_col[Cell(36, r)] = CELL_WALL;
    EXPECT_TRUE(Order(player, 37, 40));
    EXPECT_EQ(col_type, CELL_WATER);
    has_crate_equipped = true;
    Order(player, 37, 40);
    EXPECT_EQ(col_type, CELL_FREE);
}

// The walk reaching the goal is not enough: the trace back from the goal
// must come back to the unit, and leave it a waypoint.
TEST_F(OrderTest, AGoalTheTraceCannotBringBackToTheUnitIsNoWay) {
    // The unit stands in a corridor open only to the left; the goal lies 20
    // cells to the right behind the corridor's end. The walk gets round by
    // the corridor's mouth, which lies more than 24 cells from the goal,
    // outside the window of the trace back from it.
    for (int c = 36; c <= 50; ++c) map_col[Cell(c, 39)] = map_col[Cell(c, 41)] = CELL_WALL;
    map_col[Cell(50, 40)] = CELL_WALL;
    // A non-swimmer next to deep water: the line into it is blocked, the
    // walk steps onto the goal at once and the trace has no cell between.
    for (int r = 44; r <= 46; ++r) {
        tiles[Cell(44, r)] = tile_id::TILE_WATER_FIRST;
        map_col[Cell(44, r)] = CELL_WATER;
    }
    const int beside_water = Place_Unit(43, 45);
    struct order {
        int unit, column, row;
    } cases[] = {{u, 60, 40}, {beside_water, 44, 45}};
    for (const order& c : cases) {
        object& o = sprite[c.unit];
        o.status = unit_status::STATUS_WALK;
        o.moving = true;
        o.end_x = o.mov_x = Centre_X(30);
        o.end_y = o.mov_y = Centre_Y(30);
        Clock_Fake_Advance(2000);
        const grid_copy before;
        EXPECT_FALSE(Order(c.unit, c.column, c.row)) << c.column;
        EXPECT_FALSE(Path_Found) << c.column;
        EXPECT_GE(o.col_timer, TimerNow() + 800) << c.column;  // it did search
        EXPECT_EQ(o.node_count, -1) << c.column;
        EXPECT_EQ(o.status, unit_status::STATUS_IDLE) << c.column;
        EXPECT_FALSE(o.moving) << c.column;
        EXPECT_FLOAT_EQ(o.end_x, Centre_X(30)) << c.column;
        EXPECT_EQ(before.First_Difference(), -1) << c.column;
    }
    // An opening in the corridor's lower wall near its end gives a way.
    map_col[Cell(48, 39)] = CELL_FREE;
    Clock_Fake_Advance(2000);
    ASSERT_TRUE(Order(u, 60, 40));
    Expect_Waypoints_Connect(u, Cell(60, 40));
}

TEST_F(OrderTest, TiesInTheWalkGoToTheEarlierNeighbour) {
    // The goal diagonally up and right: the cell to the right and the cell
    // above are as near; the right one comes first in the order row - 1
    // (here below, y grows upward), column - 1, column + 1, row + 1.
    const int start = Cell(60, 60), goal = Cell(61, 59);
    map_col[start] = CELL_START;
    map_col[goal] = CELL_GOAL;
    limit_value = 24;
    col_type = CELL_FREE;
    Path_Found = false;
    int count = Record_Pathway(false, start, goal, false);
    ASSERT_GT(count, 0);
    EXPECT_EQ(recorded[0], Cell(60, 59));  // row - 1 before column + 1
    EXPECT_TRUE(Path_Found);
    Reorder_Pathway(count, start, goal, false);
    map_col[start] = CELL_FREE;
    map_col[goal] = CELL_FREE;
}

}  // namespace
