// Services of this subsystem whose real bodies are still to be built.
#include "net/net_local.h"

void CNetwork::Initialise(int) {}
void CNetwork::Shutdown() {}
void mainNetworkReadLoop(const char*, int, const net_address&) {}
void MainNetworkReadAndWriteLoop(const net_address&, int, bool) {}
void Ping_This(int, int, int, float, float) {}

void Quit_From_Multiplayer() {}
int GetUIDRange(int, int) { return 0; }
