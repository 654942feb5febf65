// The later acts of the story, each played from a game saved at the act's
// start and continued from the file select, through the game's own triggers
// to the next act's start. Fights are settled by setting the result where the
// fight's own rule would set it.
#include "tests/story_walker_fixture.h"

namespace {

using story_walker::StoryWalker;

// Act 2 begins where the submarine's sinking leaves the story: mission 7 done
// in act 2, Betsy not yet taken.
void Act_Two_Start() {
    StoryWalker::Story_At_Act(2);
    main_mission[7] = mission_state::MISSION_DONE;
    current_main = 7;
}

TEST_F(StoryWalker, ContinuesActTwoAtItsReentryScene) {
    Save_Story(Act_Two_Start);
    ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
    // The act's re-entry: the general takes Betsy, then the front camp.
    EXPECT_TRUE(At(1, 48)) << Here() << Trail();
    EXPECT_EQ(current_act, 2);
    EXPECT_EQ(main_mission[7], mission_state::MISSION_DONE);
    EXPECT_EQ(current_main, 7);
    ASSERT_TRUE(Through_Front()) << Dump();
    EXPECT_TRUE(At(2, 3)) << Here() << Trail();
    EXPECT_EQ(global_objects[32], 1) << Trail();
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
    std::printf("%s\n", Trail().c_str());
}

TEST_F(StoryWalker, PlaysActTwoToActThree) {
    Save_Story(Act_Two_Start);
    ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 3)) << Here() << Trail();
    // The bald commander in the headquarters: Betsy is taken, he takes over.
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_BETSY)) << Dump();
    EXPECT_TRUE(At(1, 65)) << Here();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 3)) << Here() << Trail();
    EXPECT_EQ(main_mission[7], mission_state::MISSION_CLOSED);
    // To the town by the front's road.
    ASSERT_TRUE(Walk_Into_Exit(level_id::LVL_TRANS_FRONT)) << Dump();
    ASSERT_TRUE(Through_Front()) << Dump();
    ASSERT_TRUE(At(2, 13)) << Here() << Trail();
    // Betsy held at the train yard: freed, she turns the war's third act.
    const int betsy = Find(object_kind::OBJ, obj_kind::OBJ_RESCUE);
    ASSERT_GE(betsy, 0) << Dump();
    ASSERT_TRUE(Use(betsy)) << Dump();
    EXPECT_TRUE(At(1, 78)) << Here();
    ASSERT_TRUE(Run_Until([] { return At(1, 133); }, [&] { Answer_Talk(1); }, 3000)) << Here() << Trail();
    EXPECT_EQ(main_mission[13], mission_state::MISSION_DONE);
    ASSERT_TRUE(Through_Front()) << Dump();
    EXPECT_TRUE(At(2, 13)) << Here() << Trail();
    EXPECT_EQ(current_act, 3);
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
    std::printf("%s\n", Trail().c_str());
}

}  // namespace
