// The generated talk scenes: every scene of the talk-screen table reads back
// with the sprites the talk engine addresses, two portraits that talk (rows
// 0 and 1), and the player's portrait on the side the engine speaks him from.
#include <string>

#include "game/game.h"
#include "hud/dialogue_local.h"
#include "tests/test_generated_data.h"
#include "tests/test_scene_files.h"
#include "tests/test_support.h"
#include "world/world.h"

using namespace generated;

namespace {

struct Generated_Talk : ::testing::Test {
    test_support::Box_Recorder boxes;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
};

TEST_F(Generated_Talk, EveryTalkSceneHasItsPortraitsBoxesAndButtons) {
    int scenes = 0;
    for (int ep : {1, 4})
        for (int sc = 0; sc < 200; ++sc) {
            const int type = Talk_Type_Of(ep, sc);
            if (!type) continue;
            ++scenes;
            const std::string base = Scene_Base({ep, sc});
            std::unique_ptr<texture_list> list(new texture_list{});
            ASSERT_TRUE(Read_Texture_List((base + ".txd").c_str(), list.get())) << base;
            ASSERT_TRUE(Load_Scene_Sprites((base + ".dat").c_str())) << base;
            EXPECT_EQ(boxes.Count(), 0u) << base;
            ASSERT_GE(no_sprites, 8) << base;
            EXPECT_EQ(sprite[TALK_ACCEPT].type, frontend_kind::FE_ACCEPT) << base;
            EXPECT_EQ(sprite[TALK_DECLINE].type, frontend_kind::FE_DECLINE) << base;
            EXPECT_EQ(sprite[7].type, frontend_kind::FE_SKIP) << base;
            EXPECT_EQ(sprite[TALK_UPPER_BOX].alpha, 0) << base;
            EXPECT_EQ(sprite[TALK_LOWER_BOX].alpha, 0) << base;
            auto face = [&](int id) -> std::string {
                const int slot = sprite[id].id;
                return slot >= 0 && slot < list->count ? list->name[slot] : "";
            };
            for (int id : {TALK_LEFT, TALK_RIGHT}) {
                EXPECT_GT(sprite[id].width, 0) << base;
                ASSERT_EQ(face(id).rfind("data/talk/face_", 0), 0u) << base << " sprite " << id;
                auto layout = Layout(face(id));
                ASSERT_TRUE(layout) << face(id);
                EXPECT_GE(layout->no_of_anims, 2) << face(id) << ": silent and talking rows";
            }
            EXPECT_NE(face(TALK_LEFT), face(TALK_RIGHT)) << base;
            // The lower line is the player's: his portrait speaks it.
            const scene_levels lv = Scene_Level_Of(ep, sc, editor_mode::PLAY_MODE);
            const int player_side = Talk_Flipped(type, lv.level) ? TALK_LEFT : TALK_RIGHT;
            EXPECT_EQ(face(player_side).rfind("data/talk/face_player", 0), 0u) << base << " type " << type;
            // Each speech box's tail points at the portrait that speaks it.
            EXPECT_EQ(sprite[TALK_UPPER_BOX].anim, player_side == TALK_LEFT ? 1 : 0) << base;
            EXPECT_EQ(sprite[TALK_LOWER_BOX].anim, player_side == TALK_LEFT ? 0 : 1) << base;
        }
    EXPECT_EQ(scenes, 59);
}

}  // namespace
