// The network menu's launch on the generated screen, on loopback: when this
// copy cannot have its port, a box of the boxes sheet says why in words of
// its own (another program holds the port; the bind address is none of this
// machine's; any other failure names both), as it does when it joins while
// no host is on the network yet; a launch that works shows no such box.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/front_local.h"
#include "tests/net/loopback.h"
#include "tests/script_fixture.h"
#include "tests/test_generated_data.h"
#include "tools/gen/gen_hud.h"

using loopback::raw_peer;

namespace {

struct NetworkBoxTest : script_scene::Script_Scene_Test {
    std::unique_ptr<texture_list> list{new texture_list{}};
    void TearDown() override {
        net_fixture::Reset_Network();
        Script_Scene_Test::TearDown();
    }
    // Out of any network game, on loopback.
    void Open_Network_Menu() {
        net_fixture::Reset_Network();
        std::snprintf(net_bind_address, sizeof net_bind_address, "%s", "127.0.0.1");
        std::snprintf(net_discovery_target, sizeof net_discovery_target, "%s", "127.0.0.2");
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
    using namespace frontend_kind;
    enum obstacle { NONE, PORT_HELD, ADDRESS_MISSING, LOW_PORT_FORBIDDEN };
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
        {"hosting on a port this copy may not bind", true, LOW_PORT_FORBIDDEN, box_row::NO_PORT,
         net_role::NET_SINGLE},
        {"joining, no host yet", false, NONE, box_row::JOINING, net_role::NET_CLIENT},
        {"hosting", true, NONE, -1, net_role::NET_HOST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open_Network_Menu();
        std::unique_ptr<raw_peer> squatter;
        std::unique_ptr<loopback::no_low_ports> no_low;
        switch (c.in_the_way) {
            case NONE: break;
            case PORT_HELD:
                squatter.reset(new raw_peer("127.0.0.1", serverport));
                ASSERT_TRUE(squatter->bound);
                break;
            case ADDRESS_MISSING:
                // A documentation address: the namespace has only loopback.
                std::snprintf(net_bind_address, sizeof net_bind_address, "%s", "192.0.2.1");
                break;
            case LOW_PORT_FORBIDDEN:
                serverport = 80;
                no_low.reset(new loopback::no_low_ports);
                ASSERT_TRUE(no_low->dropped);
                break;
        }
        Click_Kind(c.host ? FE_HOST : FE_JOIN);
        Click_Kind(FE_LAUNCH);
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

}  // namespace
