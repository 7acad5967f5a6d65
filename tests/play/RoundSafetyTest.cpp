// Faults of the round that must not come back: a stuck hit guard, a nested deal inside the round end, money
// paid twice, statistics that depend on the play log.
#include "RoundHarness.h"
#include "play/PlayActions.h"
#include "play/Settlement.h"
#include "round/DealTriggers.h"

namespace dmbj::test {
namespace {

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
    EXPECT_GT(game.RoundCards[302], 0);  // the computer player got its cards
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

TEST_F(RoundSafetyTest, AWalkReachedDuringTheRoundEndPlaysNothingAgain) {
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(T), Card(T, 1), Card(9), Card(7)});  // 19 against 17: wins 10
    Deal();
    ASSERT_TRUE(Waiting());
    int reached = 0;
    bool duringRoundEnd = false;
    clock_->After(0.05, [&] {
        // A decision handler that reaches the walk while the round end waits.
        ++reached;
        duringRoundEnd = game.RoundEnding && game.RoundInProgress;
        PlayOutRound();
    });
    CmdStandClick();
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(duringRoundEnd);
    EXPECT_FALSE(game.RoundInProgress);
    for (PlayButton b : {PlayButton::Hit, PlayButton::Stand, PlayButton::Double, PlayButton::Split, PlayButton::Surrender})
        EXPECT_FALSE(IsPlayButtonEnabled(b));
    EXPECT_EQ(UserMoney(), Currency(110));
}

TEST_F(RoundSafetyTest, ASecondSplitDuringTheSevensPayoutIsRefused) {
    Options({OptSevensSideBet});
    game.PayoffDelay = 0.5f;
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    game.MoneyTable[24][SideBetA] = Currency(1);
    game.Bankroll -= Currency(1);
    // user 7, 7 of two suits against a dealer 10, 8; the split gives the first seven a 10, the second a 10.
    ScriptShoe({Card(7), Card(T), Card(7, 1), Card(8), Card(T, 1), Card(T, 2)});
    Deal();
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Split));
    int clicks = 0;
    clock_->After(0.2, [&] {
        ++clicks;
        CmdSplitClick();  // the user clicks Split again while the sevens payout shows
    });
    CmdSplitClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(game.SeatSplitCount[4], 1);
    EXPECT_EQ(game.MoneyTable[25][MainBet], Currency(10));
    EXPECT_EQ(game.MoneyTable[27][MainBet], Currency{});
    EXPECT_EQ(game.Bankroll, Currency(130));  // 89 less the split's 10, plus 51 for two sevens
    Play("SS");
    EXPECT_FALSE(game.RoundInProgress);
}

TEST_F(RoundSafetyTest, ABustHandIsOfferedNoSurrender) {
    struct Case {
        int card;
        bool surrender;
    } const cases[] = {{Card(A), false},   // 7 and an ace make 8 points: bust
                       {Card(T), true}};  // 7 and a face card make seven and a half
    for (const auto& c : cases) {
        SetUp();
        Options({OptSevenAndAHalf, OptSurrenderAfterHits});
        game.TargetTotal = 15;
        game.Bankroll = Currency(100);
        SeatPlayers({{4, SpotState::Human, Currency(10)}});
        game.MoneyTable[24][MainBet] = Currency(10);
        game.CurrentHand = 24;
        game.CurrentSeat = 4;
        game.RoundInProgress = true;
        LayCards(240, {Card(7)});
        game.NextCardSlot = 241;
        ScriptShoe({c.card});
        HitCurrentHand();
        EXPECT_EQ(IsPlayButtonEnabled(PlayButton::Surrender), c.surrender) << c.card;
    }
}

TEST_F(RoundSafetyTest, ASevensBetIsSettledWhenTheHandTakesNoDecision) {
    struct Case {
        const char* name;
        std::initializer_list<int> options;
        std::vector<int> shoe;
        std::string actions;
        double net;  // main bet of 10 and a sevens stake of 5 on a first seven (pays 20)
    } const cases[] = {
        {"dealer blackjack at the peek", {}, {Card(7), Card(A), Card(K), Card(K, 1)}, "", 5},
        {"surrendered at once", {OptLateSurrender}, {Card(7), Card(9), Card(9, 1), Card(8)}, "R", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Options(c.options);
        Options({OptSevensSideBet});
        game.Bankroll = Currency(100);
        SeatPlayers({{4, SpotState::Human, Currency(10)}});
        game.MoneyTable[24][SideBetA] = Currency(5);
        game.Bankroll -= Currency(5);
        ScriptShoe(c.shoe);
        Deal();
        Play(c.actions);
        EXPECT_FALSE(game.RoundInProgress);
        EXPECT_EQ(game.MoneyTable[24][SideBetA], Currency{});
        EXPECT_EQ(game.HandLog[24].SideBet, '7');
        EXPECT_EQ(UserMoney(), Currency(100) + Currency::FromDouble(c.net));
    }
}

TEST_F(RoundSafetyTest, ASurrenderMarkOfAnAbandonedRoundHoldsBackNoHand) {
    game.SurrenderSettled[24] = true;  // left by a round that never reached its end
    game.Bankroll = Currency(100);
    SeatPlayers({{4, SpotState::Human, Currency(10)}});
    ScriptShoe({Card(T), Card(T, 1), Card(9), Card(7)});
    Deal();
    CmdStandClick();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.MoneyTable[24][Winnings], Currency(10));
    EXPECT_EQ(game.HandLog[24].Result, 'W');
}

}  // namespace
}  // namespace dmbj::test
