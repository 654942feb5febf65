// Services of this subsystem whose real bodies are still to be built.
#include "game/game.h"
#include "scripts/scripts.h"

// Until the title and menu scripts exist, the start-up scene leads on as
// they will: start-up, then episode 0 scene 0, then the main menu, each
// shown for a moment.
void Run_Scripts(int) {
    static int shown_episode = -1, shown_scene = -1, shown_since = 0;
    if (next_scene) return;
    int now = TimerNow();
    if (episode != shown_episode || scene != shown_scene) {
        shown_episode = episode;
        shown_scene = scene;
        shown_since = now;
        return;
    }
    if (now - shown_since < SCRIPT_HOP_HOLD_MS) return;
    if (episode == 10 && scene == 0) {
        episode = 0;
        scene = 0;
        next_scene = true;
    } else if (episode == 0 && scene == 0) {
        episode = 0;
        scene = 1;
        next_scene = true;
    }
}
void Run_Boss(int) {}

void Calculate_Act() {}
void Mission_Accomplished(bool) {}
