// Services of this subsystem whose real bodies are still to be built.
#include "net/net.h"

void CNetwork::Initialise(int) {}
void CNetwork::Shutdown() {}
void mainNetworkReadLoop(const char*, int, const net_address&) {}
void MainNetworkReadAndWriteLoop(const net_address&, int, bool) {}
void Ping_This(int, int, int, float, float) {}

float p1_display_x = 0, p1_display_y = 0, p2_display_x = 0, p2_display_y = 0;
float p3_display_x = 0, p3_display_y = 0, p4_display_x = 0, p4_display_y = 0;
