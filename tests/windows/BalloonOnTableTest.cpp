// The help balloon over the table window: resting on a control shows its text after the delay, in the
// placement of that control; a control without a row shows none.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "platform/HelpBalloon.h"
#include "tablewindow/TableWindowFixture.h"
#include "windows/HelpBalloons.h"

namespace dmbj {
namespace {

class BalloonOnTable : public test::TableWindowTest {
protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        ASSERT_TRUE(Build(0, 2));
        W().Show();
        game.TableHwnd = W().hWnd();
        SwitchHelpBalloons(true);
        AttachHelpBalloonToTable();
    }
    void TearDown() override {
        BlnSetParent(nullptr);
        TableWindowTest::TearDown();
    }
    // Rests the pointer on a control long enough for its balloon.
    void RestOn(Control& c) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(c.Widget(), &enter);
        clock->Advance(2.0);
    }
};

TEST_F(BalloonOnTable, TheShoeShowsItsTextAboveAndThePlayButtonsNone) {
    HelpBalloon& bln = HelpBalloonControl();
    RestOn(*W().cmdcont);
    ASSERT_TRUE(bln.Showing());
    EXPECT_TRUE(bln.ShownText().startsWith(QLatin1String("This is the shoe containing undealt cards.")));
    EXPECT_EQ(bln.BalloonPlacement(), BalloonAbove);
    W().cmdhit->SetVisible(true);
    RestOn(*W().cmdhit);
    EXPECT_FALSE(bln.Showing());
    game.RoundInProgress = true;
    RestOn(*W().cmdlimit);
    EXPECT_FALSE(bln.Showing());
    game.RoundInProgress = false;
    SwitchHelpBalloons(false);
    RestOn(*W().cmdq);
    EXPECT_FALSE(bln.Showing());
}

// A balloon meant to stand above its control goes below it when there is no room above on the screen, and it
// never reaches past the screen's edges: the limit sign lies at the table's top, with the window at the top.
TEST_F(BalloonOnTable, ABalloonStaysOnTheScreen) {
    HelpBalloon& bln = HelpBalloonControl();
    W().move(0, 0);
    RestOn(*W().cmdlimit);
    ASSERT_TRUE(bln.Showing());
    const QRect screen = W().screen()->geometry();
    const QRect shown = bln.BalloonWidget()->geometry();
    EXPECT_TRUE(screen.contains(shown)) << "balloon at " << shown.x() << "," << shown.y() << " " << shown.width()
                                        << "x" << shown.height();
    const QRect sign(W().cmdlimit->Widget()->mapToGlobal(QPoint(0, 0)), W().cmdlimit->Widget()->size());
    EXPECT_FALSE(shown.intersects(sign)) << "the balloon covers the sign it explains";
}

}  // namespace
}  // namespace dmbj
