#pragma once
#include "platform/Currency.h"

namespace dmbj {

// Draws the chips of a spot's bets and the seat's money label (spot -1 every spot, 0 nothing). Mode 5 draws the
// insurance chips and records whether the seat has any on the felt.
void DrawSpotBets(int spot, int mode);

// Recomputes the chip rack from the bankroll (stack -1) and redraws it.
void UpdateChipRack(int stack, int mode);

// Number of chips that make up an amount, largest denominations first.
int CountChipsForAmount(Currency amount);

// Moves chips worth the amount between two places of the table (with chip animation on).
void AnimateChipMove(int fromPlace, int toPlace, Currency amount, int xOffset, int yOffset);

// Sends the chips carried by the pointer back to the rack: the bankroll grows by the lifted amount.
void ReturnCarriedChipsToRack();

}  // namespace dmbj
