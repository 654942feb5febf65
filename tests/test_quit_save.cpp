// Leaving the game keeps the slot's progress wherever the player is: the
// window's close (a termination signal arrives as one; the window destroyed
// by another program leaves as one) and the quit request of play both save,
// camp screens and cut-scenes included; episode 0 (the front end, the death
// screens) and a game without a slot save nothing. A save that fails never
// loses the progress unsaid: the player who closed the window is asked as
// Escape asks, a termination or the window's loss says so and ends with
// exit code 1.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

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
        Platform_Set_Message_Box_Hook(nullptr);
        Platform_Clear_Quit_Request();
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        platform_msg msg;
        while (Platform_Peek_Message(&msg)) {
        }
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
    // The window destroyed by another program leaves as its close does.
    for (unsigned message : {(unsigned)WM_CLOSE, (unsigned)WM_DESTROY}) {
        for (const where& w : PLACES) {
            SCOPED_TRACE(w.name);
            SCOPED_TRACE(message == WM_CLOSE ? "closed" : "destroyed");
            fs::remove_all("data/save");
            fs::create_directories("data/save");
            episode = w.episode, scene = w.scene, game_mode = w.game_mode, current_file = w.slot;
            quitting = false;
            player_death_count = 7;
            testing::internal::CaptureStderr();
            EXPECT_EQ(WndProc(message, 0, 0), 0);
            testing::internal::GetCapturedStderr();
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

namespace {

// The answer the next question gets, and what was asked.
struct Answering_Boxes {
    static int& Answer() {
        static int a = IDNO;
        return a;
    }
    static std::vector<std::string>& Asked() {
        static std::vector<std::string> list;
        return list;
    }
    static int Hook(const char* text, const char*, int flags, int default_answer) {
        Asked().push_back(text ? text : "");
        return (flags & 0x0F) == MB_YESNO ? Answer() : default_answer;
    }
    explicit Answering_Boxes(int answer) {
        Answer() = answer;
        Asked().clear();
        Platform_Set_Message_Box_Hook(&Hook);
    }
    ~Answering_Boxes() { Platform_Set_Message_Box_Hook(nullptr); }
};

}  // namespace

// The save folder takes no file (read-only, full): the scratch file the save
// is written through cannot be made, whoever runs the test.
TEST_F(QuitSave, AClosedWindowThatCannotSaveNeverLosesTheProgressUnsaid) {
    const char* const ASKED =
        "Your game could not be saved to data/save/fragfile3.sav.\nLeave the game without saving it?";
    enum how { CLOSED, SIGNALLED, DESTROYED };
    struct closing {
        const char* name;
        how by;
        int answer;
        bool leaves;
        int exit_code;  // of the quit message posted; -1 none
    } cases[] = {
        {"the window's close, the player stays", CLOSED, IDNO, false, -1},
        {"the window's close, the player leaves", CLOSED, IDYES, true, -1},
        {"a termination signal", SIGNALLED, IDNO, true, EXIT_PROGRESS_LOST},
        // No window is left to stay in, nor to show a question above.
        {"the window destroyed by another program", DESTROYED, IDNO, true, EXIT_PROGRESS_LOST},
    };
    for (const closing& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("data/save");
        fs::create_directories("data/save/fragfile3.sav.tmp/x");
        episode = 2, scene = 4, game_mode = game_mode_code::walk, current_file = 3;
        quitting = false;
        Answering_Boxes boxes(c.answer);
        if (c.by == SIGNALLED) {
            Platform_Catch_Quit_Signals();
            raise(SIGTERM);
        } else {
            Platform_Inject_Message(platform_msg{c.by == CLOSED ? WM_CLOSE : WM_DESTROY, 0, 0});
        }
        platform_msg msg{};
        ASSERT_TRUE(Platform_Peek_Message(&msg));
        ASSERT_EQ(msg.message, c.by == DESTROYED ? (unsigned)WM_DESTROY : (unsigned)WM_CLOSE);
        testing::internal::CaptureStderr();
        WndProc(msg.message, msg.wParam, msg.lParam);
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_EQ(quitting, c.leaves);
        EXPECT_FALSE(fs::exists(Slot_File(3)));
        if (c.by != CLOSED) {
            // Nobody can answer: no box waits, the loss is told and the exit code says it.
            EXPECT_TRUE(boxes.Asked().empty());
            EXPECT_NE(said.find("could not be saved to data/save/fragfile3.sav"), std::string::npos) << said;
            ASSERT_TRUE(Platform_Peek_Message(&msg));
            EXPECT_EQ(msg.message, (unsigned)WM_QUIT);
            EXPECT_EQ((int)msg.wParam, c.exit_code);
        } else {
            ASSERT_EQ(boxes.Asked().size(), 1u);
            EXPECT_EQ(boxes.Asked()[0], ASKED);
            // Staying, the game plays on: scene changes and boxes are no longer held back.
            EXPECT_EQ(Quit_Pending(), c.leaves);
            EXPECT_FALSE(Platform_Peek_Message(&msg) && msg.message == WM_QUIT);
        }
        Platform_Clear_Quit_Request();
        signal(SIGTERM, SIG_DFL);
    }
}
