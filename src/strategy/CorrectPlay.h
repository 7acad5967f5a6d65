#pragma once
// The correct-play engine: the right play for a hand against the dealer's up card at a count, by the loaded
// playing strategy. Reads only the working tables prepared by the loader.
#include "shared/Codes.h"

namespace dmbj {

// total / hardTotal: best total and total with every ace 1; upCard: dealer's up card value 1..10 (1 ace);
// firstCard / secondCard: values of the hand's first two cards (an ace and total - 11 for a soft hand);
// question -1 asks the insurance question. Leaves CheckTable, CheckColumn, CheckRow and CheckTableRow behind
// and recomputes the true counts before it returns.
// Puts in force the strategy that the switch table gives for the cards dealt, when another one is in force.
void SwitchStrategyByDepth();

PlayDecision GetCorrectPlay(int total, int hardTotal, int upCard, int firstCard, int secondCard, bool mayDouble,
                            bool mayDoubleSoft, bool maySplit, bool maySurrender, int question, int count);

}  // namespace dmbj
