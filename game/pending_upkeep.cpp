// The main tick's upkeep is still to be built; the quit delay is the one
// step the loop cannot do without.
#include "game/game.h"

void Main_Tick_Upkeep(int) {
    if (quitting && TimerNow() > quit_timer) done = true;
}
