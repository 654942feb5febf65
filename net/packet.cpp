// The LAN packet's layout: message lengths, and what every field may hold.
// A packet is an array of little-endian 32-bit floats: the message count,
// then messages of a negative kind and fixed fields.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "net/net_local.h"
#include "scene/scene.h"

namespace {

struct msg_layout {
    int kind;
    int length;  // values, the kind included
};

using namespace net_msg;
constexpr msg_layout layouts[] = {
    {NET_MSG_SERVER_ID, 2}, {NET_MSG_JOIN, 1},     {NET_MSG_ASSIGN_SLOT, 2}, {NET_MSG_SENDER, 2},
    {NET_MSG_PLAYER_STATE, 14}, {NET_MSG_RESPAWN, 2}, {NET_MSG_PING_TIMES, 4}, {NET_MSG_KILLS, 5},
    {NET_MSG_SHOT, 8},      {NET_MSG_TILE, 3},     {NET_MSG_TURN_ON, 2},     {NET_MSG_TURN_OFF, 3},
    {NET_MSG_TORCH, 3},     {NET_MSG_MAP, 2},      {NET_MSG_TIME, 2},        {NET_MSG_RADAR, 2},
    {NET_MSG_KILL_LIMIT, 2}, {NET_MSG_QUIT, 1},    {NET_MSG_ORDER, 2},       {NET_MSG_STATUS, 2},
    {NET_MSG_FILLER, 1},    {NET_MSG_MOTION, 7},   {NET_MSG_POSITION, 8},    {NET_MSG_SOUND, 5},
    {NET_MSG_END, 1},
};

constexpr int Lowest_Kind() {
    int lo = layouts[0].kind;
    for (const msg_layout& m : layouts) lo = m.kind < lo ? m.kind : lo;
    return lo;
}
constexpr int Highest_Kind() {
    int hi = layouts[0].kind;
    for (const msg_layout& m : layouts) hi = m.kind > hi ? m.kind : hi;
    return hi;
}
constexpr int LOWEST_KIND = Lowest_Kind(), HIGHEST_KIND = Highest_Kind();

struct length_index {
    int length[HIGHEST_KIND - LOWEST_KIND + 1];  // 0 where no kind is
};
constexpr length_index Index_Lengths() {
    length_index t{};
    for (const msg_layout& m : layouts) t.length[m.kind - LOWEST_KIND] = m.length;
    return t;
}
constexpr length_index lengths_by_kind = Index_Lengths();

// A whole number a field of kind int may carry: finite and inside int.
bool Int_Value(float v, int* out) {
    if (!(v > -2147483648.0f && v < 2147483648.0f)) return false;  // also NaN and infinities
    *out = (int)v;
    return true;
}

}  // namespace

int Net_Msg_Length(float kind) {
    // Every message of every packet asks this: an index by kind, not a search.
    if (!(kind >= LOWEST_KIND && kind <= HIGHEST_KIND)) return 0;  // also NaN
    const int k = (int)kind;
    if ((float)k != kind) return 0;
    return lengths_by_kind.length[k - LOWEST_KIND];
}

float Net_Value_From_Bytes(const unsigned char* b) {
    uint32_t u = (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

void Net_Value_To_Bytes(float f, unsigned char* b) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    b[0] = (unsigned char)u;
    b[1] = (unsigned char)(u >> 8);
    b[2] = (unsigned char)(u >> 16);
    b[3] = (unsigned char)(u >> 24);
}

bool Parse_Packet(const float* values, int count, parsed_packet* out) {
    out->messages = 0;
    if (count < 1) return false;
    int declared;
    if (!Int_Value(values[0], &declared) || declared < 1 || declared > NET_MAX_VALUES - 1) return false;
    int pos = 1;
    for (int m = 0; m < declared; ++m) {
        if (pos >= count) return false;
        int length = Net_Msg_Length(values[pos]);
        if (length == 0 || length > count - pos) return false;
        out->kind[m] = (int)values[pos];
        out->at[m] = pos;
        out->messages = m + 1;
        pos += length;
    }
    return pos == count;  // nothing may trail the last message
}

namespace {

// Per field of each kind: 'i' an int in lo..hi, 'f' a finite float.
struct field_rule {
    char type;
    int lo, hi;
};
constexpr field_rule ANY_INT = {'i', -2147483647, 2147483647};
constexpr field_rule FLOAT = {'f', 0, 0};
constexpr field_rule FLAG = {'i', -2147483647, 2147483647};  // any whole number; non-zero is true
constexpr field_rule Range(int lo, int hi) { return {'i', lo, hi}; }

constexpr int MAX_EVENT_ID = 4 * 100 - 1;
constexpr int MAX_KILLS = 1000000;   // far beyond any kill limit; the host sums three
constexpr int MAX_PING_MS = 1 << 30;
constexpr int MAX_CODE = 1000;       // attack codes and bullet kinds

bool Fields_Valid(const float* f, std::initializer_list<field_rule> rules) {
    int k = 0;
    for (const field_rule& r : rules) {
        float v = f[k++];
        if (r.type == 'f') {
            if (!std::isfinite(v)) return false;
            continue;
        }
        int i;
        if (!Int_Value(v, &i) || i < r.lo || i > r.hi) return false;
    }
    return true;
}

}  // namespace

bool Message_Fields_Valid(int kind, const float* f) {
    using namespace net_msg;
    const field_rule SPRITE = Range(0, MAX_SPRITES - 1);
    const field_rule STATUS_VALUE = Range(0, 7);
    const field_rule OPTION = Range(0, 5);
    switch (kind) {
        case NET_MSG_SERVER_ID: return Fields_Valid(f, {Range(0, 999998)});
        case NET_MSG_JOIN: return true;
        case NET_MSG_ASSIGN_SLOT: return Fields_Valid(f, {Range(1, 3)});
        case NET_MSG_SENDER: return Fields_Valid(f, {Range(0, MAX_PLAYERS)});
        case NET_MSG_PLAYER_STATE:
            // ply_id, status, score, anim, turn_off, fx_id, id, moving, cur,
            // frame, anim, anim_state, grenaded
            return Fields_Valid(f, {ANY_INT, ANY_INT, ANY_INT, Range(0, MAX_ANIMS - 1), FLAG,
                                    Range(0, MAX_LAYOUTS - 1), Range(0, MAX_TEXTURES - 1), FLAG,
                                    Range(0, MAX_ANIM_FRAMES - 1), Range(0, MAX_CELLS - 1),
                                    Range(0, MAX_ANIMS - 1), Range(anim_mode::ANIM_STOP, anim_mode::ANIM_ONCE_HOLD),
                                    ANY_INT});
        case NET_MSG_RESPAWN: return Fields_Valid(f, {Range(0, MAX_EVENT_ID)});
        case NET_MSG_PING_TIMES:
            return Fields_Valid(f, {Range(0, MAX_PING_MS), Range(0, MAX_PING_MS), Range(0, MAX_PING_MS)});
        case NET_MSG_KILLS:
            return Fields_Valid(f, {Range(0, MAX_KILLS), Range(0, MAX_KILLS), Range(0, MAX_KILLS), Range(0, MAX_KILLS)});
        case NET_MSG_SHOT:
            // shooter, victim, attack code, bullet kind, hit zone, firepower, id
            return Fields_Valid(f, {Range(0, MAX_PLAYERS), SPRITE, Range(-1, MAX_CODE), Range(-1, MAX_CODE),
                                    Range(hit_zone::TARGET_HEAD, hit_zone::TARGET_FOOT), Range(0, MAX_KILLS),
                                    Range(0, MAX_EVENT_ID)});
        case NET_MSG_TILE: return Fields_Valid(f, {Range(0, MAP_MAX_SIDE - 1), Range(0, MAP_MAX_SIDE - 1)});
        case NET_MSG_TURN_ON: return Fields_Valid(f, {SPRITE});
        case NET_MSG_TURN_OFF: return Fields_Valid(f, {SPRITE, Range(0, 5)});
        case NET_MSG_TORCH: return Fields_Valid(f, {SPRITE, FLAG});
        case NET_MSG_MAP: return Fields_Valid(f, {Range(mp_map::MAP_MULTI1, mp_map::MAP_MULTI6)});
        case NET_MSG_TIME:
        case NET_MSG_RADAR:
        case NET_MSG_KILL_LIMIT: return Fields_Valid(f, {OPTION});
        case NET_MSG_QUIT: return true;
        case NET_MSG_ORDER: return Fields_Valid(f, {Range(net_order::NET_ORDER_LOBBY, net_order::NET_ORDER_GAME_OVER)});
        case NET_MSG_STATUS: return Fields_Valid(f, {STATUS_VALUE});
        case NET_MSG_FILLER: return true;
        case NET_MSG_MOTION: return Fields_Valid(f, {FLOAT, FLOAT, FLOAT, FLOAT, FLOAT, FLOAT});
        case NET_MSG_POSITION: return Fields_Valid(f, {FLOAT, FLOAT, FLOAT, FLOAT, FLOAT, FLOAT, FLOAT});
        case NET_MSG_SOUND:
            return Fields_Valid(f, {Range(net_sound::NET_SOUND_PISTOL, net_sound::NET_SOUND_GRENADE), FLOAT, FLOAT,
                                    Range(0, MAX_EVENT_ID)});
        case NET_MSG_END: return true;
        default: return false;
    }
}
