// Weapon and armour upgrades: the caps by rank, the offers of each line with
// their prices and descriptions, the labels of an upgrade page, what an
// upgrade changes, the super line and the resale bonus.
#include <cstdio>

#include "camp/shop_local.h"
#include "camp/camp_calls.h"
#include "world/state_player.h"
#include "scene/scene.h"
#include "world/codes.h"
#include "world/item_rules.h"
#include "world/panel_text.h"

int upg_halberd = 0, upg_weston = 0, upg_sable = 0, upg_moor = 0, upg_moork = 0, upg_training = 0;
int upg_bracken = 0, upg_hunter = 0, upg_farmers = 0, upg_army = 0;
// ishop and ishop_cost hold the offer for the row last asked about; each Get call first resets
// them to 0 and SHOP_NONE.
int ishop = 0, ishop_cost = SHOP_NONE;

namespace {

using namespace item_kind;

constexpr int LINES = 6, LEVELS = 5;

// One level of a line: shop id and price, with from and to as the two values its description
// prints.
struct level_offer {
    int id, price;
    float from, to;
};

// One upgradable gun: where it sits, its cap, the offers of lines 1..4 by
// level (id 0 past the line's top) and its two special lines.
struct gun_family {
    int kind, model;  // left cell or the pistol's slot id; model -1 any
    int row_id;       // the shop row that stands for it
    int* cap;
    int stage[4];     // rank above which stages 2..5 open; 0 never raised
    bool pistol;
    const char* label5;
    const char* label6;
    level_offer line[4][LEVELS];
    int id5, price5;
    const char* text5;
    int id6, price6;
    const char* text6;
    bool reload_increase[LEVELS];  // the reload line reads "Increase" at that level
};

const char* const AP_TEXT = "^Armour_Piercing^Bullets_go_through^armour.";
const char* const UNLIMITED_TEXT = "^Unlimited_Ammo^Never_need^ammunition^again!";
const char* const WIDE_TEXT = "^Wide_Shot^Increase_spread^of_pellets_by^25\xC0!";
const char* const DOUBLE_TEXT = "^Double_Barrel^Fires_two_rounds^instead_of_one.";

// Family_Of_Slot takes the first match in this order, and the machine-gun family's model -1
// accepts any model. Families whose stages are all 0 and whose lines are zero-filled offer
// nothing, and Calculate_Caps leaves their caps alone.
const gun_family FAMILIES[] = {
    {ITEM_PISTOL_INV, pistol_model::PISTOL_WESTON, 6, &upg_weston, {2, 4, 5, 6}, true,
     "-Armour_Piercing.....", "-Unlimited_Ammo......",
     {{{25, 200, 1.0f, 1.2f}, {26, 350, 1.2f, 1.4f}, {27, 500, 1.4f, 1.7f}, {28, 1000, 1.7f, 2.1f}, {29, 1500, 2.1f, 2.3f}},
      {{30, 150, 0.40f, 0.34f}, {31, 300, 0.34f, 0.30f}},
      {{32, 150, 1.73f, 1.53f}, {33, 300, 1.53f, 1.12f}},
      {{34, 200, 12, 14}, {35, 350, 14, 16}, {36, 500, 16, 18}, {37, 1000, 18, 20}, {38, 1500, 20, 24}}},
     150, 1000, AP_TEXT, 200, 5000, UNLIMITED_TEXT, {false, true}},
    {ITEM_PISTOL_INV, pistol_model::PISTOL_SABLE, 67, &upg_sable, {4, 5, 6, 7}, true,
     "-Armour_Piercing.....", "-Unlimited_Ammo......",
     {{{68, 250, 1.4f, 1.7f}, {69, 500, 1.7f, 2.0f}, {70, 1000, 2.0f, 2.4f}, {71, 1250, 2.4f, 2.8f}, {72, 1500, 2.8f, 3.5f}},
      {{73, 250, 0.43f, 0.36f}, {74, 500, 0.36f, 0.33f}},
      {{75, 250, 2.37f, 2.20f}, {76, 500, 2.20f, 1.67f}},
      {{77, 250, 12, 14}, {78, 500, 14, 16}, {79, 1000, 16, 20}, {80, 1250, 20, 24}, {81, 1500, 24, 30}}},
     153, 1000, nullptr, 202, 5000, nullptr, {}},
    {ITEM_PISTOL_INV, pistol_model::PISTOL_MOOR, 82, &upg_moor, {0, 0, 0, 0}, true, "", "", {}, 0, 0, nullptr, 0, 0,
     nullptr, {}},
    {ITEM_PISTOL_INV, pistol_model::PISTOL_MOOR_K, 124, &upg_moork, {0, 0, 0, 0}, true, "", "", {}, 0, 0, nullptr, 0,
     0, nullptr, {}},
    {ITEM_PISTOL_INV, pistol_model::PISTOL_MOOR_TRAINING, 161, &upg_training, {6, 7, 8, 9}, true,
     "-Armour_Piercing.....", "-Unlimited_Ammo......",
     {{{162, 250, 2.0f, 2.4f}, {163, 500, 2.4f, 2.6f}, {164, 1000, 2.6f, 3.2f}, {165, 1250, 3.2f, 3.6f}, {166, 1500, 3.6f, 4.0f}},
      {{167, 250, 0.57f, 0.43f}, {168, 500, 0.43f, 0.33f}},
      {{169, 250, 2.03f, 1.33f}, {170, 500, 1.33f, 0.87f}},
      {{171, 250, 12, 16}, {172, 500, 16, 20}, {173, 1000, 20, 24}, {174, 1250, 24, 28}, {175, 1500, 28, 36}}},
     160, 1000, AP_TEXT, 209, 5000, UNLIMITED_TEXT, {false, true}},
    {ITEM_MACHINE_LEFT, -1, 3, &upg_halberd, {2, 4, 5, 6}, false, "-Stock...............", "-Gun_Sight...........",
     {{{12, 200, 0.6f, 0.7f}, {13, 250, 0.7f, 0.8f}, {14, 500, 0.8f, 0.9f}, {15, 1000, 0.9f, 1.0f}, {16, 1500, 1.0f, 1.2f}},
      {{24, 200, 0.13f, 0.12f}},
      {{17, 150, 2.37f, 2.03f}, {18, 200, 2.03f, 1.57f}},
      {{19, 200, 30, 50}, {20, 250, 50, 70}, {21, 500, 70, 90}, {22, 1000, 90, 120}, {23, 1500, 120, 150}}},
     158, 1000, "^Stock^Increases_accuracy^_75\xC0_to_95\xC0", 207, 5000, "^Gun_Sight^Enables_headshots^and_footshots!",
     {}},
    {ITEM_SHOTGUN_LEFT, shotgun_model::SHOTGUN_FARMERS, 2, &upg_farmers, {2, 4, 5, 6}, false,
     "-Wide_Shot...........", "-Double_Barrel.......",
     {{{52, 250, 4.0f, 4.5f}, {53, 500, 4.5f, 5.0f}, {54, 1000, 5.0f, 5.5f}, {55, 1250, 5.5f, 6.0f}, {56, 1500, 6.0f, 6.5f}},
      {{64, 200, 0.83f, 0.63f}},
      {{57, 200, 2.93f, 2.33f}, {58, 250, 2.33f, 1.75f}},
      {{59, 250, 6, 8}, {60, 500, 8, 10}, {61, 1000, 10, 12}, {62, 1250, 12, 15}, {63, 1500, 15, 18}}},
     151, 1250, WIDE_TEXT, 201, 5000, DOUBLE_TEXT, {}},
    {ITEM_SHOTGUN_LEFT, shotgun_model::SHOTGUN_COMBAT, 110, &upg_army, {6, 7, 8, 9}, false,
     "-Wide_Shot...........", "-Double_Barrel.......",
     {{{111, 250, 4.0f, 4.5f}, {112, 500, 4.5f, 5.0f}, {113, 1000, 5.0f, 5.5f}, {114, 1250, 5.5f, 6.0f}, {115, 1500, 6.0f, 6.5f}},
      {{123, 250, 0.83f, 0.63f}},
      {{116, 250, 2.93f, 2.33f}, {117, 500, 2.33f, 1.75f}},
      {{118, 250, 6, 8}, {119, 500, 8, 10}, {120, 1000, 10, 12}, {121, 1250, 12, 15}, {122, 1500, 15, 18}}},
     157, 1000, WIDE_TEXT, 206, 5000, DOUBLE_TEXT, {}},
    {ITEM_RIFLE_LEFT, rifle_model::RIFLE_BRACKEN, 1, &upg_bracken, {4, 5, 6, 7}, false,
     "-????................", "-????................",
     {{{39, 250, 4.0f, 5.0f}, {40, 500, 5.0f, 6.0f}, {41, 750, 6.0f, 8.0f}, {42, 1000, 8.0f, 10.0f}, {43, 1500, 10.0f, 12.0f}},
      {{51, 250, 0.97f, 0.54f}},
      {{44, 250, 2.87f, 1.90f}, {45, 500, 1.90f, 1.50f}},
      {{46, 250, 6, 8}, {47, 500, 8, 10}, {48, 750, 10, 12}, {49, 1000, 12, 14}, {50, 1500, 14, 16}}},
     155, 1000, nullptr, 204, 5000, nullptr, {}},
    {ITEM_RIFLE_LEFT, rifle_model::RIFLE_HUNTER, 4, &upg_hunter, {0, 0, 0, 0}, false, "", "", {}, 0, 0, nullptr, 0, 0,
     nullptr, {}},
};

const char* const LINE_LABEL[4] = {"-Firepower", "-Firerate", "-Reloadtime", "-Capacity"};
const char* const LINE_ICON[LINES] = {ICON_FIREPOWER, ICON_FIRERATE, ICON_RELOAD, ICON_CAPACITY, ICON_SPECIAL,
                                      ICON_SPECIAL};
const char* const COMPLETE = "-COMPLETE............";

// Armour: headwear and boxers.
constexpr int ARMOUR_TOP = 3, SPECIAL_PRICE = 1000;
const level_offer HEADWEAR_LEVELS[ARMOUR_TOP] = {{177, 200, 2.0f, 4.0f}, {178, 250, 4.0f, 6.0f}, {179, 500, 6.0f, 8.0f}};
const level_offer BOXERS_LEVELS[ARMOUR_TOP] = {{189, 200, 5.0f, 10.0f}, {190, 250, 10.0f, 15.0f}, {191, 500, 15.0f, 20.0f}};
constexpr int HEADWEAR_SPECIAL = 183, BOXERS_SPECIAL = 195;
constexpr int HEADWEAR_ROWS[] = {176, 184, 185, 186, 187};
constexpr int BOXERS_ROWS[] = {188, 196, 197, 198, 199};
struct special_text {
    const char* label;
    const char* text;
};
const special_text ARMOUR_SPECIAL[5] = {
    {"-Zeru_Armour........", "^Zeru_Armour^Reduce_Explosive^Damage_by_25\xC0"},
    {"-Extra_Gold.........", "^Extra_Gold^Enemies_drop^10\xC0_extra_gold"},
    {"-Barbed_Armour......", "^Barbed_Armour^Enemies_take^Damage_when_attacking^at_close_range"},
    {"-Life_Armour........", "^Life_Armour^Increase_Life^by_15\xC0"},
    {"-Super_Armour........", "^Super_Armour^Increase_Defense^by_4.0"},
};

int Weight(int line) {
    int w = 1;
    for (int k = 1; k < line; ++k) w *= 10;
    return w;
}

// Counts levels up to the first id 0; for example, Weston's fire-rate line has 2.
int Line_Levels(const gun_family& f, int line) {
    int n = 0;
    while (n < LEVELS && f.line[line - 1][n].id != 0) ++n;
    return n;
}

// The family of the gun in slot, nullptr for anything else.
const gun_family* Family_Of_Slot(int slot) {
    if (slot < 0 || slot >= INV_SLOTS) return nullptr;
    const int kind = player_inv[slot], model = player_inv_value[slot];
    for (const gun_family& f : FAMILIES)
        if (f.kind == kind && (f.model == -1 || f.model == model)) return &f;
    return nullptr;
}

const gun_family* Family_Of_Row(int row_id) {
    for (const gun_family& f : FAMILIES)
        if (f.row_id == row_id) return &f;
    return nullptr;
}

// An upgrade id's place: family, line 1..6 and level 1..5.
struct upgrade_place {
    const gun_family* family;
    int line, level;
};

upgrade_place Find_Upgrade(int id) {
    if (id <= 0) return {nullptr, 0, 0};
    for (const gun_family& f : FAMILIES) {
        for (int line = 1; line <= 4; ++line)
            for (int k = 0; k < LEVELS; ++k)
                if (f.line[line - 1][k].id == id) return {&f, line, k + 1};
        if (f.id5 == id) return {&f, 5, 1};
        if (f.id6 == id) return {&f, 6, 1};
    }
    return {nullptr, 0, 0};
}

// Labels go to counter[0] and level texts to counter[11], each appended, so callers build a page
// line by line.
void Label(const char* icon, const char* text) {
    Text_Append(counter[0].word, sizeof counter[0].word, "^%s%s", icon, text);
}
void Level_Text(const char* text) { Text_Append(counter[11].word, sizeof counter[11].word, "%s", text); }

bool Is_Armour_Row(int id, const int (&rows)[5]) {
    for (int r : rows)
        if (r == id) return true;
    return false;
}

bool Valid_Row(int row) { return row >= 0 && row < SHOP_ROWS; }

}  // namespace

bool Is_Headwear(int kind) { return kind >= ITEM_HELMET && kind <= ITEM_HELMET_WAS_EQUIPPED; }
bool Is_Boxers(int kind) { return kind >= ITEM_BOOTS && kind <= ITEM_BOOTS_WAS_EQUIPPED; }

// Start at 111111, every digit 1. For each stage k whose rank the player exceeds, the cap is
// rebuilt from scratch, so the last stage passed decides it. For example, Weston at rank 5 passes
// ranks 2 and 4 but not 5, so k = 3 gives digits 3,2,2,3,1,1, which is 113223; at rank 2 or below
// the cap stays 111111.
void Calculate_Caps() {
    for (const gun_family& f : FAMILIES) {
        if (f.stage[0] == 0) continue;
        int cap = 111111;
        for (int k = 2; k <= 5; ++k) {
            if (player_rank <= f.stage[k - 2]) continue;
            const int digits[LINES] = {k, f.pistol ? 2 : 1, 2, k, 1, 1};
            cap = 0;
            for (int d = 0; d < LINES; ++d) cap += digits[d] * Weight(d + 1);
        }
        *f.cap = cap;
    }
}

// The slot counts as super only when its kind and model fall in the ranges checked below and its
// digits 1 to 5 equal the tops exactly: 5, 2 for a pistol or 1 otherwise, 2, 5 and 1.
bool Check_For_Super(int loop) {
    if (loop < 0 || loop >= INV_SLOTS) return false;
    const int kind = player_inv[loop], model = player_inv_value[loop];
    bool pistol = false;
    if (kind >= ITEM_SHOTGUN_LEFT && kind <= ITEM_SHOTGUN_WAS_EQUIPPED) {
        if (model < 0 || model > 1) return false;
    } else if (kind >= ITEM_MACHINE_LEFT && kind <= ITEM_MACHINE_WAS_EQUIPPED) {
        if (model != 0) return false;
    } else if (kind >= ITEM_RIFLE_LEFT && kind <= ITEM_RIFLE_WAS_EQUIPPED) {
        if (model < 0 || model > 3) return false;
    } else if (kind == ITEM_PISTOL_INV || kind == ITEM_PISTOL_WAS_EQUIPPED) {
        if (model < 0 || model > 4) return false;
        pistol = true;
    } else {
        return false;
    }
    const int top[5] = {5, pistol ? 2 : 1, 2, 5, 1};
    for (int d = 1; d <= 5; ++d)
        if (Get_Bit_Shift(loop, d) != top[d - 1]) return false;
    return true;
}

// b is the owned level and c is the cap's digit for this line; a gun with no family gets cap 0.
// The return value tells whether the line exists for this gun at all.
int GetUpgrades(int slot, int line, int) {
    ishop = 0;
    ishop_cost = SHOP_NONE;
    if (line < 1 || line > LINES) return 0;
    const gun_family* f = Family_Of_Slot(slot);
    const int b = Get_Bit_Shift(slot, line);
    const int c = f ? Get_Bit_Shift_Int(*f->cap, line) : 0;
    const char* icon = LINE_ICON[line - 1];
    if (line <= 4) {
        // A digit above its cap (bought at a higher rank, or found) reads
        // complete, so the labels stay beside their rows.
        if (b >= c) {
            Label(icon, COMPLETE);
            Level_Text("^");
        } else {
            Label(icon, LINE_LABEL[line - 1]);
            char level[16];
            // For example, Weston with cap 113223 and firepower b = 1 shows LVL2 and offers id 26
            // for 350.
            std::snprintf(level, sizeof level, "^LVL%i", b + 1);
            Level_Text(level);
            // An offer is set only while the table still has a level at b; past it the line shows
            // a level but sells nothing.
            if (b < Line_Levels(*f, line)) {
                ishop = f->line[line - 1][b].id;
                ishop_cost = f->line[line - 1][b].price;
            }
        }
        return c != 0;
    }
    const bool super_open = line == 6 && Check_For_Super(slot);
    if (line == 6 && !super_open) return 0;
    if (b == 0 && c > 0) {
        Label(icon, line == 5 ? f->label5 : f->label6);
        ishop = line == 5 ? f->id5 : f->id6;
        ishop_cost = line == 5 ? f->price5 : f->price6;
    } else if (b > 0) {
        Label(icon, COMPLETE);
    }
    return c != 0;
}

int GetUpgradesItems(int slot, int line, int) {
    ishop = 0;
    ishop_cost = SHOP_NONE;
    if (slot < 0 || slot >= INV_SLOTS) return 0;
    const int kind = player_inv[slot], variant = player_inv_value[slot];
    const bool headwear = Is_Headwear(kind);
    if (!headwear && !Is_Boxers(kind)) return 0;
    if (line == 1) {
        const int b = player_inv_value1[slot];
        const char* icon = headwear ? ICON_DEFENCE : ICON_HEALTH;
        if (b >= ARMOUR_TOP) {
            Level_Text("^");
            Label(icon, COMPLETE);
        } else {
            char level[16];
            std::snprintf(level, sizeof level, "^LVL%i", b < 0 ? 1 : b + 1);
            Level_Text(level);
            Label(icon, headwear ? "-Defense" : "-Health");
            // For example, headwear with b = 1 offers id 178 for 250.
            const level_offer& o = (headwear ? HEADWEAR_LEVELS : BOXERS_LEVELS)[b < 0 ? 0 : b];
            ishop = o.id;
            ishop_cost = o.price;
        }
        return 1;
    }
    if (line == 2) {
        const int b = player_inv_value2[slot];
        if (b == 0) {
            Label(ICON_SPECIAL, variant >= 0 && variant < 5 ? ARMOUR_SPECIAL[variant].label : COMPLETE);
            if (variant >= 0 && variant < 5) {
                ishop = headwear ? HEADWEAR_SPECIAL : BOXERS_SPECIAL;
                ishop_cost = SPECIAL_PRICE;
            }
        } else if (b >= 1) {
            Label(ICON_SPECIAL, COMPLETE);
        }
        return 1;
    }
    return 0;
}

bool Is_Available(int slot, int row) {
    if (!Valid_Row(row) || slot < 0 || slot >= INV_SLOTS) return false;
    const int id = shop[row];
    // An armour row stays available while either its level or its special is still open.
    if (Is_Armour_Row(id, HEADWEAR_ROWS) || Is_Armour_Row(id, BOXERS_ROWS))
        return player_inv_value1[slot] < ARMOUR_TOP || player_inv_value2[slot] < 1;
    const gun_family* f = Family_Of_Row(id);
    if (!f) return false;
    for (int d = 1; d <= 5; ++d)
        if (Get_Bit_Shift(slot, d) < Get_Bit_Shift_Int(*f->cap, d)) return true;
    return Get_Bit_Shift(slot, 6) < Get_Bit_Shift_Int(*f->cap, 6) && Check_For_Super(slot);
}

// Works on the slot of the open tune-up page. An armour id writes that item's level or special
// flag; a gun id writes its line's digit to the owned level.
void Tune_Gun(int row) {
    if (!Valid_Row(row)) return;
    const int slot = tune_up_page;
    if (slot < 0 || slot >= INV_SLOTS) return;
    const int id = shop[row];
    for (int k = 0; k < ARMOUR_TOP; ++k)
        if (id == HEADWEAR_LEVELS[k].id || id == BOXERS_LEVELS[k].id) player_inv_value1[slot] = k + 1;
    if (id == HEADWEAR_SPECIAL || id == BOXERS_SPECIAL) player_inv_value2[slot] = 1;
    const upgrade_place p = Find_Upgrade(id);
    if (!p.family) return;
    Bit_Shift(slot, p.line, p.level);
    // The right cell carries the same digits; written only when the slot
    // holds the left cell and its right cell stands beside it (a right
    // cell's id follows its left cell's).
    const int right = slot + 1;
    // Pistols take one cell. The right cell must not fall past the last column, and it must hold
    // the kind right after the left cell's.
    if (p.family->kind != ITEM_PISTOL_INV && slot % INV_COLUMNS != INV_COLUMNS - 1 &&
        player_inv[slot] == p.family->kind && player_inv[right] == p.family->kind + 1)
        Bit_Shift(right, p.line, p.level);
    if (id == 200) player_inv_value2[slot] = 24;
}

// Each owned level returns half its price, cut to the line's real count. For example, Weston
// firepower at level 2 gives 200/2 + 350/2 = 275; each half is truncated on its own.
int GetUpgradeSell(int slot) {
    const gun_family* f = Family_Of_Slot(slot);
    if (!f || f->stage[0] == 0) return 0;
    int bonus = 0;
    for (int line = 1; line <= 4; ++line) {
        const int owned = Get_Bit_Shift(slot, line), top = Line_Levels(*f, line);
        for (int k = 0; k < owned && k < top; ++k) bonus += f->line[line - 1][k].price / 2;
    }
    if (Get_Bit_Shift(slot, 5) > 0) bonus += f->price5 / 2;
    // The second special is sold only on top of every other line at its top: a
    // gun that carries it without them was given it (value1 -1 at its making)
    // and sells for what it really has.
    if (Get_Bit_Shift(slot, 6) > 0 && Check_For_Super(slot)) bonus += f->price6 / 2;
    return bonus;
}

// Appends to counter[2]. Returns true for any known id, even one that has no text, and false for
// an unknown id.
bool Upgrade_Description(int id) {
    char* panel = counter[2].word;
    const size_t size = sizeof counter[2].word;
    for (int k = 0; k < ARMOUR_TOP; ++k) {
        if (id == HEADWEAR_LEVELS[k].id) {
            Text_Append(panel, size, "^Increase_Defense^_%0.1f_to_%0.1f", HEADWEAR_LEVELS[k].from,
                                   HEADWEAR_LEVELS[k].to);
            return true;
        }
        if (id == BOXERS_LEVELS[k].id) {
            Text_Append(panel, size, "^Increase_Health^_%0.1f_to_%0.1f", BOXERS_LEVELS[k].from,
                                   BOXERS_LEVELS[k].to);
            return true;
        }
    }
    if (id == HEADWEAR_SPECIAL || id == BOXERS_SPECIAL) {
        // The special's text goes by the variant of the item on the page.
        const int v = tune_up_page >= 0 && tune_up_page < INV_SLOTS ? player_inv_value[tune_up_page] : -1;
        if (v >= 0 && v < 5) Text_Append(panel, size, "%s", ARMOUR_SPECIAL[v].text);
        return true;
    }
    const upgrade_place p = Find_Upgrade(id);
    if (!p.family) return false;
    if (p.line == 5 || p.line == 6) {
        const char* text = p.line == 5 ? p.family->text5 : p.family->text6;
        if (text) Text_Append(panel, size, "%s", text);
        return true;
    }
    const level_offer& o = p.family->line[p.line - 1][p.level - 1];
    switch (p.line) {
        case 1: Text_Append(panel, size, "^Increase_Fire_Power^_%0.1f_to_%0.1f", o.from, o.to); break;
        // Fire rate and reload print two decimals, since their steps, such as 0.40 to 0.34, differ
        // by less than 0.1.
        case 2: Text_Append(panel, size, "^Increase_Fire_Rate^_%0.2f_to_%0.2f", o.from, o.to); break;
        case 3:
            Text_Append(panel, size,
                                   p.family->reload_increase[p.level - 1] ? "^Increase_Reload^_%0.2f_to_%0.2f"
                                                                          : "^Decrease_Reload^_%0.2f_to_%0.2f",
                                   o.from, o.to);
            break;
        // Capacity values are whole numbers stored as floats, so they are cast for %i.
        default: Text_Append(panel, size, "^Increase_Capacity^_%i_to_%i", (int)o.from, (int)o.to); break;
    }
    return true;
}
