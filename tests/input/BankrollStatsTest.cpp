// The Bankroll Stats popup as the player opens it from the control strip during a round: its averages divide by the
// rounds whose bankroll has been added, so the round being played does not pull them down.
#include "MouseTableFixture.h"
#include "builder/PopupPanelControls.h"
#include "platform/Grid.h"
#include "platform/Toolbar.h"

namespace dmbj::test {
namespace {

constexpr int StatsTenRank = 10;

class BankrollStats : public MouseTableTest {
protected:
    // The popup opened by resting the pointer on the strip's Bankroll tool; the value of a row.
    static QString Shown(int row) {
        // From another tool, so that the pointer enters the Bankroll tool afresh.
        Band& strip = W().BBar->Bands(QStringLiteral("Controls"));
        strip.Tools(QStringLiteral("Shoe")).Action()->hover();
        strip.Tools(QStringLiteral("Bankroll")).Action()->hover();
        QCoreApplication::processEvents();
        PopupPanelControls* popups = PopupPanelsOf(&W());
        EXPECT_TRUE(popups && popups->pnlPeekN(1).isVisibleTo(&W()));
        return popups ? popups->GN(1).TextMatrix(row, 1) : QString();
    }
    // $5 on the spot, dealt; the user's 10 and 6 against the dealer's 10 and 10.
    void DealALosingHand() {
        CarryChips(2, 1, BoxPoint(Spot));
        ASSERT_EQ(game.MoneyTable[Spot][MainBet], Currency(5));
        ScriptShoe({Code(StatsTenRank), Code(StatsTenRank, 1), Code(6), Code(StatsTenRank, 2), Code(2), Code(2)});
        Deal();
        ASSERT_TRUE(Waiting());
    }
};

enum BankrollRow { RoundsPlayed = 1, AverageBet = 6, BankrollLow = 7, BankrollHigh = 8, BankrollAverage = 9 };

TEST_F(BankrollStats, TheRoundInPlayDoesNotPullTheBankrollAverageDown) {
    DealALosingHand();
    Wave();  // stands and loses: $995 after the first round
    ASSERT_FALSE(game.RoundInProgress);
    DealALosingHand();
    // The second round is dealt and counted; only the first has a bankroll after it.
    EXPECT_EQ(Shown(RoundsPlayed).toStdString(), "2");
    EXPECT_EQ(Shown(AverageBet).toStdString(), "5");
    EXPECT_EQ(Shown(BankrollLow).toStdString(), "995");
    EXPECT_EQ(Shown(BankrollHigh).toStdString(), "995");
    EXPECT_EQ(Shown(BankrollAverage).toStdString(), "995");
    Wave();
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(Shown(BankrollLow).toStdString(), "990");
    EXPECT_EQ(Shown(BankrollAverage).toStdString(), "992");  // (995 + 990) / 2, the half to the even neighbour
}

}  // namespace
}  // namespace dmbj::test
