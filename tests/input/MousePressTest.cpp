// The press: the insurance amount it takes into the hand, and pointer moves that leave the player's popup switches
// alone.
#include "MouseTableFixture.h"
#include "builder/PopupPanelControls.h"
#include "statistics/PopupStats.h"

namespace dmbj::test {
namespace {

struct InsuranceCase {
    int spot;        // the user's spot number 1..7 that holds the bet
    double bet;      // its main bet
    double carried;  // the insurance amount the press takes
};

class InsurancePress : public MouseTableTest, public ::testing::WithParamInterface<InsuranceCase> {};

// The insurance offer as the deal leaves it: the user's spots with their bets and a card each.
TEST_P(InsurancePress, TakesTheFirstUninsuredSpotsAmount) {
    const InsuranceCase c = GetParam();
    const int hands[] = {18, 24, 30, 36, 6, 12, 42};
    const int h = hands[c.spot - 1];
    int* spots[] = {&game.UserSpot1, &game.UserSpot2, &game.UserSpot3, &game.UserSpot4,
                    &game.UserSpot5, &game.UserSpot6, &game.UserSpot7};
    *spots[c.spot - 1] = h;
    game.HandOwner[h] = SpotState::Human;
    game.MoneyTable[h][MainBet] = Currency::FromDouble(c.bet);
    game.CardValues[h * 10] = 10;
    if (c.spot != 1) {
        // Spot 1 is insured already: the press passes on to the next spot.
        game.MoneyTable[Spot][MainBet] = Currency(10);
        game.MoneyTable[Spot][Insurance] = Currency(5);
        game.CardValues[Spot * 10] = 10;
    }
    game.RoundInProgress = true;
    game.InsuranceOffered = -1;
    const QPointF from = RackPoint(StackWithChips(3), 1);
    Press(from.x(), from.y());
    ASSERT_EQ(game.DragSource, -2);
    EXPECT_EQ(game.DragAmount, Currency::FromDouble(c.carried));
    EXPECT_EQ(game.Bankroll, Currency(1000) - Currency::FromDouble(c.carried));
    EXPECT_EQ(game.WaitState, DecisionWaitState::Hold);
    // Let go on the felt: back to the rack, and the paced wait starts again.
    const QPointF felt = Felt();
    Move(felt.x(), felt.y());
    Release(felt.x(), felt.y());
    EXPECT_EQ(game.Bankroll, Currency(1000));
    EXPECT_EQ(game.WaitState, DecisionWaitState::RestartWait);
}

INSTANTIATE_TEST_SUITE_P(Amounts, InsurancePress,
                         ::testing::Values(InsuranceCase{1, 5, 2.5}, InsuranceCase{1, 7.5, 3.5},
                                           InsuranceCase{2, 2.5, 1.0}, InsuranceCase{2, 7.5, 3.5},
                                           InsuranceCase{4, 5, 2.5}, InsuranceCase{7, 15, 7.5}));

TEST_F(MouseTableTest, EveryUserSpotInsuredAPressTakesNothing) {
    game.MoneyTable[Spot][MainBet] = Currency(10);
    game.MoneyTable[Spot][Insurance] = Currency(5);
    game.CardValues[Spot * 10] = 10;
    for (int* s : {&game.UserSpot2, &game.UserSpot3, &game.UserSpot4, &game.UserSpot5, &game.UserSpot6,
                   &game.UserSpot7})
        *s = Spot;  // every spot is the insured one
    game.RoundInProgress = true;
    game.InsuranceOffered = -1;
    const QPointF from = RackPoint(StackWithChips(3), 1);
    Press(from.x(), from.y());
    EXPECT_EQ(game.DragSource, -1);
    EXPECT_EQ(game.Bankroll, Currency(1000));
}

TEST_F(MouseTableTest, PointerMovesLeaveThePlayersPopupSwitchesAlone) {
    // On a lifelike table the pointer over the shoe (area 0) or the tray (area 3) opens that popup, unless the
    // player switched it off; on a classic table they open nothing, and areas 1, 2 and 4 open nothing on a move.
    // Leaving an area closes its popup, and no move changes the player's switches.
    PopupPanelControls* panels = PopupPanelsOf(&W());
    ASSERT_NE(panels, nullptr);
    struct Case {
        int area;
        std::int16_t off;  // the player's switch of that popup
        bool lifelike;
        bool opens;
    };
    for (const Case c : {Case{0, 0, true, true}, Case{3, 0, true, true}, Case{0, -1, true, false},
                         Case{3, -1, true, false}, Case{1, 0, true, false}, Case{2, 0, true, false},
                         Case{4, 0, true, false}, Case{0, 0, false, false}, Case{3, 0, false, false}}) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << (c.lifelike ? " lifelike" : " classic"));
        Set(OptLifelike, c.lifelike);
        game.CurrentPlayer.PopupOff = {0, 0, 0, 0, 0, 0, 0};
        game.CurrentPlayer.PopupOff[static_cast<std::size_t>(c.area)] = c.off;
        const auto before = game.CurrentPlayer.PopupOff;
        const auto& r = game.HoverRect[static_cast<std::size_t>(c.area)];
        ASSERT_GT(r[3] - r[2], 8) << "an area the pointer can be inside";
        Move((r[0] + r[1]) / 2.0, r[2] + 2.0, Qt::NoButton);
        EXPECT_EQ(panels->pnlPeekN(c.area).Visible(), c.opens);
        EXPECT_EQ(game.HoverPopupShown, c.opens);
        Move(100, 300, Qt::NoButton);
        EXPECT_FALSE(panels->pnlPeekN(c.area).Visible());
        EXPECT_FALSE(game.HoverPopupShown);
        EXPECT_EQ(game.CurrentPlayer.PopupOff, before);
    }
}

TEST_F(MouseTableTest, ABetIsNeverLiftedDuringARound) {
    CarryChips(2, 1, BoxPoint(Spot));
    game.RoundInProgress = true;
    const QPoint b = game.BetPlace[Spot];
    Press(b.x() + 1.5 * game.ChipWidth, b.y() + 0.5 * game.ChipHeight);
    EXPECT_EQ(game.DragSource, -1);
    EXPECT_EQ(game.MoneyTable[Spot][MainBet], Currency(5));
}

TEST_F(MouseTableTest, APressOnTheLowestChipTakesTheStackAndOnTheTopChipOne) {
    const int chips = game.RackChips[2];
    ASSERT_GE(chips, 2);
    QPointF p = RackPoint(2, chips);
    Press(p.x(), p.y());
    EXPECT_EQ(game.DragChipCount, chips);
    Release(p.x(), p.y());
    EXPECT_EQ(game.RackChips[2], chips);
    p = RackPoint(2, 1);
    Press(p.x(), p.y());
    EXPECT_EQ(game.DragChipCount, 1);
    Release(p.x(), p.y());
    EXPECT_EQ(game.RackChips[2], chips);
    EXPECT_EQ(game.Bankroll, Currency(1000));
}

TEST_F(MouseTableTest, TheChipCountOverEachRackStackIsWhatAPressThereTakes) {
    Set(OptShowChipCount);
    // Chips in every stack; the largest chips (stack 6, at the right end of the lower row) stand so high that
    // their top reaches into the upper row, beside stack 1.
    game.Bankroll = Currency::FromDouble(12672.5);
    UpdateChipRack(-1, 0);
    const int tall = game.RackChips[6];
    ASSERT_LT(RackPoint(6, 1).y(), game.RackStackPos[0].y() + game.ChipHeight + 2);
    Panel3D& count = *W().pnlnum;
    // (Stack 0, at the far end of the upper row, lies outside the zone where the count shows.)
    for (int s = 1; s <= 6; ++s) {
        const int chips = game.RackChips[s];
        for (int take : {chips, 1}) {  // the lowest chip: the whole stack; the top chip: one
            if (take == 0) continue;
            SCOPED_TRACE(testing::Message() << "stack " << s << " taking " << take);
            const QPointF p = RackPoint(s, take);
            Move(p.x(), p.y(), Qt::NoButton);
            ASSERT_TRUE(count.Visible());
            EXPECT_EQ(count.Caption(), QString::number(take));
            EXPECT_EQ(game.ChipCountStack, s);
            // The count stands above its own stack.
            EXPECT_NEAR(count.Left(), game.RackStackPos[s].x() + game.ChipWidth / 6.0, 1.5);
            Press(p.x(), p.y());
            EXPECT_EQ(game.DragSource, s);
            EXPECT_EQ(game.DragChipCount, take);
            Release(p.x(), p.y());
            EXPECT_EQ(game.RackChips[s], chips);
        }
    }
    EXPECT_EQ(game.RackChips[6], tall);
}

// Many clicks on the felt with nothing in the hand, then chips picked up from the rack: the pointer is hidden over
// the carried chips and shown again when they are let go.
TEST_F(MouseTableTest, ThePointerHidesOverCarriedChipsAfterManyEmptyClicks) {
    const auto blank = [] {
        const QCursor* c = QApplication::overrideCursor();
        return c && c->shape() == Qt::BlankCursor;
    };
    const QPointF felt = Felt();
    for (int i = 0; i < 1200; ++i) {
        Press(felt.x(), felt.y());
        Release(felt.x(), felt.y());
    }
    EXPECT_FALSE(blank());
    const QPointF from = RackPoint(2, 1);
    Press(from.x(), from.y());
    ASSERT_NE(game.DragSource, -1);
    EXPECT_TRUE(blank()) << "the pointer shows over the carried chips";
    Release(from.x(), from.y());
    EXPECT_FALSE(blank());
}

}  // namespace
}  // namespace dmbj::test
