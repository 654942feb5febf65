// Steps of the main tick whose real bodies are still to be built.
#include "game/game_local.h"

void Editor_Tile_Painting() {}
void Editor_Click_Selection() {}
