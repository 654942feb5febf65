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

int my_kills = 0, no_game_kills = 0;
int p1_kills = 0, p2_kills = 0, p3_kills = 0, p4_kills = 0;
int client1_ping_time = 0, client2_ping_time = 0, client3_ping_time = 0, client4_ping_time = 0;
float p1_display_x = 0, p1_display_y = 0, p2_display_x = 0, p2_display_y = 0;
float p3_display_x = 0, p3_display_y = 0, p4_display_x = 0, p4_display_y = 0;
int ping_shot_uid[PING_SHOT_UIDS], ping_shot_suid[PING_SHOT_SUIDS];
int ping_respawn_suid[PING_RESPAWN_SUIDS], ping_sfx_suid[PING_SFX_SUIDS];
int ping_tile_count = 0;
int ping_guy_shooting[PING_SHOTS], ping_guy_shot[PING_SHOTS], ping_guy_status[PING_SHOTS];
int ping_bullet_type[PING_SHOTS], ping_targetted[PING_SHOTS], ping_firepower[PING_SHOTS];
int ping_shot_id[PING_SHOTS];
int ping_shot_count = 0;
int ping_tile_changeX[PING_TILES], ping_tile_changeY[PING_TILES];
int player_targgeted = 1, EMY_PLAYER_FIREPOWER = 0;
int client_p1_kills = 0;

int ping_squasher[PING_SQUASHES], ping_squashed[PING_SQUASHES];
int ping_squash_count = 0;
bool lan_game = false;

// One entry of a pair of rings: the oldest entries are overwritten.
static void Ring_Append(int* first, int* second, int& count, int capacity, int a, int b) {
    if (count < 0 || count >= capacity) count = 0;
    first[count] = a;
    second[count] = b;
    if (++count >= capacity) count = 0;
}

void Ping_Tile_Change(int column, int row) {
    Ring_Append(ping_tile_changeX, ping_tile_changeY, ping_tile_count, PING_TILES, column, row);
}
void Ping_Squash(int vehicle, int victim) {
    Ring_Append(ping_squasher, ping_squashed, ping_squash_count, PING_SQUASHES, vehicle, victim);
}
