// The Bankroll Stats popup across the program's end: a player plays rounds at the real table, the program ends
// (by File, Exit between rounds, or killed in the middle of a round) and starts again over the same data folder;
// the popup shows the figures it showed before.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "builder/PopupPanelControls.h"
#include "geometry/TableWindow.h"
#include "platform/Grid.h"
#include "platform/Random.h"
#include "platform/Toolbar.h"
#include "presentation/StatusLine.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"
#include "session/StartUp.h"
#include "support/ProgramRun.h"
#include "support/Seams.h"
#include "support/TableSetup.h"
#include "StatsTableFixture.h"

namespace dmbj {
namespace {

class BankrollAcrossStarts : public test::StatsAtTheTable {
protected:
    // The smallest bet of the bet menu (a right click on the felt), which deals the round.
    static void BetAndDeal() {
        QWidget* felt = W().frmtableX;
        const QPointF at(game.TableWidth / 5.0, game.TableHeight * 0.55);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, felt->mapToGlobal(at), Qt::RightButton,
                          type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(felt, &e);
        }
        W().BBar->Bands(QStringLiteral("PopB")).Tools(QStringLiteral("bet1")).Action()->trigger();
        ASSERT_TRUE(game.RoundInProgress) << "the round was not dealt";
    }

    // The figures of the Bankroll popup, opened by resting the pointer on the control strip's Bankroll tool. The
    // last round's bets (row 5) are the table's memory of that round, not a figure of the player record.
    static std::string BankrollFigures() {
        Grid* popup = BankrollPopup();
        QStringList figures;
        if (!popup) return {};
        for (int row : {1, 2, 3, 4, 6, 7, 8, 9})
            figures << popup->TextMatrix(row, 0) + QStringLiteral(": ") + popup->TextMatrix(row, 1);
        return figures.join(QStringLiteral("; ")).toStdString();
    }

};

TEST_F(BankrollAcrossStarts, TheFiguresComeBackAfterAnExitAndAfterAKillMidRound) {
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(BetAndDeal());
        ASSERT_NO_FATAL_FAILURE(PlayOut());
    }
    const std::string afterThree = BankrollFigures();
    ASSERT_EQ(afterThree.rfind("Rounds Played: 3; ", 0), 0u) << afterThree;

    // File, Exit between rounds.
    test::EndProgram();
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    EXPECT_EQ(BankrollFigures(), afterThree) << "after an exit";

    // A fourth round is dealt and waits for the player; the program is killed there: the files stay as they are.
    ASSERT_NO_FATAL_FAILURE(BetAndDeal());
    ASSERT_TRUE(game.RoundInProgress);
    QFile names(data_ + NamesFileName);
    ASSERT_TRUE(names.open(QIODevice::ReadOnly));
    const QByteArray atKill = names.readAll();
    names.close();
    test::EndProgram();
    ASSERT_TRUE(names.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(names.write(atKill), atKill.size());
    names.close();
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    EXPECT_EQ(BankrollFigures(), afterThree) << "after a kill in the middle of a round";
}

}  // namespace
}  // namespace dmbj
