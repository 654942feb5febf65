// The packet reader: any datagram, read as the host or as a client, in play
// or not, from a joined peer, the adopted host or a stranger. Whatever it
// holds, every index the reader hands on stays inside its array, every float
// it stores is finite, and the game's own state stays inside its ranges.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "game/game.h"
#include "net/net_local.h"
#include "player/player.h"
#include "scene/scene.h"
#include "tests/fuzz/fuzz_common.h"
#include "world/world.h"

namespace {

// The scene's sprite count. Player n is sprite 9 + n, so the players start at sprite 10.
constexpr int SPRITES = 20;

// Returns true for an empty list and false on any NaN or infinity.
bool Finite(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Replaces the network's gameplay hooks, so that what the reader hands on is checked here rather
// than acted on. Each hook returns a neutral value.
void Check_Gameplay_Calls() {
    net_calls.man_shot = [](int, int shot, int shooting, int, int) {
        fuzz::Check(Valid_Sprite(shot), "a shot at a sprite outside the scene");
        // -1 stands for a shot with no shooter and is let through.
        fuzz::Check(shooting == -1 || Valid_Sprite(shooting), "a shooter outside the scene");
        return 0;
    };
    net_calls.bomb_run = [](float x, float y, int, int) { fuzz::Check(Finite({x, y}), "a blast at no place"); };
    net_calls.create_dust_effect = [](float x, float y, bool) { fuzz::Check(Finite({x, y}), "dust at no place"); };
    net_calls.new_fx = [](float x, float y, float w, float z, int, int, float, float, float, float, int, int, float,
                          int, int, int, int linked, int, int, int) {
        fuzz::Check(Finite({x, y, w, z}), "an effect at no place");
        fuzz::Check(linked == -1 || Valid_Sprite(linked), "an effect linked outside the scene");
        return true;
    };
    net_calls.turn_on_torch = [](int index, bool) { fuzz::Check(Valid_Sprite(index), "a lamp outside the scene"); };
    // The message is handed back unchanged.
    net_calls.display_message = [](int index, int message) {
        fuzz::Check(Valid_Sprite(index), "a message over no sprite");
        return message;
    };
    // A packet that starts the game does nothing further here.
    net_calls.start_game = [] {};
}

// Loopback address 127.0.0.last on port 25000. The host is .1, the two clients are .2 and .3, and
// .4 is never given a slot.
net_address Address(uint8_t last) {
    net_address a{};
    char text[32];
    std::snprintf(text, sizeof text, "127.0.0.%u", (unsigned)last);
    Socket_Make_Address(text, 25000, &a);
    return a;
}

// A fresh network game as the first byte describes it.
void Fresh_Game(uint8_t how) {
    dm_game = net_role::NET_HOST;
    Network_Close();
    // Every sprite is zeroed before the players are placed at sprite 9 + n with score 60.
    std::memset(sprite, 0, sizeof(object) * MAX_SPRITES);
    no_sprites = SPRITES;
    for (int n = 1; n <= MAX_PLAYERS; ++n) {
        Player_Id(n) = 9 + n;
        sprite[9 + n].score = 60;
        sprite[9 + n].width = sprite[9 + n].height = 0.3f;
    }
    // MAP_TILES must equal the side squared: 40 × 40 = 1600.
    MAP_WIDTH = MAP_HEIGHT = 40;
    MAP_TILES = 1600;
    map_startX = map_startY = 2.0f;
    std::memset(tiles, 0, sizeof tiles);
    no_points = 0;
    map_selected = fe_time_selected = fe_kills_selected = 0;
    // Bit 0 chooses walk mode over the front screens.
    game_mode = (how & 1) ? game_mode_code::walk : game_mode_code::front;
    episode = 3;
    scene = 52;
    next_scene = false;
    // Bit 1 makes this game the host, as player 1, with clients at .2 and .3.
    if (how & 2) {
        dm_game = net_role::NET_HOST;
        NET_PLAYER = 1;
        client[1] = Address(2);
        client[2] = Address(3);
        ply_id = p1_id;
    } else {
        // Otherwise this game is a client. Bit 2 makes it player 2, and without it the number is 0
        // and ply_id is -1. Bit 3 gives it a host at .1 that it has heard from. For example, 0x0C
        // gives a client that is player 2, joined to .1.
        dm_game = net_role::NET_CLIENT;
        NET_PLAYER = (how & 4) ? 2 : 0;
        if (how & 8) {
            client[0] = Address(1);
            uniqueClientServerID = 777;
            bClientReceivedBroadcast = true;
        }
        ply_id = NET_PLAYER ? p2_id : -1;
    }
    go_ahead = net_traffic::TRAFFIC_HOSTING;
    Check_Gameplay_Calls();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Runs once per process. The fake clock starts 100000 in, and a failed allocation aborts every
    // later input.
    static bool ready = [] {
        fuzz::Base();  // silent message boxes
        Clock_Use_Fake(true);
        TimerInit();
        Clock_Fake_Advance(100000);
        return Allocate_Objects();
    }();
    if (!ready) std::abort();
    // The first two bytes steer the run, so a shorter input is skipped.
    if (size < 2) return 0;
    Fresh_Game(data[0]);
    // For example, data[1] = 7 gives 7 % 4 + 1 = 4, which is the stranger at .4.
    net_address from = Address(1 + data[1] % 4);  // host, client 1, client 2, stranger
    // A copy of the client slots, so that the host check below can tell which slots the packets
    // changed.
    net_address before[4];
    std::memcpy(before, client, sizeof before);

    // The rest, as it came, and again as a second packet (repeats).
    const unsigned char* datagram = data + 2;
    int bytes = (int)(size - 2);
    // The same bytes arrive twice, 7 ms apart, so a repeated packet is read against the state left
    // by the first.
    Read_Datagram(datagram, bytes, from);
    Clock_Fake_Advance(7);
    Read_Datagram(datagram, bytes, from);

    // After both reads, the options, the counts and each player's sheet, picture and position must
    // stay in range and finite.
    fuzz::Check(NET_PLAYER >= 0 && NET_PLAYER <= MAX_PLAYERS, "own number");
    fuzz::Check(map_selected >= 0 && map_selected <= 5, "map option");
    fuzz::Check(fe_time_selected >= 0 && fe_time_selected <= 5, "time option");
    fuzz::Check(fe_radar_selected >= 0 && fe_radar_selected <= 5, "radar option");
    fuzz::Check(fe_kills_selected >= 0 && fe_kills_selected <= 5 && no_game_kills > 0, "kill limit");
    fuzz::Check(no_points >= 0 && no_points <= MAX_POINTS, "point count");
    for (int n = 1; n <= MAX_PLAYERS; ++n) {
        const object& o = sprite[9 + n];
        fuzz::Check(o.anim >= 0 && o.anim < MAX_ANIMS && o.fx_id >= 0 && o.fx_id < MAX_LAYOUTS, "player sheet");
        fuzz::Check(o.id >= 0 && o.id < MAX_TEXTURES && o.frame >= 0 && o.frame < MAX_CELLS, "player picture");
        fuzz::Check(o.cur >= 0 && o.cur < MAX_ANIM_FRAMES, "player frame");
        fuzz::Check(Finite({o.x, o.y, o.w, o.z, o.angle, o.mov_x, o.mov_y, o.end_x, o.end_y, o.depth, o.alpha}),
                    "player position");
        fuzz::Check(Finite({Player_Display_X(n), Player_Display_Y(n)}), "drawn position");
        fuzz::Check(Player_Status(n) >= 0 && Player_Status(n) <= 7, "status");
    }
    if (dm_game == net_role::NET_HOST) {
        // Only a stranger's join may add a slot; nobody else's address appears.
        for (int i = 1; i < 4; ++i)
            if (!CNetwork::IsSAEqual(client[i], before[i]))
                fuzz::Check(CNetwork::IsSAEqual(client[i], from) || CNetwork::IsSAEqual(client[i], saZero),
                            "a slot taken by an address that never spoke");
        // No packet may change the host's own number from 1.
        fuzz::Check(NET_PLAYER == 1, "the host renumbered");
    }
    return 0;
}
