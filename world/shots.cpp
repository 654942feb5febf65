// Shot resolution: the player's fire button and any unit's attack. Ammunition,
// muzzle flashes, sounds, wall traces, the target at the aim point, the hit
// chance, and what a shot leaves where it lands.
#include <cmath>

#include "world/state_camp.h"
#include "world/state_game.h"
#include "world/state_render.h"
#include "world/state_scene.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/combat_local.h"

using namespace unit_type;
using namespace unit_status;
using namespace item_kind;
using namespace fx_state;

namespace {

// World-unit length of one trace step along the shot. Callers divide the shot's length by this
// step's length, taken in their own distance measure, to get the step count.
constexpr float BULLET_STEP = 0.005f;
// A trace never takes more steps than cross the whole grid.
constexpr int MAX_TRACE_STEPS = 2 * MAP_MAX_SIDE * 20 * 2;

// The family of the item in the selected inventory cell.
enum weapon_family { W_NONE, W_RIFLE, W_SHOTGUN, W_MACHINE, W_GRENADE, W_PISTOL };

// Folds the left, right and was-equipped codes of each weapon into one family, so sound and
// hit-chance rules ignore which hand or state the item is in. Any other code, ITEM_NONE included,
// is W_NONE.
weapon_family Family(int code) {
    switch (code) {
        case ITEM_RIFLE_LEFT: case ITEM_RIFLE_RIGHT: case ITEM_RIFLE_WAS_EQUIPPED: return W_RIFLE;
        case ITEM_SHOTGUN_LEFT: case ITEM_SHOTGUN_RIGHT: case ITEM_SHOTGUN_WAS_EQUIPPED: return W_SHOTGUN;
        case ITEM_MACHINE_LEFT: case ITEM_MACHINE_RIGHT: case ITEM_MACHINE_WAS_EQUIPPED: return W_MACHINE;
        case ITEM_GRENADE_INV: case ITEM_GRENADE_WAS_EQUIPPED: return W_GRENADE;
        case ITEM_PISTOL_INV: case ITEM_PISTOL_WAS_EQUIPPED: return W_PISTOL;
        default: return W_NONE;
    }
}

// A current_weapon outside the inventory gives -1 and ITEM_NONE, so callers read it as no weapon
// selected; Unit_Hit_Chance then keeps the player's base chance.
int Selected_Cell() { return current_weapon >= 0 && current_weapon < INV_SLOTS ? current_weapon : -1; }
int Selected_Code() { int c = Selected_Cell(); return c < 0 ? ITEM_NONE : player_inv[c]; }

// The sound of the player's weapon; the peers hear it too when net is set.
void Weapon_Sound(bool net, float x, float y) {
    int cell = Selected_Cell();
    if (cell < 0) return;
    int code = player_inv[cell];
    int kind = 0;
    switch (Family(code)) {
        case W_RIFLE: sniperply_sfx = true, kind = net_sound::NET_SOUND_RIFLE; break;
        case W_SHOTGUN:
            // With the double barrel, a value of 0 in the cell picks the shotgun1 sound instead of
            // the usual one.
            if (player_inv_value[cell] == 0 && has_double_barrel) shotgun1_sfx = true;
            else shotgun_sfx = true;
            kind = net_sound::NET_SOUND_SHOTGUN;
            break;
        case W_MACHINE: mount_sfx = true, kind = net_sound::NET_SOUND_MACHINE_GUN; break;
        // A grenade plays only the local sound: kind stays 0, so no Net_Sound goes out even when
        // net is set.
        case W_GRENADE: death_sfx = true; break;
        case W_PISTOL: death_sfx = true, kind = net_sound::NET_SOUND_PISTOL; break;
        default: break;
    }
    if (net && kind) Net_Sound(kind, x, y);
}

// Spends the ammunition of the player's shot; false when the gun is empty.
bool Spend_Ammunition() {
    // Callers must have checked Selected_Cell() >= 0, since player_inv[cell] is read unguarded.
    // Rifles, shotguns and machine guns keep their rounds in value2 of the selected cell and of
    // the one before it, and both are charged. The pistol charges one cell, and grenades count
    // down in value rather than value2.
    int cell = Selected_Cell();
    int code = player_inv[cell];
    int before = cell - 1;
    auto spend = [&](int n, bool both) {
        player_inv_value2[cell] -= n;
        if (both && before >= 0) player_inv_value2[before] -= n;
    };
    switch (code) {
        case ITEM_GRENADE: case ITEM_GRENADE_INV: case ITEM_GRENADE_WAS_EQUIPPED: player_inv_value[cell] -= 1; break;
        case ITEM_PISTOL_INV: case ITEM_PISTOL_WAS_EQUIPPED: spend(1, false); break;
        case ITEM_RIFLE_RIGHT: case ITEM_RIFLE_WAS_EQUIPPED: spend(1, true); break;
        case ITEM_SHOTGUN_RIGHT: case ITEM_SHOTGUN_WAS_EQUIPPED:
            // A double shot needs at least two rounds; with exactly one, the double barrel fires
            // singly and double_shot stays false.
            if (player_inv_value2[cell] > 1 && has_double_barrel) {
                double_shot = true;
                spend(2, true);
            } else {
                spend(1, true);
            }
            break;
        case ITEM_MACHINE_RIGHT: case ITEM_MACHINE_WAS_EQUIPPED: spend(1, true); break;
        default: break;
    }
    // Example: a rifle at value2 0 goes to -1, so the shot is refused and both cells return to 0.
    if (player_inv_value2[cell] >= 0) return true;
    // Empty: nothing was fired, so neither half of a two-cell gun loses a round.
    player_inv_value2[cell] = 0;
    if (before >= 0 && player_inv_value2[before] < 0) player_inv_value2[before] = 0;
    return false;
}

// Box and drawn size are 0.15 by 0.2. A puff loops at 0.8 alpha in FX_STATE_PUFF; other effects
// keep fx_request's starting values for those fields.
void Impact_Effect(float x, float y, float w, float z, int anim, bool puff) {
    fx_request r;
    r.x = x, r.y = y, r.w = w, r.z = z;
    r.anim = anim;
    r.box_width = r.width = 0.15f;
    r.box_height = r.height = 0.2f;
    if (puff) {
        r.anim_state = anim_mode::ANIM_LOOP;
        r.alpha = 0.8f;
        r.state = FX_STATE_PUFF;
    }
    New_FX(r);
}

// A flame or gas cloud centred on a point, its box at its own corner.
void Centred_Cloud(float x, float y, float width, float height, int anim, float alpha, int state) {
    fx_request r;
    // Shifting by half the size centres the cloud on (x, y): a 0.2-wide cloud at x = 1.0 starts at
    // 0.9.
    r.x = r.w = x - width / 2;
    r.y = r.z = y - height / 2;
    r.anim = anim;
    r.anim_state = anim_mode::ANIM_LOOP;
    r.box_width = r.width = width;
    r.box_height = r.height = height;
    r.alpha = alpha;
    r.state = state;
    New_FX(r);
}

// Cells run MAP_HEIGHT to a column, so cell 2 * MAP_HEIGHT + 5 queues tile (5, 2).
void Queue_Tile(int cell) { combat_calls.net_queue_tile(cell % MAP_HEIGHT, cell / MAP_HEIGHT); }

// What a firearm shot leaves at its aim point when it hit nothing.
void Impact(float x2, float y2, int shooter, int cell) {
    // The effects take w and z from the local player's sprite; the one caller reaches this only
    // after Has_Local_Player().
    const object& p = sprite[ply_id];
    int tile = Tile_Of_Cell(cell);
    if (Is_Water_Tile(tile)) {
        Impact_Effect(x2 - 0.07f, y2 - 0.06f, p.w, p.z, 39, false);
        water_sfx = true;
    } else if (has_pistol_equipped && st_fire_rounds > 0) {
        if (tile == 16 || tile == 29 || tile == 30 || tile == 31) {
            Impact_Effect(x2 - 0.07f, y2 - 0.06f, p.w, p.z, 12, false);
        } else {
            static const float SIZE[3][2] = {{0.12f, 0.14f}, {0.16f, 0.18f}, {0.2f, 0.22f}};
            // Example: st_fire_rounds 5 caps at level 3, the 0.2 by 0.22 cloud; level 1 gives 0.12
            // by 0.14.
            int level = st_fire_rounds > 3 ? 3 : st_fire_rounds;
            Create_Fire_Point(x2, y2);
            Centred_Cloud(x2, y2, SIZE[level - 1][0], SIZE[level - 1][1], 36, 1.0f, FX_STATE_FIRE_ROUND);
        }
    } else if (has_shotgun_equipped && st_gas > 0 && shooter == ply_id) {
        Centred_Cloud(x2, y2, 0.2f, 0.22f, 89, 0.6f, FX_STATE_GAS);
    } else {
        ric_sfx = true;
        Impact_Effect(x2 - 0.07f, y2 - 0.06f, p.w, p.z, 12, false);
        Impact_Effect(x2 - 0.07f, y2 - 0.06f, p.w, p.z, 27, true);
    }
}

// Panes and bottles break, mines go off.
void Glass_And_Mines(float x2, float y2, int cell) {
    using namespace tile_id;
    if (Is_Pane(tiles[cell])) {
        Queue_Tile(cell);
        Break_Pane(cell, x2, y2);
    }
    if (tiles[cell] == TILE_MINE) {
        // The mine turns spent before the blast, so a later shot at the same cell finds no mine.
        tiles[cell] = TILE_MINE_SPENT;
        Bomb_Run(x2, y2, -1, 1);
        Queue_Tile(cell);
    }
}

// Steps of BULLET_STEP along a line of length `length` (in the measure the
// caller uses for one step), never negative, never past the grid.
int Trace_Steps(float length, float step_length) {
    // The negated test also rejects a NaN step. A zero, negative, NaN or infinite length gives 0
    // steps, and the count is truncated: 0.0123 over 0.005 gives 2.
    if (!(step_length > 0) || !std::isfinite(length) || length <= 0) return 0;
    float n = length / step_length;
    return n >= (float)MAX_TRACE_STEPS ? MAX_TRACE_STEPS : (int)n;
}

// A wall trace from (x1, y1) along angle a; true when a cell stops the bullet.
// A trace that leaves the grid ends there without a block.
bool Wall_Blocks(float x1, float y1, float a, int n, bool network_walls) {
    // The trace starts one step past (x1, y1) and tests n + 1 points. In a dungeon a blank tile
    // blocks; with network_walls, outside a dungeon, a wall cell blocks.
    float sx = BULLET_STEP * std::cos(a), sy = BULLET_STEP * std::sin(a);
    float px = x1, py = y1;
    for (int k = 0; k <= n; ++k) {
        px += sx, py += sy;
        int cell = World_Cell_At(px, py);
        // A point off the grid ends the trace unblocked, so the shot goes on to its aim-point
        // tests.
        if (cell < 0) return false;
        if (in_dungeon && tiles[cell] == tile_id::TILE_BLANK) return true;
        if (network_walls && !in_dungeon && map_col[cell] == cell_code::CELL_WALL) return true;
    }
    return false;
}

// Each axis is compared apart, a square of half side h around the point; a centre exactly h away
// is outside.
bool Within(const object& o, float x, float y, float h) {
    return std::fabs(Box_Centre_X(o) - x) < h && std::fabs(Box_Centre_Y(o) - y) < h;
}

// The effect sits at the shooter's middle and is linked to it. Its box takes the shooter's drawn
// size, and its drawn size takes the shooter's box.
void Muzzle_Flash(int shooter, int anim) {
    const object& s = sprite[shooter];
    fx_request r;
    r.x = r.w = s.x + s.width / 2;
    r.y = r.z = s.y + s.height / 2;
    r.anim = anim;
    r.anim_state = anim_mode::ANIM_LOOP;
    r.box_width = s.width, r.box_height = s.height;
    r.width = s.box_width, r.height = s.box_height;
    r.priority = 0;
    r.state = FX_STATE_MUZZLE;
    r.linked_sprite = shooter;
    r.tex_id = FX_TEX_MUZZLE;
    New_FX(r);
}

// Units of these kinds show no launched effect or muzzle flash, even beyond close range.
bool Biting_Kind(int kind) {
    return kind == UNIT_SKELETON || kind == MONKEY || kind == DOG || kind == BOX || kind == UNIT_SHARK;
}

void Attack_Sound(int kind) {
    switch (kind) {
        case GUNNER: case BOX: case SHIELD: case DUCK: sight_sfx = true; break;
        case UNIT_MORTAR1: case BOMBER: splash_sfx = true; break;
        case UNIT_SHOTGUN: shotgun1_sfx = true; break;
        case MONKEY: case UNIT_SKELETON: splat_sfx = true; break;
        case DOG: dogdie_sfx = true; break;
        case UNIT_SNIPER: sniper_sfx = true; break;
        case CHIEF: case SAILOR: case GRUNT: death_sfx = true; break;
        case UNIT_MACHINE: case UNIT_GUARD: case MOUNTED: case UNIT_PLANE: case UNIT_MORTAR: mount_sfx = true; break;
        case WORKER: case UNIT_DEAD_CHIEF: case UNIT_SHARK: chop_sfx = true; break;
        default: break;
    }
}

// A unit's projectile or bomb, made at the attacker.
void Launch(int attacker, int target, int anim, int speed_class) {
    const object& s = sprite[attacker];
    fx_request r;
    r.x = s.x, r.y = s.y, r.w = s.w, r.z = s.z;
    r.anim = anim;
    r.anim_state = anim_mode::ANIM_LOOP;
    r.box_width = s.box_width, r.box_height = s.box_height, r.width = s.width, r.height = s.height;
    r.i_value = target;
    r.i_type = speed_class;
    r.state = FX_STATE_PROJECTILE;
    r.linked_sprite = attacker;
    New_FX(r);
}

// A miss lands near the target.
void Scatter(int attacker, const object& target, float x2, float y2) {
    // For a non-negative roll, Combat_Rand() % 4 - 2 gives -2..1, and 0 becomes 1. So each offset
    // is -2, -1 or 1, with 1 twice as likely, and a miss lands 0.1 or 0.2 off the target on each
    // axis, never on it.
    float dx = Combat_Rand() % 4 - 2;
    if (dx == 0) dx = 1;
    float dy = Combat_Rand() % 4 - 2;
    if (dy == 0) dy = 1;
    float px = target.x - dx / 10, py = target.y - dy / 10;
    int cell = World_Cell_At(px, py);
    // A miss that lands off the grid leaves no mark.
    if (cell < 0) return;
    if (Is_Water_Tile(tiles[cell])) {
        Impact_Effect(px, py, target.w, target.z, 39, false);
        water_sfx = true;
        return;
    }
    Impact_Effect(px, py, target.w, target.z, 12, false);
    Impact_Effect(px, py, target.w, target.z, 27, true);
    // A shotgun unit's miss also raises three dust clouds at the aim point, not at the landing
    // spot.
    if (sprite[attacker].sector == UNIT_SHOTGUN)
        for (int k = 0; k < 3; ++k) Create_Dust_Effect(x2, y2, false);
}

}  // namespace

bool Is_Pane(int tile) {
    using namespace tile_id;
    return tile == TILE_BOTTLE || tile == TILE_BOTTLE2 || tile == TILE_PANE || tile == TILE_PANE2;
}

// Breaking sets the cell to tile + 1 for any pane or bottle. Only bottles play the glass sound and
// count on the supplies level.
void Break_Pane(int cell, float x, float y) {
    using namespace tile_id;
    if (cell < 0 || cell >= MAP_MAX_TILES || !Is_Pane(tiles[cell])) return;
    int tile = tiles[cell];
    if (tile == TILE_BOTTLE || tile == TILE_BOTTLE2) {
        glass_sfx = true;
        Net_Sound(net_sound::NET_SOUND_GLASS, x, y);
        if (Level == level_id::LVL_SUPPLIES) {
            // The valuable drops at most once: global_objects[28] is set here and blocks any later
            // drop, and tent_objects[4] set also blocks it.
            if (tile == TILE_BOTTLE && map_set[cell] && !tent_objects[4] && !global_objects[28]) {
                global_objects[28] = 1;
                fx_request r;
                r.x = r.w = x;
                r.y = r.z = y;
                r.anim = 13;
                r.anim_state = anim_mode::ANIM_LOOP;  // a pickup stays until taken
                r.box_width = r.box_height = r.width = r.height = 0.1f;
                r.priority = 3;
                r.type = fx_type::FX_ITEM;
                r.i_value = valuable_kind::VALUABLE_DIRTY_MAGAZINES;
                r.i_type = ITEM_VALUABLE;
                New_FX(r);
            }
            // Every bottle broken on that level counts, whether or not it dropped the valuable.
            bottle_count += 1;
        }
    }
    tiles[cell] = tile + 1;
}

// Sailors, gunners, grunts and shield units throw one time in eight, or else one in three while
// reloading. They never throw at the buddy, on levels 114 and 115, or when their linked_sprite
// equals player_type. Shotgun units above rank 1 throw one in eight, or always while reloading.
// Each call draws one or two Combat_Rand values, which shifts every later roll.
bool Wants_Grenade(int attacker, int target) {
    const object& a = sprite[attacker];
    if (a.sector == SAILOR || a.sector == GUNNER || a.sector == GRUNT || a.sector == SHIELD) {
        if (a.linked_sprite == player_type || target == p1_buddy || Level == 114 || Level == 115) return false;
        return Combat_Rand() % 8 == 4 || (reloading && Combat_Rand() % 3 == 0);
    }
    if (a.sector == UNIT_SHOTGUN && a.rank > 1) return Combat_Rand() % 8 == 4 || reloading;
    return false;
}

// Later rules override earlier ones, so their order sets the result. Example: the player with a
// rifle gets 100, but at d 0.55 the range rule cuts it to 10. An enemy of rank 3 gets 45 + 15 =
// 60; a chief of rank 6 gets 85, capped to 75.
int Unit_Hit_Chance(int attacker, int target, float d) {
    const object& a = sprite[attacker];
    const object& t = sprite[target];
    int chance = 0;
    if (attacker == ply_id) {
        chance = 70 - 5 * t.rank + (targeted == hit_zone::TARGET_BODY ? 5 : 0);
        switch (Family(Selected_Code())) {
            case W_RIFLE: case W_SHOTGUN: case W_PISTOL: chance = 100; break;
            case W_MACHINE: chance = has_stock ? 100 : 90; break;
            default: break;
        }
    } else if (ply_id != -1) {
        chance = 45 + 5 * a.rank + (a.sector == CHIEF ? 10 : 0);
        if (chance > 75) chance = 75;
        if (a.sector == UNIT_SHOTGUN) chance = 85;
        // A still target within 0.6 is a sure hit, yet between 0.52 and 0.6 the range rule below
        // still cuts it to 10.
        if (!t.moving && d <= 0.6f) chance = 100;
        if (attacker == p1_buddy) chance = 60 + 10 * st_buddy_stat2;
    }
    // Without a local player the chance is 0, but bags, point blank and the fixed kinds below can
    // still raise it, and the floor keeps every shot at 5 or more.
    if (ply_id == -1) chance = 0;
    if (t.type == object_kind::BAG && chance < 80) chance = 80;
    if (d <= 0.3f) chance = 100;
    // Snipers, mortars, machine guns and guards take fixed chances whatever their rank, until the
    // range rule.
    if (a.sector == UNIT_SNIPER) chance = 100;
    if (a.sector == UNIT_MORTAR) chance = 40;
    if (a.sector == UNIT_MACHINE) chance = 50;
    if (a.sector == UNIT_GUARD) chance = 75;
    // Only the buddy escapes the long-range cut.
    if (d >= 0.52f && attacker != p1_buddy) chance = 10;
    if (chance < 5) chance = 5;
    return chance;
}

// Resolves a fire-button shot, or a knife swing when hulk is set, from (x1, y1) to (x2, y2). It
// runs in order: ammunition, facing, flash and sound, then a wall trace, then hits on visible
// targets near the aim point, then the shotgun blast, and last what lands at the aim cell.
void TestSpriteToShootPly(int no_test, float x1, float y1, float x2, float y2, bool hulk, int target_id, int f_rate,
                          bool shotgun_attack) {
    (void)target_id;
    // Non-finite points, or a no_test that names no sprite, end the call before any state changes.
    // A no_test of -1 passes, and every later use of the shooter is guarded.
    if (!sprite || !Finite_Point(x1, y1) || !Finite_Point(x2, y2)) return;
    if (no_test != -1 && !Sprite_At(no_test)) return;
    double_shot = false;
    bool fires = true;
    // Only the local player's gun shot with a selected cell and player_type 0 spends ammunition.
    // An empty gun plays the pick-up sound and clears both mouse flags and the fire target.
    // Bullets and inventory are recounted either way.
    if (!hulk && no_test != -1 && no_test == ply_id && Selected_Cell() >= 0 && player_type == 0) {
        fires = Spend_Ammunition();
        if (!fires) {
            pick_up_sfx = true;
            mouseleft = mouseheld = false;
            sprite[no_test].fire_target = -1;
        } else {
            const object& p = sprite[ply_id];
            Make_Noise(2, Box_Centre_X(p), Box_Centre_Y(p));
        }
        combat_calls.calculate_bullets();
        combat_calls.calculate_inventory();
    }
    if (!fires) return;
    object* shooter = Sprite_At(no_test);
    // The local player turns to face the aim point whoever fires; the flash shows only for a gun
    // shot that has a shooter.
    if (ply_id != -1 && Sprite_At(ply_id)) {
        combat_calls.set_heading(ply_id, x2, y2, false);
        sprite[ply_id].angle = sprite[ply_id].tar_angle;
        if (!hulk && shooter) Muzzle_Flash(no_test, has_shotgun_equipped ? 76 : 36);
    }
    if (shooter) {
        shooter->status = hulk ? STATUS_KNIFE : STATUS_FIRE;
        shooter->anim_state = anim_mode::ANIM_STOP;
    }
    if (no_test != -1 && no_test == ply_id) {
        if (hulk) {
            chop_sfx = true;
            Net_Sound(net_sound::NET_SOUND_KNIFE, x2, y2);
        } else {
            Weapon_Sound(true, x2, y2);
        }
    }
    if (shooter) combat_calls.rank_timer(no_test, shooter->status);

    float D = Node_Distance1(x1, y1, x2, y2);
    const float a = std::atan2(y2 - y1, x2 - x1);
    float half = 0.01f;
    // A knife reaches only 0.075 along the aim and hits within 0.1 of its end; a gun shot goes to
    // the aim point and hits within 0.01.
    if (hulk) {
        x2 = x1 + 0.075f * std::cos(a);
        y2 = y1 + 0.075f * std::sin(a);
        D = Node_Distance1(x1, y1, x2, y2);
        half = 0.1f;
    }
    // The step's length uses the same Node_Distance1 measure as D, so n steps of BULLET_STEP cover
    // the shot's length.
    const int n = Trace_Steps(D, Node_Distance1(0, 0, BULLET_STEP * std::cos(a), BULLET_STEP * std::sin(a)));
    // Walls are traced only for gun shots in a dungeon or a network game. A blocked shot ricochets
    // and ends with no hit, no impact and no shotgun blast; the network ricochet goes out only
    // outside a dungeon.
    if (!hulk && (in_dungeon || dm_game != 0) && Wall_Blocks(x1, y1, a, n, dm_game != 0)) {
        ric2_sfx = true;
        if (!in_dungeon) Net_Sound(net_sound::NET_SOUND_RICOCHET, x2, y2);
        return;
    }
    const int aim_cell = World_Cell_At(x2, y2);
    bool hit = false;
    // Scans the first new_no_sprites entries of var5, capped at MAX_VISIBLE, and skips effect ids.
    // A wall at the aim cell stops the scan at the first sprite entry, so nothing there is hit.
    if (!shotgun_attack && no_test != -1) {
        const int count = new_no_sprites < MAX_VISIBLE ? new_no_sprites : MAX_VISIBLE;
        for (int k = 0; k < count; ++k) {
            const int j = var5[k];
            if (!Combined_Is_Sprite(j)) continue;
            if (aim_cell >= 0 && map_col[aim_cell] == cell_code::CELL_WALL) {
                if (!hulk) ric2_sfx = true;
                Net_Sound(net_sound::NET_SOUND_RICOCHET, x2, y2);
                break;
            }
            object* J = Sprite_At(j);
            if (!J || j == no_test) continue;
            const object& s = sprite[no_test];
            // A unit or bag is hit only when it has a score above 0 and is grab-switched, neither
            // mouseover nor turned off, on another side (a different linked_sprite) and not a tank
            // top. The gun shot's first hit sets hit, which stops further unit hits; a knife never
            // sets it, so one swing can strike every unit in reach.
            if ((J->type == object_kind::UNT || J->type == object_kind::BAG) && !hit && !J->mouseover && !J->turn_off &&
                J->grab_switch && J->score > 0 && J->linked_sprite != s.linked_sprite &&
                J->onDeath_action != movable_kind::TANK_TOP && Within(*J, x2, y2, half)) {
                Man_Shot(s.status, j, no_test, bullet_kind::BULLET_NORMAL, f_rate);
                if (!hulk) hit = true;
            }
            // Doors skip the hit check, so a gun shot can strike a door as well as a unit. Doors
            // of priority 3 are never hit.
            if (J->type == object_kind::DOR && J->score > 0 && J->grab_switch && J->priority != 3 && Within(*J, x2, y2, half)) {
                Man_Shot(s.status, j, no_test, bullet_kind::BULLET_NORMAL, f_rate);
                if (!hulk) hit = true;
            }
        }
    }
    // The blast lands at the aim point. Dust clouds number 2, plus one for the local player at
    // st_gas above 1 and one more at st_gas 3, so the local player at st_gas 3 raises 4.
    if (shotgun_attack) {
        Shell_Landed(x2, y2, no_test, f_rate, blast_kind::BLAST_SHOTGUN);
        int clouds = 2;
        if (no_test != -1 && no_test == ply_id && st_gas > 1) clouds += 1;
        if (st_gas == 3) clouds += 1;
        for (int k = 0; k < clouds; ++k) Create_Dust_Effect(x2, y2, true);
    }
    // A knife or an aim off the grid leaves nothing at the aim cell. A gun shot that hit nothing
    // shows its impact, and panes and mines react to every gun shot that reaches here.
    if (hulk || aim_cell < 0) return;
    if (!hit && Has_Local_Player()) Impact(x2, y2, no_test, aim_cell);
    Glass_And_Mines(x2, y2, aim_cell);
}

// Resolves one unit's attack, the local player's included, on the first fitting target near the
// aim point. It draws from the player list, or from the door list when target_id is a door.
// Returns true once a target is attacked, false when the shot is blocked or no candidate lies
// within 0.05 of the aim.
bool TestSpriteToShoot(int no_test, float x1, float y1, float x2, float y2, bool hulk, int target_id, int f_rate) {
    object* attacker = Sprite_At(no_test);
    if (!attacker || !Finite_Point(x1, y1) || !Finite_Point(x2, y2)) return false;
    double_shot = false;
    float d = Node_Distance(x1, y1, x2, y2);
    const object* chosen = Sprite_At(target_id);
    const bool on_doors = chosen && chosen->type == object_kind::DOR;
    // Against a door the distance is forced to 0.15, so every door attack counts as close: it
    // never shows a launched effect or flash, it is a knife for the local player, and it always
    // hits.
    if (on_doors) d = 0.15f;

    // Only the local player's dungeon shots trace walls here. When blocked, the attacker still
    // shows firing and plays its sound, and return_fire is set for kinds other than skeletons and
    // the dead chief.
    if (in_dungeon && no_test == ply_id) {
        const float a = std::atan2(y2 - y1, x2 - x1);
        const int n = Trace_Steps(d, Node_Distance(0, 0, BULLET_STEP * std::cos(a), BULLET_STEP * std::sin(a)));
        if (Wall_Blocks(x1, y1, a, n, false)) {
            ric2_sfx = true;
            if (attacker->sector != UNIT_SKELETON && attacker->sector != UNIT_DEAD_CHIEF) attacker->return_fire = true;
            attacker->status = STATUS_FIRE;
            attacker->anim_state = anim_mode::ANIM_STOP;
            combat_calls.rank_timer(no_test, STATUS_FIRE);
            Weapon_Sound(false, x2, y2);
            attacker->emy_shooting = true;
            return false;
        }
    }

    const int* list = on_doors ? door_list : player_list;
    // Counters beyond the list sizes are capped, so stale counts read no entry past either list.
    const int count = on_doors ? (door_counter < DOOR_LIST_MAX ? door_counter : DOOR_LIST_MAX)
                               : (player_counter < PLAYER_LIST_MAX ? player_counter : PLAYER_LIST_MAX);
    for (int k = 0; k < count; ++k) {
        const int e = list[k];
        object* E = Sprite_At(e);
        // The aim test first: it rules out nearly every candidate from one cache line.
        if (!E || !Within(*E, x2, y2, 0.05f) || e == no_test) continue;
        if (!(E->type == object_kind::DOR || E->type == object_kind::UNT || E->type == object_kind::BAG)) continue;
        // A candidate must have a score above 0 and be grab-switched, neither mouseover nor turned
        // off, on another side than the attacker and not a tank top. The first that passes takes
        // the attack and ends the loop.
        if (E->mouseover || E->turn_off || !E->grab_switch || E->score <= 0) continue;
        if (E->linked_sprite == attacker->linked_sprite || E->onDeath_action == movable_kind::TANK_TOP) continue;

        const bool door = E->type == object_kind::DOR;
        const bool throws = Wants_Grenade(no_test, e);
        const bool local = no_test == ply_id;
        if (!throws) {
            // The local player with no weapon selected throws beyond 0.15; any other attack starts
            // as fire. The knife rule below may change it, and rank_timer is called again with the
            // final status.
            attacker->status = local && Selected_Cell() < 0 && d > 0.15f ? STATUS_THROW : STATUS_FIRE;
            attacker->anim_state = anim_mode::ANIM_STOP;
            combat_calls.rank_timer(no_test, attacker->status);
            // Beyond 0.15, non-biting kinds show their attack. The dead chief launches anim 1 at
            // speed class 1 and bombers anim 0 at class 4; others, unless the target is a door,
            // show a muzzle flash.
            if (d > 0.15f && !Biting_Kind(attacker->sector)) {
                if (attacker->sector == UNIT_DEAD_CHIEF) Launch(no_test, e, 1, 1);
                else if (attacker->sector == BOMBER) Launch(no_test, e, 0, 4);
                else if (!door) {
                    // Only the local player's shotgun-kind shooter gets the wide flash and two
                    // dust clouds.
                    bool shotgun_player = local && attacker->sector == UNIT_SHOTGUN;
                    Muzzle_Flash(no_test, shotgun_player ? 76 : 36);
                    if (shotgun_player)
                        for (int c = 0; c < 2; ++c) Create_Dust_Effect(x2, y2, false);
                }
            }
            if (local) {
                if (d <= 0.15f || door) {
                    attacker->status = STATUS_KNIFE;
                    if (door) chop_sfx = true;
                    else splat_sfx = true;
                } else {
                    Weapon_Sound(false, x2, y2);
                }
            }
            combat_calls.rank_timer(no_test, attacker->status);
            // Other units play their kind's attack sound, and the buddy also makes noise at its
            // own position.
            if (!local) {
                if (no_test == p1_buddy) Make_Noise(2, Box_Centre_X(*attacker), Box_Centre_Y(*attacker));
                Attack_Sound(attacker->sector);
            }
        }
        // The roll is drawn even when a grenade goes; a chance of -1 then fails every roll, so
        // only close range or a door still lands a direct hit. Example: with chance 65, rolls 0 to
        // 65 hit, 66 in 100.
        const int roll = Combat_Rand() % 100;
        int chance = Unit_Hit_Chance(no_test, e, d);
        if (throws) {
            Throw_Grenade(no_test, e);
            chance = -1;
        }
        // Bombers and the dead chief make no hit roll here; their attack is only the effect
        // launched above.
        if (attacker->sector != BOMBER && attacker->sector != UNIT_DEAD_CHIEF) {
            if (roll <= chance || d <= 0.15f || door) {
                // A knife-flagged attack beyond close range on a non-door becomes a shotgun blast
                // at the target's centre instead of a direct hit.
                if (hulk && d > 0.15f && !door) {
                    Shell_Landed(Box_Centre_X(*E), Box_Centre_Y(*E), no_test, f_rate, blast_kind::BLAST_SHOTGUN);
                } else if (!next_scene && E->score > 0) {
                    Man_Shot(attacker->status, e, no_test, bullet_kind::BULLET_NORMAL, f_rate);
                    if (e == ply_id && has_thorns &&
                        (attacker->sector == MONKEY || attacker->sector == DOG || attacker->sector == BOX))
                        Man_Shot(attacker->status, no_test, e, bullet_kind::BULLET_BITE_BACK, f_rate);
                }
            } else {
                // A failed roll scatters an impact near the target.
                Scatter(no_test, *E, x2, y2);
            }
        }
        // emy_shooting is set for every attack made, hit or miss.
        attacker->emy_shooting = true;
        return true;
    }
    // With no target near the aim, the attacker's state is left as it was.
    return false;
}
