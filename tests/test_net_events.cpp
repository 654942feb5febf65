// Network events: event ids, queues and their acknowledgement per peer,
// repeats, and how a remote event is carried out here.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/net_fixture.h"

using namespace net_fixture;

namespace {

// Loopback peers, one for the host and two for clients, so packets can be told apart by where they
// come from.
const net_address EVENT_HOST = Addr("127.0.0.1");
const net_address EVENT_C1 = Addr("127.0.0.2"), EVENT_C2 = Addr("127.0.0.3");

using EventTest = Net_Test;

// The own player's centre at the world origin, so distances are exact.
void Me_At_Origin() {
    // A 0.5-wide box at -0.25 puts the player's centre on (0, 0), so a source's offset is exactly
    // its coordinates.
    ply_id = p1_id;
    object& me = sprite[ply_id];
    me.x = me.y = -0.25f;
    me.width = me.height = 0.5f;
}

// The kinds of the messages in a packet, one entry per message.
std::vector<int> Message_Kinds(const std::vector<float>& v) {
    std::vector<int> k;
    // Entry 0 is not a message and is skipped. Each message starts with its kind, and
    // Net_Msg_Length of that kind covers the whole message, so pos jumps from one kind to the
    // next.
    for (size_t pos = 1; pos < v.size(); pos += Net_Msg_Length(v[pos])) k.push_back((int)v[pos]);
    return k;
}
int Count_Kind(const std::vector<float>& v, int kind) {
    int n = 0;
    for (int k : Message_Kinds(v)) n += k == kind;
    return n;
}
// The fields of every message of kind in a packet.
std::vector<std::vector<float>> Messages(const std::vector<float>& v, int kind) {
    std::vector<std::vector<float>> out;
    for (size_t pos = 1; pos < v.size(); pos += Net_Msg_Length(v[pos]))
        if ((int)v[pos] == kind) out.emplace_back(v.begin() + pos + 1, v.begin() + pos + Net_Msg_Length(v[pos]));
    return out;
}

}  // namespace

// ---- Event ids ----------------------------------------------------------------------------

TEST_F(EventTest, UidRangesPerPlayerAndKind) {
    using namespace net_msg;
    // Each player has its own block of shot ids. Player 2's first id is 101, player 1's first
    // respawn id is 1, and player 4's first sound id is 301.
    EXPECT_EQ(GetUIDRange(2, NET_MSG_SHOT), 101);
    for (int k = 0; k < 98; ++k) GetUIDRange(2, NET_MSG_SHOT);
    // Ids for player 2 run 101 to 199 and then 100, a cycle of 100. The call after that gives 101
    // again.
    EXPECT_EQ(GetUIDRange(2, NET_MSG_SHOT), 100);  // the 100th call wraps
    EXPECT_EQ(GetUIDRange(2, NET_MSG_SHOT), 101);
    EXPECT_EQ(GetUIDRange(2, NET_MSG_SOUND), 101);  // kinds count apart
    EXPECT_EQ(GetUIDRange(1, NET_MSG_RESPAWN), 1);
    EXPECT_EQ(GetUIDRange(4, NET_MSG_SOUND), 301);
    // Other players and kinds: 0, and no counter moves.
    EXPECT_EQ(GetUIDRange(0, NET_MSG_SHOT), 0);
    // Player 0, player 5 and the tile kind get 0 and move no counter. Player 3's first shot id is
    // still 201.
    EXPECT_EQ(GetUIDRange(5, NET_MSG_SHOT), 0);
    EXPECT_EQ(GetUIDRange(3, NET_MSG_TILE), 0);
    EXPECT_EQ(GetUIDRange(3, NET_MSG_SHOT), 201);
    EXPECT_EQ(ping_shot_suid_client1, 0);
}

TEST_F(EventTest, NothingIsQueuedOutsideANetworkGame) {
    // In a single-player game every queue call is dropped, so all counts stay at 0.
    dm_game = net_role::NET_SINGLE;
    Ping_This(net_msg::NET_MSG_SOUND, 1, -1, 1, 1);
    Ping_This(net_msg::NET_MSG_TURN_ON, 3, -1, 0, 0);
    Net_Queue_Tile(1, 1);
    Net_Queue_Shot(1, 2, 29, -1, 0, 5, 1);
    EXPECT_EQ(ping_SFX_count, 0);
    EXPECT_EQ(ping_turn_on_count, 0);
    EXPECT_EQ(ping_tile_count, 0);
    EXPECT_EQ(ping_shot_count, 0);
    EXPECT_EQ(ping_sfx_suid_client1, 0);
}

TEST_F(EventTest, StatusByScreen) {
    dm_game = net_role::NET_HOST;
    struct {
        int ep, sc;
        bool pending;
        int status;
    } cases[] = {{0, 22, false, 6}, {0, 23, false, 4}, {0, 24, false, 5}, {0, 26, false, 5}, {0, 25, false, 3},
                 {1, 160, false, 7}, {2, 4, false, 2},  {3, 52, false, 2}, {3, 52, true, 0},  {0, 1, false, 0},
                 {1, 161, false, 0}};
    for (auto& c : cases) {
        episode = c.ep;
        scene = c.sc;
        next_scene = c.pending;
        // Set to 99 first, so a case that wrote nothing would fail. On episode 3, scene 52 the
        // status is 2, but 0 while a scene change is pending.
        ping_my_status = 99;
        Ping_This(net_msg::NET_MSG_STATUS, -1, -1, -1, -1);
        EXPECT_EQ(ping_my_status, c.status) << c.ep << "/" << c.sc;
    }
}

// ---- Sound position ---------------------------------------------------------------------

TEST_F(EventTest, PanAndVolumeBySourcePosition) {
    Me_At_Origin();
    object& me = sprite[ply_id];
    const float cx = 0.0f, cy = 0.0f;
    struct {
        float dx;
        float pan;
    } pans[] = {{-2.0f, 1.0f}, {-1.8f, 1.0f}, {-1.5f, 0.5f}, {-1.0f, 0.5f}, {-0.99f, 0.0f},
                {0.0f, 0.0f},  {0.99f, 0.0f}, {1.0f, -0.5f}, {1.5f, -0.5f}, {1.8f, -1.0f}, {2.0f, -1.0f}};
    // The y of 123 is far away, yet the pan matches the x-only expectations.
    for (auto& c : pans) EXPECT_EQ(GetSFXPan(-1, cx + c.dx, 123.0f), c.pan) << c.dx;
    struct {
        float d;
        int factor;
    } factors[] = {{0.0f, 1}, {0.5f, 1}, {0.99f, 1}, {1.0f, 2}, {1.5f, 2}, {1.79f, 2}, {1.8f, 4}, {2.0f, 4}};
    for (auto& c : factors) {
        EXPECT_EQ(GetSFXFactor(-1, cx, cy + c.d), c.factor) << c.d;
        EXPECT_EQ(GetSFXFactor(-1, cx - c.d, cy), c.factor) << c.d;
    }
    // A sprite source by its centre.
    object& other = sprite[p2_id];
    // With a sprite id the sprite's centre is used and the coordinates passed are ignored. Player
    // 2 sits 1.5 to the left, which gives pan 0.5 and factor 2.
    other.x = me.x - 1.5f;
    other.width = me.width;
    other.y = me.y;
    other.height = me.height;
    EXPECT_EQ(GetSFXPan(p2_id, 0, 0), 0.5f);
    EXPECT_EQ(GetSFXFactor(p2_id, 0, 0), 2);
    // No own player, or no such sprite: centred and loud.
    EXPECT_EQ(GetSFXPan(700, 0, 0), 0.0f);
    EXPECT_EQ(GetSFXFactor(700, 0, 0), 1);
    ply_id = -1;
    EXPECT_EQ(GetSFXPan(-1, cx + 5, cy), 0.0f);
    EXPECT_EQ(GetSFXFactor(-1, cx + 5, cy), 1);
}

TEST_F(EventTest, RemoteSoundsByKind) {
    Me_At_Origin();
    int S = p2_id;
    using namespace net_sound;
    // A pistol sound from a sender sets death_sfx, with pan and factor taken from the sender's
    // position. It also records three new_fx calls in the fixture's call log, which Count reads
    // and Calls().clear() empties.
    Apply_Remote_Sound(NET_SOUND_PISTOL, 1.0f, 1.0f, S);
    EXPECT_TRUE(death_sfx);
    EXPECT_EQ(death_sfx_pan, GetSFXPan(S, -1, -1));
    EXPECT_EQ(death_sfx_factor, GetSFXFactor(S, -1, -1));
    EXPECT_EQ(Count("new_fx"), 3);  // muzzle flash, dust, puff
    Calls().clear();
    Apply_Remote_Sound(NET_SOUND_SHOTGUN, 1.0f, 2.0f, S);
    EXPECT_TRUE(shotgun_sfx);
    EXPECT_EQ(Count("new_fx"), 1);
    EXPECT_EQ(Count("dust"), 2);
    Apply_Remote_Sound(NET_SOUND_RIFLE, 1.0f, 2.0f, S);
    EXPECT_TRUE(sniperply_sfx);
    Apply_Remote_Sound(NET_SOUND_MACHINE_GUN, 1.0f, 2.0f, S);
    EXPECT_TRUE(mount_sfx);
    Apply_Remote_Sound(NET_SOUND_KNIFE, 1.0f, 2.0f, S);
    EXPECT_TRUE(chop_sfx);
    Apply_Remote_Sound(NET_SOUND_WOUND, 1.0f, 2.0f, -1);
    Apply_Remote_Sound(NET_SOUND_GARGLE, 1.0f, 2.0f, -1);
    Apply_Remote_Sound(NET_SOUND_SPLATTER, 1.0f, 2.0f, -1);
    EXPECT_TRUE(wound_sfx && gargle_sfx && splatted_sfx);
    // The own player's x is -0.25, so this point lies 2.75 to the right: pan -1 and factor 4.
    Apply_Remote_Sound(NET_SOUND_RICOCHET, sprite[ply_id].x + 3.0f, 2.0f, -1);
    EXPECT_TRUE(ric2_sfx);
    EXPECT_EQ(ric2_sfx_pan, -1.0f);
    EXPECT_EQ(ric2_sfx_factor, 4);
    Apply_Remote_Sound(NET_SOUND_GLASS, 1.0f, 2.0f, -1);
    EXPECT_TRUE(glass_sfx);

    // A grenade: the grenade in flight and its shadow, from the sender's box.
    Calls().clear();
    chop_sfx = false;
    Apply_Remote_Sound(NET_SOUND_GRENADE, 1.5f, 2.5f, S);
    ASSERT_EQ(Count("new_fx"), 2);
    // The first call spawns the grenade. Its start point comes from the message (1.5, 2.5) and its
    // sizes from the sender's sprite. The second call, the shadow, differs from it at fields 4, 15
    // and 17.
    const std::vector<float>& g = Calls()[0].args;
    const object& o = sprite[S];
    EXPECT_EQ(g, (std::vector<float>{1.5f, 2.5f, o.w, o.z, 0, 2, o.box_width, o.box_height, o.width, o.height, 0, 15,
                                     1.0f, -1, 2, 27, (float)S, 27, 0, 0}));
    EXPECT_EQ(Calls()[1].args[4], 37.0f);
    EXPECT_EQ(Calls()[1].args[15], 28.0f);
    EXPECT_EQ(Calls()[1].args[17], 8.0f);
    EXPECT_TRUE(chop_sfx);

    // The sender's own sounds need its sprite.
    Calls().clear();
    death_sfx = chop_sfx = false;
    // Without a sender these kinds make no effect and set none of the checked flags.
    for (int kind : {1, 2, 3, 4, 5, 11}) Apply_Remote_Sound(kind, 1.0f, 2.0f, -1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(death_sfx || chop_sfx);
}

TEST_F(EventTest, NetworkEffectsOfARemoteShot) {
    int S = p2_id;
    const object& s = sprite[S];
    no_points = 0;
    // The cell under world point (0.5, 0.5) is turned to water, so the impact there splashes.
    int water_cell = World_Cell_At(0.5f, 0.5f);
    ASSERT_GE(water_cell, 0);
    tiles[water_cell] = tile_id::TILE_WATER_FIRST + 1;
    Network_FX(0, -1, -1, 0.5f, 0.5f, S);
    ASSERT_EQ(no_points, 1);
    EXPECT_EQ(points[0].c1, point_type::LIGHT_PNT);
    // A shot of type 0 adds a light point that lasts 250 ms at the shooter's centre x. It also
    // spawns a muzzle flash from the shooter's centre and a splash of effect 39, and plays the
    // water sound.
    EXPECT_EQ(points[0].score, TimerNow() + 250);
    EXPECT_FLOAT_EQ(points[0].x, s.x + s.width / 2);
    ASSERT_EQ(Count("new_fx"), 2);  // muzzle flash, splash
    EXPECT_EQ(Calls()[0].args, (std::vector<float>{s.x + s.width / 2, s.y + s.height / 2, s.w, s.z, 36, 2, s.width,
                                                   s.height, s.box_width, s.box_height, 0, 15, 1.0f, 0, 0, 24,
                                                   (float)S, 8, 0, 0}));
    EXPECT_EQ(Calls()[1].args[4], 39.0f);
    EXPECT_TRUE(water_sfx);

    // Off the map: the flash and the light, no impact.
    Calls().clear();
    // At x 500 the point is off the map, so there is only the flash, and no impact effect.
    Network_FX(0, -1, -1, 500.0f, 0.5f, S);
    EXPECT_EQ(Count("new_fx"), 1);
    // A full point list takes no light.
    no_points = MAX_POINTS;
    // With the point list full, no light is added and the count stays at MAX_POINTS.
    Network_FX(0, -1, -1, 0.5f, 0.5f, S);
    EXPECT_EQ(no_points, MAX_POINTS);
    // Nothing for another type, no sprite, or a sprite out of the scene.
    Calls().clear();
    no_points = 0;
    Network_FX(1, -1, -1, 0.5f, 0.5f, S);
    Network_FX(0, -1, -1, 0.5f, 0.5f, -1);
    // Sprite 600 counts as out of the scene. Like type 1 and sprite -1, it gives no effect and no
    // light.
    Network_FX(0, -1, -1, 0.5f, 0.5f, 600);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(no_points, 0);
}

TEST_F(EventTest, ChangeTileIsIdempotent) {
    // A cell's index is row times MAP_HEIGHT plus column.
    int c = 3, r = 5, cell = r * MAP_HEIGHT + c;
    tiles[cell] = tile_id::TILE_MINE;
    Change_Tile(c, r);
    // The second call finds a spent mine and does nothing, so there is a single bomb_run. It is
    // placed at the cell's corner, 0.1 per cell, shifted by the map's start.
    Change_Tile(c, r);
    EXPECT_EQ(tiles[cell], tile_id::TILE_MINE_SPENT);
    ASSERT_EQ(Count("bomb_run"), 1);
    EXPECT_EQ(Calls()[0].args, (std::vector<float>{c * 0.1f - map_startX, r * 0.1f - map_startY, -1, 1}));
    tiles[cell] = tile_id::TILE_MINE2;
    Change_Tile(c, r);
    EXPECT_EQ(tiles[cell], tile_id::TILE_MINE2_SPENT);
    for (int glass : {tile_id::TILE_BOTTLE, tile_id::TILE_BOTTLE2, tile_id::TILE_PANE, tile_id::TILE_PANE2}) {
        tiles[cell] = glass;
        Change_Tile(c, r);
        // A bottle or pane moves to the next tile id once. A second call leaves it there, and tile
        // 200 is not changed at all.
        Change_Tile(c, r);
        EXPECT_EQ(tiles[cell], glass + 1);
    }
    tiles[cell] = 200;
    Change_Tile(c, r);
    EXPECT_EQ(tiles[cell], 200);
}

TEST_F(EventTest, ChangeTileChecksColumnAndRowApart) {
    // Column 40 of row 0 is cell 40 of the array, but no cell of a 40-wide map.
    tiles[40] = tile_id::TILE_PANE;
    tiles[0] = tile_id::TILE_PANE;
    // Column and row are each checked before any index is formed. (40, 0) would land on index 40,
    // and (-1, 1) on index 39, so both stay untouched.
    Change_Tile(40, 0);
    Change_Tile(0, -1);
    Change_Tile(-1, 1);
    EXPECT_EQ(tiles[40], tile_id::TILE_PANE);
    EXPECT_EQ(tiles[0], tile_id::TILE_PANE);
    EXPECT_EQ(tiles[39], 0);
}

TEST_F(EventTest, VictimFieldsKeepPlayersAndSpritesApart) {
    // Players travel as their number, so p3_id becomes 3. A sprite index that could be read as a
    // player number, like 2, gives -1. Field 25 and a player whose sprite is -1 map to no sprite.
    EXPECT_EQ(Net_Victim_Field(p3_id), 3);
    EXPECT_EQ(Net_Victim_Field(15), 15);
    EXPECT_EQ(Net_Victim_Field(0), 0);
    EXPECT_EQ(Net_Victim_Field(2), -1);  // would read as player 2
    EXPECT_EQ(Net_Field_Sprite(3), p3_id);
    EXPECT_EQ(Net_Field_Sprite(15), 15);
    EXPECT_EQ(Net_Field_Sprite(25), -1);
    p4_id = -1;
    EXPECT_EQ(Net_Field_Sprite(4), -1);
}

// ---- Repeats ---------------------------------------------------------------------------------

TEST_F(EventTest, EveryNewEventIsAppliedAcrossIdWraps) {
    // 250 shots from player 2, each once: ids run round the hundred twice.
    Be_Host({EVENT_C1}, true);
    // Each shot is read twice under the same id. Ids come round the cycle of 100 more than twice,
    // yet each new shot is applied exactly once, 250 in all.
    for (int k = 0; k < 250; ++k) {
        int id = GetUIDRange(2, net_msg::NET_MSG_SHOT);
        std::vector<float> p = Packet({Sender(2), Shot(2, 15, 29, -1, 1, 1, (float)id), End()});
        Read(p, EVENT_C1);
        Read(p, EVENT_C1);  // and each repeated
        Clock_Fake_Advance(7);
    }
    EXPECT_EQ(Count("man_shot"), 250);
}

TEST_F(EventTest, ARepeatedWindowOfEventsIsAppliedOnce) {
    Be_Host({EVENT_C1}, true);
    // The client's packets carry its 49 unacknowledged sounds, then more.
    std::vector<std::vector<float>> sounds;
    for (int k = 0; k < 80; ++k) sounds.push_back(Sound(9, 1, 1, (float)GetUIDRange(2, net_msg::NET_MSG_SOUND)));
    int applied = 0;
    for (int end = 1; end <= 80; ++end) {
        // Built by hand: -134 and 2 open the packet and -120 closes it. p[0] is set below to the
        // number of sounds plus 2.
        std::vector<float> p{0, -134, 2};
        // Each packet repeats at most NET_ID_WINDOW of the latest sounds and adds one new one.
        int first = std::max(0, end - NET_ID_WINDOW);
        for (int k = first; k < end; ++k) p.insert(p.end(), sounds[k].begin(), sounds[k].end());
        p.push_back(-120);
        p[0] = (float)(end - first + 2);
        ric2_sfx = false;
        Read(p, EVENT_C1);
        // Counts the packets in which a ricochet played. 80 of 80 means each packet's new sound
        // got through, even though the older ones in it repeat.
        applied += ric2_sfx;
        Clock_Fake_Advance(6);
    }
    EXPECT_EQ(applied, 80);
}

TEST_F(EventTest, ASenderSilentForASecondStartsAfresh) {
    Be_Host({EVENT_C1}, true);
    std::vector<float> p = Packet({Sender(2), Shot(2, 15, 29, -1, 1, 1, 150), End()});
    Read(p, EVENT_C1);
    // Within half of NET_ID_FORGET_MS the same id is a repeat and is dropped.
    Clock_Fake_Advance(NET_ID_FORGET_MS / 2);
    Read(p, EVENT_C1);  // a repeat
    EXPECT_EQ(Count("man_shot"), 1);
    // The same id after a long silence is a new shot (its counter came round).
    Clock_Fake_Advance(NET_ID_FORGET_MS + 1);
    Read(p, EVENT_C1);
    EXPECT_EQ(Count("man_shot"), 2);
}

TEST_F(EventTest, IdsAreKeptPerSender) {
    Be_Host({EVENT_C1, EVENT_C2}, true);
    // Both senders use id 5, and both shots are applied because ids are kept per sender.
    Read(Packet({Sender(2), Shot(2, 15, 29, -1, 1, 1, 5), End()}), EVENT_C1);
    Read(Packet({Sender(3), Shot(3, 15, 29, -1, 1, 1, 5), End()}), EVENT_C2);
    EXPECT_EQ(Count("man_shot"), 2);
}

TEST_F(EventTest, LeavingTheLobbyOrASceneForgetsReceivedIds) {
    Be_Host({EVENT_C1}, true);
    std::vector<float> p = Packet({Sender(2), Shot(2, 15, 29, -1, 1, 1, 120), End()});
    Read(p, EVENT_C1);
    // Reset_Net_Scene and Reset_Match_State each clear the received ids, so the same packet plays
    // three times.
    Reset_Net_Scene();
    Read(p, EVENT_C1);
    Reset_Match_State();
    Read(p, EVENT_C1);
    EXPECT_EQ(Count("man_shot"), 3);
}

// ---- Queues and acknowledgement per peer -------------------------------------------------------

TEST_F(EventTest, OnePeersAnswerReleasesOnlyItsOwnEvents) {
    Be_Host({EVENT_C1, EVENT_C2}, true);
    // One sound queued by the host goes to both clients. Built(1, 1) and Built(2, 2) stand for the
    // packets to clients 1 and 2.
    Ping_This(net_msg::NET_MSG_SOUND, net_sound::NET_SOUND_RIFLE, -1, 1.0f, 2.0f);
    // Both clients get it until each has answered.
    EXPECT_EQ(Count_Kind(Built(1, 1), net_msg::NET_MSG_SOUND), 1);
    EXPECT_EQ(Count_Kind(Built(2, 2), net_msg::NET_MSG_SOUND), 1);
    // Client 1 answers; the next packet to it still carries the sound, then
    // no more. Client 2 keeps getting it.
    Read(Client_Lobby(2), EVENT_C1);
    // After client 1's answer, one more write still carries the sound. Only the packet built after
    // it drops it, and only for client 1.
    mainNetworkWriteLoop(client[0], 1, true);
    EXPECT_EQ(Count_Kind(Built(1, 1), net_msg::NET_MSG_SOUND), 0);
    EXPECT_EQ(Count_Kind(Built(2, 2), net_msg::NET_MSG_SOUND), 1);
    Read(Client_Lobby(3), EVENT_C2);
    mainNetworkWriteLoop(client[0], 1, true);
    EXPECT_EQ(Count_Kind(Built(2, 2), net_msg::NET_MSG_SOUND), 0);
}

TEST_F(EventTest, ARelayedPacketIsNoAnswerFromTheHost) {
    // Here the test is client 2. A packet from client 3 that the host relays does not acknowledge
    // the queued tile, so it is still sent.
    Be_Client(2, EVENT_HOST, true);
    Net_Queue_Tile(3, 4);
    Read(Packet({Sender(3), Status(2), End()}), EVENT_HOST);  // client 3, relayed
    mainNetworkWriteLoop(client[0], 0, false);
    EXPECT_EQ(Count_Kind(Built(0, 0), net_msg::NET_MSG_TILE), 1);
    // A packet with a server id and sender 1 counts as the host's answer, and the tile leaves the
    // queue.
    Read(Packet({Server_Id(777), Sender(1), Status(2), End()}), EVENT_HOST);
    mainNetworkWriteLoop(client[0], 0, false);
    EXPECT_EQ(Count_Kind(Built(0, 0), net_msg::NET_MSG_TILE), 0);
}

TEST_F(EventTest, QueueWrapKeepsTheNewestEvents) {
    Be_Host({EVENT_C1}, true);
    // 101 sounds, none acknowledged: the newest go out, the 101st among them.
    for (int k = 0; k < 101; ++k) Ping_This(net_msg::NET_MSG_SOUND, net_sound::NET_SOUND_PISTOL, -1, (float)k, 0);
    // The sound queue's count has wrapped around to 1, yet the packet still carries the
    // NET_ID_WINDOW newest sounds. They run from x = 101 - NET_ID_WINDOW up to 100.
    EXPECT_EQ(ping_SFX_count, 1);
    auto sounds = Messages(Built(1, 1), net_msg::NET_MSG_SOUND);
    ASSERT_EQ(sounds.size(), (size_t)NET_ID_WINDOW);
    EXPECT_EQ(sounds.back()[1], 100.0f);  // x of the 101st
    EXPECT_EQ(sounds.front()[1], (float)(101 - NET_ID_WINDOW));
    // Oldest first, ids in sequence round player 1's hundred.
    for (size_t k = 1; k < sounds.size(); ++k) EXPECT_EQ(((int)sounds[k][3] - (int)sounds[k - 1][3] + 100) % 100, 1);

    // 150 turn-ons: the newest 100 in queue order.
    for (int k = 0; k < 150; ++k) Ping_This(net_msg::NET_MSG_TURN_ON, k % 20, -1, 0, 0);
    auto ons = Messages(Built(1, 1), net_msg::NET_MSG_TURN_ON);
    ASSERT_EQ(ons.size(), 100u);
    EXPECT_EQ(ons.back()[0], (float)(149 % 20));
    EXPECT_EQ(ons.front()[0], (float)(50 % 20));
}

TEST_F(EventTest, GameplayAppendingDirectlyIsSentToo) {
    Be_Host({EVENT_C1}, true);
    // The damage code writes the shot queue itself, as the arrays allow.
    ping_guy_shooting[ping_shot_count] = 1;
    ping_guy_shot[ping_shot_count] = 2;
    ping_guy_status[ping_shot_count] = 29;
    ping_bullet_type[ping_shot_count] = -1;
    ping_targetted[ping_shot_count] = 1;
    ping_firepower[ping_shot_count] = 14;
    ping_shot_uid[ping_shot_count] = 7;
    ++ping_shot_count;
    ping_torch_id[ping_torch_count] = 9;
    ping_torch_status[ping_torch_count] = 1;
    ++ping_torch_count;
    std::vector<float> v = Built(1, 1);
    EXPECT_EQ(Messages(v, net_msg::NET_MSG_SHOT), (std::vector<std::vector<float>>{{1, 2, 29, -1, 1, 14, 7}}));
    EXPECT_EQ(Messages(v, net_msg::NET_MSG_TORCH), (std::vector<std::vector<float>>{{9, 1}}));
}

TEST_F(EventTest, RespawnGoesOutUntilEveryPeerHasIt) {
    Be_Host({EVENT_C1, EVENT_C2}, true);
    ping_respawn = true;
    ping_respawn_uid = GetUIDRange(1, net_msg::NET_MSG_RESPAWN);
    // ping_respawn stays set until every peer has answered. Client 1's answer stops it going to
    // client 1, while client 2 still gets it with its id, 1.
    Read(Client_Lobby(2), EVENT_C1);
    mainNetworkWriteLoop(client[0], 1, true);
    EXPECT_TRUE(ping_respawn);
    EXPECT_EQ(Count_Kind(Built(1, 1), net_msg::NET_MSG_RESPAWN), 0);
    EXPECT_EQ(Messages(Built(2, 2), net_msg::NET_MSG_RESPAWN), (std::vector<std::vector<float>>{{1}}));
    Read(Client_Lobby(3), EVENT_C2);
    mainNetworkWriteLoop(client[0], 1, true);
    EXPECT_FALSE(ping_respawn);
}

TEST_F(EventTest, ASceneLoadEmptiesTheSceneQueues) {
    Be_Host({EVENT_C1}, true);
    Net_Queue_Tile(1, 1);
    Ping_This(net_msg::NET_MSG_TURN_ON, 3, -1, 0, 0);
    Ping_This(net_msg::NET_MSG_TURN_OFF, 4, 1, 0, 0);
    Ping_This(net_msg::NET_MSG_SOUND, 1, -1, 0, 0);
    Net_Queue_Torch(5, 0);
    // A scene load drops the tile, turn-on and turn-off queues and resets ping_tile_count. Sounds
    // and torches stay queued.
    Reset_Net_Scene();
    std::vector<float> v = Built(1, 1);
    EXPECT_EQ(Count_Kind(v, net_msg::NET_MSG_TILE), 0);
    EXPECT_EQ(Count_Kind(v, net_msg::NET_MSG_TURN_ON), 0);
    EXPECT_EQ(Count_Kind(v, net_msg::NET_MSG_TURN_OFF), 0);
    EXPECT_EQ(Count_Kind(v, net_msg::NET_MSG_SOUND), 1);  // sounds and torches stay
    EXPECT_EQ(Count_Kind(v, net_msg::NET_MSG_TORCH), 1);
    EXPECT_EQ(ping_tile_count, 0);
}

TEST_F(EventTest, ANewClientGetsNoOldEvents) {
    Be_Host({EVENT_C1}, true);
    Net_Queue_Tile(1, 1);
    game_mode = game_mode_code::front;
    // A client that joins on the front screen starts at the queue's current end. So slot 2 never
    // gets the tile queued before it joined, while slot 1 still does.
    Read(Client_Lobby(0), EVENT_C2);  // joins slot 2
    game_mode = game_mode_code::walk;
    EXPECT_EQ(Count_Kind(Built(1, 1), net_msg::NET_MSG_TILE), 1);
    EXPECT_EQ(Count_Kind(Built(2, 2), net_msg::NET_MSG_TILE), 0);
}
