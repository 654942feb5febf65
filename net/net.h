// Network play.
#pragma once

#include <cstdint>

// A 16-byte socket address, as the peer table stores it.
struct net_address {
    uint8_t bytes[16];
};

extern int dm_game;  // 0 single player, 1 host, 2 client
extern int packetSendPause;
extern int go_ahead;
extern int grace_period_time;
extern int others1_status, others2_status, others3_status, others4_status;
extern bool p1_active, p2_active, p3_active, p4_active;
extern int temp_client1_ping_time, temp_client2_ping_time, temp_client3_ping_time,
    temp_client4_ping_time;
extern net_address client[4];
extern net_address saZero;
extern int NET_PLAYER;

namespace CNetwork {
void Initialise(int port);
void Shutdown();
bool IsSAEqual(const net_address& a, const net_address& b);
}  // namespace CNetwork

void mainNetworkReadLoop(const char* buffer, int length, const net_address& address);
void MainNetworkReadAndWriteLoop(const net_address& sock, int player_number, bool bSendToAllClients);
void Ping_This(int ping_type, int ping_value, int ping_value1, float x, float y);
void DeleteClient(int slot);

// ---- Used by the scene road ------------------------------------------------------
extern int my_kills, no_game_kills;
// Per-scene network event state back to its start (de-duplication tables).
void Reset_Net_Scene();

// ---- Used by the main tick ----------------------------------------------------------
extern int p1_kills, p2_kills, p3_kills, p4_kills;
// Time the last heartbeat of each player arrived.
extern int client1_ping_time, client2_ping_time, client3_ping_time, client4_ping_time;
void Quit_From_Multiplayer();
// ---- Read by the frame drawing: where each player's own copy drew him ----
extern float p1_display_x, p1_display_y, p2_display_x, p2_display_y;
extern float p3_display_x, p3_display_y, p4_display_x, p4_display_y;
constexpr int PING_SHOT_UIDS = 50, PING_SHOT_SUIDS = 200, PING_RESPAWN_SUIDS = 10, PING_SFX_SUIDS = 200;
extern int ping_shot_uid[PING_SHOT_UIDS], ping_shot_suid[PING_SHOT_SUIDS];
extern int ping_respawn_suid[PING_RESPAWN_SUIDS], ping_sfx_suid[PING_SFX_SUIDS];
extern int ping_tile_count;
