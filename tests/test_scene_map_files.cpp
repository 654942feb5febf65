/*
 * Tests the map, point and node file readers and writers against files written into a scratch
 * directory. Each test writes a file under a base name plus an extension (".bg", ".pt", ".nde"),
 * hands the loader only the base name, then checks the globals the loader fills (MAP_WIDTH,
 * MAP_HEIGHT, MAP_TILES, tiles, map_set, map_col, total_no_bottles, points, nodes and their
 * counts). Each test also checks the message boxes and stderr reports it records. The fixture
 * resets game state before and after every test, so flags that a test sets, such as in_dungeon,
 * Level or global_objects, do not reach the next one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scene/scene_local.h"
#include "tests/test_scene_files.h"

using namespace scene_fixture;

namespace {

// Builds map text in the loader's format: width, height, then a tile id and a set flag per cell,
// one number per line; Map_Text(2, 2, {{40, 1}}) gives "2\n2\n40\n1\n". It does not check that the
// cell count matches width times height, which lets the broken-file cases build short or oversized
// maps.
std::string Map_Text(int width, int height, const std::vector<std::pair<int, int>>& cells) {
    std::string t = std::to_string(width) + "\n" + std::to_string(height) + "\n";
    for (auto& c : cells) t += std::to_string(c.first) + "\n" + std::to_string(c.second) + "\n";
    return t;
}

// Temp_Dir and Box_Recorder are members, so they exist before SetUp runs and are torn down after
// TearDown; every file a test writes disappears with the directory.
struct MapFiles : ::testing::Test {
    Temp_Dir dir;
    Box_Recorder boxes;
    void SetUp() override { test_support::Reset_Game_State(); }
    void TearDown() override { test_support::Reset_Game_State(); }
};

}  // namespace

// Each case gives a tile id at the edge of a collision or bottle range and the code and bottle
// count the loader should give it. Cell 0 stays tile 0 to check the indoor wall rule, and case i
// goes in cell i + 1. The same file loads once outdoors and once indoors, and only cell 0 may
// differ between the two loads. Only tiles 502 and 504 count as bottles, so total_no_bottles
// should be 2 both times.
TEST_F(MapFiles, TileIdsGiveCollisionCodesAndBottles) {
    struct {
        int tile;
        char code;
        int bottle;
    } cases[] = {{1, 0, 0},   {31, 0, 0},  {32, 7, 0},  {287, 7, 0}, {288, 0, 0}, {479, 0, 0},
                 {480, 9, 0}, {483, 9, 0}, {484, 0, 0}, {495, 0, 0}, {496, 7, 0}, {501, 7, 0},
                 {502, 0, 1}, {503, 0, 0}, {504, 0, 1}, {511, 0, 0}};
    const int n = (int)(sizeof cases / sizeof cases[0]);
    std::vector<std::pair<int, int>> cells(16 * 16, {0, 0});
    // The i + 1 offset keeps cell 0 as tile 0; the set flag alternates, so odd cases are set.
    for (int i = 0; i < n; ++i) cells[(size_t)i + 1] = {cases[i].tile, i % 2};
    ASSERT_TRUE(Write_Text(dir / "s.bg", Map_Text(16, 16, cells)));
    for (bool indoor : {false, true}) {
        in_dungeon = indoor;
        ASSERT_TRUE(Load_BG(Path(dir / "s")));
        EXPECT_EQ(MAP_WIDTH, 16);
        EXPECT_EQ(MAP_HEIGHT, 16);
        EXPECT_EQ(MAP_TILES, 256);
        EXPECT_EQ(map_col[0], indoor ? 1 : 0);  // tile 0 is a wall only indoors
        int bottles = 0;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(map_col[i + 1], cases[i].code) << cases[i].tile;
            EXPECT_EQ(tiles[i + 1], cases[i].tile);
            EXPECT_EQ(map_set[i + 1], i % 2 == 1);
            bottles += cases[i].bottle;
        }
        EXPECT_EQ(total_no_bottles, bottles);
    }
}

// The four cells hold two pairs of tile variants. Level 36 with flag 1 turns 408 into 392 and 456
// into 440. Level 37 with flag 0 turns them the other way. Level 36 with flag 2, or level 35,
// leaves the file's ids alone. None of these ids gives a collision code.
TEST_F(MapFiles, LabLevelsSwapTileVariantsByStoryFlag) {
    std::vector<std::pair<int, int>> cells(4, {0, 0});
    cells[0] = {408, 0};
    cells[1] = {392, 0};
    cells[2] = {456, 0};
    cells[3] = {440, 0};
    ASSERT_TRUE(Write_Text(dir / "lab.bg", Map_Text(2, 2, cells)));
    struct {
        int level, flag;
        int expect[4];
    } cases[] = {
        {36, 1, {392, 392, 440, 440}}, {37, 0, {408, 408, 456, 456}},
        {36, 2, {408, 392, 456, 440}}, {35, 1, {408, 392, 456, 440}},
    };
    for (auto& c : cases) {
        Level = c.level;
        global_objects[20] = (char)c.flag;
        ASSERT_TRUE(Load_BG(Path(dir / "lab")));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(tiles[i], c.expect[i]) << c.level << "/" << c.flag << " cell " << i;
            EXPECT_EQ(map_col[i], 0);
        }
    }
}

// Fills the largest map, with tile ids (i * 7919) % 512 spread over 0..511 and set flags in runs
// of three, dumps it, then clears both arrays so every value checked must come from the file.
// Dump_BG takes the full file name, while Load_BG takes the base name.
TEST_F(MapFiles, FullMapRoundTripsThroughTheWriter) {
    MAP_WIDTH = MAP_HEIGHT = 150;
    MAP_TILES = MAP_MAX_TILES;
    for (int i = 0; i < MAP_MAX_TILES; ++i) {
        tiles[i] = (i * 7919) % 512;
        map_set[i] = (i / 3) % 2 == 0;
    }
    std::vector<int> want(tiles, tiles + MAP_MAX_TILES);
    std::vector<bool> want_set(map_set, map_set + MAP_MAX_TILES);
    std::string file = dir / "big.bg";
    ASSERT_TRUE(Dump_BG(file.c_str()));
    std::memset(tiles, 0, sizeof tiles);
    std::memset(map_set, 0, sizeof map_set);
    ASSERT_TRUE(Load_BG(Path(dir / "big")));
    for (int i = 0; i < MAP_MAX_TILES; ++i) {
        ASSERT_EQ(tiles[i], want[(size_t)i]) << i;
        ASSERT_EQ(map_set[i], want_set[(size_t)i]) << i;
    }
    std::string t = Read_Text(file);
    EXPECT_EQ(t.substr(0, 8), "150\n150\n");
    // Dump_BG does not create a missing directory and reports this by returning false.
    EXPECT_FALSE(Dump_BG((dir / "no/such/dir.bg").c_str()));
}

// A missing map is not an error: Load_BG returns true, keeps the previous 2 x 2 size, empties
// tiles, set flags and collision codes, and resets the bottle count from 1 to 0, all without a
// message box.
TEST_F(MapFiles, MissingMapEmptiesTheGridAndKeepsItsSize) {
    ASSERT_TRUE(Write_Text(dir / "small.bg", Map_Text(2, 2, {{40, 1}, {480, 0}, {502, 1}, {0, 0}})));
    ASSERT_TRUE(Load_BG(Path(dir / "small")));
    EXPECT_EQ(total_no_bottles, 1);
    in_dungeon = true;
    EXPECT_TRUE(Load_BG(Path(dir / "none")));
    EXPECT_EQ(MAP_WIDTH, 2);
    EXPECT_EQ(tiles[0], 0);
    EXPECT_EQ(map_set[0], false);
    EXPECT_EQ(map_col[0], 0);  // no collision pass without a file, even indoors
    EXPECT_EQ(map_col[1], 0);
    EXPECT_EQ(total_no_bottles, 0);
    EXPECT_EQ(boxes.Count(), 0u);
}

// Before each case the 3 x 3 map of tile 40 is loaded, then the broken file. Every case must
// return false, name the file on stderr and leave nothing of that 3 x 3 grid. In "short" the last
// four characters "4\n0\n" are dropped, so three whole cells are read. "cut" also loses the third
// cell's set flag, yet keeps its tile 502 and its bottle. A size that is not square, above 150,
// zero or absent keeps the old width 3 and reads no cell.
TEST_F(MapFiles, BrokenMapKeepsNothingOfThePreviousGrid) {
    // The previous scene's map: a 3 x 3 of walls, water and a bottle.
    ASSERT_TRUE(Write_Text(dir / "good.bg", Map_Text(3, 3, std::vector<std::pair<int, int>>(9, {40, 1}))));
    std::string full = Map_Text(2, 2, {{33, 1}, {480, 0}, {502, 0}, {4, 0}});
    struct {
        const char* name;
        std::string content;
        int width;         // as read, or the previous one when the size is unusable
        int tiles[4];      // cells read before the fault, the rest empty
        bool sets[4];
        int bottles;
    } cases[] = {
        {"short.bg", full.substr(0, full.size() - 4), 2, {33, 480, 502, 0}, {true, false, false, false}, 1},
        {"cut.bg", full.substr(0, full.size() - 6), 2, {33, 480, 502, 0}, {true, false, false, false}, 1},
        {"text.bg", "2\n2\n33\n1\nwall\n0\n", 2, {33, 0, 0, 0}, {true, false, false, false}, 0},
        {"wide.bg", Map_Text(3, 2, std::vector<std::pair<int, int>>(6, {33, 1})), 3, {0, 0, 0, 0}, {}, 0},
        {"huge.bg", "151\n151\n", 3, {0, 0, 0, 0}, {}, 0},
        {"zero.bg", "0\n0\n", 3, {0, 0, 0, 0}, {}, 0},
        {"empty.bg", "", 3, {0, 0, 0, 0}, {}, 0},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(Load_BG(Path(dir / "good")));
        ASSERT_EQ(total_no_bottles, 0);
        ASSERT_TRUE(Write_Text(dir / c.name, c.content));
        std::string base = (dir / c.name);
        // Drops the ".bg" suffix, because the loader adds the extension itself.
        base.resize(base.size() - 3);
        // The loader reports a broken map on stderr, not in a box, so stderr is captured to find
        // the file name in it.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Load_BG(Path(base))) << c.name;
        std::string report = testing::internal::GetCapturedStderr();
        EXPECT_NE(report.find(c.name), std::string::npos) << c.name << " is reported: " << report;
        EXPECT_EQ(MAP_WIDTH, c.width) << c.name;
        EXPECT_EQ(MAP_HEIGHT, c.width) << c.name;
        EXPECT_EQ(MAP_TILES, c.width * c.width) << c.name;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(tiles[i], c.tiles[i]) << c.name << " cell " << i;
            EXPECT_EQ(map_set[i], c.sets[i]) << c.name << " cell " << i;
        }
        // Collision codes are set only for the cells read before the fault: 33 gives 7 and 480
        // gives 9.
        EXPECT_EQ(map_col[0], c.tiles[0] == 33 ? 7 : 0) << c.name;
        EXPECT_EQ(map_col[1], c.tiles[1] == 480 ? 9 : 0) << c.name;
        for (int i = 4; i < 9; ++i) {
            EXPECT_EQ(tiles[i], 0) << c.name << " cell " << i;
            EXPECT_EQ(map_col[i], 0) << c.name << " cell " << i;
            EXPECT_FALSE(map_set[i]) << c.name << " cell " << i;
        }
        EXPECT_EQ(total_no_bottles, c.bottles) << c.name;
    }
    EXPECT_EQ(boxes.Count(), 0u);  // the map reader shows no box
}

// Numbers may share one line, separated by spaces, and are read as C integers: 0x20 is 32, which
// gives collision code 7. Octal 010 is 8, and "-0" is an ordinary 0.
TEST_F(MapFiles, HexAndOctalCellsReadAsCIntegers) {
    ASSERT_TRUE(Write_Text(dir / "base.bg", "2 2 0x20 1 010 0 0 0 -0 0"));
    ASSERT_TRUE(Load_BG(Path(dir / "base")));
    EXPECT_EQ(tiles[0], 32);
    EXPECT_EQ(map_col[0], 7);
    EXPECT_EQ(tiles[1], 8);
}

namespace {
// Gives every record values that depend on its index, so a record that shifts or misses a field is
// caught. x starts at -7.45 and steps by 0.1, so record 1 has x -7.35, and only even records are
// active.
void Fill_Points(a_point* table, int n) {
    for (int i = 0; i < n; ++i) {
        a_point& p = table[i];
        p.x = (float)i * 0.1f - 7.45f;
        p.y = 7.45f - (float)i * 0.05f;
        p.anim_state = i % 3;
        p.anim = -i;
        p.score = i + 1;
        p.active = i % 2 == 0;
        p.speed = 0.015f * (float)i;
        p.c1 = i % 36;
        p.c2 = i % 9;
        p.c3 = i % 4;
        p.c4 = -i;
    }
}

// a is the record before writing and b after loading. The floats are compared after a round trip
// through "%f" and strtof, since the file keeps six decimals. active is passed in because loaded
// points always come back inactive, while nodes keep the file's flag.
void Expect_Same_Point(const a_point& a, const a_point& b, bool active, int i) {
    char buf[3][64];
    std::snprintf(buf[0], 64, "%f", (double)a.x);
    std::snprintf(buf[1], 64, "%f", (double)a.y);
    std::snprintf(buf[2], 64, "%f", (double)a.speed);
    EXPECT_EQ(std::strtof(buf[0], nullptr), b.x) << i;
    EXPECT_EQ(std::strtof(buf[1], nullptr), b.y) << i;
    EXPECT_EQ(std::strtof(buf[2], nullptr), b.speed) << i;
    EXPECT_EQ(a.anim_state, b.anim_state) << i;
    EXPECT_EQ(a.anim, b.anim) << i;
    EXPECT_EQ(a.score, b.score) << i;
    EXPECT_EQ(active, b.active) << i;
    EXPECT_EQ(a.c1, b.c1) << i;
    EXPECT_EQ(a.c2, b.c2) << i;
    EXPECT_EQ(a.c3, b.c3) << i;
    EXPECT_EQ(a.c4, b.c4) << i;
}
}  // namespace

// Fills both tables to their maximum counts, writes them, clears them and reads them back.
TEST_F(MapFiles, PointsAndNodesRoundTripAndOnlyPointsStartDisabled) {
    no_points = MAX_POINTS;
    Fill_Points(points, MAX_POINTS);
    no_nodes = MAX_NODES;
    Fill_Points(nodes, MAX_NODES);
    std::vector<a_point> want_points(points, points + MAX_POINTS), want_nodes(nodes, nodes + MAX_NODES);
    ASSERT_TRUE(DumpPoints((dir / "s.pt").c_str()));
    ASSERT_TRUE(DumpNodes((dir / "s.nde").c_str()));
    std::memset(points, 0, sizeof points);
    std::memset(nodes, 0, sizeof nodes);
    no_points = no_nodes = 0;
    ASSERT_TRUE(LoadPoints(Path(dir / "s")));
    ASSERT_TRUE(LoadNodes(Path(dir / "s")));
    EXPECT_EQ(no_points, MAX_POINTS);
    EXPECT_EQ(no_nodes, MAX_NODES);
    for (int i = 0; i < MAX_POINTS; ++i) Expect_Same_Point(want_points[(size_t)i], points[i], false, i);
    for (int i = 0; i < MAX_NODES; ++i) Expect_Same_Point(want_nodes[(size_t)i], nodes[i], want_nodes[(size_t)i].active, i);
    EXPECT_EQ(boxes.Count(), 0u);
    // Eleven lines a record, in file order: x y anim_state anim active speed score c1..c4.
    std::string t = Read_Text(dir / "s.nde");
    // The node file starts with the count 100, then record 0 (x -7.45, y 7.45, active 1, score 1,
    // the rest 0), then record 1's x -7.35.
    EXPECT_EQ(t.rfind("100\n-7.450000\n7.450000\n0\n0\n1\n0.000000\n1\n0\n0\n0\n0\n-7.350000\n", 0), 0u);
}

// A missing points or nodes file shows one box and returns true. It keeps the count that was
// already set, but zeroes every record, including those beyond the count.
TEST_F(MapFiles, MissingPointsFileClearsRecordsButKeepsTheCount) {
    no_points = 3;
    Fill_Points(points, MAX_POINTS);
    EXPECT_TRUE(LoadPoints(Path(dir / "none")));
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last(), "Couldn't load scene.pnt");
    EXPECT_EQ(no_points, 3);
    for (int i = 0; i < MAX_POINTS; ++i) ASSERT_EQ(points[i].score, 0) << i;
    no_nodes = 4;
    Fill_Points(nodes, MAX_NODES);
    EXPECT_TRUE(LoadNodes(Path(dir / "none")));
    EXPECT_EQ(boxes.Last(), "Couldn't load scene.nde");
    EXPECT_EQ(no_nodes, 4);
    EXPECT_EQ(nodes[99].c4, 0);
}

// Each case sets the count to 2 over filled records, so any value left over from before would
// show. The count read from the file is held to 0..400: "401" gives 400, while "-1" and "many"
// give 0. In "short" the second record only gets its x of 0.1. In "garbage" the word "zero" stops
// reading after y, so c1 stays 0. The first record stays inactive even though "short" gives it
// active 1.
TEST_F(MapFiles, BrokenPointsFileKeepsNothingOfThePreviousPoints) {
    std::string rec = "0.5\n0.5\n0\n0\n1\n0\n0\n8\n0\n0\n0\n";
    struct {
        const char* name;
        std::string content;
        int count;      // as read, held to 0..400
        float x0, y0;   // the first record as far as it read
        int c1_0;
        float x1;       // the second record's first value
    } cases[] = {
        {"over", "401\n", 400, 0, 0, 0, 0},
        {"negative", "-1\n", 0, 0, 0, 0, 0},
        {"short", "2\n" + rec + "0.1\n", 2, 0.5f, 0.5f, 8, 0.1f},
        {"garbage", "1\n0.5\n0.25\nzero\n", 1, 0.5f, 0.25f, 0, 0},
        {"nocount", "many\n", 0, 0, 0, 0, 0},
    };
    for (auto& c : cases) {
        no_points = 2;
        Fill_Points(points, MAX_POINTS);
        ASSERT_TRUE(Write_Text(dir / (std::string(c.name) + ".pt"), c.content));
        // Clears the boxes from the previous case so that exactly one box is counted for this
        // load.
        boxes.Boxes().clear();
        EXPECT_FALSE(LoadPoints(Path(dir / c.name))) << c.name;
        EXPECT_EQ(no_points, c.count) << c.name;
        EXPECT_FLOAT_EQ(points[0].x, c.x0) << c.name;
        EXPECT_FLOAT_EQ(points[0].y, c.y0) << c.name;
        EXPECT_EQ(points[0].c1, c.c1_0) << c.name;
        EXPECT_FALSE(points[0].active) << c.name;
        EXPECT_FLOAT_EQ(points[1].x, c.x1) << c.name;
        EXPECT_EQ(points[1].score, 0) << c.name;
        EXPECT_EQ(points[399].c4, 0) << c.name;
        EXPECT_EQ(boxes.Count(), 1u) << c.name;
        EXPECT_EQ(boxes.Last(), "Couldn't load scene.pnt") << c.name;
    }
    // A nodes count above 100 is held to 100 the same way.
    no_nodes = 1;
    Fill_Points(nodes, MAX_NODES);
    ASSERT_TRUE(Write_Text(dir / "over.nde", "101\n"));
    // The loader returns false, yet keeps the count 100 and clears the records.
    EXPECT_FALSE(LoadNodes(Path(dir / "over")));
    EXPECT_EQ(no_nodes, MAX_NODES);
    EXPECT_EQ(nodes[1].score, 0);
    EXPECT_EQ(boxes.Last(), "Couldn't load scene.nde");
}

// Unlike Dump_BG, both writers return true when they cannot create the file, and report the
// failure only in a box.
TEST_F(MapFiles, PointWriterReportsAFileItCannotCreate) {
    no_points = 1;
    EXPECT_TRUE(DumpPoints((dir / "no/dir/s.pt").c_str()));
    EXPECT_EQ(boxes.Last(), "Couldn't dump sceneX.pnt");
    EXPECT_TRUE(DumpNodes((dir / "no/dir/s.nde").c_str()));
    EXPECT_EQ(boxes.Last(), "Couldn't dump sceneX.nde");
}
