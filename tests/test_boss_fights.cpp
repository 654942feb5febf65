// The boss fights on small hand-made scenes: the tank's drive, guns,
// shelling, parts and crew; the gun shot and its covers; the submarine's
// phases, speeds and turns. Speech, screen shakes and hits are recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ai/ai.h"
#include "game/game.h"
#include "hud/hud.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/boss_local.h"
#include "sound/sound.h"
#include "tests/level_script_fixture.h"
#include "world/measure.h"

namespace {

struct Hit {
    int status, victim, shooter, bullet;
};
std::vector<Hit>& Hits() {
    static std::vector<Hit> v;
    return v;
}
std::vector<int>& Boss_Said() {
    static std::vector<int> v;
    return v;
}
int Record_Hit(int status, int victim, int shooter, int bullet, int) {
    Hits().push_back({status, victim, shooter, bullet});
    return 0;
}
int Record_Boss_Say(int, int message) {
    Boss_Said().push_back(message);
    return message;
}
int& Boss_Shakes() {
    static int n = 0;
    return n;
}
int Record_Boss_Shake(int) { return ++Boss_Shakes(); }

constexpr int BOSS_SPRITES = 60, BOSS_PLAYER = 57, BOSS_BUDDY = 58, ROWS = 13;

int Shells() {
    int n = 0;
    for (int i = 0; i < no_fx; ++i) n += Fx[i].sector == fx_state::FX_STATE_SHELL;
    return n;
}

// The sprites of a boss as plain records round their box centres, on a
// sheet whose every row exists, with a player and a buddy standing by.
struct BossTest : level_fixture::Level_Script_Test {
    BossTest() : Level_Script_Test(50000) {}
    void Prepare() override {
        Hits().clear();
        Boss_Said().clear();
        Boss_Shakes() = 0;
        level_calls.man_shot = Record_Hit;
        level_calls.display_message = Record_Boss_Say;
        level_calls.camera_shake = Record_Boss_Shake;
        animation_texture& sheet = a_texture[0];
        sheet.no_of_anims = ROWS;
        sheet.frames = 1;
        for (int a = 0; a < ROWS; ++a) {
            sheet.anim_frames[a] = 1;
            sheet.anims[a][0] = 0;
        }
        sheet.delay[0] = 100;
        no_sprites = BOSS_SPRITES;
        for (int i = 0; i < BOSS_SPRITES; ++i) {
            sprite[i] = object{};
            sprite[i].fx_id = 0;
            sprite[i].alpha = 1;
            sprite[i].priority = 2;
            Put(i, -5.0f, -5.0f, 0.1f);  // out of the way
        }
        no_points = 5;
        for (int p = 0; p < no_points; ++p) points[p] = a_point{};
        object& p = sprite[BOSS_PLAYER];
        p.type = object_kind::UNT;
        p.score = 100;
        p.grab_switch = true;
        Put(BOSS_PLAYER, -3.0f, -3.0f, 0.05f);
        sprite[BOSS_BUDDY] = p;
        Put(BOSS_BUDDY, -3.5f, -3.0f, 0.05f);
        ply_id = BOSS_PLAYER;
        p1_buddy = BOSS_BUDDY;
        game_mode = game_mode_code::walk;
        Place();
    }
    virtual void Place() {}
    // Quad and box of sprite i centred on (cx, cy), the box `box` wide and high.
    static void Put(int i, float cx, float cy, float box) {
        object& o = sprite[i];
        o.x = cx - 0.1f;
        o.y = cy - 0.1f;
        o.width = o.height = 0.2f;
        o.w = cx - box / 2;
        o.z = cy - box / 2;
        o.box_width = o.box_height = box;
    }
    static void Part(int i, float cx, float cy, int health) {
        Put(i, cx, cy, 0.1f);
        object& o = sprite[i];
        o.type = object_kind::BAG;
        o.sector = unit_type::UNIT_BOSS;
        o.score = health;
        o.grab_switch = true;
    }
    static void Tick(int ms) {
        Clock_Fake_Advance(ms);
        Run_Boss(ms);
    }
    // Ticks of step ms until the time has moved on by total ms.
    static void Run_For(int total, int step = 10) {
        for (int t = 0; t < total; t += step) Tick(step);
    }
};

// ---- The tank ------------------------------------------------------------------------------------

struct TankTest : BossTest {
    static constexpr float CX = 2.0f, CY = 0.0f;
    void Place() override {
        Level = level_id::LVL_TANK_BOSS;
        // It drives west along y = 0 from x = 4 toward the goal at x = -4.
        points[TANK_GOAL_POINT].x = -4.0f;
        points[TANK_START_POINT].x = 4.0f;
        Part(TANK_HULL, CX, CY, 800);
        const float dx[4] = {-0.2f, 0.2f, -0.2f, 0.2f}, dy[4] = {0.3f, 0.3f, -0.3f, -0.3f};
        for (int k = 0; k < 4; ++k) Part(TANK_OUTER[k], CX + dx[k], CY + dy[k], 300);
        Part(TANK_GUNS[0], CX - 0.28f, CY + 0.1f, 300);
        Part(TANK_GUNS[1], CX - 0.28f, CY - 0.12f, 300);
        for (int k : {10, 13, 54}) Put(k, CX, CY, 0.04f);
        sprite[TANK_HULL].base_anim = 2;
    }
    float Hull_X() const { return Box_Centre_X(sprite[TANK_HULL]); }
};

TEST_F(TankTest, NothingMovesWhileTheSceneFadesInOrAChangeIsPending) {
    fade = 0.5f;
    Tick(10);
    EXPECT_EQ(title_sequence, 0);
    fade = 1;
    next_scene = true;
    Tick(10);
    EXPECT_EQ(title_sequence, 0);
    next_scene = false;
    quit_active = true;
    Tick(10);
    EXPECT_EQ(title_sequence, 0);
    quit_active = false;
    Tick(10);
    EXPECT_EQ(title_sequence, 1);
}

TEST_F(TankTest, SetUpClearsTheBuddyOutAndHidesTheFlashes) {
    Tick(10);
    EXPECT_EQ(title_sequence, 1);
    EXPECT_FLOAT_EQ(boss_angle, 0.0f);  // from the goal toward the start: east
    EXPECT_TRUE(sprite[BOSS_BUDDY].turn_off);
    EXPECT_FALSE(sprite[BOSS_BUDDY].grab_switch);
    for (int k : {10, 13, 54}) EXPECT_EQ(sprite[k].alpha, 0.0f) << k;
    for (int g : TANK_GUNS) EXPECT_FALSE(sprite[g].grab_switch);
    EXPECT_TRUE(tank_track_sfx);
    EXPECT_EQ(vossel_index, -1);
}

// Each lost outer part slows it by 0.00003 units a ms, never below 0.00014.
TEST_F(TankTest, SpeedFallsWithEachLostPartDownToItsFloor) {
    const struct {
        int dead;
        float speed;
    } cases[] = {{0, 0.0002f}, {1, 0.00017f}, {2, 0.00014f}, {3, 0.00014f}, {4, 0.00014f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dead);
        Prepare();
        Reset_Scripts_Scene();
        Tick(10);  // set-up
        for (int k = 0; k < c.dead; ++k) sprite[TANK_OUTER[k]].score = 0;
        const float before = Hull_X();
        Tick(50);
        EXPECT_NEAR(before - Hull_X(), c.speed * 50, 1e-6f);
        // Every part of the tank went along.
        EXPECT_NEAR(Box_Centre_X(sprite[TANK_GUNS[0]]), Hull_X() - 0.28f, 1e-5f);
    }
}

// The first shell 5 s after the start, then every 6.25 s; 4.75 s once the
// hull is at 399 or less, 3.25 s at 265 or less.
TEST_F(TankTest, ShellsComeFasterAsTheHullWeakens) {
    const struct {
        int health, gap;
    } cases[] = {{800, 6250}, {399, 4750}, {300, 4750}, {265, 3250}};
    // (Deadlines pass on the first 10 ms tick after them: the hull's 250 ms
    // and the gap each come one tick late.)
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        Prepare();
        Reset_Scripts_Scene();
        no_fx = 0;
        Tick(10);
        sprite[TANK_HULL].score = c.health;
        Run_For(4990);
        EXPECT_EQ(Shells(), 0);
        Run_For(20);
        ASSERT_EQ(Shells(), 1);
        EXPECT_TRUE(whistle_sfx);
        const object& shell = Fx[0];
        EXPECT_EQ(shell.linked_sprite, BOSS_PLAYER);
        EXPECT_FLOAT_EQ(shell.x, sprite[BOSS_PLAYER].x + sprite[BOSS_PLAYER].width / 2);
        Run_For(c.gap - 10);
        EXPECT_EQ(Shells(), 1);
        Run_For(40);
        EXPECT_EQ(Shells(), 2);
    }
}

TEST_F(TankTest, DamagedHullShowsItsDamagedLook) {
    Tick(10);
    sprite[TANK_HULL].score = 400;
    Tick(10);
    EXPECT_EQ(sprite[TANK_HULL].base_anim, 2);
    sprite[TANK_HULL].score = 399;
    Tick(10);
    EXPECT_EQ(sprite[TANK_HULL].base_anim, TANK_DAMAGED_ROW);
    EXPECT_EQ(sprite[TANK_HULL].anim, TANK_DAMAGED_ROW);
}

// Ticks until the guns reach phase `index`; the time it took.
int Until_Guns(int index, int max_ms) {
    const int start = TimerNow();
    while (machinegun_index != index && TimerNow() - start < max_ms) BossTest::Tick(10);
    return TimerNow() - start;
}

// Guns open 20 s after the start; then 1 s to the first burst of 50 shots a
// tenth of a second apart, and 2 s and 1 s between bursts. (On 10 ms ticks
// each deadline passes a tick late: shots 110 ms apart.)
TEST_F(TankTest, GunsKeepTheirBurstRhythm) {
    Tick(10);
    EXPECT_NEAR(Until_Guns(1, 30000), 20000, 20);
    EXPECT_TRUE(hatch_sfx);
    EXPECT_NEAR(Until_Guns(2, 5000), 1000, 20);
    EXPECT_TRUE(evil_laugh_sfx);
    const int start = TimerNow();
    int shots = 0, first_shot = -1;
    while (machinegun_index == 2 && TimerNow() - start < 10000) {
        Tick(10);
        if (first_shot < 0 && bullet_count > 0) first_shot = TimerNow() - start;
        shots = std::max(shots, bullet_count);
    }
    EXPECT_NEAR(first_shot, 1000, 20);
    EXPECT_EQ(shots, 49);  // the fiftieth ends the burst and starts the count again
    EXPECT_NEAR(TimerNow() - start, 1000 + 49 * 110, 30);
    EXPECT_EQ(machinegun_index, 1);
    for (int f : TANK_FLASHES) EXPECT_EQ(sprite[f].alpha, 0.0f);
    EXPECT_NEAR(Until_Guns(2, 5000), 2000, 20);
}

TEST_F(TankTest, LostOuterPartBurnsWithFourteenBlasts) {
    Tick(10);
    sprite[TANK_OUTER[1]].score = 0;
    Tick(10);
    EXPECT_EQ(exploding_id, TANK_OUTER[1]);
    EXPECT_EQ(exploding_count, 3);  // the chain ends past 16: fourteen blasts
    EXPECT_FALSE(sprite[TANK_OUTER[1]].grab_switch);
    EXPECT_EQ(sprite[TANK_OUTER[1]].anim, 1);
    EXPECT_EQ(title_sequence, 1);
    // Once is enough.
    exploding_id = -1;
    Tick(10);
    EXPECT_EQ(exploding_id, -1);
}

TEST_F(TankTest, DestroyedHullEndsTheDriveAndTheShelling) {
    Tick(10);
    sprite[TANK_HULL].score = 0;
    Tick(10);
    EXPECT_EQ(exploding_id, TANK_HULL);
    EXPECT_EQ(exploding_count, 10);  // seven blasts
    EXPECT_EQ(title_sequence, 2);
    EXPECT_EQ(sprite[TANK_HULL].anim, TANK_HULL_WRECK_ROW);
    for (int k : TANK_OUTER) {
        EXPECT_EQ(sprite[k].anim, TANK_PART_WRECK_ROW) << k;
        EXPECT_EQ(sprite[k].priority, 3) << k;
        EXPECT_EQ(sprite[k].score, 0) << k;
    }
    for (int k : {6, 7, 10, 13, 54}) EXPECT_EQ(sprite[k].alpha, 0.0f) << k;
    EXPECT_EQ(stop_tank_boss_sfx, 1);
    EXPECT_EQ(stop_tank_track_sfx, 1);
    const float x = Hull_X();
    no_fx = 0;
    Run_For(900);
    EXPECT_FLOAT_EQ(Hull_X(), x);
    EXPECT_EQ(Shells(), 0);
}

// Wherever the player stands, the hull reaching its line knocks him down;
// then he dies when he would get up.
TEST_F(TankTest, GoalLineKnocksThePlayerDownForGood) {
    Tick(10);
    const float goal = points[TANK_GOAL_POINT].x;
    Move_Sprite(TANK_HULL, goal + 0.26f - Hull_X(), 0);
    Tick(1);
    EXPECT_FALSE(boss_success);
    Move_Sprite(TANK_HULL, goal + 0.25f - Hull_X(), 0);
    Tick(1);
    EXPECT_TRUE(boss_success);
    EXPECT_EQ(sprite[BOSS_PLAYER].status, unit_status::STATUS_KNOCKED_DOWN);
    EXPECT_EQ(sprite[BOSS_PLAYER].all_timer, TimerNow() + 3000);
    EXPECT_TRUE(drown_sfx);
    // No shells for a beaten player.
    no_fx = 0;
    Run_For(7000);
    EXPECT_EQ(Shells(), 0);
}

struct SplatCase {
    const char* what;
    float distance;
    bool wreck, already_down;
    bool knocked;
};

TEST_F(TankTest, TouchingALivePartKnocksDown) {
    const SplatCase cases[] = {
        {"touching", 0.25f, false, false, true},
        {"just clear", 0.26f, false, false, false},
        {"a wreck", 0.1f, true, false, false},
        {"already down", 0.1f, false, true, false},
    };
    for (const SplatCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int part = TANK_OUTER[2];
        Put(BOSS_PLAYER, Box_Centre_X(sprite[part]) + c.distance, Box_Centre_Y(sprite[part]), 0.05f);
        sprite[BOSS_PLAYER].status = c.already_down ? unit_status::STATUS_KNOCKED_DOWN : unit_status::STATUS_IDLE;
        sprite[BOSS_PLAYER].all_timer = 0;
        sprite[part].priority = c.wreck ? 3 : 2;
        Check_Splat(part);
        EXPECT_EQ(sprite[BOSS_PLAYER].all_timer != 0, c.knocked);
        if (c.knocked) {
            EXPECT_EQ(sprite[BOSS_PLAYER].status, unit_status::STATUS_KNOCKED_DOWN);
        }
    }
}

TEST_F(TankTest, BuddyIsSparedOnceTheTankHasWon) {
    const int part = TANK_HULL;
    Put(BOSS_BUDDY, Box_Centre_X(sprite[part]), Box_Centre_Y(sprite[part]), 0.05f);
    boss_success = true;
    Check_Splat(part);
    EXPECT_NE(sprite[BOSS_BUDDY].status, unit_status::STATUS_KNOCKED_DOWN);
    boss_success = false;
    Check_Splat(part);
    EXPECT_EQ(sprite[BOSS_BUDDY].status, unit_status::STATUS_KNOCKED_DOWN);
}

TEST_F(TankTest, CrewBailsOutAndTheOfficersDeathWinsTheFight) {
    Tick(10);
    sprite[TANK_HULL].score = 0;
    Tick(10);
    ASSERT_EQ(title_sequence, 2);
    const object& hull = sprite[TANK_HULL];
    const float cx = hull.x + hull.width / 2, cy = hull.y + hull.height / 2;
    Run_For(990);
    EXPECT_EQ(title_sequence, 2);
    Run_For(20);
    ASSERT_EQ(title_sequence, 3);
    ASSERT_TRUE(Valid_Sprite(vossel_index));
    const object& officer = sprite[vossel_index];
    EXPECT_EQ(officer.sector, unit_type::UNIT_SHOTGUN);
    EXPECT_EQ(officer.linked_sprite, 1);
    EXPECT_EQ(officer.id, CREW_OFFICER_TEXTURE);
    // Sized as a unit of his kind, standing where the hull was.
    EXPECT_NEAR(Box_Centre_X(officer), cx, 0.1f);
    EXPECT_NEAR(Box_Centre_Y(officer), cy, 0.1f);
    ASSERT_EQ(Boss_Said().size(), 1u);
    EXPECT_EQ(Boss_Said()[0], message_id::MSG_CHARGE_TANK);
    // The buddy is back, where the rear track was.
    EXPECT_FALSE(sprite[BOSS_BUDDY].turn_off);
    EXPECT_TRUE(sprite[BOSS_BUDDY].grab_switch);
    EXPECT_EQ(sprite[BOSS_BUDDY].sector_action, ai_type::AI_BUDDY);
    Run_For(100);
    EXPECT_EQ(title_sequence, 3);
    sprite[vossel_index].score = 0;
    Tick(10);
    EXPECT_EQ(title_sequence, 4);
    EXPECT_EQ(sprite[BOSS_PLAYER].status, unit_status::STATUS_ACCOMPLISHED);
    EXPECT_TRUE(lock_player);
}

TEST_F(TankTest, ATooShortSceneRunsNoFight) {
    no_sprites = TANK_LAST_SPRITE;
    Tick(10);
    EXPECT_EQ(title_sequence, 0);
}

// ---- The gun shot --------------------------------------------------------------------------------

struct ShotTest : BossTest {
    void Place() override {
        for (int c : {48, 49, 41, 43, 46, 11}) {
            Part(c, -5, -5, 40);
            sprite[c].sector = unit_type::BOX;
        }
        Put(BOSS_PLAYER, -1.0f, 0.0f, 0.05f);
    }
};

TEST_F(ShotTest, StepCountFollowsTheCheapDistance) {
    const struct {
        float angle;
        int steps;
    } cases[] = {{0.0f, 960}, {1.5707964f, 959}, {-2.6f, 699}, {0.7853982f, 678}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_NEAR(Boss_Shot_Steps(c.angle), c.steps, 1);
    }
}

TEST_F(ShotTest, ReachesThePlayerAlongAnAxisButNotPastItsReach) {
    Boss_Shoot(TANK_HULL, 3.7f, 0.0f, 3.1415927f, 10);  // 4.7 units west
    ASSERT_EQ(Hits().size(), 1u);
    EXPECT_EQ(Hits()[0].victim, BOSS_PLAYER);
    EXPECT_EQ(Hits()[0].shooter, TANK_HULL);
    EXPECT_EQ(Hits()[0].status, unit_status::STATUS_NONE);
    EXPECT_EQ(Hits()[0].bullet, bullet_kind::BULLET_NORMAL);
    Hits().clear();
    Boss_Shoot(TANK_HULL, 3.9f, 0.0f, 3.1415927f, 10);  // 4.9 units: out of reach
    EXPECT_TRUE(Hits().empty());
}

// A cover between the gun and the player takes the shots until it falls.
TEST_F(ShotTest, CoverInFrontProtectsUntilItsHealthIsGone) {
    const int cover_ids[] = {48, 43, 46};
    for (int c : cover_ids) {
        SCOPED_TRACE(c);
        Hits().clear();
        Part(c, 0.0f, 0.0f, 2);
        sprite[c].base_anim = 2;
        Boss_Shoot(TANK_HULL, 1.0f, 0.0f, 3.1415927f, 10);
        EXPECT_TRUE(Hits().empty());
        EXPECT_EQ(sprite[c].score, 1);
        EXPECT_TRUE(sprite[c].flash_target);
        Boss_Shoot(TANK_HULL, 1.0f, 0.0f, 3.1415927f, 10);
        EXPECT_TRUE(Hits().empty());
        EXPECT_EQ(sprite[c].priority, 3);
        EXPECT_EQ(sprite[c].anim, 3);
        EXPECT_EQ(sprite[c].anim_state, anim_mode::ANIM_ONCE_HOLD);
        Boss_Shoot(TANK_HULL, 1.0f, 0.0f, 3.1415927f, 10);
        ASSERT_EQ(Hits().size(), 1u);
        EXPECT_EQ(Hits()[0].victim, BOSS_PLAYER);
        Put(c, -5, -5, 0.1f);
    }
}

TEST_F(ShotTest, WreckedCoverDropsAmmunitionAndFreesItsCells) {
    Part(46, 0.0f, 0.0f, 1);
    Generate_Object_Collision(46, false);
    const int cell = World_Cell_At(0.0f, 0.0f);
    ASSERT_GE(cell, 0);
    EXPECT_NE(map_col[cell], cell_code::CELL_FREE);
    no_fx = 0;
    Boss_Shoot(TANK_HULL, 1.0f, 0.0f, 3.1415927f, 10);
    EXPECT_EQ(map_col[cell], cell_code::CELL_FREE);
    EXPECT_TRUE(destroy_sfx);
    EXPECT_GT(no_fx, 0);  // the dropped ammunition
}

// The cover list is the same on both levels: on the tank's it names the
// tank's own rear track, which then stops a shot that crosses it.
TEST_F(ShotTest, TankPartFortyOneStopsAShotAsACover) {
    Level = level_id::LVL_TANK_BOSS;
    Part(41, 0.0f, 0.0f, 300);
    Boss_Shoot(TANK_HULL, 1.0f, 0.0f, 3.1415927f, 10);
    EXPECT_TRUE(Hits().empty());
    EXPECT_EQ(sprite[41].score, 299);
}

TEST_F(ShotTest, DeadPlayerIsNotShotAgainAndTheBuddyIs) {
    sprite[BOSS_PLAYER].score = 0;
    Put(BOSS_BUDDY, -1.5f, 0.0f, 0.05f);
    Boss_Shoot(TANK_HULL, 1.0f, 0.0f, 3.1415927f, 10);
    ASSERT_EQ(Hits().size(), 1u);
    EXPECT_EQ(Hits()[0].victim, BOSS_BUDDY);
}

// ---- The submarine -------------------------------------------------------------------------------

struct SubTest : BossTest {
    static constexpr float CX = 0.0f, CY = 1.0f;
    float dx = std::cos(-0.62f), dy = std::sin(-0.62f);
    void At(int i, float along, float health) {
        Part(i, CX + dx * along, CY + dy * along, (int)health);
    }
    void Place() override {
        Level = level_id::LVL_SUB_PEN;
        const float along[13] = {-0.6f, 0.6f, -0.95f, 0.95f, 0, 0.3f, 0, -1.05f, 0.85f, -0.3f, -0.42f, -0.42f, -0.3f};
        for (int k = 0; k < 13; ++k) At(SUB_FIRST + k, along[k], 300);
        for (int k : {34, 35, 37, 38, 39}) {
            sprite[k].type = object_kind::NON;
            sprite[k].grab_switch = false;
            sprite[k].score = 0;
        }
        points[SUB_END_A].x = CX - dx * 2.6f;
        points[SUB_END_A].y = CY - dy * 2.6f;
        points[SUB_END_B].x = CX + dx * 2.6f;
        points[SUB_END_B].y = CY + dy * 2.6f;
        for (int c : {48, 49, 41, 43, 46, 11}) sprite[c].priority = 3;  // no cover in the way
    }
    static void Kill(int i) { sprite[i].score = 0; }
    // Runs until the step is reached (false after max_ms).
    static bool Until_Step(int step, int max_ms = 60000) {
        for (int t = 0; t < max_ms; t += 10) {
            if (title_sequence == step) return true;
            Tick(10);
        }
        return title_sequence == step;
    }
};

TEST_F(SubTest, SetUpHidesTheLaterWeaponsAndStartsFromRest) {
    Tick(10);
    EXPECT_EQ(title_sequence, 1);
    for (int k : {33, 34, 35, 36, 37, 38, 39}) EXPECT_EQ(sprite[k].alpha, 0.0f) << k;
    for (int k : {31, 33, 36}) EXPECT_FALSE(sprite[k].grab_switch) << k;
    EXPECT_TRUE(reverse);
    EXPECT_TRUE(boss_front);
    // The fixed view nudge toward the water, kept apart from the look-ahead.
    EXPECT_NEAR(boss_camX_OFFSET, -0.2035f, 1e-4f);
    EXPECT_NEAR(boss_camY_OFFSET, -0.1453f, 1e-4f);
}

// The start from rest counts main ticks, not milliseconds: the same number
// of ticks gives the same speed whatever their length.
TEST_F(SubTest, SpeedRampCountsTicks) {
    for (int ms : {4, 20}) {
        SCOPED_TRACE(ms);
        Prepare();
        Reset_Scripts_Scene();
        Tick(ms);  // set-up, then the first ramp step
        for (int k = 0; k < 99; ++k) Tick(ms);
        EXPECT_NEAR(boss_accel, 100 * SUB_RAMP, 1e-9f);
    }
    EXPECT_FLOAT_EQ(Sub_Ramp(SUB_CRUISE, SUB_CRUISE, false), SUB_CRUISE);
    EXPECT_FLOAT_EQ(Sub_Ramp(SUB_CRUISE, 0, true), SUB_CRUISE - SUB_RAMP);
    EXPECT_FLOAT_EQ(Sub_Ramp(0, 0, true), 0);
}

TEST_F(SubTest, LossesSpeedItUpAtOnce) {
    const struct {
        std::vector<int> dead;
        float speed;
    } cases[] = {{{27}, SUB_ONE_SILO}, {{28}, SUB_ONE_SILO}, {{27, 28}, SUB_NO_SILO}, {{31}, SUB_NO_ARMOUR}};
    for (const auto& c : cases) {
        Prepare();
        Reset_Scripts_Scene();
        Tick(10);
        for (int k : c.dead) Kill(k);
        Tick(10);
        EXPECT_FLOAT_EQ(boss_accel, c.speed);
        EXPECT_FLOAT_EQ(boss_speed, c.speed);
    }
}

TEST_F(SubTest, FirstPhaseRoundGunsThenSilos) {
    Tick(10);
    Run_For(1990);
    EXPECT_EQ(title_sequence, 1);
    Run_For(20);
    EXPECT_EQ(title_sequence, 2);
    ASSERT_TRUE(Until_Step(3, 1100));
    EXPECT_TRUE(hatch_sfx);
    ASSERT_TRUE(Until_Step(5, 7000));
    EXPECT_EQ(bullet_count, 0);
    for (int f : {34, 35}) EXPECT_EQ(sprite[f].alpha, 0.0f);
    ASSERT_TRUE(Until_Step(6, 1100));
    EXPECT_TRUE(silo_fired);
    ASSERT_TRUE(Until_Step(10, 3000));
    EXPECT_FALSE(silo_fired);
    EXPECT_EQ(Shells(), 1);
    ASSERT_TRUE(Until_Step(11, 2100));
    EXPECT_EQ(Shells(), 2);
    ASSERT_TRUE(Until_Step(1, 2100));
}

TEST_F(SubTest, GunAloneDoesNotEndThePhaseButItsSiloTakesIt) {
    Tick(10);
    Kill(29);
    Run_For(100);
    EXPECT_FALSE(sprite[29].grab_switch);
    Kill(30);
    Kill(28);
    Run_For(100);
    EXPECT_LE(title_sequence, 11);  // silo 27 still stands
    Kill(27);
    Tick(10);
    EXPECT_EQ(title_sequence, 12);
    // The silo's gun went with it.
    EXPECT_TRUE(sprite[29].turn_off);
    EXPECT_EQ(sprite[29].alpha, 0.0f);
}

TEST_F(SubTest, WithBothGunsGoneTheSilosLaunchAtOnce) {
    Tick(10);
    Kill(29);
    Kill(30);
    Run_For(2000);  // the opening wait
    const int start = TimerNow();
    ASSERT_TRUE(Until_Step(6, 500));
    EXPECT_LT(TimerNow() - start, 200);
}

TEST_F(SubTest, ItTurnsAtEachEndOfItsLine) {
    Tick(10);
    EXPECT_TRUE(reverse);
    // Brings silo k's box centre to `reach` short of point p along the line.
    auto bring = [&](int k, int p, float reach, float side) {
        const float tx = points[p].x + side * dx * reach, ty = points[p].y + side * dy * reach;
        const float mx = tx - Box_Centre_X(sprite[k]), my = ty - Box_Centre_Y(sprite[k]);
        for (int i = SUB_FIRST; i <= SUB_LAST; ++i) Move_Sprite(i, mx, my);
    };
    bring(SUB_SILO_FRONT, SUB_END_A, 0.41f, 1);
    Tick(1);
    EXPECT_TRUE(reverse);
    bring(SUB_SILO_FRONT, SUB_END_A, 0.39f, 1);
    Tick(1);
    EXPECT_FALSE(reverse);
    bring(SUB_SILO_BACK, SUB_END_B, 0.41f, -1);
    Tick(1);
    EXPECT_FALSE(reverse);
    bring(SUB_SILO_BACK, SUB_END_B, 0.39f, -1);
    Tick(1);
    EXPECT_TRUE(reverse);
}

// The whole fight: both silos, the deck gun, the armour, the target; then
// it stops, sinks, the player cheers and the level ends.
TEST_F(SubTest, PhasesRunToTheEnd) {
    Tick(10);
    Kill(27);
    Kill(28);
    Tick(10);  // the guns go with their silos
    Tick(10);
    ASSERT_EQ(title_sequence, 12);
    Tick(10);
    EXPECT_EQ(sprite[36].alpha, 1.0f);
    EXPECT_TRUE(sprite[36].grab_switch);
    ASSERT_TRUE(Until_Step(14, 3000));
    ASSERT_TRUE(Until_Step(13, 8000));  // a forward burst
    EXPECT_FALSE(boss_front);
    ASSERT_TRUE(Until_Step(14, 2000));
    Run_For(1700);
    EXPECT_EQ(sprite[38].alpha, 1.0f);  // the side burst
    EXPECT_EQ(sprite[39].alpha, 1.0f);
    Kill(36);
    Tick(10);
    EXPECT_EQ(title_sequence, 15);
    Tick(10);
    EXPECT_TRUE(sprite[31].grab_switch);
    ASSERT_TRUE(Until_Step(17, 2500));
    ASSERT_TRUE(Until_Step(16, 200));
    EXPECT_EQ(title_timer, TimerNow() + 3000);  // armour still on
    Kill(31);
    Tick(10);
    EXPECT_EQ(sprite[33].alpha, 1.0f);
    EXPECT_TRUE(sprite[33].grab_switch);
    EXPECT_FLOAT_EQ(boss_accel, SUB_NO_ARMOUR);
    Kill(33);
    Tick(10);
    EXPECT_EQ(title_sequence, 18);
    Tick(10);
    EXPECT_EQ(sprite[32].score, 0);  // the last silo goes with the target
    EXPECT_EQ(boss_speed, 0.0f);
    // Slowing by a step a tick from 0.0003 to 0.00003.
    ASSERT_TRUE(Until_Step(19, 30000));
    EXPECT_LE(boss_accel, SUB_STOPPED);
    EXPECT_TRUE(boss_sfx);
    ASSERT_TRUE(Until_Step(20, 1300));
    EXPECT_EQ(sprite[BOSS_PLAYER].status, unit_status::STATUS_SUCCESS);
    EXPECT_TRUE(lock_player);
    ASSERT_EQ(Boss_Said().size(), 1u);
    EXPECT_EQ(Boss_Said()[0], message_id::SUCCESS);
    Run_For(3990);
    EXPECT_FALSE(next_scene);
    Run_For(20);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, SUB_SCENE_AFTER);
}

TEST_F(SubTest, VictoryWaitsWhileThePlayerIsDead) {
    Tick(10);
    for (int k : {27, 28, 36, 31, 33}) Kill(k);
    ASSERT_TRUE(Until_Step(18, 1000));
    sprite[BOSS_PLAYER].score = 0;
    boss_accel = 0;
    ASSERT_TRUE(Until_Step(19, 2000));
    Run_For(10000);
    EXPECT_EQ(title_sequence, 19);
    EXPECT_FALSE(next_scene);
}

// Once it has slowed below 0.00005 units a ms the wrecks burst, each every
// second with a shake, until they sink.
TEST_F(SubTest, WrecksBurstWhileItSinks) {
    Tick(10);
    for (int k : {27, 28, 36, 31}) Kill(k);
    Run_For(30);  // at the last phase's full speed
    ASSERT_FLOAT_EQ(boss_accel, SUB_NO_ARMOUR);
    Kill(33);
    ASSERT_TRUE(Until_Step(18, 1000));
    // The tick that takes it below the mark already bursts them.
    int fx = no_fx, shakes = Boss_Shakes();
    for (int t = 0; t < 30000 && boss_accel >= SUB_BURNING; t += 10) {
        fx = no_fx;
        shakes = Boss_Shakes();
        Tick(10);
    }
    EXPECT_EQ(no_fx - fx, 4);  // 27, 28, 31 and 32
    EXPECT_EQ(Boss_Shakes() - shakes, 4);
    Run_For(990);
    EXPECT_EQ(no_fx - fx, 4);
    Run_For(20);
    EXPECT_EQ(no_fx - fx, 8);
}

}  // namespace
