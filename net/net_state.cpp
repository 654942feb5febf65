#include <cstring>

#include "net/net_local.h"

int dm_game = 0;
int packetSendPause = 0;
int go_ahead = 0;
int grace_period_time = 4000;
int others1_status = 0, others2_status = 0, others3_status = 0, others4_status = 0;
bool p1_active = false, p2_active = false, p3_active = false, p4_active = false;
int temp_client1_ping_time = 0, temp_client2_ping_time = 0, temp_client3_ping_time = 0,
    temp_client4_ping_time = 0;
net_address client[4];
net_address saZero;
int NET_PLAYER = 1;

bool CNetwork::IsSAEqual(const net_address& a, const net_address& b) {
    return std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0;
}

void DeleteClient(int slot) {
    if (slot < 0 || slot > 3) return;
    client[slot] = saZero;
}
