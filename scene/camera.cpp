// The camera on the player, kept on the map, and the sideways nudges of
// story screens on wide screens.
#include "world/state_game.h"
#include "world/view.h"
#include "world/state_render.h"
#include "scene/scene_local.h"
#include "world/world.h"

void Run_Camera() {
    if (!Valid_Sprite(ply_id) || !sprite) return;
    old_camX = camX;
    old_camY = camY;
    mouseX += camX;
    hud_mouseX += camX;
    mouseY += camY;
    hud_mouseY += camY;

    const object& p = sprite[ply_id];
    camX = -(p.x + p.width / 2);
    camY = -p.y;
    if (camX > map_startX - zoom_factor) camX = map_startX - zoom_factor;
    if (camX < MAP_WIDTH * -0.05f + zoom_factor) camX = MAP_WIDTH * -0.05f + zoom_factor;
    // The upper bound shrinks the half height by 1.2 and the lower one does
    // not: the view may pass the map's lower edge a little, never the upper.
    if (camY > map_startY - zoom_factor * sc_ratio / 1.2f) camY = map_startY - zoom_factor * sc_ratio / 1.2f;
    if (camY < MAP_HEIGHT * -0.05f + zoom_factor * sc_ratio) camY = MAP_HEIGHT * -0.05f + zoom_factor * sc_ratio;

    mouseX -= camX;
    hud_mouseX -= camX;
    mouseY -= camY;
    hud_mouseY -= camY;
    Get_Mouse_Row();
}

namespace {

// Scene lists end at -1; so do the sprite lists.
struct nudge_row {
    int episode;
    int scenes[48];
    int right[6];  // sprites moved +0.2
    int left[3];   // sprites moved -0.2
};

const nudge_row rows[] = {
    {1, {0, 1, 2, 3, 5, 17, 27, 29, 37, 38, 45, 46, 49, 60, 65, 68, 72, 74, 76, 77, 78, 81, 83, 86, 91, 122,
         145, 147, 148, 153, 154, 157, 161, 171, -1},
     {7, -1}, {-1}},
    {1, {7, 30, 35, 51, 56, 57, 58, 59, 62, 63, 64, 66, 67, 75, 80, 82, 85, 88, 89, 94, 99, 100, 101, 102,
         103, 104, 105, 106, 107, 108, 109, 110, 117, 123, 143, 144, 165, 166, 167, 168, 169, -1},
     {2, -1}, {-1}},
    {1, {18, 24, 26, 52, 54, 118, 119, 120, 121, 124, 138, 139, 140, 142, 151, 159, -1}, {1, -1}, {-1}},
    {1, {141, -1}, {1, -1}, {16, 17, -1}},
    {1, {34, 39, 43, 44, 92, 93, -1}, {8, -1}, {-1}},
    {1, {40, 41, 42, -1}, {10, -1}, {-1}},
    {1, {47, 111, 155, -1}, {4, -1}, {-1}},
    {1, {50, 55, 84, 87, 90, -1}, {3, -1}, {-1}},
    {1, {15, -1}, {9, -1}, {-1}},
    {1, {25, 170, -1}, {9, 10, 11, 13, 37, -1}, {-1}},
    {0, {18, -1}, {4, -1}, {-1}},
};

void Nudge(int i, float by) {
    // Only sprites the scene file actually placed can be moved.
    if (!Valid_Sprite(i)) return;
    sprite[i].x += by;
    sprite[i].w += by;
}

bool Listed(const int* list, int v) {
    for (; *list != -1; ++list)
        if (*list == v) return true;
    return false;
}

}  // namespace

void Run_skip_diff() {
    if (!sprite) return;
    for (const nudge_row& r : rows) {
        if (r.episode != episode || !Listed(r.scenes, scene)) continue;
        for (const int* i = r.right; *i != -1; ++i) Nudge(*i, 0.2f);
        for (const int* i = r.left; *i != -1; ++i) Nudge(*i, -0.2f);
        return;
    }
}
