// Target choice and shot timers: a computer unit picks the enemy it shoots
// at, turns to it and fires once it faces it; how long a shooting, knifing,
// throwing, flinching or weapon-up status lasts and when the unit may shoot
// again, by status and kind.
#include <cmath>

#include "world/unit_rules.h"
#include "ai/ai_local.h"
#include "world/state_net.h"
#include "world/state_sound.h"

namespace {

using namespace unit_type;
using namespace unit_status;

// Reach of a shooter by kind, before its mode and side are counted.
float Kind_Range(int kind) {
    // Shooter_Range adds the modes and side to these base reaches.
    switch (kind) {
        case UNIT_SKELETON: case UNIT_SHARK: return 0.1f;
        case DUCK: case UNIT_MORTAR: case UNIT_MACHINE: case UNIT_GUARD: return 0.6f;
        case UNIT_DEAD_CHIEF: return 0.4f;
        case BOMBER: return 1.2f;
        case UNIT_MORTAR1: return 0.9f;
        case CHIEF: return 0.52f;
        case GRUNT: return 0.55f;
        case MONKEY: case BOX: return 0.15f;
        case DOG: return 0.18f;
        default: return 0.5f;  // UNIT_SHOTGUN and SAILOR too
    }
}

float Shooter_Range(int loop, const object& s) {
    float range = Kind_Range(s.sector);
    // A buddy's 1.3 replaces the kind's reach. A unit of the player's side adds 0.15: a friendly
    // chief has 0.67.
    if (s.sector_action == ai_type::AI_BUDDY) range = 1.3f;
    else if (s.linked_sprite == player_type) range += 0.15f;
    bool ready = s.status == STATUS_ALERT || s.status == STATUS_IDLE || s.score < Calculate_TotalScore(loop);
    // The return-fire bonus needs a ready, spotted, on-screen unit that is not the buddy, monkey
    // or dog. It makes that friendly chief reach 1.67.
    if (s.return_fire && s.sector != MONKEY && s.sector != DOG && ready && s.spotted && s.on_screen && loop != p1_buddy)
        range += 1.0f;
    return range;
}

bool Targetable(const object& s, const object& c) {
    if (!((c.type == object_kind::UNT && c.status != STATUS_POSED) ||
          (c.type == object_kind::BAG && c.sector == UNIT_BOSS)))
        return false;
    if (c.linked_sprite == s.linked_sprite || c.score <= 0 || c.turn_off) return false;
    if (c.status == STATUS_FALLING || c.status == STATUS_ACCOMPLISHED || c.status == STATUS_RISING ||
        c.status == STATUS_KNOCKED_DOWN)
        return false;
    // A unit in the mercy status can be targeted only by a shooter that is standing still.
    return c.status != STATUS_MERCY || !s.moving;
}

// Equal when both angles map to the same direction code, so the shot can go before the turn is
// exact.
bool Same_Direction(const object& s) { return Convert_Angle_To_Dir(s.angle) == Convert_Angle_To_Dir(s.tar_angle); }

// Chooses the target of shooter loop; -1 none.
int Choose_Target(int loop, const object& s) {
    // Shrinking the range to each accepted distance leaves the nearest valid candidate in best.
    float range = Shooter_Range(loop, s);
    const float sx = Box_Centre_X(s), sy = Box_Centre_Y(s);
    const bool friendly = s.linked_sprite == player_type;
    // In a LAN game, units not on the player's side never pick a target.
    if (!friendly && lan_game) return -1;
    // An enemy with a target considers that one only.
    const int only = friendly ? -1 : s.fire_target;
    int best = -1;
    For_Candidates(loop, range, [&](int c_id) {
        if (only != -1 && c_id != only) return true;
        const object& c = sprite[c_id];
        if (!Targetable(s, c)) return true;
        const float cx = Box_Centre_X(c), cy = Box_Centre_Y(c);
        const float d = Node_Distance1(sx, sy, cx, cy);
        if (!(d < range)) return true;
        if (!Is_Guy_In_Sight(s.angle, std::atan2(cy - sy, cx - sx))) return true;
        // In the dungeon, walls block only candidates 0.15 or more away.
        if (in_dungeon && !(d < 0.15f) && Shoot_Ray(-1, sx, sy, cx, cy, false, true)) return true;
        best = c_id;
        range = d;
        // A friendly unit ends the scan on finding its current fire target, keeping it even if a
        // nearer one would come later.
        return !(friendly && c_id == s.fire_target);
    });
    return best;
}

}  // namespace

// Choose_Target picks the target, and the unit turns towards it. It fires only when its direction
// matches its heading; until then it returns with turning set and tries again on a later pass.
void Shoot_Test(int loop, int f_rate) {
    object* sp = Sprite_Or_Null(loop);
    if (!sp || !Has_Player()) return;
    object& s = *sp;
    const int t = Choose_Target(loop, s);
    s.turning = false;
    if (t == -1) return;
    const object& target = sprite[t];
    const float px = Box_Centre_X(target), py = Box_Centre_Y(target);
    const int now = TimerNow();
    // Tanks take the branch below. It fires only while no bomb is pending and records the shell's
    // target and a bomb time 1000 ahead.
    if (s.sector != UNIT_TANK) {
        s.turning = true;
        Set_Heading(loop, px, py, false);
        if (!Same_Direction(s)) return;
        if (s.sector == UNIT_MORTAR1) {
            // The round falls on the player, whoever the target was.
            const object& p = sprite[ply_id];
            New_FX(p.x + p.width / 2, p.y + p.height / 2, p.w, p.z, 11, anim_mode::ANIM_LOOP, p.width, p.height,
                   p.box_width, p.box_height, 2, fx_type::FX_EFFECT, 0.01f, 0, 0, fx_state::FX_STATE_MORTAR, ply_id, 2,
                   0, 0);
            whistle_sfx = true;
            s.anim_state = anim_mode::ANIM_STOP;
            s.update = true;
            s.status = STATUS_FIRE;
            Rank_Timer(loop, STATUS_FIRE);
            splash_sfx = true;
            s.emy_shooting = true;
        } else {
            TestSpriteToShoot(loop, Box_Centre_X(s), Box_Centre_Y(s), px, py, s.sector == UNIT_SHOTGUN, t, f_rate);
        }
        s.turning = false;
    } else if (!s.bombs_away) {
        s.turning = true;
        Set_Heading(loop, px, py, false);
        if (!Same_Direction(s)) return;
        s.turning = false;
        s.bomb_timer = now + 1000;
        s.status = STATUS_FIRE;
        s.anim_state = anim_mode::ANIM_STOP;
        s.update = true;
        Rank_Timer(loop, STATUS_FIRE);
        s.shell_x = px;
        s.shell_y = py;
        s.bombs_away = true;
        tank_sfx = true;
        s.emy_shooting = true;
    }
}

// The status and kind decide the status time (all_timer) and the time of the next shot
// (reload_timer), both from now. A non-player gunner firing gets 320 and 1000. The kind switch
// below can override the player's and the buddy's earlier values, and the buddy rules come after
// it.
void Rank_Timer(int index, int status) {
    object* up = Sprite_Or_Null(index);
    if (!up) return;
    object& u = *up;
    const int now = TimerNow();
    const bool player = ply_id != -1 && index == ply_id;
    const bool buddy = p1_buddy != -1 && index == p1_buddy;
    const int kind = u.sector;
    // Each matching rule in turn; a later one overrides an earlier one.
    auto set = [&](int all, int reload) {
        u.all_timer = now + all;
        u.reload_timer = now + reload;
    };
    auto set_all = [&](int all) { u.all_timer = now + all; };
    // The buddy's skill shortens his shot and weapon-up times; badly hurt he hurries.
    const int skill = (st_buddy_stat1 > 0) + (st_buddy_stat1 > 1) + (st_buddy_stat1 > 2);
    // Integer division of the buddy vitality, applied to any unit but read only in the buddy
    // rules.
    const bool wounded = u.score <= BUDDY_VITALITY / 4;

    if (status == STATUS_FIRE) {
        if (kind == BOMBER || kind == UNIT_MORTAR) set(320, 2000);
        if (!player) {
            if (kind == GUNNER) set(320, 1000);
            if (kind == UNIT_MORTAR1) set(3100, 2000);
            if (kind == UNIT_SHOTGUN) set(320, 2000);
            if (kind == DUCK) set(220, 1000);
        }
        if (player) set(250, GUN_FIRERATE);
    }
    if ((status == STATUS_KNIFE || status == STATUS_THROW) && player) set(200, 250);
    if (status == STATUS_THROW && !player) set(100, 500);
    if (status == STATUS_FIRE) {
        switch (kind) {
            case CHIEF: case SAILOR: case GRUNT: case SHIELD: case MOUNTED: case UNIT_SNIPER: case UNIT_SKELETON:
            case MONKEY: case BOX: case DOG:
                set(320, 1000);
                break;
            case UNIT_MACHINE: case UNIT_GUARD: set(110, 50); break;
            case UNIT_SHARK: set(200, 1000); break;
            case UNIT_DEAD_CHIEF:
                // Adding to the old value means each shot extends the last timer by 170.
                u.all_timer += 170;  // from its last timer, not from now
                u.reload_timer = now + 1000;
                break;
            default: break;
        }
    }
    if (status == STATUS_HIT) {
        set_all(player ? 200 : 250);
        if (!player && kind == SHIELD) set_all(500);
    }
    if (status == STATUS_FOOTSHOT) {
        if (!player) set_all(Level == level_id::LVL_TANK_BOSS ? 1000 : 2750);
        else set_all(1000);
    }
    // A wounded buddy reloads after 250. At skill 2 the reload is 750 − 150 = 600.
    if (status == STATUS_FIRE && buddy) set(320, wounded ? 250 : 750 - 75 * skill);
    if (status == STATUS_ALERT && !player) {
        int all = 1000;
        if (kind == UNIT_SHOTGUN || kind == BOMBER) all = 2000;
        if (kind == UNIT_MORTAR1) all = 4000;
        if (u.sector_action == ai_type::AI_BUDDY) all = 750;
        if (kind == UNIT_MACHINE || kind == UNIT_GUARD) all = 25;
        // A wounded buddy stays in weapon-up 500. A buddy in the buddy mode at skill 3 gets 750 −
        // 225 = 525.
        if (buddy) all = wounded ? 500 : all - 75 * skill;
        set_all(all);
    }
    if (status == STATUS_ALERT && player) set_all(1500);
}
