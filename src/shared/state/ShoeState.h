#pragma once
#include <array>
#include <cstdint>

namespace dmbj::state {

struct ShoeState {
    // The shoe as a pool: position deck * CardsPerDeck + (code - 1) holds the code while the card is in the shoe.
    std::array<std::int16_t, 417> ShoeCards{};
    int CardsDealt = 10000;  // cards dealt since the shuffle; 10000 = no shoe in play
    int CardsPerDeck = 52;
};

}  // namespace dmbj::state
