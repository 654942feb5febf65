// The scene script frame (its fixed order of blocks and their keys) and the
// title and menu scripts on the generated scenes, timed on the fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/front_local.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene_local.h"
#include "scripts/scripts_local.h"
#include "sound/sound.h"
#include "tests/script_fixture.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

// ---- The frame ------------------------------------------------------------------------------
std::vector<int>& Held() {
    // A function-local static, so the trace hook and the tests share one list of block indices;
    // SetUp clears it before each test, so it only ever holds what ran during the current test.
    static std::vector<int> list;
    return list;
}
// Installed by SetUp as the script block trace; each block index it receives is appended in the
// order it arrives, which is what lets tests compare Held() against Blocks_Of results.
void Record_Block(int block) { Held().push_back(block); }

// Returns the indices of every block keyed on episode ep whose scene list contains sc, in table
// order; for example "1/118|139" is found for scene 139, and 3/9, listed twice in BLOCK_ORDER,
// yields two indices. Level-keyed blocks never match because they carry no episode or scene key.
std::vector<int> Blocks_Of(int ep, int sc) {
    std::vector<int> found;
    for (int i = 0; i < SCRIPT_BLOCK_COUNT; ++i) {
        const script_block& b = script_blocks[i];
        // Reads as (marks & KEY_LEVEL) || episode mismatch, because && binds tighter than ||.
        if (b.marks & KEY_LEVEL || b.episode != ep) continue;
        for (int k = 0; k < b.scene_count; ++k)
            if (b.scenes[k] == sc) found.push_back(i);
    }
    // Empty when no block is keyed on that scene, so callers that take [0] depend on the scene
    // being in the table.
    return found;
}

// Tests here replace block bodies and install a trace, so the fixture records every original run
// pointer and restores them in TearDown; otherwise a stub such as Counts would leak into later
// tests.
struct ScriptFrameTest : ::testing::Test {
    // The fake clock is started at 20000 and held for the fixture's lifetime.
    test_support::Fake_Clock clock{20000};
    std::vector<void (*)(int)> saved;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        // Saved after Allocate_Objects and before any test body swaps a run pointer, so the copy
        // is always the table's own bodies.
        for (int i = 0; i < SCRIPT_BLOCK_COUNT; ++i) saved.push_back(script_blocks[i].run);
        Held().clear();
        // Every block that runs is now reported to Record_Block until TearDown removes the hook.
        Scripts_Set_Block_Trace(Record_Block);
        // A baseline in which mode is 0, so the editor-mode key is not met, and fade is 1.0, so
        // both fade keys (0.7 and 0.5) are met unless a test lowers it.
        mode = 0;
        fade = 1.0f;
    }
    void TearDown() override {
        // Restored by index, relying on saved having exactly SCRIPT_BLOCK_COUNT entries pushed in
        // SetUp.
        for (int i = 0; i < SCRIPT_BLOCK_COUNT; ++i) script_blocks[i].run = saved[(size_t)i];
        // The hook is removed before the objects are freed so no later script run reports into
        // this fixture.
        Scripts_Set_Block_Trace(nullptr);
        Free_Objects();
        test_support::Reset_Game_State();
    }
};

// The blocks in their order as episode/scene keys, "a|b" for either scene,
// "L8" for the convoy's Level key; in brackets: np no pending-change test,
// nomode no editor-mode test, w walk mode, m front mode, w|m either, f fade
// 0.7, f0.5 fade 0.5, once title_sequence 0, once2 start_sequence 0, flag k=v
// a story flag.
const char* const BLOCK_ORDER = R"(
0/32 (np); 0/0; 1/93 (once); 1/153 (f, once); 1/53 (f); 1/141; 1/143 (f); 1/64; 1/82; 1/116;
1/118|139; 1/124; 1/142; 1/151; 1/119; 1/138|140; 1/120; 1/121; 1/159; 1/117; 1/51; 1/5; 1/170;
1/48; 1/54; 1/57; 1/61; 1/94; 1/99; 1/167; 1/168; 1/100; 1/123; 1/101; 1/144; 1/62; 1/102; 1/103;
1/104; 1/106; 1/107; 1/108; 1/109; 1/165; 1/166; 1/110; 1/105; 1/63; 1/55; 1/160; 1/84; 1/87; 1/90;
1/169; 1/88; 1/89; 1/111; 1/85; 1/66; 1/79; 1/80; 1/75; 1/67; 1/56|58; 1/59; 1/47|155; 1/34;
3/14 (once); 1/0|122 (once); 0/9; 0/2 (m); 0/11 (m); 0/12 (m); 0/4 (m, f); 2/4 (w, f, once);
3/19|38|39|40|41 (w); 3/42 (w); 3/45 (w, once); 3/46 (w, once); 3/47 (w, once); 3/16 (w, once2);
3/21 (w, f, once, flag 13=1); 3/2 (w, f, once); 2/3 (w, f); 2/10 (w, f); 3/29 (w, f, once);
3/30 (w, f, once); 3/31 (w, f, once); 3/32 (w, f, once); 3/34 (w, f, once); 3/36 (w, f, once);
3/37 (w, f, once); 3/33 (w, f); 3/35 (w, f); 2/1 (w, f, once); 3/3 (w, f); 3/13 (w, f);
2/14 (w, f); 3/54 (w, f, once); 3/55 (w, f, once); 2/13 (w, f); 3/1 (w, f); 3/15 (w, f, once);
2/2 (w, f); 3/26 (w, f, once); 3/48 (w); 3/49 (w, once); 3/50 (w, once); 3/27 (w, f); 2/8 (w, f);
0/5 (m, f); 0/8 (m, f); 0/14 (m); 0/15 (m); 0/31 (m); 0/30 (m); 0/16 (m); 0/17 (m, f); 0/19 (m, f);
0/20 (m, f); 1/26 (m, f, once); 1/20 (m, once, flag 2=0); 0/7 (m); 3/52 (w, once); 0/22 (m, once);
0/23 (m); 0/25 (m, once); 0/1 (m, f0.5); 1/4 (w|m); L8 (w|m); 10/0 (nomode); 3/5 (w); 0/6 (m);
3/6 (w); 3/9 (w); 3/7 (w); 3/18 (w, flag 16=1); 2/9 (w); 3/9 (w); 3/22 (w); 3/23 (w); 3/24 (w);
1/25 (np); 3/25 (w); 0/29; 2/11 (w); 1/149 (f); 1/163 (f); 1/125 (f); 1/136 (f); 1/126 (f); 1/150;
1/152; 1/127 (f); 1/128 (f); 1/132 (f); 1/133 (f); 1/134 (f); 1/135; 3/12 (f, once); 1/129 (f);
1/156; 1/130 (f); 1/131 (f); 2/0 (w)
)";

// One parsed BLOCK_ORDER entry: episode stays -1 for the Level key, value holds the level number
// for "L" entries or the flag index for "flag" marks, and text keeps the raw entry for test
// traces.
struct block_key {
    int episode = -1;
    std::vector<int> scenes;
    unsigned marks = 0;
    int value = 0;
    std::string text;
};

// Splits the table on ';', trims each entry, takes the head up to the first space as the keys and
// the part in brackets as comma-separated marks. For example "3/21 (w, f, once, flag 13=1)" gives
// episode 3, scenes {21}, marks KEY_WALK|KEY_FADE|KEY_ONCE|KEY_FLAG_SET and value 13, while "L8
// (w|m)" gives KEY_LEVEL|KEY_WALK|KEY_FRONT and value 8.
std::vector<block_key> Parse_Block_Order(const char* order) {
    std::vector<block_key> keys;
    // Newlines become spaces so an entry wrapped across lines trims like any other.
    std::string all(order);
    for (char& c : all)
        if (c == '\n') c = ' ';
    size_t at = 0;
    while (at < all.size()) {
        // The last entry has no trailing ';', so a missing separator means the entry runs to the
        // end of the string.
        size_t end = all.find(';', at);
        if (end == std::string::npos) end = all.size();
        std::string entry = all.substr(at, end - at);
        at = end + 1;
        // An entry of only spaces is emptied completely here, because find_first_not_of returns
        // npos; the next erase then removes nothing and the empty check skips it.
        entry.erase(0, entry.find_first_not_of(' '));
        entry.erase(entry.find_last_not_of(' ') + 1);
        if (entry.empty()) continue;
        block_key k;
        k.text = entry;
        // An entry with no marks, such as "0/0", has no space, so find returns npos and the head
        // is the whole entry.
        std::string head = entry.substr(0, entry.find(' ')), marks;
        size_t open = entry.find('(');
        // marks stays empty when there are no brackets, and the getline loop below then reads
        // nothing.
        if (open != std::string::npos) marks = entry.substr(open + 1, entry.find(')') - open - 1);
        // rfind with position 0 is a starts-with test, so only a head beginning with "L" is a
        // Level key.
        if (head.rfind("L", 0) == 0) {
            k.marks |= KEY_LEVEL;
            k.value = std::stoi(head.substr(1));
        } else {
            size_t slash = head.find('/');
            k.episode = std::stoi(head.substr(0, slash));
            std::string rest = head.substr(slash + 1);
            // Walks the '|'-separated scene list: for "56|58" the first pass reads 56 and moves p
            // past the bar, and the second reads to the end (npos), giving 58 and ending the loop.
            for (size_t p = 0; p != std::string::npos;) {
                size_t bar = rest.find('|', p);
                k.scenes.push_back(std::stoi(rest.substr(p, bar == std::string::npos ? bar : bar - p)));
                p = bar == std::string::npos ? bar : bar + 1;
            }
        }
        std::string mark;
        std::istringstream in(marks);
        // Marks split on commas only, so "w|m" stays one token and matches its own case below;
        // only leading spaces are trimmed, because a mark always ends at a comma or the closing
        // bracket.
        while (std::getline(in, mark, ',')) {
            mark.erase(0, mark.find_first_not_of(' '));
            if (mark == "np") k.marks |= KEY_PENDING_OK;
            else if (mark == "nomode") k.marks |= KEY_ANY_MODE;
            else if (mark == "w") k.marks |= KEY_WALK;
            else if (mark == "m") k.marks |= KEY_FRONT;
            else if (mark == "w|m") k.marks |= KEY_WALK | KEY_FRONT;
            else if (mark == "f") k.marks |= KEY_FADE;
            else if (mark == "f0.5") k.marks |= KEY_FADE_HALF;
            else if (mark == "once") k.marks |= KEY_ONCE;
            else if (mark == "once2") k.marks |= KEY_ONCE2;
            else if (mark.rfind("flag ", 0) == 0) {
                // For "flag 13=1" the index is the text between "flag " (5 characters) and '=',
                // here 13.
                size_t eq = mark.find('=');
                k.value = std::stoi(mark.substr(5, eq - 5));
                // Only the text "1" after '=' gives KEY_FLAG_SET; any other value, such as the "0"
                // in "flag 2=0", gives KEY_FLAG_CLEAR.
                k.marks |= mark.substr(eq + 1) == "1" ? KEY_FLAG_SET : KEY_FLAG_CLEAR;
            } else {
                // An unknown mark fails the test but the entry is still kept, so the count and
                // later indexes stay aligned.
                ADD_FAILURE() << "unknown mark " << mark << " in " << entry;
            }
        }
        keys.push_back(k);
    }
    return keys;
}

// Checks block i of script_blocks against entry i of the parsed table: marks always, then the
// level value for the Level key, or else episode, scene list in order, and the flag index when a
// flag mark is present.
TEST_F(ScriptFrameTest, TheOrderTableIsCompleteAndFixed) {
    const std::vector<block_key> want = Parse_Block_Order(BLOCK_ORDER);
    // 165 entries, equal to SCRIPT_BLOCK_COUNT, so every block has exactly one expected key at the
    // same index.
    ASSERT_EQ(want.size(), 165u);
    ASSERT_EQ(SCRIPT_BLOCK_COUNT, (int)want.size());
    for (int i = 0; i < SCRIPT_BLOCK_COUNT; ++i) {
        const script_block& b = script_blocks[i];
        const block_key& k = want[(size_t)i];
        SCOPED_TRACE(std::to_string(i) + ": " + k.text);
        EXPECT_EQ(b.marks, k.marks);
        if (k.marks & KEY_LEVEL) {
            EXPECT_EQ(b.value, k.value);
            continue;
        }
        EXPECT_EQ(b.episode, k.episode);
        ASSERT_EQ(b.scene_count, (int)k.scenes.size());
        for (size_t s = 0; s < k.scenes.size(); ++s) EXPECT_EQ(b.scenes[s], k.scenes[s]);
        if (k.marks & (KEY_FLAG_SET | KEY_FLAG_CLEAR)) {
            EXPECT_EQ(b.value, k.value);
        }
    }
    // The title, menu and network screens have bodies.
    for (auto [ep, sc] : std::vector<std::pair<int, int>>{{10, 0}, {0, 0},  {0, 32}, {0, 1},  {0, 2},  {0, 5},
                                                          {0, 6},  {0, 4},  {0, 9},  {0, 11}, {0, 12}, {0, 19},
                                                          {0, 20}, {0, 7},  {0, 22}, {0, 23}, {0, 25}, {1, 160}})
        EXPECT_NE(script_blocks[Blocks_Of(ep, sc)[0]].run, nullptr) << ep << "/" << sc;
}

// Each case sets the globals the keys read, then asks Script_Key_Holds about the first block keyed
// on block_ep/block_sc. The pairs pin the edges: 0/4 (m, f) fails at fade 0.69 and holds at 0.70,
// 0/1 (f0.5) fails at 0.49 and holds at 0.5, 0/9 has no marks and holds even at fade 0, and 10/0
// (nomode) holds with mode 3 while unmarked 0/0 does not.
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
        // Flag 13 lives in global_objects[13]; the 3/21 cases hold only when it is 1, matching its
        // "flag 13=1" key.
        global_objects[13] = (char)c.flag_13;
        EXPECT_EQ(Script_Key_Holds(script_blocks[Blocks_Of(c.block_ep, c.block_sc)[0]]), c.holds) << c.what;
    }
    // The convoy is keyed on its level, in either mode.
    int convoy = -1;
    // Keeps the last level-keyed block; the table has one, the "L8" entry.
    for (int i = 0; i < SCRIPT_BLOCK_COUNT; ++i)
        if (script_blocks[i].marks & KEY_LEVEL) convoy = i;
    ASSERT_GE(convoy, 0);
    mode = 0;
    game_mode = game_mode_code::front;
    Level = level_id::LVL_CONVOY;
    // The Level key holds for LVL_CONVOY and fails for LVL_CASINO with mode and game_mode left the
    // same, so only the level decides it here.
    EXPECT_TRUE(Script_Key_Holds(script_blocks[convoy]));
    Level = level_id::LVL_CASINO;
    EXPECT_FALSE(Script_Key_Holds(script_blocks[convoy]));
}

// Shared by the stub bodies below, which stand in for block run functions; the fixture restores
// the real bodies afterwards.
int later_runs = 0;
void Asks_For_A_Change(int) { Request_Scene(0, 9); }
void Counts(int) { ++later_runs; }
void Asks_For_The_Tent(int) { Request_Scene(1, 25); }

TEST_F(ScriptFrameTest, ABlockThatAsksForAChangeStopsTheLaterOnes) {
    // 3/9 appears twice in BLOCK_ORDER, so both holds two indices in table order; the first asks
    // for a change and the second would count.
    std::vector<int> both = Blocks_Of(3, 9);
    script_blocks[both[0]].run = Asks_For_A_Change;
    script_blocks[both[1]].run = Counts;
    episode = 3;
    scene = 9;
    game_mode = game_mode_code::walk;
    later_runs = 0;
    // The request from the first block sets next_scene, and later_runs staying 0 shows the second
    // block was skipped in the same pass.
    Run_Scripts(5);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(later_runs, 0);
    // While the change is pending nothing keyed on next_scene runs at all.
    episode = 3;
    scene = 9;
    Held().clear();
    Run_Scripts(5);
    // With next_scene still set no block ran at all, so the trace stays empty.
    EXPECT_TRUE(Held().empty());
    // Without the request both blocks run, in order.
    next_scene = false;
    script_blocks[both[0]].run = Counts;
    // With next_scene cleared and both bodies now Counts, each of the two 3/9 blocks runs once,
    // taking later_runs from 0 to 2.
    Run_Scripts(5);
    EXPECT_EQ(later_runs, 2);
}

// 1/25 carries the np mark, so it has no pending-change test; after the 1/53 block asks for 1/25,
// the trace shows exactly the 1/53 block and then the 1/25 block, and no other block.
TEST_F(ScriptFrameTest, ABlockWithoutTheNextSceneTestRunsRightAfterTheRequest) {
    // 1/53 is early in the order, the tent's cursor block (1/25) late.
    script_blocks[Blocks_Of(1, 53)[0]].run = Asks_For_The_Tent;
    episode = 1;
    scene = 53;
    game_mode = game_mode_code::front;
    // game_mode front with the fixture's fade of 1.0 meets the f key on 1/53.
    Run_Scripts(5);
    EXPECT_TRUE(next_scene);
    std::vector<int> expected = {Blocks_Of(1, 53)[0], Blocks_Of(1, 25)[0]};
    EXPECT_EQ(Held(), expected);
}

// ---- The title and menu screens on the generated scenes -------------------------------------
struct MenuScriptTest : script_scene::Script_Scene_Test {};

TEST_F(MenuScriptTest, StartUpAsksForTheLogoAtOnceAndOnlyOnce) {
    // Start-up holds for 10/0 and asks for 0/0 during Load itself, so episode and scene are
    // already 0/0 with next_scene set.
    Load(10, 0);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 0);
}

TEST_F(MenuScriptTest, ADamagedSceneOnTheStartUpRoadIsReportedOnce) {
    // Deleting the logo scene's texture file makes the change from 10/0 to 0/0 fail.
    std::filesystem::remove("scene/episode0/scene0.txd");
    Load(10, 0);
    size_t before = boxes.Count();
    for (int t = 0; t < 3000; ++t) {
        Tick();
        if (next_scene) Scene_Change(5);
    }
    // At least one message box is added by the failed change during the first 3000 ticks.
    EXPECT_GT(boxes.Count(), before) << "the failed load is reported";
    size_t after_first = boxes.Count();
    for (int t = 0; t < 3000; ++t) {
        Tick();
        if (next_scene) Scene_Change(5);
    }
    // A second 3000 ticks adds no box, old_episode and old_scene still name 10/0, no change is
    // pending, and fade is back at 1.0.
    EXPECT_EQ(boxes.Count(), after_first) << "and not again";
    EXPECT_EQ(old_episode, 10);
    EXPECT_EQ(old_scene, 0);
    EXPECT_FALSE(next_scene);
    EXPECT_EQ(fade, 1.0f) << "the scene that stayed is shown again";
}

// shown[i] records the first t at which word sprite i (3 to 5) reaches full alpha, and shown[0]
// the first t the stamp sound is set; t counts 5 per default Tick, as the expected times assume.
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
    // The words appear about 405 ms apart; after the last one, 400 + 1000 + 10 = 1410 ms pass
    // before 0/32 is asked for.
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
    // The request for 0/1 comes at about 6005 ms, and in that time sprite 5 drifts by t * 0.0007,
    // about 4.2 for t = 6005.
    EXPECT_NEAR(t, 6005, 5);
    EXPECT_EQ(episode, 0);
    EXPECT_EQ(scene, 1);
    EXPECT_NEAR(sprite[5].x - x, t * 0.0007f, 1e-3) << "the clouds drift right while it holds";
    EXPECT_EQ(title_sequence, 2) << "asked once";
}

TEST_F(MenuScriptTest, MainMenuTimeline) {
    Load(0, 1);
    ASSERT_EQ(camera_point, 0);
    // Before any script runs, camY is -1.5 with camera_point 0.
    EXPECT_NEAR(camY, -1.5f, 1e-5) << "the view starts above the title point";
    EXPECT_EQ(title_sequence, 0) << "nothing runs before the fade reaches 0.5";
    // The main menu carries the f0.5 key, so setting fade to 0.5 lets the next Tick run it for the
    // first time.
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
    // Each -1 means not yet seen, and each time is measured from start, the clock before the first
    // Tick.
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
    // Holes clear one per 130 ms, so the last clears (bullet_hole_count - 1) * 130 ms after the
    // first.
    EXPECT_NEAR(last_hole - first_hole, (bullet_hole_count - 1) * 130, 10);
    EXPECT_NEAR(walk_stop, 3205, 5) << "the walk-in animation 3200 ms after";
    // Buttons show at 3205 + 805 + 755 + 255 = 5020 ms, and the music restart follows about 505 ms
    // later, near 5525.
    EXPECT_NEAR(buttons, 3205 + 805 + 755 + 255, 10);
    EXPECT_NEAR(music - buttons, 505, 5);
    for (int i : {0, 1, 3, 14, 18, 26}) EXPECT_EQ(sprite[i].alpha, 1.0f) << "button " << i << " shown";
    EXPECT_EQ(sprite[19].anim, 1) << "the sergeant is ready after the last hole";
    // The camera glided down until the view passed the title point.
    EXPECT_TRUE(stop_camera);
    // The camera stops with -camY within 0.01 of the first point's y.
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

// The picture cycle first clears sprite 17 after 6000 ms; by 6010 + 1600 ms sprite 20 is clear
// too, three more pictures 500 ms apart.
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
    // The first Tick sets controls_selected to 2 and scheme 2, and raises current_difficulty from
    // 0 to 1.
    Tick();
    EXPECT_EQ(controls_selected, 2);
    EXPECT_EQ(current_difficulty, 1);
    EXPECT_EQ(CONTROL_SCHEME, 2);
    EXPECT_EQ(sprite[25].anim, 2);
    EXPECT_EQ(sprite[27].anim, 3);
    // With hard mode locked, the click on sprite 28 changes nothing and stays in mouseleft, so
    // once HAS_HARD_MODE is set the same held click selects difficulty 2 on the next Tick.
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
    // Picking sprite 24 sets CONTROL_SCHEME to 0; the sprite animations follow a Tick after the
    // choice.
    Click_Sprite(24);
    Tick();
    Tick();
    EXPECT_EQ(CONTROL_SCHEME, 0);
    EXPECT_EQ(sprite[24].anim, 2);
    EXPECT_EQ(sprite[25].anim, 0);
}

TEST_F(MenuScriptTest, VideoOptionsChangeOnlyWhatDiffers) {
    // A 1024x768 screen at 32 bits is entry 0, so the test can pick an entry that matches and one
    // that differs.
    sc_width = 1024;
    sc_height = 768;
    sc_bits = 32;
    Load(0, 6);
    EXPECT_EQ(screen_mode, 0);
    // The pointer is placed just inside the top-left corner of sprite 25's box, the 1024x768
    // entry.
    mouseX = sprite[25].w + 0.01f;
    mouseY = sprite[25].z + 0.01f;
    radio_sfx = false;
    Tick();
    EXPECT_STREQ(counter[5].word, "1024x768");
    EXPECT_TRUE(on_some_text);
    EXPECT_TRUE(radio_sfx);
    radio_sfx = false;
    Tick();
    // The hover sound plays on entering an entry, not on each Tick spent over it.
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
    // The request for 1/57 comes about 1500 + 2500 + 3000 + 20 = 7020 ms after fade reaches 1.0.
    int t = Until_Request(9000);
    EXPECT_NEAR(t, 1500 + 2500 + 3000 + 20, 15);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 57);
}

TEST_F(MenuScriptTest, TimedScreens) {
    Load(0, 9);
    // 0/9 asks for 0/0 at about 6005 ms and leaves title_sequence at 101.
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
    // Mission state is set non-zero so the test can see 0/12 clear it when it asks for 2/5,
    // setting act 4 and main 1.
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
    // The first Tick only sets the screen up; the second, a 10 ms Tick, moves sprite 4 by 0.01 and
    // sprite 3 by 0.008, and the 0/20 screen moves sprite 2 by -0.01.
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
