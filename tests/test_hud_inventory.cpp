// The HUD pass under the mouse: inventory drag and drop, use and equip, the
// sell price, exit labels, the confirmation box and its sliders, food on
// the portrait, the quit and stats buttons, the options box writing the
// settings.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "camp/camp.h"
#include "game/game.h"
#include "hud/hud_local.h"
#include "net/net.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/test_scene_files.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace item_kind;
using namespace hud_index;

// Each test starts from a reset game state with objects allocated, walk mode in play mode, the
// camera at the origin and nothing equipped. A single Hud_Overlays call then sees only the
// inventory and mouse state that the test itself sets up.
class HudPass : public ::testing::Test {
  protected:
    // The fake clock starts at 5000, so timer expectations such as TimerNow() + 1500 are checked
    // against a fixed, nonzero time (6500 here).
    test_support::Fake_Clock fake_clock{5000};
    void SetUp() override {
        test_support::Reset_Game_State();
        // If allocation fails, gtest skips the test body but still runs TearDown, which frees what
        // was allocated.
        ASSERT_TRUE(Allocate_Objects());
        // Setting the HUD count to MAX_HUD keeps every HUD index the tests touch, such as the
        // portrait, the box buttons, the sliders and the quit and stats buttons, inside the count
        // the pass reads.
        hud_no_sprites = MAX_HUD;
        game_mode = game_mode_code::walk;
        mode = editor_mode::PLAY_MODE;
        camX = camY = 0;
        // Lays the slots out four to a row. Slot s goes to column s % 4 and row s / 4; x grows by
        // 0.1 per column from 0.8 and y falls by 0.1 per row from 0.5. For example, slot 9 is
        // column 1, row 2, so x = 0.9 and y = 0.3. Cells are 0.09 wide, which leaves a 0.01 gap,
        // so a cell's centre never lies in a neighbour.
        for (int s = 0; s < INV_SLOTS; ++s) {
            object& o = hud[HUD_INV_0 + s];
            o.x = 0.8f + (s % 4) * 0.1f;
            o.y = 0.5f - (s / 4) * 0.1f;
            o.width = o.height = 0.09f;
        }
        // Equipment fields hold slot numbers. -1 means nothing is equipped, and the lift table
        // expects that value after every lift.
        current_weapon = current_helmet = current_boot = current_medal = current_gold = -1;
        next_weapon = -1;
        reloading = false;
        mouse_grabbed = false;
    }
    void TearDown() override {
        Free_Objects();
        test_support::Reset_Game_State();
    }
    // Aims at the slot's centre in HUD coordinates: half a width and half a height from its
    // corner.
    static void Point_At_Slot(int s) {
        const object& o = hud[HUD_INV_0 + s];
        hud_mouseX = o.x + o.width / 2;
        hud_mouseY = o.y + o.height / 2;
    }
    // Writes the four parallel inventory arrays for one slot together. An id of 0 with a value of
    // 0 is how the tests empty a slot.
    static void Put(int s, int id, int v, int v1 = 0, int v2 = 0) {
        player_inv[s] = id, player_inv_value[s] = v, player_inv_value1[s] = v1, player_inv_value2[s] = v2;
    }
    // Sets the state a put-down starts from: the grab flag and all four carried values at once.
    // The extra values default to 0.
    static void Carry(int id, int v, int v1 = 0, int v2 = 0) {
        mouse_grabbed = true;
        mouse_inv = id, mouse_inv_value = v, mouse_inv_value1 = v1, mouse_inv_value2 = v2;
    }
    // Runs one pass with the left button down. Afterwards the tests read mouseleft: cleared means
    // the pass used the click, still set means it was left for later mouse code.
    static void Left_Click_On(int s) {
        Point_At_Slot(s);
        mouseleft = true;
        Hud_Overlays();
    }
    // In these tests a right click is what lifts an item out of a slot onto the mouse.
    static void Right_Click_On(int s) {
        Point_At_Slot(s);
        mouseright = true;
        Hud_Overlays();
    }
};

// Each row places one item, plus its partner cell for a rifle, optionally equips it and
// right-clicks it. The mouse must then hold all four values, the slot or slots must be empty and
// nothing may stay equipped. An equipped item comes up under its WAS_EQUIPPED id, which a later
// put-down uses to equip it again.
TEST_F(HudPass, LiftTakesTheWholeItemAndMarksTheEquippedOne) {
    struct row {
        const char* name;
        int slot, id, v, v1, v2;
        int equipped;  // current_weapon before, -1 none
        int carried;
        int cleared_too;  // the other cell of a two-cell weapon, -1 none
    } rows[] = {
        {"gold keeps its four values", 0, ITEM_GOLD, 250, 7, 3, -1, ITEM_GOLD, -1},
        {"a card of value 21 lifts", 1, ITEM_CARD, 21, 4, 9, -1, ITEM_CARD, -1},
        {"ammunition of 21 rounds lifts", 2, ITEM_RIFLE_AMMO, 21, 0, 0, -1, ITEM_RIFLE_AMMO, -1},
        {"equipped grenades", 5, ITEM_GRENADE_INV, 4, 1, 4, 5, ITEM_GRENADE_WAS_EQUIPPED, -1},
        {"loose grenades", 5, ITEM_GRENADE_INV, 4, 1, 4, -1, ITEM_GRENADE, -1},
        {"equipped rifle by its left cell", 8, ITEM_RIFLE_LEFT, 2, 123456, 5, 9, ITEM_RIFLE_WAS_EQUIPPED, 9},
        {"rifle by its right cell", 9, ITEM_RIFLE_RIGHT, 2, 123456, 5, -1, ITEM_RIFLE, 8},
        {"pistol", 12, ITEM_PISTOL_INV, 1, 1000, 6, -1, ITEM_PISTOL, -1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Clears every slot and the grab, so one row never sees the previous row's item.
        for (int s = 0; s < INV_SLOTS; ++s) Put(s, 0, 0);
        mouse_grabbed = false;
        Put(r.slot, r.id, r.v, r.v1, r.v2);
        // A rifle fills two cells in a row, left then right, such as 8 and 9. The partner cell
        // gets the same values, so lifting either cell takes the whole weapon.
        if (r.cleared_too != -1)
            Put(r.cleared_too, r.id == ITEM_RIFLE_LEFT ? ITEM_RIFLE_RIGHT : ITEM_RIFLE_LEFT, r.v, r.v1, r.v2);
        // In the equipped rows current_weapon names the slot: 5 for the grenades and 9, the right
        // cell, for the rifle.
        current_weapon = r.equipped;
        Right_Click_On(r.slot);
        ASSERT_TRUE(mouse_grabbed);
        // A lift is expected to use up the right click.
        EXPECT_FALSE(mouseright);
        EXPECT_EQ(mouse_inv, r.carried);
        EXPECT_EQ(mouse_inv_value, r.v);
        EXPECT_EQ(mouse_inv_value1, r.v1);
        EXPECT_EQ(mouse_inv_value2, r.v2);
        EXPECT_EQ(player_inv[r.slot], 0);
        if (r.cleared_too != -1) {
            EXPECT_EQ(player_inv[r.cleared_too], 0);
        }
        EXPECT_EQ(current_weapon, -1);
    }
}

// Valuables refuse to be lifted, an empty slot has nothing to lift, and while a reload runs even
// gold stays in its slot.
TEST_F(HudPass, ValuablesAndEmptySlotsStayPut) {
    Put(3, ITEM_VALUABLE, valuable_kind::VALUABLE_DIAMOND);
    Right_Click_On(3);
    EXPECT_FALSE(mouse_grabbed);
    EXPECT_EQ(player_inv[3], ITEM_VALUABLE);
    Right_Click_On(4);
    EXPECT_FALSE(mouse_grabbed);
    // No lift while a reload runs.
    Put(6, ITEM_GOLD, 10);
    reloading = true;
    Right_Click_On(6);
    EXPECT_FALSE(mouse_grabbed);
}

// A card carrying only its first value is moved to slot 6. The put-down must copy 7 and zeros,
// with nothing left over from slot 6, and it uses up the left click.
TEST_F(HudPass, PutDownWritesOnlyWhatWasLifted) {
    Put(0, ITEM_CARD, 7, 0, 0);
    Right_Click_On(0);
    ASSERT_TRUE(mouse_grabbed);
    Left_Click_On(6);
    EXPECT_FALSE(mouse_grabbed);
    EXPECT_EQ(player_inv[6], ITEM_CARD);
    EXPECT_EQ(player_inv_value[6], 7);
    EXPECT_EQ(player_inv_value1[6], 0);
    EXPECT_EQ(player_inv_value2[6], 0);
    EXPECT_FALSE(mouseleft);
}

// Put-down rows: an empty slot takes the carried medal under its inventory id. Ammunition of the
// same kind stacks up to 50: 49 + 1 is accepted, while 50 + 1 is refused and the round stays on
// the mouse. Rounds on another kind of ammunition, and grenades on anything but grenades, are
// refused.
TEST_F(HudPass, PutDownTable) {
    struct row {
        const char* name;
        int carried, amount;
        int slot, slot_id, slot_value;
        bool accepted;
        int slot_id_after, slot_value_after, still_carried;
    } rows[] = {
        {"empty slot", ITEM_MEDAL_WAS_EQUIPPED, 3, 2, 0, 0, true, ITEM_MEDAL_INV, 3, 0},
        {"rifle rounds on a stack of 49", ITEM_RIFLE_AMMO, 1, 2, ITEM_RIFLE_AMMO, 49, true, ITEM_RIFLE_AMMO, 50, 0},
        {"rifle rounds on a stack of 50", ITEM_RIFLE_AMMO, 1, 2, ITEM_RIFLE_AMMO, 50, false, ITEM_RIFLE_AMMO, 50, 1},
        {"rounds on another kind", ITEM_RIFLE_AMMO, 5, 2, ITEM_PISTOL_AMMO, 10, false, ITEM_PISTOL_AMMO, 10, 5},
        {"grenades on grenades", ITEM_GRENADE, 2, 2, ITEM_GRENADE_INV, 3, true, ITEM_GRENADE_INV, 5, 0},
        {"grenades on gold", ITEM_GRENADE, 2, 2, ITEM_GOLD, 3, false, ITEM_GOLD, 3, 2},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Every slot is emptied first, so the only stack in play is the one each row sets up.
        for (int s = 0; s < INV_SLOTS; ++s) Put(s, 0, 0);
        Put(r.slot, r.slot_id, r.slot_value);
        Carry(r.carried, r.amount);
        Left_Click_On(r.slot);
        // A refused put-down keeps the item on the mouse; an accepted one releases it.
        EXPECT_EQ(mouse_grabbed, !r.accepted);
        EXPECT_EQ(mouseleft, !r.accepted) << "a refused put-down leaves the click";
        EXPECT_EQ(player_inv[r.slot], r.slot_id_after);
        EXPECT_EQ(player_inv_value[r.slot], r.slot_value_after);
        if (!r.accepted) {
            EXPECT_EQ(mouse_inv_value, r.still_carried);
        }
    }
}

TEST_F(HudPass, WhatDoesNotFitOnAStackStaysCarried) {
    // Every slot is full: 49 rounds take one more, the other nine stay on the mouse.
    for (int s = 0; s < INV_SLOTS; ++s) Put(s, ITEM_CARD, s);
    // Slot 4 replaces one of the cards, so it is the only ammunition stack.
    Put(4, ITEM_RIFLE_AMMO, 49);
    Carry(ITEM_RIFLE_AMMO, 10);
    Left_Click_On(4);
    EXPECT_EQ(player_inv_value[4], 50);
    EXPECT_TRUE(mouse_grabbed);
    EXPECT_EQ(mouse_inv, ITEM_RIFLE_AMMO);
    EXPECT_EQ(mouse_inv_value, 9);
    // With a free slot the rest goes there and nothing stays carried.
    Put(4, ITEM_RIFLE_AMMO, 45);
    Put(9, 0, 0);
    Left_Click_On(4);
    EXPECT_FALSE(mouse_grabbed);
    EXPECT_EQ(player_inv_value[4] + player_inv_value[9], 54);
}

// Grenades lifted while equipped stay marked as equipped on the mouse. A book refuses them, and
// dropping them into the empty slot 10 equips them again, with current_weapon now pointing at slot
// 10.
TEST_F(HudPass, EquippedGrenadesFollowTheirStack) {
    Put(5, ITEM_GRENADE_INV, 3);
    current_weapon = 5;
    Right_Click_On(5);
    EXPECT_EQ(mouse_inv, ITEM_GRENADE_WAS_EQUIPPED);
    EXPECT_EQ(current_weapon, -1);
    Put(2, ITEM_BOOK, 1);
    Left_Click_On(2);
    EXPECT_TRUE(mouse_grabbed) << "grenades do not go onto a book";
    Left_Click_On(10);
    EXPECT_FALSE(mouse_grabbed);
    EXPECT_EQ(player_inv[10], ITEM_GRENADE_INV);
    EXPECT_EQ(current_weapon, 10);
}

// A rifle dropped on a cell also needs the cell to its right in the same row. Slots 3, 7, 11 and
// 15 end a four-wide row, so they are refused. Slot 2 is refused when gold sits in 3 and accepted
// when 3 is empty. Slot 12 starts a row and is accepted.
TEST_F(HudPass, TwoCellWeaponsNeedTwoFreeCellsInARow) {
    struct row {
        int slot;
        bool right_occupied, accepted;
    } rows[] = {{3, false, false}, {7, false, false}, {11, false, false}, {15, false, false},
                {2, true, false},  {2, false, true},  {12, false, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.slot);
        for (int s = 0; s < INV_SLOTS; ++s) Put(s, 0, 0);
        if (r.right_occupied) Put(r.slot + 1, ITEM_GOLD, 1);
        current_weapon = -1;
        // Carried as previously equipped, with 111111 as its first extra value. An accepted drop
        // must copy that value into the right cell and equip the right cell, slot + 1, matching
        // the lift table, where a rifle in 8 and 9 was equipped at 9.
        Carry(ITEM_RIFLE_WAS_EQUIPPED, 1, 111111, 4);
        Left_Click_On(r.slot);
        EXPECT_EQ(mouse_grabbed, !r.accepted);
        if (r.accepted) {
            EXPECT_EQ(player_inv[r.slot], ITEM_RIFLE_LEFT);
            EXPECT_EQ(player_inv[r.slot + 1], ITEM_RIFLE_RIGHT);
            EXPECT_EQ(player_inv_value1[r.slot + 1], 111111);
            EXPECT_EQ(current_weapon, r.slot + 1);
        }
    }
}

// Left clicks use or equip items. A health kit of 25 raises score 10 to 35, is used up, sets the
// medikit sound and sets the health timer to 1500 past the fake clock. A grenade manual grants
// grenades, disappears and shows no message.
TEST_F(HudPass, UseAndEquipByLeftClick) {
    ply_id = 0;
    no_sprites = 1;
    sprite[0].type = object_kind::UNT;
    sprite[0].score = 10;
    PLY_VITALITY = 100;
    Put(0, ITEM_HEALTH_KIT, 25);
    Left_Click_On(0);
    EXPECT_EQ(sprite[0].score, 35);
    EXPECT_EQ(player_inv[0], 0);
    EXPECT_TRUE(medikit_sfx);
    EXPECT_EQ(hud_target_health_timer, TimerNow() + 1500);

    Put(1, ITEM_BOOK, 3, book_kind::BOOK_GRENADE_MANUAL);
    has_grenade = false;
    Left_Click_On(1);
    EXPECT_TRUE(has_grenade);
    EXPECT_EQ(player_inv[1], 0);
    EXPECT_EQ(displaying_message, 0);

    // A shotgun clicked by its left cell is equipped by its right cell, 5, the same convention the
    // rifle follows. The helmet is equipped by its own slot, 8.
    Put(4, ITEM_SHOTGUN_LEFT, 0);
    Put(5, ITEM_SHOTGUN_RIGHT, 0);
    Left_Click_On(4);
    EXPECT_EQ(current_weapon, 5);
    Put(8, ITEM_HELMET_INV, 5);
    Left_Click_On(8);
    EXPECT_EQ(current_helmet, 8);

    // Gold does nothing here and the click is left for the mouse code.
    Put(9, ITEM_GOLD, 5);
    Left_Click_On(9);
    EXPECT_TRUE(mouseleft);
}

// At a sell point, the tooltip for a sellable item in counter[5] starts with its name and a caret.
// It ends with an escape sequence, a '+' and half of Get_Cost(0, 2). The test compares the escaped
// bytes exactly as written. Gold gets no price, so its tooltip has no '+'.
TEST_F(HudPass, SellPriceIsAddedAtASellPoint) {
    near_sell = true;
    Put(0, ITEM_HEALTH_KIT, 20);
    Point_At_Slot(0);
    Hud_Overlays();
    const std::string tip = counter[5].word;
    EXPECT_EQ(counter[5].length, 2);
    const std::string tail = "^\xF4\xE2+" + std::to_string(Get_Cost(0, 2) / 2);
    ASSERT_GE(tip.size(), tail.size());
    EXPECT_EQ(tip.substr(tip.size() - tail.size()), tail);
    // rfind with position 0 can only match at the start, so comparing the result with 0 is a
    // starts-with check.
    EXPECT_EQ(tip.rfind("HEALTH-KIT^", 0), 0u);
    Put(1, ITEM_GOLD, 20);
    Point_At_Slot(1);
    Hud_Overlays();
    EXPECT_EQ(std::string(counter[5].word).find('+'), std::string::npos) << counter[5].word;
}

// The pointer at (-0.9, -0.6) lies inside the portrait, which spans x -1..-0.8 and y -0.7..-0.5. A
// book and a rifle dropped there are refused and stay carried without healing. A kit of 30 heals
// 10 to 40 and is consumed. Only the left button is cleared; the right button pressed on the same
// pass stays set.
TEST_F(HudPass, FoodDroppedOnThePortraitHealsAndConsumesTheClick) {
    ply_id = 0;
    no_sprites = 1;
    sprite[0].type = object_kind::UNT;
    sprite[0].score = 10;
    PLY_VITALITY = 100;
    object& portrait = hud[HUD_PORTRAIT];
    portrait.alpha = 1.0f;
    portrait.x = -1.0f, portrait.y = -0.7f, portrait.width = portrait.height = 0.2f;
    hud_mouseX = -0.9f, hud_mouseY = -0.6f;
    for (int id : {ITEM_BOOK, ITEM_RIFLE}) {
        Carry(id, 5);
        mouseleft = true;
        Hud_Overlays();
        EXPECT_TRUE(mouse_grabbed) << id;
        EXPECT_EQ(sprite[0].score, 10);
    }
    Carry(ITEM_HEALTH_KIT, 30);
    mouseleft = true;
    mouseright = true;
    Hud_Overlays();
    EXPECT_FALSE(mouse_grabbed);
    EXPECT_EQ(sprite[0].score, 40);
    EXPECT_FALSE(mouseleft) << "the drop used the left button";
    EXPECT_TRUE(mouseright);
}

// Two trigger-list entries with 0.4-wide boxes start at the origin, and the pointer at (0.2, 0.2)
// lies inside them. Sprite 1 is moved to w = 5, so only sprite 0 is under the pointer unless a
// test moves sprite 1 back.
class ExitLabels : public HudPass {
  protected:
    void SetUp() override {
        HudPass::SetUp();
        no_sprites = 2;
        hud_corner = true;
        for (int i = 0; i < 2; ++i) {
            object& s = sprite[i];
            s.w = 0.0f, s.z = 0.0f, s.box_width = s.box_height = 0.4f;
            trigger_list[i] = i;
        }
        trigger_counter = 2;
        sprite[1].w = 5.0f;  // not under the mouse unless moved
        mouseX = mouseY = 0.2f;
        // The tent row expects a label built from this player name.
        std::strcpy(player_name, "Alexander");
    }
};

// Each row sets sprite 0's type, level (sector), linked value, score and mission 1 state. It then
// expects the caption in counter[5] and its length code: 1 for the two-line captions split by '^',
// 0 otherwise. Closed rows: linked -2 is closed with mission 1 at 2 and open at 3. Linked -3 is
// closed at 0 and open at 2. A ladder with score -1 is closed.
TEST_F(ExitLabels, LabelAndClosedMatrix) {
    struct row {
        const char* name;
        int type, level, linked, score, mission1;
        const char* caption;
        int line_code;
    } rows[] = {
        {"plain exit", object_kind::TRI, level_id::LVL_VILLAGE, 0, 0, 0, "Village", 0},
        {"one line", object_kind::TRI, level_id::LVL_BUNKER_A, 0, 0, 0, "Bunker", 0},
        {"two-line label", object_kind::TRI, level_id::LVL_HIGHWAY, 0, 0, 0, "Missile^Silos", 1},
        {"the tent is the player's", object_kind::TRI, level_id::LVL_TENT, 0, 0, 0, "Alexand&s^Tent", 1},
        {"no label", object_kind::TRI, level_id::LVL_MENU, 0, 0, 0, "", 0},
        {"-2 before mission 1 closes", object_kind::TRI, level_id::LVL_VILLAGE, -2, 0, 2, "Closed", 0},
        {"-2 once mission 1 is closed", object_kind::TRI, level_id::LVL_VILLAGE, -2, 0, 3, "Village", 0},
        {"-3 before mission 1 is offered", object_kind::TRI, level_id::LVL_VILLAGE, -3, 0, 0, "Closed", 0},
        {"-3 once offered", object_kind::TRI, level_id::LVL_VILLAGE, -3, 0, 2, "Village", 0},
        {"mission 5 not offered", object_kind::TRI, level_id::LVL_VILLAGE, 5, 0, 0, "Closed", 0},
        {"ladder with score -1", object_kind::LAD, level_id::LVL_CELLAR, 0, -1, 0, "Closed", 0},
        {"ladder needing a mission", object_kind::LAD, level_id::LVL_CELLAR, 4, 0, 2, "Closed", 0},
        {"plain ladder", object_kind::LAD, level_id::LVL_CELLAR, 0, 0, 0, "Cellar", 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        object& s = sprite[0];
        s.type = r.type, s.sector = r.level, s.linked_sprite = r.linked, s.score = r.score;
        main_mission[1] = r.mission1;
        // Fixed for every row: mission 5 at 0 and mission 4 at 2. With these, the row naming
        // mission 5 and the ladder naming mission 4 both show Closed.
        main_mission[5] = 0;
        main_mission[4] = 2;
        Hud_Overlays();
        EXPECT_STREQ(counter[5].word, r.caption);
        EXPECT_EQ(counter[5].length, r.line_code);
    }
}

// Sprite 0 starts disabled (onCreate -1). Sprite 1 is moved to w = 0.1, so its box (0.1..0.5) also
// covers the pointer at 0.2. After the pass, sprite 0 must still be disabled, the caption must be
// sprite 1's "Cave", msg_left must be set and the box x must be 0.45 - 0.3 = 0.15.
TEST_F(ExitLabels, HoverLeavesADisabledExitDisabledAndTheLastExitPlacesTheBox) {
    object& a = sprite[0];
    a.type = object_kind::TRI, a.sector = level_id::LVL_VILLAGE, a.onCreate = -1, a.sector_action = 0;
    object& b = sprite[1];
    b.type = object_kind::TRI, b.sector = level_id::LVL_CAVE, b.w = 0.1f, b.sector_action = 1;
    real_mouseX = 0.0f, real_mouseY = 0.0f;
    Hud_Overlays();
    EXPECT_EQ(a.onCreate, -1);
    EXPECT_STREQ(counter[5].word, "Cave");
    EXPECT_TRUE(msg_left);
    EXPECT_FLOAT_EQ(counter[5].x, 0.45f - 0.3f);
}

// Opens a question box in the village with every part visible. OK spans x -0.3..-0.1 and cancel
// spans 0.1..0.3, both over y -0.1..-0.02, so (-0.2, -0.06) hits OK and (0.2, -0.06) hits cancel.
// Both sliders span x -0.25..0.25. The sfx slider sits at y 0.08 and the music slider at y -0.04,
// each 0.05 high.
class ConfirmBox : public HudPass {
  protected:
    void SetUp() override {
        HudPass::SetUp();
        Level = level_id::LVL_VILLAGE;
        for (int h : {HUD_MESSAGE, HUD_OK, HUD_CANCEL, HUD_SFX_SLIDER, HUD_MUSIC_SLIDER}) hud[h].alpha = 1.0f;
        quit_active = true;
        object& ok = hud[HUD_OK];
        ok.w = -0.3f, ok.z = -0.1f, ok.box_width = 0.2f, ok.box_height = 0.08f;
        object& cancel = hud[HUD_CANCEL];
        cancel.w = 0.1f, cancel.z = -0.1f, cancel.box_width = 0.2f, cancel.box_height = 0.08f;
        for (int h : {HUD_SFX_SLIDER, HUD_MUSIC_SLIDER}) {
            object& s = hud[h];
            s.x = s.w = -0.25f, s.box_width = 0.5f, s.box_height = 0.05f;
        }
        hud[HUD_SFX_SLIDER].y = hud[HUD_SFX_SLIDER].z = 0.08f;
        hud[HUD_MUSIC_SLIDER].y = hud[HUD_MUSIC_SLIDER].z = -0.04f;
    }
};

// Volume is (pointer x - slider x) / 0.5, and the drawn width is volume × 0.5. Worked rows: (0 +
// 0.25) / 0.5 = 0.5 with width 0.25; (0.2 + 0.25) / 0.5 = 0.9 with width 0.45; (-0.24 + 0.25) /
// 0.5 = 0.02 with width 0.01. Only a music change sets update_title.
TEST_F(ConfirmBox, SlidersFollowThePointerWithinZeroToOne) {
    struct row {
        int slider;
        float pointer_x, width, volume;
    } rows[] = {{HUD_SFX_SLIDER, 0.0f, 0.25f, 0.5f},
                {HUD_MUSIC_SLIDER, 0.2f, 0.45f, 0.9f},
                {HUD_MUSIC_SLIDER, -0.24f, 0.01f, 0.02f}};
    for (const row& r : rows) {
        const object& s = hud[r.slider];
        hud_mouseX = r.pointer_x;
        hud_mouseY = s.z + 0.02f;
        mouseleft = true;
        update_title = false;
        Hud_Overlays();
        EXPECT_NEAR(s.width, r.width, 1e-5);
        EXPECT_NEAR(r.slider == HUD_SFX_SLIDER ? sfx_volume : music_volume, r.volume, 1e-5);
        EXPECT_EQ(update_title, r.slider == HUD_MUSIC_SLIDER);
        EXPECT_TRUE(mouseleft) << "held on the slider it keeps following";
    }
    // A slider drawn apart from its hover box cannot push a volume out of 0..1.
    object& s = hud[HUD_SFX_SLIDER];
    // With the drawn x at -0.6, pointer 0.2 would give (0.2 + 0.6) / 0.5 = 1.6. The button is
    // still held from the loop, and the result must stop at 1.
    s.x = -0.6f;
    hud_mouseX = 0.2f;
    hud_mouseY = s.z + 0.02f;
    Hud_Overlays();
    EXPECT_FLOAT_EQ(sfx_volume, 1.0f);
    // Here (-0.2 - 0.2) / 0.5 = -0.8, which must stop at 0.
    s.x = 0.2f;
    hud_mouseX = -0.2f;
    Hud_Overlays();
    EXPECT_FLOAT_EQ(sfx_volume, 0.0f);
}

// Cancel closes the box and hides its message and OK button. It leaves file_to_delete at 0 and
// sets the click sound.
TEST_F(ConfirmBox, CancelClosesWithoutDeleting) {
    file_to_delete = 0;
    hud_mouseX = 0.2f, hud_mouseY = -0.06f;
    mouseleft = true;
    Hud_Overlays();
    EXPECT_FALSE(quit_active);
    EXPECT_EQ(hud[HUD_MESSAGE].alpha, 0.0f);
    EXPECT_EQ(hud[HUD_OK].alpha, 0.0f);
    EXPECT_EQ(file_to_delete, 0);
    EXPECT_TRUE(click_sfx);
}

// File_to_delete holds 1 and points at sprite 1, the entry whose sector_action holds the save
// number. OK must remove that slot's file and mark the entry empty: picture id 8, rank 0, name
// reset to dots, file_to_delete -1. This is checked for slots 2 and 7.
TEST_F(ConfirmBox, OkDeletesTheWaitingSlotAndItsNameWhateverItsNumber) {
    scene_fixture::Temp_Dir dir;
    // The working directory switches to a temporary one, so data/save files are created and
    // removed there.
    scene_fixture::Cwd_Guard cwd(dir.path);
    std::filesystem::create_directories("data/save");
    // Makes index 1 a valid sprite for the file entry.
    no_sprites = 2;
    for (int slot : {2, 7}) {
        SCOPED_TRACE(slot);
        std::ofstream("data/save/fragfile" + std::to_string(slot) + ".sav") << "x";
        std::strcpy(file_names[slot], "Tom");
        object& f = sprite[1];
        f.sector_action = slot, f.file_full = true, f.id = 3, f.rank = 5;
        file_to_delete = 1;
        quit_active = true;
        hud[HUD_MESSAGE].alpha = hud[HUD_OK].alpha = hud[HUD_CANCEL].alpha = 1.0f;
        hud_mouseX = -0.2f, hud_mouseY = -0.06f;
        mouseleft = true;
        Hud_Overlays();
        EXPECT_FALSE(std::filesystem::exists("data/save/fragfile" + std::to_string(slot) + ".sav"));
        EXPECT_FALSE(f.file_full);
        EXPECT_EQ(f.id, 8);
        EXPECT_EQ(f.rank, 0);
        EXPECT_STREQ(file_names[slot], ".........");
        EXPECT_EQ(file_to_delete, -1);
        EXPECT_FALSE(quit_active);
        EXPECT_EQ(hud[HUD_MESSAGE].alpha, 0.0f);
    }
    // A slot whose file cannot be removed keeps its name and picture.
    std::strcpy(file_names[4], "Ann");
    sprite[1].sector_action = 4, sprite[1].id = 3;
    file_to_delete = 1;
    // The box is not reopened and the pointer is still on OK from the loop. Slot 4 has no file, so
    // its name and picture id stay, but file_to_delete still goes back to -1.
    hud[HUD_MESSAGE].alpha = hud[HUD_OK].alpha = 1.0f;
    mouseleft = true;
    Hud_Overlays();
    EXPECT_STREQ(file_names[4], "Ann");
    EXPECT_EQ(sprite[1].id, 3);
    EXPECT_EQ(file_to_delete, -1);
}

// Only OK in the options box writes data/save/zeru.cfg. Setting both volumes to 0.5 and calling
// LoadCFG afterwards shows the file holds the slider values 0.25 and 0.75. Cancel, or OK on
// another question, writes nothing, but both still close the box.
TEST_F(ConfirmBox, OkOfTheOptionsBoxWritesTheSettingsWithTheVolumesCancelDoesNot) {
    scene_fixture::Temp_Dir dir;
    scene_fixture::Cwd_Guard cwd(dir.path);
    std::filesystem::create_directories("data/save");
    const char* settings = "data/save/zeru.cfg";
    struct row {
        const char* what;
        bool options, ok, written;
    } rows[] = {
        {"OK of the options box", true, true, true},
        {"cancel of the options box", true, false, false},
        {"OK of another question", false, true, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        // The file is removed before each row, so its existence reflects only this row's pass.
        std::filesystem::remove(settings);
        in_options = r.options;
        quit_active = true;
        for (int h : {HUD_MESSAGE, HUD_OK, HUD_CANCEL}) hud[h].alpha = 1.0f;
        // The volumes as the sliders left them.
        sfx_volume = 0.25f;
        music_volume = 0.75f;
        hud_mouseX = r.ok ? -0.2f : 0.2f, hud_mouseY = -0.06f;
        mouseleft = true;
        Hud_Overlays();
        EXPECT_FALSE(quit_active);
        EXPECT_EQ(hud[HUD_MESSAGE].alpha, 0.0f) << "the box closes";
        ASSERT_EQ(std::filesystem::exists(settings), r.written);
        if (!r.written) continue;
        sfx_volume = music_volume = 0.5f;
        LoadCFG();
        EXPECT_FLOAT_EQ(sfx_volume, 0.25f);
        EXPECT_FLOAT_EQ(music_volume, 0.75f);
    }
}

// Both buttons are visible with 0.1 hover boxes at y 0.8: quit at x 0.5 and stats at x 0.3.
// Episode 2, scene 2 is the scene the pages record as the one to return to.
class HudButtons : public HudPass {
  protected:
    void SetUp() override {
        HudPass::SetUp();
        Level = level_id::LVL_VILLAGE;
        episode = 2, scene = 2;
        for (int h : {HUD_QUIT, HUD_STATS}) {
            object& b = hud[h];
            b.alpha = 1.0f;
            b.box_width = b.box_height = b.width = b.height = 0.1f;
            b.z = b.y = 0.8f;
        }
        hud[HUD_QUIT].w = hud[HUD_QUIT].x = 0.5f;
        hud[HUD_STATS].w = hud[HUD_STATS].x = 0.3f;
    }
    // Aims at the middle of the button's hover box. Passing false only hovers over it.
    static void Click(int h, bool click = true) {
        hud_mouseX = hud[h].w + 0.05f, hud_mouseY = hud[h].z + 0.05f;
        mouseleft = click;
        Hud_Overlays();
    }
};

// Hovering shows "Quit^Game?", sets on_hud_buttons and changes nothing else. A click saves slot 3,
// moves to episode 1, scene 53, records 2/2 in the stats fields, closes dialog 4, sets the switch
// sound and uses the click.
TEST_F(HudButtons, QuitSavesTheSlotGameAndAsksForTheQuitPage) {
    scene_fixture::Temp_Dir dir;
    scene_fixture::Cwd_Guard cwd(dir.path);
    std::filesystem::create_directories("data/save");
    std::strcpy(player_name, "ANN");
    current_file = 3;
    Click(HUD_QUIT, false);
    EXPECT_STREQ(counter[5].word, "Quit^Game?");
    EXPECT_FALSE(msg_left);
    EXPECT_TRUE(on_hud_buttons);
    EXPECT_FALSE(next_scene) << "hovering asks nothing";
    dialog_active = 4;
    Click(HUD_QUIT);
    EXPECT_TRUE(next_scene);
    EXPECT_EQ(episode, 1);
    EXPECT_EQ(scene, 53);
    EXPECT_EQ(stats_episode, 2);
    EXPECT_EQ(stats_scene, 2);
    EXPECT_EQ(dialog_active, -1);
    EXPECT_TRUE(switch_n_sfx);
    EXPECT_FALSE(mouseleft) << "the click is used";
    EXPECT_TRUE(std::filesystem::exists("data/save/fragfile3.sav")) << "progress kept";

    // Hidden, or while the box is open, it does nothing.
    for (bool hidden : {true, false}) {
        next_scene = false;
        episode = 2, scene = 2;
        // Hidden means alpha 0.5 with the box closed; otherwise the button is visible but the box
        // is open. Either way the click must stay unused and the scene must stay unchanged.
        hud[HUD_QUIT].alpha = hidden ? 0.5f : 1.0f;
        quit_active = !hidden;
        Click(HUD_QUIT);
        EXPECT_FALSE(next_scene) << hidden;
        EXPECT_TRUE(mouseleft) << hidden;
    }
}

// Stats always goes to episode 1, scene 141, recording 2/2. Levelup_page is 1 only when the player
// has no points and the buddy has some; any points of the player's own give 0.
TEST_F(HudButtons, StatsOpensTheLevelUpPageOnTheRightSide) {
    struct row {
        int points, buddy_points, page;
    } rows[] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 1}};
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.points) + "/" + std::to_string(r.buddy_points));
        level_up_points = r.points, buddy_level_up_points = r.buddy_points;
        next_scene = false;
        episode = 2, scene = 2;
        levelup_page = -1;
        Click(HUD_STATS);
        EXPECT_TRUE(next_scene);
        EXPECT_EQ(episode, 1);
        EXPECT_EQ(scene, 141);
        EXPECT_EQ(stats_episode, 2);
        EXPECT_EQ(stats_scene, 2);
        EXPECT_EQ(levelup_page, r.page);
        EXPECT_TRUE(switch_n_sfx);
        EXPECT_FALSE(mouseleft);
    }
    // Not offered in a network game, to the dead, to locked controls or in its disabled look.
    struct off {
        const char* what;
        int dm;
        bool dead, locked;
        int anim;
    } offs[] = {{"network game", 1, false, false, 0},
                {"dead", 0, true, false, 0},
                {"locked", 0, false, true, 0},
                {"disabled look", 0, false, false, 23}};
    for (const off& o : offs) {
        SCOPED_TRACE(o.what);
        // Each row sets all four conditions, so only one blocks the button at a time and nothing
        // carries over from the row before.
        dm_game = o.dm, ply_dead = o.dead, lock_player = o.locked;
        hud[HUD_STATS].anim = o.anim;
        next_scene = false;
        episode = 2, scene = 2;
        Click(HUD_STATS);
        EXPECT_FALSE(next_scene);
        EXPECT_EQ(scene, 2);
        EXPECT_TRUE(mouseleft);
    }
}

}  // namespace
