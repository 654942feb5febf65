// The map cell under a point or a unit, checked against the grid: units at or
// past the map's edge must not index tiles or map_col outside it.
#include "scene/scene.h"
#include "world/world.h"

// Whole cells from the grid's left or bottom edge, truncated toward zero as the
// map files count them; values no int can hold are off the grid.
static bool Cell_Coordinate(float world, float start, int& out) {
    float v = (world + start) * 10.0f;
    if (!(v > -1.0e6f && v < 1.0e6f)) return false;  // also rejects NaN and infinities
    out = (int)v;
    return true;
}

bool World_Column_Row(float x, float y, int& column, int& row) {
    return Cell_Coordinate(x, map_startX, column) && Cell_Coordinate(y, map_startY, row);
}

int World_Cell_At(float x, float y) {
    int column, row;
    if (!World_Column_Row(x, y, column, row)) return -1;
    return Cell_Index(column, row);
}

bool Is_Water_Cell(int cell) {
    return cell >= 0 && cell < MAP_MAX_TILES && tiles[cell] >= tile_id::TILE_WATER_FIRST &&
           tiles[cell] <= tile_id::TILE_WATER_LAST;
}

int Unit_Cell(int loop) {
    if (!sprite || !Valid_Sprite(loop)) return -1;
    const object& u = sprite[loop];
    return World_Cell_At(u.w + u.box_width / 2, u.z + u.box_height / 2);
}

float Cell_Centre_X(int column) { return column * 0.1f + 0.05f - map_startX; }
float Cell_Centre_Y(int row) { return row * 0.1f + 0.05f - map_startY; }

bool Cell_Centre(int cell, float& x, float& y) {
    if (cell < 0 || cell >= MAP_MAX_TILES || MAP_HEIGHT <= 0) return false;
    int column = cell % MAP_HEIGHT, row = cell / MAP_HEIGHT;
    if (Cell_Index(column, row) != cell) return false;
    x = Cell_Centre_X(column);
    y = Cell_Centre_Y(row);
    return true;
}
