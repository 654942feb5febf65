// The world: the tile background as one display list, and every visible
// sprite and effect as a textured quad.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/net_players.h"
#include "world/state_player.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "world/world.h"

// Position and texture coordinates always go into Gvector and Gtex; a colour channel passed as -1
// keeps the value Gcolor holds from an earlier call.
void Set_Values(float x, float y, float R, float G, float B, float A, float u, float v) {
    Gvector[0] = x;
    Gvector[1] = y;
    const float c[4] = {R, G, B, A};
    for (int k = 0; k < 4; ++k)
        if (c[k] != -1.0f) Gcolor[k] = c[k];
    Gtex[0] = u;
    Gtex[1] = v;
}

float Get_Texture_Coord(int id, int fx_id, int frame, bool) {
    // Cleared first, so every early return leaves zero coordinates in the globals and returns 0.
    global_u = global_u1 = global_v = global_v1 = 0.0f;
    if (!Is_Sheet_Texture(id) || fx_id < 0 || fx_id >= MAX_LAYOUTS) return 0.0f;
    animation_texture& a = a_texture[fx_id];
    // A zero column count is raised to 1 and stored back in the layout before Sheet_Cell reads it.
    if (a.column == 0) a.column = 1;
    sheet_cell c;
    if (!Sheet_Cell(a, frame, c)) return 0.0f;  // past the layout: nothing visible
    global_u = (float)c.column / c.per_row;
    // Cell width, inset by 0.001 so the neighbouring cell does not bleed in.
    global_u1 = 1.0f / c.per_row - 0.001f;
    // Rows count from the top of the sheet while v grows upward: with 4 rows, row 0 spans v 0.75
    // to 0.9999. global_v is the upper edge, global_v1 the lower.
    global_v = (float)(c.rows - c.row) / c.rows - 0.0001f;
    global_v1 = (float)(c.rows - 1 - c.row) / c.rows;
    // The return value repeats global_u; Prepare_Sprite reads the globals instead.
    return global_u;
}

static int Light_Sample(float px, float py) {
    int i = World_Cell_At(px, py);
    if (i < 0 || i >= MAP_TILES) {
        // Off the grid: the ambient level, as cells outside the lit window hold.
        int ambient = (int)std::max(0.0f, std::min(100.0f, Light_Level));
        return ambient;
    }
    // Inside the grid the stored value is returned without clamping; Prepare_Sprite divides it by
    // 100.
    return map_light[i];
}

int Sprite_Light_Sample(const object& d, bool is_fx) {
    // An effect takes the light at its centre, floored at 0.
    if (is_fx) return std::max(0, Light_Sample(d.x + d.width / 2, d.y + d.height / 2));
    // A sprite takes the brightest of its four corners, starting from 0, so one lit corner lights
    // the whole sprite.
    int best = 0;
    best = std::max(best, Light_Sample(d.x, d.y));
    best = std::max(best, Light_Sample(d.x + d.width, d.y));
    best = std::max(best, Light_Sample(d.x, d.y + d.height));
    best = std::max(best, Light_Sample(d.x + d.width, d.y + d.height));
    return best;
}

// A legs sprite carries its player's legs kind in sector.
static bool Legs_Kind(int sector) { return sector >= unit_type::UNIT_LEGS1 && sector <= unit_type::UNIT_LEGS4; }

bool Sprite_Mirrored(const object& d) {
    bool legs = Legs_Kind(d.sector);
    // Units and legs with an angle strictly between -1.875 and 1.875 are drawn mirrored, as are
    // FE_FLIP items in the front end; otherwise the ladder flag decides.
    if ((d.type == object_kind::UNT || legs) && d.angle > -1.875f && d.angle < 1.875f) return true;
    if (game_mode == game_mode_code::front && d.type == frontend_kind::FE_FLIP) return true;
    return d.on_ladder;
}

bool Prepare_Sprite(int cid, sprite_quad& q) {
    object* src = Combined_Object(cid);
    if (!src) return false;
    bool is_fx = Combined_Is_Fx(cid);
    // d is the global display, so the offsets below change it and not *src, and the next call
    // overwrites it.
    display = *src;
    object& d = display;

    using namespace game_mode_code;
    const bool play = mode == editor_mode::PLAY_MODE;
    if (play) {
        // In play mode, trigger, cutscene and switch objects are drawn only in the front end;
        // transparent, turned-off and hidden objects are skipped, hidden ladders excepted.
        bool trigger = d.type == object_kind::TRI || d.type == object_kind::CUT || d.type == object_kind::SWI;
        if (trigger && game_mode != front) return false;
        if (d.alpha == 0.0f) return false;
        if (d.mouseover && d.type != object_kind::LAD) return false;
        if (d.turn_off) return false;
    }

    // The shade starts at fade; the editor shows its selection at full brightness and everything
    // else at 0.6.
    float c = fade;
    if (!play) c = cid == selection ? 1.0f : 0.6f;
    if (play && game_mode == walk) {
        if (!is_fx && d.type == object_kind::UNT) {
            // Walking units are animated as they are drawn; a stopped one is first handed to
            // Animation_System.
            if (sprite[cid].anim_state == anim_mode::ANIM_STOP) Animation_System(cid, false, false, false, false);
            Animate(cid, 0);
        }
        // Lamps stay fully lit; below full daylight or in a dungeon a sprite takes the map light,
        // 0..100 scaled to 0..1.
        if (Is_Lamp(d))
            d.light = 1.0f;
        else if (Light_Level <= 99.99f || in_dungeon)
            d.light = Sprite_Light_Sample(d, is_fx) / 100.0f;
        else
            d.light = 1.0f;
    }
    // The darker of light and fade wins: light 0.45 with fade 1 gives 0.45, and quitting takes 0.5
    // more, down to -0.05.
    if (play && (game_mode == walk || game_mode == front || game_mode == world)) c = std::min(d.light, fade);
    if (quit_active && game_mode == walk) c -= 0.5f;

    bool is_player = !is_fx && ply_id != -1 && cid == ply_id;
    // The bump grows the player by 0.04 by 0.03 and moves it back by half of each, so its centre
    // stays put.
    if (is_player && bump_player) {
        d.width += 0.04f;
        d.height += 0.03f;
        d.x -= 0.02f;
        d.y -= 0.015f;
    }
    if (d.type == object_kind::NON && Legs_Kind(d.sector)) d.y -= 0.01f;
    // A player aiming a plain weapon, not reloading, switching or holding a grenade, is nudged
    // toward its facing direction.
    if (is_player && (d.status == unit_status::STATUS_FIRE || d.status == unit_status::STATUS_ALERT) &&
        !reloading && next_weapon == -1 && !has_grenade_equipped) {
        switch (Convert_Angle_To_Dir(d.angle)) {
            case direction_code::UP: d.y += 0.028f; break;
            case direction_code::LEFT: d.x -= 0.015f; break;
            case direction_code::RIGHT: d.x += 0.015f; break;
            case direction_code::DOWN_LEFT:
            case direction_code::UP_LEFT: d.x -= 0.02f; break;
            case direction_code::DOWN_RIGHT:
            case direction_code::UP_RIGHT: d.x += 0.02f; break;
            default: break;
        }
    }
    if (is_player) {
        // Recorded after the bump and nudges, so these hold where the player is drawn rather than
        // where its object stands.
        ply_display_x = d.x;
        ply_display_y = d.y;
    }
    // Remote players take their drawn position from Player_Display_X and Player_Display_Y,
    // replacing the object's own.
    if (!is_fx && Is_Remote_Player(cid)) {
        // Drawn where its own copy drew it.
        int n = Player_Of_Sprite(cid);
        d.x = Player_Display_X(n);
        d.y = Player_Display_Y(n);
    }

    // Ids outside the texture table count as plain textures.
    int kind = (d.id >= 0 && d.id < MAX_TEXTURES) ? texture_fx[d.id] : texture_kind::TEX_PLAIN;
    bool flash = d.flash_target && !ply_dead;
    float x = d.x, y = d.y, w = d.width, h = d.height;
    // Cleared so that fields only one path sets, such as flash_env or special_blend, start false.
    q = sprite_quad{};
    q.owner = cid;
    q.tex = d.id;
    // Only effects and front-end cards turn; Quad_Corners ignores the angle otherwise.
    q.rotated = d.type == fx_type::FX_EFFECT || (game_mode == front && d.type == frontend_kind::FE_CARD);
    q.angle = d.angle;
    q.rgba[0] = q.rgba[1] = q.rgba[2] = c;
    q.rgba[3] = d.alpha;

    if (Is_Sheet_Kind(kind)) {
        q.sheet = true;
        Get_Texture_Coord(d.id, d.fx_id, d.frame, true);
        float gv = global_v, gv1 = global_v1;
        // Depth 0.25 with height 0.4 draws a height of 0.3, raises the lower v edge by a quarter
        // of the cell and raises y by 0.05. Depth between -1 and 0 raises y by its size over 8;
        // below -1, y drops by (-1 - depth)/8, so -1.5 lowers it 0.0625. Exactly 0 or -1 changes
        // nothing.
        if (d.depth > 0) {
            // Sinking: the bottom of the picture is cut off by the same share.
            h = d.height * (1 - d.depth);
            gv1 += (gv - gv1) * d.depth;
            y += d.height / 8;
        } else if (d.depth > -1 && d.depth < 0) {
            y -= d.depth / 8;
        } else if (d.depth < -1) {
            y -= (-1 - d.depth) / 8;
        }
        if (d.sector == unit_type::UNIT_PLANE) y += 0.3f;
        q.flash_env = flash;
        // A flashing player or player legs turns red; flash_env also switches the texture mode in
        // Use_Quad_State.
        if (flash && (Is_Player_Sprite(cid) || Is_Player_Legs(cid)))
            q.rgba[0] = 1, q.rgba[1] = 0, q.rgba[2] = 0;
        q.mirrored = Sprite_Mirrored(d);
        float ul = global_u, ur = global_u + global_u1;
        // Mirroring swaps the left and right u edges.
        if (q.mirrored) std::swap(ul, ur);
        // Corners follow Quad_Corners' order, so the lower two take the lower v edge.
        q.u[0] = ul, q.v[0] = gv1;
        q.u[1] = ur, q.v[1] = gv1;
        q.u[2] = ur, q.v[2] = gv;
        q.u[3] = ul, q.v[3] = gv;
    } else {
        if (flash && is_player) q.rgba[0] = 1, q.rgba[1] = 0, q.rgba[2] = 0;
        q.special_blend = kind == texture_kind::TEX_BLENDED;
        // Non-sheet sprites keep their own per-corner coordinates.
        for (int k = 0; k < 4; ++k) q.u[k] = d.u[k], q.v[k] = d.v[k];
    }
    // Centre and size come from the values after the depth and bump changes.
    q.cx = x + w / 2;
    q.cy = y + h / 2;
    q.sx = w;
    q.sy = h;
    q.outline = mode == editor_mode::COLLISION_MODE && cid == selection;
    // Draw_Sprite draws this box as the selection's outline in collision mode.
    q.box[0] = d.w, q.box[1] = d.z, q.box[2] = d.box_width, q.box[3] = d.box_height;
    return true;
}

// ---- Emitting quads ----------------------------------------------------------------

unsigned Texture_Name(int slot) {
    // Zero when there is no table or the slot lies beyond the loaded count or the maximum.
    if (!texID || slot < 0 || slot >= numsubmtls || slot >= MAX_TEXTURES) return 0;
    return texID[slot];
}

// The draw state of a prepared quad.
static void Use_Quad_State(const sprite_quad& q) {
    DL_Bind(Texture_Name(q.tex));
    // GL_BLEND mixes toward the environment colour for the flash; special-blend textures use
    // src_one and src_two.
    DL_Tex_Env(q.flash_env ? GL_BLEND : GL_MODULATE);
    if (q.special_blend)
        DL_Blend_Func(src_one, src_two);
    else
        DL_Blend_Func(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Back to the state every other pass expects.
static void Default_Quad_State() {
    DL_Tex_Env(GL_MODULATE);
    DL_Blend_Func(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// The unit square scaled, turned about (0, 0, angle) and moved to the centre:
// corners lower-left, lower-right, upper-right, upper-left.
static void Quad_Corners(const sprite_quad& q, float out[4][2]) {
    static const float corner[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    float cs = 1.0f, sn = 0.0f;
    // Example: angle 90 with sx 2 and sy 1 turns the lower-left corner (-1, -0.5) to (0.5, -1)
    // about the centre.
    if (q.rotated && q.angle != 0.0f) {
        // The axis follows the angle's sign, so the turn is always by |angle|.
        float a = std::fabs(q.angle) * 3.14159265f / 180.0f;
        cs = std::cos(a);
        sn = std::sin(a);
    }
    for (int k = 0; k < 4; ++k) {
        float px = corner[k][0] * q.sx, py = corner[k][1] * q.sy;
        out[k][0] = q.cx + px * cs - py * sn;
        out[k][1] = q.cy + px * sn + py * cs;
    }
}

static void Emit_Vertices(const sprite_quad& q) {
    float c[4][2];
    Quad_Corners(q, c);
    DL_Begin(GL_QUADS);
    for (int k = 0; k < 4; ++k) {
        // Colours go through Set_Values, so a -1 in rgba would keep the previous vertex's channel.
        Set_Values(c[k][0], c[k][1], q.rgba[0], q.rgba[1], q.rgba[2], q.rgba[3], q.u[k], q.v[k]);
        DL_Color(Gcolor[0], Gcolor[1], Gcolor[2], Gcolor[3]);
        DL_Vertex(Gvector[0], Gvector[1], Gtex[0], Gtex[1]);
    }
    DL_End();
}

// Reorders quads into runs that share texture, env and blend, so state changes are fewer without
// changing what covers what. order gets quad indices run by run, run_start each run's first
// position plus one past the end, and the count of runs is returned. The arrays are static, so
// calls must not overlap.
int Group_Quads(const sprite_quad* quads, int n, int* order, int* run_start) {
    struct run {
        int tex;
        bool env, spec;
        float x0, y0, x1, y1;
        int head, tail;
    };
    static run runs[MAX_SPRITES + MAX_FX];
    static int next_in_run[MAX_SPRITES + MAX_FX];
    n = std::max(0, std::min(n, MAX_SPRITES + MAX_FX));
    // How far back a quad looks for a run of its state; bounds the cost.
    const int reach = 64;
    int nr = 0;
    for (int i = 0; i < n; ++i) {
        const sprite_quad& q = quads[i];
        float c[4][2];
        Quad_Corners(q, c);
        float x0 = c[0][0], x1 = c[0][0], y0 = c[0][1], y1 = c[0][1];
        for (int k = 1; k < 4; ++k) {
            x0 = std::min(x0, c[k][0]), x1 = std::max(x1, c[k][0]);
            y0 = std::min(y0, c[k][1]), y1 = std::max(y1, c[k][1]);
        }
        int target = -1;
        // A quad looks back over at most reach runs and joins the nearest with its state; an
        // overlapping run stops the search, since joining a run behind it would draw the quad
        // under that run. Example: A tex 1, B tex 2 far away, C tex 1 gives order A, C, B; if B
        // overlapped C, C would start a third run.
        for (int r = nr - 1, steps = 0; r >= 0 && steps < reach; --r, ++steps) {
            const run& b = runs[r];
            if (b.tex == q.tex && b.env == q.flash_env && b.spec == q.special_blend) {
                target = r;
                break;
            }
            // Touching counts, and so does a coordinate that is not a number.
            bool apart = b.x1 < x0 || x1 < b.x0 || b.y1 < y0 || y1 < b.y0;
            if (!apart) break;
        }
        next_in_run[i] = -1;
        if (target < 0) {
            // A new run starts with this quad as head and tail and its box as the run's box.
            runs[nr++] = run{q.tex, q.flash_env, q.special_blend, x0, y0, x1, y1, i, i};
        } else {
            run& b = runs[target];
            // Appended at the tail, keeping submission order inside the run, and the run's box
            // grows to cover the quad.
            next_in_run[b.tail] = i;
            b.tail = i;
            b.x0 = std::min(b.x0, x0), b.x1 = std::max(b.x1, x1);
            b.y0 = std::min(b.y0, y0), b.y1 = std::max(b.y1, y1);
        }
    }
    int pos = 0;
    for (int r = 0; r < nr; ++r) {
        run_start[r] = pos;
        for (int j = runs[r].head; j != -1; j = next_in_run[j]) order[pos++] = j;
    }
    run_start[nr] = pos;
    return nr;
}

void Draw_Quad(const sprite_quad& q) {
    Use_Quad_State(q);
    Emit_Vertices(q);
    Default_Quad_State();
}

void Draw_Sprite() {
    static sprite_quad prepared[MAX_VISIBLE];
    static int order[MAX_VISIBLE], run_start[MAX_VISIBLE + 1];
    DL_Tex_Env(GL_MODULATE);
    // var3's count is clamped to the array size.
    int n = std::max(0, std::min(var3_count, MAX_VISIBLE));
    if (mode != editor_mode::PLAY_MODE) {
        // The editor outlines its selection between quads: strictly in order.
        for (int i = 0; i < n; ++i) {
            sprite_quad q;
            if (!Prepare_Sprite(var3[i], q)) continue;
            DL_Owner(q.owner);
            Use_Quad_State(q);
            Emit_Vertices(q);
            if (q.outline) {
                Default_Quad_State();
                DrawLine(q.box[0], q.box[1], q.box[2], q.box[3], 0.5f, 1);
            }
        }
        DL_Owner(DL_OWNER_NONE);
        Default_Quad_State();
        return;
    }
    int m = 0;
    for (int i = 0; i < n; ++i)
        if (Prepare_Sprite(var3[i], prepared[m])) ++m;
    int runs = Group_Quads(prepared, m, order, run_start);
    for (int r = 0; r < runs; ++r)
        for (int k = run_start[r]; k < run_start[r + 1]; ++k) {
            const sprite_quad& q = prepared[order[k]];
            // Each quad is tagged with its owner as it goes into the list.
            DL_Owner(q.owner);
            Use_Quad_State(q);
            Emit_Vertices(q);
        }
    // Owner and state are reset so later passes start from the defaults.
    DL_Owner(DL_OWNER_NONE);
    Default_Quad_State();
}

// ---- Tile background ----------------------------------------------------------------

namespace {
struct bg_quad {
    float x, y;
    float u0, v0, u1, v1;
    float c[4];  // lower-left, lower-right, upper-right, upper-left
    int sheet;
};
}  // namespace

// Filled by Collect_BG, compiled by Draw_BG and cleared after.
static std::vector<bg_quad> bg_quads;
static float bg_extent[4];    // the compiled list's tiles cover x0, y0 .. x1, y1
static uint64_t bg_content;  // what the compiled list draws, hashed

// FNV-1a over the bytes, continuing from h.
static uint64_t Hash_Bytes(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t k = 0; k < n; ++k) h = (h ^ p[k]) * 1099511628211ull;
    return h;
}

void Call_BG_List() {
    // Nothing is called until Draw_BG has compiled a list.
    if (BGList == 0) return;
    DL_Call_List(BGList, bg_content, bg_extent[0], bg_extent[1], bg_extent[2], bg_extent[3]);
}

// The tile window around (temp1, temp2) as quads, in row-major order.
static void Collect_BG(int temp1, int temp2) {
    bg_quads.clear();
    bg_extent[0] = bg_extent[1] = bg_extent[2] = bg_extent[3] = 0.0f;
    // The window scales with zoom, 28 columns at zoom 1; its start is centred on temp1, temp2 and
    // clamped to the map, so temp1 5 gives c0 0, and the breaks below cut the far edges.
    int cols = (int)(zoom_factor * 28);
    int rows = (int)(zoom_factor * sc_ratio * 30);
    int c0 = std::max(0, std::min(MAP_WIDTH, temp1 - cols / 2));
    int r0 = std::max(0, std::min(MAP_HEIGHT, temp2 - rows / 2));
    // Full daylight or the editor draws every corner at one shade: fade capped at 1, less 0.5
    // while quitting.
    bool flat = Light_Level >= 99.99f || mode != editor_mode::PLAY_MODE;
    float flat_c = std::min(1.0f, fade);
    if (quit_active && game_mode == game_mode_code::walk) flat_c -= 0.5f;
    for (int r = r0; r < r0 + rows; ++r) {
        if (r >= MAP_HEIGHT) break;
        for (int c = c0; c < c0 + cols; ++c) {
            if (c >= MAP_WIDTH) break;
            int index = r * MAP_HEIGHT + c;
            int tile = 0, sheet = 0;
            // Indices out of range draw tile 0 from sheet 0.
            if (index >= 0 && index < MAP_TILES && index < MAP_MAX_TILES) {
                tile = tiles[index];
                sheet = map_set[index] ? 1 : 0;
            }
            // Tiles 480 to 501 swap with their even/odd partner, 480 with 481, when mud_index is
            // 1, which Draw_BG flips on each call.
            if (mud_index == 1 && tile >= 480 && tile <= 501) tile = (tile % 2 == 0) ? tile + 1 : tile - 1;
            // The sheet is 16 tiles wide and 32 high: tile 35 is column 3, row 2, u 0.1875 to 0.25
            // less the inset on each side.
            int tc = tile % 16, tr = tile / 16;
            bg_quad q;
            q.x = c * 0.1f - map_startX;
            q.y = r * 0.1f - map_startY;
            q.u0 = tc / 16.0f + 0.0015f;
            q.u1 = (tc + 1) / 16.0f - 0.0015f;
            q.v0 = tr / 32.0f + 0.0007f;
            q.v1 = (tr + 1) / 32.0f - 0.0007f;
            if (flat) {
                for (float& k : q.c) k = flat_c;
            } else {
                // Per-corner light from Get_Vert_Fade, codes given in bg_quad's corner order.
                q.c[0] = Get_Vert_Fade(r, c, 8);
                q.c[1] = Get_Vert_Fade(r, c, 7);
                q.c[2] = Get_Vert_Fade(r, c, 5);
                q.c[3] = Get_Vert_Fade(r, c, 6);
            }
            q.sheet = sheet;
            // The first tile sets the box; each tile then widens it by its 0.1 square.
            if (bg_quads.empty()) {
                bg_extent[0] = q.x, bg_extent[1] = q.y;
                bg_extent[2] = q.x + 0.1f, bg_extent[3] = q.y + 0.1f;
            }
            bg_extent[0] = std::min(bg_extent[0], q.x), bg_extent[1] = std::min(bg_extent[1], q.y);
            bg_extent[2] = std::max(bg_extent[2], q.x + 0.1f), bg_extent[3] = std::max(bg_extent[3], q.y + 0.1f);
            bg_quads.push_back(q);
        }
    }
}

void Draw_BG(int temp1, int temp2, bool, bool) {
    // Flipped on each call, so the mud tiles alternate between compiled lists.
    mud_index = mud_index == 0 ? 1 : 0;
    Collect_BG(temp1, temp2);

    // The old list is replaced on every call.
    if (BGList != 0 && glIsList(BGList)) glDeleteLists(BGList, 1);
    BGList = glGenLists(1);
    // If no list name is available BGList stays 0 and Call_BG_List draws nothing.
    if (BGList == 0) return;
    unsigned sheets[2] = {Texture_Name(10), Texture_Name(11)};
    // The hash covers both sheet texture names and the quad bytes, so the same tiles under new
    // textures hash differently.
    bg_content = Hash_Bytes(sheets, sizeof sheets);
    if (!bg_quads.empty()) bg_content = Hash_Bytes(bg_quads.data(), bg_quads.size() * sizeof(bg_quad), bg_content);
    glNewList(BGList, GL_COMPILE);
    // Tiles never overlap and are drawn without blending, so each sheet's
    // tiles go out together: one texture change per list instead of one per
    // change of sheet along the rows.
    for (int sheet = 0; sheet < 2; ++sheet) {
        glBindTexture(GL_TEXTURE_2D, Texture_Name(10 + sheet));
        glBegin(GL_QUADS);
        for (const bg_quad& q : bg_quads) {
            if (q.sheet != sheet) continue;
            const float vx[4][2] = {{q.x, q.y}, {q.x + 0.1f, q.y}, {q.x + 0.1f, q.y + 0.1f}, {q.x, q.y + 0.1f}};
            const float tx[4][2] = {{q.u0, q.v0}, {q.u1, q.v0}, {q.u1, q.v1}, {q.u0, q.v1}};
            for (int k = 0; k < 4; ++k) {
                glColor4f(q.c[k], q.c[k], q.c[k], 1.0f);
                glTexCoord2fv(tx[k]);
                glVertex2fv(vx[k]);
            }
        }
        glEnd();
    }
    glEndList();
    // The quads are only needed while the list compiles.
    bg_quads.clear();
}
