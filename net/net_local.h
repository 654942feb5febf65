// Inside the network code (and its tests): the event de-duplication tables and
// the outgoing queues.
#pragma once

#include "net/net.h"

// Unique ids of the events already applied, per kind; -1 is an empty entry.
constexpr int PING_SHOT_UIDS = 50, PING_SHOT_SUIDS = 200, PING_RESPAWN_SUIDS = 10, PING_SFX_SUIDS = 200;
extern int ping_shot_uid[PING_SHOT_UIDS], ping_shot_suid[PING_SHOT_SUIDS];
extern int ping_respawn_suid[PING_RESPAWN_SUIDS], ping_sfx_suid[PING_SFX_SUIDS];
