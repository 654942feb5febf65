// The inventory's slot rules that other folders call.
#include "player/player.h"
#include "scene/scene.h"
#include "world/codes.h"

void Remove_Item(int item_type, int value, int value1, bool remove_all) {
    for (int k = 0; k < INV_SLOTS; ++k) {
        if (player_inv[k] != item_type) continue;
        if (value != -1 && player_inv_value[k] != value) continue;
        if (value1 != -1 && player_inv_value1[k] != value1) continue;
        player_inv[k] = player_inv_value[k] = player_inv_value1[k] = player_inv_value2[k] = 0;
        if (!remove_all) break;
    }
    if (game_mode == game_mode_code::walk) Calculate_Inventory();
}
