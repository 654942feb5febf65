// This copy hosting or joining on loopback, with the other copies played by
// the test's own sockets: discovery, numbering, relaying, and what a
// stranger's datagram does.
#include <gtest/gtest.h>

#include <functional>

#include "scripts/scripts_local.h"
#include "tests/net/loopback.h"

using namespace net_fixture;
using loopback::raw_peer;
using loopback::Slot_Of_Packet;

namespace {

class LoopbackTest : public Net_Test {
  protected:
    // One send step as the main loop makes it.
    void Send_Step() {
        if (go_ahead == net_traffic::TRAFFIC_OFF) return;
        Ping_This(net_msg::NET_MSG_STATUS, -1, -1, -1.0f, -1.0f);
        if (dm_game == net_role::NET_HOST) {
            if (game_mode != game_mode_code::walk) {
                for (int i = 0; i < 4; ++i)
                    if (!CNetwork::IsSAEqual(client[i], saZero)) MainNetworkReadAndWriteLoop(client[i], i, false);
            } else {
                MainNetworkReadAndWriteLoop(client[0], 1, true);
            }
        } else {
            MainNetworkReadAndWriteLoop(client[0], 0, false);
        }
    }
    // ms milliseconds of the network phases: every datagram read, a send
    // step every 7 ms.
    void Pump(int ms) {
        for (int i = 0; i < ms; ++i) {
            Clock_Fake_Advance(1);
            while (CNetwork::IsData()) mainNetworkReadLoop(nullptr, 0, client[0]);
            if (i % 7 == 0) Send_Step();
        }
    }
    // What the front end's launch button does.
    void Launch_Host(const char* discovery_target = "127.0.0.2") {
        std::snprintf(net_bind_address, sizeof net_bind_address, "%s", "127.0.0.1");
        std::snprintf(net_discovery_target, sizeof net_discovery_target, "%s", discovery_target);
        NET_PLAYER = 1;
        p1_active = true;
        Network_Close();
        CNetwork::Initialise(serverport);
        CreateServer();
        go_ahead = net_traffic::TRAFFIC_HOSTING;
        dm_game = net_role::NET_HOST;
        ping_this_order = net_order::NET_ORDER_LOBBY;
        episode = 0;
        scene = 23;
        game_mode = game_mode_code::front;
    }
    void Launch_Client() {
        std::snprintf(net_bind_address, sizeof net_bind_address, "%s", "127.0.0.2");
        NET_PLAYER = 0;
        Network_Close();
        CNetwork::Initialise(serverport);
        CreateClient();
        go_ahead = net_traffic::TRAFFIC_JOINING;
        dm_game = net_role::NET_CLIENT;
        episode = 0;
        scene = 22;
        game_mode = game_mode_code::front;
    }
};

const net_address HOST = Addr("127.0.0.1");

}  // namespace

TEST_F(LoopbackTest, HostAnnouncesItselfAndNumbersThreeClients) {
    raw_peer c1("127.0.0.2"), c2("127.0.0.3"), c3("127.0.0.4"), c4("127.0.0.5");
    Launch_Host();
    ASSERT_EQ(CNetwork::IsInitServer(), 1);
    Pump(20);
    // Only the discovery target hears the lobby, byte for byte as the layout has it.
    auto heard = c1.Take_Bytes();
    ASSERT_GE(heard.size(), 2u);
    std::vector<unsigned char> expected = Bytes({8, -135, 4242, -134, 1, -139, 0, 0, 0, -133, 0, -128, 1, -123, 4, -129, -120});
    EXPECT_EQ(heard[0], expected);
    EXPECT_TRUE(c2.Take().empty());

    // Three clients join in turn; the fourth finds no slot.
    std::vector<float> join = Client_Lobby(0);
    c1.Send(join, HOST);
    Pump(10);
    c2.Send(join, HOST);
    Pump(10);
    c3.Send(join, HOST);
    Pump(10);
    c4.Send(join, HOST);
    Pump(10);
    EXPECT_EQ(clientnum, 3);
    c1.Take();
    c2.Take();
    c3.Take();
    c4.Take();
    Pump(30);
    auto slots = [](const raw_peer& p) {
        std::vector<int> s;
        for (auto& packet : p.Take()) s.push_back(Slot_Of_Packet(packet));
        return s;
    };
    std::vector<int> s1 = slots(c1), s2 = slots(c2), s3 = slots(c3);
    ASSERT_FALSE(s2.empty());
    ASSERT_FALSE(s3.empty());
    // Client 1 gets its own copies (slot 1) and the discovery copies (none).
    EXPECT_NE(std::find(s1.begin(), s1.end(), 1), s1.end());
    EXPECT_NE(std::find(s1.begin(), s1.end(), 0), s1.end());
    for (int s : s2) EXPECT_EQ(s, 2);
    for (int s : s3) EXPECT_EQ(s, 3);
    EXPECT_TRUE(c4.Take().empty());
}

TEST_F(LoopbackTest, HostRelaysAClientUnchangedAndIgnoresAStranger) {
    raw_peer c1("127.0.0.2"), c2("127.0.0.3"), c3("127.0.0.4"), stranger("127.0.0.9");
    Launch_Host();
    for (const raw_peer* c : {&c1, &c2, &c3}) {
        c->Send(Client_Lobby(0), HOST);
        Pump(8);
    }
    ASSERT_EQ(clientnum, 3);
    c1.Take_Bytes();
    c2.Take_Bytes();
    c3.Take_Bytes();
    std::vector<unsigned char> from2 = Bytes(Packet({Join(), Sender(3), Status(4), Filler(), End()}));
    c2.Send_Bytes(from2, HOST);
    while (CNetwork::IsData()) mainNetworkReadLoop(nullptr, 0, client[0]);
    auto got1 = c1.Take_Bytes(), got3 = c3.Take_Bytes();
    ASSERT_EQ(got1.size(), 1u);
    ASSERT_EQ(got3.size(), 1u);
    EXPECT_EQ(got1[0], from2);
    EXPECT_EQ(got3[0], from2);
    EXPECT_TRUE(c2.Take_Bytes().empty());
    EXPECT_EQ(others3_status, 4);

    // A stranger speaking for player 2: not read, not relayed.
    stranger.Send(Packet({Sender(2), {-105}, Status(2), End()}), HOST);
    while (CNetwork::IsData()) mainNetworkReadLoop(nullptr, 0, client[0]);
    EXPECT_TRUE(c1.Take_Bytes().empty());
    EXPECT_TRUE(c3.Take_Bytes().empty());
    EXPECT_TRUE(HasClientJoined(c1.at));
    EXPECT_EQ(others2_status, 0);
}

TEST_F(LoopbackTest, ClientFindsTheFirstHostJoinsAndTakesItsNumber) {
    raw_peer a("127.0.0.1"), b("127.0.0.9");
    const net_address ME = Addr("127.0.0.2");
    Launch_Client();
    ASSERT_EQ(CNetwork::IsInitServer(), 1);
    // No host heard yet: nothing is sent, not even a join.
    Pump(30);
    EXPECT_TRUE(a.Take().empty());
    EXPECT_TRUE(b.Take().empty());

    a.Send(Host_Lobby(777, 0, 0), ME);
    b.Send(Host_Lobby(888, 0, 0), ME);
    Pump(20);
    EXPECT_TRUE(CNetwork::IsSAEqual(client[0], a.at));
    EXPECT_EQ(uniqueClientServerID, 777);
    auto to_a = a.Take_Bytes();
    ASSERT_FALSE(to_a.empty());
    EXPECT_EQ(to_a.back(), Bytes({5, -136, -134, 0, -123, 6, -129, -120}));
    EXPECT_TRUE(b.Take().empty());

    a.Send(Host_Lobby(777, 2), ME);
    b.Send(Host_Lobby(888, 1), ME);
    Pump(20);
    EXPECT_EQ(NET_PLAYER, 3);
    EXPECT_TRUE(p3_active);
    EXPECT_TRUE(next_scene);  // order 1: to the lobby
    EXPECT_EQ(scene, 23);
    std::vector<float> last = a.Take().back();
    EXPECT_EQ(last[2], -134.0f);
    EXPECT_EQ(last[3], 3.0f);
}

TEST_F(LoopbackTest, NetworkCloseFreesThePort) {
    Launch_Host();
    ASSERT_EQ(CNetwork::IsInitServer(), 1);
    Network_Close();
    EXPECT_EQ(CNetwork::IsInitServer(), 0);
    raw_peer takes_the_port("127.0.0.1");
    EXPECT_TRUE(takes_the_port.bound);
}

TEST_F(LoopbackTest, HostBackInTheLobbyAnnouncesItselfAgainAndStartsAFreshMatch) {
    // Announced to the loopback net's broadcast address: the datagrams go
    // out only while the socket allows broadcasts.
    raw_peer target("0.0.0.0", 25001);
    ASSERT_TRUE(target.bound);
    Launch_Host("127.255.255.255:25001");
    Pump(20);
    ASSERT_FALSE(target.Take().empty()) << "the lobby is announced";
    // The match starts: the announcements stop.
    TurnOffUDPBroadcast();
    ping_this_order = net_order::NET_ORDER_START;
    game_mode = game_mode_code::walk;
    episode = 3;
    scene = 52;
    Pump(20);
    target.Take();
    Pump(20);
    EXPECT_TRUE(target.Take().empty()) << "no announcement during the match";
    // Back in the lobby from the result screen, scores and counters still set.
    game_mode = game_mode_code::front;
    episode = 0;
    scene = 23;
    game_over = true;
    my_kills = 5;
    p2_kills = 3;
    ping_shot_suid_client1 = 12;
    title_sequence = 0;
    Lobby_Block(5);
    EXPECT_EQ(ping_this_order, net_order::NET_ORDER_LOBBY) << "the clients are called back";
    EXPECT_FALSE(game_over);
    EXPECT_EQ(my_kills, 0);
    EXPECT_EQ(p2_kills, 0);
    EXPECT_EQ(ping_shot_suid_client1, 0);
    EXPECT_EQ(title_sequence, 1);
    Pump(20);
    auto heard = target.Take();
    ASSERT_FALSE(heard.empty()) << "the lobby is announced again";
    // The order travels in the announcement: -128 carries it.
    const std::vector<float>& p = heard.back();
    bool order = false;
    for (size_t k = 0; k + 1 < p.size(); ++k) order = order || (p[k] == -128.0f && p[k + 1] == 1.0f);
    EXPECT_TRUE(order);
    // A second tick in the lobby does not announce or reset again.
    my_kills = 2;
    Lobby_Block(5);
    EXPECT_EQ(my_kills, 2);
}
