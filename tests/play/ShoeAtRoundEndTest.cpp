// The shuffle that the round end makes: a whole new shoe, nothing of the finished round counted in it.
#include <random>

#include "RoundHarness.h"
#include "round/Shoe.h"

namespace dmbj::test {
namespace {

class ShoeAtRoundEndTest : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        // Hi-Lo in tenths, and a count that starts away from zero, so that a card counted twice shows.
        for (int v = 1; v <= 10; ++v) {
            const std::int16_t tag = (v >= 2 && v <= 6) ? 10 : (v >= 7 && v <= 9) ? 0 : -10;
            game.CountTags[v] = game.CountTagsLow[v] = tag;
        }
        game.CurrentPlayStrategy.StartCountByDecks.fill(0);
        game.CurrentPlayStrategy.StartCountByDecks[5] = -4;  // six decks
        game.Bankroll = Currency(1000000);
        SeatPlayers({{2, SpotState::Computer, Currency(5)}, {4, SpotState::Human, Currency(10)},
                     {6, SpotState::Computer, Currency(5)}});
        ShuffleShoe();
    }

    // Cards that reached the table this round (RoundCards keeps them after the round end).
    static int CardsOfTheRound() {
        int n = 0;
        for (int s = 0; s < state::CardSlotCount; ++s)
            if (game.RoundCards[s] != 0) ++n;
        return n;
    }
};

TEST_F(ShoeAtRoundEndTest, EveryShoeIsWholeStartsAtTheStartCountAndIsDealtToItsPenetration) {
    const int shoeSize = 6 * 52;
    const int cut = shoeSize * 75 / 100 - 1;  // 233: the shoe is changed once more cards than this are out
    std::mt19937 pick(99);
    int drawn = 0;  // cards dealt from the shoe in play
    int shoes = 0;
    int biggestRound = 0;
    for (int round = 0; round < 3000; ++round) {
        CollectUserSpots();
        const int dealtBefore = game.CardsDealt;
        Deal();
        PlayAtRandom(pick);
        ASSERT_FALSE(game.RoundInProgress) << "round " << round;
        const int cards = CardsOfTheRound();
        biggestRound = std::max(biggestRound, cards);
        drawn += cards;
        if (game.CardsDealt == dealtBefore + cards) continue;  // no shuffle this round

        // The round end shuffled: the new shoe holds every card of its six decks and has counted nothing.
        ASSERT_EQ(game.CardsDealt, 0) << "round " << round;
        ASSERT_EQ(CardsLeftInShoe(), shoeSize) << "round " << round;
        ASSERT_FLOAT_EQ(game.RunningCount, -4.0f) << "round " << round;
        // The finished shoe was dealt past its cut, by less than one round.
        EXPECT_GT(drawn, cut) << "shoe " << shoes;
        EXPECT_LE(drawn, cut + biggestRound) << "shoe " << shoes;
        drawn = 0;
        ++shoes;
    }
    EXPECT_GT(shoes, 50);
}

}  // namespace
}  // namespace dmbj::test
