// Distances between points and what a cell goes back to when a unit leaves.
#include "world/measure.h"

#include <cmath>

#include "world/codes.h"
#include "world/world.h"

float Node_Distance(float x1, float y1, float x2, float y2) {
    return (std::fabs(x1 - x2) + std::fabs(y1 - y2)) / 2.0f;
}
float Node_Distance1(float x1, float y1, float x2, float y2) {
    float dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

char Vacated_Code(int cell) {
    return Is_Water_Cell(cell) ? cell_code::CELL_WATER : cell_code::CELL_FREE;
}
