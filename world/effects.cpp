// Effect creation: every pickup, flash, projectile, grenade, piece of debris,
// puff, flame and cloud is one Fx record made here.
#include <cmath>

#include "world/state_game.h"
#include "world/state_scene.h"
#include "world/state_sound.h"
#include "world/combat_local.h"

using namespace fx_state;
using namespace fx_type;

// Hooks this file calls out through: ping_this sends a network message (from Net_Sound) and
// calculate_anim picks the animation of an item or sale item (from New_FX).
combat_services combat_calls;

int Combat_Now() { return TimerNow(); }
int Combat_Rand() { return Game_Rand(); }

// Cells outside 0..MAP_MAX_TILES-1 read as tile -1, so Tile_At never indexes tiles out of range,
// whatever cell World_Cell_At returns.
int Tile_Of_Cell(int cell) { return cell >= 0 && cell < MAP_MAX_TILES ? tiles[cell] : -1; }
int Tile_At(float x, float y) { return Tile_Of_Cell(World_Cell_At(x, y)); }
bool Is_Water_Tile(int tile) { return tile >= tile_id::TILE_WATER_FIRST && tile <= tile_id::TILE_WATER_LAST; }

void Net_Sound(int kind, float x, float y) {
    // Sent only when dm_game is non-zero, so a story game sends nothing.
    if (dm_game != 0) combat_calls.ping_this(net_msg::NET_MSG_SOUND, kind, -1, x, y);
}

// Each call overwrites the last noise's type and position, so only the latest one is kept.
void Make_Noise(int type, float x, float y) {
    alert_enemies = true;
    noise_type = type;
    noise_x = x;
    noise_y = y;
}

bool New_FX(const fx_request& r) {
    // Unpacks the request into the long overload below; the argument order must match that
    // signature field by field.
    return New_FX(r.x, r.y, r.w, r.z, r.anim, r.anim_state, r.box_width, r.box_height, r.width, r.height,
                  r.priority, r.type, r.alpha, r.i_value, r.i_type, r.state, r.linked_sprite, r.tex_id,
                  r.i_value1, r.i_value2);
}

namespace {

// New_FX multiplies these by the owner's width and height: for a shooter 0.6 wide, 1/12 moves the
// start 0.05 to the right.
struct offset {
    float x, y;  // fractions of the owner's width and height
};
// By direction code 1..8: where a muzzle flash starts on its shooter.
constexpr offset MUZZLE_OFFSET[9] = {{0, 0},          {1 / 12.f, 1 / 4.f}, {-1 / 8.f, 1 / 10.f},
                                     {-1 / 3.f, 1 / 6.f}, {1 / 8.f, 1 / 6.f},  {1 / 8.f, 1 / 4.f},
                                     {-1 / 3.f, 1 / 4.f}, {0, 1 / 6.f},        {-1 / 6.f, 1 / 6.f}};
// Where a thrown or flying thing leaves its owner.
constexpr offset LAUNCH_OFFSET[9] = {{0, 0},
                                     {1 / 12.f, 1 / 4.f},
                                     {-1 / 8.f, -1 / 6.f},
                                     {-1 / 2.3f, 1 / 14.f},
                                     {1 / 2.3f, 1 / 14.f},
                                     {1 / 6.f, 1 / 4.f},
                                     {-1 / 3.f, 1 / 4.f},
                                     {1 / 4.f, -1 / 6.f},
                                     {-1 / 4.f, -1 / 6.f}};

// New_FX reads the offset tables only for a code that passes this test.
bool Is_Direction(int d) { return d >= direction_code::UP && d <= direction_code::DOWN_LEFT; }

// An item taken off is dropped as its loose kind, and its equipment slot empties.
int Loose_Item(int code, bool clear_slot) {
    using namespace item_kind;
    // slot stays null for any code that is not an equipped form, so nothing is cleared for it.
    int* slot = nullptr;
    // A code not listed comes back unchanged.
    int loose = code;
    switch (code) {
        case ITEM_RIFLE_WAS_EQUIPPED: loose = ITEM_RIFLE, slot = &current_weapon; break;
        case ITEM_SHOTGUN_WAS_EQUIPPED: loose = ITEM_SHOTGUN, slot = &current_weapon; break;
        case ITEM_MACHINE_WAS_EQUIPPED: loose = ITEM_MACHINE, slot = &current_weapon; break;
        case ITEM_PISTOL_WAS_EQUIPPED: loose = ITEM_PISTOL, slot = &current_weapon; break;
        case ITEM_GRENADE_WAS_EQUIPPED: loose = ITEM_GRENADE, slot = &current_weapon; break;
        case ITEM_HELMET_WAS_EQUIPPED: loose = ITEM_HELMET, slot = &current_helmet; break;
        case ITEM_BOOTS_WAS_EQUIPPED: loose = ITEM_BOOTS, slot = &current_boot; break;
        case ITEM_MEDAL_WAS_EQUIPPED: loose = ITEM_MEDAL, slot = &current_medal; break;
        default: break;
    }
    // With clear_slot false, only the loose kind is reported and the equipment is left alone; -1
    // marks an empty slot.
    if (slot && clear_slot) *slot = -1;
    return loose;
}

// A free cell next to (x, y) for a pickup, chosen at random among the eight
// neighbours (never the cell itself); -1 when none qualifies.
int Free_Item_Cell(float x, float y) {
    int c, r;
    // A position off the grid has no neighbours to offer.
    if (!World_Column_Row(x, y, c, r)) return -1;
    // At most eight neighbours are tested, so found never overflows.
    int found[8], count = 0;
    for (int rr = r - 1; rr <= r + 1; ++rr)
        for (int cc = c - 1; cc <= c + 1; ++cc) {
            if (cc == c && rr == r) continue;
            // Neighbours in the outer columns, in rows 0..2 or in the last row are skipped: from
            // column 1, column 0 is never offered.
            if (!(cc > 0 && cc < MAP_WIDTH - 1 && rr > 2 && rr < MAP_HEIGHT - 1)) continue;
            int cell = Cell_Index(cc, rr);
            if (cell < 0 || map_col[cell] != cell_code::CELL_FREE) continue;
            bool taken = false;
            // Only live records are scanned (the first no_fx, capped at MAX_FX); an item's
            // tile_row holds the cell it lies on.
            for (int i = 0; i < no_fx && i < MAX_FX && !taken; ++i)
                taken = Fx[i].type == FX_ITEM && Fx[i].tile_row == cell;
            if (!taken) found[count++] = cell;
        }
    // With three free neighbours, found[0..2] is filled and Combat_Rand() % 3 picks one of them.
    return count ? found[Combat_Rand() % count] : -1;
}

// Where a grenade (or its shadow) at (x, y) flies: at the centre of the map
// cell under the mouse for the player's own, along its thrower's facing
// for anybody else's, nowhere in particular without a player.
float Grenade_Heading(int owner, float x, float y) {
    // With no player (ply_id -1), the heading is 0.
    if (ply_id == -1) return 0.0f;
    if (owner == ply_id) {
        // The mouse's column becomes a cell centre: 0.1 world units per cell plus half a cell, in
        // the same scrolled frame New_FX uses for items. Column 12 gives 1.25 - map_startX.
        float ax = mouse_row_x * 0.1f + 0.05f - map_startX;
        float ay = mouse_row_y * 0.1f + 0.05f - map_startY;
        return std::atan2(ay - y, ax - x);
    }
    // owner is the index New_FX has already clamped into range.
    return sprite[owner].angle;
}

// Lifetime of a flame or gas cloud by skill level 1..3; -1 (gone at once) otherwise.
int Skill_Expiry(int level, int now, const int (&ms)[3]) { return level >= 1 && level <= 3 ? now + ms[level - 1] : -1; }

}  // namespace

bool New_FX(float x, float y, float w, float z, int anim, int anim_state, float box_width, float box_height,
            float width, float height, int priority, int type, float alpha, int i_value, int i_type, int state,
            int linked_sprite, int tex_id, int i_value1, int i_value2) {
    // no_fx is both the count of records and the next free index. When the pool is full, false
    // comes back and no slot is touched.
    if (!Fx || !sprite || no_fx < 0 || no_fx >= MAX_FX) return false;
    const int index = no_fx;
    object& e = Fx[index];
    // Every field starts from its default, so fields that a branch below leaves unset never hold
    // stale values.
    e = object{};  // nothing of the slot's last occupant survives
    const int now = Combat_Now();

    int owner = linked_sprite;
    if (owner < 0 || owner >= MAX_SPRITES) owner = ply_id >= 0 && ply_id < MAX_SPRITES ? ply_id : 0;
    e.linked_sprite = owner;
    const float W = sprite[owner].width, H = sprite[owner].height;

    // placed goes false only for an item that finds no free cell. That record is still added and
    // counted, with mouseover set, and the call returns false.
    bool placed = true;
    int item_code = i_type;
    e.tile_row = -1;
    // These defaults of -1 are overwritten for placed items (0) and for fire and gas (an expiry
    // time).
    e.sparkle_timer = -1;
    if (type == FX_ITEM) {
        int cell = Free_Item_Cell(x, y);
        placed = cell >= 0;
        if (placed) {
            // The column and row come back from the cell index, and the item sits on that cell's
            // corner at 0.1 world units per cell, whatever x and y were.
            int c = cell % MAP_HEIGHT, r = cell / MAP_HEIGHT;
            e.x = c * 0.1f - map_startX;
            e.y = r * 0.1f - map_startY;
            e.width = e.height = 0.1f;
            e.tile_row = cell;
            // An equipped code is dropped as its loose kind: dropping the equipped rifle also sets
            // current_weapon to -1.
            item_code = Loose_Item(i_type, true);
            e.value = i_value;
            e.value1 = i_value1;
            e.value2 = i_value2;
            e.item_type = item_code;
            e.sparkle_timer = 0;  // sparkles at the first effect tick
        }
    } else if (type == FX_SALE_ITEM) {
        e.x = x, e.y = y, e.w = w, e.z = z;
        // A sale item stays where it was given; tile_row only records the cell under it, and no
        // free cell is searched for.
        e.tile_row = World_Cell_At(x, y);
        e.width = width, e.height = height;
        e.box_width = box_width / 2, e.box_height = box_height;
        e.value = i_value, e.value1 = i_value1, e.value2 = i_value2;
        e.item_type = i_type;
    } else {
        e.x = x, e.y = y, e.w = w, e.z = z;
        e.sector_action = -1;
        // Moving kinds keep their given size here; the switch below sizes them.
        bool moving = state == FX_STATE_PROJECTILE || state == FX_STATE_GRENADE || state == FX_STATE_GRENADE_SHADOW ||
                      state == FX_STATE_DEBRIS || state == FX_STATE_DEBRIS_SHADOW;
        // A hit flash takes its owner's size and is centred on (x, y): with an owner 0.2 wide and
        // x at 1.0, e.x becomes 0.9.
        if (state == FX_STATE_HIT) {
            e.width = W, e.height = H;
            e.x -= e.width / 2;
            e.y -= e.height / 2;
            e.box_width = box_width, e.box_height = box_height;
        } else if (!moving) {
            e.w = w + box_width / 4;
            e.width = width, e.height = height;
            e.box_width = box_width / 2, e.box_height = box_height;
        }
    }

    // Animation.
    e.id = tex_id;
    e.fx_id = tex_id >= 0 && tex_id < MAX_TEXTURES ? animation_fx[tex_id] : -1;
    // For items, the caller's anim is replaced by one computed from the loose code, or from i_type
    // when no cell was found.
    if (type == FX_ITEM || type == FX_SALE_ITEM) anim = combat_calls.calculate_anim(item_code, i_value, i_value1);
    e.anim = anim;
    e.cur = 0;
    e.anim_state = anim_state;
    int first = Layout_Cell(e.fx_id, anim, 0);
    // When Layout_Cell gives a negative value, the default frame stays.
    if (first >= 0) e.frame = first;
    Set_Sprite(index, anim, anim_state, 2, true);
    e.turn_off = false;
    e.alpha = alpha;
    e.priority = priority;
    e.type = type;
    e.mouseover = !placed;

    // Behaviour by state.
    const bool effect = type != FX_ITEM && type != FX_SALE_ITEM;
    const offset* move = nullptr;
    int d = 0;
    if (effect && state == FX_STATE_MUZZLE) {
        // The angle is drawn from Combat_Rand() % 314, and the flash lasts 500 ms through
        // action_timer.
        e.angle = (float)(Combat_Rand() % 314);
        d = Convert_Angle_To_Dir(sprite[owner].angle);
        e.action_timer = now + 500;
        e.value = d;
        if (Is_Direction(d)) move = &MUZZLE_OFFSET[d];
    }
    if (effect && (state == FX_STATE_PROJECTILE || state == FX_STATE_GRENADE ||
                              state == FX_STATE_GRENADE_SHADOW || state == FX_STATE_DEBRIS ||
                              state == FX_STATE_DEBRIS_SHADOW)) {
        e.sector_action = i_type;
        if (state == FX_STATE_GRENADE) chop_sfx = true;
        // These priorities replace the caller's: thrown pieces get 2 and shadows get 4.
        if (state == FX_STATE_GRENADE || state == FX_STATE_DEBRIS) e.priority = 2;
        if (state == FX_STATE_GRENADE_SHADOW || state == FX_STATE_DEBRIS_SHADOW) e.priority = 4;
        // A launch passed with no owner (-1) takes its direction code from i_value2; any other
        // launch uses the owner's facing.
        d = linked_sprite == -1 ? i_value2 : Convert_Angle_To_Dir(sprite[owner].angle);
        e.value = d;
        if (Is_Direction(d)) move = &LAUNCH_OFFSET[d];
    }
    if (move) {
        e.x += move->x * W;
        e.y += move->y * H;
        if (state == FX_STATE_PROJECTILE) {
            e.w += move->x * W;
            e.z += move->y * H;
        }
    }
    if (effect) {
        switch (state) {
            case FX_STATE_PROJECTILE: {
                e.width = width, e.height = height;
                // The box is doubled and pulled back by one box size, which centres it on the old
                // origin: a box_width of 0.05 gives a box 0.1 wide that starts 0.05 to the left.
                e.box_width = 2 * box_width, e.box_height = 2 * box_height;
                e.w -= box_width;
                e.z -= box_height;
                float tx = 0, ty = 0;
                // When i_value names no sprite, tx and ty stay 0, and the heading points at the
                // world origin.
                if (const object* t = Sprite_At(i_value)) tx = Box_Centre_X(*t), ty = Box_Centre_Y(*t);
                // spin is the heading in radians from the box centre to the target's.
                e.spin = std::atan2(ty - Box_Centre_Y(e), tx - Box_Centre_X(e));
                break;
            }
            // Here tile_row holds Combat_Rand() % 5, not a cell.
            case FX_STATE_STAR: e.tile_row = Combat_Rand() % 5; break;
            case FX_STATE_FIRE_ROUND:
                burn_small_sfx = true;
                e.sparkle_timer = Skill_Expiry(st_fire_rounds, now, {2000, 2500, 3000});
                break;
            case FX_STATE_GAS: e.sparkle_timer = Skill_Expiry(st_gas, now, {2000, 3000, 3750}); break;
            case FX_STATE_DEBRIS:
            case FX_STATE_GRENADE:
            case FX_STATE_GRENADE_SHADOW:
            case FX_STATE_DEBRIS_SHADOW: {
                // A piece is a quarter of the given size, a shadow a third,
                // centred on the launch point, with its box there too.
                const bool shadow = state == FX_STATE_GRENADE_SHADOW || state == FX_STATE_DEBRIS_SHADOW;
                const float part = shadow ? 3.0f : 4.0f;
                // The box origin is taken from the launch point before the piece is shrunk and
                // centred.
                e.w = e.x, e.z = e.y;
                e.width = width / part, e.height = height / part;
                // A piece given 0.4 wide becomes 0.1 wide and moves back 0.05, so its centre stays
                // on the launch point.
                e.x -= width / (2 * part);
                e.y -= height / (2 * part);
                const bool debris = state == FX_STATE_DEBRIS || state == FX_STATE_DEBRIS_SHADOW;
                // Debris flies along the direction code in i_value2. A grenade heads from its new
                // corner toward Grenade_Heading's target.
                e.spin = debris ? Convert_Dir_To_Angle1(i_value2) : Grenade_Heading(owner, e.x, e.y);
                e.box_width = box_width, e.box_height = box_height;
                e.w -= box_width / 2;
                e.z -= box_height / 2;
                if (shadow) {
                    e.y -= height / 3;  // the shadow lies below what casts it
                    e.z -= height / 3;
                }
                break;
            }
            default: break;
        }
    }

    // sector keeps the requested state for every type; grab_switch is set for items and sale items
    // alike.
    e.sector = state;
    e.grab_switch = type == FX_ITEM || type == FX_SALE_ITEM;
    e.light = 1.0f;
    // Counts the record even for an item that found no cell.
    no_fx += 1;
    return placed;
}
