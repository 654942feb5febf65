// The screens around network play on their generated scenes, on the fake
// clock: the second menu, the server-address screen, the lobby as a client,
// the result screen, the map intro, and the deathmatch maps as the network
// code needs them. (The host's side of the lobby opens sockets: it is tested
// in the loopback suite.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/game_local.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/control_local.h"
#include "player/player.h"
#include "scene/scene_local.h"
#include "scripts/scripts_local.h"
#include "sound/sound.h"
#include "tests/script_fixture.h"
#include "tests/test_generated_data.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

// Opaque colours (0xRRGGBB) of a picture, or of the first cell of one row
// of a sheet, with how often each occurs.
using colour_counts = std::map<unsigned, int>;
colour_counts Colours(const generated::Picture& p, int x0, int row0, int w, int h) {
    colour_counts out;
    const int bpp = p.bytes_per_pixel();
    for (int row = row0; row < row0 + h; ++row)
        for (int x = x0; x < x0 + w; ++x) {
            if (p.alpha(x, row) == 0) continue;
            const unsigned char* q = &p.t.imageData[((size_t)row * p.t.width + (size_t)x) * bpp];
            ++out[(unsigned)q[0] << 16 | (unsigned)q[1] << 8 | q[2]];
        }
    return out;
}
colour_counts Picture_Colours(const std::string& name) {
    generated::Picture p(name + ".tga", true);
    if (!p.ok) return {};
    return Colours(p, 0, 0, (int)p.t.width, (int)p.t.height);
}
colour_counts Cell_Colours(const std::string& name, int anim) {
    generated::Picture p(name + ".tga", true);
    std::unique_ptr<animation_texture> lay = generated::Layout(name);
    if (!p.ok || !lay || anim < 0 || anim >= lay->no_of_anims || lay->anim_frames[anim] < 1) return {};
    sheet_cell c{};
    if (!Sheet_Cell(*lay, lay->anims[anim][0], c)) return {};
    const int cw = (int)p.t.width / c.per_row, ch = (int)p.t.height / c.rows;
    return Colours(p, c.column * cw, (c.rows - 1 - c.row) * ch, cw, ch);  // file rows run bottom first
}
int Colour_Distance(unsigned a, unsigned b) {
    int d = 0;
    for (int shift : {16, 8, 0}) d += std::abs((int)(a >> shift & 255) - (int)(b >> shift & 255));
    return d;
}

struct LobbyScriptTest : script_scene::Script_Scene_Test {
    // A snapshot as play leaves one behind.
    static const char* Snapshot() { return "scene/episode2/scene4.tmp"; }
    static void Leave_Snapshot() { std::ofstream(Snapshot()) << "snapshot"; }
    // A match in progress: scores, event counters and ids already received.
    static void Dirty_Match() {
        game_over = true;
        my_kills = 4;
        client_p1_kills = 2;
        stored_p1_kills_from_ply2 = stored_p1_kills_from_ply3 = stored_p1_kills_from_ply4 = 1;
        for (int n = 1; n <= MAX_PLAYERS; ++n) Player_Kills(n) = n;
        ping_shot_suid_client1 = 17;
        ping_sfx_suid_client3 = 251;
        ping_respawn_suid_client4 = 333;
    }
    static void Expect_Fresh_Match() {
        EXPECT_FALSE(game_over);
        EXPECT_EQ(my_kills, 0);
        EXPECT_EQ(client_p1_kills, 0);
        EXPECT_EQ(stored_p1_kills_from_ply2 + stored_p1_kills_from_ply3 + stored_p1_kills_from_ply4, 0);
        for (int n = 1; n <= MAX_PLAYERS; ++n) EXPECT_EQ(Player_Kills(n), 0) << "player " << n;
        EXPECT_EQ(ping_shot_suid_client1, 0);
        EXPECT_EQ(ping_sfx_suid_client3, 200);
        EXPECT_EQ(ping_respawn_suid_client4, 300);
    }
};

// ---- Second menu 0/7 --------------------------------------------------------------------------
TEST_F(LobbyScriptTest, SecondMenuEndsTheNetworkGameOnEntry) {
    Leave_Snapshot();
    dm_game = net_role::NET_CLIENT;
    network_selected = 2;
    Load(0, 7);
    EXPECT_EQ(start_sequence, 1) << "set up at the loader's call";
    EXPECT_EQ(dm_game, net_role::NET_SINGLE);
    EXPECT_EQ(network_selected, 0);
    EXPECT_FALSE(std::filesystem::exists(Snapshot())) << "every scene snapshot is deleted";
    Tick();
    EXPECT_EQ(sprite[17].alpha, 0.0f) << "the spare picture stays hidden";
    EXPECT_EQ(sprite[4].anim, 3);
}

TEST_F(LobbyScriptTest, SecondMenuExtrasAndTheFigure) {
    Load(0, 7);
    ASSERT_EQ(sprite[16].anim, 1);
    ASSERT_EQ(sprite[19].anim, 0);
    // Extra A: the sergeant, 2 s.
    Click_Sprite(16);
    Tick();
    EXPECT_FALSE(mouseleft) << "the click is consumed";
    EXPECT_EQ(sprite[16].anim, 2);
    EXPECT_TRUE(stolen_sfx);
    EXPECT_EQ(start_sequence, 2);
    Click_Sprite(16);
    Tick();
    EXPECT_TRUE(mouseleft) << "no second start while it runs";
    mouseleft = false;
    for (int t = 10; t < 2000; t += 5) Tick();
    EXPECT_EQ(sprite[16].anim, 2);
    Tick(10);
    EXPECT_EQ(sprite[16].anim, 1);
    EXPECT_EQ(start_sequence, 1);
    // Extra B: the dog, 200 ms.
    Click_Sprite(19);
    Tick();
    EXPECT_EQ(sprite[19].anim, 1);
    EXPECT_TRUE(bark_sfx);
    EXPECT_EQ(start_sequence1, 1);
    for (int t = 0; t < 210; t += 5) Tick();
    EXPECT_EQ(sprite[19].anim, 0);
    EXPECT_EQ(start_sequence1, 0);
    // The figure waves for 2 s when clicked.
    Click_Sprite(4);
    Tick();
    EXPECT_EQ(title_sequence, 1);
    EXPECT_FALSE(mouseleft);
    Tick();
    EXPECT_EQ(sprite[4].anim, 4);
    for (int t = 0; t < 2010; t += 5) Tick();
    EXPECT_EQ(title_sequence, 0);
    EXPECT_EQ(sprite[4].anim, 3);
}

// ---- Server address 0/22 ----------------------------------------------------------------------
TEST_F(LobbyScriptTest, AddressScreenClosesTheGameOncePerVisit) {
    Leave_Snapshot();
    dm_game = net_role::NET_CLIENT;
    text_selected = true;
    Dirty_Match();
    Load(0, 22);
    EXPECT_EQ(title_sequence, 1);
    EXPECT_EQ(dm_game, net_role::NET_SINGLE) << "a client sent here by a lost host is out of its game";
    EXPECT_FALSE(text_selected);
    EXPECT_FALSE(std::filesystem::exists(Snapshot()));
    Expect_Fresh_Match();
    // Launched from this screen, a search must survive the screen's next ticks.
    dm_game = net_role::NET_CLIENT;
    for (int k = 0; k < 10; ++k) Tick();
    EXPECT_EQ(dm_game, net_role::NET_CLIENT);
}

// A client waits in the lobby and its host falls silent: the main loop's own
// silence check drops the host, the client lands on the network menu, and
// that screen says why, in a box of its own.
TEST_F(LobbyScriptTest, AClientWhoseHostFallsSilentIsToldSoOnTheNetworkMenu) {
    dm_game = net_role::NET_CLIENT;
    NET_PLAYER = 2;
    go_ahead = net_traffic::TRAFFIC_HEARD;
    stored_order = net_order::NET_ORDER_LOBBY;
    Load(0, 23);
    // No socket is open: the loop's reads find nothing and its sends go nowhere.
    p1_active = p2_active = true;
    others1_status = net_status::NET_STATUS_LOBBY;
    Player_Ping_Time(1) = TimerNow();
    mode = editor_mode::PLAY_MODE;
    fade = 1.0f;
    Loop_Init_Deadlines();
    bool landed = false;
    int sent_at = -1;
    for (int t = 2; t <= 12000 && !landed; t += 2) {
        Clock_Fake_Advance(2);
        Main_Loop_Pass();
        if (sent_at < 0 && episode == 0 && scene == 22) sent_at = t;
        landed = episode == 0 && scene == 22 && !next_scene && hud[hud_index::HUD_MESSAGE].alpha == 1.0f;
    }
    ASSERT_TRUE(landed) << "on " << episode << "/" << scene;
    EXPECT_GT(sent_at, 4000) << "dropped before the grace period ran out";
    EXPECT_EQ(dm_game, net_role::NET_SINGLE) << "the network menu ends the game";
    EXPECT_FALSE(host_left_notice) << "shown once";
    // The box shows the row the generated boxes sheet gives the host's leaving.
    const object& box = hud[hud_index::HUD_MESSAGE];
    EXPECT_EQ(box.id, 14);
    EXPECT_EQ(box.anim, 3);
    std::unique_ptr<texture_list> list(new texture_list);
    ASSERT_TRUE(Read_Texture_List("scene/episode0/scene22.txd", list.get()));
    ASSERT_GT(list->count, 14);
    std::unique_ptr<animation_texture> lay = generated::Layout(list->name[14]);
    ASSERT_TRUE(lay);
    ASSERT_GT(lay->no_of_anims, 3);
    ASSERT_GT(lay->anim_frames[3], 0);
    for (int r = 0; r < 3; ++r) EXPECT_NE(lay->anims[3][0], lay->anims[r][0]) << "row 3 has a picture of its own";
    // Box open, the network menu waits for the player's OK; the next visit is quiet.
    hud[hud_index::HUD_MESSAGE].alpha = 0.0f;
    Load(0, 22);
    Tick();
    Front_End_Pass(5);
    EXPECT_EQ(hud[hud_index::HUD_MESSAGE].alpha, 0.0f);
}

// ---- Lobby 0/23 -------------------------------------------------------------------------------
TEST_F(LobbyScriptTest, AClientEntersAFreshMatchAndCannotChangeTheSettings) {
    dm_game = net_role::NET_CLIENT;
    NET_PLAYER = 2;
    Dirty_Match();
    Load(0, 23);
    EXPECT_EQ(title_sequence, 1);
    Expect_Fresh_Match();
    EXPECT_EQ(ping_this_order, 0) << "only the host gives orders";
    for (int i : {11, 29, 31, 32}) EXPECT_EQ(sprite[i].type, frontend_kind::NON) << "sprite " << i;
    EXPECT_EQ(sprite[23].alpha, 0.0f) << "the hint is hidden";
    EXPECT_EQ(sprite[12].anim, sprite[12].base_anim + 1) << "the joined banner";
}

TEST_F(LobbyScriptTest, OutsideANetworkGameTheLobbyKeepsItsButtons) {
    Load(0, 23);
    EXPECT_EQ(sprite[11].type, frontend_kind::FE_START);
    EXPECT_EQ(sprite[23].alpha, 1.0f);
    EXPECT_EQ(ping_this_order, 0);
    p2_active = true;
    const int row = sprite[26].anim;
    Tick();
    EXPECT_EQ(sprite[26].anim, row) << "the slots follow players only in a network game";
}

TEST_F(LobbyScriptTest, OptionPicturesFollowTheSettingsEveryTick) {
    dm_game = net_role::NET_CLIENT;
    Load(0, 23);
    struct option_case {
        int* value;
        int v, sprite, slot;  // slot -1: the picture stays as it was
    };
    const option_case cases[] = {
        {&map_selected, 0, 11, 32},      {&map_selected, 5, 11, 37},       {&map_selected, 7, 11, 39},
        {&map_selected, 8, 11, -1},      {&map_selected, -1, 11, -1},      {&fe_time_selected, 0, 29, 46},
        {&fe_time_selected, 5, 29, 51},  {&fe_time_selected, 6, 29, -1},   {&fe_radar_selected, 0, 31, 52},
        {&fe_radar_selected, 5, 31, 57}, {&fe_radar_selected, 6, 31, -1},  {&fe_kills_selected, 0, 32, 40},
        {&fe_kills_selected, 5, 32, 45}, {&fe_kills_selected, -3, 32, -1},
    };
    for (const option_case& c : cases) {
        const int saved = *c.value;
        sprite[c.sprite].id = 3;
        *c.value = c.v;
        Tick();
        EXPECT_EQ(sprite[c.sprite].id, c.slot < 0 ? 3 : c.slot) << "sprite " << c.sprite << " value " << c.v;
        *c.value = saved;
    }
}

TEST_F(LobbyScriptTest, PlayerSlotsShowWhoTakesPart) {
    dm_game = net_role::NET_CLIENT;
    Load(0, 23);
    const bool active[4][4] = {{true, false, false, false}, {true, true, false, true}, {false, false, true, false}};
    for (const auto& a : active) {
        for (int n = 1; n <= 4; ++n) Player_Active(n) = a[n - 1];
        Tick();
        for (int n = 1; n <= 4; ++n) {
            const object& o = sprite[24 + n];
            EXPECT_EQ(o.anim, o.base_anim + (a[n - 1] ? 1 : 0)) << "player " << n;
        }
    }
    // Each slot has its own pair of rows.
    std::set<int> bases;
    for (int i = 25; i <= 28; ++i) bases.insert(sprite[i].base_anim);
    EXPECT_EQ(bases.size(), 4u);
}

// The network screens keep every picture with words on it (captions,
// buttons, the player slots in both their looks) inside the narrowest
// window, 4:3, two units across; wider windows show more around it. Only
// the set dressing (crates, sandbags) may stand off the edge.
TEST_F(LobbyScriptTest, NetworkScreensKeepTheirWordsInsideTheWindow) {
    for (int sc : {22, 23, 24, 25, 26}) {
        std::unique_ptr<texture_list> list(new texture_list);
        ASSERT_TRUE(Read_Texture_List(("scene/episode0/scene" + std::to_string(sc) + ".txd").c_str(), list.get()));
        for (bool joined : {false, true}) {
            test_support::Reset_Game_State();
            dm_game = joined ? net_role::NET_CLIENT : net_role::NET_SINGLE;
            NET_PLAYER = joined ? 3 : 1;
            for (int n = 1; n <= MAX_PLAYERS; ++n) Player_Active(n) = joined;
            Load(0, sc);
            Tick();
            for (int i = 1; i < no_sprites; ++i) {
                const object& o = sprite[i];
                if (o.alpha == 0.0f || (o.width >= 2.0f && o.height >= 1.5f)) continue;  // hidden, or a backdrop
                if (o.id >= 0 && o.id < list->count && std::string(list->name[o.id]) == "data/front/scenery") continue;
                const std::string where = "0/" + std::to_string(sc) + " sprite " + std::to_string(i) +
                                          (joined ? " (joined)" : "");
                EXPECT_GE(o.x, -1.0f) << where;
                EXPECT_LE(o.x + o.width, 1.0f) << where;
                EXPECT_GE(o.y, -0.75f) << where;
                EXPECT_LE(o.y + o.height, 0.75f) << where;
            }
            Remove_Temps(0);
        }
    }
}

// ---- Result screen 0/25 -----------------------------------------------------------------------
TEST_F(LobbyScriptTest, ResultScreenReadsTheKillsThenClearsTheMatch) {
    struct result_case {
        int mine, limit;
        bool won;
    };
    const result_case cases[] = {{5, 5, true}, {4, 5, false}, {12, 10, true}, {0, 5, false}};
    for (const result_case& c : cases) {
        dm_game = net_role::NET_HOST;
        Dirty_Match();
        my_kills = c.mine;
        no_game_kills = c.limit;
        Leave_Snapshot();
        next_scene = false;
        Load(0, 25);
        EXPECT_EQ(title_sequence, 1);
        const int win = c.won ? 0 : 1;
        EXPECT_EQ(sprite[12].anim, sprite[12].base_anim + win) << c.mine << " of " << c.limit;
        EXPECT_EQ(sprite[11].anim, sprite[11].base_anim + win) << c.mine << " of " << c.limit;
        EXPECT_EQ(sprite[21].anim, sprite[21].base_anim + 1 - win) << c.mine << " of " << c.limit;
        Expect_Fresh_Match();
        EXPECT_FALSE(std::filesystem::exists(Snapshot()));
        EXPECT_EQ(dm_game, net_role::NET_HOST) << "the network game goes on";
        dm_game = net_role::NET_SINGLE;
    }
}

// ---- Map intro 1/160 --------------------------------------------------------------------------
TEST_F(LobbyScriptTest, MapIntroShowsTheMapAndLoadsItEightSecondsLater) {
    const int expected[DEATHMATCH_MAPS] = {52, 53, 56, 57, 60, 59};
    for (int map = 0; map < DEATHMATCH_MAPS; ++map) {
        map_selected = map;
        next_scene = false;
        Load(1, 160);
        EXPECT_EQ(sprite[4].anim, map);
        int t = 0;
        while (!next_scene && t < 9000) {
            Tick();
            t += 5;
        }
        ASSERT_TRUE(next_scene) << "map " << map;
        EXPECT_NEAR(t, 8005, 5);
        EXPECT_EQ(episode, 3);
        EXPECT_EQ(scene, expected[map]);
    }
}

TEST_F(LobbyScriptTest, MapIntroWithAMapNoneHasLeadsNowhere) {
    map_selected = 6;
    Load(1, 160);
    for (int t = 0; t < 9000; t += 5) Tick();
    EXPECT_FALSE(next_scene);
    EXPECT_EQ(Deathmatch_Scene(-1), -1);
    EXPECT_EQ(Deathmatch_Scene(DEATHMATCH_MAPS), -1);
}

// ---- Deathmatch maps --------------------------------------------------------------------------
TEST_F(LobbyScriptTest, DeathmatchMapsPlaceFourPlayersAndKeepTheirIndicesClear) {
    for (int map = 0; map < DEATHMATCH_MAPS; ++map) {
        const int sc = Deathmatch_Scene(map);
        test_support::Reset_Game_State();
        dm_game = net_role::NET_HOST;
        NET_PLAYER = 1;
        for (int n = 1; n <= 4; ++n) Player_Active(n) = true;
        map_selected = map;
        current_spawn = 0;
        Load(3, sc);
        EXPECT_EQ(game_mode, game_mode_code::walk) << "3/" << sc;
        // The victim field reads 1..4 as players: nothing there may be shot.
        for (int i = 1; i <= 4; ++i) {
            if (Is_Player_Sprite(i)) continue;
            int t = sprite[i].type;
            EXPECT_TRUE(t != object_kind::UNT && t != object_kind::BAG && t != object_kind::DOR)
                << "3/" << sc << " sprite " << i;
        }
        // Each player stands on a spawn point of its own.
        std::set<std::pair<int, int>> places;
        for (int n = 1; n <= 4; ++n) {
            int id = Player_Id(n);
            ASSERT_TRUE(Valid_Sprite(id)) << "3/" << sc << " player " << n;
            places.insert({(int)(sprite[id].w * 100), (int)(sprite[id].z * 100)});
        }
        EXPECT_EQ(places.size(), 4u) << "3/" << sc;
        // Every supply class is there to pick up.
        std::set<int> supplies;
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == object_kind::OBJ) supplies.insert(sprite[i].sector_action);
        for (int k : {obj_kind::OBJ_PISTOL, obj_kind::OBJ_SHOTGUN, obj_kind::OBJ_MACHINE, obj_kind::OBJ_RIFLE,
                      obj_kind::OBJ_HEALTH, obj_kind::OBJ_GRENADE})
            EXPECT_EQ(supplies.count(k), 1u) << "3/" << sc << " supply " << k;
        // Each supply can be pointed at and taken: the player, who starts
        // empty-handed, walks up and arms himself.
        for (int i = 0; i < no_sprites; ++i) {
            if (sprite[i].type != object_kind::OBJ || !Supply_Of(sprite[i].sector_action)) continue;
            EXPECT_GT(sprite[i].score, 0) << "3/" << sc << " supply " << i << " cannot be pointed at";
            const int kind = sprite[i].sector_action;
            const bool before = kind == obj_kind::OBJ_PISTOL ? has_pistol : false;
            object& me = sprite[Player_Id(NET_PLAYER)];
            const float dx = Centre_X(sprite[i]) - Centre_X(me), dy = Centre_Y(sprite[i]) - Centre_Y(me);
            me.x += dx, me.w += dx, me.y += dy, me.z += dy;
            Test_sprite_to_Obj(Player_Id(NET_PLAYER), i);
            EXPECT_TRUE(sprite[i].mouseover) << "3/" << sc << " supply " << i << " was not taken";
            if (kind == obj_kind::OBJ_PISTOL) {
                EXPECT_TRUE(has_pistol && !before) << "3/" << sc;
            }
        }
        for (const auto& b : boxes.Boxes()) ADD_FAILURE() << "3/" << sc << ": " << b.text;
        boxes.Boxes().clear();
        Remove_Temps(0);
    }
}


// A network player's HUD portrait wears his own soldier's colours. Each
// player's colours are those frequent on his soldier sheet and on no other
// player's; the portrait loaded for player n shows player n's and no one else's.
TEST_F(LobbyScriptTest, EachNetworkPlayersPortraitWearsHisOwnColours) {
    const int sc = Deathmatch_Scene(0);
    for (int n = 1; n <= MAX_PLAYERS; ++n) {
        SCOPED_TRACE(testing::Message() << "player " << n);
        test_support::Reset_Game_State();
        dm_game = n == 1 ? net_role::NET_HOST : net_role::NET_CLIENT;
        NET_PLAYER = n;
        for (int k = 1; k <= MAX_PLAYERS; ++k) Player_Active(k) = true;
        current_spawn = n == 1 ? 0 : 1;
        Load(3, sc);
        // The names as the loader took them, with the same choices made.
        std::unique_ptr<texture_list> list(new texture_list);
        ASSERT_TRUE(Read_Texture_List(("scene/episode3/scene" + std::to_string(sc) + ".txd").c_str(), list.get()));
        auto name_of = [&](int slot) { return slot >= 0 && slot < list->count ? std::string(list->name[slot]) : ""; };
        colour_counts soldier[MAX_PLAYERS + 1];
        for (int k = 1; k <= MAX_PLAYERS; ++k) {
            ASSERT_TRUE(Valid_Sprite(Player_Id(k)));
            Set_Player_TexID(Player_Id(k));  // the sheet each player is drawn with
            soldier[k] = Picture_Colours(name_of(sprite[Player_Id(k)].id));
            ASSERT_FALSE(soldier[k].empty()) << name_of(sprite[Player_Id(k)].id);
        }
        auto frequent = [&](int k, unsigned c) {
            int total = 0;
            for (const auto& e : soldier[k]) total += e.second;
            auto it = soldier[k].find(c);
            return it != soldier[k].end() && it->second * 100 >= total;
        };
        const object& face = hud[hud_index::HUD_PORTRAIT];
        const colour_counts portrait = Cell_Colours(name_of(face.id), face.anim);
        ASSERT_FALSE(portrait.empty()) << "slot " << face.id << " " << name_of(face.id) << " row " << face.anim;
        int shown[MAX_PLAYERS + 1] = {};
        for (int k = 1; k <= MAX_PLAYERS; ++k)
            for (const auto& own : soldier[k]) {
                bool others = false;
                for (int j = 1; j <= MAX_PLAYERS; ++j) others = others || (j != k && frequent(j, own.first));
                if (!frequent(k, own.first) || others) continue;
                for (const auto& px : portrait)
                    if (Colour_Distance(px.first, own.first) <= 12) shown[k] += px.second;
            }
        EXPECT_GT(shown[n], 0) << name_of(face.id) << " shows none of player " << n << "'s colours";
        for (int k = 1; k <= MAX_PLAYERS; ++k) {
            if (k != n) {
                EXPECT_EQ(shown[k], 0) << name_of(face.id) << " shows player " << k << "'s colours";
            }
        }

        Remove_Temps(0);
    }
}

}  // namespace
