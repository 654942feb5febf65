// How units notice their enemies: sight on the combat check (the nearest
// visible enemy becomes the target; a fallen comrade nearby may make the
// unit a medic), and hearing of the last loud event (units in earshot stay
// on guard, some shout, idle ones walk to it).
#include <cmath>

#include "ai/ai_local.h"

namespace {

using namespace unit_type;
using namespace unit_status;
using namespace level_id;

// Each later test overrides the earlier ones, so the hunt mode wins over the kind. A hunting
// skeleton sees 3.0, not 0.8. A buddy sees 1.35, or 1.2 if it is a bomber.
float Sight_Range(const object& u) {
    float range = 1.2f;
    if (u.sector == UNIT_SKELETON || u.sector == UNIT_DEAD_CHIEF) range = 0.8f;
    if (u.sector == UNIT_SHOTGUN) range = 1.0f;
    if (u.sector_action == ai_type::AI_BUDDY && u.sector != BOMBER) range = 1.35f;
    if (u.sector_action == ai_type::AI_BUDDY && u.sector == BOMBER) range = 1.2f;
    if (u.sector_action == ai_type::AI_HUNT) range = 3.0f;
    return range;
}

// Only a unit with no group (group_id -1) that is not already a medic can take up a patient, and
// never on the underground level. Once it is a medic, its group_id holds the patient's index, so
// this stays false for it.
bool Can_Heal(const object& u) {
    if (Any_Of(u.sector, {UNIT_SKELETON, MONKEY, UNIT_SHOTGUN, SHIELD, DOG, UNIT_DEAD_CHIEF, UNIT_MACHINE, UNIT_GUARD}))
        return false;
    return Level != LVL_UNDERGROUND && u.group_id == -1 && u.ai_brain != brain_mode::BRAIN_MEDIC;
}

// A patient is another unit of the same side that is down (score 0 or less) or in the mercy
// status. The player, p1_id, the buddy and the unit itself are never patients. Units in a pose or
// a passing status are excluded, as are monkeys, dogs and blast deaths. Units already removed or
// lying as corpses, and those with group_id -2, are excluded too.
bool Is_Patient(int loop, const object& u, int p_id, const object& p) {
    if (p_id == loop || p_id == p1_buddy || p_id == p1_id || p.type != object_kind::UNT) return false;
    if (Any_Of(p.status, {STATUS_POSED, STATUS_FALLING, STATUS_ACCOMPLISHED, STATUS_RISING})) return false;
    if (p.sector == MONKEY || p.sector == DOG || p.grenaded == death_kind::DEATH_BLAST) return false;
    if (!(p.score <= 0 || p.status == STATUS_MERCY)) return false;
    if (p.status == STATUS_REMOVED || p.status == STATUS_CORPSE || p.group_id == -2) return false;
    return p.linked_sprite == u.linked_sprite;
}

// Can be sighted: an unposed unit, or a boss bag that is not standing, of the other side. It must
// not be falling, accomplished or rising, and must have grab_switch set and a score above 0.
bool Is_Sighted_Kind(const object& u, const object& c) {
    bool body = (c.type == object_kind::UNT && c.status != STATUS_POSED) ||
                (c.type == object_kind::BAG && c.sector == UNIT_BOSS && c.sector_action != ai_type::AI_STAND);
    if (!body || c.linked_sprite == u.linked_sprite) return false;
    if (c.status == STATUS_FALLING || c.status == STATUS_ACCOMPLISHED || c.status == STATUS_RISING) return false;
    return c.grab_switch && c.score > 0;
}

// These kinds skip the facing test below and see in every direction.
bool Sees_All_Round(const object& u) {
    return u.sector == DOG || u.sector == UNIT_SKELETON || u.sector == UNIT_DEAD_CHIEF;
}

// The shout of a unit alerted by a noise on this level; 0 none.
int Charge_Shout(const object& u) {
    using namespace message_id;
    // A monkey's or a dog's shout is chosen before the level is looked at.
    if (u.sector == MONKEY) return MSG_CHARGE_MONKEY;
    if (u.sector == DOG) return MSG_CHARGE_DOG;
    switch (Level) {
        case LVL_BUNKER_A: case LVL_BUNKER_B: case LVL_BUNKER_C: return MSG_CHARGE_BUNKER;
        case LVL_SUPPLIES: case LVL_BAY: return MSG_CHARGE;
        case LVL_TOWN: return MSG_CHARGE_TOWN;
        case LVL_CINEMA: case LVL_SCREENING: return MSG_CHARGE_CINEMA;
        case LVL_UNDERGROUND: return MSG_CHARGE_STATION;
        case LVL_HOUSE_TRAP: case LVL_HOUSE_TRAP1: case LVL_HOUSE_TRAP2: return 167;  // garbled shouts
        default: return 0;
    }
}

}  // namespace

// One scan does two jobs. A unit that can heal may turn medic on a nearby patient, and otherwise
// the nearest visible enemy becomes its fire target.
void AI_Check_For_Enemies(int loop) {
    object* up = Sprite_Or_Null(loop);
    if (!up) return;
    object& u = *up;
    float range = Sight_Range(u);
    const float ux = Box_Centre_X(u), uy = Box_Centre_Y(u);
    int best = -1;
    // Returning false ends the scan, returning true goes on to the next candidate.
    For_Candidates(loop, range > 0.4f ? range : 0.4f, [&](int c_id) {
        const object& c = sprite[c_id];
        const float cx = Box_Centre_X(c), cy = Box_Centre_Y(c);
        // To turn medic, the patient must be closer than 0.4, the line to it must be clear
        // (Shoot_Ray true means blocked, as below), and a path to it must be found.
        if (Can_Heal(u) && Is_Patient(loop, u, c_id, c) && Node_Distance1(ux, uy, cx, cy) < 0.4f &&
            !Shoot_Ray(-1, ux, uy, cx, cy, false, true) && Find_Path(loop, cx, cy)) {
            u.ai_brain = brain_mode::BRAIN_MEDIC;
            u.group_id = c_id;
        }
        // The scan stops here for a unit that was already a medic on entry and for one that has
        // just become one. An enemy found before that point is still targeted below.
        if (u.ai_brain == brain_mode::BRAIN_MEDIC) return false;  // it looks for enemies no more
        if (!Is_Sighted_Kind(u, c)) return true;
        const float d = Node_Distance1(ux, uy, cx, cy);
        if (!(d < range)) return true;
        // For units that do not see all round, Is_Guy_In_Sight must return a positive value for
        // the bearing to the candidate.
        if (!Sees_All_Round(u) && !(Is_Guy_In_Sight(u.angle, std::atan2(cy - uy, cx - ux)) > 0)) return true;
        if (Shoot_Ray(-1, ux, uy, cx, cy, false, true)) return true;
        best = c_id;
        // Shrinking the range to this distance makes later candidates count only if they are
        // nearer. With a range of 1.2 and enemies at 1.0 and 0.6, the one at 0.6 wins in either
        // order.
        range = d;
        return true;
    });
    if (best == -1) return;
    const object& t = sprite[best];
    const float tx = Box_Centre_X(t), ty = Box_Centre_Y(t);
    u.fire_target = best;
    Find_Path(loop, tx, ty);
    // While a player exists, a non-buddy unit that spots an enemy raises a noise of type 2 at the
    // enemy's position. Alert_Enemies reads that noise through noise_x and noise_y.
    if (Has_Player() && u.sector_action != ai_type::AI_BUDDY) {
        alert_enemies = true;
        noise_type = 2;
        noise_x = tx;
        noise_y = ty;
    }
}

// Two independent checks against the last noise. Within 1.6 the unit goes on guard, and within the
// walk radius it paths to the noise. The unit no_test is left out of both.
void Alert_Enemies(int no_test, int loop) {
    object* up = Sprite_Or_Null(loop);
    if (!up) return;
    object& u = *up;
    const int now = TimerNow();
    const float d = Node_Distance1(noise_x, noise_y, Box_Centre_X(u), Box_Centre_Y(u));
    const bool posed = u.status == STATUS_POSED;
    const bool medic = u.ai_brain == brain_mode::BRAIN_MEDIC;
    // The player's own sprite never counts as alive here, so it is never alerted or walked.
    const bool alive = u.score > 0 && loop != ply_id;

    if (loop != no_test && !medic && u.type == object_kind::UNT && !u.turn_off &&
        !(loop == p1_buddy && buddy_in_water) &&
        !Any_Of(u.status, {STATUS_FIRE, STATUS_THROW, STATUS_HIT, STATUS_FOOTSHOT, STATUS_KNOCKED_DOWN}) &&
        u.sector != UNIT_ARMOUR_TURRET && alive && d < 1.6f) {
        // Only about one unit in four (the low two bits of the roll are 0) switches to the alerted
        // brain and shouts. Shotgun, machine and guard kinds never do.
        if ((Game_Rand() & 3) == 0 && u.linked_sprite != 0 && !posed &&
            !Any_Of(u.sector, {UNIT_SHOTGUN, UNIT_MACHINE, UNIT_GUARD})) {
            u.ai_brain = brain_mode::BRAIN_ALERTED;
            int shout = Charge_Shout(u);
            if (shout) ai_calls.display_message(loop, shout);
        }
        // Guards call out on every alert, outside the one-in-four roll.
        if (u.sector == UNIT_GUARD) {
            bool lab = Level == LVL_GASLAB || Level == LVL_GASLAB1;
            Guard_Call(loop, lab ? message_id::MSG_CHARGE_DUNGEON : message_id::MSG_CHARGE_GUARD);
        }
        u.spotted = true;
        // Each alert within earshot pushes the end of the spotted state 12000 timer units ahead of
        // now.
        u.spotted_timer = now + 12000;
    }

    // The walk radius is 1.8 when screen_mode is nonzero and 1.6 otherwise. A posed unit walks
    // only from within 0.5, except on the two cinema levels.
    float walk = screen_mode != 0 ? 1.8f : 1.6f;
    if (posed && Level != LVL_CINEMA && Level != LVL_SCREENING) walk = 0.5f;
    // Units that are walking, firing, hit, rising or otherwise busy keep their current path
    // instead of being sent to the noise.
    if (loop != no_test && !medic && !u.bagging && u.type == object_kind::UNT && !u.turn_off && alive &&
        !u.emy_shooting &&
        !Any_Of(u.status, {STATUS_HIT, STATUS_FOOTSHOT, STATUS_MERCY, STATUS_RISING, STATUS_ALERT, STATUS_FIRE,
                           STATUS_KNIFE, STATUS_WALK}) &&
        d < walk)
        Find_Path(loop, noise_x, noise_y);
}

// These entry points have empty bodies; calling them changes nothing.
void Raise_Alarm() {}
void Group_Command() {}
void Reset_Build_Types(int) {}
void Move_AI_Formation(int, bool) {}
void Gunner_Command(int) {}
void AI_Command() {}
void Refresh_Pnts() {}
void Create_Defend_List() {}
