// Recipes that turn one event into a handful of effects: impact dust,
// splinters, fragments, gibs, a sparkle, one blast of an explosion sequence
// and the brief light of a fire.
#include "world/state_render.h"
#include "world/state_scene.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/combat_local.h"

using namespace fx_state;
using namespace direction_code;
using namespace unit_type;

namespace {

// A puff or spark of 0.15 x 0.2 at a point, its box at the player's.
fx_request Impact_Request(float x, float y, int anim) {
    // Only the shadow box (w, z) comes from the local player. x, y, size and anim come from the
    // caller, and every other field keeps its fx_request default.
    fx_request r;
    const object& p = sprite[ply_id];
    r.x = x, r.y = y, r.w = p.w, r.z = p.z;
    r.anim = anim;
    r.box_width = r.width = 0.15f;
    r.box_height = r.height = 0.2f;
    return r;
}

// One piece of debris and its shadow flying from (x, y) along direction d.
void Debris_Pair(float x, float y, int d, int piece_anim, int shadow_anim) {
    // A ply_id outside 0..MAX_SPRITES-1 falls back to sprite 0, so the box and size copied below
    // are then that sprite's.
    const object& p = sprite[ply_id >= 0 && ply_id < MAX_SPRITES ? ply_id : 0];
    fx_request r;
    r.x = x, r.y = y, r.w = p.w, r.z = p.z;
    r.anim_state = anim_mode::ANIM_LOOP;
    r.box_width = p.box_width, r.box_height = p.box_height, r.width = p.width, r.height = p.height;
    r.priority = 0;
    r.i_value = -1;
    r.i_type = 2;
    r.tex_id = FX_TEX_SMALL;
    // Both requests carry the same direction and differ only in anim and state.
    r.i_value2 = d;
    r.anim = piece_anim;
    r.state = FX_STATE_DEBRIS;
    // The request is sent twice, and only anim and state change between the calls.
    New_FX(r);
    r.anim = shadow_anim;
    r.state = FX_STATE_DEBRIS_SHADOW;
    New_FX(r);
}

// Gives heads when Combat_Rand() is even, else tails.
int Coin(int heads, int tails) { return Combat_Rand() % 2 == 0 ? heads : tails; }

// -0.2, -0.1 or 0.1 (twice as likely): never 0.
float Jitter() {
    // Combat_Rand() % 4 - 2 gives -2..1, and the 0 case becomes 1: a roll of 2 gives 0, so the
    // result is 0.1.
    int o = Combat_Rand() % 4 - 2;
    return (o == 0 ? 1 : o) / 10.0f;
}

}  // namespace

void Create_Dust_Effect(float x, float y, bool is_shotgun) {
    // Subtracting the jitter moves the point by -0.1 to +0.2 on each axis: a Jitter of -0.2 puts
    // px at x + 0.2.
    float px = x - Jitter();
    float py = y - Jitter();
    // Without a local player, or at a point outside the world's cells, nothing is made.
    if (!Has_Local_Player() || World_Cell_At(px, py) < 0) return;
    if (Is_Water_Tile(Tile_At(px, py))) {
        New_FX(Impact_Request(px, py, 39));
        // A water hit makes one effect and raises water_sfx, with no dust or puff after it.
        water_sfx = true;
        return;
    }
    // A shotgun hit while st_gas is 1, 2 or 3 makes one looping gas cloud in place of the dust.
    if (is_shotgun && st_gas >= 1 && st_gas <= 3) {
        fx_request gas;
        // The cloud and its box sit 0.1 and 0.11 less than the hit point on each axis.
        gas.x = gas.w = px - 0.1f;
        gas.y = gas.z = py - 0.11f;
        gas.anim = 89;
        gas.anim_state = anim_mode::ANIM_LOOP;
        gas.box_width = gas.width = 0.2f;
        gas.box_height = gas.height = 0.22f;
        gas.alpha = 0.6f;
        gas.state = FX_STATE_GAS;
        New_FX(gas);
        return;
    }
    // On plain ground there is one impact at the point, plus a looping puff at alpha 0.8 that is
    // 0.07 and 0.06 less on each axis.
    New_FX(Impact_Request(px, py, 12));
    fx_request puff = Impact_Request(px - 0.07f, py - 0.06f, 27);
    puff.anim_state = anim_mode::ANIM_LOOP;
    puff.alpha = 0.8f;
    puff.state = FX_STATE_PUFF;
    New_FX(puff);
}

void Create_Crate_Effect(int guy_shot) {
    // A missing sprite makes no effect; otherwise one effect covers the sprite's own position and
    // size.
    const object* s = Sprite_At(guy_shot);
    if (!s) return;
    fx_request r;
    r.x = r.w = s->x;
    r.y = r.z = s->y;
    r.anim = 54;
    r.box_width = r.width = s->width;
    r.box_height = r.height = s->height;
    r.priority = 1;
    New_FX(r);
}

void Create_Zeru_Effect(float x1, float y1) {
    // Three debris pieces with shadows, each picking one of two neighbouring directions, so six
    // effects in all.
    Debris_Pair(x1, y1, Coin(UP_RIGHT, RIGHT), 4, 6);
    Debris_Pair(x1, y1, Coin(DOWN_LEFT, LEFT), 4, 6);
    Debris_Pair(x1, y1, Coin(DOWN, DOWN_RIGHT), 4, 6);
}

void Create_Gibs_Effect(int index, bool bones) {
    const object* u = Sprite_At(index);
    if (!u) return;
    // Later tests win. A rank-1 DOG gets 13, then 14, and a BOX gets 14, then 15. bones overrides
    // everything with 11.
    int g = 12;
    if (u->rank == 1 && u->sector != MONKEY) g = 13;
    if (u->sector == DOG || u->sector == MONKEY || u->sector == BOX) g = 14;
    if (u->sector == UNIT_SKELETON || u->sector == UNIT_DEAD_CHIEF) g = 11;
    if (u->type == object_kind::BAG || u->sector == BOX) g = 15;
    if (u->type == object_kind::DOR) g = 16;
    if (bones) g = 11;
    // The pieces start at the centre of the unit's box, not at its x, y.
    float x = Box_Centre_X(*u), y = Box_Centre_Y(*u);
    const int dirs[4] = {Coin(UP_RIGHT, RIGHT), Coin(DOWN_LEFT, LEFT), Coin(DOWN, DOWN_RIGHT), Coin(UP_LEFT, UP_RIGHT)};
    // Four pieces with shadow anim 10. With bones, the first piece uses 17 and the other three use
    // 11, whatever g is.
    for (int k = 0; k < 4; ++k) Debris_Pair(x, y, dirs[k], bones ? (k == 0 ? 17 : 11) : g, 10);
}

void Create_Star_Effect(float x1, float y1, float size, int tex_id) {
    fx_request r;
    r.x = r.w = x1;
    r.y = r.z = y1;
    r.anim = 8;
    r.anim_state = anim_mode::ANIM_LOOP;
    r.box_width = r.box_height = r.width = r.height = size;
    r.priority = 0;
    r.i_value = -1;
    r.i_type = 2;
    r.state = FX_STATE_STAR;
    r.tex_id = tex_id;
    r.i_value2 = 5;
    New_FX(r);
}

void Create_Explosion(int guy_shot) {
    const object* s = Sprite_At(guy_shot);
    if (!s) return;
    struct variant {
        float dx, dy, size;
    };
    static const variant VARIANTS[6] = {{0, -0.2f, 0.4f},   {0.05f, 0.1f, 0.2f}, {-0.2f, -0.1f, 0.4f},
                                        {0, 0.05f, 0.5f},   {-0.2f, 0.1f, 0.5f}, {0, 0, 0.5f}};
    // One of six offset and size sets is picked at random. For example, entry 2 draws the blast at
    // dx -0.2, dy -0.1 and size 0.4.
    const variant& v = VARIANTS[Combat_Rand() % 6];
    fx_request r;
    r.x = s->x + v.dx, r.y = s->y + v.dy;
    // Only the drawn position is offset; the box stays at the sprite's own x, y.
    r.w = s->x, r.z = s->y;
    r.anim = exploding_type == 1 ? 85 : 37;
    r.box_width = r.box_height = r.width = r.height = v.size;
    New_FX(r);
    // Every blast shakes the camera. The sound flag depends on exploding_type, and a type other
    // than 0 or 1 raises none.
    combat_calls.camera_shake(2);
    if (exploding_type == 1) destroy_sfx = true;
    else if (exploding_type == 0) clank_sfx = true;
}

bool Add_Light_Point(float x, float y, int ms, int c4) {
    // A full table keeps the scene's own points; the passing light is left out.
    if (no_points < 0 || no_points >= MAX_POINTS) return false;
    // no_points is both the next free index and the count of used entries, so it grows by one for
    // each added light.
    a_point& p = points[no_points];
    p.x = x, p.y = y;
    p.c1 = point_type::LIGHT_PNT;
    // score holds the expiry time, now plus ms: 1500 ms after Combat_Now() for a fire.
    p.score = Combat_Now() + ms;
    p.c4 = c4;
    no_points += 1;
    return true;
}

void Create_Fire_Point(float x, float y) {
    // Lights only in daytime or in a dungeon, for 1500 ms. The result is ignored, so a full table
    // just drops this light.
    if (daytime || in_dungeon) Add_Light_Point(x, y, 1500, 1);
}
