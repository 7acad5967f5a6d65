/*
 * Keeps running counts as cards are seen and turns them into the true counts that playing and
 * betting use, all held in the shared game state. CountCard adds one card's tags to the running
 * and side counts, then has every derived count recomputed from them. That step divides by
 * EstimateRemainingDecks, which reads the cards dealt, the player's settings and a flag set by its
 * caller. ResetCountsForNewShoe must run after the deck number and strategy are in force, since it
 * reads both.
 */
#include "strategy/Counting.h"

#include <cmath>
#include <cstdlib>

#include "platform/Currency.h"
#include "shared/GameState.h"

namespace dmbj {
namespace {

constexpr int ColourOnlyTag = 10000;

int ClampToInt16(double v) {
    if (v > 32767.0) return 32767;
    if (v < -32768.0) return -32768;
    return static_cast<int>(v);
}

// The player's rounding of a true count: to nearest (halves to even), toward zero, or down.
int RoundCount(float v) {
    // A count of 1.7 becomes 2, 1 or 1 in the three modes, and -1.2 becomes -1, -1 or -2.
    switch (game.CurrentPlayer.TrueCountRounding) {
        case 0: return RoundToInt16(v);
        case 1: return ClampToInt16(std::trunc(v));
        default: return ClampToInt16(std::floor(v));
    }
}

bool InTheShoe() { return game.CardsDealt < game.CardsPerDeck * game.DecksInPlay; }

float Fix(float v) { return std::trunc(v); }

// A count divided by the remaining decks in the unit of the strategy's method; method 2 leaves it undivided.
// Any other method leaves `previous`.
int DivideByMethod(float count, int previous) {
    // With a count of 12 and 3 decks left, before rounding, method 0 gives 2, method 1 gives 4,
    // method 3 gives 1 and method 2 gives 12.
    switch (game.TrueCountMethod) {
        case 0: return RoundCount(count / (2.0f * EstimateRemainingDecks(game.DecksInPlay, game.CardsDealt)));
        case 1: return RoundCount(count / EstimateRemainingDecks(game.DecksInPlay, game.CardsDealt));
        case 3: return RoundCount(count / (4.0f * EstimateRemainingDecks(game.DecksInPlay, game.CardsDealt)));
        case 2: return RoundToInt16(count);
        default: return previous;
    }
}

void RecomputeTrueCounts() {
    const int method = game.TrueCountMethod;
    if (InTheShoe() && (method == 0 || method == 1 || method == 3)) {
        game.TrueCount = DivideByMethod(game.RunningCount, game.TrueCount);
    }

    // EstimateRemainingDecks reads this flag to refuse whole-deck precision for an over/under
    // count in mode 0. It must be cleared before the divisions further down, which belong to the
    // main count.
    game.TrueCountBusy = true;
    if (InTheShoe()) {
        const float ou = static_cast<float>(game.OverUnderCount);
        if (game.CurrentOverUnder.CountMode == 0) {
            game.OverUnderTrueCount =
                RoundCount(ou / (2.0f * EstimateRemainingDecks(game.DecksInPlay, game.CardsDealt)));
        } else if (game.CurrentOverUnder.CountMode == 1) {
            game.OverUnderTrueCount = RoundCount(ou / EstimateRemainingDecks(game.DecksInPlay, game.CardsDealt));
        }
    }
    game.TrueCountBusy = false;

    // An undivided count needs no remaining decks, so it is refreshed even when the shoe is used
    // up.
    if (method == 2) game.TrueCount = RoundToInt16(game.RunningCount);
    if (game.CurrentOverUnder.CountMode == 2) game.OverUnderTrueCount = game.OverUnderCount;

    // The three derived counts start equal to the true count. The adjustments below replace them
    // only where the player's settings ask for it, and this value is what stays when no division
    // is made.
    game.PlayCount = game.AceAdjustedCount = game.BetCount = game.TrueCount;

    const PlayerRecord& player = game.CurrentPlayer;
    const float tenTag = static_cast<float>(std::abs(game.CountTags[10])) / 10.0f;
    const bool inShoe = InTheShoe();
    // Outside the shoe a divided count keeps the value it has, as the true count does.
    auto divided = [&](float e, int previous) { return (inShoe || method == 2) ? DivideByMethod(e, previous) : previous; };

    // The main count ignores aces here, so the bet count adds the aces still owed, each worth the
    // ten's tag. With 6 decks, 4 left, 5 aces seen and a ten tag of -10, 8 aces were expected, so
    // a running count of 6 becomes 9 before division.
    if (game.CountTags[1] == 0 && player.BetCountOn != 0) {
        const float d = EstimateRemainingDecks(game.DecksInPlay, game.CardsDealt);
        const float e = static_cast<float>(RoundToInt16(
            ((static_cast<float>(game.DecksInPlay) - d) * 52.0f / 13.0f - static_cast<float>(game.AcesSeen)) * tenTag +
            game.RunningCount));
        game.BetCount = divided(e, game.BetCount);
    }
    bool anyBetTag = false;
    for (int v = 1; v <= 10; ++v) anyBetTag = anyBetTag || player.BetCountTags[static_cast<std::size_t>(v)] != 0;
    // Replaces the ace-adjusted bet count above when both apply; the two are not added together.
    if (anyBetTag) {
        const float e = static_cast<float>(RoundToInt16(static_cast<float>(game.BetSideCount) + game.RunningCount));
        game.BetCount = divided(e, game.BetCount);
    }
    // Here the main count includes aces, so their surplus is taken out once for playing and twice
    // for the second figure. After 52 cards with 2 aces seen and a ten tag of 10, a running count
    // of 5 gives 3 and 1; the bet count is untouched.
    if (game.CountTags[1] != 0 && player.BetCountOn != 0) {
        const float a = (static_cast<float>(game.CardsDealt) / 13.0f - static_cast<float>(game.AcesSeen)) * tenTag;
        const float e = static_cast<float>(RoundToInt16(game.RunningCount - a));
        const float h = static_cast<float>(RoundToInt16(game.RunningCount - 2.0f * a));
        game.PlayCount = divided(e, game.PlayCount);
        game.AceAdjustedCount = divided(h, game.AceAdjustedCount);
    }
}

}  // namespace

void CountCard(int code) {
    if (game.CountingOff) return;
    if (code >= 1) {
        // Reduces the code to a value with all ten-valued ranks as 10: 38 becomes 25, then 12,
        // then 10.
        int v = code;
        while (v > 13) v -= 13;
        if (v > 10) v = 10;
        const auto vi = static_cast<std::size_t>(v);
        const auto& ouTags = game.CurrentOverUnder.Tags;
        if (game.CountTags[vi] == ColourOnlyTag) {
            if (code > 25) game.RunningCount += 1.0f;
            game.OverUnderCount += ouTags[7];
        } else {
            // Tags are stored in tenths, so a tag of 5 moves the running count by 0.5.
            const int tag = code > 25 ? game.CountTags[vi] : game.CountTagsLow[vi];
            game.RunningCount += static_cast<float>(tag) / 10.0f;
            game.OverUnderCount += ouTags[vi];
        }
        if (v == 1) {
            ++game.AcesSeen;
            ++game.TenCount;
        } else if (v == 10) {
            game.TenCount -= 2;
        } else {
            ++game.TenCount;
        }
        ++game.CardsSeenByValue[vi];
        if (game.CurrentPlayer.SecondStrategyNumber != 0) game.SecondRunningCount += game.SecondCountTags[vi];
        game.BetSideCount = RoundToInt16(
            static_cast<float>(game.CurrentPlayer.BetCountTags[vi]) / 10.0f + static_cast<float>(game.BetSideCount));
    }
    // Runs for code 0 too: CheckPlayDecision moves CardsDealt and relies on this to get true
    // counts for the shifted position.
    RecomputeTrueCounts();
}

float EstimateRemainingDecks(int decks, int cardsDealt) {
    const PlayerRecord& player = game.CurrentPlayer;
    int s = cardsDealt;
    // Takes cards lying on the table back out of the dealt number, so the estimate is larger than
    // the shoe alone would give.
    if (!game.DecksEstimateReset && (player.DeckEstimation == 1 || player.DeckEstimation == 2)) {
        const bool uncountedOnly = player.DeckEstimation == 1;
        for (std::size_t slot = 0; slot < 480; ++slot) {
            if (game.CardValues[slot] > 0 && (!uncountedOnly || game.CardCounted[slot] == 'N')) --s;
        }
    }
    int precision = player.DeckPrecision;
    const int perDeck = game.CardsPerDeck > 0 ? game.CardsPerDeck : 52;
    int cardsLeft = perDeck * decks - s;
    if (game.PresetCountBase > 250 && !game.DecksEstimateReset) {
        cardsLeft = player.PresetCount - (s - player.PresetCountStart);
    }
    const float x = static_cast<float>(cardsLeft) / static_cast<float>(perDeck);
    // Below one deck the player's separate precision applies; it must be chosen before the
    // half-deck minimum that follows.
    if (x < 1.0f) precision = player.LastDeckPrecision;
    if (precision == 0 && game.TrueCountMethod == 0) precision = 1;
    if (precision == 0 && game.TrueCountBusy && game.CurrentOverUnder.CountMode == 0) precision = 1;
    game.DeckPrecision = precision;

    float r = 0.0f;
    // At whole-deck precision 2.04 decks become 2, 3 or 2 under the three roundings, and 2.6
    // becomes 3 under each. Precision 1 works in halves, 2 in quarters, and 3 keeps the exact
    // figure.
    switch (player.DeckRounding) {
        case 0:
            switch (precision) {
                case 0: r = Fix(x + 0.499f); break;
                case 1: r = Fix((x + 0.249f) * 2.0f) / 2.0f; break;
                case 2: r = Fix((x + 0.1249f) * 4.0f) / 4.0f; break;
                case 3: r = x; break;
            }
            break;
        case 1:
            switch (precision) {
                case 0: r = Fix(x + 0.999f); break;
                case 1: r = Fix((x + 0.499f) * 2.0f) / 2.0f; break;
                case 2: r = Fix((x + 0.249f) * 4.0f) / 4.0f; break;
                case 3: r = x; break;
            }
            break;
        case 2:
            switch (precision) {
                case 0: r = Fix(x + 0.94905f); break;
                case 1: r = Fix((x + 0.47405f) * 2.0f) / 2.0f; break;
                case 2: r = Fix((x + 0.23655f) * 4.0f) / 4.0f; break;
                case 3: r = x; break;
            }
            break;
    }
    // Callers divide by this result, and 0.3 decks rounded to the nearest whole deck would
    // otherwise be 0.
    return r < 0.1f ? 0.1f : r;
}

void ResetCountsForNewShoe() {
    // The shoe just built holds the decks in play; the player's setting may already name another number.
    const int decks = game.DecksInPlay;
    const auto& startByDecks = game.CurrentPlayStrategy.StartCountByDecks;
    game.RunningCount =
        (decks >= 1 && decks <= 8) ? static_cast<float>(startByDecks[static_cast<std::size_t>(decks - 1)]) : 0.0f;
    // The start moves by one step for each deck after the first, so 6 decks add five steps.
    game.OverUnderCount = (decks - 1) * game.CurrentOverUnder.StartCountStep + game.CurrentOverUnder.StartCount;
    game.OverUnderTrueCount = game.OverUnderCount;
    game.TrueCount = game.BetCount = game.AceAdjustedCount = game.PlayCount = RoundToInt16(game.RunningCount);
    game.AcesSeen = game.TenCount = game.BetSideCount = game.SecondRunningCount = 0;
}

// 20 cards give 1.54, hence 2 aces.
int ExpectedAces(int cardsDealt) { return static_cast<int>(RoundHalfEven(cardsDealt / 13.0)); }

}  // namespace dmbj
