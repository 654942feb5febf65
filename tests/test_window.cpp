#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/game.h"
#include "scene/scene.h"
#include "tests/test_support.h"

using test_support::Box_Recorder;

// Needs an X display (ctest runs under xvfb-run).
TEST(Window, CreateToggleAndKill) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    Box_Recorder boxes;
    fullscreen = false;
    ASSERT_EQ(CreateGLWindow(WINDOW_TITLE, 640, 480, 32, false), 1);
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
    EXPECT_FALSE(fullscreen);
    EXPECT_EQ(episode, 10);
    EXPECT_EQ(scene, 0);
    EXPECT_GT(client_width, 0);
    const GLubyte* version = glGetString(GL_VERSION);
    ASSERT_NE(version, nullptr);

    // Full screen in place: the same context keeps working and the start-up
    // scene is not loaded again.
    episode = 2;
    scene = 5;
    Toggle_Fullscreen();
    EXPECT_TRUE(fullscreen);
    EXPECT_NE(glGetString(GL_VERSION), nullptr);
    EXPECT_EQ(episode, 2);
    Toggle_Fullscreen();
    EXPECT_FALSE(fullscreen);

    // The cleared frame really reaches the back buffer.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char px[4] = {};
    glReadPixels(5, 5, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    KillGLWindow();
    EXPECT_FALSE(Platform_Has_Window());
}

TEST(MessageBox, WithoutDisplayGoesToStderrAndAnswersDefault) {
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    testing::internal::CaptureStderr();
    int answer = Platform_Message_Box("Use Windowed Mode Instead?", "Open GL", MB_YESNO, IDNO);
    std::string err = testing::internal::GetCapturedStderr();
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
    EXPECT_EQ(answer, IDNO);
    EXPECT_NE(err.find("Open GL"), std::string::npos);
    EXPECT_NE(err.find("Use Windowed Mode Instead?"), std::string::npos);
}

TEST(MessageBox, HookRecordsAndReturnsDefault) {
    Box_Recorder boxes;
    EXPECT_EQ(Platform_Message_Box("Program Will Now Close.", "ERROR", MB_OK, IDOK), IDOK);
    Error_Box("Couldn't load scene");
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes.Last(), "Couldn't load scene");
}
