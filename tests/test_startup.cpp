// Start-up and shutdown: one copy per directory, quit requests taken before
// any further scene change, a box waiting for its answer giving way to a
// termination, and a failed video change ending as a quit does.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "game/game_local.h"
#include "scene/scene_local.h"
#include "tests/test_scene_files.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

// A child process that holds the single-copy lock of dir until it is killed.
struct Lock_Holder {
    pid_t pid = -1;
    explicit Lock_Holder(const std::filesystem::path& dir) {
        int ready[2];
        if (pipe(ready) != 0) return;
        pid = fork();
        if (pid == 0) {
            std::filesystem::current_path(dir);
            char held = Platform_Hold_Instance_Lock("Kestrove1") ? 1 : 0;
            if (write(ready[1], &held, 1) != 1) _exit(1);
            for (;;) pause();
        }
        char held = 0;
        if (read(ready[0], &held, 1) != 1 || !held) pid = -1;
        close(ready[0]);
        close(ready[1]);
    }
    ~Lock_Holder() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

struct StartupTest : testing::Test {
    Temp_Dir dir;
    Cwd_Guard* cwd = nullptr;
    void SetUp() override {
        test_support::Reset_Game_State();
        TimerInit();
        ASSERT_TRUE(Allocate_Objects());
        std::filesystem::create_directories(dir.path / "data/save");
        cwd = new Cwd_Guard(dir.path);
    }
    void TearDown() override {
        Platform_Release_Instance_Lock();
        Platform_Clear_Quit_Request();
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        delete cwd;
        test_support::Reset_Game_State();
        Allocate_Objects();
    }
};

}  // namespace

TEST_F(StartupTest, OneCopyPerDirectory) {
    Lock_Holder other(dir.path);
    ASSERT_GT(other.pid, 0) << "the other copy got the lock";
    EXPECT_FALSE(Platform_Hold_Instance_Lock("Kestrove1"));
    // A copy working in another directory shares nothing and may run.
    Temp_Dir elsewhere;
    {
        Cwd_Guard there(elsewhere.path);
        EXPECT_TRUE(Platform_Hold_Instance_Lock("Kestrove1"));
        Platform_Release_Instance_Lock();
    }
}

TEST_F(StartupTest, SecondCopyIsRefusedBeforeReadingAnything) {
    ASSERT_TRUE(Write_Text("ip.txt", "10.1.2.3\n"));
    ASSERT_TRUE(Write_Text("data/save/zeru.cfg", "0.1\n0.1\n1280\n800\n32\n0.6\n10\n0\n0\n0\n1\n1\n"));
    std::snprintf(display_server, sizeof display_server, "unchanged");
    Lock_Holder other(dir.path);
    ASSERT_GT(other.pid, 0);
    Box_Recorder boxes;
    startup_result result = Game_Startup();
    EXPECT_EQ(result, STARTUP_REFUSED);
    EXPECT_EQ(Startup_Exit_Code(result), 1);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last(), ALREADY_RUNNING_TEXT);
    EXPECT_STREQ(display_server, "unchanged");
    EXPECT_EQ(sc_width, 1024);
    EXPECT_EQ(sprite, nullptr) << "the object arrays are released";
    EXPECT_FALSE(Platform_Has_Window());
    EXPECT_EQ(Startup_Exit_Code(STARTUP_NO_WINDOW), 0);
}

// A termination signal is the window's close: the game quits through its
// normal road, loads no further scene, and shows no further box.
TEST_F(StartupTest, QuitSignalStopsSceneChangesAndBoxes) {
    Platform_Catch_Quit_Signals();
    EXPECT_FALSE(Platform_Quit_Requested());
    raise(SIGTERM);
    EXPECT_TRUE(Platform_Quit_Requested());
    EXPECT_TRUE(Quit_Pending());

    // A scene that cannot load, asked for on every tick, is never tried.
    Box_Recorder boxes;
    episode = 9;
    scene = 99;
    next_scene = true;
    c_fade_out = 0;
    for (int tick = 0; tick < 3; ++tick) Main_Tick_Body();
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
    EXPECT_EQ(old_episode, -1) << "no load was tried";

    // A box asked for now is not shown: its text goes to standard error.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Platform_Message_Box("Couldn't load scene", "ERROR", MB_OK, IDOK), IDOK);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_NE(err.find("Couldn't load scene"), std::string::npos);

    // The loop takes it as the window's close, once.
    platform_msg msg{};
    ASSERT_TRUE(Platform_Peek_Message(&msg));
    EXPECT_EQ(msg.message, (unsigned)WM_CLOSE);
    EXPECT_FALSE(Platform_Peek_Message(&msg) && msg.message == WM_CLOSE);
}

// Run by the test below in a process of its own (a fresh one: a fork of this
// one could share its X connection): waits on a real box, as a refused
// second copy does, and passes once the box gives the default answer.
TEST(BoxWaitingForAnAnswer, DISABLED_GivesTheDefaultAnswerOnAQuitSignal) {
    Platform_Catch_Quit_Signals();
    EXPECT_EQ(Platform_Message_Box("Waiting for an answer", "Error", MB_YESNO | MB_ICONEXCLAMATION, IDNO), IDNO);
}

namespace {

// The processes a process has started, from /proc.
bool Has_Children(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    std::string first;
    return (bool)(f >> first);
}

}  // namespace

// Needs an X display (ctest runs under xvfb-run).
TEST(BoxWaitingForAnAnswer, AQuitSignalEndsTheWait) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        execl("/proc/self/exe", "box", "--gtest_also_run_disabled_tests",
              "--gtest_filter=BoxWaitingForAnAnswer.DISABLED_GivesTheDefaultAnswerOnAQuitSignal", (char*)nullptr);
        _exit(127);
    }
    // The box is up once the process that shows it runs.
    bool up = false;
    for (int k = 0; k < 300 && !up; ++k) {
        up = Has_Children(copy);
        if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    int status = 0;
    EXPECT_TRUE(up) << "no box came";
    kill(copy, SIGTERM);
    bool ended = false;
    for (int k = 0; k < 100 && !ended; ++k) {
        ended = waitpid(copy, &status, WNOHANG) == copy;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!ended) {
        kill(copy, SIGKILL);
        waitpid(copy, &status, 0);
    }
    EXPECT_TRUE(ended) << "still waiting on its box 5 s after the termination signal";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the box's answer was not the default";
}

TEST_F(StartupTest, QuittingGameLoadsNoFurtherScene) {
    Box_Recorder boxes;
    quitting = true;
    quit_timer = TimerNow() + 100;
    episode = 9;
    scene = 99;
    next_scene = true;
    Main_Tick_Body();
    EXPECT_EQ(boxes.Count(), 0u) << boxes.Last();
    EXPECT_EQ(old_episode, -1);
    quitting = false;
    EXPECT_FALSE(Quit_Pending());
}

// Needs an X display (ctest runs under xvfb-run).
TEST_F(StartupTest, FailedVideoChangeEndsAsAQuitKeepingTheModeThatWorked) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    test_support::Silent_Boxes silent;
    fullscreen = false;
    sc_width = new_sc_width = 640;
    sc_height = new_sc_height = 480;
    ASSERT_EQ(CreateGLWindow(WINDOW_TITLE, 640, 480, 32, false), 1);

    // A change that works: the new window and the settings saved with it.
    new_sc_width = 800;
    new_sc_height = 600;
    ASSERT_TRUE(Apply_Video_Change());
    EXPECT_TRUE(Platform_Has_Window());
    EXPECT_EQ(sc_width, 800);
    EXPECT_NE(Read_Text("data/save/zeru.cfg").find("\n800\n600\n"), std::string::npos);

    // One that fails: the loop ends and shutdown saves the mode that worked.
    new_sc_width = 1280;
    new_sc_height = 800;
    Platform_Fail_Windows("Window Creation Error.");
    bool made = Apply_Video_Change();
    Platform_Fail_Windows(nullptr);
    EXPECT_FALSE(made);
    EXPECT_TRUE(done);
    EXPECT_FALSE(Platform_Has_Window());
    EXPECT_EQ(new_sc_width, 800);
    std::filesystem::remove("data/save/zeru.cfg");
    EXPECT_EQ(Game_Shutdown(), last_wparam);
    std::string saved = Read_Text("data/save/zeru.cfg");
    EXPECT_NE(saved.find("\n800\n600\n"), std::string::npos) << saved;
    EXPECT_EQ(sprite, nullptr);
}
