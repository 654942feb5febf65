// Scenery in the unit loop: light sources of the pass, birds and other
// ambient objects startled by the player, fire and gas against what stands
// in them, a placed unit's own texture after its pose, scrolling textures,
// used objects and supply crates coming back.
#include "ai/ai_local.h"
#include "ai/ai_calls.h"
#include "world/state_render.h"
#include "world/unit_rules.h"
#include "world/codes.h"
#include "world/state_sound.h"

namespace {

using namespace unit_type;
using namespace obj_kind;

// Weapon, health and grenade pickups; Scenery_Objects brings only these back with a turn-on
// message and leaves their selected flag alone.
bool Is_Supply(int kind) {
    return kind == OBJ_SHOTGUN || kind == OBJ_PISTOL || kind == OBJ_MACHINE || kind == OBJ_RIFLE ||
           kind == OBJ_HEALTH || kind == OBJ_GRENADE;
}

// How an ambient object reacts to the player: its row offset and play mode
// (-1: no animation change), its sound, and for how long.
struct reaction {
    // False for any object Reaction_Of does not list, which makes Scenery_Creatures skip it.
    bool reacts;
    bool bird;  // a bird that reacts and calms only while alive
    // row is added to the object's base_anim, and -1 leaves the animation as it is; state is the
    // play mode for that row.
    int row, state;
    // A flag that is set to true to ask for the sound; nullptr plays none.
    bool* sound;
    // How long the startled state lasts, in timer units.
    int ms;
};

// Two bird kinds of BAG pick their sound by level; OBJ seagulls change their row, mode and sound
// by their linked_sprite.
reaction Reaction_Of(const object& o) {
    using namespace level_id;
    reaction r{false, false, 0, anim_mode::ANIM_LOOP, nullptr, 1000};
    if (o.type == object_kind::BAG && o.sector == SEAGULL) {
        r = {true, true, 2, anim_mode::ANIM_LOOP, nullptr, 1000};
        r.sound = Any_Of(Level, {LVL_HIGHWAY, LVL_VILLAGE, LVL_ROADWAY, LVL_FARMS, LVL_TOWN, LVL_CASTLEROOF, LVL_MULTI3,
                            LVL_MULTI5})
                      ? &crow1_sfx
                      : &seagull_sfx;
    } else if (o.type == object_kind::BAG && o.sector == SEAGULL2) {
        r = {true, true, 2, anim_mode::ANIM_LOOP, nullptr, 5000};
        r.sound = Any_Of(Level, {LVL_HIGHWAY, LVL_VILLAGE, LVL_ROADWAY, LVL_FARMS, LVL_TOWN, LVL_CASTLEROOF})
                      ? &crow1_sfx
                      : &seagull2_sfx;
    } else if (o.type == object_kind::OBJ && (o.sector_action == OBJ_SEAGULL || o.sector_action == OBJ_SEAGULL2)) {
        using namespace linked_kind;
        const int k = o.linked_sprite;
        r = {true, false, 1, anim_mode::ANIM_LOOP, nullptr, 1000};
        // Drip and sniper play their startled row once rather than looping.
        if (k == LINKED_DRIP || k == LINKED_SNIPER) r.state = anim_mode::ANIM_ONCE;
        // A buoy keeps its animation and only makes its sound.
        if (k == LINKED_BUOY) r.row = -1;
        if (o.sector_action == OBJ_SEAGULL2) {
            r.sound = &seagull2_sfx;
            r.ms = 5000;
        } else {
            // Any other linked kind still startles, but silently.
            r.sound = k == LINKED_SEAGULL ? &seagull_sfx
                      : k == LINKED_DOG   ? &bark_sfx
                      : k == LINKED_BUOY  ? &buoy_sfx
                      : k == LINKED_DRIP  ? &drip_sfx
                      : k == LINKED_SNIPER ? &sniperply_sfx
                                           : nullptr;
        }
    }
    return r;
}

// The texture slot a unit of this kind goes back to after its pose; -1 keeps it.
int Own_Texture(int kind) {
    // For example, UNIT_SHOTGUN goes back to slot 33; unlisted kinds give -1, so Scenery_Pose_End
    // keeps their id.
    switch (kind) {
        case GUNNER: return 18;
        case SHIELD: return 26;
        case CHIEF: case MONKEY: return 20;
        case DOG: case BOX: return 25;
        case UNIT_MORTAR1: return 28;
        case SAILOR: case GRUNT: return 23;
        case UNIT_SHOTGUN: case UNIT_MACHINE: case UNIT_GUARD: return 33;
        default: return -1;
    }
}

}  // namespace

// Lamps and units firing before their all_timer join light_list; of these, only lit lamps and
// firing units whose box centre is under 2.5 from (-camX, -camY) are also drawn.
void Scenery_Lights(int u) {
    const object& o = sprite[u];
    const int now = TimerNow();
    if (o.type == object_kind::OBJ && o.sector_action == OBJ_LIGHT1 && o.linked_sprite == light_state::LIGHT_ON)
        no_lights_on += 1;
    const bool firing = o.type == object_kind::UNT && o.status == unit_status::STATUS_FIRE && o.all_timer > now;
    if (!Is_Lamp(o) && !firing) return;
    LIST_APPEND(light_list, light_count, u);
    if ((Is_Lit_Lamp(o) || firing) && Node_Distance1(Box_Centre_X(o), Box_Centre_Y(o), -camX, -camY) < 2.5f)
        LIST_APPEND(draw_light_list, draw_light_count, u);
}

// Works in two states: idle turns startled when its timer has passed and the player is within 1.2;
// startled goes back to idle when the timer passes again.
void Scenery_Creatures(int u) {
    object& o = sprite[u];
    const reaction r = Reaction_Of(o);
    if (!r.reacts) return;
    const int now = TimerNow();
    // A bird with score 0 or less never startles or calms, so it stays in whatever state it is in.
    const bool alive = !r.bird || o.score > 0;
    if (o.status != unit_status::STATUS_STARTLED) {
        if (alive && now > o.all_timer && Has_Player() && Is_Guy_In_Range(u, ply_id, 1.2f)) {
            if (r.row >= 0) Set_Sprite(u, o.base_anim + r.row, r.state, 0, true);
            if (r.sound) *r.sound = true;
            o.status = unit_status::STATUS_STARTLED;
            o.all_timer = now + r.ms;
        }
    } else if (alive && now > o.all_timer) {
        Set_Sprite(u, o.base_anim, anim_mode::ANIM_LOOP, 0, true);
        // The next reaction waits between 3000 and 14999 timer units.
        o.all_timer = now + 3000 + Game_Rand() % 12000;
        o.status = unit_status::STATUS_IDLE;
    }
}

void Scenery_Fire_And_Gas(int u, int f_rate) {
    const object& o = sprite[u];
    bool exposed = (o.type == object_kind::UNT && (o.score > 0 || o.status == unit_status::STATUS_DYING)) ||
                   ((o.type == object_kind::BAG || o.type == object_kind::DOR) && o.score > 0);
    // With ai_use_indexes set, only sprites that Fx_May_Reach allows are tested.
    if (exposed && (!ai_use_indexes || Fx_May_Reach(u))) ai_calls.test_sprite_to_fx(u, f_rate);
}

void Scenery_Pose_End(int u) {
    object& o = sprite[u];
    // An onDeath_action other than -1 marks a pending restore; clearing it below makes this run
    // once.
    if (o.type != object_kind::UNT || o.onDeath_action == -1 || o.status == unit_status::STATUS_POSED) return;
    // These kinds keep the flag and their texture.
    if (o.sector == UNIT_SHARK || o.sector == UNIT_MORTAR || o.sector == BOMBER) return;
    int id = Own_Texture(o.sector);
    if (id >= 0) o.id = id;
    o.onDeath_action = -1;
    if (o.id >= 0 && o.id < MAX_TEXTURES) o.fx_id = animation_fx[o.id];
}

void Scenery_Objects(int u, int f_rate) {
    object& o = sprite[u];
    const int now = TimerNow();
    // Per frame, u moves by f_rate*score/100000; with score 5000 and f_rate 2 that is 0.1. A
    // nonzero onCreate moves v the other way at twice the rate, here -0.2.
    if (o.type == object_kind::SCR || (o.type == frontend_kind::SCROLL && game_mode == game_mode_code::front)) {
        float k = o.score / 100000.0f;
        for (int c = 0; c < 4; ++c) {
            if (o.onCreate == 0) o.u[c] += f_rate * k;
            else o.v[c] -= 2 * f_rate * k;
        }
    }
    if (o.type != object_kind::OBJ) return;
    const int kind = o.sector_action;
    if (now > o.all_timer && o.selected && !Is_Supply(kind)) {
        o.selected = false;
        // Switches and OBJ_NONE keep their current animation.
        if (kind != OBJ_SWITCH && kind != OBJ_NONE) Set_Sprite(u, o.base_anim, anim_mode::ANIM_LOOP, 0, true);
    }
    // An all_timer of -1 means the supply never comes back.
    if (Is_Supply(kind) && o.mouseover && o.all_timer != -1 && now > o.all_timer) {
        o.mouseover = false;
        ai_calls.ping_this(net_msg::NET_MSG_TURN_ON, u, -1, -1.0f, -1.0f);
    }
}
