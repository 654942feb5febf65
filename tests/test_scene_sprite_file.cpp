/*
 * Checks the scene sprite file round trip: DumpScene writes nine header values and then each
 * sprite record as text, Load_Scene_Sprites reads them back into the global sprite array and
 * header globals, and LoadHud reads the same record layout into the hud array. The SpriteFile
 * fixture resets game state and allocates the object arrays before each test and frees them after.
 * It also marks texture 2 as a sheet so the fx_id mapping can be seen. Fill_Sprite gives each
 * field a value that depends on the record index. Expect_Same_Record compares a written record
 * with the one read back, after rounding the written floats the way "%f" does.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "game/game.h"
#include "hud/hud.h"
#include "scene/scene_local.h"
#include "tests/test_scene_files.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

// What a float written with "%f" reads back as.
float Six_Decimals(float v) {
    // The value is printed with "%f" (six places after the point) and parsed back, so a text round
    // trip can be compared exactly: 0.333333f stays 0.333333, while 1e-7f prints as 0.000000 and
    // reads back as 0.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", (double)v);
    return std::strtof(buf, nullptr);
}

void Fill_Sprite(object& o, int k) {
    // For k = 8 the base is 8 * 0.37 - 3 = -0.04, which is the "-0.040000" the writer test expects
    // as the first record line. That shows x is the first value written for a record.
    float base = (float)k * 0.37f - 3.0f;
    o.x = base;
    o.y = -base / 3.0f;
    o.width = 0.125f + (float)k;
    o.height = 0.333333f;
    o.w = base + 0.1f;
    o.z = base - 0.2f;
    o.box_width = 0.05f;
    o.box_height = 1e-7f;  // below six decimals: reads back as 0
    for (int c = 0; c < 4; ++c) {
        o.u[c] = 0.25f * (float)c;
        o.v[c] = 1.0f - 0.1f * (float)c;
    }
    o.id = k % 7;
    o.score = k * 10 - 5;
    o.anim_state = k % 5;
    o.anim = k % 3;
    o.alpha = 0.5f;
    // Negative values in linked_sprite and sector_action check that signs survive the text format.
    o.linked_sprite = -1 - k;
    o.priority = k % 4;
    o.type = object_kind::UNT;
    o.grab_switch = k % 2 == 0;
    o.mouseover = k % 3 == 0;
    o.sector = k;
    o.sector_action = -k;
    o.onCreate = 3;
    o.onCreate_action = -3;
    o.rank = 7;
    o.onDeath_action = k % 2 ? -1 : 4;
    o.light = 0.75f;
    o.global_flag = 1000 + k;
}

// The floats of a go through Six_Decimals and are compared exactly with b. The score is compared
// only when with_score is set, because LoadHud leaves the HUD scores alone.
void Expect_Same_Record(const object& a, const object& b, int k, bool with_score) {
    const float fa[] = {a.x, a.y, a.width, a.height, a.w, a.z, a.box_width, a.box_height,
                        a.u[0], a.v[0], a.u[1], a.v[1], a.u[2], a.v[2], a.u[3], a.v[3], a.alpha, a.light};
    const float fb[] = {b.x, b.y, b.width, b.height, b.w, b.z, b.box_width, b.box_height,
                        b.u[0], b.v[0], b.u[1], b.v[1], b.u[2], b.v[2], b.u[3], b.v[3], b.alpha, b.light};
    for (size_t i = 0; i < sizeof fa / sizeof fa[0]; ++i) EXPECT_EQ(Six_Decimals(fa[i]), fb[i]) << k << " float " << i;
    // The bools and the type enum are widened to int here, so they are compared as the numbers the
    // file holds.
    const int ia[] = {a.id, a.anim_state, a.anim, a.linked_sprite, a.priority, a.type, a.grab_switch,
                      a.mouseover, a.sector, a.sector_action, a.onCreate, a.onCreate_action, a.rank,
                      a.onDeath_action, a.global_flag};
    const int ib[] = {b.id, b.anim_state, b.anim, b.linked_sprite, b.priority, b.type, b.grab_switch,
                      b.mouseover, b.sector, b.sector_action, b.onCreate, b.onCreate_action, b.rank,
                      b.onDeath_action, b.global_flag};
    for (size_t i = 0; i < sizeof ia / sizeof ia[0]; ++i) EXPECT_EQ(ia[i], ib[i]) << k << " int " << i;
    if (with_score) {
        EXPECT_EQ(a.score, b.score) << k;
    }
}

struct SpriteFile : ::testing::Test {
    Temp_Dir dir;
    Box_Recorder boxes;
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        // Every texture starts with no animation sheet (-1), so texture 2 is the only one that
        // maps to an fx_id.
        for (int& a : animation_fx) a = -1;
        texture_fx[2] = 3;  // texture 2 is a sheet in layout slot 4
        animation_fx[2] = 4;
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // These eight values, with no_sprites after game_mode, make up the nine header lines in write
    // order: game_mode, no_sprites, no_of_keyframes, game_time, fade_in, fade_out, scene_shake,
    // music_loop, g_type.
    void Set_Header(int mode) {
        game_mode = mode;
        no_of_keyframes = 2;
        game_time = 90;
        fade_in = -3;
        fade_out = 4;
        scene_shake = 5;
        music_loop = 19;
        g_type = 7;
    }
};

}  // namespace

// Twelve records are written, then the header and sprites are wiped and read back. Since id = k %
// 7, records 2 and 9 use the sheet texture and must get fx_id 4, while the others keep the -7
// preset. The scores k * 10 - 5 add up to 660 - 60 = 600, which must equal scene_score.
TEST_F(SpriteFile, WrittenSceneReadsBackFieldForField) {
    Set_Header(3);
    no_sprites = 12;
    for (int k = 0; k < no_sprites; ++k) Fill_Sprite(sprite[k], k);
    std::string file = dir / "scene1.dat";
    EXPECT_EQ(DumpScene(file.c_str()), 1);
    // The copy is taken before the memset, because the sprite array is overwritten by the load.
    std::vector<object> written(sprite, sprite + no_sprites);

    Set_Header(0);
    no_sprites = 0;
    std::memset(sprite, 0, sizeof(object) * MAX_SPRITES);
    for (int k = 0; k < 12; ++k) sprite[k].fx_id = -7;  // untouched unless the texture is a sheet
    ASSERT_TRUE(Load_Scene_Sprites(file.c_str()));
    EXPECT_EQ(game_mode, 3);
    EXPECT_EQ(no_sprites, 12);
    EXPECT_EQ(no_of_keyframes, 2);
    EXPECT_EQ(game_time, 90);
    EXPECT_EQ(fade_in, -3);
    EXPECT_EQ(fade_out, 4);
    EXPECT_EQ(scene_shake, 5);
    EXPECT_EQ(music_loop, 19);
    EXPECT_EQ(g_type, 7);
    int score_sum = 0;
    for (int k = 0; k < 12; ++k) {
        Expect_Same_Record(written[(size_t)k], sprite[k], k, true);
        EXPECT_EQ(sprite[k].base_anim, sprite[k].anim);
        EXPECT_EQ(sprite[k].fx_id, sprite[k].id == 2 ? 4 : -7) << k;
        score_sum += written[(size_t)k].score;
    }
    EXPECT_EQ(scene_score, score_sum);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(std::string(text[4].word), "Dumped scene" + std::to_string(scene) + "...");
}

TEST_F(SpriteFile, WriterPutsOneValueALineWithoutPrefixes) {
    Set_Header(4);
    no_sprites = 1;
    Fill_Sprite(sprite[0], 8);
    std::string file = dir / "one.dat";
    DumpScene(file.c_str());
    std::string t = Read_Text(file);
    // The header line for no_sprites shows 1 here, and the record starts right after the nine
    // header lines, with no labels.
    EXPECT_EQ(t.rfind("4\n1\n2\n90\n-3\n4\n5\n19\n7\n-0.040000\n", 0), 0u);
    size_t lines = 0;
    for (char c : t) lines += c == '\n';
    // There are 9 header lines plus 34 lines for the one record. The 18 floats and 15 ints that
    // Expect_Same_Record checks, plus the score, also come to 34.
    EXPECT_EQ(lines, 9u + 34u);
}

// The four failures are: a file that does not exist, a good file cut in half, a sprite count of
// 751 with no records, and a word where the first record should start. Each must return false, set
// no_sprites to 0, leave the header globals and sprite data as they were, and show exactly one
// message box naming the path.
TEST_F(SpriteFile, MissingOrBrokenFileEmptiesTheSpritesAndKeepsTheHeader) {
    Set_Header(3);
    no_sprites = 2;
    for (int k = 0; k < 2; ++k) Fill_Sprite(sprite[k], k);
    std::string good = dir / "good.dat";
    DumpScene(good.c_str());
    std::string text_of = Read_Text(good);
    struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"missing.dat", ""},
        {"short.dat", text_of.substr(0, text_of.size() / 2)},
        {"over.dat", "3\n751\n0\n0\n0\n0\n0\n0\n0\n"},
        {"garbage.dat", "3\n1\n0\n0\n0\n0\n0\n0\n0\nhello\n"},
    };
    for (auto& c : cases) {
        // Empty content means no file is written, so that case reads a path that does not exist.
        if (!c.content.empty()) {
            ASSERT_TRUE(Write_Text(dir / c.name, c.content));
        }
        // The header is reset to mode 1 on each pass. If game_mode ended up 3, the failed file's
        // header would have been applied.
        Set_Header(1);
        no_sprites = 2;
        sprite[0].x = 42.0f;
        boxes.Boxes().clear();
        EXPECT_FALSE(Load_Scene_Sprites((dir / c.name).c_str())) << c.name;
        EXPECT_EQ(no_sprites, 0) << c.name;
        EXPECT_EQ(game_mode, 1) << c.name;
        EXPECT_EQ(g_type, 7) << c.name;
        EXPECT_EQ(sprite[0].x, 42.0f) << c.name;  // nothing half-applied
        EXPECT_EQ(boxes.Count(), 1u) << c.name;
        EXPECT_EQ(boxes.Last(), "Couldn't load sceneX.dat\n" + (dir / c.name)) << c.name;
    }
}

// Five records are written. The HUD scores are preset to 77 to show LoadHud never writes them, and
// game_mode and scene_score must stay as they were. Records 3 and 4 are left out of the field
// check because their anim values of 200 and -3 both load as 0. The speech-bubble box comes from
// record 2.
TEST_F(SpriteFile, HudLayoutReadsRecordsButNotScores) {
    Set_Header(0);
    no_sprites = 5;
    for (int k = 0; k < 5; ++k) Fill_Sprite(sprite[k], k);
    sprite[2].x = 0.3f, sprite[2].y = -0.4f, sprite[2].width = 0.5f, sprite[2].height = 0.6f;
    sprite[3].anim = 200;
    sprite[4].anim = -3;
    sprite[1].id = 2;  // a sheet texture: fx_id from animation_fx
    std::string file = dir / "scene3.dat";
    DumpScene(file.c_str());
    std::vector<object> written(sprite, sprite + 5);

    for (int k = 0; k < MAX_HUD; ++k) hud[k].score = 77;
    hud[0].cur = 500;
    hud[0].fx_id = 60;
    int mode_before = game_mode = 4;
    EXPECT_EQ(LoadHud(file.c_str()), 1);
    EXPECT_EQ(hud_no_sprites, 5);
    EXPECT_EQ(game_mode, mode_before);
    for (int k = 0; k < 3; ++k) Expect_Same_Record(written[(size_t)k], hud[k], k, false);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(hud[k].score, 77) << k;
    EXPECT_EQ(hud[1].fx_id, 4);
    EXPECT_EQ(hud[3].anim, 0);
    EXPECT_EQ(hud[4].anim, 0);
    EXPECT_EQ(hud[0].cur, 0);
    // A record whose texture is not a sheet gets fx_id 0 here, while the sprite loader leaves
    // fx_id untouched.
    EXPECT_EQ(hud[0].fx_id, 0);
    EXPECT_FLOAT_EQ(message_x, 0.3f);
    EXPECT_FLOAT_EQ(message_y, -0.4f);
    EXPECT_FLOAT_EQ(message_width, 0.5f);
    EXPECT_FLOAT_EQ(message_height, 0.6f);
    EXPECT_EQ(scene_score, 0);
}

TEST_F(SpriteFile, HudLayoutEdgeFiles) {
    hud[2].x = 0.9f;
    hud_no_sprites = 9;
    // No records: only the speech-bubble box is taken from hud[2].
    ASSERT_TRUE(Write_Text(dir / "empty.dat", "0 0 0 0 0 0 0 0 0"));
    EXPECT_EQ(LoadHud((dir / "empty.dat").c_str()), 1);
    EXPECT_EQ(hud_no_sprites, 0);
    EXPECT_FLOAT_EQ(message_x, 0.9f);
    EXPECT_EQ(boxes.Count(), 0u);
    // Missing, or more records than the HUD holds: message, HUD unchanged, still 1.
    hud_no_sprites = 9;
    ASSERT_TRUE(Write_Text(dir / "over.dat", "0 76 0 0 0 0 0 0 0"));
    for (const char* name : {"missing.dat", "over.dat"}) {
        boxes.Boxes().clear();
        // Setting hud[2].x again shows that message_x is still copied from hud[2] after a failed
        // load.
        hud[2].x = 0.1f;
        EXPECT_EQ(LoadHud((dir / name).c_str()), 1) << name;
        EXPECT_EQ(hud_no_sprites, 9) << name;
        EXPECT_EQ(boxes.Last(), "Couldn't load hud.dat") << name;
        EXPECT_FLOAT_EQ(message_x, 0.1f) << name;
    }
}
