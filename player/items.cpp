// What the game knows of each item: its default value, its sound, its price,
// and a weapon's name and stats text.
#include <cstdio>

#include "player/player_calls.h"
#include "world/state_game.h"
#include "player/player_local.h"
#include "scene/scene.h"
#include "world/state_sound.h"
#include "world/codes.h"
#include "world/world.h"
#include "world/panel_text.h"

using namespace item_kind;

namespace {

// Model names shown in the tooltip, by family; nullptr past a family's models.
const char* Model_Name(int family, int model) {
    // Each table is indexed by the model value. The pistol list has two MOOR entries, so two
    // models show the same name.
    static const char* const RIFLES[] = {"BRACKEN", "HUNTER", "SORREL", "SORREL-K"};
    static const char* const PISTOLS[] = {"WESTON", "SABLE", "MOOR", "MOOR-K", "MOOR"};
    static const char* const SHOTGUNS[] = {"FARMERS", "COMBAT"};
    static const char* const MACHINE_GUNS[] = {"MACHINE"};
    // Bounds check: a negative model or one past the end of the table gives nullptr instead of
    // reading outside the array.
    auto pick = [model](const char* const* names, int count) { return model >= 0 && model < count ? names[model] : nullptr; };
    switch (family) {
        case ITEM_RIFLE: return pick(RIFLES, 4);
        case ITEM_PISTOL: return pick(PISTOLS, 5);
        case ITEM_SHOTGUN: return pick(SHOTGUNS, 2);
        case ITEM_MACHINE: return pick(MACHINE_GUNS, 1);
        default: return nullptr;
    }
}

}  // namespace

// The starting value of a new item of a given type: an amount, a kind or a model. For rifles and
// pistols, rank picks the model as rank - 1, so rank 3 gives 2, and any rank outside the table
// gives the base model. A card is 0 to 11, and a medal is rank plus 0 to 4.
int Generate_Item(int type, int rank) {
    switch (type) {
        case ITEM_GOLD: return 250 + Plus_Gold_Percent(250);
        case ITEM_GUN_PARTS: return 1;
        case ITEM_RIFLE_AMMO: return 1;
        case ITEM_MACHINE_AMMO: return 10;
        case ITEM_SHOTGUN_AMMO: case ITEM_PISTOL_AMMO: return 6;
        case ITEM_HEALTH_KIT: return 60;
        case ITEM_BEANS: return 15;
        case ITEM_APPLE: case ITEM_FISH: return 10;
        case ITEM_BREAD: return 30;
        case ITEM_GOLD_APPLE: return 5;
        case ITEM_WATCH: return watch_kind::WATCH_BRASS;
        case ITEM_BOOK: return 75;
        case ITEM_VALUABLE: return 1;
        case ITEM_CARD: return Game_Rand() % 12;
        case ITEM_RIFLE: return rank >= 1 && rank <= 4 ? rank - 1 : rifle_model::RIFLE_BRACKEN;
        case ITEM_SHOTGUN: return rank == 2 ? shotgun_model::SHOTGUN_COMBAT : shotgun_model::SHOTGUN_FARMERS;
        case ITEM_MACHINE: return machine_model::MACHINE_HALBERD;
        case ITEM_PISTOL: return rank >= 1 && rank <= 5 ? rank - 1 : pistol_model::PISTOL_WESTON;
        case ITEM_GRENADE: return 1;
        case ITEM_MEDAL: return rank + Game_Rand() % 5;
        default: return 0;
    }
}

// Raises exactly one sound flag. Any type other than gold, gun parts or medals raises mgun_sfx.
void PickUp_Sfx(int type) {
    switch (type) {
        case ITEM_GOLD: case ITEM_GUN_PARTS: coins_sfx = true; break;
        case ITEM_MEDAL: case ITEM_MEDAL_INV: case ITEM_MEDAL_WAS_EQUIPPED: medal_sfx = true; break;
        default: mgun_sfx = true; break;
    }
}

namespace {

// Flat prices come first. Several prices scale with value: an experience book is value * 20 (50
// gives 1000), a grenade is value * 5, ammo is value * 2 and a medal is value * 250. Helmets and
// boots cost 150 for FIRE, 550 for PLAIN and 0 otherwise.
int Price(int id, int value, int value1) {
    switch (id) {
        case ITEM_HEALTH_KIT: case ITEM_WATCH: return 100;
        case ITEM_BEANS: case ITEM_APPLE: case ITEM_BREAD: case ITEM_GOLD_APPLE: case ITEM_FISH: return 50;
        case ITEM_VALUABLE: case ITEM_AMMO_CRATE: case ITEM_CARD: return 2;
        case ITEM_BOOK:
            switch (value1) {
                case book_kind::BOOK_EXPERIENCE: return value * 20;
                case book_kind::BOOK_GRENADE_MANUAL: return 750;
                case book_kind::BOOK_SWIMMING_MANUAL: return 3000;
                case book_kind::BOOK_PISTOL_MANUAL: return 1500;
                default: return 0;
            }
        case ITEM_HELMET: case ITEM_HELMET_INV: case ITEM_HELMET_WAS_EQUIPPED:
        case ITEM_BOOTS: case ITEM_BOOTS_INV: case ITEM_BOOTS_WAS_EQUIPPED:
            return value == armour_variant::ARMOUR_FIRE ? 150 : value == armour_variant::ARMOUR_PLAIN ? 550 : 0;
        case ITEM_GRENADE: case ITEM_GRENADE_INV: case ITEM_GRENADE_WAS_EQUIPPED: return value * 5;
        case ITEM_RIFLE_AMMO: case ITEM_MACHINE_AMMO: case ITEM_SHOTGUN_AMMO: case ITEM_PISTOL_AMMO: return value * 2;
        case ITEM_MEDAL: case ITEM_MEDAL_INV: case ITEM_MEDAL_WAS_EQUIPPED: return value * 250;
        default: break;
    }
    // Only ids that fell through the first switch reach these tables, indexed by model value. A
    // model outside a table costs 0.
    static const int RIFLES[] = {550, 1500, 2500, 3500};
    static const int SHOTGUNS[] = {550, 1500};
    static const int MACHINE_GUNS[] = {550};
    static const int PISTOLS[] = {450, 1000, 2000, 3000, 200};
    auto pick = [value](const int* prices, int count) { return value >= 0 && value < count ? prices[value] : 0; };
    switch (Weapon_Family(id)) {
        case ITEM_RIFLE: return pick(RIFLES, 4);
        case ITEM_SHOTGUN: return pick(SHOTGUNS, 2);
        case ITEM_MACHINE: return pick(MACHINE_GUNS, 1);
        case ITEM_PISTOL: return pick(PISTOLS, 5);
        default: return 0;
    }
}

}  // namespace

// pickup chooses where the item is. 0 is the item on the mouse, and id is ignored. 1 is the ground
// effect at index id, which needs Fx to exist. 2 is the inventory slot id. Any other source, or a
// failed check, costs 0.
int Get_Cost(int id, int pickup) {
    switch (pickup) {
        case 0: return Price(mouse_inv, mouse_inv_value, mouse_inv_value1);
        case 1:
            if (!Fx || !Valid_Fx(id)) return 0;
            return Price(Fx[id].item_type, Fx[id].value, Fx[id].value1);
        case 2:
            if (!Valid_Slot(id)) return 0;
            return Price(player_inv[id], player_inv_value[id], player_inv_value1[id]);
        default: return 0;
    }
}

// Writes a weapon's text for the slot id into counter[index]. Index 5 gets a one-line tooltip with
// the name and four stats. Any other valid index writes the stat panel into counter[2]. Invalid
// slots, non-weapons and grenades return without writing anything.
void Calculate_Weapon_Text(int id, int index) {
    if (!Valid_Slot(id) || index < 0 || index >= MAX_TEXT_SLOTS) return;
    const int family = Weapon_Family(player_inv[id]);
    if (family == ITEM_NONE || family == ITEM_GRENADE) return;
    const int model = player_inv_value[id];
    const float firepower = Get_Weapon_Stats(id, 1) / 10;
    const float firerate = Get_Weapon_Stats(id, 2) / 1000;
    const float reload = Get_Weapon_Stats(id, 3) / 1000;
    const float capacity = Get_Weapon_Stats(id, 4);
    // This is set before the branch, so both the tooltip and the panel paths set it.
    counter[index].length = 4;
    if (index == 5) {
        font& tip = counter[5];
        const char* name = Model_Name(family, model);
        // snprintf starts the buffer over, so text from the last tooltip is dropped. An unknown
        // model gives an empty name, and the stats still follow.
        std::snprintf(tip.word, sizeof tip.word, "%s", name ? name : "");
        Text_Append(tip.word, sizeof tip.word, "^%s:+%0.1f^%s:+%0.2f^%s:+%0.2f^%s:+%0.0f", ICON_FIREPOWER, firepower,
                    ICON_FIRERATE, firerate, ICON_RELOAD, reload, ICON_CAPACITY, capacity);
        player_calls.message_limits();
        return;
    }
    // The panel always goes to counter[2], whatever index the caller passed.
    char* panel = counter[2].word;
    const size_t size = sizeof counter[2].word;
    const bool pistol = family == ITEM_PISTOL;
    // Each stat row is a bar built from Get_Bit_Shift for that stat number, followed by the stat's
    // value. The last argument of Stat_Bar differs per row, and for the fire-rate row it is 2 for
    // pistols and 1 otherwise.
    Stat_Bar(panel, size, ICON_FIREPOWER, Get_Bit_Shift(id, 1), 5);
    Text_Append(panel, size, "_+%0.1f", firepower);
    Stat_Bar(panel, size, ICON_FIRERATE, Get_Bit_Shift(id, 2), pistol ? 2 : 1);
    Text_Append(panel, size, "_+%0.2f", firerate);
    Stat_Bar(panel, size, ICON_RELOAD, Get_Bit_Shift(id, 3), 2);
    Text_Append(panel, size, "_+%0.2f", reload);
    Stat_Bar(panel, size, ICON_CAPACITY, Get_Bit_Shift(id, 4), 5);
    Text_Append(panel, size, "_+%0.0f", capacity);
    Stat_Bar(panel, size, ICON_SPECIAL, Get_Bit_Shift(id, 5), 1);
    Text_Append(panel, size, "_+%i", Get_Bit_Shift(id, 5));
    // A sixth row is added only for non-rifles that pass check_for_super, and the MOOR_K pistol
    // passes 2 to its bar instead of 1.
    if (family != ITEM_RIFLE && player_calls.check_for_super(id)) {
        const bool moor_k = pistol && model == pistol_model::PISTOL_MOOR_K;
        Stat_Bar(panel, size, ICON_SPECIAL, Get_Bit_Shift(id, 6), moor_k ? 2 : 1);
        Text_Append(panel, size, "_+%i", Get_Bit_Shift(id, 6));
    }
}
