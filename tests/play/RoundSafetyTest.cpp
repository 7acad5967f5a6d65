// Faults of the round that must not come back: a stuck hit guard, a nested deal inside the round end, money
// paid twice, statistics that depend on the play log.
#include "RoundHarness.h"
#include "play/PlayActions.h"
#include "play/Settlement.h"
#include "round/DealTriggers.h"

namespace dmbj::test {
namespace {

constexpr int T = 10, K = 13;

class RoundSafetyTest : public RoundTest {};

TEST_F(RoundSafetyTest, AHandThatFillsItsLayoutLeavesNoHitGuard) {
    game.HandCardLimit[24] = 3;
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}, {5, SpotState::Computer, Currency(5)}});
    // user 2, 3 then a 4 fills the layout; the computer player after it holds 2, 3 and must draw.
    ScriptShoe({Card(2), Card(2, 1), Card(T), Card(3), Card(3, 1), Card(8), Card(4), Card(5), Card(6), Card(K)});
    Deal();
    ASSERT_TRUE(Waiting());
    CmdHitClick();
    EXPECT_FALSE(game.HitInProgress);
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_GT(game.CardValues[302], 0);  // the computer player got its cards
}

TEST_F(RoundSafetyTest, ADealAskedForDuringTheRoundEndWaitsForIt) {
    game.RoundEnding = true;
    game.ContinueDepth = 0;
    ProceedToDeal();
    EXPECT_TRUE(game.DealRequested);
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.ContinueDepth, 0);
}

TEST_F(RoundSafetyTest, SessionStatisticsWithoutThePlayLog) {
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(T), Card(T, 1), Card(9), Card(7), Card(T, 2), Card(T, 3), Card(7, 1), Card(9, 1)});
    Deal();
    CmdStandClick();  // wins: 110
    CollectUserSpots();
    Deal();
    CmdStandClick();  // loses: 100
    const auto& p = game.CurrentPlayer;
    EXPECT_EQ(p.SessionBankrollSum, Currency(210));
    EXPECT_EQ(p.SessionMaxBankroll, Currency(110));
    EXPECT_EQ(p.SessionMinBankroll, Currency(100));
}

TEST_F(RoundSafetyTest, SevensSideBetPaysOnce) {
    struct Case {
        std::vector<int> cards;
        double rack;  // what reaches the rack for a stake of 1
    } const cases[] = {{{Card(7), Card(K)}, 4}, {{Card(7), Card(7)}, 101}, {{Card(7), Card(7, 1)}, 51},
                       {{Card(7), Card(7), Card(7)}, 5001}, {{Card(7), Card(7), Card(7, 2)}, 501}, {{Card(8), Card(7)}, 0}};
    for (const auto& c : cases) {
        SetUp();
        game.CurrentHand = 24;
        int slot = 240;
        for (int code : c.cards) LayCards(slot++, {code});
        game.MoneyTable[24][SideBetA] = Currency(1);
        SettleSevensSideBet();
        SettleSevensSideBet();
        EXPECT_EQ(game.Bankroll, Currency::FromDouble(c.rack));
        EXPECT_EQ(game.MoneyTable[24][SideBetA], Currency{});
    }
}

TEST_F(RoundSafetyTest, ASecondSevensCallDuringThePayoutPausesPaysNothing) {
    game.PayoffDelay = 0.5f;
    game.CurrentHand = 24;
    LayCards(240, {Card(7), Card(K)});
    game.MoneyTable[24][SideBetA] = Currency(5);
    int reentered = 0;
    clock_->After(0.2, [&] {
        ++reentered;
        SettleSevensSideBet();  // a decision handler reaching the routine again while "Win" shows
    });
    SettleSevensSideBet();
    EXPECT_EQ(reentered, 1);
    EXPECT_EQ(game.Bankroll, Currency(20));
    EXPECT_EQ(game.MoneyTable[24][SideBetA], Currency{});
    EXPECT_EQ(game.HandLog[24].OverUnder, 30);
}

}  // namespace
}  // namespace dmbj::test
