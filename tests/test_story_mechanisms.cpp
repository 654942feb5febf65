// Mechanisms the level scripts share (enemy counter, enemy wipe, proximity
// ambush, thuds), the camp's way back as exits and deaths take it, the
// cellar's and the beach's medal totals, and the story of a new game.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "game/game.h"
#include "game/scene_load.h"
#include "player/control_local.h"
#include "player/player.h"
#include "scene/scene_local.h"
#include "scripts/level_local.h"
#include "sound/sound.h"
#include "tests/grid_fixture.h"
#include "tests/level_script_fixture.h"
#include "tests/test_support.h"

namespace {

struct Story_Line {
    int who, message;
};
// Function-local static, so the recorders below, which are plain function pointers that can't
// capture, can reach the same list; Prepare empties it before each test and the ambush cases empty
// it again per case.
std::vector<Story_Line>& Story_Lines() {
    static std::vector<Story_Line> v;
    return v;
}
// One recorded spawn_a_guy call, kept in call order. The call passes buddy third and kind last,
// but the struct stores kind before buddy, so the brace list in Record_Story_Spawn reorders them.
struct Story_Spawn {
    int count, point, kind;
    bool buddy;
};
std::vector<Story_Spawn>& Story_Spawns() {
    static std::vector<Story_Spawn> v;
    return v;
}
// Counts camera_shake calls; the thud tests compare it with the thuds they counted themselves, one
// shake per thud.
int Story_Shakes = 0;

// Stands in for level_calls.display_message. It logs the speaker and message and returns the
// message id unchanged.
int Record_Story_Say(int who, int message) {
    Story_Lines().push_back({who, message});
    return message;
}
// Stands in for spawn_a_guy. It always reports success, so the level code goes on as if the units
// were placed.
bool Record_Story_Spawn(int count, int point, bool buddy, int kind) {
    Story_Spawns().push_back({count, point, kind, buddy});
    return true;
}
// Every shake in these tests is expected to be of type 2; any other type fails the running test,
// though the call is still counted.
int Record_Story_Shake(int type) {
    EXPECT_EQ(type, 2);
    ++Story_Shakes;
    return 0;
}

struct StoryMechanisms : level_fixture::Level_Script_Test {
    StoryMechanisms() : Level_Script_Test(40000) {}
    // Empties the sprite and point tables, the three recorders and every trigger, medal and object
    // flag. It then routes the message, spawn and shake calls to the recorders, so no test here
    // shows a real message, spawns a real unit or shakes the camera.
    void Prepare() override {
        no_sprites = 0;
        no_points = 0;
        Story_Lines().clear();
        Story_Spawns().clear();
        Story_Shakes = 0;
        level_calls.display_message = Record_Story_Say;
        level_calls.spawn_a_guy = Record_Story_Spawn;
        level_calls.camera_shake = Record_Story_Shake;
        for (int& t : global_triggers) t = 0;
        for (int& m : global_medals) m = 0;
        for (char& g : global_objects) g = 0;
    }
    // Appends a point at (x, y) with every other field zeroed and returns its index. After
    // no_points = 0, the first call returns 0 and the next returns 1.
    static int Point(float x, float y) {
        points[no_points] = a_point{};
        points[no_points].x = x;
        points[no_points].y = y;
        return no_points++;
    }
    // Places a gunner at column c, row r with the final argument 1, which every test here uses for
    // the player, and returns its sprite index.
    static int Player_At(int c, int r) { return grid_fixture::Place_Unit(c, r, unit_type::GUNNER, 1); }
};

// ---- Enemy counter ------------------------------------------------------------------------

TEST_F(StoryMechanisms, EnemyCounterSitsBesideTheRadarAndHoldsOnlyTheEnemyCountWhileFalling) {
    // The counter's expected place below follows from this radar position: 0.5 + 0.12 = 0.62
    // across and -0.4 + 0.06 = -0.34 up.
    hud[hud_index::HUD_RADAR].x = 0.5f;
    hud[hud_index::HUD_RADAR].y = -0.4f;
    struct Case {
        int count;
        bool held, falling;
        const char* text;  // shown afterwards
    };
    // The text stays "old" only when held and falling are both set. Held alone (12) and falling
    // alone (4) still write the count. Zero and -1 are written as they are.
    const Case cases[] = {
        {7, false, false, "7"},  {0, false, false, "0"},  {12, true, false, "12"},
        {3, true, true, "old"},  {4, false, true, "4"},   {-1, false, false, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // A fresh slot whose word is "old", so a word still reading "old" afterwards proves
        // Enemy_Counter left the text alone.
        font& slot = counter[ENEMY_COUNTER_SLOT];
        slot = font{};
        std::strcpy(slot.word, "old");
        falling_in_hole = c.falling;
        Enemy_Counter(c.count, c.held);
        EXPECT_STREQ(slot.word, c.text);
        // The place and look are set even while the text is held.
        EXPECT_FLOAT_EQ(slot.x, 0.62f);
        EXPECT_FLOAT_EQ(slot.y, -0.34f);
        EXPECT_FLOAT_EQ(slot.width, 0.01f);
        EXPECT_FLOAT_EQ(slot.height, 0.03f);
        EXPECT_FLOAT_EQ(slot.alpha, 1.0f);
    }
    // Restores the flag so later tests don't start with the player falling.
    falling_in_hole = false;
}

// ---- Enemy wipe ---------------------------------------------------------------------------

TEST_F(StoryMechanisms, EnemyWipeRemovesEveryUnitNotOfThePlayersSide) {
    player_type = 0;
    const int player = Player_At(10, 10);
    const int buddy = grid_fixture::Place_Unit(12, 10, unit_type::GUNNER, 2);
    const int enemy = grid_fixture::Place_Unit(20, 20);
    const int other = grid_fixture::Place_Unit(30, 20, unit_type::CHIEF);
    sprite[other].linked_sprite = 4;  // any side but the player's
    // A BAG sprite with score 5 is not a unit, so the wipe must leave its score and its on state
    // as they are.
    const int crate = no_sprites++;
    sprite[crate] = object{};
    sprite[crate].type = object_kind::BAG;
    sprite[crate].score = 5;
    // Nonzero before the wipe, so the expected 0 afterwards shows the wipe reset it.
    enemy_count = 9;
    const int enemy_cell = grid_fixture::Cell(20, 20);
    // Checked first, so the zero after the wipe proves the wipe cleared the footprint rather than
    // that there never was one.
    ASSERT_NE(map_col[enemy_cell], 0) << "the enemy stands on its cell";

    Enemy_Wipe();

    for (int u : {enemy, other}) {
        SCOPED_TRACE(u);
        EXPECT_EQ(sprite[u].status, unit_status::STATUS_REMOVED);
        EXPECT_EQ(sprite[u].score, 0);
        EXPECT_TRUE(sprite[u].turn_off);
    }
    EXPECT_EQ(map_col[enemy_cell], 0) << "its footprint is gone";
    for (int u : {player, buddy}) {
        SCOPED_TRACE(u);
        EXPECT_EQ(sprite[u].status, unit_status::STATUS_IDLE);
        EXPECT_EQ(sprite[u].score, 60);
        EXPECT_FALSE(sprite[u].turn_off);
    }
    EXPECT_EQ(sprite[crate].score, 5);
    EXPECT_FALSE(sprite[crate].turn_off);
    EXPECT_EQ(enemy_count, 0);
}

// ---- Proximity ambush ---------------------------------------------------------------------

TEST_F(StoryMechanisms, AmbushFiresWithinHalfAUnitOnce) {
    const int player = Player_At(40, 40);
    const float px = grid_fixture::Centre_Of_X(sprite[player]), py = grid_fixture::Centre_Of_Y(sprite[player]);
    struct Case {
        float dx, dy;
        bool fires;
    };
    // The rule is Euclidean distance from the player's centre, with the limit included. 0.5 on one
    // axis fires and 0.51 does not. (0.3, 0.3) is about 0.42 away and fires. (0.36, 0.36) is about
    // 0.51 away and does not.
    const Case cases[] = {{0.5f, 0, true}, {0, -0.5f, true}, {0.3f, 0.3f, true},
                          {0.51f, 0, false}, {0.36f, 0.36f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        no_points = 0;
        // Point 0 is the spawn point named by the first spawn entry, so the ambush point itself is
        // index 1.
        Point(0, 0);
        const int p = Point(px + c.dx, py + c.dy);
        // Each case starts unfired: trigger slot 5, both recorders and the sound flag are reset.
        global_triggers[5] = 0;
        Story_Lines().clear();
        Story_Spawns().clear();
        stolen_sfx = false;
        // An ambush at point p guarded by trigger slot 5, with two spawn entries given as count,
        // point, kind: four gunners at point 0, then two of kind 2 at point 1.
        const level_ambush a{p, 5, {{4, 0, unit_type::GUNNER}, {2, 1, 2}}, 2};
        Proximity_Ambush(a);
        EXPECT_EQ(global_triggers[5], c.fires ? 1 : 0);
        // The stolen sound flag is raised exactly when the ambush fires.
        EXPECT_EQ(stolen_sfx, c.fires);
        ASSERT_EQ(Story_Spawns().size(), c.fires ? 2u : 0u);
        ASSERT_EQ(Story_Lines().size(), c.fires ? 1u : 0u);
        if (!c.fires) continue;
        EXPECT_EQ(Story_Lines()[0].who, player);
        EXPECT_EQ(Story_Lines()[0].message, message_id::MSG_AMBUSH);
        // The spawns run in the order given, never as buddies.
        EXPECT_EQ(Story_Spawns()[0].count, 4);
        EXPECT_EQ(Story_Spawns()[0].point, 0);
        EXPECT_EQ(Story_Spawns()[0].kind, unit_type::GUNNER);
        EXPECT_EQ(Story_Spawns()[1].count, 2);
        EXPECT_EQ(Story_Spawns()[1].point, 1);
        EXPECT_EQ(Story_Spawns()[1].kind, 2);
        for (const Story_Spawn& s : Story_Spawns()) EXPECT_FALSE(s.buddy);
        // Standing there on later ticks fires nothing more.
        Proximity_Ambush(a);
        EXPECT_EQ(Story_Spawns().size(), 2u);
        EXPECT_EQ(Story_Lines().size(), 1u);
    }
}

TEST_F(StoryMechanisms, AmbushFiresOnceAcrossSceneLoadsAndWaitsForAPlayer) {
    Point(0, 0);
    const int p = Point(grid_fixture::Centre_X(40), grid_fixture::Centre_Y(40));
    const level_ambush a{p, 11, {{1, p, unit_type::GUNNER}}, 1};
    // No player sprite exists yet, so there is nobody in range and the slot must stay 0.
    Proximity_Ambush(a);  // nobody to ambush yet
    EXPECT_EQ(global_triggers[11], 0);
    EXPECT_TRUE(Story_Spawns().empty());

    Player_At(40, 40);
    Proximity_Ambush(a);
    EXPECT_EQ(global_triggers[11], 1);
    EXPECT_EQ(Story_Spawns().size(), 1u);

    // The next visit of the level: the per-scene state starts over, the
    // ambush's slot does not.
    Reset_Each_Subsystem_Scene();
    // Trigger 11 survived the reset as 1, so the ambush stays spent and spawns nothing more.
    Proximity_Ambush(a);
    EXPECT_EQ(global_triggers[11], 1);
    EXPECT_EQ(Story_Spawns().size(), 1u);

    // Slots and points outside their tables are passed over.
    for (const level_ambush& bad : {level_ambush{p, -1, {{1, p, 1}}, 1}, level_ambush{p, GLOBAL_TRIGGERS, {{1, p, 1}}, 1},
                                    level_ambush{no_points, 0, {{1, p, 1}}, 1}, level_ambush{-2, 0, {{1, p, 1}}, 1}})
        Proximity_Ambush(bad);
    EXPECT_EQ(Story_Spawns().size(), 1u);
    // Slot 0 is named by both bad-point entries, so it staying 0 shows they were skipped, not
    // fired.
    EXPECT_EQ(global_triggers[0], 0);
}

// ---- Thuds --------------------------------------------------------------------------------

TEST_F(StoryMechanisms, ThudsShakeAndClankAtRandomIntervalsBelowN) {
    // Three seeds, so the interval bounds are checked against different random draws.
    for (unsigned seed : {1u, 7u, 12345u}) {
        SCOPED_TRACE(seed);
        Game_Srand(seed);
        thud_timer = 0;  // kept from an earlier visit: the first thud comes at once
        Story_Shakes = 0;
        clank_sfx = false;
        int thuds = 0;
        for (int tick = 0; tick < 1000; ++tick) {
            // A thud is expected only when the deadline before the call is already behind the
            // clock. It then sets a new deadline in [now, now + 300). Otherwise the deadline must
            // stay exactly as it was.
            const int before = thud_timer;
            clank_sfx = false;
            Thuds(300);
            const int now = TimerNow();
            if (now > before) {
                ++thuds;
                EXPECT_TRUE(clank_sfx);
                EXPECT_GE(thud_timer, now);
                EXPECT_LT(thud_timer, now + 300);
            } else {
                EXPECT_FALSE(clank_sfx);
                EXPECT_EQ(thud_timer, before);
            }
            Clock_Fake_Advance(20);
        }
        EXPECT_EQ(Story_Shakes, thuds);
        // 20 s of ticks, a thud at most 320 ms after the one before.
        EXPECT_GE(thuds, 60);
        // At most one thud per tick, since each tick calls Thuds once: 1000 ticks give at most
        // 1000.
        EXPECT_LE(thuds, 1000);
    }
}

TEST_F(StoryMechanisms, ThudsSurviveASceneLoadAndTakeAZeroInterval) {
    // A deadline 5 s ahead, set before the scene reset, so keeping it across the reset can be
    // checked.
    thud_timer = TimerNow() + 5000;
    Reset_Each_Subsystem_Scene();
    EXPECT_EQ(thud_timer, TimerNow() + 5000) << "a scene load keeps the deadline";
    Thuds(1000);
    EXPECT_EQ(Story_Shakes, 0);
    // 5001 ms puts the clock 1 ms past the deadline. With interval 0 the new deadline can only be
    // now, so thud_timer equals TimerNow.
    Clock_Fake_Advance(5001);
    Thuds(0);  // no interval: no division by it
    EXPECT_EQ(Story_Shakes, 1);
    EXPECT_EQ(thud_timer, TimerNow());
}

// ---- The camp's way back -----------------------------------------------------------------

TEST_F(StoryMechanisms, ExitsToCampAndTheReturnAfterDeathShareTheOverrides) {
    // Act and flags 32 and 88 choose both destinations. In act 2, flag 32 set sends the base exit
    // to 2/3 while a death returns to 1/25. With the flag clear, both go to 1/48.
    struct Case {
        int act, flag32, flag88;
        int base_ep, base_sc;    // an exit to the base
        int grave_ep, grave_sc;  // back from a death
    };
    const Case cases[] = {
        {1, 0, 0, 2, 0, 1, 25},   {2, 0, 0, 1, 48, 1, 48},  {2, 1, 0, 2, 3, 1, 25},
        {3, 0, 0, 1, 79, 1, 79},  {3, 1, 0, 1, 79, 1, 79},  {3, 0, 1, 1, 48, 1, 48},
        {3, 1, 1, 2, 10, 1, 25},  {4, 1, 1, 2, 11, 1, 25},  {4, 0, 0, 1, 48, 1, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "act " << c.act << " flags " << c.flag32 << c.flag88);
        current_act = c.act;
        global_objects[32] = (char)c.flag32;
        global_objects[88] = (char)c.flag88;
        const exit_destination d = Exit_Destination(level_id::LVL_BASE);
        EXPECT_TRUE(d.found);
        EXPECT_EQ(d.episode, c.base_ep);
        EXPECT_EQ(d.scene, c.base_sc);
        int ep = -1, sc = -1;
        Camp_Return_Scene(ep, sc);
        EXPECT_EQ(ep, c.grave_ep);
        EXPECT_EQ(sc, c.grave_sc);
        // The passage to camp keeps its own scene unless an override applies.
        const exit_destination t = Exit_Destination(level_id::LVL_TRANS_CAMP);
        // The camp passage follows the base exit only when that exit leads into episode 1. For
        // example, act 3 with both flags clear gives 1/79 for both. Otherwise the passage stays at
        // 1/56.
        const bool moved = c.base_ep == 1;
        EXPECT_EQ(t.episode, 1);
        EXPECT_EQ(t.scene, moved ? c.base_sc : 56);
    }
}

// ---- Medal totals of the cellar and the beach ----------------------------------------------

TEST_F(StoryMechanisms, CellarCountsItsEnemiesAndSaysItsLineOnceTheMedalShowIsOver) {
    // Episode 3, scene 13 with the cellar level selects the cellar's script.
    episode = 3;
    scene = 13;
    Level = level_id::LVL_CELLAR;
    const int player = Player_At(10, 10);
    // Five units placed with the default arguments make the cellar's enemies. The player, placed
    // with 1, is expected to be left out of the total.
    for (int k = 0; k < 5; ++k) grid_fixture::Place_Unit(20 + 2 * k, 20);
    Run_Scripts(1);
    EXPECT_EQ(total_cellar_count, 5) << "the player is not an enemy of the cellar";
    EXPECT_TRUE(Story_Lines().empty());

    // The fifth kill: the unit update's medal check wins the cellar medal.
    cellar_kill_count = 5;
    Medal_Check();
    ASSERT_EQ(global_medals[21], 1);
    ASSERT_NE(fireworks, -1) << "the show of the award runs";
    Run_Scripts(20);
    EXPECT_TRUE(Story_Lines().empty()) << "not during the show";
    // Ending the show by hand lets the script's held line come out on the next run.
    fireworks = -1;
    Run_Scripts(20);
    ASSERT_EQ(Story_Lines().size(), 1u);
    EXPECT_EQ(Story_Lines()[0].who, player);
    EXPECT_EQ(Story_Lines()[0].message, message_id::MSG_CELLAR);
    // The line comes with flag 88. The camp-return tables elsewhere show that flag choosing camp
    // destinations.
    EXPECT_EQ(global_objects[88], 1);
    Run_Scripts(20);
    EXPECT_EQ(Story_Lines().size(), 1u) << "said once";

    // The total follows the units still listed, and survives a scene load.
    no_sprites -= 2;
    Run_Scripts(20);
    EXPECT_EQ(total_cellar_count, 3);
    // The scene reset must not clear the total.
    Reset_Each_Subsystem_Scene();
    EXPECT_EQ(total_cellar_count, 3);
}

TEST_F(StoryMechanisms, BeachCountsItsLampsAtSetupForTheTorchMedal) {
    episode = 3;
    scene = 3;
    Level = level_id::LVL_SUPPLIES;
    // Twelve blank sprites. 2, 5 and 9 are lamps. 6 is an OBJ with the default sector_action, and
    // 7 has the lamp's sector_action on a BAG. Each of the two fails one condition.
    no_sprites = 12;
    for (int i = 0; i < no_sprites; ++i) sprite[i] = object{};
    for (int i : {2, 5, 9}) {
        sprite[i].type = object_kind::OBJ;
        sprite[i].sector_action = obj_kind::OBJ_LIGHT1;
    }
    sprite[6].type = object_kind::OBJ;  // not a lamp
    sprite[7].type = object_kind::BAG;
    sprite[7].sector_action = obj_kind::OBJ_LIGHT1;  // not an object
    Run_Scripts(1);
    // A second run must not add the same lamps again.
    Run_Scripts(20);
    EXPECT_EQ(total_light_count, 3) << "counted once, at setup";

    // The medal needs as many lamps lit as were counted: two of three gives none, three of three
    // gives it.
    no_lights_on = 2;
    Medal_Check();
    EXPECT_EQ(global_medals[10], 0);
    no_lights_on = 3;
    Medal_Check();
    EXPECT_EQ(global_medals[10], 1);
}

// ---- A new game's story -------------------------------------------------------------------

TEST_F(StoryMechanisms, InitPlayerStartsTheStoryOfANewGame) {
    current_file = -1;
    // Every field is set away from its new-game value, so each reset by Init_Player shows.
    for (int& m : main_mission) m = mission_state::MISSION_CLOSED;
    current_main = 12;
    current_act = 3;
    mission_objective = mission_outcome::OUTCOME_SUCCEEDED;
    new_mission = -1;
    lock_player = true;
    mission_training_is_done = true;
    global_objective[4] = 1;
    global_side_objective[9] = 1;
    global_medals[14] = 1;
    casino_won = 3000;

    Init_Player();

    for (int m : main_mission) EXPECT_EQ(m, mission_state::MISSION_NOT_OFFERED);
    EXPECT_EQ(current_main, mission_id::MISSION_TRAINING);
    EXPECT_EQ(current_act, 1);
    EXPECT_EQ(mission_objective, mission_outcome::OUTCOME_NONE);
    EXPECT_EQ(new_mission, 5) << "the first level-start line";
    EXPECT_FALSE(lock_player);
    EXPECT_FALSE(mission_training_is_done);
    EXPECT_EQ(global_objective[4], 0);
    EXPECT_EQ(global_side_objective[9], 0);
    EXPECT_EQ(global_medals[14], 0);
    EXPECT_EQ(casino_won, 0);
}

}  // namespace
