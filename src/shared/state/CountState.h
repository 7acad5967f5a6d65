#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "shared/records/OverUnderRecord.h"

namespace dmbj::state {

// The counts of the shoe in play and the count system they follow.
struct CountState {
    float RunningCount = 0.0f;  // sum of the tags (stored in tenths, divided by 10) since the shuffle
    int TrueCount = 0;          // running count per remaining half deck, deck or quarter deck (or undivided)
    int PlayCount = 0;          // count for playing decisions
    int AceAdjustedCount = 0;   // count for insurance
    int BetCount = 0;           // count for betting
    int AcesSeen = 0;
    int TenCount = 0;                       // +1 per non-ten, -2 per ten-valued card
    std::array<int, 11> CardsSeenByValue{};  // element v = 1..10
    int OverUnderCount = 0;
    int OverUnderTrueCount = 0;
    int SecondRunningCount = 0;  // side count of the second strategy
    int BetSideCount = 0;        // betting side count from the player's betting tags
    int DeckPrecision = 0;       // remaining-decks precision last used

    bool CountingOff = false;         // the last-hand replay redraws old cards: count nothing
    bool TrueCountBusy = false;       // the over/under true count is being computed
    bool DecksEstimateReset = false;  // set before every table rebuild, never cleared

    // Tags of the playing strategy in tenths: cards 26..52 and cards 1..25; 10000 = counted by colour only.
    std::array<std::int16_t, 11> CountTags{};
    std::array<std::int16_t, 11> CountTagsLow{};
    std::array<std::int16_t, 11> SecondCountTags{};
    int TrueCountMethod = 0;  // 0 per half deck, 1 per deck, 2 undivided, 3 per quarter deck

    OverUnderRecord CurrentOverUnder{};       // record 1 of "ou.dat"
    std::array<QString, 3> OverUnderNames{};  // names of records 5..7 (25 characters)
};

}  // namespace dmbj::state
