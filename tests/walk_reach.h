// Which cells of a loaded level can be walked to, for the tests that check
// a generated level's places are reachable.
#pragma once

#include <deque>
#include <vector>

#include "ai/ai.h"
#include "world/world.h"

namespace walk_reach {

// Cells reachable on foot from the player's cell: free ground and cells
// units stand on, through the eight neighbours.
inline std::vector<char> Walkable_From(int start) {
    std::vector<char> seen(MAP_MAX_TILES, 0);
    std::deque<int> todo{start};
    seen[start] = 1;
    while (!todo.empty()) {
        int cell = todo.front();
        todo.pop_front();
        int c = cell % MAP_WIDTH, r = cell / MAP_WIDTH;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                int n = Cell_Index(c + dc, r + dr);
                if (n < 0 || seen[n]) continue;
                char code = map_col[n];
                if (code != cell_code::CELL_FREE && code != cell_code::CELL_OCCUPIED) continue;
                seen[n] = 1;
                todo.push_back(n);
            }
    }
    return seen;
}

// Some cell within two of the object's box centre was reached.
inline bool Near_Reached(const std::vector<char>& seen, const object& o) {
    int c, r;
    if (!World_Column_Row(o.w + o.box_width / 2, o.z + o.box_height / 2, c, r)) return false;
    for (int dr = -2; dr <= 2; ++dr)
        for (int dc = -2; dc <= 2; ++dc) {
            int n = Cell_Index(c + dc, r + dr);
            if (n >= 0 && seen[n]) return true;
        }
    return false;
}

}  // namespace walk_reach
