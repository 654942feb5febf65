// Files the game refuses: a damaged save profile is shown as such on the
// file-select screen and kept aside before a new game's save takes its
// place; the kept-aside helper never writes over an earlier copy; a file
// kept aside is told to the player in the game; a damaged HUD layout is
// reported once however many scenes load it; a logo scene whose pictures
// did not load says which file and moves start-up on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/front_local.h"
#include "game/game.h"
#include "game/game_local.h"
#include "game/scene_load.h"
#include "scene/data_file.h"
#include "scene/scene.h"
#include "scene/scene_files.h"
#include "scene/scene_local.h"
#include "scripts/scripts_local.h"
#include "tests/test_scene_files.h"
#include "tests/test_support.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

struct DamagedFiles : ::testing::Test {
    Temp_Dir dir;
    std::unique_ptr<Cwd_Guard> cwd;
    test_support::Fake_Clock clock;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        cwd.reset(new Cwd_Guard(dir.path));
        std::filesystem::create_directories("data/save");
    }
    void TearDown() override {
        for (bool& d : slot_damaged) d = false;
        cwd.reset();
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // A whole profile of the given name, as the game writes it.
    static std::string Whole_Profile(const char* name) {
        std::snprintf(player_name, sizeof player_name, "%s", name);
        profile_record r;
        Profile_Gather(r);
        return Profile_Text(r);
    }
    // The same with one story flag changed by hand: its check fails.
    static std::string Tampered_Profile(const char* name) {
        std::string text = Whole_Profile(name);
        size_t pos = 0;
        for (int line = 0; line < 650; ++line) pos = text.find('\n', pos) + 1;
        text.replace(pos, text.find('\n', pos) - pos, "77");
        return text;
    }
};

}  // namespace

TEST_F(DamagedFiles, KeepAsideNeverWritesOverAnEarlierCopy) {
    ASSERT_TRUE(Write_Text("f.sav", "first"));
    std::string kept;
    ASSERT_TRUE(Keep_Aside("f.sav", &kept));
    EXPECT_EQ(kept, "f.sav.damaged");
    EXPECT_FALSE(std::filesystem::exists("f.sav"));
    ASSERT_TRUE(Write_Text("f.sav", "second"));
    ASSERT_TRUE(Keep_Aside("f.sav", &kept));
    EXPECT_EQ(kept, "f.sav.damaged2");
    EXPECT_EQ(Read_Text("f.sav.damaged"), "first");
    EXPECT_EQ(Read_Text("f.sav.damaged2"), "second");
    // Every name taken: the file stays where it is.
    for (int k = 3; k <= 9; ++k) ASSERT_TRUE(Write_Text("f.sav.damaged" + std::to_string(k), "old"));
    ASSERT_TRUE(Write_Text("f.sav", "third"));
    EXPECT_FALSE(Keep_Aside("f.sav", &kept));
    EXPECT_EQ(Read_Text("f.sav"), "third");
    EXPECT_FALSE(Keep_Aside("missing.sav", &kept));
}

TEST_F(DamagedFiles, ASaveOverADamagedProfileKeepsItAside) {
    const std::string damaged = Tampered_Profile("OLDHERO");
    ASSERT_TRUE(Write_Text("data/save/fragfile3.sav", damaged));
    ASSERT_TRUE(Profile_Damaged("data/save/fragfile3"));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(SaveLevel("data/save/fragfile3"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read_Text("data/save/fragfile3.sav.damaged"), damaged) << "kept byte for byte";
    EXPECT_NE(said.find("fragfile3.sav.damaged"), std::string::npos) << said;
    EXPECT_FALSE(Profile_Damaged("data/save/fragfile3"));
    profile_record r;
    ASSERT_TRUE(Profile_Read("data/save/fragfile3", r));

    // A whole profile is simply replaced, a missing one simply written.
    ASSERT_TRUE(SaveLevel("data/save/fragfile3"));
    EXPECT_FALSE(std::filesystem::exists("data/save/fragfile3.sav.damaged2"));
    EXPECT_FALSE(Profile_Damaged("data/save/fragfile9"));
    ASSERT_TRUE(SaveLevel("data/save/fragfile9"));
    EXPECT_FALSE(std::filesystem::exists("data/save/fragfile9.sav.damaged"));

    // No save can be made there (its scratch file cannot be): the damaged
    // file stays where it was.
    ASSERT_TRUE(Write_Text("data/save/fragfile3.sav", damaged));
    std::filesystem::create_directories("data/save/fragfile3.sav.tmp/x");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveLevel("data/save/fragfile3"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read_Text("data/save/fragfile3.sav"), damaged);
    EXPECT_FALSE(std::filesystem::exists("data/save/fragfile3.sav.damaged2"));
    std::filesystem::remove_all("data/save/fragfile3.sav.tmp");

    // Nowhere to keep it: nothing is saved over it.
    ASSERT_TRUE(Write_Text("data/save/fragfile3.sav", damaged));
    for (int k = 2; k <= 9; ++k)
        ASSERT_TRUE(Write_Text("data/save/fragfile3.sav.damaged" + std::to_string(k), "x"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveLevel("data/save/fragfile3"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read_Text("data/save/fragfile3.sav"), damaged);
}

TEST_F(DamagedFiles, TheFileSelectScreenShowsADamagedSlotAsDamaged) {
    ASSERT_TRUE(Write_Text("data/save/fragfile2.sav", Whole_Profile("ALEXANDER")));
    ASSERT_TRUE(Write_Text("data/save/fragfile3.sav", Tampered_Profile("OLDHERO")));
    ASSERT_TRUE(Write_Text("data/save/fragfile4.sav", "not a profile at all\n"));
    game_mode = game_mode_code::front;
    no_sprites = 4;
    for (int i = 0; i < 4; ++i) {
        sprite[i].type = frontend_kind::FILE;
        sprite[i].sector_action = 2 + i;  // slots 2 (whole), 3, 4 (damaged), 5 (free)
    }
    test_support::Silent_Boxes boxes;  // no HUD layout in this directory
    Prepare_Sprites_And_Hud(false);

    EXPECT_TRUE(sprite[0].file_full);
    EXPECT_FALSE(slot_damaged[2]);
    EXPECT_STREQ(file_names[2], "ALEXAND");
    for (int i : {1, 2}) {
        const int slot = 2 + i;
        SCOPED_TRACE(slot);
        EXPECT_FALSE(sprite[i].file_full) << "not continued";
        EXPECT_TRUE(slot_damaged[slot]);
        EXPECT_STREQ(file_names[slot], "DAMAGED");
        EXPECT_STREQ(Front_End_Label(sprite[i]).text, "Damaged_save^New_Game");
    }
    EXPECT_FALSE(sprite[3].file_full);
    EXPECT_FALSE(slot_damaged[5]);
    EXPECT_STREQ(file_names[5], ".........");
    EXPECT_STREQ(Front_End_Label(sprite[3]).text, "New_Game");

    // Once the slot holds a whole profile again it is shown as one.
    ASSERT_TRUE(SaveLevel("data/save/fragfile3"));
    Prepare_Sprites_And_Hud(false);
    EXPECT_TRUE(sprite[1].file_full);
    EXPECT_FALSE(slot_damaged[3]);
}

// Kept aside, a save or a snapshot is told in the player's speech bubble
// once he stands in a level, not only on standard error.
TEST_F(DamagedFiles, AFileKeptAsideIsToldToThePlayerInTheGame) {
    struct kept_case {
        const char* name;
        std::string kept;
    } cases[] = {{"a save profile", "data/save/fragfile3.sav.damaged"},
                 {"a scene snapshot", "scene2.tmp.damaged"}};
    for (const kept_case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear_Kept_Aside_Notice();
        testing::internal::CaptureStderr();
        if (c.kept.find("fragfile") != std::string::npos) {
            ASSERT_TRUE(Write_Text("data/save/fragfile3.sav", Tampered_Profile("OLDHERO")));
            ASSERT_TRUE(SaveLevel("data/save/fragfile3"));
        } else {
            ASSERT_TRUE(Write_Text("scene2.tmp", "12\nnot a snapshot\n"));
            EXPECT_FALSE(LoadTemp("scene2.tmp"));
        }
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(std::filesystem::exists(c.kept));
        EXPECT_EQ(Kept_Aside_Notice(), c.kept);

        // On a front-end screen there is no one to say it: it waits.
        hud_no_sprites = MAX_HUD;
        no_sprites = 1;
        ply_id = 0;
        sprite[0].type = object_kind::UNT;
        mode = editor_mode::PLAY_MODE;
        game_mode = game_mode_code::front;
        counter[4].word[0] = 0;
        Main_Tick_Upkeep(5);
        EXPECT_EQ(Kept_Aside_Notice(), c.kept);
        game_mode = game_mode_code::walk;
        Main_Tick_Upkeep(5);
        const std::string said = counter[4].word;
        const std::string name = c.kept.substr(c.kept.rfind('/') + 1);
        EXPECT_NE(said.find(name), std::string::npos) << said;
        EXPECT_GT(hud[hud_index::HUD_MESSAGE].alpha, 0.0f) << "the bubble is up";
        EXPECT_STREQ(Kept_Aside_Notice(), "") << "told once";
        dialog_active = displaying_message = -1;
        hud[hud_index::HUD_MESSAGE].alpha = 0;
    }
}

TEST_F(DamagedFiles, ADamagedLogoSceneSaysWhichFile) {
    std::filesystem::create_directories("scene/episode0");
    ASSERT_TRUE(Write_Text("scene/episode0/scene0.dat", std::string("\x93\x11garbage", 9)));
    test_support::Box_Recorder boxes;
    EXPECT_FALSE(Load_Scene_Sprites("scene/episode0/scene0.dat"));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last(), "Couldn't load sceneX.dat\nscene/episode0/scene0.dat");
}

TEST_F(DamagedFiles, ADamagedHudLayoutIsReportedOnceARun) {
    ASSERT_TRUE(Write_Text("hud_layout.dat", "3 not a layout"));
    test_support::Box_Recorder boxes;
    for (int load = 0; load < 5; ++load) EXPECT_EQ(LoadHud("hud_layout.dat"), 1);
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last(), "Couldn't load hud.dat");
}

TEST_F(DamagedFiles, ALogoSceneWithoutItsPicturesMovesStartUpOn) {
    for (int count : {0, 2}) {
        SCOPED_TRACE(count);
        episode = 0, scene = 0, next_scene = false, title_sequence = 0;
        no_sprites = count;
        Logo_Block(10);
        EXPECT_TRUE(next_scene);
        EXPECT_EQ(episode, 0);
        EXPECT_EQ(scene, 32);
        // Asked once, not on every tick.
        next_scene = false;
        Logo_Block(10);
        EXPECT_FALSE(next_scene);
    }
    // With its pictures the sequence plays.
    episode = 0, scene = 0, next_scene = false, title_sequence = 0;
    no_sprites = 7;
    for (int i = 0; i < 7; ++i) sprite[i].alpha = 1, sprite[i].height = 0.2f;
    Logo_Block(10);
    EXPECT_FALSE(next_scene);
    EXPECT_EQ(title_sequence, 1);
}
