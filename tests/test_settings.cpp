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
        std::filesystem::create_directories(dir.path / "data/save");
        cwd = new Cwd_Guard(dir.path);
    }
    void TearDown() override {
        delete cwd;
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
