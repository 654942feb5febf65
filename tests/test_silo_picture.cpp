// The second silo's switch puzzle on screen: the three switches drawn on the
// wall, two of them turned over by use, the silo disarmed. The frames are
// kept as build/silo_switches_before.tga and build/silo_switches_after.tga.
#include <gtest/gtest.h>

#include <string>

#include "game/scene_load.h"
#include "scene/scene_local.h"
#include "tests/play_level_fixture.h"

namespace {

using namespace play_level;

class SwitchPuzzlePicture : public Play_Level {
  protected:
    static void Keep(const frame& f, const std::string& name) {
        ASSERT_TRUE(f.Save_Tga(std::string(KESTROVE_RUNDIR) + "/../" + name + ".tga"));
    }
};

TEST_F(SwitchPuzzlePicture, UsedSwitchesTurnOverAndTheSiloIsDisarmed) {
    if (!std::filesystem::exists("scene/episode3/scene33.dat")) GTEST_SKIP() << "no silo level generated";
    main_mission[16] = mission_state::MISSION_ACCEPTED;
    current_main = 16;
    global_objects[55] = 0;
    episode = 3;
    scene = 33;
    current_spawn = 0;
    ASSERT_TRUE(LoadScene(3, 33, true));
    ASSERT_TRUE(Valid_Sprite(ply_id));
    // The soldier stands in the room just above the middle switch: the
    // switches sit between the HUD's panels. (His speech bubbles are kept
    // out of the frames.)
    object& player = sprite[ply_id];
    const object& middle = sprite[44];
    const float dx = middle.x + (middle.width - player.width) / 2 - player.x, dy = middle.y + 0.3f - player.y;
    player.x += dx, player.w += dx, player.y += dy, player.z += dy;
    player.score = 1000;
    Run_Camera();
    Run_Loop(1500);
    ASSERT_GE(fade, 0.7f);
    hud[hud_index::HUD_MESSAGE].alpha = 0;
    frame before = Draw_Frame();
    Keep(before, "silo_switches_before");
    for (int s = 43; s <= 45; ++s) {
        rect at = Sprite_Rect(sprite[s]);
        change c = Without(before, sprite[s], at);
        EXPECT_GT(c.inside, at.Area() / 20) << "switch " << s << " is drawn";  // a post on its quad
    }
    // The solution is the outer two on: each is used once.
    for (int s : {43, 45}) sprite[s].moving = true;
    Run_Loop(30);
    hud[hud_index::HUD_MESSAGE].alpha = 0;
    frame after = Draw_Frame();
    Keep(after, "silo_switches_after");
    for (int s = 43; s <= 45; ++s) {
        rect at = Sprite_Rect(sprite[s]);
        change c = Compare(before, after, at);
        if (s == 44) {
            EXPECT_LT(c.inside, at.Area() / 20) << "the middle switch stays as it was";
        } else {
            EXPECT_GT(c.inside, at.Area() / 10) << "switch " << s << " shows its other picture";
        }
    }
    EXPECT_EQ(global_objects[55], 1);
    EXPECT_EQ(sprite[ply_id].status, unit_status::STATUS_ACCOMPLISHED);
}

}  // namespace
