// Where dropped chips land: a lifted bet clicked back to the rack, the side-bet circle's amount rules, and a
// drop that would run a play whose button is off.
#include "MouseTableFixture.h"
#include "platform/Dialogs.h"

namespace dmbj::test {
namespace {

class ChipDrop : public MouseTableTest {
protected:
    // The point on the bet's bottom chip where a press lifts the main bet.
    static QPointF BetPoint(int hand) {
        const QPoint b = game.BetPlace[hand];
        return {static_cast<double>(b.x() + game.ChipWidth * 3 / 2), static_cast<double>(b.y() + game.ChipHeight / 2)};
    }
};

TEST_F(ChipDrop, ALiftedBetClickedInPlaceGoesBackAndMovedFivePixelsStays) {
    CarryChips(2, 1, BoxPoint(Spot));
    ASSERT_EQ(game.MoneyTable[Spot][MainBet], Currency(5));
    const QPointF bet = BetPoint(Spot);
    Press(bet.x(), bet.y());
    ASSERT_EQ(game.DragSource, 999);
    EXPECT_EQ(game.MoneyTable[Spot][MainBet], Currency{});
    EXPECT_EQ(game.PressX, static_cast<int>(bet.x()));
    Release(bet.x() + 4, bet.y());
    EXPECT_EQ(game.MoneyTable[Spot][MainBet], Currency{});
    EXPECT_EQ(game.Bankroll, Currency(1000));

    CarryChips(2, 1, BoxPoint(Spot));
    Press(bet.x(), bet.y());
    ASSERT_EQ(game.DragSource, 999);
    Move(bet.x() + 5, bet.y());
    Release(bet.x() + 5, bet.y());
    EXPECT_EQ(game.MoneyTable[Spot][MainBet], Currency(5)) << "dropped on the betting box";
    EXPECT_EQ(game.Bankroll, Currency(995));
}

TEST_F(ChipDrop, TheSevensCircleTakesOneDollarOnly) {
    Set(OptSevensSideBet);
    game.Bankroll = Currency(1007);
    UpdateChipRack(-1, 0);
    ASSERT_GT(game.RackChips[1], 1);
    ASSERT_GT(game.RackChips[2], 0);
    const QPointF circle(game.SideBetAX[1], game.SideBetY[1]);
    const int fives = game.RackChips[2];
    dialogs.Answer(vbOK, QStringLiteral("Special 7's bet must be $1."));
    CarryChips(2, 1, circle);
    EXPECT_EQ(game.MoneyTable[Spot][SideBetA], Currency{});
    EXPECT_EQ(game.RackChips[2], fives) << "the refused chip is back on its stack";
    EXPECT_EQ(game.Bankroll, Currency(1007));

    CarryChips(1, 1, circle);
    EXPECT_EQ(game.MoneyTable[Spot][SideBetA], Currency(1));
    EXPECT_EQ(game.Bankroll, Currency(1006));

    dialogs.Answer(vbOK, QStringLiteral("Special 7's bet must be $1."));
    CarryChips(1, 1, circle);
    EXPECT_EQ(game.MoneyTable[Spot][SideBetA], Currency(1));
    EXPECT_EQ(game.Bankroll, Currency(1006));
    EXPECT_EQ(game.DragSource, -1);
}

// Insurance chips let go on the hand's own betting box while the Double and Split buttons are off: the hand is
// not doubled, and the chips go back to the rack.
TEST_F(ChipDrop, ADropNeverRunsAPlayWhoseButtonIsOff) {
    Set(OptInsurance);
    Set(OptDealerPeeksOnAce);
    game.BetInsureWait = 5;
    CarryChips(2, 1, BoxPoint(Spot));
    CarryChips(2, 1, BoxPoint(Spot));
    ASSERT_EQ(game.MoneyTable[Spot][MainBet], Currency(10));
    // User 6, 5 against the dealer's ace and 7 (no blackjack).
    ScriptShoe({Code(6), Code(1), Code(5), Code(7), Code(2), Code(2), Code(2)});
    bool tried = false;
    clock->After(0.5, [&] {
        ASSERT_NE(game.InsuranceOffered, 0);
        ASSERT_FALSE(IsPlayButtonEnabled(PlayButton::Double));
        game.CurrentHand = Spot;
        const QPointF from = RackPoint(StackWithChips(3), 1);
        const QPointF box = BoxPoint(Spot);
        Drag(from.x(), from.y(), box.x(), box.y());
        tried = true;
        EXPECT_EQ(game.MoneyTable[Spot][DoubleDown], Currency{});
        EXPECT_EQ(CardsOf(Spot), 2);
        EXPECT_EQ(game.Bankroll, Currency(990));
        EXPECT_EQ(game.DragSource, -1);
        EXPECT_EQ(game.LiftedAmount, Currency{});
        // Passing: the wait ends.
        game.WaitState = DecisionWaitState::Decided;
    });
    Deal();
    EXPECT_TRUE(tried);
    EXPECT_EQ(game.MoneyTable[Spot][Insurance], Currency{});
}

TEST_F(ChipDrop, ARightReleaseLeavesCarriedChipsInTheHand) {
    const QPointF from = RackPoint(2, 1);
    Press(from.x(), from.y());
    ASSERT_EQ(game.DragSource, 2);
    const QPointF box = BoxPoint(Spot);
    Move(box.x(), box.y());
    Press(box.x(), box.y(), Qt::RightButton);
    Release(box.x(), box.y(), Qt::RightButton);
    EXPECT_EQ(game.DragSource, 2);
    EXPECT_EQ(CaptureWidget(), W().frmtableX);
    Release(box.x(), box.y());
    EXPECT_EQ(game.MoneyTable[Spot][MainBet], Currency(5));
    EXPECT_EQ(CaptureWidget(), nullptr);
}

}  // namespace
}  // namespace dmbj::test
