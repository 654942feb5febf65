// Scenery in the unit loop: the light lists and the lamp count, birds
// startled and calmed, a placed unit's own texture after its pose,
// scrolling textures, used objects and supply crates.
#include <gtest/gtest.h>

#include "render/render.h"
#include "sound/sound.h"
#include "tests/world_fixture.h"

namespace {

using namespace world_fixture;
using namespace unit_status;

class SceneryTest : public World_Test {
  protected:
    void SetUp() override {
        World_Test::SetUp();
        // The player's quad is centred on the origin so the camera stays at (0, 0), and the
        // distances below are measured from there.
        player = Player(75, 75);
        // The soldier's quad centred on (0, 0): the camera rests on the world's origin.
        object& p = sprite[player];
        p.x = -p.width / 2;
        p.y = 0;
        camX = camY = camX_OFFSET = camY_OFFSET = 0;
        zoom_factor = 1.0f;
        sc_ratio = 0.75f;
    }
    // A listed thing of type and kind with a box of no size at (x, y).
    static int Thing(int type, int kind, float x, float y) {
        int t = Unit(20, 20, ai_type::AI_NONE);
        object& o = sprite[t];
        o.type = type;
        if (type == object_kind::OBJ) o.sector_action = kind;
        else o.sector = kind;
        o.box_width = o.box_height = 0;
        o.w = x;
        o.z = y;
        o.status = STATUS_IDLE;
        return t;
    }
    int player = -1;
};

TEST_F(SceneryTest, FiftyLightSourcesAPassAndOnlyNearLitOnesDrawn) {
    int at_edge = Thing(object_kind::OBJ, obj_kind::OBJ_LIGHT1, 2.5f, 0);
    int inside = Thing(object_kind::OBJ, obj_kind::OBJ_LIGHT1, 2.49f, 0);
    int unlit = Thing(object_kind::OBJ, obj_kind::OBJ_LIGHT, 0.5f, 0);
    // The lamp at 2.5 and the one at 2.49 sit on either side of the distance limit for drawing.
    sprite[at_edge].linked_sprite = sprite[inside].linked_sprite = light_state::LIGHT_ON;
    sprite[unlit].linked_sprite = light_state::LIGHT_OFF;
    for (int k = 0; k < 60; ++k) {
        int lamp = Thing(object_kind::OBJ, obj_kind::OBJ_LIGHT1, 5.0f, 5.0f);
        sprite[lamp].linked_sprite = light_state::LIGHT_ON;
    }
    // After one pass the light list is capped at 50 entries in creation order. All 62 lit
    // OBJ_LIGHT1 lamps still count toward no_lights_on. Only the lit lamp inside the limit is
    // drawn; the unlit OBJ_LIGHT is listed but not drawn.
    Pass();
    ASSERT_FLOAT_EQ(camX, 0.0f);
    EXPECT_EQ(light_count, 50);
    EXPECT_EQ(light_list[0], at_edge);
    EXPECT_EQ(light_list[2], unlit);
    EXPECT_EQ(no_lights_on, 62);  // every lit lamp of that kind counts for the medal
    ASSERT_EQ(draw_light_count, 1);
    EXPECT_EQ(draw_light_list[0], inside);
}

TEST_F(SceneryTest, StartledGullCalmsAndWaitsBeforeReactingAgain) {
    struct row {
        int level, kind;
        bool* sound;
        int react_ms;
    };
    // The sound depends on the level and the kind: level 0 uses the gull sound, the castle roof
    // and level 108 use the crow sound, and SEAGULL2 on 108 has its own sound and a 5000 ms
    // reaction.
    const row rows[] = {{0, unit_type::SEAGULL, &seagull_sfx, 1000},
                        {level_id::LVL_CASTLEROOF, unit_type::SEAGULL, &crow1_sfx, 1000},
                        {108, unit_type::SEAGULL, &crow1_sfx, 1000},
                        {108, unit_type::SEAGULL2, &seagull2_sfx, 5000}};
    for (const row& r : rows) {
        Level = r.level;
        int gull = Thing(object_kind::BAG, r.kind, 0.5f, 0.2f);
        sprite[gull].score = 1;
        *r.sound = false;
        Pass();
        EXPECT_EQ(sprite[gull].status, STATUS_STARTLED) << r.level;
        EXPECT_TRUE(*r.sound) << r.level << " " << r.kind;
        // The startled timer is set to now plus the reaction time.
        EXPECT_EQ(sprite[gull].all_timer, Now() + r.react_ms);
        *r.sound = false;
        for (int t = 0; t < r.react_ms; ++t) Pass();
        EXPECT_EQ(sprite[gull].status, STATUS_STARTLED);
        Pass();
        EXPECT_EQ(sprite[gull].status, STATUS_IDLE);
        // Once calm, the next reaction waits between 3000 and 15000 ms, so the following pass
        // neither startles the gull nor plays a sound.
        EXPECT_GE(sprite[gull].all_timer, Now() + 3000);
        EXPECT_LT(sprite[gull].all_timer, Now() + 15000);
        Pass();
        EXPECT_EQ(sprite[gull].status, STATUS_IDLE);  // not at once again
        EXPECT_FALSE(*r.sound);
        sprite[gull].score = 0;
        sprite[gull].turn_off = true;
    }
}

TEST_F(SceneryTest, PlacedUnitGetsItsOwnTextureOnceItsPoseEnds) {
    struct row {
        int kind, texture;
    };
    const row rows[] = {{unit_type::SHIELD, 26}, {unit_type::GUNNER, 18}, {unit_type::DOG, 25},
                        {unit_type::UNIT_GUARD, 33}, {unit_type::UNIT_SNIPER, 29}};
    // animation_fx is filled with 100 + k, so fx_id shows the unit's texture was looked up through
    // that table.
    for (int k = 0; k < 40; ++k) animation_fx[k] = 100 + k;
    std::vector<int> units;
    for (const row& r : rows) {
        int u = Unit(30 + 3 * (int)units.size(), 120, ai_type::AI_NONE, r.kind);
        sprite[u].onDeath_action = 2;
        sprite[u].id = 29;
        sprite[u].status = STATUS_POSED;
        units.push_back(u);
    }
    Pass();
    // While the pose lasts, the unit keeps id 29. The new texture comes only on the first pass
    // after the pose ends, and onDeath_action then becomes -1.
    for (int u : units) EXPECT_EQ(sprite[u].id, 29);  // still posed
    for (int u : units) sprite[u].status = STATUS_IDLE;
    Pass();
    for (size_t k = 0; k < units.size(); ++k) {
        const object& o = sprite[units[k]];
        EXPECT_EQ(o.id, rows[k].texture) << rows[k].kind;
        EXPECT_EQ(o.fx_id, 100 + rows[k].texture) << rows[k].kind;
        EXPECT_EQ(o.onDeath_action, -1);
    }
}

TEST_F(SceneryTest, ScrollsUsedObjectsAndSupplies) {
    int across = Thing(object_kind::SCR, 0, 3, 3), down = Thing(object_kind::SCR, 0, 3, 3);
    // Traced over two passes: a score of 100000 moves every u to 2. The negative score, with
    // onCreate 1, moves v instead, to 4.
    sprite[across].score = 100000;
    sprite[down].score = -100000;
    sprite[down].onCreate = 1;
    int used = Thing(object_kind::OBJ, obj_kind::OBJ_INFO, 4, 4);
    sprite[used].selected = true;
    int crate = Thing(object_kind::OBJ, obj_kind::OBJ_RIFLE, 4, 4);
    sprite[crate].mouseover = true;
    // A crate whose timer runs out within the two passes comes back with mouseover cleared. The
    // one with timer -1 stays taken.
    sprite[crate].all_timer = Now() + 1;
    int taken = Thing(object_kind::OBJ, obj_kind::OBJ_HEALTH, 4, 4);
    sprite[taken].mouseover = true;
    sprite[taken].all_timer = -1;  // not to come back
    Pass(2);
    for (int c = 0; c < 4; ++c) {
        EXPECT_FLOAT_EQ(sprite[across].u[c], 2.0f);
        EXPECT_FLOAT_EQ(sprite[down].v[c], 4.0f);
    }
    EXPECT_FALSE(sprite[used].selected);
    EXPECT_FALSE(sprite[crate].mouseover);
    EXPECT_TRUE(sprite[taken].mouseover);
}

}  // namespace
