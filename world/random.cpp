// The game-wide random generator: every random choice of every subsystem
// draws from it, so that a test that seeds it sees the same game again.
#include "world/state_game.h"

static unsigned rand_state = 1;
void Game_Srand(unsigned seed) { rand_state = seed; }
int Game_Rand() {
    rand_state = rand_state * 214013u + 2531011u;
    return (int)((rand_state >> 16) & 0x7FFF);
}
