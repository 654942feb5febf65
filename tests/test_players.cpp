/*
 * Checks three things about players. The numbered accessors read and write the named per-player
 * globals. A player number outside 1 to MAX_PLAYERS reads back as none and writes nowhere. A
 * sprite index is mapped to its player, body, legs, buddy and remote status, in and out of a
 * network game.
 */
#include <gtest/gtest.h>

#include "net/net.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

// Each test starts and ends on reset game state, so the ids, kills and flags written here never
// reach another test.
struct Players : ::testing::Test {
    void SetUp() override { test_support::Reset_Game_State(); }
    void TearDown() override { test_support::Reset_Game_State(); }
};

}  // namespace

TEST_F(Players, AccessorsNameTheSpecGlobals) {
    Player_Id(3) = 12;
    Player_Legs_Id(4) = 13;
    EXPECT_EQ(p3_id, 12);
    EXPECT_EQ(p4_legs_id, 13);
    p2_kills = 7;
    EXPECT_EQ(Player_Kills(2), 7);
    Player_Display_Y(1) = 0.5f;
    EXPECT_EQ(p1_display_y, 0.5f);
    p1_display_y = 0;
    p2_kills = 0;
}

TEST_F(Players, ANumberOutsideOneToFourTouchesNoPlayer) {
    for (int n : {-1, 0, 5, 1000}) {
        Player_Id(n) = 40;
        Player_Kills(n) = 9;
        Player_Active(n) = true;
        EXPECT_EQ(Player_Id(n), -1) << n;  // a later read sees "none", not the lost write
        EXPECT_EQ(Player_Kills(n), 0) << n;
        EXPECT_FALSE(Player_Active(n)) << n;
    }
    // After the stray writes above, every real slot still holds its reset values, so those writes
    // landed on no player.
    for (int n = 1; n <= MAX_PLAYERS; ++n) {
        EXPECT_EQ(Player_Id(n), -1);
        EXPECT_EQ(Player_Kills(n), 0);
        EXPECT_FALSE(Player_Active(n));
    }
}

TEST_F(Players, WhichSpriteIsWhose) {
    // Player 1's body is 2 and also the local player; player 2's body is 5; player 3's legs are 6;
    // player 1's buddy is 8.
    p1_id = 2, p2_id = 5, p3_legs_id = 6, p1_buddy = 8, ply_id = 2;
    struct {
        int id, player;
        bool body, legs, body_or_buddy, remote;
    } cases[] = {
        {2, 1, true, false, true, false},   // the local player
        {5, 2, true, false, true, true},    // another copy's player
        {6, 0, false, true, false, false},  // legs are not the body
        {8, 0, false, false, true, false},  // the buddy
        {9, 0, false, false, false, false},
        {-1, 0, false, false, false, false},  // "none" names nobody, though p4_id is -1
    };
    // With dm_game set, player 2's body counts as a remote player.
    dm_game = 1;
    for (const auto& c : cases) {
        EXPECT_EQ(Player_Of_Sprite(c.id), c.player) << c.id;
        EXPECT_EQ(Is_Player_Sprite(c.id), c.body) << c.id;
        EXPECT_EQ(Is_Player_Legs(c.id), c.legs) << c.id;
        EXPECT_EQ(Is_Player_Or_Buddy(c.id), c.body_or_buddy) << c.id;
        EXPECT_EQ(Is_Remote_Player(c.id), c.remote) << c.id;
    }
    dm_game = 0;
    EXPECT_FALSE(Is_Remote_Player(5));  // no other copies outside a network game
}
