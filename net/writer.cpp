// The packet writer: one packet of this copy's state and of the events its
// peer has not acknowledged, in the fixed message order.
#include <cstring>
#include <initializer_list>

#include "world/state_game.h"
#include "net/net_local.h"
#include "platform/platform.h"
#include "world/state_render.h"
#include "scene/scene.h"

namespace {

// Only walk mode counts as play: events, player state, kills, motion and sounds go out only then.
bool In_Play() { return game_mode == game_mode_code::walk; }

// Appends messages to a value buffer; a message that would not fit is left
// out whole and reported once.
struct packet_builder {
    // The caller's buffer; capacity counts floats, not bytes.
    float* values;
    int capacity;
    int used = 1;  // value 0 is the message count
    int messages = 0;
    bool overflowed = false;

    // Checks the length Net_Msg_Length gives for the kind before writing anything, so Int and Raw
    // after a true Begin write unchecked; that length must cover every field the caller appends.
    // After one overflow smaller messages can still fit, but the box appears once per packet.
    bool Begin(int kind) {
        int length = Net_Msg_Length((float)kind);
        if (used + length > capacity) {
            if (!overflowed)
                Platform_Message_Box("Data index out of range!", "### Network buffer error! ###", MB_OK, IDOK);
            overflowed = true;
            return false;
        }
        values[used++] = (float)kind;
        ++messages;
        return true;
    }
    void Int(int v) { values[used++] = (float)v; }
    void Raw(float v) { values[used++] = v; }
    // A message that does not fit loses all its fields, never just some.
    void Message(int kind, std::initializer_list<int> fields) {
        if (!Begin(kind)) return;
        for (int v : fields) Int(v);
    }
};

// The entries of queue q that peer still needs, oldest first.
template <class Write>
void Each_Entry(int q, int peer, Write write) {
    // Queue_Window gives a half-open range of positions, first included and end excluded;
    // Queue_Index turns each into an array index, so an empty range writes nothing.
    long long first, end;
    Queue_Window(q, peer, &first, &end);
    for (long long t = first; t < end; ++t) write(Queue_Index(q, t));
}

}  // namespace

int Build_Packet(float* values, int capacity, const packet_target& target) {
    using namespace net_msg;
    // Queues are brought up to date before any window is read.
    Sync_Queues();
    // The whole capacity is zeroed, not just the part written.
    std::memset(values, 0, sizeof(float) * (size_t)capacity);
    packet_builder b{values, capacity};
    bool host = dm_game == net_role::NET_HOST;
    bool play = In_Play();
    bool me = Valid_Sprite(ply_id);
    int peer = target.peer;

    if (host) b.Message(NET_MSG_SERVER_ID, {uniqueServerID});
    if (dm_game == net_role::NET_CLIENT && bClientReceivedBroadcast) b.Message(NET_MSG_JOIN, {});
    // A slot of 0 is never assigned.
    if (host && target.player_number != 0) b.Message(NET_MSG_ASSIGN_SLOT, {target.player_number});
    b.Message(NET_MSG_SENDER, {NET_PLAYER});
    if (play && me) {
        const object& o = sprite[ply_id];
        b.Message(NET_MSG_PLAYER_STATE, {ply_id, o.status, o.score, o.anim, o.turn_off ? 1 : 0, o.fx_id, o.id,
                                         o.moving ? 1 : 0, o.cur, o.frame, o.anim, o.anim_state, o.grenaded});
    }
    // One respawn message per pending entry; the entry index is not used.
    if (play) Each_Entry(Q_RESPAWN, peer, [&](int) { b.Message(NET_MSG_RESPAWN, {ping_respawn_uid}); });
    if (host) b.Message(NET_MSG_PING_TIMES, {temp_client2_ping_time, temp_client3_ping_time, temp_client4_ping_time});
    // The host reports p1_kills, a client client_p1_kills, in the same first field.
    if (play) b.Message(NET_MSG_KILLS, {host ? p1_kills : client_p1_kills, p2_kills, p3_kills, p4_kills});
    if (play) {
        Each_Entry(Q_SHOTS, peer, [&](int i) {
            b.Message(NET_MSG_SHOT, {ping_guy_shooting[i], ping_guy_shot[i], ping_guy_status[i], ping_bullet_type[i],
                                     ping_targetted[i], ping_firepower[i], ping_shot_uid[i]});
        });
        Each_Entry(Q_TILES, peer, [&](int i) { b.Message(NET_MSG_TILE, {ping_tile_changeX[i], ping_tile_changeY[i]}); });
        Each_Entry(Q_TURN_ONS, peer, [&](int i) { b.Message(NET_MSG_TURN_ON, {ping_turn_on[i]}); });
        Each_Entry(Q_TURN_OFFS, peer,
                   [&](int i) { b.Message(NET_MSG_TURN_OFF, {ping_turn_off[i], ping_turn_off_time[i]}); });
        Each_Entry(Q_TORCHES, peer,
                   [&](int i) { b.Message(NET_MSG_TORCH, {ping_torch_id[i], ping_torch_status[i]}); });
    }
    // Lobby choices go out only from a host outside play: the kill limit in every packet, the
    // others only while their change flags are set.
    if (host && !play) {
        if (ping_map_change) b.Message(NET_MSG_MAP, {map_selected});
        if (ping_time_change) b.Message(NET_MSG_TIME, {fe_time_selected});
        if (ping_radar_change) b.Message(NET_MSG_RADAR, {fe_radar_selected});
        b.Message(NET_MSG_KILL_LIMIT, {fe_kills_selected});
    }
    if (ping_quit) b.Message(NET_MSG_QUIT, {});
    if (host && ping_this_order != 0) b.Message(NET_MSG_ORDER, {ping_this_order});
    b.Message(NET_MSG_STATUS, {ping_my_status});
    b.Message(NET_MSG_FILLER, {});
    if (play && me) {
        const object& o = sprite[ply_id];
        // Motion and position are written as raw floats, not rounded through Int; each block is
        // skipped whole if it does not fit.
        if (b.Begin(NET_MSG_MOTION))
            for (float v : {o.mov_x, o.mov_y, o.end_x, o.end_y, o.depth, o.alpha}) b.Raw(v);
        if (b.Begin(NET_MSG_POSITION))
            for (float v : {o.x, o.y, o.angle, o.w, o.z, ply_display_x, ply_display_y}) b.Raw(v);
    }
    if (play) {
        Each_Entry(Q_SOUNDS, peer, [&](int i) {
            // A sound that does not fit is skipped, and later ones still try.
            if (!b.Begin(NET_MSG_SOUND)) return;
            b.Int(ping_SFX[i]);
            b.Raw(ping_SFX_x[i]);
            b.Raw(ping_SFX_y[i]);
            b.Int(ping_SFX_uid[i]);
        });
    }
    b.Message(NET_MSG_END, {});
    // The count is written last, once every message has been accepted or refused.
    values[0] = (float)b.messages;
    // The number of floats used, count slot included; the packet is four bytes per value.
    return b.used;
}

namespace {

void Send_Values(const float* values, int count, const net_address& to) {
    unsigned char bytes[NET_MAX_BYTES];
    // Four bytes per value, so count must not exceed NET_MAX_BYTES / 4.
    for (int k = 0; k < count; ++k) Net_Value_To_Bytes(values[k], bytes + 4 * k);
    const char* data = reinterpret_cast<const char*>(bytes);
    // A server sends to the given address; a client ignores it and sends to its remote address.
    if (CNetwork::IsInitServer() == 1) CNetwork::ServerSend(data, 4 * count, to);
    else CNetwork::ClientSend(data, 4 * count);
}

void Write_To(const net_address& to, const packet_target& target) {
    float values[NET_MAX_VALUES];
    int count = Build_Packet(values, NET_MAX_VALUES, target);
    Send_Values(values, count, to);
    // Change flags are cleared only after a send in play to a peer whose ping_packet_received flag
    // is set, so lobby changes keep repeating until then.
    if (ping_packet_received[target.peer] && In_Play()) ping_map_change = ping_time_change = ping_radar_change = false;
    // Acknowledge_Peer runs after the send, once per packet built.
    Acknowledge_Peer(target.peer);
}

}  // namespace

void mainNetworkWriteLoop(const net_address& sock, int player_number, bool bSendToAllClients) {
    if (dm_game == net_role::NET_HOST) {
        // Each client slot 1..3 with a set address gets its own packet, with peer and player
        // number both j.
        if (bSendToAllClients && player_number != 0) {
            // One packet per joined client, each with its own slot and events.
            for (int j = 1; j < 4; ++j)
                if (!CNetwork::IsSAEqual(client[j], saZero)) Write_To(client[j], {j, j});
            return;
        }
        // A player number outside 0..NET_PEERS-1 is sent as slot 0, which carries no slot
        // assignment.
        int slot = player_number >= 0 && player_number < NET_PEERS ? player_number : 0;
        Write_To(sock, {slot, slot});
    } else {
        // A client always writes as peer 0 with no slot.
        Write_To(sock, {0, 0});
    }
}
