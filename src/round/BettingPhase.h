#pragma once

namespace dmbj {

// Opens a round: computer players arrive, leave and bet; in normal play the table then waits for the user's
// bets and deal command. A deal asked for meanwhile is made when the last seat has bet.
void RunBettingPhase();

// The user may place, take back and deal bets: no round is being dealt or played. The round end opens the next
// round's betting while it still runs (the computer players bet, then the shoe is shuffled); keys, chips and the
// deal command of that moment count for the next round.
bool BetsOpen();
void OpenNextBets(bool open);

// The markers sign shows in normal play while the player's money (`PlayerMoney`: his rack and every chip of his on
// the table, all his spots, their split hands and boxes, and side bets) is below the table minimum.
void ShowMarkersButton();

}  // namespace dmbj
