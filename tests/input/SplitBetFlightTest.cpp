// A split on a standard table: the new hand's bet flies from the rack to the new hand's betting place on the real
// table window, and lies there when the flight ends.
#include <vector>

#include "MouseTableFixture.h"
#include "play/PlayActions.h"

namespace dmbj::test {
namespace split_bet_flight {
namespace {

class SplitBetFlight : public MouseTableTest {};

TEST_F(SplitBetFlight, TheNewBetFliesFromTheRackToTheNewHand) {
    Set(OptAnimateChips);
    game.CurrentPlayer.AnimationSpeed = 10;
    game.MoneyTable[Spot][MainBet] = Currency(10);
    game.Bankroll -= Currency(10);
    // Eights against the dealer's six; each split hand then takes a ten.
    ScriptShoe({Code(8), Code(6), Code(8, 1), Code(10), Code(10, 1), Code(10, 2)});
    Deal();
    ASSERT_TRUE(Waiting());
    ASSERT_TRUE(IsPlayButtonEnabled(PlayButton::Split));
    const QImage before = W().frmtableX->Screen().Image().copy();

    // Where the carried chips are drawn, frame by frame, while $10 moves.
    std::vector<QPoint> frames;
    std::function<void()> watch = [&] {
        if (game.ChipsMoving && game.DragAmount == Currency(10)) frames.emplace_back(game.DragSaveX, game.DragSaveY);
        if (game.RoundInProgress) clock->After(0.001, watch);
    };
    clock->After(0.001, watch);
    CmdSplitClick();
    ASSERT_EQ(game.SplitCount, 1);
    int newHand = 0;
    for (int h = Spot + 1; h < Spot + 6; ++h)
        if (game.HandOwner[static_cast<std::size_t>(h)] == SpotState::HumanSplit) newHand = h;
    ASSERT_GT(newHand, Spot);
    EXPECT_EQ(game.MoneyTable[newHand][MainBet], Currency(10));

    ASSERT_GE(frames.size(), 5u) << "the new bet did not fly";
    // From the rack's $25 stack to the new hand's betting place.
    const QPoint rack = game.RackStackPos[3], place = game.BetPlace[static_cast<std::size_t>(newHand)];
    EXPECT_NEAR(frames.front().x(), rack.x(), game.ChipWidth);
    EXPECT_NEAR(frames.back().x(), place.x() + (newHand % 6 >= 2 ? game.ChipWidth : 0), 1);
    EXPECT_LT(std::abs(frames.back().y() - place.y()), 2 * game.ChipHeight);
    // The bet lies at the hand's main-bet stack afterwards, a chip's width right of the place.
    const QRect chip(place.x() + game.ChipWidth, place.y(), game.ChipWidth, game.ChipHeight);
    EXPECT_NE(W().frmtableX->Screen().Image().copy(chip), before.copy(chip));
}

}  // namespace
}  // namespace split_bet_flight
}  // namespace dmbj::test
