// The operations scene scripts share: tunnel exits, patrol steps, the way
// back to camp after a death, the emptied gold stack and placing a text slot.
#include <gtest/gtest.h>

#include <filesystem>

#include "hud/hud.h"
#include "player/player.h"
#include "scripts/scripts.h"
#include "tests/grid_fixture.h"
#include "tests/test_scene_files.h"
#include "tests/test_support.h"
#include "world/measure.h"

namespace {

// Each test starts from a freshly reset game state with objects allocated, the fixture's walk
// scene loaded and the id lists emptied; TearDown frees the objects before resetting again, so no
// sprite, trigger or mission value carries over between tests.
struct SharedOpsTest : ::testing::Test {
    test_support::Fake_Clock clock{10000};
    void SetUp() override {
        test_support::Reset_Game_State();
        ASSERT_TRUE(Allocate_Objects());
        grid_fixture::Walk_Scene();
        Clear_Id_Lists();
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
};

// ---- Make_Tunnel ----------------------------------------------------------------

constexpr int TUNNEL_LAYOUT = 2;
// A sheet layout whose row 12 (the entrance's opening) plays cells 5, 6, 7.
void Entrance_Layout() {
    // Texture slot TUNNEL_LAYOUT is zeroed, then given 13 animations so that 12 is the last valid
    // index; row 12 has three frames (cells 5, 6, 7), and each of the 8 frames has a delay of 100.
    animation_texture& l = a_texture[TUNNEL_LAYOUT];
    l = animation_texture{};
    l.frames = 8;
    l.column = 4;
    l.no_of_anims = 13;
    l.anim_frames[12] = 3;
    for (int j = 0; j < 3; ++j) l.anims[12][j] = 5 + j;
    for (int n = 0; n < 8; ++n) l.delay[n] = 100;
}

// A tunnel entrance object: a crate-like sprite on cell (50, 50) that blocks it.
int Entrance(int i) {
    Entrance_Layout();
    // no_sprites is raised to include index i but is never lowered, so building entrance 13 after
    // 12 gives no_sprites 14.
    if (no_sprites <= i) no_sprites = i + 1;
    object& o = sprite[i];
    o = object{};
    o.type = object_kind::OBJ;
    o.sector = 7;
    o.linked_sprite = 3;
    o.priority = 2;
    o.onCreate = 4;
    o.base_anim = 10;
    o.fx_id = TUNNEL_LAYOUT;
    o.alpha = 1;
    // w and z are the box's corner: the centre minus half of the 0.08 box, so the box sits centred
    // on cell (50, 50).
    o.w = grid_fixture::Centre_X(50) - 0.04f;
    o.z = grid_fixture::Centre_Y(50) - 0.04f;
    o.box_width = o.box_height = 0.08f;
    o.grab_switch = true;
    // The collision pass marks the entrance's cell as blocked, which the first tunnel test asserts
    // before calling Make_Tunnel.
    Generate_Object_Collision(i, false);
    return i;
}

// After one call the entrance is an exit of type LAD with priority 5, leading to the tunnel level;
// its link and onCreate are cleared, it plays animation 12 once from its first cell (frame 5) and
// holds, its cell is free again, and it is the single trigger-list entry.
TEST_F(SharedOpsTest, TunnelBecomesAnExitToTheTunnelsScreen) {
    int e = Entrance(12);
    ASSERT_NE(map_col[grid_fixture::Cell(50, 50)], cell_code::CELL_FREE);
    Make_Tunnel(e);
    const object& o = sprite[e];
    EXPECT_EQ(o.type, object_kind::LAD);
    EXPECT_EQ(o.priority, 5);
    EXPECT_EQ(o.linked_sprite, 0);
    EXPECT_EQ(o.sector, level_id::LVL_TUNNEL);
    EXPECT_EQ(o.onCreate, 0);
    EXPECT_EQ(o.anim, 12);
    EXPECT_EQ(o.cur, 0);
    EXPECT_EQ(o.frame, 5);
    EXPECT_EQ(o.anim_state, anim_mode::ANIM_ONCE_HOLD);
    EXPECT_EQ(map_col[grid_fixture::Cell(50, 50)], cell_code::CELL_FREE);
    ASSERT_EQ(trigger_counter, 1);
    EXPECT_EQ(trigger_list[0], e);
}

TEST_F(SharedOpsTest, TunnelCalledEveryTickKeepsItsAnimationAndOneEntry) {
    int e = Entrance(12);
    Make_Tunnel(e);
    // These values are set after the first call, so a later call that restarted the animation or
    // reset its timer would overwrite them.
    sprite[e].cur = 2;  // the opening animation has moved on
    sprite[e].frame = 7;
    sprite[e].cur_time = 777;
    // 80 further calls must leave both the animation and the single trigger entry unchanged.
    for (int tick = 0; tick < 80; ++tick) Make_Tunnel(e);
    EXPECT_EQ(sprite[e].cur, 2);
    EXPECT_EQ(sprite[e].frame, 7);
    EXPECT_EQ(sprite[e].cur_time, 777);
    EXPECT_EQ(trigger_counter, 1);
    // Later exits still find room in the list.
    int f = Entrance(13);
    // A second, distinct entrance is still appended, taking index 1.
    Make_Tunnel(f);
    ASSERT_EQ(trigger_counter, 2);
    EXPECT_EQ(trigger_list[1], f);
}

TEST_F(SharedOpsTest, TunnelNeverWritesPastTheTriggerList) {
    // The list is filled to TRIGGER_LIST_MAX with dummy ids 400, 401, and so on, and the counter
    // is advanced to match.
    for (int k = 0; k < TRIGGER_LIST_MAX; ++k) trigger_list[trigger_counter++] = 400 + k;
    int e = Entrance(12);
    Make_Tunnel(e);
    // The conversion still happens even though the list has no room for the entry.
    EXPECT_EQ(sprite[e].type, object_kind::LAD);  // still an exit; the list is full
    EXPECT_EQ(trigger_counter, TRIGGER_LIST_MAX);
    // The indices -1, MAX_SPRITES and no_sprites (one past the last used sprite) must all be
    // ignored.
    for (int bad : {-1, MAX_SPRITES, no_sprites}) Make_Tunnel(bad);
    EXPECT_EQ(trigger_counter, TRIGGER_LIST_MAX);
}

// ---- Check_Patrol ---------------------------------------------------------------

struct PatrolCase {
    int unit;
    float offset;  // distance of the box centre from point 0
    // Whether the unit's end point is set to point 1.
    bool sent;
};

// The box is 0.5 wide with w = 1 + offset - 0.25, so its centre x is 1 + offset; z = 0.75 puts its
// centre y at 1.0, the y of point 0. An offset of exactly 0.25 is not sent on, so the distance
// test is strict. Unit 75 also records the point index in patroling1 and unit 76 in patroling2;
// unit 30 records it in neither.
TEST_F(SharedOpsTest, PatrolSendsOnOnlyWithinAQuarterUnit) {
    const PatrolCase cases[] = {
        {75, 0.25f, false}, {75, 0.2499f, true}, {75, 0.0f, true}, {76, 0.1f, true},
        {76, 0.4f, false},  {30, 0.1f, true},    {30, 0.25f, false},
    };
    no_points = 2;
    points[0] = a_point{};
    points[0].x = 1.0f;
    points[0].y = 1.0f;
    points[1] = a_point{};
    points[1].x = grid_fixture::Centre_X(30);
    points[1].y = grid_fixture::Centre_Y(70);
    for (const PatrolCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " offset " << c.offset);
        // All 80 sprites are cleared on every case so a unit from an earlier case cannot affect
        // the next.
        no_sprites = 80;
        for (int k = 0; k < no_sprites; ++k) sprite[k] = object{};
        // -5 is a sentinel that shows whether Check_Patrol wrote to either variable.
        patroling1 = patroling2 = -5;
        object& u = sprite[c.unit];
        u = object{};
        u.type = object_kind::UNT;
        u.score = 60;
        u.box_width = u.box_height = 0.5f;
        u.w = 1.0f + c.offset - 0.25f;
        u.z = 0.75f;
        // 99 marks an end point that Check_Patrol left untouched.
        u.end_x = u.end_y = 99.0f;
        Check_Patrol(c.unit, 0, 1);
        EXPECT_EQ(u.end_x == points[1].x && u.end_y == points[1].y, c.sent);
        // patroling1 becomes 0, the index of the point reached, only when unit 75 is sent on.
        EXPECT_EQ(patroling1, c.sent && c.unit == 75 ? 0 : -5);
        EXPECT_EQ(patroling2, c.sent && c.unit == 76 ? 0 : -5);
    }
}

// The unit's box is centred exactly on point 0 at (0, 0), so only the bad indices can stop it: a
// next index of 1 (not below no_points), -1 or MAX_POINTS, and a current index of MAX_POINTS.
TEST_F(SharedOpsTest, PatrolIgnoresPointsOutsideTheScene) {
    no_sprites = 80;
    no_points = 1;
    points[0] = a_point{};
    object& u = sprite[75];
    u.box_width = u.box_height = 0.5f;
    u.w = u.z = -0.25f;
    u.end_x = 99.0f;
    patroling1 = -5;
    for (int next : {1, -1, MAX_POINTS}) Check_Patrol(75, 0, next);
    Check_Patrol(75, MAX_POINTS, 0);
    EXPECT_EQ(u.end_x, 99.0f);
    EXPECT_EQ(patroling1, -5);
}

// ---- GraveStone -----------------------------------------------------------------

struct GraveCase {
    int act;
    char flag32, flag88;
    int scene;
};

// Act 1 always gives scene 25. Acts 2 and 4 give 25 when flag 32 is set and 48 otherwise. Act 3
// gives 25 with both flags set, 48 with only flag 88, and 79 otherwise.
TEST_F(SharedOpsTest, GraveStoneChoosesTheCampByActAndFlags) {
    const GraveCase cases[] = {
        {1, 0, 0, 25}, {1, 1, 1, 25}, {2, 0, 0, 48}, {2, 1, 0, 25}, {3, 0, 0, 79},
        {3, 1, 0, 79}, {3, 0, 1, 48}, {3, 1, 1, 25}, {4, 0, 0, 48}, {4, 1, 0, 25},
    };
    for (const GraveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "act " << c.act << " flags " << int(c.flag32) << int(c.flag88));
        current_act = c.act;
        global_objects[32] = c.flag32;
        global_objects[88] = c.flag88;
        // These starting values differ from every expected result, so each one has to be rewritten
        // by GraveStone.
        episode = 2;
        scene = 9;
        next_scene = false;
        current_spawn = 4;
        GraveStone();
        EXPECT_EQ(episode, 1);
        EXPECT_EQ(scene, c.scene);
        EXPECT_EQ(current_spawn, 0);
        EXPECT_TRUE(next_scene);
    }
}

// The restored health is stat_vitality plus 60, plus 40 more only when global_objects[90] is 1.
// For example, prize 1 gives 25 + 60 + 40 = 125, while prize 2 gets no bonus. PLY_VITALITY,
// player_health and old_health all end up equal.
TEST_F(SharedOpsTest, GraveStoneRestoresHealthWithTheCardPrize) {
    for (char prize : {0, 1, 2}) {
        stat_vitality = 25;
        global_objects[90] = prize;
        player_health = 3;
        old_health = 7;
        ply_had_died = false;
        GraveStone();
        const int want = 25 + 60 + (prize == 1 ? 40 : 0);
        EXPECT_EQ(PLY_VITALITY, want);
        EXPECT_EQ(player_health, want);
        EXPECT_EQ(old_health, want);
        EXPECT_TRUE(ply_had_died);
    }
}

TEST_F(SharedOpsTest, GraveStoneDropsTheSnapshotsOfMissionsUnderWay) {
    scene_fixture::Temp_Dir dir;
    // The working directory is moved into a temporary directory, so the relative scene paths are
    // created and removed there.
    scene_fixture::Cwd_Guard cwd(dir.path);
    const int scenes[] = {55, 42, 50, 51, 20};
    auto write_all = [&] {
        for (int sc : scenes)
            ASSERT_TRUE(scene_fixture::Write_Text("scene/episode3/scene" + std::to_string(sc) + ".tmp", "x"));
    };
    auto exists = [](int sc) {
        return std::filesystem::exists("scene/episode3/scene" + std::to_string(sc) + ".tmp");
    };
    struct Case {
        int mission, state;
        std::vector<int> gone;
    };
    // An accepted mission 9 removes scene 55, mission 10 removes scene 42, and mission 16 removes
    // scenes 50 and 51. A done or closed state, or any other mission, removes nothing.
    const Case cases[] = {
        {9, mission_state::MISSION_ACCEPTED, {55}},  {10, mission_state::MISSION_ACCEPTED, {42}},
        {16, mission_state::MISSION_ACCEPTED, {50, 51}}, {9, mission_state::MISSION_DONE, {}},
        {16, mission_state::MISSION_CLOSED, {}},     {11, mission_state::MISSION_ACCEPTED, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission << " state " << c.state);
        // Every snapshot is rewritten on each case, so a file deleted by an earlier case cannot
        // pass as deleted by this one.
        write_all();
        // Only the mission under test is left non-zero.
        for (int& m : main_mission) m = 0;
        main_mission[c.mission] = c.state;
        GraveStone();
        for (int sc : scenes) {
            bool gone = std::find(c.gone.begin(), c.gone.end(), sc) != c.gone.end();
            EXPECT_EQ(exists(sc), !gone) << "scene " << sc;
        }
    }
    // Files already gone are skipped without complaint.
    std::filesystem::remove_all("scene");
    // No snapshot files exist now, yet with all three missions accepted GraveStone must still
    // complete and request the scene change.
    main_mission[9] = main_mission[10] = main_mission[16] = mission_state::MISSION_ACCEPTED;
    GraveStone();
    EXPECT_TRUE(next_scene);
}

// ---- Calculate_Gold -------------------------------------------------------------

TEST_F(SharedOpsTest, GoldStackLeavesOnlyWhenEmpty) {
    struct Case {
        int amount;
        bool removed;
    };
    // Zero or negative amounts empty the stack: every value of the slot is cleared and
    // current_gold becomes -1. Any positive amount leaves the slot as it was.
    for (Case c : {Case{0, true}, Case{-3, true}, Case{1, false}, Case{250, false}}) {
        SCOPED_TRACE(c.amount);
        current_gold = 6;
        player_inv[6] = 9;
        player_inv_value[6] = c.amount;
        player_inv_value1[6] = 4;
        player_inv_value2[6] = 5;
        Calculate_Gold();
        if (c.removed) {
            EXPECT_EQ(current_gold, -1);
            EXPECT_EQ(player_inv[6], 0);
            EXPECT_EQ(player_inv_value[6], 0);
            EXPECT_EQ(player_inv_value1[6], 0);
            EXPECT_EQ(player_inv_value2[6], 0);
        } else {
            EXPECT_EQ(current_gold, 6);
            EXPECT_EQ(player_inv[6], 9);
            EXPECT_EQ(player_inv_value[6], c.amount);
            EXPECT_EQ(player_inv_value2[6], 5);
        }
    }
}

TEST_F(SharedOpsTest, GoldWithoutASlotOrOutsideTheInventoryChangesNothing) {
    // -1 means no gold slot, INV_SLOTS is one past the end, and 1000 is far outside; none of these
    // may be changed or written through.
    for (int slot : {-1, INV_SLOTS, 1000}) {
        current_gold = slot;
        Calculate_Gold();
        EXPECT_EQ(current_gold, slot);
    }
}

// ---- Text slots -----------------------------------------------------------------

TEST_F(SharedOpsTest, TextSlotIsPlacedAndShownOnlyWithinTheTable) {
    struct Case {
        int slot;
        bool small_letters;  // Text_Slot, else Place_Text_Slot with 0.02 x 0.05
        bool placed;
    };
    const Case cases[] = {
        {0, true, true}, {MAX_TEXT_SLOTS - 1, true, true}, {3, false, true},
        {-1, true, false}, {MAX_TEXT_SLOTS, false, false}, {-1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << (c.small_letters ? " small" : " placed"));
        for (font& f : counter) f = font{};
        // Text_Slot applies its own size, which the expectations below give as 0.016 by 0.048.
        if (c.small_letters) Text_Slot(c.slot, 0.25f, -0.5f);
        else Place_Text_Slot(c.slot, 0.25f, -0.5f, 0.02f, 0.05f);
        int changed = 0;
        // This counts the entries with any non-zero field. A valid slot must change exactly one
        // entry, and an invalid one must change none.
        for (const font& f : counter) changed += f.x != 0 || f.y != 0 || f.width != 0 || f.height != 0 || f.alpha != 0;
        if (!c.placed) {
            EXPECT_EQ(changed, 0);
            continue;
        }
        EXPECT_EQ(changed, 1);
        const font& f = counter[c.slot];
        EXPECT_EQ(f.x, 0.25f);
        EXPECT_EQ(f.y, -0.5f);
        EXPECT_EQ(f.width, c.small_letters ? 0.016f : 0.02f);
        EXPECT_EQ(f.height, c.small_letters ? 0.048f : 0.05f);
        // An alpha of 1 means the slot is shown.
        EXPECT_EQ(f.alpha, 1.0f);
    }
}

}  // namespace
