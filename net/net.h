// Network play: the socket wrapper, the peer table, the packet reader and
// writer, the per-player state of a network game and the event queues that
// gameplay fills. Outside a network game (dm_game 0) the queueing calls do
// nothing; only this folder touches the socket.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// ---- Role and peers -------------------------------------------------------------
extern int dm_game;     // net_role: 0 single player, 1 host, 2 client
extern int NET_PLAYER;  // this copy's player number 1..4 (1 outside a network game, 0 while joining)
extern int go_ahead;    // net_traffic: packets go out while it is not 0
extern bool lan_game;   // the network flag of the unit loop; nothing sets it

// A 16-byte socket address, as the peer table stores it; all zero is empty.
using net_address = socket_address;
// Peer addresses, slots 0..3: on the host slot 0 is the discovery target and
// 1..3 the clients (slot j is player j+1); on a client slot 0 is the host.
extern net_address client[4];
extern net_address saZero;
extern int clientnum;                   // host: clients joined; client: 1 once the host is found
extern int uniqueClientServerID;        // client: id of the adopted host, -1 none
extern bool bClientReceivedBroadcast;   // client: a host is adopted

// ---- Settings ---------------------------------------------------------------------
// Where the socket binds, its port and where the host's lobby packets go.
// Defaults: every interface, 25000, the all-ones broadcast address. Read
// from NET_SETTINGS_FILE ("bind address", "port" and "discovery target",
// one a line; the target may end in ":port") so that several copies can
// share a machine.
constexpr int NET_ADDRESS_TEXT = 64;
extern unsigned short serverport;
extern char net_bind_address[NET_ADDRESS_TEXT];
extern char net_discovery_target[NET_ADDRESS_TEXT];
extern const char* const NET_SETTINGS_FILE;
// Reads the settings file; a missing file keeps the defaults, a bad line
// keeps that setting's default and is reported. true when the file read whole.
bool Load_Network_Settings(const char* path = NET_SETTINGS_FILE);

// ---- The socket wrapper -------------------------------------------------------------
// One UDP socket per process, polled without waiting. Results are 1/0.
class CNetwork {
  public:
    // Starts the socket layer for port.
    static int Initialise(int port);
    // Closes any open socket, then opens and binds a new one (bBroadcast:
    // broadcasts allowed). A failure closes the new socket and is reported.
    static int InitAsServer(int bBroadcast);
    static int IsInitServer();
    static int IsData();
    // One datagram of at most maxSize bytes and its sender: the byte count,
    // 0 when nothing waited, -1 on an error or a datagram larger than
    // maxSize (dropped). With bTerminateAsString a 0 byte follows the data
    // inside maxSize, so at most maxSize - 1 bytes are taken.
    static int ServerReceive(char* pData, int maxSize, int bTerminateAsString, net_address& dataFromSA);
    // Nothing is sent without a socket or to the all-zero address.
    static int ServerSend(const char* pData, int size, const net_address& dataToSA);
    static int ClientReceive(char* pData, int maxSize, int bTerminateAsString);
    static int ClientSend(const char* pData, int size);
    // The host's relay: a datagram from the peer in slot 1..maxNumPlayers-1
    // whose address is clientSA goes unchanged to every other joined peer.
    static void ServerSendClientDataToClients(const net_address* pPlayersSA, int maxNumPlayers,
                                              const net_address& clientSA, const char* pData, int dataSize);
    // Reads and drops every waiting datagram.
    static void FlushBufferAfterUDPBroadcastStuffDone();
    static void Shutdown();
    static int* GetSocket();
    // The two addresses are equal byte for byte.
    static bool IsSAEqual(const net_address& a, const net_address& b);
};

// ---- Peers, discovery and match flow -----------------------------------------------------
void CreateServer();
void CreateClient();
// Rebinds the socket with broadcasts allowed (host in the lobby) or not (in play).
void TurnOnUDPBroadcast();
void TurnOffUDPBroadcast();
void ResetPlayerArray();
int GetFirstFreeClientSlot();  // first empty slot 1..3, -1 none
int GetNumberOfClients();      // non-empty slots among 1..3
bool HasClientJoined(const net_address& sock);
// Clears peer slot 0..3 (other values are ignored).
void DeleteClient(int slot);
// One send step: the packet writer for peer address sock; a client that has
// not found its host sends nothing. player_number: on the host the peer slot
// of sock (0 the discovery target); bSendToAllClients: one copy per joined client.
void MainNetworkReadAndWriteLoop(const net_address& sock, int player_number, bool bSendToAllClients);
// Receives one waiting datagram, if any, and applies it. With a null buffer
// the datagram comes from the socket; otherwise `length` bytes of buffer as
// sent from clientSock.
void mainNetworkReadLoop(const char* pBufferData, int inputBufferDataSize, const net_address& clientSock);
extern int packetSendPause;  // in play the write phase runs on every other pass
// Leaves the network game once the leave message has had its half second
// (the network menu is requested with next_scene).
void Quit_From_Multiplayer();
// The host is gone (its leave message, or silence past the grace period):
// a client goes to the network menu, and the notice below tells the player why.
void Host_Left_Game();
// Set when the host left; the front end shows the notice on the screen the
// client lands on and clears it. Network_Close leaves it alone: the network
// menu closes the game before its first front-end pass.
extern bool host_left_notice;
// Ends the network game and resets its state; nothing while dm_game is 0.
void Network_Close();
// Every entry into the lobby or the result screen: scores, event ids and the
// ids already received start from zero.
void Reset_Match_State();

// ---- Status, orders, liveness ---------------------------------------------------------------
extern int ping_my_status;  // net_status of this copy, recomputed before every send
extern int others_status;   // status carried by the last status message read
extern int ping_this_order;  // net_order the host repeats in every packet, 0 none
extern int stored_order;     // client: the last order applied
extern bool game_over;
extern bool ping_quit;           // the leave message goes out while set
extern int quit_network_timer;   // ...until this time (ms)

// ---- The four players -----------------------------------------------------------
// Each player of a network game (1..4) has a status, an active flag, a kill
// count, the arrival time of his last heartbeat and the position his own copy
// drew him at. The accessors below give player n's of each; n outside 1..4
// gives a scratch value that reads 0 (false) and forgets what is written.
extern int others1_status, others2_status, others3_status, others4_status;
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

extern int my_kills;        // the local player's kills
extern int no_game_kills;   // kill limit of the match
extern int client_p1_kills; // client: how often player 1 killed this copy's player
extern int stored_p1_kills_from_ply2, stored_p1_kills_from_ply3, stored_p1_kills_from_ply4;
// Kill limit of lobby option 0..5 (5, 10, 15, 25, 50, 100); -1 for others.
int Kill_Limit_Of_Option(int option);

// Lobby settings the host sends again while set (the kill limit always goes).
extern bool ping_map_change, ping_time_change, ping_radar_change;
// The weapons choice of the lobby; set by its button, not sent yet.
extern bool ping_weapons_change;

// ---- Event queues ------------------------------------------------------------------------
// Gameplay appends at the count and increments it; past the last entry the
// count restarts at 0 (the oldest entries are then overwritten). Every
// packet to a peer carries the entries that peer has not acknowledged yet.
constexpr int PING_SHOTS = 50, PING_TILES = 100, PING_TURNS = 100, PING_TORCHES = 40, PING_SOUNDS = 100;
// Shots of the own player: shooter's number, victim (Net_Victim_Field),
// attack code, bullet kind, hit zone, firepower, event id.
extern int ping_guy_shooting[PING_SHOTS], ping_guy_shot[PING_SHOTS], ping_guy_status[PING_SHOTS];
extern int ping_bullet_type[PING_SHOTS], ping_targetted[PING_SHOTS], ping_firepower[PING_SHOTS];
extern int ping_shot_uid[PING_SHOTS];
extern int ping_shot_count;
// Map cells (column, row) whose tile changed: glass broken, a mine gone off.
extern int ping_tile_changeX[PING_TILES], ping_tile_changeY[PING_TILES];
extern int ping_tile_count;
// Supplies back (sprite) and taken (sprite, supply_class).
extern int ping_turn_on[PING_TURNS], ping_turn_on_count;
extern int ping_turn_off[PING_TURNS], ping_turn_off_time[PING_TURNS], ping_turn_off_count;
// Lamps switched (sprite, 0 off / 1 on).
extern int ping_torch_id[PING_TORCHES], ping_torch_status[PING_TORCHES], ping_torch_count;
// Sounds: net_sound kind, world x, y, event id.
extern int ping_SFX[PING_SOUNDS], ping_SFX_uid[PING_SOUNDS], ping_SFX_count;
extern float ping_SFX_x[PING_SOUNDS], ping_SFX_y[PING_SOUNDS];
// The own player respawned: sent with its id until every peer has it.
extern bool ping_respawn;
extern int ping_respawn_uid;
// Appends to the queues above (what gameplay outside this folder uses).
void Net_Queue_Shot(int shooter, int victim, int attack, int bullet, int zone, int firepower, int uid);
void Net_Queue_Tile(int column, int row);
void Net_Queue_Torch(int sprite_index, int on);
// Vehicle crushings (vehicle, victim) for the peers, filled only by the crushing
// test nothing calls and read by nothing; the count restarts at 0 past 39.
constexpr int PING_SQUASHES = 40;
extern int ping_squasher[PING_SQUASHES], ping_squashed[PING_SQUASHES];
extern int ping_squash_count;
void Ping_Squash(int vehicle, int victim);

// The victim field of a shot: network player n (1..4) as itself, any other
// sprite by its index. A sprite 1..4 that is no player cannot be told from
// a player and is not sent (Net_Victim_Field gives -1).
int Net_Victim_Field(int sprite_index);
// The sprite a victim or shooter field names, -1 when none of this scene.
int Net_Field_Sprite(int field);

// Queues an event while dm_game is not 0: -123 recomputes this copy's
// status, -124 a sound of kind ping_value at world (x, y), -125 sprite
// ping_value is back, -126 sprite ping_value was taken (ping_value1: its
// supply_class).
void Ping_This(int ping_type, int ping_value, int ping_value1, float x, float y);
// The next event id of player 1..4 for kind type (NET_MSG_SHOT, _RESPAWN,
// _SOUND): each player counts within its own hundred; 0 for anything else.
int GetUIDRange(int player, int type);
// The id counters, by player and kind (shots, respawns, sounds).
extern int ping_shot_suid_client1, ping_shot_suid_client2, ping_shot_suid_client3, ping_shot_suid_client4;
extern int ping_respawn_suid_client1, ping_respawn_suid_client2, ping_respawn_suid_client3,
    ping_respawn_suid_client4;
extern int ping_sfx_suid_client1, ping_sfx_suid_client2, ping_sfx_suid_client3, ping_sfx_suid_client4;

// A remote shooter's visible effects (type 0; value -1 a single shot, 6 a
// shotgun) aimed at (x, y) by sprite index.
void Network_FX(int type, int value, int value1, float x, float y, int index);
// Stereo pan (-1, -0.5, 0, 0.5, 1) and volume divisor (1, 2, 4) of a sound
// from sprite index, or from (x, y) when index is -1, for the own player.
float GetSFXPan(int index, float x, float y);
int GetSFXFactor(int index, float x, float y);
// A remote tile change at map column row_x, row row_y: a live mine goes
// off, intact glass breaks; anything else (and a repeat) changes nothing.
void Change_Tile(int row_x, int row_y);
// A remote shot's hit zone and damage, set by the reader before the hit.
extern int player_targgeted, EMY_PLAYER_FIREPOWER;

// ---- Scene change ---------------------------------------------------------------
// Per-scene network event state back to its start: the tile and supply
// queues empty, no respawn pending, every received id forgotten.
void Reset_Net_Scene();
// After this copy's own scene load: the loop read nothing while it loaded,
// so every peer's silence starts again from now.
void Restart_Peer_Silence(int now);
