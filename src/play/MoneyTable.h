#pragma once
// Rules on amounts of money and sums over the money table.
#include "platform/Currency.h"
#include "round/SideBets.h"  // TrimQuarter: an amount exactly 0.25 from a whole number loses 0.25

namespace dmbj {

// A whole amount stays; any other is raised to the next whole number.
Currency RaiseToWholeDollar(Currency amount);
// The whole number nearest to twice the amount, halved.
Currency RoundToHalfDollar(Currency amount);
// Half of an amount, kept to four decimal places.
Currency Half(Currency amount);

// Money on the table at one hand: kinds 0 to 5, 8, 9 and 10 to 17 (tips left out).
Currency HandMoneyOnTable(int hand);
// The same over a seat's six hands.
Currency SeatMoneyOnTable(int seat);
// The player's money: the rack plus the money on every user spot's six hands (with several human players,
// the chips of the given seat plus the money on that seat's hands).
Currency PlayerMoney(int seat = 0);

// Folds a hand's winnings into its stake columns (a seat with two or more splits).
void FoldHandColumns(int hand);

}  // namespace dmbj
