// The shop's tables without a screen: the story tier and the stock, buy
// grants that never charge for what does not fit, the Sell and Upgrade lists
// with their values, the row and price texts, the weapon preview and armour
// panel byte for byte, and the upgrades (caps by rank, offers and labels,
// what an upgrade changes, the super line, the resale bonus).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "camp/shop_local.h"
#include "game/game.h"
#include "player/player.h"
#include "scene/scene.h"
#include "tests/test_support.h"
#include "world/codes.h"

namespace {

using namespace item_kind;

struct ShopTables : ::testing::Test {
    test_support::Fake_Clock clock{1000};
    void SetUp() override {
        test_support::Reset_Game_State();
        game_mode = game_mode_code::front;
        episode = 1;
        scene = 7;
        shop_sequence = TAB_BUY;
        tune_up_page = -1;
        std::memset(shop, 0, sizeof shop);
        std::memset(shop_s, 0, sizeof shop_s);
        std::memset(shop_value, 0, sizeof shop_value);
        for (int slot = 0; slot < MAX_TEXT_SLOTS; ++slot) counter[slot].word[0] = '\0';
    }
    void TearDown() override { test_support::Reset_Game_State(); }
    static void Give(int slot, int kind, int value, int value1 = 0, int value2 = 0) {
        player_inv[slot] = kind;
        player_inv_value[slot] = value;
        player_inv_value1[slot] = value1;
        player_inv_value2[slot] = value2;
    }
    // A two-cell gun in slot and slot + 1.
    static void Give_Long(int slot, int left, int model, int value1 = 0) {
        Give(slot, left, model, value1, 6);
        Give(slot + 1, left + 1, model, value1, 6);
    }
    static std::vector<int> Rows(int count) { return std::vector<int>(shop, shop + count); }
    static std::vector<int> Sell_Rows() {
        int n = 0;
        while (n < SHOP_ROWS && (shop[n] != 0 || shop_sell_id[n] != -1)) ++n;
        return Rows(n);
    }
    static void Clear_Rows() {
        std::memset(shop, 0, sizeof shop);
        std::memset(shop_cost, 0, sizeof shop_cost);
        for (int& s : shop_sell_id) s = -1;
    }
    static std::string Bytes(const char* s) { return std::string(s); }
};

TEST_F(ShopTables, TierFollowsTheClosedMissionsAndTheAct) {
    struct row {
        const char* what;
        std::vector<int> closed;  // missions set to 3
        int done;                 // a mission only done (1), -1 none
        int act, tier;
    };
    const std::vector<row> rows = {
        {"nothing closed", {}, -1, 1, 0},
        {"mission 1", {1}, -1, 1, 1},
        {"mission 2", {2}, -1, 1, 1},
        {"mission 3 done, not closed", {}, 3, 1, 0},
        {"mission 3", {1, 3}, -1, 2, 2},
        {"mission 6", {6}, -1, 2, 3},
        {"mission 7 in act 2", {7}, -1, 2, 4},
        {"a later test wins over an earlier one", {7, 1}, -1, 2, 4},
        {"act 3 whatever the missions", {}, -1, 3, 5},
        {"act 4", {1}, -1, 4, 5},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        std::memset(main_mission, 0, sizeof main_mission);
        for (int m : r.closed) main_mission[m] = 3;
        if (r.done >= 0) main_mission[r.done] = 1;
        current_act = r.act;
        EXPECT_EQ(Shop_Stage(), r.tier);
    }
}

TEST_F(ShopTables, StockByTierWithTheVestAndMaskOnlyWhileNotCarried) {
    struct row {
        int closed, act;
        std::vector<int> stock;
    };
    const std::vector<row> rows = {
        {-1, 1, {9, 9, 10, 7, 11, 8, 6, 2, 66}},
        {3, 1, {9, 9, 10, 7, 11, 8, 6, 2, 3, 1, 66}},
        {5, 2, {9, 9, 10, 7, 11, 8, 6, 2, 3, 1, 234, 66}},
        {7, 2, {9, 9, 10, 7, 11, 8, 67, 2, 3, 1, 234, 236, 66}},
        {-1, 3, {9, 9, 10, 7, 11, 8, 161, 110, 3, 1, 234, 236, 66}},
    };
    for (const row& r : rows) {
        std::memset(main_mission, 0, sizeof main_mission);
        if (r.closed >= 0) main_mission[r.closed] = 3;
        current_act = r.act;
        Calculate_Shop(0);
        SCOPED_TRACE(shop_stage);
        EXPECT_EQ(Rows(shop_count), r.stock);
        for (int k = 0; k < shop_count; ++k)
            EXPECT_EQ(shop_s[k], shop[k] == 234 || shop[k] == 236 ? 0 : -2) << "row " << k;
    }
    // Tier 5: a carried vest or mask leaves the stock, and comes back once sold.
    Give(4, ITEM_VALUABLE, valuable_kind::VALUABLE_FIRE_VEST);
    Calculate_Shop(0);
    EXPECT_EQ(Rows(shop_count), (std::vector<int>{9, 9, 10, 7, 11, 8, 161, 110, 3, 1, 236, 66}));
    Give(5, ITEM_VALUABLE, valuable_kind::VALUABLE_GAS_MASK);
    Calculate_Shop(0);
    EXPECT_EQ(shop_count, 11);
    Give(4, ITEM_NONE, 0);
    Calculate_Shop(0);
    EXPECT_EQ(shop[10], 234);
    // Only the camp's shop has stock.
    shop_id = 3;
    Calculate_Shop(0);
    EXPECT_EQ(shop_count, 0);
    EXPECT_EQ(shop[0], 0);
}

TEST_F(ShopTables, BuyGrantsTakeAllOrNothing) {
    // A Weston comes with 50 rounds, no upgrades and a full clip.
    ASSERT_TRUE(Buy_Grant(6));
    EXPECT_EQ(player_inv[0], ITEM_PISTOL_INV);
    EXPECT_EQ(player_inv_value[0], pistol_model::PISTOL_WESTON);
    EXPECT_EQ(player_inv_value1[0], 0);
    EXPECT_EQ(player_inv_value2[0], 12);
    EXPECT_EQ(player_inv[1], ITEM_PISTOL_AMMO);
    EXPECT_EQ(player_inv_value[1], 50);
    // Handgun rounds top up the stack.
    ASSERT_TRUE(Buy_Grant(9));
    EXPECT_EQ(player_inv_value[1], 100);
    EXPECT_EQ(Buy_Price(9), 50);
    EXPECT_EQ(Buy_Price(161), 1500);
    EXPECT_EQ(Buy_Price(4), SHOP_NONE) << "no stock holds the hunter rifle";

    // The rifle fits (slots 14, 15) but its rounds would not: refused whole.
    for (int s = 0; s < INV_SLOTS - 2; ++s) Give(s, ITEM_WATCH, watch_kind::WATCH_BRASS);
    Give(13, ITEM_RIFLE_AMMO, 50);  // a full stack
    int before[4][INV_SLOTS];
    std::memcpy(before[0], player_inv, sizeof before[0]);
    std::memcpy(before[1], player_inv_value, sizeof before[1]);
    std::memcpy(before[2], player_inv_value1, sizeof before[2]);
    std::memcpy(before[3], player_inv_value2, sizeof before[3]);
    EXPECT_FALSE(Buy_Grant(1));
    EXPECT_EQ(0, std::memcmp(before[0], player_inv, sizeof before[0]));
    EXPECT_EQ(0, std::memcmp(before[1], player_inv_value, sizeof before[1]));
    // Rounds that only partly fit are not given either.
    Give(14, ITEM_PISTOL_AMMO, 100);
    Give(15, ITEM_WATCH, 0);
    EXPECT_FALSE(Buy_Grant(9));
    EXPECT_EQ(player_inv_value[14], 100);
    // With room for the rounds the rifle is taken with them.
    Give(13, ITEM_NONE, 0);
    Give(14, ITEM_NONE, 0);
    Give(15, ITEM_NONE, 0);
    ASSERT_TRUE(Buy_Grant(1));
    EXPECT_EQ(player_inv[12], ITEM_WATCH);
    EXPECT_EQ(player_inv[13], ITEM_RIFLE_LEFT);
    EXPECT_EQ(player_inv[14], ITEM_RIFLE_RIGHT);
    EXPECT_EQ(player_inv[15], ITEM_RIFLE_AMMO);
    EXPECT_EQ(player_inv_value[15], 24);
}

TEST_F(ShopTables, SellListPassesInOrderWithTheirValues) {
    Give(0, ITEM_CARD, 1);
    Give(1, ITEM_VALUABLE, valuable_kind::VALUABLE_RUBY);
    Give(2, ITEM_PISTOL_INV, pistol_model::PISTOL_WESTON, 2);  // firepower 2
    Give(3, ITEM_GOLD, 900);
    Give_Long(4, ITEM_SHOTGUN_LEFT, shotgun_model::SHOTGUN_FARMERS, 10000);  // wide shot
    Give(6, ITEM_HEALTH_KIT, 60);
    Give(7, ITEM_HELMET_INV, armour_variant::ARMOUR_DEFENSE);
    Give(8, ITEM_SHOTGUN_AMMO, 20);
    Give(9, ITEM_GRENADE_INV, 3);
    Give(10, ITEM_VALUABLE, 0);  // a mission item
    Give(11, ITEM_VALUABLE, 9 + 12);  // the key among the furniture
    Give_Long(12, ITEM_RIFLE_LEFT, rifle_model::RIFLE_SORREL);
    Give(14, ITEM_BOOK, 0);
    Give(15, ITEM_BOOTS_INV, armour_variant::ARMOUR_PLAIN);
    Clear_Rows();
    Build_Sell_List(false);
    // Weapons, armour, grenades, ammunition, gems, cards, the rest by slot.
    EXPECT_EQ(Sell_Rows(), (std::vector<int>{6, 2, 0, 187, 0, 7, 10, 145, 142, 66, 222}));
    const int values[] = {250 + 275, 375 + 625, 0, 450, 0, 150, 60, 300, 1, 150, 1};
    const int slots[] = {2, 4, 12, 7, 15, 9, 8, 1, 0, 6, 11};
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(shop_cost[k], values[k]) << "row " << k;
        EXPECT_EQ(shop_sell_id[k], slots[k]) << "row " << k;
    }
    EXPECT_EQ(shop_value[8], 1) << "the card's number";
    // The Upgrade list holds the weapons and the armour only.
    Clear_Rows();
    Build_Sell_List(true);
    EXPECT_EQ(Sell_Rows(), (std::vector<int>{6, 2, 0, 187, 0}));
}

TEST_F(ShopTables, RowTextsCardsAndPrices) {
    struct row {
        int id, value;
        const char* text;
    };
    const std::vector<row> rows = {
        {6, 0, "^(G)Weston Pistol........"},
        {3, 0, "^(G)Halberd Machinegun..."},
        {161, 0, "^(G)Moor Pistol........."},
        {142, 0, "^Card-Kestrel..........."},
        {142, 35, "^Card-Yellowhammer......"},
        {142, 36, "^Card-.................."},  // no name outside the album's 36
        {142, -1, "^Card-.................."},
        {221, 0, "^(F)Flag................."},
        {222, 0, "^(X)Wardens Key.........."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        char buf[128] = "";
        shop[5] = r.id;
        shop_value[5] = r.value;
        Row_Text(buf, sizeof buf, 5);
        EXPECT_STREQ(buf, r.text);
        if (r.id == 142) {
            EXPECT_EQ(std::strlen(buf), 24u);
        }
    }
    char list[64] = "";
    shop[0] = 1;
    Upgrade_List_Text(list, sizeof list, 0);
    EXPECT_STREQ(list, "^Upgrade - Bracken Rifle");
    // Prices sit right-aligned by their digits.
    struct price {
        int cost;
        const char* text;
    };
    for (const price& p : {price{5, "^____5G"}, price{50, "^___50G"}, price{150, "^__150G"},
                           price{1000, "^_1000G"}, price{12345, "^12345G"}, price{999999, "^999999G"}}) {
        char buf[32] = "";
        Price_Text(buf, sizeof buf, p.cost);
        EXPECT_STREQ(buf, p.text);
    }
}

TEST_F(ShopTables, BuyPreviewAndArmourPanelByteForByte) {
    shop[2] = 6;
    shop_s[2] = -2;
    Calculate_Weapon_Buy(2, 0);
    EXPECT_EQ(Bytes(counter[2].word),
              "^\xEE\xE7:\xF1\xF1\xF1\xF1\xF1_+1.0"
              "^\xBA\xD1:\xF1\xF1\xC1\xC1\xC1_+0.40"
              "^\xC8\xD6:\xF1\xF1\xC1\xC1\xC1_+1.73"
              "^\xBF\xFA:\xF1\xF1\xF1\xF1\xF1_+12"
              "^\xDA\xD3:\xF1\xC1\xC1\xC1\xC1_+0");
    EXPECT_EQ(counter[2].length, 4);

    // Headwear of the fire variant at level 1, special not bought.
    Give(3, ITEM_HELMET_INV, armour_variant::ARMOUR_FIRE, 1, 0);
    counter[2].word[0] = '\0';
    Calculate_Item_Txt(3, 2);
    EXPECT_EQ(Bytes(counter[2].word), "^\xCD\xF3:\xED\xF1\xF1\xC1\xC1_+4.0^\xDA\xD3:\xF1\xC1\xC1\xC1\xC1_+0");
    EXPECT_EQ(counter[2].length, 2);
    // Above the top level: three owned pips, never a negative run.
    Give(3, ITEM_BOOTS_INV, armour_variant::ARMOUR_LIFE, 4, 1);
    counter[2].word[0] = '\0';
    Calculate_Item_Txt(3, 2);
    EXPECT_EQ(Bytes(counter[2].word), "^\xE1\xC9:\xED\xED\xED\xC1\xC1_+25.0^\xDA\xD3:\xED\xC1\xC1\xC1\xC1_+1");
    // The plain variant: one line, no level.
    Give(3, ITEM_HELMET_INV, armour_variant::ARMOUR_PLAIN, 2, 0);
    counter[2].word[0] = '\0';
    Calculate_Item_Txt(3, 2);
    EXPECT_EQ(Bytes(counter[2].word), "^\xCD\xF3:\xC1\xC1\xC1\xC1\xC1_+0.0");
}

TEST_F(ShopTables, CapsByRankForTwoFamilies) {
    struct row {
        int rank, weston, bracken;
    };
    for (const row& r : {row{1, 111111, 111111}, row{3, 112222, 111111}, row{5, 113223, 112212},
                         row{6, 114224, 113213}, row{7, 115225, 114214}, row{8, 115225, 115215},
                         row{28, 115225, 115215}}) {
        SCOPED_TRACE(r.rank);
        player_rank = r.rank;
        Calculate_Caps();
        EXPECT_EQ(upg_weston, r.weston);
        EXPECT_EQ(upg_bracken, r.bracken);
        EXPECT_EQ(upg_moor, 0) << "never raised";
        EXPECT_EQ(upg_hunter, 0);
    }
}

// The rows an upgrade page of slot gets, as the screen asks for them.
struct page {
    std::vector<int> ids, costs;
    std::string labels, levels;
};
page Page_Of(int slot) {
    counter[0].word[0] = counter[11].word[0] = '\0';
    page p;
    const bool armour = Is_Headwear(player_inv[slot]) || Is_Boxers(player_inv[slot]);
    for (int line = 1; line <= (armour ? 2 : 6); ++line) {
        if (!(armour ? GetUpgradesItems(slot, line, 0) : GetUpgrades(slot, line, 0))) continue;
        p.ids.push_back(ishop);
        p.costs.push_back(ishop_cost);
    }
    p.labels = counter[0].word;
    p.levels = counter[11].word;
    return p;
}

size_t Line_Count(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += c == '^';
    return n;
}

TEST_F(ShopTables, UpgradePagesOfferTheNextLevelWithinTheCaps) {
    player_rank = 1;
    Calculate_Caps();
    Give(0, ITEM_PISTOL_INV, pistol_model::PISTOL_WESTON, 0, 12);
    page p = Page_Of(0);
    EXPECT_EQ(p.ids, (std::vector<int>{25, 30, 32, 34, 150}));
    EXPECT_EQ(p.costs, (std::vector<int>{200, 150, 150, 200, 1000}));
    EXPECT_EQ(p.labels, "^\xEE\xE7-Firepower^\xBA\xD1-Firerate^\xC8\xD6-Reloadtime^\xBF\xFA-Capacity"
                        "^\xDA\xD3-Armour_Piercing.....");
    EXPECT_EQ(p.levels, "^LVL1^LVL1^LVL1^LVL1");
    // At rank 1 one reload level completes the line.
    player_inv_value1[0] = 100;
    p = Page_Of(0);
    EXPECT_EQ(p.ids[2], 0);
    EXPECT_EQ(p.costs[2], SHOP_NONE);
    EXPECT_EQ(p.levels, "^LVL1^LVL1^^LVL1");
    // A digit above its cap reads complete: one label per row, in step.
    player_inv_value1[0] = 3;
    p = Page_Of(0);
    EXPECT_EQ(p.ids.size(), 5u);
    EXPECT_EQ(p.ids[0], 0);
    EXPECT_EQ(Line_Count(p.labels), p.ids.size());
    EXPECT_EQ(p.labels.substr(0, 24), "^\xEE\xE7-COMPLETE............");
    // The super line opens at the stage-5 tops and shows complete once bought.
    player_rank = 7;
    Calculate_Caps();
    player_inv_value1[0] = 15225;
    p = Page_Of(0);
    EXPECT_EQ(p.ids, (std::vector<int>{0, 0, 0, 0, 0, 200}));
    EXPECT_EQ(p.costs.back(), 5000);
    player_inv_value1[0] = 115225;
    p = Page_Of(0);
    EXPECT_EQ(p.ids.size(), 6u);
    EXPECT_EQ(Line_Count(p.labels), 6u);
    // A gun that cannot be upgraded: four complete labels and no rows.
    Give(0, ITEM_PISTOL_INV, pistol_model::PISTOL_MOOR, 0, 12);
    p = Page_Of(0);
    EXPECT_TRUE(p.ids.empty());
    EXPECT_EQ(Line_Count(p.labels), 4u);
}

TEST_F(ShopTables, ArmourPagesAndAvailability) {
    Give(2, ITEM_HELMET_INV, armour_variant::ARMOUR_GOLD, 0, 0);
    page p = Page_Of(2);
    EXPECT_EQ(p.ids, (std::vector<int>{177, 183}));
    EXPECT_EQ(p.costs, (std::vector<int>{200, 1000}));
    EXPECT_EQ(p.labels, "^\xCD\xF3-Defense^\xDA\xD3-Extra_Gold.........");
    shop[4] = 184;
    EXPECT_TRUE(Is_Available(2, 4));
    Give(2, ITEM_HELMET_INV, armour_variant::ARMOUR_GOLD, 3, 1);
    p = Page_Of(2);
    EXPECT_EQ(p.ids, (std::vector<int>{0, 0}));
    EXPECT_EQ(Line_Count(p.labels), 2u);
    EXPECT_FALSE(Is_Available(2, 4));
    // Guns: something below the caps, or the open super line.
    player_rank = 1;
    Calculate_Caps();
    Give(5, ITEM_PISTOL_INV, pistol_model::PISTOL_WESTON, 11111);
    shop[6] = 6;
    EXPECT_FALSE(Is_Available(5, 6)) << "every line at its rank-1 cap";
    player_inv_value1[5] = 11110;
    EXPECT_TRUE(Is_Available(5, 6));
    shop[6] = 82;
    EXPECT_FALSE(Is_Available(5, 6)) << "a family without caps";
    shop[6] = 6;
    player_rank = 7;
    Calculate_Caps();
    player_inv_value1[5] = 15225;
    EXPECT_TRUE(Is_Available(5, 6)) << "the super line is open";
    player_inv_value1[5] = 115225;
    EXPECT_FALSE(Is_Available(5, 6));
}

TEST_F(ShopTables, TuneGunChangesTheItemOnThePage) {
    Give_Long(0, ITEM_RIFLE_LEFT, rifle_model::RIFLE_BRACKEN, 1);
    Give_Long(2, ITEM_RIFLE_LEFT, rifle_model::RIFLE_BRACKEN, 1);
    Give(4, ITEM_PISTOL_INV, pistol_model::PISTOL_WESTON, 0, 5);
    Give(5, ITEM_PISTOL_INV, pistol_model::PISTOL_WESTON, 0, 5);
    Give(7, ITEM_RIFLE_LEFT, rifle_model::RIFLE_BRACKEN, 0);  // a left cell at the row's end
    Give(8, ITEM_RIFLE_RIGHT, rifle_model::RIFLE_BRACKEN, 0);
    Give(10, ITEM_BOOTS_INV, armour_variant::ARMOUR_FIRE, 0, 0);
    struct row {
        int page, id;
        int slot;
        int value1, value2;
        int other_slot, other_value1;
    };
    const std::vector<row> rows = {
        {0, 40, 0, 2, 6, 1, 2},          // firepower 2: both cells
        {2, 204, 2, 100001, 6, 3, 100001},
        {4, 26, 4, 2, 5, 5, 0},          // a pistol: its slot only
        {4, 200, 4, 100002, 24, 5, 0},   // unlimited ammunition fills the clip
        {7, 40, 7, 2, 0, 8, 0},          // the next slot is in the row below
        {10, 190, 10, 2, 0, 11, 0},
        {10, 195, 10, 2, 1, 11, 0},
        {0, 6, 0, 2, 6, 1, 2},           // not an upgrade id: nothing
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.id);
        tune_up_page = r.page;
        shop[3] = r.id;
        Tune_Gun(3);
        EXPECT_EQ(player_inv_value1[r.slot], r.value1);
        EXPECT_EQ(player_inv_value2[r.slot], r.value2);
        EXPECT_EQ(player_inv_value1[r.other_slot], r.other_value1);
    }
    tune_up_page = -1;
    shop[3] = 40;
    Tune_Gun(3);  // no page open: nothing to change
    Tune_Gun(-1);
    Tune_Gun(SHOP_ROWS);
    EXPECT_EQ(player_inv_value1[0], 2);
}

TEST_F(ShopTables, CheckForSuper) {
    struct row {
        int kind, model, value1;
        bool open;
    };
    const std::vector<row> rows = {
        {ITEM_SHOTGUN_LEFT, 0, 15215, true},    {ITEM_SHOTGUN_LEFT, 1, 115215, true},
        {ITEM_SHOTGUN_LEFT, 0, 15214, false},   {ITEM_SHOTGUN_LEFT, 0, 15216, false},
        {ITEM_SHOTGUN_LEFT, 2, 15215, false},   {ITEM_MACHINE_LEFT, 0, 15215, true},
        {ITEM_MACHINE_LEFT, 1, 15215, false},   {ITEM_RIFLE_LEFT, 3, 15215, true},
        {ITEM_RIFLE_RIGHT, 0, 15215, true},     {ITEM_PISTOL_INV, 4, 15225, true},
        {ITEM_PISTOL_INV, 0, 15215, false},     {ITEM_PISTOL_INV, 5, 15225, false},
        {ITEM_HELMET_INV, 0, 15215, false},     {ITEM_NONE, 0, 15215, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.kind << "/" << r.model << "/" << r.value1);
        Give(6, r.kind, r.model, r.value1);
        EXPECT_EQ(Check_For_Super(6), r.open);
    }
    EXPECT_FALSE(Check_For_Super(-1));
    EXPECT_FALSE(Check_For_Super(INV_SLOTS));
}

TEST_F(ShopTables, ResaleBonusIsHalfOfWhatTheLevelsCost) {
    struct row {
        int kind, model, value1, bonus;
    };
    for (const row& r : {row{ITEM_PISTOL_INV, 0, 2, 275}, row{ITEM_SHOTGUN_LEFT, 0, 10000, 625},
                         row{ITEM_PISTOL_INV, 0, 90, 75 + 150},  // levels past the top add nothing
                         // a second special without the lines below it at their top came with the gun
                         row{ITEM_MACHINE_LEFT, 0, 100011, 100 + 100},
                         row{ITEM_PISTOL_INV, 0, 100000, 0},
                         row{ITEM_PISTOL_INV, 2, 55555, 0}, row{ITEM_RIFLE_LEFT, 1, 11111, 0},
                         row{ITEM_HELMET_INV, 0, 3, 0}}) {
        SCOPED_TRACE(r.value1);
        Give(9, r.kind, r.model, r.value1);
        EXPECT_EQ(GetUpgradeSell(9), r.bonus);
    }
}

// A pistol given as the sergeant gives his (upgrade digits asked as -1, which
// marks the second special) sells like one bought in the shop: neither has a
// line bought. Only on top of every other line does the second special count.
TEST_F(ShopTables, AGivenPistolSellsLikeABoughtOne) {
    ASSERT_TRUE(Calculate_Item(0, ITEM_PISTOL, -1, -1, -1));
    ASSERT_TRUE(Buy_Grant(6));
    Clear_Rows();
    Build_Sell_List(false);
    std::vector<int> pistols;
    for (int k = 0; k < SHOP_ROWS; ++k)
        if (shop[k] == 6) pistols.push_back(shop_cost[k]);
    EXPECT_EQ(pistols, (std::vector<int>{250, 250}));
    Give(9, ITEM_PISTOL_INV, pistol_model::PISTOL_WESTON, 15225);  // every line at its top
    const int tops = GetUpgradeSell(9);
    Give(9, ITEM_PISTOL_INV, pistol_model::PISTOL_WESTON, 115225);
    EXPECT_EQ(GetUpgradeSell(9) - tops, 2500) << "the second special bought on top";
}

TEST_F(ShopTables, UpgradeDescriptions) {
    struct row {
        int id;
        const char* text;
    };
    const std::vector<row> rows = {
        {25, "^Increase_Fire_Power^_1.0_to_1.2"},
        {31, "^Increase_Fire_Rate^_0.34_to_0.30"},
        {33, "^Increase_Reload^_1.53_to_1.12"},
        {32, "^Decrease_Reload^_1.73_to_1.53"},
        {38, "^Increase_Capacity^_20_to_24"},
        {160, "^Armour_Piercing^Bullets_go_through^armour."},
        {153, ""},
        {178, "^Increase_Defense^_4.0_to_6.0"},
        {191, "^Increase_Health^_15.0_to_20.0"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.id);
        counter[2].word[0] = '\0';
        EXPECT_TRUE(Upgrade_Description(r.id));
        EXPECT_STREQ(counter[2].word, r.text);
    }
    for (int id : {0, 1, 6, 66, 142, 234}) {
        EXPECT_FALSE(Upgrade_Description(id)) << id;
    }
}

}  // namespace
