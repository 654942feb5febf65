// The socket record and the wrapper over it: one UDP socket per process,
// bound to the game port, polled without waiting. Failures only turn a
// result into 0 (and are reported once on standard error); the front end
// tells the player when a launch finds no socket open, and why.
#include <cstdio>
#include <cstring>

#include "net/net_local.h"

// Built before any call: every socket handle starts at SOCKET_NONE, so shutdown and send see no
// open socket, and all other fields start zeroed.
CNetwork_API::net_struct CNetwork_API::net = [] {
    CNetwork_API::net_struct n{};
    n.socketWork = SOCKET_NONE;
    for (int& s : n.sockets) s = SOCKET_NONE;
    return n;
}();

// Returns 1 only when the port is in 0..65535 and the host name can be read; the port is stored
// before the range check, so a rejected value stays in net.port, truncated, with bInit 0.
int CNetwork_API::Net__init(int port) {
    // A socket still open would otherwise be forgotten with its flag.
    Net__shutdownServer();
    Net__shutdownClient();
    net.port = (unsigned short)port;
    net.bInit = net.bInitAsServer = net.bInitAsClient = 0;
    if (port < 0 || port > 65535) return 0;
    if (!Socket_Host_Name(net.myName, (int)sizeof net.myName)) {
        std::fprintf(stderr, "network: the network stack does not answer\n");
        return 0;
    }
    net.bInit = 1;
    return 1;
}

// A failure before the bind leaves the reason at other; a bind failure keeps what Socket_Bind
// wrote, and only success sets none.
int CNetwork_API::Net__initAsServer(int bBroadcast) {
    net.whyNoSocket = bind_failure::other;
    if (!net.bInit) {
        net.bInitAsServer = 0;
        return 0;
    }
    Net__shutdownServer();
    Net__shutdownClient();
    char reason[128];
    int s = Socket_Open_Datagram(reason, (int)sizeof reason);
    if (s == SOCKET_NONE) {
        std::fprintf(stderr, "network: no socket could be opened: %s\n", reason);
        return 0;
    }
    // A configured bind address that does not parse falls back to all interfaces on the same port.
    if (!Net_Bind_Address(net.port, &net.saServer)) Socket_Make_Address("0.0.0.0", net.port, &net.saServer);
    // Only the value 1 turns broadcast on.
    if (bBroadcast == 1) Socket_Enable_Broadcast(s);
    if (!Socket_Bind(s, net.saServer, &net.whyNoSocket, reason, (int)sizeof reason)) {
        char where[64];
        Socket_Address_Text(net.saServer, where, (int)sizeof where);
        const bind_failure why = net.whyNoSocket;
        std::fprintf(stderr, "network: cannot bind %s: %s\n", where,
                     why == bind_failure::port_in_use       ? "the port is in use"
                     : why == bind_failure::address_missing ? "no such address on this machine"
                     : why == bind_failure::no_right
                         ? "this user has no right to the port (ports below 1024 need one)"
                         : reason);
        Socket_Close(s);
        return 0;
    }
    // sockets[0] and socketWork hold the same handle; both shutdowns close socketWork and clear
    // the two together.
    net.sockets[0] = net.socketWork = s;
    if (!Net_Discovery_Address(net.port, &net.saServerBroadcast))
        Socket_Make_Address("255.255.255.255", net.port, &net.saServerBroadcast);
    net.bInitAsServer = 1;
    net.whyNoSocket = bind_failure::none;
    return 1;
}

int CNetwork_API::Net__GetInitServer() { return net.bInitAsServer; }

int CNetwork_API::Net__socketCheckForData(int sock) { return Socket_Has_Data(sock) ? 1 : 0; }

// Returns -1 for bad arguments, a receive error or a datagram too long for the buffer, 0 when
// nothing waits, else the byte count; dataFromSA is overwritten only when bytes arrived or a
// datagram was cut off.
int CNetwork_API::Net__serverReceive(char* pData, int maxSize, int bTerminateAsString, net_address& dataFromSA) {
    if (!pData || maxSize <= 0) return -1;
    if (!Net__socketCheckForData(net.socketWork)) return 0;
    // The terminator goes inside maxSize: one byte less for the data.
    int room = bTerminateAsString ? maxSize - 1 : maxSize;
    net_address from = dataFromSA;
    int n = Socket_Receive(net.socketWork, pData, room, &from);
    if (n > room) {
        dataFromSA = from;  // cut off: the whole datagram is dropped
        n = -1;
    }
    if (n < 0) {
        if (bTerminateAsString) pData[0] = 0;
        return -1;
    }
    // An empty datagram returns 0, like no data, and leaves the caller's address as it was.
    if (n > 0) dataFromSA = from;
    if (bTerminateAsString) pData[n] = 0;
    return n;
}

int CNetwork_API::Net__serverSend(const char* pData, int size, const net_address& dataToSA) {
    if (!pData || size <= 0 || net.socketWork == SOCKET_NONE) return -1;
    // An address equal to saZero marks an empty slot, so nothing is sent to it.
    if (CNetwork::IsSAEqual(dataToSA, saZero)) return -1;
    return Socket_Send(net.socketWork, pData, size, dataToSA);
}

int CNetwork_API::Net__clientReceive(char* pData, int maxSize, int bTerminateAsString) {
    net_address ignored{};
    // The sender is read into a local and dropped.
    return Net__serverReceive(pData, maxSize, bTerminateAsString, ignored);
}

// Clients always send to net.saRemote.
int CNetwork_API::Net__clientSend(const char* pData, int size) { return Net__serverSend(pData, size, net.saRemote); }

void CNetwork_API::Net__shutdownServer() {
    if (!net.bInitAsServer) return;
    net.bInitAsServer = 0;
    Socket_Close(net.socketWork);
    net.socketWork = net.sockets[0] = SOCKET_NONE;
}

void CNetwork_API::Net__shutdownClient() {
    // Does nothing unless bInitAsClient is set, so calling both shutdowns in a row closes the
    // shared socket once.
    if (!net.bInitAsClient) return;
    net.bInitAsClient = 0;
    Socket_Close(net.socketWork);
    net.socketWork = net.sockets[0] = SOCKET_NONE;
}

void CNetwork_API::Net__shutdown() {
    // Clears bInit, so Net__initAsServer fails until Net__init succeeds again.
    if (!net.bInit) return;
    Net__shutdownServer();
    Net__shutdownClient();
    net.bInit = 0;
}

// A pointer to the live field: a later open or close shows through it.
int* CNetwork_API::Net__GetSocket() { return &net.socketWork; }

// ---- The wrapper ----------------------------------------------------------------------

int CNetwork::Initialise(int port) { return CNetwork_API::Net__init(port); }
int CNetwork::InitAsServer(int bBroadcast) { return CNetwork_API::Net__initAsServer(bBroadcast); }
int CNetwork::IsInitServer() { return CNetwork_API::Net__GetInitServer(); }
bind_failure CNetwork::OpenFailure() { return CNetwork_API::net.whyNoSocket; }
int CNetwork::IsData() { return CNetwork_API::Net__socketCheckForData(CNetwork_API::net.socketWork); }
int CNetwork::ServerReceive(char* pData, int maxSize, int bTerminateAsString, net_address& dataFromSA) {
    return CNetwork_API::Net__serverReceive(pData, maxSize, bTerminateAsString, dataFromSA);
}
int CNetwork::ServerSend(const char* pData, int size, const net_address& dataToSA) {
    return CNetwork_API::Net__serverSend(pData, size, dataToSA);
}
int CNetwork::ClientReceive(char* pData, int maxSize, int bTerminateAsString) {
    return CNetwork_API::Net__clientReceive(pData, maxSize, bTerminateAsString);
}
int CNetwork::ClientSend(const char* pData, int size) { return CNetwork_API::Net__clientSend(pData, size); }
void CNetwork::Shutdown() { CNetwork_API::Net__shutdown(); }
int* CNetwork::GetSocket() { return CNetwork_API::Net__GetSocket(); }

bool CNetwork::IsSAEqual(const net_address& a, const net_address& b) {
    return std::memcmp(a.bytes, b.bytes, sizeof a.bytes) == 0;
}

void CNetwork::ServerSendClientDataToClients(const net_address* pPlayersSA, int maxNumPlayers,
                                             const net_address& clientSA, const char* pData, int dataSize) {
    if (!pPlayersSA || !pData || dataSize <= 0 || IsInitServer() != 1) return;
    int from = -1;
    // Slot 0 is never searched or sent to; with maxNumPlayers 4 and the sender in slot 2, the data
    // goes to slots 1 and 3 when their addresses are set.
    for (int i = 1; i < maxNumPlayers; ++i)
        if (IsSAEqual(pPlayersSA[i], clientSA)) {
            from = i;
            break;
        }
    if (from == -1) return;  // only joined peers are relayed
    for (int i = 1; i < maxNumPlayers; ++i)
        if (i != from && !IsSAEqual(pPlayersSA[i], saZero)) ServerSend(pData, dataSize, pPlayersSA[i]);
}

// Only a server drains; each waiting datagram is read into scratch and thrown away, and one cut
// off for length is dropped the same way.
void CNetwork::FlushBufferAfterUDPBroadcastStuffDone() {
    if (IsInitServer() != 1) return;
    char scratch[1024];
    net_address from{};
    // Bounded: a peer flooding the port cannot hold the loop here.
    for (int k = 0; k < 4096 && IsData(); ++k) ServerReceive(scratch, (int)sizeof scratch, 0, from);
}
