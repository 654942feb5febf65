// Button and caption operations every screen shares, scripts and camp
// screens alike.
#include "world/screen_ops.h"

#include "world/codes.h"
#include "world/shared_rules.h"
#include "world/state_game.h"
#include "world/state_scene.h"
#include "world/world.h"

void Text_Slot(int slot, float x, float y) {
    if (slot < 0 || slot >= MAX_TEXT_SLOTS) return;
    font& f = counter[slot];
    f.x = x;
    f.y = y;
    f.width = 0.016f;
    f.height = 0.048f;
    f.alpha = 1;
}

void Request_Scene_Faded(int ep, int sc, int speed) {
    Request_Scene(ep, sc);
    fade_out = speed;
    c_fade_out = speed;
}

void Cursor_Hint(bool on) {
    if (hud) Set_Sprite(hud_index::HUD_CURSOR, on ? 4 : 0, anim_mode::ANIM_LOOP, 1, false);
}
