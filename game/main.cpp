#include "game/game.h"

int main() {
    if (!Game_Startup()) return 0;
    Main_Loop();
    return Game_Shutdown();
}
