// Card counting: the running and side counts, the remaining-decks estimate and the true count.
#include "StrategyFixture.h"
#include "strategy/Counting.h"

namespace dmbj::test {
namespace {

class Counting : public StrategyTest {
protected:
    void SetUp() override {
        StrategyTest::SetUp();
        game.CountTags = game.CountTagsLow = {0, -10, 10, 10, 10, 10, 10, 0, 0, 0, -10};
        game.CurrentPlayer.DeckPrecision = 3;  // exact decks unless a case says otherwise
        game.CurrentPlayer.LastDeckPrecision = 3;
        game.TrueCountMethod = 1;
    }
};

struct TrueCountCase {
    int method;
    float running;
    int nearest, towardZero, down;
};

// Six decks with 2.5 decks (130 cards) left.
TEST_F(Counting, TrueCountByEveryMethodAndRounding) {
    const TrueCountCase cases[] = {
        {0, 7.0f, 1, 1, 1},      // per half deck: 7 / 5
        {0, -7.0f, -1, -1, -2},  // -1.4
        {1, 5.0f, 2, 2, 2},      // per deck: 2.0
        {1, 3.75f, 2, 1, 1},     // 1.5: a half goes to the even neighbour
        {1, -6.25f, -2, -2, -3}, // -2.5
        {1, 6.25f, 2, 2, 2},     // 2.5
        {3, 5.0f, 0, 0, 0},      // per quarter deck: 0.5
        {3, -15.0f, -2, -1, -2}, // -1.5
        {2, 2.5f, 2, 2, 2},      // undivided: always to nearest, halves to even
        {2, 3.5f, 4, 4, 4},
        {2, -2.5f, -2, -2, -2},
    };
    game.CardsDealt = 312 - 130;
    for (const auto& c : cases) {
        const int expected[3] = {c.nearest, c.towardZero, c.down};
        for (int rounding = 0; rounding < 3; ++rounding) {
            game.TrueCountMethod = c.method;
            game.CurrentPlayer.TrueCountRounding = static_cast<std::int16_t>(rounding);
            game.RunningCount = c.running;
            CountCard(0);
            EXPECT_EQ(game.TrueCount, expected[rounding])
                << "method " << c.method << " running " << c.running << " rounding " << rounding;
            EXPECT_EQ(game.PlayCount, game.TrueCount);
            EXPECT_EQ(game.BetCount, game.TrueCount);
            EXPECT_EQ(game.AceAdjustedCount, game.TrueCount);
        }
    }
}

TEST_F(Counting, TrueCountKeepsItsValueOnceTheShoeIsDealtOut) {
    game.TrueCount = 9;
    game.RunningCount = 4.0f;
    game.CardsDealt = 312;
    CountCard(0);
    EXPECT_EQ(game.TrueCount, 9);
}

struct DecksCase {
    int method, cardsLeft, precision, lastPrecision, rounding;
    float expected;
};

TEST_F(Counting, RemainingDecksByPrecisionAndRounding) {
    const DecksCase cases[] = {
        {1, 52, 0, 0, 0, 1.0f},    // whole decks
        {1, 20, 0, 2, 0, 0.5f},    // under a deck: the last-deck precision (quarters), Fix(0.5096 * 4) / 4
        {1, 85, 0, 0, 0, 2.0f},    // 1.63 decks to the nearest deck
        {0, 85, 0, 0, 0, 1.5f},    // half-deck counting never uses whole decks
        {1, 85, 1, 0, 0, 1.5f},
        {1, 85, 2, 0, 0, 1.75f},
        {1, 85, 0, 0, 1, 2.0f},    // up
        {1, 85, 1, 0, 1, 2.0f},
        {1, 85, 2, 0, 1, 1.75f},
        {1, 54, 0, 0, 1, 2.0f},    // 1.038 decks up
        {1, 54, 0, 0, 2, 1.0f},    // up with a slack
        {1, 130, 3, 3, 0, 2.5f},   // exact
        {1, 0, 0, 0, 0, 0.1f},     // nothing left: never below a tenth
        {1, 85, 0, 0, 7, 0.1f},    // unknown rounding
    };
    for (const auto& c : cases) {
        game.TrueCountMethod = c.method;
        game.CurrentPlayer.DeckPrecision = static_cast<std::int16_t>(c.precision);
        game.CurrentPlayer.LastDeckPrecision = static_cast<std::int16_t>(c.lastPrecision);
        game.CurrentPlayer.DeckRounding = static_cast<std::int16_t>(c.rounding);
        EXPECT_FLOAT_EQ(EstimateRemainingDecks(6, 312 - c.cardsLeft), c.expected)
            << "left " << c.cardsLeft << " precision " << c.precision << " rounding " << c.rounding;
    }
}

TEST_F(Counting, FaceDownCardsCountAsUndealtUntilTurned) {
    game.CurrentPlayer.DeckEstimation = 1;
    game.CardValues[1] = 10;  // the dealer's hole card, not yet counted
    game.CardValues[60] = 5;
    game.CardCounted[60] = 'Y';
    EXPECT_FLOAT_EQ(EstimateRemainingDecks(6, 312 - 52), 53.0f / 52.0f);
    game.CardCounted[1] = 'Y';
    EXPECT_FLOAT_EQ(EstimateRemainingDecks(6, 312 - 52), 1.0f);
    game.CurrentPlayer.DeckEstimation = 2;  // every card on the table counts as undealt
    EXPECT_FLOAT_EQ(EstimateRemainingDecks(6, 312 - 52), 54.0f / 52.0f);
}

TEST_F(Counting, CardsAddTheirTagsAndSideCounts) {
    game.CardsDealt = 0;
    for (int code : {1, 15, 10, 36, 7, 46}) CountCard(code);  // ace, 2, ten, ten (jack), 7, 7
    EXPECT_FLOAT_EQ(game.RunningCount, -2.0f);
    EXPECT_EQ(game.AcesSeen, 1);
    EXPECT_EQ(game.TenCount, 1 + 1 - 2 - 2 + 1 + 1);
    EXPECT_EQ(game.CardsSeenByValue[10], 2);
    EXPECT_EQ(game.CardsSeenByValue[7], 2);
}

TEST_F(Counting, ColourCountedValuesAddOneForTheHighCodesOnly) {
    game.CountTags[7] = game.CountTagsLow[7] = 10000;
    game.CurrentOverUnder.Tags[7] = 3;
    CountCard(7);   // a seven of codes 1..25
    EXPECT_FLOAT_EQ(game.RunningCount, 0.0f);
    CountCard(33);  // a seven of codes 26..52
    EXPECT_FLOAT_EQ(game.RunningCount, 1.0f);
    EXPECT_EQ(game.OverUnderCount, 6);
}

TEST_F(Counting, HalfPointTagsAndRoundedBettingSideCount) {
    game.CountTags[5] = game.CountTagsLow[5] = 5;
    game.CurrentPlayer.BetCountTags[5] = 5;
    CountCard(5);
    EXPECT_FLOAT_EQ(game.RunningCount, 0.5f);
    EXPECT_EQ(game.BetSideCount, 0);  // 0.5 rounds to 0 after every card
    CountCard(18);
    EXPECT_EQ(game.BetSideCount, 0);

    game.BetSideCount = 0;
    game.CurrentPlayer.BetCountTags[5] = 15;
    CountCard(5);
    EXPECT_EQ(game.BetSideCount, 2);  // 1.5
    CountCard(5);
    EXPECT_EQ(game.BetSideCount, 4);  // 3.5
}

TEST_F(Counting, AceAdjustedPlayingAndInsuranceCounts) {
    game.TrueCountMethod = 2;
    game.CurrentPlayer.BetCountOn = 1;
    game.CardsDealt = 26;  // two aces expected, none seen
    game.RunningCount = 4.0f;
    CountCard(0);
    EXPECT_EQ(game.TrueCount, 4);
    EXPECT_EQ(game.PlayCount, 2);
    EXPECT_EQ(game.AceAdjustedCount, 0);
}

TEST_F(Counting, NothingIsCountedDuringTheLastHandReplay) {
    game.CountingOff = true;
    game.TrueCount = 3;
    CountCard(2);
    EXPECT_FLOAT_EQ(game.RunningCount, 0.0f);
    EXPECT_EQ(game.TrueCount, 3);
}

TEST_F(Counting, NewShoeStartsFromTheStrategysStartingCount) {
    game.DecksInPlay = 4;
    game.CurrentPlayStrategy.StartCountByDecks[3] = -6;
    game.CurrentOverUnder.StartCount = 2;
    game.CurrentOverUnder.StartCountStep = -1;
    game.AcesSeen = game.TenCount = 5;
    ResetCountsForNewShoe();
    EXPECT_FLOAT_EQ(game.RunningCount, -6.0f);
    EXPECT_EQ(game.TrueCount, -6);
    EXPECT_EQ(game.OverUnderCount, -1);
    EXPECT_EQ(game.AcesSeen, 0);
    EXPECT_EQ(game.TenCount, 0);
}

}  // namespace
}  // namespace dmbj::test
