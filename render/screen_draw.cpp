// Everything on the screen rather than in the world: HUD objects, the text
// slots glyph by glyph, the radar and the editor's tile palette.
#include <GL/gl.h>

#include <algorithm>

#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_net.h"
#include "world/state_player.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "world/world.h"

using namespace hud_index;

// Editor and play differ in several tests below: zero-alpha objects, which text array is read, the
// text colour and the projection.
static bool Play() { return mode == editor_mode::PLAY_MODE; }

// Out-of-range slots count as plain, so a bad id never indexes texture_fx.
static int Texture_Kind(int slot) {
    return (slot >= 0 && slot < MAX_TEXTURES) ? texture_fx[slot] : texture_kind::TEX_PLAIN;
}

// The HUD draws kinds 2 and 3 as sheets; a kind-4 sheet is drawn plain here.
static bool Hud_Sheet_Kind(int kind) {
    return kind == texture_kind::TEX_OPAQUE_SHEET || kind == texture_kind::TEX_SHEET;
}

// Zeroes the outputs first, so on a false return the caller still reads a zero cell. v is measured
// from the bottom of the texture, while sheet row 0 is the top row.
bool Hud_Cell(int fx_id, int frame, float& u, float& u1, float& v_top, float& v_bottom) {
    u = u1 = v_top = v_bottom = 0.0f;
    if (fx_id < 0 || fx_id >= MAX_LAYOUTS) return false;
    animation_texture& a = a_texture[fx_id];
    // The 1 is written back into the shared layout, so every later reader of a_texture[fx_id] sees
    // it too.
    if (a.column == 0) a.column = 1;
    sheet_cell c;
    if (!Sheet_Cell(a, frame, c)) return false;
    u = (float)c.column / c.per_row;
    u1 = 1.0f / c.per_row;
    // Example: rows 4, row 1 gives v_top (4 - 1) / 4 = 0.75 and v_bottom 2 / 4 = 0.5; column 2 of
    // 4 per row gives u 0.5 and width u1 0.25.
    v_top = (float)(c.rows - c.row) / c.rows;
    v_bottom = (float)(c.rows - 1 - c.row) / c.rows;
    // Only eight-row sheets have their top edge pulled down by 0.0001.
    if (c.rows == 8) v_top -= 0.0001f;
    return true;
}

// u1 is the cell's width, not its right edge. The corners go in sprite_quad's order: lower-left,
// lower-right, upper-right, upper-left.
static void Unmirrored_Cell(sprite_quad& q, float u, float u1, float v_top, float v_bottom) {
    q.u[0] = u, q.v[0] = v_bottom;
    q.u[1] = u + u1, q.v[1] = v_bottom;
    q.u[2] = u + u1, q.v[2] = v_top;
    q.u[3] = u, q.v[3] = v_top;
}

// Turns a corner (the one with the smaller coordinates) plus a size into the centre and full size
// that sprite_quad holds.
static void Place(sprite_quad& q, float x, float y, float w, float h) {
    q.cx = x + w / 2;
    q.cy = y + h / 2;
    q.sx = w;
    q.sy = h;
}

// i is a position in the sorted order var4, not a HUD index; the object's index is var4[i].
bool Prepare_Hud_Sprite(int i, sprite_quad& q) {
    if (!hud || i < 0 || i >= MAX_HUD_ORDER) return false;
    int h = var4[i];
    if (h < 0 || h >= MAX_HUD) return false;
    // drawn on their own
    if (h == HUD_CURSOR || h == HUD_TOOLTIP || h == HUD_PALETTE || h == HUD_OK || h == HUD_CANCEL) return false;
    if (h == HUD_MESSAGE && Level == level_id::LVL_SHOP) return false;
    const object& o = hud[h];
    if (Play() && o.alpha == 0.0f) return false;

    using namespace game_mode_code;
    // In play in walk, world and front modes, brightness is capped by the object's own light.
    // During the quit prompt everything but the message and its OK/Cancel is darkened by 0.5, so
    // the prompt's own objects stand out.
    float c = fade;
    if (Play() && (game_mode == walk || game_mode == world || game_mode == front)) c = std::min(o.light, fade);
    if (quit_active && game_mode != front && h != HUD_MESSAGE && h != HUD_OK && h != HUD_CANCEL) c -= 0.5f;

    // Resetting q makes every field the branches leave alone take its default, such as not
    // mirrored, no outline and owner DL_OWNER_NONE.
    q = sprite_quad{};
    q.tex = o.id;
    q.rgba[0] = q.rgba[1] = q.rgba[2] = c;
    q.rgba[3] = o.alpha;
    int kind = Texture_Kind(o.id);
    if (Hud_Sheet_Kind(kind)) {
        q.sheet = true;
        // The cell comes back in the shared globals global_u..global_v1, so they are read straight
        // away, before any other call can overwrite them.
        Get_Texture_Coord(o.id, o.fx_id, o.frame, false);
        Unmirrored_Cell(q, global_u, global_u1, global_v, global_v1);
        q.flash_env = o.flash_target;
        Place(q, o.x, o.y, o.width, o.height);
        // sprite[ply_id] is read only after it is checked. The rain tilts 2 degrees further while
        // the player moves.
        if ((h == HUD_RAIN || h == HUD_RAIN2) && Valid_Sprite(ply_id)) {
            q.rotated = true;
            q.angle = rain_angle + (sprite[ply_id].moving ? 2.0f : 0.0f);
        } else if (h == HUD_ARROW) {
            q.rotated = true;
            q.angle = o.angle;
        }
    } else {
        q.special_blend = kind == texture_kind::TEX_BLENDED;
        // Front mode's first object in the order is drawn at double size, with (o.x, o.y) as its
        // upper-right corner. Example: x 0.5, width 0.1 spans 0.3..0.5.
        if (i == 0 && game_mode == front)
            Place(q, o.x - 2 * o.width, o.y - 2 * o.height, 2 * o.width, 2 * o.height);
        else
            Place(q, o.x, o.y, o.width, o.height);
        for (int k = 0; k < 4; ++k) q.u[k] = o.u[k], q.v[k] = o.v[k];
    }
    return true;
}

// The count is clamped to 0..MAX_HUD_ORDER. Each object is tagged as its own owner for the log of
// what moved. Text slots 4, 9 and 10 are drawn right after their panel, so they lie on top of it.
void Draw_Hud_Sprites() {
    int n = std::max(0, std::min(var4_count, MAX_HUD_ORDER));
    for (int i = 0; i < n; ++i) {
        sprite_quad q;
        if (!Prepare_Hud_Sprite(i, q)) continue;
        int h = var4[i];
        DL_Owner(DL_OWNER_HUD + h);
        Draw_Quad(q);
        if (Play()) {
            if (h == HUD_MESSAGE && game_mode == game_mode_code::walk) Draw_Font(4);
            if (h == HUD_PANEL_BAG) Draw_Font(9);
            if (h == HUD_PANEL_INVENTORY) Draw_Font(10);
        }
    }
    // Later drawing is not credited to the last HUD object.
    DL_Owner(DL_OWNER_NONE);
}

// Draws a single HUD object outside the sorted pass, only for game modes cine..world. It differs
// from Prepare_Hud_Sprite: plain fade with no light cap or quit dimming, no rotation and no flash
// environment, and the cell comes from Hud_Cell, whose zeroed outputs are used when it returns
// false.
void Draw_Hud(int index) {
    if (game_mode < game_mode_code::cine || game_mode > game_mode_code::world) return;
    if (!hud || index < 0 || index >= MAX_HUD) return;
    const object& o = hud[index];
    if (Play() && o.alpha == 0.0f) return;

    sprite_quad q{};
    q.tex = o.id;
    q.rgba[0] = q.rgba[1] = q.rgba[2] = fade;
    q.rgba[3] = o.alpha;
    Place(q, o.x, o.y, o.width, o.height);
    int kind = Texture_Kind(o.id);
    if (Hud_Sheet_Kind(kind)) {
        float u, u1, vt, vb;
        Hud_Cell(o.fx_id, o.frame, u, u1, vt, vb);
        Unmirrored_Cell(q, u, u1, vt, vb);
    } else {
        for (int k = 0; k < 4; ++k) q.u[k] = o.u[k], q.v[k] = o.v[k];
        q.special_blend = kind == texture_kind::TEX_BLENDED;
    }
    if (index == HUD_PALETTE) {
        // The tile palette shows the selected tile sheet at full brightness.
        q.rgba[0] = q.rgba[1] = q.rgba[2] = q.rgba[3] = 1.0f;
        // The tile sheets are taken as consecutive texture slots starting at o.id.
        q.tex = o.id + tileset_selected;
    }
    // Called from inside other drawing (the tooltip under its text), so the caller's owner is
    // saved and restored.
    int was = DL_Owner(DL_OWNER_HUD + index);
    Draw_Quad(q);
    DL_Owner(was);
}

// Bytes whose glyphs sit without the extra 0.005 of spacing.
static bool Tight_Glyph(unsigned char ch) {
    static const unsigned char tight[] = {0xE9, 0xE8, 0xF4, 0xEE, '/',  0xF9, 0xBF, 0xCD, 0xF3,
                                          0xE1, 0xC9, 0xDA, 0xD3, 0xBA, 0xD1, 0xC8, 0xD6, '$',
                                          0x8E, 0xDD, 0xDE, 0xD7, '~',  0xA2, 0xAA};
    for (unsigned char t : tight)
        if (t == ch) return true;
    return false;
}

// Line step of text slot i as the current screen draws it.
static float Line_Step(int i, const font& f) {
    using namespace game_mode_code;
    float step = f.height + 0.03f;
    if (game_mode == front) {
        bool stats_screen = episode == 1 && (scene == 26 || scene == 52);
        if (stats_screen && (i == 0 || i == 1 || i == 2 || i == 11))
            step = f.height + 0.08f;
        else if (!stats_screen && (i == 0 || i == 1 || i == 11))
            step = f.height + 0.05f;
        if (episode == 0 && scene == 2 && i == 0) step += 0.02f;
    }
    return step;
}

// Walks the pen over the text of f as slot i draws it, calling glyph(pen x,
// pen y, byte, cell u, cell v) for every byte that takes a quad.
// limit: bytes of the word walked, -1 all of them.
template <typename F>
static void Walk_Text(int i, const font& f, F glyph, int limit = -1) {
    using namespace game_mode_code;
    const float step = Line_Step(i, f);
    const bool style = (i == 1 || i == 2 || i == 3 || i == 11) && game_mode != front;
    // In STS scenes the pen starts one text height up.
    float pen_x = 0.0f, pen_y = g_type == scene_kind::STS ? f.height : 0.0f;
    for (int k = 0; k < (int)sizeof f.word && f.word[k] != 0 && k != limit; ++k) {
        unsigned char ch = (unsigned char)f.word[k];
        // 0xFF takes no quad and does not move the pen.
        if (ch == 0xFF) continue;
        // '^' and '%' move the pen, then still go through GetFont, the callback and the advance
        // like any other byte; that is how Text_Bounds counts lines.
        if (ch == '^') {
            pen_x = -2.15f * f.width;
            pen_y -= step;
        } else if (ch == '%') {
            pen_x = 0.0f;
            pen_y = f.height - 0.16f;
        }
        // Start values handed to GetFont, which may overwrite them; cell (15, 0) is what
        // Text_Bounds treats as blank.
        float gu = 15, gv = 0, advance = 1.8f;
        GetFont(gu, gv, (char)ch, advance, i, style, game_mode);
        glyph(pen_x, pen_y, ch, gu, gv);
        // Example: advance 1.8 at width 0.02 moves the pen 0.036 + 0.005 = 0.041, or 0.036 for a
        // tight byte.
        pen_x += advance * f.width + (Tight_Glyph(ch) ? 0.0f : 0.005f);
    }
}

// Returns -1 for a slot out of range, for any slot other than 5 while msg_fx is set, during the
// quit prompt, or outside game, walk, front and world modes.
int Layout_Font(int i, glyph_quad* out, int max, float rgba[4]) {
    if (i < 0 || i >= MAX_TEXT_SLOTS) return -1;
    if ((msg_fx && i != 5) || quit_active) return -1;
    using namespace game_mode_code;
    if (game_mode != game && game_mode != walk && game_mode != front && game_mode != world) return -1;

    // f refers to display_font, so the shop's texture choice below is written there and not into
    // text or counter.
    display_font = !Play() ? text[i] : counter[i];
    font& f = display_font;
    if (Level == level_id::LVL_SHOP) f.id = i == 5 ? 2 : 0;

    float c = !Play() ? 1.0f : fade;
    rgba[0] = rgba[1] = rgba[2] = c;
    rgba[3] = f.alpha;

    const bool square_view = !Play() || i == 6;
    // A scene text line being typed shows only what is revealed so far.
    const int limit = Play() && i == 4 && scroll_txt_active ? std::max(scroll_index, 0) : -1;
    int count = 0;
    auto put = [&](float pen_x, float pen_y, unsigned char, float gu, float gv) {
        // A zero-alpha slot returns 0, not -1, so Draw_Font still draws the tooltip box. Glyphs
        // beyond max are dropped.
        if (f.alpha == 0.0f || count >= max) return;
        glyph_quad& g = out[count++];
        // The quad is 2 widths by 2 heights around this centre. The cell corner is gu/16: for
        // example gu 3, gv 5 gives 0.1875, 0.3125.
        g.cx = f.x + pen_x - f.width / 2;
        g.cy = f.y + pen_y;
        g.hw = f.width;
        g.hh = f.height;
        g.u = gu / 16.0f;
        g.v = gv / 16.0f;
        g.tex = f.id;
        g.square_view = square_view;
    };
    Walk_Text(i, f, put, limit);
    return count;
}

constexpr float INK_ACROSS = 0.92f, INK_UP = 0.72f;

// Ignores Layout_Font's gates and the typing limit and measures the whole word. lines starts at 1
// and each '^' adds one, even past the last inked glyph.
bool Text_Bounds(int i, const font& f, text_bounds& out) {
    bool any = false;
    out = text_bounds{};
    out.lines = 1;
    Walk_Text(i, f, [&](float pen_x, float pen_y, unsigned char ch, float gu, float gv) {
        if (ch == '^') ++out.lines;
        if (gu == 15 && gv == 0) return;  // the blank cell: no ink
        // The quad is 2 widths by 2 heights round (pen x - width/2, pen y);
        // a glyph's ink, rim included, keeps within the middle 0.92 of it
        // across and 0.72 of it up from its middle (descenders aside).
        const float cx = f.x + pen_x - f.width / 2, cy = f.y + pen_y;
        // Example: f.x 0.5, width 0.02, pen 0 gives centre 0.49 and ink 0.4716..0.5084.
        const float x0 = cx - INK_ACROSS * f.width, x1 = cx + INK_ACROSS * f.width;
        const float y0 = cy - INK_UP * f.height, y1 = cy + INK_UP * f.height;
        if (!any) {
            out.x0 = x0, out.x1 = x1, out.y0 = y0, out.y1 = y1;
            any = true;
        } else {
            out.x0 = std::min(out.x0, x0), out.x1 = std::max(out.x1, x1);
            out.y0 = std::min(out.y0, y0), out.y1 = std::max(out.y1, y1);
        }
    });
    return any;
}

void Draw_Font(int i) {
    // One glyph per byte of the word is the most Walk_Text can give, so nothing is dropped. The
    // buffer is static and shared between calls.
    static glyph_quad glyphs[sizeof(font::word)];
    float rgba[4];
    int n = Layout_Font(i, glyphs, (int)(sizeof glyphs / sizeof glyphs[0]), rgba);
    if (n < 0) return;
    // The box is drawn before the zero-glyph return, so it shows even over empty text, but only
    // when its alpha is exactly 1.
    if (i == 5 && hud && hud[HUD_TOOLTIP].alpha == 1.0f) Draw_Hud(HUD_TOOLTIP);  // the tooltip box lies under its text
    if (n == 0) return;
    const int was = DL_Owner(DL_OWNER_TEXT + i);

    const float cell = 1.0f / 16.0f;
    // Layout_Font gives every glyph of a slot the same square_view, so the first glyph decides the
    // projection for all of them.
    bool square = glyphs[0].square_view;
    if (square) DL_View(101);
    DL_Color(rgba[0], rgba[1], rgba[2], rgba[3]);
    DL_Begin(GL_QUADS);
    for (int k = 0; k < n; ++k) {
        const glyph_quad& g = glyphs[k];
        DL_Bind(Texture_Name(g.tex));
        DL_Vertex(g.cx - g.hw, g.cy - g.hh, g.u, g.v);
        DL_Vertex(g.cx + g.hw, g.cy - g.hh, g.u + cell, g.v);
        DL_Vertex(g.cx + g.hw, g.cy + g.hh, g.u + cell, g.v + cell);
        DL_Vertex(g.cx - g.hw, g.cy + g.hh, g.u, g.v + cell);
    }
    DL_End();
    // Puts the game's projection back for whatever is drawn next.
    if (square) DL_View(zoom_factor);
    DL_Owner(was);
}

// ---- Radar -----------------------------------------------------------------------------

// World point to radar screen point; false when the map is too small to scale.
static bool Radar_Map(float px, float py, float& rx, float& ry) {
    int mw = MAP_WIDTH / 10, mh = MAP_HEIGHT / 10;
    if (mw == 0 || mh == 0 || !hud) return false;
    const object& r = hud[HUD_RADAR];
    rx = r.x + r.width * (px + map_startX) / mw;
    ry = r.y + r.height * (py + map_startY) / mh;
    return true;
}

// In a dm game, radar option 0 shows nothing. Each unit is placed at the centre of its collision
// box. Dim green marks no status or no score, green the player's side (linked_sprite equal to
// player_type), and red the rest. Off-screen units appear only in dungeons, on the castle roof
// outside dm, with dm radar option 2, and in training.
int Radar_Dots(radar_dot* out, int max) {
    if (!sprite || !hud) return 0;
    if (dm_game != 0 && fe_radar_selected == 0) return 0;
    if (MAP_WIDTH == 0 || MAP_HEIGHT == 0) return 0;
    bool off_screen_too = in_dungeon || (Level == level_id::LVL_CASTLEROOF && dm_game == 0) ||
                          (dm_game != 0 && fe_radar_selected == 2) || Level == level_id::LVL_TRAINING;
    int count = 0;
    int n = std::min(player_counter, PLAYER_LIST_MAX);
    for (int k = 0; k < n && count < max; ++k) {
        int e = player_list[k];
        if (!Valid_Sprite(e)) continue;
        const object& o = sprite[e];
        if (o.type == object_kind::NON || o.type == object_kind::LAD || o.type == object_kind::OBJ) continue;
        if (o.sector_action == 20 || o.sector_action == 21) continue;
        bool dummy = o.sector == unit_type::UNIT_DUMMY || o.sector == unit_type::UNIT_ARMOUR_HEAD ||
                     o.sector == unit_type::UNIT_ARMOUR_FULL;
        if (dummy && !show_dummies) continue;
        // Obstacles show only while they stand; a training target never does.
        if (o.type == object_kind::BAG &&
            (o.score <= 0 || dummy || o.sector == unit_type::TUNNEL || o.sector == unit_type::COW ||
             Level == level_id::LVL_SUPPLIES || Level == level_id::LVL_VILLAGE))
            continue;
        switch (o.sector) {
            case unit_type::SEAGULL:
            case unit_type::SEAGULL2:
            case unit_type::UNIT_BARREL:
            case unit_type::SIGNPOST:
            case unit_type::UNIT_BIRD:
            case unit_type::UNIT_SHARK: continue;
            default: break;
        }
        if (o.sector == unit_type::UNIT_ARMOUR_TANK && Level == level_id::LVL_FARMS) continue;
        if (o.turn_off || e == ply_id) continue;
        if (!o.on_screen && !off_screen_too) continue;

        radar_dot& d = out[count];
        if (!Radar_Map(o.w + o.box_width / 2, o.z + o.box_height / 2, d.x, d.y)) return count;
        if (o.status == unit_status::STATUS_NONE || o.score <= 0) {
            d.rgb[0] = 0.1f, d.rgb[1] = 0.2f, d.rgb[2] = 0.1f;
        } else if (o.linked_sprite == player_type) {
            d.rgb[0] = 0.2f, d.rgb[1] = 0.4f, d.rgb[2] = 0.2f;
        } else {
            d.rgb[0] = 0.6f, d.rgb[1] = 0.2f, d.rgb[2] = 0.2f;
        }
        ++count;
    }
    return count;
}

// The HQ point shows until the current main mission is done, then blinks with arrow_flash unless
// it is green. Global points blink while active. The player's icon comes last, so it is drawn over
// the points, and only in walk mode.
int Radar_Icons(radar_icon* out, int max) {
    if (!hud) return 0;
    int count = 0;
    int n = std::min(map_pnt_counter, MAP_PNT_LIST_MAX);
    for (int k = 0; k < n && count < max; ++k) {
        int pi = map_pnt_list[k];
        if (pi < 0 || pi >= MAX_POINTS) continue;
        const a_point& p = points[pi];
        bool show = false;
        if (p.c1 == point_type::MAP_HQ_PNT) {
            bool mission_done = current_main >= 0 && current_main < 25 && main_mission[current_main] == 1;
            show = !mission_done || arrow_flash || p.c3 == map_colour::COLOR_GREEN;
        } else if (p.c1 == point_type::GLOBAL_MAP_PNT || p.c1 == point_type::GLOBAL_SIDE_PNT) {
            show = p.active && arrow_flash;  // they blink
        }
        if (!show) continue;
        radar_icon& ic = out[count];
        if (!Radar_Map(p.x, p.y, ic.cx, ic.cy)) return count;
        // Each colour c3 takes a 2/16-wide cell in the row 8/16..9/16. Example: c3 2 gives u
        // 0.25..0.375.
        ic.u0 = 2.0f * p.c3 / 16.0f;
        ic.u1 = ic.u0 + 2.0f / 16.0f;
        ic.v0 = 8.0f / 16.0f;
        ic.v1 = 9.0f / 16.0f;
        ++count;
    }
    if (count < max && Valid_Sprite(ply_id) && game_mode == game_mode_code::walk) {
        const object& o = sprite[ply_id];
        radar_icon& ic = out[count];
        if (Radar_Map(o.w + o.box_width / 2, o.z + o.box_height / 2, ic.cx, ic.cy)) {
            if (MAP_WIDTH == 50 || MAP_WIDTH == 150) ic.cx += 0.0175f, ic.cy += 0.0175f;
            ic.u0 = 4.0f / 16.0f;
            ic.u1 = 6.0f / 16.0f;
            ic.v0 = 8.0f / 16.0f;
            ic.v1 = 9.0f / 16.0f;
            ++count;
        }
    }
    return count;
}

void Draw_Radar() {
    static radar_dot dots[PLAYER_LIST_MAX];
    // One slot beyond the point list holds the player's icon.
    static radar_icon icons[MAP_PNT_LIST_MAX + 1];
    int nd = Radar_Dots(dots, PLAYER_LIST_MAX);
    int ni = Radar_Icons(icons, MAP_PNT_LIST_MAX + 1);

    // Dots come first as untextured 5-pixel points and ignore fade. Texturing is switched back on
    // for the icons, the state the draw list expects.
    DL_Texturing(false);
    DL_Size(5);
    DL_Begin(GL_POINTS);
    for (int k = 0; k < nd; ++k) {
        DL_Color(dots[k].rgb[0], dots[k].rgb[1], dots[k].rgb[2], 1.0f);
        DL_Vertex(dots[k].x, dots[k].y);
    }
    DL_End();
    DL_Texturing(true);

    // Icons are dimmed to 0.5 during the quit prompt in walk mode, else drawn at fade.
    float c = (quit_active && game_mode == game_mode_code::walk) ? 0.5f : fade;
    DL_Bind(Texture_Name(0));
    DL_Color(c, c, c, 1.0f);
    DL_Begin(GL_QUADS);
    const float half = 0.035f;
    for (int k = 0; k < ni; ++k) {
        const radar_icon& ic = icons[k];
        DL_Vertex(ic.cx - half, ic.cy - half, ic.u0, ic.v0);
        DL_Vertex(ic.cx + half, ic.cy - half, ic.u1, ic.v0);
        DL_Vertex(ic.cx + half, ic.cy + half, ic.u1, ic.v1);
        DL_Vertex(ic.cx - half, ic.cy + half, ic.u0, ic.v1);
    }
    DL_End();
}

void DrawTileBox() {
    if (!hud) return;
    const object& p = hud[HUD_PALETTE];
    // The palette is 16 cells across by 32 up. Example: brush 35 is column 3, row 2 from p.y. The
    // brush cell's rectangle is drawn, then the whole palette's.
    float cw = p.width / 16, ch = p.height / 32;
    DrawLine(p.x + (mouse_brush % 16) * cw, p.y + (mouse_brush / 16) * ch, cw, ch, 1, 1);
    DrawLine(p.x, p.y, p.width, p.height, 1, 1);
}
