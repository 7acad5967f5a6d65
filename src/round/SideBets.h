#pragma once
#include "platform/Currency.h"

namespace dmbj {

// Odds of the 21 Madness bonus for a draw r of 0..295.
int MadnessOdds(int r);

// An amount that lies exactly 0.25 from a whole number loses the quarter (1.75 becomes 1.50).
Currency TrimQuarter(Currency amount);

}  // namespace dmbj
