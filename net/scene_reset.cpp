// Per-scene network event state: the de-duplication tables start empty.
#include "net/net_local.h"

void Reset_Net_Scene() {
    for (int& v : ping_shot_uid) v = -1;
    for (int& v : ping_shot_suid) v = -1;
    for (int& v : ping_respawn_suid) v = -1;
    for (int& v : ping_sfx_suid) v = -1;
    ping_tile_count = 0;
}
