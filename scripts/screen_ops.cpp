// Button and caption operations every screen shares, scripts and camp
// screens alike.
#include <cstdio>

#include "world/state_game.h"
#include "world/view.h"
#include "world/state_hud.h"
#include "scene/scene.h"
#include "scripts/scripts.h"
#include "world/codes.h"
#include "world/world.h"

// False without a sprite array or a valid index; otherwise whether the mouse lies inside sprite
// i's box.
bool Mouse_Over(int i) { return sprite && Valid_Sprite(i) && Mouse_In_Box(sprite[i]); }

// The text is cut to slot 5's buffer and always terminated; length is stored as given, not
// measured from text.
void Set_Caption(const char* text, int length, bool left) {
    std::snprintf(counter[5].word, sizeof counter[5].word, "%s", text);
    counter[5].length = length;
    msg_left = left;
}

// A bad sprite or slot changes nothing and returns false; otherwise the sprite's effect is
// switched to the new slot's along with its texture.
bool Set_Texture(int i, int slot) {
    if (!sprite || !Valid_Sprite(i) || slot < 0 || slot >= MAX_TEXTURES) return false;
    sprite[i].id = slot;
    sprite[i].fx_id = animation_fx[slot];
    return true;
}

// Out-of-range slots are ignored; each call also resets the glyph size and full alpha.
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

// Row 4 shows the hint and row 0 hides it; nothing happens without the hud.
void Cursor_Hint(bool on) {
    if (hud) Set_Sprite(hud_index::HUD_CURSOR, on ? 4 : 0, anim_mode::ANIM_LOOP, 1, false);
}
