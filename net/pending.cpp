// Services of this subsystem whose real bodies are still to be built.
#include "net/net.h"

void CNetwork::Initialise(int) {}
void CNetwork::Shutdown() {}
void mainNetworkReadLoop(const char*, int, const net_address&) {}
void MainNetworkReadAndWriteLoop(const net_address&, int, bool) {}
void Ping_This(int, int, int, float, float) {}

int my_kills = 0, no_game_kills = 0;
int map_selected = 0;
