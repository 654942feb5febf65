/*
 * Tests the loading of animated textures and of texture lists. Read_Layout parses a layout
 * description into an animation_texture and changes nothing unless the whole text is valid;
 * Sheet_Cell turns a cell number into a column and row of the sheet; LoadAnim and the Layout_*
 * lookups work on the global a_texture table through g_fx_id. Substitute_Texture_Name rewrites a
 * picture name in place from the story globals. Read_Texture_List fills a texture_list first;
 * Load_Texture_Pictures then hands each picture to a sink callback and reads a layout for each
 * sheet kind. Story_State and the fixtures put the globals back so no test leaks state into
 * another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene_local.h"
#include "tests/test_scene_files.h"

using namespace scene_fixture;

namespace {

// A layout of `rows` rows and `cells` cells with anims[a][j] = (a + j) % cells.
std::string Layout_Text(int rows, int cells, int anims, int frames_each, int rythm = 0) {
    // Writes, in order: width 128, height 64, rows, cells, animation count and rythm; then each
    // animation's frame count, each cell's delay 10*(n+1), and last the cell indexes. For example,
    // Layout_Text(2, 8, 3, 4, 1) gives the delays 10 to 80 and anims[1][3] = (1+3) % 8 = 4.
    std::string t = "128.000000\n64.000000\n" + std::to_string(rows) + "\n" + std::to_string(cells) + "\n" +
                    std::to_string(anims) + "\n" + std::to_string(rythm) + "\n";
    for (int a = 0; a < anims; ++a) t += std::to_string(frames_each) + "\n";
    for (int n = 0; n < cells; ++n) t += std::to_string(10 * (n + 1)) + "\n";
    for (int a = 0; a < anims; ++a)
        for (int j = 0; j < frames_each; ++j) t += std::to_string((a + j) % cells) + "\n";
    return t;
}

// Distinct marker values, so a refused read that wrote any of these fields shows up.
std::unique_ptr<animation_texture> Marked_Layout() {
    std::unique_ptr<animation_texture> l(new animation_texture{});
    l->frames = 77;
    l->column = 5;
    l->anims[0][0] = 33;
    return l;
}

}  // namespace

TEST(SceneLayout, ReadsEveryFieldInFileOrder) {
    std::string t = Layout_Text(2, 8, 3, 4, 1);
    std::unique_ptr<animation_texture> l(new animation_texture{});
    ASSERT_TRUE(Read_Layout(t.data(), t.size(), l.get()));
    EXPECT_FLOAT_EQ(l->width, 128.0f);
    EXPECT_FLOAT_EQ(l->height, 64.0f);
    EXPECT_EQ(l->column, 2);
    EXPECT_EQ(l->frames, 8);
    EXPECT_EQ(l->no_of_anims, 3);
    EXPECT_TRUE(l->rythm);
    for (int a = 0; a < 3; ++a) {
        EXPECT_EQ(l->anim_frames[a], 4);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(l->anims[a][j], (a + j) % 8);
    }
    EXPECT_EQ(l->delay[0], 10);
    EXPECT_EQ(l->delay[7], 80);
    // The largest layout the table holds.
    std::string big = Layout_Text(8, 150, 150, 150);
    ASSERT_TRUE(Read_Layout(big.data(), big.size(), l.get()));
    EXPECT_EQ(l->anims[149][149], (149 + 149) % 150);
}

TEST(SceneLayout, OutOfBoundsOrShortLayoutsChangeNothing) {
    std::string good = Layout_Text(2, 8, 3, 4);
    std::string cell_off_sheet = good;
    // The last "\n3\n" in good is anims[2][1]; the later values are 4 and 5. Setting it to 8 names
    // a cell one past the 8 that the sheet has.
    cell_off_sheet.replace(cell_off_sheet.rfind("\n3\n"), 3, "\n8\n");  // last cell: 8 on an 8-cell sheet
    struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"151 cells", Layout_Text(1, 151, 1, 1)},
        {"151 anims", Layout_Text(1, 10, 151, 1)},
        {"151 frames", Layout_Text(1, 10, 1, 151)},
        {"negative cells", "1 1 1 -1 0 0"},
        {"cell beyond the sheet", cell_off_sheet},
        {"short", good.substr(0, good.size() - 6)},
        {"garbage", "1.0 1.0 one 4 1 0"},
    };
    for (auto& c : cases) {
        auto l = Marked_Layout();
        EXPECT_FALSE(Read_Layout(c.text.data(), c.text.size(), l.get())) << c.what;
        EXPECT_EQ(l->frames, 77) << c.what;
        EXPECT_EQ(l->column, 5) << c.what;
        EXPECT_EQ(l->anims[0][0], 33) << c.what;
    }
}

// l.column is taken as the number of rows and l.frames as the number of cells. Traced: 4 rows of
// 16 cells give 4 per row, so cell 5 = 1*4 + 1 sits at row 1, column 1. When there are fewer cells
// than rows, per_row stays 1.
TEST(SceneLayout, SheetCellsRowByRowFromTheTopLeft) {
    struct {
        int rows, frames, n;
        int column, row, per_row, grid_rows;
    } cases[] = {
        {4, 16, 5, 1, 1, 4, 4},   // row 1, column 1
        {4, 16, 15, 3, 3, 4, 4},  // bottom right
        {0, 16, 3, 3, 0, 16, 1},  // row count 0 is one row
        {8, 32, 31, 3, 7, 4, 8},
        {2, 5, 3, 1, 1, 2, 2},    // a cell left over past the grid is never drawn
        {8, 4, 7, 0, 7, 1, 8},    // fewer cells than rows: one per row
        {2, 1, 1, 0, 1, 1, 2},
        {1, 0, 0, 0, 0, 1, 1},    // no cells at all: the whole picture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.frames << " cells, cell " << c.n);
        animation_texture l{};
        l.column = c.rows;
        l.frames = c.frames;
        sheet_cell cell{-1, -1, -1, -1};
        ASSERT_TRUE(Sheet_Cell(l, c.n, cell));
        EXPECT_EQ(cell.column, c.column);
        EXPECT_EQ(cell.row, c.row);
        EXPECT_EQ(cell.per_row, c.per_row);
        EXPECT_EQ(cell.rows, c.grid_rows);
        EXPECT_EQ(l.column, c.rows);  // the layout itself is left alone
    }
    struct {
        int rows, frames, n;
    } none[] = {{3, 9, 0}, {4, 16, 16}, {4, 16, -1}, {-2, 8, 0}, {2, 5, 4}, {8, 4, 8}, {16, 32, 0}};
    for (const auto& c : none) {
        animation_texture l{};
        l.column = c.rows;
        l.frames = c.frames;
        sheet_cell cell{};
        EXPECT_FALSE(Sheet_Cell(l, c.n, cell)) << c.rows << " " << c.frames << " " << c.n;
    }
}

TEST(SceneLayout, SheetKindsAreTheKindsWithALayout) {
    // Kinds 2, 3 and 4 have a layout file; every other value is a plain picture.
    for (int kind = -1; kind <= 6; ++kind)
        EXPECT_EQ(Is_Sheet_Kind(kind), kind >= 2 && kind <= 4) << kind;
    std::memset(texture_fx, 0, sizeof texture_fx);
    texture_fx[3] = texture_kind::TEX_WORLD_SHEET;
    texture_fx[4] = texture_kind::TEX_BLENDED;
    EXPECT_TRUE(Is_Sheet_Texture(3));
    EXPECT_FALSE(Is_Sheet_Texture(4));
    // An index outside 0..MAX_TEXTURES-1 is refused before texture_fx is read.
    EXPECT_FALSE(Is_Sheet_Texture(-1));
    EXPECT_FALSE(Is_Sheet_Texture(MAX_TEXTURES));
}

TEST(SceneLayout, LoadAnimTakesTheNextSlotOrTheGivenOne) {
    Temp_Dir dir;
    Box_Recorder boxes;
    ASSERT_TRUE(Write_Text(dir / "sheet.dat", Layout_Text(1, 4, 2, 3)));
    // g_fx_id is global and is set here so the first automatic slot is 0.
    g_fx_id = 0;
    // With -1 the slot is taken from g_fx_id, which then advances. With an explicit slot (9)
    // g_fx_id stays where it was.
    EXPECT_EQ(LoadAnim(Path(dir / "sheet"), 7, -1), 0);
    EXPECT_EQ(g_fx_id, 1);
    EXPECT_EQ(a_texture[0].frames, 4);
    EXPECT_EQ(LoadAnim(Path(dir / "sheet"), 7, 9), 9);
    EXPECT_EQ(g_fx_id, 1);
    EXPECT_EQ(a_texture[9].no_of_anims, 2);
    // A missing description: message, the slot is still used and keeps its values.
    a_texture[1].frames = 66;
    // A missing description still takes the next slot and advances g_fx_id, but the slot keeps its
    // old values.
    EXPECT_EQ(LoadAnim(Path(dir / "none"), 8, -1), 1);
    EXPECT_EQ(g_fx_id, 2);
    EXPECT_EQ(a_texture[1].frames, 66);
    EXPECT_EQ(boxes.Last(), "Couldn't load texture.dat");
    // No slot past the table.
    g_fx_id = MAX_LAYOUTS;
    // When the table is full, LoadAnim returns -1 and does not move g_fx_id. The explicit slot 50
    // is refused the same way.
    EXPECT_EQ(LoadAnim(Path(dir / "sheet"), 0, -1), -1);
    EXPECT_EQ(g_fx_id, MAX_LAYOUTS);
    EXPECT_EQ(LoadAnim(Path(dir / "sheet"), 0, 50), -1);
    // Resets the global for the tests that follow.
    g_fx_id = 0;
}

TEST(SceneLayout, LayoutLookupsStayInsideTheTable) {
    a_texture[3] = animation_texture{};
    a_texture[3].frames = 4;
    a_texture[3].no_of_anims = 2;
    a_texture[3].anim_frames[0] = 3;
    // An anim_frames value larger than the table is clamped by Layout_Frames to MAX_ANIM_FRAMES.
    a_texture[3].anim_frames[1] = 500;  // forged: clamped to the table
    a_texture[3].anims[0][2] = 3;
    a_texture[3].delay[3] = 45;
    EXPECT_EQ(Layout_Cell(3, 0, 2), 3);
    // Frame 3 is past anim_frames[0] = 3, and animation 2 is past no_of_anims = 2. Both return -1,
    // as do a negative animation and a slot outside the table.
    EXPECT_EQ(Layout_Cell(3, 0, 3), -1);
    EXPECT_EQ(Layout_Cell(3, 2, 0), -1);
    EXPECT_EQ(Layout_Cell(3, -1, 0), -1);
    EXPECT_EQ(Layout_Cell(50, 0, 0), -1);
    EXPECT_EQ(Layout_Cell(-1, 0, 0), -1);
    EXPECT_EQ(Layout_Frames(3, 1), MAX_ANIM_FRAMES);
    EXPECT_EQ(Layout_Delay(3, 3), 45);
    // Cell 150 is past the delay table and a negative slot is outside the layouts; both read as 0.
    EXPECT_EQ(Layout_Delay(3, 150), 0);
    EXPECT_EQ(Layout_Delay(-1, 3), 0);
    a_texture[3] = animation_texture{};
}

namespace {

// The game as a run starts, the album on its first pages, while it lives.
struct Story_State {
    // Resetting in both the constructor and the destructor keeps one test's story flags, pages and
    // clock out of the next. The album pages start at 1.
    Story_State() { Reset(); }
    ~Story_State() { Reset(); }
    static void Reset() {
        test_support::Reset_Game_State();
        medal_page = tunnel_page = 1;
    }
};

std::string Sub(const char* name) {
    // Substitution happens in place within the buffer size given. A name longer than
    // TEXTURE_NAME_MAX is cut short by snprintf before substitution.
    char buf[TEXTURE_NAME_MAX + 1];
    std::snprintf(buf, sizeof buf, "%s", name);
    Substitute_Texture_Name(buf, sizeof buf);
    return buf;
}

}  // namespace

TEST(SceneTextureNames, SubstitutionsByStoryClockAndAlbum) {
    Story_State state;
    // The stats background, then its night picture.
    stats_episode = 3;
    stats_scene = 14;
    daytime = true;
    // For episode 3, scene 14, the N picture comes with daytime set and the plain one without it.
    EXPECT_EQ(Sub("Data/gallery/bg_warp"), "Data/gallery/bg_beachN");
    daytime = false;
    EXPECT_EQ(Sub("Data/gallery/bg_warp"), "Data/gallery/bg_beach");
    struct {
        int episode, scene;
        const char* name;
    } warp[] = {{3, 27, "fortress_bg"}, {3, 4, "bg_farms1"}, {3, 33, "bunker_bg"},  {3, 22, "bg_cave"},
                {3, 12, "straw_bg"},    {3, 29, "secret_lab"}, {3, 25, "tunnel_bg3"}, {3, 1, "bg_warp"},
                {2, 1, "bg_front"},     {2, 2, "bg_village"}, {2, 9, "bg_farms1"},   {2, 5, "bg_beach"},
                {2, 8, "bg_garden"},    {2, 3, "bg_warp"},    {1, 14, "bg_warp"}};
    for (auto& w : warp) {
        stats_episode = w.episode;
        stats_scene = w.scene;
        EXPECT_EQ(Sub("Data/gallery/bg_warp"), std::string("Data/gallery/") + w.name) << w.episode << "/" << w.scene;
    }
    // Story flags.
    EXPECT_EQ(Sub("Data/chars/green_gunner1"), "Data/chars/green_gunner_case");
    EXPECT_EQ(Sub("Data/hud/faces"), "Data/hud/faces4");
    EXPECT_EQ(Sub("Data/front/char2"), "Data/front/char4");
    global_objects[60] = 3;
    EXPECT_EQ(Sub("Data/chars/green_gunner1"), "Data/chars/green_gunner_case");
    EXPECT_EQ(Sub("Data/hud/faces"), "Data/hud/faces");
    EXPECT_EQ(Sub("Data/hud/tent_faces"), "Data/hud/tent_faces");
    global_objects[60] = 1;
    EXPECT_EQ(Sub("Data/chars/green_gunner1"), "Data/chars/green_gunner1");
    dm_game = 1;
    NET_PLAYER = 3;
    global_objects[60] = 0;
    // In a network game (dm_game 1), the faces become multi followed by NET_PLAYER, even with flag
    // 60 cleared.
    EXPECT_EQ(Sub("Data/hud/faces"), "Data/hud/multi3");  // network portrait whatever the flag
    EXPECT_EQ(Sub("Data/hud/casino"), "Data/hud/casino");  // no such rule
    EXPECT_EQ(Sub("Data/chars/casino"), "Data/chars/casino1");
    global_objects[27] = 1;
    Level = 36;
    EXPECT_EQ(Sub("Data/level10/cave_fx0"), "Data/level10/cave_fx2");
    Level = 16;
    EXPECT_EQ(Sub("Data/level10/cave_fx0"), "Data/level10/cave_fx0");
    current_main = 13;
    main_mission[13] = 1;
    EXPECT_EQ(Sub("Data/chars/betsyN"), "Data/chars/drill");
    has_crate_equipped = true;
    EXPECT_EQ(Sub("Data/chars/green_gunnerW"), "Data/chars/green_gunner_crate");
    map_selected = 7;
    // map_selected 7 picks multi_map8, one past the selection.
    EXPECT_EQ(Sub("Data/multi/multi_map1"), "Data/multi/multi_map8");
    // Album: an empty entry keeps the plain card.
    card_selected = 5;
    // Card 5 reads global_cards[4]. While that entry is 0 the name is left as it is.
    EXPECT_EQ(Sub("Data/cards/card"), "Data/cards/card");
    global_cards[4] = 3;
    EXPECT_EQ(Sub("Data/cards/card"), "Data/cards/card5");
    // Acts, night and pages.
    current_act = 2;
    daytime = true;
    EXPECT_EQ(Sub("Data/gallery/tent_bg"), "Data/gallery/tent_bgN");
    EXPECT_EQ(Sub("Data/gallery/news_recruit"), "Data/gallery/news_recruit1");
    EXPECT_EQ(Sub("Data/gallery/jack1_bg"), "Data/gallery/stars_bg1");
    EXPECT_EQ(Sub("Data/gallery/tent_hqD"), "Data/gallery/tent_hqN");
    EXPECT_EQ(Sub("Data/chars/wages"), "Data/chars/battleship");
    daytime = false;
    EXPECT_EQ(Sub("Data/gallery/tent_bg"), "Data/gallery/tent_bgD");
    current_act = 3;
    EXPECT_EQ(Sub("Data/gallery/tent_bg"), "Data/gallery/tent_bg3");
    EXPECT_EQ(Sub("Data/gallery/tents2"), "Data/gallery/tents3");
    EXPECT_EQ(Sub("Data/gallery/tent_hq"), "Data/gallery/tent_hq3");
    medal_page = 2;
    tunnel_page = 3;
    EXPECT_EQ(Sub("Data/front/cloth"), "Data/front/cloth1");
    EXPECT_EQ(Sub("Data/gallery/tunnel_bg"), "Data/gallery/tunnel_bg3");
    // Names are compared whole and case-sensitively.
    EXPECT_EQ(Sub("data/front/cloth"), "data/front/cloth");
    EXPECT_EQ(Sub("Data/front/cloth2"), "Data/front/cloth2");
}

TEST(SceneTextureNames, RandomPicturesCoverEveryVariant) {
    Story_State state;
    // A fixed seed makes the 400 draws repeatable. Five distinct names appear, and the three named
    // ones appear more than 40 times each.
    Game_Srand(7);
    std::map<std::string, int> seen;
    for (int i = 0; i < 400; ++i) ++seen[Sub("Data/chars/picnic")];
    EXPECT_EQ(seen.size(), 5u);
    for (const char* n : {"Data/chars/picnic", "Data/chars/picnic1", "Data/chars/picnic4"}) EXPECT_GT(seen[n], 40) << n;
}

namespace {

struct Picture_Log {
    std::vector<int> index;
    std::vector<unsigned> bpp;
    std::vector<unsigned char> first_alpha;
    int fail_at = -1;
};

// Logs each picture's index, depth, and the alpha of its first pixel (255 for a 24-bit picture).
// It frees the pixels here. Returning false at fail_at tells the loader to stop.
bool Record_Picture(int index, Texture* picture, void* context) {
    auto* log = static_cast<Picture_Log*>(context);
    log->index.push_back(index);
    log->bpp.push_back(picture->bpp);
    log->first_alpha.push_back(picture->bpp == 32 ? picture->imageData[3] : 255);
    std::free(picture->imageData);
    return index != log->fail_at;
}

struct TextureList : ::testing::Test {
    Temp_Dir dir;
    Box_Recorder boxes;
    Story_State state;
    std::unique_ptr<Cwd_Guard> cwd;
    void SetUp() override {
        // The working directory moves into the temporary directory, so the relative Data/ and
        // data/ paths below resolve there.
        cwd.reset(new Cwd_Guard(dir.path));
        // A magenta corner shows which reader took the picture (keyed: alpha 0).
        std::vector<unsigned char> px = {255, 0, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (const char* n : {"Data/a/bg", "Data/a/sheet", "Data/a/spr", "Data/a/hud"})
            ASSERT_TRUE(Write_Bytes(n + std::string(".tga"), Tga_Rle(2, 2, 24, px)));
        // The sheet's layout goes under lowercase data/, while its picture and the list use Data/.
        ASSERT_TRUE(Write_Text("data/a/sheet.dat", Layout_Text(1, 4, 2, 2)));
        ASSERT_TRUE(Write_Text("Data/a/hud.dat", Layout_Text(2, 8, 5, 3)));
    }
};

}  // namespace

TEST_F(TextureList, KindsChooseReaderAndLayout) {
    // Five entries with the kinds 0, 2, 5, 3 and 1. Only kinds 2 and 3 are sheet kinds, so two
    // layout slots are used, in list order.
    ASSERT_TRUE(Write_Text("list.txd", "5\n0\nData/a/bg\n2\nData/a/sheet\n5\nData/a/spr\n3\nData/a/hud\n1\nData/a/spr\n"));
    std::unique_ptr<texture_list> list(new texture_list);
    ASSERT_TRUE(Read_Texture_List("list.txd", list.get()));
    ASSERT_EQ(list->count, 5);
    EXPECT_STREQ(list->name[1], "Data/a/sheet");
    EXPECT_EQ(list->kind[3], 3);
    std::vector<animation_texture> layouts(MAX_LAYOUTS);
    int anim_fx[MAX_TEXTURES];
    int count = -1;
    Picture_Log log;
    ASSERT_TRUE(Load_Texture_Pictures(*list, layouts.data(), &count, anim_fx, Record_Picture, &log));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(anim_fx[0], -1);
    EXPECT_EQ(anim_fx[1], 0);  // the first animated texture takes slot 0
    EXPECT_EQ(anim_fx[2], -1);
    EXPECT_EQ(anim_fx[3], 1);
    EXPECT_EQ(anim_fx[4], -1);
    EXPECT_EQ(layouts[0].frames, 4);  // read from data/ although the list says Data/
    EXPECT_EQ(layouts[1].no_of_anims, 5);
    EXPECT_EQ(log.index, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(log.bpp, (std::vector<unsigned>{24, 24, 32, 32, 32}));  // kinds 0 and 2 plain, 1 3 4 5 keyed
    EXPECT_EQ(log.first_alpha[2], 0);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(TextureList, MissingPicturesAndDescriptions) {
    // A missing description: message, loading goes on and the slot is kept.
    ASSERT_TRUE(Write_Text("list.txd", "3 4 Data/a/spr 2 Data/a/bg 0 Data/a/none"));
    std::unique_ptr<texture_list> list(new texture_list);
    ASSERT_TRUE(Read_Texture_List("list.txd", list.get()));
    std::vector<animation_texture> layouts(MAX_LAYOUTS);
    layouts[0].frames = 12;
    int anim_fx[MAX_TEXTURES];
    int count = 0;
    Picture_Log log;
    EXPECT_FALSE(Load_Texture_Pictures(*list, layouts.data(), &count, anim_fx, Record_Picture, &log));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(layouts[0].frames, 12);
    EXPECT_TRUE(boxes.Saw("Couldn't load texture.dat"));
    EXPECT_EQ(boxes.Last(), "Could not open texture file");
    EXPECT_EQ(log.index, (std::vector<int>{0, 1}));  // stops at the missing picture
    // A sink that refuses stops the list too.
    ASSERT_TRUE(Write_Text("list.txd", "3 0 Data/a/bg 0 Data/a/bg 0 Data/a/bg"));
    ASSERT_TRUE(Read_Texture_List("list.txd", list.get()));
    Picture_Log refusing;
    // The sink refuses index 1, so the third picture is never offered.
    refusing.fail_at = 1;
    EXPECT_FALSE(Load_Texture_Pictures(*list, layouts.data(), &count, anim_fx, Record_Picture, &refusing));
    EXPECT_EQ(refusing.index.size(), 2u);
}

TEST_F(TextureList, ListsBeyondTheTablesAreRefused) {
    std::string many = "201\n";
    for (int i = 0; i < 201; ++i) many += "0\nData/a/bg\n";
    std::string animated = "51\n";
    for (int i = 0; i < 51; ++i) animated += "3\nData/a/hud\n";
    std::string fifty = "50\n";
    for (int i = 0; i < 50; ++i) fifty += "4\nData/a/hud\n";
    // "name of 251" is the longest name accepted and 252 is refused. 200 textures and 50 animated
    // ones are the largest lists the tables hold.
    std::string longest = "1 0 " + std::string(251, 'n');
    struct {
        const char* what;
        std::string text;
        bool ok;
    } cases[] = {
        {"201 textures", many, false},
        {"51 animated", animated, false},
        {"50 animated", fifty, true},
        {"name of 252", "1 0 " + std::string(252, 'n'), false},
        {"name of 251", longest, true},
        {"short", "2 0 Data/a/bg 0", false},
        {"negative", "-1", false},
        {"empty", "0", true},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(Write_Text("list.txd", c.text));
        std::unique_ptr<texture_list> list(new texture_list);
        // 99 marks the list, so any refusal that wrote count shows up.
        list->count = 99;
        EXPECT_EQ(Read_Texture_List("list.txd", list.get()), c.ok) << c.what;
        if (!c.ok) {
            EXPECT_EQ(list->count, 99) << c.what;
        }
    }
    std::unique_ptr<texture_list> list(new texture_list);
    EXPECT_FALSE(Read_Texture_List("none.txd", list.get()));
}
