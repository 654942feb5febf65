// The network menu's launch on the generated screen, on loopback: when this
// copy cannot have its port, a box of the boxes sheet says why in words of
// its own (another program holds the port; the bind address is none of this
// machine's; this user has no right to the port; anything else, which
// leaves the reason to stderr), as it does when it joins while no host is on
// the network yet; a launch that works shows no such box. Every launch
// reads lan.cfg afresh, so the box's advice works at the next try.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/front_local.h"
#include "tests/net/loopback.h"
#include "tests/script_fixture.h"
#include "tests/test_generated_data.h"
#include "tools/gen/gen_hud.h"
#include "world/state_hud.h"

using loopback::raw_peer;

namespace {

struct NetworkBoxTest : script_scene::Script_Scene_Test {
    std::unique_ptr<texture_list> list{new texture_list{}};
    net_fixture::Lan_File lan;
    void TearDown() override {
        net_fixture::Reset_Network();
        Script_Scene_Test::TearDown();
    }
    // Out of any network game, lan.cfg on loopback.
    void Open_Network_Menu() {
        net_fixture::Reset_Network();
        ASSERT_TRUE(lan.made);
        ASSERT_TRUE(lan.Write("127.0.0.1", 25000, "127.0.0.2"));
        Load(0, 22);
        ASSERT_TRUE(Read_Texture_List("scene/episode0/scene22.txd", list.get()));
        Tick();
        next_scene = false;
    }
    // A click on the screen's element of that kind, as the front end takes it.
    void Click_Kind(int kind) {
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == kind && sprite[i].alpha != 0.0f) {
                menu_item = i;
                mouseleft = true;
                Front_End_Click();
                return;
            }
        ADD_FAILURE() << "the network menu has no element of kind " << kind;
    }
    // Host or Join, then Start match.
    void Launch(bool host) {
        using namespace frontend_kind;
        Click_Kind(host ? FE_HOST : FE_JOIN);
        Click_Kind(FE_LAUNCH);
    }
    // The box's OK, as the player clicks it.
    void Close_Box() {
        hud[hud_index::HUD_MESSAGE].alpha = hud[hud_index::HUD_OK].alpha = hud[hud_index::HUD_CANCEL].alpha = 0;
        quit_active = false;
    }
    // lan.cfg, as start-up read it, binds bad_bind:bad_port: the launch
    // stays on the menu with box `row`. The player writes good_port on
    // loopback, clicks OK and launches again: this time the copy binds
    // where the file now says.
    void Follow_The_Advice(bool host, const char* bad_bind, int bad_port, int row, int good_port) {
        Open_Network_Menu();
        ASSERT_TRUE(lan.Write(bad_bind, bad_port, "127.0.0.2"));
        Load_Network_Settings(net_settings_file);
        Launch(host);
        EXPECT_EQ(Box_Row(), row);
        EXPECT_EQ(CNetwork::IsInitServer(), 0);
        EXPECT_EQ(dm_game, (int)net_role::NET_SINGLE);
        EXPECT_FALSE(next_scene);

        Close_Box();
        ASSERT_TRUE(lan.Write("127.0.0.1", good_port, "127.0.0.2:25012"));
        Launch(host);
        EXPECT_EQ(Box_Row(), host ? -1 : box_row::JOINING);
        ASSERT_EQ(CNetwork::IsInitServer(), 1) << "the launch after the advice still failed";
        EXPECT_TRUE(CNetwork::IsSAEqual(CNetwork_API::net.saServer, net_fixture::Addr("127.0.0.1", good_port)));
        EXPECT_TRUE(
            CNetwork::IsSAEqual(CNetwork_API::net.saServerBroadcast, net_fixture::Addr("127.0.0.2", 25012)));
        EXPECT_EQ(next_scene, host);
    }
    // The row of the boxes sheet the message box shows; -1 for no box, -2
    // for a box of another picture.
    int Box_Row() const {
        const object& box = hud[hud_index::HUD_MESSAGE];
        if (box.alpha != 1.0f) return -1;
        if (box.id < 0 || box.id >= list->count || std::string(list->name[box.id]) != HUD_BOXES) return -2;
        return box.anim;
    }
};

// Pixels of the lines' ink (below the title) in the first cell of a row of
// the boxes sheet, 0 for a row without a picture of its own.
int Line_Ink(int row) {
    generated::Picture p(std::string(HUD_BOXES) + ".tga", true);
    std::unique_ptr<animation_texture> lay = generated::Layout(HUD_BOXES);
    if (!p.ok || !lay || row < 0 || row >= lay->no_of_anims || lay->anim_frames[row] < 1) return 0;
    for (int r = 0; r < lay->no_of_anims; ++r)
        if (r != row && lay->anim_frames[r] > 0 && lay->anims[r][0] == lay->anims[row][0]) return 0;
    sheet_cell c{};
    if (!Sheet_Cell(*lay, lay->anims[row][0], c)) return 0;
    const int cw = (int)p.t.width / c.per_row, ch = (int)p.t.height / c.rows, bpp = p.bytes_per_pixel();
    const int x0 = c.column * cw, row0 = (int)p.t.height - (c.row + 1) * ch;  // file rows run bottom first
    int ink = 0;
    for (int y = row0; y < row0 + ch - 56; ++y)
        for (int x = x0; x < x0 + cw; ++x) {
            const unsigned char* q = &p.t.imageData[((size_t)y * p.t.width + (size_t)x) * bpp];
            ink += q[0] == 60 && q[1] == 50 && q[2] == 40;
        }
    return ink;
}

TEST_F(NetworkBoxTest, ALaunchThatCannotStartSaysWhyInABoxOfItsOwn) {
    enum obstacle { NONE, PORT_HELD, ADDRESS_MISSING, NO_SOCKET };
    const struct {
        const char* what;
        bool host;
        obstacle in_the_way;
        int row;  // -1: no box
        int dm_game;
    } cases[] = {
        {"hosting, the port taken", true, PORT_HELD, box_row::PORT_TAKEN, net_role::NET_SINGLE},
        {"joining, the port taken", false, PORT_HELD, box_row::PORT_TAKEN, net_role::NET_SINGLE},
        {"hosting on an address this machine lacks", true, ADDRESS_MISSING, box_row::NO_ADDRESS,
         net_role::NET_SINGLE},
        {"joining on an address this machine lacks", false, ADDRESS_MISSING, box_row::NO_ADDRESS,
         net_role::NET_SINGLE},
        {"hosting without a socket", true, NO_SOCKET, box_row::NO_PORT, net_role::NET_SINGLE},
        {"joining, no host yet", false, NONE, box_row::JOINING, net_role::NET_CLIENT},
        {"hosting", true, NONE, -1, net_role::NET_HOST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open_Network_Menu();
        std::unique_ptr<raw_peer> squatter;
        std::unique_ptr<loopback::no_free_descriptors> no_fds;
        switch (c.in_the_way) {
            case NONE: break;
            case PORT_HELD:
                squatter.reset(new raw_peer("127.0.0.1", 25000));
                ASSERT_TRUE(squatter->bound);
                break;
            case ADDRESS_MISSING:
                // A documentation address: the namespace has only loopback.
                ASSERT_TRUE(lan.Write("192.0.2.1", 25000, "127.0.0.2"));
                break;
            case NO_SOCKET: break;  // just around the launch: the capture opens files
        }
        testing::internal::CaptureStderr();
        if (c.in_the_way == NO_SOCKET) no_fds.reset(new loopback::no_free_descriptors);
        Launch(c.host);
        const bool lowered = no_fds && no_fds->lowered;
        no_fds.reset();
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.in_the_way == NO_SOCKET) {
            ASSERT_TRUE(lowered);
            EXPECT_NE(said.find("network: no socket could be opened: "), std::string::npos)
                << "the box sends the player to stderr for the reason: " << said;
        }
        EXPECT_EQ(Box_Row(), c.row) << "-1 no box, -2 a picture other than the boxes sheet";
        EXPECT_EQ(dm_game, c.dm_game);
        EXPECT_EQ(CNetwork::IsInitServer(), c.in_the_way == NONE ? 1 : 0);
        EXPECT_EQ(next_scene, c.host && c.in_the_way == NONE) << "only a working host goes on to the lobby";
        if (c.row >= 0) {
            const box_text& t = BOX_TEXTS[c.row];
            EXPECT_GT(Line_Ink(c.row), 200) << "the box says nothing below \"" << t.title << "\"";
        }
    }
}

// Each reason a bind gives has its box, and each box says something
// below its title.
TEST_F(NetworkBoxTest, EveryReasonHasABoxThatSaysSomething) {
    const struct {
        bind_failure why;
        int row;
    } cases[] = {{bind_failure::port_in_use, box_row::PORT_TAKEN},
                 {bind_failure::address_missing, box_row::NO_ADDRESS},
                 {bind_failure::no_right, box_row::NO_RIGHT},
                 {bind_failure::other, box_row::NO_PORT}};
    Open_Network_Menu();
    for (const auto& c : cases) {
        SCOPED_TRACE(BOX_TEXTS[c.row].title);
        Close_Box();
        Open_Message_Box(Network_Failure_Box(c.why));
        EXPECT_EQ(Box_Row(), c.row);
        EXPECT_GT(Line_Ink(c.row), 200) << "the box says nothing below its title";
    }
}

// The player follows the box's advice: lan.cfg, as the game read it at
// start-up, named an address this machine lacks; he changes it, clicks OK
// and launches again, and this time the copy binds where the file now
// says, with no restart.
TEST_F(NetworkBoxTest, AChangedLanCfgCountsAtTheNextLaunch) {
    for (bool host : {true, false}) {
        SCOPED_TRACE(host ? "hosting" : "joining");
        Follow_The_Advice(host, "192.0.2.1", 25000, box_row::NO_ADDRESS, 25011);
    }
}

// lan.cfg names a port below 1024 and this user may not have it: the box
// says so, and once the file names a higher port the launch goes on.
TEST_F(NetworkBoxTest, APortThisUserMayNotHaveHasABoxOfItsOwn) {
    loopback::no_low_ports no_low;
    if (const char* why_not = loopback::No_Low_Port_Test(no_low)) GTEST_SKIP() << why_not;
    for (bool host : {true, false}) {
        SCOPED_TRACE(host ? "hosting" : "joining");
        Follow_The_Advice(host, "127.0.0.1", 80, box_row::NO_RIGHT, 25013);
    }
}

}  // namespace
