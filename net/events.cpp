// Network events: the id counters, the queueing call, and how a remote
// event is carried out here through the same gameplay calls local play uses.
#include <cmath>
#include <initializer_list>

#include "net/net_local.h"
#include "world/measure.h"
#include "world/state_player.h"
#include "scene/scene.h"
#include "world/state_sound.h"

// net_calls starts as the real gameplay calls; every remote event below reaches gameplay only
// through this table, so replacing it changes what a remote event does here.
net_gameplay net_calls = net_wired;

// Puts the real calls back after the table has been replaced, for example by a recorder.
void Restore_Net_Gameplay() { net_calls = net_wired; }

// ---- Event ids ------------------------------------------------------------------------

namespace {

// Per-player pointers to the shot id counters, player n at index n-1; Uid_Counter picks among this
// table and the two below.
int* const shot_ids[MAX_PLAYERS] = {&ping_shot_suid_client1, &ping_shot_suid_client2, &ping_shot_suid_client3,
                                    &ping_shot_suid_client4};
int* const respawn_ids[MAX_PLAYERS] = {&ping_respawn_suid_client1, &ping_respawn_suid_client2,
                                       &ping_respawn_suid_client3, &ping_respawn_suid_client4};
int* const sound_ids[MAX_PLAYERS] = {&ping_sfx_suid_client1, &ping_sfx_suid_client2, &ping_sfx_suid_client3,
                                     &ping_sfx_suid_client4};

// Null for a player outside 1..MAX_PLAYERS or a kind other than shot, respawn or sound, so callers
// can tell an unknown pair from a counter.
int* Uid_Counter(int player, int type) {
    if (player < 1 || player > MAX_PLAYERS) return nullptr;
    switch (type) {
        case net_msg::NET_MSG_SHOT: return shot_ids[player - 1];
        case net_msg::NET_MSG_RESPAWN: return respawn_ids[player - 1];
        case net_msg::NET_MSG_SOUND: return sound_ids[player - 1];
        default: return nullptr;
    }
}

}  // namespace

// Increments first, then wraps. For player 2 (base 100), a counter at 199 becomes 200, which is
// past base + 99, so it is set to 100 and 100 is returned. A counter below its base is also set to
// the base. After a reset the first id is base + 1, for example 1 for player 1.
int GetUIDRange(int player, int type) {
    int* c = Uid_Counter(player, type);
    if (!c) return 0;
    int base = Uid_Base(player);
    if (++*c > base + 99 || *c < base) *c = base;
    return *c;
}

// Sets all twelve counters to their player's base; Uid_Counter never returns null here because
// every n and type is in range. Player 3's next id is then 201.
void Reset_Uid_Counters() {
    for (int n = 1; n <= MAX_PLAYERS; ++n)
        for (int type : {net_msg::NET_MSG_SHOT, net_msg::NET_MSG_RESPAWN, net_msg::NET_MSG_SOUND})
            *Uid_Counter(n, type) = Uid_Base(n);
}

// ---- Queueing ----------------------------------------------------------------------------

void Update_My_Status();

// Single-player play drops every event. Kinds other than the four listed are ignored, and
// ping_value1 is used only by turn-off.
void Ping_This(int ping_type, int ping_value, int ping_value1, float x, float y) {
    if (dm_game == net_role::NET_SINGLE) return;
    switch (ping_type) {
        case net_msg::NET_MSG_STATUS: Update_My_Status(); break;
        case net_msg::NET_MSG_SOUND: Net_Queue_Sound(ping_value, x, y); break;
        case net_msg::NET_MSG_TURN_ON: Net_Queue_Turn_On(ping_value); break;
        case net_msg::NET_MSG_TURN_OFF: Net_Queue_Turn_Off(ping_value, ping_value1); break;
        default: break;
    }
}

// ---- Victims and shooters --------------------------------------------------------------------

int Net_Victim_Field(int sprite_index) {
    // A nonzero player number is sent as is. Otherwise sprite 3 gives -1 and sprite 17 gives 17.
    int n = Player_Of_Sprite(sprite_index);
    if (n != 0) return n;
    // A plain sprite 1..4 would read as a player on the other side.
    if (sprite_index >= 1 && sprite_index <= MAX_PLAYERS) return -1;
    return sprite_index;
}

int Net_Field_Sprite(int field) {
    // Fields 1..MAX_PLAYERS are player numbers mapped through Player_Id; any other field, 0 and
    // negatives included, is taken as a sprite index. Either way the result is -1 unless
    // Valid_Sprite accepts it.
    int id = field >= 1 && field <= MAX_PLAYERS ? Player_Id(field) : field;
    return Valid_Sprite(id) ? id : -1;
}

// ---- Sound pan and volume -------------------------------------------------------------------

namespace {

float Centre_X(const object& o) { return o.x + o.width / 2; }
float Centre_Y(const object& o) { return o.y + o.height / 2; }

// The source's position: sprite index's centre, or (x, y) for index -1.
bool Source_Point(int index, float x, float y, float* sx, float* sy) {
    if (index == -1) {
        *sx = x;
        *sy = y;
    } else if (Valid_Sprite(index)) {
        *sx = Centre_X(sprite[index]);
        *sy = Centre_Y(sprite[index]);
    } else {
        return false;
    }
    // Non-finite coordinates (NaN or infinity) also fail, so pan and volume fall back to their
    // neutral values.
    return std::isfinite(*sx) && std::isfinite(*sy);
}

}  // namespace

// Uses only the horizontal offset d, the listener's centre x minus the source x. With the source
// at 2.0 and the listener centre at 3.5, d = 1.5, which gives 0.5. With no own sprite or no source
// the pan is 0.
float GetSFXPan(int index, float x, float y) {
    float sx, sy;
    if (!Valid_Sprite(ply_id) || !Source_Point(index, x, y, &sx, &sy)) return 0.0f;
    float d = Centre_X(sprite[ply_id]) - sx;
    if (d >= 1.8f) return 1.0f;
    if (d >= 1.0f) return 0.5f;
    if (d <= -1.8f) return -1.0f;
    if (d <= -1.0f) return -0.5f;
    return 0.0f;
}

// Steps on the Node_Distance1 distance between the listener's centre and the source: 1.2 gives 2
// and 0.4 gives 1. With no own sprite or no source the result is 1.
int GetSFXFactor(int index, float x, float y) {
    float sx, sy;
    if (!Valid_Sprite(ply_id) || !Source_Point(index, x, y, &sx, &sy)) return 1;
    const object& me = sprite[ply_id];
    float distance = Node_Distance1(Centre_X(me), Centre_Y(me), sx, sy);
    if (distance >= 1.8f) return 4;
    if (distance >= 1.0f) return 2;
    return 1;
}

// ---- Remote events --------------------------------------------------------------------------

void Change_Tile(int row_x, int row_y) {
    // A Cell_Index result outside the tile array is rejected before tiles is touched.
    int cell = Cell_Index(row_x, row_y);
    if (cell < 0 || cell >= MAP_TILES) return;
    int& t = tiles[cell];
    // A mine steps to the next tile id and triggers bomb_run at world coordinates: column and row
    // times 0.1, less the map start. Column 12, row 5 with a map start of 0 gives (1.2, 0.5).
    if (t == tile_id::TILE_MINE || t == tile_id::TILE_MINE2) {
        t += 1;  // spent
        net_calls.bomb_run(row_x * 0.1f - map_startX, row_y * 0.1f - map_startY, -1, 1);
    }
    // Tested on the value after the mine step; each glass tile id listed steps to the next id.
    if (t == tile_id::TILE_BOTTLE || t == tile_id::TILE_BOTTLE2 || t == tile_id::TILE_PANE ||
        t == tile_id::TILE_PANE2)
        t += 1;  // broken
}

// Only type 0 is handled. An invalid shooter sprite or a non-finite target does nothing, and the
// third argument is unused.
void Network_FX(int type, int value, int, float x, float y, int index) {
    if (type != 0 || !Valid_Sprite(index) || !std::isfinite(x) || !std::isfinite(y)) return;
    const object& s = sprite[index];
    float cx = Centre_X(s), cy = Centre_Y(s);
    // Adds a light point at the shooter's centre only while the points array has room; its score
    // field holds an expiry 250 past TimerNow.
    if (no_points >= 0 && no_points < MAX_POINTS) {
        a_point light{};
        light.x = cx;
        light.y = cy;
        light.c1 = point_type::LIGHT_PNT;
        light.score = TimerNow() + 250;  // expiry
        light.c4 = 0;
        points[no_points++] = light;
    }
    using namespace fx_state;
    using namespace fx_type;
    // A muzzle effect is linked to the shooter, then the impact goes at the target offset by
    // (-0.07, -0.06). A water cell gets one effect and sets water_sfx; any other cell gets two. A
    // target with no world cell (cell < 0) gets only the muzzle.
    if (value == -1) {
        net_calls.new_fx(cx, cy, s.w, s.z, 36, 2, s.width, s.height, s.box_width, s.box_height, 0, FX_EFFECT, 1.0f,
                         0, 0, FX_STATE_MUZZLE, index, 8, 0, 0);
        int cell = World_Cell_At(x, y);
        if (cell < 0) return;
        if (Is_Water_Cell(cell)) {
            net_calls.new_fx(x - 0.07f, y - 0.06f, s.w, s.z, 39, 1, 0.15f, 0.2f, 0.15f, 0.2f, 2, FX_EFFECT, 1.0f, 0,
                             0, FX_STATE_PLAIN, -1, 2, 0, 0);
            water_sfx = true;
        } else {
            net_calls.new_fx(x - 0.07f, y - 0.06f, s.w, s.z, 12, 1, 0.15f, 0.2f, 0.15f, 0.2f, 2, FX_EFFECT, 1.0f, 0,
                             0, FX_STATE_PLAIN, -1, 2, 0, 0);
            net_calls.new_fx(x - 0.07f, y - 0.06f, s.w, s.z, 27, 2, 0.15f, 0.2f, 0.15f, 0.2f, 2, FX_EFFECT, 0.8f, 0,
                             0, FX_STATE_PUFF, -1, 2, 0, 0);
        }
    } else if (value == 6) {
        // Value 6 uses a different muzzle animation plus two shotgun dust effects at the target;
        // any other value adds only the light.
        net_calls.new_fx(cx, cy, s.w, s.z, 76, 2, s.width, s.height, s.box_width, s.box_height, 0, FX_EFFECT, 1.0f,
                         0, 0, FX_STATE_MUZZLE, index, 8, 0, 0);
        net_calls.create_dust_effect(x, y, true);
        net_calls.create_dust_effect(x, y, true);
    }
}

void Apply_Remote_Shot(int shooter_field, int victim_field, int attack, int bullet, int zone, int firepower) {
    // A missing shooter is passed on as -1; a missing victim, or one whose score is not above 0,
    // drops the shot. Zone and firepower go into globals first, so man_shot can read them, and
    // they are set even when the shot is dropped.
    int victim = Net_Field_Sprite(victim_field);
    int shooter = Net_Field_Sprite(shooter_field);
    player_targgeted = zone;
    EMY_PLAYER_FIREPOWER = firepower;
    if (victim != -1 && sprite[victim].score > 0) net_calls.man_shot(attack, victim, shooter, bullet, 1);
}

namespace {

// Pointers to one sound's flag, pan and volume globals, so that Play_From sets all three together.
struct positional_sound {
    bool* trigger;
    float* pan;
    int* factor;
};

// Raises the flag and takes pan and factor from the same source: sprite index, or the point (x, y)
// when index is -1.
void Play_From(const positional_sound& s, int index, float x, float y) {
    *s.trigger = true;
    *s.pan = GetSFXPan(index, x, y);
    *s.factor = GetSFXFactor(index, x, y);
}

}  // namespace

void Apply_Remote_Sound(int kind, float x, float y, int sender_sprite) {
    using namespace net_sound;
    const positional_sound death{&death_sfx, &death_sfx_pan, &death_sfx_factor};
    const positional_sound shotgun{&shotgun_sfx, &shotgun_sfx_pan, &shotgun_sfx_factor};
    const positional_sound rifle{&sniperply_sfx, &sniperply_sfx_pan, &sniperply_sfx_factor};
    const positional_sound machine{&mount_sfx, &mount_sfx_pan, &mount_sfx_factor};
    const positional_sound chop{&chop_sfx, &chop_sfx_pan, &chop_sfx_factor};
    const positional_sound ricochet{&ric2_sfx, &ric2_sfx_pan, &ric2_sfx_factor};
    const positional_sound glass{&glass_sfx, &glass_sfx_pan, &glass_sfx_factor};
    // A sender that is no valid sprite becomes -1. The gun, knife and grenade kinds then do
    // nothing, while ricochet and glass use the point (x, y) and need no sender.
    int S = Valid_Sprite(sender_sprite) ? sender_sprite : -1;
    switch (kind) {
        case NET_SOUND_PISTOL:
        case NET_SOUND_SHOTGUN:
        case NET_SOUND_RIFLE:
        case NET_SOUND_MACHINE_GUN: {
            if (S == -1) return;
            const positional_sound& s = kind == NET_SOUND_PISTOL    ? death
                                        : kind == NET_SOUND_SHOTGUN ? shotgun
                                        : kind == NET_SOUND_RIFLE   ? rifle
                                                                    : machine;
            // The gun sound is placed at the sender sprite (the -1, -1 point is unused because the
            // index is not -1). The shooter's effects then aim at (x, y): value 6 for a shotgun,
            // -1 otherwise.
            Play_From(s, S, -1, -1);
            Network_FX(0, kind == NET_SOUND_SHOTGUN ? 6 : -1, -1, x, y, S);
            break;
        }
        case NET_SOUND_KNIFE:
            if (S != -1) Play_From(chop, S, -1, -1);
            break;
        // These three only raise their flags; no pan or volume is set.
        case NET_SOUND_WOUND: wound_sfx = true; break;
        case NET_SOUND_GARGLE: gargle_sfx = true; break;
        case NET_SOUND_SPLATTER: splatted_sfx = true; break;
        case NET_SOUND_RICOCHET: Play_From(ricochet, -1, x, y); break;
        case NET_SOUND_GLASS: Play_From(glass, -1, x, y); break;
        case NET_SOUND_GRENADE: {
            if (S == -1) return;
            const object& o = sprite[S];
            using namespace fx_state;
            // Two effects at (x, y), sized from the sender and linked to it, in the grenade and
            // grenade-shadow states. chop_sfx is then raised without pan or factor.
            net_calls.new_fx(x, y, o.w, o.z, 0, 2, o.box_width, o.box_height, o.width, o.height, 0,
                             fx_type::FX_EFFECT, 1.0f, -1, 2, FX_STATE_GRENADE, S, 27, 0, 0);
            net_calls.new_fx(x, y, o.w, o.z, 37, 2, o.box_width, o.box_height, o.width, o.height, 0,
                             fx_type::FX_EFFECT, 1.0f, -1, 2, FX_STATE_GRENADE_SHADOW, S, 8, 0, 0);
            chop_sfx = true;
            break;
        }
        default: break;
    }
}

// ---- Lobby figures --------------------------------------------------------------------------

int Kill_Limit_Of_Option(int option) {
    // Option 3 gives 25; option 6 or -1 gives -1.
    static const int limits[6] = {5, 10, 15, 25, 50, 100};
    return option >= 0 && option < 6 ? limits[option] : -1;
}
