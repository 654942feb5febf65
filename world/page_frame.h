// The frame round a camp page: the generator draws it on the page's
// backdrop, and whatever the page shows, its tooltips too, keeps inside it.
#pragma once

#include "world/text_bounds.h"

// On a backdrop of 2.4 by 1.5 units: the line's outer edge HALF_W either
// side of the middle and HALF_H above and below, LINE wide. Every window
// shape shows it whole.
namespace page_frame {
constexpr float HALF_W = 0.98f, HALF_H = 0.735f, LINE = 0.02f;
constexpr screen_box INSIDE = {-HALF_W + LINE, -HALF_H + LINE, HALF_W - LINE, HALF_H - LINE};
// The pages drawn with it: the shop and the armourer, the album, medals,
// tent and house, the statistics pages, the tunnels and the level-up page
// (scenes of episode 1).
constexpr int PAGES[] = {7, 18, 24, 25, 26, 30, 31, 52, 141, 170};
inline bool Framed(int episode, int scene) {
    for (int p : PAGES)
        if (episode == 1 && scene == p) return true;
    return false;
}
}  // namespace page_frame
