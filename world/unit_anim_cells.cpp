// The map cell under a unit and the centre of a cell, checked against the
// grid: units at or past the map's edge must not index tiles or map_col
// outside it.
#include "world/state_scene.h"
#include "world/world.h"

int Unit_Cell(int loop) {
    if (!sprite || !Valid_Sprite(loop)) return -1;
    const object& u = sprite[loop];
    return World_Cell_At(u.w + u.box_width / 2, u.z + u.box_height / 2);
}

float Cell_Centre_X(int column) { return column * 0.1f - map_startX + 0.05f; }
float Cell_Centre_Y(int row) { return row * 0.1f - map_startY + 0.05f; }

bool Cell_Centre(int cell, float& x, float& y) {
    if (cell < 0 || cell >= MAP_MAX_TILES || MAP_HEIGHT <= 0) return false;
    int column = cell % MAP_HEIGHT, row = cell / MAP_HEIGHT;
    if (Cell_Index(column, row) != cell) return false;
    x = Cell_Centre_X(column);
    y = Cell_Centre_Y(row);
    return true;
}
