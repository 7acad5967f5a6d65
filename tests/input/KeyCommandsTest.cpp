// The key map's commands: when keys count, how a key matches, the bet commands and insurance by key.
#include "platform/Form.h"
#include "KeyInputFixture.h"

namespace dmbj::test {
namespace {

// Hands are numbered six to a seat, so the user at seat 3 has hand 18 and the next seat starts at
// hand 24. The fixture builds a fresh game for each test with a $10 minimum and $1000 in the rack,
// which is where the expected amounts below come from.
class KeyCommands : public KeyInputTest {};

TEST_F(KeyCommands, KeysCountOnlyOncePlayHasStartedAndNothingIsBusy) {
    struct Case {
        const char* name;
        bool inPlay;
        bool busy;
        bool bets;
    };
    for (const Case& c : {Case{"before play", false, false, false}, Case{"busy", true, true, false},
                          Case{"ready", true, false, true}}) {
        SCOPED_TRACE(c.name);
        // The cases share one game, so the bet and the rack go back to their start before each
        // key; a bet left from an earlier case would spoil the next comparison.
        Money(18, BetKind::MainBet) = Currency{};
        game.Bankroll = Currency(1000);
        game.TableInPlay = c.inPlay;
        game.InputBusy = c.busy;
        Press('b');
        EXPECT_EQ(Money(18, BetKind::MainBet), c.bets ? Currency(10) : Currency{});
    }
}

TEST_F(KeyCommands, AKeyMatchesItsSlotInEitherCaseButALowerCaseSlotNeverMatches) {
    Press('b');
    Press('B');
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(20));
    // With the capital in the slot both presses bet, 10 + 10 = 20. With a small letter stored
    // neither does, so the total stays at 20: the typed key is raised to a capital, while the slot
    // is compared as stored. Whatever fills the key map must therefore store capitals.
    game.CurrentPlayer.KeyMap[static_cast<int>(KeySlot::BetMinimum)] = 'b';
    Press('b');
    Press('B');
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(20));
    // An empty slot matches nothing, not even the character code 0.
    game.CurrentPlayer.KeyMap[static_cast<int>(KeySlot::BetMinimum)] = 0;
    int nothing = 0;
    TableKeyPress(nothing);
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(20));
}

TEST_F(KeyCommands, TheHandlerLeavesTheKeyForTheFocusedControl) {
    // Press() keeps its character code to itself, so the handler is called directly here to see
    // what it leaves in the variable.
    int key = 'b';
    TableKeyPress(key);
    EXPECT_EQ(key, 'b');
}

TEST_F(KeyCommands, BetOneMinimumNeedsTheWholeMinimumInTheRackAndNoRound) {
    game.Bankroll = Currency(10);
    Press('B');
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(10));
    EXPECT_EQ(game.Bankroll, Currency{});
    // A rack of exactly 10 was enough and went down to 0; 9.50 is half a dollar short and buys no
    // smaller bet.
    game.Bankroll = Currency::FromDouble(9.5);
    Press('B');
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(10));
    // The rack is filled again so that the running round is the one thing left that can refuse the
    // bet.
    game.Bankroll = Currency(100);
    game.RoundInProgress = true;
    Press('B');
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(10));
}

TEST_F(KeyCommands, BetOneMinimumWithMultiActionFillsAllThreeBoxes) {
    Set(OptMultiAction);
    Press('B');
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(10));
    EXPECT_EQ(Money(18, BetKind::Box2MainBet), Currency(10));
    EXPECT_EQ(Money(18, BetKind::Box3MainBet), Currency(10));
    EXPECT_EQ(game.Bankroll, Currency(970));
}

// On the Multi-Action table the key takes three minimums, one for each box: a rack holding fewer bets nothing and
// never goes below 0.
TEST_F(KeyCommands, BetOneMinimumWithMultiActionNeedsAMinimumForEachBox) {
    Set(OptMultiAction);
    const struct {
        double rack;
        bool bets;
    } cases[] = {{30, true}, {29.5, false}, {20, false}, {10, false}, {0, false}};
    // The bet is all or nothing: 30 pays for three boxes and leaves 0, while 20 would cover two
    // boxes but places none and stays 20.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rack $" << c.rack);
        for (int k : {BetKind::MainBet, BetKind::Box2MainBet, BetKind::Box3MainBet}) Money(18, k) = Currency{};
        game.Bankroll = Currency::FromDouble(c.rack);
        Press('B');
        for (int k : {BetKind::MainBet, BetKind::Box2MainBet, BetKind::Box3MainBet})
            EXPECT_EQ(Money(18, k), c.bets ? Currency(10) : Currency{}) << k;
        EXPECT_EQ(game.Bankroll, Currency::FromDouble(c.bets ? c.rack - 30 : c.rack));
    }
}

TEST_F(KeyCommands, ClearBetsReturnsEverythingButInsuranceAndTipWinnings) {
    const int kinds[] = {BetKind::DoubleDown, BetKind::MainBet, BetKind::Winnings, BetKind::BlackjackBonus,
                         BetKind::Tip,        BetKind::SideBetA, BetKind::SideBetB, BetKind::Box2MainBet,
                         BetKind::Box3Winnings};
    // These amounts lie on hand 19, inside the seat's block of hands 18 to 23, so clearing has to
    // go past the seat's first hand.
    for (int k : kinds) Money(19, k) = Currency(3);
    Money(18, BetKind::MainBet) = Currency(10);
    Money(18, BetKind::Insurance) = Currency(5);
    Money(18, BetKind::TipWinnings) = Currency(2);
    Money(24, BetKind::MainBet) = Currency(40);  // the next seat is not touched
    Press('0');
    // The 10 from hand 18 and nine kinds of 3 from hand 19 come back, making 1037. The insurance
    // of 5 and the tip winnings of 2 are not in the sum because they stay on the table.
    EXPECT_EQ(game.Bankroll, Currency(1000 + 10 + 3 * 9));
    for (int k : kinds) EXPECT_EQ(Money(19, k), Currency{}) << k;
    EXPECT_EQ(Money(18, BetKind::Insurance), Currency(5));
    EXPECT_EQ(Money(18, BetKind::TipWinnings), Currency(2));
    EXPECT_EQ(Money(24, BetKind::MainBet), Currency(40));
}

TEST_F(KeyCommands, TheFifthSpotKeySelectsOnlyASpotTheUserHasBetweenRoundsAlone) {
    struct Case {
        const char* name;
        int spot5;
        bool round;
        int humans;
        bool selects;
    };
    // Each of the first three cases breaks one condition and keeps the other two, so a refusal can
    // be traced to that condition; the last case meets them all.
    for (const Case& c : {Case{"no fifth spot", 0, false, 1, false}, Case{"during a round", 42, true, 1, false},
                          Case{"two humans", 42, false, 2, false}, Case{"selects", 42, false, 1, true}}) {
        SCOPED_TRACE(c.name);
        game.UserHandTurn = 1;
        game.CurrentHand = 0;
        game.UserSpot5 = c.spot5;
        game.RoundInProgress = c.round;
        game.HumanCount = c.humans;
        Press('5');
        EXPECT_EQ(game.UserHandTurn, c.selects ? 5 : 1);
        EXPECT_EQ(game.CurrentHand, c.selects ? 42 : 0);
        if (c.selects) {
            // The marker is placed by card slot, ten to a hand: hand 42 starts at slot 420.
            EXPECT_EQ(game.MarkerPosition, 420);
        }
    }
}

TEST_F(KeyCommands, ASelectedSpotTakesTheNextKeysBets) {
    SecondSpot();
    Press('2');
    Press('B');
    EXPECT_EQ(Money(24, BetKind::MainBet), Currency(10));
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency{});
}

TEST_F(KeyCommands, ABetSeatBeyondTheTableIsLeftAlone) {
    // Hand 42 is the seventh seat's first, the last one on the table. A bet placed beyond it would
    // show as money missing from the rack.
    game.UserSpot1 = 42;
    game.HandOwner[42] = SpotState::Human;
    game.UserHandTurn = 2;  // past the seventh seat
    Press('B');
    Press('0');
    EXPECT_EQ(game.Bankroll, Currency(1000));
}

TEST_F(KeyCommands, PauseAndChangeLimitsEndTheKeyButADisabledFoulGoesOn) {
    // One key on the pause, foul and bet slots: the pause ends the handler before the bet.
    auto& map = game.CurrentPlayer.KeyMap;
    map[static_cast<int>(KeySlot::Pause)] = 'Q';
    map[static_cast<int>(KeySlot::BetMinimum)] = 'Q';
    Press('q');
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency{});
    // Pause has to leave Q first, or it would end the key before the limits command is reached.
    map[static_cast<int>(KeySlot::Pause)] = 'Z';
    map[static_cast<int>(KeySlot::ChangeLimits)] = 'Q';
    bool limitsShown = false;
    // The script answers for the user when the modal window opens, and just notes that it was
    // shown.
    SetModalScript(QStringLiteral("frmlimits"), [&](Form&) { limitsShown = true; });
    Press('q');
    ClearModalScripts();
    EXPECT_TRUE(limitsShown);
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency{});
    // The limits window applied the player's stored limits: the table's own go back for the last key.
    game.TableMinBet = Currency(10);
    game.TableMaxBet = Currency(100);
    // Now Q is left on the foul and bet slots alone. A foul that is switched off does not use up
    // the key, so the same press goes on to bet the minimum.
    map[static_cast<int>(KeySlot::ChangeLimits)] = 'L';
    map[static_cast<int>(KeySlot::Foul)] = 'Q';
    game.FoulEnabled = false;
    Press('q');
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(10));
}

// Insurance by key.
class InsureKey : public KeyInputTest {
public:
    // The base set-up must run first: it replaces the whole game state and would wipe the offer
    // and the card set here. Any value but 0 in InsuranceOffered means an offer is open, and slot
    // 180 is the first card of hand 18, without which the spot would not qualify.
    void SetUp() override {
        KeyInputTest::SetUp();
        game.InsuranceOffered = -1;
        game.CardValues[180] = 10;
    }
};

TEST_F(InsureKey, StakesAreHalfTheBetLessAQuarterLeftOver) {
    struct Case {
        double bet;
        bool bustOut;
        double stake;
    };
    // Half of 7.50 is 3.75, and the odd quarter is dropped to give 3.50; half of 2.50 is 1.25 and
    // gives 1. Half of 5 is 2.50 and stays whole, since only a quarter is dropped. A bust-out
    // offer takes the full bet, 15 for 15.
    for (const Case& c : {Case{5, false, 2.5}, Case{7.5, false, 3.5}, Case{2.5, false, 1.0}, Case{15, true, 15},
                          Case{25, false, 12.5}}) {
        SCOPED_TRACE(c.bet);
        Money(18, BetKind::MainBet) = Currency::FromDouble(c.bet);
        Money(18, BetKind::Insurance) = Currency{};
        game.Bankroll = Currency(100);
        game.BustOutOffered = c.bustOut;
        // The previous case left the wait decided; without this reset the check below would pass
        // even if the key did nothing.
        game.WaitState = DecisionWaitState::Idle;
        Press('y');
        EXPECT_EQ(Money(18, BetKind::Insurance), Currency::FromDouble(c.stake));
        EXPECT_EQ(game.Bankroll, Currency(100) - Currency::FromDouble(c.stake));
        EXPECT_EQ(game.WaitState, DecisionWaitState::Decided);
        EXPECT_EQ(game.CurrentHand, 18);
    }
}

TEST_F(InsureKey, OnePressInsuresEveryQualifyingSpotAndTheFirstSpotsBoxes) {
    SecondSpot();
    game.UserSpot3 = 30;
    Money(18, BetKind::MainBet) = Currency(10);
    Money(18, BetKind::Box2MainBet) = Currency(10);  // the first spot counts its other boxes
    Money(24, BetKind::MainBet) = Currency(20);
    game.CardValues[240] = 3;
    Money(30, BetKind::MainBet) = Currency(20);  // no card yet: not insured
    Press('Y');
    // The first spot stakes half of 10 + 10 and the second half of 20, so 20 leaves the rack. The
    // current hand ends on 24, the last spot insured.
    EXPECT_EQ(Money(18, BetKind::Insurance), Currency(10));
    EXPECT_EQ(Money(24, BetKind::Insurance), Currency(10));
    EXPECT_EQ(Money(30, BetKind::Insurance), Currency{});
    EXPECT_EQ(game.Bankroll, Currency(980));
    EXPECT_EQ(game.CurrentHand, 24);
}

TEST_F(InsureKey, ATournamentBankrollBelowHalfTheBetInsuresNothing) {
    SecondSpot();
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
    Money(18, BetKind::MainBet) = Currency(100);
    Money(24, BetKind::MainBet) = Currency(10);
    game.CardValues[240] = 3;
    // The first spot needs 50, one more than the rack holds. The 49 would cover the 5 for the
    // second spot, yet that is not insured either, and the offer still ends as answered.
    game.Bankroll = Currency(49);
    // The message has to be scripted, because the fixture fails a test on any dialog it does not
    // expect.
    dialogs.Answer(vbOK, QStringLiteral("Not enough money left."));
    Press('Y');
    EXPECT_EQ(Money(18, BetKind::Insurance), Currency{});
    EXPECT_EQ(Money(24, BetKind::Insurance), Currency{});
    EXPECT_EQ(game.WaitState, DecisionWaitState::Decided);
    // In normal play the same key insures and the rack may go below zero.
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
    // The wait is still marked decided from the first press, but the offer is open, so the key
    // acts again: 49 - 50 - 5 leaves -6.
    Press('Y');
    EXPECT_EQ(game.Bankroll, Currency(49 - 50 - 5));
}

TEST_F(InsureKey, HotSeatInsuresOnlyThePlayerWhoseTurnItIs) {
    game.HumanCount = 2;
    // Player 4 is the one at seat 4, hand 24. Hand 18 also has a bet and a card, so nothing but
    // the turn keeps it from being insured.
    game.TurnPlayer = 4;
    Money(18, BetKind::MainBet) = Currency(10);
    Money(24, BetKind::MainBet) = Currency(30);
    game.CardValues[240] = 5;
    Press('Y');
    EXPECT_EQ(Money(24, BetKind::Insurance), Currency(15));
    EXPECT_EQ(Money(18, BetKind::Insurance), Currency{});
    EXPECT_EQ(game.CurrentHand, 24);
}

TEST_F(InsureKey, PassOnlyEndsTheWaitAndOnlyWhileInsuranceIsOffered) {
    Money(18, BetKind::MainBet) = Currency(10);
    Press('n');
    EXPECT_EQ(game.WaitState, DecisionWaitState::Decided);
    EXPECT_EQ(Money(18, BetKind::Insurance), Currency{});
    EXPECT_EQ(game.Bankroll, Currency(1000));
    // Back to idle, so that either key having an effect without an offer would show up as a
    // changed wait.
    game.WaitState = DecisionWaitState::Idle;
    game.InsuranceOffered = 0;
    Press('n');
    Press('y');
    EXPECT_EQ(game.WaitState, DecisionWaitState::Idle);
    EXPECT_EQ(Money(18, BetKind::Insurance), Currency{});
}

TEST_F(InsureKey, TheInsureAndPassKeysWaitWhileTheBetBoxIsOpen) {
    Set(OptKeypadInsureForLess);
    Money(18, BetKind::MainBet) = Currency(10);
    // With insuring for less switched on, the plus key opens the box for a typed stake and puts
    // the wait on hold.
    Press('+');
    ASSERT_TRUE(TypedBetBoxShown());
    EXPECT_EQ(game.WaitState, DecisionWaitState::Hold);
    // Y would otherwise stake 5 and N would end the offer. While the box is open both leave the
    // stake and the hold as they are, so the amount being typed is not overtaken.
    Press('Y');
    Press('N');
    EXPECT_EQ(Money(18, BetKind::Insurance), Currency{});
    EXPECT_EQ(game.WaitState, DecisionWaitState::Hold);
}

}  // namespace
}  // namespace dmbj::test
