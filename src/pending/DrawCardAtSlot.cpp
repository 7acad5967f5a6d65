/*
 * Paints nothing but counts a face-up card once: the slot's mark goes from 'N' to 'Y', so drawing
 * it again does not count it twice.
 */
#include "pending/Pending.h"
#include "shared/GameState.h"
#include "strategy/Counting.h"

namespace dmbj {

void DrawCardAtSlot(int slot, int /*card*/, int face) {
    if (slot < 0 || slot >= state::CardSlotCount || game.CardValues[slot] == 0) return;
    if (face == 1 && game.CardCounted[slot] == 'N' && game.CardValues[slot] >= 1 && game.CardValues[slot] <= 10) {
        CountCard(game.TableCards[slot]);
        game.CardCounted[slot] = 'Y';
    }
}

}  // namespace dmbj
