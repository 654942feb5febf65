// A unit's picture from its status, facing and role, and the water, ladder
// and weapon checks that change it.
#include "world/state_net.h"
#include "world/state_player.h"
#include "world/state_scene.h"
#include "world/state_sound.h"
#include "world/combat_calls.h"
#include "world/world.h"

namespace {

using namespace unit_status;

constexpr int ONCE = anim_mode::ANIM_ONCE;
constexpr int LOOP = anim_mode::ANIM_LOOP;
constexpr int ONCE_HOLD = anim_mode::ANIM_ONCE_HOLD;

// Facing sectors k: 0 down, 1 up, 2 sideways, 3 down diagonals, 4 up diagonals.
// Every range that holds the angle counts, in this order, so on a shared bound
// the later sector's rules are applied last and win.
int Facing_Sectors(float angle, int out[6]) {
    // Bounds are checked in double; at 1.125 both the up and up-diagonal ranges hold, so out gets
    // 1 then 4 and Direction_Rules runs twice.
    double a = angle;
    int n = 0;
    if (a >= -1.875 && a <= -1.125) out[n++] = 0;
    if (a >= 1.125 && a <= 1.875) out[n++] = 1;
    // Sideways covers both the range around ±pi and the one around 0, so left and right facing
    // share sector 2.
    if (a >= 2.625 || a <= -2.625) out[n++] = 2;
    if (a >= -0.375 && a <= 0.375) out[n++] = 2;
    if ((a >= -2.625 && a <= -1.875) || (a >= -1.125 && a <= -0.375)) out[n++] = 3;
    if ((a >= 0.375 && a <= 1.125) || (a >= 1.875 && a <= 2.625)) out[n++] = 4;
    return n;
}

// Always passes 0 as Set_Sprite's fourth argument; reset is forwarded as given.
void Play(int loop, int anim, int mode, bool reset) { Set_Sprite(loop, anim, mode, 0, reset); }

// Each status test is independent, so where two match, the later Play call sets the row last; for
// a fallen, splatted unit that was also blasted, row 57 follows 30 and stands.
void Status_Rules(int loop, bool player) {
    const object& s = sprite[loop];
    const int st = s.status;
    const bool others = !player;
    if ((st == STATUS_FALLEN || st == STATUS_CORPSE) && s.on_mud) Play(loop, 21, LOOP, true);
    if (st == STATUS_STILL) Play(loop, 5, LOOP, true);
    if (st == STATUS_DYING && player) Play(loop, 20, ONCE_HOLD, false);
    if (st == STATUS_CORPSE && player && !s.on_mud) Play(loop, 22, ONCE_HOLD, true);
    if (st == STATUS_DYING && others && !s.splatted) {
        if (s.grenaded == death_kind::DEATH_SHOT) Play(loop, 20, ONCE_HOLD, false);
        if (s.grenaded == death_kind::DEATH_BLAST) Play(loop, 29, ONCE_HOLD, false);
    }
    if (st == STATUS_DYING && others && s.splatted) Play(loop, 56, LOOP, false);
    if ((st == STATUS_FALLEN || st == STATUS_CORPSE) && others && !s.on_mud) {
        bool fallen = st == STATUS_FALLEN;
        if (s.grenaded == death_kind::DEATH_BLAST) Play(loop, fallen ? 30 : 31, ONCE_HOLD, true);
        if (s.splatted) Play(loop, fallen ? 57 : 58, ONCE_HOLD, true);
        if (!s.splatted && s.grenaded == death_kind::DEATH_SHOT) Play(loop, fallen ? 22 : 23, ONCE_HOLD, true);
    }
    if (st == STATUS_FOOTSHOT) Play(loop, player ? 52 : 24, LOOP, true);
    if (st == STATUS_MERCY) Play(loop, 26, LOOP, true);
    // With a player in the scene the idle rule by direction replaces this one.
    if (st == STATUS_IDLE && ply_id == -1) Play(loop, 27, LOOP, true);
    if (st == STATUS_SUCCESS || st == STATUS_ACCOMPLISHED) Play(loop, 34, LOOP, true);
    if (st == STATUS_FAILED) Play(loop, 5, LOOP, true);
    if (st == STATUS_FALLING) {
        // Players use row 51, rescue units 27 and every other unit 28.
        int a = player ? 51 : (s.sector == unit_type::UNIT_RESCUE ? 27 : 28);
        Play(loop, a, ONCE_HOLD, true);
    }
    if (st == STATUS_SELLING) Play(loop, 35, LOOP, true);
    if (st == STATUS_KNOCKED_DOWN) {
        if (player && player_in_water) Play(loop, 20, ONCE, true);
        else if (player) Play(loop, 35, LOOP, true);
        else Play(loop, 22, ONCE, true);
    }
    if (st == STATUS_RISING) Play(loop, 28, ONCE, true);
}

// Rows are a base plus the sector k, so a walking unit facing an up diagonal plays row 4, and a
// reloading player plays 24 + 4 = 28.
void Direction_Rules(int loop, bool player, int k, int ladder_row) {
    const object& s = sprite[loop];
    const int st = s.status;
    const bool has_player = ply_id != -1;
    if (st == STATUS_IDLE && s.idle_type == idle_kind::IDLE_NORMAL && has_player) {
        if (player && reloading) {
            Play(loop, 24 + k, LOOP, true);
        } else if (!s.on_ladder) {
            Play(loop, s.spotted ? 51 + k : 5 + k, LOOP, true);
        } else if (player) {
            Play(loop, ladder_row, ONCE_HOLD, false);
        } else {
            Play(loop, 60, LOOP, true);
        }
    }
    if (st == STATUS_IDLE_SPECIAL) Play(loop, player ? 36 + k : 46 + k, LOOP, true);
    if (st == STATUS_WALK) {
        if (s.on_ladder) Play(loop, ladder_row, LOOP, true);
        else if (has_player) Play(loop, player && reloading ? 24 + k : k, LOOP, true);
    }
    if (st == STATUS_FIRE) {
        Play(loop, 10 + k, ONCE_HOLD, true);
        // A moving player's shot replaces the row just set with 53 + k.
        if (player && s.moving) Play(loop, 53 + k, ONCE_HOLD, true);
    }
    if (st == STATUS_ALERT && has_player) {
        if (player) Play(loop, reloading ? 24 + k : 58 + k, LOOP, true);
        else Play(loop, 41 + k, ONCE_HOLD, true);
    }
    if (st == STATUS_KNIFE) Play(loop, 29 + k, ONCE_HOLD, true);
    if (st == STATUS_THROW && has_player) {
        if (player) Play(loop, player_in_water ? 10 + k : 41 + k, ONCE_HOLD, true);
        else Play(loop, 35 + k, ONCE_HOLD, true);
    }
    if (st == STATUS_HIT) Play(loop, 15 + k, ONCE_HOLD, false);
}

// The splash of entering or leaving deep water.
void Splash(const object& u, int owner) {
    // Effect 39 is placed a sixth of the unit's width right and a tenth of its height down from
    // its x, y, at two-thirds of its size.
    New_FX(u.x + u.width / 6, u.y - u.height / 10, u.w, u.z, 39, ONCE, u.box_width, u.box_height,
           u.width / 1.5f, u.height / 1.5f, 2, fx_type::FX_EFFECT, 1.0f, 0, 0, fx_state::FX_STATE_PLAIN, owner, 2, 0,
           0);
}

void Set_Texture(object& u, int tex) {
    u.id = tex;
    // Textures outside 0..MAX_TEXTURES - 1 get fx_id -1 instead of an animation_fx lookup.
    u.fx_id = (tex >= 0 && tex < MAX_TEXTURES) ? animation_fx[tex] : -1;
}

}  // namespace

void Animation_System(int loop, bool, bool, bool, bool) {
    if (!sprite || !Valid_Sprite(loop)) return;
    object& s = sprite[loop];
    int sectors[6];
    int count = Facing_Sectors(s.angle, sectors);

    // Leg sprites play row k when moving and 5 + k when still, once per matching sector.
    if (Is_Player_Legs(loop) && s.type == object_kind::NON) {
        for (int j = 0; j < count; ++j) Play(loop, s.moving ? sectors[j] : 5 + sectors[j], LOOP, false);
        return;
    }
    if (Is_Remote_Player(loop)) return;  // the peers animate those
    // Vehicles, posed units and anything not a unit keep their current animation.
    if (s.type != object_kind::UNT || s.sector == unit_type::UNIT_VEHICLE || s.status == STATUS_POSED) return;

    const bool player = loop == ply_id;
    const bool buddy = loop == p1_buddy;
    // Ladder row: 63 for the player, 59 for other units, 0 when the scene has no player.
    const int ladder_row = ply_id == -1 ? 0 : (player ? 63 : 59);

    // IDLE_SPECIAL lasts only for this call: training players who are not reloading, training
    // buddies and kneeling other units are promoted here and set back to IDLE at the end.
    if (s.status == STATUS_IDLE) {
        bool special = player ? (s.training && !reloading) : buddy ? s.training : s.idle_type == idle_kind::IDLE_KNEEL;
        if (special) s.status = STATUS_IDLE_SPECIAL;
    }
    if (s.status == STATUS_ALERT) {
        // An alert player on a ladder or in water, or an alert buddy in water, falls back to the
        // idle rows; this change is kept.
        if ((player && (s.on_ladder || player_in_water)) || (buddy && buddy_in_water)) s.status = STATUS_IDLE;
    }

    Status_Rules(loop, player);
    for (int j = 0; j < count; ++j) Direction_Rules(loop, player, sectors[j], ladder_row);

    if (s.status == STATUS_IDLE_SPECIAL) s.status = STATUS_IDLE;
}

void Set_Player_TexID(int index) {
    if (!sprite || !Valid_Sprite(index)) return;
    // Texture slots by player number (0: not a network player).
    static const int plain_of[MAX_PLAYERS + 1] = {15, 15, 22, 33, 38};
    static const int special_of[MAX_PLAYERS + 1] = {30, 18, 25, 36, 41};
    int n = dm_game != 0 ? Player_Of_Sprite(index) : 0;
    int plain = plain_of[n], special = special_of[n];
    int tex = plain;
    // A crate or water overrides the weapon; an empty hand or a pending switch to any item other
    // than 101 shows the plain texture.
    if (has_crate_equipped || player_in_water) {
        tex = special;
    } else if (current_weapon == -1 || (next_weapon != -1 && next_weapon != 101)) {
        tex = plain;
    } else if (current_weapon >= 0 && current_weapon < INV_SLOTS) {
        using namespace item_kind;
        switch (player_inv[current_weapon]) {
            case ITEM_RIFLE_LEFT: case ITEM_RIFLE_RIGHT: case ITEM_RIFLE_WAS_EQUIPPED:
            case ITEM_SHOTGUN_LEFT: case ITEM_SHOTGUN_RIGHT: case ITEM_SHOTGUN_WAS_EQUIPPED:
                tex = plain + 1;
                break;
            case ITEM_PISTOL_INV: case ITEM_PISTOL_WAS_EQUIPPED:
                tex = plain + 2;
                break;
            case ITEM_MACHINE_LEFT: case ITEM_MACHINE_RIGHT: case ITEM_MACHINE_WAS_EQUIPPED:
                tex = special + 1;
                break;
            default:  // grenades and anything else
                tex = plain;
                break;
        }
    }
    Set_Texture(sprite[index], tex);
}

void Check_Crouch(int loop) {
    if (!sprite || !Valid_Sprite(loop)) return;
    object& u = sprite[loop];
    const bool player = loop == ply_id;
    const bool buddy = loop == p1_buddy;
    // training is cleared on every call, whatever the cell.
    u.training = false;
    int cell = Unit_Cell(loop);
    if (player) Set_Player_TexID(loop);

    // The first call in water is the one where the in-water flag is still false: splash, sound,
    // stopped animation and the new texture happen then, while the flags and the player's
    // calculate_bullets call repeat on every call spent in water.
    if (Is_Water_Cell(cell)) {
        if (player && !player_in_water) {
            Splash(u, loop);
            water_sfx = true;
            u.anim_state = anim_mode::ANIM_STOP;
            next_weapon = -1;  // a pending switch is dropped
            reloading = false;
            Set_Player_TexID(loop);
        }
        if (buddy && !buddy_in_water) {
            Splash(u, loop);
            water_sfx = true;
            u.anim_state = anim_mode::ANIM_STOP;
            // The buddy's texture is 34 in water and 19 after leaving it.
            Set_Texture(u, 34);
        }
        if (player) {
            combat_calls.calculate_bullets();
            player_in_water = true;
        }
        if (buddy) {
            buddy_in_water = true;
            u.spotted = false;
        }
        return;
    }
    // Leaving water mirrors entering: the flag that is still set marks the first dry call.
    if (buddy && buddy_in_water) {
        Splash(u, loop);
        water_sfx = true;
        u.anim_state = anim_mode::ANIM_STOP;
        Set_Texture(u, 19);
    }
    if (player && player_in_water) {
        Splash(u, loop);
        water_sfx = true;
        u.anim_state = anim_mode::ANIM_STOP;
        combat_calls.calculate_bullets();
        player_in_water = false;
    }
    if (buddy) buddy_in_water = false;
}

void Check_Ladder(int loop) {
    if (ply_id == -1 || !sprite || !Valid_Sprite(loop)) return;
    object& u = sprite[loop];
    int cell = Unit_Cell(loop);
    // A negative cell, off the grid, counts as no ladder.
    bool ladder = cell >= 0 && (tiles[cell] == tile_id::TILE_LADDER || tiles[cell] == tile_id::TILE_LADDER_TOP);
    if (ladder) {
        map_col[cell] = cell_code::CELL_FREE;
        int column = cell % MAP_HEIGHT;
        // The unit shifts sideways so its box centre sits on the column's centre; x and w move by
        // the same dx, so a centre at 1.21 over a cell centre of 1.25 moves both by 0.04.
        float centre_x = u.w + u.box_width / 2;
        float dx = Cell_Centre_X(column) - centre_x;
        u.x += dx;
        u.w += dx;
        if (!u.on_ladder) {
            // Units with a score above 0 restart their animation from frame 0 when getting on or
            // off.
            if (u.score > 0) {
                u.anim_state = anim_mode::ANIM_STOP;
                u.cur = 0;
            }
            u.on_ladder = true;
            u.training = false;
            // Other units get a move target 1.3 from their z on the side of their old end_y (z +
            // 1.3 when the two are equal), at their box-centre x.
            if (loop != ply_id) {
                u.mov_x = centre_x;
                u.mov_y = u.end_y < u.z ? u.z - 1.3f : u.z + 1.3f;
                u.end_x = u.mov_x;
                u.end_y = u.mov_y;
            }
        }
    } else if (u.on_ladder) {
        if (u.score > 0) {
            u.anim_state = anim_mode::ANIM_STOP;
            u.cur = 0;
        }
        u.on_ladder = false;
    }
}
