// Services of this subsystem whose real bodies are still to be built.
#include "render/render.h"

void DrawGLScene(bool render_all) {
    // Keeps the frame pairing the loop relies on; draws nothing yet.
    render_sequence += render_all ? 2 : 1;
    if (render_sequence >= 2) {
        double_main_code = 1;
        render_sequence = 0;
    }
}
void Calculate_Light() {}
void Calculate_Rain(int) {}
void Draw_Light() {}
void Turn_On_Lights() {}
void Sleep_Sprites(int) {}

float old_camX = 0, old_camY = 0;
int weather = 0, weather_type = 0;
int next_rain = 0;
float Light_Level = 100.1f;
int camera_point = -1;
void Present_Black_Frame() {}
float camX_OFFSET = 0, camY_OFFSET = 0;
int shake = 0;
int cur_keyframe = 0, target_frame = 0;
