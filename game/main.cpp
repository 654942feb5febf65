#include "game/game_local.h"

int main() {
    startup_result started = Game_Startup();
    if (started != STARTUP_OK) return Startup_Exit_Code(started);
    Main_Loop();
    return Game_Shutdown();
}
