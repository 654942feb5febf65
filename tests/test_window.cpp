#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/platform_local.h"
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

namespace {

// The messages the window's events give within ms milliseconds, or until
// `message` has come (a busy machine's X server may take its time; the
// bound only catches a hang).
std::vector<unsigned> Window_Messages_Within(int ms, unsigned message = 0) {
    std::vector<unsigned> got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        platform_msg msg;
        while (Platform_Peek_Message(&msg)) got.push_back(msg.message);
        if (message != 0 && std::find(got.begin(), got.end(), message) != got.end()) break;
        Platform_Wait(10);
    }
    return got;
}

int Times_Given(const std::vector<unsigned>& list, unsigned message) {
    int n = 0;
    for (unsigned m : list) n += m == message;
    return n;
}

}  // namespace

// Another program destroys the window (as "xdotool windowclose" does): the
// game hears of it once, as WM_DESTROY, and from then on the quit cannot be
// refused nor a question asked. The game's own destruction of a window (a
// full-screen switch makes a new one) is no loss.
TEST(Window, DestroyedByAnotherProgramIsReportedOnce) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    Platform_Clear_Quit_Request();
    const char* error = nullptr;
    ASSERT_TRUE(Platform_Create_Window("loss test", 0, 0, 320, 240, false, &error)) << error;
    Platform_Destroy_Window();
    ASSERT_TRUE(Platform_Create_Window("loss test", 0, 0, 320, 240, false, &error)) << error;
    Platform_Swap();
    EXPECT_EQ(Times_Given(Window_Messages_Within(300), WM_DESTROY), 0) << "the game's own window destroyed is no loss";
    EXPECT_FALSE(Platform_Window_Lost());
    EXPECT_FALSE(Platform_Quit_Requested());

    ASSERT_TRUE(Platform_Destroy_Window_From_Outside());

    testing::internal::CaptureStderr();
    // The game goes on drawing until it takes the message.
    Platform_Swap();
    std::vector<unsigned> got = Window_Messages_Within(60000, WM_DESTROY);
    // Drawing on the gone window again must not report it a second time.
    Platform_Swap();
    const std::vector<unsigned> after = Window_Messages_Within(500);
    got.insert(got.end(), after.begin(), after.end());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Times_Given(got, WM_DESTROY), 1);
    // Not heard of, the box below would wait for an answer.
    ASSERT_TRUE(Platform_Window_Lost());
    EXPECT_TRUE(Platform_Quit_Requested());
    Platform_Refuse_Close();
    EXPECT_TRUE(Platform_Quit_Requested()) << "nothing is left to stay in";
    EXPECT_EQ(said.find("X error"), std::string::npos) << "what fails on the gone window is expected: " << said;

    // A question is not shown: its default answer, the text on standard error.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Platform_Message_Box("Leave the game without saving it?", "Save failed", MB_YESNO, IDNO), IDNO);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Leave the game"), std::string::npos);

    Platform_Destroy_Window();
    EXPECT_FALSE(Platform_Has_Window());
    Platform_Clear_Quit_Request();
    EXPECT_FALSE(Platform_Window_Lost());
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
