#pragma once
#include <array>
#include <cstdint>

namespace dmbj::state {

constexpr int ShoePositions = 417;  // eight decks of 52 fill positions 0..415

struct ShoeState {
    // The shoe as a pool: position deck * CardsPerDeck + (code - 1) holds the code while the card is in the shoe.
    std::array<std::int16_t, ShoePositions> ShoeCards{};
    int CardsDealt = 10000;  // cards dealt since the shuffle; 10000 = no shoe in play
    int CardsPerDeck = 52;   // 40 in the seven-and-a-half game
    int Penetration = 66;    // percent of the shoe dealt before the cut card (25..100)
    int RoundsSinceShuffle = 0;
    bool CutCardInShoe = false;    // from the shuffle until the cut card comes out
    bool NewShoeDue = false;       // the cut card came out: the next round starts with a new shoe
    int CutCardOut = 0;            // 4 while the cut card lies beside the shoe
    bool ShuffleRequested = false; // a new shoe is wanted before the next cards
    bool ShoeInOrder = false;      // the shoe was laid out in random order and is dealt in sequence
    bool SilentDealing = false;    // cards are dealt and counted without being drawn
    int PresetCountBase = 0;       // running count before the preset-count segment + 500; 0 = no segment
    int CardMotion = 0;            // 45 while a card flies from the shoe, 1 to turn the next dealer card over
    int AnimStepFactor = 2;
    bool ShufflingForDeal = false; // the card draw runs its empty-shoe shuffle (the Hit button waits)
    int ShuffleDepth = 0;          // shuffles under way
    // A shuffle has gathered the cards and started the counts again but not laid out the new shoe yet (one broken
    // off leaves it so until the next shuffle lays one out): the statistics show the shoe whole.
    bool ShoeGathered = false;
    int HandsThisShoe = 0;         // rounds dealt from the shoe in play
    bool NewShoePending = false;   // set by the shuffle, consumed by the first judged deal
    bool FirstRoundOfShoe = false;
    int ChosenCard = 0;            // card chosen for the next deal (card-choice practice); 0 = none
    bool TrayUpdateSuspended = false;
    bool SkipBackBufferBlits = false;
};

}  // namespace dmbj::state
