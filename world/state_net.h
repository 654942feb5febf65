// The network game's state: the role, the peers, the four players and the event
// queues gameplay fills.
// The rules that work on it are declared in net/net.h.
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
extern const char* net_settings_file;  // NET_SETTINGS_FILE; tests point it at a file of their own

// ---- Peers, discovery and match flow -----------------------------------------------------
extern int packetSendPause;  // in play the write phase runs on every other pass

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
// A player whose status is 2 or 4 and who stays silent longer than this (ms)
// is dropped.
extern int grace_period_time;

extern int my_kills;        // the local player's kills
extern int no_game_kills;   // kill limit of the match
extern int client_p1_kills; // client: how often player 1 killed this copy's player
extern int stored_p1_kills_from_ply2, stored_p1_kills_from_ply3, stored_p1_kills_from_ply4;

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
// Vehicle crushings (vehicle, victim) for the peers, filled only by the crushing
// test nothing calls and read by nothing; the count restarts at 0 past 39.
constexpr int PING_SQUASHES = 40;
extern int ping_squasher[PING_SQUASHES], ping_squashed[PING_SQUASHES];
extern int ping_squash_count;

// The id counters, by player and kind (shots, respawns, sounds).
extern int ping_shot_suid_client1, ping_shot_suid_client2, ping_shot_suid_client3, ping_shot_suid_client4;
extern int ping_respawn_suid_client1, ping_respawn_suid_client2, ping_respawn_suid_client3,
    ping_respawn_suid_client4;
extern int ping_sfx_suid_client1, ping_sfx_suid_client2, ping_sfx_suid_client3, ping_sfx_suid_client4;

// A remote shot's hit zone and damage, set by the reader before the hit.
extern int player_targgeted, EMY_PLAYER_FIREPOWER;
