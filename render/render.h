// Rendering, lighting and editor display.
#pragma once

extern int render_sequence;   // which half DrawGLScene draws next
extern int double_main_code;  // 1: a whole frame waits for its swap
extern int var5[750];
extern int new_no_sprites;
extern int var3[750];
extern bool daytime;
extern float camX, camY;

// Draws one half of a frame (or both with render_all) into the back buffer.
void DrawGLScene(bool render_all);
void Calculate_Light();
void Calculate_Rain(int f_rate);
void Draw_Light();
void Turn_On_Lights();
void Sleep_Sprites(int j);

// ---- Used by the scene road ------------------------------------------------------
extern float old_camX, old_camY;
extern int weather, weather_type;
extern int next_rain;
extern float Light_Level;
extern int camera_point;
// Clears the colour buffer to black and presents it (the screen during a load).
void Present_Black_Frame();
// Per-scene drawing and lighting state back to its start.
void Reset_Render_Scene();
extern float camX_OFFSET, camY_OFFSET;
extern int shake;
extern int cur_keyframe, target_frame;  // camera keyframes of the scene
