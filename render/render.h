// Rendering, lighting and editor display: what the rest of the game calls and
// reads. The passes' scratch lists, draw structs and decision functions live
// in render/render_local.h.
#pragma once

#include "world/state_render.h"
#include "world/text_bounds.h"
#include "world/unit_rules.h"

// ---- The frame ------------------------------------------------------------------
// Draws into the back buffer and presents nothing (the caller swaps). With
// render_all false one call draws one half of a frame, chosen by
// render_sequence: 0 culls, clears and draws the background; 1 draws the
// sprites, text, HUD and editor panel. render_all true draws both halves.
// Each call moves render_sequence on by one; once it passes 1 it is back at 0
// and double_main_code is 1. The result is always true and means nothing.
bool DrawGLScene(bool render_all);
// Clears the colour buffer to black and presents it (the screen during a
// load); the state line counts each as a scene change carried out.
void Present_Black_Frame();
// The loop's present step: shows the frame the two halves drew.
void Present_Frame();
// Projection of the view: 101 the square -1..1 box, 102 the 4:3 box, any
// other value that half width at the window's proportions.
void Zoom(float fzoom);
// The state line for the frame benchmark and the end-to-end tests (frames
// drawn and presented, pixels filled, the hero and the pointer, whether the
// scene has settled on the screen, the typed text, the scene), rewritten to
// the file at path a few times a second; null or empty turns it off.
void Frame_Stats_Open(const char* path);
// The log of what moved, for the end-to-end tests that compare screenshots:
// a line for every frame drawn while the state line is on, "FRAME whole"
// when the frame may differ anywhere from the one before, else "FRAME" and,
// for each owner whose drawing changed, "OWNER was X0 Y0 X1 Y1" where it was
// and "OWNER now X0 Y0 X1 Y1" where it is (screen pixels from the window's
// top left, the ends excluded; either may be missing, as when it comes or
// goes). FRAME counts as the state line's "drawn"; OWNER is sN (scene
// sprite N), fN (effect N), hN (HUD object N), tN (text slot N), cursor,
// tip (the caption and its box) or - (the rest: background, clears,
// lines). Null or empty turns it off.
void Frame_Moves_Open(const char* path);
// Benchmark only: every frame drawn whole and presented, as when the view
// moves each frame (the cost of a scroll or a camera glide).
void Frame_Bench_Whole(bool on);

// ---- Day, night and weather ---------------------------------------------------------
// Lighting from the game clock: Light_Level, daytime, the lamps at dusk and
// dawn, and the start of the weather at the hour next_rain outdoors.
void Calculate_Light();
// Advances the weather overlays (HUD objects 39, 51, 57); f_rate is the ms
// since the previous main tick.
void Calculate_Rain(int f_rate);
// Moves the cloud overlay's texture by f_rate ms of drift.
void Scroll_Clouds(int f_rate);
// Fills the light map map_light of a walk scene: every cell the ambient
// level, the cells around the view 0..100 from it and the light sources.
void Draw_Light();
// Walk scene, outdoors, in play: every clock-switched lamp (OBJ_LIGHT) of
// light_list on at night, off by day.
void Turn_On_Lights();
// Day-and-night behaviour of object sprite j (type 3) by its rank, applied
// only away from the view centre; the collision grid is written only when
// the object appears or disappears.
void Sleep_Sprites(int j);

// ---- Text extent ----------------------------------------------------------------------
// The rectangle the glyphs of a text ink (rims included, descenders aside)
// when f is drawn as text slot i on the current screen (line steps, digit
// styles and the blank cell as the text drawing has them), in the slot's
// own units; lines counts the lines. False when nothing is inked.
struct font;
bool Text_Bounds(int i, const font& f, text_bounds& out);

// ---- Scene change -------------------------------------------------------------------
// Per-scene drawing state back to its start: the frame halves, the tile
// background (rebuilt at the new scene's first frame), the title point, the
// camera nudge and the shake.
void Reset_Render_Scene();
