// Drawing decisions without a GL context: culling, depth order, pass
// selection, sheet cells, mirroring, sprite colour, text layout and radar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "game/game.h"
#include "hud/hud.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render_local.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

// Fixture for the drawing rules: each test starts from reset globals with freshly allocated object
// tables, game mode 3, the radar on, episode and scene 0 and every map light cell at 100, so a
// test sets only the state it checks. TearDown frees the tables before resetting again, so no test
// sees another's sprites.
class RenderRules : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::Reset_Game_State();
        // An allocation failure stops the test here, before any sprite or effect slot is written.
        ASSERT_TRUE(Allocate_Objects());
        game_mode = 3;
        radar_on = true;
        episode = scene = 0;
        // memset fills byte by byte, so each char cell of map_light holds 100; the light tests
        // overwrite this with their own levels.
        std::memset(map_light, 100, sizeof map_light);
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }

    // Appends a sprite at no_sprites and counts it, so tests address sprites by the order they
    // were added (first is 0). Alpha and light 1 keep it drawable and fully lit; priority 2 is the
    // layer ordered by height in the depth tests.
    object& Add_Sprite(float x, float y, float w, float h, int priority = 2) {
        object& o = sprite[no_sprites++];
        o.x = x, o.y = y, o.width = w, o.height = h;
        o.priority = priority;
        o.alpha = 1.0f;
        o.light = 1.0f;
        o.fx_id = -1;
        return o;
    }
    // Same as Add_Sprite for the effect table; effects are numbered from 750 in the visible and
    // depth lists, as the view-cone test shows with Fx[0] listed as 750.
    object& Add_Fx(float x, float y, float w, float h, int priority = 2) {
        object& o = Fx[no_fx++];
        o.x = x, o.y = y, o.width = w, o.height = h;
        o.priority = priority;
        o.alpha = 1.0f;
        o.light = 1.0f;
        return o;
    }
    // The visible list that View_Cone fills: var5 holds new_no_sprites indices, sprites first,
    // then effects offset by 750.
    std::vector<int> Visible() { return std::vector<int>(var5, var5 + new_no_sprites); }
    // The depth order Z_Buffer(true) builds from the visible list, var3_count entries long.
    std::vector<int> Order() { return std::vector<int>(var3, var3 + var3_count); }
};

// ---- Culling -------------------------------------------------------------------------

TEST_F(RenderRules, ViewRectIsTheViewWidenedByHalfAUnit) {
    camX = -2.0f;  // view centre at x 2
    camY = 1.0f;   // view centre at y -1
    // With centre (2, -1) the expected edges are 2 ± 1.5 and -1 ± 1.25; the same half-sizes give
    // the widened view of -1.5..1.5 by -1.25..1.25 at the default camera used below.
    view_rect r = View_Rect();
    EXPECT_FLOAT_EQ(r.left, 0.5f);
    EXPECT_FLOAT_EQ(r.right, 3.5f);
    EXPECT_FLOAT_EQ(r.bottom, -2.25f);
    EXPECT_FLOAT_EQ(r.top, 0.25f);
}

TEST_F(RenderRules, EachOfTheEightTestPointsAloneMakesAQuadVisible) {
    // Widened view: x -1.5..1.5, y -1.25..1.25. Each quad has exactly one
    // test point inside, the others outside.
    struct {
        const char* point;
        float x, y, w, h;
    } cases[] = {
        {"upper-left", 1.4f, -3.0f, 2.0f, 1.8f},     // (x0, y1) = (1.4, -1.2)
        {"lower-left", 1.4f, 1.2f, 2.0f, 2.0f},      // (x0, y0) = (1.4, 1.2)
        {"lower-right", -3.4f, 1.2f, 2.0f, 2.0f},    // (x1, y0) = (-1.4, 1.2)
        {"upper-right", -3.4f, -3.2f, 2.0f, 2.0f},   // (x1, y1) = (-1.4, -1.2)
        {"right middle", -4.4f, -2.0f, 3.0f, 4.0f},  // (x1, yc) = (-1.4, 0)
        {"left middle", 1.4f, -2.0f, 3.0f, 4.0f},    // (x0, yc) = (1.4, 0)
        {"bottom middle", -3.0f, 1.2f, 6.0f, 3.0f},  // (xc, y0) = (0, 1.2)
        {"top middle", -3.0f, -4.2f, 6.0f, 3.0f},    // (xc, y1) = (0, -1.2)
    };
    // Each case places one of the quad's eight test points (four corners, four edge middles) 0.1
    // inside an edge of the widened view and the other seven outside it.
    view_rect r = View_Rect();
    for (const auto& c : cases) {
        object o{};
        o.x = c.x, o.y = c.y, o.width = c.w, o.height = c.h;
        EXPECT_TRUE(In_View(o, r)) << c.point;
        // Moving the quad 0.2 further away from the view along x takes the single inside point
        // out, e.g. x0 from 1.4 to 1.6, past the 1.5 edge.
        o.x += 0.2f * (c.x > 0 ? 1 : -1);  // pushed further out, no point is inside
        // The two quads 6 wide are the top and bottom middle cases, whose inside point sits at x
        // centre 0; a shift in x would leave it inside, so x is restored and y pushed out instead,
        // 1.2 becoming 1.4 past the 1.25 edge.
        if (c.w >= 6.0f) {
            o.x = c.x;
            o.y += 0.2f * (c.y > 0 ? 1 : -1);
        }
        EXPECT_FALSE(In_View(o, r)) << c.point << " moved out";
    }
}

TEST_F(RenderRules, CullingIsStrictAndIgnoresTheCentre) {
    view_rect r = View_Rect();
    object o{};
    // A corner exactly on the widened edge is not inside.
    o.x = 1.5f, o.y = 0.0f, o.width = 0.2f, o.height = 0.2f;
    EXPECT_FALSE(In_View(o, r));
    // Covering the whole screen with all eight points outside: culled.
    o.x = -10.0f, o.y = -10.0f, o.width = 20.0f, o.height = 20.0f;
    // The quad spans -10..10 and so contains the whole view, yet In_View only tests its eight
    // points, so overlap alone does not make it visible.
    EXPECT_FALSE(In_View(o, r));
}

TEST_F(RenderRules, ViewConeListsSpritesThenEffectsAndSkipsRemoved) {
    Add_Sprite(0, 0, 0.1f, 0.1f);
    Add_Sprite(5, 5, 0.1f, 0.1f);  // out of view
    Add_Sprite(0.2f, 0, 0.1f, 0.1f).turn_off = true;
    Add_Sprite(-0.3f, 0, 0.1f, 0.1f);
    Add_Fx(0.1f, 0.1f, 0.1f, 0.1f).angle = -90.0f;
    Add_Fx(9, 9, 0.1f, 0.1f).angle = -10.0f;  // out of view, still turned
    // Both passes run before the list is read, as in every test that checks effects;
    // CameraMovesTheView shows View_Cone(true) alone already lists sprites.
    View_Cone(true);
    View_Cone(false);
    // Sprite 1 at (5, 5) is culled, sprite 2 is dropped for turn_off and Fx[0] appears as 750.
    // Negative effect angles are wrapped into 0..360 by adding 360 whether or not the effect is in
    // view: -90 becomes 270 and -10 becomes 350.
    EXPECT_EQ(Visible(), (std::vector<int>{0, 3, 750}));
    EXPECT_FLOAT_EQ(Fx[0].angle, 270.0f);
    EXPECT_FLOAT_EQ(Fx[1].angle, 350.0f);
}

TEST_F(RenderRules, ViewConeHoldsAtMost750Entries) {
    for (int i = 0; i < MAX_SPRITES; ++i) Add_Sprite(0, 0, 0.1f, 0.1f);
    for (int i = 0; i < 10; ++i) Add_Fx(0, 0, 0.1f, 0.1f);
    View_Cone(true);
    View_Cone(false);
    EXPECT_EQ(new_no_sprites, MAX_VISIBLE);
    // Every entry sits at the origin and would be visible; the last slot holding sprite 749 shows
    // sprites fill the list in index order, so the ten effects listed after them are all dropped.
    EXPECT_EQ(var5[749], 749);
}

TEST_F(RenderRules, CameraMovesTheView) {
    Add_Sprite(10.0f, 10.0f, 0.1f, 0.1f);
    View_Cone(true);
    EXPECT_EQ(new_no_sprites, 0);
    // The view centre is the negated camera, so a camera at (-10, -10) centres the view on the
    // sprite at (10, 10).
    camX = camY = -10.0f;
    View_Cone(true);
    EXPECT_EQ(new_no_sprites, 1);
}

// ---- Depth order ----------------------------------------------------------------------

TEST_F(RenderRules, LayersGoFromSixToZeroAndLayerTwoByHeight) {
    Add_Sprite(0, 0.5f, 0.1f, 0.1f, 0);   // 0
    Add_Sprite(0, 0.1f, 0.1f, 0.1f, 2);   // 1
    Add_Sprite(0, 0.0f, 0.1f, 0.1f, 6);   // 2
    Add_Sprite(0, 0.3f, 0.1f, 0.1f, 2);   // 3
    Add_Sprite(0, 0.0f, 0.1f, 0.1f, 7);   // 4: never drawn
    Add_Sprite(0, 0.0f, 0.1f, 0.1f, 1);   // 5
    Add_Sprite(0, 0.0f, 0.1f, 0.1f, 4);   // 6
    Add_Sprite(0, 0.1f, 0.1f, 0.1f, 2);   // 7: ties with 1
    Add_Fx(0, 0.1f, 0.1f, 0.1f, 2);       // 750: ties with 1 and 7
    Add_Fx(0, 0.0f, 0.1f, 0.1f, 5);       // 751
    Add_Sprite(0, 0.0f, 0.1f, 0.1f, -1);  // 8: never drawn
    View_Cone(true);
    View_Cone(false);
    // Z_Buffer(true) orders the visible list into var3 by layer.
    Z_Buffer(true);
    // Layers 6, 5, 4 come first (sprite 2, effect 751, sprite 6); layer 2 follows by falling
    // height, 0.3 before 0.1, with the three 0.1 ties kept in list order, sprites before effects;
    // then layers 1 and 0. Priorities 7 and -1 never appear, and layer 3 is simply empty here.
    EXPECT_EQ(Order(), (std::vector<int>{2, 751, 6, 3, 1, 7, 750, 5, 0}));
}

// The search the layer-2 order has always been defined by: repeatedly take
// the highest not yet placed, strictly above the best so far from -1000.
std::vector<int> Reference_Order() {
    // Builds the expected order by plain search, for comparison with Z_Buffer on lists full of
    // ties.
    std::vector<int> out;
    std::vector<int> pri(new_no_sprites);
    // Priorities are copied so that a placed entry can be marked -1 and never placed twice.
    for (int k = 0; k < new_no_sprites; ++k) pri[k] = Combined_Object(var5[k])->priority;
    for (int p = 6; p >= 3; --p)
        for (int k = 0; k < new_no_sprites; ++k)
            if (pri[k] == p) out.push_back(var5[k]), pri[k] = -1;
    // Layer 2 is drained by selection: each round takes the first entry whose height is strictly
    // above the best so far, so among equal heights the earliest in the list wins.
    for (int rep = 0; rep < new_no_sprites; ++rep) {
        float best = -1000.0f;
        int at = -1;
        for (int k = 0; k < new_no_sprites; ++k)
            if (pri[k] == 2 && Combined_Object(var5[k])->y > best) best = Combined_Object(var5[k])->y, at = k;
        // No layer-2 entry above -1000 is left; entries at exactly -1000 or lower are never placed
        // by this search.
        if (at < 0) break;
        out.push_back(var5[at]);
        pri[at] = -1;
    }
    for (int p = 1; p >= 0; --p)
        for (int k = 0; k < new_no_sprites; ++k)
            if (pri[k] == p) out.push_back(var5[k]), pri[k] = -1;
    // Entries with priorities outside 0..6 are in no loop, so they never reach the output.
    return out;
}

TEST_F(RenderRules, DepthOrderMatchesTheSelectionSearchOnManyTies) {
    // A fixed seed makes the five rounds the same on every run, so a failing round can be
    // replayed.
    Game_Srand(7);
    for (int round = 0; round < 5; ++round) {
        no_sprites = no_fx = 0;
        new_no_sprites = 0;
        for (int i = 0; i < 600; ++i) {
            // Few distinct heights so most layer-2 entries tie.
            float y = (Game_Rand() % 9) * 0.1f - 0.4f;
            if (i % 97 == 0) y = -1000.0f;  // never taken
            // Priorities run from -1 to 7, covering both layers that are never drawn as well as
            // the seven that are.
            Add_Sprite((Game_Rand() % 20) * 0.1f - 1.0f, y, 0.1f, 0.1f, Game_Rand() % 9 - 1);
        }
        for (int i = 0; i < 200; ++i)
            Add_Fx(0.0f, (Game_Rand() % 9) * 0.1f - 0.4f, 0.1f, 0.1f, Game_Rand() % 8);
        View_Cone(true);
        View_Cone(false);
        // Enough of the 800 entries lie in the view (x -1..0.9, y -0.4..0.4) that the list is full
        // at 750, so the comparison runs on a capped list.
        ASSERT_EQ(new_no_sprites, 750);
        Z_Buffer(true);
        EXPECT_EQ(Order(), Reference_Order()) << "round " << round;
    }
}

TEST_F(RenderRules, HudOrderIsFiveToZeroInIndexOrder) {
    const int pri[] = {0, 5, 3, 6, 5, 0, -1, 1};
    hud_no_sprites = 8;
    for (int j = 0; j < 8; ++j) hud[j].priority = pri[j];
    Z_Buffer(false);
    // The HUD order takes priorities 5 down to 0, each in index order: 1 and 4 (5), 2 (3), 7 (1),
    // then 0 and 5 (0). Priority 6 (hud 3) and -1 (hud 6) are left out, unlike the sprite layers
    // where 6 is drawn.
    EXPECT_EQ(std::vector<int>(var4, var4 + var4_count), (std::vector<int>{1, 4, 2, 7, 0, 5}));
}

// ---- Pass selection ----------------------------------------------------------------------

TEST_F(RenderRules, WalkModeHalvesSplitBackgroundFromEverythingElse) {
    // The second argument is the current time, compared with view_cone_timer in the refresh test;
    // render_sequence picks which half of the frame is being drawn.
    frame_passes a = Frame_Passes(false, 1);  // render_sequence 0
    EXPECT_TRUE(a.first_half);
    EXPECT_FALSE(a.second_half);
    EXPECT_TRUE(a.background);
    EXPECT_FALSE(a.clear);  // the background covers the screen
    EXPECT_FALSE(a.sprites || a.hud || a.radar || a.texts);

    render_sequence = 1;
    frame_passes b = Frame_Passes(false, 1);
    EXPECT_FALSE(b.background);
    EXPECT_TRUE(b.sprites && b.hud && b.radar && b.texts);
    EXPECT_FALSE(b.clear);

    render_sequence = 0;
    // Passing true draws every pass in one frame, regardless of render_sequence.
    frame_passes all = Frame_Passes(true, 1);
    EXPECT_TRUE(all.background && all.sprites && all.hud && all.radar && all.texts);
}

TEST_F(RenderRules, FrontEndClearsInTheFirstHalfOnly) {
    game_mode = 4;
    // In the front end (game mode 4) there is no background, so the first half clears the screen
    // instead.
    EXPECT_TRUE(Frame_Passes(false, 0).clear);
    EXPECT_FALSE(Frame_Passes(false, 0).background);
    render_sequence = 1;
    frame_passes p = Frame_Passes(false, 0);
    EXPECT_FALSE(p.clear);
    EXPECT_TRUE(p.entry_text && p.hud && p.texts);
    EXPECT_FALSE(p.radar);
}

TEST_F(RenderRules, RefreshFollowsTheFiftyMillisecondDeadline) {
    view_cone_timer = 100;
    // view_cone_timer holds the deadline: a time equal to it does not refresh, one millisecond
    // later does.
    EXPECT_FALSE(Frame_Passes(false, 100).refresh);
    EXPECT_TRUE(Frame_Passes(false, 101).refresh);
}

TEST_F(RenderRules, FlashLeavesOnlyItsColour) {
    red_swipe = true;
    const struct {
        int colour;
        float rgb[3];
    } cases[] = {{1, {0.8f, 0, 0}}, {3, {0, 0.8f, 0}}, {4, {1, 1, 1}}, {2, {0, 0, 0}}};
    // While red_swipe is set each half draws only the flash, in a colour chosen by swipe_color: 1
    // red at 0.8, 3 green at 0.8, 4 white, 2 black.
    for (const auto& c : cases) {
        swipe_color = c.colour;
        for (int half = 0; half < 2; ++half) {
            render_sequence = half;
            frame_passes p = Frame_Passes(false, 0);
            EXPECT_TRUE(p.flash);
            EXPECT_FALSE(p.background || p.sprites || p.hud || p.radar || p.texts);
            for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(p.flash_rgb[k], c.rgb[k]) << c.colour;
        }
    }
}

TEST_F(RenderRules, MessageBoxHidesRadarAndTextsButNotHud) {
    render_sequence = 1;
    quit_active = true;
    // quit_active stands for the message box on screen: the HUD that draws the box stays, the
    // radar and texts are hidden.
    frame_passes p = Frame_Passes(false, 0);
    EXPECT_TRUE(p.hud);
    EXPECT_FALSE(p.radar);
    EXPECT_FALSE(p.texts);
}

TEST_F(RenderRules, RadarNeedsItsLevelFlags) {
    render_sequence = 1;
    struct {
        int level, flag, value;
        bool shown;
    } cases[] = {
        {0, -1, 0, true},   {7, -1, 0, false},  {21, -1, 0, false}, {23, -1, 0, false},
        {15, 27, 0, false}, {15, 27, 1, true},  {1, 33, 0, false},  {1, 33, 1, true},
        {36, 27, 0, false}, {37, 27, 1, true},  {1, 27, 1, false},
    };
    // Each case clears every level flag and sets at most one, so only that flag decides. Level 0
    // shows the radar with no flags, levels 7, 21 and 23 never do, level 15 and 37 need flag 27,
    // level 1 needs flag 33 and is not opened by flag 27.
    for (const auto& c : cases) {
        std::memset(global_objects, 0, sizeof global_objects);
        if (c.flag >= 0) global_objects[c.flag] = (char)c.value;
        Level = c.level;
        EXPECT_EQ(Frame_Passes(false, 0).radar, c.shown) << "level " << c.level;
    }
    Level = 0;
    // Beyond the level flags, the radar also needs radar_on and no scene change pending.
    radar_on = false;
    EXPECT_FALSE(Frame_Passes(false, 0).radar);
    radar_on = true;
    next_scene = true;
    EXPECT_FALSE(Frame_Passes(false, 0).radar);
}

TEST_F(RenderRules, EditModeOverlaysAndClearColour) {
    mode = 5;
    game_mode = 4;
    frame_passes p = Frame_Passes(false, 0);
    // Mode 5 in the front end clears to a colour whose blue part is 0.5 and overlays waypoints and
    // the view frame; mode 7 in a level instead shows nodes, brush, palette and the hovered cell.
    EXPECT_FLOAT_EQ(p.clear_rgb[2], 0.5f);
    EXPECT_TRUE(p.clear && p.waypoints && p.view_frame);
    EXPECT_FALSE(p.nodes || p.palette || p.radar || p.entry_text);
    mode = 7;
    game_mode = 3;
    p = Frame_Passes(false, 0);
    EXPECT_TRUE(p.clear && p.nodes && p.brush && p.palette && p.hovered_cell);
    EXPECT_FALSE(p.view_frame);
}

// ---- Sheet cells -----------------------------------------------------------------------

TEST_F(RenderRules, SheetCellsPerLayoutWithTheirInsets) {
    // In the cases, 32 frames in 8 rows gives 4 cells per row; frame 5 is row 1, column 1, so u is
    // 0.25, the width 0.25 less a 0.001 inset, and v runs from 0.875 less 0.0001 down to 0.75,
    // rows counting down from the top.
    texture_fx[4] = 3;
    struct {
        int frames, rows, frame;
        float u, u1, v, v1;
    } cases[] = {
        {32, 8, 5, 0.25f, 0.249f, 0.8749f, 0.75f},  // column 1 of row 1
        {32, 8, 31, 0.75f, 0.249f, 0.1249f, 0.0f},
        {1, 1, 0, 0.0f, 0.999f, 0.9999f, 0.0f},
        {4, 2, 3, 0.5f, 0.499f, 0.4999f, 0.0f},
        {16, 4, 6, 0.5f, 0.249f, 0.7499f, 0.5f},
        {8, 0, 3, 0.375f, 0.124f, 0.9999f, 0.0f},  // row count 0 is one row
        {2, 4, 1, 0.0f, 0.999f, 0.7499f, 0.5f},    // fewer cells than rows: one per row
    };
    for (const auto& c : cases) {
        a_texture[2].frames = c.frames;
        a_texture[2].column = c.rows;
        Get_Texture_Coord(4, 2, c.frame, true);
        SCOPED_TRACE(testing::Message() << c.frames << "/" << c.rows << " frame " << c.frame);
        EXPECT_NEAR(global_u, c.u, 1e-5);
        EXPECT_NEAR(global_u1, c.u1, 1e-5);
        EXPECT_NEAR(global_v, c.v, 1e-5);
        EXPECT_NEAR(global_v1, c.v1, 1e-5);
    }
    EXPECT_EQ(a_texture[2].column, 4);
    a_texture[2].column = 0;
    Get_Texture_Coord(4, 2, 0, true);
    // The zero row count is written back into the texture entry as 1, while a valid count such as
    // 4 is left alone.
    EXPECT_EQ(a_texture[2].column, 1);  // the row count 0 is stored back as 1
}

TEST_F(RenderRules, SheetCellsOutsideTheLayoutAreEmpty) {
    texture_fx[4] = 2;
    a_texture[2].frames = 32;
    a_texture[2].column = 8;
    struct {
        int id, fx_id, frame, rows;
    } cases[] = {
        {4, 2, 32, 8},   // past the last row
        {4, 2, -1, 8},   // negative frame
        {4, 2, 0, 3},    // a row count the table does not have
        {4, -1, 0, 8},   // no layout
        {4, 50, 0, 8},   // past the layout table
        {5, 2, 0, 8},    // not a sheet
        {-1, 2, 0, 8},   // no texture slot
        {200, 2, 0, 8},  // past the texture table
    };
    for (const auto& c : cases) {
        a_texture[2].column = c.rows;
        // All four outputs start at 0.5, so a zero sum proves each one was set to 0 rather than
        // left untouched.
        global_u = global_u1 = global_v = global_v1 = 0.5f;
        Get_Texture_Coord(c.id, c.fx_id, c.frame, true);
        EXPECT_EQ(global_u + global_u1 + global_v + global_v1, 0.0f)
            << c.id << " " << c.fx_id << " " << c.frame << " " << c.rows;
    }
}

TEST_F(RenderRules, HudCellsHaveNoInsetExceptTheEightRowTops) {
    struct {
        int frames, rows, frame;
        float u, u1, top, bottom;
    } cases[] = {
        {4, 2, 1, 0.5f, 0.5f, 1.0f, 0.5f},
        {4, 2, 2, 0.0f, 0.5f, 0.5f, 0.0f},
        {8, 4, 5, 0.5f, 0.5f, 0.5f, 0.25f},
        {16, 8, 3, 0.5f, 0.5f, 0.8749f, 0.75f},
        {3, 1, 2, 2.0f / 3, 1.0f / 3, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        a_texture[1].frames = c.frames;
        a_texture[1].column = c.rows;
        float u, u1, top, bottom;
        // Hud_Cell returns the cell as left u, width, top and bottom; only the 8-row case loses
        // 0.0001 at its top, e.g. frame 3 of 16 in 8 rows tops at 0.875 - 0.0001.
        EXPECT_TRUE(Hud_Cell(1, c.frame, u, u1, top, bottom));
        EXPECT_NEAR(u, c.u, 1e-5);
        EXPECT_NEAR(u1, c.u1, 1e-5);
        EXPECT_NEAR(top, c.top, 1e-5);
        EXPECT_NEAR(bottom, c.bottom, 1e-5);
    }
    a_texture[1].frames = 1;
    a_texture[1].column = 4;  // fewer cells than rows
    float u, u1, top, bottom;
    // One frame over four rows still gives one cell per row, so frames 0..3 are accepted and frame
    // 4, past the last row, is refused.
    EXPECT_TRUE(Hud_Cell(1, 3, u, u1, top, bottom));
    EXPECT_FALSE(Hud_Cell(1, 4, u, u1, top, bottom));
    EXPECT_FALSE(Hud_Cell(-1, 0, u, u1, top, bottom));
}

// ---- Mirroring, colour and position of one sprite ----------------------------------------

TEST_F(RenderRules, MirroringByFacingLadderAndKind) {
    struct {
        int type, sector;
        float angle;
        bool ladder;
        int gm;
        bool mirrored;
    } cases[] = {
        {46, 0, 1.5f, false, 3, true},      // up
        {46, 0, 2.25f, false, 3, false},    // up-left
        {46, 0, 1.875f, false, 3, false},   // exactly on the bound
        {46, 0, -1.875f, false, 3, false},
        {46, 0, -1.8f, false, 3, true},
        {46, 0, 0.0f, false, 3, true},      // right
        {46, 0, 3.0f, false, 3, false},     // left
        {46, 0, 3.0f, true, 3, true},       // on a ladder whatever the facing
        {0, 51, 0.0f, false, 3, true},      // legs facing right
        {0, 51, 3.0f, false, 3, false},
        {3, 0, 0.0f, false, 3, false},      // objects keep their picture
        {42, 0, 3.0f, false, 4, true},      // FE_FLIP in the front end
        {42, 0, 3.0f, false, 3, false},     // 42 is JMP in a level
    };
    // Kinds 46 and 0 with sector 51 are mirrored when the angle lies strictly between -1.875 and
    // 1.875, and always on a ladder; kind 3 never is; kind 42 only in the front end.
    for (const auto& c : cases) {
        object o{};
        o.type = c.type, o.sector = c.sector, o.angle = c.angle, o.on_ladder = c.ladder;
        game_mode = c.gm;
        EXPECT_EQ(Sprite_Mirrored(o), c.mirrored) << c.type << " " << c.angle;
    }
}

TEST_F(RenderRules, MirroredSheetSwapsLeftAndRight) {
    texture_fx[3] = 3;
    a_texture[0].frames = 2;
    a_texture[0].column = 1;
    object& o = Add_Sprite(0, 0, 0.2f, 0.2f);
    o.type = object_kind::UNT;
    o.id = 3, o.fx_id = 0, o.frame = 1;
    o.anim_state = 1;
    sprite_quad q;
    o.angle = 3.0f;  // facing left: as drawn
    // Frame 1 of 2 in one row covers u 0.5 to 0.999; drawn unmirrored, the left corner takes 0.5
    // and the right 0.999.
    ASSERT_TRUE(Prepare_Sprite(0, q));
    EXPECT_FALSE(q.mirrored);
    EXPECT_NEAR(q.u[0], 0.5f, 1e-6);
    EXPECT_NEAR(q.u[1], 0.999f, 1e-6);
    o.angle = 0.0f;  // facing right: mirrored
    ASSERT_TRUE(Prepare_Sprite(0, q));
    // Mirroring swaps the left and right u of each corner pair rather than flipping the quad's
    // position.
    EXPECT_TRUE(q.mirrored);
    EXPECT_NEAR(q.u[0], 0.999f, 1e-6);
    EXPECT_NEAR(q.u[1], 0.5f, 1e-6);
    EXPECT_NEAR(q.u[2], 0.5f, 1e-6);
    EXPECT_NEAR(q.u[3], 0.999f, 1e-6);
}

TEST_F(RenderRules, SkipRulesInPlayAndEditMode) {
    object& hidden = Add_Sprite(0, 0, 0.1f, 0.1f);
    hidden.mouseover = true;
    Add_Sprite(0, 0, 0.1f, 0.1f).type = object_kind::LAD;
    sprite[1].mouseover = true;  // hidden ladders are still drawn
    Add_Sprite(0, 0, 0.1f, 0.1f).alpha = 0.0f;
    Add_Sprite(0, 0, 0.1f, 0.1f).type = object_kind::TRI;
    Add_Sprite(0, 0, 0.1f, 0.1f).turn_off = true;
    sprite_quad q;
    // In play only the ladder is drawn: sprite 0 is hidden by mouseover, 2 has alpha 0, 3 is a
    // trigger box and 4 is turned off.
    const bool play[] = {false, true, false, false, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Prepare_Sprite(i, q), play[i]) << i;
    game_mode = 4;  // trigger boxes show in the front end
    EXPECT_TRUE(Prepare_Sprite(3, q));
    mode = 1;  // the editor draws everything
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Prepare_Sprite(i, q)) << i;
    EXPECT_FALSE(Prepare_Sprite(5, q));  // past no_sprites
    EXPECT_FALSE(Prepare_Sprite(-1, q));
}

TEST_F(RenderRules, EditModeShadesTheSelection) {
    mode = 1;
    Add_Sprite(0, 0, 0.1f, 0.1f);
    Add_Sprite(0, 0, 0.1f, 0.1f);
    selection = 1;
    sprite_quad q;
    Prepare_Sprite(0, q);
    // With selection 1, sprite 0 comes out at 0.6 red and the selected sprite 1 at full 1.0.
    EXPECT_FLOAT_EQ(q.rgba[0], 0.6f);
    Prepare_Sprite(1, q);
    EXPECT_FLOAT_EQ(q.rgba[0], 1.0f);
}

// Writes the map_light cell under a world point: ten cells per unit, offset by map_startX and
// map_startY and truncated, rows MAP_HEIGHT cells apart. The light tests rely on this matching the
// cell Prepare_Sprite samples.
void Set_Light(float x, float y, int value) {
    int c = (int)((x + map_startX) * 10), r = (int)((y + map_startY) * 10);
    map_light[r * MAP_HEIGHT + c] = (char)value;
}

TEST_F(RenderRules, LightTakesTheBrightestCornerCappedByFade) {
    Light_Level = 20.0f;
    std::memset(map_light, 20, sizeof map_light);
    object& o = Add_Sprite(0.02f, 0.02f, 0.1f, 0.1f);
    // The sprite spans 0.02..0.12 both ways, so these four points are its corners.
    Set_Light(0.02f, 0.02f, 20);
    Set_Light(0.12f, 0.02f, 35);
    Set_Light(0.02f, 0.12f, 90);
    Set_Light(0.12f, 0.12f, 40);
    sprite_quad q;
    ASSERT_TRUE(Prepare_Sprite(0, q));
    // The brightest corner, 90, gives red 0.9; fade 0.5 then caps it at 0.5, and with fade 1 the
    // message box takes 0.5 off, leaving 0.4.
    EXPECT_NEAR(q.rgba[0], 0.9f, 1e-6);
    fade = 0.5f;
    Prepare_Sprite(0, q);
    EXPECT_NEAR(q.rgba[0], 0.5f, 1e-6);
    fade = 1.0f;
    quit_active = true;  // the message box darkens by 0.5
    Prepare_Sprite(0, q);
    EXPECT_NEAR(q.rgba[0], 0.4f, 1e-6);
    quit_active = false;
    // A lamp is always at full brightness.
    o.type = object_kind::OBJ;
    o.sector_action = obj_kind::OBJ_LIGHT1;
    Prepare_Sprite(0, q);
    EXPECT_FLOAT_EQ(q.rgba[0], 1.0f);
    // Lighting off: full brightness whatever the map says.
    o.type = 0;
    // A Light_Level above 100 switches lighting off, so the corners' 90 no longer matters.
    Light_Level = 100.1f;
    Prepare_Sprite(0, q);
    EXPECT_FLOAT_EQ(q.rgba[0], 1.0f);
}

TEST_F(RenderRules, EffectsSampleTheirCentre) {
    Light_Level = 0.0f;
    in_dungeon = true;
    std::memset(map_light, 10, sizeof map_light);
    Add_Fx(0.0f, 0.0f, 0.1f, 0.1f);
    Set_Light(0.05f, 0.05f, 70);
    sprite_quad q;
    // Fx[0] is index 750; its centre (0.05, 0.05) holds 70, giving 0.7, while its corners read
    // only the background 10.
    ASSERT_TRUE(Prepare_Sprite(750, q));
    EXPECT_NEAR(q.rgba[0], 0.7f, 1e-6);
}

TEST_F(RenderRules, LightSamplesOffTheGridReadTheAmbientLevel) {
    Light_Level = 30.0f;
    std::memset(map_light, 60, sizeof map_light);
    MAP_WIDTH = MAP_HEIGHT = 20;  // a small map: most of the array is past it
    MAP_TILES = 400;
    const struct {
        float x, y;
    } places[] = {{-100, -100}, {100, 100}, {0.95f, 0.0f}, {-8.0f, 0.0f}, {1e30f, -1e30f}, {NAN, 0}};
    for (const auto& p : places) {
        object o{};
        o.x = p.x, o.y = p.y, o.width = 0.05f, o.height = 0.05f;
        // Far, huge and NaN positions all fall off the 20 by 20 map and read the ambient 30, not
        // the 60 stored in the array, for both values of the second argument.
        EXPECT_EQ(Sprite_Light_Sample(o, false), 30) << p.x << "," << p.y;
        EXPECT_EQ(Sprite_Light_Sample(o, true), 30) << p.x << "," << p.y;
    }
    // Straddling the map's right edge: the corners on the grid still count.
    object o{};
    // Here x plus map_startX is 1.95, column 19, the last on a 20-wide map; the right corners
    // reach column 20, off the grid, yet the left corners' 60 still decides.
    o.x = 1.95f - map_startX, o.y = 0.5f - map_startY, o.width = 0.1f, o.height = 0.05f;
    EXPECT_EQ(Sprite_Light_Sample(o, false), 60);
}

TEST_F(RenderRules, PlanesAreDrawnHigherWhateverTheirType) {
    texture_fx[3] = 3;
    a_texture[0].frames = 1;
    a_texture[0].column = 1;
    game_mode = 4;  // no animation at draw time
    struct {
        int type, sector;
        float lift;
    } cases[] = {
        {object_kind::UNT, unit_type::UNIT_PLANE, 0.3f},
        {object_kind::OBJ, unit_type::UNIT_PLANE, 0.3f},
        {object_kind::NON, unit_type::UNIT_PLANE, 0.3f},
        {object_kind::UNT, unit_type::UNIT_BIRD, 0.0f},
    };
    for (auto& c : cases) {
        no_sprites = 0;
        object& o = Add_Sprite(0, 0, 0.2f, 0.4f);
        o.id = 3, o.fx_id = 0, o.type = c.type, o.sector = c.sector;
        sprite_quad q;
        ASSERT_TRUE(Prepare_Sprite(0, q));
        // Centre y is y plus half the height, 0 + 0.4 / 2 = 0.2; sector UNIT_PLANE adds 0.3 for
        // unit, object and NON kinds alike, a bird adds nothing.
        EXPECT_NEAR(q.cy, 0.2f + c.lift, 1e-6) << c.type;
    }
}

TEST_F(RenderRules, SinkingCutsTheBottomAndWaterLowers) {
    texture_fx[3] = 3;
    a_texture[0].frames = 1;
    a_texture[0].column = 1;
    object& o = Add_Sprite(0, 0, 0.2f, 0.4f);
    o.id = 3, o.fx_id = 0, o.type = object_kind::OBJ;
    o.depth = 0.3f;
    sprite_quad q;
    ASSERT_TRUE(Prepare_Sprite(0, q));
    EXPECT_NEAR(q.sy, 0.28f, 1e-6);              // the upper 70 percent
    EXPECT_NEAR(q.cy, 0.05f + 0.14f, 1e-6);      // drawn from y + height/8
    EXPECT_NEAR(q.v[0], 0.3f * 0.9999f, 1e-5);  // bottom edge moved up by the share
    EXPECT_NEAR(q.v[3], 0.9999f, 1e-6);
    o.depth = -0.4f;
    Prepare_Sprite(0, q);
    // A negative depth keeps the full height: at -0.4 it is drawn from y + 0.05 (centre 0.25), at
    // -1.8 from y - 0.1 (centre 0.1).
    EXPECT_NEAR(q.cy, 0.05f + 0.2f, 1e-6);
    o.depth = -1.8f;
    Prepare_Sprite(0, q);
    EXPECT_NEAR(q.cy, -0.1f + 0.2f, 1e-6);
}

TEST_F(RenderRules, HitFlashRedOnlyForPlayerSprites) {
    texture_fx[3] = 3;
    a_texture[0].frames = 1;
    a_texture[0].column = 1;
    object& a = Add_Sprite(0, 0, 0.1f, 0.1f);
    a.id = 3, a.fx_id = 0, a.flash_target = true, a.type = object_kind::OBJ;
    object& b = Add_Sprite(0, 0, 0.1f, 0.1f);
    b.id = 3, b.fx_id = 0, b.flash_target = true, b.type = object_kind::OBJ;
    p1_id = ply_id = 1;
    sprite_quad q;
    Prepare_Sprite(0, q);
    // Sprite 0 is not the player: it still takes the flash texture state but keeps green 1, only
    // the player's sprite turns red with green 0.
    EXPECT_TRUE(q.flash_env);
    EXPECT_FLOAT_EQ(q.rgba[1], 1.0f);
    Prepare_Sprite(1, q);
    EXPECT_TRUE(q.flash_env);
    EXPECT_FLOAT_EQ(q.rgba[0], 1.0f);
    EXPECT_FLOAT_EQ(q.rgba[1], 0.0f);
    ply_dead = true;  // no flash once the player is dead
    Prepare_Sprite(1, q);
    EXPECT_FALSE(q.flash_env);
    EXPECT_FLOAT_EQ(q.rgba[1], 1.0f);
}

TEST_F(RenderRules, PlainPicturesUseTheirOwnCoordinatesAndBlend) {
    // Layout 5 is not a sheet, so the quad uses the u and v stored on the object and turns by its
    // own angle.
    texture_fx[6] = 5;
    object& o = Add_Sprite(-0.1f, 0.2f, 0.4f, 0.2f);
    o.id = 6;
    o.type = 15;
    o.angle = -30.0f;
    const float u[4] = {0.1f, 0.2f, 0.3f, 0.4f}, v[4] = {0.5f, 0.6f, 0.7f, 0.8f};
    std::memcpy(o.u, u, sizeof u);
    std::memcpy(o.v, v, sizeof v);
    sprite_quad q;
    ASSERT_TRUE(Prepare_Sprite(0, q));
    EXPECT_FALSE(q.sheet);
    EXPECT_TRUE(q.special_blend);
    EXPECT_TRUE(q.rotated);
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(q.u[k], u[k]);
        EXPECT_FLOAT_EQ(q.v[k], v[k]);
    }
    EXPECT_FLOAT_EQ(q.cx, 0.1f);
    // The centre is the corner plus half the size: -0.1 + 0.4 / 2 = 0.1 and 0.2 + 0.2 / 2 = 0.3.
    EXPECT_FLOAT_EQ(q.cy, 0.3f);
}

TEST_F(RenderRules, PlayerPositionAdjustments) {
    object& p = Add_Sprite(1.0f, 1.0f, 0.2f, 0.3f);
    p.type = object_kind::UNT;
    p.anim_state = 1;
    ply_id = 0;
    bump_player = true;
    sprite_quad q;
    ASSERT_TRUE(Prepare_Sprite(0, q));
    // bump_player scales the quad by 1.2 across and 1.1 up, 0.2 to 0.24 and 0.3 to 0.33; the
    // display corner moves back by half the growth, 1 - 0.02 and 1 - 0.015, keeping the quad
    // centred.
    EXPECT_NEAR(q.sx, 0.24f, 1e-6);
    EXPECT_NEAR(q.sy, 0.33f, 1e-6);
    EXPECT_NEAR(ply_display_x, 0.98f, 1e-6);
    EXPECT_NEAR(ply_display_y, 0.985f, 1e-6);
    bump_player = false;
    object& legs = Add_Sprite(1.0f, 1.0f, 0.2f, 0.3f);
    legs.sector = 52;
    Prepare_Sprite(1, q);
    // Sector 52 is drawn 0.01 lower: centre 0.99 plus half the 0.3 height.
    EXPECT_NEAR(q.cy, 0.99f + 0.15f, 1e-6);
    // A peer's player is drawn where its own copy drew it.
    dm_game = 1;
    p2_id = 1;
    p2_display_x = 3.0f, p2_display_y = 4.0f;
    Prepare_Sprite(1, q);
    EXPECT_NEAR(q.cx, 3.1f, 1e-6);
    // The peer's sprite is centred from p2_display plus half its size, 3 + 0.1 and 4 + 0.15,
    // ignoring its own x and y.
    EXPECT_NEAR(q.cy, 4.15f, 1e-6);
    p2_id = -1;
}

TEST(Staging, MinusOneKeepsTheStagedColour) {
    Set_Values(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f);
    // After the first call stages colour 0.3, 0.4, 0.5, 0.6, each -1 keeps the staged part, so
    // only 0.4 changes, to 0.9; positions and texture coordinates are replaced outright.
    Set_Values(1.0f, 2.0f, -1.0f, 0.9f, -1.0f, -1.0f, 3.0f, 4.0f);
    EXPECT_FLOAT_EQ(Gvector[0], 1.0f);
    EXPECT_FLOAT_EQ(Gvector[1], 2.0f);
    EXPECT_FLOAT_EQ(Gtex[0], 3.0f);
    EXPECT_FLOAT_EQ(Gtex[1], 4.0f);
    const float want[4] = {0.3f, 0.9f, 0.5f, 0.6f};
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(Gcolor[k], want[k]) << k;
}

TEST_F(RenderRules, CameraDistanceToTheDrawnPlayer) {
    EXPECT_FLOAT_EQ(GetCamDistance(), 0.0f);  // no player
    Add_Sprite(2.9f, 3.9f, 0.2f, 0.2f);
    ply_id = 0;
    // The player's box centre is (3, 4), so the view centre (3, 4) gives 0, and a camera at the
    // origin gives the 3-4-5 distance.
    camX = -3.0f, camY = -4.0f;  // the view centre is the player's centre
    EXPECT_NEAR(GetCamDistance(), 0.0f, 1e-6);
    camX = 0.0f, camY = 0.0f;
    EXPECT_NEAR(GetCamDistance(), 5.0f, 1e-5);
}

// ---- Grouping quads by texture state ----------------------------------------------------

sprite_quad Quad(int tex, float cx, float cy, float size = 0.1f) {
    // A square quad of one texture, with centre and edge length, and every other state off.
    sprite_quad q{};
    q.tex = tex;
    q.cx = cx, q.cy = cy, q.sx = q.sy = size;
    return q;
}

std::vector<int> Grouped(const std::vector<sprite_quad>& qs, int* runs_out = nullptr) {
    // Group_Quads writes the drawing order as a permutation and the start of each run; start has
    // one extra entry so the end of the last run fits, and that end must equal the quad count.
    std::vector<int> order(qs.size()), start(qs.size() + 1);
    int runs = Group_Quads(qs.data(), (int)qs.size(), order.data(), start.data());
    if (runs_out) *runs_out = runs;
    EXPECT_EQ(start[runs], (int)qs.size());
    return order;
}

TEST(QuadGroups, ApartQuadsShareARunPerTexture) {
    int runs = 0;
    auto order = Grouped({Quad(1, 0, 0), Quad(2, 1, 0), Quad(1, 2, 0), Quad(2, 3, 0)}, &runs);
    EXPECT_EQ(runs, 2);
    // The four quads lie a unit apart, so nothing overlaps and each texture gathers into one run:
    // 0 with 2, then 1 with 3.
    EXPECT_EQ(order, (std::vector<int>{0, 2, 1, 3}));
}

TEST(QuadGroups, OverlapKeepsTheDrawingOrder) {
    int runs = 0;
    // 2 overlaps 1, which lies over 0: 2 must stay after 1.
    auto order = Grouped({Quad(1, 0, 0), Quad(2, 0.05f, 0), Quad(1, 0.1f, 0)}, &runs);
    // Quad 1 at 0.05 overlaps quad 0 and quad 2 at 0.1 overlaps quad 1, so quad 2 cannot join quad
    // 0's run ahead of quad 1.
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    // Touching edges count as overlapping.
    Grouped({Quad(1, 0, 0), Quad(2, 0.1f, 0), Quad(1, 0.2f, 0)}, &runs);
    EXPECT_EQ(runs, 3);
    // A quad over its own run's quad but clear of the others may join it.
    order = Grouped({Quad(1, 0, 0), Quad(2, 1, 0), Quad(1, 0.05f, 0)}, &runs);
    EXPECT_EQ(runs, 2);
    // Quad 2 overlaps quad 0 of its own texture only, clear of quad 1 at x 1, so it joins quad 0's
    // run.
    EXPECT_EQ(order, (std::vector<int>{0, 2, 1}));
}

TEST(QuadGroups, StateAndTurnsAreRespected) {
    int runs = 0;
    sprite_quad flash = Quad(1, 2, 0);
    flash.flash_env = true;
    sprite_quad special = Quad(1, 3, 0);
    special.special_blend = true;
    Grouped({Quad(1, 0, 0), flash, special, Quad(1, 4, 0)}, &runs);
    // Flash and special blending each need their own run, while the two plain texture-1 quads at 0
    // and 4 join.
    EXPECT_EQ(runs, 3);
    // Turned by 45 degrees the long quad reaches the other one.
    sprite_quad turned = Quad(2, 0.0f, 0.0f);
    turned.sx = 0.6f, turned.sy = 0.02f;
    turned.rotated = true, turned.angle = 45.0f;
    // Turned by 45 degrees, the 0.6 long quad reaches about 0.21 along each axis and so meets the
    // small quad at (0.2, 0.2), which must then stay after it.
    auto order = Grouped({Quad(1, 1.0f, 1.0f), turned, Quad(1, 0.2f, 0.2f, 0.05f)}, &runs);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    turned.rotated = false;  // lying flat it stays clear, and the two join
    order = Grouped({Quad(1, 1.0f, 1.0f), turned, Quad(1, 0.2f, 0.2f, 0.05f)}, &runs);
    // Flat it spans y -0.01..0.01, clear of the small quad's 0.175..0.225, so the small quad joins
    // the texture-1 run.
    EXPECT_EQ(runs, 2);
}

TEST(QuadGroups, SameFinalPictureAsDrawingInOrder) {
    // Painter's check on a coarse grid: the last texture over every cell must
    // be the same whether the quads are drawn in order or by runs.
    Game_Srand(11);
    for (int round = 0; round < 20; ++round) {
        std::vector<sprite_quad> qs;
        int n = 50 + round * 45;
        for (int i = 0; i < n; ++i) {
            sprite_quad q = Quad(Game_Rand() % 5, (Game_Rand() % 200) / 100.0f, (Game_Rand() % 150) / 100.0f,
                                 0.05f + (Game_Rand() % 20) / 100.0f);
            q.flash_env = Game_Rand() % 13 == 0;
            qs.push_back(q);
        }
        auto paint = [&](const std::vector<int>& seq) {
            // A 60 by 50 grid of points 0.04 apart from -0.1; each cell keeps the texture and
            // flash state of the last quad covering it, so any change of draw order over an
            // overlap shows as a different grid.
            std::vector<int> grid(60 * 50, -1);
            for (int i : seq) {
                const sprite_quad& q = qs[i];
                for (int gy = 0; gy < 50; ++gy)
                    for (int gx = 0; gx < 60; ++gx) {
                        float x = gx * 0.04f - 0.1f, y = gy * 0.04f - 0.1f;
                        if (std::fabs(x - q.cx) <= q.sx / 2 && std::fabs(y - q.cy) <= q.sy / 2)
                            grid[gy * 60 + gx] = q.tex * 2 + (q.flash_env ? 1 : 0);
                    }
            }
            return grid;
        };
        std::vector<int> in_order(n);
        for (int i = 0; i < n; ++i) in_order[i] = i;
        int runs = 0;
        std::vector<int> grouped = Grouped(qs, &runs);
        EXPECT_EQ(paint(grouped), paint(in_order)) << "round " << round;
        std::vector<int> sorted = grouped;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, in_order);  // every quad exactly once
        // With five textures and up to about 900 quads, runs must still be fewer than quads.
        EXPECT_LT(runs, n);
    }
}

// ---- HUD objects ------------------------------------------------------------------------

class HudRules : public RenderRules {
  protected:
    // Sixty identical HUD objects at priority 0, so Z_Buffer(false) leaves them in index order and
    // each test changes only the objects it checks.
    void SetUp() override {
        RenderRules::SetUp();
        hud_no_sprites = 60;
        for (int j = 0; j < 60; ++j) {
            hud[j].alpha = 1.0f;
            hud[j].light = 1.0f;
            hud[j].priority = 0;
            hud[j].x = 0.1f, hud[j].y = 0.2f, hud[j].width = 0.3f, hud[j].height = 0.1f;
            hud[j].id = 9;
        }
        Z_Buffer(false);  // index order
    }
    sprite_quad q;
};

TEST_F(HudRules, ObjectsDrawnOnTheirOwnAreSkipped) {
    // These five HUD objects are always left to their own drawing code; object 2 is drawn except
    // on level 45.
    for (int h : {1, 6, 40, 41, 47}) EXPECT_FALSE(Prepare_Hud_Sprite(h, q)) << h;
    EXPECT_TRUE(Prepare_Hud_Sprite(2, q));
    Level = 45;
    EXPECT_FALSE(Prepare_Hud_Sprite(2, q));
    hud[7].alpha = 0.0f;
    EXPECT_FALSE(Prepare_Hud_Sprite(7, q));
    mode = 1;  // the editor shows hidden HUD objects
    EXPECT_TRUE(Prepare_Hud_Sprite(7, q));
    EXPECT_FALSE(Prepare_Hud_Sprite(75, q));
}

TEST_F(HudRules, LightFadeAndMessageBoxDimming) {
    hud[8].light = 0.7f;
    ASSERT_TRUE(Prepare_Hud_Sprite(8, q));
    EXPECT_FLOAT_EQ(q.rgba[0], 0.7f);
    quit_active = true;
    Prepare_Hud_Sprite(8, q);
    // The message box takes 0.5 off the 0.7 light, leaving 0.2; HUD object 2 is itself not dimmed.
    EXPECT_NEAR(q.rgba[0], 0.2f, 1e-6);
    Prepare_Hud_Sprite(2, q);  // the box itself is not dimmed
    EXPECT_FLOAT_EQ(q.rgba[0], 1.0f);
    game_mode = 4;  // nor anything in the front end
    Prepare_Hud_Sprite(8, q);
    EXPECT_FLOAT_EQ(q.rgba[0], 0.7f);
    game_mode = 2;  // light is not used outside walk, world and front; the box dims
    Prepare_Hud_Sprite(8, q);
    // In game mode 2 the light is replaced by 1, then the box dims it to 0.5.
    EXPECT_FLOAT_EQ(q.rgba[0], 0.5f);
}

TEST_F(HudRules, FirstFrontEndObjectIsDoubleSizeBelowAndLeftOfItsCorner) {
    game_mode = 4;
    ASSERT_TRUE(Prepare_Hud_Sprite(0, q));
    // In the front end object 0 is drawn at twice its 0.3 by 0.1 size, extending left and down
    // from (0.1, 0.2), so x runs from -0.5 to 0.1 and y from 0 to 0.2.
    EXPECT_NEAR(q.cx - q.sx / 2, 0.1f - 0.6f, 1e-6);
    EXPECT_NEAR(q.cx + q.sx / 2, 0.1f, 1e-6);
    EXPECT_NEAR(q.cy - q.sy / 2, 0.2f - 0.2f, 1e-6);
    EXPECT_NEAR(q.cy + q.sy / 2, 0.2f, 1e-6);
    ASSERT_TRUE(Prepare_Hud_Sprite(3, q));
    // Other objects keep their size with the corner at lower left: 0.1 + 0.3 / 2 = 0.25.
    EXPECT_NEAR(q.cx, 0.25f, 1e-6);
    EXPECT_NEAR(q.sx, 0.3f, 1e-6);
}

TEST_F(HudRules, RainOverlaysTurnWithTheWalkAndTheArrowByItsAngle) {
    texture_fx[9] = 3;
    a_texture[0].frames = 1;
    a_texture[0].column = 1;
    for (int j = 0; j < 60; ++j) hud[j].fx_id = 0;
    rain_angle = 10.0f;
    ASSERT_TRUE(Prepare_Hud_Sprite(39, q));
    // Without a player the rain overlays stay flat; with one they turn by rain_angle, 10, and by 2
    // more degrees while the player moves.
    EXPECT_FALSE(q.rotated);  // no player
    object& p = Add_Sprite(0, 0, 0.1f, 0.1f);
    ply_id = 0;
    Prepare_Hud_Sprite(51, q);
    EXPECT_TRUE(q.rotated);
    EXPECT_FLOAT_EQ(q.angle, 10.0f);
    p.moving = true;
    Prepare_Hud_Sprite(39, q);
    EXPECT_FLOAT_EQ(q.angle, 12.0f);
    hud[56].angle = -45.0f;
    Prepare_Hud_Sprite(56, q);
    EXPECT_TRUE(q.rotated);
    EXPECT_FLOAT_EQ(q.angle, -45.0f);
    // Sheet cells are never mirrored.
    EXPECT_LT(q.u[0], q.u[1]);
}

// ---- Text layout ------------------------------------------------------------------------

class TextLayout : public RenderRules {
  protected:
    void SetUp() override {
        RenderRules::SetUp();
        std::memset(counter, 0, sizeof counter);
        std::memset(text, 0, sizeof text);
        font& f = counter[3];
        // Slot 3 is the font used by most layout tests: pen start (0.1, 0.2), glyph 0.02 by 0.05,
        // texture 7.
        f.x = 0.1f, f.y = 0.2f, f.width = 0.02f, f.height = 0.05f, f.alpha = 1.0f, f.id = 7;
    }
    int Lay(int slot, const char* word) {
        // strncpy leaves the last byte of the zeroed word untouched, so the word stays terminated.
        std::strncpy(counter[slot].word, word, sizeof counter[slot].word - 1);
        // Returns the number of glyphs laid out into g, or -1 when the slot is not drawn at all.
        return Layout_Font(slot, g, 64, rgba);
    }
    glyph_quad g[64];
    float rgba[4];
};

TEST_F(TextLayout, NewLineAndPercentMoveThePen) {
    const float w = 0.02f, h = 0.05f, x = 0.1f, y = 0.2f;
    ASSERT_EQ(Lay(3, "AB^CD"), 5);
    EXPECT_NEAR(g[0].cx, x - w / 2, 1e-6);
    // Glyphs advance by 1.8 times the width plus 0.005, here 0.041, and each is centred half a
    // width left of its pen.
    EXPECT_NEAR(g[1].cx, x + 1.8f * w + 0.005f - w / 2, 1e-6);
    // The '^' cell itself is drawn blank at the line start, then advances.
    EXPECT_NEAR(g[3].cx, x + (-0.35f * w + 0.005f) - w / 2, 1e-6);
    // The line step in play is the glyph height plus 0.03, so 0.08 here.
    EXPECT_NEAR(g[3].cy, y - (h + 0.03f), 1e-6);
    EXPECT_NEAR(g[4].cx - g[3].cx, 1.8f * w + 0.005f, 1e-6);
    EXPECT_NEAR(g[0].hw, w, 1e-6);
    EXPECT_NEAR(g[0].hh, h, 1e-6);
    EXPECT_EQ(g[0].tex, 7);

    ASSERT_EQ(Lay(3, "AB%C"), 4);
    EXPECT_NEAR(g[3].cx, x + 1.8f * w + 0.005f - w / 2, 1e-6);
    // After '%', the next glyph, C, sits one advance right of the start, at y + h - 0.16.
    EXPECT_NEAR(g[3].cy, y + h - 0.16f, 1e-6);
}

TEST_F(TextLayout, SkippedAndTightBytes) {
    const float w = 0.02f;
    // The 0xFF byte is not counted and takes no advance, so B follows A by the usual 0.041.
    ASSERT_EQ(Lay(3, "A\xFF" "B"), 2);  // 0xFF takes no room
    EXPECT_NEAR(g[1].cx - g[0].cx, 1.8f * w + 0.005f, 1e-6);
    ASSERT_EQ(Lay(3, "\xE9" "B"), 2);  // no extra spacing after 0xE9
    // After 0xE9 the 0.005 spacing is dropped, leaving 1.8 × 0.02 = 0.036.
    EXPECT_NEAR(g[1].cx - g[0].cx, 1.8f * w, 1e-6);
}

TEST_F(TextLayout, FrontEndLineSteps) {
    game_mode = 4;
    counter[0] = counter[3];
    counter[11] = counter[3];
    const float h = 0.05f;
    struct {
        int ep, sc, slot;
        float step;
    } cases[] = {
        {1, 26, 0, h + 0.08f}, {1, 52, 11, h + 0.08f}, {1, 26, 3, h + 0.03f}, {0, 9, 0, h + 0.05f},
        {0, 9, 11, h + 0.05f}, {0, 9, 3, h + 0.03f},   {0, 2, 0, h + 0.07f},
    };
    // Front-end line steps depend on episode, scene and slot: 0.08 extra in slots 0 and 11 of
    // episode 1, 0.05 in episode 0 scene 9, 0.07 for slot 0 in scene 2, and the play step of 0.03
    // for slot 3.
    for (const auto& c : cases) {
        episode = c.ep, scene = c.sc;
        ASSERT_EQ(Lay(c.slot, "A^B"), 3);
        EXPECT_NEAR(g[0].cy - g[2].cy, c.step, 1e-6) << c.ep << "/" << c.sc << " slot " << c.slot;
    }
    game_mode = 3;
    ASSERT_EQ(Lay(0, "A^B"), 3);
    EXPECT_NEAR(g[0].cy - g[2].cy, h + 0.03f, 1e-6);
}

TEST_F(TextLayout, WhenSlotsAreDrawn) {
    EXPECT_EQ(Lay(3, "AB"), 2);
    msg_fx = true;  // only the tooltip slot during the message flash
    // During the message flash only slot 5 is drawn; the message box hides slot 5 as well, and
    // game mode 2 draws no text.
    EXPECT_EQ(Lay(3, "AB"), -1);
    counter[5] = counter[3];
    EXPECT_EQ(Lay(5, "AB"), 2);
    msg_fx = false;
    quit_active = true;
    EXPECT_EQ(Lay(5, "AB"), -1);
    quit_active = false;
    game_mode = 2;
    EXPECT_EQ(Lay(3, "AB"), -1);
    game_mode = 3;
    counter[3].alpha = 0.0f;  // laid out, nothing to draw
    // With alpha 0 the slot still counts as drawn but yields no glyphs, returning 0 instead of -1.
    EXPECT_EQ(Lay(3, "AB"), 0);
    EXPECT_EQ(Layout_Font(25, g, 64, rgba), -1);
}

TEST_F(TextLayout, ShopLevelGlyphSheetAndSceneKind) {
    counter[5] = counter[3];
    Level = 45;
    ASSERT_EQ(Lay(5, "A"), 1);
    // On level 45 slot 5 takes glyph texture 2 and slot 3 texture 0, changing the glyphs but not
    // the slot's stored id.
    EXPECT_EQ(g[0].tex, 2);
    ASSERT_EQ(Lay(3, "A"), 1);
    EXPECT_EQ(g[0].tex, 0);
    EXPECT_EQ(counter[3].id, 7);  // only the copy changes
    Level = 0;
    g_type = scene_kind::STS;
    ASSERT_EQ(Lay(3, "A"), 1);
    // A scene of kind STS lowers the text by one glyph height: 0.2 + 0.05.
    EXPECT_NEAR(g[0].cy, 0.2f + 0.05f, 1e-6);
}

TEST_F(TextLayout, EditModeDrawsTheEditorLinesInTheSquareView) {
    mode = 1;
    text[3] = counter[3];
    std::strcpy(text[3].word, "AB");
    counter[3].word[0] = 0;
    fade = 0.3f;
    // In the editor the slot lays out text[3]'s word, not the empty counter word, in the square
    // view and at full colour despite fade 0.3.
    ASSERT_EQ(Layout_Font(3, g, 64, rgba), 2);
    EXPECT_TRUE(g[0].square_view);
    EXPECT_FLOAT_EQ(rgba[0], 1.0f);
}

TEST_F(TextLayout, ASceneLineBeingTypedShowsOnlyItsRevealedLetters) {
    counter[4] = counter[3];
    scroll_txt_active = true;
    scroll_length = 5;
    for (int revealed : {0, 1, 3, 5}) {
        scroll_index = revealed;
        // While a scene line is typed out, slot 4 lays out only the first scroll_index letters,
        // from none to all five.
        EXPECT_EQ(Lay(4, "HELLO"), revealed);
    }
    // Once typed out, and in every other slot, the whole word is drawn.
    scroll_index = 2;
    EXPECT_EQ(Lay(3, "HELLO"), 5);
    scroll_txt_active = false;
    EXPECT_EQ(Lay(4, "HELLO"), 5);
}

TEST_F(TextLayout, UnterminatedSlotIsNotReadPastItsEnd) {
    std::memset(counter[3].word, 'A', sizeof counter[3].word);
    static glyph_quad many[1100];
    // The word is filled with 'A' and has no terminator; layout stops at 1024 glyphs although the
    // output has room for 1100.
    EXPECT_EQ(Layout_Font(3, many, 1100, rgba), 1024);
}

// ---- Radar ---------------------------------------------------------------------------

class RadarRules : public RenderRules {
  protected:
    void SetUp() override {
        RenderRules::SetUp();
        // HUD object 3 is the radar frame, 0.3 square with its lower-left corner at (-0.9, -0.7);
        // the map is 150 cells each way.
        hud[3].x = -0.9f, hud[3].y = -0.7f, hud[3].width = 0.3f, hud[3].height = 0.3f;
        MAP_WIDTH = MAP_HEIGHT = 150;
    }
    // Adds a live, idle, on-screen unit with a 0.1 box and registers it in player_list; side 0 is
    // the player's side, 1 the enemy's.
    int Unit(float x, float y, int side, int score = 10) {
        object& o = Add_Sprite(x, y, 0.1f, 0.1f);
        o.type = object_kind::UNT;
        o.w = x, o.z = y, o.box_width = 0.1f, o.box_height = 0.1f;
        o.linked_sprite = side;
        o.score = score;
        o.status = unit_status::STATUS_IDLE;
        o.on_screen = true;
        player_list[player_counter++] = no_sprites - 1;
        return no_sprites - 1;
    }
    radar_dot d[64];
    radar_icon ic[32];
};

TEST_F(RadarRules, DotsBySideAndHealth) {
    Unit(0.0f, 0.0f, 0);      // friend at the map's centre
    Unit(-7.55f, -7.55f, 1);  // enemy at the lower-left corner
    Unit(1.0f, 1.0f, 1, 0);   // dead
    ASSERT_EQ(Radar_Dots(d, 64), 3);
    // The frame centre -0.9 + 0.15 plus the box centre's 0.05 scaled by 0.3 / 15; the lower-left
    // unit's box centre -7.5 lands on the frame's edge, -0.9.
    EXPECT_NEAR(d[0].x, -0.9f + 0.15f + 0.3f * 0.05f / 15, 1e-5);
    EXPECT_NEAR(d[0].y, -0.7f + 0.15f + 0.3f * 0.05f / 15, 1e-5);
    // Friends are green at 0.4, enemies red at 0.6, and a unit with score 0 dark at 0.1 red and
    // 0.2 green.
    EXPECT_FLOAT_EQ(d[0].rgb[1], 0.4f);
    EXPECT_NEAR(d[1].x, -0.9f, 1e-5);
    EXPECT_FLOAT_EQ(d[1].rgb[0], 0.6f);
    EXPECT_FLOAT_EQ(d[2].rgb[0], 0.1f);
    EXPECT_FLOAT_EQ(d[2].rgb[1], 0.2f);
}

TEST_F(RadarRules, WhatTheRadarLeavesOut) {
    int kept = Unit(0, 0, 1);
    sprite[Unit(0, 0, 1)].type = object_kind::LAD;
    sprite[Unit(0, 0, 1)].type = object_kind::OBJ;
    sprite[Unit(0, 0, 1)].sector_action = 20;
    sprite[Unit(0, 0, 1)].sector = unit_type::SEAGULL;
    sprite[Unit(0, 0, 1)].sector = unit_type::UNIT_SHARK;
    sprite[Unit(0, 0, 1)].turn_off = true;
    sprite[Unit(0, 0, 1)].on_screen = false;
    ply_id = Unit(0, 0, 0);
    int dummy = Unit(0, 0, 1);
    sprite[dummy].sector = unit_type::UNIT_DUMMY;
    int bag = Unit(0, 0, 1);
    sprite[bag].type = object_kind::BAG;
    int target = Unit(0, 0, 1);  // a training target standing as an obstacle
    sprite[target].type = object_kind::BAG;
    sprite[target].sector = unit_type::UNIT_ARMOUR_HEAD;
    player_list[player_counter++] = -1;
    player_list[player_counter++] = 749;  // past no_sprites
    // Ladders, objects, sector_action 20, seagulls, sharks, turned-off and off-screen units, the
    // player, dummies and the index -1 and 749 entries are all skipped.
    EXPECT_EQ(Radar_Dots(d, 64), 2);  // the unit and the bag
    show_dummies = true;
    EXPECT_EQ(Radar_Dots(d, 64), 3);
    Level = 9;  // obstacles are not shown here
    EXPECT_EQ(Radar_Dots(d, 64), 2);
    in_dungeon = true;  // indoors the off-screen unit shows too
    EXPECT_EQ(Radar_Dots(d, 64), 3);
    dm_game = 1;
    fe_radar_selected = 0;
    // In a network game with fe_radar_selected 0 no dots are drawn at all.
    EXPECT_EQ(Radar_Dots(d, 64), 0);
    (void)kept;
}

TEST_F(RadarRules, SmallMapsNeverDivideByZero) {
    Unit(0, 0, 1);
    MAP_WIDTH = 5;
    // A 5 or 0 cell map yields no dots rather than scaling by a zero map size.
    EXPECT_EQ(Radar_Dots(d, 64), 0);
    MAP_WIDTH = 0;
    EXPECT_EQ(Radar_Dots(d, 64), 0);
}

TEST_F(RadarRules, PlayerIconAndMapPoints) {
    ply_id = Unit(-0.05f, -0.05f, 0);  // box centre at the map's centre
    ASSERT_EQ(Radar_Icons(ic, 32), 1);
    // The player's box centre is the map centre, so the icon sits at the frame centre (-0.75,
    // -0.55) plus 0.0175 on each axis, using the cell at 4/16 of the icon sheet.
    EXPECT_NEAR(ic[0].cx, -0.75f + 0.0175f, 1e-5);
    EXPECT_NEAR(ic[0].cy, -0.55f + 0.0175f, 1e-5);
    EXPECT_FLOAT_EQ(ic[0].u0, 4.0f / 16);
    EXPECT_FLOAT_EQ(ic[0].v0, 0.5f);
    ply_id = -1;

    no_points = 3;
    points[0].c1 = point_type::MAP_HQ_PNT, points[0].c3 = 1;
    points[1].c1 = point_type::GLOBAL_MAP_PNT, points[1].c3 = 2, points[1].active = true;
    points[2].c1 = point_type::MAP_M1_PNT;
    map_pnt_list[0] = 0, map_pnt_list[1] = 1, map_pnt_list[2] = 2;
    map_pnt_counter = 3;
    current_main = 4;
    main_mission[4] = 2;
    arrow_flash = false;
    // The headquarters point with colour 1 shows at 2/16; the active global point shows only while
    // arrow_flash is on.
    ASSERT_EQ(Radar_Icons(ic, 32), 1);  // the headquarters; the global point blinks off
    EXPECT_FLOAT_EQ(ic[0].u0, 2.0f / 16);
    arrow_flash = true;
    ASSERT_EQ(Radar_Icons(ic, 32), 2);
    EXPECT_FLOAT_EQ(ic[1].u0, 4.0f / 16);
    main_mission[4] = 1;  // mission done: the headquarters blinks too
    arrow_flash = false;
    // Once main_mission for current_main reads 1, the headquarters point also blinks, unless its
    // colour is 3.
    EXPECT_EQ(Radar_Icons(ic, 32), 0);
    points[0].c3 = 3;  // unless it is green
    EXPECT_EQ(Radar_Icons(ic, 32), 1);
    map_pnt_list[0] = 400;  // a bad index is skipped
    // The list entry 400 points past no_points, so no icon is drawn for it.
    EXPECT_EQ(Radar_Icons(ic, 32), 0);
}

}  // namespace
