// Network play: building and reading a full in-play packet, and the traffic
// of a four-player match. The packet rate comes from the game's own main
// loop run on the fake clock (the write step is due every 6 ms, in play on
// every other pass); sizes from the writer. Run it from anywhere.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <thread>
#include <tuple>
#include <vector>

#include "game/game_local.h"
#include "net/net_local.h"
#include "scene/scene.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

net_address Address(const char* text) {
    net_address a{};
    Socket_Make_Address(text, 25000, &a);
    return a;
}

const net_address C1 = Address("127.0.0.2"), C2 = Address("127.0.0.3"), C3 = Address("127.0.0.4");

// Gameplay calls that do nothing, so the figures are the network code's.
void Quiet_Gameplay() {
    net_calls.man_shot = [](int, int, int, int, int) { return 0; };
    net_calls.bomb_run = [](float, float, int, int) {};
    net_calls.create_dust_effect = [](float, float, bool) {};
    net_calls.new_fx = [](float, float, float, float, int, int, float, float, float, float, int, int, float, int, int,
                          int, int, int, int, int) { return true; };
    net_calls.turn_on_torch = [](int, bool) {};
    net_calls.display_message = [](int, int m) { return m; };
    net_calls.start_game = [] {};
}

// A deathmatch scene with four players at sprites 10..13.
void Scene() {
    static bool allocated = Allocate_Objects();
    if (!allocated) std::abort();
    no_sprites = 40;
    for (int n = 1; n <= MAX_PLAYERS; ++n) {
        object& o = sprite[9 + n];
        o = object{};
        o.type = object_kind::UNT;
        o.x = 1.0f * n;
        o.y = 2.0f;
        o.width = o.height = 0.28f;
        o.score = 60;
        o.anim = 3;
        o.fx_id = 1;
        o.id = 5;
    }
    MAP_WIDTH = MAP_HEIGHT = 60;
    MAP_TILES = 3600;
    game_mode = game_mode_code::walk;
    episode = 3;
    scene = 52;
}

void Be(int role, int number) {
    dm_game = net_role::NET_HOST;
    Network_Close();
    Quiet_Gameplay();
    dm_game = role;
    NET_PLAYER = number;
    for (int n = 1; n <= MAX_PLAYERS; ++n) Player_Id(n) = 9 + n;
    go_ahead = net_traffic::TRAFFIC_HEARD;
    if (role == net_role::NET_HOST) {
        client[0] = Address("127.0.0.255");
        client[1] = C1;
        client[2] = C2;
        client[3] = C3;
    } else {
        client[0] = Address("127.0.0.1");
        uniqueClientServerID = 777;
        bClientReceivedBroadcast = true;
    }
    ply_id = Player_Id(number);
    Ping_This(net_msg::NET_MSG_STATUS, -1, -1, -1, -1);
}

// A busy moment of a match: what a second of fire leaves unacknowledged.
void Busy_Queues(int shots, int sounds, int tiles) {
    for (int k = 0; k < shots; ++k)
        Net_Queue_Shot(NET_PLAYER, 1 + k % 4, 29, -1, 1, 12, GetUIDRange(NET_PLAYER, net_msg::NET_MSG_SHOT));
    for (int k = 0; k < sounds; ++k) Ping_This(net_msg::NET_MSG_SOUND, 1 + k % 10, -1, 1.5f, 2.5f);
    for (int k = 0; k < tiles; ++k) Net_Queue_Tile(k % 60, k / 60);
}

int Encode(std::vector<unsigned char>& out, int peer) {
    float values[NET_MAX_VALUES];
    int n = Build_Packet(values, NET_MAX_VALUES, {dm_game == net_role::NET_HOST ? peer : 0, peer});
    out.resize(4 * (size_t)n);
    for (int k = 0; k < n; ++k) Net_Value_To_Bytes(values[k], out.data() + 4 * k);
    return n;
}

// Every queue at what one packet may carry.
void Full_Queues() {
    Busy_Queues(PING_SHOTS, PING_SOUNDS, PING_TILES);
    for (int k = 0; k < PING_TURNS; ++k) {
        Ping_This(net_msg::NET_MSG_TURN_ON, 20 + k % 20, -1, 0, 0);
        Ping_This(net_msg::NET_MSG_TURN_OFF, 20 + k % 20, k % 6, 0, 0);
    }
    for (int k = 0; k < PING_TORCHES; ++k) Net_Queue_Torch(20 + k % 20, k % 2);
}

// Client 2 in play: a busy moment (0) or every queue full (1).
void Client_In_Play(bool full) {
    Scene();
    Be(net_role::NET_CLIENT, 2);
    if (full) Full_Queues();
    else Busy_Queues(2, 3, 0);
}

void BM_Encode_Play_Packet(benchmark::State& state) {
    test_support::Fake_Clock clock(100000);
    Client_In_Play(state.range(0) != 0);
    std::vector<unsigned char> out;
    for (auto _ : state) {
        Encode(out, 0);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = (double)out.size();
}
BENCHMARK(BM_Encode_Play_Packet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Decode_Play_Packet(benchmark::State& state) {
    test_support::Fake_Clock clock(100000);
    Client_In_Play(state.range(0) != 0);
    std::vector<unsigned char> packet;
    Encode(packet, 0);
    Be(net_role::NET_HOST, 1);
    for (auto _ : state) {
        Forget_Received_Ids();  // every event new, as on first arrival
        if (Read_Datagram(packet.data(), (int)packet.size(), C1) != packet_verdict::applied)
            state.SkipWithError("packet not applied");
    }
    state.counters["bytes"] = (double)packet.size();
}
BENCHMARK(BM_Decode_Play_Packet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Write steps per second of the game's own loop, in play or in the lobby.
double Write_Steps_Per_Second(bool in_play) {
    test_support::Fake_Clock clock(100000);
    static int steps;
    steps = 0;
    Loop_Init_Deadlines();
    fade = 0.0f;  // nothing drawn: only the phases' timing matters here
    game_mode = in_play ? game_mode_code::walk : game_mode_code::front;
    Loop_Set_Phase_Trace([](int phase) { steps += phase == 8; });
    const int seconds = 20;
    int end = TimerNow() + seconds * 1000;
    while (TimerNow() < end) {
        // As Main_Loop: wait until the next phase is due (none: pass again).
        Clock_Fake_Advance(Main_Loop_Pass());
    }
    Loop_Set_Phase_Trace(nullptr);
    return steps / (double)seconds;
}

void Report_Traffic() {
    test_support::Fake_Clock clock(100000);
    Scene();
    std::vector<unsigned char> out;
    constexpr int UDP_IP = 28;  // header bytes of each datagram on the wire

    Be(net_role::NET_HOST, 1);
    game_mode = game_mode_code::front;
    episode = 0;
    scene = 23;
    ping_this_order = net_order::NET_ORDER_LOBBY;
    Ping_This(net_msg::NET_MSG_STATUS, -1, -1, -1, -1);
    int lobby = 4 * Encode(out, 0);
    double lobby_rate = Write_Steps_Per_Second(false);

    Scene();
    Be(net_role::NET_HOST, 1);
    double play_rate = Write_Steps_Per_Second(true);
    Scene();
    Be(net_role::NET_HOST, 1);
    int host_quiet = 4 * Encode(out, 1);
    Busy_Queues(2, 3, 1);
    int host_busy = 4 * Encode(out, 1);
    Be(net_role::NET_CLIENT, 2);
    int client_quiet = 4 * Encode(out, 0);
    Busy_Queues(2, 3, 1);
    int client_busy = 4 * Encode(out, 0);

    std::printf("cores: %u\n", std::thread::hardware_concurrency());
    std::printf("lobby: %.1f broadcast packets/s of %d bytes = %.0f B/s (%.0f B/s with UDP/IP headers), "
                "plus the same to each joined client\n",
                lobby_rate, lobby, lobby_rate * lobby, lobby_rate * (lobby + UDP_IP));
    std::printf("play: %.1f packets/s from each copy to each peer\n", play_rate);
    std::printf("packet sizes in play: host %d bytes quiet, %d busy; client %d quiet, %d busy\n", host_quiet,
                host_busy, client_quiet, client_busy);
    // A four-player match: the host sends its own packet to each client and
    // relays the other two clients' packets to it; each client sends to the host.
    for (auto [label, h, c] : {std::tuple<const char*, int, int>{"quiet", host_quiet, client_quiet},
                               std::tuple<const char*, int, int>{"busy", host_busy, client_busy}}) {
        double down = play_rate * (h + 2.0 * c), down_wire = play_rate * (h + UDP_IP + 2.0 * (c + UDP_IP));
        double up = play_rate * c, up_wire = play_rate * (c + UDP_IP);
        std::printf("4 players, %s: host -> each client %.0f B/s (%.0f on the wire); each client -> host %.0f B/s "
                    "(%.0f); host sends %.0f B/s in all\n",
                    label, down, down_wire, up, up_wire, 3 * down_wire);
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    test_support::Silent_Boxes silent;
    Report_Traffic();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
