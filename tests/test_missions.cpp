// The story's bookkeeping: the hand-over to each mission's closing scene,
// the end of the accomplished pose by mission, the training course and
// failure rules, bounded mission states and acts that only move forward.
#include <gtest/gtest.h>

#include <cstring>

#include "ai/ai_local.h"
#include "game/game.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "tests/grid_fixture.h"
#include "tests/grid_test.h"
#include "tests/world_fixture.h"
#include "world/world.h"

namespace {

using namespace grid_fixture;
using namespace mission_state;
using unit_status::STATUS_ACCOMPLISHED;

// Builds a grid world of 50000 and puts a gunner at cell (10, 10) with role 1 as the player. It
// starts every test in episode 2, scene 4, so a hand-over shows as a change of both.
class MissionTest : public Grid_Test {
  protected:
    MissionTest() : Grid_Test(50000) {}
    void SetUp() override {
        Grid_Test::SetUp();
        // Place_Unit gives back the sprite index, and ply_id must hold it. Mission_Accomplished
        // and Accomplished_Pose do nothing when ply_id is not a sprite, as
        // MissionAccomplishedWantsAPlayer and the last check of ThePoseHoldsThePlayerForItsTime
        // show.
        player = Place_Unit(10, 10, unit_type::GUNNER, 1);
        ply_id = player;
        episode = 2;
        scene = 4;
    }
    int player = -1;
};

TEST_F(MissionTest, MissionAccomplishedLeadsToTheMissionsOwnScene) {
    struct row {
        int mission;
        int scene;  // -1: nothing changes
    };
    // Missions 1 to 4, 8, 10, 11, 12 and 15 each lead to a scene of episode 1, and 11 and 12 share
    // scene 134. Every other id in the table leaves episode, scene and flags as they were. So do
    // negative ids, 25 and 1000, which lie outside the mission table.
    const row rows[] = {
        {1, 125},  {2, 126},  {3, 127},  {4, 149}, {8, 150},  {10, 152}, {11, 134}, {12, 134}, {15, 136},
        {5, -1},   {6, -1},   {7, -1},   {9, -1},  {13, -1},  {14, -1},  {16, -1},  {24, -1},  {0, -1},
        {-1, -1},  {-3, -1},  {25, -1},  {-400, -1}, {1000, -1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.mission);
        // Reset on every row, since a row that hands over rewrites episode, scene, next_scene and
        // the stats pair. Without it a "nothing changes" row would see the row before it.
        episode = 2, scene = 4, next_scene = false;
        stats_episode = stats_scene = 0;
        mission_accomplished_active = true;
        current_main = r.mission;
        Mission_Accomplished(true);
        if (r.scene < 0) {
            EXPECT_EQ(episode, 2);
            EXPECT_EQ(scene, 4);
            EXPECT_FALSE(next_scene);
            EXPECT_EQ(stats_scene, 0);
            // Only a hand-over clears the flag, so it stays set when the mission has no scene.
            EXPECT_TRUE(mission_accomplished_active);
        } else {
            // Trace for mission 4: episode becomes 1 and scene becomes 149. The level that was
            // left (episode 2, scene 4) goes into stats_episode and stats_scene for the way back.
            EXPECT_EQ(episode, 1);
            EXPECT_EQ(scene, r.scene);
            EXPECT_TRUE(next_scene);
            EXPECT_EQ(stats_episode, 2) << "the level to come back to";
            EXPECT_EQ(stats_scene, 4);
            EXPECT_FALSE(mission_accomplished_active);
        }
    }
}

TEST_F(MissionTest, MissionAccomplishedWantsAPlayer) {
    current_main = mission_id::MISSION_SUPPLIES;
    // -1 and MAX_SPRITES + 3 both lie outside the sprite array. With either as ply_id nothing
    // changes, even for a mission that has its own scene.
    for (int id : {-1, MAX_SPRITES + 3}) {
        ply_id = id;
        Mission_Accomplished(false);
        EXPECT_FALSE(next_scene);
        EXPECT_EQ(scene, 4);
    }
}

// When the pose runs out the unit update closes the mission by its id.
TEST_F(MissionTest, ThePoseEndDecidesByMission) {
    struct row {
        int mission, state;
        bool active;    // a hand-over already runs
        int scene;      // -1: the player regains control in the level
    };
    // The pose's end also weighs the mission's state. Mission 11 hands over only while ACCEPTED,
    // and mission 12 hands over from DONE. A hand-over already running blocks mission 3's.
    // Missions 4, 7, 14 and 16 end the pose in the level, though mission 4 has a scene when
    // Mission_Accomplished is called directly.
    const row rows[] = {
        {1, MISSION_ACCEPTED, false, 125}, {2, MISSION_ACCEPTED, false, 126}, {3, MISSION_ACCEPTED, false, 127},
        {8, MISSION_ACCEPTED, false, 150}, {10, MISSION_ACCEPTED, false, 152}, {12, MISSION_DONE, false, 134},
        {15, MISSION_ACCEPTED, false, 136}, {3, MISSION_ACCEPTED, true, -1},   {11, MISSION_ACCEPTED, false, 134},
        {11, MISSION_DONE, false, -1},      {11, MISSION_CLOSED, false, -1},   {4, MISSION_ACCEPTED, false, -1},
        {7, MISSION_ACCEPTED, false, -1},   {14, MISSION_ACCEPTED, false, -1}, {16, MISSION_ACCEPTED, false, -1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "mission " << r.mission << " state " << r.state);
        episode = 2, scene = 4, next_scene = false;
        global_objects[98] = 0;
        current_main = r.mission;
        // Only the row's mission gets a state, and every other entry is zero, so no other
        // mission's state can sway the result.
        std::memset(main_mission, 0, sizeof main_mission);
        main_mission[r.mission] = r.state;
        mission_accomplished_active = r.active;
        // The pose locks the controls and sets the player's timer to now + 1000. Advancing the
        // fake clock by 1001 puts it strictly past, so this Status_Timers call ends the pose,
        // frees the controls and decides by current_main.
        ASSERT_TRUE(Accomplished_Pose(1000));
        EXPECT_TRUE(lock_player);
        Clock_Fake_Advance(1001);
        Status_Timers(player, 5);
        EXPECT_FALSE(lock_player);
        EXPECT_EQ(next_scene, r.scene >= 0);
        EXPECT_EQ(scene, r.scene >= 0 ? r.scene : 4);
        // Brings the unit back to idle, so the next row's pose starts from a unit that is not
        // already posing.
        sprite[player].status = unit_status::STATUS_IDLE;
    }
}

TEST_F(MissionTest, ThePoseHoldsThePlayerForItsTime) {
    ASSERT_TRUE(Accomplished_Pose(1000));
    const object& p = sprite[player];
    EXPECT_EQ(p.status, STATUS_ACCOMPLISHED);
    EXPECT_EQ(p.anim_state, anim_mode::ANIM_STOP);
    EXPECT_FALSE(p.moving);
    EXPECT_EQ(p.all_timer, TimerNow() + 1000);
    current_main = mission_id::MISSION_SUPPLIES;
    // At exactly all_timer the pose still holds. Only a clock strictly past it ends the pose, as
    // the 1001 step in the test above shows.
    Clock_Fake_Advance(1000);  // not yet past
    Status_Timers(player, 5);
    EXPECT_TRUE(lock_player);
    EXPECT_FALSE(next_scene);
    ply_id = -1;
    EXPECT_FALSE(Accomplished_Pose(1000)) << "no player, no pose";
}

TEST_F(MissionTest, TheTrainingCourseEndsInThePoseOnce) {
    struct row {
        const char* what;
        int level, mission, state, kills;
        bool active, pose;
    };
    // The pose needs all of these: the training level, mission 1 accepted, kills equal to the
    // total (9 of 9), and no hand-over running. Each later row breaks one of them, and nothing
    // happens.
    const row rows[] = {
        {"nine kills on the course", level_id::LVL_TRAINING, 1, MISSION_ACCEPTED, 9, false, true},
        {"eight kills", level_id::LVL_TRAINING, 1, MISSION_ACCEPTED, 8, false, false},
        {"training already done", level_id::LVL_TRAINING, 1, MISSION_DONE, 9, false, false},
        {"hand-over running", level_id::LVL_TRAINING, 1, MISSION_ACCEPTED, 9, true, false},
        {"another mission", level_id::LVL_TRAINING, 3, MISSION_ACCEPTED, 9, false, false},
        {"another level", level_id::LVL_CELLAR, 1, MISSION_ACCEPTED, 9, false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        // Status and lock are cleared for each row, so one row's pose cannot show up in the next
        // row's checks.
        sprite[player].status = unit_status::STATUS_IDLE;
        lock_player = false;
        Level = r.level;
        current_main = r.mission;
        main_mission[1] = r.state;
        mission_accomplished_active = r.active;
        total_success_condition = 9;
        success_condition = r.kills;
        Calculate_Act();
        EXPECT_EQ(sprite[player].status == STATUS_ACCOMPLISHED, r.pose);
        EXPECT_EQ(lock_player, r.pose);
        EXPECT_EQ(success_condition, r.pose ? 0 : r.kills);
        if (r.pose) {
            // The course's pose lasts 1500 ms, longer than the 1000 used above. It also zeroes
            // success_condition, so the same kills cannot start it a second time.
            EXPECT_EQ(sprite[player].all_timer, TimerNow() + 1500);
        }
    }
}

// The course and failure rule has two callers: the world update, which runs
// first in a pass and leaves the controls to the player's status step (the
// pose holds them from there), and the walk tick's act check, which locks
// them with the pose. Each row goes through both.
using MissionPassTest = world_fixture::World_Test;

TEST_F(MissionPassTest, TheWorldUpdateAndTheActCheckShareOneCourseRule) {
    struct caller {
        const char* name;
        void (*run)();
    };
    // Both lambdas capture nothing, so they turn into plain function pointers and fit one table.
    const caller callers[] = {
        {"world update", [] { Pass(); }},
        {"act check", [] { Calculate_Act(); }},
    };
    struct row {
        const char* what;
        int level, mission, state, kills, lost;
        bool active, locked, pose, failed;
    };
    // Locked controls block both the pose and the failure mark, and the lock stays as it was. With
    // 1 lost of a total of 1 the mission objective becomes 101, otherwise it stays at OUTCOME_NONE
    // (-1). "both at once" shows that one call can start the pose and mark the failure.
    const row rows[] = {
        {"course done", level_id::LVL_TRAINING, 1, MISSION_ACCEPTED, 9, 0, false, false, true, false},
        {"one short", level_id::LVL_TRAINING, 1, MISSION_ACCEPTED, 8, 0, false, false, false, false},
        {"training done", level_id::LVL_TRAINING, 1, MISSION_DONE, 9, 0, false, false, false, false},
        {"hand-over running", level_id::LVL_TRAINING, 1, MISSION_ACCEPTED, 9, 0, true, false, false, false},
        {"another level", level_id::LVL_CELLAR, 1, MISSION_ACCEPTED, 9, 0, false, false, false, false},
        {"controls locked", level_id::LVL_TRAINING, 1, MISSION_ACCEPTED, 9, 1, false, true, false, false},
        {"failure total", level_id::LVL_CELLAR, 3, MISSION_ACCEPTED, 0, 1, false, false, false, true},
        {"both at once", level_id::LVL_TRAINING, 1, MISSION_ACCEPTED, 9, 1, false, false, true, true},
    };
    // One player serves both callers and every row. Each row resets its status and timer first, so
    // an earlier pose does not carry over.
    const int player = Player(50, 50);
    for (const caller& c : callers) {
        for (const row& r : rows) {
            SCOPED_TRACE(testing::Message() << c.name << ": " << r.what);
            object& p = sprite[player];
            p.status = unit_status::STATUS_IDLE;
            p.all_timer = 0;
            Level = r.level;
            current_main = r.mission;
            main_mission[1] = r.state;
            mission_accomplished_active = r.active;
            lock_player = r.locked;
            total_success_condition = 9;
            success_condition = r.kills;
            total_fail_condition = 1;
            fail_condition = r.lost;
            mission_objective = mission_outcome::OUTCOME_NONE;
            c.run();
            EXPECT_EQ(p.status == STATUS_ACCOMPLISHED, r.pose);
            EXPECT_EQ(success_condition, r.pose ? 0 : r.kills);
            if (r.pose) {
                EXPECT_EQ(p.all_timer, Now() + 1500);
                EXPECT_FALSE(p.moving);
            }
            // After either caller the lock shows whenever the pose began. Pass reaches it through
            // its later status step, and Calculate_Act sets it itself.
            EXPECT_EQ(lock_player, r.locked || r.pose);
            EXPECT_EQ(mission_objective, r.failed ? 101 : -1);
        }
    }

    // The world update's later steps in the same pass (crouch, grenade,
    // reload) still see the controls free: the rule itself does not lock
    // for it.
    for (bool lock : {false, true}) {
        SCOPED_TRACE(lock);
        sprite[player].status = unit_status::STATUS_IDLE;
        Level = level_id::LVL_TRAINING;
        current_main = 1;
        main_mission[1] = MISSION_ACCEPTED;
        mission_accomplished_active = lock_player = false;
        success_condition = 9;
        // The second argument decides whether the rule locks the controls itself. With false the
        // pose still starts but lock_player stays false, so the rest of the world update's pass
        // sees the controls free.
        Mission_Conditions(Now(), lock);
        EXPECT_EQ(sprite[player].status, STATUS_ACCOMPLISHED);
        EXPECT_EQ(lock_player, lock);
    }
}

TEST_F(MissionTest, TheFailureTotalMarksTheMissionFailed) {
    const struct {
        int lost, total, outcome;
    } rows[] = {{0, 1, -1}, {1, 1, 101}, {2, 1, 101}, {999, 1000, -1}};
    for (const auto& r : rows) {
        mission_objective = mission_outcome::OUTCOME_NONE;
        fail_condition = r.lost;
        total_fail_condition = r.total;
        Calculate_Act();
        EXPECT_EQ(mission_objective, r.outcome) << r.lost << " of " << r.total;
    }
}

// Ids 0 to 24 take a state, while 25 and negative ids are refused. So are states 4 and -1. For a
// refused write, Mission_State reads 0 for an id inside the table and -1 for one outside it.
TEST_F(MissionTest, MissionStatesStayInsideTheTable) {
    const struct {
        int id, state;
        bool set;
    } rows[] = {
        {1, MISSION_ACCEPTED, true}, {24, MISSION_CLOSED, true}, {7, MISSION_DONE, true}, {0, MISSION_NOT_OFFERED, true},
        {25, MISSION_DONE, false},   {-1, MISSION_DONE, false},  {-3, MISSION_ACCEPTED, false},
        {3, 4, false},               {3, -1, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " <- " << r.state);
        std::memset(main_mission, 0, sizeof main_mission);
        EXPECT_EQ(Set_Mission_State(r.id, r.state), r.set);
        EXPECT_EQ(Mission_State(r.id), r.set ? r.state : (r.id >= 0 && r.id < MAIN_MISSIONS ? 0 : -1));
        // Whether accepted or refused, no write reaches any entry but the row's own.
        for (int k = 0; k < MAIN_MISSIONS; ++k) {
            EXPECT_TRUE(k == r.id || main_mission[k] == 0) << "entry " << k;
        }
    }
}

TEST_F(MissionTest, ANewGameStartsTheTrainingInActOne) {
    // Each field starts far from a new game's value, so every reset New_Game_Story makes can be
    // seen.
    for (int& m : main_mission) m = MISSION_CLOSED;
    current_main = 12;
    current_act = 3;
    mission_objective = 101;
    lock_player = true;
    mission_training_is_done = true;
    global_objective[9] = 1;
    global_side_objective[0] = 1;
    New_Game_Story();
    for (int k = 0; k < MAIN_MISSIONS; ++k) EXPECT_EQ(main_mission[k], MISSION_NOT_OFFERED);
    EXPECT_EQ(current_main, mission_id::MISSION_TRAINING);
    EXPECT_EQ(current_act, 1);
    EXPECT_EQ(mission_objective, -1);
    EXPECT_EQ(new_mission, 5);
    EXPECT_FALSE(lock_player);
    EXPECT_FALSE(mission_training_is_done);
    EXPECT_EQ(global_objective[9], 0);
    EXPECT_EQ(global_side_objective[0], 0);
}

}  // namespace
