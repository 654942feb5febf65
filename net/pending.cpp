// Services of this subsystem whose real bodies are still to be built.
#include "net/net_local.h"

void CNetwork::Initialise(int) {}
void CNetwork::Shutdown() {}
void mainNetworkReadLoop(const char*, int, const net_address&) {}
void MainNetworkReadAndWriteLoop(const net_address&, int, bool) {}
void Ping_This(int, int, int, float, float) {}

int my_kills = 0, no_game_kills = 0;

int p1_kills = 0, p2_kills = 0, p3_kills = 0, p4_kills = 0;
int client1_ping_time = 0, client2_ping_time = 0, client3_ping_time = 0, client4_ping_time = 0;
void Quit_From_Multiplayer() {}
float p1_display_x = 0, p1_display_y = 0, p2_display_x = 0, p2_display_y = 0;
float p3_display_x = 0, p3_display_y = 0, p4_display_x = 0, p4_display_y = 0;
int ping_shot_uid[PING_SHOT_UIDS], ping_shot_suid[PING_SHOT_SUIDS];
int ping_respawn_suid[PING_RESPAWN_SUIDS], ping_sfx_suid[PING_SFX_SUIDS];
int ping_tile_count = 0;
