#pragma once
// The inspector run over a data folder that a test's rounds leave, as the end-to-end runs run it.
#include <QProcess>
#include <QString>
#include <QStringList>

#include "platform/Database.h"
#include "session/PlayLog.h"

namespace dmbj::test {

// The inspector's --check (or not) over a player's files: its exit status (-1 when it did not end normally) and
// what it printed.
struct Inspection {
    int status = -1;
    QString text;
};
// The inspector run with the arguments as given; `text` holds what it printed on its output and its error output.
inline Inspection InspectWith(const QStringList& args) {
    QProcess run;
    run.start(QStringLiteral(DMBJ_INSPECT_PROGRAM), args);
    if (!run.waitForFinished(60000)) return {};
    return {run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1,
            QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError())};
}
// An empty name: every player of the data folder.
inline Inspection Inspect(const QString& data, const QString& name, bool check = true) {
    QStringList args{data};
    if (!name.isEmpty()) args << name;
    if (check) args << QStringLiteral("--check");
    return InspectWith(args);
}

// The player's hand rows of the play log in the data folder, in their order, each the named fields' values
// joined by blanks, and the rows joined by commas.
inline QString LoggedHandRows(const QString& data, const QStringList& fields) {
    Database log;
    if (!log.Open(data + PlayLogFileName)) return QStringLiteral("no log");
    QStringList rows;
    for (const QVariantMap& row : log.Select(QStringLiteral("SELECT * FROM log WHERE hands IS NOT NULL ORDER BY idnl"))) {
        QStringList values;
        for (const QString& field : fields) values << row.value(field).toString();
        rows << values.join(QLatin1Char(' '));
    }
    return rows.join(QStringLiteral(", "));
}

}  // namespace dmbj::test
