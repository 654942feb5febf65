// The shop screen on its generated scenes, by mouse: buying and selling
// through the panel with the gold and the inventory after it, not enough
// gold, a full inventory that is not charged, the panel holding every other
// button, scrolling by arrow and wheel, the upgrade station's pages, and the
// ways out.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "camp/shop_local.h"
#include "game/game.h"
#include "game/scene_load.h"
#include "hud/hud.h"
#include "player/player.h"
#include "render/render.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "sound/sound.h"
#include "tests/test_played_tree.h"
#include "tests/test_support.h"
#include "world/world.h"

namespace {

using namespace item_kind;
using hud_index::HUD_CANCEL;
using hud_index::HUD_MESSAGE;
using hud_index::HUD_OK;

// Sprite slots of the shop screen's controls as the tests drive them; the visible list rows sit
// between them, so Row_Sprite(0) is sprite 7 and Row_Sprite(7) is sprite 14, just before
// SCROLL_DOWN at 15.
constexpr int BUY = 0, RETURN = 2, SELL = 3, UPGRADE = 4, SCROLL_DOWN = 15, SCROLL_UP = 16, THUMB_STOP = 17,
              THUMB = 18, BACK_SPRITE = 19, PICTURE = 20;
int Row_Sprite(int visible) { return 7 + visible; }

// Each test loads a generated scene into the played tree "shop" and steers the screen only through
// the mouse globals and Tick, so every change passes through Run_Shop as a player's input would.
struct ShopScreen : ::testing::Test {
    test_support::Box_Recorder boxes;
    scene_fixture::Played_Tree tree;
    test_support::Fake_Clock clock{30000};
    void SetUp() override {
        // The scenes come from the generator's output, so the test is skipped rather than failed
        // when they are absent.
        if (!std::filesystem::exists("scene/episode1/scene7.dat")) GTEST_SKIP() << "run kestrove_gen first";
        test_support::Reset_Game_State();
        // Set first so the failure message streams a valid string even when Open leaves it unset.
        const char* error = "";
        ASSERT_TRUE(tree.Open("shop", &error)) << error;
        current_act = 1;
        // Both counters start at zero so the purchase and intro checks see only this test's
        // changes.
        purchased = shop_intro_type = 0;
    }
    void TearDown() override {
        // The tree is closed before the reset, and the reset runs again so no global state carries
        // into the next test.
        tree.Close();
        test_support::Reset_Game_State();
    }
    // Sets episode and scene before loading so Tick, which tests scene == 30, sees the loaded
    // number. The front-mode assertion stops a test whose scene opened in another mode, and the
    // final Tick builds the first frame's rows and counters.
    void Load(int number) {
        episode = 1;
        scene = number;
        ASSERT_TRUE(LoadScene(1, number, true));
        ASSERT_EQ(game_mode, game_mode_code::front);
        Tick();
    }
    // Each frame advances the fake clock by ms before Run_Shop, so the shop's timers (the 125 ms
    // scroll step, the counter's swell) see that time. The second argument is 1 only for scene 30,
    // the upgrade station. mousewheel is cleared afterwards so one wheel value acts on one frame
    // only.
    void Tick(int ms = 5) {
        Clock_Fake_Advance(ms);
        Run_Shop(ms, scene == 30 ? 1 : 0);
        mousewheel = 0;
    }
    // Centres the pointer on the sprite's hit box, whose origin is (w, z): a box at w 0.1 with
    // width 0.2 gives mouseX 0.2.
    void Point_At(int i) {
        mouseX = sprite[i].w + sprite[i].box_width / 2;
        mouseY = sprite[i].z + sprite[i].box_height / 2;
    }
    // Same centring on the HUD box, with camX and camY taken off the position.
    void Point_At_Hud(int i) {
        hud_mouseX = hud[i].w + hud[i].box_width / 2 - camX;
        hud_mouseY = hud[i].z + hud[i].box_height / 2 - camY;
    }
    // -50 lies outside every box the tests use, so nothing stays hovered into the next frame.
    void Point_Away() { mouseX = mouseY = hud_mouseX = hud_mouseY = -50; }
    // The pointer hovers for one frame before the press, the order a real click takes. mouseleft
    // is left for the shop to consume, and the pointer leaves afterwards so a later frame does not
    // act on the same sprite.
    void Click_Sprite(int i) {
        Point_At(i);
        Tick();
        mouseleft = true;
        Tick();
        Point_Away();
    }
    // Like Click_Sprite, plus one more frame after the pointer leaves, so the result of the press
    // is in place before the caller checks it.
    void Click_Hud(int i) {
        Point_At_Hud(i);
        Tick();
        mouseleft = true;
        Tick();
        Point_Away();
        Tick();
    }
    // Writes a slot directly, bypassing the inventory's placement, so a test can put an item in an
    // exact slot.
    static void Give(int slot, int kind, int value, int value1 = 0, int value2 = 0) {
        player_inv[slot] = kind;
        player_inv_value[slot] = value;
        player_inv_value1[slot] = value1;
        player_inv_value2[slot] = value2;
    }
    // Gold goes through Calculate_Item like a pickup; the ASSERT in this void helper only leaves
    // the helper, so the calling test continues after a failure.
    static void Give_Gold(int amount) { ASSERT_TRUE(Calculate_Item(amount, ITEM_GOLD, -1, 0, 0)); }
    // The panel counts as open only at exactly full alpha.
    static bool Panel_Open() { return hud[HUD_MESSAGE].alpha == 1.0f; }
};

TEST_F(ShopScreen, BuyingByMouseTakesTheGoldAndGivesTheItemOnce) {
    Give_Gold(1200);
    Load(7);
    EXPECT_EQ(shop_sequence, TAB_BUY);
    // counter[3] shows the carried gold.
    EXPECT_STREQ(counter[3].word, "1200G");
    // counter[0] holds the visible rows' names, each led by '^'; rfind at position 0 checks only
    // the start.
    EXPECT_EQ(std::string(counter[0].word).rfind("^(A)Handgun Ammo.........^(A)Handgun Ammo.........", 0), 0u);
    // counter[1] holds one price per visible row, padded with underscores; row 6 reads 500G, the
    // Weston.
    EXPECT_EQ(std::string(counter[1].word), "^___50G^___50G^___75G^___50G^__150G^___30G^__500G^__750G");
    // Row 6 is the Weston at 500: its preview and picture while hovered.
    const int weston = Row_Sprite(6);
    Point_At(weston);
    Tick();
    EXPECT_EQ(sprite[weston].anim, 0);
    EXPECT_EQ(sprite[PICTURE].anim, 1);
    // Only the leading bytes of counter[2]'s preview are checked.
    EXPECT_EQ(std::string(counter[2].word).rfind("^\xEE\xE7:", 0), 0u);
    mouseleft = true;
    Tick();
    EXPECT_FALSE(mouseleft) << "the click is consumed";
    ASSERT_TRUE(Panel_Open());
    EXPECT_EQ(hud[HUD_MESSAGE].anim, 0);
    EXPECT_EQ(message_type, MSG_BUY);
    EXPECT_EQ(hud[HUD_OK].alpha, 1.0f);
    // The panel's buttons answer where they are drawn.
    for (int b : {HUD_OK, HUD_CANCEL}) {
        hud_mouseX = hud[b].x + hud[b].width / 2 - camX;
        hud_mouseY = hud[b].y + hud[b].height / 2 - camY;
        Tick();
        EXPECT_EQ(hud[b].anim, b == HUD_OK ? 15 : 17) << b;
    }
    // Cleared so the check below sees only this purchase's sound.
    cash_sfx = false;
    Point_Away();
    Click_Hud(HUD_OK);
    EXPECT_FALSE(Panel_Open());
    EXPECT_TRUE(cash_sfx);
    // 1200 - 500 = 700, and the pistol arrives with 50 handgun rounds.
    EXPECT_EQ(Carried_Gold(), 700);
    EXPECT_TRUE(Has_This_Item(ITEM_PISTOL_INV, pistol_model::PISTOL_WESTON));
    EXPECT_TRUE(Has_This_Item(ITEM_PISTOL_AMMO, 50));
    // Row 6 of shop_sold[0] is marked, and purchased counts one.
    EXPECT_TRUE(shop_sold[0][6]);
    EXPECT_EQ(purchased, 1);
    EXPECT_STREQ(counter[3].word, "700G");
    EXPECT_NEAR(counter[3].width, 0.018f, 1e-6) << "the counter swells after a payment";
    // After 250 ms the swollen width of 0.018 is back to 0.016.
    Tick(250);
    EXPECT_NEAR(counter[3].width, 0.016f, 1e-6);
    // The sold row is marked and cannot be bought again this visit.
    EXPECT_EQ(sprite[weston].anim, 1);
    // A click on the sold row opens nothing and charges nothing.
    Click_Sprite(weston);
    EXPECT_FALSE(Panel_Open());
    EXPECT_EQ(Carried_Gold(), 700);
    // Opening the Buy tab again clears the marks.
    Click_Sprite(BUY);
    EXPECT_FALSE(shop_sold[0][6]);
}

TEST_F(ShopScreen, NotEnoughGoldAndAFullInventoryChargeNothing) {
    Give_Gold(100);
    Load(7);
    Click_Sprite(Row_Sprite(6));  // the Weston at 500
    ASSERT_TRUE(Panel_Open());
    // With 100 gold against 500, the panel opens on frame 8, the not-enough-gold message, and OK
    // only closes it.
    EXPECT_EQ(hud[HUD_MESSAGE].anim, 8);
    EXPECT_EQ(message_type, MSG_NO_GOLD);
    Click_Hud(HUD_OK);
    EXPECT_FALSE(Panel_Open());
    EXPECT_EQ(Carried_Gold(), 100);
    EXPECT_FALSE(Has_This_Item(ITEM_PISTOL_INV, -1));

    // Every other slot holds a watch: handgun rounds find no room.
    for (int s = 0; s < INV_SLOTS; ++s)
        if (s != current_gold) Give(s, ITEM_WATCH, watch_kind::WATCH_GOLD);
    // Row 0, handgun ammo at 50, is affordable with 100, so the Buy panel opens.
    Click_Sprite(Row_Sprite(0));
    ASSERT_EQ(message_type, MSG_BUY);
    Click_Hud(HUD_OK);
    EXPECT_TRUE(Panel_Open()) << "the panel tells the inventory is full";
    // Confirming swaps the panel to frame 7, the full message, with no gold taken and the row not
    // marked sold.
    EXPECT_EQ(hud[HUD_MESSAGE].anim, 7);
    EXPECT_EQ(message_type, MSG_FULL);
    EXPECT_EQ(Carried_Gold(), 100);
    EXPECT_FALSE(shop_sold[0][0]);
    // Cancel then closes it, still with nothing charged.
    Click_Hud(HUD_CANCEL);
    EXPECT_FALSE(Panel_Open());
    EXPECT_EQ(Carried_Gold(), 100);
}

TEST_F(ShopScreen, TheOpenPanelHoldsEveryOtherButton) {
    Give_Gold(10);
    Load(7);
    // Row 7 costs 750 against 10 gold, so the no-gold panel opens, and the checks below show the
    // other controls ignored while it stays open.
    Click_Sprite(Row_Sprite(7));
    ASSERT_TRUE(Panel_Open());
    // The Sell tab click leaves the tab on Buy.
    Click_Sprite(SELL);
    EXPECT_EQ(shop_sequence, TAB_BUY);
    // Return schedules no scene change.
    Click_Sprite(RETURN);
    EXPECT_FALSE(next_scene);
    // A wheel step while the panel is open does not move the list.
    mousewheel = 2;
    Tick(200);
    EXPECT_EQ(shop_row, 0);
    // A row click keeps the message type the panel already shows.
    Click_Sprite(Row_Sprite(0));
    EXPECT_EQ(message_type, MSG_NO_GOLD);
    // The rows are still rebuilt and drawn meanwhile.
    EXPECT_NE(counter[0].word[0], '\0');
    Click_Hud(HUD_CANCEL);
    EXPECT_FALSE(Panel_Open());
    // Once the panel is closed, the Sell tab works again.
    Click_Sprite(SELL);
    EXPECT_EQ(shop_sequence, TAB_SELL);
}

TEST_F(ShopScreen, SellingTheEquippedLongGunEmptiesBothCells) {
    Give(4, ITEM_RIFLE_LEFT, rifle_model::RIFLE_BRACKEN, 1, 6);  // firepower 1: +125
    Give(5, ITEM_RIFLE_RIGHT, rifle_model::RIFLE_BRACKEN, 1, 6);
    // current_weapon points at the right cell of the rifle.
    current_weapon = 5;
    Give(0, ITEM_APPLE, 1);
    Load(7);
    Click_Sprite(SELL);
    ASSERT_EQ(shop_sequence, TAB_SELL);
    Tick();
    // The two cells make one sell row, priced 625, above the apple at 10.
    EXPECT_EQ(std::string(counter[0].word).rfind("^(G)Bracken Rifle.........^(H)Red Apple............", 0), 0u);
    EXPECT_EQ(std::string(counter[1].word).rfind("^__625G^___10G", 0), 0u);
    Click_Sprite(Row_Sprite(0));
    ASSERT_EQ(message_type, MSG_SELL);
    EXPECT_EQ(hud[HUD_MESSAGE].anim, 6);
    Click_Hud(HUD_OK);
    // Both cells are emptied, the right cell's value1 is cleared and current_weapon drops to -1;
    // the player, who had no gold, now carries 625.
    EXPECT_EQ(player_inv[4], ITEM_NONE);
    EXPECT_EQ(player_inv[5], ITEM_NONE);
    EXPECT_EQ(player_inv_value1[5], 0);
    EXPECT_EQ(current_weapon, -1);
    EXPECT_EQ(Carried_Gold(), 625);
    EXPECT_STREQ(counter[3].word, "625G");
    // The apple moved up to the first row.
    EXPECT_EQ(shop[0], 140);
}

TEST_F(ShopScreen, ScrollingStaysInItsRangeAndTheWheelIsThrottled) {
    Load(7);
    pick_up_sfx = false;
    // A wheel value of 2 steps down one row without the click sound.
    mousewheel = 2;
    Tick();
    EXPECT_EQ(shop_row, 1);
    EXPECT_FALSE(pick_up_sfx) << "a wheel step makes no click";
    mousewheel = 2;
    // 50 ms after a step, a second step is refused.
    Tick(50);
    EXPECT_EQ(shop_row, 1) << "one step per 125 ms";
    // Forty steps of 130 ms are more than the list holds, so the row stops at SHOT_LAST_ROW's
    // counterpart SHOP_LAST_ROW and the thumb at its stop.
    for (int k = 0; k < 40; ++k) {
        mousewheel = 2;
        Tick(130);
    }
    EXPECT_EQ(shop_row, SHOP_LAST_ROW);
    EXPECT_NEAR(sprite[THUMB].y, sprite[THUMB_STOP].y, 1e-5);
    // Rows past the stock are empty and cannot be clicked.
    EXPECT_EQ(shop[SHOP_LAST_ROW], 0);
    Click_Sprite(Row_Sprite(0));
    EXPECT_FALSE(Panel_Open());
    // A held button on the up arrow steps every 125 ms with a click.
    Point_At(SCROLL_UP);
    mouseleft = true;
    Tick(130);
    EXPECT_EQ(shop_row, SHOP_LAST_ROW - 1);
    EXPECT_TRUE(mouseleft) << "a held arrow is not consumed";
    EXPECT_TRUE(pick_up_sfx);
    // 60 ms after a step is inside the 125 ms wait, so the row holds.
    Tick(60);
    EXPECT_EQ(shop_row, SHOP_LAST_ROW - 1);
    // Forty more steps bring the row to 0 and no further.
    for (int k = 0; k < 40; ++k) Tick(130);
    EXPECT_EQ(shop_row, 0);
    mouseleft = false;
    Point_At(SCROLL_DOWN);
    mousewheel = 1;  // the wheel's way wins over the pointer's arrow
    Tick(130);
    // Wheel value 1 steps up, so at row 0 nothing moves even though the pointer is on the down
    // arrow.
    EXPECT_EQ(shop_row, 0);
}

TEST_F(ShopScreen, UpgradeStationTunesTheGunOnItsPage) {
    // The player is rank 1; the pistol starts with value1 0 and the vest with value1 3.
    player_rank = 1;
    Give_Gold(1000);
    Give(2, ITEM_PISTOL_INV, pistol_model::PISTOL_WESTON, 0, 12);
    Give(3, ITEM_HELMET_INV, armour_variant::ARMOUR_FIRE, 3, 1);
    // Scene 30 is the station: Tick passes 1 there, and the screen opens on TAB_UPGRADE.
    Load(30);
    EXPECT_EQ(shop_sequence, TAB_UPGRADE);
    EXPECT_FALSE(sprite[UPGRADE].grab_switch);
    EXPECT_EQ(std::string(counter[0].word).rfind("^Upgrade - Weston Pistol^Upgrade - Fire Vest", 0), 0u);
    EXPECT_STREQ(counter[1].word, "") << "the list shows no prices";
    EXPECT_EQ(shop_cost[1], SHOP_NONE) << "the finished vest is marked";
    // The vest's row is marked with anim 1 but stays clickable.
    EXPECT_EQ(sprite[Row_Sprite(1)].anim, 1);
    // The marked vest still opens its page of two complete lines.
    Click_Sprite(Row_Sprite(1));
    // The vest opens page 3. Both of its lines read 0, complete, and the back sprite appears.
    EXPECT_EQ(tune_up_page, 3);
    Tick();
    EXPECT_EQ(shop[0], 0);
    EXPECT_EQ(shop[1], 0);
    EXPECT_EQ(sprite[BACK_SPRITE].alpha, 1.0f);
    // Back returns to the list, page -1, and the back sprite fades on the next frame.
    Click_Sprite(BACK_SPRITE);
    EXPECT_EQ(tune_up_page, -1);
    Tick();
    EXPECT_EQ(sprite[BACK_SPRITE].alpha, 0.0f);

    // The pistol's page is 2: its first line costs 200, the second 150.
    Click_Sprite(Row_Sprite(0));
    ASSERT_EQ(tune_up_page, 2);
    Tick();
    EXPECT_EQ(shop[0], 25);
    EXPECT_EQ(shop_cost[0], 200);
    EXPECT_EQ(std::string(counter[1].word).rfind("^__200G^__150G", 0), 0u);
    EXPECT_EQ(sprite[21].alpha, 1.0f) << "a marker beside the first line";
    Click_Sprite(Row_Sprite(0));
    ASSERT_EQ(message_type, MSG_BUY);
    Click_Hud(HUD_OK);
    // The upgrade raises the pistol's value1 from 0 to 1 and takes 200 of the 1000 gold.
    EXPECT_EQ(player_inv_value1[2], 1);
    EXPECT_EQ(Carried_Gold(), 800);
    EXPECT_EQ(purchased, 0) << "upgrades are no purchase the trader remarks on";
    // At rank 1 the line is now complete.
    EXPECT_EQ(shop[0], 0);
    EXPECT_EQ(shop_cost[0], SHOP_NONE);
    EXPECT_EQ(sprite[Row_Sprite(0)].anim, 1);
    // The Buy tab still works at the station.
    Click_Sprite(BUY);
    EXPECT_EQ(shop_sequence, TAB_BUY);
    EXPECT_EQ(tune_up_page, -1);
}

// A gun the station has no row for (the Sorrel) leaves an empty row in the
// middle of the list: its line stays blank so every name sits on its button.
TEST_F(ShopScreen, UpgradeListKeepsABlankLineForAnEmptyRow) {
    player_rank = 1;
    // The Sorrel fills two cells and the plain helmet one, and neither has a station row, so
    // shop[0] and shop[2] stay 0 around the pistol's and the vest's rows.
    Give(0, ITEM_RIFLE_LEFT, rifle_model::RIFLE_SORREL, 0, 6);
    Give(1, ITEM_RIFLE_RIGHT, rifle_model::RIFLE_SORREL, 0, 6);
    Give(2, ITEM_PISTOL_INV, pistol_model::PISTOL_WESTON, 0, 12);
    Give(3, ITEM_HELMET_INV, armour_variant::ARMOUR_PLAIN, 0, 0);
    Give(4, ITEM_HELMET_INV, armour_variant::ARMOUR_FIRE, 0, 0);
    Load(30);
    ASSERT_EQ(shop_sequence, TAB_UPGRADE);
    ASSERT_EQ(shop[0], 0);
    ASSERT_NE(shop[1], 0);
    ASSERT_EQ(shop[2], 0);
    ASSERT_NE(shop[3], 0);
    const std::string names = counter[0].word;
    // Each empty row still adds its '^', so the names start with "^^".
    EXPECT_EQ(names.rfind("^^Upgrade - Weston Pistol^^Upgrade - Fire Vest", 0), 0u) << names;
    // Scrolled by one, the pistol is on the first button.
    shop_row = 1;
    Tick();
    EXPECT_EQ(std::string(counter[0].word).rfind("^Upgrade - Weston Pistol^^Upgrade - Fire Vest", 0), 0u)
        << counter[0].word;
    // With shop_row 1, the third button shows shop[3], the vest, whose page is 4.
    Click_Sprite(Row_Sprite(2));
    EXPECT_EQ(tune_up_page, 4) << "the third button opens the vest named on its line";
}

TEST_F(ShopScreen, ReturnLeadsToTheTalkScreenOrTheActsCamp) {
    struct row {
        int scene, act, skip_shop, skip_tune;
        int to_episode, to_scene, spawn;
    };
    // Each row gives the scene, the act and the skip flags, then the expected episode, scene and
    // spawn. From scene 7 in act 1, Return goes to episode 1 scene 27. With skip_shop in act 2, it
    // goes to episode 2 scene 3 at spawn 12. From 30 in act 3 it goes to scene 29, or with
    // skip_tune to episode 2 scene 10.
    for (const row& r : {row{7, 1, 0, 0, 1, 27, -5}, row{7, 2, 1, 0, 2, 3, 12}, row{30, 3, 0, 0, 1, 29, -5},
                         row{30, 3, 0, 1, 2, 10, 9}, row{30, 4, 1, 1, 2, 11, 9}}) {
        SCOPED_TRACE(testing::Message() << r.scene << " act " << r.act);
        current_act = r.act;
        skip_level_shop = r.skip_shop;
        skip_level_tune = r.skip_tune;
        shop_intro_type = 0;
        Load(r.scene);
        // Set to -5 after loading, so an expected -5 means Return left the spawn alone.
        current_spawn = -5;
        Click_Sprite(RETURN);
        EXPECT_TRUE(next_scene);
        EXPECT_EQ(episode, r.to_episode);
        EXPECT_EQ(scene, r.to_scene);
        EXPECT_EQ(current_spawn, r.spawn);
        // Every way out sets shop_intro_type to 1.
        EXPECT_EQ(shop_intro_type, 1);
        // Cleared so the next row's check sees only its own Return.
        next_scene = false;
    }
}

TEST_F(ShopScreen, AShopOutsideTheTableHasNoStockAndNoMarks) {
    Give_Gold(5000);
    shop_id = 40;  // as an unchecked profile could hold it
    Load(7);
    Tick();
    // An id outside the table leaves the stock empty, so a row click opens nothing and the 5000
    // gold stays.
    EXPECT_EQ(shop_count, 0);
    Click_Sprite(Row_Sprite(0));
    EXPECT_FALSE(Panel_Open());
    EXPECT_EQ(Carried_Gold(), 5000);
}

}  // namespace
