// Sprite-sheet animation: Set_Sprite chooses what an object plays, Animate
// advances whatever is due. Every animation number and position is checked
// against the object's layout before it indexes the layout.
#include "world/state_ai.h"
#include "world/state_hud.h"
#include "world/state_net.h"
#include "platform/platform.h"
#include "world/state_render.h"
#include "world/state_scene.h"
#include "world/world.h"

namespace {

using namespace anim_mode;

// fx_id indexes a_texture and the layout tables, so an id outside 0..MAX_LAYOUTS-1 means the
// object has no layout and is never stepped through one.
bool Has_Layout(const object& o) { return o.fx_id >= 0 && o.fx_id < MAX_LAYOUTS; }

// An animation number is usable only when it is below both the texture's own count and MAX_ANIMS.
bool Has_Anim(const object& o, int anim) {
    if (!Has_Layout(o)) return false;
    int anims = a_texture[o.fx_id].no_of_anims;
    return anim >= 0 && anim < anims && anim < MAX_ANIMS;
}

int Last_Frame(const object& o) { return Layout_Frames(o.fx_id, o.anim) - 1; }

// Returns the delay of the cell at position cur. When no cell exists there, it returns 0, which
// makes the next step due at once.
int Delay_At(const object& o, int cur) {
    int cell = Layout_Cell(o.fx_id, o.anim, cur);
    return cell >= 0 ? Layout_Delay(o.fx_id, cell) : 0;
}

// Only a valid cell replaces frame, so a position outside the layout keeps showing the last good
// picture.
void Refresh_Frame(object& o) {
    int cell = Layout_Cell(o.fx_id, o.anim, o.cur);
    if (cell >= 0) o.frame = cell;
}

// Remote players and unknown animations leave the object untouched. Asking again for the current
// animation without reset does nothing, so repeated calls don't restart it.
void Set_Sprite_Object(int id, int anim, int state, bool reset, int now) {
    object& o = sprite[id];
    if (!Has_Layout(o) || Is_Remote_Player(id) || !Has_Anim(o, anim)) return;
    if (anim == o.anim && !reset) return;
    o.anim = anim;
    int frames = Layout_Frames(o.fx_id, anim);
    // ONCE_HOLD always starts again from position 0, even when reset would otherwise have kept the
    // current position.
    if (state == ANIM_ONCE_HOLD) {
        o.cur = 0;
        o.cur_time = now + Delay_At(o, 0);
    }
    // With reset, the position is kept if it fits the new animation. For example, cur 5 in a
    // 4-frame animation falls back to 0 with a fresh timer, while cur 2 keeps both its position
    // and its timer.
    if (reset) {
        if (o.cur > frames - 1 || o.cur < 0) {
            o.cur = 0;
            o.cur_time = now + Delay_At(o, 0);
        }
    } else {
        // A walking unit keeps its step when it changes walk animation.
        if (o.status != unit_status::STATUS_WALK || o.cur < 0 || o.cur >= frames) o.cur = 0;
        o.cur_time = now + Delay_At(o, o.cur);
    }
    Refresh_Frame(o);
    o.anim_state = state;
}

// Works like the sprite case but without the walk rule. With reset, sitting on the last frame (cur
// >= frames - 1) also restarts from 0, so a finished effect plays again.
void Set_Fx_Object(int id, int anim, int state, bool reset, int now) {
    object& o = Fx[id];
    if (!Has_Anim(o, anim)) return;
    if (anim == o.anim && !reset) return;
    o.anim = anim;
    int frames = Layout_Frames(o.fx_id, anim);
    if (!reset || o.cur >= frames - 1 || o.cur < 0) {
        o.cur = 0;
        o.cur_time = now + Delay_At(o, 0);
    }
    Refresh_Frame(o);
    o.anim_state = state;
}

// A HUD object restarts at position 0 and time 0 whenever the animation changes or reset is given.
// Otherwise only the frame and state are refreshed.
void Set_Hud_Object(int id, int anim, int state, bool reset) {
    object& o = hud[id];
    if (!Has_Anim(o, anim)) return;
    if (anim != o.anim || reset) {
        o.anim = anim;
        o.cur = 0;
        o.cur_time = 0;  // due at once
    }
    Refresh_Frame(o);
    o.anim_state = state;
}

// The picture is refreshed before the step, so on each tick it shows the position cur held when
// the tick began.
void Animate_Hud(int now) {
    int count = hud_no_sprites < MAX_HUD ? hud_no_sprites : MAX_HUD;
    for (int h = 0; h < count; ++h) {
        object& o = hud[h];
        if (!Is_Sheet_Texture(o.id) || o.anim_state == ANIM_STOP || !(o.cur_time < now)) continue;
        Refresh_Frame(o);
        // With rythm the object stays due and steps once per tick.
        if (!Has_Layout(o) || !a_texture[o.fx_id].rythm) o.cur_time = now + Delay_At(o, o.cur);
        if (o.cur < Last_Frame(o)) {
            ++o.cur;
        } else if (o.anim_state == ANIM_ONCE) {
            o.anim_state = ANIM_STOP;
        } else if (o.anim_state == ANIM_LOOP) {
            o.cur = 0;
        }
    }
}

// A sheet sprite has its frame refreshed on every call, even when no step is due.
void Animate_Sprite(int s, int now) {
    object& o = sprite[s];
    bool sheet = Is_Sheet_Texture(o.id);
    if (sheet) Refresh_Frame(o);
    if (Is_Remote_Player(s) || !sheet || !(o.cur_time < now)) return;
    if (o.anim_state == ANIM_STOP || o.anim_state == ANIM_HOLD) return;

    int last = Last_Frame(o);
    // The player's legs play the walk in reverse while moving backwards. From position 0, a loop
    // then wraps to the last position instead of advancing.
    bool backwards = s == ply_legs_id && MOVING_BACKWARDS && o.status == unit_status::STATUS_WALK;
    if (!backwards) {
        if (o.cur < last) ++o.cur;
        else if (o.anim_state == ANIM_ONCE) o.anim_state = ANIM_STOP;
        else if (o.anim_state == ANIM_LOOP) o.cur = 0;
        else if (o.anim_state == ANIM_ONCE_HOLD) o.anim_state = ANIM_HOLD;
    } else {
        if (o.cur > 0) --o.cur;
        else if (o.anim_state == ANIM_ONCE) o.anim_state = ANIM_STOP;
        else if (o.anim_state == ANIM_LOOP) o.cur = last > 0 ? last : 0;
        else if (o.anim_state == ANIM_ONCE_HOLD) o.anim_state = ANIM_HOLD;
    }
    o.cur_time = now + Delay_At(o, o.cur);
    Refresh_Frame(o);

    bool walking_unit = o.type == object_kind::UNT && o.score > 0 && o.status == unit_status::STATUS_WALK;
    // Only living walking units and the player's legs get the speed-based cadence. For example, a
    // factor of 0.5 makes the next step due 100 ms later, replacing the cell delay set above.
    if (o.factor == 0 || o.turn_off || !(walking_unit || s == ply_legs_id)) return;
    // The walk cadence follows the unit's speed divisor, not the cell delays.
    o.cur_time = now + (int)(o.factor * 200.0f);
    // The fully visible, moving legs sound a step on positions 0 and 3. The player's body sounds
    // on 0 and 2 only when there is no visible legs sprite, and other walkers sound on 0 and 2.
    if (s == ply_legs_id) {
        if (o.alpha == 1.0f && o.moving && (o.cur == 0 || o.cur == 3)) Play_Footstep(s);
    } else if (s == ply_id) {
        bool legs_hidden = ply_legs_id < 0 || ply_legs_id >= MAX_SPRITES || sprite[ply_legs_id].alpha == 0.0f;
        if (legs_hidden && (o.cur == 0 || o.cur == 2)) Play_Footstep(s);
    } else if (o.cur == 0 || o.cur == 2) {
        Play_Footstep(s);
    }
}

// Only the first no_fx effects, capped at MAX_FX, are visited. ONCE_HOLD ends in HOLD, which the
// check below then skips on every later tick.
void Animate_Fx(int now) {
    int count = no_fx < MAX_FX ? no_fx : MAX_FX;
    for (int i = 0; i < count; ++i) {
        object& o = Fx[i];
        if (!Is_Sheet_Texture(o.id)) continue;
        Refresh_Frame(o);
        if (!(o.cur_time < now) || o.anim_state == ANIM_STOP || o.anim_state == ANIM_HOLD) continue;
        o.cur_time = now + Delay_At(o, o.cur);
        // The new position shows from the next tick.
        if (o.cur < Last_Frame(o)) ++o.cur;
        else if (o.anim_state == ANIM_ONCE) o.anim_state = ANIM_STOP;
        else if (o.anim_state == ANIM_LOOP) o.cur = 0;
        else if (o.anim_state == ANIM_ONCE_HOLD) o.anim_state = ANIM_HOLD;
    }
}

}  // namespace

// array picks the table: 0 for sprites, 1 for HUD, 2 for effects. A negative id, a missing table
// or an id past that table's bound does nothing.
void Set_Sprite(int id, int anim, int state, int array, bool reset) {
    if (id < 0) return;
    int now = TimerNow();
    if (array == 0 && sprite && id < MAX_SPRITES) Set_Sprite_Object(id, anim, state, reset, now);
    else if (array == 1 && hud && id < MAX_HUD) Set_Hud_Object(id, anim, state, reset);
    else if (array == 2 && Fx && id < MAX_FX) Set_Fx_Object(id, anim, state, reset, now);
}

// With type 0, only sprite loop is stepped. Any other type steps the HUD, every sprite listed in
// var5 and the effects. Sprites pause while quitting outside the front end, and effects pause
// whenever quitting is active.
void Animate(int loop, int type) {
    int now = TimerNow();
    if (type != 0 && hud) Animate_Hud(now);
    if (sprite && !(quit_active && game_mode != game_mode_code::front)) {
        if (type == 0) {
            if (loop >= 0 && loop < MAX_SPRITES) Animate_Sprite(loop, now);
        } else {
            int count = new_no_sprites < MAX_SPRITES ? new_no_sprites : MAX_SPRITES;
            for (int i = 0; i < count; ++i)
                if (Combined_Is_Sprite(var5[i])) Animate_Sprite(var5[i], now);
        }
    }
    if (type != 0 && !quit_active && Fx) Animate_Fx(now);
}
