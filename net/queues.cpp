// The outgoing event queues and their acknowledgement by each peer.
//
// Gameplay appends at a queue's count and lets it restart at 0 past the last
// entry. Here each queue also keeps a running total of what was appended
// (read off the count's movement before every packet), and each peer slot
// the total it has acknowledged: a packet to a peer carries what that peer
// has not acknowledged, and a packet read from one peer never releases
// another peer's events. When the count wraps, the oldest entries are
// overwritten; the newest always go out.
#include "net/net_local.h"

namespace {

int respawn_count = 0;        // write position of the one-entry respawn queue
int respawn_uid_counted = -1; // the respawn already counted, -1 none

net_queue_state Queue(int capacity, int limit, int* count) {
    net_queue_state q{};
    q.capacity = capacity;
    q.limit = limit < capacity ? limit : capacity;
    q.count = count;
    return q;
}

bool Peer_Exists(int p) {
    if (dm_game == net_role::NET_CLIENT) return p == 0;
    return p >= 1 && p < NET_PEERS && !CNetwork::IsSAEqual(client[p], saZero);
}

}  // namespace

// Events with ids are limited to the window the receiver tells repeats by.
net_queue_state net_queues[Q_COUNT] = {
    Queue(PING_SHOTS, NET_ID_WINDOW, &ping_shot_count),
    Queue(PING_TILES, PING_TILES, &ping_tile_count),
    Queue(PING_TURNS, PING_TURNS, &ping_turn_on_count),
    Queue(PING_TURNS, PING_TURNS, &ping_turn_off_count),
    Queue(PING_TORCHES, PING_TORCHES, &ping_torch_count),
    Queue(PING_SOUNDS, NET_ID_WINDOW, &ping_SFX_count),
    Queue(1, 1, &respawn_count),
};

// Counts what was appended since the last look by the count's movement.
static void Sync_Queue(int q) {
    net_queue_state& s = net_queues[q];
    int c = *s.count % s.capacity;
    if (c < 0) c += s.capacity;
    s.total += (c - s.seen_count + s.capacity) % s.capacity;
    s.seen_count = c;
}

void Sync_Queues() {
    // The respawn flag is a one-entry queue: a new id (or the flag raised
    // again) is one more entry.
    if (ping_respawn && ping_respawn_uid != respawn_uid_counted) {
        respawn_uid_counted = ping_respawn_uid;
        respawn_count = 0;
        net_queues[Q_RESPAWN].total += 1;
        net_queues[Q_RESPAWN].seen_count = 0;
    }
    for (int q = 0; q < Q_RESPAWN; ++q) Sync_Queue(q);
}

void Queue_Window(int q, int peer, long long* first, long long* end) {
    const net_queue_state& s = net_queues[q];
    long long from = peer >= 0 && peer < NET_PEERS ? s.acked[peer] : s.total;
    if (from < s.total - s.limit) from = s.total - s.limit;
    if (from > s.total) from = s.total;
    *first = from;
    *end = s.total;
}

void Acknowledge_Peer(int peer) {
    if (peer < 0 || peer >= NET_PEERS || !ping_packet_received[peer]) return;
    ping_packet_received[peer] = false;
    for (net_queue_state& s : net_queues) s.acked[peer] = s.total;
    // The respawn is done once every peer there is has it.
    bool everyone = true;
    for (int p = 0; p < NET_PEERS; ++p)
        if (Peer_Exists(p) && net_queues[Q_RESPAWN].acked[p] < net_queues[Q_RESPAWN].total) everyone = false;
    if (everyone) {
        ping_respawn = false;
        respawn_uid_counted = -1;
    }
}

void Forget_Peer(int peer) {
    if (peer < 0 || peer >= NET_PEERS) return;
    ping_packet_received[peer] = false;
    for (net_queue_state& s : net_queues) s.acked[peer] = s.total;
}

void Empty_Queue(int q) {
    net_queue_state& s = net_queues[q];
    *s.count = 0;
    s.seen_count = 0;
    for (long long& a : s.acked) a = s.total;
    if (q == Q_RESPAWN) {
        ping_respawn = false;
        respawn_uid_counted = -1;
    }
}

void Reset_Queues() {
    for (net_queue_state& s : net_queues) {
        *s.count = 0;
        s.seen_count = 0;
        s.total = 0;
        for (long long& a : s.acked) a = 0;
    }
    for (bool& r : ping_packet_received) r = false;
    ping_respawn = false;
    ping_respawn_uid = -1;
    respawn_uid_counted = -1;
}

// Appends here are counted one by one, so a burst longer than the queue
// still leaves its newest entries to be sent.
static int Write_Position(int q) {
    Sync_Queue(q);
    return net_queues[q].seen_count;
}

static void Append(int q) {
    int& c = *net_queues[q].count;
    c = net_queues[q].seen_count + 1;
    if (c > net_queues[q].capacity - 1) c = 0;
    Sync_Queue(q);
}

void Net_Queue_Shot(int shooter, int victim, int attack, int bullet, int zone, int firepower, int uid) {
    if (dm_game == net_role::NET_SINGLE) return;
    int i = Write_Position(Q_SHOTS);
    ping_guy_shooting[i] = shooter;
    ping_guy_shot[i] = victim;
    ping_guy_status[i] = attack;
    ping_bullet_type[i] = bullet;
    ping_targetted[i] = zone;
    ping_firepower[i] = firepower;
    ping_shot_uid[i] = uid;
    Append(Q_SHOTS);
}

void Net_Queue_Tile(int column, int row) {
    if (dm_game == net_role::NET_SINGLE) return;
    int i = Write_Position(Q_TILES);
    ping_tile_changeX[i] = column;
    ping_tile_changeY[i] = row;
    Append(Q_TILES);
}

void Net_Queue_Torch(int sprite_index, int on) {
    if (dm_game == net_role::NET_SINGLE) return;
    int i = Write_Position(Q_TORCHES);
    ping_torch_id[i] = sprite_index;
    ping_torch_status[i] = on ? 1 : 0;
    Append(Q_TORCHES);
}

void Net_Queue_Sound(int kind, float x, float y) {
    int i = Write_Position(Q_SOUNDS);
    ping_SFX[i] = kind;
    ping_SFX_x[i] = x;
    ping_SFX_y[i] = y;
    ping_SFX_uid[i] = GetUIDRange(NET_PLAYER, net_msg::NET_MSG_SOUND);
    Append(Q_SOUNDS);
}

void Net_Queue_Turn_On(int sprite_index) {
    int i = Write_Position(Q_TURN_ONS);
    ping_turn_on[i] = sprite_index;
    Append(Q_TURN_ONS);
}

void Net_Queue_Turn_Off(int sprite_index, int supply) {
    int i = Write_Position(Q_TURN_OFFS);
    ping_turn_off[i] = sprite_index;
    ping_turn_off_time[i] = supply;
    Append(Q_TURN_OFFS);
}
