/*
 * Reads the command line, where only --editor is accepted and anything else prints usage and exits
 * with 2, then runs startup, the main loop and shutdown.
 */
#include <cstdio>
#include <cstring>

#include "game/game.h"
#include "game/game_local.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--editor") == 0) {
            editor_allowed = true;
        } else {
            std::fprintf(stderr, "usage: %s [--editor]\n", argv[0]);
            return 2;
        }
    }
    startup_result started = Game_Startup();
    if (started != STARTUP_OK) return Startup_Exit_Code(started);
    Main_Loop();
    return Game_Shutdown();
}
