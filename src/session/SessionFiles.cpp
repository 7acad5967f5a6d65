#include "session/SessionFiles.h"

#include <QDebug>

#include "platform/Dialogs.h"
#include "shared/GameState.h"
#include "strategy/ErrorTables.h"

namespace dmbj {
namespace {

struct OpenFiles {
    RecordFile names;
    RecordFile tournamentLog;
};

OpenFiles& Files() {
    static OpenFiles files;
    return files;
}

}  // namespace

RecordFile& NamesFile() { return Files().names; }
RecordFile& TournamentLogFile() { return Files().tournamentLog; }

QString DataFile(const QString& name) { return game.DataPath + name; }
QString AppFile(const QString& name) { return game.AppFolder + name; }

QString StataFileName(int playerNumber) { return QStringLiteral("stata.%1").arg(100 + playerNumber); }

bool OpenNamesFile() { return NamesFile().Open(DataFile(NamesFileName), NamesRecordLength); }
bool OpenTournamentLogFile() {
    return TournamentLogFile().Open(DataFile(TournamentLogFileName), TournamentLogRecordLength);
}

void CloseSessionFiles() {
    NamesFile().Close();
    CloseErrorTablesFile();
    TournamentLogFile().Close();
}

void ReportWriteFailure(const QString& what, const QString& reason) {
    const QString text = QStringLiteral("%1 could not be written: %2").arg(what, reason);
    qWarning().noquote() << text;
    // The same failure again (every deal writes the record) is not shown again until a write succeeds.
    if (text == game.LastWriteError) return;
    game.LastWriteError = text;
    MsgBox(text, vbExclamation);
}

}  // namespace dmbj
