// The drop-down menu band on the real table window: it follows the pointer at the top edge between rounds (over
// the table and over the deal strip), keeps the table in its place while it is down, and carries every entry of
// the main menu bar.
#include <QMenu>

#include "input/MouseTableFixture.h"
#include "platform/Toolbar.h"

namespace dmbj::test {
namespace {

class MenuBand : public MouseTableTest {
protected:
    static Band& Dropped() { return W().BBar->Bands(QStringLiteral("Menu2")); }
    static bool Down() { return Dropped().Widget()->isVisibleTo(&W()); }
    static int TableTopOnScreen() { return W().frmtableX->mapTo(&W(), QPoint(0, 0)).y(); }
    static void MoveOverStrip(double y) {
        QWidget* strip = W().cmdcont;
        const QPointF local(5, y);
        QMouseEvent e(QEvent::MouseMove, local, strip->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(strip, &e);
    }
};

TEST_F(MenuBand, ThePointerAtTheTopEdgeBetweenRoundsDropsTheBandAndMovingAwayPutsItBack) {
    ASSERT_FALSE(Down());
    const int tableTop = TableTopOnScreen();
    struct Case {
        double y;
        bool down;
    };
    for (const Case c : {Case{27, true}, Case{5, true}, Case{28, false}, Case{0, true}, Case{200, false}}) {
        Move(300, c.y, Qt::NoButton);
        EXPECT_EQ(Down(), c.down) << c.y;
        EXPECT_EQ(game.MenuBandShown, c.down) << c.y;
        // The table stays where it was on the screen: the picture moves up under the band as far as the band
        // pushes it down.
        EXPECT_EQ(TableTopOnScreen(), tableTop) << c.y;
    }
}

TEST_F(MenuBand, DuringARoundTheBandKeepsItsState) {
    game.RoundInProgress = true;
    Move(300, 5, Qt::NoButton);
    EXPECT_FALSE(Down());
    game.RoundInProgress = false;
    Move(300, 5, Qt::NoButton);
    game.RoundInProgress = true;
    Move(300, 300, Qt::NoButton);
    EXPECT_TRUE(Down());
}

TEST_F(MenuBand, TheDealStripDropsTheBandExceptOnLifelikeTables) {
    MoveOverStrip(10);
    EXPECT_TRUE(Down());
    MoveOverStrip(28);
    EXPECT_FALSE(Down());
    Set(OptLifelike);
    MoveOverStrip(10);
    EXPECT_FALSE(Down());
}

TEST_F(MenuBand, TheDroppedBandOpensTheSameMenusAsTheMenuBar) {
    Move(300, 5, Qt::NoButton);
    ASSERT_TRUE(Down());
    const Band& main = W().BBar->Bands(QStringLiteral("Menu"));
    const QList<QAction*> entries = main.Widget()->actions();
    const QList<QAction*> dropped = Dropped().Widget()->actions();
    ASSERT_EQ(dropped.size(), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(dropped[i]->text(), entries[i]->text());
        EXPECT_EQ(dropped[i]->isVisible(), entries[i]->isVisible()) << entries[i]->text().toStdString();
        ASSERT_NE(dropped[i]->menu(), nullptr);
        EXPECT_EQ(dropped[i]->menu(), entries[i]->menu());
    }
    EXPECT_EQ(dropped[0]->menu(), W().BBar->Bands(QStringLiteral("File")).Menu());
}

}  // namespace
}  // namespace dmbj::test
