// Chips in the player's hand (carried by the pointer, or gliding back to the rack after a release where nothing
// takes them) have left the rack and lie on no spot: no key plays the round on and no deal is made around them,
// so that no chip flight takes the carrying over and their money always comes back.
#include <QCoreApplication>
#include <QKeyEvent>

#include "MouseTableFixture.h"
#include "play/MoneyTable.h"
#include "round/DealPhase.h"
#include "session/StartUpValues.h"

namespace dmbj::test {
namespace {

class ChipsInTheHand : public MouseTableTest {
protected:
    void SetUp() override {
        MouseTableTest::SetUp();
        FillDefaultKeyMap(game.CurrentPlayer);
        Set(OptAnimateChips);
        Set(OptKeepLogs, false);
        game.NetMoney = Doubled(PlayerMoney());
    }
    // A key typed on the table window: pressed and let go.
    static void Key(int qtKey, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&W(), &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&W(), &release);
    }
    static void Letter(char c) { Key(Qt::Key_A + (c - 'a'), QString(QLatin1Char(c))); }
    // One chip of the $5 stack taken into the hand: pressed and carried off the rack.
    static QPointF TakeOneChip() {
        const QPointF from = RackPoint(2, 1);
        Press(from.x(), from.y());
        const QPointF felt = Felt();
        Move(felt.x(), felt.y());
        return felt;
    }
    static std::int32_t Doubled(Currency c) { return static_cast<std::int32_t>(RoundHalfEven(c.ToDouble() * 2.0)); }
};

// At the player's decision a press on the rack takes the double's stake into the hand. The stand and hit keys
// typed while it is carried do nothing; let go on the felt, the stake glides back, and the stand key then plays.
TEST_F(ChipsInTheHand, NoKeyPlaysTheHandWhileItsChipsAreCarried) {
    Set(OptDoubleOn10And11);
    Letter('b');
    ASSERT_EQ(game.MoneyTable[Spot][MainBet], Currency(5));
    // The user's 6 and 5 against the dealer's 10 and 7; the user's hit would draw the 2.
    ScriptShoe({Code(6), Code(10, 1), Code(5), Code(7, 1), Code(2), Code(2)});
    Letter('g');
    ASSERT_TRUE(Waiting());
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Double));
    const QPointF felt = TakeOneChip();
    ASSERT_EQ(game.DragSource, -2) << "the double's stake is in the hand";
    ASSERT_EQ(game.Bankroll, Currency(990));
    Letter('s');
    Letter('h');
    EXPECT_TRUE(game.RoundInProgress);
    EXPECT_EQ(CardsOf(Spot), 2);
    Release(felt.x(), felt.y());
    EXPECT_EQ(game.DragSource, -1);
    EXPECT_EQ(UserMoney(), Currency(1000)) << "the stake is back on the rack";
    ASSERT_TRUE(Waiting());
    Letter('s');
    ASSERT_FALSE(game.RoundInProgress);
    // 11 loses to 17: the $5 bet, and nothing more.
    EXPECT_EQ(UserMoney(), Currency(995));
    EXPECT_EQ(game.LiftedAmount, Currency{});
}

// A deal asked for while chips are in the hand (the rebet key while a chip is carried; the deal key while a chip
// let go on the felt glides back) waits for them: nothing is dealt until they are down, and the rounds that follow
// add up with the player's money.
TEST_F(ChipsInTheHand, NoDealIsMadeWhileChipsAreInTheHand) {
    struct Case {
        const char* what;
        bool gliding;  // asked for while the chip glides back; otherwise while it is carried
    };
    for (const Case& c : {Case{"the rebet key while carried", false}, Case{"the deal key while gliding back", true}}) {
        SCOPED_TRACE(c.what);
        game.Bankroll = Currency(1000);
        game.MoneyTable[Spot].fill(Currency{});
        UpdateChipRack(-1, 0);
        game.NetMoney = Doubled(PlayerMoney());
        // A first round of $5, the bet the rebet key repeats: 17 against 19, lost.
        Letter('b');
        ScriptShoe({Code(10), Code(10, 1), Code(7), Code(9, 1),
                    // The next deal: a blackjack against 16, paid at once, the chips flying from the house.
                    Code(1), Code(9, 1), Code(13), Code(7, 1), Code(2)});
        Letter('g');
        Letter('s');
        ASSERT_FALSE(game.RoundInProgress);
        ASSERT_EQ(UserMoney(), Currency(995));
        const int deals = DealPhaseRunCount();
        // The minimum for the next deal, by key (the rebet key puts it there in the other case).
        if (c.gliding) Letter('b');
        const QPointF felt = TakeOneChip();
        ASSERT_EQ(game.LiftedAmount, Currency(5));
        bool askedInGlide = false;
        if (c.gliding) {
            clock->After(0.001, [&] {
                askedInGlide = game.ChipGlideRunning;
                Letter('g');
                EXPECT_EQ(DealPhaseRunCount(), deals) << "dealt while the chip glides back";
            });
            Release(felt.x(), felt.y());
            EXPECT_TRUE(askedInGlide);
        } else {
            Key(Qt::Key_F4);
            EXPECT_EQ(DealPhaseRunCount(), deals) << "dealt while the chip is carried";
            Release(felt.x(), felt.y());
        }
        EXPECT_EQ(game.MoneyTable[Spot][MainBet], Currency(5));
        EXPECT_FALSE(game.RoundInProgress);
        EXPECT_EQ(game.LiftedAmount, Currency{});
        EXPECT_EQ(UserMoney(), Currency(995)) << "the chip is back on the rack";
        EXPECT_EQ(Doubled(PlayerMoney()), game.NetMoney) << "a round was booked around the chip";
        Letter('g');
        ASSERT_EQ(DealPhaseRunCount(), deals + 1);
        ASSERT_FALSE(game.RoundInProgress) << "the blackjack ends the round";
        EXPECT_EQ(UserMoney(), Currency::FromDouble(1002.5));
        EXPECT_EQ(Doubled(PlayerMoney()), game.NetMoney);
    }
}

}  // namespace
}  // namespace dmbj::test
