#include "scripts/scripts.h"

bool lock_player = false;
int current_difficulty = 1;
