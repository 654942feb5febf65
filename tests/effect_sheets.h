// Effect sheets for the tests and benchmarks that run effects without the
// generated data: texture slots 2, 8 and 27 share layout 0, whose every row
// plays two cells of 40 ms, so a play-once effect ends after 80 ms.
#pragma once

#include "scene/scene.h"
#include "world/combat_local.h"

namespace effect_sheets {

inline void Install() {
    animation_texture& l = a_texture[0];
    l = animation_texture{};
    l.frames = 2;
    l.column = 1;
    l.no_of_anims = 100;
    for (int a = 0; a < 100; ++a) {
        l.anim_frames[a] = 2;
        l.anims[a][0] = 0;
        l.anims[a][1] = 1;
    }
    l.delay[0] = l.delay[1] = 40;
    for (int t : {FX_TEX_EFFECTS, FX_TEX_MUZZLE, FX_TEX_SMALL}) {
        texture_fx[t] = texture_kind::TEX_SHEET;
        animation_fx[t] = 0;
    }
}

}  // namespace effect_sheets
