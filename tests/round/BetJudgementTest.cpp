/*
 * Compares the user's bets with a bet ramp and checks how each verdict is counted, shown and
 * allowed to stop the deal. SetUp fakes a won round and a shoe under way; a test then writes a
 * Ramp cell, puts money on spots 18 and 24 and calls Judge, which runs JudgeBet and catches the
 * panel's caption. Everything lives in the shared game state, so a test that judges twice has to
 * mind what the first judgement left behind, above all CamClicked and the decision counters.
 */
#include "RoundFixture.h"
#include "round/DealPhase.h"

namespace dmbj::test {
namespace {

// A betting strategy by the true count (row 1 at a true count of 0); the previous round bet 10 units and won.
class BetJudgement : public RoundTest {
public:
    // The last bet of 10 at a unit of 1 selects column 10, and 20 on the spot afterwards makes
    // that round a win. That is why most tests write Ramp(1, 10). A test that changes the unit
    // must rescale the last bet to stay in that column.
    void SetUp() override {
        RoundTest::SetUp();
        SeatUser(true);
        Set(OptCheckBets);
        game.CurrentPlayer.BettingUnit = 1;
        game.CountStartOffset = 1;
        game.LastBets[0] = Currency(10);
        game.SpotMoneyAfterRound[0] = Currency(20);
        game.CardsDealt = 40;
    }
    // Returns a reference so that tests can write the cell. The column is the previous bet in
    // units, not in dollars.
    static auto& Ramp(int row, int column) { return game.BetRamp[row][column]; }
    // Slot 1 of a kind's pair holds its errors, slot 0 the decisions counted for it.
    static int Errors(DecisionKind k) { return game.DecisionCounts[static_cast<int>(k)][1]; }
    static int Decisions(DecisionKind k) { return game.DecisionCounts[static_cast<int>(k)][0]; }

    // Runs the judgement and returns what the panel showed during its two seconds.
    QString Judge(bool* goesOn = nullptr) {
        QString shown;
        // The caption is read from inside the clock's events, while JudgeBet is still waiting. A
        // bet that brings up no panel leaves the string empty, which the tests take as "judged
        // right".
        clock->OnNextEvents([&] { shown = game.ErrorPanel.Caption; });
        bool on = JudgeBet();
        if (goesOn) *goesOn = on;
        return shown;
    }
};

// A code of 1000 or more asks for two hands. The total of 20 equals 2 x 10 here, so comparing
// totals alone would pass the bet; the missing second hand makes it too low.
TEST_F(BetJudgement, OneHandWhereTwoAreRecommendedIsTooLow) {
    Ramp(1, 10) = 1010;  // two hands of 10 units
    Money(18, BetKind::MainBet) = Currency(20);
    EXPECT_EQ(Judge(), QStringLiteral("2x$10"));
    EXPECT_EQ(Errors(DecisionKind::BetTooLow), 1);
    EXPECT_EQ(Errors(DecisionKind::BetTooHigh), 0);
    // One judgement counts as a decision under both kinds, though at most one of them receives the
    // error.
    EXPECT_EQ(Decisions(DecisionKind::BetTooLow), 1);
    EXPECT_EQ(Decisions(DecisionKind::BetTooHigh), 1);
    EXPECT_EQ(game.BetDecisionCount, 1);
    EXPECT_EQ(game.BetErrorCount, 1);
    EXPECT_FALSE(game.CamClicked);  // cleared in the same deal
    EXPECT_FALSE(game.InputBusy);
}

TEST_F(BetJudgement, CountersAtTheirLimitStayThereAndThePercentStaysAPercent) {
    // The percent is the share of right bets after counting this one: (4 - 1) / 4 gives 75. In the
    // first row 6 errors in 2147483647 round to 100, and in the second both counters are equal,
    // which gives 0.
    struct Case { std::int32_t checked, errors; std::int32_t checkedAfter, errorsAfter; int percent; };
    const Case cases[] = {
        {2147483647, 5, 2147483647, 6, 100},
        {2147483647, 2147483646, 2147483647, 2147483647, 0},
        {3, 0, 4, 1, 75},
    };
    for (const Case& c : cases) {
        game.BetDecisionCount = c.checked;
        game.BetErrorCount = c.errors;
        Ramp(1, 10) = 1010;
        Money(18, BetKind::MainBet) = Currency(20);
        Judge();
        EXPECT_EQ(game.BetDecisionCount, c.checkedAfter) << c.checked;
        EXPECT_EQ(game.BetErrorCount, c.errorsAfter) << c.checked;
        EXPECT_EQ(game.PercentBetsCorrectShown, c.percent) << c.checked;
    }
}

TEST_F(BetJudgement, AboveTheRecommendationIsTooHighAndMayShuffle) {
    game.CurrentPlayer.BettingUnit = 5;
    game.LastBets[0] = Currency(50);
    game.SpotMoneyAfterRound[0] = Currency(100);  // 10 units bet, won
    // 5 units of 5 make the $25 shown, and the bet of 30 is above it.
    Ramp(1, 10) = 5;
    game.CurrentPlayer.ShuffleOnOverBet = 1;
    Money(18, BetKind::MainBet) = Currency(30);
    EXPECT_EQ(Judge(), QStringLiteral("$25"));
    EXPECT_EQ(Errors(DecisionKind::BetTooHigh), 1);
    EXPECT_TRUE(game.ShuffleRequested);
    // The over-bet also ends the shoe: 10000 is the count from which the test for no shoe in play
    // starts.
    EXPECT_EQ(game.CardsDealt, 10000);
}

TEST_F(BetJudgement, TheRightBetIsCountedButNotShown) {
    Ramp(1, 10) = 1010;
    Money(18, BetKind::MainBet) = Currency(10);
    Money(24, BetKind::MainBet) = Currency(10);
    EXPECT_EQ(Judge(), QString());
    EXPECT_EQ(game.BetDecisionCount, 1);
    EXPECT_EQ(game.BetErrorCount, 0);
}

// With BetStratInPlay at 1 the ramp's 10 units are ignored and the advice is $0. A bet placed all
// the same is filed under Other, not under BetTooHigh.
TEST_F(BetJudgement, AStrategySittingOutWantsNoBet) {
    game.BetStratInPlay = 1;
    Ramp(1, 10) = 10;
    Money(18, BetKind::MainBet) = Currency(10);
    EXPECT_EQ(Judge(), QStringLiteral("$0"));
    EXPECT_EQ(Errors(DecisionKind::Other), 1);
    // With the spot empty the second judgement agrees with the advice, so the error total stays at
    // 1.
    Money(18, BetKind::MainBet) = Currency{};
    game.CamClicked = false;
    Judge();
    EXPECT_EQ(game.BetErrorCount, 1);
}

// Advice the table would refuse is judged and shown as the limit it breaks (limits 10..100, a unit of 1).
TEST_F(BetJudgement, AdviceOutsideTheTableLimitsIsTheLimitItBreaks) {
    struct Case {
        int code;
        int first, second;  // the bets on the user's two spots
        bool twiceTheMinimum;
        const char* shown;
        int tooHigh, tooLow;
    };
    // Code 5 advises $5, which the minimum raises to 10; 1005 becomes 2 x 10, or 2 x 20 when the
    // minimum doubles for two hands. Code 500 is cut to 100. The last row shows that the doubled
    // minimum leaves a single hand of 10 alone.
    const Case cases[] = {
        {5, 10, 0, false, "", 0, 0},         {5, 5, 0, false, "$10", 0, 1},
        {1005, 10, 10, false, "", 0, 0},     {1005, 10, 10, true, "2x$20", 0, 1},
        {1005, 20, 20, true, "", 0, 0},      {500, 100, 0, false, "", 0, 0},
        {500, 150, 0, false, "$100", 1, 0},  {10, 10, 0, true, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.first << "+" << c.second);
        // Cleared for each row, because the expected errors are per row and not running totals.
        game.DecisionCounts = {};
        game.CamClicked = false;
        Set(OptDoubleMinimumTwoHands, c.twiceTheMinimum);
        Ramp(1, 10) = c.code;
        Money(18, BetKind::MainBet) = Currency(c.first);
        Money(24, BetKind::MainBet) = Currency(c.second);
        EXPECT_EQ(Judge(), QString::fromLatin1(c.shown));
        EXPECT_EQ(Errors(DecisionKind::BetTooHigh), c.tooHigh);
        EXPECT_EQ(Errors(DecisionKind::BetTooLow), c.tooLow);
    }
}

// No ramp cell is written, so the advice of 60 has to come from the previous bet.
TEST_F(BetJudgement, AfterAPushTheCountChoosesAndChoiceTwoKeepsThePreviousBet) {
    game.LastBets[0] = Currency(60);
    game.SpotMoneyAfterRound[0] = Currency(60);  // a push
    game.BetStratChoice[1] = 2;                  // below the pivot
    Money(18, BetKind::MainBet) = Currency(60);
    EXPECT_EQ(Judge(), QString());
    EXPECT_EQ(game.RecommendedBet, 60);  // above 50 units: the cap is only for the lookup
}

// Column 10 is empty, so the search passes 9 and 8 and stops at the 15 in column 7.
TEST_F(BetJudgement, ZeroCellsLookLeftForTheFirstBet) {
    Ramp(1, 7) = 15;
    Money(18, BetKind::MainBet) = Currency(15);
    EXPECT_EQ(Judge(), QString());
    Ramp(1, 7) = 0;
    game.CamClicked = false;
    EXPECT_EQ(Judge(), QStringLiteral("$0"));  // nothing down to column 1: 0 units
}

// The pending shoe makes the first bet of 7 win over the ramp's 50. Under the usual minimum of 10
// the advice would be raised, hence the lower table minimum. Judging uses up the flag.
TEST_F(BetJudgement, TheFirstJudgedRoundOfAShoeGetsTheFirstBet) {
    game.TableMinBet = Currency(5);  // a table that takes the first bet as it stands
    game.NewShoePending = true;
    game.BetStratFirstBet = 7;
    Ramp(1, 10) = 50;
    Money(18, BetKind::MainBet) = Currency(7);
    EXPECT_EQ(Judge(), QString());
    EXPECT_FALSE(game.NewShoePending);
}

// The first call refuses the deal and leaves CamClicked set. The second call sees the flag, takes
// the unchanged bet as deliberate, counts it as a camouflage error and clears the flag.
TEST_F(BetJudgement, StoppingOnABetErrorEndsTheDealAndTheNextDealCountsACamouflageBet) {
    Set(OptStopDealOnBetError);
    Ramp(1, 10) = 10;
    Money(18, BetKind::MainBet) = Currency(20);
    bool goesOn = true;
    Judge(&goesOn);
    EXPECT_FALSE(goesOn);
    EXPECT_TRUE(game.CamClicked);
    EXPECT_EQ(Decisions(DecisionKind::Camouflage), 1);
    EXPECT_EQ(Errors(DecisionKind::Camouflage), 0);
    Judge(&goesOn);
    EXPECT_TRUE(goesOn);
    EXPECT_EQ(Errors(DecisionKind::Camouflage), 1);
    EXPECT_EQ(game.BetDecisionCount, 1);  // not judged again
    EXPECT_FALSE(game.CamClicked);
}

// 40000 at a unit of 100 is 400 units, but the lookup stops at column 50. Its cell of 400 units
// gives $40000 again, so 40100 is too high. The table maximum must be raised first, or the advice
// would be cut to 100.
TEST_F(BetJudgement, BetsAboveSixteenBitsAreJudgedWithoutOverflow) {
    game.TableMaxBet = Currency(50000);
    game.CurrentPlayer.BettingUnit = 100;
    game.LastBets[0] = Currency(40000);
    game.SpotMoneyAfterRound[0] = Currency(80000);
    Ramp(1, 50) = 400;
    Money(18, BetKind::MainBet) = Currency(40000);
    EXPECT_EQ(Judge(), QString());
    EXPECT_EQ(game.BetErrorCount, 0);
    Money(18, BetKind::MainBet) = Currency(40100);
    game.CamClicked = false;
    EXPECT_EQ(Judge(), QStringLiteral("$40000"));
    EXPECT_EQ(Errors(DecisionKind::BetTooHigh), 1);
}

// The bet of 20 against 10 would be an error if it were judged. All three calls count a camouflage
// decision, but only the first, made with CamClicked set, counts an error.
TEST_F(BetJudgement, MultiActionTournamentsAndCamouflageAreNotJudged) {
    Ramp(1, 10) = 10;
    Money(18, BetKind::MainBet) = Currency(20);
    game.CamClicked = true;
    Judge();
    Set(OptMultiAction);
    Judge();
    Set(OptMultiAction, false);
    game.CurrentPlayer.PlayMode = 1;
    Judge();
    EXPECT_EQ(game.BetDecisionCount, 0);
    EXPECT_EQ(Decisions(DecisionKind::Camouflage), 3);
    EXPECT_EQ(Errors(DecisionKind::Camouflage), 1);
}

// Ramp row 1 still applies with 10000 cards dealt, so that count must not move the lookup to a
// later part. The strategy also comes back from -1 to 0 within the same judgement.
TEST_F(BetJudgement, NoShoeInPlayUsesTheFirstPartOfADepthStrategy) {
    game.BetStratByDepth = 1;
    game.BetStratHasRules = 1;
    game.BetStratInPlay = -1;
    game.BetStratExitRule[0] = 1;  // back at once
    game.CardsDealt = 10000;
    Ramp(1, 10) = 10;
    Money(18, BetKind::MainBet) = Currency(10);
    EXPECT_EQ(Judge(), QString());
    EXPECT_EQ(game.BetStratInPlay, 0);
}

}  // namespace
}  // namespace dmbj::test
