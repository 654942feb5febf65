// Steps of the main tick whose real bodies are still to be built.
#include "game/game_local.h"

void New_Game_Flash() {}
void Front_End_Pass(int) {}
void Scene_Countdown(int) {}
void Talk_Screen_Dispatch(int) {}
void Dialogue_Text(int) {}
