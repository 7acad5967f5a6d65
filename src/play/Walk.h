#pragma once
// The walk of the hands: carries a round from the deal to its end.

namespace dmbj {

// Goes on with the hand after CurrentHand: plays computer hands, pays naturals, stops at the first user hand
// that needs a decision (its play buttons switched on); after the last hand plays the dealer, settles every
// hand and ends the round. Re-entrant: a decision handler running inside one of its waits may call it again.
void PlayOutRound();

}  // namespace dmbj
