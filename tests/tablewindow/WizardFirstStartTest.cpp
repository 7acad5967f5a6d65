// A new player's first start through the real start and table window: the quick start wizard that the table's
// first activation shows keeps the dealer from dealing by himself while it is up, whatever the table took before
// the wizard took the input; once it closes, the dealer's own deal is armed for the first bets.
#include <QApplication>
#include <QMouseEvent>
#include <functional>

#include "geometry/TableWindow.h"
#include "platform/Random.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"
#include "support/ProgramRun.h"
#include "windows/QuickStartWizard.h"

namespace dmbj::test {
namespace {

class WizardFirstStart : public NewPlayerTest {
protected:
    static TableForm& W() { return *TableWindow().Peek(); }
    static void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF at) {
        QWidget* target = W().frmtableX;
        QMouseEvent e(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
};

// The player clicks the felt as the table comes up, while the wizard is still getting ready to show, then reads
// the wizard for twenty seconds (more than twice the bet/insure time after which the dealer deals by himself) and
// leaves it by Exit. No deal came meanwhile: the status box does not ask for a bet and the error tables count no bet
// judged; after the wizard the dealer's own deal waits for the first bets.
TEST_F(WizardFirstStart, NoDealComesWhileTheWizardIsUp) {
    SeedRandom(20261214);
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, 0, 1, false));
    ASSERT_TRUE(GetOption(OptDealerDoesntWait));
    ASSERT_NE(game.CurrentPlayer.QuickStartShown, 'Y');
    clock_->SetTimersFireInWaits(true);

    const QPointF felt(game.TableWidth * 0.5, game.TableHeight * 0.55);
    bool clicked = false;
    clock_->After(0.5, [&] {
        clicked = !QuickStartWizard().IsLoaded() || !QuickStartWizard()->isVisible();
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, felt);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, felt);
    });
    bool shown = false;
    QString status;
    int judged = -1;
    SetModalScript(QStringLiteral("frmquick"), [&](Form& f) {
        shown = true;
        clock_->Advance(20.0);
        status = W().statbox->isVisible() ? W().statbox->Caption() : QString();
        judged = game.DecisionCounts[static_cast<std::size_t>(DecisionKind::BetTooLow)][0] +
                 game.DecisionCounts[static_cast<std::size_t>(DecisionKind::BetTooHigh)][0];
        static_cast<QuickStartForm&>(f).cmdcmd_Click(2);
    });
    QCoreApplication::sendPostedEvents();  // the first activation: the wizard, then the first shoe and bets

    ASSERT_TRUE(shown) << "no wizard at the first start";
    ASSERT_TRUE(clicked) << "the click came after the wizard showed";
    EXPECT_NE(status.toStdString(), " Please place a bet ") << "a deal was made under the wizard";
    EXPECT_EQ(judged, 0) << "a bet was judged under the wizard";
    EXPECT_FALSE(game.RoundInProgress);
    // The wizard has gone: the first bets are called for and the dealer deals by himself after them.
    EXPECT_EQ(game.CurrentPlayer.QuickStartShown, 'Y');
    EXPECT_TRUE(clock_->IsArmed(&AutoDealTimer()));
}

}  // namespace
}  // namespace dmbj::test
