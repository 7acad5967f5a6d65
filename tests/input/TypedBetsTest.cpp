// The typed-bet box: opening, typing, the three Enter paths with their refusals, Esc and F4.
#include "KeyInputFixture.h"
#include "round/Pace.h"

namespace dmbj::test {
namespace {

class TypedBets : public KeyInputTest {
public:
    void SetUp() override {
        KeyInputTest::SetUp();
        Set(OptKeypadBetting);
        game.HandOwner[24] = SpotState::Computer;  // the next seat deals when a bet is typed
    }
    // Opens the box, types the amount and presses Enter.
    void Bet(const QString& digits) {
        Press('+');
        ASSERT_TRUE(TypedBetBoxShown());
        TypeDigits(digits);
        Press('\r');
    }
};

TEST_F(TypedBets, PlusOpensTheBoxOverTheBetSeatAndTheDigitsFillIt) {
    Press('+');
    ASSERT_TRUE(TypedBetBoxShown());
    EXPECT_EQ(game.TypedBetLeft, 200);
    EXPECT_EQ(game.TypedBetTop, 300 - 2 * 25);
    EXPECT_EQ(game.TypedBetText, QString());
    // The main row, the keypad with and without Num Lock, and the navigation keys all type digits.
    const int keys[] = {'1', vbKeyNumpad0 + 2, vbKeyPageDown, vbKeyLeft, 12, vbKeyRight, vbKeyHome, vbKeyUp,
                        vbKeyPageUp, vbKeyInsert, vbKeyEnd, vbKeyDown};
    for (int k : keys) EXPECT_EQ(Release(k), 0) << k;
    EXPECT_EQ(game.TypedBetText, QStringLiteral("123456789012"));
    // Backspace, Delete and the keypad's decimal point remove the last digit and are not swallowed.
    EXPECT_EQ(Release(vbKeyBack), vbKeyBack);
    EXPECT_EQ(Release(vbKeyDelete), vbKeyDelete);
    EXPECT_EQ(Release(vbKeyDecimal), vbKeyDecimal);
    EXPECT_EQ(game.TypedBetText, QStringLiteral("123456789"));
    // Letters type nothing and are swallowed; the key press ignores every key but Enter.
    EXPECT_EQ(Release('A'), 0);
    Press('B');
    EXPECT_EQ(game.TypedBetText, QStringLiteral("123456789"));
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency{});
}

TEST_F(TypedBets, PlusNeedsTheOptionBetweenRoundsAndNeverOpensInMultiAction) {
    Set(OptKeypadBetting, false);
    Press('+');
    EXPECT_FALSE(TypedBetBoxShown());
    Set(OptKeypadBetting);
    game.RoundInProgress = true;
    Press('+');
    EXPECT_FALSE(TypedBetBoxShown());
    game.RoundInProgress = false;
    Set(OptMultiAction);
    Press('+');
    EXPECT_FALSE(TypedBetBoxShown());
}

TEST_F(TypedBets, EnterReplacesTheSeatsBetsAndAsksForTheDeal) {
    Money(18, BetKind::MainBet) = Currency(10);
    Money(18, BetKind::SideBetA) = Currency(5);
    game.Bankroll = Currency(15);  // 15 in the rack + the 10 bet can pay 25; the side bet does not count
    Bet(QStringLiteral("25"));
    EXPECT_FALSE(TypedBetBoxShown());
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(25));
    EXPECT_EQ(Money(18, BetKind::SideBetA), Currency{});
    EXPECT_EQ(game.Bankroll, Currency(5));
    EXPECT_EQ(game.UserHandTurn, 2);
    EXPECT_TRUE(game.DealRequested);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(TypedBets, RefusalsKeepTheBoxOpenEmptyAndMoveNoMoney) {
    Money(18, BetKind::MainBet) = Currency(10);
    Money(18, BetKind::SideBetA) = Currency(5);
    game.Bankroll = Currency(15);
    game.TableMaxBet = Currency(20);
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"", "Non-numeric character in bet box. Please try again"},
        {"26", "You do not have that much money."},
        {"21", "You have bet higher than the table limit. You can raise the limit by clicking on the limit sign."},
        {"9", "You have bet below the table minimum."},
        {"0", "You have bet below the table minimum."},
        // Amounts too long for any bankroll are refused, never converted.
        {"123456789012345678901234567890", "You do not have that much money."},
    };
    Press('+');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeDigits(QString::fromLatin1(c.typed));
        dialogs.Answer(vbOK, QString::fromLatin1(c.message));
        Press('\r');
        EXPECT_TRUE(TypedBetBoxShown());
        EXPECT_EQ(game.TypedBetText, QString());
        EXPECT_EQ(Money(18, BetKind::MainBet), Currency(10));
        EXPECT_EQ(game.Bankroll, Currency(15));
    }
    // The limits themselves are accepted.
    TypeDigits(QStringLiteral("20"));
    Press('\r');
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(20));
}

TEST_F(TypedBets, AHundredDigitAmountIsRefusedWithAMessage) {
    game.Bankroll = Currency::Max();
    game.TableMaxBet = Currency::Max();
    Press('+');
    TypeDigits(QString(100, QLatin1Char('9')));
    dialogs.Answer(vbOK, QStringLiteral("You do not have that much money."));
    Press('\r');
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency{});
    EXPECT_EQ(game.Bankroll, Currency::Max());
    // Leading zeros do not make an amount long.
    TypeDigits(QStringLiteral("0000000000000000000050"));
    Press('\r');
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(50));
}

TEST_F(TypedBets, TheFirstOfTwoHumanSeatsWaitsAndTheNextPlusOpensOverTheSecond) {
    SecondSpot();
    Bet(QStringLiteral("10"));
    EXPECT_EQ(game.UserHandTurn, 2);
    EXPECT_FALSE(game.DealRequested);
    Press('+');
    EXPECT_EQ(game.TypedBetLeft, 300);
    TypeDigits(QStringLiteral("30"));
    Press('\r');
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(10));
    EXPECT_EQ(Money(24, BetKind::MainBet), Currency(30));
    EXPECT_EQ(game.UserHandTurn, 3);
    EXPECT_TRUE(game.DealRequested);
}

TEST_F(TypedBets, ATurnPastTheUsersSpotsStartsAgainAtTheFirst) {
    game.UserHandTurn = 2;  // a deal that did not go ahead left the turn on the computer's seat
    Money(24, BetKind::MainBet) = Currency(40);
    Bet(QStringLiteral("10"));
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(10));
    EXPECT_EQ(Money(24, BetKind::MainBet), Currency(40));
}

TEST_F(TypedBets, EscClosesTheBoxAndF4RepeatsOnlyWhileItIsClosed) {
    game.LastBets[0] = Currency(15);
    Press('+');
    TypeDigits(QStringLiteral("12"));
    EXPECT_EQ(Release(vbKeyF1 + 3), 0);  // swallowed by the open box
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency{});
    int esc = vbKeyEscape;
    TableKeyDown(esc, 0);
    EXPECT_FALSE(TypedBetBoxShown());
    Release(vbKeyEscape);  // the key-up of the same Esc finds the box closed
    EXPECT_EQ(game.Bankroll, Currency(1000));
    EXPECT_FALSE(game.DealRequested);
    Release(vbKeyF1 + 3);
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(15));
    EXPECT_EQ(game.Bankroll, Currency(985));
    EXPECT_TRUE(game.DealRequested);
}

// The box during a round: a double for less and an insurance for less.
class ForLess : public KeyInputTest {
public:
    void SetUp() override {
        KeyInputTest::SetUp();
        SecondSpot();
        game.RoundInProgress = true;
        Money(18, BetKind::MainBet) = Currency(20);
        Money(24, BetKind::MainBet) = Currency(10);
        game.CardValues[180] = 10;
        game.CardValues[240] = 9;
    }
};

TEST_F(ForLess, TypedInsuranceUpToHalfTheBetInsuresTheSpotsInTurn) {
    Set(OptKeypadInsureForLess);
    game.InsuranceOffered = -1;
    Press('+');
    ASSERT_TRUE(TypedBetBoxShown());
    EXPECT_EQ(game.WaitState, DecisionWaitState::Hold);
    TypeDigits(QStringLiteral("11"));
    dialogs.Answer(vbOK, QStringLiteral("You have bet higher than half your original bet."));
    Press('\r');
    EXPECT_EQ(Money(18, BetKind::Insurance), Currency{});
    TypeDigits(QStringLiteral("10"));
    Press('\r');
    EXPECT_EQ(Money(18, BetKind::Insurance), Currency(10));
    EXPECT_EQ(game.UserHandTurn, 2);
    EXPECT_EQ(game.WaitState, DecisionWaitState::Hold);  // the second spot still decides
    Press('+');
    EXPECT_EQ(game.TypedBetLeft, 300);
    TypeDigits(QStringLiteral("5"));
    Press('\r');
    EXPECT_EQ(Money(24, BetKind::Insurance), Currency(5));
    EXPECT_EQ(game.WaitState, DecisionWaitState::Decided);
    EXPECT_EQ(game.Bankroll, Currency(985));
}

TEST_F(ForLess, EscDuringTheInsuranceOfferLetsTheWaitRunOut) {
    Set(OptKeypadInsureForLess);
    game.InsuranceOffered = -1;
    clock->After(1, [] { Press('+'); });
    clock->After(2, [] {
        TypeDigits(QStringLiteral("5"));
        int esc = vbKeyEscape;
        TableKeyDown(esc, 0);
        Release(vbKeyEscape);
    });
    const double start = clock->SecondsSinceStart();
    PaceRound(3);
    EXPECT_FALSE(TypedBetBoxShown());
    EXPECT_EQ(Money(18, BetKind::Insurance), Currency{});
    // The offer ran its full time again from the Esc: it ends instead of holding for ever.
    EXPECT_NEAR(clock->SecondsSinceStart() - start, 2 + 3, 0.1);
}

TEST_F(ForLess, DoubleForLessChecksTheAmountAgainstTheBetAndTheRack) {
    Set(OptKeypadDoubleForLess);
    game.CurrentHand = 18;
    game.PlayButtonEnabled[static_cast<int>(PlayButton::Double)] = true;
    game.Bankroll = Currency(15);
    Press('+');
    ASSERT_TRUE(TypedBetBoxShown());
    struct Case {
        const char* typed;
        const char* message;
    };
    for (const Case& c : {Case{"16", "You do not have that much money."}, Case{"0", "You must bet something."},
                          Case{"", "Non-numeric character in bet box. Please try again"}}) {
        TypeDigits(QString::fromLatin1(c.typed));
        dialogs.Answer(vbOK, QString::fromLatin1(c.message));
        Press('\r');
        EXPECT_TRUE(TypedBetBoxShown()) << c.typed;
    }
    game.Bankroll = Currency(100);
    TypeDigits(QStringLiteral("21"));
    dialogs.Answer(vbOK, QStringLiteral("You have bet higher than your original bet."));
    Press('\r');
    EXPECT_EQ(game.DoubleForLess, Currency{});
    EXPECT_EQ(game.Bankroll, Currency(100));
}

TEST_F(ForLess, AMainBetBoxLeftOpenIntoARoundClosesWithoutTouchingTheBets) {
    game.RoundInProgress = false;
    Set(OptKeypadBetting);
    Press('+');
    TypeDigits(QStringLiteral("50"));
    game.RoundInProgress = true;  // a deal by the mouse started the round meanwhile
    Press('\r');
    EXPECT_FALSE(TypedBetBoxShown());
    EXPECT_EQ(Money(18, BetKind::MainBet), Currency(20));
    EXPECT_EQ(game.Bankroll, Currency(1000));
}

}  // namespace
}  // namespace dmbj::test
