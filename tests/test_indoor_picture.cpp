// A bunker captured on screen: the generated bunker C run through the real
// loop passes on a fake clock, its guards wiped out, and the frames before
// and after compared. The frame after is kept as build/bunker_captured.tga
// (and .png when ImageMagick is there).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "scripts/level_local.h"
#include "tests/play_level_fixture.h"

namespace {

using namespace play_level;

class BunkerPicture : public Play_Level {
  protected:
    BunkerPicture() {
        level_episode = 3;
        level_scene = 7;
    }
};

TEST_F(BunkerPicture, CaptureShowsTheLineOverTheSoldierAndAnEmptyCounter) {
    current_act = 1;
    Run_Loop(1500);
    ASSERT_GT(enemy_count, 0);
    EXPECT_EQ(std::string(counter[ENEMY_COUNTER_SLOT].word), std::to_string(enemy_count));
    EXPECT_EQ(global_objective[2], 0);
    // The soldier's remark on the dark passes first.
    for (int k = 0; k < 8; ++k) {
        sprite[ply_id].score = PLY_VITALITY;
        Run_Loop(1000);
    }
    // Nobody moves but the guards: with them gone the frames differ only by
    // what the capture adds.
    Enemy_Wipe();
    Run_Loop(20);
    const frame before = Draw_Frame();
    Run_Loop(1500);
    EXPECT_EQ(global_objective[2], 1);
    EXPECT_EQ(std::string(counter[ENEMY_COUNTER_SLOT].word), "0");
    const frame after = Draw_Frame();
    const std::string base = std::string(KESTROVE_RUNDIR) + "/../bunker_captured";
    ASSERT_TRUE(after.Save_Tga(base + ".tga"));
    if (std::system("command -v convert >/dev/null 2>&1") == 0)
        std::system(("convert '" + base + ".tga' '" + base + ".png'").c_str());

    // The line's bubble stands over the soldier.
    const rect soldier = Sprite_Rect(sprite[ply_id]);
    const rect over{soldier.x0 - 200, soldier.y1, soldier.x1 + 200, std::min(H, soldier.y1 + 220)};
    const change c = Compare(before, after, over);
    EXPECT_GT(c.inside, over.Area() / 20) << "a bubble over the soldier";
}

}  // namespace
