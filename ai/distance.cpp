// Distances between world points, as the path search and the AI measure them.
#include <cmath>

#include "ai/ai.h"

float Node_Distance(float x1, float y1, float x2, float y2) {
    return (std::fabs(x1 - x2) + std::fabs(y1 - y2)) / 2.0f;
}
float Node_Distance1(float x1, float y1, float x2, float y2) {
    float dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}
