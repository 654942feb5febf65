// Ways the first act's story takes through the generated levels: the boot
// camp as the sergeant's briefing leaves it (the course's page sends the hero
// back to the level at the course's start, a place of its own, from which
// every crate of the course can be walked to), and the camps' headquarters,
// whose doorway a hero walking by the keys can pass.
#include <gtest/gtest.h>

#include <vector>

#include "scene/scene_local.h"
#include "scripts/scripts.h"
#include "tests/test_played_tree.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

struct Act1Ways : Played_Level_Test {
    Act1Ways() : Played_Level_Test("scene/episode3/scene1.dat", "act 1 ways", 11) {}
};

TEST_F(Act1Ways, TheBriefingSendsTheHeroToTheCourseFromWhereEveryCrateIsReached) {
    current_main = mission_id::MISSION_TRAINING;
    main_mission[mission_id::MISSION_TRAINING] = mission_state::MISSION_ACCEPTED;
    on_course = 1;
    // As the course's page asks for it, after the briefing.
    current_spawn = 6;
    Load(3, 1);
    ASSERT_TRUE(Valid_Sprite(ply_id)) << "no hero placed";
    const object& hero = sprite[ply_id];
    ASSERT_GT(no_points, 6);
    EXPECT_EQ(points[6].c1, point_type::CAM_P1) << "the course's start is no place to arrive at";
    EXPECT_NEAR(Box_Centre_X(hero), points[6].x, 0.01f);
    EXPECT_NEAR(Box_Centre_Y(hero), points[6].y, 0.01f);
    EXPECT_FALSE(points[6].x == points[0].x && points[6].y == points[0].y) << "the course starts where the level does";

    const std::vector<char> seen = Walkable_From(Unit_Cell(ply_id));
    int crates = 0;
    for (int i = 0; i < no_sprites; ++i) {
        const object& o = sprite[i];
        if (o.type != object_kind::BAG || o.score <= 0 || o.sector == unit_type::SIGNPOST) continue;
        ++crates;
        EXPECT_TRUE(Near_Reached(seen, o)) << "crate " << i << " cannot be walked to from the course's start";
    }
    EXPECT_GE(crates, 9);
}

// The headquarters' doorway in its west wall (column 96) is five cells
// high in every camp, and Betsy inside is reached through it.
TEST_F(Act1Ways, TheHeadquartersDoorwayIsWideEnoughToWalkThrough) {
    for (int sc : {0, 3, 10, 11}) {
        SCOPED_TRACE(testing::Message() << "2/" << sc);
        Load(2, sc);
        for (int r = 93; r <= 97; ++r) {
            const int cell = Cell_Index(96, r);
            ASSERT_GE(cell, 0);
            EXPECT_EQ(map_col[cell], cell_code::CELL_FREE) << "row " << r;
        }
        // Walled above and below: the doorway is no wider than asked.
        EXPECT_NE(map_col[Cell_Index(96, 92)], cell_code::CELL_FREE);
        EXPECT_NE(map_col[Cell_Index(96, 98)], cell_code::CELL_FREE);
    }
    Load(2, 0);
    ASSERT_TRUE(Valid_Sprite(ply_id));
    ASSERT_TRUE(Valid_Sprite(140));
    EXPECT_TRUE(Near_Reached(Walkable_From(Unit_Cell(ply_id)), sprite[140])) << "Betsy cannot be walked to";
}

}  // namespace
