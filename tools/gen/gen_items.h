// Item pictures shared by the ground-pickup sheet and the inventory sheet.
#pragma once

#include "tools/gen/gen_draw.h"

enum Item_Pic {
    PIC_SACK,
    PIC_GOLD,          // n: 0 a few coins, 1 a pile, 2 a chest
    PIC_RIFLE_AMMO,    // n: 0 few, 1 more, 2 a full box
    PIC_PISTOL_AMMO,
    PIC_SHELLS,
    PIC_MG_AMMO,
    PIC_HEALTH_KIT,
    PIC_BEANS,
    PIC_APPLE,
    PIC_GOLD_APPLE,
    PIC_BREAD,
    PIC_FISH,
    PIC_RIFLE,         // n: model look 0..1
    PIC_PISTOL,        // n: model look 0..3
    PIC_SHOTGUN,       // n: model look 0..1
    PIC_MACHINE_GUN,
    PIC_GRENADE,       // n: 0 one or few, 1 a bundle
    PIC_HELMET,        // n: variant look 0..2
    PIC_BOXERS,        // n: 0 plain, 1 gold
    PIC_MEDAL,
    PIC_WATCH,         // n: 0 brass, 1 silver, 2 gold
    PIC_BOOK,          // n: 0 a book, 1 a manual
    PIC_CARD,
    PIC_CROWN,
    PIC_GUN_PARTS,
    PIC_VALUABLE,      // n: one of 32 curiosities
};

// Draws the item into the canvas (any square size). half: -1 the whole
// picture, 0 or 1 the left or right half of a two-cell weapon.
void Draw_Item(const Canvas& c, Item_Pic pic, int n = 0, int half = -1);
