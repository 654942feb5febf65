// Peers and match flow in one process: slots, the silence drop run by the
// main loop, leaving, and closing a network game.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/game_local.h"
#include "tests/net_fixture.h"

using namespace net_fixture;

namespace {

const net_address PEER_HOST = Addr("127.0.0.1");
const net_address PEER_C1 = Addr("127.0.0.2"), PEER_C2 = Addr("127.0.0.3");
const net_address PEER_C3 = Addr("127.0.0.4"), PEER_C4 = Addr("127.0.0.5");

class PeerTest : public Net_Test {
  protected:
    void SetUp() override {
        Net_Test::SetUp();
        Loop_Init_Deadlines();
    }
    // One main-loop pass per millisecond for ms milliseconds; before each,
    // the packets the callback hands over are read.
    template <class Each_Ms>
    void Run(int ms, Each_Ms each) {
        for (int i = 0; i < ms; ++i) {
            Clock_Fake_Advance(1);
            each(i);
            Main_Loop_Pass();
        }
    }
    void Run(int ms) {
        Run(ms, [](int) {});
    }
};

}  // namespace

TEST_F(PeerTest, SlotsFillInOrderAndAFourthClientIsIgnored) {
    Be_Host({}, false);
    EXPECT_EQ(GetFirstFreeClientSlot(), 1);
    Read(Client_Lobby(0), PEER_C1);
    Read(Client_Lobby(0), PEER_C2);
    Read(Client_Lobby(0), PEER_C1);  // again: only the count is refreshed
    Read(Client_Lobby(0), PEER_C3);
    EXPECT_EQ(clientnum, 3);
    EXPECT_EQ(GetFirstFreeClientSlot(), -1);
    EXPECT_EQ(Read(Client_Lobby(0), PEER_C4), packet_verdict::applied);
    EXPECT_FALSE(HasClientJoined(PEER_C4));
    EXPECT_EQ(clientnum, 3);
    EXPECT_TRUE(CNetwork::IsSAEqual(client[1], PEER_C1));
    EXPECT_TRUE(CNetwork::IsSAEqual(client[2], PEER_C2));
    EXPECT_TRUE(CNetwork::IsSAEqual(client[3], PEER_C3));
    // Each joined client is told its own slot.
    EXPECT_EQ(Built(3, 3)[3], -137.0f);
    EXPECT_EQ(Built(3, 3)[4], 3.0f);
    // Nobody joins a running match.
    DeleteClient(2);
    game_mode = game_mode_code::walk;
    Read(Client_Lobby(0), PEER_C4);
    EXPECT_FALSE(HasClientJoined(PEER_C4));
}

TEST_F(PeerTest, DeleteClientTakesOnlySlotsZeroToThree) {
    Be_Host({PEER_C1, PEER_C2, PEER_C3}, false);
    for (int bad : {-1, 4, 100}) DeleteClient(bad);
    EXPECT_EQ(GetNumberOfClients(), 3);
    DeleteClient(3);
    EXPECT_EQ(GetNumberOfClients(), 2);
    EXPECT_FALSE(HasClientJoined(PEER_C3));
}

TEST_F(PeerTest, ASilentPlayerIsDroppedAndHisSlotReused) {
    Be_Host({PEER_C1, PEER_C2}, false);
    episode = 0;
    scene = 23;
    // Player 3 (slot 2) talks for a while, then falls silent.
    Run(1000, [](int) {
        Read(Client_Lobby(2), PEER_C1);
        Read(Client_Lobby(3), PEER_C2);
    });
    ASSERT_TRUE(p3_active);
    ASSERT_EQ(others3_status, 4);
    Run(grace_period_time - 300, [](int) { Read(Client_Lobby(2), PEER_C1); });
    EXPECT_TRUE(p3_active);  // not yet
    Run(700, [](int) { Read(Client_Lobby(2), PEER_C1); });
    EXPECT_FALSE(p3_active);
    EXPECT_EQ(others3_status, 0);
    EXPECT_FALSE(HasClientJoined(PEER_C2));
    EXPECT_TRUE(p2_active);  // the talking one stays
    // The next joiner takes slot 2 and is player 3 again.
    Read(Client_Lobby(0), PEER_C3);
    EXPECT_TRUE(CNetwork::IsSAEqual(client[2], PEER_C3));
    std::vector<float> p = Built(2, 2);
    EXPECT_EQ(p[3], -137.0f);
    EXPECT_EQ(p[4], 2.0f);
}

TEST_F(PeerTest, APeerOutsideLobbyAndPlayIsNeverDroppedBySilence) {
    Be_Host({PEER_C1}, false);
    episode = 0;
    scene = 23;
    Read(Packet({Sender(2), Status(net_status::NET_STATUS_MAP_INTRO), End()}), PEER_C1);
    Run(10000);
    EXPECT_TRUE(p2_active);
    EXPECT_TRUE(HasClientJoined(PEER_C1));
}

TEST_F(PeerTest, AClientThatLosesItsHostGoesToTheAddressScreen) {
    Be_Client(2, PEER_HOST, false);
    episode = 0;
    scene = 23;
    stored_order = net_order::NET_ORDER_LOBBY;  // already in the lobby
    std::vector<float> host_packet = Host_Lobby(777, 1);
    Run(500, [&](int) { Read(host_packet, PEER_HOST); });
    ASSERT_TRUE(p1_active);
    ASSERT_EQ(others1_status, 4);
    next_scene = false;
    // The scene asked for, seen as the main tick is about to carry it out.
    static int asked_episode, asked_scene;
    static bool noticed;
    asked_episode = asked_scene = -1;
    noticed = false;
    Loop_Set_Phase_Trace([](int phase) {
        if (phase == 14 && next_scene && asked_episode == -1) {
            asked_episode = episode;
            asked_scene = scene;
            noticed = host_left_notice;
        }
    });
    Run(grace_period_time - 300);
    EXPECT_TRUE(p1_active);
    Run(900);
    Loop_Set_Phase_Trace(nullptr);
    EXPECT_FALSE(p1_active);
    EXPECT_EQ(others1_status, 0);
    EXPECT_EQ(asked_episode, 0);
    EXPECT_EQ(asked_scene, 22);
    EXPECT_TRUE(noticed) << "the network menu is to say why";
}

// A peer that was loading (status neither lobby nor play) for longer than the
// grace time and comes back playing or in the lobby: its first packet ends the
// silence, so it is never dropped for the silence it has just ended. On both
// sides, in the lobby and in play.
TEST_F(PeerTest, APacketThatEndsALongSilenceIsNotTakenForIt) {
    using namespace net_status;
    struct row {
        bool host, in_play;
        int back;  // the status the peer comes back with
    };
    bool first = true;
    for (row r : {row{true, false, NET_STATUS_LOBBY}, row{true, true, NET_STATUS_PLAYING},
                  row{false, false, NET_STATUS_LOBBY}, row{false, true, NET_STATUS_PLAYING}}) {
        SCOPED_TRACE(testing::Message() << (r.host ? "host" : "client") << (r.in_play ? " in play" : " in the lobby"));
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        next_scene = false;
        if (r.host) {
            Be_Host({PEER_C1}, r.in_play);
        } else {
            Be_Client(2, PEER_HOST, r.in_play);
            stored_order = net_order::NET_ORDER_LOBBY;
        }
        if (!r.in_play) {
            episode = 0;
            scene = 23;
        }
        const int peer = r.host ? 2 : 1;
        const net_address from = r.host ? PEER_C1 : PEER_HOST;
        auto packet = [&](int status) {
            return r.host ? Packet({Sender(2), Status(status), End()})
                          : Packet({Server_Id(777), Sender(1), Status(status), End()});
        };
        // Talking while it loads a scene, then nothing for longer than the grace time.
        Run(300, [&](int) { Read(packet(NET_STATUS_NONE), from); });
        ASSERT_TRUE(Player_Active(peer));
        const int grace = r.in_play ? 8000 : 4000;
        Run(grace + 1000);
        ASSERT_TRUE(Player_Active(peer));
        // Back: its packets arrive as before.
        Run(300, [&](int) { Read(packet(r.back), from); });
        EXPECT_TRUE(Player_Active(peer));
        EXPECT_EQ(Player_Status(peer), r.back);
        EXPECT_LT(Player_Ping_Age(peer), 300);
        if (r.host) EXPECT_TRUE(HasClientJoined(PEER_C1));
        else EXPECT_FALSE(next_scene && episode == 0 && scene == 22);
    }
}

// The host's own scene load (here the result screen, while its clients still
// play) stops its loop: their packets wait unread and reach it one per pass
// afterwards. None of them is dropped for the time the host was loading.
TEST_F(PeerTest, TheHostsOwnSceneLoadIsNoSilenceOfItsClients) {
    Be_Host({PEER_C1, PEER_C2, PEER_C3}, true);
    const net_address from[3] = {PEER_C1, PEER_C2, PEER_C3};
    auto playing = [](int n) { return Packet({Sender((float)n), Status(net_status::NET_STATUS_PLAYING), End()}); };
    Run(300, [&](int) {
        for (int k = 0; k < 3; ++k) Read(playing(k + 2), from[k]);
    });
    for (int n = 2; n <= 4; ++n) ASSERT_TRUE(Player_Active(n));
    episode = 0;
    scene = 25;
    next_scene = true;
    // The load takes longer than any grace time.
    Loop_Set_Phase_Trace([](int phase) {
        if (phase == 14 && next_scene) Clock_Fake_Advance(12000);
    });
    Run(1);
    Loop_Set_Phase_Trace(nullptr);
    ASSERT_FALSE(next_scene);
    ASSERT_EQ(scene, 25);
    // What waited in the socket, one datagram per pass.
    Run(600, [&](int ms) {
        int k = ms % 3;
        Read(playing(k + 2), from[k]);
    });
    for (int n = 2; n <= 4; ++n) {
        EXPECT_TRUE(Player_Active(n)) << "player " << n;
        EXPECT_TRUE(HasClientJoined(from[n - 2])) << "player " << n;
    }
}

TEST_F(PeerTest, LeavingWaitsHalfASecondWithTheQuitMessage) {
    Be_Client(2, PEER_HOST, false);
    episode = 0;
    scene = 23;
    ping_quit = true;
    quit_network_timer = TimerNow() + 500;
    Quit_From_Multiplayer();
    EXPECT_TRUE(ping_quit);
    std::vector<float> v = Built(0, 0);
    EXPECT_NE(std::find(v.begin(), v.end(), -105.0f), v.end());
    Clock_Fake_Advance(500);
    Quit_From_Multiplayer();
    EXPECT_TRUE(ping_quit);  // not strictly past yet
    Clock_Fake_Advance(1);
    Quit_From_Multiplayer();
    EXPECT_FALSE(ping_quit);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(scene, 22);
    EXPECT_FALSE(host_left_notice) << "a player who leaves himself needs no notice";
}

TEST_F(PeerTest, ASearchingClientSendsNothing) {
    dm_game = net_role::NET_CLIENT;
    NET_PLAYER = 0;
    go_ahead = net_traffic::TRAFFIC_JOINING;
    // With no socket the writer would fall back to the empty client address;
    // the send step stops before the writer, so nothing is queued for sending.
    ping_packet_received[0] = true;
    MainNetworkReadAndWriteLoop(client[0], 0, false);
    EXPECT_TRUE(ping_packet_received[0]);  // the writer did not run
}

TEST_F(PeerTest, NetworkCloseResetsEverything) {
    Be_Host({PEER_C1, PEER_C2}, true);
    go_ahead = net_traffic::TRAFFIC_HEARD;
    packetSendPause = 1;
    ping_my_status = others_status = 2;
    for (int n = 1; n <= MAX_PLAYERS; ++n) {
        Player_Status(n) = 4;
        Player_Active(n) = true;
        Player_Kills(n) = n;
        Player_Ping_Age(n) = 100;
    }
    ping_quit = true;
    stored_order = ping_this_order = 3;
    client_p1_kills = 2;
    stored_p1_kills_from_ply2 = stored_p1_kills_from_ply3 = stored_p1_kills_from_ply4 = 1;
    my_kills = 4;
    game_over = true;
    uniqueClientServerID = 5;
    bClientReceivedBroadcast = true;
    network_selected = 1;
    map_selected = 3;
    GetUIDRange(2, net_msg::NET_MSG_SHOT);
    GetUIDRange(3, net_msg::NET_MSG_SOUND);
    GetUIDRange(4, net_msg::NET_MSG_RESPAWN);
    Net_Queue_Tile(1, 1);
    Read(Packet({Sender(2), Shot(2, 15, 29, -1, 1, 1, 120), End()}), PEER_C1);

    Network_Close();
    EXPECT_EQ(dm_game, net_role::NET_SINGLE);
    EXPECT_EQ(NET_PLAYER, 1);
    EXPECT_EQ(go_ahead, 0);
    EXPECT_EQ(packetSendPause, 0);
    EXPECT_EQ(ping_my_status, 0);
    EXPECT_EQ(others_status, 0);
    for (int n = 1; n <= MAX_PLAYERS; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Player_Status(n), 0);
        EXPECT_FALSE(Player_Active(n));
        EXPECT_EQ(Player_Kills(n), 0);
        EXPECT_EQ(Player_Ping_Age(n), 0);
        EXPECT_EQ(Player_Id(n), -1);
    }
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(CNetwork::IsSAEqual(client[i], saZero));
    EXPECT_EQ(clientnum, 0);
    EXPECT_FALSE(ping_quit);
    EXPECT_EQ(stored_order, 0);
    EXPECT_EQ(ping_this_order, 0);
    EXPECT_EQ(client_p1_kills, 0);
    EXPECT_EQ(stored_p1_kills_from_ply2 + stored_p1_kills_from_ply3 + stored_p1_kills_from_ply4, 0);
    EXPECT_EQ(my_kills, 0);
    EXPECT_FALSE(game_over);
    EXPECT_EQ(uniqueClientServerID, -1);
    EXPECT_FALSE(bClientReceivedBroadcast);
    EXPECT_EQ(network_selected, 0);
    EXPECT_EQ(map_selected, 0);
    EXPECT_EQ(GetUIDRange(2, net_msg::NET_MSG_SHOT), 101);
    EXPECT_EQ(GetUIDRange(3, net_msg::NET_MSG_SOUND), 201);
    EXPECT_EQ(GetUIDRange(4, net_msg::NET_MSG_RESPAWN), 301);
    EXPECT_EQ(ping_tile_count, 0);
    EXPECT_EQ(CNetwork::IsInitServer(), 0);

    // A second close, with no game running, changes nothing.
    map_selected = 4;
    Network_Close();
    EXPECT_EQ(map_selected, 4);
}

TEST_F(PeerTest, EnteringTheLobbyStartsAFreshMatch) {
    Be_Host({PEER_C1}, true);
    Read(Packet({Sender(2), Shot(2, 15, 29, -1, 1, 1, 120), End()}), PEER_C1);
    game_over = true;
    my_kills = 3;
    p2_kills = 4;
    stored_p1_kills_from_ply3 = 2;
    GetUIDRange(1, net_msg::NET_MSG_SHOT);
    Reset_Match_State();
    EXPECT_FALSE(game_over);
    EXPECT_EQ(my_kills + p2_kills + stored_p1_kills_from_ply3, 0);
    EXPECT_EQ(GetUIDRange(1, net_msg::NET_MSG_SHOT), 1);
    Read(Packet({Sender(2), Shot(2, 15, 29, -1, 1, 1, 120), End()}), PEER_C1);
    EXPECT_EQ(Count("man_shot"), 2);
}

TEST_F(PeerTest, KillLimitOptions) {
    const int limits[] = {5, 10, 15, 25, 50, 100};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Kill_Limit_Of_Option(k), limits[k]);
    EXPECT_EQ(Kill_Limit_Of_Option(6), -1);
    EXPECT_EQ(Kill_Limit_Of_Option(-1), -1);
}
