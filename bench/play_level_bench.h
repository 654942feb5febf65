// The generated play level (episode 2 scene 4) in a window of w x h, entered
// from a front screen as a new game does, on the real clock, for the
// benchmarks that play it; message boxes are answered silently.
#pragma once

#include <cstdio>
#include <string>

#include "bench/bench_support.h"
#include "game/game_local.h"
#include "game/scene_load.h"
#include "scene/scene.h"
#include "tests/render_fixture.h"
#include "world/world.h"

namespace bench {

inline bool Open_Play_Level(const char* title, int w, int h) {
    if (!Enter_Run_Dir()) return false;
    std::string why;
    org_zoom_factor = 1.0f;
    if (!render_fixture::Open_Window(title, w, h, org_zoom_factor + 0.1f, &why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return false;
    }
    Platform_Set_Message_Box_Hook(&test_support::Silent_Box);
    if (!Allocate_Objects()) return false;
    TimerInit();
    // Entered from a front screen, as a new game does: nothing is saved.
    mode = 0;
    old_mode = 0;
    old_game_mode = 4;
    current_spawn = -1;
    episode = 2;
    scene = 4;
    if (!LoadScene(2, 4, true) || game_mode != game_mode_code::walk) {
        std::fprintf(stderr, "the play level did not load\n");
        return false;
    }
    Loop_Init_Deadlines();
    return true;
}

}  // namespace bench
