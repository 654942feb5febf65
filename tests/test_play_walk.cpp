// On the generated play level: a soldier ordered across the river walks
// round the water to the bridge, over it and on to his goal, and stops
// there; the collision grid is as before but for the cell he left and the
// cell he stands on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "ai/ai_local.h"
#include "tests/grid_fixture.h"
#include "tests/play_level_fixture.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace grid_fixture;

class PlayWalkTest : public play_level::Play_Level {
  protected:
    // A free cell near (column, row) whose four neighbours are free too.
    static int Open_Cell_Near(int column, int row) {
        for (int d = 0; d < 5; ++d)
            for (int dr = -d; dr <= d; ++dr)
                for (int dc = -d; dc <= d; ++dc) {
                    int c = column + dc, r = row + dr;
                    bool open = true;
                    for (int i : {Cell(c, r), Cell(c - 1, r), Cell(c + 1, r), Cell(c, r - 1), Cell(c, r + 1)})
                        open = open && map_col[i] == cell_code::CELL_FREE;
                    if (open) return Cell(c, r);
                }
        return -1;
    }

    // Sends a new soldier from cell `from` to cell `to` and walks him as the
    // unit loop does: a step every 10 ms while he walks; stopped short (a
    // waypoint taken), he is ordered on again once he may search. Each cell
    // he stands on is reported to `seen`.
    template <class F>
    void Walk(int from, int to, F seen) {
        int u = Place_Unit(from % SIDE, from / SIDE);
        const std::vector<char> before(map_col, map_col + MAP_MAX_TILES);
        float gx, gy;
        Cell_Centre(to, gx, gy);
        Clock_Fake_Advance(1000);
        ASSERT_TRUE(Find_Path(u, gx, gy));
        ASSERT_GT(sprite[u].node_count, 0);  // no straight way: a searched one
        object& o = sprite[u];
        int passes = 0;
        for (; passes < 20000; ++passes) {
            Clock_Fake_Advance(10);
            if (o.moving && o.status == unit_status::STATUS_WALK) {
                Moving_Code(u, o.mov_x, o.mov_y, 10);
            } else if (std::fabs(Centre_Of_X(o) - gx) < 0.003f && std::fabs(Centre_Of_Y(o) - gy) < 0.003f) {
                break;
            } else if (TimerNow() > o.col_timer) {
                Find_Path(u, gx, gy);
            }
            seen(Unit_Cell(u));
        }
        EXPECT_LT(passes, 20000) << "still walking";
        EXPECT_FALSE(o.moving);
        EXPECT_EQ(o.status, unit_status::STATUS_IDLE);
        EXPECT_NEAR(Centre_Of_X(o), gx, 0.003f);
        EXPECT_NEAR(Centre_Of_Y(o), gy, 0.003f);
        // Only the cell he left and the cell he stands on have changed.
        EXPECT_EQ(Unit_Cell(u), to);
        EXPECT_EQ(map_col[from], cell_code::CELL_FREE);
        EXPECT_EQ(map_col[to], cell_code::CELL_OCCUPIED);
        int changed = 0;
        for (int i = 0; i < MAP_MAX_TILES; ++i)
            if (i != from && i != to && map_col[i] != before[i]) ++changed;
        EXPECT_EQ(changed, 0);
    }
};

TEST_F(PlayWalkTest, ASoldierSentAcrossTheRiverTakesTheBridgeAndStops) {
    // The river runs along rows 97..100; the bridge spans columns 71..77.
    int from = Open_Cell_Near(80, 90), to = Open_Cell_Near(60, 104);
    ASSERT_GE(from, 0);
    ASSERT_GE(to, 0);
    for (int r = 97; r <= 100; ++r) ASSERT_EQ(map_col[Cell(66, r)], cell_code::CELL_WATER) << r;
    bool on_bridge = false, in_water = false;
    Walk(from, to, [&](int cell) {
        int column = cell % SIDE, row = cell / SIDE;
        if (row < 97 || row > 100) return;
        on_bridge = on_bridge || (column >= 71 && column <= 77);
        in_water = in_water || Is_Water_Cell(cell);
    });
    EXPECT_TRUE(on_bridge);
    EXPECT_FALSE(in_water);
}

TEST_F(PlayWalkTest, ASoldierWalksRoundTheFarmhouse) {
    // The farmhouse's walls stand on columns 40 and 52, rows 60..70.
    int from = Open_Cell_Near(36, 66), to = Open_Cell_Near(57, 66);
    ASSERT_GE(from, 0);
    ASSERT_GE(to, 0);
    ASSERT_EQ(map_col[Cell(52, 66)], cell_code::CELL_OBSTACLE);
    bool through_wall = false;
    Walk(from, to, [&](int cell) { through_wall = through_wall || map_col[cell] == cell_code::CELL_OBSTACLE; });
    EXPECT_FALSE(through_wall);
}

}  // namespace
