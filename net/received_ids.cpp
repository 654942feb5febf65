// Events that may arrive twice carry an id; the ids already applied, per
// sender and kind, tell a repeat from a new event.
//
// Ids run round each sender's hundred, so a plain list of ids seen would in
// time drop a new event whose id came round again. Instead each sender's
// newest id marks a window: the next 49 ids are new, the rest are repeats
// of events already applied. Senders repeat at most their newest 49 events
// of a kind, so a repeat always falls behind the mark. A sender silent in a
// kind for a second has had everything acknowledged; its next id starts
// afresh.
#include "net/net_local.h"

namespace {

constexpr int NONE = -1;

struct id_table {
    int last[MAX_PLAYERS][ID_KINDS];
    int seen[MAX_PLAYERS][ID_KINDS];
    id_table() { Clear(); }
    void Clear() {
        for (auto& row : last)
            for (int& v : row) v = NONE;
        for (auto& row : seen)
            for (int& v : row) v = 0;
    }
} ids;

}  // namespace

bool Id_Take(int sender, int kind, int id, int now) {
    if (sender < 1 || sender > MAX_PLAYERS || kind < 0 || kind >= ID_KINDS) return false;
    int& last = ids.last[sender - 1][kind];
    int& seen = ids.seen[sender - 1][kind];
    bool fresh = last == NONE || now - seen > NET_ID_FORGET_MS;
    if (!fresh) {
        int step = ((id - last) % 100 + 100) % 100;
        fresh = step >= 1 && step <= NET_ID_WINDOW;
    }
    if (fresh) last = id;
    seen = now;
    return fresh;
}

void Forget_Received_Ids() { ids.Clear(); }
