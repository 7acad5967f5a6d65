#include "session/PlayLog.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "session/NamesFileCheck.h"
#include "session/Options.h"
#include "session/SessionFiles.h"
#include "shared/GameState.h"

namespace dmbj {
namespace {

// Column name and its SQLite type.
const QList<QPair<QString, QString>>& ColumnTypes() {
    static const QList<QPair<QString, QString>> cols = [] {
        QList<QPair<QString, QString>> c = {
            {"idnl", "INTEGER PRIMARY KEY AUTOINCREMENT"},
            {"LogDate", "TEXT"},
            {"loguser", "INTEGER"},
            {"logsession", "INTEGER"},
            {"logcasnam", "INTEGER"},
            {"currentmoney", "NUMERIC"},
            {"logbet", "INTEGER"},
            {"logoverunder", "INTEGER"},
            {"logsidebet", "TEXT"},
            {"logdd", "TEXT"},
            {"logsplit", "TEXT"},
            {"logins", "TEXT"},
            {"logbj", "TEXT"},
            {"logmarkers", "INTEGER"},
            {"tips", "INTEGER"},
            {"trip", "INTEGER"},
            {"logerror", "TEXT"},
            {"logstat", "TEXT"},
            {"logrountstart", "INTEGER"},
        };
        auto add = [&c](const QString& name, const QString& type) { c.append(qMakePair(name, type)); };
        for (int i = 1; i <= 5; ++i) add(QStringLiteral("logseatsmoneya%1").arg(i), QStringLiteral("INTEGER"));
        add(QStringLiteral("logseatsmoney1"), QStringLiteral("INTEGER"));
        add(QStringLiteral("logerrarray0"), QStringLiteral("TEXT"));
        for (int i = 1; i <= 15; ++i) add(QStringLiteral("LogErrArray%1").arg(i), QStringLiteral("TEXT"));
        add(QStringLiteral("LogCountTrue"), QStringLiteral("INTEGER"));
        add(QStringLiteral("logcountwhole"), QStringLiteral("INTEGER"));
        add(QStringLiteral("logcounttrue_before"), QStringLiteral("INTEGER"));
        add(QStringLiteral("logdecks"), QStringLiteral("INTEGER"));
        add(QStringLiteral("logdepth"), QStringLiteral("INTEGER"));
        add(QStringLiteral("loghand"), QStringLiteral("INTEGER"));
        add(QStringLiteral("logerrorMade"), QStringLiteral("TEXT"));
        add(QStringLiteral("hands"), QStringLiteral("TEXT"));
        return c;
    }();
    return cols;
}

struct PlayLogState {
    Database db;
    bool rowsMissed = false;       // rows could not be written: the next row written follows an opening row
    bool damagedFileLeft = false;  // a damaged log that could not be replaced: nothing more is logged this run
    int filesReplaced = 0;         // times in this run the log's file was set aside, or found removed
    qint64 lastId = 0;             // the highest `idnl` given a row in this run
    qint64 firstId = 0;            // the first `idnl` of the log in use: rows below it went with a log replaced
    bool handHeld = false;         // a tournament hand's rows are held in a transaction (BeginPlayLogHand)
    bool handLost = false;         // a write of the held hand failed: its rows went, and the rest of it goes too
    qint64 lastIdBeforeHand = 0;   // `lastId` when the hand began: the ids of rows not kept are given again
    // The last seats row written in this run (a tournament round's start, a hand's end): the chips each seat held
    // before the hand in play, from which the rows of players taking turns follow.
    QList<QPair<QString, QVariant>> lastSeatsRow;
};

// Kept for the whole run and never destroyed: the database connection must not outlive Qt Sql's own registry,
// which goes away at exit before function-local statics would. ClosePlayLog closes it at program end.
PlayLogState& Log() {
    static PlayLogState* s = new PlayLogState;
    return *s;
}

// The play log's failures are told as those of one data file.
const QString& PlayLogWhat() {
    static const QString what = QStringLiteral("The play log");
    return what;
}

// SQLite's codes for a full database and for a file it may not write.
constexpr int kSqliteFull = 13;
constexpr int kSqliteReadOnly = 8;

bool IsSettableColumn(const QString& name);

// SQLite's companion files of the log (a rollback journal left by an interrupted write, the write-ahead log): they
// belong to the file beside them and go with it, or a new log of the same name would take them for its own.
const QStringList& CompanionSuffixes() {
    static const QStringList s = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
    return s;
}

std::function<bool(const QString&, const QString&)>& RenameFault() {
    static std::function<bool(const QString&, const QString&)> fails;
    return fails;
}

// Renames one of the log's files; false, with the system's reason in `error`, when it cannot be moved.
bool RenameLogFile(const QString& from, const QString& to, QString* error) {
    if (RenameFault() && RenameFault()(from, to)) {
        *error = QString::fromLocal8Bit(std::strerror(EACCES));
        return false;
    }
    QFile file(from);
    if (file.rename(to)) return true;
    *error = file.errorString();
    return false;
}

// What became of a damaged log and its companion files.
struct LogAside {
    DamagedFileRepair repair;  // keptAside: all of them now lie under the dated name
    QStringList stranded;      // files moved before one would not go, that would not go back either: their new names
    QString backError;         // why the first of those would not go back
};

// Sets the log's file aside under a dated name, with its companion files: all of them or, when one cannot be
// moved, none (those moved already go back), so that no companion stays behind for a new log to take as its own.
// The log must be closed.
LogAside SetLogAside(const QString& path) {
    LogAside aside;
    const QString kept = DatedFileName(path, QStringLiteral("damaged"), CompanionSuffixes());
    QStringList moved;
    for (const QString& suffix : QStringList{QString()} + CompanionSuffixes()) {
        if (!suffix.isEmpty() && !QFileInfo::exists(path + suffix)) continue;
        QString error;
        if (RenameLogFile(path + suffix, kept + suffix, &error)) {
            moved << suffix;
            continue;
        }
        aside.repair.error =
            suffix.isEmpty() ? error : QStringLiteral("%1: %2").arg(QFileInfo(path + suffix).fileName(), error);
        for (const QString& back : moved) {
            QString backError;
            if (RenameLogFile(kept + back, path + back, &backError)) continue;
            if (aside.stranded.isEmpty()) aside.backError = backError;
            aside.stranded << QFileInfo(kept + back).fileName();
        }
        return aside;
    }
    aside.repair.keptAside = true;
    aside.repair.kept = QFileInfo(kept).fileName();
    return aside;
}

// The message for a damaged log whose files were not all set aside, nor all put back: where each of them lies.
QString StrandedLogMessage(const QString& path, const LogAside& aside) {
    const QFileInfo info(path);
    return QStringLiteral("Your play log file %1 is damaged and cannot be read.\n\nIt could not be set aside under "
                          "another name with its companion files (%2), and of the files moved already not all could "
                          "be moved back (%3). In the folder %4 these now lie under a new name: %5; the others lie "
                          "under their own names.\n\nNothing more is logged in this run.")
        .arg(info.fileName(), aside.repair.error, aside.backError, QDir::toNativeSeparators(info.absolutePath()),
             aside.stranded.join(QStringLiteral(", ")));
}

bool CreateLogTable(Database& db) {
    QStringList defs;
    for (const auto& c : ColumnTypes()) defs << c.first + QLatin1Char(' ') + c.second;
    return db.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS log (%1)").arg(defs.join(QStringLiteral(", "))));
}

// Whether the open log's file is damaged: not a database at all, or pages SQLite's own check finds wrong.
bool LogFileDamaged(Database& db) {
    const QList<QVariantMap> rows = db.Select(QStringLiteral("PRAGMA quick_check"));
    if (rows.isEmpty()) return db.LastErrorIsDamage();
    return rows.first().isEmpty() || rows.first().first().toString() != QLatin1String("ok");
}

// A new log (`newLog`), or one that lost rows it could not write, goes on as a session starts: a row with the money
// the player holds before the next row (after the hand logged last), from which the money of the rows after it
// follows. A new log's rows are numbered on from the rows of this run, so that a correction meant for a row that
// went with the old log never strikes one of the new log.
bool AddOpeningRow(bool newLog) {
    PlayLogState& st = Log();
    QList<QPair<QString, QVariant>> fields =
        SessionRowFields(game.NetMoney, QDateTime::currentDateTime().toString(Qt::ISODate));
    if (newLog && st.lastId > 0) fields.prepend({QStringLiteral("idnl"), st.lastId + 1});
    const qint64 id = st.db.Insert(QStringLiteral("log"), fields);
    if (id < 0) return false;
    st.lastId = std::max(st.lastId, id);
    if (newLog) st.firstId = id;
    // Players taking turns at a tournament: each row goes on from its own seat's chips, which the seats row before
    // the hand gave; the log opened again gives them again.
    if (game.TournamentMode && game.HumanCount > 1 && !st.lastSeatsRow.isEmpty()) {
        const qint64 seats = st.db.Insert(QStringLiteral("log"), st.lastSeatsRow);
        if (seats < 0) return false;
        st.lastId = std::max(st.lastId, seats);
    }
    st.rowsMissed = false;
    return true;
}

// The log could not be written: the user is told in plain words what it means and what to do, once until a write
// of it works. The rows missed leave a gap that the next row written opens with the player's money.
void TellWriteFailure() {
    PlayLogState& st = Log();
    st.rowsMissed = true;
    const QFileInfo file(st.db.Path().isEmpty() ? DataFile(PlayLogFileName) : st.db.Path());
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    const bool full = st.db.LastErrorCode() == kSqliteFull;
    QString reason = st.db.LastError();
    if (full)
        reason = QStringLiteral("the disk that holds it is full");
    else if (st.db.LastErrorCode() == kSqliteReadOnly)
        reason = QStringLiteral("the file may not be written to");
    const QString todo = full ? QStringLiteral("Make room on that disk, for example by deleting files you no longer "
                                               "need: the hands are logged again as soon as there is room.")
                              : QStringLiteral("See that the file and its folder can be written: the hands are logged "
                                               "again as soon as that works.");
    const QString text = QStringLiteral("Your play log file %1 in the folder %2 could not be written: %3.\n\nThe hands "
                                        "you play are not being logged. %4 The hands played until then stay out of "
                                        "the log.")
                             .arg(file.fileName(), folder, reason, todo);
    // The hands missed are never written: the log is told as a file whose data is lost, also on a full disk that
    // another file's box has told already.
    ReportWriteFailure(PlayLogWhat(), QStringLiteral("The play log could not be written: %1").arg(reason), text, full,
                       WrittenAgain::Never);
}

// The log's file turned out damaged (`damaged`), or was removed while the program ran: a new log is started in its
// place (the damaged file kept aside first) with its opening row, and the user told in plain words. False when no
// new log could be started: after damage nothing more is logged in this run; a removed log is tried again at the
// next write.
bool StartLogAfresh(bool damaged) {
    PlayLogState& st = Log();
    Database& db = st.db;
    const QString path = db.Path();
    // A hand held went with the old log's file; the new log holds the rest of it back the same way.
    const bool handHeld = st.handHeld;
    st.handHeld = false;
    db.Close();
    LogAside aside;
    if (damaged) aside = SetLogAside(path);
    const bool setAside = aside.repair.keptAside;
    if (!damaged || setAside) ++st.filesReplaced;
    const bool started = (!damaged || setAside) && db.Open(path) && CreateLogTable(db) && AddOpeningRow(true);
    const QString why = db.LastError();
    if (!started) db.Close();
    if (started && handHeld && db.Exec(QStringLiteral("BEGIN"))) {
        st.handHeld = true;
        st.lastIdBeforeHand = st.lastId;
    }
    const QString next = QStringLiteral("A new play log was started in its place; the hands from now on are logged in it.");
    if (!damaged) {
        if (!started) return false;
        const QFileInfo info(path);
        ReportDamagedFile(QStringLiteral("Your play log file %1 was removed from the folder %2 while the trainer was "
                                         "running.\n\n%3")
                              .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()), next));
        ReportWriteWorked(PlayLogWhat());
        return true;
    }
    QString told = next;
    if (!started && setAside)
        told = QStringLiteral("A new play log could not be started (%1), so nothing more is logged in this run.").arg(why);
    else if (!started)
        told = QStringLiteral("Nothing more is logged in this run.");
    ReportDamagedFile(aside.stranded.isEmpty()
                          ? DamagedFileMessage(QStringLiteral("play log"), path,
                                               QStringLiteral("is damaged and cannot be read"), aside.repair, told)
                          : StrandedLogMessage(path, aside));
    st.damagedFileLeft = !started;
    if (started) ReportWriteWorked(PlayLogWhat());
    return started;
}

// One write of the log, which `write` makes on the open database; `row` when it adds a row. A log found damaged
// or removed is started afresh and the row written in the new log (the rows an update meant went with the old
// one). A failure is told once until a write works.
bool WriteLog(const std::function<bool(Database&)>& write, bool row) {
    PlayLogState& st = Log();
    if (st.handLost) return false;  // told already; the hand's end lets the log go on
    if (!OpenPlayLog()) {
        st.rowsMissed = true;
        return false;
    }
    bool done = (!row || !st.rowsMissed || AddOpeningRow(false)) && write(st.db);
    if (!done && st.handHeld && st.db.IsOpen() && !st.db.LastErrorIsDamage() && QFileInfo::exists(st.db.Path())) {
        // The held hand cannot be written whole: none of it is, and its other writes are dropped with it.
        st.db.Exec(QStringLiteral("ROLLBACK"));
        st.lastId = st.lastIdBeforeHand;
        st.handLost = true;
        TellWriteFailure();
        return false;
    }
    if (!done) {
        const bool damaged = st.db.LastErrorIsDamage();
        const bool removed = !damaged && !QFileInfo::exists(st.db.Path());
        if ((damaged || removed) && StartLogAfresh(damaged)) done = !row || write(st.db);
        if (!done) {
            if (!st.damagedFileLeft) TellWriteFailure();
            return false;
        }
    }
    ReportWriteWorked(PlayLogWhat());
    return true;
}

}  // namespace

const QStringList& PlayLogColumns() {
    static const QStringList names = [] {
        QStringList n;
        for (const auto& c : ColumnTypes()) n << c.first;
        return n;
    }();
    return names;
}

Database& PlayLogDatabase() { return Log().db; }

bool OpenPlayLog() {
    Database& db = Log().db;
    const QString path = DataFile(PlayLogFileName);
    if (db.IsOpen() && db.Path() == path) return true;
    if (Log().damagedFileLeft) return false;
    if (!db.Open(path)) {
        TellWriteFailure();
        return false;
    }
    if (LogFileDamaged(db)) return StartLogAfresh(true);
    if (!CreateLogTable(db)) {
        if (db.LastErrorIsDamage()) return StartLogAfresh(true);
        TellWriteFailure();
        db.Close();
        return false;
    }
    return true;
}

void BeginPlayLogHand() {
    PlayLogState& st = Log();
    if (st.handHeld || !GetOption(OptKeepLogs) || !OpenPlayLog()) return;
    if (!st.db.Exec(QStringLiteral("BEGIN"))) return;  // the rows are written one by one, as outside a hand
    st.handHeld = true;
    st.handLost = false;
    st.lastIdBeforeHand = st.lastId;
}

void KeepPlayLogHand() {
    PlayLogState& st = Log();
    if (!st.handHeld) return;
    const bool lost = st.handLost;
    st.handHeld = st.handLost = false;
    if (lost || !st.db.IsOpen()) return;
    if (st.db.Exec(QStringLiteral("COMMIT"))) {
        ReportWriteWorked(PlayLogWhat());
        return;
    }
    st.db.Exec(QStringLiteral("ROLLBACK"));
    st.lastId = st.lastIdBeforeHand;
    TellWriteFailure();
}

void ClosePlayLog() {
    // A hand not kept leaves no row: closing the database drops what it held.
    Log().handHeld = Log().handLost = false;
    Log().lastSeatsRow.clear();
    Log().db.Close();
    Log().rowsMissed = false;
    Log().damagedFileLeft = false;
    Log().lastId = 0;
    Log().firstId = 0;
}

QList<QPair<QString, QVariant>> SessionRowFields(double money, const QString& date) {
    const PlayerRecord& r = game.CurrentPlayer;
    return {
        {"currentmoney", money},
        {"logmarkers", 0},
        {"tips", 0},
        {"logbet", 0},
        {"logoverunder", 0},
        {"logsidebet", "N"},
        {"logdd", "N"},
        {"logsplit", "N"},
        {"logins", "N"},
        {"logbj", "C"},
        {"logcasnam", static_cast<int>(r.CasinoNumber)},
        {"logsession", r.SessionNumber},
        {"loguser", game.CurrentPlayerNumber},
        {"LogDate", date},
        {"trip", r.TripNumber},
    };
}

qint64 AddPlayLogRow(const QList<QPair<QString, QVariant>>& fields) {
    for (const auto& f : fields)
        if (!IsSettableColumn(f.first)) return -1;
    qint64 id = -1;
    if (WriteLog([&](Database& db) { return (id = db.Insert(QStringLiteral("log"), fields)) >= 0; }, true)) {
        Log().lastId = std::max(Log().lastId, id);
        for (const auto& f : fields)
            if (f.first == QLatin1String("logbj") && f.second.toString() == QLatin1String("X")) Log().lastSeatsRow = fields;
    }
    return id;
}

namespace {

bool IsSettableColumn(const QString& name) {
    if (name == QLatin1String("idnl") || !PlayLogColumns().contains(name)) {
        qWarning().noquote() << QStringLiteral("The play log has no field %1.").arg(name);
        return false;
    }
    return true;
}

}  // namespace

int PlayLogAddRow(const QVariantMap& fields) {
    if (!GetOption(OptKeepLogs)) return 0;
    QList<QPair<QString, QVariant>> list;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) list.append(qMakePair(it.key(), it.value()));
    const qint64 id = AddPlayLogRow(list);
    return id > 0 ? static_cast<int>(id) : 0;
}

void PlayLogSetFields(int idnl, const QVariantMap& fields) {
    if (idnl <= 0 || idnl < Log().firstId || fields.isEmpty()) return;  // a row below firstId went with its log
    QStringList sets;
    QVariantList values;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!IsSettableColumn(it.key())) return;
        sets << it.key() + QStringLiteral(" = ?");
        values << it.value();
    }
    values << idnl;
    const QString sql = QStringLiteral("UPDATE log SET %1 WHERE idnl = ?").arg(sets.join(QStringLiteral(", ")));
    WriteLog([&](Database& db) { return db.Exec(sql, values); }, false);
}

void PlayLogAddToField(int fromIdnl, const QString& field, std::int32_t amount, int seat) {
    // From a row that went with a log replaced: the new log opened with the money the correction gave already.
    if (fromIdnl <= 0 || fromIdnl < Log().firstId || !IsSettableColumn(field)) return;
    if (seat > 0) {
        const QString sql =
            QStringLiteral("UPDATE log SET %1 = COALESCE(%1, 0) + ? WHERE idnl >= ? AND hands IS NOT NULL AND tips = ?")
                .arg(field);
        WriteLog([&](Database& db) { return db.Exec(sql, {amount, fromIdnl, seat}); }, false);
        return;
    }
    const QString sql = QStringLiteral("UPDATE log SET %1 = COALESCE(%1, 0) + ? WHERE idnl >= ?").arg(field);
    WriteLog([&](Database& db) { return db.Exec(sql, {amount, fromIdnl}); }, false);
}

void SetPlayLogRenameFault(std::function<bool(const QString& from, const QString& to)> fails) {
    RenameFault() = std::move(fails);
}

QString SetAsideLogOfEarlierPlayer(int user) {
    const QString path = DataFile(PlayLogFileName);
    if (!QFileInfo::exists(path) || !OpenPlayLog()) return QString();
    // A log started in this run, in place of one found damaged or removed (as its own message told), holds only this
    // run's rows, its opening row under the new player's number among them: no earlier player's hands.
    if (Log().firstId > 0) return QString();
    const QList<QVariantMap> rows =
        Log().db.Select(QStringLiteral("SELECT COUNT(*) AS n FROM log WHERE loguser = ?"), {user});
    if (rows.isEmpty() || rows.first().value(QStringLiteral("n")).toLongLong() == 0) return QString();
    // The log as it was is kept in a dated copy, and only the earlier player's hands leave it: the other players'
    // stay where they are.
    Log().db.Close();
    const QFileInfo info(path);
    const QString found = QStringLiteral("Your play log file %1 holds the hands of an earlier player, who is no longer "
                                         "in your player file.\n\n")
                              .arg(info.fileName());
    const QString copy = DatedFileName(path, QStringLiteral("copy"));
    QFile log(path);
    if (!log.copy(copy))
        return found + QStringLiteral("No copy of it could be kept (%1), so those hands stay in it, under the new "
                                      "player's number.")
                           .arg(log.errorString());
    const QString kept = QStringLiteral("A copy of the log as it was is kept under the name %1 in the folder %2. ")
                             .arg(QFileInfo(copy).fileName(), QDir::toNativeSeparators(info.absolutePath()));
    const int replacedBefore = Log().filesReplaced;
    const bool taken = DeletePlayLogRowsOfUser(user);
    if (Log().filesReplaced != replacedBefore)
        return found + kept +
               QStringLiteral("When those hands were to be taken out, the log turned out damaged and was set aside "
                              "(as told before): the hands of every player up to now are in the copy, none in the log.");
    if (!taken)
        return found + kept + QStringLiteral("Those hands could not be taken out of the log, so they stay in it, under "
                                             "the new player's number.");
    return found + kept +
           QStringLiteral("Those hands were taken out of the log, so the new player's play log starts empty; the other "
                          "players' hands stay in it.");
}

bool DeletePlayLogRowsOfUser(int user) {
    return WriteLog([user](Database& db) { return db.Exec(QStringLiteral("DELETE FROM log WHERE loguser = ?"), {user}); },
                    false);
}

}  // namespace dmbj
