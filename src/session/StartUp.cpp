#include "session/StartUp.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <functional>
#include <stdexcept>

#include "geometry/TableWindow.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Paths.h"
#include "platform/Pointer.h"
#include "platform/RunTime.h"
#include "presentation/StatusLine.h"
#include "round/Tournament.h"
#include "session/NewSession.h"
#include "session/Options.h"
#include "session/PlayLog.h"
#include "session/PlayerFile.h"
#include "session/ProgramEnd.h"
#include "session/ApplySettings.h"
#include "session/ColorScheme.h"
#include "session/TableStartUp.h"
#include "session/SetupWindow.h"
#include "session/SharedUtilities.h"
#include "session/StartUpValues.h"
#include "shared/GameState.h"
#include "windows/AboutWindow.h"
#include "windows/MessageWindow.h"

namespace dmbj {

namespace {
// The exit status of a start that ended: 0 when it ended as the user asked, 1 when it could not go on.
int startEndStatus = 0;

bool StartFailed() {
    startEndStatus = 1;
    return false;
}
}  // namespace

int StartEndStatus() { return startEndStatus; }

int EndAfterFailure() {
    StartFailed();
    return startEndStatus;
}

QString AlreadyRunningText(const QString& folder) {
    return QStringLiteral("The trainer is already running for the data folder %1.\n\nSwitch to the window that is open. "
                          "To run a second copy, set DMBJ_DATA to another folder.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)));
}

QString DataFolderProblemText(const QString& folder, const QString& reason, const QString& fileInTheWay) {
    // A file in the folder's way is moved, not made writable.
    const QString todo = fileInTheWay.isEmpty()
                             ? QStringLiteral("Make the folder writable")
                             : QStringLiteral("Move or rename the file %1 so that the folder can be made there")
                                   .arg(QDir::toNativeSeparators(fileInTheWay));
    return QStringLiteral("Your player and settings are kept in the folder %1, but nothing can be saved there: %2.\n\n"
                          "Nothing was changed. %3, or set DMBJ_DATA to a folder you can write to, then start the "
                          "program again.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)), reason, todo);
}

bool HasSwitch(const QString& commandLine, const QString& name) {
    return commandLine.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(name);
}

QString StartFailureText(const QString& step, const QString& reason) {
    return QStringLiteral("The trainer could not start: %1 failed (%2).\n\nYour player and settings are kept as they "
                          "were last saved. Please start the program again.")
        .arg(step, reason.isEmpty() ? QStringLiteral("unknown cause") : reason);
}

bool RunStartStep(const QString& step, const std::function<bool()>& body) {
    QString reason;
    try {
        if (body()) return true;
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    } catch (...) {
        reason = QStringLiteral("unexpected error");
    }
    MsgBox(StartFailureText(step, reason), vbCritical);
    return false;
}

bool RunSessionStart() {
    game.UserSetupMode = 0;
    game.QuitRequested = false;
    ShowSetupWindow();
    return FinishSessionStart();
}

bool FinishSessionStart() {
    game.UserSetupShown = true;
    PickColorScheme();
    if (game.QuitRequested || game.CurrentPlayerNumber < 2 || game.CurrentPlayer.SetupPending == 'Y') {
        ReleaseProgramResources();
        return false;
    }
    ApplyStartUpValues(true);
    SavePlayerRecord();
    PrepareTournamentAtStart();
    // Every start opens the player's stretch of the play log with a casino row, with the money the player starts
    // with (at a tournament table the chips, once the tournament is seated): the rows after it follow from that
    // money, whatever the start money is later.
    if (GetOption(OptKeepLogs)) {
        const PlayerRecord& r = game.CurrentPlayer;
        AddPlayLogRow({{"loguser", game.CurrentPlayerNumber},
                       {"currentmoney", MoneyHeldAtStartForLog()},
                       {"logmarkers", 0},
                       {"logsession", r.SessionNumber},
                       {"trip", r.TripNumber},
                       {"LogDate", QDateTime::currentDateTime().toString(Qt::ISODate)},
                       {"logcasnam", static_cast<int>(r.CasinoNumber)},
                       {"logbj", "C"}});
    }
    return true;
}

bool StartProgram() {
    startEndStatus = 0;
    // A data folder where nothing can be saved: one message with the folder and the reason, and the program
    // ends before it claims or tries any save.
    const QString dataPath = FindDataPath();
    QString fileInTheWay;
    const QString problem = FolderWriteProblem(dataPath, &fileInTheWay);
    if (!problem.isEmpty()) {
        MsgBox(DataFolderProblemText(dataPath, problem, fileInTheWay), vbCritical);
        return StartFailed();
    }
    // The running copy is told before anything is copied into its folder.
    if (AnotherCopyRunning(dataPath)) {
        MsgBox(AlreadyRunningText(dataPath), vbExclamation);
        return StartFailed();
    }
    // Without the shipped files the table would open with placeholder pictures and no casinos: one message, and the
    // program ends.
    QString error;
    if (!ResolveFolders(&error)) {
        MsgBox(error, vbCritical);
        return StartFailed();
    }
    const QString commandLine = CommandLine();
    // A switch is a word of its own: a folder or file name that holds "/DR" starts no drill.
    game.DrillMode = HasSwitch(commandLine, QStringLiteral("/DR"));
    game.JournalMode = HasSwitch(commandLine, QStringLiteral("/JR"));
    // The black backdrop stands behind the setup window and the table from the start. No player is loaded yet, so
    // the player's choice to see the desktop is not known here; a drill or a journal run shows it too, the two
    // together do not.
    if (!GetOption(OptShowDesktop) && !(game.DrillMode && game.JournalMode)) ShowBackdrop();
    // Messages go to the program's own message window.
    SetMessageWindowHook(ShowMessageForm);
    if (!game.UserSetupShown) {
        bool goOn = false;
        if (!RunStartStep(QStringLiteral("loading the player"), [&] {
                goOn = RunSessionStart();
                return true;
            })) {
            ReleaseProgramResources();
            return StartFailed();
        }
        // Ended by the user (Quit, the window closed), or because it cannot go on, which was told.
        if (!goOn) return game.QuitAfterFailure ? StartFailed() : false;
    }
    if (game.DrillMode) {
        EndDrillStart();
        return false;
    }
    if (game.JournalMode) {
        ReleaseProgramResources();
        return false;
    }
    return OpenTableAtStart();
}

void EndDrillStart() {
    // The table is built as at every start but never shown; its graphics are freed before the window goes, and
    // the window's unload ends the program, with an error status when the build failed.
    const bool built = RunStartStep(QStringLiteral("building the table"), [] {
        TableForm& table = *TableWindow();
        if (game.BuildAborted) throw std::runtime_error("the table pictures could not be made");
        FinishTableStartUp();
        table.Hide();
        ApplySettings(SettingsCodeDrillStart);
        return true;
    });
    if (!built) StartFailed();
    TableWindow().Unload();
    ReleaseProgramResources();
}

bool OpenTableAtStart() {
    // The table window's load builds the table for the player's format and size.
    TableForm* table = nullptr;
    const bool built = RunStartStep(QStringLiteral("building the table"), [&] {
        table = &*TableWindow();
        if (game.BuildAborted) throw std::runtime_error("the table pictures could not be made");
        FinishTableStartUp();
        return true;
    });
    if (!built) {
        ReleaseProgramResources();
        return StartFailed();
    }
    table->Show();
    CenterForm(table);
    table->Refresh();
    SetScreenMousePointer(MousePointer::Default);
    StartSessionIfAsked();
    return true;
}

}  // namespace dmbj
