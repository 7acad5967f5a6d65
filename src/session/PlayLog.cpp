#include "session/PlayLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    bool failureReported = false;
    bool damagedFileLeft = false;  // a damaged log that could not be replaced: nothing more is logged this run
};

// Kept for the whole run and never destroyed: the database connection must not outlive Qt Sql's own registry,
// which goes away at exit before function-local statics would. ClosePlayLog closes it at program end.
PlayLogState& Log() {
    static PlayLogState* s = new PlayLogState;
    return *s;
}

void Report(const QString& reason) {
    if (Log().failureReported) return;
    Log().failureReported = true;
    ReportWriteFailure(QStringLiteral("The play log"), reason);
}

bool IsSettableColumn(const QString& name);

// SQLite's companion files of the log (a rollback journal left by an interrupted write, the write-ahead log): they
// belong to the file beside them and go with it, or a new log of the same name would take them for its own.
const QStringList& CompanionSuffixes() {
    static const QStringList s = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
    return s;
}

// Sets the log's file aside under a dated name, with its companion files. The log must be closed.
DamagedFileRepair SetLogAside(const QString& path) {
    DamagedFileRepair aside = RepairDamagedFile(path);
    if (!aside.keptAside) return aside;
    const QString kept = QFileInfo(path).dir().filePath(aside.kept);
    for (const QString& suffix : CompanionSuffixes())
        if (QFileInfo::exists(path + suffix)) QFile::rename(path + suffix, kept + suffix);
    return aside;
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

// The log's file turned out damaged: it is kept aside, a new log is started in its place, and the user told in
// plain words, once. False when no new log could be started (then nothing more is logged in this run).
bool StartLogAfresh() {
    Database& db = Log().db;
    const QString path = db.Path();
    db.Close();
    const DamagedFileRepair aside = SetLogAside(path);
    bool started = aside.keptAside && db.Open(path) && CreateLogTable(db);
    if (!started) db.Close();
    QString next;
    if (started)
        next = QStringLiteral("A new play log was started in its place; the hands from now on are logged in it.");
    else if (aside.keptAside)
        next = QStringLiteral("A new play log could not be started (%1), so nothing more is logged in this run.")
                   .arg(db.LastError());
    else
        next = QStringLiteral("Nothing more is logged in this run.");
    ReportDamagedFile(DamagedFileMessage(QStringLiteral("play log"), path,
                                         QStringLiteral("is damaged and cannot be read"), aside, next));
    // The file's failures have been told: no second box for them in this run.
    Log().failureReported = !started;
    Log().damagedFileLeft = !started;
    return started;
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
        Report(db.LastError());
        return false;
    }
    if (LogFileDamaged(db)) return StartLogAfresh();
    if (!CreateLogTable(db)) {
        if (db.LastErrorIsDamage()) return StartLogAfresh();
        Report(db.LastError());
        db.Close();
        return false;
    }
    return true;
}

void ClosePlayLog() {
    Log().db.Close();
    Log().failureReported = false;
    Log().damagedFileLeft = false;
}

qint64 AddPlayLogRow(const QList<QPair<QString, QVariant>>& fields) {
    for (const auto& f : fields)
        if (!IsSettableColumn(f.first)) return -1;
    if (!OpenPlayLog()) return -1;
    qint64 id = Log().db.Insert(QStringLiteral("log"), fields);
    // Damage the opening check did not reach: the row goes into a new log.
    if (id < 0 && Log().db.LastErrorIsDamage() && StartLogAfresh()) id = Log().db.Insert(QStringLiteral("log"), fields);
    if (id < 0) Report(Log().db.LastError());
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
    if (idnl <= 0 || fields.isEmpty()) return;
    QStringList sets;
    QVariantList values;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!IsSettableColumn(it.key())) return;
        sets << it.key() + QStringLiteral(" = ?");
        values << it.value();
    }
    values << idnl;
    if (!OpenPlayLog()) return;
    if (!Log().db.Exec(QStringLiteral("UPDATE log SET %1 WHERE idnl = ?").arg(sets.join(QStringLiteral(", "))), values) &&
        !(Log().db.LastErrorIsDamage() && StartLogAfresh()))  // the row went with the damaged log
        Report(Log().db.LastError());
}

void PlayLogAddToField(int fromIdnl, const QString& field, std::int32_t amount) {
    if (fromIdnl <= 0 || !IsSettableColumn(field)) return;
    if (!OpenPlayLog()) return;
    if (!Log().db.Exec(QStringLiteral("UPDATE log SET %1 = COALESCE(%1, 0) + ? WHERE idnl >= ?").arg(field),
                       {amount, fromIdnl}) &&
        !(Log().db.LastErrorIsDamage() && StartLogAfresh()))  // the rows went with the damaged log
        Report(Log().db.LastError());
}

QString SetAsideLogOfEarlierPlayer(int user) {
    const QString path = DataFile(PlayLogFileName);
    if (!QFileInfo::exists(path) || !OpenPlayLog()) return QString();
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
    const QString copy = DamagedFileName(path);
    QFile log(path);
    if (!log.copy(copy))
        return found + QStringLiteral("No copy of it could be kept (%1), so those hands stay in it, under the new "
                                      "player's number.")
                           .arg(log.errorString());
    const QString kept = QStringLiteral("A copy of the log as it was is kept under the name %1 in the folder %2. ")
                             .arg(QFileInfo(copy).fileName(), QDir::toNativeSeparators(info.absolutePath()));
    if (!DeletePlayLogRowsOfUser(user))
        return found + kept + QStringLiteral("Those hands could not be taken out of the log, so they stay in it, under "
                                             "the new player's number.");
    return found + kept +
           QStringLiteral("Those hands were taken out of the log, so the new player's play log starts empty; the other "
                          "players' hands stay in it.");
}

bool DeletePlayLogRowsOfUser(int user) {
    if (!OpenPlayLog()) return false;
    if (!Log().db.Exec(QStringLiteral("DELETE FROM log WHERE loguser = ?"), {user})) {
        // The rows went with a damaged log: the new one holds none of them.
        if (Log().db.LastErrorIsDamage() && StartLogAfresh()) return true;
        Report(Log().db.LastError());
        return false;
    }
    return true;
}

}  // namespace dmbj
