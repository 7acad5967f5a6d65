// Rounds played on the real table window with the mouse alone: chips dragged from the rack to the betting box,
// a hit by a vertical scratch, a stand by a horizontal wave, a double and a split by dropping chips on the hand,
// and insurance by chips dropped on the insurance line.
#include "MouseTableFixture.h"
#include "platform/Pointer.h"

namespace dmbj::test {
namespace {

constexpr int Ten = 10;

class MouseRound : public MouseTableTest {
protected:
    // Bets one $5 chip by carrying it from the rack to the betting box.
    void BetFive() {
        ASSERT_GT(game.RackChips[2], 0);
        const QPointF box = BoxPoint(Spot);
        CarryChips(2, 1, box);
        ASSERT_EQ(game.MoneyTable[Spot][MainBet], Currency(5));
    }
};

TEST_F(MouseRound, ChipsCarriedFromTheRackToTheBoxBecomeTheBet) {
    const int before = game.RackChips[2];
    ASSERT_GE(before, 2);
    const QPointF from = RackPoint(2, 2);
    Press(from.x(), from.y());
    // In the hand: the pointer is hidden, captured and clipped; the chips are off the rack.
    EXPECT_EQ(game.DragSource, 2);
    EXPECT_EQ(game.DragChipCount, 2);
    EXPECT_EQ(game.Bankroll, Currency(990));
    EXPECT_EQ(game.RackChips[2], before - 2);
    EXPECT_EQ(ShowCursor(true), 0) << "hidden: one show brings the count back to 0";
    ShowCursor(false);
    EXPECT_EQ(CaptureWidget(), W().frmtableX);
    EXPECT_TRUE(CursorClip().has_value());
    const QPointF box = BoxPoint(Spot);
    Move((from.x() + box.x()) / 2, (from.y() + box.y()) / 2);
    Move(box.x(), box.y());
    Release(box.x(), box.y());
    EXPECT_EQ(game.MoneyTable[Spot][MainBet], Currency(10));
    EXPECT_EQ(game.Bankroll, Currency(990));
    EXPECT_EQ(game.DragSource, -1);
    EXPECT_EQ(game.LiftedAmount, Currency{});
    EXPECT_EQ(CaptureWidget(), nullptr);
    EXPECT_FALSE(CursorClip().has_value());
    EXPECT_GE(ShowCursor(false), -1);
    ShowCursor(true);
    EXPECT_EQ(UserMoney(), Currency(1000));
}

TEST_F(MouseRound, ChipsLetGoOnTheFeltGlideBackToTheirStack) {
    const int before = game.RackChips[2];
    const QPointF from = RackPoint(2, 1);
    const QPointF felt = Felt();
    Drag(from.x(), from.y(), felt.x() + 40, felt.y() + 20);
    EXPECT_EQ(game.RackChips[2], before);
    EXPECT_EQ(game.Bankroll, Currency(1000));
    EXPECT_EQ(game.MoneyTable[Spot][MainBet], Currency{});
    EXPECT_EQ(game.DragSource, -1);
}

TEST_F(MouseRound, AHitByAScratchAndAStandByAWave) {
    BetFive();
    // User 10, 3 against the dealer's 9 and 8; the hit brings a 5 (18), and 18 beats 17. A second hit would
    // bust on the 10 that follows.
    ScriptShoe({Code(Ten), Code(9), Code(3), Code(8), Code(5), Code(Ten, 1), Code(2)});
    Deal();
    ASSERT_TRUE(Waiting());
    ASSERT_EQ(game.CurrentHand, Spot);
    ASSERT_EQ(CardsOf(Spot), 2);
    Scratch();
    EXPECT_EQ(CardsOf(Spot), 3);
    EXPECT_EQ(game.CardValues[Spot * 10 + 2], 5);
    EXPECT_TRUE(Waiting());
    Wave();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(game.MoneyTable[Spot][MainBet] + game.MoneyTable[Spot][Winnings], Currency(10));
    EXPECT_EQ(UserMoney(), Currency(1005));
}

// While a hand waits for the player the pointer takes the shape of the table's moves; the next betting phase gives
// the table its own pointer back.
TEST_F(MouseRound, TheNextBettingGivesTheTableItsOwnPointerBack) {
    BetFive();
    ScriptShoe({Code(Ten), Code(9), Code(8), Code(8), Code(2)});
    Deal();
    ASSERT_TRUE(Waiting());
    const QPointF felt = Felt();
    Move(felt.x() + 10, felt.y(), Qt::NoButton);
    ASSERT_NE(W().GetMousePointer(), MousePointer::Default);
    ASSERT_TRUE(W().ClientWidget()->testAttribute(Qt::WA_SetCursor));
    Wave();
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(W().GetMousePointer(), MousePointer::Default);
    EXPECT_FALSE(W().ClientWidget()->testAttribute(Qt::WA_SetCursor)) << "the window still shows another pointer";
}

// In normal play the press takes the whole stake, also when the rack holds less: the rack goes below zero.
TEST_F(MouseRound, ADoubleByMouseTakesTheWholeStakeFromAShortRack) {
    Set(OptDoubleOn10And11);
    BetFive();
    ScriptShoe({Code(6), Code(9), Code(5), Code(8), Code(9, 1), Code(2), Code(2)});
    Deal();
    ASSERT_TRUE(Waiting());
    game.Bankroll = Currency(3);
    UpdateChipRack(-1, 0);
    const QPointF from = RackPoint(StackWithChips(3), 1);
    Press(from.x(), from.y());
    EXPECT_EQ(game.DragSource, -2);
    EXPECT_EQ(game.DragAmount, Currency(5));
    EXPECT_EQ(game.Bankroll, Currency(-2));
    const QPointF box = BoxPoint(Spot);
    Move(box.x(), box.y());
    Release(box.x(), box.y());
    EXPECT_EQ(game.Bankroll, Currency(-2));
    EXPECT_EQ(game.MoneyTable[Spot][DoubleDown], Currency(5));
}

TEST_F(MouseRound, ADoubleByDroppingTheStakeOnTheHand) {
    Set(OptDoubleOn10And11);
    BetFive();
    // User 6, 5 against the dealer's 9, 8: the double card 9 makes 20.
    ScriptShoe({Code(6), Code(9), Code(5), Code(8), Code(9, 1), Code(2), Code(2)});
    Deal();
    ASSERT_TRUE(Waiting());
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Double));
    // A press on the rack takes the double's stake into the hand.
    const int s = StackWithChips(3);
    const QPointF from = RackPoint(s, 1);
    Press(from.x(), from.y());
    EXPECT_EQ(game.DragSource, -2);
    EXPECT_EQ(game.DragAmount, Currency(5));
    EXPECT_EQ(game.Bankroll, Currency(990));
    const QPointF box = BoxPoint(Spot);
    Move(box.x(), box.y());
    Release(box.x(), box.y());
    EXPECT_EQ(game.MoneyTable[Spot][DoubleDown], Currency(5));
    EXPECT_FALSE(game.RoundInProgress);
    // The drop leaves nothing in the hand.
    EXPECT_EQ(game.DragSource, -1);
    EXPECT_EQ(game.LiftedAmount, Currency{});
    EXPECT_EQ(game.DragAmount, Currency{});
    EXPECT_EQ(UserMoney(), Currency(1010));
}

TEST_F(MouseRound, ASplitByDroppingTheStakeOnAPair) {
    BetFive();
    // User 8, 8 against the dealer's 6, 10; the split hands get 10 (18) and 3 (11), both stand; the dealer
    // draws 10 and busts.
    ScriptShoe({Code(8), Code(6), Code(8, 1), Code(Ten), Code(Ten, 1), Code(3), Code(Ten, 2), Code(2), Code(2)});
    Deal();
    ASSERT_TRUE(Waiting());
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Split));
    const int s = StackWithChips(3);
    const QPointF from = RackPoint(s, 1);
    const QPointF box = BoxPoint(Spot);
    Drag(from.x(), from.y(), box.x(), box.y());
    EXPECT_EQ(game.HandOwner[Spot + 1], SpotState::HumanSplit);
    EXPECT_EQ(game.MoneyTable[Spot + 1][MainBet], Currency(5));
    EXPECT_EQ(game.DragSource, -1);
    EXPECT_EQ(game.LiftedAmount, Currency{});
    EXPECT_EQ(game.Bankroll, Currency(990));
    for (int guard = 0; Waiting() && guard < 4; ++guard) Wave();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency(1010));
}

TEST_F(MouseRound, InsuranceByChipsDroppedOnTheInsuranceLine) {
    Set(OptInsurance);
    Set(OptDealerPeeksOnAce);
    game.BetInsureWait = 5;
    BetFive();
    CarryChips(2, 1, BoxPoint(Spot));
    ASSERT_EQ(game.MoneyTable[Spot][MainBet], Currency(10));
    // User 10, 9 against the dealer's ace and 10: the insurance of 5 pays 10, the bet of 10 is lost.
    ScriptShoe({Code(Ten), Code(1), Code(9), Code(Ten, 1), Code(2), Code(2)});
    bool offered = false;
    clock->After(0.5, [&] {
        offered = game.InsuranceOffered != 0;
        const int s = StackWithChips(3);
        const QPointF from = RackPoint(s, 1);
        Press(from.x(), from.y());
        EXPECT_EQ(game.DragSource, -2);
        EXPECT_EQ(game.DragAmount, Currency(5));
        const QPointF line = InsurancePoint(Spot);
        Move(line.x(), line.y());
        Release(line.x(), line.y());
        EXPECT_EQ(game.MoneyTable[Spot][Insurance], Currency(5));
        EXPECT_EQ(game.DragSource, -1);
    });
    Deal();
    EXPECT_TRUE(offered);
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency(1000)) << "the insurance's win pays the lost bet";
}

// The middle button set to "play for me", with the shipped basic strategy: the user's 10 and a second card
// against the dealer's 7 (and 10 in the hole); the next card is a 4.
struct MiddleButtonCase {
    int second;            // the user's second card
    PlayDecision advice;   // the basic strategy's play
    bool waits;            // the hand waits for the next decision (else the round was settled)
    int money;             // the user's money afterwards
};

class MiddleButton : public MouseRound, public ::testing::WithParamInterface<MiddleButtonCase> {};

TEST_P(MiddleButton, PlayForMeMakesTheAdvisedPlayOnce) {
    const MiddleButtonCase c = GetParam();
    UseShippedPlayStrategy();
    game.CurrentPlayer.MouseButtonActions = {0, 4};
    BetFive();
    ScriptShoe({Code(Ten), Code(7), Code(c.second), Code(Ten, 1), Code(4), Code(2), Code(2)});
    Deal();
    ASSERT_TRUE(Waiting());
    const QPointF f = Felt();
    Press(f.x(), f.y(), Qt::MiddleButton);
    Release(f.x(), f.y(), Qt::MiddleButton);
    EXPECT_EQ(game.CorrectPlay, static_cast<int>(c.advice));
    EXPECT_EQ(Waiting(), c.waits);
    if (c.waits) {
        EXPECT_EQ(CardsOf(Spot), 3);
    }
    EXPECT_EQ(UserMoney(), Currency(c.money));
}

// 13 is hit once (the 4 makes 17, and the hand waits); 18 stands and beats the dealer's 17 (a hit would bust).
INSTANTIATE_TEST_SUITE_P(Hands, MiddleButton,
                         ::testing::Values(MiddleButtonCase{3, PlayDecision::Hit, true, 1000},
                                           MiddleButtonCase{8, PlayDecision::Stand, false, 1005}));

}  // namespace
}  // namespace dmbj::test
