// Button and caption operations every screen shares, scripts and camp
// screens alike.
#include "world/screen_ops.h"

#include "world/codes.h"
#include "world/shared_rules.h"
#include "world/state_game.h"
#include "world/state_scene.h"
#include "world/world.h"

void Place_Text_Slot(int slot, float x, float y, float w, float h) {
    if (slot < 0 || slot >= MAX_TEXT_SLOTS) return;
    font& f = counter[slot];
    f.x = x;
    f.y = y;
    f.width = w;
    f.height = h;
    f.alpha = 1;
}

void Text_Slot(int slot, float x, float y) { Place_Text_Slot(slot, x, y, 0.016f, 0.048f); }

void Request_Scene_Faded(int ep, int sc, int speed) {
    Request_Scene(ep, sc);
    fade_out = speed;
    c_fade_out = speed;
}

void Cursor_Hint(bool on) {
    if (hud) Set_Sprite(hud_index::HUD_CURSOR, on ? 4 : 0, anim_mode::ANIM_LOOP, 1, false);
}
