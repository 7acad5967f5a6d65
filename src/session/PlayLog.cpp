#include "session/PlayLog.h"

#include <QDebug>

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
    if (!db.Open(path)) {
        Report(db.LastError());
        return false;
    }
    QStringList defs;
    for (const auto& c : ColumnTypes()) defs << c.first + QLatin1Char(' ') + c.second;
    if (!db.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS log (%1)").arg(defs.join(QStringLiteral(", "))))) {
        Report(db.LastError());
        db.Close();
        return false;
    }
    return true;
}

void ClosePlayLog() {
    Log().db.Close();
    Log().failureReported = false;
}

qint64 AddPlayLogRow(const QList<QPair<QString, QVariant>>& fields) {
    for (const auto& f : fields)
        if (!IsSettableColumn(f.first)) return -1;
    if (!OpenPlayLog()) return -1;
    const qint64 id = Log().db.Insert(QStringLiteral("log"), fields);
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
    if (!Log().db.Exec(QStringLiteral("UPDATE log SET %1 WHERE idnl = ?").arg(sets.join(QStringLiteral(", "))), values))
        Report(Log().db.LastError());
}

void PlayLogAddToField(int fromIdnl, const QString& field, std::int32_t amount) {
    if (fromIdnl <= 0 || !IsSettableColumn(field)) return;
    if (!OpenPlayLog()) return;
    if (!Log().db.Exec(QStringLiteral("UPDATE log SET %1 = COALESCE(%1, 0) + ? WHERE idnl >= ?").arg(field),
                       {amount, fromIdnl}))
        Report(Log().db.LastError());
}

bool DeletePlayLogRowsOfUser(int user) {
    if (!OpenPlayLog()) return false;
    if (!Log().db.Exec(QStringLiteral("DELETE FROM log WHERE loguser = ?"), {user})) {
        Report(Log().db.LastError());
        return false;
    }
    return true;
}

}  // namespace dmbj
