/*
 * Small rules on shared world state used across systems: sprite hover, the caption slot, a
 * sprite's texture, scene requests, inventory lookup, the act's camp and returning a unit to idle.
 * Each sprite rule checks the pool and the index first, and does nothing or returns false when
 * either is bad. Request_Scene only records the wish and sets next_scene.
 */
#include "world/shared_rules.h"

#include <cstdio>

#include "platform/platform.h"
#include "world/codes.h"
#include "world/state_game.h"
#include "world/state_hud.h"
#include "world/state_player.h"
#include "world/state_scripts.h"
#include "world/state_scene.h"
#include "world/view.h"
#include "world/world.h"

bool Mouse_Over(int i) { return sprite && Valid_Sprite(i) && Mouse_In_Box(sprite[i]); }

void Set_Caption(const char* text, int length, bool left) {
    // The "%s" format copies the text cut to the size of the slot's word buffer, always
    // terminated.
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
    // An act outside 1..4 falls back to scene 0, the camp of act 1.
    return current_act >= 1 && current_act <= 4 ? camps[current_act - 1] : camps[0];
}

void ShotIdle(int loop) {
    if (!sprite || !Valid_Sprite(loop)) return;
    object& u = sprite[loop];
    if (loop == ply_id && lock_player) return;
    if (u.score <= 0 || u.status == unit_status::STATUS_POSED || u.status == unit_status::STATUS_FALLING) return;
    int now = TimerNow();
    u.anim_state = anim_mode::ANIM_STOP;
    u.status = unit_status::STATUS_IDLE;
    u.update = true;
    u.moving = false;
    u.ai_timer = now + 500;

    // A medic beside a patient still worth reviving kneels down.
    if (loop == ply_id || u.ai_brain != brain_mode::BRAIN_MEDIC || u.on_ladder) return;
    if (u.group_id < 0 || !Valid_Sprite(u.group_id)) return;
    const object& p = sprite[u.group_id];
    if (p.alpha == 0 || p.status == unit_status::STATUS_REMOVED) return;
    // A patient with a score above zero is only worth kneeling for in STATUS_MERCY, and one at
    // zero or below always is. Either way both timers move to now + 750.
    if (p.score > 0 && p.status != unit_status::STATUS_MERCY) return;
    u.all_timer = now + 750;
    u.ai_timer = now + 750;
    u.idle_type = idle_kind::IDLE_KNEEL;
}
