// The packet reader: one received datagram, checked whole before anything
// of it is applied.
//
// Who may say what: the host hears a client only from the address that
// joined its slot, and numbers it by that address; a stranger can only ask
// to join. A client hears only the host it adopted, and adopts a host only
// from a packet that reads whole. The host's own packets carry its server
// id; a packet from the host without one is a client's, relayed, and cannot
// carry the host's messages (slot, orders, lobby settings, ping times).
#include <cstdio>

#include "world/state_game.h"
#include "net/net_local.h"
#include "world/state_player.h"
#include "scene/scene.h"

// Reports skipped since the last printed one; the next printed line adds them.
int net_reports_suppressed = 0;

// Prints at most one report per 1000 ms: reports at 0, 300, 800 and 1200 print at 0 and at 1200,
// the latter with "and 2 more reports". The start value makes the first report print.
void Net_Report(const char* what, const net_address& from) {
    static int last_report = -1000000;
    int now = TimerNow();
    if (now - last_report < 1000) {
        ++net_reports_suppressed;
        return;
    }
    last_report = now;
    char where[64];
    Socket_Address_Text(from, where, (int)sizeof where);
    if (net_reports_suppressed > 0)
        std::fprintf(stderr, "network: %s from %s (and %d more reports)\n", what, where, net_reports_suppressed);
    else
        std::fprintf(stderr, "network: %s from %s\n", what, where);
    net_reports_suppressed = 0;
}

namespace {

// Facts about one datagram, settled before any of its messages is applied.
struct read_context {
    net_address from;
    int now;
    bool play;
    bool host_packet;  // client: the adopted host's own packet
    int sender;        // player number 1..4 the packet speaks for, -1 none
    // Host: the sender's slot 1..3; client: always 0, the adopted host.
    int peer;          // whose acknowledgement an end message gives
};

// Truncates; used only on fields Message_Fields_Valid has passed.
int I(float v) { return (int)v; }  // fields are checked whole numbers inside int

int Sender_Sprite(const read_context& c) {
    int id = Player_Id(c.sender);
    // -1 also when the sprite is this copy's own player, so no packet writes to ply_id's sprite.
    return Valid_Sprite(id) && id != ply_id ? id : -1;
}

void Join(const net_address& from) {
    // An address already in a slot only recounts clients; a new one takes the first free slot,
    // starts at the current queue totals and raises the map, time and radar change flags.
    if (!HasClientJoined(from)) {
        int slot = GetFirstFreeClientSlot();
        if (slot == -1) return;  // full: the request is ignored
        client[slot] = from;
        Forget_Peer(slot);
        ping_map_change = ping_time_change = ping_radar_change = true;
    }
    clientnum = GetNumberOfClients();
}

void Apply_Order(int order) {
    using namespace net_order;
    // Orders repeat in every host packet; only a change acts, so START calls start_game once and a
    // repeated LOBBY does nothing.
    if (order != stored_order) {
        if (order == NET_ORDER_GAME_OVER) {
            game_over = true;
        } else if (order == NET_ORDER_START) {
            net_calls.start_game();
        } else if (order == NET_ORDER_LOBBY || order == NET_ORDER_RESULTS) {
            episode = 0;
            // The same scene numbers Update_My_Status reports as lobby and results.
            scene = order == NET_ORDER_LOBBY ? 23 : 25;
            next_scene = true;
        }
    }
    stored_order = order;
}

void Apply_Kills(const read_context& c, const float* f) {
    // Host: senders 2..4 each report a tally kept per sender, and p1_kills is their sum (2, 0 and
    // 1 give 3); the notice shows when the sum rises.
    if (dm_game == net_role::NET_HOST) {
        if (c.sender < 2) return;
        int before = p1_kills;
        int* const stored[3] = {&stored_p1_kills_from_ply2, &stored_p1_kills_from_ply3, &stored_p1_kills_from_ply4};
        *stored[c.sender - 2] = I(f[0]);
        p1_kills = stored_p1_kills_from_ply2 + stored_p1_kills_from_ply3 + stored_p1_kills_from_ply4;
        if (NET_PLAYER == 1 && Valid_Sprite(ply_id) && p1_kills > before)
            net_calls.display_message(ply_id, message_id::MSG_MULTIKILL);
    } else if (c.host_packet) {
        int before = Player_Kills(NET_PLAYER);
        for (int n = 1; n <= MAX_PLAYERS; ++n) Player_Kills(n) = I(f[n - 1]);
        if (NET_PLAYER >= 2 && Player_Kills(NET_PLAYER) > before && Valid_Sprite(ply_id))
            net_calls.display_message(ply_id, message_id::MSG_MULTIKILL);
    }
}

void Apply_Quit(const read_context& c) {
    if (dm_game == net_role::NET_HOST) {
        // The slot the leaving client's address holds, numbered or not.
        int slot = c.peer;
        Player_Active(slot + 1) = false;
        Player_Status(slot + 1) = 0;
        DeleteClient(slot);
        clientnum = GetNumberOfClients();
        return;
    }
    if (c.sender < 1) return;
    Player_Active(c.sender) = false;
    Player_Status(c.sender) = 0;
    // Player 1 is the host, so its quit ends the network game.
    if (c.sender == 1) Host_Left_Game();
}

void Apply_Respawn(const read_context& c, int id) {
    int s = Sender_Sprite(c);
    // Needs play, a remote sender sprite, and an id Id_Take accepts for this sender.
    if (!c.play || s == -1 || !Id_Take(c.sender, ID_RESPAWN, id, c.now)) return;
    object& o = sprite[s];
    o.score = PLY_VITALITY;
    o.grab_switch = true;
    o.turn_off = false;
    o.priority = 2;
    o.mouseover = false;
}

// Used by a turn-off message: the sprite's all_timer is set to now plus this many milliseconds.
int Supply_Respawn_Ms(int supply) {
    using namespace supply_class;
    switch (supply) {
        case SUPPLY_PISTOL:
        case SUPPLY_GRENADE: return 30000;
        case SUPPLY_SHOTGUN:
        case SUPPLY_MACHINE: return 45000;
        default: return 60000;  // rifle, health
    }
}

// Fields are already checked; each case adds the context it needs: play mode, a numbered sender,
// or the host's own packet.
void Apply_Message(const read_context& c, int kind, const float* f) {
    using namespace net_msg;
    bool host = dm_game == net_role::NET_HOST;
    switch (kind) {
        case NET_MSG_JOIN:
            if (host && !c.play) Join(c.from);
            break;
        case NET_MSG_ASSIGN_SLOT:
            if (c.host_packet) {
                // A slot of 1..3 gives player number 2..4.
                NET_PLAYER = I(f[0]) + 1;
                Player_Active(NET_PLAYER) = true;
            }
            break;
        case NET_MSG_SENDER:
            if (c.sender >= 1) Player_Active(c.sender) = true;
            break;
        case NET_MSG_PLAYER_STATE: {
            int s = Sender_Sprite(c);
            if (!c.play || s == -1) break;
            object& o = sprite[s];
            // Field 0 is not read; the sender decides the sprite.
            o.status = I(f[1]);
            o.score = I(f[2]);
            o.anim = I(f[3]);
            o.turn_off = I(f[4]) != 0;
            o.fx_id = I(f[5]);
            o.id = I(f[6]);
            o.moving = I(f[7]) != 0;
            o.cur = I(f[8]);
            o.frame = I(f[9]);
            o.anim = I(f[10]);
            o.anim_state = I(f[11]);
            o.grenaded = I(f[12]);
            break;
        }
        case NET_MSG_MOTION: {
            int s = Sender_Sprite(c);
            if (!c.play || s == -1) break;
            object& o = sprite[s];
            o.mov_x = f[0];
            o.mov_y = f[1];
            o.end_x = f[2];
            o.end_y = f[3];
            o.depth = f[4];
            o.alpha = f[5];
            break;
        }
        case NET_MSG_POSITION: {
            int s = Sender_Sprite(c);
            if (!c.play || s == -1) break;
            object& o = sprite[s];
            o.x = f[0];
            o.y = f[1];
            o.angle = f[2];
            o.w = f[3];
            o.z = f[4];
            // Display position is kept per player number, not on the sprite.
            Player_Display_X(c.sender) = f[5];
            Player_Display_Y(c.sender) = f[6];
            break;
        }
        case NET_MSG_QUIT: Apply_Quit(c); break;
        case NET_MSG_ORDER:
            if (c.host_packet) Apply_Order(I(f[0]));
            break;
        case NET_MSG_TURN_ON:
            // Turn-on clears mouseover; turn-off sets it and schedules the supply's return.
            if (c.play && Valid_Sprite(I(f[0]))) sprite[I(f[0])].mouseover = false;
            break;
        case NET_MSG_TURN_OFF:
            if (c.play && Valid_Sprite(I(f[0]))) {
                sprite[I(f[0])].mouseover = true;
                sprite[I(f[0])].all_timer = c.now + Supply_Respawn_Ms(I(f[1]));
            }
            break;
        case NET_MSG_SHOT:
            // The shooter is whoever the packet speaks for.
            if (c.play && c.sender >= 1 && Id_Take(c.sender, ID_SHOT, I(f[6]), c.now))
                Apply_Remote_Shot(c.sender, I(f[1]), I(f[2]), I(f[3]), I(f[4]), I(f[5]));
            break;
        case NET_MSG_TORCH:
            // Torches apply in any game mode.
            if (Valid_Sprite(I(f[0]))) net_calls.turn_on_torch(I(f[0]), I(f[1]) != 0);
            break;
        case NET_MSG_SOUND:
            if (c.play && c.sender >= 1 && Id_Take(c.sender, ID_SOUND, I(f[3]), c.now))
                Apply_Remote_Sound(I(f[0]), f[1], f[2], Sender_Sprite(c));
            break;
        case NET_MSG_TILE:
            if (c.play) Change_Tile(I(f[0]), I(f[1]));
            break;
        case NET_MSG_MAP:
            if (c.host_packet) map_selected = I(f[0]);
            break;
        case NET_MSG_TIME:
            if (c.host_packet) fe_time_selected = I(f[0]);
            break;
        case NET_MSG_RADAR:
            if (c.host_packet) fe_radar_selected = I(f[0]);
            break;
        case NET_MSG_KILL_LIMIT:
            if (c.host_packet) {
                fe_kills_selected = I(f[0]);
                no_game_kills = Kill_Limit_Of_Option(fe_kills_selected);
            }
            break;
        case NET_MSG_STATUS:
            // others_status keeps the latest status from any sender.
            others_status = I(f[0]);
            if (c.sender >= 1) Player_Status(c.sender) = I(f[0]);
            break;
        case NET_MSG_PING_TIMES:
            if (c.host_packet) {
                temp_client2_ping_time = I(f[0]);
                temp_client3_ping_time = I(f[1]);
                temp_client4_ping_time = I(f[2]);
            }
            break;
        case NET_MSG_KILLS: Apply_Kills(c, f); break;
        case NET_MSG_RESPAWN: Apply_Respawn(c, I(f[0])); break;
        case NET_MSG_END:
            // Marks that this peer's packet arrived whole, so Acknowledge_Peer may release its
            // events; on a client only the host's own packet counts, not a relayed one.
            if (host || c.host_packet) ping_packet_received[c.peer] = true;
            if ((host && c.sender >= 2) || (c.host_packet && c.sender == 1)) {
                // The silence ends here, not at the next 250 ms measure: the
                // drop rule must never pair this packet's status with the
                // silence it has just ended (a peer back from a long load).
                Player_Ping_Time(c.sender) = c.now;
                Player_Ping_Age(c.sender) = 0;
            }
            break;
        default: break;  // server id, filler
    }
}

// Slot 0 is never searched: on the host it holds its own broadcast address.
int Slot_Of(const net_address& from) {
    for (int i = 1; i < 4; ++i)
        if (CNetwork::IsSAEqual(client[i], from)) return i;
    return -1;
}

}  // namespace

// Checks size, decodes, parses, validates every message and works out the sender before anything
// is applied; a datagram failing the first three steps is applied in no part.
packet_verdict Read_Datagram(const unsigned char* data, int bytes, const net_address& from) {
    using namespace net_msg;
    if (dm_game == net_role::NET_SINGLE || !data || bytes <= 0) return packet_verdict::ignored;
    // Values are 4 bytes each, so 10 bytes, or more than NET_MAX_BYTES, is malformed.
    if (bytes > NET_MAX_BYTES || bytes % 4 != 0) {
        Net_Report("a datagram of a size no packet has", from);
        return packet_verdict::malformed;
    }
    int count = bytes / 4;
    float values[NET_MAX_VALUES];
    for (int k = 0; k < count; ++k) values[k] = Net_Value_From_Bytes(data + 4 * k);
    // Static: overwritten by each call.
    static parsed_packet parsed;
    if (!Parse_Packet(values, count, &parsed)) {
        Net_Report("a datagram that is no whole packet", from);
        return packet_verdict::malformed;
    }
    bool all_valid = true;
    int server_id = -1, sender_value = -1;
    bool has_server_id = false, has_join = false;
    static bool valid[NET_MAX_VALUES];
    for (int m = 0; m < parsed.messages; ++m) {
        const float* f = values + parsed.at[m] + 1;
        valid[m] = Message_Fields_Valid(parsed.kind[m], f);
        all_valid = all_valid && valid[m];
        if (parsed.kind[m] == NET_MSG_SERVER_ID) {
            has_server_id = true;
            // The first valid server id is kept; a later one is ignored.
            if (valid[m] && server_id == -1) server_id = I(f[0]);
        }
        // The last valid sender value wins.
        if (parsed.kind[m] == NET_MSG_SENDER && valid[m]) sender_value = I(f[0]);
        if (parsed.kind[m] == NET_MSG_JOIN) has_join = true;
    }

    read_context c{};
    c.from = from;
    c.now = TimerNow();
    c.play = game_mode == game_mode_code::walk;
    if (dm_game == net_role::NET_HOST) {
        // Other hosts' lobby packets, and our own broadcast coming back.
        if (has_server_id) return packet_verdict::ignored;
        int slot = Slot_Of(from);
        if (slot == -1) {
            // A stranger can only ask to join, in a packet that reads whole.
            if (!has_join) return packet_verdict::ignored;
            if (!all_valid) {
                Net_Report("a join request with fields out of range", from);
                return packet_verdict::malformed;
            }
            // Joining happens only outside play.
            if (c.play) return packet_verdict::ignored;
            Join(from);
            return packet_verdict::applied;
        }
        // The raw datagram goes to the other clients before anything is applied; each client
        // checks it again with the same rules.
        CNetwork::ServerSendClientDataToClients(client, 4, from, reinterpret_cast<const char*>(data), bytes);
        // The player number comes from the slot, never from the value: slot 2 is player 3 whatever
        // it claims.
        c.sender = sender_value > 0 ? slot + 1 : -1;  // 0: not numbered yet
        c.peer = slot;
    } else {
        // Before any host is adopted, the first whole packet with a server id and valid fields
        // sets client[0], the host id and slot 0's acknowledgements.
        if (!bClientReceivedBroadcast && uniqueClientServerID == -1) {
            if (!has_server_id) return packet_verdict::ignored;
            if (!all_valid) {
                Net_Report("a host packet with fields out of range", from);
                return packet_verdict::malformed;
            }
            client[0] = from;
            clientnum = 1;
            uniqueClientServerID = server_id;
            bClientReceivedBroadcast = true;
            Forget_Peer(0);
        } else if (!CNetwork::IsSAEqual(from, client[0])) {
            return packet_verdict::ignored;
        }
        if (has_server_id) {
            // A server id other than the adopted one is a different host.
            if (server_id != uniqueClientServerID) return packet_verdict::ignored;
            c.host_packet = true;
            c.sender = 1;
        } else {
            // Another client's packet, relayed by the host.
            if (sender_value < 2 || sender_value > MAX_PLAYERS || sender_value == NET_PLAYER)
                return packet_verdict::ignored;
            c.sender = sender_value;
        }
        c.peer = 0;
    }
    // Set for every packet that gets this far, before its messages apply.
    go_ahead = net_traffic::TRAFFIC_HEARD;
    for (int m = 0; m < parsed.messages; ++m) {
        // Valid messages apply in packet order; an invalid one is dropped alone.
        if (valid[m]) Apply_Message(c, parsed.kind[m], values + parsed.at[m] + 1);
    }
    if (!all_valid) Net_Report("messages with fields out of range (dropped)", from);
    return packet_verdict::applied;
}

void mainNetworkReadLoop(const char* pBufferData, int inputBufferDataSize, const net_address& clientSock) {
    // A given buffer is read as it stands; otherwise one datagram is taken from the socket, if any
    // is waiting.
    if (pBufferData) {
        Read_Datagram(reinterpret_cast<const unsigned char*>(pBufferData), inputBufferDataSize, clientSock);
        return;
    }
    if (!CNetwork::IsData()) return;
    static char buffer[NET_MAX_BYTES];
    net_address from{};
    int n = CNetwork::IsInitServer() == 1 ? CNetwork::ServerReceive(buffer, NET_MAX_BYTES, 0, from)
                                          : CNetwork::ClientReceive(buffer, NET_MAX_BYTES, 0);
    // A negative count is reported and nothing is read.
    if (n < 0) {
        Net_Report("a datagram larger than any packet, or a receive error", from);
        return;
    }
    Read_Datagram(reinterpret_cast<const unsigned char*>(buffer), n, from);
}
