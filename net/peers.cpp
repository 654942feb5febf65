// The network game as a whole: the peer table, hosting and joining, the
// status each copy reports, leaving, and the resets.
#include "world/state_game.h"
#include "net/net_local.h"
#include "platform/platform.h"
#include "scene/scene.h"

// Clears saZero before the slots because DeleteClient copies saZero into each slot; every slot's
// acknowledgement state is dropped through Forget_Peer as well, slot 0 included.
void ResetPlayerArray() {
    saZero = net_address{};
    for (int i = 0; i < 4; ++i) DeleteClient(i);
}

void CreateServer() {
    ResetPlayerArray();
    CNetwork::InitAsServer(1);
    // Slot 0 holds the host's own broadcast address; the slot scans below look only at 1..3, so
    // slot 0 never counts as a client.
    client[0] = CNetwork_API::net.saServerBroadcast;
    CNetwork::FlushBufferAfterUDPBroadcastStuffDone();
}

void CreateClient() {
    ResetPlayerArray();
    // Slot 0 stays saZero here until the reader adopts a host from a packet.
    CNetwork::InitAsServer(0);
    CNetwork::FlushBufferAfterUDPBroadcastStuffDone();
}

void TurnOnUDPBroadcast() {
    // Both switches shut the server side down before initialising it again; they differ only in
    // the argument to InitAsServer.
    CNetwork_API::Net__shutdownServer();
    CNetwork::InitAsServer(1);
}

void TurnOffUDPBroadcast() {
    CNetwork_API::Net__shutdownServer();
    CNetwork::InitAsServer(0);
}

int GetFirstFreeClientSlot() {
    for (int i = 1; i < 4; ++i)
        if (CNetwork::IsSAEqual(client[i], saZero)) return i;
    // -1 means slots 1..3 are all taken; Join then ignores the request.
    return -1;
}

int GetNumberOfClients() {
    int n = 0;
    for (int i = 1; i < 4; ++i)
        if (!CNetwork::IsSAEqual(client[i], saZero)) ++n;
    return n;
}

bool HasClientJoined(const net_address& sock) {
    for (int i = 1; i < 4; ++i)
        if (CNetwork::IsSAEqual(client[i], sock)) return true;
    return false;
}

// Slots outside 0..3 are ignored; Forget_Peer sets the slot's acknowledgements to the current
// totals, so a later occupant starts with new events only.
void DeleteClient(int slot) {
    if (slot < 0 || slot > 3) return;
    client[slot] = saZero;
    Forget_Peer(slot);
}

void MainNetworkReadAndWriteLoop(const net_address& sock, int player_number, bool bSendToAllClients) {
    // A client whose target is still saZero has adopted no host, so nothing is written.
    if (dm_game == net_role::NET_CLIENT && CNetwork::IsSAEqual(sock, saZero)) return;
    mainNetworkWriteLoop(sock, player_number, bSendToAllClients);
}

// Ping_This(-123): the screen this copy is on.
void Update_My_Status() {
    using namespace net_status;
    // Starts from none, so any screen not listed below, or any frame with a scene change pending,
    // reports none.
    ping_my_status = NET_STATUS_NONE;
    if (next_scene) return;
    if (episode == 0) {
        if (scene == 22) ping_my_status = NET_STATUS_ADDRESS;
        else if (scene == 23) ping_my_status = NET_STATUS_LOBBY;
        else if (scene == 24 || scene == 26) ping_my_status = NET_STATUS_MENU;
        else if (scene == 25) ping_my_status = NET_STATUS_RESULTS;
    } else if (episode == 1 && scene == 160) {
        ping_my_status = NET_STATUS_MAP_INTRO;
    } else if (episode == 2 || episode == 3) {
        // Every scene of episodes 2 and 3 counts as playing.
        ping_my_status = NET_STATUS_PLAYING;
    }
}

// The server-address screen, where a network game ends.
void Go_To_Network_Menu() {
    episode = 0;
    scene = 22;
    next_scene = true;
}

void Host_Left_Game() {
    host_left_notice = true;
    Go_To_Network_Menu();
}

void Quit_From_Multiplayer() {
    // Waits until quit was asked and the timer has passed: with quit_network_timer 5000, time 5000
    // still waits and 5001 leaves.
    if (!ping_quit || TimerNow() <= quit_network_timer) return;
    ping_quit = false;
    quit_network_timer = 0;
    Go_To_Network_Menu();
}

void Reset_Match_State() {
    game_over = false;
    my_kills = 0;
    client_p1_kills = 0;
    stored_p1_kills_from_ply2 = stored_p1_kills_from_ply3 = stored_p1_kills_from_ply4 = 0;
    for (int n = 1; n <= MAX_PLAYERS; ++n) Player_Kills(n) = 0;
    Reset_Uid_Counters();
    Forget_Received_Ids();
}

void Network_Close() {
    // dm_game is set to single at the end, so a second call returns here at once.
    if (dm_game == net_role::NET_SINGLE) return;
    bClientReceivedBroadcast = false;
    if (CNetwork::IsInitServer() == 1) CNetwork_API::Net__shutdownServer();
    ResetPlayerArray();
    CNetwork::FlushBufferAfterUDPBroadcastStuffDone();
    CNetwork::Shutdown();
    packetSendPause = 0;
    ping_my_status = others_status = 0;
    for (int n = 1; n <= MAX_PLAYERS; ++n) {
        Player_Status(n) = 0;
        Player_Active(n) = false;
        Player_Ping_Age(n) = 0;
        Player_Id(n) = -1;
    }
    clientnum = 0;
    ping_quit = false;
    go_ahead = net_traffic::TRAFFIC_OFF;
    stored_order = ping_this_order = 0;
    // Zeroes every queue's count, total and acknowledgements, and the respawn flag.
    Reset_Queues();
    Reset_Match_State();
    dm_game = net_role::NET_SINGLE;
    uniqueClientServerID = -1;
    NET_PLAYER = 1;
    network_selected = 0;
    map_selected = 0;
}

// Restamps every player's last-heard time, so the silence measure starts again from now.
void Restart_Peer_Silence(int now) {
    if (dm_game == net_role::NET_SINGLE) return;
    for (int n = 1; n <= MAX_PLAYERS; ++n) {
        Player_Ping_Time(n) = now;
        Player_Ping_Age(n) = 0;
    }
}

void Reset_Net_Scene() {
    for (bool& r : ping_packet_received) r = false;
    // Syncs before emptying, so totals take in every append; shots, torches and sounds keep what
    // peers have not acknowledged.
    Sync_Queues();
    Empty_Queue(Q_TILES);
    Empty_Queue(Q_TURN_ONS);
    Empty_Queue(Q_TURN_OFFS);
    Empty_Queue(Q_RESPAWN);
    Forget_Received_Ids();
}
