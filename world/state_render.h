// The renderer's state: the view, the passes and the lights.
// The rules that work on it are declared in render/render.h.
#pragma once

// ---- The frame ------------------------------------------------------------------
extern int render_sequence;   // which half DrawGLScene draws next
extern int double_main_code;  // 1: a whole frame waits for its swap

// Where the local player's quad was drawn last (the network writer sends it).
extern float ply_display_x, ply_display_y;

// ---- The visible list ---------------------------------------------------------------
// Rebuilt by the culling every 50 ms: combined ids (0..749 sprites, 750..999
// effects), sprites first. The animation tick advances only these.
constexpr int MAX_VISIBLE = 750;
extern int var5[MAX_VISIBLE];
// The frame's draw order of sprites and effects, bottom first (the editor's
// click selection reads it too).
extern int var3[MAX_VISIBLE];  // draw order of sprites and effects, bottom first
extern int var3_count;         // entries placed in var3
extern int new_no_sprites;  // entries of var5, 0..MAX_VISIBLE

// The tile background is built again at this time (ms); 0 forces it at once.
extern float render_bg;

// ---- Camera -------------------------------------------------------------------------
// Camera offset in world units, applied to every drawn object; scripts move
// the view by writing it, the frame draws with the values of the moment.
extern float camX, camY;
extern float old_camX, old_camY;  // where the camera stood before its last move
extern float camX_OFFSET, camY_OFFSET;  // the scene's camera nudge (kept in the scene hand-over)
// A fight's fixed nudge of the view, added to the look-ahead (0 at every load).
extern float boss_camX_OFFSET, boss_camY_OFFSET;
extern int shake;                       // screen shake of the scene, 0 none
extern int cur_keyframe, target_frame;  // camera keyframes of the scene
extern int camera_point;                // the scene's title point (a points index), -1 none

// ---- Day, night and weather ---------------------------------------------------------
extern bool daytime;       // true while it is night on the game clock (22:15 to 5:14)
extern float Light_Level;  // ambient light in percent; 99.99 and up: lighting off
extern int weather, weather_type;  // weather 0 none, 1 fading in, 2 full, 3 fading out; type 0 rain, 1 clouds
extern int next_rain;              // the hour the next weather starts
extern int wakeup_timer;      // the dusk and dawn events wait for this time (ms)
extern int rain_timer;        // weather step deadline, and the end of the full phase (ms)
extern int rain_angle_timer;  // step deadline of the rain slant and the cloud scrolling (ms)
