// The silo, house and castle level scripts on small hand-made levels: the
// switch puzzles, the underground's waves, the delivery houses, the trap
// house, the grand hall's door and the control bunker's guards.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/game.h"
#include "hud/hud.h"
#include "player/player.h"
#include "scripts/camp_local.h"
#include "sound/sound.h"
#include "tests/effect_sheets.h"
#include "tests/level_script_fixture.h"
#include "tests/test_support.h"

namespace {

// Sprites 0 to 99 stay free for each test's own level setup, and Record_Spawn fills slots from
// FIRST_SPAWNED up to SPRITES - 1 with the enemies it places.
constexpr int SPRITES = 160, POINTS = 20, FIRST_SPAWNED = 100;

struct Spawn {
    int count, point, kind;
};
// The recorders are free functions wired into level_calls, so they reach their logs through
// function-local statics rather than fixture members; Prepare empties them before each case.
std::vector<int>& Said() {
    static std::vector<int> v;
    return v;
}
std::vector<Spawn>& Spawns() {
    static std::vector<Spawn> v;
    return v;
}
// Whether the recorded spawn finds ground (puts a live enemy in the level).
bool& Ground_Free() {
    static bool free = true;
    return free;
}
// Keeps only the message id and returns it; nothing reaches a real bubble, so tests count lines
// with Count_Said.
int Record_Say(int, int message) {
    Said().push_back(message);
    return message;
}
// Every call is logged, even when ground is not free. With free ground it turns the first non-unit
// sprite from FIRST_SPAWNED on into one unit with score 10, whatever `number` asks for. If slots
// 100 to 159 are all units already, it places nothing.
bool Record_Spawn(int number, int point, bool, int kind) {
    Spawns().push_back({number, point, kind});
    if (!Ground_Free()) return false;
    for (int i = FIRST_SPAWNED; i < SPRITES; ++i) {
        object& o = sprite[i];
        if (o.type == object_kind::UNT) continue;
        o.type = object_kind::UNT;
        o.score = 10;
        o.linked_sprite = 1;
        break;
    }
    return false;
}

struct SiloTest : level_fixture::Level_Script_Test {
    SiloTest() : Level_Script_Test(50000) {}
    // Tests that loop over cases call this again for each one, so no flag, point or sprite from an
    // earlier case leaks into the next.
    void Prepare() override {
        Said().clear();
        Spawns().clear();
        Ground_Free() = true;
        level_calls.display_message = Record_Say;
        level_calls.spawn_a_guy = Record_Spawn;
        effect_sheets::Install();
        Blank_Level(SPRITES, POINTS);
        for (int i = 0; i < SPRITES; ++i) sprite[i].fx_id = 0;  // every sprite plays rows of layout 0
        for (int& t : time_objective) t = 0;
        for (int& g : global_triggers) g = 0;
        player_type = 0;
        enemy_count = 0;
        // With no player, Accomplished() stays false and the scripts run with no hero until
        // Player() is called.
        ply_id = p1_id = p1_buddy = -1;
    }
    // Only the place changes: mission states, flags, inventory and has_crate_equipped carry over,
    // which lets the delivery test walk one story through four houses.
    void Enter(int sc) {
        episode = 3;
        scene = sc;
        Level = -1;
        title_sequence = 0;
        title_timer = 0;
    }
    // Sprite 1 becomes the idle hero, boxed at the origin, and both ply_id and p1_id point at it.
    int Player() {
        object& p = sprite[1];
        p.type = object_kind::UNT;
        p.score = 100;
        p.linked_sprite = player_type;
        p.status = unit_status::STATUS_IDLE;
        test_support::Place_Box(p, 0, 0);
        ply_id = p1_id = 1;
        return 1;
    }
    bool Accomplished() const { return ply_id >= 0 && sprite[ply_id].status == unit_status::STATUS_ACCOMPLISHED; }
    // The fake clock moves by the same ms the scripts are given, so script deadlines and the clock
    // stay in step; the default is one 20 ms frame.
    void Tick(int ms = 20) {
        Clock_Fake_Advance(ms);
        Run_Scripts(ms);
    }
    int Count_Said(int message) const { return (int)std::count(Said().begin(), Said().end(), message); }
};

// ---- Switch puzzles ---------------------------------------------------------------------------

bool Switch_Is_On(int s) { return sprite[s].anim == sprite[s].base_anim + 1; }

// Pressing only raises `moving`, which the script then consumes, so two presses before one tick
// count as one.
void Press_Switch(int s) {
    // What using a switch does: only a switch with score left answers.
    if (sprite[s].score > 0) sprite[s].moving = true;
}

// Sprites 43 to 45 become switch objects, all off (anim at base 7), each with score 1 so they
// answer a press.
struct PuzzleTest : SiloTest {
    void Switches() {
        for (int s = 43; s <= 45; ++s) {
            sprite[s].type = object_kind::OBJ;
            sprite[s].sector_action = obj_kind::OBJ_SWITCH1;
            sprite[s].score = 1;
            sprite[s].base_anim = 7;
            sprite[s].anim = 7;
        }
    }
};

// The script toggles the switch, plays the click and clears `moving` in one tick; a tick with no
// press leaves it as it is, and a later press turns it back off.
TEST_F(PuzzleTest, TwoUsesInOneTickToggleOnce) {
    Enter(33);
    Switches();
    Tick();
    Press_Switch(44);
    Press_Switch(44);
    click_sfx = false;
    Tick();
    EXPECT_TRUE(Switch_Is_On(44));
    EXPECT_TRUE(click_sfx);
    EXPECT_FALSE(sprite[44].moving);
    Tick();
    EXPECT_TRUE(Switch_Is_On(44)) << "no use, no change";
    Press_Switch(44);
    Tick();
    EXPECT_FALSE(Switch_Is_On(44));
}

// Scene 33 is solved by switches 43 and 45 and sets flag 55; scene 35 by 43 and 44 and sets flag
// 56. A wrong pair sets no flag and leaves point 1 active.
TEST_F(PuzzleTest, TheSolutionDisarmsTheSiloOnce) {
    struct Case {
        int scene, flag;
        std::vector<int> uses;
        bool solved;
    };
    const Case cases[] = {{33, 55, {43, 45}, true},
                          {33, 55, {43, 44}, false},
                          {35, 56, {43, 44}, true},
                          {35, 56, {44, 45}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Prepare();
        Enter(c.scene);
        Player();
        main_mission[16] = mission_state::MISSION_ACCEPTED;
        Switches();
        Tick();
        EXPECT_TRUE(points[1].active);
        for (int s : c.uses) {
            Press_Switch(s);
            Tick();
        }
        EXPECT_EQ(global_objects[c.flag], c.solved ? 1 : 0);
        EXPECT_EQ(Accomplished(), c.solved);
        EXPECT_EQ(Count_Said(message_id::MSG_BROKEN), c.solved ? 1 : 0);
        EXPECT_EQ(points[1].active, !c.solved);
        if (!c.solved) continue;
        // Solved: the switches no longer answer.
        for (int s = 43; s <= 45; ++s) EXPECT_EQ(sprite[s].score, 0);
        // With scores at 0, Press_Switch no longer raises `moving`; switch 43 stays on from the
        // solution and MSG_BROKEN is not said a second time.
        Press_Switch(43);
        Tick();
        EXPECT_TRUE(Switch_Is_On(43));
        EXPECT_EQ(Count_Said(message_id::MSG_BROKEN), 1);
    }
}

// With flag 56 already set, entering scene 35 shows its solution (43 and 44 on, 45 off), locks all
// three switches and swaps point 1 for point 2.
TEST_F(PuzzleTest, ASolvedPuzzleShowsItsSolutionOnTheNextVisit) {
    Enter(35);
    global_objects[56] = 1;
    main_mission[16] = mission_state::MISSION_ACCEPTED;
    Switches();
    Tick();
    EXPECT_TRUE(Switch_Is_On(43));
    EXPECT_TRUE(Switch_Is_On(44));
    EXPECT_FALSE(Switch_Is_On(45));
    for (int s = 43; s <= 45; ++s) EXPECT_EQ(sprite[s].score, 0);
    EXPECT_FALSE(points[1].active);
    EXPECT_TRUE(points[2].active);
}

// ---- The underground ---------------------------------------------------------------------------

struct UndergroundTest : SiloTest {
    // The first tick, with mission 10 accepted, starts the count at wave 1.
    void Start() {
        Enter(42);
        Player();
        main_mission[10] = mission_state::MISSION_ACCEPTED;
        Tick();
    }
    // Time enough for the next wave.
    void Next_Wave() { Tick(10001); }
};

// Start's 20 ms plus 5980 ms make exactly 6000 ms with nothing spawned; 21 ms more brings wave 1
// as one call of 3 gunners at point 1.
TEST_F(UndergroundTest, NineWavesOnTheirTimeline) {
    Start();
    EXPECT_EQ(no_wave, 1);
    Tick(5980);
    EXPECT_TRUE(Spawns().empty()) << "the first wave comes after six seconds";
    Tick(21);
    ASSERT_EQ(Spawns().size(), 1u);
    EXPECT_EQ(Spawns()[0].count, 3);
    EXPECT_EQ(Spawns()[0].point, 1);
    EXPECT_EQ(Spawns()[0].kind, hunter_kind::HUNT_GUNNER);
    EXPECT_EQ(Count_Said(message_id::MSG_INCOMING), 1);
    // Clearing the level between waves ends nothing.
    enemy_count = 0;
    for (int w = 2; w <= 9; ++w) {
        Tick();
        Tick(9990);
        EXPECT_EQ(no_wave, w);
        Next_Wave();
        EXPECT_FALSE(Accomplished()) << w;
    }
    // Spawn calls per wave: 1+2+2+2+3+2+4+2+4 = 22 in all, the last of them machines.
    const size_t per_wave[] = {1, 2, 2, 2, 3, 2, 4, 2, 4};
    size_t total = 0;
    for (size_t n : per_wave) total += n;
    EXPECT_EQ(Spawns().size(), total);
    EXPECT_EQ(Spawns().back().kind, hunter_kind::HUNT_MACHINE);
    EXPECT_EQ(Count_Said(message_id::MSG_INCOMING1), 1) << "the last wave's call";
    EXPECT_EQ(Count_Said(message_id::MSG_INCOMING), 8);
    // The end is tested from the next tick on, once the count is 0.
    enemy_count = 3;
    Tick();
    EXPECT_FALSE(Accomplished());
    enemy_count = 0;
    Tick();
    EXPECT_TRUE(Accomplished());
    EXPECT_EQ(no_wave, 0);
}

// Eight rounds of 10001 + 20 ms leave the count at 9. With no ground, the ninth wave's calls are
// logged but place nobody, so the wave keeps being retried through the next five seconds without a
// second MSG_INCOMING1.
TEST_F(UndergroundTest, AWaveWithNoGroundIsTriedAgainNotSkipped) {
    Start();
    for (int w = 1; w <= 8; ++w) {
        Tick(10001);
        Tick();
    }
    ASSERT_EQ(no_wave, 9);
    Ground_Free() = false;
    Tick(10001);
    const size_t tried = Spawns().size();
    for (int k = 0; k < 5; ++k) Tick(1000);
    EXPECT_FALSE(Accomplished()) << "nobody came: the mission goes on";
    EXPECT_GT(Spawns().size(), tried) << "the wave is tried again";
    EXPECT_EQ(Count_Said(message_id::MSG_INCOMING1), 1) << "announced once";
    Ground_Free() = true;
    // Once ground is free the script reaches title_sequence 3 first and marks the hero
    // accomplished only on the following tick.
    Tick(2001);
    EXPECT_EQ(title_sequence, 3);
    EXPECT_FALSE(Accomplished());
    Tick();
    EXPECT_TRUE(Accomplished());
}

// Without mission 10 accepted and with no hero, the script fades barrier sprites 68 and 69 to 0
// and spawns nothing over 50 seconds.
TEST_F(UndergroundTest, WithoutTheMissionTheBarriersGoAndNobodyComes) {
    Enter(42);
    sprite[68].alpha = sprite[69].alpha = 1;
    Tick();
    for (int k = 0; k < 5; ++k) Tick(10000);
    EXPECT_EQ(sprite[68].alpha, 0.0f);
    EXPECT_EQ(sprite[69].alpha, 0.0f);
    EXPECT_TRUE(Spawns().empty());
}

// ---- Delivery houses ----------------------------------------------------------------------------

TEST_F(SiloTest, DeliveriesEndTheMissionInWhicheverHouseTheFourthIsConfirmed) {
    // scene_of maps a house index to its scene. Starting from the sorted order, next_permutation
    // walks all 24 orders, and runs caps the loop at that count.
    const int scene_of[] = {19, 38, 39, 40};
    std::vector<int> order = {0, 1, 2, 3};
    int runs = 0;
    do {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2] << order[3]);
        Prepare();
        Player();
        has_crate_equipped = true;
        main_mission[8] = mission_state::MISSION_ACCEPTED;
        for (int k = 0; k < 4; ++k) {
            Enter(scene_of[order[k]]);
            Tick();
            EXPECT_FALSE(Accomplished());
            // Setting a house's time_objective stands for its delivery being confirmed; only the
            // fourth confirmation, in whichever house, accomplishes the mission, then clears all
            // four and the crate.
            time_objective[order[k]] = 1;
            Tick();
            EXPECT_EQ(Accomplished(), k == 3);
        }
        for (int t : time_objective) EXPECT_EQ(t, 0);
        EXPECT_FALSE(has_crate_equipped);
        ++runs;
    } while (std::next_permutation(order.begin(), order.end()) && runs < 24);
}

// Scene 41 leaves mark sprite 14 at its base. Its pigeons take turns: pigeon 17 flips at 2600 ms
// and is back 260 ms later; pigeon 16 flips 2510 ms after that.
TEST_F(SiloTest, DeliveryMarkAndPigeons) {
    main_mission[8] = mission_state::MISSION_ACCEPTED;
    sprite[14].base_anim = sprite[14].anim = 14;
    for (int s : {16, 17}) sprite[s].base_anim = sprite[s].anim = 9;
    Enter(41);
    time_objective[2] = time_objective[3] = 1;
    Tick();
    EXPECT_EQ(sprite[14].anim, 14) << "scene 41 has no mark";
    pigeon_direction = false;
    Tick(2600);
    EXPECT_TRUE(pigeon_direction);
    EXPECT_EQ(sprite[17].anim, 10);
    Tick(260);
    EXPECT_EQ(sprite[17].anim, 9);
    Tick(2510);
    EXPECT_EQ(sprite[16].anim, 10);
    // Scene 39 is house index 2 in the delivery table above, whose delivery is confirmed here, so
    // its mark shows frame 15.
    Enter(39);
    Tick();
    EXPECT_EQ(sprite[14].anim, 15);
}

// ---- Trap house and castle -------------------------------------------------------------------

TEST_F(SiloTest, AtticAmbushWaitsForTheTrap) {
    Enter(47);
    Player();
    // Point 1 is put at the origin, where Player() placed the hero's box.
    points[1].x = points[1].y = 0;
    Tick();
    EXPECT_TRUE(Spawns().empty());
    global_objects[44] = 1;
    Tick();
    // Flag 44 makes the ambush: two calls of 4 at point 2, and global_triggers[3] set to 1.
    ASSERT_EQ(Spawns().size(), 2u);
    for (const Spawn& s : Spawns()) {
        EXPECT_EQ(s.count, 4);
        EXPECT_EQ(s.point, 2);
    }
    EXPECT_EQ(global_triggers[3], 1);
}

TEST_F(SiloTest, GrandHallDoorOpensOnlyWhenTheKeyIsUsed) {
    Enter(48);
    Player();
    player_inv[0] = item_kind::ITEM_VALUABLE;
    player_inv_value[0] = valuable_kind::VALUABLE_WARDENS_KEY;
    Tick();
    EXPECT_TRUE(points[5].active);
    EXPECT_FALSE(points[2].active);
    EXPECT_EQ(sprite[82].alpha, 1.0f) << "still shut";
    EXPECT_TRUE(sprite[84].moving);
    // Setting objective 3 stands for using the key: the door sprite 82 fades and is turned off, 84
    // stops, flag 36 is set, and both the key and the objective are taken away.
    global_objective[3] = 1;
    Tick();
    EXPECT_EQ(global_objects[36], 1);
    EXPECT_EQ(sprite[82].alpha, 0.0f);
    EXPECT_TRUE(sprite[82].turn_off);
    EXPECT_FALSE(sprite[84].moving);
    EXPECT_FALSE(Has_This_Item(item_kind::ITEM_VALUABLE, valuable_kind::VALUABLE_WARDENS_KEY));
    EXPECT_EQ(global_objective[3], 0);
}

// Flag 54 picks the bunker's layout: at 0, point 8 and guards with score 0, gunner 85 turned off;
// at 1, point 9, chief 84 with 90, gunner 85 with 60, and sprite 80 marked mouseover.
TEST_F(SiloTest, ControlBunkerGuardsByFlag54) {
    for (char flag : {0, 1}) {
        Prepare();
        Enter(30);
        main_mission[16] = mission_state::MISSION_ACCEPTED;
        global_objects[54] = flag;
        for (int u = 84; u <= 88; ++u) {
            sprite[u].type = object_kind::UNT;
            sprite[u].rank = 3;
            sprite[u].sector = u == 84 ? unit_type::CHIEF : unit_type::GUNNER;
            sprite[u].score = 5;
        }
        Tick();
        EXPECT_EQ(points[8].active, flag == 0);
        EXPECT_EQ(points[9].active, flag == 1);
        EXPECT_EQ(sprite[84].score, flag ? 90 : 0);
        EXPECT_EQ(sprite[85].score, flag ? 60 : 0);
        EXPECT_EQ(sprite[85].turn_off, flag == 0);
        EXPECT_EQ(sprite[80].mouseover, flag == 1);
    }
}

// Flag 5 alone sends sprite 1's way to the cinema level rather than the closed one; point 3 is
// active either way.
TEST_F(SiloTest, StageExitByFlagFive) {
    for (char flag : {0, 1}) {
        Prepare();
        Enter(55);
        global_objects[5] = flag;
        Tick();
        EXPECT_EQ(sprite[1].sector, flag ? level_id::LVL_CINEMA : level_id::LVL_CLOSED);
        EXPECT_TRUE(points[3].active);
    }
}

}  // namespace
