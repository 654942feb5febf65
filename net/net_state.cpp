// The globals of network play, with their starting values.
#include "net/net_local.h"

// Role and peers.
int dm_game = net_role::NET_SINGLE;
int NET_PLAYER = 1;
int go_ahead = net_traffic::TRAFFIC_OFF;
net_address client[4];
net_address saZero;
int clientnum = 0;
int uniqueClientServerID = -1;
bool bClientReceivedBroadcast = false;
int packetSendPause = 0;

// Status, orders, liveness.
int ping_my_status = net_status::NET_STATUS_NONE;
int others_status = 0;
int others1_status = 0, others2_status = 0, others3_status = 0, others4_status = 0;
bool p1_active = false, p2_active = false, p3_active = false, p4_active = false;
int client1_ping_time = 0, client2_ping_time = 0, client3_ping_time = 0, client4_ping_time = 0;
int temp_client1_ping_time = 0, temp_client2_ping_time = 0, temp_client3_ping_time = 0,
    temp_client4_ping_time = 0;
// The grace period after which a silent host counts as gone (see Host_Left_Game).
int grace_period_time = 4000;
int ping_this_order = 0;
int stored_order = 0;
bool game_over = false;
bool ping_quit = false;
bool host_left_notice = false;
int quit_network_timer = 0;
float p1_display_x = 0, p1_display_y = 0, p2_display_x = 0, p2_display_y = 0;
float p3_display_x = 0, p3_display_y = 0, p4_display_x = 0, p4_display_y = 0;

// Scores and lobby settings.
int p1_kills = 0, p2_kills = 0, p3_kills = 0, p4_kills = 0;
int client_p1_kills = 0;
int stored_p1_kills_from_ply2 = 0, stored_p1_kills_from_ply3 = 0, stored_p1_kills_from_ply4 = 0;
int my_kills = 0;
// Starts at 5, the kill limit of lobby option 0.
int no_game_kills = 5;
bool ping_map_change = false, ping_time_change = false, ping_radar_change = false;
bool ping_weapons_change = false;

// Event queues.
int ping_guy_shooting[PING_SHOTS], ping_guy_shot[PING_SHOTS], ping_guy_status[PING_SHOTS];
int ping_bullet_type[PING_SHOTS], ping_targetted[PING_SHOTS], ping_firepower[PING_SHOTS];
int ping_shot_uid[PING_SHOTS];
int ping_shot_count = 0;
int ping_tile_changeX[PING_TILES], ping_tile_changeY[PING_TILES];
int ping_tile_count = 0;
int ping_turn_on[PING_TURNS], ping_turn_on_count = 0;
int ping_turn_off[PING_TURNS], ping_turn_off_time[PING_TURNS], ping_turn_off_count = 0;
int ping_torch_id[PING_TORCHES], ping_torch_status[PING_TORCHES], ping_torch_count = 0;
int ping_SFX[PING_SOUNDS], ping_SFX_uid[PING_SOUNDS], ping_SFX_count = 0;
float ping_SFX_x[PING_SOUNDS], ping_SFX_y[PING_SOUNDS];
bool ping_respawn = false;
// -1 while no respawn id is held.
int ping_respawn_uid = -1;
bool ping_packet_received[NET_PEERS];

// Event ids, each player within its hundred.
int ping_shot_suid_client1 = 0, ping_shot_suid_client2 = 100, ping_shot_suid_client3 = 200,
    ping_shot_suid_client4 = 300;
// The starting values match Uid_Base, (n - 1) * 100 for player n, which is also what
// Reset_Uid_Counters sets.
int ping_respawn_suid_client1 = 0, ping_respawn_suid_client2 = 100, ping_respawn_suid_client3 = 200,
    ping_respawn_suid_client4 = 300;
int ping_sfx_suid_client1 = 0, ping_sfx_suid_client2 = 100, ping_sfx_suid_client3 = 200,
    ping_sfx_suid_client4 = 300;
// Each remote shot overwrites these two before man_shot is called.
int player_targgeted = 1, EMY_PLAYER_FIREPOWER = 0;

bool lan_game = false;
int ping_squasher[PING_SQUASHES], ping_squashed[PING_SQUASHES];
int ping_squash_count = 0;

// A ring buffer. An out-of-range count is first reset to 0 so that the writes stay in bounds.
// After the write the count wraps to 0 on reaching PING_SQUASHES, so a write into the last slot
// leaves the count at 0 and the next write overwrites the oldest entry.
void Ping_Squash(int vehicle, int victim) {
    if (ping_squash_count < 0 || ping_squash_count >= PING_SQUASHES) ping_squash_count = 0;
    ping_squasher[ping_squash_count] = vehicle;
    ping_squashed[ping_squash_count] = victim;
    if (++ping_squash_count >= PING_SQUASHES) ping_squash_count = 0;
}
