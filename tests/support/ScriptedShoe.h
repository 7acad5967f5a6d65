#pragma once
// A shoe laid out for a test: the given cards come first, in dealing order, then small cards; nothing is shuffled,
// no cut card comes and no new shoe is due.
#include <cstdint>
#include <vector>

#include "shared/GameState.h"

namespace dmbj::test {

// `codes` are card codes; the cards after them are 2s up to the rank 1 + `smallRanks`, in turn.
inline void LayShoeInOrder(const std::vector<int>& codes, int smallRanks = 8) {
    game.ShoeCards.fill(0);
    std::size_t i = 0;
    for (int c : codes) game.ShoeCards[i++] = static_cast<std::int16_t>(c);
    for (; i < 6 * 52; ++i) game.ShoeCards[i] = static_cast<std::int16_t>(2 + static_cast<int>(i % smallRanks));
    game.CardsDealt = 0;
    game.ShoeInOrder = true;
    game.CutCardInShoe = true;
    game.NewShoeDue = false;
}

// A shoe of tens in the four suits: every hand is 20, a stand is never odd and nobody draws.
inline void LayShoeOfTens() {
    for (std::size_t i = 0; i < game.ShoeCards.size(); ++i)
        game.ShoeCards[i] = static_cast<std::int16_t>(i % 4 * 13 + 10);
    game.CardsDealt = 0;
    game.ShoeInOrder = true;
    game.CutCardInShoe = true;
    game.NewShoeDue = false;
}

}  // namespace dmbj::test
