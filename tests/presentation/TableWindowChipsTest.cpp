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

// A pixel of a chip's edge spots: white or nearly so.
bool Light(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; }

TEST_F(TableWindowChips, EachChipOfAStackOfEqualChipsShowsItsOwnEdge) {
    // Two chips of one value are one chip higher than one chip: the lower chip's edge shows below the top chip's,
    // and its edge spots stand elsewhere, so that the player reads two chips and not one thick one.
    struct Case {
        const char* name;
        int size;
        long long dollars;
        int chips;  // all of one value
    };
    const Case cases[] = {
        {"$10 at 800", 1, 10, 2},  {"$200 at 800", 1, 200, 2},  {"$300 at 800", 1, 300, 3},
        {"$10 at 1024", 2, 10, 2}, {"$200 at 1024", 2, 200, 2}, {"$50 at 1024", 2, 50, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Build(3, c.size));
        constexpr int Hand = 24;  // seat 4
        game.HandOwner[Hand] = SpotState::Computer;
        game.MoneyTable[Hand][BetKind::MainBet] = Currency(c.dollars);
        DrawSpotBets(Hand, 0);
        const QImage shown = W().frmtableX->Screen().Image();
        const int cw = game.ChipWidth, ch = game.ChipHeight, step = game.ChipStep;
        const int x = game.BetPlace[Hand].x() + cw, y = game.BetPlace[Hand].y();
        // Every chip's band lies `step` rows above the one below it; the bottom chip's band ends at y + ch.
        int lightColumnsDiffer = 0, columns = 0;
        for (int lower = 0; lower + 1 < c.chips; ++lower) {
            const int lowerRow = y + ch - lower * step - (step + 1) / 2;
            const int upperRow = lowerRow - step;
            for (int dx = cw / 5; dx < cw - cw / 5; ++dx, ++columns)
                lightColumnsDiffer += Light(shown.pixel(x + dx, lowerRow)) != Light(shown.pixel(x + dx, upperRow));
        }
        // In a sixth of the columns at least, one chip shows a spot where its neighbour shows none.
        EXPECT_GE(6 * lightColumnsDiffer, columns) << "the edge spots of neighbouring chips stand in the same places";
    }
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
