/*
 * Runs SQL on one SQLite file through a named Qt connection, which is looked up by name for each
 * operation and not held as a member. Exec, Insert and Select follow one path: clear the last
 * error, check that the database is open, prepare, bind, execute. What the driver reports goes
 * through Failed, which sets the text and the code together. Open has to succeed before the others
 * do anything useful, and it may be called again to change files.
 */
#include "platform/Database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <atomic>

namespace dmbj {
namespace {
// Qt keeps its connections in one table for the whole program, and adding a name again replaces
// the earlier connection. The counter gives each Database a name of its own; being atomic, it does
// so for objects made on different threads too.
std::atomic<int> nextConnection{0};

// SQLite's primary code of a failure (the low byte of an extended code), 0 when it gave none.
int PrimaryCode(const QSqlError& e) {
    bool ok = false;
    // Extended codes carry the primary code in their low byte: 267 & 0xFF = 11, which
    // LastErrorIsDamage() then recognises. Text that is not a number leaves ok false and gives 0.
    const int code = e.nativeErrorCode().toInt(&ok) & 0xFF;
    return ok ? code : 0;
}
}  // namespace

void Database::Failed(const QSqlError& e) {
    // SQLite's own words; the driver's ("Unable to fetch row") add nothing for a reader.
    error_ = e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText();
    code_ = PrimaryCode(e);
}

Database::Database() : connection_(QStringLiteral("dmbj_db_%1").arg(nextConnection++)) {}

Database::~Database() { Close(); }

bool Database::Open(const QString& path) {
    Close();
    error_.clear();
    code_ = 0;
    // Kept even when opening fails, so Path() then names the file that was tried.
    path_ = path;
    {
        // The handle lives in an inner scope because removeDatabase must not run while a
        // QSqlDatabase for the connection still exists; Qt would warn that it is in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(path);
        if (!db.open()) {
            Failed(db.lastError());
            // A failure must leave some text, since the test below tells failure from success by
            // error_ alone.
            if (error_.trimmed().isEmpty()) error_ = QStringLiteral("The database %1 cannot be opened.").arg(path);
        }
    }
    if (!error_.isEmpty()) {
        QSqlDatabase::removeDatabase(connection_);
        return false;
    }
    return true;
}

void Database::Close() {
    // With no connection registered there is nothing to do, so Open and the destructor can call
    // this in any state.
    if (!QSqlDatabase::contains(connection_)) return;
    {
        // The false argument stops the lookup from opening a closed connection, which it would do
        // by default.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

bool Database::IsOpen() const {
    return QSqlDatabase::contains(connection_) && QSqlDatabase::database(connection_, false).isOpen();
}

// Names cannot be bound as parameters, so this check guards what Insert puts into the statement
// text. It takes 1 to 64 characters, ASCII letters, digits and underscores, with no digit first:
// "a1" passes, "1a" does not. Comparing ranges also refuses accented letters.
bool Database::IsIdentifier(const QString& name) {
    if (name.isEmpty() || name.size() > 64) return false;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool ok = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                        (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_') ||
                        (i > 0 && c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!ok) return false;
    }
    return true;
}

bool Database::Exec(const QString& sql, const QVariantList& binds) {
    error_.clear();
    code_ = 0;
    if (!IsOpen()) {
        error_ = QStringLiteral("The database is not open.");
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.prepare(sql)) {
        Failed(q.lastError());
        return false;
    }
    // Bound after prepare, in list order, so the first value goes to the first placeholder.
    for (const QVariant& v : binds) q.addBindValue(v);
    if (!q.exec()) {
        Failed(q.lastError());
        return false;
    }
    return true;
}

qint64 Database::Insert(const QString& table, const QList<QPair<QString, QVariant>>& fields) {
    error_.clear();
    code_ = 0;
    if (!IsIdentifier(table)) {
        error_ = QStringLiteral("Bad table name.");
        return -1;
    }
    if (!IsOpen()) {
        error_ = QStringLiteral("The database is not open.");
        return -1;
    }
    QStringList names, marks;
    QVariantList values;
    for (const auto& f : fields) {
        // Every name is checked before the statement is built, so one bad column means that
        // nothing is written.
        if (!IsIdentifier(f.first)) {
            error_ = QStringLiteral("Bad column name %1.").arg(f.first);
            return -1;
        }
        names << f.first;
        marks << QStringLiteral("?");
        values << f.second;
    }
    // Fields a and b in table t give INSERT INTO t (a,b) VALUES (?,?). With no fields the column
    // list would be empty, which SQLite does not accept, so the row is made from the defaults.
    const QString sql = names.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.prepare(sql)) {
        Failed(q.lastError());
        return -1;
    }
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) {
        Failed(q.lastError());
        return -1;
    }
    return q.lastInsertId().toLongLong();
}

QList<QVariantMap> Database::Select(const QString& sql, const QVariantList& binds) {
    QList<QVariantMap> rows;
    error_.clear();
    code_ = 0;
    if (!IsOpen()) {
        error_ = QStringLiteral("The database is not open.");
        return rows;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // Read once front to back: the driver then keeps no copy of the rows already read, which on a long log would
    // double what the rows take.
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        Failed(q.lastError());
        return rows;
    }
    for (const QVariant& v : binds) q.addBindValue(v);
    if (!q.exec()) {
        Failed(q.lastError());
        return rows;
    }
    // The columns in the order of their names: each row's map is then built by adding at its end.
    const QSqlRecord rec = q.record();
    QList<QPair<QString, int>> columns;
    // The position is stored beside the name because sorting loses the query's column order, and
    // values are read by position.
    for (int i = 0; i < rec.count(); ++i) columns.append({rec.fieldName(i), i});
    // A name given twice keeps the value of its last column, as adding the columns in their order would.
    std::sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second > b.second;
    });
    // Columns a, b, a at 0, 1, 2 sort to a2, a0, b1; unique keeps the first of each name, leaving
    // a2 and b1.
    columns.erase(std::unique(columns.begin(), columns.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  columns.end());
    while (q.next()) {
        QVariantMap row;
        // The end is the right hint only because the names ascend in the map's own key order.
        for (const auto& [name, i] : columns) row.insert(row.cend(), name, q.value(i));
        rows << row;
    }
    return rows;
}

QStringList Database::Columns(const QString& table) {
    QStringList out;
    // Leaves LastError() alone: a closed database or a bad name gives the same empty list as a
    // missing table.
    if (!IsOpen() || !IsIdentifier(table)) return out;
    const QSqlRecord rec = QSqlDatabase::database(connection_, false).record(table);
    for (int i = 0; i < rec.count(); ++i) out << rec.fieldName(i);
    return out;
}

}  // namespace dmbj
