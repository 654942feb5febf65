// The LAN packet: the layout a peer relies on, byte for byte; what the reader
// takes from whom; hostile and broken datagrams.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/net_fixture.h"

using namespace net_fixture;

namespace {

// The host's address; clients adopt it as client[0] once they accept its broadcast.
const net_address HOST = Addr("127.0.0.1");
// Client addresses: the host treats C1 as slot 1 (player 2) and C2 as slot 2 (player 3), whatever
// the packet says of its sender.
const net_address C1 = Addr("127.0.0.2"), C2 = Addr("127.0.0.3"), C3 = Addr("127.0.0.4");
// An address that no slot holds, used for spoofed packets and for a new joiner.
const net_address STRANGER = Addr("127.0.0.66");

using PacketTest = Net_Test;

// The host in the lobby with its settings flagged, as the examples have it.
void Host_Lobby_State() {
    // The server id goes out in the leading message, and a client compares it with the id it
    // adopted.
    uniqueServerID = 4242;
    temp_client2_ping_time = 7;
    temp_client3_ping_time = 8;
    temp_client4_ping_time = 9;
    map_selected = 2;
    fe_time_selected = 3;
    fe_radar_selected = 1;
    fe_kills_selected = 4;
    // Raising all three change flags puts the map, time, radar and kills settings into the next
    // built packet.
    ping_map_change = ping_time_change = ping_radar_change = true;
    ping_this_order = net_order::NET_ORDER_LOBBY;
    episode = 0;
    scene = 23;
    // Queues a status message with no target or coordinates; with episode 0 and scene 23 the
    // status value sent is 4.
    Ping_This(net_msg::NET_MSG_STATUS, -1, -1, -1.0f, -1.0f);
}

}  // namespace

// Each expected vector starts with its message count (11 or 12) and ends with the one-value end
// kind -120.
TEST_F(PacketTest, HostLobbyPacketsAsTheExamples) {
    Be_Host({C1}, false);
    Host_Lobby_State();
    // The 11 messages take 22 values: server id 2, sender 2, three ping times 4, map 2, time 2,
    // radar 2, kills 2, order 2, status 2, filler 1, end 1; with the count, 23 in all.
    std::vector<float> broadcast = {11, -135, 4242, -134, 1, -139, 7, 8, 9, -127, 2, -132, 3,
                                    -141, 1, -133, 4, -128, 1, -123, 4, -129, -120};
    EXPECT_EQ(Built(0, 0), broadcast);
    // The copy for a numbered slot puts {-137, slot} right after the server id, so it holds 12
    // messages and 25 values.
    std::vector<float> slot1 = {12, -135, 4242, -137, 1, -134, 1, -139, 7, 8, 9, -127, 2, -132, 3,
                                -141, 1, -133, 4, -128, 1, -123, 4, -129, -120};
    EXPECT_EQ(Built(1, 1), slot1);
    // Index 4 is the slot value of the -137 message, so the copy built for slot 2 carries 2.
    EXPECT_EQ(Built(2, 2)[4], 2.0f);  // the copy for slot 2 names slot 2
}

TEST_F(PacketTest, ClientPacketsAsTheExamples) {
    Be_Client(2, HOST, false);
    episode = 0;
    scene = 23;
    Ping_This(net_msg::NET_MSG_STATUS, -1, -1, -1.0f, -1.0f);
    // A lobby client sends only join, its sender number 2, status 4, filler and end: five
    // messages, eight values.
    EXPECT_EQ(Built(0, 0), (std::vector<float>{5, -136, -134, 2, -123, 4, -129, -120}));

    // In play with empty queues: join, sender, player state, kills, status,
    // filler, motion, position, end.
    Be_Client(2, HOST, true);
    episode = 3;
    Ping_This(net_msg::NET_MSG_STATUS, -1, -1, -1.0f, -1.0f);
    std::vector<float> v = Built(0, 0);
    // 42 = count 1 + join 1 + sender 2 + player state 14 + kills 5 + status 2 + filler 1 + motion
    // 7 + position 8 + end 1.
    ASSERT_EQ(v.size(), 42u);
    EXPECT_EQ(v[0], 9.0f);
    std::vector<float> kinds;
    // Steps through the packet using the length table: each kind's length covers the kind value
    // and its fields, so pos lands on the next kind.
    for (size_t pos = 1; pos < v.size(); pos += Net_Msg_Length(v[pos])) kinds.push_back(v[pos]);
    EXPECT_EQ(kinds, (std::vector<float>{-136, -134, -102, -108, -123, -129, -130, -140, -120}));
}

TEST_F(PacketTest, EveryKindHasItsLength) {
    // One entry for every kind the reader accepts, with its total length including the kind value
    // itself.
    const std::pair<int, int> lengths[] = {
        {-135, 2}, {-136, 1}, {-137, 2}, {-134, 2}, {-102, 14}, {-119, 2}, {-139, 4}, {-108, 5}, {-107, 8},
        {-122, 3}, {-125, 2}, {-126, 3}, {-131, 3}, {-127, 2}, {-132, 2}, {-141, 2}, {-133, 2}, {-105, 1},
        {-128, 2}, {-123, 2}, {-129, 1}, {-130, 7}, {-140, 8}, {-124, 5}, {-120, 1}};
    for (auto [kind, length] : lengths) EXPECT_EQ(Net_Msg_Length((float)kind), length) << kind;
    // The table must hold exactly the 25 kinds listed above, so a kind added to the table without
    // a known length fails here.
    EXPECT_EQ(net_msg::table.count, 25);
    // Zero, unknown negatives, fractions, positive values, NaN, infinities and a huge negative all
    // get length 0, and the reader treats length 0 as an unknown kind.
    for (float other : {0.0f, -1.0f, -103.0f, -121.0f, -138.0f, -142.0f, -120.5f, 120.0f, -101.0f, -140.25f,
                        std::nanf(""), -INFINITY, INFINITY, -3.0e9f})
        EXPECT_EQ(Net_Msg_Length(other), 0) << other;
}

TEST_F(PacketTest, ValuesTravelAsLittleEndianFloats) {
    unsigned char b[4];
    Net_Value_To_Bytes(11.0f, b);
    // 11.0f is 0x41300000 as an IEEE-754 single; on the wire the least significant byte comes
    // first.
    EXPECT_EQ(std::vector<unsigned char>(b, b + 4), (std::vector<unsigned char>{0x00, 0x00, 0x30, 0x41}));
    Net_Value_To_Bytes(-135.0f, b);
    // -135.0f is 0xC3070000, sent in the same little-endian order.
    EXPECT_EQ(std::vector<unsigned char>(b, b + 4), (std::vector<unsigned char>{0x00, 0x00, 0x07, 0xC3}));
    const unsigned char raw[4] = {0xC3, 0xF5, 0x48, 0x40};  // 3.14f
    // Reading reverses the order: 0x4048F5C3 is the float nearest 3.14.
    EXPECT_EQ(Net_Value_From_Bytes(raw), 3.14f);
}

TEST_F(PacketTest, PlayerStateMotionAndPositionCarryTheSpriteBitForBit) {
    Be_Client(2, HOST, true);
    object& me = sprite[p2_id];
    me.status = 27;
    me.score = 41;
    me.anim = 7;
    me.turn_off = true;
    me.fx_id = 3;
    me.id = 44;
    me.moving = true;
    me.cur = 5;
    me.frame = 61;
    me.anim_state = 2;
    me.grenaded = 1;
    // Odd fractions and tiny magnitudes check that the floats arrive bit for bit, not rounded
    // through some other type.
    me.mov_x = 0.123456789f;
    me.mov_y = -1e-7f;
    me.end_x = 3.5f;
    me.end_y = 4.25f;
    me.depth = 0.3333333f;
    me.alpha = 0.5f;
    me.x = 1.1f;
    me.y = 2.2f;
    me.angle = 3.14159f;
    me.w = 1.2f;
    me.z = 2.3f;
    // The client's own display offsets travel in the packet and arrive in the host's p2_display_x
    // and p2_display_y.
    ply_display_x = 0.75f;
    ply_display_y = -0.25f;
    std::vector<float> v = Built(0, 0);

    // The host reads it from client 1's address.
    object before = sprite[p2_id];
    // Clears the sprite and gives it a live score of 60, so every later match must come from the
    // packet and not from leftover state.
    sprite[p2_id] = object{};
    sprite[p2_id].score = 60;
    // The same process now plays host; C1 holds slot 1, so the packet updates the sprite at p2_id.
    Be_Host({C1}, true);
    ASSERT_EQ(Read(v, C1), packet_verdict::applied);
    const object& o = sprite[p2_id];
    EXPECT_EQ(o.status, 27);
    EXPECT_EQ(o.score, 41);
    EXPECT_EQ(o.anim, 7);
    EXPECT_TRUE(o.turn_off);
    EXPECT_EQ(o.fx_id, 3);
    EXPECT_EQ(o.id, 44);
    EXPECT_TRUE(o.moving);
    EXPECT_EQ(o.cur, 5);
    EXPECT_EQ(o.frame, 61);
    EXPECT_EQ(o.anim_state, 2);
    EXPECT_EQ(o.grenaded, 1);
    // Exact float equality on every position field proves they crossed without loss.
    for (auto field : {&object::mov_x, &object::mov_y, &object::end_x, &object::end_y, &object::depth, &object::alpha,
                       &object::x, &object::y, &object::angle, &object::w, &object::z})
        EXPECT_EQ(o.*field, before.*field);
    EXPECT_EQ(p2_display_x, 0.75f);
    EXPECT_EQ(p2_display_y, -0.25f);
}

TEST_F(PacketTest, ClientAdoptsAHostAndTakesItsNumberSettingsAndOrder) {
    Be_Host({C1, C2}, false);
    Host_Lobby_State();
    // Built for slot 2, so the packet names slot 2, and the reader makes this copy player 3 (slot
    // plus one).
    std::vector<float> v = Built(2, 2);

    // A client that has not found a host yet.
    Reset_Network();
    // A fresh client in the front end with no host adopted and no player number, waiting to join.
    dm_game = net_role::NET_CLIENT;
    NET_PLAYER = 0;
    go_ahead = net_traffic::TRAFFIC_JOINING;
    game_mode = game_mode_code::front;
    episode = 0;
    scene = 22;
    // The first whole packet from HOST is adopted: its address goes into client[0] and its server
    // id is remembered.
    ASSERT_EQ(Read(v, HOST), packet_verdict::applied);
    EXPECT_TRUE(CNetwork::IsSAEqual(client[0], HOST));
    EXPECT_EQ(uniqueClientServerID, 4242);
    EXPECT_TRUE(bClientReceivedBroadcast);
    EXPECT_EQ(clientnum, 1);
    EXPECT_EQ(NET_PLAYER, 3);
    EXPECT_TRUE(p3_active);
    EXPECT_TRUE(p1_active);
    EXPECT_EQ(map_selected, 2);
    EXPECT_EQ(fe_time_selected, 3);
    EXPECT_EQ(fe_radar_selected, 1);
    EXPECT_EQ(fe_kills_selected, 4);
    EXPECT_EQ(no_game_kills, 50);
    EXPECT_EQ(temp_client4_ping_time, 9);
    EXPECT_EQ(others1_status, 4);
    // Hearing a host moves go_ahead from joining to heard, and the host's ping time is stamped
    // with the current clock.
    EXPECT_EQ(go_ahead, net_traffic::TRAFFIC_HEARD);
    EXPECT_EQ(client1_ping_time, TimerNow());
    // The lobby order arriving at scene 22 moves this copy on to scene 23, and the order value 1
    // is stored so a repeat does nothing.
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(scene, 23);
    EXPECT_EQ(stored_order, 1);
}

TEST_F(PacketTest, OrdersApplyOncePerChange) {
    Be_Client(2, HOST, false);
    next_scene = false;
    ASSERT_EQ(Read(Host_Lobby(777, 1), HOST), packet_verdict::applied);
    EXPECT_TRUE(next_scene);
    next_scene = false;
    episode = 0;
    scene = 23;
    // Five more packets with the same order leave next_scene false: an order acts only when its
    // value changes from the stored one.
    for (int k = 0; k < 5; ++k) Read(Host_Lobby(777, 1), HOST);
    EXPECT_FALSE(next_scene);  // order 1 again: nothing

    Read(Host_Lobby(777, 1, net_order::NET_ORDER_START), HOST);
    Read(Host_Lobby(777, 1, net_order::NET_ORDER_START), HOST);
    // Two START packets in a row start the game only once.
    EXPECT_EQ(Count("start_game"), 1);
    Read(Host_Lobby(777, 1, net_order::NET_ORDER_GAME_OVER), HOST);
    EXPECT_TRUE(game_over);
    Read(Host_Lobby(777, 1, net_order::NET_ORDER_RESULTS), HOST);
    // The results order moves the scene to 25 and asks for a scene change.
    EXPECT_EQ(scene, 25);
    EXPECT_TRUE(next_scene);
}

TEST_F(PacketTest, KillAccountingBothWays) {
    // Host: player 3 reports how often player 1 killed him.
    Be_Host({C1, C2}, true);
    // The host's stored count of player 1's kills of player 2 is 2; player 3 now reports 3.
    stored_p1_kills_from_ply2 = 2;
    Read(Packet({Sender(3), {-108, 3, 0, 0, 0}, End()}), C2);
    EXPECT_EQ(stored_p1_kills_from_ply3, 3);
    // p1_kills is the sum of the stored per-victim counts: 2 from player 2 + 3 from player 3 = 5.
    EXPECT_EQ(p1_kills, 5);
    ASSERT_EQ(Count("message"), 1);
    EXPECT_EQ(Last("message")->args, (std::vector<float>{(float)p1_id, (float)message_id::MSG_MULTIKILL}));
    Read(Packet({Sender(3), {-108, 3, 0, 0, 0}, End()}), C2);
    // The same count from player 3 again raises nothing, so no second multikill message is posted.
    EXPECT_EQ(Count("message"), 1);  // no rise, no message

    // Client 2: copies the host's four counters; its own rose.
    Be_Client(2, HOST, true);
    Calls().clear();
    // A client takes host counters only from a packet with the server id and sender 1; the four
    // values go to players 1 to 4.
    Read(Packet({Server_Id(777), Sender(1), {-108, 4, 1, 2, 3}, End()}), HOST);
    EXPECT_EQ(p1_kills, 4);
    EXPECT_EQ(p2_kills, 1);
    EXPECT_EQ(p4_kills, 3);
    // This copy is player 2, and its counter rose from 0 to 1, so one message is posted.
    EXPECT_EQ(Count("message"), 1);
}

TEST_F(PacketTest, RemoteShotsHitThroughTheDamageCodeOnce) {
    Be_Host({C1}, true);
    // Two shots with ids 105 and 106; the second hits sprite 15 in zone 2.
    std::vector<float> p = Packet({Sender(2), Shot(2, 1, 29, -1, 0, 12, 105), Shot(2, 15, 29, -1, 2, 9, 106), End()});
    Read(p, C1);
    // Reading the same packet twice calls the damage code only twice in all, because each shot id
    // is applied once.
    Read(p, C1);  // the same events again until the client hears back
    ASSERT_EQ(Count("man_shot"), 2);
    // Player 1 (the host's own sprite) hit by player 2, head shot, damage 12.
    EXPECT_EQ(Calls()[0].args, (std::vector<float>{29, (float)p1_id, (float)p2_id, -1, 1, 0, 12}));
    EXPECT_EQ(Calls()[1].args[1], 15.0f);  // a plain sprite by its index
    EXPECT_EQ(Calls()[1].args[5], 2.0f);

    // A dead victim takes no hit, but the id counts as seen.
    sprite[p1_id].score = 0;
    // Score 0 means the victim is dead: id 107 is skipped but recorded, so the same shot after the
    // revival at score 60 still does nothing.
    Read(Packet({Sender(2), Shot(2, 1, 29, -1, 0, 12, 107), End()}), C1);
    sprite[p1_id].score = 60;
    Read(Packet({Sender(2), Shot(2, 1, 29, -1, 0, 12, 107), End()}), C1);
    EXPECT_EQ(Count("man_shot"), 2);

    // Outside play a shot is neither applied nor remembered.
    game_mode = game_mode_code::front;
    // In the front end id 108 is neither applied nor recorded, so once back in walk mode the same
    // shot applies and the count reaches 3.
    Read(Packet({Sender(2), Shot(2, 1, 29, -1, 0, 12, 108), End()}), C1);
    game_mode = game_mode_code::walk;
    Read(Packet({Sender(2), Shot(2, 1, 29, -1, 0, 12, 108), End()}), C1);
    EXPECT_EQ(Count("man_shot"), 3);
}

TEST_F(PacketTest, TheShooterIsWhoeverThePacketSpeaksFor) {
    // Client 1's packet claims player 3 fired: the host credits player 2.
    Be_Host({C1, C2}, true);
    // The shot names player 3 as shooter, but C1 holds slot 1, so the host credits p2_id; the
    // shooter field cannot blame another player.
    Read(Packet({Sender(2), Shot(3, 1, 29, -1, 1, 5, 110), End()}), C1);
    ASSERT_EQ(Count("man_shot"), 1);
    EXPECT_EQ(Calls()[0].args[2], (float)p2_id);
}

TEST_F(PacketTest, SuppliesTorchesAndTilesInAndOutOfPlay) {
    Be_Host({C1}, true);
    sprite[5].mouseover = true;
    tiles[3 * MAP_HEIGHT + 4] = tile_id::TILE_PANE;
    // -125 clears sprite 5's mouseover; -126 sets sprite 6's and arms its timer; -131 lights a
    // torch; -122 advances the pane tile by one.
    Read(Packet({Sender(2), {-125, 5}, {-126, 6, 2}, {-131, 7, 1}, {-122, 4, 3}, End()}), C1);
    EXPECT_FALSE(sprite[5].mouseover);
    EXPECT_TRUE(sprite[6].mouseover);
    // The timer is set 45000 after the clock at the time of reading.
    EXPECT_EQ(sprite[6].all_timer, TimerNow() + 45000);
    EXPECT_EQ(Count("torch"), 1);
    EXPECT_EQ(tiles[3 * MAP_HEIGHT + 4], tile_id::TILE_PANE + 1);

    // A repeated turn-off re-arms the timer from the time of the repeat.
    Clock_Fake_Advance(500);
    // After the clock moves 500, a repeated turn-off sets the timer from the new time; it is not
    // treated as a duplicate.
    Read(Packet({Sender(2), {-126, 6, 2}, End()}), C1);
    EXPECT_EQ(sprite[6].all_timer, TimerNow() + 45000);

    // Outside play supplies are skipped, the rest still read; torches apply.
    game_mode = game_mode_code::front;
    sprite[5].mouseover = true;
    // In the front end -125 is skipped but the torch message and the status are still read.
    Read(Packet({Sender(2), {-125, 5}, {-131, 7, 0}, Status(4), End()}), C1);
    EXPECT_TRUE(sprite[5].mouseover);
    EXPECT_EQ(Count("torch"), 2);
    EXPECT_EQ(others2_status, 4);
}

TEST_F(PacketTest, RespawnIsAppliedOnce) {
    Be_Host({C1}, true);
    // A respawn restores the score to PLY_VITALITY, here 80.
    PLY_VITALITY = 80;
    object& p2 = sprite[p2_id];
    p2.score = 0;
    p2.turn_off = true;
    p2.mouseover = true;
    Read(Packet({Sender(2), Respawn(101), End()}), C1);
    EXPECT_EQ(p2.score, 80);
    EXPECT_TRUE(p2.grab_switch);
    EXPECT_FALSE(p2.turn_off);
    EXPECT_EQ(p2.priority, 2);
    EXPECT_FALSE(p2.mouseover);
    p2.score = 0;
    // The same respawn id 101 a second time is ignored, so the score stays 0.
    Read(Packet({Sender(2), Respawn(101), End()}), C1);
    EXPECT_EQ(p2.score, 0);
}

TEST_F(PacketTest, AnUnnumberedClientMarksNobody) {
    Be_Host({C1}, false);
    // Sender 0 names no player: no per-player status or ping time is set, but the overall status
    // and the acknowledgement for slot 1 still are.
    Read(Packet({Join(), Sender(0), Status(4), Filler(), End()}), C1);
    EXPECT_FALSE(p2_active);
    EXPECT_EQ(others2_status, 0);
    EXPECT_EQ(others_status, 4);
    EXPECT_EQ(client2_ping_time, 0);
    EXPECT_TRUE(ping_packet_received[1]);  // still an acknowledgement
}

// ---- Who may say what ------------------------------------------------------------------

TEST_F(PacketTest, HostHearsAStrangerOnlyAskToJoin) {
    // The stranger's packet carries sender 2, a status, a kills report and a quit; the host must
    // take none of it.
    Be_Host({C1}, false);
    std::vector<float> spoof = Packet({Sender(2), Status(2), {-108, 9, 9, 9, 9}, {-105}, End()});
    EXPECT_EQ(Read(spoof, STRANGER), packet_verdict::ignored);
    EXPECT_EQ(others2_status, 0);
    EXPECT_EQ(others_status, 0);
    // The quit in the spoofed packet did not clear slot 1, which C1 still holds.
    EXPECT_TRUE(CNetwork::IsSAEqual(client[1], C1));  // the quit did not free slot 1
    EXPECT_FALSE(ping_packet_received[1]);
    EXPECT_EQ(go_ahead, net_traffic::TRAFFIC_HOSTING);

    // Its join takes the next free slot.
    EXPECT_EQ(Read(Client_Lobby(0), STRANGER), packet_verdict::applied);
    EXPECT_TRUE(CNetwork::IsSAEqual(client[2], STRANGER));
    EXPECT_EQ(clientnum, 2);
    // A new member makes the host send all its settings again.
    EXPECT_TRUE(ping_map_change && ping_time_change && ping_radar_change);
}

TEST_F(PacketTest, HostNumbersAClientByItsAddress) {
    Be_Host({C1, C2}, false);
    // Slot 2's address says it is player 2: it is player 3.
    Read(Packet({Sender(2), Status(4), End()}), C2);
    EXPECT_EQ(others3_status, 4);
    EXPECT_EQ(others2_status, 0);
    EXPECT_TRUE(p3_active);
    EXPECT_FALSE(p2_active);
    EXPECT_EQ(client3_ping_time, TimerNow());
}

TEST_F(PacketTest, HostIgnoresHostPacketsAndSlotMessages) {
    Be_Host({C1}, false);
    int before = NET_PLAYER;
    // A host-style packet from a client is ignored, and a slot message from a client leaves
    // NET_PLAYER alone.
    EXPECT_EQ(Read(Host_Lobby(999, 2), C1), packet_verdict::ignored);  // another host
    Read(Packet({Slot(3), Sender(2), End()}), C1);  // a client naming slots
    EXPECT_EQ(NET_PLAYER, before);
}

TEST_F(PacketTest, ClientHearsOnlyItsHost) {
    Be_Client(2, HOST, false);
    episode = 0;
    scene = 23;
    // A second host elsewhere.
    EXPECT_EQ(Read(Host_Lobby(888, 3, net_order::NET_ORDER_START), STRANGER), packet_verdict::ignored);
    EXPECT_EQ(NET_PLAYER, 2);
    EXPECT_EQ(Count("start_game"), 0);
    // A foreign id from the adopted address.
    EXPECT_EQ(Read(Host_Lobby(888, 3, net_order::NET_ORDER_START), HOST), packet_verdict::ignored);
    EXPECT_EQ(NET_PLAYER, 2);
    // A client-like packet from a stranger.
    EXPECT_EQ(Read(Packet({Sender(3), Status(2), End()}), STRANGER), packet_verdict::ignored);
    EXPECT_EQ(others3_status, 0);
}

TEST_F(PacketTest, RelayedClientPacketsCannotSpeakForTheHost) {
    Be_Client(2, HOST, false);
    episode = 0;
    scene = 23;
    // Relayed from player 3: its status counts, its order and slot do not.
    Read(Packet({Slot(3), Sender(3), {-127, 5}, Order(3), Status(4), End()}), HOST);
    EXPECT_EQ(others3_status, 4);
    EXPECT_EQ(NET_PLAYER, 2);
    EXPECT_EQ(map_selected, 0);
    EXPECT_EQ(Count("start_game"), 0);
    // Only packets that speak for the host acknowledge what this copy sent.
    EXPECT_FALSE(ping_packet_received[0]);  // only the host's packets acknowledge
    // A relayed packet claiming to be this copy, or the host, is dropped.
    EXPECT_EQ(Read(Packet({Sender(2), Status(2), End()}), HOST), packet_verdict::ignored);
    EXPECT_EQ(Read(Packet({Sender(1), {-105}, End()}), HOST), packet_verdict::ignored);
    EXPECT_FALSE(next_scene);
}

TEST_F(PacketTest, DiscoveryAdoptsOnlyAPacketThatReadsWhole) {
    Reset_Network();
    dm_game = net_role::NET_CLIENT;
    NET_PLAYER = 0;
    game_mode = game_mode_code::front;
    std::vector<float> bad = Host_Lobby(777, 1);
    // Index 4 is the slot value; slot 7 makes the packet unreadable, and no host is adopted from
    // it.
    bad[4] = 7;  // slot 7
    EXPECT_EQ(Read(bad, HOST), packet_verdict::malformed);
    EXPECT_FALSE(bClientReceivedBroadcast);
    EXPECT_TRUE(CNetwork::IsSAEqual(client[0], saZero));
    std::vector<float> cut = Host_Lobby(777, 1);
    // Dropping the final end value also makes the packet malformed; only the intact one after it
    // is adopted.
    cut.pop_back();
    EXPECT_EQ(Read(cut, HOST), packet_verdict::malformed);
    EXPECT_FALSE(bClientReceivedBroadcast);
    EXPECT_EQ(Read(Host_Lobby(777, 1), HOST), packet_verdict::applied);
    EXPECT_TRUE(bClientReceivedBroadcast);
}

TEST_F(PacketTest, QuitFreesTheSlotOrLeavesTheLostHost) {
    Be_Host({C1, C2}, false);
    // Player 3 is marked active before the quit.
    p3_active = true;
    others3_status = 4;
    // A quit from the client in slot 2 frees its address and lowers clientnum from 2 to 1; the
    // status after it in the same packet does not bring player 3 back.
    Read(Packet({Sender(3), {-105}, Status(4), End()}), C2);
    EXPECT_FALSE(p3_active);
    EXPECT_TRUE(CNetwork::IsSAEqual(client[2], saZero));
    EXPECT_EQ(clientnum, 1);
    EXPECT_FALSE(host_left_notice) << "only a client is told its host left";

    Be_Client(2, HOST, false);
    next_scene = false;
    // Another client leaving, relayed by the host, sends nobody anywhere.
    p3_active = true;
    // A relayed quit from player 3 only clears player 3; this copy stays in its scene.
    Read(Packet({Sender(3), {-105}, End()}), HOST);
    EXPECT_FALSE(p3_active);
    EXPECT_FALSE(next_scene);
    EXPECT_FALSE(host_left_notice);
    // The host's own quit, with server id and sender 1, sends this copy back to episode 0, scene
    // 22, and raises the notice shown there.
    Read(Packet({Server_Id(777), Sender(1), {-105}, End()}), HOST);
    EXPECT_FALSE(p1_active);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 22);
    EXPECT_TRUE(host_left_notice) << "the network menu tells the player why he is there";
}

// ---- Hostile and broken datagrams --------------------------------------------------------

struct broken_case {
    // A label that SCOPED_TRACE prints when the case fails.
    const char* what;
    // The raw datagram, given to Read_Datagram exactly as received.
    std::vector<unsigned char> bytes;
};

TEST_F(PacketTest, BrokenDatagramsChangeNothing) {
    Be_Host({C1}, true);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    std::vector<float> good = Packet({Sender(2), Status(2), Shot(2, 1, 29, -1, 0, 12, 105), End()});
    // Copies the valid packet with one value replaced, then turns it into bytes.
    auto with = [&](size_t index, float v) {
        std::vector<float> p = good;
        p[index] = v;
        return Bytes(p);
    };
    // One extra byte makes the length not a multiple of four.
    std::vector<unsigned char> odd = Bytes(good);
    odd.push_back(0);
    std::vector<unsigned char> huge(NET_MAX_BYTES + 4, 0);
    std::vector<float> too_long = Packet({Sender(2)});
    while (too_long.size() < NET_MAX_VALUES + 1) too_long.push_back(-129);
    std::vector<float> trailing = good;
    trailing.push_back(-129);
    std::vector<float> short_count = good;
    // good holds four messages (sender, status, shot, end); a count of 3 leaves one unaccounted
    // for.
    short_count[0] = 3;  // one message left over
    std::vector<float> unknown = Packet({Sender(2), {-999}, Status(2), End()});
    std::vector<broken_case> cases = {
        {"size not a whole number of values", odd},
        {"more than 4000 values", Bytes(too_long)},
        {"past the receive buffer", huge},
        {"count 0", with(0, 0)},
        {"negative count", with(0, -4)},
        {"count NaN", with(0, nan)},
        {"count infinite", with(0, inf)},
        {"count beyond the messages", with(0, 9)},
        {"count beyond the buffer", with(0, 1e9f)},
        {"values after the last message", Bytes(trailing)},
        {"count short of the messages", Bytes(short_count)},
        {"unknown kind", Bytes(unknown)},
        {"kind NaN", with(1, nan)},
        {"only a count", Bytes({1})},
    };
    // Each case must be rejected whole: the valid status and shot it also contains must not take
    // effect.
    for (const broken_case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read_Datagram(c.bytes.data(), (int)c.bytes.size(), C1), packet_verdict::malformed);
        EXPECT_EQ(others2_status, 0);
        EXPECT_FALSE(p2_active);
        EXPECT_FALSE(ping_packet_received[1]);
        EXPECT_EQ(Count("man_shot"), 0);
    }
}

struct field_case {
    const char* what;
    // One message, with its kind first, that has a single field out of range.
    std::vector<float> message;
};

TEST_F(PacketTest, AMessageOutOfRangeIsDroppedWholeAndTheRestRead) {
    Be_Host({C1}, true);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    tiles[0] = tile_id::TILE_PANE;
    // Each bad value is a non-integer where an integer belongs, a value outside its range, or a
    // NaN or infinity where a float belongs.
    std::vector<field_case> cases = {
        {"player state anim 150", {-102, 11, 27, 40, 150, 0, 3, 44, 0, 1, 1, 150, 2, 0}},
        {"player state texture 200", {-102, 11, 27, 40, 1, 0, 3, 200, 0, 1, 1, 1, 2, 0}},
        {"player state sheet 50", {-102, 11, 27, 40, 1, 0, 50, 44, 0, 1, 1, 1, 2, 0}},
        {"player state frame 150", {-102, 11, 27, 40, 1, 0, 3, 44, 0, 1, 150, 1, 2, 0}},
        {"player state position 150", {-102, 11, 27, 40, 1, 0, 3, 44, 0, 150, 1, 1, 2, 0}},
        {"player state mode 5", {-102, 11, 27, 40, 1, 0, 3, 44, 0, 1, 1, 1, 5, 0}},
        {"player state score 3e9", {-102, 11, 27, 3e9f, 1, 0, 3, 44, 0, 1, 1, 1, 2, 0}},
        {"position NaN", {-140, nan, 1, 1, 1, 1, 1, 1}},
        {"position infinite", {-140, 1, 1, 1, 1, inf, 1, 1}},
        {"motion infinite", {-130, 1, 1, -inf, 1, 1, 1}},
        {"shot victim 750", Shot(2, 750, 29, -1, 0, 12, 105)},
        {"shot victim -1", Shot(2, -1, 29, -1, 0, 12, 105)},
        {"shot id 400", Shot(2, 1, 29, -1, 0, 12, 400)},
        {"shot zone 3", Shot(2, 1, 29, -1, 3, 12, 105)},
        {"shot firepower 2e9", Shot(2, 1, 29, -1, 0, 2e9f, 105)},
        {"tile column 150", {-122, 150, 0}},
        {"tile row -1", {-122, 0, -1}},
        {"turn-on sprite 750", {-125, 750}},
        {"turn-off class 6", {-126, 5, 6}},
        {"torch sprite -3", {-131, -3, 1}},
        {"sound kind 12", Sound(12, 1, 1, 105)},
        {"sound x NaN", Sound(1, nan, 1, 105)},
        {"sound id -1", Sound(1, 1, 1, -1)},
        {"respawn id 1e6", Respawn(1e6f)},
        {"kills 2e7", {-108, 2e7f, 0, 0, 0}},
        {"status 8", Status(8)},
        {"status 2.5e9", Status(2.5e9f)},
    };
    for (const field_case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same sprite and an empty call log, so a partial apply of any
        // field shows up.
        sprite[p2_id] = object{};
        sprite[p2_id].score = 60;
        object before = sprite[p2_id];
        Calls().clear();
        others2_status = 0;
        // The bad message sits between the sender and a valid status: the packet still counts as
        // applied.
        EXPECT_EQ(Read(Packet({Sender(2), c.message, Status(2), End()}), C1), packet_verdict::applied);
        // A byte-wise comparison, so even one changed field or flag of the sprite fails.
        EXPECT_EQ(std::memcmp(&before, &sprite[p2_id], sizeof before), 0);
        EXPECT_TRUE(Calls().empty());
        EXPECT_EQ(tiles[0], tile_id::TILE_PANE);
        EXPECT_EQ(stored_p1_kills_from_ply2, 0);
        EXPECT_EQ(others2_status, 2);  // the messages around it are read
    }
}

TEST_F(PacketTest, IndicesBeyondTheSceneChangeNothing) {
    Be_Host({C1}, true);
    tiles[0] = tile_id::TILE_PANE;
    // Inside what the fields can hold, outside this scene's sprites and map.
    Read(Packet({Sender(2), {-125, 700}, {-126, 701, 1}, {-131, 702, 1}, {-122, 39, 45}, {-122, 45, 0},
                 Shot(2, 600, 29, -1, 0, 5, 105), End()}),
         C1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(tiles[0], tile_id::TILE_PANE);
    EXPECT_EQ(sprite[700].mouseover, false);
}

TEST_F(PacketTest, WriterStaysInsideTheBufferWithEveryQueueFull) {
    Be_Host({C1}, true);
    test_support::Box_Recorder boxes;
    // 500 of each queued kind is more than one packet can hold.
    for (int k = 0; k < 500; ++k) {
        Net_Queue_Shot(1, 2, 29, -1, 0, 10, GetUIDRange(1, net_msg::NET_MSG_SHOT));
        Net_Queue_Tile(1, 2);
        Ping_This(net_msg::NET_MSG_TURN_ON, 3, -1, 0, 0);
        Ping_This(net_msg::NET_MSG_TURN_OFF, 4, 2, 0, 0);
        Net_Queue_Torch(5, 1);
        Ping_This(net_msg::NET_MSG_SOUND, 1, -1, 1.0f, 2.0f);
    }
    ping_respawn = true;
    ping_respawn_uid = GetUIDRange(1, net_msg::NET_MSG_RESPAWN);
    ping_quit = true;
    ping_this_order = net_order::NET_ORDER_GAME_OVER;
    std::vector<float> v = Built(1, 1);
    // The writer stops adding messages before the packet reaches NET_MAX_VALUES.
    EXPECT_LT(v.size(), (size_t)NET_MAX_VALUES);
    EXPECT_EQ(boxes.Count(), 0u);
    parsed_packet parsed;
    // What the writer produces must parse whole, so a full packet still reads as valid.
    EXPECT_TRUE(Parse_Packet(v.data(), (int)v.size(), &parsed));
}
