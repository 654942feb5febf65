#include <gtest/gtest.h>

#include <cstring>

#include "ai/ai.h"
#include "hud/hud.h"
#include "net/net.h"
#include "platform/platform.h"
#include "render/render.h"
#include "scene/scene.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

const int SHEET = 5;   // texture slot of the sheet
const int PLAIN = 6;   // a texture without a layout
const int LAYOUT = 2;  // its layout slot

// Animation a of the layout: 0 cells 0..3, 1 cells 4..9, 2 cells 10 11 0, 3 empty.
void Make_Layout(bool rythm) {
    animation_texture& l = a_texture[LAYOUT];
    l = animation_texture{};
    l.frames = 12;
    l.column = 2;
    l.no_of_anims = 4;
    l.rythm = rythm;
    const int frames[4] = {4, 6, 3, 0};
    const int cells[3][6] = {{0, 1, 2, 3}, {4, 5, 6, 7, 8, 9}, {10, 11, 0}};
    for (int a = 0; a < 4; ++a) {
        l.anim_frames[a] = frames[a];
        for (int j = 0; j < frames[a]; ++j) l.anims[a][j] = cells[a][j];
    }
    for (int n = 0; n < 12; ++n) l.delay[n] = 100 + 10 * n;
}

struct Anim : ::testing::Test {
    test_support::Fake_Clock fake_clock;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        Clock_Fake_Set(1000);
        texture_fx[SHEET] = 3;
        Make_Layout(false);
        for (object* a : {sprite, hud, Fx}) {
            int n = a == sprite ? MAX_SPRITES : a == hud ? MAX_HUD : MAX_FX;
            for (int i = 0; i < n; ++i) {
                a[i].id = SHEET;
                a[i].fx_id = LAYOUT;
            }
        }
        no_sprites = 10;
        no_fx = 3;
        hud_no_sprites = 3;
        game_mode = 3;
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    static void Visible(std::initializer_list<int> ids) {
        new_no_sprites = 0;
        for (int id : ids) var5[new_no_sprites++] = id;
    }
};

}  // namespace

TEST_F(Anim, SameAnimationWithoutResetChangesNothing) {
    Set_Sprite(0, 1, 2, 0, false);
    object before = sprite[0];
    Clock_Fake_Advance(50);
    Set_Sprite(0, 1, 1, 0, false);  // not even the mode
    EXPECT_EQ(std::memcmp(&before, &sprite[0], sizeof(object)), 0);
}

TEST_F(Anim, ResetKeepsAPositionTheNewAnimationHas) {
    struct {
        int array, anim, expect_cur;
    } cases[] = {
        {0, 0, 0},  // sprite: 4 frames, position 5 is past the end
        {0, 1, 5},  // sprite: 6 frames, 5 is the last frame and stays
        {2, 1, 0},  // effect: at its last frame restarts
        {2, 0, 0},
    };
    for (auto& c : cases) {
        object& o = c.array == 0 ? sprite[1] : Fx[1];
        o.anim = 2;
        o.cur = 5;
        o.cur_time = 7;
        Set_Sprite(1, c.anim, 2, c.array, true);
        EXPECT_EQ(o.cur, c.expect_cur) << c.array << " " << c.anim;
        EXPECT_EQ(o.anim, c.anim);
        EXPECT_EQ(o.anim_state, 2);
        EXPECT_EQ(o.frame, a_texture[LAYOUT].anims[c.anim][c.expect_cur]);
        EXPECT_EQ(o.cur_time, c.expect_cur == 5 ? 7 : 1000 + a_texture[LAYOUT].delay[o.frame]);
    }
}

TEST_F(Anim, WalkingUnitKeepsItsStepAcrossWalkAnimations) {
    sprite[2].status = unit_status::STATUS_WALK;
    sprite[2].anim = 1;
    sprite[2].cur = 2;
    Set_Sprite(2, 0, 2, 0, false);
    EXPECT_EQ(sprite[2].cur, 2);
    EXPECT_EQ(sprite[2].frame, 2);
    EXPECT_EQ(sprite[2].cur_time, 1000 + 120);
    // Other units restart, and a step past the new animation restarts too.
    sprite[3].status = unit_status::STATUS_IDLE;
    sprite[3].cur = 2;
    Set_Sprite(3, 1, 2, 0, false);
    EXPECT_EQ(sprite[3].cur, 0);
    sprite[2].cur = 5;
    sprite[2].anim = 1;
    Set_Sprite(2, 2, 2, 0, false);
    EXPECT_EQ(sprite[2].cur, 0);
}

TEST_F(Anim, CallsOutsideTheLayoutAreIgnored) {
    sprite[0].anim = 1;
    sprite[0].cur = 3;
    object before = sprite[0];
    Set_Sprite(0, 4, 2, 0, true);    // past no_of_anims
    Set_Sprite(0, -1, 2, 0, true);
    Set_Sprite(0, 200, 2, 0, true);
    Set_Sprite(-1, 0, 2, 0, true);
    Set_Sprite(MAX_SPRITES, 0, 2, 0, true);
    Set_Sprite(MAX_FX, 0, 2, 2, true);
    Set_Sprite(MAX_HUD, 0, 2, 1, true);
    EXPECT_EQ(std::memcmp(&before, &sprite[0], sizeof(object)), 0);
    sprite[0].fx_id = -1;  // no sheet layout: nothing to play
    Set_Sprite(0, 0, 2, 0, true);
    EXPECT_EQ(sprite[0].anim, 1);
    sprite[0].fx_id = 50;
    Set_Sprite(0, 0, 2, 0, true);
    EXPECT_EQ(sprite[0].anim, 1);
    // A forged animation and position from a file never index past the layout.
    sprite[1].anim = 149;
    sprite[1].cur = 1000;
    sprite[1].frame = 7;
    sprite[1].anim_state = 2;
    Visible({1});
    Clock_Fake_Advance(500);
    Animate(-1, 1);
    EXPECT_EQ(sprite[1].frame, 7);
    EXPECT_EQ(sprite[1].cur, 0);  // a loop past its end goes back to 0
    // An animation without frames just stops.
    Set_Sprite(4, 3, 1, 0, true);
    EXPECT_EQ(sprite[4].anim, 3);
    Visible({4});
    Clock_Fake_Advance(500);
    Animate(-1, 1);
    EXPECT_EQ(sprite[4].anim_state, 0);
}

TEST_F(Anim, LoopAdvancesOnEachCellsOwnDelay) {
    sprite[0].anim = 1;
    Set_Sprite(0, 0, 2, 0, false);  // cells 0..3, delays 100 110 120 130
    EXPECT_EQ(sprite[0].cur_time, 1100);
    Visible({0, 750});
    int seen_at[4] = {};
    int step = 0;
    for (int t = 0; t < 600 && step < 4; ++t) {
        Clock_Fake_Advance(1);
        int before = sprite[0].cur;
        Animate(-1, 1);
        if (sprite[0].cur != before) seen_at[step++] = TimerNow();
    }
    // A frame is due once now passes its deadline; each cell holds for its own delay.
    EXPECT_EQ(seen_at[0], 1101);
    EXPECT_EQ(seen_at[1], 1101 + 111);
    EXPECT_EQ(seen_at[2], 1212 + 121);
    EXPECT_EQ(seen_at[3], 1333 + 131);  // from the last frame back to position 0
    EXPECT_EQ(sprite[0].cur, 0);
    EXPECT_EQ(sprite[0].frame, 0);
    EXPECT_EQ(sprite[0].anim_state, 2);
}

TEST_F(Anim, OnceStopsOnceHoldHoldsAndHudHoldStillPlays) {
    Set_Sprite(0, 2, 4, 0, true);  // once-hold: 3 frames
    Set_Sprite(1, 2, 1, 0, true);  // once
    sprite[5].anim = 2;            // hold: never advanced on a sprite
    sprite[5].anim_state = 3;
    hud[0].anim = 2;               // hold on a HUD object: plays to its end
    hud[0].anim_state = 3;
    hud[1].anim = 2;
    hud[1].anim_state = 4;
    Visible({0, 1, 5});
    for (int t = 0; t < 60; ++t) {
        Clock_Fake_Advance(20);
        Animate(-1, 1);
    }
    EXPECT_EQ(sprite[0].cur, 2);
    EXPECT_EQ(sprite[0].anim_state, 3);
    EXPECT_EQ(sprite[0].frame, 0);  // last cell of animation 2
    EXPECT_EQ(sprite[1].cur, 2);
    EXPECT_EQ(sprite[1].anim_state, 0);
    EXPECT_EQ(sprite[5].cur, 0);
    EXPECT_EQ(hud[0].cur, 2);
    EXPECT_EQ(hud[0].anim_state, 3);
    EXPECT_EQ(hud[1].cur, 2);
    EXPECT_EQ(hud[1].anim_state, 4);
}

TEST_F(Anim, HudCallWithItsOwnAnimationOnlyChangesTheMode) {
    Set_Sprite(0, 1, 2, 1, true);
    EXPECT_EQ(hud[0].cur_time, 0);  // due at once
    hud[0].cur = 3;
    hud[0].frame = 7;
    Set_Sprite(0, 1, 0, 1, false);
    EXPECT_EQ(hud[0].anim_state, 0);
    EXPECT_EQ(hud[0].cur, 3);
    EXPECT_EQ(hud[0].frame, 7);
    Clock_Fake_Advance(1000);
    Animate(-1, 1);
    EXPECT_EQ(hud[0].cur, 3);
    Set_Sprite(0, 1, 2, 1, true);
    EXPECT_EQ(hud[0].cur, 0);
    EXPECT_EQ(hud[0].frame, 4);
}

TEST_F(Anim, RythmAdvancesAHudObjectEveryTick) {
    Make_Layout(true);
    Set_Sprite(0, 1, 2, 1, true);
    for (int tick = 0; tick < 4; ++tick) {
        Clock_Fake_Advance(12);
        Animate(-1, 1);
    }
    EXPECT_EQ(hud[0].cur, 4);
    EXPECT_EQ(hud[0].frame, 7);  // the frame lags one step behind the position
    // Without rythm the cell delays hold it.
    Make_Layout(false);
    Set_Sprite(1, 1, 2, 1, true);
    for (int tick = 0; tick < 4; ++tick) {
        Clock_Fake_Advance(12);
        Animate(-1, 1);
    }
    EXPECT_EQ(hud[1].cur, 1);
}

TEST_F(Anim, LocalLegsWalkingBackwardsWrapToTheLastFrame) {
    ply_legs_id = 3;
    MOVING_BACKWARDS = true;
    sprite[3].status = unit_status::STATUS_WALK;
    Set_Sprite(3, 1, 2, 0, true);
    Visible({3});
    Clock_Fake_Advance(1000);
    Animate(-1, 1);
    EXPECT_EQ(sprite[3].cur, 5);
    EXPECT_EQ(sprite[3].frame, 9);
    Clock_Fake_Advance(1000);
    Animate(-1, 1);
    EXPECT_EQ(sprite[3].cur, 4);
    // Not walking: forwards again.
    sprite[3].status = unit_status::STATUS_IDLE;
    Clock_Fake_Advance(1000);
    Animate(-1, 1);
    EXPECT_EQ(sprite[3].cur, 5);
}

TEST_F(Anim, WalkCadenceFollowsTheSpeedDivisor) {
    object& u = sprite[2];
    u.type = object_kind::UNT;
    u.score = 10;
    u.status = unit_status::STATUS_WALK;
    u.factor = 1.15f;
    Set_Sprite(2, 0, 2, 0, true);
    Clock_Fake_Advance(200);
    Animate(2, 0);  // the drawing pass's call for one unit
    int advanced_at = TimerNow();
    EXPECT_EQ(u.cur, 1);
    EXPECT_EQ(u.cur_time, advanced_at + 230);
    // A dead unit walks by the cell delays.
    u.score = 0;
    Clock_Fake_Advance(231);
    Animate(2, 0);
    EXPECT_EQ(u.cur_time, TimerNow() + 120);
}

TEST_F(Anim, EffectsShowTheAdvancedPositionFromTheNextTick) {
    Set_Sprite(0, 1, 1, 2, true);
    Clock_Fake_Advance(150);
    Animate(-1, 1);
    EXPECT_EQ(Fx[0].cur, 1);
    EXPECT_EQ(Fx[0].frame, 4);
    Animate(-1, 1);
    EXPECT_EQ(Fx[0].frame, 5);
    // Effects past no_fx are not touched.
    Fx[3].anim_state = 2;
    Fx[3].cur_time = 0;
    Animate(-1, 1);
    EXPECT_EQ(Fx[3].cur, 0);
}

TEST_F(Anim, OpenMessageBoxAndNetworkPlayersHoldTheirFrames) {
    Set_Sprite(0, 1, 2, 0, true);
    Set_Sprite(0, 1, 2, 2, true);
    Set_Sprite(0, 1, 2, 1, true);
    Visible({0});
    quit_active = true;
    Clock_Fake_Advance(1000);
    Animate(-1, 1);
    EXPECT_EQ(sprite[0].cur, 0);
    EXPECT_EQ(Fx[0].cur, 0);
    EXPECT_EQ(hud[0].cur, 1);  // the HUD keeps playing
    game_mode = 4;             // on the front end sprites still play
    Animate(-1, 1);
    EXPECT_EQ(sprite[0].cur, 1);
    EXPECT_EQ(Fx[0].cur, 0);
    quit_active = false;
    // Another player's sprite in a network game is animated by its peer.
    dm_game = 1;
    ply_id = 4;
    p2_id = 0;
    sprite[0].anim = 0;
    Set_Sprite(0, 1, 2, 0, true);
    EXPECT_EQ(sprite[0].anim, 0);
    Clock_Fake_Advance(1000);
    Animate(-1, 1);
    EXPECT_EQ(sprite[0].cur, 1);
    // A sprite without a sheet texture is not animated.
    dm_game = 0;
    sprite[6].id = PLAIN;
    sprite[6].anim = 1;
    sprite[6].anim_state = 2;
    Visible({6});
    Clock_Fake_Advance(1000);
    Animate(-1, 1);
    EXPECT_EQ(sprite[6].cur, 0);
}
