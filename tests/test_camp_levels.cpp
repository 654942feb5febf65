// The camp's walk scenes: map points, arrows and exits by the story, the
// pub's contest, and the patrol that runs across the camp and knocks down
// whoever stands in its way. Run through the script frame on a small
// hand-made camp.
#include <gtest/gtest.h>

#include "camp/camp.h"
#include "game/game.h"
#include "hud/hud.h"
#include "player/player.h"
#include "render/render.h"
#include "scripts/camp_local.h"
#include "sound/sound.h"
#include "tests/level_script_fixture.h"
#include "tests/test_support.h"

namespace {

// Blank_Level is sized by these two counts. FAR_POINT is the last point index.
constexpr int CAMP_SPRITES = 160, CAMP_POINTS = 40;
constexpr int FAR_POINT = 39;  // a patrol target well away from everything

struct CampTest : level_fixture::Level_Script_Test {
    CampTest() : Level_Script_Test(50000) {}
    // Tests that loop over cases call Prepare again, so every case starts from a blank camp with
    // no patrol, player or buddy. The -1 values mark "none".
    void Prepare() override {
        Blank_Level(CAMP_SPRITES, CAMP_POINTS);
        // FAR_POINT sits at (3, 0). A figure sent there from near the origin moves towards larger
        // x, which the movement checks rely on.
        points[FAR_POINT].x = 3.0f;
        points[FAR_POINT].y = 0.0f;
        current_main = -1;
        cpatrol_count = 0;
        quit_active = false;
        trigger_hit = -1;
        no_of_pints = 0;
        change_guys_timer = 0;
        ply_id = p1_id = p1_buddy = -1;
        arrow_point = -1;
    }
    // The sequence, timer and start values are zeroed so the scene's set-up runs from its
    // beginning on the next script pass.
    void Enter(int sc) {
        episode = 2;
        scene = sc;
        Level = level_id::LVL_BASE;
        title_sequence = 0;
        title_timer = 0;
        start_sequence = 0;
    }
    // Unit makes an idle unit with score 100 and centres its box on (cx, cy). The knock-down cases
    // show that a score of 0 keeps the soldier standing.
    int Unit(int i, float cx, float cy) {
        object& u = sprite[i];
        u.type = object_kind::UNT;
        u.score = 100;
        u.status = unit_status::STATUS_IDLE;
        test_support::Place_Box(u, cx, cy);
        return i;
    }
    int Player(float cx = 0, float cy = 0) {
        ply_id = p1_id = Unit(1, cx, cy);
        return 1;
    }
    // A patrol figure centred at (cx, cy) running to point target.
    int Figure(int i, float cx, float cy, int target = FAR_POINT) {
        // The target point index is stored in linked_sprite. The figure is appended to
        // cpatrol_list, so the order of Figure calls is the patrol's order.
        object& f = sprite[i];
        f.type = object_kind::BUD;
        test_support::Place_Box(f, cx, cy);
        f.linked_sprite = target;
        cpatrol_list[cpatrol_count++] = i;
        return i;
    }
    void Tick(int ms = 20) {
        // The clock and the scripts are given the same step, so a Tick(0) runs a script pass
        // without moving time.
        Clock_Fake_Advance(ms);
        Run_Scripts(ms);
    }
    // Through the setup and the random wait (ticks of no length move
    // nothing): the next tick runs the patrol.
    void Until_Running() {
        Tick(0);
        Tick(0);
        // No script pass follows the jump, so figures have not moved yet when this returns.
        // Callers run one more pass to take the first step.
        Clock_Fake_Advance(40000);
    }
};

float Sprite_Centre_X(int i) { return Unit_Centre_X(sprite[i]); }

// ---- The patrol ---------------------------------------------------------------------------

TEST_F(CampTest, FigureKnocksDownWithinReach) {
    // The figure runs north-east, away from the soldier; the cheap distance
    // is half the sum of the offsets.
    struct Case {
        float dx, status_score;
        bool down;
    };
    // 0.138 is still knocked down and 0.145 is not, so the reach falls between them. The last case
    // is close enough but has a score of 0 and stays up.
    const Case cases[] = {{0.12f, 100, true}, {0.138f, 100, true}, {0.145f, 100, false}, {0.05f, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        Prepare();
        Enter(11);
        Player(0, 0);
        sprite[ply_id].score = c.status_score;
        Figure(100, c.dx, 0);
        Until_Running();
        // Run_Scripts(1) with no clock advance runs exactly one patrol step.
        Run_Scripts(1);
        EXPECT_EQ(sprite[ply_id].status == unit_status::STATUS_KNOCKED_DOWN, c.down);
        if (c.down) {
            // A knock-down holds the unit down until KNOCK_DOWN_MS past the current time.
            EXPECT_EQ(sprite[ply_id].all_timer, TimerNow() + KNOCK_DOWN_MS);
            EXPECT_TRUE(drown_sfx);
        }
        // The flag is cleared so a sound from one case cannot satisfy the next.
        drown_sfx = false;
    }
}

TEST_F(CampTest, KnockedDownSoldierIsNotKnockedDownAgainButTheBuddyIs) {
    Enter(11);
    Player(0, 0);
    sprite[ply_id].status = unit_status::STATUS_KNOCKED_DOWN;
    // A timer left at 7 after the step shows the knocked-down soldier was skipped rather than
    // knocked down again.
    sprite[ply_id].all_timer = 7;
    p1_buddy = Unit(2, 0.02f, 0);
    Figure(100, 0.04f, 0);
    Until_Running();
    Run_Scripts(1);
    EXPECT_EQ(sprite[ply_id].all_timer, 7);
    EXPECT_EQ(sprite[p1_buddy].status, unit_status::STATUS_KNOCKED_DOWN);
}

TEST_F(CampTest, FiguresStandStillWhileAMessageBoxIsOpen) {
    Enter(3);
    Figure(66, -1.0f, 0);
    Until_Running();
    quit_active = true;
    // While quit_active is set, two ticks must leave the figure exactly where it was. Once it
    // clears, one tick moves it towards FAR_POINT.
    const float x = Sprite_Centre_X(66);
    Tick();
    Tick();
    EXPECT_EQ(Sprite_Centre_X(66), x);
    quit_active = false;
    Tick();
    EXPECT_GT(Sprite_Centre_X(66), x);
}

TEST_F(CampTest, CampWithoutFiguresNeverStartsARunButKeepsItsRules) {
    Enter(3);
    current_main = 8;
    main_mission[8] = mission_state::MISSION_ACCEPTED;
    // Five 10-second ticks give the random wait every chance to end. Even so, no figure is ever
    // added, while mission 8's point and arrow still follow.
    for (int k = 0; k < 5; ++k) Tick(10000);
    EXPECT_EQ(cpatrol_count, 0);
    EXPECT_TRUE(points[26].active);
    EXPECT_EQ(arrow_point, 17);
}

TEST_F(CampTest, ActOneFirstArrivalSendsTheWholeGroupBack) {
    Enter(0);
    Player(1.0f, 1.0f);
    points[10].x = 1.0f;
    points[10].y = 1.0f;
    // All three figures head for point 10, which sits on the player at (1, 1).
    Figure(107, -0.5f, 1.0f, 10);
    Figure(108, -0.4f, 1.0f, 10);
    Figure(109, 0.5f, 1.0f, 10);
    Until_Running();
    Tick();
    ASSERT_GT(Sprite_Centre_X(107), -0.5f) << "the run started";
    // The first figure reaches the target; the one after it stands right
    // on the player and is neither moved nor tested this tick.
    test_support::Place_Box(sprite[107], 1.0f, 1.0f);
    test_support::Place_Box(sprite[108], 1.02f, 1.0f);
    Run_Scripts(1);
    EXPECT_NE(sprite[ply_id].status, unit_status::STATUS_KNOCKED_DOWN);
    // All three figures are back at their start centres, and title_sequence is back at 1 for a new
    // wait.
    EXPECT_FLOAT_EQ(Sprite_Centre_X(107), -0.5f);
    EXPECT_FLOAT_EQ(Sprite_Centre_X(108), -0.4f);
    EXPECT_FLOAT_EQ(Sprite_Centre_X(109), 0.5f);
    EXPECT_EQ(title_sequence, 1) << "a new random wait";
}

TEST_F(CampTest, ActTwoArrivalSendsOnlyThatFigureBack) {
    Enter(3);
    points[10].x = 1.0f;
    Figure(66, 0.0f, 0.0f, 10);
    Figure(67, -1.0f, 0.0f, 10);
    Until_Running();
    Tick();
    // Figure 66 is put on its target, so the next tick returns it alone to its start at x 0.
    test_support::Place_Box(sprite[66], 1.0f, 0.0f);
    const float other = Sprite_Centre_X(67);
    Tick();
    EXPECT_FLOAT_EQ(Sprite_Centre_X(66), 0.0f);
    EXPECT_GT(Sprite_Centre_X(67), other) << "the run goes on";
    // title_sequence stays at 2 here, showing that the run has not restarted.
    EXPECT_EQ(title_sequence, 2);
}

TEST_F(CampTest, ActFourArrivalJumpsBackToTheScorePoint) {
    Enter(11);
    points[10].x = 1.0f;
    points[11].x = -2.0f;
    points[11].y = 0.5f;
    const int f = Figure(100, 1.0f, 0.0f, 10);
    // In this scene, the score names the point a figure jumps back to on arrival: 11 here.
    sprite[f].score = 11;
    // These offsets are taken before the jump, to show that the box keeps its size when moved to
    // point 11 at (-2, 0.5).
    const float off_x = sprite[f].w - sprite[f].x, off_y = sprite[f].z - sprite[f].y;
    Until_Running();
    Run_Scripts(1);
    EXPECT_FLOAT_EQ(sprite[f].x, -2.0f);
    EXPECT_FLOAT_EQ(sprite[f].y, 0.5f);
    EXPECT_NEAR(sprite[f].w - sprite[f].x, off_x, 1e-5f);
    EXPECT_NEAR(sprite[f].z - sprite[f].y, off_y, 1e-5f);
    // An arrival also sets change_guys_timer to 7000 past the current time.
    EXPECT_EQ(change_guys_timer, TimerNow() + 7000);
}

// Patrol sprites outside the saved range and point indices the scene lacks
// are passed over: nothing is written past the start arrays or read past
// the points.
TEST_F(CampTest, FiguresOutsideTheTablesArePassedOver) {
    for (int sc : {0, 3, 11}) {
        SCOPED_TRACE(sc);
        Prepare();
        Enter(sc);
        Player(5, 5);
        // The stray figure has a negative target and a score of 400. The lost one targets
        // CAMP_POINTS + 200. The arriving one, in each scene's own patrol range, has score -1.
        // With the player at (5, 5), nobody should be knocked down.
        const int stray = Figure(150, 0, 0, -3);
        sprite[stray].score = 400;
        const int lost = Figure(120, 0.5f, 0, CAMP_POINTS + 200);
        const int arrives = Figure(sc == 0 ? 107 : sc == 3 ? 66 : 100, 1.0f, 0, 10);
        sprite[arrives].score = -1;
        points[10].x = 1.0f;
        Until_Running();
        Tick();
        EXPECT_FLOAT_EQ(Sprite_Centre_X(stray), 0) << "no target point: it stands";
        EXPECT_FLOAT_EQ(Sprite_Centre_X(lost), 0.5f);
        EXPECT_EQ(sprite[ply_id].status, unit_status::STATUS_IDLE);
    }
    // In the act 1 table, sprite 115 maps to slot 8 and 116 falls outside, so 8 is the last slot.
    // Sprite 65 is outside the act 2 table.
    EXPECT_EQ(Patrol_Slot(115, PATROL_FIRST_ACT1), 8);
    EXPECT_EQ(Patrol_Slot(116, PATROL_FIRST_ACT1), -1);
    EXPECT_EQ(Patrol_Slot(65, PATROL_FIRST_ACT2), -1);
}

// ---- The act 1 camp ----------------------------------------------------------------------

TEST_F(CampTest, ActOneExitsOpenByTheTrainingMission) {
    struct Case {
        int mm1, boot, beach;
    };
    // The boot exit on sprite 70 opens from state 2 of main mission 1, and the beach exit on
    // sprite 73 from state 3. Sprite 93 stays an info spot in every case.
    const Case cases[] = {{0, level_id::LVL_CLOSED, level_id::LVL_CLOSED},
                          {2, level_id::LVL_TRANS_BOOT, level_id::LVL_CLOSED},
                          {3, level_id::LVL_TRANS_BOOT, level_id::LVL_TRANS_BEACH}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mm1);
        Prepare();
        Enter(0);
        main_mission[1] = c.mm1;
        Tick();
        EXPECT_EQ(sprite[70].sector, c.boot);
        EXPECT_EQ(sprite[73].sector, c.beach);
        EXPECT_EQ(sprite[93].sector_action, obj_kind::OBJ_INFO);
    }
}

TEST_F(CampTest, ActOnePointsAndArrowFollowTheRunningMission) {
    struct Case {
        int main, flag13, flag14, point, arrow;
    };
    // Exactly one of points 7, 26 and 35 lights for the running mission, with its arrow. For
    // missions 5 to 7, the point depends on flags 13 and 14. Once the mission is done, the arrow
    // moves to 140.
    const Case cases[] = {{1, 0, 0, 7, 70},  {2, 0, 0, 26, 73}, {4, 0, 0, 35, 42}, {5, 0, 1, 35, 42},
                          {5, 1, 0, 26, 73}, {6, 1, 0, 35, 42}, {7, 0, 1, 26, 73}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.main);
        Prepare();
        Enter(0);
        global_objects[60] = 1;
        current_main = c.main;
        main_mission[c.main] = mission_state::MISSION_ACCEPTED;
        global_objects[13] = (char)c.flag13;
        global_objects[14] = (char)c.flag14;
        Tick();
        for (int p : {7, 26, 35}) EXPECT_EQ(points[p].active, p == c.point) << p;
        EXPECT_EQ(arrow_point, c.arrow);
        main_mission[c.main] = mission_state::MISSION_DONE;
        Tick();
        EXPECT_EQ(arrow_point, 140);
    }
}

TEST_F(CampTest, ActOneHeadquartersPointByFlagSixty) {
    struct Case {
        char flag;
        int main, mm1;
        bool p31, p32;
        int c1, arrow;
        bool moving123;
    };
    // Flags 0 and 2 choose between points 31 and 32. Flag 1 acts like 0 when mission 1 is running,
    // and with mission 8 it lights neither point and drops the arrow to -1. Sprite 72 is hidden
    // only under flag 1.
    const Case cases[] = {
        {0, -1, 0, true, false, point_type::GLOBAL_SIDE_PNT, 140, true},
        {2, -1, 0, false, true, point_type::MAP_HQ_PNT, 123, false},
        {1, 1, 0, true, false, point_type::GLOBAL_SIDE_PNT, 140, false},
        {1, 8, 0, false, false, point_type::MAP_HQ_PNT, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.flag);
        Prepare();
        Enter(0);
        global_objects[60] = c.flag;
        current_main = c.main;
        main_mission[1] = c.mm1;
        // moving starts as the opposite of the expected value, so the check proves the tick set
        // it.
        sprite[123].moving = !c.moving123;
        Tick();
        EXPECT_EQ(points[31].active, c.p31);
        EXPECT_EQ(points[32].active, c.p32);
        EXPECT_EQ(points[5].c1, c.c1);
        EXPECT_EQ(arrow_point, c.arrow);
        EXPECT_EQ(sprite[123].moving, c.moving123);
        EXPECT_EQ(sprite[72].alpha, c.flag == 1 ? 0.0f : 1.0f);
    }
}

TEST_F(CampTest, TenthPintEndsTheContestOnce) {
    Enter(0);
    // Nine pints leave the contest running, and sprite 93 stays an info spot.
    no_of_pints = 9;
    Tick();
    EXPECT_EQ(sprite[93].sector_action, obj_kind::OBJ_INFO);
    hud[hud_index::HUD_MESSAGE].alpha = 1;
    no_of_pints = 10;
    mouseleft = true;
    snore_sfx = false;
    // The tenth pint ends the contest on a single tick. It marks it CONTEST_OVER, removes the
    // spot's action, plays the snore, consumes the click and hides the message bubble.
    Tick();
    EXPECT_EQ(no_of_pints, CONTEST_OVER);
    EXPECT_EQ(sprite[93].sector_action, obj_kind::OBJ_NONE);
    EXPECT_TRUE(snore_sfx);
    EXPECT_FALSE(mouseleft);
    EXPECT_EQ(hud[hud_index::HUD_MESSAGE].alpha, 0.0f);
    // Over for the rest of the visit: a bubble shown later stays.
    hud[hud_index::HUD_MESSAGE].alpha = 1;
    snore_sfx = false;
    Tick();
    EXPECT_FALSE(snore_sfx);
    EXPECT_EQ(hud[hud_index::HUD_MESSAGE].alpha, 1.0f);
    // The next visit starts the count over.
    Reset_Scripts_Scene();
    EXPECT_EQ(no_of_pints, 0);
}

TEST_F(CampTest, ActOneTriggerStopsAnIdlePlayerOnly) {
    struct Case {
        int status, expect;
    };
    // Trigger 12 turns only an idle player still. A walking player keeps walking. Either way the
    // trigger is cleared to -1.
    const Case cases[] = {{unit_status::STATUS_IDLE, unit_status::STATUS_STILL},
                          {unit_status::STATUS_WALK, unit_status::STATUS_WALK}};
    for (const Case& c : cases) {
        Prepare();
        Enter(0);
        Player();
        sprite[ply_id].status = c.status;
        trigger_hit = 12;
        Tick();
        EXPECT_EQ(sprite[ply_id].status, c.expect);
        EXPECT_EQ(trigger_hit, -1);
    }
}

// ---- Acts 2 to 4 ---------------------------------------------------------------------------

TEST_F(CampTest, ActTwoPointsByMissionAndSiloRoad) {
    struct Case {
        int mission;
        char go40, go41;
        int point, arrow;
    };
    // Flags 40 and 41 move missions 9, 10 and 13 between point 26 with arrow 17 and point 30 with
    // arrow 26. Missions 8 and 12 always use 26 and 17. Once the mission is done, the arrow moves
    // to 91.
    const Case cases[] = {{8, 1, 1, 26, 17},  {9, 0, 0, 26, 17},  {9, 1, 0, 30, 26}, {10, 0, 1, 30, 26},
                          {12, 0, 0, 26, 17}, {13, 0, 1, 26, 17}, {13, 1, 0, 30, 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        Prepare();
        Enter(3);
        current_main = c.mission;
        main_mission[c.mission] = mission_state::MISSION_ACCEPTED;
        global_objects[40] = c.go40;
        global_objects[41] = c.go41;
        Tick();
        for (int p : {26, 30}) EXPECT_EQ(points[p].active, p == c.point) << p;
        EXPECT_EQ(arrow_point, c.arrow);
        main_mission[c.mission] = mission_state::MISSION_DONE;
        Tick();
        EXPECT_EQ(arrow_point, 91);
    }
}

TEST_F(CampTest, ActsTwoAndThreeWaitForTheFade) {
    for (int sc : {3, 10}) {
        Prepare();
        Enter(sc);
        // Missions 8 and 14 are both accepted, so each of scenes 3 and 10 has a mission that
        // lights point 26.
        main_mission[14] = main_mission[8] = mission_state::MISSION_ACCEPTED;
        // At half fade, the tick must change nothing. Point 26 lights only on the tick after the
        // fade reaches 1.
        fade = 0.5f;
        Tick();
        EXPECT_FALSE(points[26].active) << sc;
        fade = 1.0f;
        Tick();
        EXPECT_TRUE(points[26].active) << sc;
    }
}

TEST_F(CampTest, ActThreeSiloMissionTakesTheArrow) {
    Enter(10);
    // With silo mission 16 accepted alongside 14, the arrow goes to 49. When 14 is done and 16 is
    // cleared, points 26 and 31 both go out.
    main_mission[14] = main_mission[16] = mission_state::MISSION_ACCEPTED;
    Tick();
    EXPECT_TRUE(points[26].active);
    EXPECT_TRUE(points[31].active);
    EXPECT_EQ(arrow_point, 49);
    main_mission[14] = mission_state::MISSION_DONE;
    main_mission[16] = 0;
    Tick();
    EXPECT_FALSE(points[26].active);
    EXPECT_FALSE(points[31].active);
}

TEST_F(CampTest, ActFourArrowWhenTheMissionIsDone) {
    Enter(11);
    current_main = 16;
    main_mission[16] = mission_state::MISSION_DONE;
    Tick();
    EXPECT_EQ(arrow_point, 123);
}

}  // namespace
