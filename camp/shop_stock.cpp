// The shop's vocabulary: row ids, the stock by story tier, buy prices and
// grants, the Sell and Upgrade lists built from the inventory with their
// values, the row texts, and the picture and information of a hovered row.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "camp/shop_local.h"
#include "world/state_game.h"
#include "camp/camp_calls.h"
#include "world/state_player.h"
#include "world/shared_rules.h"
#include "scene/scene.h"
#include "world/codes.h"
#include "world/panel_text.h"
#include "world/world.h"

// The story tier that Calculate_Shop stores from Shop_Stage; it picks which stock list fills the
// Buy tab.
int shop_stage = 0;
int shop_special1 = 0, shop_special2 = 0, shop_special3 = 0, shop_special4 = 0;

namespace {

using namespace item_kind;

// Sprite slot that Set_Display_Picture shows the hovered row's picture in.
constexpr int PICTURE_SPRITE = 20;
constexpr int NO_PICTURE = -1;
// Buy-only rows for the vest and mask. They are kept apart from the sell rows 233 and 235, so that
// Stock can leave them out once one is owned and give them shop_s 0 instead of -2.
constexpr int FIRE_VEST_ROW = 234, GAS_MASK_ROW = 236;
// Sell row for a cigarette card. Its ROWS entry has no text, because Row_Text builds the text from
// the card's name in shop_value.
constexpr int CARD_ROW = 142;

// What a row id is: its Buy/Sell text, Upgrade-list text, buy price,
// picture and fixed information text (Buy form for stacks).
struct row_info {
    // Row id as stored in shop[]; Info_Of matches on it.
    int id;
    const char* text;
    // Null for rows that never appear on the Upgrade list; Upgrade_List_Text then appends nothing.
    const char* upgrade_text;
    // Returned as is by Buy_Price. SHOP_NONE marks rows that only the Sell or Upgrade lists
    // produce.
    int price;    // SHOP_NONE: no stock holds it
    int picture;  // NO_PICTURE leaves the picture as it is
    // Used when sell_info does not apply: on the Buy tab, or for rows without a stack amount.
    const char* info;
    // A printf format taking the stack's amount. For example, 30 pistol rounds read
    // "^30xSmall-arm...".
    const char* sell_info;  // stacks: the Sell form with the amount
};

// Searched linearly by Info_Of, which returns the first entry with a matching id. Furniture ids
// 210..229 are not listed here and are handled by the FURNITURE tables.
const row_info ROWS[] = {
    {1, "^(G)Bracken Rifle.........", "^Upgrade - Bracken Rifle", 1000, 5, nullptr, nullptr},
    {4, "^(G)Hunter Rifle.........", "^Upgrade - Hunter Rifle", SHOP_NONE, NO_PICTURE, nullptr, nullptr},
    {6, "^(G)Weston Pistol........", "^Upgrade - Weston Pistol", 500, 1, nullptr, nullptr},
    {67, "^(G)Sable Pistol........", "^Upgrade - Sable Pistol", 1000, 4, nullptr, nullptr},
    {82, "^(G)Moor Pistol........", "^Upgrade - Moor Pistol", SHOP_NONE, NO_PICTURE, nullptr, nullptr},
    {124, "^(G)Moor-K Pistol........", "^Upgrade - Moor-K Pistol", SHOP_NONE, NO_PICTURE, nullptr, nullptr},
    {161, "^(G)Moor Pistol.........", "^Upgrade - Moor Pistol", 1500, 25, nullptr, nullptr},
    {2, "^(G)Farmers Shotgun......", "^Upgrade - Farmers Shotgun", 750, 2, nullptr, nullptr},
    {110, "^(G)Combat Shotgun......", "^Upgrade - Combat Shotgun", 1500, 29, nullptr, nullptr},
    {3, "^(G)Halberd Machinegun...", "^Upgrade - Halberd Machinegun", 1000, 3, nullptr, nullptr},
    {176, "^(X)Fire Vest............", "^Upgrade - Fire Vest", SHOP_NONE, 26, nullptr, nullptr},
    {184, "^(X)Tin Hat of Gold......", "^Upgrade - Tin Hat of Gold", SHOP_NONE, 26, nullptr, nullptr},
    {185, "^(X)Trench Cap...........", "^Upgrade - Trench Cap", SHOP_NONE, 28, nullptr, nullptr},
    {186, "^(X)Tin Hat of Life......", "^Upgrade - Tin Hat of Life", SHOP_NONE, 26, nullptr, nullptr},
    {187, "^(X)Tin Helmet...........", "^Upgrade - Tin Helmet", SHOP_NONE, 26, nullptr, nullptr},
    {188, "^Boxers of Fire..........", "^Upgrade - Boxers of Fire", SHOP_NONE, 27, nullptr, nullptr},
    {196, "^Boxers of Gold..........", "^Upgrade - Boxers of Gold", SHOP_NONE, 27, nullptr, nullptr},
    {197, "^Boxers of Spikes........", "^Upgrade - Boxers of Spikes", SHOP_NONE, 27, nullptr, nullptr},
    {198, "^Boxers of Life..........", "^Upgrade - Boxers of Life", SHOP_NONE, 27, nullptr, nullptr},
    {199, "^Boxers of Defense.......", "^Upgrade - Boxers of Defense", SHOP_NONE, 27, nullptr, nullptr},
    {7, "^(A)Stick Grenade.........", nullptr, 50, 14, "^1xBlack_army^stick_grenade.", "^%ixBlack_army^stick_grenade."},
    {8, "^(A)Rifle Ammo...........", nullptr, 30, 13, "^10xSniper^rounds_for_use^with_a_sniper^rifle.",
     "^%ixSniper^rounds_for_use^with_a_sniper^rifle."},
    {9, "^(A)Handgun Ammo.........", nullptr, 50, 12, "^50xSmall-arm^rounds_for_use^with_a_pistol.",
     "^%ixSmall-arm^rounds_for_use^with_a_pistol."},
    {10, "^(A)Shotgun Shells.......", nullptr, 75, 10, "^25xShotgun^shells_for_use^with_a_shotgun.",
     "^%ixShotgun^shells_for_use^with_a_shotgun."},
    {11, "^(A)Machinegun Ammo......", nullptr, 150, 11, "^150xMachinegun^rounds_for_use^with_a^machinegun.",
     "^%ixMachinegun^rounds_for_use^with_a^machinegun."},
    {66, "^(H)First Aid............", nullptr, 150, 21, "^First_aid^recovers_life^anywhere.^+60HP.", nullptr},
    {65, "^(H)Ampuole..............", nullptr, SHOP_NONE, NO_PICTURE, nullptr, nullptr},
    {140, "^(H)Red Apple............", nullptr, SHOP_NONE, NO_PICTURE, nullptr, nullptr},
    {139, "^(X)Brass Watch..........", nullptr, SHOP_NONE, 7, "^A_lovely_brass^watch_still_ticking.", nullptr},
    {148, "^(X)Silver Watch.........", nullptr, SHOP_NONE, 6, "^A_lovely_silver^watch_still_ticking.", nullptr},
    {149, "^(X)Gold Watch...........", nullptr, SHOP_NONE, 8, "^A_lovely_gold^watch_still_ticking.", nullptr},
    {141, "^(X)Gold Crown...........", nullptr, SHOP_NONE, 16, "^A_golden_crown^fit_for_a_king!", nullptr},
    {143, "^(X)Dirty Magazines......", nullptr, SHOP_NONE, 15, "^Dirty_magazines^Good_for^decorating_a^tent!", nullptr},
    {144, "^(X)Emerald..............", nullptr, SHOP_NONE, 17, "^A_precious^Emerald^worth_quite_alot.", nullptr},
    {145, "^(X)Ruby.................", nullptr, SHOP_NONE, 18, "^A_precious^Ruby^worth_quite_alot.", nullptr},
    {146, "^(X)Diamond..............", nullptr, SHOP_NONE, 19, "^A_precious^Diamond^worth_quite_alot.", nullptr},
    {147, "^(F)Smelly Sock..........", nullptr, SHOP_NONE, 15, "^A_smelly_sock^Good_for^decorating_a^tent!", nullptr},
    {233, "^(X)Fire Vest............", nullptr, SHOP_NONE, 26, "^Makes_the_wearer^Immune_against^fire!", nullptr},
    {235, "^(X)Gas Mask.............", nullptr, SHOP_NONE, 28, "^Makes_the_wearer^Immune_against^gas!", nullptr},
    {FIRE_VEST_ROW, "^(X)Fire Vest............", nullptr, 1000, 26, "^Makes_the_wearer^Immune_against^fire!", nullptr},
    {GAS_MASK_ROW, "^(X)Gas Mask.............", nullptr, 1500, 28, "^Makes_the_wearer^Immune_against^gas!", nullptr},
    {CARD_ROW, nullptr, nullptr, SHOP_NONE, 9, "^A_cigarette_card^not_worth_much^here.", nullptr},
};

// Furniture rows 210..229 stand for valuables 9..28.
constexpr int FURNITURE_ROW = 210, FURNITURE_FIRST = 9, FURNITURE_COUNT = 20, FURNITURE_PICTURE = 15;
// Indexed by row id minus FURNITURE_ROW. For example, valuable kind 9 gives row 210 and the first
// text, and kind 28 gives row 229 and the last.
const char* const FURNITURE_TEXT[FURNITURE_COUNT] = {
    "^(F)Lantern..............", "^(F)Vodoo Doll...........", "^(F)Children Books.......",
    "^(F)Ashtray..............", "^(F)Rug..................", "^(F)Chair................",
    "^(F)Diary................", "^(F)Golf Clubs...........", "^(F)Painting.............",
    "^(F)Piggy Bank...........", "^(F)Bible................", "^(F)Flag.................",
    "^(X)Wardens Key..........", "^(F)Bog Roll.............", "^(F)Plate................",
    "^(F)Tea Cup..............", "^(F)Old Skull............", "^(F)Snuff Box............",
    "^(F)Toy Plane............", "^(F)Poster...............",
};
// Parallel to FURNITURE_TEXT: entry k is the information text of row FURNITURE_ROW + k.
const char* const FURNITURE_INFO[FURNITURE_COUNT] = {
    "^A_lantern^Good_for^decorating_a^tent!",      "^A_voodoo_doll^Good_for^decorating_a^tent!",
    "^Children_books^Good_for^decorating_a^tent!", "^An_ashtray^Good_for^decorating_a^tent!",
    "^A_rug^Good_for^decorating_a^tent!",          "^A_chair^Good_for^decorating_a^tent!",
    "^A_diary^Good_for^decorating_a^tent!",        "^Golf_Clubs^Good_for^decorating_a^tent!",
    "^A_painting^Good_for^decorating_a^tent!",     "^A_Piggy_bank^Good_for^decorating_a^tent!",
    "^A_Bible^Good_for^decorating_a^tent!",        "^A_Flag^Good_for^decorating_a^tent!",
    "^Wardens_Key^Good_for^opening_a^door.",       "^Some_bog_roll^Good_for^decorating_a^tent!",
    "^A_china_plate^Good_for^decorating_a^tent!",  "^A_tea_cup^Good_for^decorating_a^tent!",
    "^A_jester_skull^Good_for^decorating_a^tent!", "^A_snuff_box^Good_for^decorating_a^tent!",
    "^A_toy_plane^Good_for^decorating_a^tent!",    "^A_poster^Good_for^decorating_a^tent!",
};

// Width that Row_Text pads a card row to with dots; its buffer holds one more character for the
// terminator.
constexpr int CARD_ROW_LENGTH = 24;

// Returns null for any id without an entry, including 0 (unlisted models) and the furniture rows.
// Every caller checks for null before reading.
const row_info* Info_Of(int id) {
    for (const row_info& r : ROWS)
        if (r.id == id) return &r;
    return nullptr;
}

// Half-open range: 210 through 229 inclusive, twenty rows in all.
bool Furniture_Row(int id) { return id >= FURNITURE_ROW && id < FURNITURE_ROW + FURNITURE_COUNT; }

// Weapon rows by the gun in a slot: the row id and its base value (0, 0
// for a model the shop does not list).
struct weapon_row {
    // A model of -1 matches any model of that kind; the machinegun entry relies on this.
    int kind, model, id, value;
};
// Build_Sell_List keeps the last matching entry. For example, a pistol of model 2 becomes row 82
// with value 1100, plus the gun's upgrade bonus from GetUpgradeSell.
const weapon_row WEAPON_ROWS[] = {
    {ITEM_RIFLE_LEFT, 0, 1, 500},       {ITEM_RIFLE_LEFT, 1, 4, 1750},    {ITEM_PISTOL_INV, 0, 6, 250},
    {ITEM_PISTOL_INV, 1, 67, 500},      {ITEM_PISTOL_INV, 2, 82, 1100},   {ITEM_PISTOL_INV, 3, 124, 1200},
    {ITEM_PISTOL_INV, 4, 161, 750},     {ITEM_SHOTGUN_LEFT, 0, 2, 375},   {ITEM_SHOTGUN_LEFT, 1, 110, 750},
    {ITEM_MACHINE_LEFT, -1, 3, 500},
};

// Weapon rows with a preview and a stat panel (the others show nothing).
bool Weapon_Row_Id(int id) { return id == 1 || id == 2 || id == 3 || id == 6 || id == 67 || id == 110 || id == 161; }

// Headwear rows 176 and 184..187 and boxer rows 188 and 196..199; Set_Display_Picture gives these
// the armour stat panel on the Sell and Upgrade tabs.
bool Armour_Row_Id(int id) { return id == 176 || (id >= 184 && id <= 188) || (id >= 196 && id <= 199); }

// Appends one row; the arrays hold SHOP_ROWS.
int rows_built = 0;
// rows_built is the fill count shared by every step of Build_Sell_List, which resets it. Once
// SHOP_ROWS rows exist, further items are refused and leave no row.
bool Append_Row(int id, int value, int slot, int kind) {
    // The false return is what lets the card step skip writing shop_value when the list is already
    // full.
    if (rows_built >= SHOP_ROWS) return false;
    shop[rows_built] = id;
    shop_cost[rows_built] = value;
    // The inventory slot the row came from, read when that row is sold or upgraded.
    shop_sell_id[rows_built] = slot;
    // -2 for weapons and grenades, 0 for everything else the Sell list adds.
    shop_s[rows_built] = kind;
    ++rows_built;
    return true;
}

// Stock lists by tier; [234] and [236] are marked by their ids.
const int STOCK_LOW[] = {9, 9, 10, 7, 11, 8, 6, 2, 66};
// Stock tier 2: adds the machinegun (3) and rifle (1) to the low tier. Every tier lists row 9
// twice, so it fills two rows.
const int STOCK_2[] = {9, 9, 10, 7, 11, 8, 6, 2, 3, 1, 66};
// Tier 3 adds the fire vest.
const int STOCK_3[] = {9, 9, 10, 7, 11, 8, 6, 2, 3, 1, FIRE_VEST_ROW, 66};
// Tier 4 swaps the Weston pistol (6) for the Sable (67) and adds the gas mask.
const int STOCK_4[] = {9, 9, 10, 7, 11, 8, 67, 2, 3, 1, FIRE_VEST_ROW, GAS_MASK_ROW, 66};
// Tier 5 and above swap in the Moor pistol (161) and the combat shotgun (110).
const int STOCK_5[] = {9, 9, 10, 7, 11, 8, 161, 110, 3, 1, FIRE_VEST_ROW, GAS_MASK_ROW, 66};

// Appends after the current shop_count, so Calculate_Shop must zero the count before calling it.
template <size_t N>
void Stock(const int (&rows)[N]) {
    for (int id : rows) {
        // The vest and mask are offered only while the player holds none, so a second one cannot
        // be bought.
        if (id == FIRE_VEST_ROW && Has_This_Item(ITEM_VALUABLE, valuable_kind::VALUABLE_FIRE_VEST)) continue;
        if (id == GAS_MASK_ROW && Has_This_Item(ITEM_VALUABLE, valuable_kind::VALUABLE_GAS_MASK)) continue;
        // Checked after the skips, so a skipped row never ends a full list early.
        if (shop_count >= SHOP_ROWS) return;
        shop[shop_count] = id;
        // The -2 mark is what makes Calculate_Weapon_Buy add its special bar.
        shop_s[shop_count] = id == FIRE_VEST_ROW || id == GAS_MASK_ROW ? 0 : -2;
        ++shop_count;
    }
}

// The Buy grant of a row: the item and, for a weapon, its ammunition.
struct grant {
    int id;
    // value, kind, value1 and value2 are passed in that order to camp_calls.calculate_item, with
    // -1 between kind and value1.
    int value, kind, value1, value2;
    int ammo_value, ammo_kind;  // 0, ITEM_NONE without
};
// Buy_Grant keeps the last entry whose id matches. Weapons carry their rounds in ammo_value and
// ammo_kind; stack rows grant their amount as value.
const grant GRANTS[] = {
    {1, rifle_model::RIFLE_BRACKEN, ITEM_RIFLE, 0, -1, 24, ITEM_RIFLE_AMMO},
    {2, shotgun_model::SHOTGUN_FARMERS, ITEM_SHOTGUN, 0, -1, 24, ITEM_SHOTGUN_AMMO},
    {110, shotgun_model::SHOTGUN_COMBAT, ITEM_SHOTGUN, 0, -1, 24, ITEM_SHOTGUN_AMMO},
    {3, machine_model::MACHINE_HALBERD, ITEM_MACHINE, 0, -1, 150, ITEM_MACHINE_AMMO},
    {6, pistol_model::PISTOL_WESTON, ITEM_PISTOL, 0, -1, 50, ITEM_PISTOL_AMMO},
    {67, pistol_model::PISTOL_SABLE, ITEM_PISTOL, 0, -1, 50, ITEM_PISTOL_AMMO},
    {161, pistol_model::PISTOL_MOOR_TRAINING, ITEM_PISTOL, 0, -1, 50, ITEM_PISTOL_AMMO},
    {7, 1, ITEM_GRENADE, 1, 1, 0, ITEM_NONE},
    {66, 0, ITEM_HEALTH_KIT, 0, 0, 0, ITEM_NONE},
    {8, 10, ITEM_RIFLE_AMMO, 0, 0, 0, ITEM_NONE},
    {9, 50, ITEM_PISTOL_AMMO, 0, 0, 0, ITEM_NONE},
    {10, 25, ITEM_SHOTGUN_AMMO, 0, 0, 0, ITEM_NONE},
    {11, 150, ITEM_MACHINE_AMMO, 0, 0, 0, ITEM_NONE},
    {FIRE_VEST_ROW, valuable_kind::VALUABLE_FIRE_VEST, ITEM_VALUABLE, 0, 0, 0, ITEM_NONE},
    {GAS_MASK_ROW, valuable_kind::VALUABLE_GAS_MASK, ITEM_VALUABLE, 0, 0, 0, ITEM_NONE},
};

// The inventory and its pointers, to put back when a grant does not fit whole.
struct inventory_copy {
    // Copies of the four inventory arrays, plus the seven current_ pointers and counters that a
    // grant or sale may move.
    int inv[INV_SLOTS], value[INV_SLOTS], value1[INV_SLOTS], value2[INV_SLOTS];
    int weapon, helmet, boot, medal, gold, grenade, healthkit;
    // Must run before any change; Put_Back restores exactly this snapshot.
    void Take() {
        std::memcpy(inv, player_inv, sizeof inv);
        std::memcpy(value, player_inv_value, sizeof value);
        std::memcpy(value1, player_inv_value1, sizeof value1);
        std::memcpy(value2, player_inv_value2, sizeof value2);
        weapon = current_weapon, helmet = current_helmet, boot = current_boot, medal = current_medal;
        gold = current_gold, grenade = current_grenade, healthkit = current_healthkit;
    }
    void Put_Back() const {
        std::memcpy(player_inv, inv, sizeof inv);
        std::memcpy(player_inv_value, value, sizeof value);
        std::memcpy(player_inv_value1, value1, sizeof value1);
        std::memcpy(player_inv_value2, value2, sizeof value2);
        current_weapon = weapon, current_helmet = helmet, current_boot = boot, current_medal = medal;
        current_gold = gold, current_grenade = grenade, current_healthkit = healthkit;
    }
};

// Text slot 2's buffer, which holds the information panel of the hovered row.
char* Panel() { return counter[2].word; }
constexpr size_t PANEL_SIZE = sizeof counter[2].word;

// Out-of-range slots read as ITEM_NONE, so callers need not check the slot first.
int Slot_Kind(int slot) { return slot >= 0 && slot < INV_SLOTS ? player_inv[slot] : ITEM_NONE; }

}  // namespace

// Each later test overrides the earlier ones, so the highest tier met wins. For example,
// main_mission[1] == 3 and main_mission[7] == 3 give 4, and act 3 or 4 gives 5 whatever the
// missions.
int Shop_Stage() {
    int stage = 0;
    if (main_mission[1] == 3 || main_mission[2] == 3) stage = 1;
    if (main_mission[3] == 3) stage = 2;
    if (main_mission[5] == 3 || main_mission[6] == 3) stage = 3;
    if (main_mission[7] == 3) stage = 4;
    if (current_act == 3 || current_act == 4) stage = 5;
    return stage;
}

// The argument is not read; shop_id is tested instead. Caps are recomputed and the arrays cleared
// even for other shops, which are left with an empty list.
void Calculate_Shop(int) {
    Calculate_Caps();
    shop_stage = Shop_Stage();
    std::memset(shop, 0, sizeof shop);
    std::memset(shop_s, 0, sizeof shop_s);
    shop_count = 0;
    if (shop_id != 0) return;  // only the camp's shop has stock
    switch (shop_stage) {
        case 0: case 1: Stock(STOCK_LOW); break;
        case 2: Stock(STOCK_2); break;
        case 3: Stock(STOCK_3); break;
        case 4: Stock(STOCK_4); break;
        default: Stock(STOCK_5); break;
    }
}

// Furniture ids and the unlisted id 0 are absent from ROWS, so they yield SHOP_NONE.
int Buy_Price(int id) {
    const row_info* r = Info_Of(id);
    return r ? r->price : SHOP_NONE;
}

// Takes no gold itself. An id with no grant returns false before the inventory is touched.
bool Buy_Grant(int id) {
    const grant* g = nullptr;
    for (const grant& k : GRANTS)
        if (k.id == id) g = &k;
    if (!g) return false;
    inventory_copy before;
    before.Take();
    // Its true return is read as the whole amount having found room.
    bool whole = camp_calls.calculate_item(g->value, g->kind, -1, g->value1, g->value2);
    // A weapon is sold with its rounds: when they do not fit whole the sale
    // is refused, so nothing is paid for that is not received.
    if (whole && g->ammo_kind != ITEM_NONE) whole = camp_calls.calculate_item(g->ammo_value, g->ammo_kind, -1, 0, 0);
    // Also removes a weapon that did fit when its rounds did not.
    if (!whole) before.Put_Back();
    return whole;
}

// Rows go in a fixed order: weapons, then armour, then, on the Sell list only, grenades,
// ammunition, gems, cards and the rest. Every row's cost lands in shop_cost; shop_value is cleared
// and then set only for card rows.
void Build_Sell_List(bool upgrade_list) {
    rows_built = 0;
    std::memset(shop_value, 0, sizeof shop_value);
    // 1. Weapons, by their left cell.
    for (int s = 0; s < INV_SLOTS; ++s) {
        // Only the left cell of a two-cell gun carries a LEFT kind, so each gun yields one row.
        // Pistols take a single cell.
        const int kind = player_inv[s], model = player_inv_value[s];
        if (kind != ITEM_RIFLE_LEFT && kind != ITEM_PISTOL_INV && kind != ITEM_SHOTGUN_LEFT && kind != ITEM_MACHINE_LEFT)
            continue;
        const weapon_row* found = nullptr;
        for (const weapon_row& w : WEAPON_ROWS)
            if (w.kind == kind && (w.model == -1 || w.model == model)) found = &w;
        // A model with no entry still takes a row, as id 0 with value 0, so its slot stays listed.
        if (found) Append_Row(found->id, found->value + GetUpgradeSell(s), s, -2);
        else Append_Row(0, 0, s, -2);
    }
    // 2. Headwear and boxers by variant.
    static const int HEADWEAR[5] = {176, 184, 185, 186, 187};
    // Indexed by the variant in player_inv_value. For example, headwear variant 1 becomes row 184
    // at 400 gold, and variant 4 becomes 187 at 450.
    static const int BOXERS[5] = {188, 196, 197, 198, 199};
    for (int s = 0; s < INV_SLOTS; ++s) {
        const bool headwear = Is_Headwear(player_inv[s]);
        if (!headwear && !Is_Boxers(player_inv[s])) continue;
        const int v = player_inv_value[s];
        // An out-of-range variant gets row 0 so that no table is read past its end.
        if (v < 0 || v >= 5) Append_Row(0, 0, s, 0);
        else Append_Row(headwear ? HEADWEAR[v] : BOXERS[v], v == 4 ? 450 : 400, s, 0);
    }
    // The Upgrade list ends here, holding only weapons and armour.
    if (upgrade_list) return;
    // 3. Grenades.
    for (int s = 0; s < INV_SLOTS; ++s)
        if (player_inv[s] == ITEM_GRENADE_INV) Append_Row(7, player_inv_value[s] * 50, s, -2);
    // 4. Ammunition.
    for (int s = 0; s < INV_SLOTS; ++s) {
        const int n = player_inv_value[s];
        switch (player_inv[s]) {
            // Rifle rounds and shotgun shells sell for 3 each (10 rounds give 30); pistol and
            // machinegun rounds sell for 1 each.
            case ITEM_RIFLE_AMMO: Append_Row(8, n * 3, s, 0); break;
            case ITEM_PISTOL_AMMO: Append_Row(9, n, s, 0); break;
            case ITEM_SHOTGUN_AMMO: Append_Row(10, n * 3, s, 0); break;
            case ITEM_MACHINE_AMMO: Append_Row(11, n, s, 0); break;
            default: break;
        }
    }
    // 5. Gems.
    for (int s = 0; s < INV_SLOTS; ++s) {
        if (player_inv[s] != ITEM_VALUABLE) continue;
        switch (player_inv_value[s]) {
            case valuable_kind::VALUABLE_EMERALD: Append_Row(144, 200, s, 0); break;
            case valuable_kind::VALUABLE_RUBY: Append_Row(145, 300, s, 0); break;
            case valuable_kind::VALUABLE_DIAMOND: Append_Row(146, 500, s, 0); break;
            default: break;
        }
    }
    // 6. Cards.
    for (int s = 0; s < INV_SLOTS; ++s)
        if (player_inv[s] == ITEM_CARD && Append_Row(CARD_ROW, 1, s, 0)) shop_value[rows_built - 1] = player_inv_value[s];
    // 7. The rest, until the list is full.
    for (int s = 0; s < INV_SLOTS && rows_built <= SHOP_ROWS - 1; ++s) {
        const int v = player_inv_value[s];
        switch (player_inv[s]) {
            case ITEM_WATCH:
                if (v == watch_kind::WATCH_BRASS) Append_Row(139, 100, s, 0);
                else if (v == watch_kind::WATCH_SILVER) Append_Row(148, 100, s, 0);
                else if (v == watch_kind::WATCH_GOLD) Append_Row(149, 150, s, 0);
                break;
            // The named valuables are tested before the furniture range. The vest and mask sell
            // here as rows 233 and 235, not as their buy rows.
            case ITEM_VALUABLE:
                if (v == valuable_kind::VALUABLE_GOLD_CROWN) Append_Row(141, 5000, s, 0);
                else if (v == valuable_kind::VALUABLE_DIRTY_MAGAZINES) Append_Row(143, 1, s, 0);
                else if (v == valuable_kind::VALUABLE_SMELLY_SOCK) Append_Row(147, 1, s, 0);
                else if (v >= FURNITURE_FIRST && v < FURNITURE_FIRST + FURNITURE_COUNT)
                    Append_Row(FURNITURE_ROW + v - FURNITURE_FIRST, 1, s, 0);
                else if (v == valuable_kind::VALUABLE_FIRE_VEST) Append_Row(233, 500, s, 0);
                else if (v == valuable_kind::VALUABLE_GAS_MASK) Append_Row(235, 750, s, 0);
                break;
            // Row 65 is the one with the Ampuole text, worth 1000; the apple is worth 10 and the
            // health kit 150.
            case ITEM_APPLE: Append_Row(140, 10, s, 0); break;
            case ITEM_HEALTH_KIT: Append_Row(66, 150, s, 0); break;
            case ITEM_BEANS: Append_Row(65, 1000, s, 0); break;
            default: break;
        }
    }
}

// Appends and never clears buf. Out-of-range rows, unknown ids and rows with null text append
// nothing.
void Row_Text(char* buf, size_t size, int row) {
    if (row < 0 || row >= SHOP_ROWS) return;
    const int id = shop[row];
    if (id == CARD_ROW) {
        char line[CARD_ROW_LENGTH + 1];
        const char* name = Card_Name(shop_value[row]);
        // A card with no name prints just "^Card-"; snprintf cuts longer names at the row width.
        std::snprintf(line, sizeof line, "^Card-%s", name ? name : "");
        // The row spells the name with one capital, the album in capitals.
        for (size_t k = std::strlen("^Card-") + 1; line[k]; ++k) line[k] = (char)std::tolower((unsigned char)line[k]);
        size_t n = std::strlen(line);
        while (n < CARD_ROW_LENGTH) line[n++] = '.';
        line[n] = '\0';
        Text_Append(buf, size, "%s", line);
        return;
    }
    if (Furniture_Row(id)) {
        Text_Append(buf, size, "%s", FURNITURE_TEXT[id - FURNITURE_ROW]);
        return;
    }
    const row_info* r = Info_Of(id);
    if (r && r->text) Text_Append(buf, size, "%s", r->text);
}

// Rows without an upgrade_text, such as stacks and valuables, append nothing.
void Upgrade_List_Text(char* buf, size_t size, int row) {
    if (row < 0 || row >= SHOP_ROWS) return;
    const row_info* r = Info_Of(shop[row]);
    if (r && r->upgrade_text) Text_Append(buf, size, "%s", r->upgrade_text);
}

// Pads with underscores so that prices of up to five digits end at the same column. For example,
// 75 becomes "^__75G" and 1500 becomes "^_1500G".
void Price_Text(char* buf, size_t size, int cost) {
    int digits = 1;
    // Digits are counted on the magnitude, so the minus sign adds width: SHOP_NONE prints as
    // "^__-101G".
    for (int v = cost < 0 ? -cost : cost; v >= 10; v /= 10) ++digits;
    static const char* const PAD[5] = {"____", "___", "__", "_", ""};
    Text_Append(buf, size, "^%s%iG", PAD[digits >= 5 ? 4 : digits - 1], cost);
}

// The panel is cleared first so the new row's text replaces the last one. The picture comes next,
// then exactly one kind of text, and finally any upgrade description.
void Set_Display_Picture(int slot, int row) {
    if (row < 0 || row >= SHOP_ROWS) return;
    const int id = shop[row];
    Panel()[0] = '\0';
    const row_info* r = Info_Of(id);
    int picture = r ? r->picture : NO_PICTURE;
    if (Furniture_Row(id)) picture = FURNITURE_PICTURE;
    // The picture is left unchanged when the row has none or the sprite is unavailable; the switch
    // timer is set 10 ticks ahead only when a picture is shown.
    if (picture != NO_PICTURE && sprite && Valid_Sprite(PICTURE_SPRITE)) {
        Set_Sprite(PICTURE_SPRITE, picture, anim_mode::ANIM_ONCE, 0, true);
        shop_switch_timer = TimerNow() + 10;
    }
    const bool buy = shop_sequence == TAB_BUY;
    // On the Buy tab a weapon shows its fixed preview; on the other tabs it shows the stats of the
    // gun in slot.
    if (Weapon_Row_Id(id)) {
        if (buy) Calculate_Weapon_Buy(row, 0);
        else camp_calls.calculate_weapon_text(slot, 2);
    } else if (Armour_Row_Id(id)) {
        // On the Buy tab armour shows only its picture.
        if (!buy) Calculate_Item_Txt(slot, 0);
    } else if (Furniture_Row(id)) {
        Text_Append(Panel(), PANEL_SIZE, "%s", FURNITURE_INFO[id - FURNITURE_ROW]);
    } else if (r && r->sell_info && !buy) {
        // An invalid slot prints an amount of 0.
        const int amount = slot >= 0 && slot < INV_SLOTS ? player_inv_value[slot] : 0;
        Text_Append(Panel(), PANEL_SIZE, r->sell_info, amount);
    } else if (r && r->info) {
        Text_Append(Panel(), PANEL_SIZE, "%s", r->info);
    }
    // Appends only for upgrade ids and returns false for any other row, so calling it for every
    // row is harmless.
    Upgrade_Description(id);
}

// The second argument is not read. Rows without a preview leave the panel empty.
void Calculate_Weapon_Buy(int row, int) {
    if (row < 0 || row >= SHOP_ROWS) return;
    struct preview {
        int id;
        float firepower, firerate, reload, capacity;
        int rate_levels;
    };
    static const preview PREVIEWS[] = {
        {1, 4.0f, 0.97f, 2.87f, 6, 1},  {2, 4.0f, 0.83f, 2.93f, 6, 1},  {110, 5.0f, 0.63f, 3.03f, 7, 1},
        {3, 0.6f, 0.13f, 2.37f, 30, 1}, {6, 1.0f, 0.40f, 1.73f, 12, 2}, {67, 1.4f, 0.43f, 2.37f, 12, 2},
        {161, 2.0f, 0.57f, 2.03f, 12, 2},
    };
    const preview* p = nullptr;
    for (const preview& k : PREVIEWS)
        if (k.id == shop[row]) p = &k;
    if (!p) return;
    // Set before the bars are drawn; Calculate_Item_Txt uses 2 for its shorter panel.
    counter[2].length = 4;
    // Each stat gets a bar with level 0, followed by the preview's figure.
    Stat_Bar(Panel(), PANEL_SIZE, ICON_FIREPOWER, 0, 5);
    Text_Append(Panel(), PANEL_SIZE, "_+%0.1f", p->firepower);
    Stat_Bar(Panel(), PANEL_SIZE, ICON_FIRERATE, 0, p->rate_levels);
    Text_Append(Panel(), PANEL_SIZE, "_+%0.2f", p->firerate);
    Stat_Bar(Panel(), PANEL_SIZE, ICON_RELOAD, 0, 2);
    Text_Append(Panel(), PANEL_SIZE, "_+%0.2f", p->reload);
    Stat_Bar(Panel(), PANEL_SIZE, ICON_CAPACITY, 0, 5);
    Text_Append(Panel(), PANEL_SIZE, "_+%0.0f", p->capacity);
    // Every Buy weapon has shop_s -2 from Stock, so each preview ends with a special bar showing
    // 0.
    if (shop_s[row] == -2) {
        Stat_Bar(Panel(), PANEL_SIZE, ICON_SPECIAL, 0, 1);
        Text_Append(Panel(), PANEL_SIZE, "_+%0.0f", 0.0);
    }
}

// The second argument is not read. Kinds other than headwear and boxers leave the panel as it is.
void Calculate_Item_Txt(int slot, int) {
    const int kind = Slot_Kind(slot);
    const bool headwear = Is_Headwear(kind);
    if (!headwear && !Is_Boxers(kind)) return;
    counter[2].length = 2;
    const char* icon = headwear ? ICON_DEFENCE : ICON_HEALTH;
    const int variant = player_inv_value[slot];
    // An unknown variant shows an empty bar with a 0.0 figure.
    if (variant < 0 || variant >= 5) {
        Stat_Bar(Panel(), PANEL_SIZE, icon, 0, 0);
        Text_Append(Panel(), PANEL_SIZE, "_+%0.1f", 0.0);
        return;
    }
    // Levels above the top show full rows, never a negative count of pips.
    int level = player_inv_value1[slot], special = player_inv_value2[slot];
    // For example, a level of 5 shows 3 and a special of -1 shows 0.
    level = level < 0 ? 0 : level > 3 ? 3 : level;
    special = special < 0 ? 0 : special > 1 ? 1 : special;
    Stat_Bar(Panel(), PANEL_SIZE, icon, level, 3);
    // The figure is the armour's defence from GetItemDefense, not the clamped level.
    Text_Append(Panel(), PANEL_SIZE, "_+%0.1f", GetItemDefense(slot));
    Stat_Bar(Panel(), PANEL_SIZE, ICON_SPECIAL, special, 1);
    Text_Append(Panel(), PANEL_SIZE, "_+%i", special);
}

// Fails before taking the snapshot when there is nothing to sell.
bool Sell_Slot(int slot, int value) {
    if (slot < 0 || slot >= INV_SLOTS || player_inv[slot] == ITEM_NONE) return false;
    inventory_copy before;
    before.Take();
    // Any of the three equip pointers naming the sold slot are cleared so none refers to an empty
    // cell.
    for (int* pointer : {&current_weapon, &current_helmet, &current_boot})
        if (*pointer == slot) *pointer = -1;
    const int kind = player_inv[slot];
    const int right = slot + 1;
    // The right cell is cleared only when it lies in the same row and holds kind + 1, the right
    // half of that gun.
    if ((kind == ITEM_RIFLE_LEFT || kind == ITEM_SHOTGUN_LEFT || kind == ITEM_MACHINE_LEFT) &&
        slot % INV_COLUMNS != INV_COLUMNS - 1 && player_inv[right] == kind + 1) {
        if (current_weapon == right) current_weapon = -1;
        player_inv[right] = player_inv_value[right] = player_inv_value1[right] = player_inv_value2[right] = 0;
    }
    player_inv[slot] = player_inv_value[slot] = player_inv_value1[slot] = player_inv_value2[slot] = 0;
    // The pay goes in as a gold item, never past a stack's cap; the slot just
    // emptied leaves room for it, and the sale is undone should it not fit.
    if (value > 0 && !camp_calls.calculate_item(value, ITEM_GOLD, -1, 0, -1)) {
        before.Put_Back();
        return false;
    }
    return true;
}
