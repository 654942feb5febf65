// The gallery's boss stages and the clay-pigeon shoot: the boss bar, the
// cannons that lob balls at the player (scenes 73 and 98), the hatch and
// endless wave of scene 98, and the throws, flights, counter and end of the
// clay shoot (scenes 112 to 115).
#include <cmath>
#include <cstdio>

#include "camp/gallery_local.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "scene/scene.h"
#include "world/screen_ops.h"
#include "world/shared_rules.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"

using anim_mode::ANIM_LOOP;
using anim_mode::ANIM_ONCE;
namespace gs = gallery_sprite;

// Sets up and runs the boss stages and the clay-pigeon shoot. Gallery_Boss_Set_Up reads each boss
// scene's bar width, hides the cannon balls and saves their placed positions, and arms either
// cannon_timer or the first clay throw. Each frame, Gallery_Cannons sends scene 73 or 98 to its
// own routine. When cannon_timer passes, that routine revives one hidden ball at its saved start,
// sized like a template sprite; every shown ball then drifts, turns and grows until it lands,
// which blows it up and hurts the player. Gallery_98_Rules opens the boss hatch only while
// gallery_index is 6, and Gallery_Pigeons throws one volley of clays per scene, then moves on.
int cannon_timer = 0;
float start_33_x = 0, start_33_y = 0, start_34_x = 0, start_34_y = 0, start_35_x = 0, start_35_y = 0;
int pigeon_timer = 0;
bool pigeon_launched = false;
// Rolled once per throw in scenes 113 to 115 only; scene 112 uses fixed rates and ignores them.
float Xspeed1 = 0, Xspeed2 = 0, Xspeed3 = 0, Yspeed1 = 0, Yspeed2 = 0, Yspeed3 = 0;

namespace {

// HATCH_OPEN and HATCH_SHUT are animation numbers of the scene 98 boss, above its looks 0..3 from
// Boss_Look.
constexpr int FIRST_CANNON_73_MS = 6000, FIRST_THROW_MS = 3000, THROW_MS = 4500, HATCH_OPEN = 4, HATCH_SHUT = 5;
// The clay sprites that the clay-level set-up shows again and makes hittable.
constexpr int CLAYS[3] = {28, 32, 33};
// Where the shoot goes after its second round, through Request_Scene and current_spawn.
constexpr int END_OF_SHOOT_EPISODE = 3, END_OF_SHOOT_SCENE = 29, END_OF_SHOOT_SPAWN = 3;

// A ball, the cannon that fires it and its stored start.
struct ball {
    int sprite, cannon;
    float* start_x;
    float* start_y;
};
// Each row reads: ball sprite, the cannon sprite that plays its shot animation, and the globals
// holding its start position.
const ball BALLS_73[3] = {{33, 29, &start_33_x, &start_33_y}, {34, 28, &start_34_x, &start_34_y},
                          {35, 30, &start_35_x, &start_35_y}};
// Scene 98 keeps its two balls' starts in the first two pairs.
const ball BALLS_98[2] = {{22, 29, &start_33_x, &start_33_y}, {23, 28, &start_34_x, &start_34_y}};
// Sprites whose size, hover box and w/z offsets a freshly fired ball copies.
constexpr int TEMPLATE_73 = 36, TEMPLATE_98 = 24;

// Alpha 0 marks a ball as ready to fire. A missing sprite is skipped and its start pair is left as
// it was.
void Store_Balls(const ball* balls, int n) {
    for (int k = 0; k < n; ++k) {
        object* b = Sprite_At(balls[k].sprite);
        if (!b) continue;
        b->alpha = 0;
        *balls[k].start_x = b->x;
        *balls[k].start_y = b->y;
    }
}

void Fire(const ball& b, int template_sprite) {
    object* o = Sprite_At(b.sprite);
    const object* t = Sprite_At(template_sprite);
    // A ball still in flight (alpha 1) is not fired again. The caller still rearms cannon_timer,
    // so that shot is simply dropped.
    if (!o || !t || o->alpha != 0) return;
    o->alpha = 1;
    o->width = t->width;
    o->height = t->height;
    o->angle = 0;
    o->x = *b.start_x;
    o->y = *b.start_y;
    if (Valid_Sprite(b.cannon)) Set_Sprite(b.cannon, 1, ANIM_ONCE, 0, true);
    // The hover corner keeps the template's own offset from its position. For example, a template
    // with x 0.1 and w 0.15 puts w at the ball's x plus 0.05.
    o->w = o->x + (t->w - t->x);
    o->z = o->y + (t->z - t->y);
    o->box_width = t->box_width;
    o->box_height = t->box_height;
    o->grab_switch = true;
    splash_sfx = true;
}

// The ball grows toward the player by g; its hover box follows.
void Grow(object& o, float g) {
    // Stepping back by half the growth keeps the ball centred while it swells. Setting w/z equal
    // to x/y drops the offset that Fire copied.
    o.x -= g / 2;
    o.y -= g / 2;
    o.width += g;
    o.height += g;
    o.w = o.x;
    o.z = o.y;
    o.box_width = o.width;
    o.box_height = o.height;
}

void Turn(object& o, int f) {
    // Adds 0.001 rad per unit of f, capped at 3.14, so the cap is reached after 3140 units in
    // total. The callers move the ball before turning it, so each step uses the previous angle.
    o.angle += (float)f * 0.001f;
    if (o.angle > 3.14f) o.angle = 3.14f;
}

// Hiding the ball makes it ready for Fire again.
void Ball_Lands(object& o, int i, int tex, int now) {
    Gallery_Explosion(i, tex);
    o.alpha = 0;
    o.grab_switch = false;
    Gallery_Player_Hit(now);
}

void Cannons_73(int f, int now) {
    if (Deadline_Passed(cannon_timer, now)) {
        Fire(BALLS_73[Game_Rand() % 3], TEMPLATE_73);
        // The gap to the next shot shrinks as the boss's health falls; see Cannon_Interval.
        cannon_timer = now + Cannon_Interval(boss_gallery_health, boss_total_score);
    }
    const object* line = Sprite_At(gs::SCENERY_73);
    for (const ball& b : BALLS_73) {
        object* o = Sprite_At(b.sprite);
        if (!o || o->alpha != 1.0f) continue;
        const float drift = (float)f * 0.0001f;
        // Ball 34 drifts toward +x and ball 35 toward -x; ball 33 keeps its x.
        if (b.sprite == 34) o->x += drift, o->w += drift;
        if (b.sprite == 35) o->x -= drift, o->w -= drift;
        // The step follows cos(angle), so it shrinks to zero as the angle nears pi/2 (about 1571
        // units of f) and then reverses, which bends the ball's path.
        o->y += (float)f * 0.001f * std::cos(o->angle);
        Turn(*o, f);
        Grow(*o, (float)f * 0.0003f);
        // Grow keeps z equal to y, so the ball lands once its y reaches the scenery sprite's z.
        // Without that sprite no ball ever lands.
        if (line && o->z <= line->z) {
            Ball_Lands(*o, b.sprite, 21, now);
            boss_sfx = true;
            sight_sfx = true;
        }
    }
}

void Cannons_98(int f, int now) {
    const object* boss = Sprite_At(gs::BOSS_98);
    // Shots and ball movement both stop unless the boss is below half its score and the hatch
    // index is 6. Balls already in flight freeze until both hold again.
    if (!boss || !(boss->score < boss_total_score / 2) || gallery_index != 6) return;
    if (Deadline_Passed(cannon_timer, now)) {
        Fire(BALLS_98[Game_Rand() % 2], TEMPLATE_98);
        cannon_timer = now + Cannon_Interval(boss_gallery_health, boss_total_score);
    }
    const object* size = Sprite_At(gs::SIZE_98);
    for (const ball& b : BALLS_98) {
        object* o = Sprite_At(b.sprite);
        if (!o || o->alpha != 1.0f) continue;
        // Ball 23 mirrors ball 22 in both its drift and its movement along the angle.
        const float drift = (float)f * 0.00005f * (b.sprite == 22 ? 1.0f : -1.0f);
        o->x += drift;
        o->w += drift;
        Turn(*o, f);
        const float sign = b.sprite == 22 ? 1.0f : -1.0f;
        o->x += sign * (float)f * 0.001f * std::cos(o->angle);
        o->y += sign * (float)f * 0.001f * std::sin(o->angle);
        Grow(*o, (float)f * 0.0004f);
        // The ball lands at half the size sprite's width. For example, a width of 0.1 against a
        // size width of 0.6 must grow by 0.2, which at 0.0004 per unit takes 500 units of f.
        if (size && o->width >= size->width / 2) {
            Ball_Lands(*o, b.sprite, 22, now);
            cough_sfx = true;
        }
    }
}

// Hidden clays are left alone. The shrink is split in half between x and y so the clay pulls in
// toward its centre.
void Clay_Flies(int i, float side, float climb, float shrink) {
    object* o = Sprite_At(i);
    if (!o || o->alpha != 1.0f) return;
    o->x += side;
    o->y += climb * std::cos(o->angle);
    o->x += shrink / 2;
    o->y += shrink / 2;
    o->width -= shrink;
    o->height -= shrink;
    o->w = o->x;
    o->z = o->y;
    o->box_width = o->width;
    o->box_height = o->height;
}

float Speed(int spread, float base) { return (float)(Game_Rand() % spread) / 10000.0f + base; }

}  // namespace

// The thresholds are tested in turn, so the lowest one reached wins. With total 100 and health 20:
// 20<50 gives 3000, 20<33 gives 2000, 20<25 gives 1500.
int Cannon_Interval(int health, int total) {
    int t = 5000;
    if (health < total / 2) t = 3000;
    if (health < total / 3) t = 2000;
    if (health < total / 4) t = 1500;
    return t;
}

// With total 100: score 100 gives 0, 50..99 gives 1, 25..49 gives 2, below 25 gives 3. A score
// above the total also gives 1.
int Boss_Look(int score, int total) {
    if (score == total) return 0;
    if (score >= total / 2) return 1;
    if (score >= total / 4) return 2;
    return 3;
}

void Gallery_Boss_Set_Up(int now) {
    // The boss bar's full width comes from a scene sprite (29, 32 or 31), or 0 if that sprite is
    // missing.
    if (scene == 23) boss_health_width = Sprite_At(29) ? sprite[29].width : 0;
    if (scene == 73) {
        boss_health_width = Sprite_At(32) ? sprite[32].width : 0;
        Store_Balls(BALLS_73, 3);
        cannon_timer = now + FIRST_CANNON_73_MS;
    }
    if (scene == 98) {
        if (Valid_Sprite(gs::BOSS_98)) {
            // The boss starts full, with its hatch shut and not hittable, until Gallery_98_Rules
            // opens it.
            Set_Sprite(gs::BOSS_98, HATCH_SHUT, ANIM_ONCE, 0, true);
            sprite[gs::BOSS_98].score = boss_total_score;
            sprite[gs::BOSS_98].grab_switch = false;
        }
        hatch_sfx = true;
        boss_health_width = Sprite_At(31) ? sprite[31].width : 0;
        Store_Balls(BALLS_98, 2);
        if (Valid_Sprite(TEMPLATE_98)) sprite[TEMPLATE_98].alpha = 0;
        // Whatever an earlier stage left in the timer must not decide the first shot.
        cannon_timer = now + Cannon_Interval(boss_gallery_health, boss_total_score);
    }
    // The clay level makes the three clays visible and turns them upright, clears the throw so
    // Gallery_Pigeons waits for pigeon_timer, and gives a clip of PIGEON_CLIP shots.
    if (Gallery_Level == 4) {
        for (int i : CLAYS) {
            object* c = Sprite_At(i);
            if (!c) continue;
            c->alpha = 1;
            c->angle = 0;
            c->grab_switch = true;
            Set_Sprite(i, 0, ANIM_LOOP, 0, true);
        }
        pigeon_launched = false;
        pigeon_timer = now + FIRST_THROW_MS;
        gallery_clip = PIGEON_CLIP;
    }
}

void Gallery_98_Restart() {
    // Sends scene 98's wave back to its first entry, unpaused.
    gallery_index = targets_killed = gallery_pause_count = 0;
    gallery_paused = false;
    gallery_timer = 0;
}

void Gallery_98_Rules(int now) {
    // gallery_finished makes sure the exit is requested only once, 3000 ms before title_timer
    // ends.
    if (boss_gallery_health < 1 && !gallery_finished) {
        gallery_finished = true;
        title_timer = now + 3000;
        Request_Scene(1, 99);
    }
    object* boss = Sprite_At(gs::BOSS_98);
    if (!boss) return;
    if (gallery_index == 6) {
        // grab_switch marks the hatch as opened, so the opening sound and animation start only
        // once per time at index 6.
        if (!boss->grab_switch && boss->anim != HATCH_OPEN) {
            hatch_sfx = true;
            boss->grab_switch = true;
            Set_Sprite(gs::BOSS_98, HATCH_OPEN, ANIM_ONCE, 0, true);
        }
    } else {
        // At any other index the boss cannot be hit and the hatch is shut again.
        boss->grab_switch = false;
        if (boss->anim != HATCH_SHUT) {
            hatch_sfx = true;
            Set_Sprite(gs::BOSS_98, HATCH_SHUT, ANIM_ONCE, 0, true);
        }
    }
    // The look replaces the open animation from its frame 3 on. After that the animation is never
    // HATCH_OPEN, so the look follows the score each frame.
    if (boss->grab_switch && (boss->anim != HATCH_OPEN || boss->cur >= 3)) {
        const int look = Boss_Look(boss->score, boss_total_score);
        if (boss->anim != look) Set_Sprite(gs::BOSS_98, look, ANIM_LOOP, 0, true);
    }
}

void Gallery_Cannons(int f, int now) {
    if (scene == 73) Cannons_73(f, now);
    if (scene == 98) Cannons_98(f, now);
}

void Gallery_Pigeon_Counter() {
    Text_Slot(1, -0.92f, 0.66f);
    font& c = counter[1];
    // Scores below 10 use a second format that adds one character before the number.
    std::snprintf(c.word, sizeof c.word, targets_shot < 10 ? "TARGETS^_%i-24" : "TARGETS^%i-24", targets_shot);
}

void Gallery_Pigeons(int f, int now) {
    // pigeon_launched is cleared only by the set-up, so each scene throws once.
    if (Deadline_Passed(pigeon_timer, now) && !pigeon_launched) {
        pigeon_launched = true;
        splash_sfx = true;
        pigeon_timer = now + THROW_MS;
        if (scene >= 113 && scene <= 115) {
            Xspeed1 = Speed(16, 0.0006f);
            // In scene 115 clay 28 gets an extra 0.0006 of sideways speed.
            Xspeed2 = Speed(16, 0.0004f) + (scene == 115 ? 0.0006f : 0.0f);
            Xspeed3 = Speed(16, 0.0002f);
            Yspeed1 = Speed(10, 0.0002f);
            Yspeed2 = Speed(10, 0.0002f);
            Yspeed3 = Speed(10, 0.0002f);
        }
    }
    if (!pigeon_launched) return;
    const float ff = (float)f;
    // Sideways (right positive) and climb of clays 33, 28 and 32, then the shrink.
    float side[3] = {0, 0, 0}, climb[3] = {0, 0, 0}, shrink = 0;
    switch (scene) {
        case 112:
            // Scene 112 is fixed: clay 33 goes right, clay 28 goes left, and clay 32 only climbs,
            // faster than the others.
            side[0] = ff * 0.0001f, side[1] = -ff * 0.0001f;
            climb[0] = climb[1] = ff * 0.001f, climb[2] = ff * 0.0013f;
            shrink = ff * 0.00002f;
            break;
        case 113:
            side[0] = ff * Xspeed1, side[1] = ff * Xspeed2, side[2] = ff * Xspeed3;
            shrink = ff * 0.00004f;
            break;
        case 114:
            side[0] = -ff * Xspeed1, side[1] = -ff * Xspeed2, side[2] = -ff * Xspeed3;
            shrink = ff * 0.000045f;
            break;
        // Clay 32 does not move sideways in scene 115.
        default:  // 115
            side[0] = -ff * Xspeed1, side[1] = ff * Xspeed2;
            shrink = ff * 0.000045f;
            break;
    }
    if (scene != 112) climb[0] = ff * Yspeed1, climb[1] = ff * Yspeed2, climb[2] = ff * Yspeed3;
    const int order[3] = {33, 28, 32};
    for (int k = 0; k < 3; ++k) {
        Clay_Flies(order[k], side[k], climb[k], shrink);
        object* o = Sprite_At(order[k]);
        // Climb is multiplied by cos(angle), so as Turn carries the angle past pi/2 a climbing
        // clay starts to fall.
        if (o && o->alpha == 1.0f) Turn(*o, f);
    }
    // The throw lasts THROW_MS after launch; only then does the scene change.
    if (!Deadline_Passed(pigeon_timer, now)) return;
    if (pigeon_round == 2) {
        current_spawn = END_OF_SHOOT_SPAWN;
        Request_Scene(END_OF_SHOOT_EPISODE, END_OF_SHOOT_SCENE);
        return;
    }
    // The scenes run 112, 113, 114, 115 and back to 112 until pigeon_round reaches 2.
    Request_Scene(1, scene == 115 ? 112 : scene + 1);
}
