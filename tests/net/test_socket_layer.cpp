// The socket layer on loopback: binding (and why a bind fails), receiving
// with the sender, the host's relay, draining, and what happens when the
// port is taken.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdio>
#include <string>

#include "tests/net/loopback.h"

using namespace net_fixture;
using loopback::raw_peer;

namespace {

int Open_Descriptors() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d)) ++n;
        closedir(d);
    }
    return n;
}

class SocketTest : public Net_Test {
  protected:
    void SetUp() override {
        Net_Test::SetUp();
        std::snprintf(net_bind_address, sizeof net_bind_address, "%s", "127.0.0.1");
        std::snprintf(net_discovery_target, sizeof net_discovery_target, "%s", "127.0.0.2");
    }
    const net_address ME = Addr("127.0.0.1");
};

}  // namespace

TEST_F(SocketTest, BindsTheGamePortAndRebindsIt) {
    ASSERT_EQ(CNetwork::Initialise(serverport), 1);
    ASSERT_EQ(CNetwork::InitAsServer(1), 1);
    EXPECT_EQ(CNetwork::IsInitServer(), 1);
    EXPECT_EQ((int)CNetwork::OpenFailure(), (int)bind_failure::none);
    EXPECT_TRUE(CNetwork::IsSAEqual(CNetwork_API::net.saServer, ME));
    EXPECT_TRUE(CNetwork::IsSAEqual(CNetwork_API::net.saServerBroadcast, Addr("127.0.0.2")));
    // Twice in a row: the first socket is closed, so the port is free again.
    int before = Open_Descriptors();
    ASSERT_EQ(CNetwork::InitAsServer(0), 1);
    EXPECT_EQ(Open_Descriptors(), before);
    EXPECT_TRUE(CNetwork::IsSAEqual(CNetwork_API::net.saServerBroadcast, Addr("127.0.0.2")));
    raw_peer other("127.0.0.5");
    other.Send({1, -129}, ME);
    EXPECT_EQ(CNetwork::IsData(), 1);
    CNetwork::Shutdown();
    EXPECT_EQ(CNetwork::IsInitServer(), 0);
}

TEST_F(SocketTest, ReceivesOneDatagramWithItsSender) {
    CNetwork::Initialise(serverport);
    CNetwork::InitAsServer(0);
    char buf[64];
    net_address from = Addr("127.9.9.9");
    EXPECT_EQ(CNetwork::ServerReceive(buf, sizeof buf, 0, from), 0);
    EXPECT_TRUE(CNetwork::IsSAEqual(from, Addr("127.9.9.9")));  // untouched

    raw_peer peer("127.0.0.3");
    peer.Send_Bytes({'a', 'b', 'c'}, ME);
    EXPECT_EQ(CNetwork::ServerReceive(buf, sizeof buf, 1, from), 3);
    EXPECT_STREQ(buf, "abc");
    EXPECT_TRUE(CNetwork::IsSAEqual(from, peer.at));
    EXPECT_EQ(CNetwork::IsData(), 0);
}

TEST_F(SocketTest, ADatagramLargerThanTheBufferIsDropped) {
    CNetwork::Initialise(serverport);
    CNetwork::InitAsServer(0);
    raw_peer peer("127.0.0.3");
    std::vector<char> buf(17, 'x');
    net_address from{};
    peer.Send_Bytes(std::vector<unsigned char>(17, 'y'), ME);
    EXPECT_EQ(CNetwork::ServerReceive(buf.data(), 16, 0, from), -1);
    // In terminate mode the zero byte goes inside the buffer: a datagram of
    // the buffer's whole size no longer fits.
    peer.Send_Bytes(std::vector<unsigned char>(16, 'y'), ME);
    buf.assign(17, 'x');
    EXPECT_EQ(CNetwork::ServerReceive(buf.data(), 16, 1, from), -1);
    EXPECT_EQ(buf[16], 'x');
    peer.Send_Bytes(std::vector<unsigned char>(15, 'y'), ME);
    EXPECT_EQ(CNetwork::ServerReceive(buf.data(), 16, 1, from), 15);
    EXPECT_EQ(buf[15], 0);
    EXPECT_EQ(buf[16], 'x');

    // The reader drops a 16001-byte datagram and goes on with the next.
    Be_Host({peer.at}, false);
    peer.Send_Bytes(std::vector<unsigned char>(NET_MAX_BYTES + 1, 0), ME);
    peer.Send(Packet({Sender(2), Status(4), End()}), ME);
    mainNetworkReadLoop(nullptr, 0, client[0]);
    EXPECT_EQ(others2_status, 0);
    mainNetworkReadLoop(nullptr, 0, client[0]);
    EXPECT_EQ(others2_status, 4);
}

TEST_F(SocketTest, ATakenPortClosesTheNewSocketAndSendsNothing) {
    raw_peer squatter("127.0.0.1");
    raw_peer listener("127.0.0.7");
    int before = Open_Descriptors();
    CNetwork::Initialise(serverport);
    EXPECT_EQ(CNetwork::InitAsServer(1), 0);
    EXPECT_EQ(CNetwork::IsInitServer(), 0);
    EXPECT_EQ((int)CNetwork::OpenFailure(), (int)bind_failure::port_in_use);
    EXPECT_EQ(Open_Descriptors(), before);
    EXPECT_EQ(CNetwork::IsData(), 0);
    char data[4] = {1, 2, 3, 4};
    EXPECT_EQ(CNetwork::ServerSend(data, 4, listener.at), -1);
    EXPECT_EQ(CNetwork::ClientSend(data, 4), -1);
    EXPECT_TRUE(listener.Take_Bytes().empty());
}

// A failed bind says why: the port held, an address this machine lacks
// (the namespace has only loopback), or anything else (a port below 1024
// has a test of its own, which may have to be skipped).
TEST_F(SocketTest, AFailedBindSaysWhy) {
    raw_peer squatter("127.0.0.1", 25003);
    ASSERT_TRUE(squatter.bound);
    const struct {
        const char* what;
        const char* host;
        int port;
        bool bound_before;
        bind_failure why;
    } cases[] = {
        {"a free port", "127.0.0.1", 25004, false, bind_failure::none},
        {"the port held", "127.0.0.1", 25003, false, bind_failure::port_in_use},
        {"an address this machine lacks", "192.0.2.1", 25004, false, bind_failure::address_missing},
        {"a socket bound already", "127.0.0.1", 25005, true, bind_failure::other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int s = Socket_Open_Datagram();
        ASSERT_NE(s, SOCKET_NONE);
        if (c.bound_before) {
            ASSERT_TRUE(Socket_Bind(s, Addr("127.0.0.1", 25006)));
        }
        bind_failure why = c.why == bind_failure::none ? bind_failure::other : bind_failure::none;
        char reason[128] = "stale";
        EXPECT_EQ(Socket_Bind(s, Addr(c.host, c.port), &why, reason, (int)sizeof reason), c.why == bind_failure::none);
        EXPECT_EQ((int)why, (int)c.why);
        EXPECT_EQ(std::string(reason).empty(), c.why == bind_failure::none) << reason;
        EXPECT_STRNE(reason, "stale");
        Socket_Close(s);
    }
    bind_failure why = bind_failure::none;
    EXPECT_FALSE(Socket_Bind(SOCKET_NONE, ME, &why));
    EXPECT_EQ((int)why, (int)bind_failure::other);
    // The wrapper keeps the reason, and "other" when it was never started.
    std::snprintf(net_bind_address, sizeof net_bind_address, "%s", "192.0.2.1");
    CNetwork::Initialise(serverport);
    EXPECT_EQ(CNetwork::InitAsServer(0), 0);
    EXPECT_EQ((int)CNetwork::OpenFailure(), (int)bind_failure::address_missing);
    CNetwork::Shutdown();
    EXPECT_EQ(CNetwork::InitAsServer(0), 0);
    EXPECT_EQ((int)CNetwork::OpenFailure(), (int)bind_failure::other);
}

// A port below 1024 without the right to it is told apart from the other
// failures, by the socket layer, the wrapper and its line on stderr.
TEST_F(SocketTest, ABindRefusedForWantOfRightsSaysSo) {
    loopback::no_low_ports no_low;
    if (const char* why_not = loopback::No_Low_Port_Test(no_low)) GTEST_SKIP() << why_not;
    const int s = Socket_Open_Datagram();
    ASSERT_NE(s, SOCKET_NONE);
    bind_failure why = bind_failure::none;
    char reason[128] = "";
    EXPECT_FALSE(Socket_Bind(s, Addr("127.0.0.1", 80), &why, reason, (int)sizeof reason));
    Socket_Close(s);
    EXPECT_EQ((int)why, (int)bind_failure::no_right);
    EXPECT_STRNE(reason, "");
    serverport = 80;
    CNetwork::Initialise(serverport);
    testing::internal::CaptureStderr();
    EXPECT_EQ(CNetwork::InitAsServer(0), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ((int)CNetwork::OpenFailure(), (int)bind_failure::no_right);
    EXPECT_NE(said.find("cannot bind 127.0.0.1:80: this user has no right to the port"), std::string::npos) << said;
}

TEST_F(SocketTest, NothingGoesToTheAllZeroAddress) {
    CNetwork::Initialise(serverport);
    CNetwork::InitAsServer(0);
    char data[4] = {1, 2, 3, 4};
    EXPECT_EQ(CNetwork::ServerSend(data, 4, saZero), -1);
    EXPECT_EQ(CNetwork::ClientSend(data, 4), -1);  // saRemote is never filled
    EXPECT_EQ(CNetwork::ServerSend(data, 0, Addr("127.0.0.3")), -1);
}

TEST_F(SocketTest, TheRelayGoesToTheOtherJoinedPeersOnly) {
    CNetwork::Initialise(serverport);
    CNetwork::InitAsServer(1);
    raw_peer a("127.0.0.2"), b("127.0.0.3"), c("127.0.0.4"), stranger("127.0.0.9");
    net_address table[4] = {Addr("127.0.0.8"), a.at, b.at, c.at};
    const char data[] = "relay";
    CNetwork::ServerSendClientDataToClients(table, 4, b.at, data, 5);
    EXPECT_EQ(a.Take_Bytes().size(), 1u);
    EXPECT_TRUE(b.Take_Bytes().empty());  // never back to its sender
    auto got = c.Take_Bytes();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(std::string(got[0].begin(), got[0].end()), "relay");
    // From an address that is no joined peer (slot 0 is never searched),
    // or with no data: nothing.
    CNetwork::ServerSendClientDataToClients(table, 4, stranger.at, data, 5);
    CNetwork::ServerSendClientDataToClients(table, 4, Addr("127.0.0.8"), data, 5);
    CNetwork::ServerSendClientDataToClients(table, 4, a.at, data, 0);
    CNetwork::ServerSendClientDataToClients(table, 4, a.at, data, -3);
    EXPECT_TRUE(a.Take_Bytes().empty());
    EXPECT_TRUE(b.Take_Bytes().empty());
    EXPECT_TRUE(c.Take_Bytes().empty());
    // An empty slot gets nothing.
    table[3] = saZero;
    CNetwork::ServerSendClientDataToClients(table, 4, a.at, data, 5);
    EXPECT_EQ(b.Take_Bytes().size(), 1u);
    EXPECT_TRUE(c.Take_Bytes().empty());
}

TEST_F(SocketTest, DrainingThrowsEverythingWaitingAway) {
    CNetwork::Initialise(serverport);
    CNetwork::InitAsServer(0);
    raw_peer peer("127.0.0.3");
    for (int k = 0; k < 20; ++k) peer.Send_Bytes(std::vector<unsigned char>(k * 100 + 1, 7), ME);
    CNetwork::FlushBufferAfterUDPBroadcastStuffDone();
    EXPECT_EQ(CNetwork::IsData(), 0);
}

TEST_F(SocketTest, ShutdownWithoutStartDoesNothing) {
    CNetwork::Shutdown();
    EXPECT_EQ(CNetwork::IsInitServer(), 0);
    EXPECT_EQ(CNetwork::InitAsServer(1), 0);  // not started
    EXPECT_EQ(*CNetwork::GetSocket(), SOCKET_NONE);
}

TEST_F(SocketTest, AddressesCompareWhole) {
    net_address a{}, b{};
    EXPECT_TRUE(CNetwork::IsSAEqual(a, b));
    a = Addr("127.0.0.2");
    b = a;
    b.bytes[15] = 1;  // only the padding differs
    EXPECT_FALSE(CNetwork::IsSAEqual(a, b));
    EXPECT_FALSE(CNetwork::IsSAEqual(Addr("127.0.0.2", 25000), Addr("127.0.0.2", 25001)));
}

TEST_F(SocketTest, SettingsFileMovesTheCopy) {
    Lan_File lan;
    ASSERT_TRUE(lan.made);
    const char* const GOOD = "127.0.0.3\n25007\n127.0.0.4:25008\n";
    ASSERT_TRUE(lan.Write(GOOD));
    EXPECT_TRUE(Load_Network_Settings(lan.path.c_str()));
    EXPECT_EQ(serverport, 25007);
    CNetwork::Initialise(serverport);
    ASSERT_EQ(CNetwork::InitAsServer(1), 1);
    EXPECT_TRUE(CNetwork::IsSAEqual(CNetwork_API::net.saServer, Addr("127.0.0.3", 25007)));
    EXPECT_TRUE(CNetwork::IsSAEqual(CNetwork_API::net.saServerBroadcast, Addr("127.0.0.4", 25008)));

    // Each read starts from the defaults, read after the good file: a bad
    // line gives that setting's default, not what the last read left, and
    // the others still apply.
    const struct {
        const char* what;
        const char* text;  // nullptr: no file
        const char *bind, *target;
        int port;
    } cases[] = {
        {"a bad address", "not-an-address\n25009\n127.0.0.6\n", "0.0.0.0", "127.0.0.6", 25009},
        {"a port out of range, no target", "127.0.0.1\n70000\n", "127.0.0.1", "255.255.255.255", 25000},
        {"a bad target", "127.0.0.5\n25010\n127.0.0.1:0\n", "127.0.0.5", "255.255.255.255", 25010},
        {"an empty file", "", "0.0.0.0", "255.255.255.255", 25000},
        {"no file", nullptr, "0.0.0.0", "255.255.255.255", 25000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(lan.Write(GOOD));
        ASSERT_TRUE(Load_Network_Settings(lan.path.c_str()));
        if (c.text) ASSERT_TRUE(lan.Write(c.text));
        else ASSERT_TRUE(lan.Remove());
        EXPECT_FALSE(Load_Network_Settings(lan.path.c_str()));
        EXPECT_STREQ(net_bind_address, c.bind);
        EXPECT_EQ(serverport, c.port);
        EXPECT_STREQ(net_discovery_target, c.target);
    }
}
