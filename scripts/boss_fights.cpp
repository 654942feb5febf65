// The boss fights: the frame both run in, the gun shot, the shelling and the
// knock-down they share, and the tank fight. Every boss is a set of
// ordinary scene sprites at fixed indices that this code moves, arms and
// takes apart; a scene too short to hold them runs no fight.
#include <cmath>

#include "scripts/script_calls.h"
#include "world/measure.h"
#include "world/state_game.h"
#include "platform/platform.h"
#include "world/state_render.h"
#include "scene/scene.h"
#include "scripts/boss_local.h"
#include "world/codes.h"
#include "world/state_sound.h"

// Fight state shared by both boss scripts. The tank uses boss_angle and boss_speed. The submarine
// uses boss_speed as its target speed and boss_accel as the ramped speed it actually moves at.
float boss_angle = 0, boss_speed = 0, boss_accel = 0;
// The tank's shelling cycle: 0 while it waits for boss_sequence_timer, 1 during the 250 ms firing
// pose.
int boss_sequence = 0, boss_sequence_timer = 0;
// The tank guns' three-phase cycle (0 first opening, 1 pause, 2 burst) and the deadline of its
// next phase.
int machinegun_index = 0, machinegun_timer = 0;
// Shots fired in the current burst and the deadline of the next shot. Both fights reset and use
// these.
int bullet_count = 0, scripts_bullet_timer = 0;
// Sprite index of the officer Tank_Crew spawns. It stays -1 until then, and step 3 of the tank
// fight waits on that sprite's death.
int vossel_index = -1;
// Submarine flags: boss_front alternates the deck gun between forward and side bursts, and reverse
// picks the heading. silo_fired and silo1_fired mark a launched shell that a later step still has
// to drop on the player.
bool boss_front = false, reverse = false, silo_fired = false, silo1_fired = false;

namespace {

// Checks the deadline against the current timer.
bool Passed(int deadline) { return Deadline_Passed(deadline, TimerNow()); }

// Score serves as health: a sprite counts as a live unit only if it exists and its score is above
// 0.
object* Live_Unit(int i) {
    object* o = Sprite_At(i);
    return o && o->score > 0 ? o : nullptr;
}

// A square test, not a circle: both axis gaps must be under reach. With reach 0.05 and centre (1,
// 1), the point (1.04, 0.96) counts.
bool Near_Centre(const object& o, float x, float y, float reach) {
    return std::fabs(x - Box_Centre_X(o)) < reach && std::fabs(y - Box_Centre_Y(o)) < reach;
}

// w and z act as the box's left and top edges. The bounds are strict, so a point exactly on an
// edge is outside.
bool Inside_Box(const object& o, float x, float y) {
    return x > o.w && x < o.w + o.box_width && y > o.z && y < o.z + o.box_height;
}

// Priority 3 marks a wreck; Cover_Hit and Check_Boss_Explode both set it.
bool Cover_Standing(const object& o) { return o.priority != 3 && o.score > 0; }

// A cover takes the shot: it flashes and loses a point; at none left it
// falls to its wreck look and no longer blocks its cells.
void Cover_Hit(int i) {
    object& o = sprite[i];
    o.flash_target = true;
    // The hit flash lasts 30 ms.
    o.flash_timer = TimerNow() + 30;
    o.score -= 1;
    if (o.score > 0) return;
    // base_anim + 1 is the wreck row, held on its last frame.
    Set_Sprite(i, o.base_anim + 1, anim_mode::ANIM_ONCE_HOLD, 0, true);
    Generate_Object_Collision(i, true);
    o.priority = 3;
    // The first two near covers (48 and 49) sound a splash-like drown effect; every other cover
    // sounds a destruction.
    if (i == COVERS_NEAR[0] || i == COVERS_NEAR[1]) drown_sfx = true;
    else destroy_sfx = true;
    // Only standing covers are ever returned as targets, so each box cover drops its ammunition
    // once, when it falls.
    for (int k : COVERS_BOX)
        if (i == k) script_calls.spawn_pickup(i, drop_kind::DROP_BOSS_AMMO);
}

// Skips parts the scene lacks, so a missing index is ignored.
void Boss_Play(int i, int row, int state, bool reset) {
    if (Sprite_At(i)) Set_Sprite(i, row, state, 0, reset);
}

// ---- The tank ------------------------------------------------------------------------------

int Dead_Outer_Parts() {
    // Counts the lost outer parts, 0 to 4.
    int dead = 0;
    for (int k : TANK_OUTER) dead += !Boss_Alive(k);
    return dead;
}

// Runs once, as step 0. The first shell comes 5 s in and the first gun cycle 20 s in.
void Tank_Setup(int now) {
    boss_sequence = 0;
    boss_sequence_timer = now + 5000;
    bullet_count = 0;
    scripts_bullet_timer = 0;
    machinegun_index = 0;
    machinegun_timer = now + 20000;
    const a_point& goal = points[TANK_GOAL_POINT];
    const a_point& start = points[TANK_START_POINT];
    // The angle points from the goal back to the start. Tank_Drive subtracts the step, so the tank
    // moves toward the goal. Example: start (2, 0), goal (0, 0) gives angle 0, and each step moves
    // it by negative x.
    boss_angle = std::atan2(start.y - goal.y, start.x - goal.x);
    // The tank moves: its cells are never blocked.
    for (int k : TANK_OUTER) Clear_Sprite(k);
    Clear_Sprite(TANK_HULL);
    // The buddy sits this fight out.
    if (object* b = Sprite_At(p1_buddy)) {
        b->grab_switch = false;
        b->sector_action = ai_type::AI_NONE;
        Remove_Sprite(p1_buddy);
    }
    Boss_Show(TANK_TOP, false);
    for (int f : TANK_FLASHES) Boss_Show(f, false);
    // With grab_switch off, Check_Boss_Explode passes over the guns.
    for (int g : TANK_GUNS) sprite[g].grab_switch = false;
    vossel_index = -1;
    boss_success = false;
    tank_track_sfx = true;
    // Step 1 makes Tank_Fight call Tank_Drive from the next tick on.
    title_sequence = 1;
}

// Phase 0 opens the guns once, then waits 1 s. Phase 1 laughs and waits 1 s. Phase 2 fires a shot
// from each live gun every BURST_GAP (100 ms) until BURST_SHOTS (50) or no gun is left, then
// returns to phase 1 after 2 s. A full round takes about 3 s of waiting plus a 5 s burst.
void Tank_Guns(int f_rate, int now) {
    if (!Passed(machinegun_timer)) return;
    // Read once, before the shots, so a gun lost during this tick still counts for the sounds
    // below.
    const bool any = Boss_Alive(TANK_GUNS[0]) || Boss_Alive(TANK_GUNS[1]);
    if (machinegun_index == 2) {
        if (Deadline_Passed(scripts_bullet_timer, now)) {
            scripts_bullet_timer = now + BURST_GAP;
            for (int k = 0; k < 2; ++k) {
                const int g = TANK_GUNS[k];
                if (!Boss_Alive(g)) continue;
                Boss_Shoot(g, Box_Centre_X(sprite[g]), Box_Centre_Y(sprite[g]), GUN_ANGLE, f_rate);
                Boss_Play(g, GUN_FIRE_ROW, anim_mode::ANIM_LOOP, false);
                Boss_Show(TANK_FLASHES[k], true);
            }
            if (any) mount_sfx = true;
            ++bullet_count;
        }
        // True after the 50th shot, or at once when both guns are gone.
        if (bullet_count > BURST_SHOTS - 1 || !any) {
            machinegun_timer = now + 2000;
            machinegun_index = 1;
            bullet_count = 0;
            for (int g : TANK_GUNS)
                if (Boss_Alive(g)) Boss_Play(g, GUN_OPEN_ROW, anim_mode::ANIM_LOOP, true);
            for (int f : TANK_FLASHES) Boss_Show(f, false);
        }
    } else if (machinegun_index == 1) {
        machinegun_timer = now + 1000;
        machinegun_index = 2;
        if (any) evil_laugh_sfx = true;
    } else {
        for (int g : TANK_GUNS) {
            if (Boss_Alive(g)) Boss_Play(g, GUN_OPEN_ROW, anim_mode::ANIM_ONCE, true);
            sprite[g].grab_switch = false;
        }
        if (any) hatch_sfx = true;
        machinegun_timer = now + 1000;
        machinegun_index = 1;
    }
}

// Does nothing once the hull's health is gone. A shell needs a local player, no success yet and
// the deadline passed. After 250 ms the hull returns to its base look, and the next gap comes from
// its health: 6000 ms, 4500 at 399 or below, 3000 at 265 or below.
void Tank_Shelling(int now) {
    object& hull = sprite[TANK_HULL];
    if (hull.score <= 0) return;
    if (boss_sequence == 0) {
        if (!Has_Local_Player() || boss_success || !Deadline_Passed(boss_sequence_timer, now)) return;
        Boss_Play(TANK_HULL, hull.base_anim + 1, anim_mode::ANIM_ONCE, true);
        splash_sfx = true;
        Boss_Shell_At_Player();
        boss_sequence_timer = now + 250;
        boss_sequence = 1;
    } else if (Deadline_Passed(boss_sequence_timer, now)) {
        // base_anim may already be the damaged row that Tank_Drive set, so the damaged look comes
        // back after each shot.
        Boss_Play(TANK_HULL, hull.base_anim, anim_mode::ANIM_LOOP, true);
        boss_sequence_timer = now + Tank_Shell_Gap(hull.score);
        boss_sequence = 0;
    }
}

// Tank_Speed gives 0.0002 with no part lost, 0.00017 with one, then the 0.00014 floor. Speeds are
// per ms, so at f_rate 16 and full speed each tick moves 0.0032 units.
void Tank_Drive(int f_rate, int now) {
    boss_speed = Tank_Speed(Dead_Outer_Parts());
    const float dx = std::cos(boss_angle) * boss_speed * f_rate, dy = std::sin(boss_angle) * boss_speed * f_rate;
    for (int k : TANK_SPRITES) Move_Sprite(k, -dx, -dy);
    // The outer parts, hull and guns may each explode, but only the outer parts and the hull crush
    // units.
    for (int k : {4, 5, 40, 41, 8, 6, 7}) Check_Boss_Explode(k);
    for (int k : {4, 5, 40, 41, 8}) Check_Splat(k);

    object& hull = sprite[TANK_HULL];
    // The hull takes its damaged look while it is still armed, not wrecked and at health 1 to 399.
    // The row is replayed only while no shell is being fired, so the firing pose is not cut short.
    if (hull.grab_switch && hull.priority != 3 && hull.score != 0 && hull.score <= TANK_HULL_DAMAGED) {
        hull.base_anim = TANK_DAMAGED_ROW;
        if (boss_sequence == 0 && hull.anim != TANK_DAMAGED_ROW)
            Boss_Play(TANK_HULL, TANK_DAMAGED_ROW, anim_mode::ANIM_LOOP, true);
    }
    Tank_Guns(f_rate, now);
    Tank_Shelling(now);

    object* p = Sprite_At(ply_id);
    if (p && !boss_success && p->status != unit_status::STATUS_KNOCKED_DOWN) {
        const a_point& goal = points[TANK_GOAL_POINT];
        // Reaching the goal knocks the player down. boss_success then stops the shelling, the
        // buddy's crushing and any further goal checks.
        if (Node_Distance1(goal.x, goal.y, Box_Centre_X(hull), Box_Centre_Y(hull)) <= BOSS_REACH) {
            Boss_Knock_Down(ply_id);
            boss_success = true;
        }
    }
}

// The crew bails out of the burning hull; the buddy comes back.
void Tank_Crew() {
    const object& hull = sprite[TANK_HULL];
    // Both crew members spawn at the hull's sprite centre, the second 0.1 to the right.
    const float cx = hull.x + hull.width / 2, cy = hull.y + hull.height / 2;
    using namespace sprite_role;
    vossel_index = New_Sprite(cx, cy, cx, cy, 0, anim_mode::ANIM_ONCE, 0.1f, 0.1f, 0.1f, 0.1f, 2, object_kind::UNT,
                              1.0f, -1, 0, unit_type::UNIT_SHOTGUN, 1, CREW_OFFICER_TEXTURE, -1, -1.0f,
                              ROLE_HUNTER_PLACED);
    New_Sprite(cx + 0.1f, cy, cx + 0.1f, cy, 0, anim_mode::ANIM_ONCE, 0.1f, 0.1f, 0.1f, 0.1f, 2, object_kind::UNT,
               1.0f, -1, 0, unit_type::CHIEF, 1, CREW_SOLDIER_TEXTURE, -1, -1.0f, ROLE_HUNTER);
    // The message is shown only if the officer's spawn gave a valid sprite.
    if (Sprite_At(vossel_index)) level_calls.display_message(vossel_index, message_id::MSG_CHARGE_TANK);
    if (object* b = Sprite_At(p1_buddy)) {
        // The buddy is re-armed and set down on outer part 41's position and box.
        const object& part = sprite[TANK_OUTER[3]];
        b->sector_action = ai_type::AI_BUDDY;
        b->grab_switch = true;
        b->mouseover = false;
        b->turn_off = false;
        b->alpha = 1;
        b->x = part.x;
        b->y = part.y;
        b->w = part.w;
        b->z = part.z;
        script_calls.reposition_unit(p1_buddy);
    }
}

// Each fight runs only if the scene holds its highest sprite and point indices: 54 and point 2 for
// the tank, 49 and point 3 for the submarine.
void Run_Fight(int f_rate) {
    if (Level == level_id::LVL_TANK_BOSS && no_sprites > TANK_LAST_SPRITE && no_points > TANK_START_POINT)
        Tank_Fight(f_rate);
    else if (Level == level_id::LVL_SUB_PEN && no_sprites > BOSS_LAST_COVER && no_points > SUB_END_B)
        Sub_Fight(f_rate);
}

}  // namespace

// ---- Shared operations ---------------------------------------------------------------------

bool Boss_Alive(int i) { return Live_Unit(i) != nullptr; }

// Changes only the alpha; the part keeps its animation and health.
void Boss_Show(int i, bool shown) { Set_Alpha(i, shown ? 1.0f : 0.0f); }

// Returns 2.4 divided by one step's length, 0.005 for any angle if Node_Distance is the
// straight-line distance, so a shot reaches about 2.4 units in about 480 steps.
int Boss_Shot_Steps(float angle) {
    const float sx = std::cos(angle) * 0.005f, sy = std::sin(angle) * 0.005f;
    const float d = Node_Distance(0, 0, sx, sy);
    return d > 0 ? (int)(2.4f / d) : 0;
}

// The order gives cover: near covers, then box covers, then the player, then the buddy. The first
// match wins, so a standing cover at the point shields a unit behind it.
int Boss_Shot_Target(float x, float y) {
    // The same cover list serves both levels (on the tank's level 41 is one
    // of its own outer parts).
    for (int c : COVERS_NEAR) {
        const object* o = Sprite_At(c);
        if (o && Cover_Standing(*o) && Near_Centre(*o, x, y, COVER_REACH)) return c;
    }
    for (int c : COVERS_BOX) {
        const object* o = Sprite_At(c);
        if (o && Cover_Standing(*o) && Inside_Box(*o, x, y)) return c;
    }
    for (int u : {ply_id, p1_buddy}) {
        const object* o = Live_Unit(u);
        if (o && Near_Centre(*o, x, y, COVER_REACH)) return u;
    }
    return -1;
}

// Walks the shot forward in 0.005 steps, n + 1 of them, and stops at the first thing struck. A
// shot that meets nothing has no effect.
void Boss_Shoot(int shooter, float x1, float y1, float angle, int f_rate) {
    if (!sprite) return;
    const float sx = std::cos(angle) * 0.005f, sy = std::sin(angle) * 0.005f;
    const int n = Boss_Shot_Steps(angle);
    float x = x1, y = y1;
    for (int i = 0; i <= n; ++i) {
        x += sx;
        y += sy;
        const int hit = Boss_Shot_Target(x, y);
        if (hit == -1) continue;
        if (hit == ply_id || hit == p1_buddy)
            level_calls.man_shot(unit_status::STATUS_NONE, hit, Sprite_At(shooter) ? shooter : -1,
                                 bullet_kind::BULLET_NORMAL, f_rate);
        else
            Cover_Hit(hit);
        return;
    }
}

// The shell effect is centred on the player and tied to ply_id.
bool Boss_Shell_At_Player() {
    const object* p = Sprite_At(ply_id);
    if (!p) return false;
    whistle_sfx = true;
    return New_FX(p->x + p->width / 2, p->y + p->height / 2, p->w, p->z, SHELL_ROW, anim_mode::ANIM_LOOP, p->width, p->height,
                  p->box_width, p->box_height, 4, fx_type::FX_EFFECT, 0.01f, 0, 0, fx_state::FX_STATE_SHELL, ply_id,
                  BOSS_FX_TEXTURE, 0, 0);
}

void Boss_Knock_Down(int unit) {
    object* u = Sprite_At(unit);
    if (!u) return;
    u->status = unit_status::STATUS_KNOCKED_DOWN;
    u->anim_state = anim_mode::ANIM_STOP;
    u->update = true;
    // Knock-down lasts 3000 ms by all_timer.
    u->all_timer = TimerNow() + 3000;
    drown_sfx = true;
}

float Tank_Speed(int dead) {
    // Example: with 3 parts lost, 0.0002 - 0.00009 = 0.00011, which is below the floor, so the
    // result is 0.00014.
    const float s = TANK_SPEED - TANK_SPEED_LOSS * (float)dead;
    return s < TANK_SPEED_FLOOR ? TANK_SPEED_FLOOR : s;
}

int Tank_Shell_Gap(int hull_health) {
    int gap = 6000;
    if (hull_health <= TANK_HULL_DAMAGED) gap -= 1500;
    if (hull_health <= TANK_HULL_WRECKED) gap -= 1500;
    return gap;
}

// Runs once per part: only an armed part at zero health explodes, and the part is disarmed here.
// The hull's loss wrecks the whole tank and moves the fight to step 2, where the crew appears 1 s
// later.
void Check_Boss_Explode(int index) {
    object* o = Sprite_At(index);
    if (!o || o->score > 0 || !o->grab_switch) return;
    const int now = TimerNow();
    exploding_id = index;
    exploding_timer = now + 100;
    exploding_count = 3;
    o->grab_switch = false;
    Boss_Play(index, o->base_anim + 1, anim_mode::ANIM_LOOP, true);
    if (index != TANK_HULL) return;
    // Overrides the row played just above with the hull's own wreck row.
    Boss_Play(TANK_HULL, TANK_HULL_WRECK_ROW, anim_mode::ANIM_LOOP, true);
    for (int k : TANK_OUTER) Boss_Play(k, TANK_PART_WRECK_ROW, anim_mode::ANIM_LOOP, true);
    // Priority 3 stops Check_Splat from crushing with the wreck.
    for (int k : {8, 4, 5, 40, 41, 54}) Scene_Sprite(k).priority = 3;
    for (int k : {6, 7, 10, 13, 54}) Boss_Show(k, false);
    // Zeroing and disarming every part stops them from exploding one by one later.
    for (int k : {8, 4, 5, 40, 41, 54, 6, 7}) {
        object& part = Scene_Sprite(k);
        part.score = 0;
        part.grab_switch = false;
    }
    exploding_count = 10;
    stop_tank_boss_sfx = 1;
    stop_tank_track_sfx = 1;
    title_sequence = 2;
    title_timer = now + 1000;
}

// A wreck crushes no one. The buddy is checked only while a local player is present and before
// success, and only armed units not already down are knocked over.
void Check_Splat(int index) {
    const object* part = Sprite_At(index);
    if (!part || part->priority == 3) return;
    auto touches = [&](int unit) {
        const object* u = Live_Unit(unit);
        return u && u->grab_switch && u->status != unit_status::STATUS_KNOCKED_DOWN &&
               Node_Distance1(Box_Centre_X(*u), Box_Centre_Y(*u), Box_Centre_X(*part), Box_Centre_Y(*part)) <=
                   BOSS_REACH;
    };
    if (touches(ply_id)) Boss_Knock_Down(ply_id);
    if (Has_Local_Player() && !boss_success && touches(p1_buddy)) Boss_Knock_Down(p1_buddy);
}

// ---- The tank fight ------------------------------------------------------------------------

void Tank_Fight(int f_rate) {
    // Steps: 0 set up, 1 drive and fight, 2 wait 1 s after the hull's loss then spawn the crew, 3
    // wait for the officer's death, 4 nothing more.
    const int now = TimerNow();
    switch (title_sequence) {
        case 0: Tank_Setup(now); break;
        case 1: Tank_Drive(f_rate, now); break;
        case 2:
            if (!Passed(title_timer)) break;
            Tank_Crew();
            title_sequence = 3;
            break;
        case 3: {
            const object* officer = Sprite_At(vossel_index);
            // If the officer's spawn failed, the fight stays in step 3.
            if (officer && Has_Local_Player() && officer->score <= 0) {
                Accomplished_Pose(2000);
                title_sequence = 4;
            }
            break;
        }
        default: break;
    }
}

void Run_Boss(int f_rate) {
    // Runs only in walk play mode once the fade has reached SCRIPT_FADE, with no quit or scene
    // change pending and the sprite array present.
    if (quit_active || game_mode != game_mode_code::walk || mode != editor_mode::PLAY_MODE || !(fade >= SCRIPT_FADE) ||
        next_scene || !sprite)
        return;
    Run_Fight(f_rate);
}
