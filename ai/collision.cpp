// The collision grid: the test of one movement step, object footprints, the
// free cell along a line, the cell of a point and the range between two units.
#include <cmath>

#include "ai/ai_local.h"
#include "world/state_game.h"
#include "ai/ai_calls.h"
#include "world/state_player.h"
#include "scene/scene.h"
#include "world/world.h"

bool Can_Swim(int loop, bool with_crate) {
    if (loop < 0 || !has_water) return false;
    if (loop == ply_id) return with_crate || !has_crate_equipped;
    return loop == p1_buddy;
}

int Bounded_Steps(float ratio, int cap) {
    if (!(ratio > 0)) return 0;  // also NaN
    if (ratio >= (float)cap) return cap;
    return (int)ratio;
}

int Test_Collision(const object& collision, float x, float y, bool, int no_test, bool) {
    if (mode != editor_mode::PLAY_MODE) return 0;
    if (game_mode != game_mode_code::walk && game_mode != game_mode_code::world) return 0;

    float corner_x = collision.w + x, corner_y = collision.z + y;
    int column, row;
    if (!World_Column_Row(corner_x + collision.box_width / 2, corner_y + collision.box_height / 2, column, row))
        return 3;
    int cell = Cell_Index(column, row);
    if (cell < 0) return 3;

    // Breaking never blocks; the tests below still run.
    if (Is_Pane(tiles[cell])) {
        ai_calls.net_queue_tile(column, row);  // for the peers, in a network game
        Break_Pane(cell, corner_x, corner_y);
    }

    // Blocked cells count only near the unit's centre as it stands now.
    const object& now = (sprite && Valid_Sprite(no_test)) ? sprite[no_test] : collision;
    float d = Node_Distance1(now.w + now.box_width / 2, now.z + now.box_height / 2, Cell_Centre_X(column),
                             Cell_Centre_Y(row));
    int code = map_col[cell];
    if (d <= collision.box_width / 2 + 0.05f && Blocks_Walking(code)) return 1;

    if (code == cell_code::CELL_WATER && !Can_Swim(no_test, false) && collision.sector != unit_type::UNIT_SHARK)
        return 1;
    return 0;
}

int Get_Space(float x1, float y1, float x2, float y2) {
    float a = std::atan2(y2 - y1, x2 - x1);
    float sx = std::cos(a) * 0.05f, sy = std::sin(a) * 0.05f;
    float d = Node_Distance(0, 0, sx, sy);
    // Plenty for any line that touches the grid (15 units across).
    const int cap = 4096;
    int steps = d > 0 ? Bounded_Steps(Node_Distance(x1, y1, x2, y2) / d, cap) : 0;
    float x = x1, y = y1;
    for (int k = 0; k < steps; ++k) {
        x += sx;
        y += sy;
        int cell = World_Cell_At(x, y);
        if (cell >= 0 && map_col[cell] == cell_code::CELL_FREE) return cell;
    }
    return -1;
}

int Get_Tile_Index(float x, float y) { return World_Cell_At(x, y); }

