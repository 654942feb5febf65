// Steps of the main tick whose real bodies are still to be built.
#include "game/game_local.h"

void Editor_Tile_Painting() {}
void New_Game_Flash() {}
void Front_End_Pass(int) {}
void Editor_Click_Selection() {}
void Scene_Countdown(int) {}
void Talk_Screen_Dispatch(int) {}
void Dialogue_Text(int) {}
