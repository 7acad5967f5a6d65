/*
 * Resets the game's shuffle bookkeeping; no card order is touched here.
 */
#include "pending/Pending.h"
#include "shared/GameState.h"

namespace dmbj {

void ShuffleShoe() {
    game.CardsDealt = 10000;
    game.RoundsSinceShuffle = 0;
    game.CutCardOut = 0;
}

}  // namespace dmbj
