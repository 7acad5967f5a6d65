#include "pending/Pending.h"
#include "shared/GameState.h"

namespace dmbj {

// Best (soft) and hard totals of the cards in ten slots from firstSlot; player 0 sets the dealer's total.
void ComputeHandTotals(int firstSlot, int player) {
    int hard = 0;
    bool ace = false;
    for (int s = firstSlot; s < firstSlot + 10 && s < static_cast<int>(game.CardValues.size()); ++s) {
        hard += game.CardValues[s];
        if (game.CardValues[s] == 1) ace = true;
    }
    int best = (ace && hard + 10 <= 21) ? hard + 10 : hard;
    if (player == 0) pendingState.DealerTotal = best;
    else {
        pendingState.HandTotal = best;
        pendingState.HandHardTotal = hard;
    }
}

}  // namespace dmbj
