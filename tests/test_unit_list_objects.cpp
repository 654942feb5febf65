// The unit loop with objects among the units: usable objects carry their own
// kind where units carry an AI mode, and the values overlap; and a guard
// that hears a noise calls out once, not at every pass.
#include <gtest/gtest.h>

#include "tests/world_fixture.h"

namespace {

using namespace world_fixture;
using namespace unit_status;
using namespace ai_type;

class ObjectsOnTheList : public World_Test {
  protected:
    void SetUp() override {
        World_Test::SetUp();
        player = Player(50, 50);
        object& p = sprite[player];
        p.box_width = p.box_height = 0;
        p.w = p.z = 0;
        distance_traveled = 0.05f;  // the follow point is the player
    }
    // A usable object of kind `kind`, listed like a unit; it stands far from
    // the player with health and the player's side, as camp objects do.
    int Listed_Object(int column, int kind) {
        int o = Unit(column, 90, kind);
        object& s = sprite[o];
        s.type = object_kind::OBJ;
        s.linked_sprite = 0;
        s.score = 10;
        s.mov_x = s.mov_y = 0.25f;
        s.end_x = -99;
        return o;
    }
    int player = -1;
};

TEST_F(ObjectsOnTheList, AnObjectBeforeTheBuddyNeitherWalksNorHoldsHimBack) {
    const int kinds[] = {obj_kind::OBJ_SHOP, obj_kind::OBJ_MEDIC, obj_kind::OBJ_SELL};
    std::vector<int> objects;
    for (int k = 0; k < 3; ++k) objects.push_back(Listed_Object(20 + 10 * k, kinds[k]));
    sprite[objects[1]].spotted = true;  // an alert that only units end
    int buddy = Unit(70, 50, AI_BUDDY, unit_type::GUNNER, 2);
    object& b = sprite[buddy];
    b.box_width = b.box_height = 0;
    b.w = 0.6f, b.z = 0;
    b.end_x = -99;
    ASSERT_GT(Node_Distance1(CX(buddy), CY(buddy), CX(player), CY(player)), 0.55f);

    for (int t = 0; t < 10; ++t) Pass();
    EXPECT_NE(sprite[buddy].end_x, -99) << "the buddy asked for his path";
    EXPECT_NEAR(sprite[buddy].end_x, CX(player), 0.051f);
    for (int k = 0; k < 3; ++k) {
        const object& o = sprite[objects[k]];
        SCOPED_TRACE(kinds[k]);
        EXPECT_EQ(o.type, object_kind::OBJ);
        EXPECT_EQ(o.end_x, -99) << "no path for an object";
        EXPECT_FALSE(o.moving);
        EXPECT_EQ(o.node_count, -1);
        EXPECT_FLOAT_EQ(o.mov_x, 0.25f) << "no look-around";
        EXPECT_EQ(o.ai_timer, 0);
        EXPECT_EQ(o.return_fire, false);
    }
    EXPECT_TRUE(sprite[objects[1]].spotted);
    EXPECT_EQ(sprite[objects[1]].spotted_timer, 0);
}

TEST_F(ObjectsOnTheList, AnObjectCarryingTheStandValueStaysCalm) {
    int o = Listed_Object(30, AI_STAND);  // kind 5, a talk object
    Pass();
    EXPECT_FALSE(sprite[o].spotted);
    EXPECT_FALSE(sprite[o].return_fire);
    EXPECT_EQ(sprite[o].spotted_timer, 0);
}

// A guard in earshot of a noise that goes on: one call per alert, whatever
// the number of passes, and the lab's own call on the lab levels.
TEST_F(World_Test, AGuardHearingANoiseCallsOncePerAlert) {
    struct row {
        int level, message;
    };
    const row rows[] = {{level_id::LVL_TOWN, message_id::MSG_CHARGE_GUARD},
                        {level_id::LVL_GASLAB, message_id::MSG_CHARGE_DUNGEON},
                        {level_id::LVL_GASLAB1, message_id::MSG_CHARGE_DUNGEON}};
    Player(10, 10);
    for (const row& r : rows) {
        SCOPED_TRACE(r.level);
        Level = r.level;
        Log().messages.clear();
        Reset_Guard_Calls();
        int guard = Unit(80, 60, AI_ATTACK, unit_type::UNIT_GUARD);
        auto noisy_pass = [&] {
            object& g = sprite[guard];
            g.status = STATUS_IDLE;
            g.moving = false;
            g.emy_shoot = Now() + 100000;  // no combat check
            check_timer = 0;
            alert_enemies = true;
            noise_x = CX(guard) + 0.3f;
            noise_y = CY(guard);
            Pass();
        };
        auto calls = [&] {
            int n = 0;
            for (auto& m : Log().messages) n += m.first == guard && m.second == r.message;
            return n;
        };
        for (int t = 0; t < 500; ++t) noisy_pass();
        EXPECT_TRUE(sprite[guard].spotted);
        EXPECT_EQ(calls(), 1) << "one call in 500 noisy passes";
        EXPECT_EQ((int)Log().messages.size(), 1) << "and no other";
        // Once the alert a call starts is over, the next noise brings a new one.
        Clock_Fake_Advance(8000);
        noisy_pass();
        EXPECT_EQ(calls(), 2);
        sprite[guard].turn_off = true;  // out of the next round
        sprite[guard].score = 0;
    }
}

}  // namespace
