// The camera on the player within the map, and the wide-screen nudges.
#include <gtest/gtest.h>

#include "game/game.h"
#include "render/render.h"
#include "scene/scene_local.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

// Each test starts from reset game state with objects allocated and one sprite: the player, at
// index 0, 0.2 wide.
struct CameraTest : ::testing::Test {
    void SetUp() override {
        test_support::Reset_Game_State();
        // If allocation fails, the ASSERT stops SetUp, and TearDown still runs Free_Objects.
        ASSERT_TRUE(Allocate_Objects());
        no_sprites = 1;
        ply_id = 0;
        sprite[0].width = 0.2f;
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // Puts the player's centre at world (x, y).
    void Player_At(float x, float y) {
        // x is the sprite's left edge, so the centre is x + width / 2. For example, a centre of 1
        // with width 0.2 gives x = 0.9. y is used as given.
        sprite[0].x = x - sprite[0].width / 2;
        sprite[0].y = y;
    }
};

TEST_F(CameraTest, NoPlayerChangesNothing) {
    // ply_id -1 means there is no player, so the camera and the pointer must keep their values.
    ply_id = -1;
    camX = 0.3f;
    mouseX = 0.1f;
    Run_Camera();
    EXPECT_FLOAT_EQ(camX, 0.3f);
    EXPECT_FLOAT_EQ(mouseX, 0.1f);
}

TEST_F(CameraTest, ClampsToTheMapEdges) {
    struct cam_case {
        float x, y, camx, camy;
    };
    // Inside the map the camera is the negated centre: (0.5, -0.5) gives (-0.5, 0.5). Near an edge
    // it is clamped instead, and the bottom and top limits differ.
    const cam_case cases[] = {
        {0.5f, -0.5f, -0.5f, 0.5f},     // inside: centred
        {7.4f, 0, -6.5f, 0},            // right edge
        {-7.4f, 0, 6.5f, 0},            // left edge
        {0, -7.4f, 0, 6.875f},          // bottom: may pass the edge a little
        {0, 7.4f, 0, -6.75f},           // top: never past it
    };
    for (const cam_case& c : cases) {
        Player_At(c.x, c.y);
        Run_Camera();
        EXPECT_NEAR(camX, c.camx, 1e-5) << c.x << "," << c.y;
        EXPECT_NEAR(camY, c.camy, 1e-5) << c.x << "," << c.y;
    }
}

TEST_F(CameraTest, MouseStaysOnTheSameWorldPoint) {
    Player_At(1, 1);
    Run_Camera();
    // The world point under the pointer is mouse + camera. After the camera moves, mouseX, mouseY
    // and hud_mouseX must shift by the opposite amount.
    float world_x = mouseX + camX, world_y = mouseY + camY;
    float old_x = camX;
    Player_At(3, -2);
    Run_Camera();
    // old_camX must hold the camera x from before the latest Run_Camera.
    EXPECT_FLOAT_EQ(old_camX, old_x);
    EXPECT_NEAR(mouseX + camX, world_x, 1e-5);
    EXPECT_NEAR(mouseY + camY, world_y, 1e-5);
    EXPECT_NEAR(hud_mouseX + camX, world_x, 1e-5);
}

TEST_F(CameraTest, WideScreenNudges) {
    // Forty sprites are zeroed so that only the nudges Run_skip_diff applies for this episode and
    // scene show up.
    no_sprites = 40;
    for (int i = 0; i < 40; ++i) sprite[i].x = sprite[i].w = 0;
    episode = 1;
    scene = 141;
    Run_skip_diff();
    EXPECT_FLOAT_EQ(sprite[1].x, 0.2f);
    EXPECT_FLOAT_EQ(sprite[1].w, 0.2f);
    EXPECT_FLOAT_EQ(sprite[16].x, -0.2f);
    EXPECT_FLOAT_EQ(sprite[17].w, -0.2f);
    EXPECT_FLOAT_EQ(sprite[2].x, 0);

    for (int i = 0; i < 40; ++i) sprite[i].x = sprite[i].w = 0;
    scene = 25;
    Run_skip_diff();
    for (int i : {9, 10, 11, 13, 37}) EXPECT_FLOAT_EQ(sprite[i].x, 0.2f) << i;
    EXPECT_FLOAT_EQ(sprite[12].x, 0);

    for (int i = 0; i < 40; ++i) sprite[i].x = 0;
    episode = 2;
    scene = 4;
    Run_skip_diff();
    // Episode 2 scene 4 has no nudges, so every x stays 0.
    for (int i = 0; i < 40; ++i) EXPECT_FLOAT_EQ(sprite[i].x, 0) << i;
}

TEST_F(CameraTest, NudgeOfASpriteTheSceneLacksIsSkipped) {
    // With only 5 sprites, the nudge for sprite 37 falls outside no_sprites and must leave it
    // untouched.
    no_sprites = 5;  // scene 25 names sprites up to 37
    episode = 1;
    scene = 25;
    sprite[37].x = 1.0f;
    Run_skip_diff();
    EXPECT_FLOAT_EQ(sprite[37].x, 1.0f);
}

}  // namespace
