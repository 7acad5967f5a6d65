#include "session/SessionFiles.h"

#include <QDebug>
#include <QDir>
#include <cerrno>
#include <cstring>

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
// Commands of the player's own now running that want every failed write told.
int tellEveryFailure = 0;
}  // namespace

TellEveryWriteFailure::TellEveryWriteFailure() { ++tellEveryFailure; }
TellEveryWriteFailure::~TellEveryWriteFailure() { --tellEveryFailure; }

bool ReasonIsFullDisk(const QString& reason) {
    // The reasons of failed writes are the system's own wording of the error (strerror, as Qt words it too).
    for (int code : {ENOSPC, EDQUOT})
        if (reason.contains(QString::fromLocal8Bit(std::strerror(code)), Qt::CaseInsensitive)) return true;
    return false;
}

QString WriteFailureText(const QString& what, const QString& reason, const QString& folder, WrittenAgain again) {
    if (!ReasonIsFullDisk(reason)) return QStringLiteral("%1 could not be written: %2").arg(what, reason);
    QString next;
    switch (again) {
        case WrittenAgain::AtNextSave: next = QStringLiteral(", and play on: it is written again at its next save."); break;
        case WrittenAgain::AtNextStart: next = QStringLiteral(": it is written again when the program next starts."); break;
        case WrittenAgain::Never: next = QStringLiteral("."); break;
    }
    return QStringLiteral("%1 could not be written: the disk that holds your data folder %2 is full.\n\nMake room on "
                          "that disk, for example by deleting files you no longer need%3")
        .arg(what, QDir::toNativeSeparators(QDir::cleanPath(folder)), next);
}

void ReportWriteFailure(const QString& what, const QString& reason, WrittenAgain again) {
    ReportWriteFailure(what, QStringLiteral("%1 could not be written: %2").arg(what, reason),
                       WriteFailureText(what, reason, game.DataPath, again), ReasonIsFullDisk(reason), again);
}

void ReportWriteFailure(const QString& what, const QString& line, const QString& text, bool fullDisk,
                        WrittenAgain again) {
    qWarning().noquote() << line;
    if (tellEveryFailure == 0) {
        // A full disk makes every file fail in turn (the player record at the deal, the log at the hand's end, ...):
        // the box that told it said what there is to do, and a file that is written again once there is room is not
        // told again while it lasts. What the disk keeps out for good (the log's hands, a tournament hand, a new
        // player's bonuses) is told, each file once, for the player to know what is missing.
        if (fullDisk && !game.FullDiskFailures.isEmpty() && again != WrittenAgain::Never) {
            if (!game.FullDiskFailures.contains(what)) game.FullDiskFailures.append(what);
            return;
        }
        // Every deal writes the player record, every hand the log: a file that keeps failing is told once, whatever
        // other files fail in between.
        if (game.WriteFailuresTold.contains(what)) return;
    }
    if (!game.WriteFailuresTold.contains(what)) game.WriteFailuresTold.append(what);
    if (fullDisk && !game.FullDiskFailures.contains(what)) game.FullDiskFailures.append(what);
    MsgBox(text, vbExclamation);
}

void ReportWriteWorked(const QString& what) {
    game.WriteFailuresTold.removeAll(what);
    // A file that failed for a full disk was written: there is room again, and the disk filling up is told again.
    if (game.FullDiskFailures.contains(what)) game.FullDiskFailures.clear();
}

bool ReportWrite(const QString& what, bool written, const QString& reason, WrittenAgain again) {
    if (written)
        ReportWriteWorked(what);
    else
        ReportWriteFailure(what, reason, again);
    return written;
}

}  // namespace dmbj
