#include "game/game_local.h"

int main() {
    if (!Game_Startup()) return 0;
    Main_Loop();
    return Game_Shutdown();
}
