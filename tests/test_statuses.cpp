// Timed unit statuses: which status a unit has after its timer runs out, and
// with which new timer; what holds a status; the accomplished pose closing
// the mission once.
#include <gtest/gtest.h>

#include "ai/ai_local.h"
#include "game/game.h"
#include "net/net.h"
#include "player/player.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/grid_fixture.h"
#include "tests/grid_test.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace grid_fixture;
using namespace unit_status;
using namespace unit_type;

class StatusTest : public Grid_Test {
  protected:
    StatusTest() : Grid_Test(100000) {}
    void SetUp() override {
        Grid_Test::SetUp();
        // player holds the index of a unit placed in every test; the tests set its status and
        // timer directly.
        player = Place_Unit(10, 10, GUNNER, 1);
    }
    int player = -1;
    int now() const { return TimerNow(); }
    // A unit in `status` whose timer ran out a moment ago.
    int Expired(int status, int kind = GUNNER, int column = 50, int row = 50) {
        int u = Place_Unit(column, row, kind);
        sprite[u].status = status;
        // One millisecond before now is the nearest past time, so Status_Timers ends the status on
        // its next call.
        sprite[u].all_timer = now() - 1;
        return u;
    }
};

TEST_F(StatusTest, TimedEndsByStatusAndKind) {
    struct row {
        const char* what;
        int status, kind;
        int next, timer;  // timer: ms after now, -1 not checked
    };
    const row rows[] = {
        {"dying soldier", STATUS_DYING, GUNNER, STATUS_FALLEN, 12000},
        {"dying skeleton", STATUS_DYING, UNIT_SKELETON, STATUS_FALLEN, 1500},
        {"dying dead chief", STATUS_DYING, UNIT_DEAD_CHIEF, STATUS_FALLEN, 1500},
        {"dying box", STATUS_DYING, BOX, STATUS_FALLEN, 2000},
        {"unanswered plea", STATUS_MERCY, GUNNER, STATUS_FALLEN, 6000},
        {"skeleton's plea", STATUS_MERCY, UNIT_SKELETON, STATUS_FALLEN, 1500},
        {"fallen soldier", STATUS_FALLEN, GUNNER, STATUS_CORPSE, 470000},
        {"fallen skeleton", STATUS_FALLEN, UNIT_SKELETON, STATUS_CORPSE, 2000},
        {"fallen box", STATUS_FALLEN, BOX, STATUS_CORPSE, 470000},
        {"corpse", STATUS_CORPSE, GUNNER, STATUS_REMOVED, -1},
        {"skeleton's corpse", STATUS_CORPSE, UNIT_SKELETON, STATUS_RISING, -1},
        {"falling unit", STATUS_FALLING, GUNNER, STATUS_REMOVED, -1},
        {"flinch, standing", STATUS_HIT, GUNNER, STATUS_IDLE, -1},
        {"foot shot, standing", STATUS_FOOTSHOT, DOG, STATUS_IDLE, -1},
        {"knocked down", STATUS_KNOCKED_DOWN, GUNNER, STATUS_IDLE, -1},
        {"weapon up", STATUS_ALERT, GUNNER, STATUS_IDLE, -1},
        {"knife", STATUS_KNIFE, GUNNER, STATUS_IDLE, -1},
        {"throw", STATUS_THROW, GUNNER, STATUS_IDLE, -1},
        {"cheering", STATUS_SUCCESS, GUNNER, STATUS_SUCCESS, -1},
        {"dejected", STATUS_FAILED, GUNNER, STATUS_FAILED, -1},
        {"selling", STATUS_SELLING, GUNNER, STATUS_SELLING, -1},
        {"held still", STATUS_STILL, GUNNER, STATUS_STILL, -1},
    };
    int column = 20;
    for (const row& r : rows) {
        // Each row gets its own column (21, 22, …) on row 40, so no two units share a cell.
        int u = Expired(r.status, r.kind, ++column, 40);
        // The dying, pleading and fallen rows are run with the unit at zero health.
        if (r.status == STATUS_DYING || r.status == STATUS_MERCY || r.status == STATUS_FALLEN) sprite[u].score = 0;
        // After one call, the unit's status must be the row's next. When a timer is given, the new
        // all_timer must be now plus that many milliseconds. The cheering, dejected, selling and
        // held-still rows keep their status.
        Status_Timers(u, 10);
        EXPECT_EQ(sprite[u].status, r.next) << r.what;
        if (r.timer >= 0) {
            EXPECT_EQ(sprite[u].all_timer, now() + r.timer) << r.what;
        }
    }
}

TEST_F(StatusTest, NothingEndsBeforeItsTime) {
    for (int status : {STATUS_DYING, STATUS_MERCY, STATUS_FALLEN, STATUS_CORPSE, STATUS_HIT, STATUS_KNOCKED_DOWN,
                       STATUS_ALERT, STATUS_FALLING}) {
        // status % 40 gives each listed status its own row in 30 to 69, so the units do not share
        // a cell.
        int u = Place_Unit(30, 30 + status % 40);
        sprite[u].status = status;
        sprite[u].all_timer = now();  // ends only once it is earlier than now
        Status_Timers(u, 10);
        EXPECT_EQ(sprite[u].status, status) << status;
    }
}

TEST_F(StatusTest, ABodyFallsDeadAndLiesStill) {
    int u = Expired(STATUS_DYING);
    object& o = sprite[u];
    o.score = 0;
    o.fire_target = 3;
    o.death_flash = true;
    o.alpha = 0.5f;
    o.on_mud = true;
    o.depth = 0.3f;
    Status_Timers(u, 10);
    // On reaching the fallen state the body drops its fire target and flash. It turns fully opaque
    // and lies at priority 3 and depth 0, flagged for update.
    EXPECT_EQ(o.fire_target, -1);
    EXPECT_FALSE(o.death_flash);
    EXPECT_EQ(o.alpha, 1.0f);
    EXPECT_EQ(o.priority, 3);
    EXPECT_EQ(o.depth, 0.0f);
    EXPECT_TRUE(o.update);
    // A tank top keeps its drawing layer.
    int t = Expired(STATUS_DYING, GUNNER, 60, 60);
    // With onDeath_action at 3 the unit keeps its priority of 5 instead of taking 3.
    sprite[t].onDeath_action = 3;
    sprite[t].priority = 5;
    Status_Timers(t, 10);
    EXPECT_EQ(sprite[t].priority, 5);
}

TEST_F(StatusTest, AnUnansweredPleaDiesShotAndFreesItsCell) {
    in_dungeon = true;
    Level = level_id::LVL_CELLAR;
    enemy_count = 5;
    cellar_kill_count = 0;
    int u = Expired(STATUS_MERCY, GUNNER, 50, 50);
    sprite[u].mercy = true;
    sprite[u].score = 1;
    ASSERT_EQ(map_col[Cell(50, 50)], cell_code::CELL_OCCUPIED);
    // The plea ends in a shot death. Health 1 drops to 0 and mercy clears. The unit's cell goes
    // from occupied to free, the enemy count falls from 5 to 4, and the cellar kill count rises to
    // 1.
    Status_Timers(u, 10);
    EXPECT_EQ(sprite[u].status, STATUS_FALLEN);
    EXPECT_EQ(sprite[u].grenaded, death_kind::DEATH_SHOT);
    EXPECT_FALSE(sprite[u].mercy);
    EXPECT_EQ(sprite[u].score, 0);
    EXPECT_EQ(map_col[Cell(50, 50)], cell_code::CELL_FREE);
    EXPECT_EQ(enemy_count, 4);
    EXPECT_EQ(cellar_kill_count, 1);
    // One pleading in deep water leaves the water behind.
    int w = Expired(STATUS_MERCY, GUNNER, 70, 70);
    // On a water tile the freed cell becomes CELL_WATER, not CELL_FREE.
    tiles[Cell(70, 70)] = tile_id::TILE_WATER_FIRST;
    Status_Timers(w, 10);
    EXPECT_EQ(map_col[Cell(70, 70)], cell_code::CELL_WATER);
}

TEST_F(StatusTest, TheBuddysBodyCountsWhenItBecomesACorpse) {
    int b = Place_Unit(40, 40, UNIT_BUDDY, 2);
    sprite[b].status = STATUS_DYING;
    sprite[b].all_timer = now() - 1;
    Status_Timers(b, 10);
    EXPECT_FALSE(ply_buddy_dead);
    // The first call moved the buddy to fallen with a new timer in the future. The timer is set
    // back into the past so the second call can turn it into a corpse, and only that step sets
    // ply_buddy_dead.
    sprite[b].all_timer = now() - 1;
    Status_Timers(b, 10);
    EXPECT_EQ(sprite[b].status, STATUS_CORPSE);
    EXPECT_TRUE(ply_buddy_dead);
}

TEST_F(StatusTest, CorpsesOfNetworkPlayersStay) {
    dm_game = 1;
    sprite[player].status = STATUS_CORPSE;
    sprite[player].all_timer = now() - 1;
    // With dm_game set the player's corpse stays. Once it is cleared the same expired corpse is
    // removed and turned off.
    Status_Timers(player, 10);
    EXPECT_EQ(sprite[player].status, STATUS_CORPSE);
    dm_game = 0;
    Status_Timers(player, 10);
    EXPECT_EQ(sprite[player].status, STATUS_REMOVED);
    EXPECT_TRUE(sprite[player].turn_off);
}

TEST_F(StatusTest, ASkeletonRisesWithFortyHealth) {
    int u = Expired(STATUS_CORPSE, UNIT_SKELETON, 80, 80);
    map_col[Cell(80, 80)] = cell_code::CELL_FREE;
    sprite[u].score = 0;
    sprite[u].mouseover = false;
    drown_sfx = false;
    // The corpse stands back up with 40 health at priority 2, playing its rise once. It
    // re-occupies its cell, freed just above. drown_sfx is set as its sound flag unless mouseover
    // is true.
    Status_Timers(u, 10);
    EXPECT_EQ(sprite[u].status, STATUS_RISING);
    EXPECT_EQ(sprite[u].score, 40);
    EXPECT_EQ(sprite[u].priority, 2);
    EXPECT_EQ(sprite[u].anim_state, anim_mode::ANIM_ONCE);
    EXPECT_TRUE(drown_sfx);
    ASSERT_GE(Unit_Cell(u), 0);
    EXPECT_EQ(map_col[Unit_Cell(u)], cell_code::CELL_OCCUPIED);  // it stands on its cell again
    // One out of sight rises in silence.
    int h = Expired(STATUS_CORPSE, UNIT_DEAD_CHIEF, 90, 80);
    sprite[h].mouseover = true;
    drown_sfx = false;
    Status_Timers(h, 10);
    EXPECT_FALSE(drown_sfx);
}

TEST_F(StatusTest, APlayerFallsOnlyWithTheSceneChange) {
    sprite[player].status = STATUS_FALLING;
    sprite[player].all_timer = now() - 1;
    // An expired timer alone does not end the player's fall.
    Status_Timers(player, 10);
    EXPECT_EQ(sprite[player].status, STATUS_FALLING);
}

TEST_F(StatusTest, AFlinchResumesAWalkWithoutTurning) {
    int u = Expired(STATUS_HIT);
    sprite[u].moving = true;
    sprite[u].turning = true;
    // A unit still moving goes back to walking rather than idle, and its turn is cancelled.
    Status_Timers(u, 10);
    EXPECT_EQ(sprite[u].status, STATUS_WALK);
    EXPECT_FALSE(sprite[u].turning);
    EXPECT_TRUE(sprite[u].update);
    // The player held by a script keeps his flinch.
    lock_player = true;
    sprite[player].status = STATUS_HIT;
    sprite[player].all_timer = now() - 1;
    Status_Timers(player, 10);
    EXPECT_EQ(sprite[player].status, STATUS_HIT);
}

TEST_F(StatusTest, KnockedDownAfterTheTankBossFellIsDeath) {
    Level = level_id::LVL_TANK_BOSS;
    boss_success = true;
    sprite[player].status = STATUS_KNOCKED_DOWN;
    sprite[player].all_timer = now() - 1;
    // The player dies and a scene change is asked for; the knocked-down status stays.
    Status_Timers(player, 10);
    EXPECT_TRUE(ply_dead);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(sprite[player].status, STATUS_KNOCKED_DOWN);
}

TEST_F(StatusTest, FiringAndWeaponUpNeedAPlayer) {
    int u = Expired(STATUS_ALERT);
    ply_id = -1;
    // With ply_id at -1 neither the weapon-up nor the firing unit leaves its status.
    Status_Timers(u, 10);
    EXPECT_EQ(sprite[u].status, STATUS_ALERT);
    int f = Expired(STATUS_FIRE, GUNNER, 51, 50);
    Status_Timers(f, 10);
    EXPECT_EQ(sprite[f].status, STATUS_FIRE);
}

TEST_F(StatusTest, AnEndedSequenceOfShotsIsClosed) {
    for (int status : {STATUS_IDLE, STATUS_WALK}) {
        int u = Expired(status, GUNNER, 40 + status, 20);
        sprite[u].emy_shooting = true;
        // Idle and walking units alike have emy_shooting cleared once their timer is past.
        Status_Timers(u, 10);
        EXPECT_FALSE(sprite[u].emy_shooting) << status;
    }
}

TEST_F(StatusTest, TheAccomplishedPoseHoldsThePlayerThenClosesTheMissionOnce) {
    current_main = mission_id::MISSION_SUPPLIES;
    sprite[player].status = STATUS_ACCOMPLISHED;
    sprite[player].all_timer = now() + 1000;
    // While the pose's time runs the player is locked, and the mission's closing is not yet
    // active.
    Status_Timers(player, 10);
    EXPECT_TRUE(lock_player);
    EXPECT_FALSE(mission_accomplished_active);
    // 1001 ms carries the clock one millisecond past the pose's end. The end must be earlier than
    // now, so an advance of exactly 1000 would not end it.
    Clock_Fake_Advance(1001);
    Status_Timers(player, 10);
    EXPECT_FALSE(lock_player);
    EXPECT_EQ(sprite[player].status, STATUS_IDLE);
    EXPECT_EQ(direction_code::DOWN, Convert_Angle_To_Dir(sprite[player].angle));
    // Handed over to the mission's closing scene, which ends the sequence.
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 127);
    EXPECT_FALSE(mission_accomplished_active);
}

TEST_F(StatusTest, TheTrainingClosesOnlyTheFirstTime) {
    current_main = mission_id::MISSION_TRAINING;
    for (bool done : {false, true}) {
        mission_training_is_done = done;
        global_objects[98] = 0;
        mission_accomplished_active = false;
        next_scene = false;
        scene = 1;
        sprite[player].status = STATUS_ACCOMPLISHED;
        sprite[player].all_timer = now() - 1;
        // Only the first completion (done false) moves to scene 125 and sets global slot 98. Once
        // training is done the pose ends with no scene change, and the slot stays 0.
        Status_Timers(player, 10);
        EXPECT_EQ(next_scene, !done);
        EXPECT_EQ(scene, done ? 1 : 125);
        EXPECT_EQ(global_objects[98], done ? 0 : 1);
    }
    next_scene = false;
    // The trench mission goes straight to its scene.
    current_main = mission_id::MISSION_TRENCH;
    // With this mission's value at 2 the pose goes straight to episode 1, scene 134.
    main_mission[mission_id::MISSION_TRENCH] = 2;
    sprite[player].status = STATUS_ACCOMPLISHED;
    sprite[player].all_timer = now() - 1;
    Status_Timers(player, 10);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 134);
    EXPECT_TRUE(next_scene);
}

}  // namespace
