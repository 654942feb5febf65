// The episode 3 level scripts from the boot camp to the vaults, run through
// the script frame on small hand-made levels, with speech recorded.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ai/ai.h"
#include "game/game.h"
#include "player/player.h"
#include "render/render.h"
#include "scripts/indoor_local.h"
#include "sound/sound.h"
#include "tests/level_script_fixture.h"
#include "tests/test_support.h"

namespace {

// Function-local static list of every message id passed to the display hook, in the order said. It
// outlives each test, so Prepare empties it before a test's first tick.
std::vector<int>& Indoor_Said() {
    static std::vector<int> v;
    return v;
}
// Installed as level_calls.display_message. It ignores the first argument, records the message id
// for Count_Said and returns it unchanged.
int Record_Indoor_Say(int, int message) {
    Indoor_Said().push_back(message);
    return message;
}
// Installed as level_calls.set_heading so scripts can call it with no effect.
void Indoor_No_Heading(int, float, float, bool) {}

// Sprite and point counts handed to Blank_Level in Prepare for every level these tests build.
constexpr int INDOOR_SPRITES = 250, INDOOR_POINTS = 40;

// Each test fills a blank level through Player and Unit, picks an episode-3 scene with Enter, then
// drives the script with Tick. Tests that loop over cases call Prepare again at the top of each
// case so every case starts from a fresh level and an empty speech record.
struct IndoorTest : level_fixture::Level_Script_Test {
    IndoorTest() : Level_Script_Test(50000) {}
    void Prepare() override {
        // Clearing before the hooks are installed keeps lines said in an earlier case out of this
        // case's counts.
        Indoor_Said().clear();
        level_calls.display_message = Record_Indoor_Say;
        level_calls.set_heading = Indoor_No_Heading;
        Blank_Level(INDOOR_SPRITES, INDOOR_POINTS);
        current_act = 1;
        enemy_count = 0;
        // One layout of thirty one-cell rows for every sprite.
        a_texture[0].no_of_anims = 30;
        a_texture[0].frames = 30;
        // Row a holds only frame a, so a sprite's anim value is also the frame it shows: anim 7
        // draws frame 7.
        for (int a = 0; a < 30; ++a) {
            a_texture[0].anim_frames[a] = 1;
            a_texture[0].anims[a][0] = a;
        }
    }
    // Zeroing the sequence counters and the timer makes the next Tick run the scene's script from
    // its setup step. Calling it again restarts the script, as the lab test does.
    void Enter(int sc) {
        episode = 3;
        scene = sc;
        title_sequence = start_sequence = 0;
        title_timer = 0;
    }
    // Sprite 1 becomes both ply_id and p1_id, so scripts that look up either one find this unit.
    void Player() {
        object& p = sprite[1];
        p.type = object_kind::UNT;
        p.score = 100;
        ply_id = p1_id = 1;
    }
    // The side is stored in linked_sprite, 1 by default. Passing player_type marks a unit as one
    // of ours, which a bunker taken earlier must leave alone.
    void Unit(int i, int side = 1) {
        sprite[i].type = object_kind::UNT;
        sprite[i].score = 50;
        sprite[i].linked_sprite = side;
    }
    // The clock advances before the scripts run, so timers read inside the scripts already include
    // this tick's ms.
    void Tick(int ms = 20) {
        Clock_Fake_Advance(ms);
        Run_Scripts(ms);
    }
    // Counting occurrences rather than checking presence lets tests prove a line is said exactly
    // once.
    int Count_Said(int message) {
        int n = 0;
        for (int m : Indoor_Said()) n += m == message;
        return n;
    }
    std::string Counter() const { return counter[ENEMY_COUNTER_SLOT].word; }
};

// ---- The bunkers ----------------------------------------------------------------------

TEST_F(IndoorTest, BunkerIsCapturedOnceItsEnemiesAreDead) {
    // Bunker C is scene 7. With one enemy the counter reads "1" and objective 2 stays clear; at
    // zero enemies the next tick sets the objective.
    Player();
    Unit(40);
    sprite[170].type = object_kind::DOR;
    Enter(7);
    enemy_count = 1;
    Tick();
    EXPECT_EQ(Counter(), "1");
    EXPECT_EQ(global_objective[2], 0);
    enemy_count = 0;
    Tick();
    EXPECT_EQ(global_objective[2], 1);
    EXPECT_EQ(Counter(), "0");
    // The door opens and the line is said a second on, once.
    Tick(900);
    EXPECT_EQ(Count_Said(message_id::MSG_CAPTURED), 0);
    // The flag is cleared just before the tick that should raise it, so the check proves that tick
    // played the sound. Timing: 900 ms after the capture the line has not been said; 200 ms more
    // makes 1100 ms, past the one-second mark.
    door_open_sfx = false;
    Tick(200);
    EXPECT_EQ(Count_Said(message_id::MSG_CAPTURED), 1);
    EXPECT_TRUE(door_open_sfx);
    // Two more seconds add no second line.
    Tick(2000);
    EXPECT_EQ(Count_Said(message_id::MSG_CAPTURED), 1);
}

TEST_F(IndoorTest, BunkerWaitsForAFreePlayerBeforeOpening) {
    // Bunker B, scene 6, sets objective 1 at once with no enemies. Its door flag,
    // global_objects[8], stays 0 for four seconds while lock_player holds, then opens on the first
    // tick after release, with one capture line.
    Player();
    Enter(6);
    Tick();
    EXPECT_EQ(global_objective[1], 1);
    lock_player = true;
    Tick(4000);
    EXPECT_EQ(global_objects[8], 0);
    lock_player = false;
    Tick();
    EXPECT_EQ(global_objects[8], 1);
    EXPECT_EQ(Count_Said(message_id::MSG_CAPTURED), 1);
}

TEST_F(IndoorTest, BunkerTakenBeforeIsWipedAndNeverCapturedAgain) {
    struct visit {
        int sc, act;
        // flag indexes global_objects and objective indexes global_objective. Either field may be
        // -1 when that case sets nothing.
        int flag, objective;  // what marks it as taken (-1 none)
        int mark;             // the objective a capture would set
    };
    const visit cases[] = {
        {6, 1, 8, -1, 1},   // bunker B with go8 set
        {5, 2, -1, -1, 0},  // bunker A in act 2, never taken
        {7, 1, -1, 2, 2},   // bunker C with its objective set
    };
    for (const visit& v : cases) {
        SCOPED_TRACE(v.sc);
        Prepare();
        Player();
        has_buddy = 2;
        Unit(40);
        Unit(41, player_type);  // one of ours stays
        current_act = v.act;
        if (v.flag >= 0) global_objects[v.flag] = 1;
        if (v.objective >= 0) global_objective[v.objective] = 1;
        // Saving the value first lets the check show the visit left the objective as it found it,
        // whether that was 0 or 1.
        const char before = global_objective[v.mark];
        Enter(v.sc);
        Tick();
        // Taking the bunker earlier turns off sprite 40, which is on side 1, but spares sprite 41,
        // which is on player_type's side. It also zeroes the enemy count and the counter.
        EXPECT_TRUE(sprite[40].turn_off);
        EXPECT_FALSE(sprite[41].turn_off);
        EXPECT_EQ(enemy_count, 0);
        EXPECT_EQ(Counter(), "0");
        // Five seconds on, nothing was captured and no line was said.
        Tick(5000);
        EXPECT_EQ(global_objective[v.mark], before);
        EXPECT_EQ(Count_Said(message_id::MSG_CAPTURED), 0);
    }
}

TEST_F(IndoorTest, LastBunkerEndsTheMissionInsteadOfOpening) {
    // Bunker A, scene 5, with C already down, sets objective 0. After 1.1 s the player is locked
    // and no capture line is said.
    Player();
    has_buddy = 2;
    global_objective[2] = 1;  // bunker C fell already
    Enter(5);
    Tick();
    EXPECT_EQ(global_objective[0], 1);
    Tick(1100);
    EXPECT_TRUE(lock_player);
    EXPECT_EQ(Count_Said(message_id::MSG_CAPTURED), 0);
}

TEST_F(IndoorTest, BunkerDoorOpenedBeforeStandsOpen) {
    Player();
    sprite[234].type = object_kind::DOR;
    sprite[234].base_anim = 0;
    // global_objects[9] marks bunker B's door as opened earlier. With three enemies still present
    // it shows anim 1, which is frame 1 under Prepare's layout, at priority 3.
    global_objects[9] = 1;
    enemy_count = 3;
    Enter(6);
    Tick();
    EXPECT_EQ(sprite[234].anim, 1);
    EXPECT_EQ(sprite[234].priority, 3);
}

// ---- Burning tiles ------------------------------------------------------------------------

TEST(BurningWindow, IsTheViewClippedToTheGrid) {
    using indoor::Burning_Window;
    // want holds {c0, r0, c1, r1}. The scan test shows the ends are exclusive: a window ending at
    // 150 reaches cell 149.
    struct edge_case {
        const char* what;
        float cam_x, cam_y, zoom;
        int width, height;
        indoor::tile_window want;
    };
    // map_start is 7.5 on both axes: the camera at 7.5 - k/10 looks at cell k.
    const edge_case cases[] = {
        {"middle", 0.0f, 0.0f, 1.0f, 150, 150, {61, 63, 89, 89}},
        {"first column in full view", 6.05f, 6.05f, 1.0f, 150, 150, {0, 2, 28, 28}},
        {"past the left and top", 7.5f, 7.5f, 1.0f, 150, 150, {0, 0, 28, 26}},
        {"past the right and bottom", -10.0f, -10.0f, 1.0f, 150, 150, {150, 150, 150, 150}},
        {"last column and row", -7.45f, -7.45f, 1.0f, 150, 150, {135, 137, 150, 150}},
        {"a narrow map", -7.45f, 0.0f, 1.0f, 100, 150, {100, 63, 100, 89}},
        {"rows end at the height", 0.0f, -7.45f, 1.0f, 150, 100, {61, 100, 89, 100}},
        {"no zoom", 0.0f, 0.0f, 0.0f, 150, 150, {75, 76, 75, 76}},
    };
    // The middle case, with the camera at 0, centres on cell 75 and spans columns 61 to 88 and
    // rows 63 to 88. A zoom of 0 gives empty ranges at the centre, because each start equals its
    // end.
    for (const edge_case& e : cases) {
        SCOPED_TRACE(e.what);
        const indoor::tile_window w = Burning_Window(7.5f, 7.5f, e.cam_x, e.cam_y, e.zoom, 1.0f, e.width, e.height);
        EXPECT_EQ(w.c0, e.want.c0);
        EXPECT_EQ(w.r0, e.want.r0);
        EXPECT_EQ(w.c1, e.want.c1);
        EXPECT_EQ(w.r1, e.want.r1);
        // Whatever the camera, a start never passes its end.
        EXPECT_LE(w.c0, w.c1);
        EXPECT_LE(w.r0, w.r1);
    }
    // A camera far out of any range still gives a window inside the grid.
    const indoor::tile_window far = Burning_Window(7.5f, 7.5f, -1e30f, 1e30f, 1e30f, 1e30f, 150, 150);
    EXPECT_GE(far.c0, 0);
    EXPECT_LE(far.c1, 150);
    EXPECT_GE(far.r0, 0);
    EXPECT_LE(far.r1, 150);
}

TEST(BurningWindow, OnlyTheBurningPicturesBurn) {
    // Pairs of picture id and expected fire row, with -1 meaning it does not burn. Rows 27 and 28
    // lie inside Prepare's thirty-row layout.
    const int cases[][2] = {{389, -1}, {390, 27}, {391, -1}, {392, 27}, {394, 27}, {395, -1}, {406, -1},
                            {437, -1}, {438, 28}, {440, 28}, {442, 28}, {443, -1}, {0, -1}};
    for (const auto& c : cases) EXPECT_EQ(indoor::Burning_Fire_Row(c[0]), c[1]) << c[0];
}

TEST_F(IndoorTest, ScanLightsTheBurningCellsOfTheWindowUpToTheGridsEdge) {
    // Each of the three windows below holds exactly one lit cell. Picture 406 sits beside the last
    // cell but is unlit, and 394 at (70, 70) lies outside every window.
    tiles[grid_fixture::Cell(149, 149)] = 390;  // the last cell of the grid
    tiles[grid_fixture::Cell(0, 149)] = 438;
    tiles[grid_fixture::Cell(149, 0)] = 392;
    tiles[grid_fixture::Cell(70, 70)] = 394;    // outside the window
    tiles[grid_fixture::Cell(148, 149)] = 406;  // unlit
    const int before = no_fx;
    // Burning_Scan returns the number of effects it started. The three calls start one each, so
    // no_fx grows by three.
    EXPECT_EQ(indoor::Burning_Scan({140, 140, 150, 150}), 1);
    EXPECT_EQ(indoor::Burning_Scan({0, 0, 150, 1}), 1);
    EXPECT_EQ(indoor::Burning_Scan({0, 149, 1, 150}), 1);
    EXPECT_EQ(no_fx, before + 3);
    EXPECT_TRUE(torch_sfx);
}

TEST_F(IndoorTest, LabBurnsEveryThreeAndAHalfSecondsWhileFlagTwentyHolds) {
    Player();
    // The camera looks at cell (75, 75); fires lie around it.
    camX = camY = 0.0f;
    zoom_factor = 1.0f;
    sc_ratio = 0.75f;
    for (int c = 70; c <= 80; c += 2) tiles[grid_fixture::Cell(c, 72)] = 390;
    Enter(22);
    // Without flag 20 the first tick lights nothing.
    Tick();
    EXPECT_EQ(no_fx, 0);
    // Re-entering restarts the script, now with the flag set, and its first tick lights all six
    // fires.
    Enter(22);
    global_objects[20] = 1;
    Tick();
    const int first = no_fx;
    EXPECT_EQ(first, 6);
    // 3480 ms in 20 ms ticks is 174 ticks with no new fires. 100 ms more, 3580 ms in all, passes
    // 3.5 s and lights the six again.
    for (int t = 0; t < 3480; t += 20) Tick();
    EXPECT_EQ(no_fx, first);
    for (int t = 0; t < 100; t += 20) Tick();
    EXPECT_EQ(no_fx, 2 * first);
    EXPECT_TRUE(points[5].active);
    EXPECT_FALSE(points[4].active);
}

// ---- The trenches -------------------------------------------------------------------------

TEST_F(IndoorTest, TrenchBTargetsFallTogether) {
    Player();
    // Trench B, scene 25, links bags 71 to 73. Dropping one bag to score 0 zeroes all three,
    // clears their grab switches, makes 73 the exploding sprite and sets global_objects[35]. The
    // line and point 15 going out follow one tick later.
    for (int i = 71; i <= 73; ++i) {
        sprite[i].type = object_kind::BAG;
        sprite[i].score = 40;
        sprite[i].grab_switch = true;
    }
    Enter(25);
    Tick();
    EXPECT_EQ(Counter(), "3");
    EXPECT_TRUE(points[15].active);
    sprite[72].score = 0;
    Tick();
    for (int i = 71; i <= 73; ++i) {
        EXPECT_EQ(sprite[i].score, 0) << i;
        EXPECT_FALSE(sprite[i].grab_switch) << i;
    }
    EXPECT_EQ(exploding_id, 73);
    EXPECT_EQ(global_objects[35], 1);
    EXPECT_EQ(Counter(), "0");
    Tick();
    EXPECT_EQ(Count_Said(message_id::MSG_TRENCHWAR), 1);
    EXPECT_FALSE(points[15].active);
}

TEST_F(IndoorTest, TrenchAWonBeforeCountsNothingFromItsFirstTick) {
    // Trench A, scene 24, already won through global_objects[34]. On its first tick it zeroes the
    // bags and shows counter "0", with point 12 off and no line.
    Player();
    for (int i = 6; i <= 15; ++i) {
        sprite[i].type = object_kind::BAG;
        sprite[i].score = 40;
    }
    global_objects[34] = 1;
    falling_in_hole = true;
    Enter(24);
    Tick();
    EXPECT_EQ(Counter(), "0");
    EXPECT_EQ(sprite[10].score, 0);
    EXPECT_FALSE(points[12].active);
    EXPECT_EQ(Count_Said(message_id::MSG_TRENCHWAR), 0);
}

TEST_F(IndoorTest, TrenchAMarksTheGroupsStillStandingAndEndsOnTheLast) {
    Player();
    // Only sprite 9 stands, so only point 11 lights, for the group holding it, and the counter
    // reads "1". Its fall sets global_objects[34] and says the line.
    for (int i = 6; i <= 15; ++i) {
        sprite[i].type = object_kind::BAG;
        sprite[i].score = i == 9 ? 40 : 0;
    }
    Enter(24);
    Tick();
    EXPECT_TRUE(points[11].active);
    EXPECT_FALSE(points[12].active);
    EXPECT_FALSE(points[13].active);
    EXPECT_EQ(Counter(), "1");
    sprite[9].score = 0;
    Tick();
    EXPECT_EQ(global_objects[34], 1);
    EXPECT_EQ(Count_Said(message_id::MSG_TRENCHWAR), 1);
    EXPECT_FALSE(points[11].active);
}

// ---- The beach ----------------------------------------------------------------------------

TEST_F(IndoorTest, BeachSecondAntennaEndsMissionTwoWithoutARemark) {
    Player();
    // The beach, scene 3, during mission 2. Setup gives antenna 177 a score of 35 and lights
    // points 15 and 16. The first antenna to fall, 178, sets global_objects[18] and says the line.
    // The second, 177, says nothing more, locks the player, finishes the mission and clears the
    // arrow.
    current_main = 2;
    main_mission[2] = mission_state::MISSION_ACCEPTED;
    for (int s : {177, 178}) sprite[s].type = object_kind::BAG;
    Enter(3);
    fade = 1.0f;
    Tick();
    EXPECT_EQ(sprite[177].score, 35);
    EXPECT_TRUE(points[15].active && points[16].active);
    sprite[178].score = 0;
    Tick();
    EXPECT_EQ(global_objects[18], 1);
    EXPECT_EQ(Count_Said(message_id::MSG_ANTENNA), 1);
    EXPECT_FALSE(points[16].active);
    EXPECT_FALSE(lock_player);
    sprite[177].score = 0;
    Tick();
    EXPECT_EQ(Count_Said(message_id::MSG_ANTENNA), 1);
    EXPECT_TRUE(lock_player);
    EXPECT_EQ(main_mission[2], mission_state::MISSION_DONE);
    EXPECT_EQ(arrow_point, -1);
}

TEST_F(IndoorTest, BeachLightsGoOutARowDownButNeverBelowRowZero) {
    Player();
    // In act 2 the lights step one row down, so anim 8 becomes 7. A light already at row 0 stays
    // there.
    current_act = 2;
    sprite[50].anim = 8;
    sprite[52].anim = 0;
    Enter(3);
    Tick();
    EXPECT_EQ(sprite[50].anim, 7);
    EXPECT_EQ(sprite[52].anim, 0);
    EXPECT_EQ(title_sequence, 2) << "setup and step 1 run in one tick";
}

// ---- Tunnels re-made every tick ------------------------------------------------------------

TEST_F(IndoorTest, BoatyardAndCliffsListTheirTunnelOnce) {
    struct tunnel_case {
        // Scene, the flag that opens its tunnel, and the tunnel sprite's index.
        int sc, flag, index;
    };
    for (const tunnel_case& t : {tunnel_case{18, 16, 28}, tunnel_case{21, 13, 14}}) {
        SCOPED_TRACE(t.sc);
        Prepare();
        // Emptying the id lists first means any entry for the tunnel found afterwards came from
        // this run.
        Clear_Id_Lists();
        Player();
        sprite[t.index].type = object_kind::BAG;
        sprite[t.index].sector = unit_type::TUNNEL;
        global_objects[t.flag] = 1;
        Enter(t.sc);
        // After 50 ticks of re-making, the tunnel appears in trigger_list exactly once and has
        // become a ladder sprite.
        for (int k = 0; k < 50; ++k) Tick();
        int listed = 0;
        for (int k = 0; k < trigger_counter; ++k) listed += trigger_list[k] == t.index;
        EXPECT_EQ(listed, 1);
        EXPECT_EQ(sprite[t.index].type, object_kind::LAD);
    }
}

// ---- The boot camp and the vaults ------------------------------------------------------------

// The arrow leads to sprite 68 (the boot camp's sergeant) until he has heard
// the course done, then to sprite 9 (the gate back to camp).
TEST_F(IndoorTest, TheBootCampsArrowLeadsToTheSergeantThenBackToCamp) {
    Player();
    current_main = mission_id::MISSION_TRAINING;
    main_mission[1] = mission_state::MISSION_ACCEPTED;
    sprite[71].grab_switch = true;
    Enter(1);
    Tick();
    EXPECT_EQ(arrow_point, 68) << "the sergeant, before his briefing";
    // Finishing the course marks mission 1 done, but the arrow stays on the sergeant.
    mission_training_is_done = true;
    Tick();
    EXPECT_EQ(main_mission[1], mission_state::MISSION_DONE);
    EXPECT_EQ(arrow_point, 68) << "the sergeant, waiting for the debrief";
    // global_objects[66] marks the debrief. It clears the training flag and sprite 71's grab
    // switch, and moves the arrow to the gate.
    global_objects[66] = 1;
    Tick();
    EXPECT_FALSE(mission_training_is_done);
    EXPECT_FALSE(sprite[71].grab_switch);
    EXPECT_EQ(arrow_point, 9) << "the gate back to camp, after the debrief";
}

TEST_F(IndoorTest, VaultsOpenWithTheKeyFlag) {
    // The vaults are scene 27. Before global_objects[35] is set, point 12 is lit, point 15 is dark
    // and sprite 128 moves. Setting the flag turns off 126, stops 128 and makes it grabbable.
    Player();
    sprite[126].type = object_kind::OBJ;
    sprite[128].type = object_kind::TRI;
    Enter(27);
    Tick();
    EXPECT_TRUE(points[12].active);
    EXPECT_FALSE(points[15].active);
    EXPECT_TRUE(sprite[128].moving);
    global_objects[35] = 1;
    Tick();
    EXPECT_TRUE(sprite[126].turn_off);
    EXPECT_FALSE(sprite[128].moving);
    EXPECT_TRUE(sprite[128].grab_switch);
}

}  // namespace
