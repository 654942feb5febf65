// The outdoor level scripts and the convoy, run through the script frame on
// small hand-made levels, with the speech, medal and blast calls recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "camp/camp.h"
#include "game/game.h"
#include "player/player.h"
#include "render/render.h"
#include "scripts/level_local.h"
#include "sound/sound.h"
#include "tests/grid_fixture.h"
#include "tests/level_script_fixture.h"
#include "tests/test_support.h"

namespace {

// One recorded hook call; each recorder fills the fields its own way: speech keeps speaker and
// message, medals keep slot and announce flag, blasts keep shooter, type and position, and shots
// keep target, shooter, status and bullet.
struct Call {
    int a, b;
    float x, y;
};
// Function-local statics let the plain recorder functions stored in level_calls reach the logs;
// Prepare empties them.
std::vector<Call>& Outdoor_Said() {
    static std::vector<Call> v;
    return v;
}
std::vector<Call>& Medals() {
    static std::vector<Call> v;
    return v;
}
std::vector<Call>& Blasts() {
    static std::vector<Call> v;
    return v;
}
std::vector<Call>& Outdoor_Shots() {
    static std::vector<Call> v;
    return v;
}
// Returns the message unchanged, as the hook's result.
int Record_Outdoor_Say(int index, int message) {
    Outdoor_Said().push_back({index, message, 0, 0});
    return message;
}
// The real award, with the slot and whether it announced (a medal not yet won).
bool Record_Medal(int medal) {
    // Read before Award_Medal runs, so it shows what the award found; a slot outside 0..MEDALS-1
    // is logged as not announced.
    const bool unwon = medal >= 0 && medal < MEDALS && global_medals[medal] != 1;
    Medals().push_back({medal, unwon ? 1 : 0, 0, 0});
    return Award_Medal(medal);
}
// The fourth argument is ignored; only shooter, blast type and position are kept.
void Record_Blast(float x, float y, int shooter, int, int type) { Blasts().push_back({shooter, type, x, y}); }
// Sets the shot unit's score to 0 so later script ticks see it dead; the write is skipped when
// there is no pool or the index is not a valid sprite.
int Record_Shot(int status, int shot, int shooter, int bullet, int) {
    Outdoor_Shots().push_back({shot, shooter, (float)status, (float)bullet});
    if (sprite && Valid_Sprite(shot)) sprite[shot].score = 0;
    return 0;
}
// Heading changes are dropped so units keep their placed orientation.
void No_Heading(int, float, float, bool) {}

// 400 sprites cover the highest fixed index used below (338), and 45 points cover marker 38.
constexpr int OUTDOOR_SPRITES = 400, OUTDOOR_POINTS = 45;

struct LevelScriptTest : level_fixture::Level_Script_Test {
    LevelScriptTest() : Level_Script_Test(50000) {}
    // Empties the four logs and routes the speech, medal, shell, shot and heading hooks to the
    // recorders before blanking the level.
    void Prepare() override {
        Outdoor_Said().clear();
        Medals().clear();
        Blasts().clear();
        Outdoor_Shots().clear();
        level_calls.display_message = Record_Outdoor_Say;
        level_calls.award_medal = Record_Medal;
        level_calls.shell_landed = Record_Blast;
        level_calls.man_shot = Record_Shot;
        level_calls.set_heading = No_Heading;
        Blank_Level(OUTDOOR_SPRITES, OUTDOOR_POINTS);
    }
    // Level = -1 marks the level as not yet entered, so the next tick runs its arrival set-up
    // again; the castle-roof test calls Enter twice to replay it.
    void Enter(int ep, int sc) {
        episode = ep;
        scene = sc;
        Level = -1;
        title_sequence = 0;
        title_timer = 0;
    }
    // Sprite 1 becomes a live unit with score 100 at the centre of grid cell (c, r), and both
    // player ids point at it.
    int Player(int c = 20, int r = 20) {
        object& p = sprite[1];
        p.type = object_kind::UNT;
        p.score = 100;
        test_support::Place_Box(p, grid_fixture::Centre_X(c), grid_fixture::Centre_Y(r));
        ply_id = p1_id = 1;
        return 1;
    }
    // The fake clock moves first, so timers the scripts compare against TimerNow already see this
    // step of ms.
    void Tick(int ms = 20) {
        Clock_Fake_Advance(ms);
        Run_Scripts(ms);
    }
    // Counts the message across every speaker.
    int Count_Said(int message) {
        int n = 0;
        for (const Call& c : Outdoor_Said()) n += c.b == message;
        return n;
    }
};

// ---- Targets, remarks and the end of the mission ------------------------------------

void Target(int i, int score) {
    // A score above 0 keeps the target standing; 0 or below counts as destroyed.
    sprite[i].type = object_kind::OBJ;
    sprite[i].score = score;
}

TEST_F(LevelScriptTest, VillageAlreadyWonEndsTheMissionOnItsFirstTick) {
    Player();
    main_mission[10] = mission_state::MISSION_ACCEPTED;
    // Flags 36..39 mark all four targets as already destroyed, so the first tick closes the
    // mission without starting a blast.
    for (int f = 36; f <= 39; ++f) global_objects[f] = 1;
    for (int t : {336, 337, 338, 10}) Target(t, 40);
    Enter(2, 2);
    Tick();
    for (int t : {336, 337, 338, 10}) EXPECT_EQ(sprite[t].score, 0) << t;
    for (int p = 35; p <= 38; ++p) EXPECT_FALSE(points[p].active) << p;
    EXPECT_EQ(main_mission[10], mission_state::MISSION_DONE);
    EXPECT_EQ(sprite[ply_id].status, unit_status::STATUS_ACCOMPLISHED);
    EXPECT_EQ(sprite[ply_id].all_timer, TimerNow() + 4000);
    EXPECT_TRUE(lock_player);
    EXPECT_EQ(exploding_id, -1);  // nothing blows up twice
}

TEST_F(LevelScriptTest, VillageTargetsBlowUpAndLightTheirMarkers) {
    Player();
    main_mission[10] = mission_state::MISSION_ACCEPTED;
    for (int t : {336, 337, 338, 10}) Target(t, 40);
    Enter(2, 2);
    Tick();
    // Each live target has its marker: 35..38 for 336, 337, 10, 338.
    for (int p = 35; p <= 38; ++p) EXPECT_TRUE(points[p].active) << p;
    // The targets are held in place.
    for (int t : {336, 337, 338, 10}) EXPECT_EQ(sprite[t].moving, false);
    sprite[10].score = 0;
    Tick();
    // A village target explodes with count 2 and type 1; target 10 sets flag 39 and darkens its
    // marker 37, while marker 35 stays lit and the mission stays open.
    EXPECT_EQ(exploding_id, 10);
    EXPECT_EQ(exploding_count, 2);
    EXPECT_EQ(exploding_type, 1);
    EXPECT_EQ(global_objects[39], 1);
    EXPECT_FALSE(points[37].active);
    EXPECT_TRUE(points[35].active);
    EXPECT_EQ(main_mission[10], mission_state::MISSION_ACCEPTED);
    // "Another one down." 1.6 s later, once.
    Tick(1500);
    EXPECT_EQ(Count_Said(message_id::MSG_EXPLODE), 0);
    // 1500 + 200 ms passes the 1.6 s delay; the further 2000 ms shows the remark is not repeated.
    Tick(200);
    Tick(2000);
    EXPECT_EQ(Count_Said(message_id::MSG_EXPLODE), 1);
}

TEST_F(LevelScriptTest, FarmsLastTargetArmsNoRemark) {
    Player();
    main_mission[15] = mission_state::MISSION_ACCEPTED;
    for (int t : {320, 321, 322}) Target(t, 40);
    Enter(2, 9);
    Tick();
    EXPECT_TRUE(points[4].active);
    EXPECT_TRUE(points[3].active);
    EXPECT_TRUE(points[2].active);
    struct Step {
        int target;
        bool remark;
    };
    // Markers 4, 3 and 2 are lit for the three targets; each kill explodes with count 8 and type
    // 0, and only the last, which ends the mission, gets no remark.
    for (Step s : {Step{321, true}, Step{320, true}, Step{322, false}}) {
        SCOPED_TRACE(s.target);
        Outdoor_Said().clear();
        sprite[s.target].score = 0;
        Tick();
        EXPECT_EQ(exploding_id, s.target);
        EXPECT_EQ(exploding_count, 8);
        EXPECT_EQ(exploding_type, 0);
        Tick(1700);
        EXPECT_EQ(Count_Said(message_id::MSG_EXPLODE), s.remark ? 1 : 0);
    }
    EXPECT_EQ(main_mission[15], mission_state::MISSION_DONE);
    EXPECT_EQ(sprite[ply_id].status, unit_status::STATUS_ACCOMPLISHED);
    for (int p = 2; p <= 4; ++p) EXPECT_FALSE(points[p].active);
}

TEST_F(LevelScriptTest, TargetAtExactlyZeroHealthCountsAsDestroyed) {
    struct Case {
        int score;
        bool blows;
    };
    for (Case c : {Case{0, true}, Case{-4, true}, Case{1, false}}) {
        SCOPED_TRACE(c.score);
        // Flag and exploding_id are reset so each case starts with nothing blown up.
        global_objects[50] = 0;
        exploding_id = -1;
        Target(320, c.score);
        // Takes the sprite with its flag slot (320 and global_objects[50]) plus count and type; at
        // score 0 or -4 it sets the flag and exploding_id, and at 1 it touches neither.
        EXPECT_EQ(Target_Explodes({320, 50}, 8, 0, false), c.blows);
        EXPECT_EQ(global_objects[50], c.blows ? 1 : 0);
        EXPECT_EQ(exploding_id, c.blows ? 320 : -1);
    }
}

// ---- Kill-count medals ----------------------------------------------------------------

void Kinds(int first, int count, int type, int sector, int action) {
    // Fills the half-open range [first, first + count).
    for (int i = first; i < first + count; ++i) {
        sprite[i].type = type;
        sprite[i].sector = sector;
        sprite[i].sector_action = action;
    }
}

TEST_F(LevelScriptTest, FarmMedalsAtTheirTotalsAndNeverForAnEmptyLevel) {
    struct Case {
        int cows, gates, crows;  // in the level
        int cow_kills, gate_kills, crow_kills;
        bool cow, gate, crow;  // awarded
    };
    // Case 2: 3 cows with 2 kills earns nothing, 2 gates with 2 kills and 4 crows with 4 kills
    // both earn; case 1 shows that zero animals with zero kills never earns a medal.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, false, false, false}, {3, 2, 4, 2, 2, 4, false, true, true},
        {3, 2, 4, 3, 1, 5, true, false, true},   {1, 0, 0, 1, 0, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cows << " " << c.gates << " " << c.crows);
        SetUp();
        Kinds(100, c.cows, object_kind::BAG, unit_type::COW, 0);
        Kinds(110, c.gates, object_kind::DOR, 0, door_type::DOUBLE_BACK);
        // 4 crows split into 2 of each seagull kind; both kinds count toward the crow total.
        Kinds(120, c.crows / 2, object_kind::BAG, unit_type::SEAGULL, 0);
        Kinds(130, c.crows - c.crows / 2, object_kind::BAG, unit_type::SEAGULL2, 0);
        Kinds(140, 2, object_kind::DOR, 0, door_type::DOUBLE);  // not gates
        Kinds(145, 2, object_kind::UNT, unit_type::COW, 0);     // not cows
        cow_kill_count = c.cow_kills;
        gate_kill_count = c.gate_kills;
        crow_kill_count = c.crow_kills;
        Enter(2, 9);
        Tick();
        Tick();
        EXPECT_EQ(total_cow_count, c.cows);
        EXPECT_EQ(total_gate_count, c.gates);
        EXPECT_EQ(total_crow_count, c.crows);
        EXPECT_EQ(global_medals[32], c.cow ? 1 : 0);
        EXPECT_EQ(global_medals[33], c.gate ? 1 : 0);
        EXPECT_EQ(global_medals[34], c.crow ? 1 : 0);
        // Adds up the announce flags, so a medal logged again after it was won does not count
        // twice.
        int announced = 0;
        for (const Call& m : Medals()) {
            announced += m.b;
            EXPECT_TRUE((m.a == 32 && c.cow) || (m.a == 33 && c.gate) || (m.a == 34 && c.crow)) << m.a;
        }
        EXPECT_EQ(announced, (int)c.cow + (int)c.gate + (int)c.crow) << "each medal announced once";
        TearDown();
    }
}

TEST_F(LevelScriptTest, VillageCrowsEarnTheVillageCrowMedalOnly) {
    Kinds(200, 3, object_kind::BAG, unit_type::SEAGULL, 0);
    Kinds(210, 2, object_kind::DOR, 0, door_type::TYPE_SINGLE_DOOR);
    Kinds(212, 1, object_kind::DOR, 0, door_type::DOUBLE);
    Kinds(213, 1, object_kind::DOR, 0, door_type::DOUBLE_BACK);
    Kinds(214, 1, object_kind::DOR, 0, door_type::CHEST);
    village_crow_kill_count = 2;
    doors_kill_count = 4;
    Enter(2, 2);
    Tick();
    // Doors counted: 2 single + 1 double + 1 double-back = 4; the chest is left out. The 3
    // seagulls make the crow total.
    EXPECT_EQ(total_doors_count, 4);
    EXPECT_EQ(total_village_crow_count, 3);
    EXPECT_EQ(global_medals[20], 0);
    EXPECT_EQ(global_medals[22], 0);  // the casino's medal is never the doors'
    // Kills now match the 3 crows, so medal 20 is awarded within the next two ticks and announced
    // only once.
    village_crow_kill_count = 3;
    Tick();
    Tick();
    EXPECT_EQ(global_medals[20], 1);
    EXPECT_EQ(global_medals[22], 0);
    int announced = 0;
    for (const Call& m : Medals()) {
        EXPECT_EQ(m.a, 20);
        announced += m.b;
    }
    EXPECT_EQ(announced, 1);
}

// ---- Level set-ups by the story state --------------------------------------------------

TEST_F(LevelScriptTest, HighwayMarksTheNextSiloOfTheRun) {
    struct Case {
        int flags;  // silo flags 53.. set
        int point;
    };
    // The flag count picks the next silo marker: 0→2, 1→4, 2→5, 3→7, 4→10, and 5 lights none.
    for (Case c : {Case{0, 2}, Case{1, 4}, Case{2, 5}, Case{3, 7}, Case{4, 10}, Case{5, -1}}) {
        SCOPED_TRACE(c.flags);
        SetUp();
        main_mission[16] = mission_state::MISSION_ACCEPTED;
        for (int k = 0; k < c.flags; ++k) global_objects[53 + k] = 1;
        // All five markers start lit, so the check shows the script darkening every other one.
        for (int p : {2, 4, 5, 7, 10}) points[p].active = true;
        Enter(2, 1);
        Tick();
        for (int p : {2, 4, 5, 7, 10}) EXPECT_EQ(points[p].active, p == c.point) << p;
        // Guard k keeps moving only while k >= flags, and block k is hidden once k < flags; e.g.
        // with 2 flags guards 236 and 238 move and blocks 233 and 235 are hidden.
        const int guard[] = {0, 234, 236, 238}, block[] = {233, 235, 237, 239};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(sprite[guard[k]].moving, k >= c.flags) << guard[k];
            EXPECT_EQ(sprite[block[k]].mouseover, k < c.flags) << block[k];
        }
        EXPECT_EQ(sprite[181].mouseover, c.flags == 1);
        EXPECT_FALSE(sprite[145].mouseover);
        TearDown();
    }
}

TEST_F(LevelScriptTest, HighwayWithoutTheSiloRunHidesTheSiloDoorAndOpensTunnels) {
    // Flag 48 without mission 16: the silo door 145 is hidden, only tunnel 241 becomes a ladder,
    // and it is listed once as a trigger.
    global_objects[48] = 1;
    Enter(2, 1);
    Tick();
    EXPECT_TRUE(sprite[145].mouseover);
    EXPECT_EQ(sprite[241].type, object_kind::LAD);
    EXPECT_NE(sprite[302].type, object_kind::LAD);
    EXPECT_EQ(trigger_counter, 1);
    EXPECT_EQ(stop_airplane_sfx, 1);
    Tick();  // setup only once
    EXPECT_EQ(trigger_counter, 1);
}

TEST_F(LevelScriptTest, RoadwayArrowFollowsTheLastRunningMission) {
    struct Case {
        int mission;
        int arrow, point;
    };
    // Missions 8 and 11 point the arrow at 32 with marker 5, missions 14 and 15 point it at 26
    // with marker 2, and mission 9 leaves the arrow at -1.
    for (Case c : {Case{8, 32, 5}, Case{11, 32, 5}, Case{14, 26, 2}, Case{15, 26, 2}, Case{9, -1, -1}}) {
        SCOPED_TRACE(c.mission);
        SetUp();
        main_mission[c.mission] = mission_state::MISSION_ACCEPTED;
        Enter(2, 4);
        Tick();
        EXPECT_EQ(arrow_point, c.arrow);
        EXPECT_EQ(points[5].active, c.point == 5);
        EXPECT_EQ(points[2].active, c.point == 2);
        TearDown();
    }
    SetUp();
    // With both 10 and 14 running in act 3, both markers light and unit 26 is held still.
    main_mission[10] = main_mission[14] = mission_state::MISSION_ACCEPTED;
    current_act = 3;
    Enter(2, 4);
    Tick();
    EXPECT_EQ(arrow_point, 26);  // the later rule wins
    EXPECT_TRUE(points[5].active && points[2].active);
    EXPECT_FALSE(sprite[26].moving);
}

TEST_F(LevelScriptTest, FortressGateByDayAndNight) {
    struct Case {
        bool night;
        int m12;
        bool hidden, solid, moving;
    };
    // At night without the rescue running the gate is left as the level has it.
    for (Case c : {Case{false, 2, false, true, true}, Case{false, 0, false, true, true},
                   Case{true, 2, true, false, false}, Case{true, 0, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.night << " " << c.m12);
        SetUp();
        main_mission[12] = c.m12;
        sprite[7].type = object_kind::DOR;
        test_support::Place_Box(sprite[7], grid_fixture::Centre_X(40), grid_fixture::Centre_Y(40));
        // The case's night value is written into daytime; the night cases clear the gate cell and
        // stop unit 0.
        daytime = c.night;
        Enter(2, 8);
        Tick();
        EXPECT_EQ(sprite[7].mouseover, c.hidden);
        EXPECT_EQ(map_col[grid_fixture::Cell(40, 40)] != cell_code::CELL_FREE, c.solid);
        EXPECT_EQ(sprite[0].moving, c.moving);
        // Marker 2 is lit only when mission 12 has state 2.
        EXPECT_EQ(points[2].active, c.m12 == 2);
        TearDown();
    }
}

TEST_F(LevelScriptTest, FortressEndsTheBlackMoleOnArrival) {
    Player();
    main_mission[11] = mission_state::MISSION_ACCEPTED;
    Enter(2, 8);
    // Two ticks are given; by then mission 11 is done and SUCCESS has been said exactly once.
    Tick();
    Tick();
    EXPECT_EQ(main_mission[11], mission_state::MISSION_DONE);
    EXPECT_EQ(Count_Said(message_id::SUCCESS), 1);
    EXPECT_EQ(sprite[ply_id].status, unit_status::STATUS_ACCOMPLISHED);
}

TEST_F(LevelScriptTest, TownCriesForHelpEveryFourSecondsOnlyWithTheFlag) {
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        SetUp();
        Player();
        main_mission[12] = mission_state::MISSION_ACCEPTED;
        global_objects[33] = flag;
        Enter(2, 13);
        // 600 ticks of 20 ms make 12 s, room for one cry every 4 s: 3 from unit 74 with flag 33,
        // none without it.
        for (int t = 0; t < 600; ++t) Tick(20);  // 12 s
        int cries = 0;
        for (const Call& c : Outdoor_Said()) cries += c.a == 74 && c.b == message_id::MSG_HELPME;
        EXPECT_EQ(cries, flag ? 3 : 0);
        EXPECT_EQ(sprite[74].alpha, flag ? 1.0f : 0.0f);
        EXPECT_EQ(points[20].active, flag);
        EXPECT_EQ(points[18].active, !flag);
        TearDown();
    }
}

TEST_F(LevelScriptTest, TownMarksUndeliveredHousesWhileTheCrateIsCarried) {
    main_mission[8] = mission_state::MISSION_ACCEPTED;
    has_crate_equipped = true;
    // With time_objective 1 and 3 set and the crate carried, markers 8 and 9 light while 7, 10 and
    // 12 stay dark.
    time_objective[1] = 1;
    time_objective[3] = 1;
    Enter(2, 13);
    Tick();
    EXPECT_TRUE(points[9].active);
    EXPECT_FALSE(points[7].active);
    EXPECT_TRUE(points[8].active);
    EXPECT_FALSE(points[10].active);
    EXPECT_FALSE(points[12].active);
    // Without the crate, re-entering lights marker 12 and darkens 9.
    has_crate_equipped = false;
    Enter(2, 13);
    Tick();
    EXPECT_TRUE(points[12].active);
    EXPECT_FALSE(points[9].active);
}

TEST_F(LevelScriptTest, TownRailcarLeadsOnOnlyWhileTheTrainMissionRuns) {
    struct Case {
        int m13;
        int action;
        float alpha;
    };
    // State 2 sets the railcar action and lights marker 22; state 1 clears the action; states 0
    // and 3 leave action 77 and hide units 75, 123 and 124.
    for (Case c : {Case{2, obj_kind::OBJ_RAILCAR, 1}, Case{1, obj_kind::OBJ_NONE, 1}, Case{0, 77, 0}, Case{3, 77, 0}}) {
        SCOPED_TRACE(c.m13);
        SetUp();
        main_mission[13] = c.m13;
        sprite[75].sector_action = 77;
        Enter(2, 13);
        Tick();
        EXPECT_EQ(sprite[75].sector_action, c.action);
        for (int s : {75, 123, 124}) EXPECT_EQ(sprite[s].alpha, c.alpha) << s;
        EXPECT_EQ(points[22].active, c.m13 == 2);
        TearDown();
    }
}

TEST_F(LevelScriptTest, CastleRoofWorriesOnceAndPatrolsItsGuards) {
    Player();
    points[3].x = grid_fixture::Centre_X(60);
    points[3].y = grid_fixture::Centre_Y(60);
    points[4].x = grid_fixture::Centre_X(80);
    points[4].y = grid_fixture::Centre_Y(60);
    object& g = sprite[75];
    g.type = object_kind::UNT;
    g.score = 50;
    test_support::Place_Box(g, points[3].x, points[3].y);
    Enter(2, 14);
    Tick();
    EXPECT_EQ(Count_Said(message_id::MSG_BUDDYGONE), 1);
    // global_objective[0] records the remark, so the next visit stays silent until the test clears
    // it.
    EXPECT_EQ(global_objective[0], 1);
    EXPECT_TRUE(points[8].active);
    EXPECT_EQ(patroling1, 3);
    // Guard 75, standing on point 3, is sent toward point 4, and patroling1 records 3.
    EXPECT_EQ(g.end_x, points[4].x);
    Enter(2, 14);  // a second visit says nothing
    Tick();
    EXPECT_EQ(Count_Said(message_id::MSG_BUDDYGONE), 1);
    global_objective[0] = 0;
    Enter(2, 14);
    Tick();
    EXPECT_EQ(Count_Said(message_id::MSG_BUDDYGONE), 2);
}

TEST_F(LevelScriptTest, PatrolGuardStandsStillWhenAlarmedOrDead) {
    points[3].x = grid_fixture::Centre_X(60);
    points[3].y = grid_fixture::Centre_Y(60);
    points[4].x = grid_fixture::Centre_X(80);
    points[4].y = grid_fixture::Centre_Y(60);
    struct Case {
        int score;
        bool spotted, sent;
    };
    for (Case c : {Case{50, false, true}, Case{50, true, false}, Case{0, false, false}}) {
        object& g = sprite[75];
        g = object{};
        g.type = object_kind::UNT;
        g.score = c.score;
        g.spotted = c.spotted;
        test_support::Place_Box(g, points[3].x, points[3].y);
        patroling1 = 0;
        // Only a living, unspotted guard standing on point 3 is sent; the alarmed and dead cases
        // leave the state at 0.
        Patrol_Guard(75, 3, 4, patroling1);
        EXPECT_EQ(patroling1, c.sent ? 3 : 0);
        // Sent away from 3, the guard is not ordered again from there.
        g.end_x = 0;
        // A second call leaves end_x at the 0 written above in every case.
        Patrol_Guard(75, 3, 4, patroling1);
        EXPECT_EQ(g.end_x, 0);
    }
}

// ---- Convoy -------------------------------------------------------------------------------

struct ConvoyTest : LevelScriptTest {
    // Sets the convoy level directly instead of calling Enter, then builds the van, its
    // destination point 12 at (3, 4), and the four ambush units.
    void SetUp() override {
        LevelScriptTest::SetUp();
        episode = 3;
        scene = 4;
        Level = level_id::LVL_CONVOY;
        object& v = sprite[50];
        v.type = object_kind::UNT;
        v.sector = unit_type::UNIT_VEHICLE;
        v.score = 75;
        // Place_Box centres the van at (1.2, 2.1); the corner and size set next agree with it: 1.0
        // + 0.4/2 and 2.0 + 0.2/2.
        test_support::Place_Box(v, 1.2f, 2.1f);
        v.x = 1.0f;
        v.y = 2.0f;
        v.width = 0.4f;
        v.height = 0.2f;
        a_vehicle = 50;
        a_patrol_pnt = 12;
        points[12].x = 3.0f;
        points[12].y = 4.0f;
        for (int u : {107, 106, 105, 79}) {
            sprite[u].type = object_kind::UNT;
            sprite[u].score = 30;
        }
        // -1 means no switch has been hit.
        trigger_hit = -1;
        Player();
    }
};

TEST_F(ConvoyTest, VanSetsOffAfterFiveSecondsAndArrives) {
    Tick();
    // The first tick orders the van to point 12 and moves marker 8 onto the van's centre.
    EXPECT_EQ(sprite[50].end_x, 3.0f);
    EXPECT_EQ(sprite[50].mov_y, 4.0f);
    EXPECT_FLOAT_EQ(points[8].x, 1.2f);
    EXPECT_FLOAT_EQ(points[8].y, 2.1f);
    trigger_hit = 131;  // a switch during the wait stays pending
    Tick(4900);
    EXPECT_EQ(trigger_hit, 131);
    EXPECT_EQ(Count_Said(message_id::MSG_VANMAN), 0);
    // 4900 + 200 ms crosses the 5 s wait; the van speaks, the pending switch is consumed, and the
    // van is switched off and hidden.
    Tick(200);
    EXPECT_EQ(Count_Said(message_id::MSG_VANMAN), 1);
    EXPECT_EQ(Outdoor_Said().back().a, 50);
    EXPECT_EQ(trigger_hit, -1);
    EXPECT_EQ(success_condition, 1);
    EXPECT_EQ(a_vehicle, -1);
    EXPECT_TRUE(sprite[50].turn_off && sprite[50].mouseover);
    EXPECT_TRUE(Outdoor_Shots().empty());
    // After the arrival another switch still springs the ambush, completes nothing.
    success_condition = 0;
    trigger_hit = 90;
    Tick();
    EXPECT_EQ(success_condition, 0);
    // The ambush shoots the player from 107, 106, 105 and 79 in that order, with fire status and
    // killing bullets.
    ASSERT_EQ(Outdoor_Shots().size(), 4u);
    const int order[] = {107, 106, 105, 79};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Outdoor_Shots()[k].a, order[k]);
        EXPECT_EQ(Outdoor_Shots()[k].b, ply_id);
        EXPECT_EQ((int)Outdoor_Shots()[k].x, unit_status::STATUS_FIRE);
        EXPECT_EQ((int)Outdoor_Shots()[k].y, bullet_kind::BULLET_KILL);
    }
    EXPECT_TRUE(Blasts().empty());
    EXPECT_EQ(fail_condition, 0);
}

TEST_F(ConvoyTest, VanDestroyedBeforeLeavingBurnsInFiveBlastsAndFails) {
    // Three seeds show that the blast layout rules hold whatever random offsets Game_Srand leads
    // to.
    for (unsigned seed : {1u, 7u, 99u}) {
        SCOPED_TRACE(seed);
        SetUp();
        Game_Srand(seed);
        Tick();
        sprite[50].score = 0;
        std::vector<int> times;
        // The wreck burns once the departure wait has run out.
        for (int t = 0; t < 500; ++t) {
            size_t before = Blasts().size();
            Tick(20);
            if (Blasts().size() > before) times.push_back(TimerNow());
        }
        ASSERT_EQ(Blasts().size(), 5u);
        EXPECT_FLOAT_EQ(Blasts()[0].x, 1.2f);  // the first at the van's centre
        EXPECT_FLOAT_EQ(Blasts()[0].y, 2.1f);
        for (size_t k = 1; k < 5; ++k) {
            // The rest about its corner, shifted alike on both axes.
            EXPECT_NEAR(Blasts()[k].x - 1.0f, Blasts()[k].y - 2.0f, 1e-5);
            EXPECT_LE(Blasts()[k].x - 1.0f, 0.4f + 1e-5);
        }
        for (const Call& b : Blasts()) {
            EXPECT_EQ(b.a, -1);  // no shooter of their own
            EXPECT_EQ(b.b, blast_kind::BLAST_STANDARD);
            EXPECT_TRUE(std::isfinite(b.x) && std::isfinite(b.y));
        }
        // From the second blast on, consecutive blasts are at least 500 ms apart.
        for (size_t k = 2; k < times.size(); ++k) EXPECT_GE(times[k] - times[k - 1], 500);
        EXPECT_EQ(fail_condition, 1);
        // The failure sets fail_condition and title_sequence 105, and the van never speaks.
        EXPECT_EQ(title_sequence, 105);
        EXPECT_EQ(success_condition, 0);
        EXPECT_EQ(Count_Said(message_id::MSG_VANMAN), 0);
        TearDown();
    }
}

TEST_F(ConvoyTest, NoPlayerKillsNobodyButTheDestinationStillCounts) {
    Tick();
    Tick(5100);
    // With no player the ambush fires no shots but still consumes switch 90; switch 131 afterward
    // still completes.
    ply_id = -1;
    trigger_hit = 90;
    Tick();
    EXPECT_TRUE(Outdoor_Shots().empty());
    EXPECT_EQ(trigger_hit, -1);
    trigger_hit = 131;
    Tick();
    EXPECT_EQ(success_condition, 1);
}

TEST_F(ConvoyTest, DeadPlayerHearsNothingAndNoDestinationLeavesTheVanWhereItIs) {
    // With no patrol point the van gets no order (end_x stays 0); the dead player hears no speech
    // and title_sequence becomes 2.
    a_patrol_pnt = -1;
    sprite[1].score = 0;
    Tick();
    EXPECT_EQ(sprite[50].end_x, 0.0f);
    Tick(5100);
    EXPECT_EQ(title_sequence, 2);
    EXPECT_EQ(Count_Said(message_id::MSG_VANMAN), 0);
    trigger_hit = 131;
    Tick();
    EXPECT_EQ(success_condition, 1);
}

}  // namespace
