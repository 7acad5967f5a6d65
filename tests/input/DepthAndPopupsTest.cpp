// What the real table window shows and hides around the deal: the shuffle-tracking depth pictures at the table's
// edges (always visible or on hover), the popup statistics that the deal takes away, a minimised window that
// deals nothing, and the markers sign once the money is gone.
#include "MouseTableFixture.h"
#include "builder/PopupPanelControls.h"
#include "input/ToolDispatch.h"
#include "statistics/PopupStats.h"
#include "platform/Toolbar.h"

namespace dmbj::test {
namespace {

constexpr int TenRank = 10;

class DepthAndPopups : public MouseTableTest {
protected:
    static PictureBox& Depth(int i) { return W().PicST(i); }
    static bool Shows(QWidget* w) { return w->isVisibleTo(&W()); }
    static void SetTracking(bool alwaysVisible, bool magnifier, bool trackingOn) {
        auto& p = game.CurrentPlayer;
        p.ShuffleTrackOptions[4] = alwaysVisible ? -1 : 0;
        p.ShuffleTrackOptions[5] = magnifier ? -1 : 0;
        p.ShuffleTrackingOn = trackingOn ? -1 : 0;
    }
    static QPointF Inside(int area) {
        const auto& r = game.HoverRect[area];
        return {(r[0] + r[1]) / 2.0, (r[2] + r[3]) / 2.0};
    }
    // A real click on the deal strip.
    static void ClickStrip() {
        QWidget* strip = W().cmdcont;
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const QPointF at(10, 10);
            QMouseEvent e(t, at, strip->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(strip, &e);
        }
    }
    void BetFive() {
        CarryChips(2, 1, BoxPoint(Spot));
        ASSERT_EQ(game.MoneyTable[Spot][MainBet], Currency(5));
    }
};

TEST_F(DepthAndPopups, TheDepthPicturesStandAtTheTableEdgesWhenTheyAreAlwaysVisible) {
    for (const bool always : {true, false}) {
        SetTracking(always, false, true);
        game.DecksInPlay = 6;
        ASSERT_TRUE(Build(0, 1));
        const int height = 6 * 52 + 16;
        const int top = (game.TableClientHeight - height) / 2;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(Shows(&Depth(i)), always) << i;
            EXPECT_EQ(Depth(i).geometry(), QRect(i == 0 ? 0 : game.TableClientWidth - 17, top, 17, height)) << i;
            EXPECT_EQ(game.HoverRect[6 + i][0], Depth(i).x());
        }
    }
}

TEST_F(DepthAndPopups, HoveringTheEdgesShowsADepthPictureOnlyWithTheMagnifierAndTrackingOn) {
    struct Case {
        bool magnifier, tracking;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        SetTracking(false, c.magnifier, c.tracking);
        const bool expected = c.magnifier && c.tracking;
        for (int area = 6; area <= 7; ++area) {
            const QPointF p = Inside(area);
            Move(p.x(), p.y(), Qt::NoButton);
            EXPECT_EQ(Shows(&Depth(area - 6)), expected) << area << c.magnifier << c.tracking;
            EXPECT_FALSE(Shows(&Depth(7 - area))) << "only the picture under the pointer";
            Move(300, 300, Qt::NoButton);  // away: hidden again
            EXPECT_FALSE(Shows(&Depth(area - 6)));
        }
    }
}

TEST_F(DepthAndPopups, TheDealTakesAwayThePopupsAndThePassingDepthPicturesAndTicksTheTrayPicture) {
    SetTracking(false, true, true);
    BetFive();
    // The shoe popup opened from the control strip's tool, and the tray's depth picture under the pointer.
    W().BBar->Bands(QStringLiteral("Controls")).Tools(QStringLiteral("Shoe")).Action()->hover();
    QCoreApplication::processEvents();
    PopupPanelControls* popups = PopupPanelsOf(&W());
    ASSERT_NE(popups, nullptr);
    ASSERT_TRUE(Shows(&popups->pnlPeekN(0)));
    const QPointF tray = Inside(7);
    Move(tray.x(), tray.y(), Qt::NoButton);
    ASSERT_TRUE(Shows(&Depth(1)));
    game.DecksInPlay = 6;
    ScriptShoe({Code(TenRank), Code(9), Code(3), Code(8), Code(5), Code(TenRank, 1), Code(2)});
    ClickStrip();
    ASSERT_TRUE(game.RoundInProgress);
    for (int t = 0; t <= 4; ++t) EXPECT_FALSE(Shows(&popups->pnlPeekN(t))) << t;
    EXPECT_FALSE(Shows(&Depth(1)));
    EXPECT_FALSE(game.HoverPopupShown);
    // Each dealt card left a tick on the tray picture at its depth in the shoe, one row per card from the top of
    // the shoe's depth.
    const QImage& picture = *DcImage(Depth(1).hDC());
    const int first = picture.height() - 52 * game.DecksInPlay - 1;
    EXPECT_EQ(picture.pixel(5, first - 1) & 0xFFFFFF, 0xFFFFFFu);
    for (int card = 0; card < 4; ++card) EXPECT_EQ(picture.pixel(5, first + card) & 0xFFFFFF, 0u) << card;
    EXPECT_EQ(picture.pixel(5, first + 20) & 0xFFFFFF, 0xFFFFFFu);
}

// One popup at a time: the round end's own popup and a toolbar popup never stand together; and a command from a
// menu or tool takes the popup away before its window comes up.
TEST_F(DepthAndPopups, OnePopupAtATimeAndAMenuCommandTakesItAway) {
    PopupPanelControls* popups = PopupPanelsOf(&W());
    ASSERT_NE(popups, nullptr);
    // The errors popup as the round end opens it (not by hovering a tool), then the shoe tool hovered.
    ShowStatsPopup(12);
    game.StatPopupShown = true;
    game.HoverPopupShown = false;
    ASSERT_TRUE(Shows(&popups->pnlPeekN(2)));
    W().BBar->Bands(QStringLiteral("Controls")).Tools(QStringLiteral("Shoe")).Action()->hover();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Shows(&popups->pnlPeekN(0)));
    EXPECT_FALSE(Shows(&popups->pnlPeekN(2))) << "two popups at once";
    // A menu command.
    ToolClick(QStringLiteral("mark"));
    for (int t = 0; t <= 4; ++t) EXPECT_FALSE(Shows(&popups->pnlPeekN(t))) << t;
    EXPECT_FALSE(game.HoverPopupShown);
    EXPECT_FALSE(game.StatPopupShown);
}

TEST_F(DepthAndPopups, ThePicturesThatAlwaysShowStayThroughTheDeal) {
    SetTracking(false, true, true);
    const QPointF shoe = Inside(6);
    Move(shoe.x(), shoe.y(), Qt::NoButton);
    ASSERT_TRUE(Shows(&Depth(0)));
    game.CurrentPlayer.ShuffleTrackOptions[4] = -1;  // now always visible
    BetFive();
    ScriptShoe({Code(TenRank), Code(9), Code(3), Code(8), Code(5), Code(TenRank, 1), Code(2)});
    ClickStrip();
    ASSERT_TRUE(game.RoundInProgress);
    EXPECT_TRUE(Shows(&Depth(0)));
}

TEST_F(DepthAndPopups, AMinimisedTableDealsNothing) {
    BetFive();
    ScriptShoe({Code(TenRank), Code(9), Code(3), Code(8), Code(5), Code(TenRank, 1), Code(2)});
    // The desktop minimises the window: it leaves the screen.
    W().show();
    W().SetWindowState(1);
    W().hide();
    ClickStrip();
    EXPECT_FALSE(game.RoundInProgress);
    EXPECT_EQ(CardsOf(Spot), 0);
    EXPECT_EQ(game.MoneyTable[Spot][MainBet], Currency(5));
    // The desktop restores it.
    W().showNormal();
    ClickStrip();
    EXPECT_TRUE(game.RoundInProgress);
    EXPECT_EQ(CardsOf(Spot), 2);
}

TEST_F(DepthAndPopups, TheMarkersSignShowsWhenTheLastChipIsLost) {
    game.Bankroll = Currency(5);
    UpdateChipRack(-1, 0);
    ASSERT_FALSE(Shows(W().cmdmarker));
    const int s = StackWithChips(0);
    ASSERT_LT(s, 6);
    CarryChips(s, game.RackChips[s], BoxPoint(Spot));
    ASSERT_EQ(game.MoneyTable[Spot][MainBet], Currency(5));
    // User 10, 6 stands against the dealer's 10, 10.
    ScriptShoe({Code(TenRank), Code(TenRank, 1), Code(6), Code(TenRank, 2), Code(2), Code(2)});
    ClickStrip();
    ASSERT_TRUE(Waiting());
    Wave();
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(UserMoney(), Currency{});
    EXPECT_TRUE(Shows(W().cmdmarker));
}

TEST_F(DepthAndPopups, ThePopupPanelsTakeTheTablesFontAtTheFirstBuild) {
    PopupPanelControls* popups = PopupPanelsOf(&W());
    ASSERT_NE(popups, nullptr);
    ASSERT_NE(game.SmallFontSize, 0);
    for (int p = 0; p <= 4; ++p) EXPECT_EQ(popups->pnlPeekN(p).FontSize(), game.SmallFontSize) << p;
}

TEST_F(DepthAndPopups, OnASmallTableEveryToolPopupShowsAllItsRowsAboveItsButtonAndInsideTheWindow) {
    PopupPanelControls* popups = PopupPanelsOf(&W());
    ASSERT_NE(popups, nullptr);
    const char* tools[] = {"Shoe", "Bankroll", "Errors", "Tray"};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(tools[p]);
        W().BBar->Bands(QStringLiteral("Controls")).Tools(QString::fromLatin1(tools[p])).Action()->hover();
        QCoreApplication::processEvents();
        Panel3D& panel = popups->pnlPeekN(p);
        ASSERT_TRUE(panel.isVisibleTo(&W()));
        // Only the panel under the pointer's tool shows.
        for (int other = 0; other < 4; ++other)
            if (other != p) {
                EXPECT_FALSE(popups->pnlPeekN(other).isVisibleTo(&W())) << other;
            }
        EXPECT_GE(panel.y(), 0);
        EXPECT_LE(panel.geometry().bottom(), W().ClientWidget()->height() - 1);
        const Grid& grid = popups->GN(p);
        double rows = 0;
        for (int r = 0; r < grid.Rows(); ++r) rows += grid.RowHeight(r);
        EXPECT_GE(grid.Height(), rows) << "the last rows are cut";
        EXPECT_GE(popups->cmdAlter(p).Top(), grid.Top() + rows) << "the button lies across the rows";
    }
}

}  // namespace
}  // namespace dmbj::test
