// The sprite pass of the gallery frame: pop-up targets duck, rise, walk,
// aim, fire and die; bonus pickups heal or pay; shootable objects break,
// burst or react. One click hits every target under the pointer but only
// the first shootable object.
#include "camp/gallery_local.h"
#include "world/state_game.h"
#include "camp/camp_calls.h"
#include "world/state_player.h"
#include "world/view.h"
#include "scene/scene.h"
#include "world/state_scripts.h"
#include "world/shared_rules.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;
using anim_mode::ANIM_ONCE;
using namespace unit_status;
using namespace gallery_behaviour;
using namespace shoot_kind;
namespace gs = gallery_sprite;

namespace {

// Runs one gallery sprite per call. Gallery_Sprite_Rules blinks dying targets, clears spent
// highlights, steps a target's own life through Target_Life, and then handles the click. A target
// under the pointer is hit by Target_Hit without using up the click, so every target there is hit.
// A shootable object under the pointer is hit by Object_Hit, uses a shot and clears mouseleft, so
// later sprites miss that click. Target_Life is a status machine driven by two deadlines:
// bomb_timer ends a target's stay up, and all_timer ends its current step (duck, rise, flinch,
// aim, fire or death). Results reach the frame through the gallery_pass flags.
constexpr int DUCK_MS = 3000, FIRE_MS = 250, FLINCH_MS = 250, HIGHLIGHT_MS = 50, BOSS_DYING_MS = 1000,
              DYING_MS = 2000, BLINK_MS = 250, RISE_MS = 500;

// Shown needs alpha exactly 1, which a blinking target lacks on its off frames.
bool Alive(const object& o) { return o.score > 0; }
bool Shown(const object& o) { return o.alpha == 1.0f; }
bool Runner(const object& o) { return o.sector_action == GALLERY_RUNNER; }

void Anim(int i, int anim, int state) { Set_Sprite(i, anim, state, 0, false); }

// How long a target stays up after rising again. A behaviour outside these four gets -1, which
// leaves bomb_timer untouched.
int Stay_Again(int behaviour) {
    switch (behaviour) {
        case GALLERY_QUICK: return 1500;
        case GALLERY_ENEMY: return 3000;
        case GALLERY_RUNNER: return 6000;
        case GALLERY_BOSS: return 2000;
        default: return -1;
    }
}

// The flag is cleared by Gallery_Sprite_Rules once the 50 ms have passed.
void Highlight(object& o, int now) {
    o.flash_target = true;
    o.flash_timer = now + HIGHLIGHT_MS;
}

// A bonus rises at (x, y) from the target that released it.
void Bonus_Rises(int i, float x, float y, int priority, int rank, int anim, bool& sound) {
    // A score of 10 makes the bonus count as alive so it can be shot. Rank 0 heals and any other
    // rank pays gold; see Target_Hit.
    object* b = Sprite_At(i);
    if (!b) return;
    b->x = b->w = x;
    b->y = b->z = y;
    b->grab_switch = true;
    b->alpha = 1;
    b->sector_action = GALLERY_BONUS;
    b->score = 10;
    b->priority = priority;
    b->rank = rank;
    Set_Sprite(i, anim, ANIM_ONCE, 0, true);
    sound = true;
}

void Gold_Bonus() {
    const object* from = Sprite_At(gs::DROPS_GOLD);
    const object* b = Sprite_At(gs::GOLD_BONUS);
    if (!from || !b) return;
    // The gold bonus rises over the dropper's x, a third of its own height above the dropper.
    Bonus_Rises(gs::GOLD_BONUS, from->x, from->y - b->height / 3, 3, 1, 0, coins_sfx);
}

void Health_Bonus(int from_i, float below, int priority) {
    const object* from = Sprite_At(from_i);
    if (!from) return;
    // The health bonus starts at the dropper's horizontal centre, below the dropper's y by
    // `below`.
    Bonus_Rises(gs::HEALTH_BONUS, from->x + from->width / 2, from->y - below, priority, 0, 1, mgun_sfx);
}

void Puff_At_Mouse(int i) {
    const object& o = sprite[i];
    New_FX(mouseX, mouseY, mouseX, mouseY, 1, ANIM_LOOP, o.width / 4, o.height / 4, o.width / 4, o.height / 4,
           o.priority, fx_type::FX_EFFECT, 1, 0, 0, fx_state::FX_STATE_FLOAT, i, 2, 0, 0);
}

// A breakable or sturdy object loses hit points; at 0 it breaks.
void Wear_Down(int i, int loss, int state, int now) {
    // base_anim+1 is the damaged look and base_anim+2 the broken one. For example, score 3 with
    // loss 2 goes to 1 (damaged); the next hit takes it to -1, which is set to 0 (broken).
    object& o = sprite[i];
    Puff_At_Mouse(i);
    o.score -= loss;
    Highlight(o, now);
    if (o.score > 0) {
        Anim(i, o.base_anim + 1, state);
        return;
    }
    Anim(i, o.base_anim + 2, state);
    o.score = 0;
    o.grab_switch = false;
    destroy_sfx = true;
    Create_Crate_Effect(i);
    // Only sprite 29 in scene 70 drops a health bonus, a quarter of its height below, with
    // priority 2.
    if (o.rank == SHOOT_STURDY && scene == 70 && i == gs::STURDY_70)
        Health_Bonus(gs::STURDY_70, sprite[i].height / 4, 2);
}

void Object_Hit(int i, int now) {
    object& o = sprite[i];
    switch (o.rank) {
        case SHOOT_BREAKABLE:
            // At st_gallery 2 or more each hit costs 2 points. At wave index 5 the damage
            // animations loop.
            Wear_Down(i, st_gallery >= 2 ? 2 : 1, gallery_index == 5 ? ANIM_LOOP : ANIM_ONCE, now);
            break;
        case SHOOT_GLASS:
        case SHOOT_LAMP:
            Anim(i, o.base_anim + 1, ANIM_ONCE);
            glass_sfx = true;
            o.grab_switch = false;
            // A lamp also dims the scene by setting fade to 0.6.
            if (o.rank == SHOOT_LAMP) fade = 0.6f;
            break;
        case SHOOT_STURDY:
            Wear_Down(i, 1, ANIM_LOOP, now);
            break;
        case SHOOT_EXPLOSIVE:
            Gallery_Explosion(i, scene == 98 ? 22 : 21);
            if (scene != 98) boss_sfx = true;
            o.alpha = 0;
            o.grab_switch = false;
            break;
        case SHOOT_CLAY:
            // The burst is twice the clay's size, placed half its size up and left of its
            // position.
            New_FX(o.x - o.width / 2, o.y - o.height / 2, o.x, o.y, 0, ANIM_ONCE, o.width * 2, o.height * 2,
                   o.width * 2, o.height * 2, o.priority, fx_type::FX_EFFECT, 0.5f, 0, 0, fx_state::FX_STATE_PLAIN,
                   i, 21, 0, 0);
            Anim(i, 1, ANIM_ONCE);
            smash1_sfx = true;
            ++targets_shot;
            o.grab_switch = false;
            break;
        case SHOOT_WEAK_SPOT:
            glass_sfx = true;
            // The boss bar and the spot each lose 10 per hit, and the spot stays hittable. Once
            // the spot goes below 0, both are set to 0. For example, bar 25 with spot 5 becomes 15
            // and -5, then both 0.
            boss_gallery_health -= 10;
            o.score -= 10;
            Highlight(o, now);
            if (o.score < 0) o.score = boss_gallery_health = 0;
            // The bar never reads below empty.
            if (boss_gallery_health < 0) boss_gallery_health = 0;
            break;
        case SHOOT_ANIMAL:
            Anim(i, o.base_anim + 1, ANIM_LOOP);
            cow_sfx = true;
            o.grab_switch = false;
            break;
        default:
            break;
    }
}

void Target_Dies(int i, int now) {
    object& o = sprite[i];
    const bool boss = o.sector_action == GALLERY_BOSS;
    Anim(i, 2, ANIM_ONCE);
    // A boss finishes dying after 1000 ms, any other target after 2000.
    o.all_timer = now + (boss ? BOSS_DYING_MS : DYING_MS);
    if (boss) {
        boss_ohh_sfx = true;
        // Only in scenes 23 and 73 does a dead boss take 30 off the boss bar.
        if (scene == 23 || scene == 73) boss_gallery_health -= 30;
    }
    o.status = STATUS_DYING;
    if (!boss) o.flash_timer = now + BLINK_MS;
    // Innocents die silently.
    if (o.sector_action == GALLERY_INNOCENT) return;
    // The last boss of the ship's stage falls with the common cry.
    if (boss && !(scene == 23 && gallery_index == gallery_count)) emypain_sfx = true;
    else step_sfx = true;
}

void Target_Hit(int i, int now, gallery_pass& pass) {
    object& o = sprite[i];
    if (o.sector_action == GALLERY_INNOCENT) {
        // Shooting an innocent hurts the player.
        Gallery_Player_Hit(now);
        stolen_sfx = true;
    }
    o.score -= gallery_player_damage;
    pass.hit = true;
    // A bonus is collected when shot. Rank 0 heals 10, capped at PLY_VITALITY; any other rank pays
    // 50 gold.
    if (o.sector_action == GALLERY_BONUS) {
        o.alpha = 0;
        o.grab_switch = false;
        if (o.rank == 0) {
            old_health += 10;
            if (old_health > PLY_VITALITY) old_health = PLY_VITALITY;
            chute_sfx = true;
        } else {
            camp_calls.calculate_item(50, item_kind::ITEM_GOLD, -1, 0, -1);
            switch_sfx = true;
        }
        return;
    }
    if (o.score <= 0) {
        Target_Dies(i, now);
        return;
    }
    // Flinch animation: 1 for runners, 3 for the rest. After 250 ms Target_Life moves the target
    // to idle.
    Anim(i, Runner(o) ? 1 : 3, ANIM_ONCE);
    o.all_timer = now + FLINCH_MS;
    o.status = STATUS_HIT;
    Highlight(o, now);
}

// Steps 4 to 9: what a target does by itself.
void Target_Life(int i, int f, int now) {
    object& o = sprite[i];
    // When its stay ends, a target ducks for DUCK_MS. A runner has no duck animation; it is moved
    // back to mov_x and end_x instead.
    if (Alive(o) && o.grab_switch && Deadline_Passed(o.bomb_timer, now) && o.status != STATUS_HIDDEN) {
        o.grab_switch = false;
        o.status = STATUS_HIDDEN;
        if (Runner(o)) {
            o.x = o.mov_x;
            o.w = o.end_x;
        } else {
            Anim(i, 5, ANIM_ONCE);
        }
        o.all_timer = now + DUCK_MS;
    }
    // After the duck the target rises. Innocents, and at level 2 every target outside scene 73,
    // are removed on their return and counted as killed.
    if (Alive(o) && o.status == STATUS_HIDDEN && Deadline_Passed(o.all_timer, now)) {
        o.grab_switch = true;
        o.status = STATUS_RISING;
        const int stay = Stay_Again(o.sector_action);
        if (stay >= 0) o.bomb_timer = now + stay;
        Set_Sprite(i, 0, Runner(o) ? ANIM_LOOP : ANIM_ONCE, 0, true);
        o.all_timer = now + RISE_MS;
        if (o.sector_action == GALLERY_INNOCENT || (Gallery_Level == 2 && scene != 73)) {
            o.alpha = 0;
            o.grab_switch = false;
            o.status = STATUS_FALLEN;
            o.score = 0;
            ++targets_killed;
        }
    }
    // Sector 3 moves left and sector 4 right, at 0.0003 per unit of f in scene 21 and 0.0002
    // elsewhere, half that while dying.
    if (o.grab_switch && (Alive(o) || o.status == STATUS_DYING) && (o.sector == 3 || o.sector == 4)) {
        float step = (float)f * (scene == 21 ? 0.0003f : 0.0002f);
        if (o.status == STATUS_DYING) step /= 2;
        if (o.sector == 3) step = -step;
        o.x += step;
        o.w += step;
    }
    const bool boss = o.sector_action == GALLERY_BOSS;
    // Hit, rising and firing all end in idle, which starts the aim countdown.
    if (Alive(o) && Shown(o) && (o.status == STATUS_HIT || o.status == STATUS_RISING || o.status == STATUS_FIRE) &&
        Deadline_Passed(o.all_timer, now)) {
        o.status = STATUS_IDLE;
        Set_Sprite(i, Runner(o) ? 0 : 1, ANIM_LOOP, 0, false);
        o.all_timer = now + Gallery_Aim_Time(o.sector_action, scene, current_difficulty, boss_gallery_health,
                                             boss_total_score);
    }
    // When aiming ends the target shoots the player. After FIRE_MS the block above returns it to
    // idle, so it keeps aiming and firing until it ducks.
    if (Alive(o) && Shown(o) && o.status == STATUS_IDLE && Deadline_Passed(o.all_timer, now) &&
        o.sector_action != GALLERY_INNOCENT) {
        o.status = STATUS_FIRE;
        Gallery_Player_Hit(now);
        sight_sfx = true;
        o.all_timer = now + FIRE_MS;
        Set_Sprite(i, Runner(o) ? 3 : 4, ANIM_LOOP, 0, false);
    }
    // At the end of dying, runners stay visible. Bonuses are dropped only outside act 2 and scene
    // 70, and never by bosses.
    if (Shown(o) && o.status == STATUS_DYING && Deadline_Passed(o.all_timer, now)) {
        if (!Runner(o)) o.alpha = 0;
        o.grab_switch = false;
        o.status = STATUS_FALLEN;
        ++targets_killed;
        if (current_act != 2 && scene != 70 && !boss) {
            if (i == gs::DROPS_GOLD) Gold_Bonus();
            if (i == gs::DROPS_HEALTH) {
                const object* b = Sprite_At(gs::HEALTH_BONUS);
                if (b) Health_Bonus(gs::DROPS_HEALTH, b->height / 3, 3);
            }
        }
    }
}

}  // namespace

int Gallery_Aim_Time(int behaviour, int sc, int difficulty, int boss_health, int boss_total) {
    // Difficulty is held within 0..2. For example, a boss outside scene 73 at difficulty 1 with
    // total 300 and health 90 (below 100) aims for 450 ms; at health 70 (below 75) for 225 ms.
    // Difficulty 0 never reaches the 225 step.
    const int d = difficulty < 0 ? 0 : difficulty > 2 ? 2 : difficulty;
    if (behaviour != GALLERY_BOSS) return d == 0 ? 600 : 500;
    if (sc == 73) return d == 0 ? 800 : 600;
    int t = d == 0 ? 1500 : 900;
    if (boss_health < boss_total / 3) t = d == 0 ? 750 : 450;
    if (boss_health < boss_total / 4 && d != 0) t = 225;
    return t;
}

void Gallery_Explosion(int i, int tex) {
    const object* o = Sprite_At(i);
    if (!o) return;
    // The effect covers the sprite's own position and size.
    New_FX(o->x, o->y, o->x, o->y, 0, ANIM_ONCE, o->width, o->height, o->width, o->height, o->priority,
           fx_type::FX_EFFECT, 1, 0, 0, fx_state::FX_STATE_PLAIN, i, tex, 0, 0);
}

void Gallery_Sprite_Rules(int i, int f, int now, gallery_pass& pass) {
    object* p = Sprite_At(i);
    if (!p) return;
    object& o = *p;
    const bool target = o.type == frontend_kind::FE_TARGET;
    if (target && o.status == STATUS_DYING && o.sector_action != GALLERY_BOSS) {
        // Dying non-bosses blink with the shared flashing flag. In a frame where their flash_timer
        // is set and has passed, they are shown instead.
        o.alpha = flashing ? 1.0f : 0.0f;
        if (o.flash_timer != 0 && Deadline_Passed(o.flash_timer, now)) o.alpha = 1;
    }
    Gallery_Loss_Test(now);
    if (o.flash_target && Deadline_Passed(o.flash_timer, now)) {
        o.flash_target = false;
        o.flash_timer = 0;
    }
    if (target && o.sector_action != GALLERY_BONUS) Target_Life(i, f, now);
    // No aiming is possible over the HUD panel or while reloading.
    const bool aim_free = !pass.panel && !gallery_reloading;
    const bool under = Mouse_In_Box(o);
    if (target && aim_free && Alive(o) && o.grab_switch && under) {
        pass.hover = true;
        // mouseleft is left set, so every target under the pointer in this pass is hit by the same
        // click.
        if (mouseleft && gallery_clip > 0) Target_Hit(i, now, pass);
    }
    // A shootable object is skipped over the panel, when it cannot be hit, or when the pointer is
    // not on it. Clays also mark hover.
    if (o.type != frontend_kind::FE_SHOOTABLE || pass.panel || !o.grab_switch || !under) return;
    if (o.rank == SHOOT_CLAY) pass.hover = true;
    if (mouseleft && gallery_clip > 0 && !gallery_reloading) {
        Object_Hit(i, now);
        pass.hit = true;
        --gallery_clip;
        Gallery_Face_Fires(now);
        death_sfx = true;
        // Clearing the click lets only the first shootable object under the pointer be hit.
        mouseleft = false;
    }
}
