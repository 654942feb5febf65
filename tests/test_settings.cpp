// The settings file and the server address file: defaults, limits, round
// trips, and whole files after a kill at any moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <cstdio>
#include <string>
#include <thread>

#include "game/game.h"
#include "player/player.h"
#include "scene/scene_local.h"
#include "sound/sound.h"
#include "tests/test_scene_files.h"

using namespace scene_fixture;

namespace {

const char* const CFG = "data/save/zeru.cfg";

struct SettingsTest : testing::Test {
    Temp_Dir dir;
    Cwd_Guard* cwd = nullptr;
    void SetUp() override {
        test_support::Reset_Game_State();
        // Room for every window size the options offer, whatever the screen the tests run on.
        Platform_Fake_Desktop(1920, 1200);
        std::filesystem::create_directories(dir.path / "data/save");
        cwd = new Cwd_Guard(dir.path);
    }
    void TearDown() override {
        delete cwd;
        Platform_Fake_Desktop(0, 0);
        test_support::Reset_Game_State();
    }
};

void Apply(const std::string& text) { Apply_Settings_Text(text.data(), text.size()); }

}  // namespace

TEST_F(SettingsTest, MissingFileDefaultsByDesktopShape) {
    struct shape {
        int w, h, width, height, mode;
    } cases[] = {
        {1024, 768, 1024, 768, 0},  {1280, 800, 1280, 800, 2},  {1920, 1200, 1280, 800, 2},
        {1280, 768, 1280, 768, 1},  {1920, 1080, 1024, 768, 0}, {0, 0, 1024, 768, 0},
        {2560, 1600, 1280, 800, 2},
    };
    for (const shape& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        sc_width = 1024;
        sc_height = 768;
        HAS_HARD_MODE = true;
        fullscreen = false;
        Apply_Default_Settings(c.w, c.h);
        EXPECT_EQ(sc_width, c.width);
        EXPECT_EQ(sc_height, c.height);
        EXPECT_EQ(new_sc_width, c.width);
        EXPECT_EQ(screen_mode, c.mode);
        EXPECT_FLOAT_EQ(sc_ratio, (float)c.height / (float)c.width);
        EXPECT_FLOAT_EQ(music_volume, 0.5f);
        EXPECT_FLOAT_EQ(sfx_volume, 0.5f);
        EXPECT_TRUE(fullscreen);
        EXPECT_TRUE(sc_blur);
        EXPECT_EQ(sc_bits, 32);
        EXPECT_EQ(sc_render_rate, 10);
        EXPECT_TRUE(HAS_HARD_MODE) << "the unlock stays as it was";
    }
    // Through the reader: no file, the desktop's defaults, nothing written.
    LoadCFG();
    EXPECT_FLOAT_EQ(music_volume, 0.5f);
    EXPECT_FALSE(std::filesystem::exists(CFG));
}

TEST_F(SettingsTest, ValuesAreLimited) {
    Apply("1.7\n-0.2\n1024\n768\n32\n0.75\n10\n0\n-5\n300\n1\n0\n");
    EXPECT_FLOAT_EQ(music_volume, 1.0f);
    EXPECT_FLOAT_EQ(sfx_volume, 0.0f);
    EXPECT_EQ(saved_window_posX, 0);
    EXPECT_EQ(saved_window_posY, 0);
    EXPECT_FALSE(fullscreen);

    Apply("0.3\n0.2\n1024\n768\n32\n0.75\n10\n0\n40\n-1\n1\n0\n");
    EXPECT_EQ(saved_window_posX, 0);
    Apply("0.3\n0.2\n1024\n768\n32\n0.75\n10\n0\n40\n60\n1\n0\n");
    EXPECT_EQ(saved_window_posX, 40);
    EXPECT_EQ(saved_window_posY, 60);

    // A size no window can have is not taken; the rest still is.
    Apply("0.3\n0.2\n0\n99999\n32\n0.75\n10\n0\n40\n60\n0\n1\n");
    EXPECT_EQ(sc_width, 1024);
    EXPECT_EQ(sc_height, 768);
    EXPECT_FALSE(sc_blur);
    EXPECT_TRUE(HAS_HARD_MODE);

    // Flags store any non-zero value as set.
    Apply("0.3\n0.2\n1024\n768\n32\n0.75\n10\n7\n0\n0\n-3\n2\n");
    EXPECT_TRUE(fullscreen);
    EXPECT_TRUE(sc_blur);
    EXPECT_TRUE(HAS_HARD_MODE);
}

TEST_F(SettingsTest, ShortFileKeepsWhatItDoesNotHold) {
    music_volume = 0.4f;
    sfx_volume = 0.3f;
    fullscreen = true;
    HAS_HARD_MODE = false;
    const std::string short_text = "0.9\n0.8\n1280\n";  // ends after the width
    EXPECT_TRUE(Apply_Settings_Text(short_text.data(), short_text.size()));
    EXPECT_FLOAT_EQ(music_volume, 0.9f);
    EXPECT_FLOAT_EQ(sfx_volume, 0.8f);
    EXPECT_EQ(sc_width, 1280);
    EXPECT_EQ(sc_height, 768);
    EXPECT_TRUE(fullscreen);
    EXPECT_FLOAT_EQ(sc_ratio, 0.6f) << "the ratio follows the size read";

    // Through the reader: the file that ends early stays where it is.
    ASSERT_TRUE(Write_Text(CFG, "0.2\n0.1\n"));
    LoadCFG();
    EXPECT_FLOAT_EQ(music_volume, 0.2f);
    EXPECT_EQ(sc_width, 1280);
    EXPECT_TRUE(std::filesystem::exists(CFG));
    EXPECT_STREQ(Kept_Aside_Notice(), "");
}

// A value that is there but does not read is damage: nothing of the file is
// taken (it would be read as whatever its bytes happen to hold), the game
// starts from the defaults as with no file, and the file is kept aside.
TEST_F(SettingsTest, DamagedFileIsTakenAsMissingAndKeptAside) {
    std::mt19937 bytes_of(46);
    std::string random_bytes(3000, 0);
    for (char& c : random_bytes) c = (char)(bytes_of() & 0xFF);
    const struct damaged {
        const char* name;
        std::string text;
    } cases[] = {
        {"random bytes", random_bytes},
        {"zero bytes", std::string(512, '\0')},
        {"a word among the values", "0.1\nloud\n1024\n768\n32\n0.75\n10\n0\n0\n0\n1\n0\n"},
        {"a value cut by garbage", "0.9\n0.8\n1280\n800\n32\n0.625\n10\x01\x02\n0\n0\n0\n1\n0\n"},
    };
    for (const damaged& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all("data/save");
        std::filesystem::create_directories("data/save");
        Clear_Kept_Aside_Notice();
        // What start-up holds before any settings are read.
        music_volume = 0.4f, sfx_volume = 0.3f, sc_render_rate = 1, sc_blur = false, fullscreen = false;
        EXPECT_FALSE(Apply_Settings_Text(c.text.data(), c.text.size()));
        EXPECT_FLOAT_EQ(music_volume, 0.4f) << "nothing of it is taken";
        ASSERT_TRUE(Write_Text(CFG, c.text));
        testing::internal::CaptureStderr();
        LoadCFG();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FLOAT_EQ(music_volume, 0.5f);
        EXPECT_FLOAT_EQ(sfx_volume, 0.5f);
        EXPECT_EQ(sc_render_rate, 10);
        EXPECT_TRUE(sc_blur);
        EXPECT_TRUE(fullscreen);
        EXPECT_EQ(sc_bits, 32);
        EXPECT_FALSE(std::filesystem::exists(CFG));
        EXPECT_TRUE(Read_Text(std::string(CFG) + ".damaged") == c.text) << "kept byte for byte";
        EXPECT_NE(said.find("zeru.cfg.damaged"), std::string::npos) << said;
        EXPECT_STREQ(Kept_Aside_Notice(), "data/save/zeru.cfg.damaged") << "the player is told in the game";
        // The next save writes the defaults; the next start reads them.
        SaveCFG();
        LoadCFG();
        EXPECT_FLOAT_EQ(music_volume, 0.5f);
        EXPECT_FALSE(std::filesystem::exists(std::string(CFG) + ".damaged2"));
    }
    Clear_Kept_Aside_Notice();
}

TEST_F(SettingsTest, ChosenModeIsSavedAndReadBack) {
    sc_width = 1024;
    sc_height = 768;
    new_sc_width = 1280;
    new_sc_height = 800;
    music_volume = 0.25f;
    sfx_volume = 0.75f;
    fullscreen = false;
    saved_window_posX = 12;
    saved_window_posY = 34;
    sc_blur = false;
    sc_render_rate = 10;
    SaveCFG();
    EXPECT_EQ(sc_width, 1280) << "the chosen resolution is now the one in use";
    EXPECT_EQ(sc_height, 800);
    EXPECT_EQ(Read_Text(CFG),
              "0.250000\n0.750000\n1280\n800\n32\n0.750000\n10\n0\n12\n34\n0\n0\n");

    test_support::Reset_Game_State();
    fullscreen = true;
    LoadCFG();
    EXPECT_EQ(sc_width, 1280);
    EXPECT_EQ(sc_height, 800);
    EXPECT_EQ(new_sc_width, 1280);
    EXPECT_EQ(screen_mode, 2);
    EXPECT_FLOAT_EQ(sc_ratio, 0.625f);
    EXPECT_FLOAT_EQ(zoom_factor, 1.2f);
    EXPECT_FLOAT_EQ(music_volume, 0.25f);
    EXPECT_FALSE(fullscreen);
    EXPECT_FALSE(sc_blur);
    EXPECT_EQ(saved_window_posY, 34);
}

// The window goes whole onto the desktop: sides cut to the desktop's (and
// raised to what a window can be), then moved the least that brings it on.
// A window partly off is pulled inside too: the panels of the game sit on
// its edges.
TEST(WindowFit, WholeOnTheDesktop) {
    constexpr int BIG = 2000000000, TOP = 2147483647;
    const struct fit_case {
        const char* name;
        window_place wanted;
        int desktop_w, desktop_h;
        window_place fitted;
        bool moved, resized;
    } cases[] = {
        {"fits at the corner", {0, 0, 1024, 768}, 1024, 768, {0, 0, 1024, 768}, false, false},
        {"fits inside", {100, 50, 800, 600}, 1024, 768, {100, 50, 800, 600}, false, false},
        {"fits at the far corner", {224, 168, 800, 600}, 1024, 768, {224, 168, 800, 600}, false, false},
        {"far off to the right", {BIG, 0, 1024, 768}, 1024, 768, {0, 0, 1024, 768}, true, false},
        {"far off below", {0, BIG, 800, 600}, 1024, 768, {0, 168, 800, 600}, true, false},
        {"at the int limit", {TOP, TOP, 800, 600}, 1024, 768, {224, 168, 800, 600}, true, false},
        {"partly off the right edge", {500, 100, 800, 600}, 1024, 768, {224, 100, 800, 600}, true, false},
        {"partly off the bottom edge", {10, 400, 800, 600}, 1024, 768, {10, 168, 800, 600}, true, false},
        {"left of the desktop", {-100, 20, 800, 600}, 1024, 768, {0, 20, 800, 600}, true, false},
        {"above and below at once", {-5, 300, 800, 600}, 1024, 768, {0, 168, 800, 600}, true, false},
        {"far off to the left", {-BIG, -BIG, 800, 600}, 1024, 768, {0, 0, 800, 600}, true, false},
        {"larger than the desktop", {0, 0, 16384, 16384}, 1024, 768, {0, 0, 1024, 768}, false, true},
        {"larger and off", {BIG, 0, 16384, 16384}, 1024, 768, {0, 0, 1024, 768}, true, true},
        {"one side larger", {0, 0, 1280, 700}, 1024, 768, {0, 0, 1024, 700}, false, true},
        {"larger, then pulled in", {300, 300, 1280, 800}, 1024, 768, {0, 0, 1024, 768}, true, true},
        {"the same on a larger desktop", {0, 0, 1280, 800}, 1280, 1024, {0, 0, 1280, 800}, false, false},
        {"no size", {0, 0, 0, 0}, 1024, 768, {0, 0, 200, 200}, false, true},
        {"a negative size", {10, 10, -640, -480}, 1024, 768, {10, 10, 200, 200}, false, true},
        {"a desktop smaller than any window", {0, 0, 1024, 768}, 160, 120, {0, 0, 160, 120}, false, true},
        {"on the second of two displays", {2020, 100, 1024, 768}, 3840, 1080, {2020, 100, 1024, 768}, false, false},
        {"a desktop not known", {BIG, 0, 16384, 16384}, 0, 0, {BIG, 0, 16384, 16384}, false, false},
    };
    for (const fit_case& c : cases) {
        SCOPED_TRACE(c.name);
        const window_fit fit = Fit_Window_To_Desktop(c.wanted, c.desktop_w, c.desktop_h);
        EXPECT_EQ(fit.place.x, c.fitted.x);
        EXPECT_EQ(fit.place.y, c.fitted.y);
        EXPECT_EQ(fit.place.width, c.fitted.width);
        EXPECT_EQ(fit.place.height, c.fitted.height);
        EXPECT_EQ(fit.moved, c.moved);
        EXPECT_EQ(fit.resized, c.resized);
    }
}

// Through the reader: a file that would put the window off the desktop or
// make it larger than the desktop is read fitted, says so once, and the next
// save writes the fitted window with every other value as it was.
TEST_F(SettingsTest, WindowThatLocksThePlayerOutIsFittedAndSaid) {
    Platform_Fake_Desktop(1024, 768);
    ASSERT_TRUE(Write_Text(CFG, "0.3\n0.2\n16384\n16384\n32\n1.000000\n7\n0\n2000000000\n5\n0\n1\n"));
    testing::internal::CaptureStderr();
    LoadCFG();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(saved_window_posX, 0);
    EXPECT_EQ(saved_window_posY, 0);
    EXPECT_EQ(sc_width, 1024);
    EXPECT_EQ(sc_height, 768);
    EXPECT_EQ(new_sc_width, 1024);
    EXPECT_EQ(new_sc_height, 768);
    EXPECT_FLOAT_EQ(sc_ratio, 0.75f) << "the view follows the size";
    EXPECT_NE(said.find("zeru.cfg"), std::string::npos) << said;
    EXPECT_NE(said.find("16384 x 16384 at 2000000000, 5"), std::string::npos) << said;
    EXPECT_NE(said.find("1024 x 768 at 0, 0"), std::string::npos) << said;

    // Start-up reads the file a second time: the same change is not told again.
    testing::internal::CaptureStderr();
    LoadCFG();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(sc_width, 1024);

    SaveCFG();
    EXPECT_EQ(Read_Text(CFG), "0.300000\n0.200000\n1024\n768\n32\n0.750000\n7\n0\n0\n0\n0\n1\n");

    // A window that fits is left as it is, unsaid.
    ASSERT_TRUE(Write_Text(CFG, "0.3\n0.2\n800\n600\n32\n0.75\n7\n0\n224\n168\n0\n1\n"));
    testing::internal::CaptureStderr();
    LoadCFG();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(saved_window_posX, 224);
    EXPECT_EQ(saved_window_posY, 168);
    EXPECT_EQ(sc_width, 800);
    EXPECT_EQ(sc_height, 600);
}

// No file on a desktop smaller than the mode its shape picks: the default
// window fits it too.
TEST_F(SettingsTest, DefaultWindowFitsASmallDesktop) {
    Platform_Fake_Desktop(800, 600);
    testing::internal::CaptureStderr();
    LoadCFG();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sc_width, 800);
    EXPECT_EQ(sc_height, 600);
    EXPECT_EQ(new_sc_width, 800);
    EXPECT_TRUE(fullscreen);
    EXPECT_NE(said.find("800 x 600 desktop"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(CFG)) << "nothing is written until the next save";
}

TEST_F(SettingsTest, HardModeSurvivesOnlyThroughTheFile) {
    HAS_HARD_MODE = true;
    SaveCFG();
    HAS_HARD_MODE = false;
    LoadCFG();
    EXPECT_TRUE(HAS_HARD_MODE);
    std::filesystem::remove(CFG);
    LoadCFG();
    EXPECT_TRUE(HAS_HARD_MODE) << "a missing file changes nothing of it";
}

TEST_F(SettingsTest, UnwritableFileChangesNothing) {
    std::filesystem::remove_all("data/save");
    sc_width = 1024;
    new_sc_width = 1280;
    SaveCFG();
    EXPECT_EQ(sc_width, 1024);
    EXPECT_FALSE(std::filesystem::exists(CFG));
}

TEST_F(SettingsTest, ServerAddressFile) {
    std::snprintf(display_server, sizeof display_server, "192.168.0.7");
    SaveIP();
    EXPECT_EQ(Read_Text("ip.txt"), "192.168.0.7\n");
    display_server[0] = 0;
    LoadIP();
    EXPECT_STREQ(display_server, "192.168.0.7");

    // A word longer than the field is not taken, and nothing runs past it.
    ASSERT_TRUE(Write_Text("ip.txt", std::string(127, '9') + "\n"));
    LoadIP();
    EXPECT_STREQ(display_server, "192.168.0.7");
    ASSERT_TRUE(Write_Text("ip.txt", std::string(126, '9') + "\n"));
    LoadIP();
    EXPECT_EQ(std::string(display_server), std::string(126, '9'));

    std::filesystem::remove("ip.txt");
    LoadIP();
    EXPECT_EQ(std::string(display_server), std::string(126, '9'));
}

namespace {

// Writes a file again and again in a child until it is killed, then the file
// must still be one of the two versions the child wrote, whole.
template <class Write_A, class Write_B, class Check>
void Kill_While_Writing(Write_A write_a, Write_B write_b, Check whole, int rounds) {
    std::srand(5);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (long k = 0;; ++k) {
                if (k % 2)
                    write_a();
                else
                    write_b();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + std::rand() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(whole()) << "a kill left a torn file";
    }
}

}  // namespace

TEST_F(SettingsTest, KillAtAnyMomentLeavesOldOrNewSettings) {
    auto settings_a = [] {
        music_volume = 0.1f;
        new_sc_width = 1024;
        new_sc_height = 768;
    };
    auto settings_b = [] {
        music_volume = 0.9f;
        new_sc_width = 1280;
        new_sc_height = 800;
    };
    settings_a();
    const std::string a = Settings_Text();
    settings_b();
    const std::string b = Settings_Text();
    SaveCFG();
    Kill_While_Writing(
        [&] {
            settings_a();
            SaveCFG();
        },
        [&] {
            settings_b();
            SaveCFG();
        },
                       [&] {
                           std::string now = Read_Text(CFG);
                           return now == a || now == b;
                       },
                       40);
}

TEST_F(SettingsTest, KillAtAnyMomentLeavesOldOrNewProfile) {
    ASSERT_TRUE(Allocate_Objects());
    player_rank = 3;
    ASSERT_TRUE(SaveLevel("data/save/fragfile4"));
    Kill_While_Writing(
        [] {
            player_rank = 4;
            SaveLevel("data/save/fragfile4");
        },
        [] {
            player_rank = 5;
            SaveLevel("data/save/fragfile4");
        },
        [] {
            profile_record r;
            return Profile_Read("data/save/fragfile4", r) && r.player_rank >= 3 && r.player_rank <= 5;
        },
        40);
}
