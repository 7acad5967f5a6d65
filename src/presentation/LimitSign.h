#pragma once
// The limit sign with the table limits, and the active-spot marker (MarkActiveSpot, presentation/StatusLine.h).

namespace dmbj {

// Sets the table limits from limit entry 0..5 of the player (in a tournament, the round's limits) and shows
// them on the limit sign in the colours of the minimum.
void ApplyTableLimits(int entry);

}  // namespace dmbj
