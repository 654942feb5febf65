// The people and things placed in the levels that are walked up to: one
// look each on the figures sheet, so a player tells Betsy from the captain,
// the nun from the trader. Each look has two rows: standing (base) and
// answering, once used (base + 1).
#pragma once

#include "world/codes.h"

constexpr const char* FIGURES_SHEET = "data/chars/figures";

namespace figure {
enum Look : int {
    BETSY, CAPTAIN, COMMANDER, BIGGS, NUN, MONKEY, TRADER, SMITH, PAYMASTER, DEALER, HOST, COLLECTOR, DOG_OWNER,
    BOAT_GIRL, SPY, LOOKOUT, MADMAN, INSTRUCTOR, FAT_MAN, OFFICER, GENERAL, CHEF, MEDIC, DUMMY, GUARD, FARMER,
    SOLDIER, LOST_DOG, MEDAL_BOX, MAP_TABLE, TELESCOPE, PLANE, SAW, TENT, SERGEANT, COUNT
};
constexpr int ROWS = 2 * COUNT;
// The standing row of a look.
constexpr int Row(int look) { return 2 * look; }
// The look of a walk-up object of that kind (a camp soldier for kinds
// that are no one in particular).
int Look_Of_Kind(int kind);
}  // namespace figure
