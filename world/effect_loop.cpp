// The effect loop: one pass over Fx per main tick moves, times, fades and
// ends every effect, deletes the finished ones in place and keeps every
// index held into the array pointing at the record it meant.
#include <cmath>

#include "world/state_game.h"
#include "world/state_render.h"
#include "world/state_scene.h"
#include "world/state_sound.h"
#include "world/combat_local.h"

using namespace fx_state;

// Ammo and health totals of the pickups lying in the world. Run_Fx zeroes them at the start of
// each tick and Step_Effect adds to them, so they are only complete once a whole pass has run.
int FX_RIFLE_COUNT = 0;
int FX_PISTOL_COUNT = 0, FX_SHOTGUN_COUNT = 0, FX_MACHINE_COUNT = 0;
int FX_HEALTH_COUNT = 0;

// Speed per millisecond. Grenade and debris states, shadows included, override speed_class, and
// any class other than 1 to 4 gets the fastest rate. The result multiplied by the frame time gives
// the distance of one step.
float Fx_Speed(int speed_class, int state) {
    if (state == FX_STATE_GRENADE || state == FX_STATE_GRENADE_SHADOW) return 0.0009f;
    if (state == FX_STATE_DEBRIS || state == FX_STATE_DEBRIS_SHADOW) return 0.0004f;
    switch (speed_class) {
        case 1: return 0.0004f;
        case 2:
        case 3: return 0.0006f;
        case 4: return 0.0005f;
        default: return 0.0015f;
    }
}

namespace {

// The states Move_Fx advances each tick until grab_switch marks them as landed.
bool Is_Flying_State(int state) {
    return state == FX_STATE_PROJECTILE || state == FX_STATE_GRENADE || state == FX_STATE_GRENADE_SHADOW ||
           state == FX_STATE_DEBRIS || state == FX_STATE_DEBRIS_SHADOW;
}

// A landing grenade, debris piece or shadow over deep water splashes and is gone.
void Splash_If_Water(int loop) {
    // The tile is taken at the box centre, not the quad's corner.
    object& e = Fx[loop];
    if (!Is_Water_Tile(Tile_At(Box_Centre_X(e), Box_Centre_Y(e)))) return;
    // The splash is linked to this slot and takes the effect's size.
    e.turn_off = true;
    fx_request splash;
    splash.x = e.x, splash.y = e.y, splash.w = e.w, splash.z = e.z;
    splash.anim = 39;
    splash.box_width = splash.width = e.width;
    splash.box_height = splash.height = e.height;
    splash.linked_sprite = loop;
    New_FX(splash);
    water_sfx = true;
}

// Copies what an effect is from one slot to another (the deletion's shift).
void Move_Record(object& to, const object& from) {
    // Only the fields named here move down a slot. Any field added to an effect that must survive
    // a deletion has to be copied here too.
    to.x = from.x, to.y = from.y, to.width = from.width, to.height = from.height;
    to.w = from.w, to.z = from.z, to.box_width = from.box_width, to.box_height = from.box_height;
    to.id = from.id, to.fx_id = from.fx_id, to.anim = from.anim, to.cur = from.cur, to.frame = from.frame;
    to.cur_time = from.cur_time, to.anim_state = from.anim_state;
    to.alpha = from.alpha, to.priority = from.priority, to.light = from.light, to.angle = from.angle;
    to.mouseover = from.mouseover, to.turn_off = from.turn_off, to.grab_switch = from.grab_switch;
    to.linked_sprite = from.linked_sprite, to.sector_action = from.sector_action;
    to.item_type = from.item_type, to.value = from.value, to.value1 = from.value1, to.value2 = from.value2;
    to.spin = from.spin, to.angle2 = from.angle2, to.distance = from.distance;
    to.action_timer = from.action_timer, to.tile_row = from.tile_row, to.sparkle_timer = from.sparkle_timer;
    to.flash_target = from.flash_target, to.flash_timer = from.flash_timer;
    to.type = from.type, to.sector = from.sector;
    for (int k = 0; k < 4; ++k) to.u[k] = from.u[k], to.v[k] = from.v[k];
}

// An index into Fx after record `gone` was deleted: -1 for the deleted one
// itself, one lower for every later record.
int Shifted_Index(int held, int gone) {
    // Worked example with gone = 3: held 3 becomes -1, held 5 becomes 4, and held 2 or -1 stays as
    // it is.
    if (held == gone) return -1;
    return held > gone ? held - 1 : held;
}

// Rate r per ms over f ms.
float Per(float r, int f) { return r * (float)f; }

void Fade(float& alpha, float rate, int f) {
    if (alpha > 0) alpha -= Per(rate, f);
}

// As the angle climbs from 0 at 0.01 per ms, cos(angle) falls from 1 towards -1. A vertical speed
// scaled by it reverses sign near 1.57, which is about 157 ms in. After the cap it holds at about
// -1.
void Rise(float& angle, int f) {
    angle += Per(0.01f, f);
    if (angle > 3.14f) angle = 3.14f;
}

// The sprite an effect follows, or nullptr when its index lies outside the array.
object* Anchor(const object& e) {
    // Only the index range is checked. A dead sprite at a valid index is still returned.
    return e.linked_sprite >= 0 && e.linked_sprite < MAX_SPRITES ? &sprite[e.linked_sprite] : nullptr;
}

// The effect's state is kept in sector. f is the frame time in ms and now is the clock read once
// for the whole pass.
void Step_Effect(int i, int f, int now) {
    object& e = Fx[i];
    const int state = e.sector;

    // Tallies of the pickups lying about.
    if (e.type == fx_type::FX_ITEM && !e.mouseover && !e.turn_off) {
        if (e.item_type == item_kind::ITEM_RIFLE_AMMO) FX_RIFLE_COUNT += e.value;
        if (e.item_type == item_kind::ITEM_PISTOL_AMMO) FX_PISTOL_COUNT += e.value;
        if (e.item_type == item_kind::ITEM_SHOTGUN_AMMO) FX_SHOTGUN_COUNT += e.value;
        if (e.item_type == item_kind::ITEM_MACHINE_AMMO) FX_MACHINE_COUNT += e.value;
        if (e.item_type == item_kind::ITEM_BEANS) FX_HEALTH_COUNT += 45;
    }
    // Sparkle.
    if (state != FX_STATE_FIRE_ROUND && state != FX_STATE_GAS && !e.mouseover && !e.turn_off &&
        e.sparkle_timer != -1 && now > e.sparkle_timer) {
        // A sparkle_timer of -1 turns sparkles off. Otherwise a new sparkle is spawned every 4000
        // ms.
        e.sparkle_timer = now + 4000;
        fx_request s;
        // Offsetting by a quarter of the size and halving it centres the sparkle. For width 0.2 it
        // is 0.1 wide at x + 0.05.
        s.x = e.x + e.width / 4, s.y = e.y + e.height / 4, s.w = e.w, s.z = e.z;
        s.anim = 3;
        s.box_width = e.box_width, s.box_height = e.box_height;
        s.width = e.width / 2, s.height = e.height / 2;
        s.priority = 3;
        s.linked_sprite = i;
        s.tex_id = FX_TEX_SMALL;
        New_FX(s);
    }
    // Grenade fuse.
    if (state == FX_STATE_GRENADE && e.grab_switch && !e.turn_off && now > e.action_timer) {
        // grab_switch and action_timer are set when the grenade lands in Move_Fx, so the fuse only
        // runs on the ground.
        e.turn_off = true;
        e.grab_switch = false;
        float x = e.x, y = e.y, width = e.width, height = e.height;
        Shell_Landed(x, y, e.linked_sprite, f, blast_kind::BLAST_GRENADE);
        Create_Zeru_Effect(x, y);
        fx_request smoke;
        // The smoke is placed half a width left of the grenade and a full height above it.
        smoke.x = smoke.w = x - width / 2;
        smoke.y = smoke.z = y - height;
        smoke.anim = 51;
        smoke.anim_state = anim_mode::ANIM_LOOP;
        smoke.box_width = smoke.width = 0.15f;
        smoke.box_height = smoke.height = 0.2f;
        smoke.priority = 4;
        smoke.alpha = 0.8f;
        smoke.state = FX_STATE_PUFF;
        New_FX(smoke);
    }
    // Debris lies a moment, then goes.
    if (state == FX_STATE_DEBRIS && e.grab_switch && !e.turn_off && now > e.action_timer) {
        e.turn_off = true;
        e.grab_switch = false;
    }
    // Shells and mortar rounds: the shadow grows about its centre, then the round lands.
    if ((state == FX_STATE_SHELL || state == FX_STATE_MORTAR) && e.alpha < 1.0f) {
        // Alpha grows 0.0008 per ms, so from 0 it reaches 1 in 1250 ms. The size grows twice as
        // fast as x and y shift back, which keeps the centre fixed. Over that time width gains
        // 0.25 while x moves back 0.125.
        e.alpha += Per(0.0008f, f);
        e.width += Per(0.0002f, f);
        e.height += Per(0.0002f, f);
        e.x -= Per(0.0001f, f);
        e.y -= Per(0.0001f, f);
    }
    // The round strikes at the shadow's centre once it is fully opaque.
    if ((state == FX_STATE_SHELL || state == FX_STATE_MORTAR) && !e.grab_switch && !e.turn_off && e.alpha >= 1.0f) {
        e.turn_off = true;
        e.grab_switch = false;
        Shell_Landed(e.x + e.width / 2, e.y + e.height / 2, e.linked_sprite, f,
                     state == FX_STATE_SHELL ? blast_kind::BLAST_SHELL_INNER : blast_kind::BLAST_SHELL_OUTER);
    }
    // Mud rings and attached marks follow their sprite.
    if (state == FX_STATE_MUD || state == FX_STATE_ATTACHED) {
        const object* s = Anchor(e);
        // With no anchor a mud ring ends at once. An attached mark instead sets grab_switch, which
        // is what ends an attached effect in Run_Fx.
        if (!s) {
            if (state == FX_STATE_MUD) e.turn_off = true;
            else e.grab_switch = true;
        } else if (state == FX_STATE_MUD) {
            e.x = s->x + s->width / 6, e.y = s->y, e.w = s->w, e.z = s->z;
            if (!s->on_mud || s->score <= 0 || s->mouseover || s->status == unit_status::STATUS_REMOVED)
                e.turn_off = true;
        } else {
            e.x = s->x, e.y = s->y - s->height / 3, e.w = s->w, e.z = s->z - s->height / 3;
            // The attached state is exempt from the stopped-animation rule below, so freezing the
            // animation here does not end the mark.
            e.anim_state = anim_mode::ANIM_STOP;
            if (s->score <= 0 || s->mouseover) e.grab_switch = true;
        }
    }
    // Clouds and flames fade before they expire.
    if (state == FX_STATE_GAS && now > e.sparkle_timer - 1000 && e.alpha > 0.1f) e.alpha -= Per(0.001f, f);
    // For fire rounds and gas clouds sparkle_timer holds the expiry time, not a sparkle time. The
    // fire fades over its last 500 ms, and the fade stops once alpha is at or below 0.1.
    if (state == FX_STATE_FIRE_ROUND && now > e.sparkle_timer - 500 && e.alpha > 0.1f) e.alpha -= Per(0.002f, f);
    if (state == FX_STATE_FLOAT) {
        // An effect that has drifted above y = -2 is ended.
        if (e.y < -2) e.turn_off = true;
        Fade(e.alpha, 0.001f, f);
        e.x += Per(0.0005f, f);
        // Rise makes the vertical speed reverse over time (see Rise).
        e.y += std::cos(e.angle) * Per(0.0025f, f);
        Rise(e.angle, f);
    }
    // tile_row picks the sideways drift. A row outside 0 to 4 gives none.
    if (state == FX_STATE_STAR) {
        static const float DRIFT[5] = {0.0005f, -0.0005f, 0.00025f, -0.00025f, 0.0f};
        if (e.y < -2) e.turn_off = true;
        Fade(e.alpha, 0.001f, f);
        if (e.tile_row >= 0 && e.tile_row < 5) e.x += Per(DRIFT[e.tile_row], f);
        e.y += std::cos(e.angle) * Per(0.0015f, f);
        Rise(e.angle, f);
    }
    // Grenades and debris rise and fall as they fly; the grenade turns.
    if ((state == FX_STATE_GRENADE || state == FX_STATE_DEBRIS) && !e.grab_switch) {
        // angle2 drives the arc, while angle is the spin. Move_Fx leaves angle alone for grenades
        // and debris.
        e.y += std::cos(e.angle2) * Per(0.0005f, f);
        Rise(e.angle2, f);
        e.angle += Per(0.4f, f);
    }
    // The muzzle flash drifts away from the gun, then fades.
    if (state == FX_STATE_MUZZLE) {
        // action_timer ends the drift. After that the flash moves to priority 3 and fades, and
        // alpha is pinned at 0 so the check below ends it.
        if (now > e.action_timer) {
            e.priority = 3;
            if (e.alpha > 0) e.alpha -= Per(0.001f, f);
            else e.alpha = 0;
        } else {
            using namespace direction_code;
            // The sideways step is picked at random each tick between 0.0002 and 0.0003 per ms.
            float step = Per((Combat_Rand() & 1) ? 0.0003f : 0.0002f, f);
            bool leftward = e.value == RIGHT || e.value == DOWN_RIGHT || e.value == UP_RIGHT || e.value == DOWN;
            e.x += leftward ? -step : step;
            e.y += std::cos(e.spin) * Per(0.0006f, f);
            Rise(e.spin, f);
            e.angle += Per(1.0f, f);
        }
    }
    // Once landed, grab_switch stops further movement.
    if (Is_Flying_State(state) && !e.grab_switch) Move_Fx(i, f);
    if (state == FX_STATE_PUFF) Fade(e.alpha, 0.00007f, f);

    // This ends every effect whose alpha has reached zero. An attached mark is only deleted on
    // grab_switch, though.
    if (e.alpha <= 0) e.turn_off = true;
    // The exempt states stop their animation on purpose or keep moving on their own, so a stopped
    // animation does not end them.
    if (e.anim_state == anim_mode::ANIM_STOP && state != FX_STATE_ATTACHED && state != FX_STATE_MUZZLE &&
        state != FX_STATE_PROJECTILE && state != FX_STATE_GRENADE && state != FX_STATE_DEBRIS &&
        state != FX_STATE_STAR && state != FX_STATE_PUFF)
        e.turn_off = true;
    // Fire rounds and gas clouds expire once now passes sparkle_timer.
    if ((state == FX_STATE_FIRE_ROUND || state == FX_STATE_GAS) && !e.turn_off && now > e.sparkle_timer) {
        e.turn_off = true;
        e.grab_switch = false;
    }
}

void Time_Out_Shake(int now) {
    // A shake value of 6 is never timed out here.
    if (now > shaking_counter && shake != 0 && shake != 6) {
        shake_factor = 0;
        shake = 0;
    }
    // While any shake runs, shake_counter is refreshed 25 ms ahead.
    if (now > shake_counter && shake != 0) shake_counter = now + 25;
}

}  // namespace

void Move_Fx(int loop, int f_rate) {
    // Out-of-range slots and a missing array are ignored.
    if (!Fx || loop < 0 || loop >= no_fx || loop >= MAX_FX) return;
    object& e = Fx[loop];
    const int state = e.sector;
    // The speed class is kept in sector_action.
    const float s = Fx_Speed(e.sector_action, state);
    // The heading is spin in radians, and each step moves speed times frame time.
    const float dx = std::cos(e.spin) * s * (float)f_rate, dy = std::sin(e.spin) * s * (float)f_rate;
    // distance adds up the path travelled. At 0.0009 per ms a grenade lands after 0.48 / 0.0009,
    // about 533 ms. Debris at 0.0004 per ms lands after 0.19 / 0.0004, about 475 ms.
    e.distance += (float)f_rate * s;
    if (state == FX_STATE_PROJECTILE) {
        // A projectile moves its quad (x, y) and its box corner (w, z) together.
        e.x += dx, e.y += dy, e.w += dx, e.z += dy;
    } else {
        // Other effects rebuild the box corner from the quad's centre. w uses x from before this
        // step's move, and vertical motion is scaled by sc_ratio.
        e.w = e.x + e.width / 2 - e.box_width / 2;
        e.x += dx;
        e.y += dy * sc_ratio;
        e.z = e.y + e.height / 2 - e.box_height / 2;
    }
    const int now = Combat_Now();
    if ((state == FX_STATE_GRENADE || state == FX_STATE_GRENADE_SHADOW) && e.distance > 0.48f) {
        if (state == FX_STATE_GRENADE_SHADOW) e.turn_off = true;
        Splash_If_Water(loop);
        // The record is fetched again after Splash_If_Water, which may have called New_FX.
        object& g = Fx[loop];
        // The player's own grenades get a 500 ms fuse and all others 1000 ms.
        g.action_timer = now + (g.linked_sprite == ply_id ? 500 : 1000);
        g.grab_switch = true;
    }
    if ((state == FX_STATE_DEBRIS || state == FX_STATE_DEBRIS_SHADOW) && e.distance > 0.19f) {
        if (state == FX_STATE_DEBRIS_SHADOW) e.turn_off = true;
        Splash_If_Water(loop);
        object& g = Fx[loop];
        // Landed debris lies for 250 ms at alpha 0.4 before Step_Effect ends it.
        g.action_timer = now + 250;
        g.alpha = 0.4f;
        g.grab_switch = true;
    }
    object& g = Fx[loop];
    if (state != FX_STATE_PROJECTILE && state != FX_STATE_GRENADE && state != FX_STATE_DEBRIS) {
        // spin is converted to degrees using 3.14 for pi and wrapped into the range from 0 to 360.
        // For example, spin -1.57 gives -90, which becomes 270.
        g.angle = g.spin * 180.0f / 3.14f;
        if (g.angle < 0) g.angle += 360.0f;
    }
}

void Delete_Fx(int i) {
    if (!Fx || i < 0 || i >= no_fx || i >= MAX_FX) return;
    // Later records slide down one slot, so the array stays packed in order.
    for (int j = i; j < no_fx - 1; ++j) Move_Record(Fx[j], Fx[j + 1]);
    no_fx -= 1;
    // Indices held elsewhere are shifted with the array. Those that pointed at the deleted record
    // become -1.
    ply_pickup_target = Shifted_Index(ply_pickup_target, i);
    pkp_msg_target = Shifted_Index(pkp_msg_target, i);
    // flash_on and var5 hold combined ids that may name either a sprite or an effect. Only the
    // effect ids are remapped, and sprite ids pass through unchanged.
    if (Combined_Is_Fx(flash_on)) {
        int held = Shifted_Index(Combined_Fx_Index(flash_on), i);
        flash_on = held < 0 ? -1 : Combined_From_Fx(held);
    }
    // The visible list loses the deleted record and follows the others down.
    int kept = 0, count = new_no_sprites < MAX_VISIBLE ? new_no_sprites : MAX_VISIBLE;
    // Entries past MAX_VISIBLE are not visited, so the list ends with at most MAX_VISIBLE entries.
    for (int k = 0; k < count; ++k) {
        int id = var5[k];
        if (Combined_Is_Fx(id)) {
            int held = Shifted_Index(Combined_Fx_Index(id), i);
            if (held < 0) continue;
            id = Combined_From_Fx(held);
        }
        var5[kept++] = id;
    }
    new_no_sprites = kept;
}

void Run_Fx(int f_rate) {
    if (!Fx || !sprite) return;
    const int now = Combat_Now();
    // The tallies are cleared first so that they count only this tick's pickups.
    FX_RIFLE_COUNT = FX_PISTOL_COUNT = FX_SHOTGUN_COUNT = FX_MACHINE_COUNT = 0;
    FX_HEALTH_COUNT = 0;
    // no_fx is read afresh every step: effects made during the pass run in it.
    for (int i = 0; i < no_fx && i < MAX_FX; ++i) {
        Step_Effect(i, f_rate, now);
        const object& e = Fx[i];
        // An attached mark ends on grab_switch and every other effect ends on turn_off.
        bool finished = e.sector == FX_STATE_ATTACHED ? e.grab_switch : e.turn_off;
        // The record moving into slot i is next seen on the following tick.
        if (finished) Delete_Fx(i);
    }
    // The shake timers are checked once per tick, after all effects have run.
    Time_Out_Shake(now);
}
