// Scene snapshots: round trips, deadlines across the time away, the
// collision corrections, clean-up, and damaged files that must change nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/game.h"
#include "player/player.h"
#include "scene/scene_local.h"
#include "scripts/scripts.h"
#include "tests/test_scene_files.h"
#include "tests/test_snapshot_state.h"
#include "tests/test_support.h"
#include "world/world.h"

using namespace scene_fixture;

namespace {

const char* const SNAP = "scene/episode2/scene4.tmp";

struct SnapshotTest : ::testing::Test {
    Temp_Dir dir;
    std::unique_ptr<Cwd_Guard> cwd;
    test_support::Fake_Clock fake_clock{100000};
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        cwd.reset(new Cwd_Guard(dir.path));
        std::filesystem::create_directories("scene/episode2");
        std::filesystem::create_directories("scene/episode3");
        game_mode = 3;
        Level = 17;
        Build_Level();
    }
    void TearDown() override {
        cwd.reset();
        Free_Objects();
        test_support::Reset_Game_State();
    }
    static object Unit(float x, float y, int score) {
        object o{};
        o.type = object_kind::UNT;
        o.x = x;
        o.y = y;
        o.w = x + 0.1f;
        o.z = y + 0.04f;
        o.box_width = o.box_height = 0.05f;
        o.width = 0.275f;
        o.height = 0.285f;
        o.score = score;
        o.linked_sprite = 1;
        o.status = unit_status::STATUS_IDLE;
        o.alpha = 1;
        return o;
    }
    // A small level: player, legs, three enemies, a door, a barrel, a lamp,
    // a sign; two points; a dropped pickup and a plain effect.
    void Build_Level() {
        no_sprites = 9;
        sprite[0] = Unit(0, 0, 60);
        sprite[0].linked_sprite = 0;
        ply_id = p1_id = 0;
        sprite[1] = object{};
        sprite[1].type = object_kind::NON;
        sprite[1].sector = unit_type::UNIT_LEGS1;
        ply_legs_id = p1_legs_id = 1;
        sprite[2] = Unit(1.0f, 1.0f, 40);
        sprite[3] = Unit(2.0f, 1.0f, 40);
        sprite[4] = Unit(-1.0f, 2.0f, 40);
        sprite[5] = object{};
        sprite[5].type = object_kind::DOR;
        sprite[5].w = 0.5f;
        sprite[5].z = -1.0f;
        sprite[5].box_width = sprite[5].box_height = 0.08f;
        sprite[5].score = 90;
        sprite[5].sector_action = 2;
        sprite[6] = object{};
        sprite[6].type = object_kind::BAG;
        sprite[6].sector = unit_type::UNIT_BARREL;
        sprite[6].score = 1;
        sprite[7] = object{};
        sprite[7].type = object_kind::OBJ;
        sprite[7].sector_action = 38;
        sprite[7].linked_sprite = 1;
        sprite[8] = object{};
        sprite[8].type = object_kind::OBJ;
        sprite[8].sector_action = 8;
        sprite[8].x = 3.0f;
        sprite[8].score = 5;

        no_points = 2;
        points[0] = a_point{};
        points[0].x = 0.75f;
        points[0].c1 = 1;
        points[1] = a_point{};
        points[1].c1 = 5;  // a timed light
        points[1].score = TimerNow() + 4000;
        points[1].active = true;

        no_fx = 2;
        Fx[0] = object{};
        Fx[0].type = object_kind::PKU;
        Fx[0].item_type = 5;
        Fx[0].value = 2;
        Fx[0].x = 0.3f;
        Fx[0].sparkle_timer = TimerNow() + 700;
        Fx[0].action_timer = TimerNow() + 900;
        Fx[1] = object{};
        Fx[1].type = 15;
        Fx[1].cur_time = TimerNow() + 50;

        for (int i = 0; i < 500; ++i) tiles[i] = i % 512;
        map_set[3] = true;
    }
    std::string Snapshot_Text() { return Read_Text(SNAP); }
};

TEST_F(SnapshotTest, RoundTripKeepsWhatHappened) {
    // In play: unit 2 killed, unit 3 moved, the barrel blown up, the lamp off.
    sprite[2].score = 0;
    sprite[2].status = unit_status::STATUS_CORPSE;
    sprite[3].x = 2.5f;
    sprite[3].w = 2.6f;
    sprite[6].score = 0;
    sprite[7].linked_sprite = 0;
    sprite[0].all_timer = TimerNow() + 3000;
    old_health = 33;
    ASSERT_TRUE(DumpTemp(SNAP));

    // The scene is read fresh from its files...
    Build_Level();
    std::memset(tiles, 0, sizeof tiles);
    Clock_Fake_Advance(10000);
    ASSERT_TRUE(LoadTemp(SNAP));

    EXPECT_EQ(no_sprites, 9);
    EXPECT_EQ(ply_id, 0);
    EXPECT_EQ(ply_legs_id, 1);
    EXPECT_EQ(sprite[2].score, 0);
    EXPECT_EQ(sprite[2].status, unit_status::STATUS_CORPSE);
    EXPECT_FLOAT_EQ(sprite[3].x, 2.5f);
    EXPECT_FLOAT_EQ(sprite[3].w, 2.6f);
    EXPECT_EQ(sprite[6].score, 0);
    EXPECT_EQ(sprite[7].linked_sprite, 0);
    EXPECT_EQ(sprite[0].score, 33);  // the player's health carried from the scene he left
    // The deadline keeps its 3 s, the timed light its 4 s, the pickup its sparkle.
    EXPECT_EQ(sprite[0].all_timer, TimerNow() + 3000);
    EXPECT_EQ(points[1].score, TimerNow() + 4000);
    EXPECT_EQ(Fx[0].sparkle_timer, TimerNow() + 700);
    EXPECT_EQ(Fx[0].action_timer, TimerNow() + 900);
    EXPECT_EQ(Fx[1].cur_time, TimerNow() + 50);
    EXPECT_EQ(no_points, 2);
    EXPECT_FLOAT_EQ(points[0].x, 0.75f);
    EXPECT_EQ(no_fx, 2);
    EXPECT_EQ(Fx[0].item_type, 5);
    EXPECT_EQ(tiles[499], 499 % 512);
    EXPECT_TRUE(map_set[3]);
    // The switched-off lamp is neither counted nor listed.
    EXPECT_EQ(no_lights_on, 0);
    for (int k = 0; k < draw_light_count; ++k) EXPECT_NE(draw_light_list[k], 7);
}

TEST_F(SnapshotTest, OnlyKeptKindsCarryTheirRecord) {
    sprite[8].x = 9.0f;  // a sign moved in play: not a kept kind
    sprite[8].sector = 3;
    ASSERT_TRUE(DumpTemp(SNAP));
    sprite[8].x = 3.0f;
    sprite[8].sector = 0;
    ASSERT_TRUE(LoadTemp(SNAP));
    EXPECT_FLOAT_EQ(sprite[8].x, 3.0f);
    EXPECT_EQ(sprite[8].sector, 3);
}

TEST_F(SnapshotTest, RemovedUnitComesBackInvisibleAndFreesItsCell) {
    sprite[4].status = unit_status::STATUS_REMOVED;
    ASSERT_TRUE(DumpTemp(SNAP));
    std::memset(map_col, 0, sizeof map_col);
    ASSERT_TRUE(LoadTemp(SNAP));
    EXPECT_FLOAT_EQ(sprite[4].alpha, 0);
    EXPECT_TRUE(sprite[4].turn_off);
    auto cell = [](const object& o) {
        return Cell_Index((int)((o.w + o.box_width / 2 + 7.5f) * 10), (int)((o.z + o.box_height / 2 + 7.5f) * 10));
    };
    EXPECT_EQ(map_col[cell(sprite[4])], 0);
    EXPECT_EQ(map_col[cell(sprite[2])], 6);  // a living enemy stands on its cell
    EXPECT_EQ(map_col[cell(sprite[0])], 0);  // the player does not
}

TEST_F(SnapshotTest, BrokenDoorFreesItsDoorway) {
    sprite[5].score = 0;
    ASSERT_TRUE(DumpTemp(SNAP));
    int c = Cell_Index((int)((0.54f + 7.5f) * 10), (int)((-0.96f + 7.5f) * 10));
    int col = c % MAP_HEIGHT, row = c / MAP_HEIGHT;
    int second = Cell_Index(col - 1, row + 1);
    map_col[c] = 6;
    map_col[second] = 6;
    ASSERT_TRUE(LoadTemp(SNAP));
    EXPECT_EQ(map_col[c], 0);
    EXPECT_EQ(map_col[second], 0);
}

TEST_F(SnapshotTest, ZeroPointsLeaveThePointsEmpty) {
    no_points = 0;
    ASSERT_TRUE(DumpTemp(SNAP));
    Build_Level();
    ASSERT_TRUE(LoadTemp(SNAP));
    EXPECT_EQ(no_points, 0);
    EXPECT_EQ(points[0].c1, 0);
    EXPECT_FLOAT_EQ(points[0].x, 0);
}

TEST_F(SnapshotTest, WritesThroughATemporaryFile) {
    ASSERT_TRUE(DumpTemp(SNAP));
    EXPECT_FALSE(std::filesystem::exists(std::string(SNAP) + ".tmp"));
    EXPECT_TRUE(HasTemp(SNAP));
    EXPECT_FALSE(HasTemp("scene/episode2/scene5.tmp"));
    EXPECT_FALSE(LoadTemp("scene/episode2/scene5.tmp"));
}

TEST_F(SnapshotTest, TruncatedSnapshotIsKeptAsideWithNothingChanged) {
    ASSERT_TRUE(DumpTemp(SNAP));
    std::string good = Snapshot_Text();
    // Cut at the map block, in the sprite header, inside a record, in the
    // points and in the effects.
    const size_t cuts[] = {size_t(5), good.size() / 4, good.size() * 3 / 4, good.size() - 40, good.size() - 3};
    int k = 0;
    for (size_t cut : cuts) {
        ++k;
        ASSERT_TRUE(Write_Text(SNAP, good.substr(0, cut)));
        std::string before = Snapshot_Live_State();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadTemp(SNAP)) << cut;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Snapshot_Live_State(), before) << cut;
        EXPECT_FALSE(HasTemp(SNAP)) << "the next visit starts from the scene files";
        // Kept aside under a name of its own, an earlier one never written over.
        const std::string kept = std::string(SNAP) + ".damaged" + (k > 1 ? std::to_string(k) : "");
        EXPECT_EQ(Read_Text(kept), good.substr(0, cut)) << kept;
        EXPECT_NE(said.find(kept), std::string::npos) << said;
    }
    EXPECT_EQ(Read_Text(std::string(SNAP) + ".damaged"), good.substr(0, cuts[0]));
}

// Replaces the n-th whitespace-separated value of text.
std::string Replace_Value(const std::string& text, int n, const std::string& value) {
    size_t pos = 0;
    for (int k = 0;; ++k) {
        while (pos < text.size() && std::isspace((unsigned char)text[pos])) ++pos;
        size_t end = pos;
        while (end < text.size() && !std::isspace((unsigned char)text[end])) ++end;
        if (k == n) return text.substr(0, pos) + value + text.substr(end);
        if (end >= text.size()) return text;
        pos = end;
    }
}

TEST_F(SnapshotTest, OutOfBoundCountsAndIdsAreDiscarded) {
    MAP_WIDTH = MAP_HEIGHT = 2;  // a small map keeps the value positions short
    ASSERT_TRUE(DumpTemp(SNAP));
    std::string good = Snapshot_Text();
    // Layout: 0 width, 1 height, 2..9 cells, 10 clock, 11 no_sprites,
    // 12 ply_id, 13 p1_id, 14 p1_legs_id, 15 ply_legs_id, 16.. sprite 0.
    struct bad {
        int index;
        const char* value;
    };
    const bad cases[] = {
        {0, "151"},   {1, "-1"},       {2, "2147483648"}, {3, "2"},   {11, "751"}, {11, "-4"},
        {12, "9"},    {12, "-2"},      {14, "100000"},    {15, "750"},
        {16 + 3 + 12, "77"},        // sprite 0's texture sheet slot
        {16 + 3 + 12, "-2"},        // below "no layout"
        {16 + 3 + 16, "150"},       // sprite 0's animation step
        {16 + 3 + 30, "900"},       // sprite 0's special: not a byte
        {16 + 3 + 9, "2"},          // a flag that is not 0 or 1
        {4, "abc"},
    };
    for (const bad& b : cases) {
        ASSERT_TRUE(Write_Text(SNAP, Replace_Value(good, b.index, b.value)));
        std::string before = Snapshot_Live_State();
        EXPECT_FALSE(LoadTemp(SNAP)) << b.index << "=" << b.value;
        EXPECT_EQ(Snapshot_Live_State(), before) << b.index << "=" << b.value;
    }
    // The untouched snapshot still loads.
    ASSERT_TRUE(Write_Text(SNAP, good));
    EXPECT_TRUE(LoadTemp(SNAP));
}

TEST_F(SnapshotTest, ValuesTheGameHoldsAreKept) {
    // A door and a unit on a plain picture (no layout), the unit as the
    // spawner leaves it (no animation yet), an effect without a layout, and
    // tiles the map reader takes that lie past the tile sheet.
    const int PLAIN = 7;
    texture_fx[PLAIN] = 0;
    animation_fx[PLAIN] = -1;
    sprite[5].id = PLAIN;
    sprite[5].fx_id = -1;
    sprite[5].anim = -1;
    int fresh = New_Sprite(2.0f, 2.0f, 2.1f, 2.04f, 0, 2, 0.05f, 0.05f, 0.275f, 0.285f, 2, object_kind::UNT, 1.0f, 0,
                           0, unit_type::UNIT_DUMMY, 1, PLAIN, 0, -1.0f, sprite_role::ROLE_PLACED);
    ASSERT_EQ(fresh, 9);
    ASSERT_EQ(sprite[fresh].anim, -1);
    ASSERT_EQ(sprite[fresh].fx_id, -1);
    const float fresh_x = sprite[fresh].x;
    Fx[1].id = PLAIN;
    Fx[1].fx_id = -1;
    Fx[1].anim = -1;
    tiles[0] = 512;
    tiles[1] = -3;
    tiles[2] = 2147483647;
    ASSERT_TRUE(DumpTemp(SNAP));

    Build_Level();
    ASSERT_TRUE(LoadTemp(SNAP));
    EXPECT_TRUE(HasTemp(SNAP)) << "a snapshot that reads is never deleted";
    EXPECT_EQ(no_sprites, 10);
    EXPECT_EQ(sprite[5].type, object_kind::DOR);
    EXPECT_EQ(sprite[5].id, PLAIN);
    EXPECT_EQ(sprite[5].fx_id, -1);
    EXPECT_EQ(sprite[5].anim, -1);
    EXPECT_EQ(sprite[fresh].type, object_kind::UNT);
    EXPECT_EQ(sprite[fresh].sector, unit_type::UNIT_DUMMY);
    EXPECT_EQ(sprite[fresh].anim, -1);
    EXPECT_EQ(sprite[fresh].fx_id, -1);
    EXPECT_FLOAT_EQ(sprite[fresh].x, fresh_x);
    EXPECT_EQ(Fx[1].fx_id, -1);
    EXPECT_EQ(Fx[1].anim, -1);
    EXPECT_EQ(Fx[1].id, PLAIN);
    EXPECT_EQ(tiles[0], 512);
    EXPECT_EQ(tiles[1], -3);
    EXPECT_EQ(tiles[2], 2147483647);
}

TEST_F(SnapshotTest, UnreadableSnapshotIsLeftInPlace) {
    // A directory in the snapshot's place opens but cannot be read: that is
    // not a damaged snapshot, and nothing is removed.
    std::filesystem::create_directories(SNAP);
    std::string before = Snapshot_Live_State();
    EXPECT_FALSE(LoadTemp(SNAP));
    EXPECT_EQ(Snapshot_Live_State(), before);
    EXPECT_TRUE(std::filesystem::is_directory(SNAP));
}

TEST_F(SnapshotTest, OversizedPointAndEffectCountsAreDiscarded) {
    no_points = 0;
    no_fx = 0;
    MAP_WIDTH = MAP_HEIGHT = 0;
    no_sprites = 0;
    ply_id = p1_id = p1_legs_id = ply_legs_id = -1;
    ASSERT_TRUE(DumpTemp(SNAP));
    std::string good = Snapshot_Text();  // 0 0 clock 0 -1 -1 -1 -1 0 0
    for (auto edit : {std::make_pair(8, "401"), std::make_pair(9, "251")}) {
        ASSERT_TRUE(Write_Text(SNAP, Replace_Value(good, edit.first, edit.second)));
        EXPECT_FALSE(LoadTemp(SNAP)) << edit.second;
    }
}

TEST_F(SnapshotTest, RemoveTempsByKind) {
    auto touch = [](int ep, int sc) {
        char p[64];
        Snapshot_Path(p, sizeof p, ep, sc);
        Write_Text(p, "0");
    };
    for (int sc = 0; sc <= 14; ++sc) touch(2, sc);
    for (int sc = 0; sc <= 60; ++sc) touch(3, sc);
    Remove_Temps(2);
    EXPECT_FALSE(HasTemp("scene/episode3/scene20.tmp"));
    EXPECT_TRUE(HasTemp("scene/episode3/scene19.tmp"));
    EXPECT_TRUE(HasTemp("scene/episode2/scene0.tmp"));
    touch(3, 20);
    Remove_Temps(1);
    EXPECT_TRUE(HasTemp("scene/episode3/scene20.tmp"));
    EXPECT_FALSE(HasTemp("scene/episode3/scene60.tmp"));
    EXPECT_FALSE(HasTemp("scene/episode2/scene14.tmp"));
    for (int sc = 0; sc <= 14; ++sc) touch(2, sc);
    Remove_Temps(0);
    int left = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator("scene")) left += e.is_regular_file();
    EXPECT_EQ(left, 0);
}

}  // namespace
