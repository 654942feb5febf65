// The roadway's river flows: the ripples laid over its deep water are
// scrolling textures that the unit loop moves downstream as the level plays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/ai.h"
#include "game/game.h"
#include "scene/scene.h"
#include "tests/test_generated_data.h"
#include "tests/test_played_tree.h"
#include "world/codes.h"
#include "world/world.h"

namespace {

struct ScrollingRiver : scene_fixture::Played_Level_Test {
    ScrollingRiver() : Played_Level_Test("scene/episode2/scene4.dat", "river", 7) {}
};

TEST_F(ScrollingRiver, TheRippleMovesDownstreamAsTheLevelPlays) {
    Load(2, 4);
    Start_Play();
    std::vector<int> ripples;
    for (int i = 0; i < no_sprites; ++i)
        if (sprite[i].type == object_kind::SCR) ripples.push_back(i);
    ASSERT_GE(ripples.size(), 4u) << "no scrolling water on the river";
    std::unique_ptr<texture_list> list(new texture_list{});
    ASSERT_TRUE(Read_Texture_List("scene/episode2/scene4.txd", list.get()));
    std::vector<float> u0, v0;
    for (int i : ripples) {
        const object& o = sprite[i];
        SCOPED_TRACE(i);
        ASSERT_GT(o.score, 0);
        EXPECT_EQ(o.onCreate, 0) << "the river runs along u";
        // A plain picture, so the drawing takes the texture coordinates the loop moves.
        ASSERT_TRUE(o.id >= 0 && o.id < list->count);
        EXPECT_FALSE(generated::Is_Sheet(list->kind[o.id])) << list->name[o.id];
        // It lies over the river's water, end to end.
        for (float x : {o.x + 0.05f, o.x + o.width / 2, o.x + o.width - 0.05f}) {
            int c, r;
            ASSERT_TRUE(World_Column_Row(x, o.y + o.height / 2, c, r));
            EXPECT_EQ(map_col[Cell_Index(c, r)], cell_code::CELL_WATER) << "at " << x;
        }
        u0.push_back(o.u[0]);
        v0.push_back(o.v[0]);
    }
    const int played = Play_Ticks(100);
    ASSERT_EQ(played, 100);
    for (size_t k = 0; k < ripples.size(); ++k) {
        const object& o = sprite[ripples[k]];
        SCOPED_TRACE(ripples[k]);
        const float expected = played * 20 * o.score / 100000.0f;
        EXPECT_NEAR(o.u[0] - u0[k], expected, 0.02f) << "the ripples did not move with the flow";
        for (int c = 1; c < 4; ++c) EXPECT_NEAR(o.u[c] - o.u[0], c == 3 ? 0.0f : o.width / 0.8f, 0.001f);
        EXPECT_EQ(o.v[0], v0[k]);
    }
}

}  // namespace
