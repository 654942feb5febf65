// Network play: the socket wrapper, the peer table, the packet reader and
// writer, the per-player state of a network game and the event queues that
// gameplay fills. Outside a network game (dm_game 0) the queueing calls do
// nothing; only this folder touches the socket.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "world/state_net.h"
#include "world/net_players.h"

// ---- Settings ---------------------------------------------------------------------
// Reads the settings file at start-up and again at every launch from the
// network menu, each time from the defaults: a missing file leaves them, a
// bad line leaves that setting's default and is reported. true when the
// file read whole.
bool Load_Network_Settings(const char* path = net_settings_file);
// Every interface, port 25000, lobby packets to the all-ones broadcast.
void Default_Network_Settings();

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
    // Why the last InitAsServer left no socket open: the port held, the
    // bind address none of this machine's, or other (the layer not started,
    // no socket, any other bind error); none after one that opened it.
    static bind_failure OpenFailure();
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

// Kill limit of lobby option 0..5 (5, 10, 15, 25, 50, 100); -1 for others.
int Kill_Limit_Of_Option(int option);

// ---- Event queues ------------------------------------------------------------------------
// Appends to the queues above (what gameplay outside this folder uses).
void Net_Queue_Shot(int shooter, int victim, int attack, int bullet, int zone, int firepower, int uid);
void Net_Queue_Tile(int column, int row);
void Net_Queue_Torch(int sprite_index, int on);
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

// ---- Scene change ---------------------------------------------------------------
// Per-scene network event state back to its start: the tile and supply
// queues empty, no respawn pending, every received id forgotten.
void Reset_Net_Scene();
// After this copy's own scene load: the loop read nothing while it loaded,
// so every peer's silence starts again from now.
void Restart_Peer_Silence(int now);
