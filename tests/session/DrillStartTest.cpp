// The drill start ("/DR"): the player is loaded and the table built as at every start, but the table is never
// shown; its graphics are freed before the window goes, and the program ends.
#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>

#include "platform/RunTime.h"
#include "presentation/StatusLine.h"
#include "session/StartUp.h"
#include "support/ProgramRun.h"
#include "windows/AboutWindow.h"
#include "windows/MessageWindow.h"

namespace dmbj {
namespace {

// Counts the table window's showing.
class ShowWatch : public QObject {
public:
    int tableShown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("frmtable")) ++tableShown;
        return false;
    }
};

TEST(DrillStartTest, TheTableIsBuiltButNeverShownAndItsGraphicsAreFreedBeforeTheProgramEnds) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QString folder = data.path() + QLatin1Char('/');
    ASSERT_EQ(test::InstallShippedFiles(folder), QString());
    test::InstantClockScope clock;
    test::ScriptedDialogs dialogs;
    SetMessageWindowHook([](const QString&) {});
    // A player made at an earlier, ordinary start.
    ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(folder, 1024, 768, 3, 1));
    test::EndProgram();

    const QByteArray savedData = qgetenv("DMBJ_DATA");
    qputenv("DMBJ_DATA", QFile::encodeName(data.path()));
    SetCommandLine(QStringLiteral("/DR"));
    game = GameState{};
    test::UseTableWindowMeasures();
    ShowWatch watch;
    qApp->installEventFilter(&watch);
    const bool started = StartProgram();
    qApp->removeEventFilter(&watch);
    ResetCommandLine();
    qputenv("DMBJ_DATA", savedData);
    ClearModalScripts();
    UnloadBackdrop();
    ReleaseRunningCopyLock();
    SetMessageWindowHook(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(started) << "the program ends after a drill start";
    EXPECT_EQ(game.CurrentPlayerNumber, 2) << "the player was loaded";
    EXPECT_GT(game.BuildCount, 0) << "the table was built";
    EXPECT_EQ(watch.tableShown, 0) << "and never shown";
    EXPECT_TRUE(game.DecksEstimateReset) << "its graphics were released";
    EXPECT_EQ(game.TableBackgroundDC, 0);
    EXPECT_EQ(game.CardFaceDC, 0);
    EXPECT_FALSE(TableWindow().IsLoaded());
    test::EndProgram();
}

}  // namespace
}  // namespace dmbj
