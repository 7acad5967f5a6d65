// A split hand that doubled and pushed leaves its chips on the table after the round. When the player then
// drops a side bet, the spot takes every chip of its split hands: none stays drawn beside the spot on a hand
// that is no longer the player's, and the next round's bet is what the table showed on the spot.
#include <QImage>

#include "MouseTableFixture.h"
#include "platform/Form.h"
#include "presentation/PlayTools.h"

namespace dmbj::test {
namespace pushed_split_double {
namespace {

constexpr int Ten = 10;

class PushedSplitDouble : public MouseTableTest {
protected:
    void SetUp() override {
        MouseTableTest::SetUp();
        Set(OptPlayButtons);
        for (Command3D* b : {W().cmdhit, W().cmdstand, W().cmdSplit, W().cmddouble}) b->SetVisible(true);
        Set(OptDoubleAfterSplit);
        Set(OptDoubleOn10And11);
        Set(OptSevensSideBet);
    }
    static const QImage& ScreenImage() { return W().frmtableX->Screen().Image(); }
    static void Click(Command3D* button) {
        ShowPlayTools(W());
        ClickOn(*button);
    }
    // Pixels of the split hand's chip places (main bet and double stake) that differ from the clean table,
    // leaving out the side-bet chip lying over part of them.
    static int ChangedAtSplitHand(const QImage& now, const QImage& clean) {
        const QPoint b = game.BetPlace[Spot + 1];
        const int cw = game.ChipWidth, ch = game.ChipHeight;
        const QRect stacks(b.x() + cw, b.y() - ch + game.ChipStep, cw, 2 * ch - game.ChipStep);
        const QRect sideChip(game.SideBetAX[1] - cw / 2 - 2, game.SideBetY[1] - ch / 2 - 2, cw + 4, ch + 4);
        int changed = 0;
        for (int y = stacks.top(); y <= stacks.bottom(); ++y)
            for (int x = stacks.left(); x <= stacks.right(); ++x)
                if (!sideChip.contains(x, y)) changed += now.pixel(x, y) != clean.pixel(x, y);
        return changed;
    }
    // A $10 bet on the user's 8, 8 against the dealer's 7 and ten (17). The first hand draws a ten and stands on
    // 18; the split hand draws a three, doubles with a six and pushes on 17. The next round: ten, four against 2,
    // ten.
    static void PlayPushedSplitDouble() {
        CarryChips(2, 2, BoxPoint(Spot));
        ASSERT_EQ(game.MoneyTable[Spot][MainBet], Currency(10));
        ScriptShoe({Code(8), Code(7), Code(8, 1), Code(Ten), Code(Ten, 1), Code(3), Code(6), Code(Ten, 2), Code(2),
                    Code(4), Code(Ten, 3), Code(2, 1)});
        Deal();
        ASSERT_TRUE(Waiting());
        Click(W().cmdSplit);
        ASSERT_EQ(game.HandOwner[Spot + 1], SpotState::HumanSplit);
        Click(W().cmdstand);
        ASSERT_EQ(game.CurrentHand, Spot + 1);
        Click(W().cmddouble);
        ASSERT_FALSE(game.RoundInProgress);
    }
    static void ExpectNoMoneyOnTheSplitHands() {
        for (int h = Spot + 1; h <= Spot + 5; ++h)
            for (int k = DoubleDown; k <= BlackjackBonus; ++k)
                EXPECT_EQ(game.MoneyTable[h][k], Currency{}) << h << "/" << k;
    }
};

TEST_F(PushedSplitDouble, ASideBetDropBringsThePushedDoubleOntoTheSpot) {
    const QImage clean = ScreenImage().copy();
    ASSERT_NO_FATAL_FAILURE(PlayPushedSplitDouble());
    // Won: the spot holds 10 and its winnings 10. Pushed: the split hand holds its 10 and the double's 10.
    ASSERT_EQ(game.MoneyTable[Spot + 1][MainBet], Currency(10));
    ASSERT_EQ(game.MoneyTable[Spot + 1][DoubleDown], Currency(10));
    const Currency money = UserMoney();
    EXPECT_EQ(money, Currency(1010));

    // A $1 chip on the sevens circle: the spot gathers all 40 and the split hand's place is bare felt again.
    CarryChips(1, 1, QPointF(game.SideBetAX[1], game.SideBetY[1]));
    ASSERT_EQ(game.MoneyTable[Spot][SideBetA], Currency(1));
    EXPECT_EQ(game.MoneyTable[Spot][MainBet], Currency(40));
    ExpectNoMoneyOnTheSplitHands();
    EXPECT_EQ(UserMoney(), money);
    EXPECT_EQ(ChangedAtSplitHand(ScreenImage(), clean), 0) << "chips left beside the spot";

    // The next round bets the 40 on the spot, and nothing is drawn where the split hand was.
    Deal();
    ASSERT_TRUE(Waiting());
    EXPECT_EQ(game.MoneyTable[Spot][MainBet], Currency(40));
    EXPECT_EQ(ChangedAtSplitHand(ScreenImage(), clean), 0) << "chips left beside the spot";
    Click(W().cmdstand);
    EXPECT_FALSE(game.RoundInProgress);
}


// Without anything dropped between the rounds the pushed chips stay where the split hand lay until the deal, which
// gathers them onto the spot: the next round's bet is on the spot alone.
TEST_F(PushedSplitDouble, TheNextDealGathersThePushedDoubleOntoTheSpot) {
    const QImage clean = ScreenImage().copy();
    ASSERT_NO_FATAL_FAILURE(PlayPushedSplitDouble());
    ASSERT_EQ(game.MoneyTable[Spot + 1][DoubleDown], Currency(10));
    EXPECT_GT(ChangedAtSplitHand(ScreenImage(), clean), 0) << "the pushed chips are not shown where they lie";

    Deal();
    ASSERT_TRUE(Waiting());
    EXPECT_EQ(game.MoneyTable[Spot][MainBet], Currency(40));
    ExpectNoMoneyOnTheSplitHands();
    EXPECT_EQ(ChangedAtSplitHand(ScreenImage(), clean), 0) << "chips left where the split hand lay";
    Click(W().cmdstand);
    EXPECT_FALSE(game.RoundInProgress);
}

}  // namespace
}  // namespace pushed_split_double
}  // namespace dmbj::test
