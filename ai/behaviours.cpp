// What the unit loop does for each unit besides its status timers and the
// scenery: turning, the behaviour of its AI mode (the buddy follows and
// stops, stand-mode units stay on alert, idle units look around, medics
// revive), then for the local side's units the clicked object, tank shells,
// lost targets, the status timers, the chase, the movement step, heading,
// the combat check, hearing and regeneration.
#include <cmath>

#include "ai/ai_local.h"
#include "world/state_net.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"

namespace {

using namespace unit_status;
using namespace unit_type;
using namespace ai_type;

// Deadline of each unit's next call while it chases (by sprite slot).
int guard_call_until[MAX_SPRITES];

// This only acts on a living buddy-mode unit whose linked_sprite is 0. Once the player is beyond
// both ranges, it re-paths to the follow point at most once per 150 ms, holds fire for 100 ms and
// drops its target. Separately, a moving buddy that comes within 0.25 of the player stops and
// delays its col_timer by 100 ms.
void Follow_And_Stop(int u, object& o, int now) {
    if (o.sector_action != AI_BUDDY || o.score <= 0 || o.linked_sprite != 0) return;
    if (!Any_Of(o.status, {STATUS_HIT, STATUS_FOOTSHOT, STATUS_KNOCKED_DOWN, STATUS_FIRE, STATUS_DYING}) &&
        Has_Player() && follow_x != -1 && follow_y != -1 && now > follow_timer &&
        !Is_Guy_In_Range(u, ply_id, 0.25f) && !Is_Guy_In_Range(u, ply_id, 0.55f)) {
        follow_timer = now + 150;
        o.emy_shoot = now + 100;
        o.fire_target = -1;
        Find_Path(u, follow_x, follow_y);
    }
    if (o.moving && Is_Guy_In_Range(u, ply_id, 0.25f)) {
        ShotIdle(u);
        o.col_timer = now + 100;
    }
}

// This runs for defend, buddy, stand and hunt units that are alive, idle, standing still, not the
// player, and whose ai_timer has passed.
void Look_Around(int u, object& o, int now) {
    if (!Any_Of(o.sector_action, {AI_DEFEND, AI_BUDDY, AI_STAND, AI_HUNT})) return;
    if (o.score <= 0 || o.status != STATUS_IDLE || o.moving || u == ply_id || !(now > o.ai_timer)) return;
    // A medic with a patient in group_id revives it here and becomes alerted. The buddy and a
    // medic on a ladder do not revive.
    if (u != p1_buddy && o.group_id != -1 && !o.on_ladder && o.ai_brain == brain_mode::BRAIN_MEDIC) {
        chute_sfx = true;
        Respawn_Enemy(o.group_id);
        o.idle_type = idle_kind::IDLE_NORMAL;
        o.ai_brain = brain_mode::BRAIN_ALERTED;
        o.group_id = -1;
    }
    // The angle is a whole number of radians from -3 to 2, since Game_Rand()%6 gives 0..5 and 3 is
    // subtracted. A roll of 4 gives 1 rad, so the look point is 2 units off at about cos 0.54 and
    // sin 0.84.
    float a = (float)(Game_Rand() % 6 - 3);
    o.mov_x = Box_Centre_X(o) + 2 * std::cos(a);
    o.mov_y = o.y + 2 * std::sin(a);
    ShotIdle(u);
    // A spotted unit looks around again after 1 s, and any other unit after 4 s.
    o.ai_timer = now + (o.spotted ? 1000 : 4000);
    // This call's result is discarded, but it still advances the random sequence. Removing it
    // would change every later draw.
    Game_Rand();
}

// A medic whose patient got up, was removed or became a corpse gives up.
void Give_Up_Patient(int u, object& o) {
    if (o.group_id < 0 || o.ai_brain != brain_mode::BRAIN_MEDIC) return;
    const object* p = Sprite_Or_Null(o.group_id);
    // The medic keeps its patient only while the patient exists and is still down (score at most
    // 0, or pleading), and is neither removed nor a corpse. In every other case it goes back to
    // normal and idles.
    if (p && !(p->score > 0 && p->status != STATUS_MERCY) && p->status != STATUS_REMOVED &&
        p->status != STATUS_CORPSE)
        return;
    o.idle_type = idle_kind::IDLE_NORMAL;
    o.ai_brain = brain_mode::BRAIN_NORMAL;
    o.group_id = -1;
    ShotIdle(u);
}

void Drop_Lost_Target(int u, object& o) {
    if (!Has_Player() || o.score <= 0 || o.status == STATUS_RISING || o.fire_target == -1) return;
    const object* t = Sprite_Or_Null(o.fire_target);
    // A target counts as lost when it is gone, has no score, is falling or has posed as
    // accomplished. For the player alone, a dying target is kept so he can finish it.
    bool lost = !t || t->score < 1 || t->status == STATUS_FALLING || t->status == STATUS_ACCOMPLISHED;
    if (t && u == ply_id && t->status == STATUS_DYING) lost = false;
    if (!lost) return;
    o.fire_target = -1;
    // Clearing turning matters because Moves and Heading both skip a unit that is still turning.
    o.turning = false;
}

void Chase(int u, object& o, int now) {
    if (u == ply_id || !Has_Player() || o.score <= 0 || o.status != STATUS_ALERT || o.bagging) return;
    if (o.sector == MOUNTED || o.sector == UNIT_MORTAR) return;
    const object* t = Sprite_Or_Null(o.fire_target);
    if (!t) return;
    // Each pass the chase point follows the target's box centre, so the walk tracks a moving
    // target.
    o.mov_x = Box_Centre_X(*t);
    o.mov_y = Box_Centre_Y(*t);
    if (o.sector == UNIT_GUARD) {
        bool lab = Level == level_id::LVL_GASLAB || Level == level_id::LVL_GASLAB1;
        Guard_Call(u, lab ? message_id::MSG_CHARGE_DUNGEON : message_id::MSG_CHARGE_GUARD);
    }
    // Every pass that chases renews the alert for 8 s, and defend and buddy units drop it in
    // Unit_Modes only after that lapses.
    o.spotted_timer = now + 8000;
    o.spotted = true;
    // Within 1.2 of its target the unit is close enough, so its current status and movement are
    // left alone.
    if (Is_Guy_In_Range(u, o.fire_target, 1.2f)) return;
    if (o.moving) {
        o.emy_shooting = false;
        // A unit already walking stops its shooting flag and gets a 2 s all_timer before
        // Walk_On_Or_Idle puts it back on its way.
        o.all_timer = now + 2000;
    }
    Walk_On_Or_Idle(u);
}

bool Moves(int u, const object& o, int f_rate) {
    // When f_rate is above 99 no unit moves, which matches the world update's rule for overlong
    // passes.
    if (f_rate > 99 || Is_Remote_Player(u) || o.score <= 0 || o.turning || !o.moving || o.bagging) return false;
    if (Any_Of(o.status, {STATUS_FALLING, STATUS_RISING, STATUS_MERCY})) return false;
    if (o.sector == MOUNTED || o.sector == UNIT_MORTAR) return false;
    // Only walking moves an AI unit. The player also keeps moving while he fires, knifes, throws
    // or is alert.
    return o.status == STATUS_WALK ||
           (u == ply_id && Any_Of(o.status, {STATUS_FIRE, STATUS_KNIFE, STATUS_THROW, STATUS_ALERT}));
}

// A body left on a ladder slides down it; it stops where the ladder ends.
void Slide_Body(object& o, int f_rate) {
    if (f_rate > 99 || o.score >= 1 || !o.on_ladder) return;
    // The step is 1 unit per second. At f_rate 16 the body moves 0.016 along y and z.
    float step = f_rate * 0.001f;
    int cell = World_Cell_At(Box_Centre_X(o), Box_Centre_Y(o) - step);
    // The cell at the next position is tested first. If it is not a ladder or ladder top, the
    // slide ends without a step, so a body never leaves the ladder.
    if (cell < 0 || (tiles[cell] != tile_id::TILE_LADDER && tiles[cell] != tile_id::TILE_LADDER_TOP)) {
        o.on_ladder = false;
        return;
    }
    o.y -= step;
    o.z -= step;
}

void Heading(int u, object& o) {
    if (Is_Remote_Player(u) || (u == ply_id && lock_player) || o.score <= 0 || o.turning) return;
    if (Any_Of(o.status, {STATUS_FALLING, STATUS_POSED, STATUS_FIRE, STATUS_KNIFE, STATUS_THROW, STATUS_MERCY,
                          STATUS_RISING}))
        return;
    Set_Heading(u, o.mov_x, o.mov_y, false);
}

void Combat_Check(int u, object& o, int f_rate, int now) {
    if (u == ply_id || !Has_Player()) return;
    if (u == p1_buddy && buddy_in_water) return;
    if (o.sector_action == AI_NONE || o.type != object_kind::UNT) return;
    if (o.status == STATUS_POSED && o.anim == 0) return;
    if (Any_Of(o.status, {STATUS_HIT, STATUS_FOOTSHOT, STATUS_FIRE, STATUS_DYING, STATUS_KNOCKED_DOWN, STATUS_FALLING,
                          STATUS_REMOVED, STATUS_RISING, STATUS_MERCY}))
        return;
    if (o.emy_shooting || o.ai_brain == brain_mode::BRAIN_MEDIC || o.turn_off || o.score <= 0 || !(now > o.emy_shoot))
        return;
    o.emy_shoot = now + 100;
    if (!o.on_ladder && now > o.reload_timer && !Any_Of(o.sector, {UNIT_BIRD, UNIT_GENERAL, UNIT_RESCUE}))
        Shoot_Test(u, f_rate);
    // reload_timer is read again after Shoot_Test, so the sight check sees any change that call
    // made to it.
    if (now > o.reload_timer && !o.on_ladder) AI_Check_For_Enemies(u);
}

void Hearing(int u, const object& o) {
    // A noise_maker of 0 means no noise is pending. alert_guy is passed as the unit that made the
    // noise and does not react to it.
    if (noise_maker == 0 || ply_dead || !Has_Player() || u == ply_id || u == p1_buddy) return;
    if (o.sector_action == AI_NONE || o.status == STATUS_MERCY || o.bagging || (o.on_ladder && o.moving) ||
        o.turn_off || o.score <= 0)
        return;
    Alert_Enemies(alert_guy, u);
}

// Level 1 heals every 1500 ms and level 2 every 1000 ms. Any other level, 3 included, heals every
// 500 ms.
int Regeneration_Period(int level) { return level == 1 ? 1500 : level == 2 ? 1000 : 500; }

void Regeneration(int u, object& o, int now) {
    if (ply_dead) return;
    // Only the player (st_regen) and the buddy (st_buddy_regen) regenerate. Every other unit gets
    // level 0 and is skipped.
    int level = u == ply_id ? st_regen : u == p1_buddy ? st_buddy_regen : 0;
    if (level == 0 || !(now > o.heal_timer)) return;
    o.heal_timer = now + Regeneration_Period(level);
    ai_calls.calculate_health(1, false, u);
}

}  // namespace

void Guard_Call(int u, int message) {
    // An index outside the per-slot deadline array is ignored rather than read.
    if (u < 0 || u >= MAX_SPRITES) return;
    const int now = TimerNow();
    // One call per chase: again only once the alert a call starts (8 s) is over.
    if (now < guard_call_until[u]) return;
    guard_call_until[u] = now + 8000;
    ai_calls.display_message(u, message);
}

void Reset_Guard_Calls() {
    // With every deadline at 0, each unit's first chase in the next scene may call at once.
    for (int& t : guard_call_until) t = 0;
}

void Unit_Turning(int u, int f_rate) {
    object& o = sprite[u];
    // In a network game, only units whose linked_sprite matches player_type are turned here.
    if (o.type != object_kind::UNT || (lan_game && o.linked_sprite != player_type) || Is_Remote_Player(u)) return;
    // run_angle_check is a shared gate: while it is false, no unit turns on this pass.
    if (o.sector == UNIT_VEHICLE || !run_angle_check || o.score <= 0 || o.on_ladder) return;
    if (Any_Of(o.status, {STATUS_POSED, STATUS_FIRE, STATUS_KNIFE, STATUS_THROW, STATUS_MERCY, STATUS_RISING})) return;
    if (o.angle != o.tar_angle) Turn_Unit(u, f_rate);
}

void Unit_Modes(int u) {
    object& o = sprite[u];
    const int now = TimerNow();
    // Objects on the list carry their own kind in sector_action, whose values
    // overlap the AI modes (a shop is 3, a buddy's mode): only units follow,
    // stand guard and look around.
    if (o.type == object_kind::UNT && Walk_Mode() && In_Play()) {
        Follow_And_Stop(u, o, now);
        // The alert of a stand-mode unit is renewed for 1 s on every pass while the player exists,
        // so it never lapses. Skeletons and the dead chief are kept spotted but do not return
        // fire.
        if (o.sector_action == AI_STAND && o.score > 0 && Has_Player()) {
            if (o.sector != UNIT_SKELETON && o.sector != UNIT_DEAD_CHIEF) o.return_fire = true;
            o.spotted = true;
            o.spotted_timer = now + 1000;
        }
        if ((o.sector_action == AI_DEFEND || o.sector_action == AI_BUDDY) && o.score > 0 && o.spotted &&
            u != ply_id && now > o.spotted_timer) {
            o.spotted_timer = 0;
            o.spotted = false;
            o.return_fire = false;
        }
        Look_Around(u, o, now);
    }
    // This runs for every listed object, outside the walk-mode gate above, so a medic can drop its
    // patient in any mode.
    Give_Up_Patient(u, o);
}

void Unit_Local_Steps(int u, int f_rate) {
    object& o = sprite[u];
    const int now = TimerNow();
    // With ai_use_indexes false, the index test is skipped and every unit is handed to the trigger
    // test.
    if (!lock_player && !o.turn_off && (!ai_use_indexes || Trigger_May_Hold(u)))
        ai_calls.test_sprite_to_trigger(u);                                               // k
    if (!lock_player && u == ply_id && o.fire_target != -1) {                             // l
        const object* t = Sprite_Or_Null(o.fire_target);
        if (t && t->type == object_kind::OBJ && !t->mouseover) ai_calls.test_sprite_to_obj(u, o.fire_target);
    }
    if (o.bombs_away && now > o.bomb_timer) {                                             // m
        o.bombs_away = false;
        Bomb_Run(o.shell_x, o.shell_y, u, 1);
    }
    // The lost target is dropped before Chase, so a unit never chases a target that was just lost.
    // Status_Timers runs before Chase and Moves, so a status that ends this pass already frees the
    // unit to chase and walk.
    Drop_Lost_Target(u, o);                                                               // n
    Status_Timers(u, f_rate);                                                             // o
    Chase(u, o, now);                                                                     // p
    // Moves is tested after Chase, so a walk that Chase starts takes its first step on the same
    // pass.
    if (Moves(u, o, f_rate)) Moving_Code(u, o.mov_x, o.mov_y, f_rate);                    // q
    Slide_Body(o, f_rate);                                                                // r
    Heading(u, o);                                                                        // s
    Combat_Check(u, o, f_rate, now);                                                      // t
    Hearing(u, o);                                                                        // u
    Regeneration(u, o, now);                                                              // v
}
