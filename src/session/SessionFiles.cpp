#include "session/SessionFiles.h"

#include <QDebug>
#include <QDir>
#include <QStorageInfo>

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

namespace {
// Below this much free room a failed write is taken for a full disk: every save of the program needs less.
constexpr qint64 kFullDiskRoom = 1024 * 1024;

// The room left on the disk that holds the data folder; -1 when it cannot be told.
qint64 DataDiskRoom() {
    const QStorageInfo disk(game.DataPath);
    return disk.isValid() && disk.isReady() ? disk.bytesAvailable() : -1;
}
}  // namespace

bool DataDiskFull() {
    const qint64 room = DataDiskRoom();
    return room >= 0 && room < kFullDiskRoom;
}

QString WriteFailureText(const QString& what, const QString& reason, const QString& folder, qint64 freeBytes) {
    if (freeBytes < 0 || freeBytes >= kFullDiskRoom) return QStringLiteral("%1 could not be written: %2").arg(what, reason);
    return QStringLiteral("%1 could not be written: the disk that holds your data folder %2 is full.\n\nMake room on "
                          "that disk, for example by deleting files you no longer need, and play on: it is written "
                          "again at its next save.")
        .arg(what, QDir::toNativeSeparators(QDir::cleanPath(folder)));
}

void ReportWriteFailure(const QString& what, const QString& reason) {
    ReportWriteFailure(what, QStringLiteral("%1 could not be written: %2").arg(what, reason),
                       WriteFailureText(what, reason, game.DataPath, DataDiskRoom()));
}

void ReportWriteFailure(const QString& what, const QString& line, const QString& text) {
    qWarning().noquote() << line;
    game.LastWriteError = line;
    // Every deal writes the player record, every hand the log: a file that keeps failing is told once, whatever
    // other files fail in between.
    if (game.WriteFailuresTold.contains(what)) return;
    game.WriteFailuresTold.append(what);
    MsgBox(text, vbExclamation);
}

void ReportWriteWorked(const QString& what) { game.WriteFailuresTold.removeAll(what); }

bool ReportWrite(const QString& what, bool written, const QString& reason) {
    if (written)
        ReportWriteWorked(what);
    else
        ReportWriteFailure(what, reason);
    return written;
}

}  // namespace dmbj
