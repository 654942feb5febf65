#include "world/shared_rules.h"

#include <cstdio>

#include "world/codes.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_player.h"
#include "world/state_scene.h"
#include "world/view.h"
#include "world/world.h"

bool Mouse_Over(int i) { return sprite && Valid_Sprite(i) && Mouse_In_Box(sprite[i]); }

void Set_Caption(const char* text, int length, bool left) {
    std::snprintf(counter[5].word, sizeof counter[5].word, "%s", text);
    counter[5].length = length;
    msg_left = left;
}

bool Set_Texture(int i, int slot) {
    if (!sprite || !Valid_Sprite(i) || slot < 0 || slot >= MAX_TEXTURES) return false;
    sprite[i].id = slot;
    sprite[i].fx_id = animation_fx[slot];
    return true;
}

void Request_Scene(int ep, int sc, int spawn) {
    episode = ep;
    scene = sc;
    if (spawn != KEEP_CURRENT_SPAWN) current_spawn = spawn;
    next_scene = true;
}

bool Has_This_Item(int type, int value) {
    for (int k = 0; k < INV_SLOTS; ++k)
        if (player_inv[k] == type && (value == -1 || player_inv_value[k] == value)) return true;
    return false;
}

int Camp_Scene() {
    static const int camps[4] = {0, 3, 10, 11};
    return current_act >= 1 && current_act <= 4 ? camps[current_act - 1] : camps[0];
}
