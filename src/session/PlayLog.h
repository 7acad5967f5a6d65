#pragma once
// The play log: the table `log` of an SQLite database in the data folder, one row per settled hand of the user
// and rows for session starts, casino changes and tournament rounds. Rows are written only while OptKeepLogs is
// on; the callers check that.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <cstdint>

#include "platform/Database.h"

namespace dmbj {

inline const QString PlayLogFileName = QStringLiteral("playlog.sqlite");

// The columns of `log`, `idnl` (the row number the table gives a new row) first.
const QStringList& PlayLogColumns();

// The play-log database, opened on DataPath + PlayLogFileName when first needed (and `log` created when
// missing). A failure is reported once and leaves it closed. A file that is damaged (not a database, or pages
// SQLite's check finds wrong; at the opening or at a later write) is kept aside under a dated name, a new log is
// started in its place, and the user is told in plain words.
Database& PlayLogDatabase();
bool OpenPlayLog();
void ClosePlayLog();

// Adds a row with the given fields (names from PlayLogColumns; any other name is refused). Returns the row's
// `idnl`, or -1 when it could not be written (reported).
qint64 AddPlayLogRow(const QList<QPair<QString, QVariant>>& fields);

// The calls of the hand play: while OptKeepLogs is on, adds a row and returns its `idnl` (0 when nothing was
// written); sets fields of row `idnl`; adds `amount` to a numeric field of row `fromIdnl` and of every later
// row. Field names outside PlayLogColumns are refused.
int PlayLogAddRow(const QVariantMap& fields);
void PlayLogSetFields(int idnl, const QVariantMap& fields);
void PlayLogAddToField(int fromIdnl, const QString& field, std::int32_t amount);

// A new player takes the number `user`: a log that holds rows under that number (of an earlier player, no longer in
// the names file) is kept as it was in a dated copy, and those rows leave the log, so that the new player's log
// starts empty while the other players' rows stay. The message for the user, or an empty text when the log held
// none.
QString SetAsideLogOfEarlierPlayer(int user);

// Deletes every row of the player `user`. False when it failed (reported).
bool DeletePlayLogRowsOfUser(int user);

}  // namespace dmbj
