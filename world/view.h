// Pure rules on the window and pointer state: the view's proportions and
// what the pointer lies over.
#pragma once

struct object;

// sc_ratio, the zoom and screen_mode from the chosen resolution.
void Set_Screen_Ratio();
// The mouse lies strictly inside the object's hover box (w, z, box size).
bool Mouse_In_Box(const object& o);
// The map cell under the pointer into mouse_row_x, mouse_row_y (held on
// the grid) and mouse_row. Returns mouse_row.
int Get_Mouse_Row();
