// The frame's drawing passes, culling, depth order and the line primitives.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_net.h"
#include "platform/platform.h"
#include "world/state_player.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "world/state_scripts.h"
#include "world/world.h"

// Decides which drawing passes this call runs. render_sequence 0 selects the first half, 1 the
// second, and render_all selects both. The flags are read by DrawGLScene, which is the only caller
// shown.
frame_passes Frame_Passes(bool render_all, int now) {
    using namespace game_mode_code;
    using namespace editor_mode;
    using namespace level_id;
    frame_passes p{};
    p.first_half = render_sequence == 0 || render_all;
    p.second_half = render_sequence == 1 || render_all;
    // Culling and depth sorting are redone only once now passes view_cone_timer. DrawGLScene then
    // pushes that timer 50 timer units ahead, so between refreshes the previous visible list and
    // draw order are reused.
    p.refresh = now > view_cone_timer;

    const bool play = mode == PLAY_MODE;
    p.clear_rgb[0] = p.clear_rgb[1] = 0.0f;
    // Outside play mode the clear colour is dark blue; in play mode it is black.
    p.clear_rgb[2] = !play ? 0.5f : 0.0f;
    // Walk mode is not cleared: the background covers the screen.
    p.clear = render_sequence == 0 && (!play || game_mode == cine || game_mode == front || game_mode == world);

    p.flash = red_swipe;
    for (int k = 0; k < 3; ++k) p.flash_rgb[k] = p.clear_rgb[k];
    // A swipe_color of 1 gives red, 3 gives green and 4 gives white. Any other value keeps the
    // clear colour, so that flash is a plain clear.
    if (p.flash) {
        if (swipe_color == 1) {
            p.flash_rgb[0] = 0.8f, p.flash_rgb[1] = 0.0f, p.flash_rgb[2] = 0.0f;
        } else if (swipe_color == 3) {
            p.flash_rgb[0] = 0.0f, p.flash_rgb[1] = 0.8f, p.flash_rgb[2] = 0.0f;
        } else if (swipe_color == 4) {
            p.flash_rgb[0] = p.flash_rgb[1] = p.flash_rgb[2] = 1.0f;
        }
    }

    // Sprites, entry text, HUD sprites, radar and texts need the second half and no flash.
    // Waypoints, nodes and the palette depend on the editor mode alone.
    bool shown_second = p.second_half && !p.flash;
    p.background = p.first_half && game_mode == walk && !p.flash;
    p.brush = mode == TILING_MODE && game_mode == walk;
    p.sprites = shown_second;
    p.waypoints = mode == WAYPOINT_MODE;
    p.hovered_cell = mode == TILING_MODE;
    p.nodes = !play && mode != WAYPOINT_MODE;
    p.entry_text = shown_second && play && game_mode == front;
    // This range test relies on the numeric order of the game mode codes from cine to world.
    p.hud = shown_second && game_mode >= cine && game_mode <= world;

    // Casino, basement C and cellar never allow the radar. Cave and both labs need
    // global_objects[27] to be 1, and the highway needs global_objects[33] to be 1.
    bool level_allows_radar = Level != LVL_CASINO && Level != LVL_BASEMENT_C && Level != LVL_CELLAR &&
                              (Level != LVL_CAVE || global_objects[27] == 1) &&
                              (Level != LVL_HIGHWAY || global_objects[33] == 1) &&
                              ((Level != LVL_SECRET_LAB && Level != LVL_BOTTOM_LAB) || global_objects[27] == 1);
    p.radar = shown_second && !quit_active && play && game_mode == walk && radar_on && !next_scene &&
              level_allows_radar && fade != 0.0f;
    p.texts = shown_second && !quit_active &&
              (game_mode == game || game_mode == walk || game_mode == front || game_mode == world);
    p.palette = mode == TILING_MODE;
    p.view_frame = !play && game_mode != walk && game_mode != world;
    return p;
}

// The camera position is stored negated, so the view centre is (-camX, -camY). The half size is
// zoom_factor across and zoom_factor * sc_ratio up, plus a 0.5 margin; with camX = -3 and
// zoom_factor 1, left is 1.5 and right 4.5.
view_rect View_Rect() {
    view_rect r;
    r.left = -camX - zoom_factor - 0.5f;
    r.right = -camX + zoom_factor + 0.5f;
    r.bottom = -camY - zoom_factor * sc_ratio - 0.5f;
    r.top = -camY + zoom_factor * sc_ratio + 0.5f;
    return r;
}

// Samples eight points: the four corners and the four edge midpoints. An object counts as in view
// only if one of them lies strictly inside the rectangle.
bool In_View(const object& o, const view_rect& r) {
    float x0 = o.x, x1 = o.x + o.width, y0 = o.y, y1 = o.y + o.height;
    float xc = o.x + o.width / 2, yc = o.y + o.height / 2;
    const float pts[8][2] = {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1},
                             {x1, yc}, {x0, yc}, {xc, y0}, {xc, y1}};
    for (const auto& p : pts)
        if (r.right > p[0] && p[0] > r.left && r.top > p[1] && p[1] > r.bottom) return true;
    return false;
}

// Appends to var5 the index of each visible, not turned-off object. Effects are offset by
// COMBINED_FX_BASE so one list holds both kinds; DrawGLScene resets new_no_sprites and runs the
// sprite pass before the effect pass.
void View_Cone(bool is_a_sprite) {
    object* arr = is_a_sprite ? sprite : Fx;
    if (!arr) return;
    int n = is_a_sprite ? std::min(no_sprites, MAX_SPRITES) : std::min(no_fx, MAX_FX);
    view_rect r = View_Rect();
    if (new_no_sprites < 0) new_no_sprites = 0;
    for (int i = 0; i < n; ++i) {
        object& o = arr[i];
        // This single addition, made before the view test, maps angles in [-360, 0) into [0, 360).
        if (!is_a_sprite && o.angle < 0) o.angle += 360.0f;
        if (!In_View(o, r) || o.turn_off) continue;
        // Once MAX_VISIBLE entries are taken, further visible objects are dropped. Sprites are
        // listed first, so effects are lost first.
        if (new_no_sprites <= MAX_VISIBLE - 1) var5[new_no_sprites++] = is_a_sprite ? i : i + COMBINED_FX_BASE;
    }
}

// Builds draw order from priorities. HUD indices go into var4 from priority 5 down to 0; visible
// objects go into var3 as layers 6 to 3, then layer 2 by height, then 1 and 0. Priorities outside
// those ranges are never listed.
void Z_Buffer(bool is_a_sprite) {
    if (!is_a_sprite) {
        int n = std::min(hud_no_sprites, MAX_HUD);
        // The count is cleared before the null check, so a missing hud leaves an empty order
        // rather than a stale one.
        var4_count = 0;
        if (!hud) return;
        for (int j = 0; j < n; ++j) hud_list[j] = hud[j].priority;
        for (int p = 5; p >= 0; --p)
            for (int j = 0; j < n; ++j)
                if (hud_list[j] == p) {
                    var4[var4_count++] = j;
                    hud_list[j] = -1;
                }
        return;
    }

    int n = std::max(0, std::min(new_no_sprites, MAX_VISIBLE));
    var3_count = 0;
    for (int k = 0; k < n; ++k) {
        const object* o = Combined_Object(var5[k]);
        // A missing object gets -1, which matches no layer; so sprite_list is 2 below only where
        // Combined_Object returned an object.
        sprite_list[k] = o ? o->priority : -1;
    }
    auto take_layer = [&](int p) {
        for (int k = 0; k < n; ++k)
            if (sprite_list[k] == p) {
                var3[var3_count++] = var5[k];
                sprite_list[k] = -1;
            }
    };
    for (int p = 6; p >= 3; --p) take_layer(p);

    // Layer 2: higher on the screen first; equal heights keep list order.
    static int layer2[MAX_VISIBLE];
    static float layer2_y[MAX_VISIBLE];
    int m = 0;
    for (int k = 0; k < n; ++k) {
        if (sprite_list[k] != 2) continue;
        float y = Combined_Object(var5[k])->y;
        // Such entries keep their 2 in sprite_list, so they are left out of var3 altogether.
        if (!(y > -1000.0f)) continue;  // never taken, as the search starts at -1000
        layer2[m] = k;
        // Heights are stored by var5 position k, not by m, because the comparator looks them up
        // through the k values held in layer2. The arrays are static so the capture-free lambda
        // can reach them.
        layer2_y[k] = y;
        ++m;
    }
    // Heights 0.5, 1.2, 0.5 at k = 0, 1, 2 give the order 1, 0, 2.
    std::stable_sort(layer2, layer2 + m, [](int a, int b) { return layer2_y[a] > layer2_y[b]; });
    for (int i = 0; i < m; ++i) {
        var3[var3_count++] = var5[layer2[i]];
        sprite_list[layer2[i]] = -1;
    }

    take_layer(1);
    take_layer(0);
}

// Returns the distance from the player's box centre to the view centre (-camX, -camY), or 0
// without a valid player.
float GetCamDistance() {
    if (ply_id == -1 || !Valid_Sprite(ply_id)) return 0.0f;
    const object& p = sprite[ply_id];
    float dx = p.x + p.width / 2 + camX;
    float dy = p.y + p.height / 2 + camY;
    return std::sqrt(dx * dx + dy * dy);
}

// ---- Primitives ------------------------------------------------------------------

void DrawPoint(float x, float y, float size) {
    // Texturing is switched off for the untextured point and back on afterwards, as the other
    // draws expect it on. The colour is whatever the caller set last.
    DL_Texturing(false);
    DL_Size(size);
    DL_Begin(GL_POINTS);
    DL_Vertex(x, y);
    DL_End();
    DL_Texturing(true);
}

// Draws the outline of the rectangle as four GL_LINES pairs. The grey level is forced to black
// while fade is 0.
void DrawLine(float x, float y, float width, float height, float colour, float line_width) {
    float c = fade == 0.0f ? 0.0f : colour;
    DL_Texturing(false);
    DL_Size(line_width);
    DL_Color(c, c, c, 1.0f);
    DL_Begin(GL_LINES);
    DL_Vertex(x, y);  // left
    DL_Vertex(x, y + height);
    DL_Vertex(x, y + height);  // top
    DL_Vertex(x + width, y + height);
    DL_Vertex(x + width, y + height);  // right
    DL_Vertex(x + width, y);
    DL_Vertex(x + width, y);  // bottom
    DL_Vertex(x, y);
    DL_End();
    DL_Texturing(true);
}

void DrawNodeLine(float x, float y, float x1, float y1, float colour, float width) {
    DL_Texturing(false);
    DL_Size(width);
    DL_Color(colour, colour, colour, 1.0f);
    DL_Begin(GL_LINES);
    DL_Vertex(x, y);
    DL_Vertex(x1, y1);
    DL_End();
    DL_Texturing(true);
}

// Draws a single 4-wide segment from (x, y) to (x1, y1) in the current colour.
void DrawBox(float x, float y, float x1, float y1) {
    DL_Texturing(false);
    DL_Size(4);
    DL_Begin(GL_LINES);
    DL_Vertex(x, y);
    DL_Vertex(x1, y1);
    DL_End();
    DL_Texturing(true);
}

// ---- The frame ---------------------------------------------------------------------

static void Draw_Brush_Preview() {
    // Map cells are 0.1 world units. The tile sheet holds 16 columns by 32 rows, so mouse_brush 37
    // gives column 5 and row 2, with u0 = 0.3125 and v0 = 0.0625.
    float x = mouse_row_x * 0.1f - map_startX;
    float y = mouse_row_y * 0.1f - map_startY;
    int column = mouse_brush % 16, row = mouse_brush / 16;
    float u0 = column / 16.0f, u1 = u0 + 1.0f / 16.0f;
    float v0 = row / 32.0f, v1 = v0 + 1.0f / 32.0f;
    DL_Bind(Texture_Name(10 + tileset_selected));
    DL_Color(fade, fade, fade, 1.0f);
    DL_Begin(GL_QUADS);
    DL_Vertex(x, y, u0, v0);
    DL_Vertex(x + 0.1f, y, u1, v0);
    DL_Vertex(x + 0.1f, y + 0.1f, u1, v1);
    DL_Vertex(x, y + 0.1f, u0, v1);
    DL_End();
}

// Always counts a scene change. Without a window it returns there; otherwise it clears to black,
// swaps, and counts the frame as drawn and presented.
void Present_Black_Frame() {
    if (frame_stats_on) ++frame_stats.changes;
    if (!Platform_Has_Window()) return;
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    Platform_Swap();
    if (frame_stats_on) {
        ++frame_stats.drawn, ++frame_stats.presented;
        if (frame_moves_on) Frame_Moves_Write(frame_stats.drawn, false, nullptr, 0);
    }
}

void Present_Frame() {
    // A frame counts as presented only when DL_Present reports it. The stats are offered every
    // call, and the writer throttles itself.
    if (DL_Present() && frame_stats_on) ++frame_stats.presented;
    Frame_Stats_Write(TimerNow());
}

// Each call renders one half of a frame. Culling, clearing, background, sprites and editor markers
// come first in the camera view; overlays follow.
bool DrawGLScene(bool render_all) {
    int now = TimerNow();
    frame_passes p = Frame_Passes(render_all, now);

    if (p.refresh) {
        new_no_sprites = 0;
        View_Cone(true);
        if (mode == editor_mode::PLAY_MODE) View_Cone(false);  // effects are not drawn in edit mode
    }

    DL_Begin_Frame(p.first_half);
    if (p.clear) DL_Clear(p.clear_rgb[0], p.clear_rgb[1], p.clear_rgb[2], 0.0f);
    if (p.flash) DL_Clear(p.flash_rgb[0], p.flash_rgb[1], p.flash_rgb[2], 0.0f);

    DL_View(zoom_factor, camX, camY);

    if (p.background) {
        // Light is computed before the background that shades with it. The next rebuild comes 400
        // units later, or 50 when dm_game is set and the camera is more than 1 unit from the
        // player.
        if (TimerGetTime() > render_bg) {
            if (mode == editor_mode::PLAY_MODE && (Light_Level <= 99.99f || in_dungeon)) Draw_Light();
            Draw_BG((int)((map_startX - camX) * 10), (int)((map_startY - camY) * 10), false, false);
            render_bg = (float)(now + 400);
            if (dm_game != 0 && GetCamDistance() > 1.0f) render_bg = (float)(now + 50);
        }
        // The stored background is drawn every call, with blending off, and blending is restored
        // for the sprites.
        DL_Blending(false);
        Call_BG_List();
        DL_Blending(true);
    }

    if (p.brush) Draw_Brush_Preview();

    if (p.refresh) Z_Buffer(true);
    if (p.sprites) {
        Run_Legs();
        Draw_Sprite();
    }

    if (p.waypoints) {
        for (int i = 0; i < no_points && i < MAX_POINTS; ++i) {
            if (i == pt_selection)
                DL_Color(1, 1, 1, 1);
            else
                DL_Color(0.6f, 0.6f, 0.6f, 0.6f);
            DrawPoint(points[i].x, points[i].y, 10);
        }
    }
    if (p.hovered_cell)
        DrawLine(mouse_row_x * 0.1f - map_startX, mouse_row_y * 0.1f - map_startY, 0.1f, 0.1f, 0.5f, 1);
    if (p.nodes) {
        bool sel_ok = nde_selection >= 0 && nde_selection < MAX_NODES;
        for (int i = 0; i < no_nodes && i < MAX_NODES; ++i) {
            float g = i == nde_selection ? 1.0f : 0.6f;
            DL_Color(g, g, g, g);
            // sel_ok guards the index. Nodes linked from the selected one through c1 to c4 are
            // shown in green.
            if (sel_ok) {
                const a_point& s = nodes[nde_selection];
                if (i == s.c1 || i == s.c2 || i == s.c3 || i == s.c4) DL_Color(0, 0.6f, 0, 0.6f);
            }
            DrawPoint(nodes[i].x, nodes[i].y, 10);
        }
    }

    // The remaining passes are set up without the camera position.
    DL_View(zoom_factor);
    if (p.entry_text) Draw_Font(8);
    if (p.refresh) Z_Buffer(false);
    if (p.hud) {
        DL_View(zoom_factor);
        Draw_Hud_Sprites();
    }
    Debug_Display();
    if (p.radar) Draw_Radar();
    if (p.texts) {
        for (int i = 0; i < MAX_TEXT_SLOTS; ++i) {
            // In play mode, text slots 4, 8, 9 and 10 are skipped.
            if (mode == editor_mode::PLAY_MODE && (i == 4 || i == 8 || i == 9 || i == 10)) continue;
            Draw_Font(i);
        }
    }
    if (p.palette) {
        DL_View(102);
        Draw_Hud(hud_index::HUD_PALETTE);
        DrawTileBox();
    }

    // These lie over everything, in both halves.
    DL_View(zoom_factor);
    // OK, cancel and cursor are drawn on every call, even during a flash.
    if (Level == level_id::LVL_SHOP || Level == level_id::LVL_FILE_SELECT) Draw_Hud(hud_index::HUD_MESSAGE);
    Draw_Hud(hud_index::HUD_OK);
    Draw_Hud(hud_index::HUD_CANCEL);
    Draw_Hud(hud_index::HUD_CURSOR);

    if (p.view_frame) {
        DL_View(zoom_factor);
        // Outlines the view edges at ±zoom_factor by ±zoom_factor * sc_ratio.
        DrawLine(-zoom_factor, -zoom_factor * sc_ratio, 2 * zoom_factor, 2 * zoom_factor * sc_ratio, 0.7f, 4);
    }

    if (p.second_half) DL_End_Frame(render_all);
    if (p.refresh) view_cone_timer = now + 50;

    // render_sequence alternates 0 and 1. A render_all call made at 0 still moves it to 1, so the
    // next ordinary call draws only the second half.
    ++render_sequence;
    if (render_sequence > 1) {
        double_main_code = 1;
        render_sequence = 0;
    }
    return true;
}
