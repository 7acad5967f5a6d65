// The drill start ("/DR"): the player is loaded and the table built as at every start, but the table is never
// shown; its graphics are freed before the window goes, and the program ends.
#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/Dialogs.h"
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

// The data folder with the shipped files and a player made at an earlier, ordinary start. Call it under
// ASSERT_NO_FATAL_FAILURE.
void MakePlayerAtAnEarlierStart(const QString& folder) {
    ASSERT_EQ(test::InstallShippedFiles(folder), QString());
    ASSERT_NO_FATAL_FAILURE(test::StartNewPlayerAtTable(folder, 1024, 768, 3, 1));
    test::EndProgram();
}

TEST(DrillStartTest, TheTableIsBuiltButNeverShownAndItsGraphicsAreFreedBeforeTheProgramEnds) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QString folder = data.path() + QLatin1Char('/');
    test::InstantClockScope clock;
    test::ScriptedDialogs dialogs;
    SetMessageWindowHook([](const QString&) {});
    ASSERT_NO_FATAL_FAILURE(MakePlayerAtAnEarlierStart(folder));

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

// A drill start whose table cannot be built (its logo picture damaged, Abort at the build's Error box): the failed
// build is told and the program ends with an error status; a drill start that built its table ends with 0. The
// status is the process's own, taken from a child process: the table window's unload ends the process.
TEST(DrillStartTest, ADrillStartEndsWithAnErrorStatusExactlyWhenTheTableCouldNotBeBuilt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QString folder = data.path() + QLatin1Char('/');
    test::InstantClockScope clock;
    SetMessageWindowHook([](const QString&) {});
    ASSERT_NO_FATAL_FAILURE(MakePlayerAtAnEarlierStart(folder));
    const QByteArray savedData = qgetenv("DMBJ_DATA");
    qputenv("DMBJ_DATA", QFile::encodeName(data.path()));
    const auto damageLogo = [&] {
        QFile::remove(folder + QStringLiteral("dm.bmp"));
        QFile logo(folder + QStringLiteral("dm.bmp"));
        ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
        logo.write("not a picture");
    };
    // Runs the drill start as the program's main does: the status of a start that ended.
    const auto drill = [](test::ScriptedDialogs& dialogs, bool damaged) {
        if (damaged)
            dialogs.Answer(vbAbort, QStringLiteral("Invalid picture"))
                .Answer(vbOK, QStringLiteral("building the table failed"));
        SetCommandLine(QStringLiteral("/DR"));
        game = GameState{};
        test::UseTableWindowMeasures();
        const bool started = StartProgram();
        ResetCommandLine();
        return started ? -1 : StartEndStatus();
    };

    struct Case {
        const char* what;
        bool damaged;
        int status;
    };
    const Case cases[] = {{"the table is built", false, 0}, {"the logo picture is damaged", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.damaged) {
            ASSERT_NO_FATAL_FAILURE(damageLogo());
        }
        EXPECT_EXIT(
            {
                SetProcessEndsWithWindow(true);
                test::ScriptedDialogs dialogs;
                std::_Exit(drill(dialogs, c.damaged));
            },
            testing::ExitedWithCode(c.status), "");
    }
    // The same failed start in this process: the boxes it showed, and the status it leaves for the program's end.
    {
        test::ScriptedDialogs dialogs;
        EXPECT_EQ(drill(dialogs, true), 1);
    }
    qputenv("DMBJ_DATA", savedData);
    ClearModalScripts();
    UnloadBackdrop();
    ReleaseRunningCopyLock();
    SetMessageWindowHook(nullptr);
    // The failed build also queued the end of the event loop, with its status. Delivered outside any loop it would
    // leave every later loop of this process ended at once (a message box's, a menu's); the application's loop
    // takes it here, as in a program whose build fails while it runs. The guard only ends a loop the end never
    // reached, and goes with the test.
    QTimer guard;
    guard.setSingleShot(true);
    guard.callOnTimeout([] { QCoreApplication::exit(-1); });
    guard.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 1);
    test::EndProgram();
}

}  // namespace
}  // namespace dmbj
