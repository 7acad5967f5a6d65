/*
 * Checks what happens between a request to deal and the first cards: the deal may be put off or
 * refused, a missed dealer error is announced, money left on the seats is gathered and the bets
 * are recorded. DealOpening starts with a bet on a computer seat but none for the user, and its
 * tests either run the whole deal phase or call one step directly. OverUnder seats the user at two
 * spots with main bets and judges their side bets against the count. Results are read from the
 * shared game state.
 */
#include "RoundFixture.h"
#include "round/DealPhase.h"
#include "round/Shoe.h"

namespace dmbj::test {
namespace {

class DealOpening : public RoundTest {
public:
    void SetUp() override {
        RoundTest::SetUp();
        SeatUser();
        game.HandOwner[6] = SpotState::Computer;
        // The only bet at the start is the computer player's, so a refused or delayed deal is due
        // to the user's empty spot 18.
        Money(6, BetKind::MainBet) = Currency(20);
        game.TableInPlay = true;
        game.TableReady = 1;
        ShuffleShoe();
    }
};

// BetGraceGiven carries the decision from one call to the next: the first sets it and deals
// nothing, the second clears it and deals, although the user still has no bet.
TEST_F(DealOpening, TournamentDealWithoutABetIsPutOffOnce) {
    game.CurrentPlayer.PlayMode = 1;
    game.GoButtonCaption = QStringLiteral("Pause");
    RunDealPhase();
    EXPECT_EQ(game.RoundCards[60], 0);
    EXPECT_TRUE(game.BetGraceGiven);
    RunDealPhase();
    EXPECT_NE(game.RoundCards[60], 0);  // dealt (the walk may already have played the round out)
    EXPECT_FALSE(game.BetGraceGiven);
}

// The setup is that of the single-player case apart from the number of humans, and here the very
// first call deals.
TEST_F(DealOpening, NoGraceWithSeveralHumans) {
    game.CurrentPlayer.PlayMode = 1;
    game.GoButtonCaption = QStringLiteral("Pause");
    game.HumanCount = 2;
    game.MultiHuman = true;
    RunDealPhase();
    EXPECT_NE(game.RoundCards[60], 0);
}

// The computer player's 20 does not count as a bet for this option. The zero in SessionRounds
// shows that the refusal comes before the round is recorded.
TEST_F(DealOpening, NoDealWithoutAUserBet) {
    Set(OptNoDealWithoutBet);
    RunDealPhase();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.StatusText, QStringLiteral(" Player must bet "));
    EXPECT_EQ(game.StatusColor, 65535.0f);
    EXPECT_EQ(game.CurrentPlayer.SessionRounds, 0);  // nothing recorded
}

// The notice appears on both attempts, because DealerErrorHand is cleared only once a deal passes
// the bet check. Clearing it earlier would lose the error whenever the deal is refused.
TEST_F(DealOpening, MissedDealerErrorIsShownUntilADealGetsThrough) {
    game.DealerErrorHand = 24;
    game.DealerErrorName = QStringLiteral("Busted a good hand");
    PutCard(0, 10);
    PutCard(240, 9);
    Set(OptNoDealWithoutBet);
    dialogs.Answer(vbOK, QStringLiteral("You missed a dealer error: Busted a good hand"));
    RunDealPhase();
    EXPECT_EQ(game.DealerErrorHand, 24);  // the deal stopped before the round start

    // The same two cards are written again, so the second attempt differs from the first only by
    // the user's bet.
    game.RoundCards[0] = 10;
    game.RoundCards[240] = 9;
    Money(18, BetKind::MainBet) = Currency(10);
    dialogs.Answer(vbOK, QStringLiteral("You missed a dealer error: "));
    RunDealPhase();
    EXPECT_EQ(game.DealerErrorHand, 0);
    EXPECT_TRUE(game.RoundInProgress);
}

TEST_F(DealOpening, DealerCardPlacesComeFromTheLayoutSlots) {
    // Each slot gets a point that names it: (30, 130) can only be slot 30. The dealer's places 0
    // to 4 are themselves overwritten, but the slots read here lie above them, so the later calls
    // need no refill.
    for (int s = 0; s < 35; ++s) game.CardPlace[s] = QPoint(s, 100 + s);
    PrepareDealerCardPlaces();
    for (int s = 0; s <= 4; ++s) EXPECT_EQ(game.CardPlace[s], QPoint(30 + s, 130 + s)) << s;

    Set(OptDealerCardsBothUp);
    game.CurrentDealerSide = DealerSide::Top;
    PrepareDealerCardPlaces();
    // With both cards up and the dealer at the top, the first two places come from slots 11 and
    // 10, in that order.
    EXPECT_EQ(game.CardPlace[0], QPoint(11, 111));
    EXPECT_EQ(game.CardPlace[1], QPoint(10, 110));

    game.CurrentDealerSide = DealerSide::Left;
    PrepareDealerCardPlaces();
    // The option is still set, yet with the dealer at the left the first place comes from slot 30
    // again.
    EXPECT_EQ(game.CardPlace[0], QPoint(30, 130));
}

// Hands 18 to 20 belong to one seat. Its main bet becomes 10 + 10 + 5 from hand 18 plus 10 + 10
// from hand 19, which is 45; the second box gets 10 + 10 = 20 by itself. The sources must end at
// zero, or the same money would be gathered twice.
TEST_F(DealOpening, MoneyLeftOnASeatRidesAsItsMainBet) {
    Money(18, BetKind::MainBet) = Currency(10);
    Money(18, BetKind::Winnings) = Currency(10);
    Money(18, BetKind::BlackjackBonus) = Currency(5);
    Money(19, BetKind::MainBet) = Currency(10);  // last round's split hand
    Money(19, BetKind::DoubleDown) = Currency(10);
    Money(18, BetKind::Box2MainBet) = Currency(10);
    Money(20, BetKind::Box2Winnings) = Currency(10);
    Money(18, BetKind::SideBetA) = Currency(3);
    GatherSpotMoney();
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(45));
    EXPECT_EQ(Money(18, BetKind::Box2MainBet), Currency(20));
    EXPECT_EQ(Money(18, BetKind::Winnings), Currency{});
    EXPECT_EQ(Money(19, BetKind::MainBet), Currency{});
    EXPECT_EQ(Money(20, BetKind::Box2Winnings), Currency{});
    EXPECT_EQ(Money(18, BetKind::SideBetA), Currency(3));  // side bets are not gathered
}

TEST_F(DealOpening, RoundRecordsKeepTheBetsForRebetAndTheSessionStatistics) {
    // Starts very high so that the first recorded round lowers it.
    game.CurrentPlayer.SessionMinBet = Currency(99999999);
    game.UserSpot3 = 30;
    Money(18, BetKind::MainBet) = Currency(10);
    Money(18, BetKind::SideBetB) = Currency(2);
    Money(18, BetKind::Box2MainBet) = Currency(7);
    Money(30, BetKind::MainBet) = Currency(15);
    game.SpotMoneyAfterRound[1] = Currency(40);  // spot 2 did not bet: cleared
    game.SpotMoneyAfterRound[2] = Currency(40);
    RecordRoundBets();
    EXPECT_EQ(game.LastBets[0], Currency(10));
    EXPECT_EQ(game.LastBets[5], Currency(2));
    EXPECT_EQ(game.LastBets[2], Currency(7));
    // The third spot's entries begin at 30, while the first spot's begin at 0 whatever seat it
    // has.
    EXPECT_EQ(game.LastBets[30], Currency(15));
    EXPECT_EQ(game.SeatLastBet[1], Currency(20));
    EXPECT_EQ(game.SpotMoneyAfterRound[1], Currency{});
    EXPECT_EQ(game.SpotMoneyAfterRound[2], Currency(40));
    // 10 + 15 from the user's two main bets; the side bet of 2, the box bet of 7 and the
    // computer's 20 stay out. Minimum and maximum take this round total as well, not the bet of a
    // single spot.
    EXPECT_EQ(game.CurrentPlayer.SessionTotalBet, Currency(25));  // Multi-Action boxes are not counted
    EXPECT_EQ(game.CurrentPlayer.SessionMinBet, Currency(25));
    EXPECT_EQ(game.CurrentPlayer.SessionMaxBet, Currency(25));
    EXPECT_EQ(game.CurrentPlayer.SessionRounds, 1);
}

class OverUnder : public RoundTest {
public:
    void SetUp() override {
        RoundTest::SetUp();
        SeatUser(true);
        Set(OptOverUnder13);
        Set(OptOverUnderCount);
        // The thresholds themselves count: 3 already calls for Over and -3 for Under, with neither
        // in between.
        game.CurrentOverUnder.OverAt = 3;
        game.CurrentOverUnder.UnderAt = -3;
        Money(18, BetKind::MainBet) = Currency(10);
        Money(24, BetKind::MainBet) = Currency(10);
    }
    static int Errors(DecisionKind k) { return game.DecisionCounts[static_cast<int>(k)][1]; }
};

// SideBetB is the Over circle and SideBetA the Under circle. At a count of 3 a bet of 5 on Under
// gives one ShouldBeOver error, the same as an empty circle. Rows with Other expect no error at
// all.
TEST_F(OverUnder, TheCountCallsForOverUnderOrNeither) {
    const struct {
        int count;
        double over, under;  // bets in the first spot's circles
        const char* caption;
        DecisionKind kind;
    } table[] = {
        {3, 0, 0, "Over", DecisionKind::ShouldBeOver},   {3, 0, 5, "Over", DecisionKind::ShouldBeOver},
        {-3, 0, 0, "Under", DecisionKind::ShouldBeUnder}, {0, 5, 0, "No O/U", DecisionKind::ShouldBeNoOverUnder},
        {0, 0, 0, "", DecisionKind::Other},               {4, 5, 0, "", DecisionKind::Other},
    };
    for (const auto& row : table) {
        game.DecisionCounts = {};
        // Emptied so that a caption from the row before cannot be taken for this one.
        game.ErrorPanel.Caption.clear();
        game.OverUnderTrueCount = row.count;
        Money(18, BetKind::SideBetB) = Currency::FromDouble(row.over);
        Money(18, BetKind::SideBetA) = Currency::FromDouble(row.under);
        Money(24, BetKind::SideBetB) = Money(18, BetKind::SideBetB);  // the second spot bets alike
        Money(24, BetKind::SideBetA) = Money(18, BetKind::SideBetA);
        QString shown;
        clock->OnNextEvents([&] { shown = game.ErrorPanel.Caption; });
        JudgeOverUnder();
        // Rows without an error may never run the callback, and it refers to a local of this pass,
        // so it is removed before that local goes away.
        clock->OnNextEvents({});
        EXPECT_EQ(shown, QString::fromLatin1(row.caption)) << row.count;
        const int errors = Errors(DecisionKind::ShouldBeOver) + Errors(DecisionKind::ShouldBeUnder) +
                           Errors(DecisionKind::ShouldBeNoOverUnder);
        EXPECT_EQ(errors, row.kind == DecisionKind::Other ? 0 : 1) << row.count;  // only the first wrong spot
        if (row.kind != DecisionKind::Other) {
            EXPECT_EQ(Errors(row.kind), 1) << row.count;
        }
    }
}

TEST_F(OverUnder, SpotsWithoutAMainBetAndGamesWithoutTheOptionsAreNotJudged) {
    game.OverUnderTrueCount = 5;
    Money(18, BetKind::MainBet) = Currency{};
    Money(24, BetKind::MainBet) = Currency{};
    JudgeOverUnder();
    EXPECT_EQ(Errors(DecisionKind::ShouldBeOver), 0);
    // The call still counts one play decision though no spot could be judged; with the count
    // option off, the second call adds none.
    EXPECT_EQ(game.PlayDecisionCount, 1);
    Set(OptOverUnderCount, false);
    JudgeOverUnder();
    EXPECT_EQ(game.PlayDecisionCount, 1);
}

TEST_F(OverUnder, FullDecisionCountersStayFull) {
    // The counters are 16 bits in the player record: a full one must not turn negative.
    for (auto& kind : game.DecisionCounts) kind = {32767, 32767};
    game.OverUnderTrueCount = 5;  // the empty Over circle is an error
    JudgeOverUnder();
    // The call would raise the ShouldBeOver errors; the other two kinds are checked as well, so
    // that none of them wraps.
    for (auto k : {DecisionKind::ShouldBeOver, DecisionKind::ShouldBeUnder, DecisionKind::ShouldBeNoOverUnder}) {
        EXPECT_EQ(game.DecisionCounts[static_cast<int>(k)][0], 32767);
        EXPECT_EQ(Errors(k), 32767);
    }
}

}  // namespace
}  // namespace dmbj::test
