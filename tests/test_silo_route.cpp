// The highway's silos during the last mission: each barricade comes down
// once its cause has happened in play (Biggs's plans, the Keiser's last
// words, the two switch rooms, the launch room's console), and the map mark
// moves on to the next silo.
#include "tests/story_walker_fixture.h"

namespace {

using story_walker::StoryWalker;

constexpr int SILO_BLOCKS[] = {233, 235, 237, 239};
constexpr int HIGHWAY_MARKS[] = {2, 4, 5, 7, 10};  // the next silo's mark, by how many causes are done

struct SiloRoute : StoryWalker {
    // Into a scene as its way in would bring the hero, until it is played.
    bool Enter(int ep, int sc, int spawn) {
        episode = ep;
        scene = sc;
        current_spawn = spawn;
        mode = editor_mode::PLAY_MODE;
        next_scene = true;
        return Run_Until([&] { return At(ep, sc) && fade >= 1.0f; }, [] {}, 500);
    }
    static bool On(int i) { return sprite[i].anim == sprite[i].base_anim + 1; }

    // The highway as the hero finds it after `done` causes: that many silos
    // cleared (of four), the mark on the next one (the silo door after the
    // fourth, none once the missile is down).
    void Expect_Highway(int done) {
        SCOPED_TRACE(testing::Message() << done << " causes done");
        ASSERT_TRUE(Enter(2, 1, 0)) << Here();
        for (int k = 0; k < 4; ++k) {
            const object& b = sprite[SILO_BLOCKS[k]];
            int c, r;
            ASSERT_TRUE(World_Column_Row(Centre_X(b), Centre_Y(b), c, r));
            const bool blocked = map_col[Cell_Index(c, r)] != cell_code::CELL_FREE;
            EXPECT_EQ(b.mouseover, k < done) << "silo " << k + 1 << "'s barricade";
            EXPECT_EQ(blocked, k >= done) << "silo " << k + 1 << "'s way in";
        }
        for (int n = 0; n < 5; ++n) EXPECT_EQ(points[HIGHWAY_MARKS[n]].active, n == done) << "mark " << n;
    }
};

TEST_F(SiloRoute, EachSiloOpensWhenItsCauseHappens) {
    ASSERT_TRUE(Init_Player());
    Story_At_Act(3);
    main_mission[16] = mission_state::MISSION_ACCEPTED;
    current_main = 16;
    Expect_Highway(0);
    // Biggs hands over the silo plans.
    ASSERT_TRUE(Enter(1, 91, -1));
    ASSERT_TRUE(Answer_Talk()) << Dump();
    EXPECT_TRUE(At(2, 1)) << Here();
    EXPECT_EQ(global_objects[53], 1);
    Expect_Highway(1);
    // The Keiser's last words in his throne room.
    ASSERT_TRUE(Enter(1, 92, -1));
    ASSERT_TRUE(Answer_Talk()) << Dump();
    EXPECT_TRUE(At(3, 49)) << Here();
    EXPECT_EQ(global_objects[54], 1);
    Expect_Highway(2);
    // The two switch rooms, each set to its solution by the hero's hand.
    const struct {
        int scene, flag;
        std::vector<int> thrown;
    } rooms[] = {{33, 55, {43, 45}}, {35, 56, {43, 44}}};
    int open = 2;
    for (const auto& room : rooms) {
        SCOPED_TRACE(testing::Message() << "switch room 3/" << room.scene);
        ASSERT_TRUE(Enter(3, room.scene, 0));
        for (int s : room.thrown) {
            EXPECT_EQ(global_objects[room.flag], 0) << "solved before its last switch";
            ASSERT_TRUE(Throw(s, [&] { return On(s); })) << "switch " << s << Dump();
        }
        ASSERT_TRUE(Run_Until([&] { return global_objects[room.flag] == 1; }, [] {}, 10)) << Dump();
        Expect_Highway(++open);
    }
    // The launch room's console stands the last missile down.
    ASSERT_TRUE(Enter(3, 37, 0));
    const int console = Find(object_kind::OBJ, obj_kind::OBJ_SWITCH);
    ASSERT_GE(console, 0) << "no console in the launch room";
    ASSERT_TRUE(Throw(console, [] { return global_objects[57] == 1; })) << Dump();
    EXPECT_EQ(sprite[console].score, 0) << "the console answers once";
    Expect_Highway(5);
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
}

}  // namespace
