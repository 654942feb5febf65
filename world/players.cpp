// The four players: their sprite ids by number, and which sprite is whose.
#include "world/state_net.h"
#include "world/world.h"

namespace {
int* const body_ids[MAX_PLAYERS] = {&p1_id, &p2_id, &p3_id, &p4_id};
int* const legs_ids[MAX_PLAYERS] = {&p1_legs_id, &p2_legs_id, &p3_legs_id, &p4_legs_id};
}  // namespace

int& Player_Id(int n) { return Player_Entry(body_ids, n, -1); }
int& Player_Legs_Id(int n) { return Player_Entry(legs_ids, n, -1); }

// Unset player ids are -1, as the globals start, so without the negative guard an id of -1 would
// match an unused player. Otherwise the first player 1..4 whose body id equals id is returned, or
// 0 when none does.
int Player_Of_Sprite(int id) {
    if (id < 0) return 0;
    for (int n = 1; n <= MAX_PLAYERS; ++n)
        if (Player_Id(n) == id) return n;
    return 0;
}

bool Is_Player_Sprite(int id) { return Player_Of_Sprite(id) != 0; }

bool Is_Player_Legs(int id) {
    if (id < 0) return false;
    for (int n = 1; n <= MAX_PLAYERS; ++n)
        if (Player_Legs_Id(n) == id) return true;
    return false;
}

bool Is_Player_Or_Buddy(int id) { return id >= 0 && (id == p1_buddy || Is_Player_Sprite(id)); }

// Remote means a network game (dm_game nonzero) and a player's body sprite other than the local
// one at ply_id; legs sprites do not count.
bool Is_Remote_Player(int id) { return dm_game != 0 && id != ply_id && Is_Player_Sprite(id); }
