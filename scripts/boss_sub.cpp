// The submarine in its pen: it cruises between the two ends of its line
// while its weapon groups take turns (guns and silos, the deck gun, the last
// silo); each group destroyed speeds it up, the last target sinks it.
#include <cmath>

#include "world/state_game.h"
#include "platform/platform.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "scripts/boss_local.h"
#include "world/state_sound.h"

namespace {

// Steps of the fight (title_sequence).
enum sub_step {
    // The steps' numeric order matters: Phase_Changes jumps ahead by comparing against it. Steps
    // 1–11 form the repeating round, 12–14 the deck gun loop, 15–17 the last-silo loop and 18–20
    // the end.
    SUB_SETUP = 0, GUNS_READY = 1, GUNS_OPEN = 2, GUNS_FIRE = 3, GUNS_CLOSE = 4, SILO1_LAUNCH = 5,
    SILO1_DOWN = 6, SILO2_LAUNCH = 7, SILO2_DOWN = 8, SHELL1 = 9, SHELL2 = 10, ROUND_END = 11,
    DECK_OPEN = 12, DECK_READY = 13, DECK_FIRE = 14, LAST_OPEN = 15, LAST_LAUNCH = 16, LAST_SHELL = 17,
    SINKING = 18, CHEER = 19, LEAVE = 20,
};
// Guns and flashes pair by position, front then back.
constexpr int SUB_GUNS[2] = {SUB_GUN_FRONT, SUB_GUN_BACK}, SUB_GUN_FLASHES[2] = {SUB_FLASH_FRONT, SUB_FLASH_BACK};
constexpr int SILO_LAUNCH_ROW = 4, LAST_SILO_LAUNCH_ROW = 7, LAST_SILO_ROW = 5, LAST_SILO_SUNK_ROW = 6;
constexpr int GUN_CLOSE_ROW = 6, DECK_READY_ROW = 10, DECK_FRONT_ROW = 11, DECK_SIDE_ROW = 12;
constexpr float SIDE_ANGLE1 = 3.1f, SIDE_ANGLE2 = -1.4f;

object& S(int i) { return sprite[i]; }
bool Alive(int i) { return Boss_Alive(i); }
bool Any_Gun() { return Alive(SUB_GUN_FRONT) || Alive(SUB_GUN_BACK); }
// Always restarts the row from its first frame.
void Play(int i, int row, int state) { Set_Sprite(i, row, state, 0, true); }
// A step that waits on the guns: a second, or none once both are gone.
int Gun_Wait(int now) { return Any_Gun() ? now + 1000 : 0; }

// The shot starts at the part's box centre.
void Fire(int i, float angle, int f_rate) { Boss_Shoot(i, Box_Centre_X(S(i)), Box_Centre_Y(S(i)), angle, f_rate); }

// The explosion effect over part k's box centre.
void Burst(int k, int priority) {
    // The blast is a 0.4 square centred on the box centre.
    const float cx = Box_Centre_X(S(k)), cy = Box_Centre_Y(S(k));
    New_FX(cx - 0.2f, cy - 0.2f, cx, cy, BLAST_ROW, anim_mode::ANIM_ONCE, 0.4f, 0.4f, 0.4f, 0.4f, priority,
           fx_type::FX_EFFECT, 1.0f, 0, 0, fx_state::FX_STATE_PLAIN, -1, BOSS_FX_TEXTURE, 0, 0);
}

void Shake_And_Clank() {
    level_calls.camera_shake(2);
    clank_sfx = true;
}

// A silo that still stands launches its shell (due a little later).
void Launch(int silo, int row, bool& fired) {
    if (!Alive(silo)) return;
    Play(silo, row, anim_mode::ANIM_ONCE);
    splash_sfx = true;
    fired = true;
}

// A gun goes with its silo.
void Gun_Gone(int gun) {
    // Zero health makes Alive false, so every gun step skips this gun from now on.
    object& g = S(gun);
    g.grab_switch = false;
    Boss_Show(gun, false);
    g.turn_off = true;
    g.score = 0;
}

// Steps with no deadline of their own run in the tick the step before them ends.
void Steps(int f_rate, int now) {
    // Read once. A step that sets a new deadline below still sees the old result for the rest of
    // this tick.
    const bool timer = Deadline_Passed(title_timer, now);
    int& step = title_sequence;
    if (step == SUB_SETUP) {
        // Hides the target, the flashes, the deck gun and its flashes. Disarming the armour,
        // target and deck gun keeps Parts from exploding them until their phase arms them.
        for (int k : {33, 34, 35, 36, 37, 38, 39}) Boss_Show(k, false);
        for (int k : {SUB_ARMOUR, SUB_TARGET, SUB_DECK_GUN}) S(k).grab_switch = false;
        bullet_count = 0;
        boss_speed = boss_accel = 0;
        boss_front = true;
        // reverse picks SUB_HEADING_A first. The first guns open 2 s later.
        reverse = true;
        title_timer = now + 2000;
        step = GUNS_READY;
        return;
    }
    if (step == GUNS_READY && timer) {
        for (int g : SUB_GUNS)
            if (Alive(g)) Play(g, 0, anim_mode::ANIM_ONCE);
        title_timer = Gun_Wait(now);
        step = GUNS_OPEN;
    } else if (step == GUNS_OPEN && timer) {
        for (int g : SUB_GUNS)
            if (Alive(g)) Play(g, GUN_OPEN_ROW, anim_mode::ANIM_ONCE);
        if (Any_Gun()) hatch_sfx = true;
        title_timer = Gun_Wait(now);
        step = GUNS_FIRE;
    } else if (step == GUNS_FIRE && timer) {
        // The same burst as the tank's: a shot from each live gun every 100 ms, 50 in all or until
        // no gun is left.
        if (Deadline_Passed(scripts_bullet_timer, now)) {
            scripts_bullet_timer = now + BURST_GAP;
            for (int k = 0; k < 2; ++k) {
                if (!Alive(SUB_GUNS[k])) continue;
                Fire(SUB_GUNS[k], GUN_ANGLE, f_rate);
                Set_Sprite(SUB_GUNS[k], GUN_FIRE_ROW, anim_mode::ANIM_LOOP, 0, false);
                Boss_Show(SUB_GUN_FLASHES[k], true);
            }
            if (Any_Gun()) mount_sfx = true;
            ++bullet_count;
        }
        // No return, so GUNS_CLOSE runs in this same tick.
        if (bullet_count >= BURST_SHOTS || !Any_Gun()) step = GUNS_CLOSE;
    }
    if (step == GUNS_CLOSE) {
        for (int f : SUB_GUN_FLASHES) Boss_Show(f, false);
        for (int g : SUB_GUNS)
            if (Alive(g)) Play(g, GUN_CLOSE_ROW, anim_mode::ANIM_ONCE);
        if (Any_Gun()) hatch_sfx = true;
        bullet_count = 0;
        title_timer = Gun_Wait(now);
        step = SILO1_LAUNCH;
        return;
    }
    // The three steps that Phase_Changes jumps into run at once, without waiting on the timer.
    if (!timer && step != DECK_OPEN && step != LAST_OPEN && step != SINKING) return;
    switch (step) {
        // From here the round runs: front silo launch, 150 ms down, 1 s, back silo launch, 150 ms
        // down, 1 s, first shell, 2 s, second shell, 2 s, then straight back to the guns.
        case SILO1_LAUNCH:
            for (int g : SUB_GUNS)
                if (Alive(g)) Play(g, 0, anim_mode::ANIM_ONCE);
            Launch(SUB_SILO_FRONT, SILO_LAUNCH_ROW, silo_fired);
            title_timer = now + 150;
            step = SILO1_DOWN;
            break;
        case SILO1_DOWN:
            if (Alive(SUB_SILO_FRONT)) Play(SUB_SILO_FRONT, 0, anim_mode::ANIM_LOOP);
            title_timer = now + 1000;
            step = SILO2_LAUNCH;
            break;
        case SILO2_LAUNCH:
            Launch(SUB_SILO_BACK, SILO_LAUNCH_ROW, silo1_fired);
            title_timer = now + 150;
            step = SILO2_DOWN;
            break;
        case SILO2_DOWN:
            if (Alive(SUB_SILO_BACK)) Play(SUB_SILO_BACK, 0, anim_mode::ANIM_LOOP);
            title_timer = now + 1000;
            step = SHELL1;
            break;
        case SHELL1:
        case SHELL2: {
            // The reference picks the flag of the silo whose shell is due. Clearing it means a
            // shell drops only after a new launch.
            bool& due = step == SHELL1 ? silo_fired : silo1_fired;
            if (due) {
                Boss_Shell_At_Player();
                due = false;
            }
            title_timer = now + 2000;
            step = step == SHELL1 ? SHELL2 : ROUND_END;
            break;
        }
        // title_timer is left as it is and has already passed, so GUNS_READY runs on the next
        // tick.
        case ROUND_END: step = GUNS_READY; break;
        case DECK_OPEN:
            Boss_Show(SUB_DECK_GUN, true);
            // Arming the deck gun lets Parts explode it once its health is gone.
            S(SUB_DECK_GUN).grab_switch = true;
            if (Alive(SUB_DECK_GUN)) hatch_sfx = true;
            title_timer = now + 1000;
            step = DECK_READY;
            break;
        case DECK_READY:
            if (Alive(SUB_DECK_GUN)) Play(SUB_DECK_GUN, DECK_READY_ROW, anim_mode::ANIM_ONCE);
            for (int k : {SUB_DECK_FLASH, SUB_SIDE_FLASH1, SUB_SIDE_FLASH2}) Boss_Show(k, false);
            bullet_count = 0;
            scripts_bullet_timer = 0;
            title_timer = now + 1500;
            step = DECK_FIRE;
            break;
        // Forward bursts fire one shot per tick and side bursts two, but each counts once toward
        // the 50. When the burst ends, the side swaps and DECK_READY runs on the next tick, since
        // its deadline has passed, then waits 1.5 s before firing again.
        case DECK_FIRE:
            if (Alive(SUB_DECK_GUN) && Deadline_Passed(scripts_bullet_timer, now)) {
                scripts_bullet_timer = now + BURST_GAP;
                if (boss_front) {
                    Fire(SUB_DECK_GUN, GUN_ANGLE, f_rate);
                    Set_Sprite(SUB_DECK_GUN, DECK_FRONT_ROW, anim_mode::ANIM_LOOP, 0, false);
                    Boss_Show(SUB_DECK_FLASH, true);
                } else {
                    Fire(SUB_DECK_GUN, SIDE_ANGLE1, f_rate);
                    Fire(SUB_DECK_GUN, SIDE_ANGLE2, f_rate);
                    Boss_Show(SUB_SIDE_FLASH1, true);
                    Boss_Show(SUB_SIDE_FLASH2, true);
                    Set_Sprite(SUB_DECK_GUN, DECK_SIDE_ROW, anim_mode::ANIM_LOOP, 0, false);
                }
                mount_sfx = true;
                ++bullet_count;
            }
            if (bullet_count >= BURST_SHOTS || !Alive(SUB_DECK_GUN)) {
                boss_front = !boss_front;
                step = DECK_READY;
            }
            break;
        case LAST_OPEN:
            for (int k : {SUB_DECK_FLASH, SUB_SIDE_FLASH1, SUB_SIDE_FLASH2}) Boss_Show(k, false);
            // Arming the armour starts the last phase. Its loss in Parts reveals and arms the
            // target.
            S(SUB_ARMOUR).grab_switch = true;
            title_timer = now + 2000;
            step = LAST_LAUNCH;
            break;
        case LAST_LAUNCH:
            Launch(SUB_SILO_LAST, LAST_SILO_LAUNCH_ROW, silo_fired);
            title_timer = now + 150;
            step = LAST_SHELL;
            break;
        // The shell drops 150 ms after launch. The next launch waits 3 s while the armour stands
        // and 2 s once it is gone.
        case LAST_SHELL:
            if (Alive(SUB_SILO_LAST)) Play(SUB_SILO_LAST, LAST_SILO_ROW, anim_mode::ANIM_LOOP);
            if (silo_fired) {
                Boss_Shell_At_Player();
                silo_fired = false;
            }
            title_timer = now + (Alive(SUB_ARMOUR) ? 3000 : 2000);
            step = LAST_LAUNCH;
            break;
        // Runs every tick until boss_accel has ramped down to SUB_STOPPED. Slowing from 0.0003 at
        // 0.0000001 per tick takes 2700 ticks.
        case SINKING:
            boss_speed = 0;
            if (boss_accel > SUB_STOPPED) break;
            for (int k : {33, 36, 29, 30, 35, 34, 32}) Boss_Show(k, false);
            // The silos and armour switch to the wreck texture: row 1 for the armour, row 0 for
            // the silos.
            for (int k : {SUB_SILO_FRONT, SUB_SILO_BACK, SUB_ARMOUR}) {
                Set_Texture(k, SUB_WRECK_TEXTURE);
                Play(k, k == SUB_ARMOUR ? 1 : 0, anim_mode::ANIM_ONCE);
            }
            boss_sfx = true;
            title_timer = now + 1200;
            step = CHEER;
            break;
        case CHEER: {
            object* p = Sprite_At(ply_id);
            // Waits here, without moving on, while the player is missing or dead.
            if (!p || p->score <= 0) break;
            for (int k : {27, 28, 31, 32}) Boss_Show(k, false);
            Player_Says(message_id::SUCCESS);
            p->status = unit_status::STATUS_SUCCESS;
            p->anim_state = anim_mode::ANIM_STOP;
            p->update = true;
            p->moving = false;
            p->all_timer = now + 5000;
            lock_player = true;
            title_timer = now + 4000;
            step = LEAVE;
            break;
        }
        case LEAVE: {
            const object* p = Sprite_At(ply_id);
            // Repeats each tick while the player stays alive.
            if (p && p->score > 0) Request_Scene(1, SUB_SCENE_AFTER);
            break;
        }
        default: break;
    }
}

// Runs after Steps each tick. The checks come in order, so one call can jump over more than one
// phase, for example from the round straight to LAST_OPEN when the deck gun is already gone.
void Phase_Changes() {
    int& step = title_sequence;
    if (step <= ROUND_END && !Alive(SUB_SILO_FRONT) && !Alive(SUB_SILO_BACK) && !Alive(SUB_GUN_FRONT) &&
        !Alive(SUB_GUN_BACK))
        step = DECK_OPEN;
    if (step <= DECK_FIRE && !Alive(SUB_DECK_GUN)) step = LAST_OPEN;
    if (step <= LAST_SHELL && !Alive(SUB_TARGET)) {
        step = SINKING;
        // The last silo sinks with the target.
        Play(SUB_SILO_LAST, LAST_SILO_SUNK_ROW, anim_mode::ANIM_ONCE);
    }
}

void Movement(int f_rate) {
    // The camera offset is fixed: about -0.2035 on x and -0.1453 on y.
    boss_camX_OFFSET = -std::cos(SUB_VIEW_ANGLE) * SUB_VIEW_REACH;
    boss_camY_OFFSET = -std::sin(SUB_VIEW_ANGLE) * SUB_VIEW_REACH;
    // From SINKING on, the target speed is no longer set, and Sub_Ramp only slows the sub toward
    // boss_speed, which SINKING sets to 0.
    const bool stopping = title_sequence > LAST_SHELL;
    if (!stopping) {
        const float target = Sub_Target_Speed(Alive(SUB_SILO_FRONT), Alive(SUB_SILO_BACK), Alive(SUB_ARMOUR));
        boss_speed = target;
        // Each loss sets the new speed at once; only the start ramps up.
        if (target != SUB_CRUISE) boss_accel = target;
    }
    boss_accel = Sub_Ramp(boss_accel, boss_speed, stopping);
    const float heading = reverse ? SUB_HEADING_A : SUB_HEADING_B;
    // The ramp adds a fixed amount per tick, so from rest cruise speed is reached after 1500
    // ticks. The step is then scaled by f_rate.
    const float dx = std::cos(heading) * boss_accel * f_rate, dy = std::sin(heading) * boss_accel * f_rate;
    // Every submarine part from 27 to 39 moves by the same vector, which keeps them together.
    for (int k = SUB_FIRST; k <= SUB_LAST; ++k) Move_Sprite(k, dx, dy);
    const a_point& a = points[SUB_END_A];
    const a_point& b = points[SUB_END_B];
    // The front silo reaching end A turns the sub toward B, and the back silo reaching end B turns
    // it back. Wrecked silos keep steering, since they still move.
    if (Node_Distance1(Box_Centre_X(S(SUB_SILO_FRONT)), Box_Centre_Y(S(SUB_SILO_FRONT)), a.x, a.y) <= SUB_TURN_REACH)
        reverse = false;
    if (Node_Distance1(Box_Centre_X(S(SUB_SILO_BACK)), Box_Centre_Y(S(SUB_SILO_BACK)), b.x, b.y) <= SUB_TURN_REACH)
        reverse = true;
}

void Parts(int now) {
    for (int k = SUB_FIRST; k <= SUB_DECK_GUN; ++k) {
        object& o = S(k);
        const bool wreck = k == SUB_SILO_FRONT || k == SUB_SILO_BACK || k == SUB_ARMOUR || k == SUB_SILO_LAST;
        // Wrecked big parts burn only while visible and while boss_accel is below SUB_BURNING.
        // After the opening ramp that happens only as the sinking sub slows: every 3 s with no
        // shake during the fight, every 1 s with a shake after it.
        if (wreck && o.score <= 0 && o.alpha == 1.0f && boss_accel < SUB_BURNING && Deadline_Passed(o.all_timer, now)) {
            Burst(k, 2);
            if (title_sequence <= LAST_SHELL) {
                o.all_timer = now + 3000;
            } else {
                o.all_timer = now + 1000;
                Shake_And_Clank();
            }
        }
        // Only an armed part at zero health explodes, and disarming it makes that happen once.
        if (o.score > 0 || !o.grab_switch) continue;
        o.grab_switch = false;
        Play(k, o.base_anim + 1, anim_mode::ANIM_LOOP);
        Burst(k, 1);
        Shake_And_Clank();
        switch (k) {
            // The target's loss takes the last silo's health with it.
            case SUB_TARGET: S(SUB_SILO_LAST).score = 0; break;
            case SUB_GUN_BACK: Boss_Show(SUB_FLASH_BACK, false); break;
            case SUB_GUN_FRONT: Boss_Show(SUB_FLASH_FRONT, false); break;
            case SUB_SILO_BACK:
                Gun_Gone(SUB_GUN_BACK);
                Boss_Show(SUB_FLASH_BACK, false);
                break;
            case SUB_SILO_FRONT:
                Gun_Gone(SUB_GUN_FRONT);
                Boss_Show(SUB_FLASH_FRONT, false);
                break;
            case SUB_ARMOUR:
                Boss_Show(SUB_TARGET, true);
                S(SUB_TARGET).grab_switch = true;
                break;
            default: break;
        }
    }
}

}  // namespace

// Later rules override earlier ones. One silo lost gives 0.0002, both lost 0.00024, and the armour
// lost 0.0003 whatever the silos.
float Sub_Target_Speed(bool front_silo, bool back_silo, bool armour) {
    float s = SUB_CRUISE;
    if (!front_silo || !back_silo) s = SUB_ONE_SILO;
    if (!front_silo && !back_silo) s = SUB_NO_SILO;
    if (!armour) s = SUB_NO_ARMOUR;
    return s;
}

// Moves by SUB_RAMP per call, in the allowed direction only. Example: 0.00015 toward 0.0002 while
// not stopping becomes 0.0001501.
float Sub_Ramp(float accel, float target, bool stopping) {
    if (!stopping && accel < target) return accel + SUB_RAMP;
    if (stopping && accel > target && accel > 0) return accel - SUB_RAMP;
    return accel;
}

// Order matters: a step jump set by Phase_Changes is run by Steps on the next tick.
void Sub_Fight(int f_rate) {
    const int now = TimerNow();
    Steps(f_rate, now);
    Phase_Changes();
    Movement(f_rate);
    Parts(now);
}
