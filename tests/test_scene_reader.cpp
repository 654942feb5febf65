/*
 * Tests the token reader of the scene data files and two file helpers. A text_reader is set up
 * over a buffer and its length; each Read_Int, Read_Float, Read_Word or Read_Int_In call skips
 * whitespace and takes the next token. A bad token sets r.failed, and the tests expect every later
 * read on that reader to fail as well. The last tests cover Scene_Read_File's tolerance of the
 * first letter's case and Write_File_Atomic's replacing of a file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scene/data_file.h"
#include "tests/test_scene_files.h"

using namespace scene_fixture;

// Integers follow %i rules: optional leading whitespace and sign, a leading 0 for octal, 0x or 0X
// for hex. The value must fit an int, so 2147483648 and 0x80000000 fail rather than wrap. Empty
// input, spaces alone, a lone sign and text fail. v starts at -99 and is checked only on success.
TEST(SceneReader, IntegersFollowPercentIRules) {
    struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"10", true, 10},          {" \n\t-42", true, -42},    {"+7", true, 7},
        {"010", true, 8},          {"0x1F", true, 31},         {"0X1f", true, 31},
        {"-0x10", true, -16},      {"0", true, 0},             {"2147483647", true, 2147483647},
        {"-2147483648", true, (int)-2147483648LL},              {"2147483648", false, 0},
        {"0x80000000", false, 0},  {"", false, 0},             {"   ", false, 0},
        {"-", false, 0},           {"abc", false, 0},          {"x12", false, 0},
    };
    for (auto& c : cases) {
        text_reader r;
        Text_Reader_Init(r, c.text, std::strlen(c.text));
        int v = -99;
        EXPECT_EQ(Read_Int(r, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
        EXPECT_EQ(r.failed, !c.ok) << c.text;
    }
}

TEST(SceneReader, LongestPrefixLeavesTheRestForTheNextRead) {
    // "09": octal 0, then 9; "0x" without a hex digit: 0, then garbage.
    const char* text = "09 12abc";
    text_reader r;
    Text_Reader_Init(r, text, std::strlen(text));
    int a = -1, b = -1, c = -1;
    EXPECT_TRUE(Read_Int(r, a));
    EXPECT_TRUE(Read_Int(r, b));
    EXPECT_TRUE(Read_Int(r, c));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 9);
    // "12abc" yields 12 and leaves "abc" for the next read.
    EXPECT_EQ(c, 12);
    EXPECT_FALSE(Read_Int(r, a));  // "abc"
    // Once failed, every later read fails, even a valid one.
    char w[8];
    EXPECT_FALSE(Read_Word(r, w, sizeof w));
}

// Floats in "%f" form, with tiny negatives or with exponents, read normally. A word can be read
// between floats, and "nan" is rejected because it is not finite.
TEST(SceneReader, FloatsAndWords) {
    const char* text = "1.500000 -0.000001 1e3 word nan";
    text_reader r;
    Text_Reader_Init(r, text, std::strlen(text));
    float a, b, c;
    EXPECT_TRUE(Read_Float(r, a));
    EXPECT_TRUE(Read_Float(r, b));
    EXPECT_TRUE(Read_Float(r, c));
    EXPECT_FLOAT_EQ(a, 1.5f);
    EXPECT_FLOAT_EQ(b, -0.000001f);
    EXPECT_FLOAT_EQ(c, 1000.0f);
    char w[5];
    EXPECT_TRUE(Read_Word(r, w, sizeof w));
    EXPECT_STREQ(w, "word");
    EXPECT_FALSE(Read_Float(r, a));  // not a finite number
}

// A buffer of size 5 holds four letters and the terminator. The five-letter word needs six bytes,
// so the read fails, and guard[5] shows nothing is written past the size given.
TEST(SceneReader, WordsAreBoundedByTheirBuffer) {
    const char* text = "abcd abcde";
    text_reader r;
    Text_Reader_Init(r, text, std::strlen(text));
    char w[5];
    std::memset(w, 'z', sizeof w);
    EXPECT_TRUE(Read_Word(r, w, sizeof w));
    EXPECT_STREQ(w, "abcd");
    char guard[6];
    std::memset(guard, 'z', sizeof guard);
    EXPECT_FALSE(Read_Word(r, guard, 5));  // five letters need six bytes
    EXPECT_EQ(guard[5], 'z');
}

// Bounds are inclusive, so 30 passes for 0..30. 31 fails and leaves v at 30, and because the
// failure sticks, -1 is never read.
TEST(SceneReader, CountsOutsideTheirBoundFail) {
    const char* text = "30 31 -1";
    text_reader r;
    Text_Reader_Init(r, text, std::strlen(text));
    int v = 0;
    EXPECT_TRUE(Read_Int_In(r, v, 0, 30));
    EXPECT_EQ(v, 30);
    EXPECT_FALSE(Read_Int_In(r, v, 0, 30));
    EXPECT_EQ(v, 30);
}

// Relative paths resolve from the scratch directory, so the guard changes into it. Only the first
// letter's case is tried both ways: "Data" finds "data" and "scene" finds "Scene", but "DATA" does
// not.
TEST(SceneReader, FirstLetterCaseOfThePathIsTolerated) {
    Temp_Dir dir;
    Cwd_Guard cwd(dir.path);
    ASSERT_TRUE(Write_Text("data/one.txt", "1"));
    ASSERT_TRUE(Write_Text("Scene/two.txt", "2"));
    std::vector<unsigned char> got;
    EXPECT_EQ(Scene_Read_File("Data/one.txt", got), FILE_READ);
    EXPECT_EQ(std::string(got.begin(), got.end()), "1");
    EXPECT_EQ(Scene_Read_File("scene/two.txt", got), FILE_READ);
    EXPECT_EQ(Scene_Read_File("DATA/one.txt", got), FILE_MISSING);  // only the first letter
    EXPECT_EQ(Scene_Read_File("data/none.txt", got), FILE_MISSING);
}

// The second write must replace the first, leave no ".tmp" file beside it, and fail when the
// directory is missing.
TEST(SceneReader, AtomicWriteReplacesAndLeavesNoTemporary) {
    Temp_Dir dir;
    std::string file = dir / "out.txt";
    ASSERT_TRUE(Write_File_Atomic(file.c_str(), "old\n"));
    ASSERT_TRUE(Write_File_Atomic(file.c_str(), "new\n"));
    EXPECT_EQ(Read_Text(file), "new\n");
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    EXPECT_FALSE(Write_File_Atomic((dir / "missing/out.txt").c_str(), "x"));
}
