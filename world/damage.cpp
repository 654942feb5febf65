// Man_Shot, first half: the one place where a hit turns into lost health.
// The network report of the player's shots, the hit zone, the attacker's
// damage and the damage rules in their order; death, destruction, rewards
// and the hit reaction follow in death.cpp.
#include "world/state_scene.h"
#include "world/state_scripts.h"
#include "world/state_sound.h"
#include "world/combat_local.h"

using namespace unit_type;
using namespace unit_status;
using namespace bullet_kind;
using namespace attack_code;
using namespace hit_zone;

namespace {

// Rejects -1 before asking Is_Player_Sprite, so an absent attacker or victim never counts as a
// network player.
bool Is_Network_Slot(int id) { return id != -1 && Is_Player_Sprite(id); }

void Queue_Shot(int victim, int guy_status, int bullet_type) {
    // A plain sprite the other copies would read as a player is not sent.
    int field = combat_calls.net_victim_field(victim);
    if (field < 0) return;
    // Reports the hit as seen locally: the current targeted zone and PLY_FIREPOWER, tagged with a
    // uid from get_uid_range for shot messages.
    combat_calls.net_queue_shot(NET_PLAYER, field, guy_status, bullet_type, targeted, PLY_FIREPOWER,
                   combat_calls.get_uid_range(NET_PLAYER, net_msg::NET_MSG_SHOT));
}

// The damage of an attacker that is neither the local player nor a network
// player (and of fire, flames and gas without one).
int Attacker_Damage(const hit_context& hit, int& zone) {
    // Later rules override earlier ones, so the order matters. A rank 3 ordinary unit deals 2*3+6
    // = 12, a rank 3 machine gunner or guard 3*3 = 9, and a rank 2 chief (2*2+6)*1.5 = 15. A
    // shotgun bullet then replaces all of these with 12 or 25, and a hit on p1_buddy is halved
    // last.
    const object& v = sprite[hit.guy_shot];
    const object* a = Sprite_At(hit.guy_shooting);
    int damage = 0;
    if (a) {
        damage = 2 * a->rank + 6;
        if (a->sector == UNIT_MACHINE || a->sector == UNIT_GUARD) damage = 3 * a->rank;
        zone = TARGET_BODY;
        if (hit.guy_shooting == p1_buddy) {
            damage = buddy_rank + 6;
            // Critical level 1, 2 or 3 gives buddy_rank + 10, + 16 or + 24.
            if (st_buddy_critical >= 1) damage = buddy_rank + 10 + (st_buddy_critical >= 2 ? 6 : 0) + (st_buddy_critical >= 3 ? 8 : 0);
            static const int FOOT[4] = {-1, 20, 30, 45}, HEAD[4] = {-1, 15, 25, 35};
            // The roll passes on remainders 0..FOOT[level], so level 1 hits the foot on 21 of the
            // 100 possible remainders. Both rolls write the global targeted as well as zone, and
            // later steps read it.
            if (st_footshot >= 1 && st_footshot <= 3 && Combat_Rand() % 100 <= FOOT[st_footshot]) {
                targeted = zone = TARGET_FOOT;
                damage /= 2;
            }
            if (st_headshot >= 1 && st_headshot <= 3 && Combat_Rand() % 100 <= HEAD[st_headshot]) {
                targeted = zone = TARGET_HEAD;
                // A head roll after a foot roll replaces the halved damage, and any critical
                // bonus, with twice the plain rank damage.
                damage = (2 * buddy_rank + 6) * 2;
            }
            if (v.sector == UNIT_BOSS && Level == level_id::LVL_TANK_BOSS) damage = 2;
        }
        if (a->sector == CHIEF) damage = (int)(damage * 1.5f);
        // Shotgun units keep whatever zone targeted holds, including the foot or head that
        // Man_Shot set from the bullet type.
        if (a->sector == UNIT_SHOTGUN) zone = targeted;
        if (a->sector == UNIT_BOSS) damage = 4;
        if (a->sector == DOG || a->sector == BOX) damage = 15;
        if (hit.bullet_type == BULLET_SHOTGUN_FAR) damage = 12;
        if (hit.bullet_type == BULLET_SHOTGUN_NEAR) damage = 25;
        if (hit.guy_shot == p1_buddy) damage /= 2;
    }
    const bool player_like = hit.guy_shot == ply_id || hit.guy_shot == p2_id || hit.guy_shot == p3_id ||
                             hit.guy_shot == p4_id;
    // The fire, flame and gas rules come after every attacker rule and replace its result whatever
    // the attacker. Fire rounds at level 2 deal 2+4 = 6 to ordinary units, gas at level 3 deals 4,
    // and p1_buddy takes no gas damage.
    if (hit.bullet_type == BULLET_BURN)
        damage = hit.guy_shot == p1_buddy ? 2 : v.sector == UNIT_BOSS ? 1 : 4;
    if (hit.bullet_type == BULLET_FIRE_ROUND && st_fire_rounds >= 1 && st_fire_rounds <= 3)
        damage = player_like || hit.guy_shot == p1_buddy || v.sector == UNIT_BOSS ? 1 : 2 + 2 * st_fire_rounds;
    if (hit.bullet_type == BULLET_GAS && st_gas >= 1 && st_gas <= 3)
        damage = hit.guy_shot == p1_buddy ? 0 : player_like || v.sector == UNIT_BOSS ? 1 : 1 + st_gas;
    return damage;
}

// What a shot of a player (local or remote) does, kind by kind.
void Player_Shot(hit_context& hit, int F, bool dbl) {
    object& v = sprite[hit.guy_shot];
    const int div = hit.divisor;
    const int kind = v.sector;
    if (hit.guy_shooting == ply_id) sprite[ply_id].factor = 1.15f;
    hit.zone = targeted;
    if (kind == MONKEY || kind == DOG || kind == BOX || kind == UNIT_BARREL) hit.zone = TARGET_BODY;
    const int zone = hit.zone;
    const bool armoured = kind == UNIT_ARMOUR_HEAD || kind == UNIT_ARMOUR_FULL || kind == UNIT_ARMOUR_TURRET ||
                          kind == UNIT_ARMOUR_TANK || kind == UNIT_MORTAR || kind == SHIELD;
    auto ricochet = [&](int loss) {
        ric2_sfx = true;
        v.score -= loss;
    };
    // The general loss skips unpierced armour, the tank boss, a machine gunner's head and guards;
    // those get only the kind rules below. Pierced armour still gets its kind rule on top, except
    // the shield, whose rule applies only without piercing.
    const bool general = !(armoured && !has_armour_piercing) && !(kind == UNIT_BOSS && Level == level_id::LVL_TANK_BOSS) &&
                         !(kind == UNIT_MACHINE && zone == TARGET_HEAD) && kind != UNIT_GUARD;
    if (general) {
        // With F = 10, a foot hit takes 5, or 10 for a double shot; a divisor of 2 halves either.
        if (zone == TARGET_FOOT) v.score -= ((F / 2) * (dbl ? 2 : 1)) / div;
        else v.score -= (dbl ? 2 * F : F) / div;
        if (v.score < 0) v.score = 0;
    }
    const int one = (dbl ? 2 * F : F) / div;
    if (kind == UNIT_ARMOUR_HEAD) {
        if (zone == TARGET_HEAD || zone == TARGET_FOOT) v.score -= one;
        else ricochet(2);
    }
    if (kind == UNIT_MORTAR) {
        if (zone == TARGET_FOOT) ric2_sfx = true;
        else v.score -= one;
    }
    if (kind == SHIELD && !has_armour_piercing) {
        bool status_open = v.status == STATUS_FOOTSHOT || v.status == STATUS_MERCY || v.status == STATUS_HIT;
        // A far shotgun always lands on the foot, so for it only the shield bearer's hit,
        // foot-shot or mercy states open the guard; other shots also get through on a foot hit.
        bool open = hit.bullet_type == BULLET_SHOTGUN_FAR ? status_open : status_open || zone == TARGET_FOOT;
        if (open) {
            if (zone == TARGET_FOOT) v.score -= ((F / 2) / div) * (dbl ? 2 : 1);
            else if (zone == TARGET_HEAD) v.score -= ((dbl ? 4 : 2) * F) / div;
            else v.score -= one;
        } else {
            ricochet(1);
            // blocked suppresses the hit flash in Man_Shot and most of the reaction in
            // Hit_Reaction.
            hit.blocked = true;
        }
    }
    if (kind == UNIT_BOSS) {
        ric2_sfx = true;
        if (Level == level_id::LVL_TANK_BOSS) v.score -= 4;
    }
    if (kind == UNIT_GUARD || kind == UNIT_ARMOUR_FULL || kind == UNIT_ARMOUR_TANK) ricochet(1);
    if (kind == UNIT_ARMOUR_TURRET) ricochet(2);
    if (kind == UNIT_MACHINE && zone == TARGET_HEAD) ricochet(1);
}

int Blast_Loss(const hit_context& hit) {
    const object& v = sprite[hit.guy_shot];
    const bool player = hit.guy_shot == ply_id, buddy = hit.guy_shot == p1_buddy;
    // Casts before dividing: with stat_fire_defense 0.8, a grenade on the player with current_char
    // 0 costs (int)(0.8*20) = 16, or 8 with divisor 2.
    auto fire = [&](float times) { return (int)(stat_fire_defense * times) / hit.divisor; };
    switch (hit.bullet_type) {
        case BULLET_GRENADE:
            if (player) return fire(current_char != 0 ? 15.0f : 20.0f);
            return v.sector == UNIT_BOSS ? 50 : buddy ? 15 : 60;
        case BULLET_SHELL_OUTER: return buddy ? 10 : 20;
        case BULLET_SHELL_INNER: return fire(10.0f);
        case BULLET_BARREL: return player || buddy ? 15 : 100;
        default: return player ? fire(15.0f) : 15;
    }
}

}  // namespace

// Always returns 0.
int Man_Shot(int guy_status, int guy_shot, int guy_shooting, int bullet_type, int f_rate) {
    // Indices from a packet, an effect's owner or a script are checked here once.
    if (!Sprite_At(guy_shot) || (guy_shooting != -1 && !Sprite_At(guy_shooting))) return 0;
    const int now = Combat_Now();
    hit_context hit{guy_status, guy_shot, guy_shooting, bullet_type, f_rate};
    object& v = sprite[guy_shot];
    const bool local_player = ply_id != -1;

    if (dm_game != 0 && local_player && guy_shooting == ply_id) {
        // Runs before the bullet-type overrides below, so the report carries targeted as it stood
        // before them.
        Queue_Shot(guy_shot, guy_status, bullet_type);
        hud_target_health = guy_shot;
        hud_target_health_timer = now + 1500;
        // A victim in another network slot is marked remote; it skips most of the health changes
        // below and the death path in Man_Shot_Consequences.
        if (Is_Network_Slot(guy_shot)) hit.remote = true;
    }
    int F = PLY_FIREPOWER;
    if (dm_game != 0 && Is_Network_Slot(guy_shooting) && guy_shooting != ply_id) {
        targeted = player_targgeted;
        F = EMY_PLAYER_FIREPOWER;
    }
    if (bullet_type != BULLET_NORMAL) targeted = TARGET_BODY;
    if (bullet_type == BULLET_SHOTGUN_NEAR) targeted = TARGET_HEAD;
    if (bullet_type == BULLET_SHOTGUN_FAR) targeted = TARGET_FOOT;
    if (v.sector == UNIT_GUARD) targeted = TARGET_BODY;
    // Below 76 health the boss's divisor of 2 halves player shots, bites, knife hits and the
    // fire-defence-scaled blast losses.
    if (v.sector == UNIT_BOSS && v.score < 76) hit.divisor = 2;
    const bool dbl = (bullet_type == BULLET_SHOTGUN_NEAR || bullet_type == BULLET_SHOTGUN_FAR) &&
                     local_player && guy_shooting == ply_id && has_double_barrel && has_shotgun_equipped && double_shot;

    const bool by_player = local_player && (guy_shooting == ply_id || Is_Network_Slot(guy_shooting));
    int damage = 0;
    if (!(guy_shooting != -1 && by_player)) damage = Attacker_Damage(hit, hit.zone);

    const bool players_side = v.linked_sprite == player_type;
    const bool falling = v.status == STATUS_FALLING || v.status == STATUS_ACCOMPLISHED;
    // Blasts, knives, throws and bite-backs skip the gunfire rules and take their own lines below.
    if (!hit.remote && guy_status != SHOT_BLAST && guy_status != SHOT_BLAST_VEHICLE && guy_status != STATUS_KNIFE &&
        guy_status != STATUS_THROW && bullet_type != BULLET_BITE_BACK) {
        if (players_side && !falling) {
            int n = damage;
            if (guy_shot == ply_id) {
                // If PLY_DEFENSE were 20, a 12-point hit would cost the player 12-5 = 7, never
                // less than 1, and would set heal_timer 3 s ahead.
                n -= PLY_DEFENSE / 4;
                v.heal_timer = now + 3000;
            }
            if (n < 1) n = 1;
            v.score -= n;
            if (guy_shot == ply_id) player_health = v.score;
        }
        if ((guy_shooting == -1 || (!players_side && !Is_Network_Slot(guy_shooting))) && !falling) {
            int n = damage < 1 ? 1 : damage;
            if ((v.sector == UNIT_MACHINE || v.sector == UNIT_GUARD) && hit.zone == TARGET_HEAD) ric2_sfx = true;
            else v.score -= n;
        }
        if (guy_shooting != -1 && by_player) {
            Player_Shot(hit, F, dbl);
            const int k = v.sector;
            // A player's head shot costs another full shot on top of Player_Shot, except against
            // full armour, turrets, tanks, shields, machine gunners and guards.
            if (targeted == TARGET_HEAD && k != UNIT_ARMOUR_FULL && k != UNIT_ARMOUR_TURRET && k != UNIT_ARMOUR_TANK &&
                k != SHIELD && k != UNIT_MACHINE && k != UNIT_GUARD)
                v.score -= (dbl ? 2 * F : F) / hit.divisor;
        }
    }
    if (!hit.remote && bullet_type == BULLET_KILL) v.score = 0;
    if (!hit.remote && bullet_type == BULLET_BITE_BACK) v.score -= 50 / hit.divisor;
    if (guy_status == SHOT_BLAST && !hit.remote && !lock_player) v.score -= Blast_Loss(hit);
    // Unlike the other blast rule, this one also reaches remote victims, but not falling ones.
    if (guy_status == SHOT_BLAST_VEHICLE && !lock_player && !falling)
        v.score -= guy_shot == ply_id ? (int)(stat_fire_defense * 15.0f) / hit.divisor : 15;
    if (guy_status == STATUS_KNIFE && !hit.remote) {
        if (v.sector == UNIT_ARMOUR_TURRET || v.sector == UNIT_ARMOUR_TANK || v.sector == UNIT_BOSS) {
            ric2_sfx = true;
            v.score -= 1;
        } else {
            v.score -= 60 / hit.divisor;
        }
        if (v.sector == UNIT_MACHINE || v.sector == UNIT_GUARD || guy_shot == ply_id) v.score = 0;
    }
    if (v.score > 0 && !hit.blocked) {
        v.flash_target = true;
        v.flash_timer = now + 30;
        if (flash_on == guy_shot) {
            v.alpha = 1.0f;
            flash_on = -1;
        }
    }
    if (!hit.remote && v.score < 0) v.score = 0;
    // Passes on the victim with its final score, and the zone and blocked flag that the steps
    // above chose.
    Man_Shot_Consequences(hit);
    return 0;
}
