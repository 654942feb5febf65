// The armour value of a worn helmet or boxers, read by the player's stats
// and the shop's texts.
#include "camp/camp.h"
#include "world/state_player.h"
#include "world/codes.h"

float GetItemDefense(int item) {
    if (item < 0 || item >= INV_SLOTS) return 0;
    using namespace item_kind;
    const int id = player_inv[item];
    const int variant = player_inv_value[item];
    const int level = player_inv_value1[item];
    if (variant < armour_variant::ARMOUR_FIRE || variant > armour_variant::ARMOUR_DEFENSE) return 0;
    if (level < 0 || level > 4) return 0;
    if (id == ITEM_HELMET || id == ITEM_HELMET_INV || id == ITEM_HELMET_WAS_EQUIPPED) return 2.0f * (level + 1);
    if (id == ITEM_BOOTS || id == ITEM_BOOTS_INV || id == ITEM_BOOTS_WAS_EQUIPPED) return 5.0f * (level + 1);
    return 0;
}
