// Distances between world points, as the path search and the AI measure them.
#include <cmath>

#include "ai/ai.h"
#include "world/state_render.h"
#include "world/world.h"

bool Is_Guy_In_Range(int loop, int target, float range) {
    if (!sprite || !Valid_Sprite(target)) return false;
    float x, y;
    if (loop == -1) {
        x = -camX;
        y = -camY;
    } else if (Valid_Sprite(loop)) {
        x = sprite[loop].w + sprite[loop].box_width / 2;
        y = sprite[loop].z + sprite[loop].box_height / 2;
    } else {
        return false;
    }
    const object& t = sprite[target];
    return Node_Distance1(x, y, t.w + t.box_width / 2, t.z + t.box_height / 2) < range;
}
