#include "session/StartUp.h"

#include <QApplication>
#include <QDateTime>

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/RunTime.h"
#include "presentation/StatusLine.h"
#include "round/Tournament.h"
#include "session/Options.h"
#include "session/PlayLog.h"
#include "session/PlayerFile.h"
#include "session/ProgramEnd.h"
#include "session/SetupWindow.h"
#include "session/SharedUtilities.h"
#include "session/StartUpValues.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

// The table window until the table itself is built: the caption, the player and the casino.
class PlainTableWindow : public Form {
public:
    PlainTableWindow() : Form(QStringLiteral("frmtable")) {
        SetClientSize(9600, 6600);
        lblInfo = new Label(this, QStringLiteral("lblInfo"));
        lblInfo->Move(300, 300, 9000, 6000);
        lblInfo->SetWordWrap(true);
    }
    Label* lblInfo;

protected:
    void Form_Load() override {
        SetCaption(QStringLiteral("Dalmora BJ, Casino: %1, Playing Strategy: %2, Betting Strategy: %3")
                       .arg(game.CasinoName, game.StrategyName, RecordText(game.CurrentPlayer.CaptionSuffix)));
        lblInfo->SetCaption(QStringLiteral("Player: %1\nCasino: %2\nStarting money: %3\n\nThe playing table is not in this version yet: your player and settings are saved.")
                                .arg(RecordText(game.CurrentPlayer.Name), game.CasinoName)
                                .arg(game.CurrentPlayer.StartMoney.ToDouble()));
    }
    void Form_Unload(int& cancel) override {
        (void)cancel;
        ReleaseProgramResources();
        QCoreApplication::quit();
    }
};

FormRef<PlainTableWindow>& TableWindow() {
    static FormRef<PlainTableWindow> frmtable;
    return frmtable;
}

}  // namespace

bool RunSessionStart() {
    game.UserSetupMode = 0;
    game.QuitRequested = false;
    ShowSetupWindow();
    if (game.QuitRequested || game.CurrentPlayerNumber < 2 || game.CurrentPlayer.SetupPending == 'Y') {
        ReleaseProgramResources();
        return false;
    }
    ApplyStartUpValues(true);
    // Every start opens the player's stretch of the play log with a casino row.
    if (GetOption(OptKeepLogs)) {
        const PlayerRecord& r = game.CurrentPlayer;
        AddPlayLogRow({{"loguser", game.CurrentPlayerNumber},
                       {"logsession", r.SessionNumber},
                       {"trip", r.TripNumber},
                       {"LogDate", QDateTime::currentDateTime().toString(Qt::ISODate)},
                       {"logcasnam", static_cast<int>(r.CasinoNumber)},
                       {"logbj", "C"}});
    }
    SavePlayerRecord();
    PrepareTournamentAtStart();
    return true;
}

bool StartProgram() {
    QString error;
    if (!ResolveFolders(&error)) {
        MsgBox(error, vbExclamation);
        if (game.DataPath.isEmpty()) return false;
    }
    if (AnotherCopyRunning(game.DataPath)) return false;
    const QString commandLine = CommandLine();
    game.DrillMode = commandLine.contains(QStringLiteral("/DR"));
    game.JournalMode = commandLine.contains(QStringLiteral("/JR"));
    // Until the program's own message window exists, its messages go to a message box.
    SetMessageWindowHook([](const QString& text) { MsgBox(text); });
    if (!RunSessionStart()) return false;
    if (game.DrillMode || game.JournalMode) {
        ReleaseProgramResources();
        return false;
    }
    TableWindow()->Show();
    return true;
}

}  // namespace dmbj
