/*
 * Rules on the gold stack in inventory slot current_gold, where each function treats an
 * out-of-range index as carrying no stack, plus a redraw of the four shop specials.
 */
#include "world/camp_rules.h"

#include "world/state_camp.h"
#include "world/state_game.h"
#include "world/state_player.h"

int Carried_Gold() {
    if (current_gold < 0 || current_gold >= INV_SLOTS) return 0;
    return player_inv_value[current_gold];
}

bool Gold_Covers(int amount) {
    return current_gold >= 0 && current_gold < INV_SLOTS && player_inv_value[current_gold] >= amount;
}

// All four slot arrays are cleared only once the stack's value has reached zero or below.
void Calculate_Gold() {
    if (current_gold < 0 || current_gold >= INV_SLOTS) return;
    if (player_inv_value[current_gold] > 0) return;
    player_inv[current_gold] = 0;
    player_inv_value[current_gold] = 0;
    player_inv_value1[current_gold] = 0;
    player_inv_value2[current_gold] = 0;
    current_gold = -1;
}

void Reset_Shop_Specials() {
    shop_special1 = Game_Rand() % 5;
    shop_special2 = Game_Rand() % 5;
    shop_special3 = Game_Rand() % 5;
    shop_special4 = Game_Rand() % 5;
}
