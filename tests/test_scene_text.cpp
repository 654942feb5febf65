/*
 * Tests the scene's text handling: how GetFont maps a character to a cell of the glyph grid and an
 * advance, how the row of a digit depends on the counter set, the mode set and the game mode, and
 * how LoadText reads a scene text file into the global HUD tables. LoadText lays out the counter
 * and editor slots every time it runs, whatever the file holds. Only a file that parses completely
 * replaces the tables. The SceneText fixture resets the game state before and after each test and
 * starts every test in game mode 3.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scene/scene_local.h"
#include "tests/test_scene_files.h"

using namespace scene_fixture;

TEST(SceneFont, GlyphCellsAndAdvances) {
    struct {
        unsigned char letter;
        float x, y, advance;
    } cases[] = {
        {'A', 0, 7, 1.8f},  {'P', 15, 7, 1.8f}, {'Q', 0, 6, 1.8f},   {'Z', 9, 6, 1.8f},  {'a', 10, 6, 1.8f},
        {'f', 15, 6, 1.8f}, {'g', 0, 5, 1.8f},  {'i', 2, 5, 0.8f},   {'l', 5, 5, 1.0f},  {'m', 6, 5, 1.8f},
        {'r', 11, 5, 1.5f}, {'t', 13, 5, 1.5f}, {'v', 15, 5, 1.8f},  {'w', 0, 4, 1.8f},  {'&', 5, 4, 1.8f},
        {',', 15, 4, 1.8f}, {'>', 10, 3, 1.8f}, {0xE9, 11, 3, 1.8f}, {'+', 15, 3, 1.8f}, {'/', 14, 2, 1.8f},
        {0xC7, 15, 2, 1.8f}, {0xF9, 0, 1, 1.8f}, {0xF1, 5, 1, 1.8f}, {0xC0, 15, 1, 1.8f}, {0xC8, 0, 0, 1.8f},
        {'$', 2, 0, 1.8f},  {'~', 7, 0, 1.8f},  {0xBE, 14, 0, 1.8f}, {0xB6, 0, 8, 1.8f}, {0xA4, 1, 8, 1.8f},
        {' ', 15, 0, 1.8f}, {'_', 15, 0, 1.8f}, {'^', 15, 0, 1.8f},  {'%', 15, 0, 1.8f}, {'"', 15, 0, 1.8f},
        {'#', 15, 0, 1.8f}, {';', 15, 0, 1.8f}, {0x80, 15, 0, 1.8f}, {0xFF, 15, 0, 1.8f}, {0, 15, 0, 1.8f},
    };
    for (auto& c : cases) {
        // Each output starts at -1, so a call that left one unwritten fails the comparison.
        float x = -1, y = -1, w = -1;
        // Every case returns 1, including the zero byte and 0xFF; the cast hands bytes from 0x80
        // up to GetFont as whatever a plain char holds for them.
        EXPECT_EQ(GetFont(x, y, (char)c.letter, w, 4, 0, 3), 1);
        EXPECT_EQ(x, c.x) << int(c.letter);
        EXPECT_EQ(y, c.y) << int(c.letter);
        EXPECT_FLOAT_EQ(w, c.advance) << int(c.letter);
    }
}

// The digit '7' stays in column 7 with the default advance; only the row changes with the slot and
// the two mode arguments.
TEST(SceneFont, DigitStyleBySlotAndMode) {
    struct {
        int set, modeset, game_mode;
        float row;
    } cases[] = {
        {0, 0, 3, 9},  // slot 0 in play: third style
        {1, 1, 3, 2},  // slots 1, 2, 3, 11 in play: second style
        {4, 0, 3, 3},  {6, 0, 3, 2}, {1, 0, 4, 3}, {6, 0, 4, 3}, {0, 0, 4, 3}, {0, 1, 1, 2},
    };
    for (auto& c : cases) {
        float x, y, w;
        GetFont(x, y, '7', w, c.set, c.modeset, c.game_mode);
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, c.row) << c.set << " " << c.modeset << " " << c.game_mode;
        EXPECT_FLOAT_EQ(w, 1.8f);
    }
}

namespace {

struct SceneText : ::testing::Test {
    Temp_Dir dir;
    Box_Recorder boxes;
    void SetUp() override {
        test_support::Reset_Game_State();
        game_mode = 3;
    }
    void TearDown() override { test_support::Reset_Game_State(); }
};

}  // namespace

TEST_F(SceneText, ReadsCountsMultiLinesAndRecords) {
    // Traced: 2 records and 1 multi-line entry; that entry has 3 lines with the frame flags 0 1 0;
    // then come two records, each a face id and the words A and B: 5 A1 B1 and 97 A2 B2.
    ASSERT_TRUE(Write_Text(dir / "s.txt", "2 1 3 0 1 0 5 A1 B1 97 A2 B2"));
    EXPECT_TRUE(LoadText(Path(dir / "s")));
    EXPECT_EQ(multi_txt[0], 3);
    EXPECT_EQ(multi_frames[0][0], 0);
    EXPECT_EQ(multi_frames[0][1], 1);
    EXPECT_EQ(multi_frames[0][2], 0);
    EXPECT_EQ(hud_face_id[0], 5);
    EXPECT_STREQ(hud_text_A[0].s, "A1");
    EXPECT_STREQ(hud_text_B[0].s, "B1");
    EXPECT_EQ(hud_face_id[1], 97);
    EXPECT_STREQ(hud_text_A[1].s, "A2");
    EXPECT_STREQ(hud_text_B[1].s, "B2");
    // A successful load shows no message box.
    EXPECT_EQ(boxes.Count(), 0u);
}

// "0 0" declares no records and no multi-line entries. The face and text tables keep their old
// values, but the slot layout still runs, which clears counter[4].word and hides the old
// counter[9].
TEST_F(SceneText, EmptyFileChangesNoTableButLaysOutTheSlots) {
    hud_face_id[0] = 4;
    std::strcpy(hud_text_A[0].s, "old");
    counter[9].alpha = 1;
    std::strcpy(counter[4].word, "left over");
    ASSERT_TRUE(Write_Text(dir / "s.txt", "0 0"));
    EXPECT_TRUE(LoadText(Path(dir / "s")));
    EXPECT_EQ(hud_face_id[0], 4);
    EXPECT_STREQ(hud_text_A[0].s, "old");
    EXPECT_STREQ(counter[4].word, "");
    for (int k = 7; k <= 12; ++k) EXPECT_EQ(counter[k].alpha, 0.0f) << k;  // choice lines start hidden
    EXPECT_FLOAT_EQ(counter[7].y, 0.25f);
    EXPECT_FLOAT_EQ(counter[12].y, -0.5f);
    EXPECT_FLOAT_EQ(counter[3].width, 0.035f);
    EXPECT_EQ(counter[20].alpha, 1.0f);
    EXPECT_EQ(counter[20].width, 0.0f);
    EXPECT_FLOAT_EQ(counter[2].x, -0.7f);
    EXPECT_FLOAT_EQ(counter[2].y, 0.88f);
    EXPECT_STREQ(counter[0].word, "");
    // Editor lines.
    EXPECT_STREQ(text[3].word, "Placement mode");
    EXPECT_STREQ(text[4].word, "Editing...");
    EXPECT_STREQ(text[5].word, "Keyframe[0]");
    EXPECT_STREQ(text[6].word, "Game Mode : 3");
    EXPECT_STREQ(text[7].word, "Fading : 0");
    EXPECT_STREQ(text[12].word, "Type : NON");
    EXPECT_STREQ(text[22].word, "Global : 0");
    EXPECT_FLOAT_EQ(text[8].y, 0.43f);
    // Checked within 1e-6 rather than with FLOAT_EQ's four-ulp test.
    EXPECT_NEAR(text[22].y, -0.97f, 1e-6);
    EXPECT_FLOAT_EQ(text[1].y, 0.95f);
    EXPECT_EQ(text[23].alpha, 0.0f);
}

// Game mode 1 moves counter slot 2 to (0, -0.65) and writes "0" into the two score counters, which
// stay empty in mode 3.
TEST_F(SceneText, GameModeOneMovesSlotTwoAndShowsScores) {
    game_mode = 1;
    ASSERT_TRUE(Write_Text(dir / "s.txt", "0 0"));
    LoadText(Path(dir / "s"));
    EXPECT_FLOAT_EQ(counter[2].x, 0.0f);
    EXPECT_FLOAT_EQ(counter[2].y, -0.65f);
    EXPECT_STREQ(counter[0].word, "0");
    EXPECT_STREQ(counter[1].word, "0");
}

// The good file sets multi_txt[0] to 2 and record 0 to face 5 with "Hello_there". No later failed
// load may change them.
TEST_F(SceneText, MissingOrBrokenFileKeepsThePreviousTexts) {
    ASSERT_TRUE(Write_Text(dir / "good.txt", "1 1 2 0 0 5 Hello_there General"));
    ASSERT_TRUE(LoadText(Path(dir / "good")));
    std::string long_word(256, 'x');
    struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"missing", ""},
        {"over_n", "31 0"},
        {"over_m", "0 31"},
        {"over_lines", "0 1 31"},
        {"long_word", "1 0 3 " + long_word + " B"},
        {"short", "2 0 3 A B 4 C"},
        {"garbage", "1 0 x A B"},
    };
    for (auto& c : cases) {
        // The "missing" case writes no file, so LoadText finds nothing at that path.
        if (!c.content.empty()) {
            ASSERT_TRUE(Write_Text(dir / (std::string(c.name) + ".txt"), c.content));
        }
        // Clearing the recorded boxes makes Last() show this case's message and not an earlier
        // one.
        boxes.Boxes().clear();
        bool missing = c.content.empty();
        // A missing file returns true; a file that is present but refused returns false. Both show
        // the same message and leave the tables alone. The refused ones: 31 records, 31 multi
        // entries or 31 lines, a 256-character word, a file that ends inside its second record,
        // and a non-number where a count belongs.
        EXPECT_EQ(LoadText(Path(dir / c.name)), missing) << c.name;
        EXPECT_EQ(boxes.Last(), "Couldn't load sceneX.txt") << c.name;
        EXPECT_EQ(multi_txt[0], 2) << c.name;
        EXPECT_EQ(hud_face_id[0], 5) << c.name;
        EXPECT_STREQ(hud_text_A[0].s, "Hello_there") << c.name;
        EXPECT_STREQ(text[4].word, "Editing...") << c.name;  // slots laid out all the same
    }
    // The longest word that fits: 255 characters.
    ASSERT_TRUE(Write_Text(dir / "fits.txt", "1 0 3 " + std::string(255, 'y') + " B"));
    // A word of 255 characters is accepted, so the limit falls between 255 and 256.
    EXPECT_TRUE(LoadText(Path(dir / "fits")));
    EXPECT_EQ(std::strlen(hud_text_A[0].s), 255u);
}
