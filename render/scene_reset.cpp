// Per-scene drawing state back to its start.
#include "render/render_local.h"

void Reset_Render_Scene() {
    render_sequence = 0;
    double_main_code = 0;
    render_bg = 0.0f;  // the new scene's tiles at its first frame, not the old list
    camera_point = -1;
    camX_OFFSET = 0;
    camY_OFFSET = 0;
    boss_camX_OFFSET = 0;
    boss_camY_OFFSET = 0;
    shake = 0;
}
