// Network play: the socket layer, the packet reader and writer, the peer
// table and the per-player state of a network game. Outside a network game
// (dm_game 0) every service here does nothing. The socket layer, the reader,
// the writer, Ping_This and Quit_From_Multiplayer are placeholders until
// network play is built: they do nothing yet.
#pragma once

#include <cstdint>

// ---- Role and peers -------------------------------------------------------------
extern int dm_game;     // 0 single player, 1 host, 2 client
extern bool lan_game;   // the network flag of the unit loop; nothing sets it
extern int NET_PLAYER;  // this copy's player number 1..4 (1 outside a network game)
extern int go_ahead;    // non-zero once hosting or joining has started

// A 16-byte socket address, as the peer table stores it.
struct net_address {
    uint8_t bytes[16];
};
// Peer addresses, slots 0..3: on the host slot 0 is the broadcast address and
// 1..3 the clients; on a client slot 0 is the host. saZero is all zero.
extern net_address client[4];
extern net_address saZero;
// Clears peer slot 0..3 (other values are ignored).
void DeleteClient(int slot);

namespace CNetwork {
// Starts the socket layer (UDP) for port; Shutdown closes both sockets.
void Initialise(int port);
void Shutdown();
// The two addresses are equal byte for byte.
bool IsSAEqual(const net_address& a, const net_address& b);
}  // namespace CNetwork

// ---- Packets and events ---------------------------------------------------------
// With no buffer receives one waiting datagram, if any, without blocking, and
// applies its messages to the game (the host relays them to the other clients).
void mainNetworkReadLoop(const char* buffer, int length, const net_address& address);
// Sends one packet of this copy's queued events to peer address sock; a client
// without a host address yet sends nothing; bSendToAllClients sends the
// in-game packet to every joined client.
void MainNetworkReadAndWriteLoop(const net_address& sock, int player_number, bool bSendToAllClients);
extern int packetSendPause;
// Queues an outgoing event while dm_game is not 0: -123 this copy's status,
// -124 a sound of kind ping_value at the world point (x, y), -125 sprite
// ping_value switched on, -126 sprite ping_value taken (ping_value1: its
// respawn class).
void Ping_This(int ping_type, int ping_value, int ping_value1, float x, float y);
// Vehicle crushings (vehicle, victim) for the peers; the count returns to 0
// once it passes 39.
constexpr int PING_SQUASHES = 40;
extern int ping_squasher[PING_SQUASHES], ping_squashed[PING_SQUASHES];
extern int ping_squash_count;
void Ping_Squash(int vehicle, int victim);
// Leaves the network game once its leave message has gone out (the network
// menu is requested with next_scene).
void Quit_From_Multiplayer();

// ---- Queues the combat code fills --------------------------------------------------
// The next event id of player 1..4 for event kind type (net_event); 0 otherwise.
int GetUIDRange(int player, int type);
// Outgoing shots (sent as PING_SHOT); the count returns to 0 once it passes 49.
constexpr int PING_SHOTS = 50;
extern int ping_guy_shooting[PING_SHOTS], ping_guy_shot[PING_SHOTS], ping_guy_status[PING_SHOTS];
extern int ping_bullet_type[PING_SHOTS], ping_targetted[PING_SHOTS], ping_firepower[PING_SHOTS];
extern int ping_shot_id[PING_SHOTS];
extern int ping_shot_count;
// Map cells (column, row) whose tile changed (a shot, a step into glass, a
// mine); the count returns to 0 once it passes 99.
constexpr int PING_TILES = 100;
extern int ping_tile_changeX[PING_TILES], ping_tile_changeY[PING_TILES];
extern int ping_tile_count;
void Ping_Tile_Change(int column, int row);
// A remote shot's hit zone and damage, set by the reader before it applies the shot.
extern int player_targgeted, EMY_PLAYER_FIREPOWER;
extern int client_p1_kills;  // on a client: the host player's kills
// The victim field of a shot: a sprite index 0..749 as it is, network
// player n (1..4) as NET_VICTIM_PLAYER_BASE + n, so the two never overlap.
constexpr int NET_VICTIM_PLAYER_BASE = 1000;
inline int Net_Victim_Field(int sprite_index, int player_number) {
    return player_number >= 1 && player_number <= 4 ? NET_VICTIM_PLAYER_BASE + player_number : sprite_index;
}
// Player number 1..4 of a victim field, 0 when it names no player.
inline int Net_Victim_Player(int field) {
    int n = field - NET_VICTIM_PLAYER_BASE;
    return n >= 1 && n <= 4 ? n : 0;
}

// ---- The four players -----------------------------------------------------------
// Each player of a network game (1..4) has a status, an active flag, a kill
// count, the arrival time of his last heartbeat and the position his own copy
// drew him at. The accessors below give player n's of each; n outside 1..4
// gives a scratch value that reads 0 (false) and forgets what is written.
extern int others1_status, others2_status, others3_status, others4_status;  // 4: ready
extern bool p1_active, p2_active, p3_active, p4_active;
extern int p1_kills, p2_kills, p3_kills, p4_kills;
// Time the last heartbeat of each player arrived (ms on the clock).
extern int client1_ping_time, client2_ping_time, client3_ping_time, client4_ping_time;
// Silence of each player (ms since that heartbeat), measured by the main tick.
extern int temp_client1_ping_time, temp_client2_ping_time, temp_client3_ping_time,
    temp_client4_ping_time;
// Where each player's own copy last drew him; remote players are drawn there.
extern float p1_display_x, p1_display_y, p2_display_x, p2_display_y;
extern float p3_display_x, p3_display_y, p4_display_x, p4_display_y;
int& Player_Status(int n);
bool& Player_Active(int n);
int& Player_Kills(int n);
int& Player_Ping_Time(int n);
int& Player_Ping_Age(int n);
float& Player_Display_X(int n);
float& Player_Display_Y(int n);
// A player whose status is 2 or 4 and who stays silent longer than this (ms)
// is dropped.
extern int grace_period_time;

extern int my_kills;       // the local player's kills
extern int no_game_kills;  // kill limit of the match

// ---- Scene change ---------------------------------------------------------------
// Per-scene network event state back to its start (de-duplication tables).
void Reset_Net_Scene();
