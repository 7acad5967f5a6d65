#pragma once
// A small SQLite database on Qt Sql. Values always go in as bound parameters; table and column names are checked
// to be plain identifiers before they are put into a statement.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class QSqlError;

namespace dmbj {

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (creating when missing) the SQLite file at `path`. False, with LastError(), on failure.
    bool Open(const QString& path);
    void Close();
    bool IsOpen() const;
    QString Path() const { return path_; }
    QString LastError() const { return error_; }
    // True when the last failure was the file itself: not a database, or its pages damaged.
    bool LastErrorIsDamage() const { return code_ == 11 || code_ == 26; }  // damaged pages, or not a database
    // SQLite's own code of the last failure (its primary code, such as 13 for a full disk); 0 when there was none
    // or the failure was not SQLite's.
    int LastErrorCode() const { return code_; }

    // Runs one statement with its `?` placeholders bound in order.
    bool Exec(const QString& sql, const QVariantList& binds = {});
    // Adds a row; returns its row id, or -1 on failure.
    qint64 Insert(const QString& table, const QList<QPair<QString, QVariant>>& fields);
    // Runs a query and returns its rows by column name (empty on failure, with LastError()).
    QList<QVariantMap> Select(const QString& sql, const QVariantList& binds = {});
    // The column names of a table (empty when it does not exist).
    QStringList Columns(const QString& table);

    static bool IsIdentifier(const QString& name);

private:
    // Keeps the words of a failure and whether it was the file's damage.
    void Failed(const QSqlError& e);
    QString connection_;
    QString path_;
    QString error_;
    int code_ = 0;
};

}  // namespace dmbj
