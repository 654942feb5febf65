// The tent's ride back: the hero falls in a mission's level, the death
// screen takes him to his tent, and the bicycle rides him back to where he
// fell while that mission is still in hand, nothing of the story played again.
#include "tests/story_stages.h"
#include "tests/story_walker_fixture.h"

namespace {

using story_walker::StoryWalker;
using story_walker::TICK_MS;

constexpr int BICYCLE = 35;

// A game saved at the stage of that name, the sergeant's pistol carried.
void Saved_At(const char* name) {
    const story_stages::stage* s = story_stages::Stage_Named(name);
    ASSERT_NE(s, nullptr) << name;
    story_stages::Apply(*s);
    StoryWalker::Carry_Sergeants_Pistol();
}

struct RideBack : StoryWalker {
    // The hero is shot down where he stands, by the game's own shot rule (the
    // walker otherwise keeps him up), and the death screen plays until his tent.
    bool Fall_To_Tent() {
        if (!Valid_Sprite(ply_id)) return false;
        for (int shots = 0; shots < 20 && !ply_dead; ++shots) {
            sprite[ply_id].score = 1;
            Man_Shot(0, ply_id, -1, -1, TICK_MS);
        }
        if (!ply_dead) return false;
        // Once in, nothing is clicked until the tent has faded in.
        return Through_Story([] { return At(1, 25); }) &&
               Run_Until([] { return title_sequence == 1 && fade >= 1.0f; }, [] {}, 500);
    }
    // The bicycle clicked until a walk scene is played.
    bool Ride() {
        return Run_Until([] { return game_mode == game_mode_code::walk; }, [&] { Click_Sprite_Tick(BICYCLE); },
                         1500);
    }
    static std::string Missions() {
        std::string m;
        for (int k = 1; k <= 16; ++k) m += std::to_string(main_mission[k]);
        return m + " in hand " + std::to_string(current_main);
    }
};

// A fall in a mission's level in each act: back in the tent the ride is
// offered and leads to the level the mission goes on in, with the mission
// still in hand and the story as it was.
TEST_F(RideBack, AFallInAMissionsLevelRidesBackToItWithTheMissionInHand) {
    using namespace level_id;
    const struct {
        const char* stage;
        int act;
        std::function<bool(RideBack&)> way_there;
        int ep, sc;
    } falls[] = {
        {"2 offered", 1,
         [](RideBack& w) {
             return w.Taken_On(2, [&] { return w.Use_Kind(obj_kind::OBJ_BETSY); }, 2, 0) &&
                    w.Go(LVL_TRANS_BEACH, 3, 3);
         },
         3, 3},
        {"11 offered", 2,
         [](RideBack& w) {
             return w.Taken_On(11, [&] { return w.Walk_Into_Exit(LVL_BETSY) && At(1, 65); }, 2, 3) &&
                    w.Go(LVL_ROADWAY, 2, 4);
         },
         2, 4},
        {"15 offered", 3,
         [](RideBack& w) {
             return w.Taken_On(15, [&] { return w.Walk_Into_Exit(LVL_BETSY) && At(1, 83); }, 2, 10) &&
                    w.Go(LVL_ROADWAY, 2, 4) && w.Go(LVL_FARMS, 2, 9);
         },
         2, 9},
    };
    for (const auto& f : falls) {
        SCOPED_TRACE(f.stage);
        Save_Story([&] { Saved_At(f.stage); });
        trail.clear();
        ASSERT_TRUE(Continue_Saved()) << Trail() << Dump();
        ASSERT_TRUE(Through_Story([] { return episode == 2 && game_mode == game_mode_code::walk; })) << Trail();
        ASSERT_EQ(current_act, f.act);
        ASSERT_TRUE(f.way_there(*this)) << Trail() << Dump();
        const std::string story = Missions();
        const int act = current_act;
        ASSERT_TRUE(Fall_To_Tent()) << Trail() << Dump();
        EXPECT_EQ(Missions(), story);
        ASSERT_EQ(sprite[BICYCLE].alpha, 1.0f) << "the ride back offered";
        ASSERT_TRUE(Ride()) << Trail() << Dump();
        EXPECT_TRUE(Walking_In(f.ep, f.sc)) << Here() << Trail();
        EXPECT_EQ(Missions(), story) << "the mission still in hand, nothing closed played again";
        EXPECT_EQ(current_act, act);
        // A while in the level: nothing of the story moves by itself.
        Run_Until([] { return false; }, [] {}, 200);
        EXPECT_EQ(Missions(), story) << Trail();
        EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
    }
}

}  // namespace
