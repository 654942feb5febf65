// Small rules on the camp's shared state: the carried gold stack and the
// shop's specials.
#pragma once

// The gold carried (0 without a gold stack).
int Carried_Gold();
// A gold stack is carried and holds at least amount (a bet, a stake).
bool Gold_Covers(int amount);
// An emptied gold stack leaves the inventory (current_gold becomes -1).
void Calculate_Gold();
// Draws the shop's four specials anew, 0..4 each (nothing reads them yet).
void Reset_Shop_Specials();
