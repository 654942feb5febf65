// Button and caption operations every screen shares, scripts and camp
// screens alike.
#include "world/screen_ops.h"

#include <algorithm>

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
    // Placing a slot also sets it fully opaque, so a slot faded earlier shows again.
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

// Example: a panel 0.6 tall gets an edge of 0.05 and a height of min(0.08, 0.2 - 0.05) = 0.08; a
// panel 0.3 tall gets 0.025 and min(0.08, 0.075) = 0.075.
dialog_strip Dialog_Button_Strip(float panel_height) {
    // A border of a twelfth of the height, then the buttons, never above
    // the lowest third.
    const float edge = panel_height / 12.0f;
    return {edge, std::min(0.08f, panel_height / 3.0f - edge)};
}

void Place_Dialog_Buttons() {
    if (!hud) return;
    const object& panel = hud[hud_index::HUD_MESSAGE];
    const dialog_strip strip = Dialog_Button_Strip(panel.height);
    // The side margin is a fourteenth of the width. OK starts that far from the left and Cancel
    // ends that far from the right, each at most 0.2 wide and at most half the panel less two
    // margins.
    const float side = panel.width / 14.0f;
    const float h = strip.height, w = std::min(0.2f, panel.width / 2.0f - 2 * side);
    const float y = panel.y + strip.foot;
    const float xs[2] = {panel.x + side, panel.x + panel.width - side - w};
    const int buttons[2] = {hud_index::HUD_OK, hud_index::HUD_CANCEL};
    for (int k = 0; k < 2; ++k) {
        object& b = hud[buttons[k]];
        // w and z mirror x and y, and the box size mirrors the drawn size, so each button's box
        // lies where it is drawn.
        b.x = b.w = xs[k];
        b.y = b.z = y;
        b.width = b.box_width = w;
        b.height = b.box_height = h;
    }
}
