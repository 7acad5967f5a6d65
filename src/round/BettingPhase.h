#pragma once

namespace dmbj {

// Opens a round: computer players arrive, leave and bet; in normal play the table then waits for the user's
// bets and deal command. A deal asked for meanwhile is made when the last seat has bet.
void RunBettingPhase();

}  // namespace dmbj
