/*
 * Tests the rules that the bets must meet before a round is dealt. Each entry of a case table lays
 * out some bets and names the message they should bring; one shared test body seats the user,
 * applies the entry, starts the round and calls CheckBets, then reads the result from the global
 * game state. A separate test runs the whole deal phase twice, first with a refused bet and then
 * with a good one, to show that the refusal leaves the session's counts alone.
 */
#include <functional>

#include "RoundFixture.h"
#include "round/DealPhase.h"
#include "round/Shoe.h"

namespace dmbj::test {
namespace {

struct BetCheckCase {
    const char* name;
    // Runs inside the test body after the user is seated, so it acts on that test's state and can
    // override what the seating set up.
    std::function<void()> arrange;
    const char* message;  // "" when the bets pass
};

class BetChecks : public RoundTest, public ::testing::WithParamInterface<BetCheckCase> {};

TEST_P(BetChecks, FirstBrokenRuleIsReportedAndTheDealStops) {
    SeatUser(true);
    // Hands 30 and 42 become the user's third and seventh spots, which the later side bet cases
    // bet on.
    game.UserSpot3 = 30;
    game.UserSpot7 = 42;
    GetParam().arrange();
    StartRound();
    const bool passed = CheckBets();
    const QString expected = QString::fromLatin1(GetParam().message);
    EXPECT_EQ(passed, expected.isEmpty());
    EXPECT_EQ(game.RoundInProgress, expected.isEmpty());
    if (!expected.isEmpty()) {
        EXPECT_EQ(game.StatusText, expected);
        // A missing bet is a mere prompt and shows in white; a broken rule shows in red.
        const float colour = expected == QStringLiteral(" Please place a bet ") ? 16777215.0f : 255.0f;
        EXPECT_EQ(game.StatusColor, colour);
        EXPECT_EQ(game.PlayToolCaption[static_cast<int>(PlayButton::Hit)], QStringLiteral("&Deal"));
        EXPECT_EQ(game.PlayToolCaption[static_cast<int>(PlayButton::Stand)], QStringLiteral("&Rebet"));
        EXPECT_TRUE(game.PlayToolEnabled[static_cast<int>(PlayButton::Hit)]);
    }
}

using R = RoundTest;
// The cases count on a table minimum of 10 and a maximum of 100. Both limits are themselves
// allowed, while 9.99 and 100.01 are refused. Hands 18 and 24 are the user's, hand 6 a computer
// seat's.
const BetCheckCase kBetCheckCases[] = {
    {"NoBetAnywhere", [] {}, " Please place a bet "},
    {"OnlyAComputerSeatBets", [] { R::Money(6, BetKind::MainBet) = Currency(20); }, ""},
    {"ExactlyTheMinimum", [] { R::Money(18, BetKind::MainBet) = Currency(10); }, ""},
    {"BelowTheMinimum", [] { R::Money(18, BetKind::MainBet) = Currency::FromDouble(9.99); },
     " Bet below table minimum. Click on the limit sign to change "},
    {"SecondBoxBelowTheMinimum",
     [] {
         R::Money(18, BetKind::MainBet) = Currency(10);
         R::Money(18, BetKind::Box2MainBet) = Currency(5);
     },
     " Bet below table minimum. Click on the limit sign to change "},
    {"ExactlyTheMaximum", [] { R::Money(18, BetKind::MainBet) = Currency(100); }, ""},
    {"AboveTheMaximum", [] { R::Money(24, BetKind::MainBet) = Currency::FromDouble(100.01); },
     " Bet above table maximum. Click on the limit sign to change "},
    {"SeveralHumansSkipTheLimits",
     [] {
         game.MultiHuman = true;
         R::Money(18, BetKind::MainBet) = Currency(5);
     },
     ""},
    {"TournamentLastChipsBelowTheMinimum",
     [] {
         // With the bankroll empty these 5 are the player's last chips and may be bet below the
         // minimum of 10. The next case bets the same 5 without emptying the bankroll and is
         // refused.
         game.CurrentPlayer.PlayMode = 1;
         game.Bankroll = Currency{};
         R::Money(18, BetKind::MainBet) = Currency(5);
     },
     ""},
    {"TournamentChipsLeftBelowTheMinimum",
     [] {
         game.CurrentPlayer.PlayMode = 1;
         R::Money(18, BetKind::MainBet) = Currency(5);
     },
     // A tournament round's limits are fixed: the message sends nobody to the limit sign.
     " Bet below table minimum "},
    {"TournamentBetAboveTheMaximum",
     [] {
         game.CurrentPlayer.PlayMode = 1;
         R::Money(18, BetKind::MainBet) = game.TableMaxBet + Currency(5);
     },
     " Bet above table maximum "},
    {"TwoHandsBelowDoubleTheMinimum",
     [] {
         // With two hands the minimum of 10 doubles to 20 and each hand must reach it, so the 19
         // on the second hand is refused although the first hand has enough.
         R::Set(OptDoubleMinimumTwoHands);
         R::Money(18, BetKind::MainBet) = Currency(20);
         R::Money(24, BetKind::MainBet) = Currency(19);
     },
     " Bet must be double table minimum with two hands"},
    {"TwoHandsAtDoubleTheMinimum",
     [] {
         R::Set(OptDoubleMinimumTwoHands);
         R::Money(18, BetKind::MainBet) = Currency(20);
         R::Money(24, BetKind::MainBet) = Currency(20);
     },
     ""},
    {"TipAboveTheMaximum",
     [] {
         R::Money(18, BetKind::MainBet) = Currency(10);
         R::Money(18, BetKind::Tip) = Currency(101);
     },
     " Tip above table maximum "},
    {"MultiActionThreeBetsWithoutTheSecondBox",
     [] {
         R::Set(OptMultiAction);
         R::Set(OptMultiActionThreeBets);
         R::Money(18, BetKind::MainBet) = Currency(10);
         R::Money(18, BetKind::Box3MainBet) = Currency(10);
     },
     " Must bet first two spots "},
    {"MultiActionWithoutTheFirstBox",
     [] {
         R::Set(OptMultiAction);
         R::Money(6, BetKind::MainBet) = Currency(20);
         R::Money(18, BetKind::Box2MainBet) = Currency(10);
     },
     " Must bet first spot "},
    {"SideBetAboveTheMainBet",
     [] {
         R::Money(18, BetKind::MainBet) = Currency(10);
         R::Money(18, BetKind::SideBetA) = Currency(11);
     },
     " Side bet cannot be greater than regular bet "},
    {"SideBetEqualToTheMainBet",
     [] {
         R::Money(18, BetKind::MainBet) = Currency(10);
         R::Money(18, BetKind::SideBetB) = Currency(10);
     },
     ""},
    {"SideBetAboveTheMaximum",
     [] {
         // The option lifts the rule that a side bet may not exceed the main bet. Without it, 101
         // beside a main bet of 10 would break that rule too, and the case would not single out
         // the maximum.
         R::Set(OptSideBetOverMain);
         R::Money(18, BetKind::MainBet) = Currency(10);
         R::Money(18, BetKind::SideBetB) = Currency(101);
     },
     " Side bet above table maximum "},
    {"SideBetAboveTheMaximumOnTheThirdSpot",
     [] {
         R::Set(OptSideBetOverMain);
         R::Money(30, BetKind::MainBet) = Currency(10);
         R::Money(30, BetKind::SideBetB) = Currency(101);
     },
     ""},
    {"SideBetWithoutAMainBet",
     [] {
         R::Set(OptSideBetOverMain);
         R::Money(6, BetKind::MainBet) = Currency(20);
         R::Money(30, BetKind::SideBetA) = Currency(5);
     },
     " Cannot make side bet without main bet "},
    {"SideBetWithoutAMainBetOnTheSeventhSpot",
     [] {
         R::Set(OptSideBetOverMain);
         R::Money(6, BetKind::MainBet) = Currency(20);
         R::Money(42, BetKind::SideBetA) = Currency(5);
     },
     ""},
    {"OnlyTheFirstOfSeveralBrokenRules",
     [] {
         // Three rules are broken at once: 5 is below the minimum of 10, the side bet of 6 is
         // above the main bet of 5, and the tip of 500 is above 100. The minimum comes first, and
         // its message is the one that stays.
         R::Money(18, BetKind::MainBet) = Currency(5);
         R::Money(18, BetKind::SideBetA) = Currency(6);
         R::Money(18, BetKind::Tip) = Currency(500);
     },
     " Bet below table minimum. Click on the limit sign to change "},
};

// The case's name becomes part of the test's name, so GoogleTest needs it to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, BetChecks, ::testing::ValuesIn(kBetCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundTest, ARefusedDealIsNotCountedTwice) {
    SeatUser();
    // Starts far above the bets made here, so that the first counted bet must lower it. It ends at
    // 10; a counted refusal would have left 5.
    game.CurrentPlayer.SessionMinBet = Currency(99999999);
    game.TableInPlay = true;
    game.TableReady = 1;
    ShuffleShoe();
    Money(18, BetKind::MainBet) = Currency(5);  // below the minimum
    RunDealPhase();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.CurrentPlayer.SessionRounds, 0);
    EXPECT_EQ(game.CurrentPlayer.SessionTotalBet, Currency{});
    EXPECT_EQ(game.HandsThisShoe, 0);
    EXPECT_EQ(game.LastBets[0], Currency(5));  // Rebet repeats the refused bet

    Money(18, BetKind::MainBet) = Currency(10);
    RunDealPhase();
    EXPECT_TRUE(game.RoundInProgress);
    EXPECT_EQ(game.CurrentPlayer.SessionRounds, 1);
    // The total is 10 and not 15, since the refused 5 was never added.
    EXPECT_EQ(game.CurrentPlayer.SessionTotalBet, Currency(10));
    EXPECT_EQ(game.CurrentPlayer.SessionMinBet, Currency(10));
    EXPECT_EQ(game.HandsThisShoe, 1);
}

}  // namespace
}  // namespace dmbj::test
