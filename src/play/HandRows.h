#pragma once
// The money each settled hand's play-log row records, when one hand's amounts are settled while another hand's row
// is still to come (the insurance the dealer's peek takes from every spot, side bets settled at the deal, a tip).
#include "platform/Currency.h"

namespace dmbj {

// A change of the player's money, made now, that belongs to the given user hand: the rows of the player's other
// hands written before the hand's own row leave it out, and the hand's row takes it. Where the hand's row is written
// already, that row takes it (and the rows after it), with the side bet the hand's entry now logs.
void KeepChangeForHandRow(int hand, Currency change);
// A new round's rows: nothing kept from the last round, and the tips lying on the user's spots (given since the
// last row) kept for their own spots' rows; the tips of spots without a bet, dealt no hand, go with the row of the
// first spot with a bet (its own hand's, never a split hand's, whose tip may come back).
void StartChangesForHandRows();
// The player's money as the row of a settled user hand records it: the money now without the changes kept for the
// rows of the player's other hands still to come (with several human players, only the same seat's hands share
// the money). The hand's own kept change goes into this row.
Currency MoneyForHandRow(int hand);
// True once in a round that dealt the player no hand while tips lay on his spots: no row took those tips, and the
// round's end gives them back to the rack instead of to the dealer.
bool TakeTipsWithoutARow();

}  // namespace dmbj
