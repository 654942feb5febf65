// The level-up page's tables and its pure rules, open to the tests.
#pragma once

// One skill icon: its sprite, the hero's and the buddy's skill, the icon
// (index into LEVELUP_ICONS) whose skill above 0 unlocks it (-1 always
// usable), its texture once usable, the textures it takes on each page (-1
// keeps its own) and its row of tooltips.
struct levelup_icon {
    int sprite;
    int* skill[2];
    int prerequisite;
    int open_texture;
    int page_texture[2];
    int tip;
};
// In the order the pointer tests them: 6, 7, 8, 9, 11, 13, 14, 10, 12.
constexpr int LEVELUP_ICON_COUNT = 9;
extern const levelup_icon LEVELUP_ICONS[LEVELUP_ICON_COUNT];
// The row of the unspent-points display for points, within its rows.
int Points_Row(int points);
// The experience bar's drawn width: experience over the rank's threshold of
// the full width, held within 0..full (a threshold of 0 divides nothing).
float Experience_Bar_Width(int experience, int threshold, float full);
