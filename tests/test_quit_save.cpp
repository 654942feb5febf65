// Leaving the game keeps the slot's progress wherever the player is: the
// window's close (a termination signal arrives as one) and the quit request
// of play both save, camp screens and cut-scenes included; episode 0 (the
// front end, the death screens) and a game without a slot save nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/game_local.h"
#include "player/player.h"
#include "scene/scene.h"
#include "scene/scene_local.h"
#include "tests/test_support.h"
#include "world/codes.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace {

class QuitSave : public ::testing::Test {
  protected:
    test_support::Fake_Clock clock;
    fs::path home, dir;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        home = fs::current_path();
        dir = fs::temp_directory_path() / ("ks_quit_save_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data" / "save");
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(home);
        fs::remove_all(dir);
        current_file = -1;
        Free_Objects();
        test_support::Reset_Game_State();
    }
};

struct where {
    const char* name;
    int episode, scene, game_mode, slot;
    bool saves;
};

const where PLACES[] = {
    {"a level, walking", 2, 4, game_mode_code::walk, 3, true},
    {"the camp's tent", 1, 25, game_mode_code::front, 3, true},
    {"the level-up page", 1, 141, game_mode_code::front, 5, true},
    {"the quit page", 1, 53, game_mode_code::front, 3, true},
    {"a cut-scene", 1, 60, game_mode_code::cine, 3, true},
    {"a death screen", 0, 8, game_mode_code::front, 3, false},
    {"the main menu", 0, 1, game_mode_code::front, 3, false},
    {"the tent without a slot", 1, 25, game_mode_code::front, -1, false},
};

std::string Slot_File(int slot) { return "data/save/fragfile" + std::to_string(slot) + ".sav"; }

}  // namespace

TEST_F(QuitSave, ClosingTheWindowSavesWhereverThePlayerIs) {
    for (const where& w : PLACES) {
        SCOPED_TRACE(w.name);
        fs::remove_all("data/save");
        fs::create_directories("data/save");
        episode = w.episode, scene = w.scene, game_mode = w.game_mode, current_file = w.slot;
        quitting = false;
        player_death_count = 7;
        EXPECT_EQ(WndProc(WM_CLOSE, 0, 0), 0);
        EXPECT_TRUE(quitting) << "the close always ends the game";
        const int slot = w.slot < 0 ? 0 : w.slot;
        ASSERT_EQ(fs::exists(Slot_File(slot)), w.saves);
        if (!w.saves) continue;
        profile_record r;
        ASSERT_TRUE(Profile_Read(("data/save/fragfile" + std::to_string(slot)).c_str(), r));
        EXPECT_EQ(r.player_death_count, 7) << "the last death is kept";
        EXPECT_EQ(r.episode, w.episode);
        EXPECT_EQ(r.scene, w.scene);
    }
}

TEST_F(QuitSave, TheQuitRequestOfPlaySavesInACutSceneToo) {
    // Escape in a cut-scene leads to the quit page, whose button promises a save.
    for (int mode : {(int)game_mode_code::walk, (int)game_mode_code::cine}) {
        SCOPED_TRACE(mode);
        fs::remove_all("data/save");
        fs::create_directories("data/save");
        episode = 1, scene = 60, game_mode = mode, current_file = 4, next_scene = false;
        test_support::Box_Recorder boxes;
        Quit_Code(false);
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_TRUE(fs::exists(Slot_File(4)));
        EXPECT_EQ(episode, 1);
        EXPECT_EQ(scene, 53) << "on to the quit page";
        EXPECT_EQ(stats_scene, 60);
    }
}
