// The help balloons of the tournament's table say what a click does: at a start into a round left unfinished the Go
// button's "Restart" goes on with that round, and the limit sign, whose click the tournament refuses, offers no change.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include "geometry/TableWindow.h"
#include "platform/Controls3D.h"
#include "platform/HelpBalloon.h"
#include "platform/Random.h"
#include "play/MoneyTable.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "round/DealTriggers.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"
#include "windows/HelpBalloons.h"

namespace dmbj {
namespace {

constexpr int TournamentTableMode = 7;  // the setup window's table mode

class TournamentBalloons : public test::NewPlayerTest {
protected:
    void TearDown() override {
        HideHelpBalloon();
        SwitchHelpBalloons(false);
        BlnSetParent(nullptr);
        NewPlayerTest::TearDown();
    }
    static TableForm& W() { return *TableWindow().Peek(); }

    // The balloon shown once the pointer has rested on the control ("(none)" for none).
    std::string BalloonOver(QWidget* control) {
        HelpBalloon& bln = HelpBalloonControl();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(control, &enter);
        clock_->Advance(2.0);
        const QString shown = bln.Showing() ? bln.ShownText() : QStringLiteral("(none)");
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(control, &leave);
        return shown.toStdString();
    }
};

TEST_F(TournamentBalloons, TheGoButtonAndTheLimitSignSayWhatAClickDoes) {
    SeedRandom(20261219);
    ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(data_, 1024, 768, TournamentTableMode, 1));
    W().cmdGo->Press();
    QCoreApplication::processEvents();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    // One hand: the minimum bet, the deal, stands.
    game.MoneyTable[24][BetKind::MainBet] = game.TableMinBet;
    game.Bankroll -= game.TableMinBet;
    ClickControlStrip();
    for (int guard = 0; guard < 50 && game.RoundInProgress; ++guard) CmdStandClick();
    ASSERT_FALSE(game.RoundInProgress);
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    // Stop, the overlay's Exit, and the program starts again on the data folder.
    W().cmdStop->Press();
    auto* leave = W().findChild<Command3D*>(QStringLiteral("cmdLeave"));
    ASSERT_NE(leave, nullptr);
    leave->Press();
    ASSERT_FALSE(TableWindow().IsLoaded());
    test::EndProgram();
    ASSERT_NO_FATAL_FAILURE(test::StartStoredPlayer(data_, 1024, 768));
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Restart"));
    const int round = game.CurrentPlayer.TournamentRound, progress = game.CurrentPlayer.RoundProgress;

    // The player switches the balloons on.
    SwitchHelpBalloons(true);
    AttachHelpBalloonToTable();
    const std::string sign = "The current minimum and maximum bets are displayed here. Each round of the tournament "
                             "sets its own limits.";
    EXPECT_EQ(BalloonOver(W().cmdGo), "Continue the unfinished round.");
    EXPECT_EQ(BalloonOver(W().cmdlimit), sign);
    EXPECT_EQ(BalloonOver(W().cmdlimitback), sign);
    // What the sign's click does in a tournament.
    dialogs_.Answer(vbOK, QStringLiteral("You cannot change the limit during a tournament."));
    QWidget* limit = W().cmdlimit->Widget();
    const QPointF at = QRectF(limit->rect()).center();
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, limit->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(limit, &e);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs_.Shown().size(), 1u);

    // Restart: the same round goes on, its next hand betting.
    W().cmdGo->Press();
    QCoreApplication::processEvents();
    ASSERT_EQ(W().cmdGo->Caption(), QStringLiteral("Pause"));
    EXPECT_EQ(game.CurrentPlayer.TournamentRound, round);
    EXPECT_EQ(game.CurrentPlayer.RoundProgress, progress);
    ASSERT_FALSE(game.RoundInProgress);
    EXPECT_EQ(BalloonOver(W().cmdGo), "Turn off the timer and pause the tournament.");
    EXPECT_EQ(BalloonOver(W().cmdlimit), sign);
}

}  // namespace
}  // namespace dmbj
