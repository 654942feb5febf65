// Inside the network code (and its tests): the socket record, the packet
// layout, the per-peer acknowledgement of the event queues, the ids already
// received, and the seams through which the reader reaches gameplay.
#pragma once

#include "net/net.h"
#include "world/world.h"

// ---- The socket record ---------------------------------------------------------------
class CNetwork_API {
  public:
    struct net_struct {
        net_address saServer;           // own bind address
        net_address saRemote;           // ClientSend's destination; never filled (all zero)
        net_address saServerBroadcast;  // the discovery target
        int socketWork;                 // the socket every call uses, SOCKET_NONE when closed
        int sockets[4];                 // the first holds the bound socket
        unsigned short port;
        char myName[256];
        int bInit;
        int bInitAsServer;
        int bInitAsClient;
        bind_failure whyNoSocket;       // why the last InitAsServer opened none
    };
    static net_struct net;

    static int Net__init(int port);
    static int Net__initAsServer(int bBroadcast);
    static int Net__GetInitServer();
    static int Net__socketCheckForData(int sock);
    static int Net__serverReceive(char* pData, int maxSize, int bTerminateAsString, net_address& dataFromSA);
    static int Net__serverSend(const char* pData, int size, const net_address& dataToSA);
    static int Net__clientReceive(char* pData, int maxSize, int bTerminateAsString);
    static int Net__clientSend(const char* pData, int size);
    static void Net__shutdownServer();
    static void Net__shutdownClient();
    static void Net__shutdown();
    static int* Net__GetSocket();
};

// ---- Settings --------------------------------------------------------------------------
// The bind address and the discovery target as socket addresses for port;
// false when the setting's text is no address (the default is then used).
bool Net_Bind_Address(int port, net_address* out);
bool Net_Discovery_Address(int port, net_address* out);

// ---- The packet -------------------------------------------------------------------------
constexpr int NET_MAX_VALUES = 4000;                 // values of one datagram
constexpr int NET_MAX_BYTES = NET_MAX_VALUES * 4;    // 16000
// Values of a message of kind `kind` (the kind included); 0 for no kind.
int Net_Msg_Length(float kind);
// One value from / to its four little-endian bytes.
float Net_Value_From_Bytes(const unsigned char* b);
void Net_Value_To_Bytes(float f, unsigned char* b);
// Where each message of a packet starts.
struct parsed_packet {
    int messages;
    int kind[NET_MAX_VALUES];
    int at[NET_MAX_VALUES];  // index of the kind value
};
// Walks the messages of `count` values. true only when the packet is whole:
// a message count 1..3999, every kind known, every message inside the
// values, and nothing after the last one.
bool Parse_Packet(const float* values, int count, parsed_packet* out);
// Every field of a message of kind (fields f, after the kind) is finite and
// inside what it can hold: ints inside int, indices and codes inside their
// ranges. Ranges that depend on the scene are checked where they apply.
bool Message_Fields_Valid(int kind, const float* f);

// Where a packet goes: its peer slot on the host (0 the discovery target),
// 0 on a client (the host).
struct packet_target {
    int player_number;  // host: the slot message's value, 0 for none
    int peer;           // whose acknowledgement state the events come from
};
// Builds the packet this copy sends to target into values; returns how
// many values it holds (every packet holds at least four). Nothing is
// sent and no acknowledgement is taken.
int Build_Packet(float* values, int capacity, const packet_target& target);
// The writer: builds and sends this copy's packet. The main loop's send
// step calls it, through MainNetworkReadAndWriteLoop.
void mainNetworkWriteLoop(const net_address& sock, int player_number, bool bSendToAllClients);

// The outcome of reading one datagram.
enum class packet_verdict {
    applied,     // read and applied (as far as the rules let it)
    ignored,     // from an address or host this copy does not listen to
    malformed,   // structure broken: nothing applied
};
// Reads one received datagram of `bytes` bytes from `from` and applies it.
packet_verdict Read_Datagram(const unsigned char* data, int bytes, const net_address& from);

// A bad or unknown datagram is reported on standard error, at most one line
// a second (with the number left unsaid since).
void Net_Report(const char* what, const net_address& from);
extern int net_reports_suppressed;

// ---- Per-peer acknowledgement -------------------------------------------------------------
// Each queue keeps a running total of entries appended; each peer slot the
// total it has acknowledged. A packet to a peer carries the entries after
// its mark (at most the newest `limit` of them); the first packet built
// after that peer's packet was read moves its mark to the total.
constexpr int NET_PEERS = 4;
enum net_queue_id { Q_SHOTS, Q_TILES, Q_TURN_ONS, Q_TURN_OFFS, Q_TORCHES, Q_SOUNDS, Q_RESPAWN, Q_COUNT };
struct net_queue_state {
    int capacity;      // entries of the storage arrays
    int limit;         // most entries one packet carries
    int* count;        // the gameplay's write position
    int seen_count;    // write position at the last look
    long long total;   // entries appended since the start
    long long acked[NET_PEERS];
};
extern net_queue_state net_queues[Q_COUNT];
// A packet from peer slot p was read since the last packet built for it.
extern bool ping_packet_received[NET_PEERS];
// Brings the totals up to the gameplay's write positions.
void Sync_Queues();
// First and end (exclusive) totals of the entries a packet to peer p carries.
void Queue_Window(int q, int peer, long long* first, long long* end);
// Storage index of entry number `total` of queue q.
inline int Queue_Index(int q, long long total) { return (int)(total % net_queues[q].capacity); }
// After building a packet for peer p: takes its acknowledgement.
void Acknowledge_Peer(int peer);
// Peer p has nothing waiting (a new or dropped peer, a new scene).
void Forget_Peer(int peer);
void Reset_Queues();
// Empties one queue: its count back to 0, nothing waiting for any peer.
void Empty_Queue(int q);
// The appends this folder makes itself (Ping_This's kinds).
void Net_Queue_Sound(int kind, float x, float y);
void Net_Queue_Turn_On(int sprite_index);
void Net_Queue_Turn_Off(int sprite_index, int supply);

// ---- Ids already received ---------------------------------------------------------------
// Per sender (1..4) and event kind: the last id applied and when that
// sender's events of the kind were last seen. An id 1..49 steps after the
// last one (counting within the sender's hundred) is new; anything else is
// a repeat, unless the sender has sent none of that kind for
// NET_ID_FORGET_MS (it then starts afresh). A sender repeats at most the
// newest 49 events of a kind, so a repeat never looks new.
constexpr int NET_ID_WINDOW = 49;
constexpr int NET_ID_FORGET_MS = 1000;
enum net_id_kind { ID_SHOT, ID_SOUND, ID_RESPAWN, ID_KINDS };
// Whether event `id` of sender and kind is new; either way it is noted as seen.
bool Id_Take(int sender, int kind, int id, int now);
void Forget_Received_Ids();

// ---- Event ids -----------------------------------------------------------------------------
// Lowest id of player 1..4's hundred.
inline int Uid_Base(int player) { return (player - 1) * 100; }
void Reset_Uid_Counters();

// ---- Applying remote events ------------------------------------------------------------
void Apply_Remote_Shot(int shooter_field, int victim_field, int attack, int bullet, int zone, int firepower);
void Apply_Remote_Sound(int kind, float x, float y, int sender_sprite);

#include "net/net_calls.h"
