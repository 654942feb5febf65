// Per-scene AI state back to its start: no pending noise, no explosion sequence.
#include "ai/ai.h"

void Reset_AI_Scene() {
    alert_enemies = false;
    noise_type = 0;
    exploding_id = -1;
    exploding_count = 0;
    exploding_timer = 0;
    game_condition = 0;
    reset_map_timer = 0;
}
