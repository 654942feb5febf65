// Facing: the angle a unit turns toward and the gradual turn at its kind's rate.
#include <gtest/gtest.h>

#include <cmath>

#include "ai/ai_local.h"
#include "game/game.h"
#include "player/player.h"
#include "tests/grid_fixture.h"
#include "tests/grid_test.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace grid_fixture;
using namespace unit_type;

class TurnTest : public Grid_Test {
  protected:
    void SetUp() override {
        Grid_Test::SetUp();
        u = Place_Unit(50, 50);
    }
    int u = -1;
    // The point `distance` away from unit i's centre at `angle`.
    static void Aim(int i, float angle, float distance, float& x, float& y) {
        x = Centre_Of_X(sprite[i]) + distance * std::cos(angle);
        y = Centre_Of_Y(sprite[i]) + distance * std::sin(angle);
    }
};

TEST_F(TurnTest, RatesByKind) {
    // From facing right toward up, in a tick too short to reach the up
    // sector: the eight sub-steps turn 0 + 1/8 + ... + 7/8 of rate x ms.
    struct row {
        int kind;
        float rate;
    };
    const row rows[] = {{GUNNER, 0.008f},     {BOMBER, 0.0045f},  {MOUNTED, 0.0045f}, {WORKER, 0.0055f},
                        {UNIT_SHARK, 0.006f}, {SAILOR, 0.008f},   {GRUNT, 0.009f},    {DOG, 0.01f},
                        {UNIT_TANK, 0.005f},  {UNIT_GUARD, 0.005f}, {COW, 0.2f}};
    for (const row& r : rows) {
        sprite[u].sector = r.kind;
        sprite[u].angle = 0;
        sprite[u].tar_angle = 1.5f;
        // A slow kind may take a longer tick; the turn stays under the sector bound.
        int ms = r.rate > 0.1f ? 0 : 1;
        Turn_Unit(u, ms);
        EXPECT_NEAR(sprite[u].angle, 3.5f * r.rate * ms, 1e-6) << r.kind;
    }
    // A fast kind reaches its target's sector and takes the target exactly.
    sprite[u].sector = COW;
    sprite[u].angle = 0;
    Turn_Unit(u, 2);  // 0.05, 0.15, ... 1.4 is in the up sector
    EXPECT_FLOAT_EQ(sprite[u].angle, 1.5f);
    // A tank top turns a little faster; mud slows every kind.
    sprite[u].sector = BOMBER;
    sprite[u].onDeath_action = 3;
    sprite[u].angle = 0;
    Turn_Unit(u, 1);
    EXPECT_NEAR(sprite[u].angle, 3.5f * 0.005f, 1e-6);
    sprite[u].sector = GUNNER;
    sprite[u].on_mud = true;
    sprite[u].angle = 0;
    Turn_Unit(u, 1);
    EXPECT_NEAR(sprite[u].angle, 3.5f * 0.007f, 1e-6);
}

TEST_F(TurnTest, ThePlayersRate) {
    int p = Place_Unit(20, 20, DOG, 1);
    for (bool firing : {false, true}) {
        sprite[p].fire_target = firing ? 5 : -1;
        sprite[p].angle = 0;
        sprite[p].tar_angle = 1.5f;
        Turn_Unit(p, 1);
        EXPECT_NEAR(sprite[p].angle, 3.5f * (firing ? 0.015f : 0.01f), 1e-6);
    }
    sprite[p].fire_target = -1;
    throw_grenade = true;
    sprite[p].angle = 0;
    Turn_Unit(p, 1);
    EXPECT_NEAR(sprite[p].angle, 3.5f * 0.015f, 1e-6);
}

TEST_F(TurnTest, ATargetInTheSameSectorIsReachedAtOnce) {
    sprite[u].angle = 0.1f;
    sprite[u].tar_angle = -0.3f;
    sprite[u].anim_state = anim_mode::ANIM_LOOP;
    Turn_Unit(u, 1);
    EXPECT_FLOAT_EQ(sprite[u].angle, -0.3f);
    EXPECT_EQ(sprite[u].anim_state, anim_mode::ANIM_LOOP);  // the direction did not change
}

TEST_F(TurnTest, AcrossTheLeftThroughPi) {
    // Counter-clockwise from 2.0 to -2.0: up through pi, wrapping to minus.
    sprite[u].sector = DOG;
    sprite[u].angle = 2.0f;
    sprite[u].tar_angle = -2.0f;
    float last = 2.0f;
    bool wrapped = false;
    for (int tick = 0; tick < 100 && sprite[u].angle != sprite[u].tar_angle; ++tick) {
        Turn_Unit(u, 10);
        float a = sprite[u].angle;
        if (a < 0 && last > 0) wrapped = true;
        // Never through zero: positive angles stay above 1.5.
        EXPECT_TRUE(a < -1.5f || a > 1.5f) << a;
        EXPECT_GE(a, -3.1416f);
        EXPECT_LE(a, 3.1416f);
        last = a;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_FLOAT_EQ(sprite[u].angle, -2.0f);
    // And clockwise back.
    sprite[u].tar_angle = 2.0f;
    for (int tick = 0; tick < 100 && sprite[u].angle != sprite[u].tar_angle; ++tick) Turn_Unit(u, 10);
    EXPECT_FLOAT_EQ(sprite[u].angle, 2.0f);
}

TEST_F(TurnTest, ANewDirectionRestartsTheAnimationExceptWhileRising) {
    sprite[u].sector = COW;
    sprite[u].angle = 0;
    sprite[u].tar_angle = 1.5f;
    sprite[u].anim_state = anim_mode::ANIM_LOOP;
    Turn_Unit(u, 1);
    EXPECT_EQ(sprite[u].anim_state, anim_mode::ANIM_STOP);
    EXPECT_TRUE(sprite[u].update);
    sprite[u].status = unit_status::STATUS_RISING;
    sprite[u].tar_angle = 0;
    sprite[u].anim_state = anim_mode::ANIM_ONCE;
    Turn_Unit(u, 1);
    EXPECT_FLOAT_EQ(sprite[u].angle, 0.0f);
    EXPECT_EQ(sprite[u].anim_state, anim_mode::ANIM_ONCE);
}

TEST_F(TurnTest, HeadingOfAUnit) {
    float x, y;
    // The same sector: both angles at once.
    sprite[u].angle = sprite[u].tar_angle = 0;
    Aim(u, 0.2f, 1.0f, x, y);
    Set_Heading(u, x, y, false);
    EXPECT_NEAR(sprite[u].angle, 0.2f, 1e-5);
    EXPECT_NEAR(sprite[u].tar_angle, 0.2f, 1e-5);
    // Another sector: only the target; the turn does the rest.
    Aim(u, 1.5f, 1.0f, x, y);
    Set_Heading(u, x, y, false);
    EXPECT_NEAR(sprite[u].angle, 0.2f, 1e-5);
    EXPECT_NEAR(sprite[u].tar_angle, 1.5f, 1e-5);
    // Closer than 0.015 changes nothing.
    Aim(u, -1.5f, 0.0149f, x, y);
    Set_Heading(u, x, y, false);
    EXPECT_NEAR(sprite[u].tar_angle, 1.5f, 1e-5);
    // On a ladder nothing either.
    sprite[u].on_ladder = true;
    Aim(u, -1.5f, 1.0f, x, y);
    Set_Heading(u, x, y, false);
    EXPECT_NEAR(sprite[u].tar_angle, 1.5f, 1e-5);
}

TEST_F(TurnTest, HeadingOfThePlayer) {
    int p = Place_Unit(20, 20, GUNNER, 1);
    float x, y;
    sprite[p].angle = sprite[p].tar_angle = 0;
    sprite[p].col_timer = TimerNow() + 100;  // still walking his searched way
    Aim(p, 0.2f, 1.0f, x, y);
    Set_Heading(p, x, y, false);
    EXPECT_FLOAT_EQ(sprite[p].angle, 0.0f);  // the player always turns
    EXPECT_NEAR(sprite[p].tar_angle, 0.2f, 1e-5);
    // Once his col_timer has passed he faces the mouse.
    sprite[p].col_timer = 0;
    Aim(p, 1.0f, 1.0f, mouseX, mouseY);
    Set_Heading(p, x, y, false);
    EXPECT_NEAR(sprite[p].tar_angle, 1.0f, 1e-5);
    // A grey area between two sectors is skipped only while the button is held.
    Aim(p, 0.375f, 1.0f, mouseX, mouseY);
    mouseheld = true;
    Set_Heading(p, x, y, false);
    EXPECT_NEAR(sprite[p].tar_angle, 1.0f, 1e-5);
    mouseheld = false;
    Set_Heading(p, x, y, false);
    EXPECT_NEAR(sprite[p].tar_angle, 0.375f, 1e-5);
}

}  // namespace
