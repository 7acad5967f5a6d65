/*
 * Checks the steps between the deal and the first player's turn: the insurance offer, the dealer's
 * look at the hole card, and the hand-off to the walk of the hands. Tests lay the cards by hand
 * instead of dealing, then call OfferInsurance and DealerPeek, in that order where both are used.
 * The offer also totals the hands, and the peek settles the insurance bets and notes whether a
 * dealer Blackjack is still possible. Input during an offer is scheduled on the clock beforehand,
 * because OfferInsurance does not return until its wait is over.
 */
#include "RoundFixture.h"
#include "round/DealPhase.h"

namespace dmbj::test {
namespace {

// The user holds 17 on hand 18 with a bet of 10, so tests that need a Blackjack or other hands
// must change the cards.
class Peek : public RoundTest {
public:
    void SetUp() override {
        RoundTest::SetUp();
        SeatUser();
        Money(18, BetKind::MainBet) = Currency(10);
        PutCard(180, 10);
        PutCard(181, 7);
    }
    // Dealer's up card (code) and hole card (code, 0 for none).
    static void Dealer(int up, int hole) {
        PutCard(0, up);
        // A hole code of 0 leaves slot 1 as it is; it does not clear a card laid there earlier.
        if (hole) PutCard(1, hole, 0);
        // The deal normally sets this, but no deal runs here, so it has to follow the up card by
        // hand.
        game.DealerUpCard = GetCardValue(up);
    }
};

TEST_F(Peek, AceUpIsPeekedEvenWhenTwentyOnePushesABlackjack) {
    Set(OptDealerPeeksOnAce);
    Set(OptPlayer21PushesDealerBlackjack);
    Dealer(1, 13);
    Money(18, BetKind::Insurance) = Currency(5);
    OfferInsurance();  // no insurance option: no offer, no wait
    DealerPeek();
    EXPECT_TRUE(game.DealerBlackjackShown);
    EXPECT_EQ(game.StatusText, QStringLiteral(" Dealer has Blackjack "));
    EXPECT_EQ(game.HandLog[18].Insurance, 'W');
    EXPECT_EQ(game.HandLog[18].Bet, 20);
    EXPECT_EQ(Money(18, BetKind::Insurance), Currency(5));  // paid at the end of the round
    // Once the Blackjack is shown there is nothing left to fear, so the flag is down here as well
    // as after a peek that finds none.
    EXPECT_FALSE(game.DealerShowsAceOrTen);
}

TEST_F(Peek, NoBlackjackTakesEveryInsuranceBetAndHidesTheStatus) {
    Set(OptDealerPeeksOnAce);
    Dealer(1, 9);
    Money(18, BetKind::Insurance) = Currency(5);
    const double start = clock->SecondsSinceStart();
    OfferInsurance();
    DealerPeek();
    EXPECT_FALSE(game.DealerBlackjackShown);
    EXPECT_EQ(Money(18, BetKind::Insurance), Currency{});
    EXPECT_EQ(game.HandLog[18].Insurance, 'L');
    EXPECT_FALSE(game.StatusVisible);
    // Nothing is offered without the insurance option, so the time measured is the peek's own.
    EXPECT_NEAR(clock->SecondsSinceStart() - start, 2 * game.PlayerDelay + 0.5, 0.01);
}

// The dealer does hold a Blackjack here, yet it stays hidden: when 21 pushes, a ten is not peeked
// even with its option on, while an ace still is. The flag stays up because the danger remains.
TEST_F(Peek, TenUpWithTwentyOnePushingIsNotPeeked) {
    Set(OptDealerPeeksOnTen);
    Set(OptPlayer21PushesDealerBlackjack);
    Dealer(10, 1);
    DealerPeek();
    EXPECT_FALSE(game.DealerBlackjackShown);
    EXPECT_TRUE(game.DealerShowsAceOrTen);
}

TEST_F(Peek, TenUpIsPeekedWhenTheHoleCardIsShownOnATen) {
    // This option alone is enough; the one for peeking on a ten is not set.
    Set(OptDealerShowsHoleOnTen);
    Dealer(10, 1);
    OfferInsurance();  // totals the hands; no offer on a ten
    DealerPeek();
    EXPECT_TRUE(game.DealerBlackjackShown);
}

TEST_F(Peek, SevenAndAHalfHasNoDealerBlackjackToFear) {
    Set(OptSevenAndAHalf);
    Dealer(1, 0);
    DealerPeek();
    EXPECT_FALSE(game.DealerShowsAceOrTen);
}

// With one dealer card the outcome is unknown, so the bet is neither won nor taken.
TEST_F(Peek, WithoutAHoleCardInsuranceStaysUntilTheSecondCard) {
    Set(OptDealerPeeksOnAce);
    Set(OptNoHoleCard);
    Dealer(1, 0);
    Money(18, BetKind::Insurance) = Currency(5);
    DealerPeek();
    EXPECT_EQ(Money(18, BetKind::Insurance), Currency(5));
    EXPECT_TRUE(game.DealerShowsAceOrTen);
    EXPECT_FALSE(game.StatusVisible);
}

// The first round leaves the flag true. The second must write false over it, or the old value
// would carry on into the play.
TEST_F(Peek, DealerBlackjackPossibleIsWrittenEveryRound) {
    Dealer(10, 5);  // ten up, no peek
    DealerPeek();
    EXPECT_TRUE(game.DealerShowsAceOrTen);
    Set(OptDealerPeeksOnAce);
    Dealer(1, 5);  // next round: ace up, peeked, no Blackjack
    DealerPeek();
    EXPECT_FALSE(game.DealerShowsAceOrTen);
}

TEST_F(Peek, InsuranceIsOfferedOnAnAceAndTheWaitEndsWithTheDecision) {
    Set(OptInsurance);
    Dealer(1, 9);
    game.BetInsureWait = 7.75f;
    bool offeredDuringWait = false;
    // The offer is sampled from inside the wait, because InsuranceOffered is back at 0 and the
    // text hidden when OfferInsurance returns.
    clock->After(1.0, [&] {
        offeredDuringWait = game.InsuranceOffered == -1 && game.StatusText == QStringLiteral(" Insurance? ");
        Money(18, BetKind::Insurance) = Currency(5);
        game.WaitState = DecisionWaitState::Decided;
    });
    const double start = clock->SecondsSinceStart();
    OfferInsurance();
    EXPECT_TRUE(offeredDuringWait);
    // The decision after 1 second cuts the wait short of its 7.75.
    EXPECT_NEAR(clock->SecondsSinceStart() - start, 1.0, 0.06);
    EXPECT_EQ(game.InsuranceOffered, 0);
    EXPECT_FALSE(game.StatusVisible);
}

TEST_F(Peek, EarlySurrenderIsOfferedWithTheInsuranceButtonAndToolInStep) {
    Set(OptInsurance);
    Set(OptEarlySurrender);
    Dealer(1, 9);
    // The offer concerns hand 18, not seat 7, so this also checks that the current seat is put
    // back afterwards.
    game.CurrentSeat = 7;  // the deal left the last seat current
    const auto surrender = static_cast<int>(PlayButton::Surrender);
    bool enabled = false;
    QString caption;
    clock->After(0.5, [&] {
        enabled = game.PlayButtonEnabled[surrender] && game.PlayToolEnabled[surrender];
        caption = game.PlayToolCaption[surrender];
    });
    game.BetInsureWait = 2.0f;
    OfferInsurance();
    EXPECT_TRUE(enabled);
    EXPECT_NE(caption.trimmed(), QString());  // an enabled tool shows its caption
    EXPECT_EQ(game.CurrentSeat, 7);
}

TEST_F(Peek, InsuranceForBlackjacksOnlyNeedsATwentyOne) {
    Set(OptInsurance);
    Set(OptInsureBlackjackOnly);
    Dealer(1, 9);
    const double start = clock->SecondsSinceStart();
    OfferInsurance();
    EXPECT_DOUBLE_EQ(clock->SecondsSinceStart(), start);  // 17: no offer, no wait
    // The ace replaces the 7 and turns 17 into 21, so the second call makes the offer and time
    // passes.
    PutCard(181, 1);  // now a Blackjack
    OfferInsurance();
    EXPECT_GT(clock->SecondsSinceStart(), start);
}

TEST_F(Peek, HotSeatInsuranceTurnsFollowTheRotatingOrder) {
    Set(OptInsurance);
    Dealer(1, 9);
    game.HumanCount = 3;
    game.MultiHuman = true;
    game.CurrentPlayer.HotSeat = -1;
    // Turns begin after this spot: hand 30 is seat 5, then the order wraps to hands 18 and 24,
    // seats 3 and 4.
    game.FirstHumanSpot = 24;
    for (int h : {18, 24, 30}) {
        game.HandOwner[h] = SpotState::Human;
        Money(h, BetKind::MainBet) = Currency(10);
    }
    std::vector<int> turns;
    // The samples lie 120 seconds apart so that one falls within each player's turn.
    for (double at : {1.0, 121.0, 241.0}) clock->After(at, [&] { turns.push_back(game.TurnSeat); });
    OfferInsurance();
    EXPECT_EQ(turns, (std::vector<int>{5, 3, 4}));
    EXPECT_EQ(game.BetPausedAtHuman, 1);
}

// Players taking turns at an early-surrender table: the Surrender command (its key, its tool) during a player's
// insurance turn gives up that player's hand, for half its bet, and no other.
TEST_F(Peek, HotSeatEarlySurrenderGivesUpTheHandWhoseTurnItIs) {
    Set(OptInsurance);
    Set(OptEarlySurrender);
    Dealer(1, 9);
    game.HumanCount = 3;
    game.MultiHuman = true;
    game.CurrentPlayer.HotSeat = -1;
    game.FirstHumanSpot = 24;
    for (int h : {18, 24, 30}) {
        game.HandOwner[h] = SpotState::Human;
        Money(h, BetKind::MainBet) = Currency(10);
        PutCard(h * 10, 10);
        PutCard(h * 10 + 1, 6);
    }
    int turn = 0;
    // One second in, the first turn is still running, and that is seat 5 on hand 30. The command
    // runs while OfferInsurance is waiting, so it must find the hand from the turn.
    clock->After(1.0, [&] {
        turn = game.TurnSeat;
        CmdSurrenderClick();
    });
    OfferInsurance();
    ASSERT_EQ(turn, 5);
    EXPECT_TRUE(game.HandSurrendered[30]);
    // Half of the 10 is lost and the other half stays on the spot.
    EXPECT_EQ(Money(30, BetKind::MainBet), Currency(5));
    for (int h : {18, 24}) {
        EXPECT_FALSE(game.HandSurrendered[static_cast<std::size_t>(h)]) << h;
        EXPECT_EQ(Money(h, BetKind::MainBet), Currency(10)) << h;
    }
}

TEST_F(Peek, HandOffStartsTheWalkBeforeTheFirstHand) {
    game.FirstPlayHand = 12;
    HandOff();
    // The walk steps forward before it plays a hand, so it starts one below: 12 - 1 = 11.
    EXPECT_EQ(game.CurrentHand, 11);
    // Seat 7 starts at hand 42 and has six hands, so 47 is the last one to visit.
    EXPECT_EQ(game.LastWalkHand, 47);
    EXPECT_EQ(game.WalkWrapped, 0);
}

}  // namespace
}  // namespace dmbj::test
