// Split hands that keep their bets when the dealer turns up a blackjack after the play: the money stays on the
// table, rides into the next round on the seat's spot, and not a dollar is lost or paid twice.
#include "RoundHarness.h"
#include "round/DealTriggers.h"
#include "round/Rebet.h"

namespace dmbj::test {
namespace {

class KeptSplitBetTest : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        OpenTableForDeals();
        // No peek: a ten up with an ace in the hole is found only when the dealer plays.
        SeatPlayers({{4, SpotState::Human, Currency(10)}});
    }
    static Currency OnHand(int h) {
        Currency sum{};
        for (int k = 0; k < BetKindCount; ++k)
            if (k != Tip && k != TipWinnings) sum += game.MoneyTable[h][k];
        return sum;
    }
};

TEST_F(KeptSplitBetTest, KeptSplitBetRidesIntoTheNextRoundOrComesBackWithRebet) {
    struct Case {
        const char* name;
        std::int16_t keepHands;  // settled hands stay on the table until the sweep
        bool rebet;              // the next bet by Rebet instead of a chip added to the spot
        int nextBet;             // the spot's bet once the next round is dealt
    } const cases[] = {
        {"chip added, hands taken off at once", 0, false, 20},
        {"chip added, hands swept at the end", -1, false, 20},
        {"rebet", 0, true, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        game.CurrentPlayer.Block5914 = c.keepHands;
        game.Bankroll = Currency(100);
        const Currency start = Currency(100);
        game.MoneyTable[24][MainBet] = Currency(10);
        game.Bankroll -= Currency(10);
        // Round 1: the user's 8, 8 against the dealer's ten up and ace in the hole; split, each hand stands.
        // Round 2: the user's T, 9 against 9, 7, and the dealer busts with a ten.
        ScriptShoe({Card(8), Card(T), Card(8, 1), Card(1), Card(2), Card(9),
                    Card(T, 1), Card(9, 1), Card(9, 2), Card(7), Card(T, 2)});
        ProceedToDeal();
        ASSERT_TRUE(Waiting());
        Play("PSS");
        ASSERT_FALSE(game.RoundInProgress);
        ASSERT_TRUE(game.DealerBlackjackShown);
        ASSERT_EQ(game.SeatSplitCount[4], 1);

        // The spot's hand loses its 10; the split hand keeps its 10 on the table; nothing is paid to the rack.
        EXPECT_EQ(OnHand(24), Currency{});
        EXPECT_EQ(game.MoneyTable[25][MainBet], Currency(10));
        EXPECT_EQ(game.MoneyTable[25][Winnings], Currency{});
        EXPECT_EQ(game.Bankroll, Currency(80));
        const Currency afterFirst = UserMoney();
        EXPECT_EQ(afterFirst, start - Currency(10));

        // Next round. A chip added to the empty spot: the kept 10 joins it at the deal. Rebet: the kept 10 goes
        // back to the rack and last round's 10 is bet again. Either way the split hand is left empty.
        if (c.rebet) {
            RepeatLastBets();
            EXPECT_EQ(game.Bankroll, Currency(80));
        } else {
            game.MoneyTable[24][MainBet] += Currency(10);
            game.Bankroll -= Currency(10);
        }
        ProceedToDeal();
        ASSERT_TRUE(Waiting());
        EXPECT_EQ(game.MoneyTable[24][MainBet], Currency(c.nextBet));
        for (int h = 25; h <= 29; ++h) EXPECT_EQ(OnHand(h), Currency{}) << "hand " << h;
        EXPECT_EQ(game.SeatSplitCount[4], 0);
        EXPECT_EQ(UserMoney(), afterFirst);
        CmdStandClick();
        ASSERT_FALSE(game.RoundInProgress);
        // The bet riding wins once: the rack and the table together hold the start, less 10, plus that bet.
        EXPECT_EQ(UserMoney(), start - Currency(10) + Currency(c.nextBet));
        EXPECT_EQ(game.Bankroll + OnHand(24), UserMoney());
        CollectUserSpots();
    }
}

}  // namespace
}  // namespace dmbj::test
