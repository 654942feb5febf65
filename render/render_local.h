// Inside the renderer (and its tests and benchmarks): the passes' scratch
// state, the drawing primitives and the "decide, then draw" functions that
// prepare every quad without GL.
#pragma once

#include <cstdint>

#include "render/render.h"

struct object;

// ---- Frame passes ---------------------------------------------------------------
constexpr int MAX_HUD_ORDER = 75;

extern int view_cone_timer;   // next culling and sorting (ms)
extern unsigned int BGList;   // display list of the tile background, 0 none
extern int sprite_list[1000];  // sorting scratch: priority of each visible entry
extern int var4[MAX_HUD_ORDER];  // draw order of the HUD objects
extern int var4_count;
extern int hud_list[MAX_HUD_ORDER];

// Appends the visible, not removed sprites (true) or effects (false) to var5.
void View_Cone(bool is_a_sprite);
// true: sorts the visible list into var3; false: the HUD objects into var4.
void Z_Buffer(bool is_a_sprite);

// ---- Frame counters (only while Frame_Stats_Open was given a file) -------------
struct frame_counters {
    long long drawn;      // whole frames drawn
    long long presented;  // frames shown by a buffer swap
    long long skipped;    // frames equal to the one on screen: neither drawn nor shown
    double filled;        // pixels covered by clears and primitives, clipped to the viewport
    long long changes;    // scene changes carried out (the black frame before each load)
};
extern frame_counters frame_stats;
extern bool frame_stats_on;
// Called as each frame is presented: follows the scene's settling, and
// writes the state line when 50 ms have passed since the last write.
void Frame_Stats_Write(int now);
// Called as each frame is drawn, with its number among the drawn frames:
// appends to the log of what moved who drew the pixels that differ from
// the frame before (n moves), or, when the frame was not compared with one
// (attributed false), that it may differ anywhere.
extern bool frame_moves_on;
struct dl_move;
void Frame_Moves_Write(long long frame, bool attributed, const dl_move* moves, int n);
// Area of convex polygon pts[0..n) (n <= 8) inside the rectangle x0..x1, y0..y1.
double Clipped_Area(const float (*pts)[2], int n, float x0, float y0, float x1, float y1);

// ---- The draw list ------------------------------------------------------------------
// The passes record what they draw instead of calling GL: once the frame is
// complete it is compared with the frame in the back buffer, and only the
// rectangle where they differ is drawn again, nothing when they are equal.
// Every drawing of the passes goes through these calls (a GL call made beside
// them would land out of order and escape the comparison). The state starts
// each frame as the window's: texturing and blending on, source-alpha
// blending, modulate, texture 0, white, size 1.
void DL_Begin_Frame(bool first_half);  // the first half (or a whole frame) starts a new record
// Projection Zoom(fzoom) with the view moved by (tx, ty).
void DL_View(float fzoom, float tx = 0.0f, float ty = 0.0f);
void DL_Clear(float r, float g, float b, float a);
void DL_Texturing(bool on);
void DL_Blending(bool on);
void DL_Blend_Func(int src, int dst);
void DL_Tex_Env(int mode);
void DL_Bind(unsigned tex);
void DL_Size(float size);  // point size and line width
void DL_Color(float r, float g, float b, float a);
// A primitive as between glBegin and glEnd; each vertex takes the colour of
// the moment.
void DL_Begin(unsigned mode);
void DL_Vertex(float x, float y, float u = 0.0f, float v = 0.0f);
void DL_End();
// A display list whose drawing depends only on `content`, covering the
// rectangle x0, y0 .. x1, y1 in the current view.
void DL_Call_List(unsigned list, uint64_t content, float x0, float y0, float x1, float y1);
// Completes the frame: draws what differs from the back buffer (all of it
// for a whole frame, or when the back buffer is not known).
void DL_End_Frame(bool whole);
// Presents what was drawn since the last present; false when the screen
// already shows the frame.
bool DL_Present();
// The screen and back buffer no longer show a known frame.
void DL_Forget_Screen();
// What the last DL_End_Frame drew.
constexpr int DL_MAX_RECTS = 8;
struct dl_damage {
    enum { SAME, PART, WHOLE } kind = SAME;
    float rect[4] = {0, 0, 0, 0};  // window pixels x0, y0, x1, y1 around all of it
    // PART: the rectangles drawn (whole pixels x0, y0, x1, y1, the ends
    // excluded), no two sharing a pixel.
    int rects = 0;
    int part[DL_MAX_RECTS][4] = {};
};
dl_damage DL_Last_Damage();
// Test seam: on, every primitive is drawn as recorded, with its blending and
// whatever lies under an opaque quad covering the viewport.
void DL_Plain_Drawing(bool on);
// Who draws the ops recorded from now on, for the log of what moved: a
// combined sprite or effect id, a HUD object or text slot, or nobody in
// particular (the background, clears, lines). Answers the one before.
constexpr int DL_OWNER_NONE = -1;
constexpr int DL_OWNER_HUD = 1 << 20;   // + the HUD object's index
constexpr int DL_OWNER_TEXT = 1 << 21;  // + the text slot
int DL_Owner(int owner);
// Where the frame DL_End_Frame drew last differs from the one before it, op
// by op: the owner's pixels in the earlier frame (before) or in this one,
// as whole window pixels x0 <= x < x1, y0 <= y < y1 (GL's, y up).
struct dl_move {
    int owner;
    bool before;
    int x0, y0, x1, y1;
};

// ---- Quads, sheets and tiles ------------------------------------------------------
extern float Gvector[2];
extern float Gcolor[4];
extern float Gtex[2];
extern float global_u, global_u1, global_v, global_v1;
extern int mud_index;  // flips at each background rebuild: water tiles alternate
// Blend factors of the special-blend pictures (kind 5).
constexpr int src_one = 773;  // one minus destination alpha
constexpr int src_two = 768;  // source colour

void DrawBox(float x, float y, float x1, float y1);
void DrawPoint(float x, float y, float size);
void DrawLine(float x, float y, float width, float height, float colour, float line_width);
void DrawNodeLine(float x, float y, float x1, float y1, float colour, float width);

// Stages one vertex; a colour component of exactly -1 keeps the staged one.
void Set_Values(float x, float y, float R, float G, float B, float A, float u, float v);
// Sets global_u.. global_v1 to cell `frame` of sheet layout fx_id when slot id
// is a sheet (kind 2, 3, 4), else all four to 0.
float Get_Texture_Coord(int id, int fx_id, int frame, bool is_a_sprite);
// Rebuilds BGList around cell column temp1, row temp2.
void Draw_BG(int temp1, int temp2, bool alpha_pass, bool is_debug);
// Draws the compiled background list (nothing when there is none).
void Call_BG_List();
void Draw_Sprite();

void Draw_Hud_Sprites();
void Draw_Hud(int index);
void Draw_Font(int i);
void Draw_Radar();
void DrawTileBox();

// Distance from the view centre to the local player's drawn quad (0 none).
float GetCamDistance();
float Get_Vert_Fade(int y, int x, int direction);
void Debug_Display();

// ---- Light and weather -------------------------------------------------------------
extern float rain_angle;  // slant of the rain overlays, degrees

// Brightness 0..1 at a world point: the brightest of the ambient level and
// every light, capped at 1, floored at 0.4 outdoors and 0.1 indoors.
float Calculate_Lighting(float x2, float y2);
// What one light at (x1, y1) gives the point (x2, y2): a sprite light (type
// false, index its sprite) or a light point (type true, type1 its c4).
float Get_Light(int index, float x1, float y1, float x2, float y2, bool type, int type1);
// The cells the light map refreshes: columns first_col..last_col and rows
// first_row..last_row (inclusive; empty when last < first).
struct light_window {
    int cols, rows;  // the background's window size
    int first_col, first_row, last_col, last_row;
};
light_window Light_Window();

// ---- Drawing decisions, free of GL (the passes above act on them) ---------------
// Which passes one DrawGLScene call runs.
struct frame_passes {
    bool first_half, second_half;
    bool refresh;        // culling, both sorts and the 50 ms deadline are due
    float clear_rgb[3];  // clear colour: dark blue in the editor, else black
    bool clear;          // the colour buffer is cleared before drawing
    bool flash;          // the full-screen colour flash is on
    float flash_rgb[3];  // its colour (swipe_color 1 red, 3 green, 4 white)
    bool background, brush, sprites, waypoints, hovered_cell, nodes;
    bool entry_text, hud, radar, texts, palette, view_frame;
};
frame_passes Frame_Passes(bool render_all, int now);

// The widened view rectangle of the culling.
struct view_rect {
    float left, right, bottom, top;
};
view_rect View_Rect();
// One of the eight test points of the quad lies strictly inside r.
bool In_View(const object& o, const view_rect& r);

// Whether a sheet picture is drawn mirrored (sheets face left).
bool Sprite_Mirrored(const object& d);
// Brightest map_light (0..100) of the four quad corners or, for an effect,
// of the quad centre; a sample off the grid reads the ambient level instead.
int Sprite_Light_Sample(const object& d, bool is_fx);

// Everything one sprite or effect quad needs, decided before any GL call.
struct sprite_quad {
    int tex;             // texture slot
    bool sheet;          // sheet cell (kinds 2-4) rather than the object's u, v
    bool special_blend;  // kind 5
    bool flash_env;      // hit flash: texture environment GL_BLEND
    bool mirrored;
    bool rotated;
    float angle;  // degrees, about the axis (0, 0, angle)
    float cx, cy, sx, sy;
    float rgba[4];
    float u[4], v[4];  // lower-left, lower-right, upper-right, upper-left
    bool outline;      // collision box outline of the editor's selection
    float box[4];
    int owner = DL_OWNER_NONE;  // who draws it (a combined id for a sprite or effect)
};
// The GL texture name of a texture slot, 0 when the slot is not loaded.
unsigned Texture_Name(int slot);
// Draws one prepared quad on its own (binds, blends, restores the state).
void Draw_Quad(const sprite_quad& q);

// Orders prepared quads into runs of one texture state for drawing: a quad
// joins the latest earlier run of its state when it overlaps no run drawn
// after that one, so the picture is the one drawn quad by quad. order gets the
// quad indices run by run; run r is order[run_start[r] .. run_start[r + 1]).
// Returns the number of runs.
int Group_Quads(const sprite_quad* quads, int n, int* order, int* run_start);

// Fills q for combined id cid; false when the object is not drawn. Animates
// units in walk mode and records the player's drawn position, as the draw does.
bool Prepare_Sprite(int cid, sprite_quad& q);

// Fills q for position i of the HUD order; false when that object is not
// drawn by the HUD pass.
bool Prepare_Hud_Sprite(int i, sprite_quad& q);

// Cell of a sheet as a HUD object is drawn with Draw_Hud: u0, width, top, bottom.
bool Hud_Cell(int fx_id, int frame, float& u, float& u1, float& v_top, float& v_bottom);

// One glyph of a text slot.
struct glyph_quad {
    float cx, cy, hw, hh;  // centre and half size
    float u, v;            // lower-left texture corner; the cell is 1/16 square
    int tex;
    bool square_view;  // drawn in the -1..1 square projection
};
// Lays out text slot i (no drawing): the glyph count (at most max) and the
// slot's colour, or -1 when the slot is not drawn at all.
int Layout_Font(int i, glyph_quad* out, int max, float rgba[4]);

// Radar contents in screen units.
struct radar_dot {
    float x, y;
    float rgb[3];
};
struct radar_icon {
    float cx, cy;  // centre; 0.07 square
    float u0, u1, v0, v1;
};
int Radar_Dots(radar_dot* out, int max);
int Radar_Icons(radar_icon* out, int max);
