// Inside the shop: the screen's state, the row arrays the stock, sell list
// and upgrade pages fill, the upgrade caps and the tables' look-ups. Only the
// camp folder and its tests include it.
#pragma once

#include <cstddef>

#include "camp/camp.h"

// ---- Upgrade caps -----------------------------------------------------------------
// Six decimal digits each, digit d the highest level of upgrade line d that
// may be bought; recomputed from the rank by Calculate_Shop, never saved.
// The moor, moor-k and hunter caps are never raised.
extern int upg_halberd, upg_weston, upg_sable, upg_moor, upg_moork, upg_training;
extern int upg_bracken, upg_hunter, upg_farmers, upg_army;

// The offer of the line last asked for: an upgrade id and its price; 0 and
// SHOP_NONE when there is none.
extern int ishop, ishop_cost;
constexpr int SHOP_NONE = -101;  // a row's cost when it cannot be bought

// ---- Screen state -----------------------------------------------------------------
constexpr int SHOP_VISIBLE = 8;   // rows shown at once
constexpr int SHOP_LAST_ROW = 24; // highest first visible row
enum shop_tab { TAB_BUY = 0, TAB_SELL = 1, TAB_UPGRADE = 2 };
extern int shop_sequence;  // the open tab
extern int tune_up_page;   // slot whose upgrade page is open, -1 the list
extern int shop_row;       // first visible row, 0..24
extern int shop[SHOP_ROWS], shop_s[SHOP_ROWS], shop_count;
extern int shop_cost[SHOP_ROWS], shop_value[SHOP_ROWS], shop_sell_id[SHOP_ROWS];
extern float base_height;
extern int scroll_timer, the_item, the_index, message_type, bump_timer, temp_gold, shop_switch_timer;
extern int item_value;
extern bool success;
extern int shop_stage;
// The panel's questions and notices (pictures of hud[2]).
enum shop_message { MSG_NO_GOLD = 0, MSG_BUY = 1, MSG_SELL = 2, MSG_FULL = 3 };

// ---- Upgrades ---------------------------------------------------------------------
// Caps of every family from player_rank.
void Calculate_Caps();
// The label of upgrade line 1..6 of the gun in slot to text slot 0 and its
// level to slot 11; the offer in ishop / ishop_cost. 1 when the line gets a
// row on the upgrade page. type is not read.
int GetUpgrades(int slot, int line, int type);
// The same for headwear and boxers, lines 1 (level) and 2 (special).
int GetUpgradesItems(int slot, int line, int type);
// The item in slot, listed as shop[row], still has an upgrade to buy.
bool Is_Available(int slot, int row);
// Applies upgrade id shop[row] to the item in slot tune_up_page.
void Tune_Gun(int row);
// Half of what the levels of the gun in slot cost: its resale bonus.
int GetUpgradeSell(int slot);
// The description of an upgrade id appended to text slot 2; false for an id
// that is no upgrade (nothing appended).
bool Upgrade_Description(int id);

// ---- Stock, prices, texts -----------------------------------------------------------
// Caps, then the Buy stock of shop_id into shop, shop_s and shop_count.
void Calculate_Shop(int id);
int Shop_Stage();
// Buy price of a row id, SHOP_NONE for ids no stock holds.
int Buy_Price(int id);
// Makes the grant of a Buy row id: the item, then for a weapon its
// ammunition. The inventory is left as it was unless all of it fitted.
bool Buy_Grant(int id);
// Sells the item in slot for value gold: unequipped, emptied (both cells of
// a two-cell weapon), the gold added. False (nothing changed) when the slot
// is empty or the gold finds no room.
bool Sell_Slot(int slot, int value);
// The Sell list (upgrade_list false) or the Upgrade list from the inventory
// into the row arrays (shop, shop_cost, shop_value, shop_sell_id).
void Build_Sell_List(bool upgrade_list);
// Row text of a row (Buy and Sell) and its Upgrade-list text appended to buf.
void Row_Text(char* buf, size_t size, int row);
void Upgrade_List_Text(char* buf, size_t size, int row);
// "^" and the price right-aligned by its digits, appended to buf.
void Price_Text(char* buf, size_t size, int cost);
// Picture (sprite 20) and information text (slot 2) of the hovered row.
void Set_Display_Picture(int slot, int row);
void Calculate_Weapon_Buy(int row, int item);
void Calculate_Item_Txt(int slot, int item);
// Icons of the armour lines: headwear's defence, boxers' health.
constexpr char ICON_DEFENCE[] = "\xCD\xF3";
constexpr char ICON_HEALTH[] = "\xE1\xC9";
// Kinds of armour the upgrade page treats alike.
bool Is_Headwear(int kind);
bool Is_Boxers(int kind);
