// The view's proportions and the pointer's cell and hover box.
#include "world/view.h"

#include "world/state_game.h"
#include "world/state_player.h"
#include "world/state_scene.h"
#include "world/world.h"

void Set_Screen_Ratio() {
    ZOOM_AMOUNT = org_zoom_factor = 1.0f;
    if (new_sc_width != 0) sc_ratio = (float)new_sc_height / (float)new_sc_width;
    if (new_sc_width == 1024 && new_sc_height == 768) screen_mode = 0;
    else if (new_sc_width == 1280 && new_sc_height == 768) screen_mode = 1;
    else if (new_sc_width == 1280 && new_sc_height == 800) screen_mode = 2;
    ZOOM_AMOUNT = org_zoom_factor = screen_mode == 0 ? 1.0f : 1.2f;
    zoom_factor = org_zoom_factor;
}

bool Mouse_In_Box(const object& o) {
    return o.w < mouseX && mouseX < o.w + o.box_width && o.z < mouseY && mouseY < o.z + o.box_height;
}

// Whole cells from the grid's edge held on the grid: 0 below (and for no
// number at all), count - 1 at or past the far edge.
static int Held_Cell(float world, float start, int count) {
    float v = (world + start) * 10.0f;
    if (count <= 0 || !(v >= 0.0f)) return 0;
    if (v >= (float)count) return count - 1;
    return (int)v;
}

int Get_Mouse_Row() {
    mouse_row_x = Held_Cell(mouseX, map_startX, MAP_WIDTH);
    mouse_row_y = Held_Cell(mouseY, map_startY, MAP_HEIGHT);
    mouse_row = mouse_row_y * MAP_HEIGHT + mouse_row_x;
    return mouse_row;
}
