// The hero's actions after the mouse step: walking by the direction keys
// and the knife on Space (keyboard scheme), and firing, throwing and
// reloading with the mouse buttons (both schemes that are offered).
#include "player/player_calls.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "player/control_local.h"
#include "scene/scene.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/world.h"
#include "world/measure.h"

using namespace unit_status;

namespace {

// The last search for a way round a blocked step: its aim cell, when it ran
// and whether it found a way.
struct key_search {
    int cell = -1;
    int time = 0;
    bool found = false;
};
// One cache for the whole file, read and written only by Way_Round; Reset_Keyboard_Search puts it
// back to its defaults so the next blocked step searches at once.
key_search last_search;

// Statuses that walking must leave in place: Keyboard_Walk still sets moving while one of these
// holds but keeps the status, and Do_Player_Accel does not idle the hero out of them.
bool Busy_Firing(int status) {
    return status == STATUS_FIRE || status == STATUS_KNIFE || status == STATUS_THROW || status == STATUS_ALERT;
}

// A score above zero counts as alive, and the dying and fallen statuses also pass. Keyboard_Walk
// and Mouse_Fire act only on a unit that passes this test.
bool Alive_Or_Dying(const object& p) {
    return p.score > 0 || p.status == STATUS_DYING || p.status == STATUS_FALLEN;
}


// Back on the way the last search found: the key aim has just pointed the
// hero straight at what blocks him.
void Keep_To_The_Way(object& p) {
    // node_counter must index a node inside both node_count and the array's size; otherwise mov
    // keeps the key aim set by Keyboard_Walk.
    if (p.node_counter < 0 || p.node_counter >= p.node_count || p.node_counter >= MAX_NODE_LIST) return;
    float x, y;
    if (!Cell_Centre(p.node_list[p.node_counter], x, y)) return;
    // Replaces the key aim that Keyboard_Walk just wrote with the centre of the current node of
    // the found way.
    p.mov_x = x;
    p.mov_y = y;
}

// A way round when the step straight ahead is blocked. While the aim stays
// in one cell the last answer holds for KEY_SEARCH_MS: pushing against a
// wall does not search again on every input phase, and a hero going round
// a post or a corner keeps to the way found meanwhile.
bool Way_Round(float end_x, float end_y) {
    // The aim point's cell is the cache key. Small aim changes within one cell reuse the last
    // answer.
    const int cell = World_Cell_At(end_x, end_y);
    const int now = TimerNow();
    // Example: a search ran at time T for this cell; any call before T + KEY_SEARCH_MS in the same
    // cell returns that result without searching again.
    if (cell == last_search.cell && now - last_search.time < KEY_SEARCH_MS) {
        if (last_search.found) Keep_To_The_Way(sprite[ply_id]);
        return last_search.found;
    }
    // The time is taken before the search, so the window counts from its start. A failed result is
    // cached as well, which holds a push against a wall to one search per window.
    last_search.cell = cell;
    last_search.time = now;
    last_search.found = player_calls.find_path(ply_id, -1, -1);
    return last_search.found;
}

// One axis of the aim: pushed by a key held alone, drawn back toward 0
// while neither key of the pair is held.
void Aim_Axis(float& diff, bool up, bool down, float s, float relax) {
    // Keyboard_Walk returns early when no direction key is held, so this branch runs only for the
    // idle pair, e.g. X relaxes while only Forward is held.
    if (!up && !down) {
        if (diff > 0) diff -= relax;
        if (diff < 0) diff += relax;
    }
    // One key alone pushes by s, capped at 0.3. With f_rate 1, s is 0.2: the first call gives 0.2
    // and the second gives 0.4, which is cut to 0.3. Holding both keys of a pair changes nothing.
    if (up && !down) {
        diff += s;
        if (diff >= 0.3f) diff = 0.3f;
    }
    if (down && !up) {
        diff -= s;
        if (diff <= -0.3f) diff = -0.3f;
    }
}

// The equipped slot when it holds anything, else -1.
int Equipped_Slot() {
    // A slot number out of range, or a slot holding 0, reads as nothing equipped.
    if (current_weapon < 0 || current_weapon >= INV_SLOTS || player_inv[current_weapon] == 0) return -1;
    return current_weapon;
}

// Puts the blinking target back to full alpha before the flash moves elsewhere, so it is not left
// hidden mid-blink; nothing happens when flash_on names no object.
void Restore_Flashed() {
    if (object* o = Combined_Object(flash_on)) o->alpha = 1;
}

}  // namespace

// Steers by an aim offset from the hero's centre. A straight step is tried first, then a searched
// way round; the result sets walk or idle.
void Keyboard_Walk(int f_rate) {
    if (CONTROL_SCHEME != control_scheme::SCHEME_KEYBOARD || lock_player || ply_dead || !Valid_Sprite(ply_id)) return;
    object& p = sprite[ply_id];
    // No key walking while falling, finished, foot-shot or knocked down, nor while an item is
    // carried on the mouse.
    if (p.status == STATUS_FALLING || p.status == STATUS_ACCOMPLISHED || p.status == STATUS_FOOTSHOT ||
        p.status == STATUS_KNOCKED_DOWN || mouse_grabbed)
        return;
    // With no direction key held, stopping is left to Do_Player_Accel.
    if (!KEY_FORWARD && !KEY_BACKWARD && !KEY_LEFTWARD && !KEY_RIGHTWARD) return;
    if (p.type != object_kind::UNT || !Alive_Or_Dying(p)) return;
    // Both terms scale with the frame rate. At f_rate 5, s is 1.0, so the aim reaches ±0.3 in one
    // call, and relax is 0.006.
    const float s = (float)f_rate * 0.2f, relax = 0.0012f * (float)f_rate;
    p.update = true;
    const float mid_x = Centre_X(p), mid_y = Centre_Y(p);
    // Forward raises Y and Backward lowers it; Right raises X and Left lowers it.
    Aim_Axis(keys_diffY, KEY_FORWARD, KEY_BACKWARD, s, relax);
    Aim_Axis(keys_diffX, KEY_RIGHTWARD, KEY_LEFTWARD, s, relax);
    p.mov_x = p.end_x = mid_x + keys_diffX;
    p.mov_y = p.end_y = mid_y + keys_diffY;
    // Way_Round runs only when the straight step is blocked, and may move mov onto the found way.
    // Its answer counts only when the aim is more than 0.15 from the centre, measured to end,
    // which keeps the key aim.
    bool way = Get_Next_Tile(ply_id, p.mov_x, p.mov_y) ||
               (Way_Round(p.end_x, p.end_y) && Node_Distance1(mid_x, mid_y, p.end_x, p.end_y) > 0.15f);
    if (way) {
        // reload_timer also delays the switch into walking after an action.
        bool delay_passed = TimerNow() > p.reload_timer;
        // The animation restarts from its first frame only on entry into walking.
        if (delay_passed && p.status != STATUS_WALK) p.anim_state = 0;
        if (delay_passed && !Busy_Firing(p.status)) p.status = STATUS_WALK;
        p.moving = true;
    } else if (!Busy_Firing(p.status)) {
        ShotIdle(ply_id);
    }
}

// The knife on Space, in the keyboard scheme only. It goes through the same shot routine as
// Mouse_Fire, toward the pointer and the hovered target.
void Keyboard_Knife(int f_rate) {
    if (CONTROL_SCHEME != control_scheme::SCHEME_KEYBOARD || lock_player || ply_dead || !Valid_Sprite(ply_id)) return;
    const object& p = sprite[ply_id];
    if (p.on_ladder || mouse_grabbed || !KEY_SPACE || p.type != object_kind::UNT || p.score <= 0 || player_in_water)
        return;
    const int st = p.status;
    if (st == STATUS_FALLING || st == STATUS_KNIFE || st == STATUS_THROW || st == STATUS_HIT ||
        st == STATUS_FOOTSHOT || st == STATUS_KNOCKED_DOWN)
        return;
    // hud_corner is false when the pointer is over a shown HUD panel, so Space does nothing there.
    // It is set by Mouse_Code before this runs.
    if (TimerNow() <= p.reload_timer || !hud_corner) return;
    // A knife stroke cancels a reload in progress and any pending weapon switch.
    space_is_held = true;
    reloading = false;
    next_weapon = -1;
    TestSpriteToShootPly(ply_id, Centre_X(p), Centre_Y(p), mouseX, mouseY, true, stored_target, f_rate, false);
}

// Left or middle button: either throws a grenade or fires the equipped gun, then flashes the
// hovered target. Runs for both offered schemes.
void Mouse_Fire(int f_rate) {
    using namespace item_kind;
    if (lock_player || ply_dead || !Valid_Sprite(ply_id) || on_hud_buttons || !hud_corner) return;
    object& p = sprite[ply_id];
    if (p.on_ladder || mouse_grabbed || !(mouseleft || mousemiddle)) return;
    const int st = p.status;
    if (st == STATUS_KNIFE || st == STATUS_THROW || st == STATUS_HIT || st == STATUS_FOOTSHOT ||
        st == STATUS_KNOCKED_DOWN || st == STATUS_ACCOMPLISHED)
        return;
    const int now = TimerNow();
    const bool delay_passed = now > p.reload_timer;
    // A unit that fails the alive test loses its selection and does nothing else here.
    if (p.type == object_kind::UNT && !Alive_Or_Dying(p)) p.selected = false;
    if (p.type == object_kind::UNT && Alive_Or_Dying(p)) {
        const int slot = Equipped_Slot();
        const int held = slot >= 0 ? player_inv[slot] : 0;
        // A grenade counts when it is equipped, or when it was equipped and no crate is being
        // carried.
        const bool grenade = held == ITEM_GRENADE_INV || (held == ITEM_GRENADE_WAS_EQUIPPED && !has_crate_equipped);
        // The grenade path only raises throw_grenade and resets the animation and fire target; it
        // makes no shot call and returns before the gun path.
        if (grenade && delay_passed) {
            p.anim_state = 0;
            p.update = true;
            p.fire_target = -1;
            throw_grenade = true;
            bool aimed = on_selected_man == hover_kind::HOVER_UNIT || on_selected_man == hover_kind::HOVER_OBJECT;
            // The flash is restarted at most once per 25-tick window. When no target is stored,
            // the previous flash_on stays.
            if (aimed && now > target_flash_timer) {
                Restore_Flashed();
                if (stored_target != -1) flash_on = stored_target;
                target_flash_timer = now + 25;
                target_flash_mtimer = now + 300;
            }
            stored_target = -1;
            return;
        }
        // Cleared on every non-grenade pass, so the flag lasts only while a grenade is chosen.
        throw_grenade = false;
        bool free = !reloading && !on_pickup && !player_in_water && st != STATUS_FALLING && st != STATUS_HIT;
        if (free && delay_passed && p.score > 0) {
            const float mid_x = Centre_X(p), mid_y = Centre_Y(p);
            float aim_x = mouseX, aim_y = mouseY;
            // A valid hovered target is aimed at by its centre; otherwise the shot goes at the
            // pointer.
            if (Valid_Sprite(stored_target)) {
                const object& t = sprite[stored_target];
                aim_x = Centre_X(t);
                aim_y = Centre_Y(t);
            }
            // An empty magazine starts a reload and consumes the click. The check below is
            // repeated, so a shot goes off this pass only if the count is above zero after
            // Reload_Gun.
            if (!has_crate_equipped && slot >= 0 && player_inv_value2[slot] <= 0) {
                Reload_Gun();
                mouseleft = mouseheld = false;
            }
            if (!has_crate_equipped && slot >= 0 && player_inv_value2[slot] > 0) {
                int g = player_inv[slot];
                bool shotgun = g == ITEM_SHOTGUN_LEFT || g == ITEM_SHOTGUN_RIGHT || g == ITEM_SHOTGUN_WAS_EQUIPPED;
                TestSpriteToShootPly(ply_id, mid_x, mid_y, aim_x, aim_y, false, stored_target, f_rate, shotgun);
            }
        }
        p.update = true;
        // Pointing at a unit, a shootable object or a usable marks it as the fire target when it
        // is not already one.
        bool marked = on_selected_man == hover_kind::HOVER_UNIT || on_selected_man == hover_kind::HOVER_OBJECT ||
                      on_selected_man == hover_kind::HOVER_USABLE;
        if (marked && now > p.reload_timer) {
            if (p.fire_target != stored_target && now > target_flash_timer) {
                Restore_Flashed();
                if (stored_target != -1) flash_on = p.fire_target = stored_target;
                target_flash_timer = now + 25;
                target_flash_mtimer = now + 300;
            }
            near_sell = false;
        }
    }
    // The hover result is used for this pass only; Hover_Pass must find the target again next
    // pass.
    stored_target = -1;
}

void Run_Keyboard(int f_rate) {
    if (mode != editor_mode::PLAY_MODE) return;
    // Clamped so that the speed terms in the routines below never scale to zero or go negative.
    if (f_rate < 1) f_rate = 1;
    Keyboard_Walk(f_rate);
    Keyboard_Knife(f_rate);
    Mouse_Fire(f_rate);
}

// While any direction key is held, ply_accel grows by 0.0001 per frame unit up to 1. After release
// it decays by 0.000001 per unit. Example: after one press at f_rate 1, about 100 more release
// calls at f_rate 1 take it below zero.
void Do_Player_Accel(int f_rate) {
    if (!Valid_Sprite(ply_id) || CONTROL_SCHEME != control_scheme::SCHEME_KEYBOARD) return;
    if (KEY_FORWARD || KEY_BACKWARD || KEY_LEFTWARD || KEY_RIGHTWARD) {
        ply_accel += (float)f_rate * 0.0001f;
        if (ply_accel > 1) ply_accel = 1;
        return;
    }
    ply_accel -= (float)f_rate * 0.000001f;
    // Exactly zero still counts as moving; only a negative value stops the hero.
    if (ply_accel >= 0) return;
    object& p = sprite[ply_id];
    // The stop clears the aim offsets too, so the next press starts aiming from the centre again.
    keys_diffX = keys_diffY = 0;
    ply_accel = 0;
    p.moving = false;
    p.turning = false;
    if (!reloading && !Busy_Firing(p.status)) ShotIdle(ply_id);
}

void Run_Mouse(int) {}

// Drops the carried ammo crate as a pickup at the hero's centre. The crate leaves the inventory
// only when New_FX succeeds, so a full effect table keeps it carried.
void Dump_Crate() {
    using namespace item_kind;
    if (!Valid_Sprite(ply_id)) return;
    const object& p = sprite[ply_id];
    float x = Centre_X(p), y = Centre_Y(p);
    if (!New_FX(x, y, x, y, 13, anim_mode::ANIM_LOOP, 0.1f, 0.1f, 0.1f, 0.1f, 2, fx_type::FX_ITEM, 1.0f,
                valuable_kind::VALUABLE_AMMO_CRATE, ITEM_VALUABLE, fx_state::FX_STATE_PLAIN, -1, 2, -1, -1))
        return;
    Remove_Item(ITEM_VALUABLE, valuable_kind::VALUABLE_AMMO_CRATE, -1, true);
    mgun_sfx = true;
    // In this one scene, point 17 is moved to the drop spot; the no_points test keeps the index
    // inside the used points.
    if (episode == 2 && scene == 13 && no_points > 17) {
        points[17].x = x;
        points[17].y = y;
    }
}

void Reset_Keyboard_Search() { last_search = key_search{}; }
