// Rendering, lighting and editor display: what the rest of the game calls and
// reads. The passes' scratch lists, draw structs and decision functions live
// in render/render_local.h.
#pragma once

// ---- The frame ------------------------------------------------------------------
// Draws into the back buffer and presents nothing (the caller swaps). With
// render_all false one call draws one half of a frame, chosen by
// render_sequence: 0 culls, clears and draws the background; 1 draws the
// sprites, text, HUD and editor panel. render_all true draws both halves.
// Each call moves render_sequence on by one; once it passes 1 it is back at 0
// and double_main_code is 1. The result is always true and means nothing.
bool DrawGLScene(bool render_all);
extern int render_sequence;   // which half DrawGLScene draws next
extern int double_main_code;  // 1: a whole frame waits for its swap
// Clears the colour buffer to black and presents it (the screen during a load).
void Present_Black_Frame();
// The loop's present step: shows the frame the two halves drew.
void Present_Frame();
// Debug counters for the frame benchmark (frames drawn and presented, pixels
// filled), rewritten to the file at path a few times a second; null or empty
// turns them off.
void Frame_Stats_Open(const char* path);
// Benchmark only: every frame drawn whole and presented, as when the view
// moves each frame (the cost of a scroll or a camera glide).
void Frame_Bench_Whole(bool on);

// ---- The visible list ---------------------------------------------------------------
// Rebuilt by the culling every 50 ms: combined ids (0..749 sprites, 750..999
// effects), sprites first. The animation tick advances only these.
constexpr int MAX_VISIBLE = 750;
extern int var5[MAX_VISIBLE];
extern int new_no_sprites;  // entries of var5, 0..MAX_VISIBLE

// ---- Camera -------------------------------------------------------------------------
// Camera offset in world units, applied to every drawn object; scripts move
// the view by writing it, the frame draws with the values of the moment.
extern float camX, camY;
extern float old_camX, old_camY;  // where the camera stood before its last move
extern float camX_OFFSET, camY_OFFSET;  // the scene's camera nudge (kept in the scene hand-over)
extern int shake;                       // screen shake of the scene, 0 none
extern int cur_keyframe, target_frame;  // camera keyframes of the scene
extern int camera_point;                // the scene's title point (a points index), -1 none

// ---- Day, night and weather ---------------------------------------------------------
// The four services below are placeholders until the light map and the
// weather are built: they do nothing yet.
extern bool daytime;       // true while it is night on the game clock (22:15 to 5:14)
extern float Light_Level;  // ambient light in percent; 99.99 and up: lighting off
extern int weather, weather_type;  // weather 0: none; the kind of the running one
extern int next_rain;              // the hour the next weather starts
// Lighting from the game clock: Light_Level, daytime, the lamps, and the
// weather at the hour next_rain outdoors.
void Calculate_Light();
// Advances the weather overlays by f_rate ms (walk mode, outdoors).
void Calculate_Rain(int f_rate);
// Fills the light map map_light of a walk scene from Light_Level and the
// scene's light sources around the camera (0..100 per cell).
void Draw_Light();
// Walk scene, outdoors, outside the editor: every lamp of light_list on at
// night, off by day.
void Turn_On_Lights();
// Day-and-night behaviour of object sprite j (type 3) away from the view
// centre, by its rank.
void Sleep_Sprites(int j);

// ---- Scene change -------------------------------------------------------------------
// Per-scene drawing state back to its start: the frame halves, the tile
// background (rebuilt at the new scene's first frame), the title point, the
// camera nudge and the shake.
void Reset_Render_Scene();
