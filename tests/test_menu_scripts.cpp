// The scene script frame (its fixed order of blocks and their keys) and the
// title and menu scripts on the generated scenes, timed on the fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/front_local.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene_local.h"
#include "scripts/scripts_local.h"
#include "sound/sound.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

// ---- The frame ------------------------------------------------------------------------------
std::vector<int>& Held() {
    static std::vector<int> list;
    return list;
}
void Record_Block(int block) { Held().push_back(block); }

std::vector<int> Blocks_Of(int ep, int sc) {
    std::vector<int> found;
    for (int i = 0; i < SCRIPT_BLOCK_COUNT; ++i) {
        const script_block& b = script_blocks[i];
        if (b.marks & KEY_LEVEL || b.episode != ep) continue;
        for (int k = 0; k < b.scene_count; ++k)
            if (b.scenes[k] == sc) found.push_back(i);
    }
    return found;
}

struct ScriptFrameTest : ::testing::Test {
    test_support::Fake_Clock clock{20000};
    std::vector<void (*)(int)> saved;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        for (int i = 0; i < SCRIPT_BLOCK_COUNT; ++i) saved.push_back(script_blocks[i].run);
        Held().clear();
        Scripts_Set_Block_Trace(Record_Block);
        mode = 0;
        fade = 1.0f;
    }
    void TearDown() override {
        for (int i = 0; i < SCRIPT_BLOCK_COUNT; ++i) script_blocks[i].run = saved[(size_t)i];
        Scripts_Set_Block_Trace(nullptr);
        Free_Objects();
        test_support::Reset_Game_State();
    }
};

TEST_F(ScriptFrameTest, TheOrderTableIsCompleteAndFixed) {
    EXPECT_EQ(SCRIPT_BLOCK_COUNT, 165);
    // Its ends and the blocks whose keys differ from the rest.
    EXPECT_EQ(script_blocks[0].episode, 0);
    EXPECT_EQ(script_blocks[0].scenes[0], 32);
    EXPECT_TRUE(script_blocks[0].marks & KEY_PENDING_OK);
    const script_block& last = script_blocks[SCRIPT_BLOCK_COUNT - 1];
    EXPECT_EQ(last.episode, 2);
    EXPECT_EQ(last.scenes[0], 0);
    EXPECT_EQ(Blocks_Of(3, 9).size(), 2u) << "episode 3 scene 9 has two blocks";
    ASSERT_EQ(Blocks_Of(10, 0).size(), 1u);
    EXPECT_TRUE(script_blocks[Blocks_Of(10, 0)[0]].marks & KEY_ANY_MODE);
    ASSERT_EQ(Blocks_Of(0, 1).size(), 1u);
    EXPECT_TRUE(script_blocks[Blocks_Of(0, 1)[0]].marks & KEY_FADE_HALF);
    // The title and menu screens have bodies; the network menu's comes later.
    for (auto [ep, sc] : std::vector<std::pair<int, int>>{
             {10, 0}, {0, 0}, {0, 32}, {0, 1}, {0, 2}, {0, 5}, {0, 6}, {0, 4}, {0, 9}, {0, 11}, {0, 12}, {0, 19}, {0, 20}})
        EXPECT_NE(script_blocks[Blocks_Of(ep, sc)[0]].run, nullptr) << ep << "/" << sc;
    EXPECT_EQ(script_blocks[Blocks_Of(0, 7)[0]].run, nullptr);
    // The order, as the keys of a few neighbours show it.
    auto index = [](int ep, int sc) { return Blocks_Of(ep, sc)[0]; };
    EXPECT_LT(index(0, 32), index(0, 0));
    EXPECT_LT(index(0, 9), index(0, 2));
    EXPECT_LT(index(0, 5), index(0, 1));
    EXPECT_LT(index(0, 1), index(10, 0));
    EXPECT_LT(index(10, 0), index(0, 6));
    EXPECT_LT(index(1, 25), index(3, 25));
}

TEST_F(ScriptFrameTest, KeysFollowModeFadeStepsAndFlags) {
    struct key_case {
        const char* what;
        int ep, sc, game_mode, mode;
        float fade;
        int title_sequence, flag_13;
        int block_ep, block_sc;
        bool holds;
    };
    const key_case cases[] = {
        {"transition below 0.7", 0, 4, 4, 0, 0.69f, 0, 0, 0, 4, false},
        {"transition at 0.7", 0, 4, 4, 0, 0.70f, 0, 0, 0, 4, true},
        {"transition in walk mode", 0, 4, 3, 0, 1.0f, 0, 0, 0, 4, false},
        {"main menu below 0.5", 0, 1, 4, 0, 0.49f, 0, 0, 0, 1, false},
        {"main menu at 0.5", 0, 1, 4, 0, 0.5f, 0, 0, 0, 1, true},
        {"a timed screen in any mode", 0, 9, 5, 0, 0.0f, 0, 0, 0, 9, true},
        {"start-up in the editor", 10, 0, 4, 3, 1.0f, 0, 0, 10, 0, true},
        {"logo in the editor", 0, 0, 4, 3, 1.0f, 0, 0, 0, 0, false},
        {"a once block after its first step", 2, 4, 3, 0, 1.0f, 1, 0, 2, 4, false},
        {"a once block on its first step", 2, 4, 3, 0, 1.0f, 0, 0, 2, 4, true},
        {"flag 13 clear", 3, 21, 3, 0, 1.0f, 0, 0, 3, 21, false},
        {"flag 13 set", 3, 21, 3, 0, 1.0f, 0, 1, 3, 21, true},
    };
    for (const key_case& c : cases) {
        episode = c.ep;
        scene = c.sc;
        game_mode = c.game_mode;
        mode = c.mode;
        fade = c.fade;
        title_sequence = c.title_sequence;
        global_objects[13] = (char)c.flag_13;
        EXPECT_EQ(Script_Key_Holds(script_blocks[Blocks_Of(c.block_ep, c.block_sc)[0]]), c.holds) << c.what;
    }
    // The convoy is keyed on its level, in either mode.
    int convoy = -1;
    for (int i = 0; i < SCRIPT_BLOCK_COUNT; ++i)
        if (script_blocks[i].marks & KEY_LEVEL) convoy = i;
    ASSERT_GE(convoy, 0);
    mode = 0;
    game_mode = game_mode_code::front;
    Level = level_id::LVL_CONVOY;
    EXPECT_TRUE(Script_Key_Holds(script_blocks[convoy]));
    Level = level_id::LVL_CASINO;
    EXPECT_FALSE(Script_Key_Holds(script_blocks[convoy]));
}

int later_runs = 0;
void Asks_For_A_Change(int) { Request_Scene(0, 9); }
void Counts(int) { ++later_runs; }
void Asks_For_The_Tent(int) { Request_Scene(1, 25); }

TEST_F(ScriptFrameTest, ABlockThatAsksForAChangeStopsTheLaterOnes) {
    std::vector<int> both = Blocks_Of(3, 9);
    script_blocks[both[0]].run = Asks_For_A_Change;
    script_blocks[both[1]].run = Counts;
    episode = 3;
    scene = 9;
    game_mode = game_mode_code::walk;
    later_runs = 0;
    Run_Scripts(5);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(later_runs, 0);
    // While the change is pending nothing keyed on next_scene runs at all.
    episode = 3;
    scene = 9;
    Held().clear();
    Run_Scripts(5);
    EXPECT_TRUE(Held().empty());
    // Without the request both blocks run, in order.
    next_scene = false;
    script_blocks[both[0]].run = Counts;
    Run_Scripts(5);
    EXPECT_EQ(later_runs, 2);
}

TEST_F(ScriptFrameTest, ABlockWithoutTheNextSceneTestRunsRightAfterTheRequest) {
    // 1/53 is early in the order, the tent's cursor block (1/25) late.
    script_blocks[Blocks_Of(1, 53)[0]].run = Asks_For_The_Tent;
    episode = 1;
    scene = 53;
    game_mode = game_mode_code::front;
    Run_Scripts(5);
    EXPECT_TRUE(next_scene);
    std::vector<int> expected = {Blocks_Of(1, 53)[0], Blocks_Of(1, 25)[0]};
    EXPECT_EQ(Held(), expected);
}

// ---- The title and menu screens on the generated scenes -------------------------------------
struct MenuScriptTest : ::testing::Test {
    test_support::Box_Recorder boxes;
    // Each test plays in its own copy of the scene files: the main menu
    // deletes the snapshots beside them.
    Played_Tree tree;
    test_support::Fake_Clock clock{50000};
    void SetUp() override {
        if (!std::filesystem::exists("scene/episode0/scene1.dat")) GTEST_SKIP() << "run kestrove_gen into the run directory first";
        test_support::Reset_Game_State();
        const char* error = "";
        ASSERT_TRUE(tree.Open("menus", &error)) << error;
        Game_Srand(3);
    }
    void TearDown() override {
        tree.Close();
        test_support::Reset_Game_State();
    }
    void Load(int ep, int sc) {
        episode = ep;
        scene = sc;
        ASSERT_TRUE(LoadScene(ep, sc, true)) << ep << "/" << sc;
    }
    // One main tick's script call ms after the last.
    void Tick(int ms = 5) {
        Clock_Fake_Advance(ms);
        Run_Scripts(ms);
    }
    // Ticks until next_scene or the limit; the time it took, -1 when never.
    int Until_Request(int limit_ms, int step = 5) {
        for (int t = step; t <= limit_ms; t += step) {
            Tick(step);
            if (next_scene) return t;
        }
        return -1;
    }
    void Click_Sprite(int i) {
        mouseX = sprite[i].w + sprite[i].box_width / 2;
        mouseY = sprite[i].z + sprite[i].box_height / 2;
        mouseleft = true;
    }
};

TEST_F(MenuScriptTest, StartUpAsksForTheLogoAtOnceAndOnlyOnce) {
    Load(10, 0);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 0);
}

TEST_F(MenuScriptTest, ADamagedSceneOnTheStartUpRoadIsReportedOnce) {
    std::filesystem::remove("scene/episode0/scene0.txd");
    Load(10, 0);
    size_t before = boxes.Count();
    for (int t = 0; t < 3000; ++t) {
        Tick();
        if (next_scene) Scene_Change(5);
    }
    EXPECT_GT(boxes.Count(), before) << "the failed load is reported";
    size_t after_first = boxes.Count();
    for (int t = 0; t < 3000; ++t) {
        Tick();
        if (next_scene) Scene_Change(5);
    }
    EXPECT_EQ(boxes.Count(), after_first) << "and not again";
    EXPECT_EQ(old_episode, 10);
    EXPECT_EQ(old_scene, 0);
    EXPECT_FALSE(next_scene);
    EXPECT_EQ(fade, 1.0f) << "the scene that stayed is shown again";
}

TEST_F(MenuScriptTest, LogoSequenceLandsTheStampShowsTheWordsAndMovesOn) {
    Load(0, 0);
    ASSERT_EQ(title_sequence, 1) << "set up at the loader's call";
    EXPECT_EQ(sprite[0].alpha, 0.0f);
    for (int i = 3; i <= 5; ++i) EXPECT_EQ(sprite[i].alpha, 0.0f);
    std::vector<int> shown(6, -1);
    int t = 0;
    for (; t < 10000 && !next_scene; t += 5) {
        Tick();
        for (int i = 3; i <= 5; ++i)
            if (shown[i] < 0 && sprite[i].alpha == 1.0f) shown[i] = t;
        if (stamp_sfx && shown[0] < 0) shown[0] = t;
    }
    ASSERT_TRUE(next_scene);
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 32);
    EXPECT_EQ(title_sequence, 10);
    EXPECT_GE(shown[0], 0) << "the stamp landed";
    EXPECT_NEAR(shown[4] - shown[3], 405, 5);
    EXPECT_NEAR(shown[5] - shown[4], 405, 5);
    EXPECT_NEAR(t - shown[5], 400 + 1000 + 10, 15) << "one more word step, then the glint";
    EXPECT_EQ(sprite[2].alpha, 0.0f) << "the pen is gone";
}

TEST_F(MenuScriptTest, TitleHoldLastsSixSeconds) {
    Load(0, 32);
    EXPECT_EQ(title_sequence, 1) << "no fade key: its deadline is set at the loader's call";
    float x = sprite[5].x;
    int t = Until_Request(7000);
    EXPECT_NEAR(t, 6005, 5);
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 1);
    EXPECT_NEAR(sprite[5].x - x, t * 0.0007f, 1e-3) << "the clouds drift right while it holds";
    EXPECT_EQ(title_sequence, 2) << "asked once";
}

TEST_F(MenuScriptTest, MainMenuTimeline) {
    Load(0, 1);
    ASSERT_EQ(camera_point, 0);
    EXPECT_NEAR(camY, -1.5f, 1e-5) << "the view starts above the title point";
    EXPECT_EQ(title_sequence, 0) << "nothing runs before the fade reaches 0.5";
    fade = 0.5f;
    fight_sfx = 0;
    dm_game = 1;
    const int start = TimerNow();
    Tick();
    EXPECT_EQ(title_sequence, 1);
    EXPECT_EQ(dm_game, 0);
    EXPECT_EQ(fight_sfx, music_state::MUSIC_STOP_REWIND);
    for (int i : {0, 1, 3, 14, 18, 26}) EXPECT_EQ(sprite[i].alpha, 0.0f) << "button " << i << " hidden";
    ASSERT_GE(bullet_hole_count, 2);
    int first_hole = -1, buttons = -1, walk_stop = -1, music = -1, last_hole = -1;
    for (int t = 0; t < 12000; t += 5) {
        Tick();
        int now = TimerNow() - start;
        if (first_hole < 0 && !sprite[bullethole[0]].mouseover) first_hole = now;
        if (last_hole < 0 && !sprite[bullethole[bullet_hole_count - 1]].mouseover) last_hole = now;
        if (walk_stop < 0 && sprite[4].anim == 1) walk_stop = now;
        if (buttons < 0 && sprite[0].alpha == 1.0f) buttons = now;
        if (music < 0 && end_sfx == music_state::MUSIC_RESTART) music = now;
    }
    EXPECT_NEAR(first_hole, 3005, 5) << "the holes start 3000 ms after the first run";
    EXPECT_NEAR(last_hole - first_hole, (bullet_hole_count - 1) * 130, 10);
    EXPECT_NEAR(walk_stop, 3205, 5) << "the walk-in animation 3200 ms after";
    EXPECT_NEAR(buttons, 3205 + 805 + 755 + 255, 10);
    EXPECT_NEAR(music - buttons, 505, 5);
    for (int i : {0, 1, 3, 14, 18, 26}) EXPECT_EQ(sprite[i].alpha, 1.0f) << "button " << i << " shown";
    EXPECT_EQ(sprite[19].anim, 1) << "the sergeant is ready after the last hole";
    // The camera glided down until the view passed the title point.
    EXPECT_TRUE(stop_camera);
    EXPECT_NEAR(-camY, points[0].y, 0.01f);
    EXPECT_NEAR(sprite[4].x, script_start_x, 1e-5) << "the figure stands on its mark";
    EXPECT_EQ(title_sequence, 6);

    // The figure waves for 2000 ms when clicked.
    Click_Sprite(4);
    Tick();
    EXPECT_EQ(title_sequence, 7);
    EXPECT_FALSE(mouseleft);
    Tick();
    EXPECT_EQ(sprite[4].anim, 4);
    for (int t = 0; t < 2000; t += 5) Tick();
    Tick();
    EXPECT_EQ(title_sequence, 6);
    // The dog barks for 200 ms; the sergeant throws up his hands for 2000.
    Click_Sprite(25);
    Tick();
    EXPECT_TRUE(bark_sfx);
    EXPECT_EQ(sprite[25].anim, 1);
    for (int t = 0; t < 205; t += 5) Tick();
    EXPECT_EQ(sprite[25].anim, 0);
    EXPECT_EQ(start_sequence1, 0);
    Click_Sprite(19);
    Tick();
    EXPECT_EQ(sprite[19].anim, 2);
    EXPECT_TRUE(stolen_sfx);
    for (int t = 0; t < 2005; t += 5) Tick();
    EXPECT_EQ(sprite[19].anim, 1);
    EXPECT_EQ(start_sequence, 0);
}

TEST_F(MenuScriptTest, FileSelectLampHaltsAndRestartsTheCycle) {
    Load(0, 2);
    fade = 1.0f;
    EXPECT_EQ(title_sequence, 1) << "no fade key: set up at the loader's call";
    EXPECT_NE(std::string(counter[0].word).find('^'), std::string::npos);
    for (int t = 0; t < 6000; t += 5) Tick();
    EXPECT_TRUE(sprite[17].mouseover);
    Tick(10);
    EXPECT_FALSE(sprite[17].mouseover) << "the first picture after 6000 ms";
    for (int t = 0; t < 1600; t += 5) Tick();
    EXPECT_FALSE(sprite[20].mouseover) << "three more pictures, 500 ms apart";
    // Off: dimmed, pictures gone, the cycle halted wherever it was.
    Click_Sprite(21);
    Tick();
    EXPECT_TRUE(lightswitch_sfx);
    EXPECT_FALSE(mouseleft);
    EXPECT_TRUE(sprite[21].grab_switch);
    EXPECT_EQ(fade, 0.5f);
    for (int i = 17; i <= 20; ++i) EXPECT_TRUE(sprite[i].mouseover);
    for (int t = 0; t < 10000; t += 50) Tick(50);
    EXPECT_EQ(title_sequence, 6);
    EXPECT_TRUE(sprite[17].mouseover);
    // On: the cycle starts over with its 6000 ms wait.
    Click_Sprite(21);
    Tick();
    EXPECT_FALSE(sprite[21].grab_switch);
    EXPECT_EQ(fade, 1.0f);
    for (int t = 0; t < 5900; t += 5) Tick();
    EXPECT_TRUE(sprite[17].mouseover);
    for (int t = 0; t < 200; t += 5) Tick();
    EXPECT_FALSE(sprite[17].mouseover);
}

TEST_F(MenuScriptTest, NewGameChoicesAndTheLockedHardMode) {
    Load(0, 5);
    fade = 1.0f;
    current_difficulty = 0;
    Tick();
    EXPECT_EQ(controls_selected, 2);
    EXPECT_EQ(current_difficulty, 1);
    EXPECT_EQ(CONTROL_SCHEME, 2);
    EXPECT_EQ(sprite[25].anim, 2);
    EXPECT_EQ(sprite[27].anim, 3);
    HAS_HARD_MODE = false;
    Click_Sprite(28);
    Tick();
    EXPECT_EQ(current_difficulty, 1) << "hard is locked";
    EXPECT_TRUE(mouseleft) << "and its click is left alone";
    HAS_HARD_MODE = true;
    Tick();
    EXPECT_EQ(current_difficulty, 2);
    EXPECT_FALSE(mouseleft);
    EXPECT_TRUE(stamp_sfx);
    Tick();
    EXPECT_EQ(sprite[28].anim, 5);
    EXPECT_EQ(sprite[27].anim, 2);
    Click_Sprite(24);
    Tick();
    Tick();
    EXPECT_EQ(CONTROL_SCHEME, 0);
    EXPECT_EQ(sprite[24].anim, 2);
    EXPECT_EQ(sprite[25].anim, 0);
}

TEST_F(MenuScriptTest, VideoOptionsChangeOnlyWhatDiffers) {
    sc_width = 1024;
    sc_height = 768;
    sc_bits = 32;
    Load(0, 6);
    EXPECT_EQ(screen_mode, 0);
    mouseX = sprite[25].w + 0.01f;
    mouseY = sprite[25].z + 0.01f;
    radio_sfx = false;
    Tick();
    EXPECT_STREQ(counter[5].word, "1024x768");
    EXPECT_TRUE(on_some_text);
    EXPECT_TRUE(radio_sfx);
    radio_sfx = false;
    Tick();
    EXPECT_FALSE(radio_sfx) << "the hover sound plays once per entry";
    // Already chosen: no sound, nothing changed.
    mouseleft = true;
    Tick();
    EXPECT_FALSE(pick_up_sfx);
    EXPECT_FALSE(changed_video);
    EXPECT_TRUE(mouseleft) << "these clicks are not consumed";
    // Another resolution.
    mouseX = sprite[26].w + 0.01f;
    mouseY = sprite[26].z + 0.01f;
    Tick();
    EXPECT_EQ(new_sc_width, 1280);
    EXPECT_EQ(new_sc_height, 800);
    EXPECT_EQ(screen_mode, 2);
    EXPECT_TRUE(changed_video);
    EXPECT_TRUE(create_option);
    EXPECT_TRUE(pick_up_sfx);
    EXPECT_EQ(sprite[26].anim, sprite[26].base_anim);
    Tick();
    EXPECT_EQ(sprite[26].anim, sprite[26].base_anim + 1);
    EXPECT_EQ(sprite[25].anim, sprite[25].base_anim);
}

TEST_F(MenuScriptTest, TransitionTakesSevenSecondsAfterTheFadeIn) {
    Load(0, 4);
    EXPECT_EQ(title_sequence, 0);
    fade = 1.0f;
    int t = Until_Request(9000);
    EXPECT_NEAR(t, 1500 + 2500 + 3000 + 20, 15);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 57);
}

TEST_F(MenuScriptTest, TimedScreens) {
    Load(0, 9);
    EXPECT_NEAR(Until_Request(7000), 6005, 5);
    EXPECT_EQ(scene, 0);
    EXPECT_EQ(title_sequence, 101);

    next_scene = false;
    Load(0, 11);
    fade = 1.0f;
    float x = sprite[2].x;
    EXPECT_NEAR(Until_Request(13000), 12005, 10);
    EXPECT_GT(sprite[2].x, x + 5.0f) << "the soldier marched right";
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 0);

    next_scene = false;
    Load(0, 12);
    fade = 1.0f;
    main_mission[3] = 2;
    global_objective[1] = 1;
    global_side_objective[9] = 1;
    current_act = 2;
    EXPECT_GT(Until_Request(13000), 12000);
    EXPECT_EQ(episode, 2);
    EXPECT_EQ(scene, 5);
    EXPECT_EQ(current_act, 4);
    EXPECT_EQ(current_main, 1);
    EXPECT_EQ(main_mission[3], 0);
    EXPECT_EQ(global_objective[1], 0);
    EXPECT_EQ(global_side_objective[9], 0);
}

TEST_F(MenuScriptTest, ScrollingScreensStartMovingOnTheirSecondTick) {
    Load(0, 19);
    fade = 1.0f;
    float x4 = sprite[4].x, x3 = sprite[3].x;
    Tick();
    EXPECT_EQ(sprite[4].x, x4);
    Tick(10);
    EXPECT_NEAR(sprite[4].x - x4, 0.01f, 1e-5);
    EXPECT_NEAR(sprite[3].x - x3, 0.008f, 1e-5);
    EXPECT_FALSE(next_scene);
    Load(0, 20);
    fade = 1.0f;
    float x2 = sprite[2].x;
    Tick();
    Tick(10);
    EXPECT_NEAR(sprite[2].x - x2, -0.01f, 1e-5);
}

}  // namespace
