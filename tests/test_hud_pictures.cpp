// The HUD on the generated play level as the game draws it: the life bar and
// its losses, the ammunition strips of the equipped rifle, a bubble over the
// soldier and the inventory panel with items in its slots, each drawn where
// the HUD layout puts it. The frame is kept as build/play_level_hud.tga.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "hud/hud.h"
#include "player/player.h"
#include "tests/play_level_fixture.h"

namespace {

using namespace play_level;
using namespace hud_index;
using namespace item_kind;

class HudPicture : public Play_Level {
  protected:
    frame shot;

    static rect Layout_Rect(const object& o) { return Screen_Rect(o.x, o.y, o.width, o.height, false); }
    // What the HUD object itself puts on screen, all of it in the rectangle
    // its layout gives.
    void Expect_Drawn_In_Place(int h, int min_share) {
        object& o = hud[h];
        ASSERT_GT(o.alpha, 0.0f) << "hud " << h << " is shown";
        rect where = Layout_Rect(o);
        ASSERT_GT(where.Area(), 0) << "hud " << h;
        change d = Without(shot, o, where);
        EXPECT_GT(d.inside, where.Area() / min_share) << "hud " << h;
        EXPECT_TRUE(d.Any() && where.Inside(d.box.x0, d.box.y0, 2) && where.Inside(d.box.x1 - 1, d.box.y1 - 1, 2))
            << "hud " << h << " drawn outside its rectangle";
    }
};

TEST_F(HudPicture, BarsAmmunitionBubbleAndInventoryWhereTheLayoutPutsThem) {
    multi_txt[0] = 0;  // the roadway's arrival lines would hold the bubble on
    Run_Loop(3000);  // the fade-in is over and the level's opening line has gone
    ASSERT_EQ(fade, 1.0f);
    ASSERT_EQ(dialog_active, -1);

    // A Bracken with six rounds in its clip in slots 0 and 1, gold in slot 6.
    player_inv[0] = ITEM_RIFLE_LEFT, player_inv[1] = ITEM_RIFLE_RIGHT;
    for (int s : {0, 1}) player_inv_value[s] = rifle_model::RIFLE_BRACKEN, player_inv_value2[s] = 6;
    player_inv[6] = ITEM_GOLD, player_inv_value[6] = 120;
    current_weapon = 1;
    Calculate_Inventory();
    Calculate_Bullets();
    // The soldier speaks.
    Display_Message(ply_id, message_id::INVFULL);
    Run_Loop(100);
    ASSERT_EQ(dialog_active, ply_id);
    shot = Draw_Frame();
    std::string base = std::string(KESTROVE_RUNDIR) + "/../play_level_hud";
    ASSERT_TRUE(shot.Save_Tga(base + ".tga"));

    Expect_Drawn_In_Place(HUD_HEALTH, 3);
    // Six rounds: a full strip of four and a strip of two; the others hidden.
    EXPECT_EQ(hud[HUD_AMMO_0].anim, 4);
    EXPECT_EQ(hud[HUD_AMMO_1].anim, 6);
    EXPECT_EQ(hud[HUD_AMMO_2].alpha, 0.0f);
    EXPECT_EQ(hud[HUD_AMMO_3].alpha, 0.0f);
    Expect_Drawn_In_Place(HUD_AMMO_0, 6);
    Expect_Drawn_In_Place(HUD_AMMO_1, 12);
    Expect_Drawn_In_Place(HUD_PANEL_INVENTORY, 5);
    for (int s : {0, 1, 6}) Expect_Drawn_In_Place(HUD_INV_0 + s, 16);  // coins fill little of theirs
    EXPECT_EQ(hud[HUD_INV_0 + 3].alpha, 0.0f) << "an empty slot draws nothing";

    // The bubble stands over the soldier, its lower edge at his head.
    object& bubble = hud[HUD_MESSAGE];
    const object& soldier = sprite[ply_id];
    Expect_Drawn_In_Place(HUD_MESSAGE, 4);
    rect over = Layout_Rect(bubble);
    rect him = Sprite_Rect(soldier);
    EXPECT_GE(over.y0, him.y1 - 2);
    EXPECT_LT(over.x0, (him.x0 + him.x1) / 2);
    EXPECT_GT(over.x1, (him.x0 + him.x1) / 2);

    // A loss shows at once: half his health, half the bar.
    const rect full_bar = Layout_Rect(hud[HUD_HEALTH]);
    sprite[ply_id].score = PLY_VITALITY / 2;
    Calculate_Lifebar();
    shot = Draw_Frame();
    rect half_bar = Layout_Rect(hud[HUD_HEALTH]);
    EXPECT_NEAR(half_bar.x1 - half_bar.x0, (full_bar.x1 - full_bar.x0) / 2, 2);
    Expect_Drawn_In_Place(HUD_HEALTH, 3);
}

}  // namespace
