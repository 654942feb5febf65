// Per-scene camp state; the scene's statistics join the game's totals.
#include "camp/camp.h"

void Reset_Camp_Scene() {
    if (temp_srange > scre_srange) scre_srange = temp_srange;
    scre_murders += temp_murders;
    scre_demons_killed += temp_demons_killed;
    scre_marines_lost += temp_marines_lost;
    temp_murders = temp_demons_killed = temp_marines_lost = temp_srange = 0;
    fireworks = -1;
    fireworks_count = 0;
    fireworks_timer = 0;
    tunnel_sequence = 0;  // the board sets itself up anew on every load
}
