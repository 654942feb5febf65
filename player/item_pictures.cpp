// Which picture shows an item: on the ground (the effects sheet), in an
// inventory slot and on the mouse pointer (the inventory sheet).
#include "player/player_local.h"
#include "world/codes.h"

using namespace item_kind;

namespace {

// Rows of a stack by how full it is: small, more, and exactly full.
int Stack_Row(int value, int small_max, int cap, int small_row, int more_row, int full_row) {
    // The full test runs first, so a stack at its cap always gets full_row even when the cap is at
    // or below small_max. With rifle ammo (small_max 6, rows 4, 5 and 6), 6 rounds give row 4, 7
    // rounds give row 5 and a stack at Stack_Cap gives row 6, as long as the cap is not 6 or 7.
    if (value == cap) return full_row;
    return value <= small_max ? small_row : more_row;
}

// Pictures a slot and the mouse show alike.
int Common_Picture(int id, int value, int value1) {
    // Returns -1 for any id it does not handle and for an unmatched watch or valuable kind, and
    // both callers read -1 as a signal to try their own switch. The ITEM_WATCH and ITEM_VALUABLE
    // ids are not listed there, so those cases still end at -1.
    switch (id) {
        case ITEM_HEALTH_KIT: case ITEM_BEANS: return 7;
        case ITEM_APPLE: return 23;
        case ITEM_BREAD: return 73;
        case ITEM_GOLD_APPLE: return 63;
        case ITEM_FISH: return 34;
        case ITEM_CARD: return 61;
        case ITEM_WATCH:
            switch (value) {
                case watch_kind::WATCH_BRASS: return 69;
                case watch_kind::WATCH_SILVER: return 35;
                case watch_kind::WATCH_GOLD: return 70;
                default: return -1;
            }
        // A book with value1 above zero shows picture 42, and one with value1 of zero or less
        // shows 29.
        case ITEM_BOOK: return value1 > 0 ? 42 : 29;
        case ITEM_VALUABLE:
            // The order of these tests is what chooses the case. Every kind up to SPARE_PARTS_C
            // shares picture 43. GOLD_CROWN is matched before the range check that ends at
            // SMELLY_SOCK. Inside each range the picture is the kind plus a fixed offset, so
            // neighbouring kinds get neighbouring pictures.
            if (value <= valuable_kind::VALUABLE_SPARE_PARTS_C) return 43;
            if (value == valuable_kind::VALUABLE_GOLD_CROWN) return 62;
            if (value <= valuable_kind::VALUABLE_SMELLY_SOCK) return value + 60;
            if (value <= valuable_kind::VALUABLE_POSTER) return value + 68;
            // These three exact matches are reached only for kinds above VALUABLE_POSTER.
            if (value == valuable_kind::VALUABLE_FIRE_VEST) return 43;
            if (value == valuable_kind::VALUABLE_GAS_MASK) return 69;
            if (value == valuable_kind::VALUABLE_AMMO_CRATE) return 99;
            return -1;
        // Each ammo type has its own small threshold and its own three rows, and its full count
        // comes from Stack_Cap.
        case ITEM_RIFLE_AMMO: return Stack_Row(value, 6, Stack_Cap(id), 4, 5, 6);
        case ITEM_MACHINE_AMMO: return Stack_Row(value, 16, Stack_Cap(id), 58, 59, 60);
        case ITEM_SHOTGUN_AMMO: return Stack_Row(value, 8, Stack_Cap(id), 52, 53, 54);
        case ITEM_PISTOL_AMMO: return Stack_Row(value, 10, Stack_Cap(id), 14, 15, 16);
        default: return -1;
    }
}

// For each model, the equipped picture is the neighbour of the carried one, and MOOR and MOOR_K
// share one pair. Any other model returns -1.
int Pistol_Picture(int model, bool equipped) {
    switch (model) {
        case pistol_model::PISTOL_WESTON: return equipped ? 13 : 12;
        case pistol_model::PISTOL_SABLE: return equipped ? 45 : 44;
        case pistol_model::PISTOL_MOOR: case pistol_model::PISTOL_MOOR_K: return equipped ? 28 : 27;
        case pistol_model::PISTOL_MOOR_TRAINING: return equipped ? 72 : 71;
        default: return -1;
    }
}

}  // namespace

// The picture for an inventory slot. Shared items are resolved first by Common_Picture, and only a
// -1 from it reaches the switch below, where equipped chooses the alternate picture for weapons
// and armour. Returns -1 when nothing matches.
int Slot_Picture(int id, int value, int value1, bool equipped) {
    const int common = Common_Picture(id, value, value1);
    if (common >= 0) return common;
    // This is computed for every id, but only the two rifle cells read it.
    const bool bracken = value == rifle_model::RIFLE_BRACKEN;
    switch (id) {
        // The left cell of a two-cell weapon has no equipped form; only the right cell changes
        // when the weapon is equipped.
        case ITEM_RIFLE_LEFT: return bracken ? 9 : 24;
        case ITEM_RIFLE_RIGHT: return equipped ? (bracken ? 11 : 26) : (bracken ? 10 : 25);
        case ITEM_SHOTGUN_LEFT: return value == shotgun_model::SHOTGUN_FARMERS ? 46 : 49;
        case ITEM_SHOTGUN_RIGHT:
            if (value == shotgun_model::SHOTGUN_FARMERS) return equipped ? 48 : 47;
            return equipped ? 51 : 50;
        // Only the HALBERD model has machine-gun pictures, so any other model gives -1 for both
        // cells.
        case ITEM_MACHINE_LEFT: return value == machine_model::MACHINE_HALBERD ? 55 : -1;
        case ITEM_MACHINE_RIGHT: return value == machine_model::MACHINE_HALBERD ? (equipped ? 57 : 56) : -1;
        case ITEM_PISTOL_INV: case ITEM_PISTOL_WAS_EQUIPPED: return Pistol_Picture(value, equipped);
        case ITEM_HELMET_INV:
            if (value == armour_variant::ARMOUR_BARBED) return equipped ? 75 : 74;
            return equipped ? 18 : 17;
        case ITEM_BOOTS_INV:
            if (value == armour_variant::ARMOUR_PLAIN) return equipped ? 33 : 32;
            return equipped ? 20 : 19;
        case ITEM_GRENADE_INV:
            // Grenades with a value of 11 or less use 40 and 41, and any higher value uses 97 and
            // 98.
            if (value <= 11) return equipped ? 41 : 40;
            return equipped ? 98 : 97;
        case ITEM_MEDAL_INV: return equipped ? 22 : 21;
        // The picture grows with the amount: 1 to 249 gives 1, 250 to 999 gives 2, and 1000 or
        // more gives 3. The 250 that Generate_Item gives as a base lands on 2.
        case ITEM_GOLD: case ITEM_GUN_PARTS: return value <= 249 ? 1 : value <= 999 ? 2 : 3;
        default: return -1;
    }
}

// The picture on the mouse pointer. right is reset to -1 first, so a one-cell item leaves it at
// -1, and only the two-cell weapons fill it with their right-cell picture. Pictures here are never
// the equipped forms.
int Carried_Picture(int id, int value, int value1, int& right) {
    right = -1;
    const int common = Common_Picture(id, value, value1);
    if (common >= 0) return common;
    switch (id) {
        case ITEM_RIFLE: case ITEM_RIFLE_WAS_EQUIPPED:
            // Models at or below RIFLE_HUNTER take pictures 9 and 10, and later models take 24 and
            // 25. Slot_Picture instead tests for BRACKEN exactly.
            right = value <= rifle_model::RIFLE_HUNTER ? 10 : 25;
            return value <= rifle_model::RIFLE_HUNTER ? 9 : 24;
        case ITEM_SHOTGUN: case ITEM_SHOTGUN_WAS_EQUIPPED:
            right = value == shotgun_model::SHOTGUN_FARMERS ? 47 : 50;
            return value == shotgun_model::SHOTGUN_FARMERS ? 46 : 49;
        case ITEM_MACHINE: case ITEM_MACHINE_WAS_EQUIPPED: right = 56; return 55;
        case ITEM_PISTOL: case ITEM_PISTOL_WAS_EQUIPPED: return Pistol_Picture(value, false);
        case ITEM_HELMET: case ITEM_HELMET_WAS_EQUIPPED:
            if (value == armour_variant::ARMOUR_BARBED) return 74;
            // DEFENSE helmets have their own picture (30) only on the mouse; Slot_Picture has no
            // case for them.
            if (value == armour_variant::ARMOUR_DEFENSE) return 30;
            return 17;
        case ITEM_GRENADE: case ITEM_GRENADE_WAS_EQUIPPED: return value <= 11 ? 40 : 97;
        case ITEM_BOOTS: case ITEM_BOOTS_WAS_EQUIPPED: return value == armour_variant::ARMOUR_PLAIN ? 32 : 19;
        case ITEM_MEDAL: case ITEM_MEDAL_WAS_EQUIPPED: return 21;
        // The cap test comes first. Gold above 499998 but short of the cap shows 2, and any other
        // amount shows 1, so a pile of 250 shows 1 here even though it shows 2 in a slot.
        case ITEM_GOLD: return value == Stack_Cap(ITEM_GOLD) ? 3 : value > 499998 ? 2 : 1;
        // An empty stack of gun parts shows nothing.
        case ITEM_GUN_PARTS: return value != 0 ? 1 : -1;
        default: return -1;
    }
}

// The picture for an item lying on the ground. It falls back to 0 rather than -1, so every type
// gets some picture. An unknown watch kind and a book with value1 of zero or less both give 24.
int Calculate_Anim(int type, int value, int value1) {
    switch (type) {
        case ITEM_GOLD: return 13;
        case ITEM_GUN_PARTS: return 57;
        case ITEM_RIFLE_AMMO: return 16;
        case ITEM_MACHINE_AMMO: return 9;
        case ITEM_SHOTGUN_AMMO: return 31;
        case ITEM_PISTOL_AMMO: return 21;
        case ITEM_HEALTH_KIT: return 50;
        case ITEM_BEANS: return 17;
        case ITEM_APPLE: return 6;
        case ITEM_BREAD: return 61;
        case ITEM_GOLD_APPLE: return 48;
        case ITEM_FISH: return 27;
        case ITEM_WATCH:
            switch (value) {
                case watch_kind::WATCH_BRASS: return 55;
                case watch_kind::WATCH_SILVER: return 34;
                case watch_kind::WATCH_GOLD: return 56;
                default: return 24;
            }
        case ITEM_BOOK: return value1 > 0 ? 40 : 24;
        case ITEM_VALUABLE:
            // The spare-parts range is tested first and the exact kinds next. The two ranges at
            // the end add their own offsets (45 and 56) to the kind, and anything left over gets
            // 0.
            if (value >= valuable_kind::VALUABLE_SPARE_PARTS_A && value <= valuable_kind::VALUABLE_SPARE_PARTS_C) return 41;
            switch (value) {
                case valuable_kind::VALUABLE_GOLD_CROWN: return 46;
                case valuable_kind::VALUABLE_LANTERN: return 66;
                case valuable_kind::VALUABLE_VODOO_DOLL: return 67;
                case valuable_kind::VALUABLE_CHILDREN_BOOKS: return 24;
                case valuable_kind::VALUABLE_ASHTRAY: return 68;
                case valuable_kind::VALUABLE_FIRE_VEST: return 41;
                case valuable_kind::VALUABLE_GAS_MASK: return 55;
                case valuable_kind::VALUABLE_AMMO_CRATE: return 56;
                default: break;
            }
            if (value >= valuable_kind::VALUABLE_DIRTY_MAGAZINES && value <= valuable_kind::VALUABLE_SMELLY_SOCK)
                return value + 45;
            if (value >= valuable_kind::VALUABLE_RUG && value <= valuable_kind::VALUABLE_POSTER) return value + 56;
            return 0;
        case ITEM_CARD: return 45;
        case ITEM_RIFLE:
            if (value == rifle_model::RIFLE_BRACKEN) return 19;
            // BRACKEN gives 19, models from HUNTER to SORREL_K give 8, and any other value gives
            // 0.
            return value >= rifle_model::RIFLE_HUNTER && value <= rifle_model::RIFLE_SORREL_K ? 8 : 0;
        case ITEM_SHOTGUN:
            return value == shotgun_model::SHOTGUN_FARMERS ? 43 : value == shotgun_model::SHOTGUN_COMBAT ? 44 : 0;
        case ITEM_MACHINE: return value == machine_model::MACHINE_HALBERD ? 33 : 0;
        case ITEM_PISTOL:
            switch (value) {
                case pistol_model::PISTOL_WESTON: return 20;
                case pistol_model::PISTOL_SABLE: return 42;
                case pistol_model::PISTOL_MOOR: case pistol_model::PISTOL_MOOR_K: return 7;
                case pistol_model::PISTOL_MOOR_TRAINING: return 60;
                default: return 0;
            }
        case ITEM_HELMET:
            switch (value) {
                case armour_variant::ARMOUR_FIRE: case armour_variant::ARMOUR_GOLD: case armour_variant::ARMOUR_LIFE:
                    return 22;
                case armour_variant::ARMOUR_BARBED: return 62;
                case armour_variant::ARMOUR_DEFENSE: case armour_variant::ARMOUR_PLAIN: return 25;
                default: return 0;
            }
        case ITEM_BOOTS:
            // Boots from FIRE to DEFENSE share picture 4, PLAIN gives 26, and anything else gives
            // 0.
            if (value >= armour_variant::ARMOUR_FIRE && value <= armour_variant::ARMOUR_DEFENSE) return 4;
            return value == armour_variant::ARMOUR_PLAIN ? 26 : 0;
        case ITEM_GRENADE: return 38;
        case ITEM_MEDAL: return 5;
        default: return 0;
    }
}
