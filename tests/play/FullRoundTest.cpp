// Rounds dealt by the round engine's own deal phase and played to the next betting phase.
#include <random>

#include "Judge.h"
#include "RoundHarness.h"
#include "round/DealTriggers.h"

namespace dmbj::test {
namespace {

class FullRoundTest : public RoundTest {
protected:
    void SetUp() override {
        RoundTest::SetUp();
        OpenTableForDeals();
        Options({OptDealerPeeksOnAce, OptDealerPeeksOnTen});
        SeatPlayers({{4, SpotState::Human, Currency(10)}});
    }
    // The user takes the chips off the spot and bets 10 again.
    static void BetTen() {
        CollectUserSpots();
        game.MoneyTable[24][MainBet] = Currency(10);
        game.Bankroll -= Currency(10);
    }
};

TEST_F(FullRoundTest, DealToSettlementToTheNextBets) {
    game.Bankroll = Currency(100);
    BetTen();
    ScriptShoe({Card(T), Card(9), Card(9, 1), Card(7)});  // user T, 9 against the dealer's 9, 7
    ProceedToDeal();
    ASSERT_TRUE(Waiting());
    EXPECT_EQ(game.CurrentHand, 24);
    CmdStandClick();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency(110));
    EXPECT_EQ(game.HandLog[24].Result, 'W');
    EXPECT_EQ(game.PlayToolCaption[static_cast<int>(PlayButton::Hit)], QStringLiteral("&Deal"));
}

TEST_F(FullRoundTest, ADealAskedForDuringTheRoundEndStartsTheNextRoundAfterIt) {
    game.Bankroll = Currency(100);
    BetTen();
    // user T, 9 against 9, 8 (wins); then user T, 8 against 5, 6.
    ScriptShoe({Card(T), Card(9), Card(9, 1), Card(8), Card(T, 1), Card(5), Card(8, 1), Card(6), Card(2), Card(3)});
    ProceedToDeal();
    ASSERT_TRUE(Waiting());
    bool askedDuringRoundEnd = false;
    clock_->After(0.05, [&] {  // the user bets again and deals while the round end waits
        askedDuringRoundEnd = game.RoundEnding && game.RoundInProgress;
        BetTen();
        const int dealt = game.CardsDealt;
        ProceedToDeal();
        EXPECT_EQ(game.CardsDealt, dealt) << "no card is dealt inside the round end";
    });
    CmdStandClick();
    EXPECT_TRUE(askedDuringRoundEnd);
    // The first round is over and the second has been dealt after it: its user hand waits for a decision.
    EXPECT_TRUE(game.RoundInProgress);
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(game.CurrentHand, 24);
    EXPECT_EQ(game.CardValues[240] + game.CardValues[241], 18);
    EXPECT_EQ(UserMoney(), Currency(110));
}

TEST_F(FullRoundTest, RoundsOfTheWholeEngineKeepEveryDollar) {
    const int mix[] = {OptDealerHitsSoft17, OptDoubleAfterSplit, OptLateSurrender, OptResplitToFourHands,
                       OptResplitAces, OptDoubleOn10And11, OptDoubleAnyHard, OptBlackjackPays6To5, OptTied17Loses};
    std::mt19937 pick(77);
    SeedRandom(77);
    game.Bankroll = Currency(10000);
    for (int round = 0; round < 500; ++round) {
        for (int option : mix) SetOption(option, pick() % 3 == 0);
        BetTen();
        const Currency before = UserMoney();
        game.ShoeInOrder = false;
        ProceedToDeal();
        PlayAtRandom(pick);
        ASSERT_FALSE(game.RoundInProgress) << "round " << round;
        ASSERT_EQ(UserMoney() - before, ExpectedNet(false)) << "round " << round;
    }
}

}  // namespace
}  // namespace dmbj::test
