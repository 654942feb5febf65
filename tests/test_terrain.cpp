// The ground under the units (mud, shallow water, mines, the map's edges),
// the return to idle, the medic's revival, and the small unit services.
#include <gtest/gtest.h>

#include "ai/ai_local.h"
#include "game/game.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render.h"
#include "scripts/scripts.h"
#include "tests/grid_fixture.h"
#include "tests/grid_test.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace grid_fixture;
using namespace unit_status;

// Fixture for the terrain tests: each test places units with Place_Unit and writes tiles through
// Cell before running the game's per-unit checks on them.
class TerrainTest : public Grid_Test {
  protected:
    TerrainTest() : Grid_Test(5000) {}
    // Moves unit u's box centre to the centre of cell (column, row).
    static void Move_To(int u, int column, int row) {
        object& o = sprite[u];
        // The offset from the unit's current box centre to the cell centre is added to both x and
        // w across and to both y and z down, so the box moves whole and keeps its size.
        float dx = Centre_X(column) - Centre_Of_X(o), dy = Centre_Y(row) - Centre_Of_Y(o);
        o.x += dx, o.w += dx, o.y += dy, o.z += dy;
    }
};

// Mud sets on_mud with depth 0.3, the shallow tile three past its first gives depth -1.2 without
// mud, the track tile counts as mud, and tile 300, outside these ranges, brings depth back to 0.
TEST_F(TerrainTest, MudShallowWaterAndDryGround) {
    int u = Place_Unit(40, 40);
    tiles[Cell(41, 40)] = tile_id::TILE_MUD_FIRST;
    tiles[Cell(42, 40)] = tile_id::TILE_SHALLOW_FIRST + 3;
    tiles[Cell(43, 40)] = tile_id::TILE_MUD_TRACKS;
    tiles[Cell(44, 40)] = 300;  // plain ground of another sheet
    object& o = sprite[u];

    Move_To(u, 41, 40);
    Run_Mud_Check(u);
    EXPECT_TRUE(o.on_mud);
    EXPECT_FLOAT_EQ(o.depth, 0.3f);
    // update is raised on stepping into the mud; the second check in the same cell clears it, so
    // the flag marks the change and not the state.
    EXPECT_TRUE(o.update);
    // Standing on in the mud changes nothing.
    Run_Mud_Check(u);
    EXPECT_TRUE(o.on_mud);
    EXPECT_FALSE(o.update);

    Move_To(u, 42, 40);
    Run_Mud_Check(u);
    EXPECT_FALSE(o.on_mud);
    EXPECT_FLOAT_EQ(o.depth, -1.2f);

    Move_To(u, 43, 40);  // the tracks are mud too
    Run_Mud_Check(u);
    EXPECT_TRUE(o.on_mud);
    EXPECT_FLOAT_EQ(o.depth, 0.3f);

    Move_To(u, 44, 40);
    Run_Mud_Check(u);
    EXPECT_FALSE(o.on_mud);
    EXPECT_FLOAT_EQ(o.depth, 0.0f);
}

// A hole tile leaves the stored depth alone: the -1.2 written before the check is still there
// after it.
TEST_F(TerrainTest, ADugHoleChangesNothing) {
    int u = Place_Unit(30, 30);
    sprite[u].depth = -1.2f;
    tiles[Cell(30, 30)] = tile_id::TILE_HOLE;
    Run_Mud_Check(u);
    EXPECT_FLOAT_EQ(sprite[u].depth, -1.2f);
}

// The first check turns the mine under the unit into its spent tile and, with dm_game set, records
// one tile change at (20, 20); a second check on the spent tile records nothing more, so
// ping_tile_count stays 1.
TEST_F(TerrainTest, MinesGoOffOnceUnderTheLiving) {
    int u = Place_Unit(20, 20);
    tiles[Cell(20, 20)] = tile_id::TILE_MINE;
    tiles[Cell(21, 20)] = tile_id::TILE_MINE2;
    dm_game = 1;  // the peers hear of it
    ping_tile_count = 0;
    Run_Mud_Check(u);
    EXPECT_EQ(tiles[Cell(20, 20)], tile_id::TILE_MINE_SPENT);
    EXPECT_EQ(ping_tile_count, 1);
    EXPECT_EQ(ping_tile_changeX[0], 20);
    EXPECT_EQ(ping_tile_changeY[0], 20);
    Run_Mud_Check(u);
    EXPECT_EQ(ping_tile_count, 1);
    Move_To(u, 21, 20);
    Run_Mud_Check(u);
    EXPECT_EQ(tiles[Cell(21, 20)], tile_id::TILE_MINE2_SPENT);

    // The dead set nothing off and sink into no mud.
    int d = Place_Unit(60, 60);
    // A score of 0 is what these tests use for a dead unit; its mine stays armed and its mud
    // leaves on_mud false.
    sprite[d].score = 0;
    tiles[Cell(60, 60)] = tile_id::TILE_MINE;
    Run_Mud_Check(d);
    EXPECT_EQ(tiles[Cell(60, 60)], tile_id::TILE_MINE);
    tiles[Cell(60, 60)] = tile_id::TILE_MUD_FIRST;
    Run_Mud_Check(d);
    EXPECT_FALSE(sprite[d].on_mud);
}

TEST_F(TerrainTest, ABodyKeepsTheDepthOfWhereItLies) {
    int d = Place_Unit(60, 61);
    sprite[d].score = 0;
    sprite[d].status = STATUS_FALLEN;
    tiles[Cell(60, 61)] = tile_id::TILE_SHALLOW_LAST;
    // Tile 0 is made mud so that a depth read from the wrong cell would show; the body must take
    // -1.2 from the shallow tile it lies on.
    tiles[0] = tile_id::TILE_MUD_FIRST;  // the map's corner plays no part
    Run_Mud_Check(d);
    EXPECT_FLOAT_EQ(sprite[d].depth, -1.2f);
    // The check also gives this fallen body priority 3.
    EXPECT_EQ(sprite[d].priority, 3);
}

// With lan_game set and player_type 0, a unit of side 1 is marked on_mud but keeps depth 0, and
// update stays true instead of being cleared as in the single-player case.
TEST_F(TerrainTest, InALanGameOnlyTheLocalSideSinks) {
    lan_game = true;
    player_type = 0;
    int other = Place_Unit(10, 10);  // side 1
    tiles[Cell(10, 10)] = tile_id::TILE_MUD_FIRST;
    sprite[other].update = true;
    Run_Mud_Check(other);
    EXPECT_TRUE(sprite[other].on_mud);
    EXPECT_FLOAT_EQ(sprite[other].depth, 0.0f);
    EXPECT_TRUE(sprite[other].update);  // a LAN game keeps the flag
    // lan_game is a global, so it is cleared again before the test ends.
    lan_game = false;
}

// The six cells are the four corners plus one cell on the top edge and one on the left; each must
// read as mud where it lies.
TEST_F(TerrainTest, UnitsAtAndPastTheMapsEdges) {
    // Every edge cell is read where it is; a unit off the grid reads nothing.
    const int edges[][2] = {{0, 0}, {SIDE - 1, 0}, {0, SIDE - 1}, {SIDE - 1, SIDE - 1}, {75, 0}, {0, 75}};
    for (auto& e : edges) {
        int u = Place_Unit(e[0], e[1]);
        tiles[Cell(e[0], e[1])] = tile_id::TILE_MUD_FIRST;
        Run_Mud_Check(u);
        EXPECT_TRUE(sprite[u].on_mud) << e[0] << "," << e[1];
    }
    int off = Place_Unit(5, 5);
    // Pushing w 20 units right puts the box past the grid; the check then reads no tile, so the
    // earlier on_mud and depth 0.3 survive.
    sprite[off].w += 20.0f;  // far right of the map
    sprite[off].on_mud = true;
    sprite[off].depth = 0.3f;
    Run_Mud_Check(off);
    EXPECT_TRUE(sprite[off].on_mud);
    EXPECT_FLOAT_EQ(sprite[off].depth, 0.3f);
}

// The camera is set so cell (75, 75) sits at the view's origin: a unit five cells right counts as
// on screen, one 25 cells right does not.
TEST_F(TerrainTest, OnScreenAndTheEndOfRising) {
    camX = -Centre_X(75);
    camY = -Centre_Y(75);
    int near = Place_Unit(80, 75), far = Place_Unit(100, 75);
    sprite[near].status = STATUS_RISING;
    sprite[near].anim_state = anim_mode::ANIM_STOP;
    Run_Mud_Check(near);
    Run_Mud_Check(far);
    EXPECT_TRUE(sprite[near].on_screen);
    EXPECT_FALSE(sprite[far].on_screen);
    // A rising unit whose animation has stopped becomes idle with its AI timer 500 ahead of
    // TimerNow.
    EXPECT_EQ(sprite[near].status, STATUS_IDLE);
    EXPECT_EQ(sprite[near].ai_timer, TimerNow() + 500);
}

// ShotIdle stops a living walker (idle, not moving, timer +500), but leaves posed and falling
// units, dead ones and, with lock_player set, the gunner placed with 1 as they are.
TEST_F(TerrainTest, ShotIdleStopsOnlyTheLivingAndFree) {
    int u = Place_Unit(10, 10);
    sprite[u].status = STATUS_WALK;
    sprite[u].moving = true;
    ShotIdle(u);
    EXPECT_EQ(sprite[u].status, STATUS_IDLE);
    EXPECT_FALSE(sprite[u].moving);
    EXPECT_EQ(sprite[u].ai_timer, TimerNow() + 500);
    for (int status : {STATUS_POSED, STATUS_FALLING}) {
        sprite[u].status = status;
        ShotIdle(u);
        EXPECT_EQ(sprite[u].status, status);
    }
    sprite[u].status = STATUS_WALK;
    sprite[u].score = 0;
    ShotIdle(u);
    EXPECT_EQ(sprite[u].status, STATUS_WALK);
    int p = Place_Unit(20, 10, unit_type::GUNNER, 1);
    sprite[p].status = STATUS_WALK;
    lock_player = true;
    ShotIdle(p);
    EXPECT_EQ(sprite[p].status, STATUS_WALK);
}

// A medic whose group_id names a dead, fallen patient kneels with both timers 750 ahead; once the
// patient is removed it gets the plain idle: idle_type untouched and ai_timer 500 ahead.
TEST_F(TerrainTest, AMedicKneelsOnlyBesideAPatientWorthReviving) {
    int medic = Place_Unit(10, 10), patient = Place_Unit(11, 10);
    sprite[medic].ai_brain = brain_mode::BRAIN_MEDIC;
    sprite[medic].group_id = patient;
    sprite[patient].score = 0;
    sprite[patient].status = STATUS_FALLEN;
    ShotIdle(medic);
    EXPECT_EQ(sprite[medic].idle_type, idle_kind::IDLE_KNEEL);
    EXPECT_EQ(sprite[medic].all_timer, TimerNow() + 750);
    EXPECT_EQ(sprite[medic].ai_timer, TimerNow() + 750);
    sprite[medic].idle_type = 0;
    sprite[patient].status = STATUS_REMOVED;
    ShotIdle(medic);
    EXPECT_EQ(sprite[medic].idle_type, 0);
    EXPECT_EQ(sprite[medic].ai_timer, TimerNow() + 500);
}

// Reviving a dead, fallen unit makes it idle and alerted, spotted for 12000 ahead, with group_id
// -2, no fire target (-1), full alpha and return_fire set, and raises enemy_count from 2 to 3.
TEST_F(TerrainTest, ARevivedUnitIsAlertAndNeverRevivedAgain) {
    int u = Place_Unit(10, 10);
    sprite[u].score = 0;
    sprite[u].status = STATUS_FALLEN;
    sprite[u].alpha = 0.3f;
    sprite[u].fire_target = 4;
    enemy_count = 2;
    Respawn_Enemy(u);
    const object& o = sprite[u];
    EXPECT_EQ(o.status, STATUS_IDLE);
    EXPECT_EQ(o.ai_brain, brain_mode::BRAIN_ALERTED);
    EXPECT_TRUE(o.spotted);
    EXPECT_EQ(o.spotted_timer, TimerNow() + 12000);
    EXPECT_EQ(o.group_id, -2);
    EXPECT_EQ(o.fire_target, -1);
    EXPECT_EQ(o.alpha, 1.0f);
    EXPECT_TRUE(o.return_fire);
    EXPECT_EQ(enemy_count, 3);  // the dead enemy counts again
    // A corpse or a removed unit stays as it is; so does a plea of the player's side.
    for (int status : {STATUS_CORPSE, STATUS_REMOVED}) {
        sprite[u].status = status;
        sprite[u].score = 0;
        Respawn_Enemy(u);
        EXPECT_EQ(sprite[u].status, status);
    }
    // A skeleton pleading for mercy is left with return_fire false and enemy_count unchanged at 3.
    int skeleton = Place_Unit(20, 20, unit_type::UNIT_SKELETON);
    sprite[skeleton].status = STATUS_MERCY;
    Respawn_Enemy(skeleton);
    EXPECT_FALSE(sprite[skeleton].return_fire);
    EXPECT_EQ(enemy_count, 3);  // a plea was never counted dead
}

TEST_F(TerrainTest, SmallServices) {
    EXPECT_FLOAT_EQ(Node_Distance(0, 0, 3, 4), 3.5f);
    EXPECT_FLOAT_EQ(Node_Distance1(0, 0, 3, 4), 5.0f);
    // The list loses one position.
    player_counter = 4;
    for (int i = 0; i < 4; ++i) player_list[i] = 10 + i;
    no_sprites = 4;
    sprite[1].flash_target = true;
    Remove_From_List(1);
    EXPECT_EQ(player_counter, 3);
    EXPECT_EQ(player_list[1], 12);
    EXPECT_FALSE(sprite[1].flash_target);
    // The fog: 12 cells each way seen, the rest not.
    Reduce_Fog(Centre_X(0), Centre_Y(0), 0);
    EXPECT_TRUE(Test_Visible(Centre_X(12), Centre_Y(12)));
    EXPECT_FALSE(Test_Visible(Centre_X(13), Centre_Y(0)));
    EXPECT_FALSE(Test_Visible(-50, -50));
    // Wood cannot be slashed; digging wants plain ground around.
    tiles[Cell(30, 30)] = tile_id::TILE_WOOD_FIRST;
    EXPECT_FALSE(Slash_Check(Centre_X(30), Centre_Y(30), 0));
    EXPECT_TRUE(Slash_Check(Centre_X(33), Centre_Y(30), 0));
    EXPECT_TRUE(Dig_Check(Centre_X(31), Centre_Y(31), 0));
    EXPECT_FALSE(Dig_Check(Centre_X(40), Centre_Y(40), 0));
    Dig_Hole(0, Centre_X(40), Centre_Y(40));
    EXPECT_EQ(tiles[Cell(40, 40)], tile_id::TILE_HOLE);
    Dig_Hole(0, Centre_X(31), Centre_Y(31));
    EXPECT_EQ(tiles[Cell(31, 31)], 0);
    // The empty operations answer "none".
    EXPECT_EQ(Get_Closest_Node(0), -1);
    EXPECT_EQ(Navigate_Point(0, true), -1);
    EXPECT_EQ(Search_area(0, 1, false), -1);
    EXPECT_FALSE(Check_hole(0, 0));
}

}  // namespace
