// The HUD layout: the 75 HUD objects in their roles, placed for a view of
// 2.4 x 1.44 units (the scene loader moves them for other screen shapes).
#include "tools/gen/gen.h"
#include "tools/gen/gen_hud.h"
#include "tools/gen/gen_scene.h"

namespace {
using namespace hud_index;

object Hud(float x, float y, float w, float h, int texture, int anim, float alpha, int priority) {
    object o = Sprite_At(x, y, w, h, texture, anim);
    o.alpha = alpha;
    o.priority = priority;
    return o;
}

bool Write_Hud(const std::string& root) {
    std::vector<object> h(MAX_HUD);
    // Spare records and decorations the scenes show or hide by themselves.
    for (int i = 0; i < MAX_HUD; ++i) h[i] = Hud(-0.05f, -0.05f, 0.1f, 0.1f, SLOT_PANELS, panel_row::DECOR, 0, 4);
    const float decor_x[4] = {-0.55f, -0.45f, 0.35f, 0.45f};
    const int decor[4] = {HUD_DECOR_A, HUD_DECOR_B, HUD_DECOR_C, HUD_DECOR_D};
    for (int k = 0; k < 4; ++k) h[decor[k]] = Hud(decor_x[k], 0.62f, 0.09f, 0.09f, SLOT_PANELS, panel_row::DECOR, 0, 4);
    // Top left: radar with its panels, stats button and alarm lamps.
    h[HUD_PANEL_RADAR] = Hud(-1.2f, 0.28f, 0.44f, 0.44f, SLOT_PANELS, panel_row::LEFT, 1, 5);
    h[HUD_PANEL_RADAR_FOOT] = Hud(-1.2f, 0.2f, 0.44f, 0.08f, SLOT_PANELS, panel_row::TOP, 1, 5);
    h[HUD_RADAR] = Hud(-1.17f, 0.31f, 0.38f, 0.38f, SLOT_PANELS, panel_row::RADAR, 1, 4);
    h[HUD_STATS] = Hud(-0.75f, 0.6f, 0.09f, 0.09f, SLOT_COMMON, common_row::STATS, 1, 3);
    h[HUD_ALARM_A] = Hud(-0.74f, 0.5f, 0.06f, 0.06f, SLOT_PANELS, panel_row::ALARM, 1, 3);
    h[HUD_ALARM_B] = Hud(-0.74f, 0.43f, 0.06f, 0.06f, SLOT_PANELS, panel_row::ALARM, 1, 3);
    h[HUD_ALARM_C] = Hud(-0.74f, 0.36f, 0.06f, 0.06f, SLOT_PANELS, panel_row::ALARM, 1, 3);
    // Bottom left: portrait and health bar; bottom right: the buddy's, in a
    // network game the scoreboard's four lines.
    h[HUD_PANEL_PLAYER] = Hud(-1.2f, -0.72f, 0.62f, 0.31f, SLOT_PANELS, panel_row::RIGHT, 1, 5);
    h[HUD_PORTRAIT] = Hud(-1.18f, -0.7f, 0.2f, 0.2f, SLOT_PORTRAITS, 1, 1, 3);
    h[HUD_HEALTH] = Hud(-0.95f, -0.62f, 0.34f, 0.045f, SLOT_BARS, 14, 1, 3);
    h[HUD_PANEL_BUDDY] = Hud(0.58f, -0.72f, 0.62f, 0.31f, SLOT_PANELS, panel_row::BUDDY, 1, 5);
    h[HUD_BUDDY_PORTRAIT] = Hud(0.98f, -0.7f, 0.2f, 0.2f, SLOT_PORTRAITS, 13, 1, 3);
    h[HUD_BUDDY_HEALTH] = Hud(0.61f, -0.62f, 0.34f, 0.045f, SLOT_BARS, 14, 1, 3);
    // Bottom centre: four ammunition strips (the last gives the resting height).
    for (int k = 0; k < 4; ++k) h[HUD_AMMO_0 + k] = Hud(-0.25f + k * 0.125f, -0.69f, 0.12f, 0.06f, SLOT_AMMO, 0, 1, 3);
    h[HUD_CLIP] = Hud(0.27f, -0.7f, 0.09f, 0.09f, SLOT_PANELS, panel_row::CLIP, 0, 3);
    h[HUD_CLIP_DIGIT] = Hud(0.28f, -0.69f, 0.07f, 0.07f, SLOT_DIGITS, 0, 0, 2);
    // Top right: the 16 inventory slots (row by row from the top left),
    // their panel and header, and the quit button.
    h[HUD_PANEL_INVENTORY] = Hud(0.79f, 0.27f, 0.4f, 0.39f, SLOT_PANELS, panel_row::INVENTORY, 1, 5);
    h[HUD_PANEL_BAG] = Hud(0.79f, 0.66f, 0.4f, 0.055f, SLOT_PANELS, panel_row::BAG, 1, 5);
    for (int s = 0; s < 16; ++s)
        h[HUD_INV_0 + s] = Hud(0.80f + (s % 4) * 0.095f, 0.565f - (s / 4) * 0.095f, 0.09f, 0.09f, SLOT_ITEMS, 0, 0, 2);
    h[HUD_QUIT] = Hud(0.68f, 0.6f, 0.09f, 0.09f, SLOT_COMMON, common_row::QUIT, 1, 3);
    // The item on the mouse (right half for two-cell weapons) and the cursor.
    h[HUD_CARRIED] = Hud(0, 0, 0.09f, 0.09f, SLOT_ITEMS, 0, 0, 0);
    h[HUD_CARRIED_RIGHT] = Hud(0.09f, 0, 0.09f, 0.09f, SLOT_ITEMS, 0, 0, 0);
    h[HUD_CURSOR] = Hud(-0.05f, -0.05f, 0.1f, 0.1f, SLOT_COMMON, common_row::CURSOR, 1, 0);
    // Message panel (speech bubble or question box), its buttons, the
    // options box's volume sliders and the tooltip box.
    h[HUD_MESSAGE] = Hud(MESSAGE_X, MESSAGE_Y, MESSAGE_W, MESSAGE_H, SLOT_BUBBLE, 1, 0, 1);
    h[HUD_OK] = Hud(-0.3f, MESSAGE_Y - 0.05f, 0.2f, 0.08f, SLOT_COMMON, common_row::OK, 0, 0);
    h[HUD_CANCEL] = Hud(0.1f, MESSAGE_Y - 0.05f, 0.2f, 0.08f, SLOT_COMMON, common_row::CANCEL, 0, 0);
    // Their hover boxes lie on their pictures (the shop's panel uses them as
    // laid out; the front end's boxes place them anew when they open).
    h[HUD_SFX_SLIDER] = Hud(-0.25f, 0.08f, 0.5f, 0.05f, SLOT_COMMON, common_row::SLIDER, 0, 0);
    h[HUD_MUSIC_SLIDER] = Hud(-0.25f, -0.04f, 0.5f, 0.05f, SLOT_COMMON, common_row::SLIDER, 0, 0);
    h[HUD_TOOLTIP] = Hud(0, 0, 0.5f, 0.1f, SLOT_COMMON, common_row::TOOLTIP, 0, 1);
    // Target health bar (frame and fill), target arrow, clock panels.
    h[HUD_TARGET_FRAME] = Hud(0, 0, 0.2f, 0.03f, SLOT_BARS, 0, 0, 2);
    h[HUD_TARGET_FILL] = Hud(0, 0, 0.2f, 0.03f, SLOT_BARS, 14, 0, 1);
    h[HUD_ARROW] = Hud(0, 0, 0.08f, 0.08f, SLOT_PANELS, panel_row::ARROW, 0, 1);
    h[HUD_PANEL_CLOCK] = Hud(-0.15f, 0.62f, 0.3f, 0.09f, SLOT_PANELS, panel_row::CLOCK, 0, 3);
    h[HUD_PANEL_DIM] = Hud(-0.6f, -0.72f, 1.2f, 0.12f, SLOT_PANELS, panel_row::DIM, 0, 5);
    // Weather overlays over the whole view, and the editor's tile palette.
    h[hud_index::HUD_RAIN] = Hud(-1.2f, -0.75f, 2.4f, 1.5f, SLOT_RAIN, 0, 0, 5);
    h[HUD_RAIN2] = Hud(-1.2f, -0.75f, 2.4f, 1.5f, SLOT_RAIN, 0, 0, 5);
    h[hud_index::HUD_CLOUDS] = Hud(-1.2f, -0.75f, 2.4f, 1.5f, SLOT_CLOUDS, 0, 0, 5);
    h[HUD_PALETTE] = Hud(-0.5f, -0.7f, 1.0f, 1.4f, SLOT_TILES, 0, 0, 0);
    return Write_Hud_Layout(root, h);
}

Gen_Register reg("hud layout", 50, Write_Hud);
}  // namespace
