// Area damage: every shell, bomb, grenade, barrel, mine and shotgun cone is
// one square around a point; grenades thrown by units; flames and clouds
// that hurt whoever stands in them; projectiles that strike; knock-back.
#include <cmath>

#include "world/state_game.h"
#include "world/state_render.h"
#include "world/state_scene.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/combat_local.h"

using namespace fx_state;
using namespace unit_type;
using namespace unit_status;
using namespace blast_kind;
using namespace bullet_kind;
using namespace attack_code;

namespace {

// These statuses mark units that are down, removed, falling or finished, and a blast skips them.
bool Gone_Or_Leaving(int status) {
    return status == STATUS_FALLEN || status == STATUS_CORPSE || status == STATUS_REMOVED || status == STATUS_FALLING ||
           status == STATUS_ACCOMPLISHED;
}

// This is a square test, not a circle: both axis gaps must be under h. A point at (0.9h, 0.9h)
// counts as inside even though its distance is about 1.27h.
bool Within(float cx, float cy, float x, float y, float h) { return std::fabs(cx - x) < h && std::fabs(cy - y) < h; }

// The explosion picture, its light and the shake.
void Blast_Show(float x, float y) {
    fx_request r;
    r.x = x - 0.2f, r.y = y - 0.2f, r.w = x, r.z = y;
    r.box_width = r.box_height = 0.1f;
    r.width = 0.4f, r.height = 0.6f;
    // One request is sent twice, first with animation 37 and then with 86, and only the animation
    // changes between the two.
    r.anim = 37;
    New_FX(r);
    r.anim = 86;
    New_FX(r);
    Add_Light_Point(x, y, 250, 0);
    // The camera shakes only when the blast lies within 1 of the negated camera position on both
    // axes.
    if (Within(-camX, -camY, x, y, 1.0f)) combat_calls.camera_shake(2);
}

}  // namespace

// Adds two looping effects centred on the thrower and linked to it: the grenade on the small
// texture and its shadow on the muzzle texture. Nothing is added when the thrower is not a sprite.
void Grenade_Effects(int thrower) {
    const object* t = Sprite_At(thrower);
    if (!t) return;
    fx_request r;
    r.x = r.w = t->x + t->width / 2;
    r.y = r.z = t->y + t->height / 2;
    r.box_width = t->box_width, r.box_height = t->box_height, r.width = t->width, r.height = t->height;
    r.anim_state = anim_mode::ANIM_LOOP;
    r.priority = 0;
    r.i_value = -1;
    r.i_type = 2;
    r.linked_sprite = thrower;
    r.anim = 0;
    r.state = FX_STATE_GRENADE;
    r.tex_id = FX_TEX_SMALL;
    New_FX(r);
    r.anim = 37;
    r.state = FX_STATE_GRENADE_SHADOW;
    r.tex_id = FX_TEX_MUZZLE;
    New_FX(r);
}

// The square's half-size h sets the reach. It is 0.05 from a tank and 0.25 otherwise, then set per
// kind (barrel 0.5, inner shell 0.15, outer shell 0.2), and for the shotgun it is worked out from
// distance below.
void Shell_Landed(float x, float y, int shooter, int f_rate, int type) {
    if (!sprite || !Finite_Point(x, y)) return;
    const object* by = Sprite_At(shooter);
    float h = by && by->sector == UNIT_TANK ? 0.05f : 0.25f;
    if (type == BLAST_BARREL) h = 0.5f;
    if (type == BLAST_SHELL_INNER) h = 0.15f;
    if (type == BLAST_SHELL_OUTER) h = 0.2f;

    // Grenades and inner shells raise one sound flag and every other kind raises the other. Every
    // blast also makes noise at the point and records the shooter in alert_guy.
    if (type == BLAST_GRENADE || type == BLAST_SHELL_INNER) ready_sfx = true;
    else clank_sfx = true;
    Make_Noise(2, x, y);
    alert_guy = shooter;

    float sx = 0, sy = 0;
    // The shotgun square grows with the distance from the shooter's box centre. For example, a
    // distance of 1.4 gives h 0.4, or 0.56 with the wide shot. Without a shooter sprite, h keeps
    // its value from above and sx, sy stay 0.
    if (type == BLAST_SHOTGUN && by) {
        sx = Box_Centre_X(*by), sy = Box_Centre_Y(*by);
        float d = Node_Distance(x, y, sx, sy);
        bool wide = shooter == ply_id && has_shotgun_equipped && current_weapon >= 0 && current_weapon < INV_SLOTS &&
                    player_inv_value[current_weapon] == 0 && has_wideshot;
        h = d / (wide ? 2.5f : 3.5f);
    }
    // A target whose centre is within 0.35 of the shooter takes the near pellet, and any other
    // target takes the far one.
    auto pellet = [&](const object& u) {
        return Node_Distance(Box_Centre_X(u), Box_Centre_Y(u), sx, sy) <= 0.35f ? BULLET_SHOTGUN_NEAR
                                                                                  : BULLET_SHOTGUN_FAR;
    };

    // Candidates are units and bags that are not moving. Tank tops are hit only by grenades, and
    // targets that are dead, leaving or not grabbable are skipped.
    for (int k = 0; k < player_counter && k < PLAYER_LIST_MAX; ++k) {
        int i = player_list[k];
        object* u = Sprite_At(i);
        if (!u) continue;
        bool kind = u->type == object_kind::UNT || (u->type == object_kind::BAG && !u->moving);
        if (!kind || (u->onDeath_action == movable_kind::TANK_TOP && type != BLAST_GRENADE)) continue;
        if (u->score <= 0 || Gone_Or_Leaving(u->status) || !u->grab_switch) continue;
        float reach = h;
        // The big-boss bag's square is 0.4 wider, so a 0.25 blast reaches 0.65 for it.
        if (u->type == object_kind::BAG && u->sector == UNIT_BOSS && u->sector_action == ai_type::AI_BIG_BOSS)
            reach += 0.4f;
        if (!Within(Box_Centre_X(*u), Box_Centre_Y(*u), x, y, reach)) continue;
        switch (type) {
            case BLAST_GRENADE: Man_Shot(SHOT_BLAST, i, shooter, BULLET_GRENADE, f_rate); break;
            case BLAST_SHOTGUN: Man_Shot(SHOT_NONE, i, shooter, pellet(*u), f_rate); break;
            case BLAST_SHELL_INNER: Man_Shot(SHOT_BLAST, i, shooter, BULLET_SHELL_INNER, f_rate); break;
            case BLAST_SHELL_OUTER: Man_Shot(SHOT_BLAST, i, shooter, BULLET_SHELL_OUTER, f_rate); break;
            case BLAST_BARREL: Man_Shot(SHOT_BLAST, i, shooter, BULLET_BARREL, f_rate); break;
            // BLAST_STANDARD and any other kind land here, and bombers and mortars take the
            // vehicle shot.
            default: {
                bool vehicle = u->sector == BOMBER || u->sector == UNIT_MORTAR;
                Man_Shot(vehicle ? SHOT_BLAST_VEHICLE : SHOT_BLAST, i, shooter, BULLET_NORMAL, f_rate);
            }
        }
    }
    // Doors get the near or far pellet from a shotgun and a normal bullet from every other kind.
    // Door sectors 1 and 14 take it as a vehicle shot.
    for (int k = 0; k < door_counter && k < DOOR_LIST_MAX; ++k) {
        int i = door_list[k];
        object* d = Sprite_At(i);
        if (!d || d->type != object_kind::DOR || d->score <= 0 || !d->grab_switch) continue;
        if (!Within(Box_Centre_X(*d), Box_Centre_Y(*d), x, y, h)) continue;
        if (type == BLAST_SHOTGUN) Man_Shot(SHOT_NONE, i, shooter, pellet(*d), f_rate);
        else Man_Shot(d->sector == 1 || d->sector == 14 ? SHOT_BLAST_VEHICLE : SHOT_BLAST, i, shooter, BULLET_NORMAL, f_rate);
    }
    // A shotgun blast shows no explosion. On the tank-boss level, an inner shell also leaves a
    // looping barrel bag at the point.
    if (type != BLAST_SHOTGUN) Blast_Show(x, y);
    if (type == BLAST_SHELL_INNER && Level == level_id::LVL_TANK_BOSS)
        New_Sprite(x, y, x, y, 10, anim_mode::ANIM_LOOP, 0.1f, 0.1f, 0.1f, 0.1f, 4, object_kind::BAG, 1.0f, -1, 0,
                   UNIT_BARREL, -1, 13, -1, -1.0f, sprite_role::ROLE_PLACED);
}

void Bomb_Run(float bomb_tar_x, float bomb_tar_y, int the_guy, int f_rate) {
    Shell_Landed(bomb_tar_x, bomb_tar_y, the_guy, f_rate, BLAST_STANDARD);
}

// Turns the thrower toward the target's centre, keeping the old angle if atan2 is not finite, then
// starts the grenade effects, sets the throw status and stops the animation. It returns 0 on every
// path.
int Throw_Grenade(int index, int target) {
    object* t = Sprite_At(index);
    const object* e = Sprite_At(target);
    if (!t || !e) return 0;
    float cx = t->x + t->width / 2, cy = t->y + t->height / 2;
    float a = std::atan2(e->y + e->height / 2 - cy, e->x + e->width / 2 - cx);
    if (std::isfinite(a)) t->angle = t->tar_angle = a;
    Grenade_Effects(index);
    chop_sfx = true;
    t->status = STATUS_THROW;
    t->anim_state = anim_mode::ANIM_STOP;
    combat_calls.rank_timer(index, STATUS_THROW);
    return 0;
}

// Checks flame effect loop against every gas cloud. Any cloud closer than 0.2 is turned off along
// with the flame, and a standard blast goes off at the gas, credited to the gas's linked sprite.
// The loop goes on after that, so one flame can set off several clouds.
void Test_Fx_to_Fx(int loop, int f_rate) {
    if (!Fx || loop < 0 || loop >= no_fx || loop >= MAX_FX) return;
    for (int i = 0; i < no_fx && i < MAX_FX; ++i) {
        object& gas = Fx[i];
        if (i == loop || gas.turn_off || gas.sector != FX_STATE_GAS) continue;
        const object& flame = Fx[loop];
        if (Node_Distance(Box_Centre_X(gas), Box_Centre_Y(gas), Box_Centre_X(flame), Box_Centre_Y(flame)) >= 0.2f)
            continue;
        gas.turn_off = true;
        Fx[loop].turn_off = true;
        Shell_Landed(gas.x, gas.y, gas.linked_sprite, f_rate, BLAST_STANDARD);
    }
}

// Tests one sprite against every effect, first for area damage and then for projectile strikes.
// Reach is half the sum of the two box widths, measured between the box centres.
void Test_Sprite_to_Fx(int loop, int f_rate) {
    object* u = Sprite_At(loop);
    if (!u || !Fx) return;
    const int now = Combat_Now();
    for (int i = 0; i < no_fx && i < MAX_FX; ++i) {
        object& e = Fx[i];
        const float reach = e.box_width / 2 + u->box_width / 2;
        const float dist = Node_Distance(Box_Centre_X(e), Box_Centre_Y(e), Box_Centre_X(*u), Box_Centre_Y(*u));
        // Fire, flames and gas hurt one unit per 200 ms each.
        bool area = e.sector == FX_STATE_FIRE || e.sector == FX_STATE_FIRE_ROUND || e.sector == FX_STATE_GAS;
        // The timer is set whether or not the unit was hurt, so an immune unit standing in a fire
        // also holds that fire back from other units for 200 ms.
        if (Has_Local_Player() && area && u->type != object_kind::OBJ && u->sector != UNIT_DEAD_CHIEF &&
            u->sector != UNIT_SKELETON && u->sector != UNIT_BOSS && u->grab_switch && !e.turn_off &&
            now > e.action_timer && dist < reach && u->score > 0) {
            bool player = loop == ply_id;
            bool immune = u->sector == UNIT_BOSS || u->sector == UNIT_GUARD;
            int bullet = e.sector == FX_STATE_FIRE ? BULLET_BURN : e.sector == FX_STATE_FIRE_ROUND ? BULLET_FIRE_ROUND : BULLET_GAS;
            bool hurt;
            if (bullet == BULLET_GAS) {
                // Gas hurts the player only when no gas mask is worn. Another unit is hurt only
                // when it is not the buddy and not immune, and it has a nonzero linked_sprite or
                // is a gunner on the listed levels.
                bool exempt_gunner = u->sector == GUNNER && (Level == 97 || Level == 98 || Level == 99 || Level == 114 || Level == 115);
                hurt = player ? !has_gasmask_equipped
                              : loop != p1_buddy && !immune && (u->linked_sprite != 0 || exempt_gunner);
            } else {
                // Fire spares a player wearing the fire vest, and it spares boss and guard units.
                hurt = player ? !has_firevest_equipped : !immune;
            }
            if (hurt) Man_Shot(SHOT_NONE, loop, -1, bullet, f_rate);
            Fx[i].action_timer = now + 200;
        }
        // Projectiles strike a unit of the other side.
        object& p = Fx[i];
        // A projectile's owner must be a sprite from 1 to MAX_SPRITES-1 other than the unit
        // itself. An owner and a target that share linked_sprite count as the same side and are
        // not struck.
        if (p.sector != FX_STATE_PROJECTILE || p.linked_sprite < 1 || p.linked_sprite >= MAX_SPRITES || p.linked_sprite == loop)
            continue;
        const int owner = p.linked_sprite;
        if (sprite[owner].linked_sprite == u->linked_sprite || !(dist < reach)) continue;
        // A projectile that touches a unit is spent even when the target is already dead.
        p.turn_off = true;
        if (u->score <= 0) continue;
        if (p.sector_action == 4) {  // a bomb
            Shell_Landed(p.x, p.y, owner, f_rate, BLAST_STANDARD);
            continue;
        }
        fx_request hit;
        hit.x = p.x, hit.y = p.y, hit.w = p.w, hit.z = p.z;
        hit.box_width = p.box_width, hit.box_height = p.box_height, hit.width = p.width, hit.height = p.height;
        hit.anim = 36;
        hit.i_value = loop;
        hit.state = FX_STATE_HIT;
        hit.linked_sprite = loop;
        // During a scene change no push or damage is dealt, but the hit picture still appears.
        if (!next_scene) {
            // The player, bags, mortars and turret bombers are never pushed.
            bool steady = loop == ply_id || u->type == object_kind::BAG || u->sector == UNIT_MORTAR ||
                          (u->sector == BOMBER && u->onDeath_action == movable_kind::TURRET);
            if (!steady) Knock_Back(owner, loop, f_rate);
            // The owner's status goes in as the shot code and the projectile's sector_action as
            // the bullet.
            Man_Shot(sprite[owner].status, loop, owner, Fx[i].sector_action, f_rate);
        }
        New_FX(hit);
    }
}

// Pushes the victim 0.03 away from the shooter, with y scaled by sc_ratio. Each axis is tested for
// collision separately, so a victim against a wall can still slide along it.
void Knock_Back(int guy_shooting, int guy_shot, int f_rate) {
    (void)f_rate;
    object* a = Sprite_At(guy_shooting);
    object* v = Sprite_At(guy_shot);
    if (!a || !v) return;
    // The cell left behind keeps its water, or non-swimmers could walk onto it.
    int cell = Unit_Cell(guy_shot);
    if (cell >= 0) map_col[cell] = Vacated_Code(cell);
    float ang = std::atan2(Box_Centre_Y(*v) - Box_Centre_Y(*a), Box_Centre_X(*v) - Box_Centre_X(*a));
    float dx = 0.03f * std::cos(ang), dy = 0.03f * sc_ratio * std::sin(ang);
    if (std::isfinite(dx) && std::isfinite(dy)) {
        if (combat_calls.test_collision(*v, dx, 0, false, guy_shot, false) == 0) v->x += dx, v->w += dx;
        if (combat_calls.test_collision(*v, 0, dy, false, guy_shot, false) == 0) v->y += dy, v->z += dy;
    }
    // The cell the victim now stands on becomes water on a water tile, otherwise occupied for a
    // living unit or free for a dead one.
    cell = Unit_Cell(guy_shot);
    if (cell >= 0) {
        if (Is_Water_Tile(tiles[cell])) map_col[cell] = cell_code::CELL_WATER;
        else map_col[cell] = v->score > 0 ? cell_code::CELL_OCCUPIED : cell_code::CELL_FREE;
    }
}
