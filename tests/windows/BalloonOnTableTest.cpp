// The help balloon over the table window: resting on a control shows its text after the delay, in the
// placement of that control; a control without a row shows none.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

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

}  // namespace
}  // namespace dmbj
