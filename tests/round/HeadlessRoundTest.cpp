#include <functional>
#include <set>

#include "RoundFixture.h"
#include "play/PlayActions.h"
#include "round/BettingPhase.h"
#include "round/DealTriggers.h"
#include "round/Shoe.h"

namespace dmbj::test {
namespace {

class HeadlessRounds : public RoundTest, public ::testing::WithParamInterface<int> {
public:
    void SetUp() override {
        RoundTest::SetUp();
        const int decks = GetParam();
        game.CurrentPlayer.Decks = static_cast<std::int16_t>(decks);
        game.DecksInPlay = decks;
        game.CurrentPlayer.BurnCards = 2;
        game.CurrentPlayer.ComputerPlayers = 5;
        game.SeatCount = 7;
        SeatUser();
        game.TableMinBet = Currency(5);
        game.TableInPlay = true;
        game.TableReady = 1;
    }

    // Adds the shoe positions of the round's cards in the slots (those not yet in `round`) to the shoe's
    // positions; false when one was dealt before from this shoe.
    static bool Collect(std::set<int>& shoe, std::set<int>& round, int from, int to) {
        bool unique = true;
        for (int s = from; s <= to; ++s) {
            if (game.RoundCards[s] == 0 || !round.insert(game.SlotShoeIndex[s]).second) continue;
            if (!shoe.insert(game.SlotShoeIndex[s]).second) unique = false;
        }
        return unique;
    }
    static int ShoeSize() { return game.DecksInPlay * 52; }
    // The positions a shoe has dealt or kept out so far.
    static std::set<int> EmptyPositions() {
        std::set<int> empty;
        for (int i = 0; i < ShoeSize(); ++i)
            if (game.ShoeCards[i] == 0) empty.insert(i);
        return empty;
    }
};

TEST_P(HeadlessRounds, BettingDealAndHandOffWithFiveComputerPlayersAndTheUser) {
    std::set<int> shoePositions;  // positions dealt from the shoe in play
    bool tracking = false;        // the positions are known since the shoe began
    int shoes = 0, roundsTracked = 0;
    RunBettingPhase();
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(game.NewRoundPending);
        ASSERT_FALSE(game.RoundInProgress);
        int computers = 0;
        for (int h = 6; h <= 42; h += 6) {
            if (game.HandOwner[h] != SpotState::Computer) continue;
            ++computers;
            EXPECT_EQ(Money(h, BetKind::MainBet), Currency(10));
        }
        ASSERT_EQ(computers, 5);
        ASSERT_EQ(game.HandOwner[18], SpotState::Human);

        // The state the deal hands to the walk of the hands, seen when the dealer's hole card has arrived.
        const float countBefore = game.RunningCount;
        bool handedOff = false;
        int leftAtHandOff = 0;
        std::set<int> roundPositions;
        std::function<void()> watch = [&] {
            if (handedOff) return;
            if (!(game.RoundInProgress && game.CardValues[1] > 0)) {
                clock->After(0.001, watch);
                return;
            }
            handedOff = true;
            const bool newShoe = game.HandsThisShoe == 0;
            if (newShoe) {
                ++shoes;
                for (int s = 40; s <= 41; ++s) EXPECT_GT(game.RoundCards[s], 0) << "burn card " << s;
                tracking = true;
                shoePositions = EmptyPositions();
                for (int s = 0; s < 480; ++s)
                    if (game.RoundCards[s] != 0) roundPositions.insert(game.SlotShoeIndex[s]);
            }
            float expected = newShoe ? 0.0f : countBefore;
            for (int h = 0; h <= 42; h += 6) {
                const bool bets =
                    h == 0 || (game.HandOwner[h] != SpotState::Empty && Money(h, BetKind::MainBet) > Currency{});
                for (int n = 0; n < 2; ++n) {
                    const int slot = h * 10 + n;
                    EXPECT_EQ(game.CardValues[slot] > 0, bets) << "slot " << slot;
                    if (game.CardCounted[slot] == 'Y') expected += static_cast<float>(HiLo(game.TableCards[slot]));
                }
            }
            EXPECT_EQ(game.SlotFace[1], 0);  // the hole card lies face down, uncounted
            EXPECT_FLOAT_EQ(game.RunningCount, expected);
            if (tracking) {
                EXPECT_TRUE(Collect(shoePositions, roundPositions, 0, 479));
            }
            EXPECT_EQ(CardsLeftInShoe() + game.CardsDealt, ShoeSize());
            leftAtHandOff = CardsLeftInShoe();
        };
        clock->After(0.001, watch);

        for (int k = 0; k <= 4; ++k) Money(18, k) = Currency{};  // winnings go to the rack
        Money(18, BetKind::MainBet) = Currency(10);
        ClickControlStrip();
        ASSERT_TRUE(handedOff) << game.StatusText.toStdString();
        if (game.RoundInProgress) CmdStandClick();  // the walk waits for the user: stand
        ASSERT_FALSE(game.RoundInProgress);
        // Every card of the round came from a position not dealt before in this shoe.
        if (CardsLeftInShoe() > leftAtHandOff) {
            // A shuffle after the hand-off: the new shoe has dealt what it holds no more, and its first cards
            // were the two burn cards.
            ++shoes;
            for (int s = 40; s <= 41; ++s) {
                ASSERT_GT(game.RoundCards[s], 0) << "burn card " << s;
                EXPECT_EQ(game.ShoeCards[game.SlotShoeIndex[s]], 0) << "burn card " << s;
            }
            tracking = true;
            shoePositions = EmptyPositions();
        } else if (tracking) {
            EXPECT_TRUE(Collect(shoePositions, roundPositions, 0, 479));
            ++roundsTracked;
        }
        EXPECT_EQ(CardsLeftInShoe() + game.CardsDealt, ShoeSize());
    }
    EXPECT_GE(shoes, 2);
    EXPECT_GE(roundsTracked, 20);
}

INSTANTIATE_TEST_SUITE_P(Decks, HeadlessRounds, ::testing::Values(1, 2, 6, 8));

}  // namespace
}  // namespace dmbj::test
