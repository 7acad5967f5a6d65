// The chips, signs and status box on the table window built from the shipped pictures.
#include <QFontMetrics>

#include "platform/Controls3D.h"
#include "platform/TableScreen.h"
#include "presentation/Chips.h"
#include "presentation/LimitSign.h"
#include "presentation/StatusLine.h"
#include "tablewindow/TableWindowFixture.h"

namespace dmbj::test {
namespace {

class TableWindowChips : public TableWindowTest {};

TEST_F(TableWindowChips, TheWindowShowsTheRackTheStatusBoxAndTheLimitSign) {
    ASSERT_TRUE(Build(3, 1));  // 800 x 600
    TableScreen& screen = *W().frmtableX;
    const QImage before = screen.Screen().Image().copy();

    game.TableMinBet = Currency(5);
    game.Bankroll = Currency(1000);
    UpdateChipRack(-1, 0);
    // The top chip of the $5 stack (four chips) shows on the screen where the table showed before.
    const QPoint five = game.RackStackPos[2];
    const int topY = five.y() - 3 * game.ChipStep;
    int changed = 0;
    for (int y = topY; y < topY + game.ChipHeight; ++y)
        for (int x = five.x(); x < five.x() + game.ChipWidth; ++x)
            changed += screen.Screen().Image().pixel(x, y) != before.pixel(x, y);
    EXPECT_GT(changed, game.ChipWidth * game.ChipHeight / 3);
    // Above the stack's top chip the table is untouched.
    for (int x = five.x() + 4; x < five.x() + game.ChipWidth - 4; ++x)
        EXPECT_EQ(screen.Screen().Image().pixel(x, topY - 2), before.pixel(x, topY - 2)) << x;

    ShowStatusMessage(QStringLiteral(" Shuffling "), 16777215.0f);
    EXPECT_TRUE(W().statbox->Visible());
    EXPECT_EQ(W().statbox->Caption(), QStringLiteral(" Shuffling "));
    EXPECT_EQ(static_cast<int>(W().statbox->Left()), game.StatusLeft);
    EXPECT_EQ(W().statbox->Top(), game.StatusTop);
    ShowStatusMessage(QString(), 0);
    EXPECT_FALSE(W().statbox->Visible());

    game.CurrentPlayer.TableLimits[0] = 25;
    game.CurrentPlayer.TableLimits[1] = 2000;
    ApplyTableLimits(0);
    EXPECT_EQ(W().cmdlimit->Caption(), QStringLiteral("Limit $25-$2000"));
    EXPECT_EQ(W().cmdlimit->BackColor(), 65280);
    EXPECT_EQ(W().cmdlimitback->BackColor(), 65280);
}

TEST_F(TableWindowChips, TheStatusBoxHoldsItsTextOnOneLine) {
    // The box writes in its own bold font inside its bevels; the text must fit there on one line at every size.
    for (int size : {1, 5}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(Build(3, size));
        Panel3D& box = *W().statbox;
        const QFontMetrics metrics(box.font());
        for (const char* text : {" Place your bets ", " Insurance? ", " Dealer has Blackjack "}) {
            SCOPED_TRACE(text);
            ShowStatusMessage(QString::fromLatin1(text), 16777215.0f);
            EXPECT_LE(metrics.horizontalAdvance(QString::fromLatin1(text)), box.Width() - 2 * box.Inset());
            EXPECT_GE(box.Height() - 2 * box.Inset(), metrics.height()) << "one line fits in the height";
            // Still centred on the window.
            const double outer = game.TableWindowWidth / game.TwipsPerPixel;
            EXPECT_NEAR(box.Left() + box.Width() / 2.0, outer / 2.0, 1.0);
            ShowStatusMessage(QString(), 0);
        }
    }
}

}  // namespace
}  // namespace dmbj::test
