// The generated camps and the silo, house and castle levels: the objects
// their scripts name sit at the indices the scripts use, the places they
// name can be walked to from the spawn point, and some seconds of play on
// each run clean with their missions under way.
#include <gtest/gtest.h>

#include <vector>

#include "ai/ai.h"
#include "game/game_local.h"
#include "hud/hud.h"
#include "player/player.h"
#include "scene/scene_local.h"
#include "scripts/scripts.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif
// Simulated seconds of play per scene (20 ms ticks).
constexpr int SOAK_TICKS = SANITIZED ? 150 : 1000;

struct CampSiloContent : Played_Scene_Test {
    CampSiloContent() : Played_Scene_Test("scene/episode3/scene33.dat", "camps", 50000) {}
    test_support::Silent_Boxes quiet;
    void Opened() override {
        Game_Srand(9);
        Remove_Temps(0);
        current_spawn = -1;
        player_health = 60;
    }
    void Before_Load() override { old_game_mode = 4; }
    void Loaded() override { ASSERT_EQ(game_mode, game_mode_code::walk); }
};

struct Scene_Of {
    int ep, sc;
};
const Scene_Of SCENES[] = {{2, 0},  {2, 3},  {2, 10}, {2, 11}, {3, 19}, {3, 29}, {3, 30}, {3, 31}, {3, 32},
                           {3, 33}, {3, 34}, {3, 35}, {3, 36}, {3, 37}, {3, 38}, {3, 39}, {3, 40}, {3, 41},
                           {3, 42}, {3, 45}, {3, 46}, {3, 47}, {3, 48}, {3, 49}, {3, 50}, {3, 54}, {3, 55}};

// What a script expects at a fixed index: the object's type and, where the
// rule depends on it, its kind (sector_action for objects, sector for units); -1 any.
struct Named {
    int ep, sc, index, type, kind;
};
const Named NAMED[] = {
    {2, 0, 15, object_kind::OBJ, -1},   {2, 0, 42, object_kind::OBJ, -1},  {2, 0, 70, object_kind::TRI, -1},
    {2, 0, 72, object_kind::OBJ, -1},   {2, 0, 73, object_kind::TRI, -1},  {2, 0, 92, object_kind::OBJ, -1},
    {2, 0, 93, object_kind::OBJ, obj_kind::OBJ_INFO}, {2, 0, 123, object_kind::TRI, -1},
    {2, 0, 140, object_kind::OBJ, obj_kind::OBJ_BETSY},  {2, 0, 107, object_kind::BUD, -1}, {2, 0, 115, object_kind::BUD, -1},
    {2, 3, 17, object_kind::TRI, -1},   {2, 3, 26, object_kind::TRI, -1},  {2, 3, 91, object_kind::TRI, -1},
    {2, 3, 66, object_kind::BUD, -1},   {2, 3, 74, object_kind::BUD, -1},
    {2, 10, 17, object_kind::TRI, -1},  {2, 10, 49, object_kind::TRI, -1}, {2, 10, 91, object_kind::TRI, -1},
    {2, 11, 123, object_kind::OBJ, obj_kind::OBJ_BETSY4}, {2, 11, 100, object_kind::BUD, -1},
    {3, 19, 14, object_kind::OBJ, -1},  {3, 38, 14, object_kind::OBJ, -1}, {3, 39, 14, object_kind::OBJ, -1},
    {3, 39, 16, object_kind::OBJ, -1},  {3, 39, 17, object_kind::OBJ, -1}, {3, 40, 14, object_kind::OBJ, -1},
    {3, 41, 16, object_kind::OBJ, -1},  {3, 41, 17, object_kind::OBJ, -1},
    {3, 29, 1, object_kind::OBJ, -1},   {3, 29, 22, object_kind::OBJ, -1}, {3, 29, 23, object_kind::OBJ, -1},
    {3, 30, 79, object_kind::OBJ, -1},  {3, 30, 83, object_kind::OBJ, -1}, {3, 30, 84, object_kind::UNT, unit_type::CHIEF},
    {3, 30, 88, object_kind::UNT, -1},
    {3, 33, 43, object_kind::OBJ, obj_kind::OBJ_SWITCH1}, {3, 33, 44, object_kind::OBJ, obj_kind::OBJ_SWITCH1},
    {3, 33, 45, object_kind::OBJ, obj_kind::OBJ_SWITCH1}, {3, 35, 43, object_kind::OBJ, obj_kind::OBJ_SWITCH1},
    {3, 35, 44, object_kind::OBJ, obj_kind::OBJ_SWITCH1}, {3, 35, 45, object_kind::OBJ, obj_kind::OBJ_SWITCH1},
    {3, 42, 68, object_kind::OBJ, -1},  {3, 42, 69, object_kind::OBJ, -1}, {3, 46, 79, object_kind::OBJ, -1},
    {3, 48, 79, object_kind::OBJ, -1},  {3, 48, 82, object_kind::OBJ, obj_kind::OBJ_INFO},
    {3, 48, 84, object_kind::OBJ, -1},  {3, 49, 68, object_kind::UNT, -1}, {3, 49, 69, object_kind::UNT, -1},
    {3, 54, 21, object_kind::OBJ, -1},  {3, 55, 1, object_kind::TRI, -1},
};

// Highest point index each scene's script names.
const Named POINTS_NEEDED[] = {{2, 0, 35, 0, 0},  {2, 3, 30, 0, 0},  {2, 10, 31, 0, 0}, {3, 29, 1, 0, 0},
                               {3, 30, 9, 0, 0},  {3, 31, 3, 0, 0},  {3, 32, 3, 0, 0},  {3, 33, 2, 0, 0},
                               {3, 34, 3, 0, 0},  {3, 35, 2, 0, 0},  {3, 36, 8, 0, 0},  {3, 37, 2, 0, 0},
                               {3, 42, 4, 0, 0},  {3, 45, 6, 0, 0},  {3, 46, 3, 0, 0},  {3, 47, 2, 0, 0},
                               {3, 48, 5, 0, 0},  {3, 49, 3, 0, 0},  {3, 50, 4, 0, 0},  {3, 54, 3, 0, 0},
                               {3, 55, 3, 0, 0}};

TEST_F(CampSiloContent, ScriptsFindTheirObjectsAndPoints) {
    for (const Scene_Of& l : SCENES) {
        SCOPED_TRACE(testing::Message() << l.ep << "/" << l.sc);
        Load(l.ep, l.sc);
        for (const Named& n : NAMED) {
            if (n.ep != l.ep || n.sc != l.sc) continue;
            ASSERT_TRUE(Valid_Sprite(n.index)) << n.index;
            EXPECT_EQ(sprite[n.index].type, n.type) << n.index;
            if (n.kind == -1) continue;
            EXPECT_EQ(n.type == object_kind::UNT ? sprite[n.index].sector : sprite[n.index].sector_action, n.kind)
                << n.index;
        }
        for (const Named& p : POINTS_NEEDED)
            if (p.ep == l.ep && p.sc == l.sc) {
                EXPECT_GT(no_points, p.index);
            }
    }
}

// Betsy gives act 1's orders: the hero must be able to use her (an object
// answers the pointer and a walk-up only with a score above 0).
TEST_F(CampSiloContent, BetsyCanBeTalkedTo) {
    Load(2, 0);
    ASSERT_TRUE(Valid_Sprite(140));
    EXPECT_EQ(sprite[140].sector_action, obj_kind::OBJ_BETSY);
    EXPECT_GT(sprite[140].score, 0);
    EXPECT_FALSE(sprite[140].mouseover);
}

// What each camp's arrow points at takes the hero on: walked into (an exit)
// or up to (a figure, which answers the pointer only with a score above 0),
// it opens the next screen of the story. Every other exit is switched off so
// that the mark itself is seen to act.
TEST_F(CampSiloContent, TheArrowsMarksTakeTheHeroOn) {
    using namespace mission_state;
    struct Case {
        const char* what;
        int sc, index, act, tent_talk, fortress;
        int to_ep, to_sc;  // -1: the hero stays
    };
    const Case CASES[] = {
        {"act 1, the tent before Betsy has spoken", 0, 123, 1, 0, 0, -1, -1},
        {"act 1, the tent Betsy sends the hero to", 0, 123, 1, 2, 0, 1, 25},
        {"act 2, the road", 3, 17, 2, 1, 0, 2, 4},
        {"act 2, the tunnels", 3, 26, 2, 1, 0, 1, 31},
        {"act 2, the report to the commander", 3, 91, 2, 1, 0, 1, 65},
        {"act 3, the road", 10, 17, 3, 1, MISSION_CLOSED, 2, 4},
        {"act 3, the tunnels", 10, 49, 3, 1, MISSION_CLOSED, 1, 31},
        {"act 3, the fortress taken: the commander", 10, 91, 3, 1, MISSION_DONE, 1, 65},
        {"act 3, the fortress reported: Captain Betsy", 10, 91, 3, 1, MISSION_CLOSED, 1, 83},
        {"act 4, Betsy after the war", 11, 123, 4, 1, MISSION_CLOSED, 1, 122},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        current_act = c.act;
        global_objects[60] = (char)c.tent_talk;
        main_mission[mission_id::MISSION_FORTRESS] = c.fortress;
        Load(2, c.sc);
        Loop_Init_Deadlines();
        fade = 1.0f;
        Main_Tick_Body();  // the camp's script opens or shuts its marks
        ASSERT_TRUE(Valid_Sprite(c.index));
        ASSERT_TRUE(Valid_Sprite(ply_id));
        const object& mark = sprite[c.index];
        EXPECT_FALSE(mark.mouseover);
        for (int i = 0; i < no_sprites; ++i)
            if (i != c.index && (sprite[i].type == object_kind::TRI || sprite[i].type == object_kind::LAD))
                sprite[i].onCreate = -1;
        // Within reach: the hero's collision box centred on the mark's.
        object& hero = sprite[ply_id];
        hero.w = mark.w + mark.box_width / 2 - hero.box_width / 2;
        hero.z = mark.z + mark.box_height / 2 - hero.box_height / 2;
        next_scene = false;
        if (mark.type == object_kind::OBJ) {
            EXPECT_GT(mark.score, 0) << "a figure with no score takes no pointer";
            Test_sprite_to_Obj(ply_id, c.index);
        } else {
            Test_sprite_to_trigger(ply_id);
        }
        if (c.to_ep == -1) {
            EXPECT_FALSE(next_scene);
            continue;
        }
        EXPECT_TRUE(next_scene);
        EXPECT_EQ(episode, c.to_ep);
        EXPECT_EQ(scene, c.to_sc);
    }
}

// The pub's landlord pulls the pints of act 1's drinking contest: walked up
// to, each visit is a pint (the drinker's line over the landlord), and the
// tenth ends the contest, after which he answers no more.
TEST_F(CampSiloContent, TheLandlordPullsThePubsPints) {
    Load(2, 0);
    Loop_Init_Deadlines();
    fade = 1.0f;
    ASSERT_TRUE(Valid_Sprite(93));
    ASSERT_TRUE(Valid_Sprite(ply_id));
    object& landlord = sprite[93];
    EXPECT_EQ(landlord.sector_action, obj_kind::OBJ_INFO);
    EXPECT_GT(landlord.score, 0) << "a figure with no score takes no pointer";
    EXPECT_FALSE(landlord.mouseover);
    object& hero = sprite[ply_id];
    // One visit: the speaker of the bubble it opens.
    auto visit = [&] {
        // Within reach: the hero's collision box centred on the landlord's.
        hero.w = landlord.w + landlord.box_width / 2 - hero.box_width / 2;
        hero.z = landlord.z + landlord.box_height / 2 - hero.box_height / 2;
        dialog_active = -1;
        Test_sprite_to_Obj(ply_id, 93);
        const int speaker = dialog_active;
        Main_Tick_Body();          // the camp's script counts the pints
        Clock_Fake_Advance(6000);  // and the bubble has had its time
        return speaker;
    };
    for (int pint = 1; pint < 10; ++pint) {
        SCOPED_TRACE(testing::Message() << "pint " << pint);
        EXPECT_EQ(visit(), 93) << "the drinker's line shows over the landlord";
        ASSERT_EQ(no_of_pints, pint);
        ASSERT_EQ(landlord.sector_action, obj_kind::OBJ_INFO) << "the contest goes on";
    }
    EXPECT_EQ(visit(), 93);
    EXPECT_EQ(landlord.sector_action, obj_kind::OBJ_NONE) << "the tenth pint ends the contest";
    const int over = no_of_pints;
    EXPECT_EQ(visit(), -1) << "he answers no more";
    EXPECT_EQ(no_of_pints, over) << "no pint after the contest";
}

TEST_F(CampSiloContent, EveryNamedPlaceCanBeWalkedTo) {
    for (const Scene_Of& l : SCENES) {
        SCOPED_TRACE(testing::Message() << l.ep << "/" << l.sc);
        Load(l.ep, l.sc);
        Walk_Goals goals;
        goals.room = 600;
        for (const Named& n : NAMED)
            if (n.ep == l.ep && n.sc == l.sc) goals.named.push_back(n.index);
        // The grand hall's way on lies behind its locked door.
        if (l.ep == 3 && l.sc == 48) goals.locked_exit = 1;
        ASSERT_NO_FATAL_FAILURE(Expect_Walkable(goals));
    }
}

// Play on every scene with its missions running: the world update and the
// scripts run each tick against the real level data around a soldier who
// does not die (the patrol may knock him down).
TEST_F(CampSiloContent, SomeSecondsOnEachSceneRunClean) {
    for (int m : {8, 9, 10, 16}) main_mission[m] = mission_state::MISSION_ACCEPTED;
    current_main = 16;
    global_objects[44] = global_objects[54] = 1;
    for (const Scene_Of& l : SCENES) {
        SCOPED_TRACE(testing::Message() << l.ep << "/" << l.sc);
        current_act = l.sc == 3 ? 2 : l.sc == 10 ? 3 : l.sc == 11 ? 4 : 1;
        Load(l.ep, l.sc);
        Loop_Init_Deadlines();
        fade = 1.0f;
        int ticks = 0;
        for (; ticks < SOAK_TICKS && !next_scene; ++ticks) {
            Clock_Fake_Advance(20);
            if (Valid_Sprite(ply_id)) sprite[ply_id].score = 1000;
            AI(20);
            Main_Tick_Body();
            ASSERT_LE(no_sprites, MAX_SPRITES);
            ASSERT_LE(no_points, MAX_POINTS);
        }
        EXPECT_EQ(ticks, SOAK_TICKS) << "no script leaves the level";
    }
}

}  // namespace
