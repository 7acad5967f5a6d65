/*
 * Takes one card out of the shoe, enters it in the slot's tables and passes it to DrawCardAtSlot,
 * which counts it if it lies face up. A taken card leaves a 0 in its place, so later draws pass it
 * over.
 */
#include "pending/Pending.h"
#include "platform/Random.h"
#include "shared/Cards.h"
#include "shared/GameState.h"

namespace dmbj {

void DealCardToSlot(int slot, int face, float /*delay*/) {
    if (slot < 0 || slot >= state::CardSlotCount) return;
    const int size = game.CardsPerDeck * game.DecksInPlay;
    auto refill = [&] {
        game.ShoeCards.fill(0);
        for (int d = 0; d < game.DecksInPlay; ++d)
            for (int k = 1; k <= game.CardsPerDeck; ++k) game.ShoeCards[d * game.CardsPerDeck + k - 1] = static_cast<std::int16_t>(k);
        game.CardsDealt = 0;
    };
    if (game.CardsDealt > size - 1 || game.CardsDealt > 9000) refill();
    int pos = -1;
    // A shoe in order deals the next place if it still holds a card; otherwise the random search
    // below finds one.
    if (game.ShoeInOrder && game.CardsDealt < static_cast<int>(game.ShoeCards.size()) && game.ShoeCards[game.CardsDealt] != 0)
        pos = game.CardsDealt;
    for (int misses = 0; pos < 0 || game.ShoeCards[pos] == 0; ++misses) {
        // With 52 cards per deck, more than 468 misses in a row refill the shoe, so the search
        // cannot run forever on an empty one.
        if (misses > 9 * game.CardsPerDeck) { refill(); misses = 0; }
        pos = static_cast<int>(Rnd() * static_cast<float>(size));
        if (pos >= size) pos = size - 1;
    }
    const int code = game.ShoeCards[pos];
    game.TableCards[slot] = static_cast<std::int16_t>(code);
    game.RoundCards[slot] = static_cast<std::int16_t>(code);
    game.SlotShoeIndex[slot] = static_cast<std::int16_t>(pos);
    // Needed before DrawCardAtSlot, which returns at once for a slot of value 0.
    game.CardValues[slot] = static_cast<std::int16_t>(GetCardValue(code));
    game.ShoeCards[pos] = 0;
    game.CardsDealt += 1;
    DrawCardAtSlot(slot, code, face);
}

}  // namespace dmbj
