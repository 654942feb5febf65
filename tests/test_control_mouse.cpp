// The mouse step: hover boxes with strict edges, hit zones on units, what
// blocks hovering, the cursor rules, the straight-ahead walk test, dropping
// the carried item and the camera's look-ahead.
#include <gtest/gtest.h>

#include <utility>

#include "tests/control_fixture.h"

namespace {

using namespace hover_kind;
using namespace hit_zone;
using control_fixture::Control_Test;

// A box of 0.05 x 0.05 at (1, 2), its quad 0.2 x 0.4 at (0.9, 1.9).
object Box_At_One_Two() {
    object o{};
    o.w = 1.0f, o.z = 2.0f, o.box_width = 0.05f, o.box_height = 0.05f;
    o.x = 0.9f, o.y = 1.9f, o.width = 0.2f, o.height = 0.4f;
    return o;
}

// The expected boxes are given as left, right, bottom, top around the box at (1, 2) with m = 0.05.
// The sides are the box widened by m: 1 − 0.05 = 0.95 and 1 + 0.05 + 0.05 = 1.1. The top is the
// base plus some box heights plus m. For example, a gunner's bag is 2 + 4 × 0.05 + 0.05 = 2.25, a
// seagull's is 2 + 0.05 + 0.05 = 2.1 and a boss's is 2 + 1.5 × 0.05 + 0.05 = 2.125.
TEST(HoverBoxes, EdgesByKind) {
    const float m = 0.05f;
    struct {
        const char* what;
        int type, kind, sector;
        hover_box expect;
    } cases[] = {
        {"door", object_kind::DOR, door_type::SINGLE, 0, {0.95f, 1.1f, 1.95f, 2.1f}},
        {"barrel", object_kind::DOR, door_type::BARREL, 0, {0.95f, 1.1f, 1.95f, 2.2f}},
        {"single door: the margin is its width", object_kind::DOR, door_type::TYPE_SINGLE_DOOR, 0,
         {0.95f, 1.1f, 1.95f, 2.3f}},
        {"double door by its quad", object_kind::DOR, door_type::DOUBLE, 0, {0.95f, 1.05f, 1.95f, 2.25f}},
        {"bag: four heights", object_kind::BAG, 0, unit_type::GUNNER, {0.95f, 1.1f, 1.95f, 2.25f}},
        {"seagull bag: one height", object_kind::BAG, 0, unit_type::SEAGULL, {0.95f, 1.1f, 1.95f, 2.1f}},
        {"boss bag: one and a half", object_kind::BAG, 0, unit_type::UNIT_BOSS, {0.95f, 1.1f, 1.95f, 2.125f}},
    };
    for (auto& c : cases) {
        object o = Box_At_One_Two();
        o.type = c.type;
        o.sector_action = c.kind;
        o.sector = c.sector;
        hover_box b = Shootable_Box(o, m);
        EXPECT_NEAR(b.left, c.expect.left, 1e-5f) << c.what;
        EXPECT_NEAR(b.right, c.expect.right, 1e-5f) << c.what;
        EXPECT_NEAR(b.bottom, c.expect.bottom, 1e-5f) << c.what;
        EXPECT_NEAR(b.top, c.expect.top, 1e-5f) << c.what;
    }
    object o = Box_At_One_Two();
    hover_box p = Pickup_Box(o, m);  // quarter of the quad off each side, then the margin
    // The quad spans 0.9..1.1 across and 1.9..2.3 up. A quarter off each side gives 0.95..1.05 and
    // 2.0..2.2, and the margin then widens these to 0.9..1.1 and 1.95..2.25.
    EXPECT_NEAR(p.left, 0.9f, 1e-5f);
    EXPECT_NEAR(p.right, 1.1f, 1e-5f);
    EXPECT_NEAR(p.bottom, 1.95f, 1e-5f);
    EXPECT_NEAR(p.top, 2.25f, 1e-5f);
    // No margin is passed here: the ladder starts at the quad's left edge, 0.9, and its top is the
    // box's top, 2 + 0.05 = 2.05.
    hover_box l = Ladder_Box(o);
    EXPECT_NEAR(l.left, 0.9f, 1e-5f);
    EXPECT_NEAR(l.top, 2.05f, 1e-5f);
    o.sector_action = obj_kind::OBJ_LIGHT1;
    EXPECT_NEAR(Usable_Box(o, m, false).bottom, 2.15f, 1e-5f) << "a lamp indoors hangs on the wall";
    EXPECT_NEAR(Usable_Box(o, m, false).top, 2.35f, 1e-5f);
    EXPECT_NEAR(Usable_Box(o, m, true).bottom, 1.95f, 1e-5f) << "outdoors it stands on the ground";
    o.sector = unit_type::UNIT_MACHINE;
    // 0.93 is 0.02 further out than the 0.95 that plain m gives.
    EXPECT_NEAR(Unit_Box(o, m).left, 0.93f, 1e-5f) << "the big gunners are easier to point at";
    o.sector = unit_type::DOG;
    EXPECT_NEAR(Unit_Box(o, m).top, 2.1f, 1e-5f) << "a dog is one box height tall";
}

// Holds is strict on all four sides, so a point exactly on any edge is outside.
TEST(HoverBoxes, EdgesThemselvesHoverNothing) {
    hover_box b{0.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_TRUE(b.Holds(0.5f, 0.5f));
    EXPECT_FALSE(b.Holds(0.0f, 0.5f));
    EXPECT_FALSE(b.Holds(1.0f, 0.5f));
    EXPECT_FALSE(b.Holds(0.5f, 0.0f));
    EXPECT_FALSE(b.Holds(0.5f, 1.0f));
}

// Each test starts with one idle gunner whose linked_sprite is 1. The friend test swaps that value
// for player_type to make the unit count as a friend.
class MouseHover : public Control_Test {
  protected:
    int enemy = -1;
    void SetUp() override {
        Control_Test::SetUp();
        game_mode = game_mode_code::walk;
        enemy = Add_Sprite(object_kind::UNT, 0.5f, 0.5f);  // box 0.475..0.525
        sprite[enemy].linked_sprite = 1;
        sprite[enemy].sector = unit_type::GUNNER;
        sprite[enemy].status = unit_status::STATUS_IDLE;
    }
};

// The unit's base is 0.475 and its box height is 0.05. So the feet reach 0.525, the body reaches
// 0.625, and the hover box tops out at 0.475 + 4 × 0.05 + 0.05 = 0.725, which puts 0.7 still
// inside.
TEST_F(MouseHover, ZonesOfAUnitFromFeetToHead) {
    struct {
        float x, y;
        int hover, zone;
    } cases[] = {
        {0.5f, 0.49f, HOVER_UNIT, TARGET_FOOT},   // the lowest box height
        {0.5f, 0.56f, HOVER_UNIT, TARGET_BODY},   // up to three
        {0.5f, 0.64f, HOVER_UNIT, TARGET_HEAD},   // above, within the narrowed box
        {0.435f, 0.64f, HOVER_NONE, -1},          // above, beside the head
        {0.5f, 0.7f, HOVER_UNIT, TARGET_HEAD},    // just under the top: the margin
    };
    const object& u = sprite[enemy];
    for (auto& c : cases) {
        Point_At(c.x, c.y);
        // Resetting targeted to -1 on each pass keeps a zone left over from the previous case from
        // passing the check.
        targeted = -1;
        Mouse_Code(16);
        EXPECT_EQ(on_selected_man, c.hover) << c.x << "," << c.y;
        if (c.hover == HOVER_UNIT) {
            EXPECT_EQ(stored_target, enemy);
            EXPECT_EQ(targeted, c.zone) << c.x << "," << c.y;
        } else {
            EXPECT_EQ(stored_target, -1);
        }
    }
    // The box's own edges hover nothing.
    for (auto xy : {std::make_pair(u.w - 0.05f, 0.5f), std::make_pair(0.5f, u.z + 4 * u.box_height + 0.05f)}) {
        Point_At(xy.first, xy.second);
        Mouse_Code(16);
        EXPECT_EQ(on_selected_man, HOVER_NONE) << xy.first << "," << xy.second;
    }
    // The foot point that gave TARGET_FOOT above now gives TARGET_BODY.
    has_shotgun_equipped = true;  // a shotgun cannot pick its spot
    Point_At(0.5f, 0.49f);
    Mouse_Code(16);
    EXPECT_EQ(targeted, TARGET_BODY);
    has_shotgun_equipped = false;
}

// Each blocker is set on its own and cleared again before the next, so each message names the only
// reason the hover failed.
TEST_F(MouseHover, FriendsAndTheBusyHandHoverNothing) {
    Point_At(0.5f, 0.56f);
    sprite[enemy].linked_sprite = player_type;
    Mouse_Code(16);
    EXPECT_EQ(on_selected_man, HOVER_NONE) << "a friend is no target";
    sprite[enemy].linked_sprite = 1;
    reloading = true;
    Mouse_Code(16);
    EXPECT_EQ(on_selected_man, HOVER_NONE) << "nothing is aimed at while reloading";
    reloading = false;
    next_weapon = 3;
    Mouse_Code(16);
    EXPECT_EQ(on_selected_man, HOVER_NONE) << "nor during a weapon switch";
    next_weapon = -1;
    sprite[enemy].status = unit_status::STATUS_CORPSE;
    Mouse_Code(16);
    EXPECT_EQ(on_selected_man, HOVER_NONE) << "nor a corpse";
}

TEST_F(MouseHover, AHoveredUnitShadowsLaterObjectsButNotLaterUnits) {
    // The door shares the unit's spot but is added after it.
    int door = Add_Sprite(object_kind::DOR, 0.5f, 0.5f);
    Point_At(0.5f, 0.49f);
    Mouse_Code(16);
    EXPECT_EQ(stored_target, enemy) << "the door after the unit is not hovered";
    int other = Add_Sprite(object_kind::UNT, 0.5f, 0.5f);
    sprite[other].linked_sprite = 1;
    Mouse_Code(16);
    EXPECT_EQ(stored_target, other) << "a later unit replaces the first";
    // With the unit out of the way the door is a shootable object.
    sprite[enemy].turn_off = sprite[other].turn_off = true;
    Mouse_Code(16);
    EXPECT_EQ(on_selected_man, HOVER_OBJECT);
    EXPECT_EQ(stored_target, door);
    EXPECT_EQ(targeted, TARGET_BODY);
}

// The pickup is built by hand in the effect table. It is then entered in var5 under its combined
// index, and new_no_sprites is advanced, so that Mouse_Code finds it. Its quad is 1.0..1.1, so the
// pointer at 1.05 sits at the quad's centre.
TEST_F(MouseHover, ClickedPickupIsMarkedAndTheClickLeftForTheShot) {
    sprite[enemy].turn_off = true;
    no_fx = 1;
    object& e = Fx[0];
    e.type = fx_type::FX_ITEM;
    e.item_type = item_kind::ITEM_RIFLE_AMMO;
    e.value = 8;
    e.x = 1.0f, e.y = 1.0f, e.width = e.height = 0.1f;
    var5[new_no_sprites++] = Combined_From_Fx(0);
    Point_At(1.05f, 1.05f);
    mouseleft = true;
    Mouse_Code(16);
    EXPECT_TRUE(on_pickup);
    EXPECT_EQ(ply_pickup_target, 0);
    EXPECT_EQ(pkp_msg_target, 0);
    EXPECT_EQ(flash_on, Combined_From_Fx(0));
    EXPECT_TRUE(e.flash_target);
    // INV_RIFLE_ADD takes the pickup's value of 8.
    EXPECT_EQ(INV_RIFLE_ADD, 8) << "ammunition lying in view is counted";
    EXPECT_TRUE(mouseleft) << "the click is not consumed";
    // Off the pickup the counters are made again, the mark stays.
    mouseleft = false;
    // After moving away, pkp_msg_target drops back to -1, but ply_pickup_target keeps the marked
    // pickup.
    Point_At(2.0f, 2.0f);
    Mouse_Code(16);
    EXPECT_FALSE(on_pickup);
    EXPECT_EQ(INV_RIFLE_ADD, 8);
    EXPECT_EQ(ply_pickup_target, 0);
    EXPECT_EQ(pkp_msg_target, -1);
}

// The boss is a BAG placed to the left so that it does not overlap the switched-off gunner.
TEST_F(MouseHover, BossBarShowsWhileHoveredAndLeavesTenMsAfter) {
    sprite[enemy].turn_off = true;
    int boss = Add_Sprite(object_kind::BAG, -0.5f, 0.5f);
    sprite[boss].sector = unit_type::UNIT_BOSS;
    Point_At(-0.5f, 0.5f);
    Mouse_Code(16);
    EXPECT_EQ(hud_target_health, boss);
    EXPECT_EQ(on_selected_man, HOVER_UNIT) << "an armoured bag is aimed at like a unit";
    EXPECT_EQ(targeted, TARGET_BODY) << "a boss is hit in the body";
    Point_At(2.0f, 2.0f);
    Mouse_Code(16);
    // On the first pass after the pointer leaves, the bar is still fully shown. Only after the
    // fake clock moves 10 ms do both the frame and the fill go to alpha 0.
    EXPECT_EQ(hud[hud_index::HUD_TARGET_FRAME].alpha, 1.0f);  // its bar still shown this pass
    Clock_Fake_Advance(10);
    Mouse_Code(16);
    EXPECT_EQ(hud[hud_index::HUD_TARGET_FRAME].alpha, 0.0f);
    EXPECT_EQ(hud[hud_index::HUD_TARGET_FILL].alpha, 0.0f);
}

// The panel covers 0.4..0.8 on both axes, which holds the pointer at (0.5, 0.56). Only a fully
// shown panel clears hud_corner.
TEST_F(MouseHover, AHudPanelTakesThePointerOffThePlayField) {
    object& panel = hud[hud_index::HUD_PANEL_INVENTORY];
    panel.w = 0.4f, panel.z = 0.4f, panel.box_width = panel.box_height = 0.4f;
    Point_At(0.5f, 0.56f);
    panel.alpha = 0.5f;  // half shown: not in the way
    Mouse_Code(16);
    EXPECT_TRUE(hud_corner);
    panel.alpha = 1.0f;
    Mouse_Code(16);
    EXPECT_FALSE(hud_corner);
}

// The base inputs describe a player over the open field with nothing hovered, which gives
// CURSOR_AIM. Each case changes only what its tweak sets. Where two rules apply, the later one
// decides: HOVER_USABLE beats the pickup, a HUD button beats the object, and a dead player beats
// the reload.
TEST(CursorRows, LastRuleThatAppliesWins) {
    using namespace cursor_row;
    auto base = [] {
        cursor_inputs in{};
        in.unit_selected = 0;
        in.hud_corner = in.has_player = true;
        in.hover = HOVER_NONE;
        in.stored_target = -1;
        in.target_score = 10;
        in.zone = TARGET_BODY;
        return in;
    };
    struct {
        const char* what;
        void (*tweak)(cursor_inputs&);
        int row;
    } cases[] = {
        {"no player yet", [](cursor_inputs& in) { in.unit_selected = -1; }, CURSOR_POINTER},
        {"over the field", [](cursor_inputs&) {}, CURSOR_AIM},
        {"firing", [](cursor_inputs& in) { in.player_firing = true; }, CURSOR_FIRE},
        {"over a panel", [](cursor_inputs& in) { in.hud_corner = false; }, CURSOR_POINTER},
        {"pickup", [](cursor_inputs& in) { in.on_pickup = true; }, CURSOR_PICKUP},
        {"usable", [](cursor_inputs& in) { in.on_pickup = true, in.hover = HOVER_USABLE; }, CURSOR_USE},
        {"object", [](cursor_inputs& in) { in.hover = HOVER_OBJECT; }, CURSOR_TARGET},
        {"ladder", [](cursor_inputs& in) { in.hover = HOVER_LADDER; }, CURSOR_FIRE},
        {"feet", [](cursor_inputs& in) { in.hover = HOVER_UNIT, in.stored_target = 4, in.zone = TARGET_FOOT; },
         CURSOR_TARGET_ZONE},
        {"body", [](cursor_inputs& in) { in.hover = HOVER_UNIT, in.stored_target = 4; }, CURSOR_TARGET},
        {"a dead unit's feet",
         [](cursor_inputs& in) { in.hover = HOVER_UNIT, in.stored_target = 4, in.zone = TARGET_FOOT, in.target_score = 0; },
         CURSOR_TARGET},
        {"a barrel's feet",
         [](cursor_inputs& in) {
             // A barrel or a target with a score of 0 is shown the plain target cursor even when
             // the feet are pointed at.
             in.hover = HOVER_UNIT, in.stored_target = 4, in.zone = TARGET_FOOT, in.target_is_barrel = true;
         },
         CURSOR_TARGET},
        {"hud button", [](cursor_inputs& in) { in.hover = HOVER_OBJECT, in.on_hud_buttons = true; }, CURSOR_POINTER},
        {"reloading over a unit", [](cursor_inputs& in) { in.hover = HOVER_UNIT, in.stored_target = 4, in.reloading = true; },
         CURSOR_RELOAD},
        {"dead while reloading", [](cursor_inputs& in) { in.reloading = true, in.player_dead = true; }, CURSOR_POINTER},
        {"carrying an item over nothing", [](cursor_inputs& in) { in.carried = true; }, -1},
    };
    for (auto& c : cases) {
        cursor_inputs in = base();
        c.tweak(in);
        // radar is reset for each case. Only the returned row is checked.
        bool radar = false;
        EXPECT_EQ(Cursor_Row(in, radar), c.row) << c.what;
    }
}

// ---- The straight-ahead walk test --------------------------------------------------

using WalkAhead = Control_Test;

// Cells are 0.1 wide, so the player's cell ends at 0.1. A box placed at 0.08 stops 0.02 short of
// that edge, and one placed at 0.07 stops 0.03 short, which is past the 0.025 the samples reach.
TEST_F(WalkAhead, SeesOnlyTheCellsJustAheadAndCountsWaterAsFree) {
    // The player 0.02 short of his cell's right edge; the samples reach 0.025.
    test_support::Place_Box(sprite[0], 0.08f, 0.05f);
    const int own = World_Cell_At(0.08f, 0.05f);
    // Sit_On_Grid marks the player's own cell. The check at the own cell shows that Get_Next_Tile
    // leaves that mark in place after its test.
    Sit_On_Grid(0);
    const int right = own + 1;
    map_col[right] = cell_code::CELL_WALL;
    EXPECT_FALSE(Get_Next_Tile(0, 1.0f, 0.05f)) << "the wall 0.02 ahead";
    EXPECT_TRUE(Get_Next_Tile(0, -1.0f, 0.05f)) << "the other way is open";
    EXPECT_EQ(map_col[own], cell_code::CELL_OCCUPIED) << "its own cell is given back";
    map_col[right] = cell_code::CELL_WATER;
    EXPECT_TRUE(Get_Next_Tile(0, 1.0f, 0.05f));
    map_col[right] = cell_code::CELL_WALL;
    test_support::Place_Box(sprite[0], 0.07f, 0.05f);
    EXPECT_TRUE(Get_Next_Tile(0, 1.0f, 0.05f)) << "a wall 0.03 ahead is beyond the test";
}

// ---- Dropping the carried item ------------------------------------------------------

class DropItem : public Control_Test {
  protected:
    // Each drop test starts with a formerly worn helmet on the mouse, carrying three values,
    // helmet slot 5 in use, and a click waiting.
    void SetUp() override {
        Control_Test::SetUp();
        game_mode = game_mode_code::walk;
        hud_corner = true;
        Point_At(1.0f, 1.0f);
        mouse_grabbed = true;
        mouse_inv = item_kind::ITEM_HELMET_WAS_EQUIPPED;
        mouse_inv_value = 3;
        mouse_inv_value1 = 7;
        mouse_inv_value2 = 9;
        current_helmet = 5;
        mouseleft = true;
    }
};

TEST_F(DropItem, GoesDownBesideThePlayerWithItsValues) {
    Mouse_Code(16);
    ASSERT_EQ(no_fx, 1);
    const object& e = Fx[0];
    EXPECT_EQ(e.type, fx_type::FX_ITEM);
    // The drop turns ITEM_HELMET_WAS_EQUIPPED into a plain ITEM_HELMET and copies value, value1
    // and value2 unchanged.
    EXPECT_EQ(e.item_type, item_kind::ITEM_HELMET) << "it lies as a loose helmet";
    EXPECT_EQ(e.value, 3);
    EXPECT_EQ(e.value1, 7);
    EXPECT_EQ(e.value2, 9);
    // The player stands at (0.05, 0.05), so the helmet lands within 0.4 of him.
    EXPECT_LT(Node_Distance(e.w, e.z, 0.05f, 0.05f), 0.4f);
    EXPECT_FALSE(mouse_grabbed);
    EXPECT_EQ(current_helmet, -1) << "the helmet is no longer worn";
    EXPECT_FALSE(mouseleft) << "the click is used up";
}

// There are three ways a drop fails. At a sell point the drop is refused but the click is used up.
// With a full effect table the item stays on the mouse. A mission crate is never dropped, and the
// click is left for other code.
TEST_F(DropItem, RefusedOrFailedDropsKeepTheItemOnTheMouse) {
    near_sell = true;  // at a sell point only gold goes down
    Mouse_Code(16);
    EXPECT_EQ(no_fx, 0);
    EXPECT_TRUE(mouse_grabbed);
    EXPECT_EQ(current_helmet, 5);
    EXPECT_FALSE(mouseleft) << "a refused drop still uses the click";

    near_sell = false;
    // With no_fx at MAX_FX no effect slot is free, so the item cannot be laid down.
    no_fx = MAX_FX;  // the effect table is full
    mouseleft = true;
    Mouse_Code(16);
    EXPECT_TRUE(mouse_grabbed);
    EXPECT_EQ(mouse_inv, item_kind::ITEM_HELMET_WAS_EQUIPPED);
    no_fx = 0;

    mouse_inv = item_kind::ITEM_VALUABLE;  // the mission crate is never dropped here
    mouse_inv_value = valuable_kind::VALUABLE_AMMO_CRATE;
    mouseleft = true;
    Mouse_Code(16);
    EXPECT_EQ(no_fx, 0);
    EXPECT_TRUE(mouseleft) << "the click is left alone";
}

// A drop also clears fire_target, and the item still leaves the mouse.
TEST_F(DropItem, DroppingWhileReloadingCancelsTheReload) {
    reloading = true;
    sprite[0].fire_target = 4;
    Mouse_Code(16);
    EXPECT_FALSE(reloading);
    EXPECT_EQ(sprite[0].fire_target, -1);
    EXPECT_FALSE(mouse_grabbed);
}

// ---- Camera look-ahead -------------------------------------------------------------

TEST_F(WalkAhead, CameraLeansTowardThePointerWithinItsLimits) {
    game_mode = game_mode_code::walk;
    mouse_stop = false;
    zoom_factor = 1.0f;
    sc_ratio = 0.75f;
    // The pointer in view units, wherever the camera stands.
    real_mouseX = 0.8f, real_mouseY = 0.0f;
    Point_At(50.0f, 50.0f);
    Mouse_Code(16);
    EXPECT_NEAR(camX_OFFSET, -0.4f, 1e-4f) << "half the way to the pointer";
    EXPECT_NEAR(camY_OFFSET, 0.0f, 1e-6f);
    real_mouseX = -0.6f, real_mouseY = -0.5f;
    Mouse_Code(16);
    EXPECT_NEAR(camX_OFFSET, 0.3f, 1e-4f);
    EXPECT_NEAR(camY_OFFSET, 0.25f, 1e-4f);
    // A wide view still leans no further than the limits.
    zoom_factor = 3.0f;
    real_mouseX = 2.9f, real_mouseY = -2.2f;
    Mouse_Code(16);
    EXPECT_FLOAT_EQ(camX_OFFSET, -0.7f);
    EXPECT_FLOAT_EQ(camY_OFFSET, 0.6f);
}

}  // namespace
