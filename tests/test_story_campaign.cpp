// A piece of the campaign in the game's own loop, on the generated tree and
// the fake clock: a new game's story, the camp, the exits to the roadway and
// on to the village or the farms, a mission there accomplished, and the medal
// credited with its fireworks.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "camp/camp.h"
#include "game/game_local.h"
#include "ai/ai.h"
#include "game/scene_load.h"
#include "hud/hud.h"
#include "player/player.h"
#include "scene/scene_local.h"
#include "scripts/scripts.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/measure.h"
#include "world/world.h"

namespace {

using mission_state::MISSION_ACCEPTED;
using mission_state::MISSION_CLOSED;
using mission_state::MISSION_DONE;

struct StoryCampaign : ::testing::Test {
    test_support::Silent_Boxes quiet;
    scene_fixture::Played_Tree tree;
    test_support::Fake_Clock fake_clock{5000};

    void SetUp() override {
        if (!std::filesystem::exists("scene/episode2/scene0.dat") ||
            !std::filesystem::exists("scene/episode2/scene2.dat"))
            GTEST_SKIP() << "run kestrove_gen into the run directory first";
        test_support::Reset_Game_State();
        const char* error = "";
        ASSERT_TRUE(tree.Open("campaign", &error)) << error;
        Game_Srand(5);
        // A new game without a save slot: the story starts from its beginning.
        current_file = -1;
        Init_Player();
        ASSERT_EQ(current_act, 1);
        ASSERT_EQ(main_mission[10], mission_state::MISSION_NOT_OFFERED);
        hours = 12;
        old_game_mode = 4;  // entered from a front screen
        current_spawn = -1;
        episode = 2;
        scene = 0;
        ASSERT_TRUE(LoadScene(2, 0, true));
        ASSERT_EQ(game_mode, game_mode_code::walk);
        ASSERT_TRUE(Valid_Sprite(ply_id));
        Loop_Init_Deadlines();
    }
    void TearDown() override {
        tree.Close();
        test_support::Reset_Game_State();
    }

    // The soldier does not die of the roadway's patrols while the test
    // walks him through it.
    static void Keep_Player_Alive() {
        if (!Valid_Sprite(ply_id)) return;
        sprite[ply_id].score = 1000;
        ply_dead = false;
    }
    // The loop's passes, one a millisecond of the fake clock, until done()
    // holds or ms have passed; whether it held.
    static bool Play_Until(int ms, const std::function<bool()>& done_when) {
        for (int t = 0; t < ms; ++t) {
            if (done_when()) return true;
            Keep_Player_Alive();
            Main_Loop_Pass();
            Clock_Fake_Advance(1);
        }
        return done_when();
    }
    static bool In(int ep, int sc) { return episode == ep && scene == sc && !next_scene && game_mode == 3; }
    // The walk-on exit of this scene to level, -1 none.
    static int Exit_To(int level) {
        for (int i = 0; i < no_sprites; ++i)
            if (sprite[i].type == object_kind::TRI && sprite[i].sector == level) return i;
        return -1;
    }
    // The soldier steps onto the exit's trigger box.
    static void Step_Onto(int exit) {
        object& p = sprite[ply_id];
        const object& t = sprite[exit];
        Generate_Object_Collision(ply_id, true);
        const float dx = t.w + t.box_width / 2 - (p.w + p.box_width / 2);
        const float dy = t.z + t.box_height / 2 - (p.z + p.box_height / 2);
        p.x += dx, p.w += dx, p.y += dy, p.z += dy;
        p.moving = false;
    }
    // From where the soldier stands, through the exit to level, into scene
    // (ep, sc); the scene is faded in and its script has run.
    static void Walk_Through(int level, int ep, int sc) {
        const int exit = Exit_To(level);
        ASSERT_GE(exit, 0) << "an exit to level " << level;
        Step_Onto(exit);
        ASSERT_TRUE(Play_Until(15000, [&] { return In(ep, sc) && fade >= 1.0f; }))
            << "arrived in " << episode << "/" << scene << " fade " << fade;
        ASSERT_TRUE(Valid_Sprite(ply_id));
    }
    // The blasts of the running explosion sequence until it ends; -1 when it
    // has not ended within 10 s.
    static int Blasts_To_The_End() {
        int blasts = 0, last = exploding_count;
        const bool ended = Play_Until(10000, [&] {
            if (exploding_count != last) ++blasts;
            last = exploding_count;
            return exploding_id == -1;
        });
        return ended ? blasts : -1;
    }
    // The fireworks of an award run over the soldier to their end.
    static void Watch_The_Show() {
        ASSERT_EQ(fireworks, ply_id) << "the show runs around the soldier";
        EXPECT_EQ(fireworks_type, award_kind::AWARD_MEDAL);
        int most = 0;
        EXPECT_TRUE(Play_Until(10000, [&] {
            most = fireworks_count > most ? fireworks_count : most;
            return fireworks == -1;
        }));
        EXPECT_EQ(most, 9) << "ten bursts, the count ends with the show";
    }
};

// The village: mission 10's four supply dumps go up, the mission is done on
// the spot, the soldier strikes the pose, the mission-complete scene is asked
// for with the village kept to return to; once the mission is closed, the
// unit update's medal check in camp credits its medal.
TEST_F(StoryCampaign, CampToTheVillageItsMissionDoneAndItsMedalCredited) {
    // The commander's earlier missions are behind the player, and his offer
    // of this one accepted. The second act's camp is not among the generated
    // scenes: the first act's, with the same road out, stands in for it.
    for (int m = 7; m <= 9; ++m) main_mission[m] = MISSION_CLOSED;
    main_mission[10] = MISSION_ACCEPTED;
    current_main = 10;
    // Their medals were credited when they were closed.
    const int earlier[] = {6, 7, 12, 13};
    for (int m : earlier) global_medals[m] = 1;

    Walk_Through(level_id::LVL_ROADWAY, 2, 4);
    Walk_Through(level_id::LVL_VILLAGE, 2, 2);
    ASSERT_EQ(Level, level_id::LVL_VILLAGE);
    const int dumps[] = {336, 337, 338, 10};
    for (int d : dumps) {
        ASSERT_TRUE(Valid_Sprite(d));
        EXPECT_GT(sprite[d].score, 0) << d << " stands";
        EXPECT_FALSE(sprite[d].moving) << d << " is the mission's: it stays put";
    }
    for (int flag = 36; flag <= 39; ++flag) EXPECT_EQ(global_objects[flag], 0);

    // Shot to pieces one by one: each goes up with its blasts and is
    // remembered in its story flag.
    for (int k = 0; k < 4; ++k) {
        sprite[dumps[k]].score = 0;
        ASSERT_TRUE(Play_Until(200, [&] { return global_objects[36 + k] == 1; })) << dumps[k];
        EXPECT_EQ(exploding_id, dumps[k]);
        if (k == 3) break;
        EXPECT_EQ(main_mission[10], MISSION_ACCEPTED);
        EXPECT_EQ(Blasts_To_The_End(), 15) << "the village's preset of 2";
    }
    // The last one's flag ends the mission while it still burns.
    ASSERT_TRUE(Play_Until(100, [] { return main_mission[10] == MISSION_DONE; }));
    ASSERT_TRUE(Valid_Sprite(ply_id));
    EXPECT_EQ(sprite[ply_id].status, unit_status::STATUS_ACCOMPLISHED);
    EXPECT_TRUE(lock_player);

    // The pose lasts its 4 s, then the hand-over asks for the closing scene.
    EXPECT_FALSE(Play_Until(3800, [] { return next_scene; })) << "not before the pose ends";
    ASSERT_TRUE(Play_Until(1500, [] { return next_scene; }));
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, Mission_Complete_Scene(10));
    EXPECT_EQ(stats_episode, 2);
    EXPECT_EQ(stats_scene, 2);
    EXPECT_EQ(global_medals[14], 0) << "a mission done is not yet closed";

    // The closing scene is not among the generated scenes: the player goes on
    // to the commander's talk screen, as walking up to him in camp does. His
    // debriefing closes the mission and sends the player back to camp.
    episode = 1;
    scene = 65;
    ASSERT_TRUE(Play_Until(60000, [] { return main_mission[10] == MISSION_CLOSED; })) << "debriefed";
    EXPECT_EQ(game_mode, game_mode_code::front);
    EXPECT_EQ(current_main, 0);
    EXPECT_EQ(global_medals[14], 0) << "no medal check on a talk screen";
    ASSERT_TRUE(Play_Until(20000, [] { return global_medals[14] == 1; })) << "the medal check credits it";
    EXPECT_TRUE(In(2, 0)) << "in camp";
    Watch_The_Show();
    int won = 0;
    for (int m = 0; m < MEDALS; ++m) won += global_medals[m];
    EXPECT_EQ(won, 5) << "the earlier four and this one";
}

// The village's crows: every one shot there earns the crow medal; gulls shot
// on the road before do not count toward it.
TEST_F(StoryCampaign, EveryCrowShotInTheVillageEarnsItsMedal) {
    auto shoot_gulls = [] {
        int shot = 0;
        for (int i = 0; i < no_sprites; ++i) {
            if (sprite[i].type != object_kind::BAG ||
                (sprite[i].sector != unit_type::SEAGULL && sprite[i].sector != unit_type::SEAGULL2))
                continue;
            for (int n = 0; n < 50 && sprite[i].score > 0; ++n)
                Man_Shot(unit_status::STATUS_FIRE, i, -1, bullet_kind::BULLET_NORMAL, 10);
            EXPECT_LE(sprite[i].score, 0) << "gull " << i;
            ++shot;
        }
        return shot;
    };
    Walk_Through(level_id::LVL_ROADWAY, 2, 4);
    ASSERT_GT(shoot_gulls(), 0) << "the roadway has gulls";
    EXPECT_EQ(village_crow_kill_count, 0) << "not the village";
    Walk_Through(level_id::LVL_VILLAGE, 2, 2);
    ASSERT_EQ(Level, level_id::LVL_VILLAGE);
    ASSERT_GT(total_village_crow_count, 0) << "the village has crows";
    const int crows = total_village_crow_count;
    EXPECT_EQ(shoot_gulls(), crows);
    EXPECT_EQ(village_crow_kill_count, crows);
    ASSERT_TRUE(Play_Until(100, [] { return global_medals[20] == 1; }));
}

// The farms: with mission 15 running, every cow of the pasture shot earns
// the cow medal there and then; the three fuel dumps blown end the mission.
TEST_F(StoryCampaign, CampToTheFarmsACowMedalAndItsMissionDone) {
    // The farms' road opens in the third act, when this mission is given.
    // The camp of that act is not among the generated scenes: the first
    // act's camp, with the same road to the roadway, stands in for it.
    current_act = 3;
    main_mission[15] = MISSION_ACCEPTED;
    current_main = 15;

    Walk_Through(level_id::LVL_ROADWAY, 2, 4);
    Walk_Through(level_id::LVL_FARMS, 2, 9);
    ASSERT_EQ(Level, level_id::LVL_FARMS);
    ASSERT_GT(total_cow_count, 0) << "the farms have cows";
    const int cows = total_cow_count;

    // Every cow goes down to gunfire (the new soldier carries no gun yet).
    int shot = 0;
    for (int i = 0; i < no_sprites; ++i) {
        if (sprite[i].type != object_kind::BAG || sprite[i].sector != unit_type::COW) continue;
        for (int n = 0; n < 50 && sprite[i].score > 0; ++n)
            Man_Shot(unit_status::STATUS_FIRE, i, -1, bullet_kind::BULLET_NORMAL, 10);
        EXPECT_LE(sprite[i].score, 0) << "cow " << i;
        ++shot;
        if (shot < cows) {
            Play_Until(20, [] { return false; });
            EXPECT_EQ(global_medals[32], 0) << "not before the last cow";
        }
    }
    EXPECT_EQ(shot, cows);
    EXPECT_EQ(cow_kill_count, cows);
    ASSERT_TRUE(Play_Until(100, [] { return global_medals[32] == 1; }));
    Watch_The_Show();

    const int dumps[] = {320, 321, 322};
    for (int k = 0; k < 3; ++k) {
        sprite[dumps[k]].score = 0;
        ASSERT_TRUE(Play_Until(200, [&] { return global_objects[50 + k] == 1; })) << dumps[k];
        if (k < 2) {
            EXPECT_EQ(Blasts_To_The_End(), 9) << "the farms' preset of 8";
        }
    }
    ASSERT_TRUE(Play_Until(100, [] { return main_mission[15] == MISSION_DONE; }));
    EXPECT_EQ(sprite[ply_id].status, unit_status::STATUS_ACCOMPLISHED);
    ASSERT_TRUE(Play_Until(4000, [] { return next_scene; }));
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, Mission_Complete_Scene(15));
    EXPECT_EQ(stats_episode, 2);
    EXPECT_EQ(stats_scene, 9);
}

}  // namespace
