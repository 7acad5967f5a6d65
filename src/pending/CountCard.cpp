/*
 * Adds a card's tag, held in tenths, to the running count and rounds the sum to the nearest whole
 * number, halves to even: 2.5 gives 2.
 */
#include "pending/Pending.h"
#include "shared/Cards.h"
#include "shared/GameState.h"

namespace dmbj {

void CountCard(int code) {
    if (code >= 1 && code <= 52) game.RunningCount += pendingState.CountTags[GetCardValue(code)] / 10.0f;
    game.TrueCount = static_cast<int>(RoundHalfEven(game.RunningCount));
}

}  // namespace dmbj
