// Shared by the network tests: a full reset of network play, packets written
// by hand (an encoder of the test's own, independent of the writer), loopback
// addresses, recorders in place of the gameplay calls the reader makes, and a
// small deathmatch scene with four player sprites.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "net/net_local.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "sound/sound.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace net_fixture {

// ---- Packets by hand ---------------------------------------------------------------

// The little-endian bytes of a list of values.
inline std::vector<unsigned char> Bytes(const std::vector<float>& values) {
    std::vector<unsigned char> out;
    for (float v : values) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        for (int k = 0; k < 4; ++k) out.push_back((unsigned char)(u >> (8 * k)));
    }
    return out;
}

inline std::vector<float> Values(const unsigned char* data, int bytes) {
    std::vector<float> out;
    for (int i = 0; i + 4 <= bytes; i += 4) {
        uint32_t u = (uint32_t)data[i] | (uint32_t)data[i + 1] << 8 | (uint32_t)data[i + 2] << 16 |
                     (uint32_t)data[i + 3] << 24;
        float f;
        std::memcpy(&f, &u, 4);
        out.push_back(f);
    }
    return out;
}

// A packet of the given messages (each a kind and its fields); the message
// count goes first.
inline std::vector<float> Packet(std::initializer_list<std::vector<float>> messages) {
    std::vector<float> out{(float)messages.size()};
    for (const auto& m : messages) out.insert(out.end(), m.begin(), m.end());
    return out;
}

// Messages a client of number n sends; kind values as the wire has them.
inline std::vector<float> Join() { return {-136}; }
inline std::vector<float> Sender(float n) { return {-134, n}; }
inline std::vector<float> Status(float s) { return {-123, s}; }
inline std::vector<float> Filler() { return {-129}; }
inline std::vector<float> End() { return {-120}; }
inline std::vector<float> Server_Id(float id) { return {-135, id}; }
inline std::vector<float> Slot(float j) { return {-137, j}; }
inline std::vector<float> Order(float o) { return {-128, o}; }
inline std::vector<float> Shot(float shooter, float victim, float attack, float bullet, float zone, float power,
                               float id) {
    return {-107, shooter, victim, attack, bullet, zone, power, id};
}
inline std::vector<float> Sound(float kind, float x, float y, float id) { return {-124, kind, x, y, id}; }
inline std::vector<float> Respawn(float id) { return {-119, id}; }

// The lobby packet a client sends once it has adopted a host.
inline std::vector<float> Client_Lobby(float n) { return Packet({Join(), Sender(n), Status(4), Filler(), End()}); }
// A host's lobby packet: a slot message for slot j unless j is 0, an order
// message unless order is 0.
inline std::vector<float> Host_Lobby(float id, int j, float order = 1) {
    std::vector<std::vector<float>> m = {Server_Id(id)};
    if (j != 0) m.push_back(Slot((float)j));
    for (auto& x : std::vector<std::vector<float>>{Sender(1), {-139, 0, 0, 0}, {-133, 0}}) m.push_back(x);
    if (order != 0) m.push_back(Order(order));
    for (auto& x : std::vector<std::vector<float>>{Status(4), Filler(), End()}) m.push_back(x);
    std::vector<float> out{(float)m.size()};
    for (auto& x : m) out.insert(out.end(), x.begin(), x.end());
    return out;
}

inline net_address Addr(const char* host, int port = 25000) {
    net_address a{};
    Socket_Make_Address(host, port, &a);
    return a;
}

inline packet_verdict Read(const std::vector<float>& values, const net_address& from) {
    std::vector<unsigned char> b = Bytes(values);
    return Read_Datagram(b.data(), (int)b.size(), from);
}

// ---- Recorders in place of gameplay ----------------------------------------------------

struct call {
    std::string what;
    std::vector<float> args;
};
inline std::vector<call>& Calls() {
    static std::vector<call> calls;
    return calls;
}
inline int Count(const std::string& what) {
    int n = 0;
    for (auto& c : Calls())
        if (c.what == what) ++n;
    return n;
}
inline const call* Last(const std::string& what) {
    const call* found = nullptr;
    for (auto& c : Calls())
        if (c.what == what) found = &c;
    return found;
}

inline void Record_Gameplay() {
    Calls().clear();
    net_calls.man_shot = [](int status, int shot, int shooting, int bullet, int f_rate) {
        Calls().push_back({"man_shot", {(float)status, (float)shot, (float)shooting, (float)bullet, (float)f_rate,
                                        (float)player_targgeted, (float)EMY_PLAYER_FIREPOWER}});
        return 0;
    };
    net_calls.bomb_run = [](float x, float y, int guy, int f_rate) {
        Calls().push_back({"bomb_run", {x, y, (float)guy, (float)f_rate}});
    };
    net_calls.create_dust_effect = [](float x, float y, bool shotgun) {
        Calls().push_back({"dust", {x, y, shotgun ? 1.0f : 0.0f}});
    };
    net_calls.new_fx = [](float x, float y, float w, float z, int anim, int anim_state, float bw, float bh, float width,
                          float height, int priority, int type, float alpha, int i_value, int i_type, int state,
                          int linked, int tex, int v1, int v2) {
        Calls().push_back({"new_fx",
                           {x, y, w, z, (float)anim, (float)anim_state, bw, bh, width, height, (float)priority,
                            (float)type, alpha, (float)i_value, (float)i_type, (float)state, (float)linked, (float)tex,
                            (float)v1, (float)v2}});
        return true;
    };
    net_calls.turn_on_torch = [](int index, bool on) { Calls().push_back({"torch", {(float)index, on ? 1.0f : 0.0f}}); };
    net_calls.display_message = [](int index, int message) {
        Calls().push_back({"message", {(float)index, (float)message}});
        return message;
    };
    net_calls.start_game = [] { Calls().push_back({"start_game", {}}); };
}

// ---- The settings file -------------------------------------------------------------------

// A lan.cfg of the test's own (other test runs share the temporary folder),
// which every read of the settings takes while it lives.
struct Lan_File {
    std::string path = testing::TempDir() + "lan_settings_XXXXXX";
    bool made = false;
    Lan_File() {
        const int fd = mkstemp(&path[0]);
        made = fd >= 0;
        if (made) close(fd);
        net_settings_file = path.c_str();
    }
    ~Lan_File() {
        net_settings_file = NET_SETTINGS_FILE;
        if (made) std::remove(path.c_str());
    }
    Lan_File(const Lan_File&) = delete;
    Lan_File& operator=(const Lan_File&) = delete;
    bool Write(const std::string& text) const {
        FILE* f = std::fopen(path.c_str(), "w");
        if (!f) return false;
        const bool whole = std::fputs(text.c_str(), f) >= 0;
        return std::fclose(f) == 0 && whole;
    }
    // The three lines: where to bind, the port, where the lobby goes.
    bool Write(const char* bind, int port, const char* target) const {
        return Write(std::string(bind) + "\n" + std::to_string(port) + "\n" + target + "\n");
    }
    bool Remove() const { return std::remove(path.c_str()) == 0; }
};

// 127.0.0.1:port for the system's own calls, which tests make where the
// game's socket layer is what they check or has no call for it.
inline sockaddr_in Loopback_Sockaddr(int port) {
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons((uint16_t)port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return at;
}

// A port of 127.0.0.1 that nothing holds now: the system's pick for a
// socket bound to port 0, closed again; 0 when there is none.
inline int Free_Loopback_Port() {
    const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (s < 0) return 0;
    sockaddr_in at = Loopback_Sockaddr(0);
    socklen_t len = sizeof at;
    int port = 0;
    if (bind(s, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&at), &len) == 0)
        port = ntohs(at.sin_port);
    close(s);
    return port;
}

// ---- Resets -------------------------------------------------------------------------------

// Network play back to where a run starts (sockets closed, defaults set).
inline void Reset_Network() {
    dm_game = net_role::NET_HOST;
    Network_Close();
    CNetwork::Shutdown();
    Default_Network_Settings();
    no_game_kills = 5;
    fe_kills_selected = fe_time_selected = 0;
    fe_radar_selected = 1;
    ping_map_change = ping_time_change = ping_radar_change = false;
    quit_network_timer = 0;
    grace_period_time = 4000;
    others_status = 0;
    for (int n = 1; n <= MAX_PLAYERS; ++n) {
        Player_Ping_Time(n) = 0;
        Player_Display_X(n) = Player_Display_Y(n) = 0.0f;
    }
    uniqueServerID = 4242;
    player_targgeted = 1;
    EMY_PLAYER_FIREPOWER = 0;
    net_reports_suppressed = 0;
    Restore_Net_Gameplay();
}

// A test of network play: the fake clock, every global reset, the object
// arrays, and a deathmatch map with the four players at sprites 10..13.
class Net_Test : public ::testing::Test {
  protected:
    test_support::Fake_Clock fake_clock{100000};
    test_support::Silent_Boxes silent;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        Reset_Network();
        Record_Gameplay();
        no_sprites = 20;
        for (int n = 1; n <= MAX_PLAYERS; ++n) {
            int id = 9 + n;
            Player_Id(n) = id;
            object& o = sprite[id];
            o.type = object_kind::UNT;
            o.x = 1.0f * n;
            o.y = 2.0f;
            o.width = 0.2f;
            o.height = 0.3f;
            o.w = o.x + 0.075f;
            o.z = o.y + 0.04f;
            o.box_width = o.box_height = 0.05f;
            o.score = 60;
        }
        sprite[15].type = object_kind::UNT;  // a plain unit to shoot at
        sprite[15].score = 60;
        MAP_WIDTH = MAP_HEIGHT = 40;
        MAP_TILES = 1600;
        map_startX = map_startY = 2.0f;
        episode = 3;
        scene = 52;
    }
    void TearDown() override {
        Reset_Network();
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // This copy as the host (player 1) with clients joined at the given addresses.
    void Be_Host(std::initializer_list<net_address> clients, bool in_play) {
        dm_game = net_role::NET_HOST;
        NET_PLAYER = 1;
        go_ahead = net_traffic::TRAFFIC_HOSTING;
        client[0] = Addr("127.0.0.255");
        int j = 1;
        for (const net_address& a : clients) client[j++] = a;
        clientnum = GetNumberOfClients();
        game_mode = in_play ? game_mode_code::walk : game_mode_code::front;
        ply_id = p1_id;
    }
    // This copy as client number n (0: not numbered) of the host at host_addr.
    void Be_Client(int n, const net_address& host_addr, bool in_play, int host_id = 777) {
        dm_game = net_role::NET_CLIENT;
        NET_PLAYER = n;
        go_ahead = net_traffic::TRAFFIC_JOINING;
        client[0] = host_addr;
        clientnum = 1;
        uniqueClientServerID = host_id;
        bClientReceivedBroadcast = true;
        game_mode = in_play ? game_mode_code::walk : game_mode_code::front;
        ply_id = n >= 1 ? Player_Id(n) : -1;
    }
    // The packet this copy would send to target.
    std::vector<float> Built(int player_number, int peer) {
        std::vector<float> v(NET_MAX_VALUES);
        int n = Build_Packet(v.data(), NET_MAX_VALUES, {player_number, peer});
        v.resize(n);
        return v;
    }
};

}  // namespace net_fixture
