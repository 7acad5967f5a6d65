#pragma once
// Whole runs of the program in a test: the data folder a first start fills, and the end of a run.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "geometry/TableWindow.h"
#include "platform/Paths.h"
#include "presentation/StatusLine.h"
#include "round/Timers.h"
#include "session/PlayLog.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"
#include "session/SetupWindow.h"
#include "session/StartUp.h"
#include "strategy/ErrorTables.h"
#include "support/Seams.h"
#include "support/TableSetup.h"
#include "windows/QuickStartWizard.h"

namespace dmbj::test {

// The shipped files, as the first start puts them into the player's data folder: the data copied, the pictures
// and sounds linked. The name of the first file that could not be put there, or an empty string.
inline QString InstallShippedFiles(const QString& folder) {
    const QDir share(BuildShareFolder());
    for (const QString& name : share.entryList(QDir::Files)) {
        const QString suffix = QFileInfo(name).suffix().toLower();
        const bool media = suffix == "bmp" || suffix == "dib" || suffix == "wav" || suffix == "jpg";
        const QString to = QDir(folder).filePath(name);
        if (!(media ? QFile::link(share.filePath(name), to) : QFile::copy(share.filePath(name), to))) return name;
    }
    return QString();
}

// A data folder of its own inside `dir` (a new one at each call), filled as a first start fills it; empty when it
// could not be made or filled.
inline QString NewDataFolder(const QTemporaryDir& dir) {
    static int made = 0;
    const QString folder = dir.path() + QStringLiteral("/data%1/").arg(++made);
    if (!QDir().mkpath(folder) || !InstallShippedFiles(folder).isEmpty()) return QString();
    return folder;
}

// A first start of a new player "Ann" over the data folder (the shipped files installed) on a screen of the given
// size: the setup window's table mode `picture` and casino `casino`, the quick start wizard left at once, the
// table opened and its first activation run (unless `activate` is false: the table as it opens, before the new
// shoe and the computer players' bets). The message window's hook is the caller's to set before. Call it under
// ASSERT_NO_FATAL_FAILURE.
inline void StartNewPlayerAtTable(const QString& data, int screenWidth, int screenHeight, int picture, int casino,
                                  bool activate = true) {
    game = GameState{};
    UseTableWindowMeasures();
    game.DataPath = data;
    MeasureScreen(screenWidth, screenHeight);
    ASSERT_TRUE(RunSetupLoadSequence());
    ASSERT_TRUE(StartNewUserDirectly(QStringLiteral("Ann")));
    ASSERT_TRUE(ChooseTableMode(picture));
    ChooseCasinoFromSetup([casino] { return casino; });
    SetModalScript(QStringLiteral("frmquick"), [](Form& f) { static_cast<QuickStartForm&>(f).cmdcmd_Click(2); });
    ASSERT_TRUE(FinishSessionStart());
    ASSERT_TRUE(OpenTableAtStart());
    if (activate) QCoreApplication::sendPostedEvents();  // the first activation: a new shoe and the betting phase
}

// A later start over the data folder on a screen of the given size: the setup window loads the stored player (the
// one of the last start) by itself, with the program's folder of shipped files, up to the table and its first
// activation. Call it under ASSERT_NO_FATAL_FAILURE.
inline void StartStoredPlayer(const QString& data, int screenWidth, int screenHeight) {
    game = GameState{};
    UseTableWindowMeasures();
    game.DataPath = data;
    game.AppFolder = WithTrailingSeparator(BuildShareFolder());
    MeasureScreen(screenWidth, screenHeight);
    ASSERT_TRUE(RunSetupLoadSequence());
    StartWithCurrentUser();
    ASSERT_TRUE(FinishSessionStart());
    ASSERT_TRUE(OpenTableAtStart());
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(game.TableInPlay);
}

// A later start over the data folder where the player clicks Change Table in the setup window, takes the table mode
// `picture` from its list and plays at the casino listed, on a screen of the given size, up to the table and its
// first activation. Call it under ASSERT_NO_FATAL_FAILURE.
inline void StartStoredPlayerAtTable(const QString& data, int screenWidth, int screenHeight, int picture) {
    game = GameState{};
    UseTableWindowMeasures();
    game.DataPath = data;
    const auto chosen = std::make_shared<bool>(false);
    SetModalScript(QStringLiteral("frmwho"), [=](Form& f) {
        MeasureScreen(screenWidth, screenHeight);  // the screen the window opened on
        auto& w = static_cast<SetupWindow&>(f);
        if (!w.cmdChangeTable->Visible()) return;
        w.cmdChangeTable->click();
        for (int i = 0; i < w.cboTableMode->ListCount(); ++i)
            if (w.cboTableMode->List(i) == SetupWindow::TableModeText(picture)) {
                w.cboTableMode->SetListIndex(i);
                w.cmdTableMode->click();
                *chosen = w.cboCasino->Visible();
                w.cmdCasino->click();
                return;
            }
    });
    const bool started = RunSessionStart();
    ASSERT_TRUE(*chosen) << "table mode " << picture;
    ASSERT_TRUE(started);
    ASSERT_TRUE(OpenTableAtStart());
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(game.TableInPlay);
}

// A test of new players made through the real start: a data folder of its own for each (NewDataFolder), the
// program's messages collected, every wait instant, every dialog scripted and no sound. The program is ended
// before and after.
class NewPlayerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Checks the window at every pass of the event loop (a millisecond of the clock) while the next round runs.
    void EveryPass(std::function<void()> check) {
        roundStarted_ = false;
        watch_ = [this, check] {
            check();
            roundStarted_ = roundStarted_ || game.RoundInProgress;
            if (!roundStarted_ || game.RoundInProgress) clock_->After(0.001, watch_);
        };
        clock_->After(0.001, watch_);
    }

    QTemporaryDir dir_;
    QString data_;
    QStringList messages_;
    InstantClockScope clock_;
    ScriptedDialogs dialogs_;
    RecordingSoundSink sounds_;

private:
    std::function<void()> watch_;
    bool roundStarted_ = false;
};

// The program ends: the table window closes (which frees the table and closes the session's files) and the
// error tables file is let go, as the end of the process does.
inline void EndProgram() {
    TableWindow().Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CloseSessionFiles();
    ClosePlayLog();
    CloseErrorTablesFile();
    StopTableTimers();
}

inline void NewPlayerTest::SetUp() {
    EndProgram();
    ASSERT_TRUE(dir_.isValid());
    data_ = NewDataFolder(dir_);
    ASSERT_FALSE(data_.isEmpty());
    SetMessageWindowHook([this](const QString& text) { messages_ << text; });
}

inline void NewPlayerTest::TearDown() {
    EndProgram();
    ClearModalScripts();
    SetMessageWindowHook({});
}

// A key typed at a window: its key pressed and let go. A lower-case letter, a digit of the top row, '+' or '\r'
// (Enter).
inline void TypeKey(QWidget& window, char c) {
    int key = 0;
    if (c >= 'a' && c <= 'z') key = Qt::Key_A + (c - 'a');
    if (c >= '0' && c <= '9') key = Qt::Key_0 + (c - '0');
    if (c == '+') key = Qt::Key_Plus;
    if (c == '\r') key = Qt::Key_Return;
    if (key == 0) {
        ADD_FAILURE() << "no key for " << c;
        return;
    }
    const QString text(QLatin1Char{c});
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&window, &release);
}

// The same typed at the table window as the keyboard sends it: to the control that holds the focus.
inline void TypeAtTable(char c) {
    TableForm& window = *TableWindow().Peek();
    TypeKey(window.focusWidget() ? *window.focusWidget() : window, c);
}

}  // namespace dmbj::test
