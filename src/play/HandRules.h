#pragma once
// The arithmetic of a hand: totals and the rules that let it double or split.

namespace dmbj {

// Totals the ten slots from firstSlot: into HandTotal/HandHardTotal (isPlayer > 0) or DealerTotal/DealerHardTotal.
void ComputeHandTotals(int firstSlot, int isPlayer);
// allowed = -1 when the casino rules let the hand whose first card lies in firstSlot double down, else 0.
void CheckDoubleAllowed(int firstSlot, int& allowed);
// allowed = -1 when the two cards in firstSlot and firstSlot + 1 may be split, else 0.
void CheckSplitAllowed(int firstSlot, int& allowed);

// Convenience forms of the two rule tests.
bool DoubleAllowed(int firstSlot);
bool SplitAllowed(int firstSlot);

}  // namespace dmbj
