// Figures one can talk to say so: over any part of a talker's picture, in
// every level, the pointer shows the hand it shows over the trader and
// Betsy. And the boot camp's drill sergeant does not look like the soldiers
// standing about there with nothing to say.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "player/player.h"
#include "render/render_local.h"
#include "scene/scene_local.h"
#include "tests/test_played_tree.h"
#include "tools/gen/gen_figures.h"
#include "world/codes.h"
#include "world/state_render.h"
#include "world/world.h"

namespace {

struct Talk_Hint : scene_fixture::Played_Level_Test {
    Talk_Hint() : Played_Level_Test("scene/episode3/scene1.dat", "talk hint", 5) {}
    void Loaded() override {}
    // The figures of the loaded scene: objects drawn from the figures sheet.
    static std::vector<int> Figures(const texture_list& list) {
        std::vector<int> out;
        for (int i = 0; i < no_sprites; ++i) {
            const object& o = sprite[i];
            if (o.type == object_kind::OBJ && !o.mouseover && o.alpha != 0.0f && o.id >= 0 && o.id < list.count &&
                std::string(list.name[o.id]) == FIGURES_SHEET)
                out.push_back(i);
        }
        return out;
    }
    // The cursor's row with the pointer on world point (x, y), the view on it.
    static int Cursor_Over(float x, float y) {
        camX = -x;
        camY = -y;
        new_no_sprites = 0;
        View_Cone(true);
        mouseX = hud_mouseX = x;
        mouseY = hud_mouseY = y;
        real_mouseX = real_mouseY = 0;
        Mouse_Code(5);
        return hud[hud_index::HUD_CURSOR].anim;
    }
};

TEST_F(Talk_Hint, EveryTalkerShowsTheHandAllOverItsPicture) {
    int talkers = 0;
    for (int ep = 1; ep <= 4; ++ep)
        for (int sc = 0; sc < 200; ++sc) {
            const std::string base = "scene/episode" + std::to_string(ep) + "/scene" + std::to_string(sc);
            if (!std::filesystem::exists(base + ".dat")) continue;
            std::unique_ptr<texture_list> list(new texture_list{});
            if (!Read_Texture_List((base + ".txd").c_str(), list.get())) continue;
            Load(ep, sc);
            if (game_mode != game_mode_code::walk || !Valid_Sprite(ply_id)) continue;
            Start_Play();
            Play_Ticks(5);
            for (int i : Figures(*list)) {
                const object o = sprite[i];
                if (o.sector_action == obj_kind::OBJ_NONE) continue;  // no one to talk to
                ++talkers;
                for (float fy : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
                    for (float fx : {0.25f, 0.5f, 0.75f})
                        EXPECT_EQ(Cursor_Over(o.x + o.width * fx, o.y + o.height * fy), cursor_row::CURSOR_USE)
                            << ep << "/" << sc << " sprite " << i << " ("
                            << Code_Name(obj_kind::table, o.sector_action) << ") at " << fx << ", " << fy
                            << " of its picture";
            }
        }
    EXPECT_GT(talkers, 40) << "fewer figures to talk to than the levels hold";
}

TEST_F(Talk_Hint, TheBootCampsSergeantLooksLikeNoOneWithNothingToSay) {
    std::unique_ptr<texture_list> list(new texture_list{});
    ASSERT_TRUE(Read_Texture_List("scene/episode3/scene1.txd", list.get()));
    current_act = 1;
    Load(3, 1);
    int sergeant = -1;
    for (int i : Figures(*list))
        if (sprite[i].sector_action == obj_kind::OBJ_DRILL) sergeant = i;
    ASSERT_GE(sergeant, 0) << "no sergeant at the boot camp";
    int others = 0;
    for (int i : Figures(*list)) {
        if (sprite[i].sector_action != obj_kind::OBJ_NONE) continue;
        ++others;
        EXPECT_NE(sprite[i].anim / 2, sprite[sergeant].anim / 2) << "sprite " << i << " looks like the sergeant";
    }
    EXPECT_GT(others, 0) << "no one else standing about";
}

}  // namespace
