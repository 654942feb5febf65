// Distances between points and what a cell goes back to when a unit leaves.
#include "world/measure.h"

#include <cmath>

#include "world/codes.h"
#include "world/world.h"

float Node_Distance(float x1, float y1, float x2, float y2) {
    // For (0,0) and (3,4) this gives (3+4)/2 = 3.5, where Node_Distance1 gives 5.
    return (std::fabs(x1 - x2) + std::fabs(y1 - y2)) / 2.0f;
}
float Node_Distance1(float x1, float y1, float x2, float y2) {
    float dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

char Vacated_Code(int cell) {
    return Is_Water_Cell(cell) ? cell_code::CELL_WATER : cell_code::CELL_FREE;
}

void Generate_Object_Collision(int loop, bool col_test) {
    if (!sprite || !Valid_Sprite(loop)) return;
    const object& o = sprite[loop];
    int c0, r0, c1, r1;
    // Both corners of the box must lie on the grid, or nothing is stamped.
    if (!World_Column_Row(o.w, o.z, c0, r0) || !World_Column_Row(o.w + o.box_width, o.z + o.box_height, c1, r1))
        return;

    // Units stamp occupied and col_test frees the cells. For OBJ sprites, duckable cover or no
    // action makes a wall, and shoot-through cover then wins as an obstacle.
    char code = cell_code::CELL_OCCUPIED;
    if (col_test) {
        code = cell_code::CELL_FREE;
    } else if (o.type == object_kind::OBJ) {
        if (o.onCreate == cover_kind::DUCKABLE || o.sector_action == obj_kind::OBJ_NONE || o.sector_action == -1)
            code = cell_code::CELL_WALL;
        if (o.onCreate == cover_kind::SHOOTTHRU) code = cell_code::CELL_OBSTACLE;
    }
    // Every cell from (c0, r0) to (c1, r1) gets the same code.
    For_Grid_Cells(c0, r0, c1, r1, [&](int i) { map_col[i] = code; });
}
