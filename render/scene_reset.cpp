// Per-scene drawing state back to its start.
#include "render/render.h"

void Reset_Render_Scene() {
    render_sequence = 0;
    double_main_code = 0;
    camera_point = -1;
    camX_OFFSET = 0;
    camY_OFFSET = 0;
    shake = 0;
}
