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
#include <functional>

#include "platform/Database.h"

namespace dmbj {

inline const QString PlayLogFileName = QStringLiteral("playlog.sqlite");

// The columns of `log`, `idnl` (the row number the table gives a new row) first.
const QStringList& PlayLogColumns();

// The play-log database, opened on DataPath + PlayLogFileName when first needed (and `log` created when
// missing). A file that is damaged (not a database, or pages SQLite's check finds wrong; at the opening or at a
// later write) is kept aside under a dated name with its companion files, and a new, empty log is started in its
// place; so is a log removed while the program runs. The user is told in plain words. A write that fails (a full
// disk) is told once, and again only after a write of the log has worked; the hands it missed stay out of the log.
// A new log, and the first row after rows that could not be written, open with a row of SessionRowFields, so that
// the money of every row follows from the rows before it.
Database& PlayLogDatabase();
bool OpenPlayLog();
void ClosePlayLog();

// The row that opens a session, a tournament round, or a log that goes on after a gap: `money` (doubled, the log's
// unit) with the player's number, casino, session and trip, "C" in `logbj`, and `date` in `LogDate`.
QList<QPair<QString, QVariant>> SessionRowFields(double money, const QString& date);

// Adds a row with the given fields (names from PlayLogColumns; any other name is refused). Returns the row's
// `idnl`, or -1 when it could not be written (reported).
qint64 AddPlayLogRow(const QList<QPair<QString, QVariant>>& fields);

// The calls of the hand play: while OptKeepLogs is on, adds a row and returns its `idnl` (0 when nothing was
// written); sets fields of row `idnl`; adds `amount` to a numeric field of row `fromIdnl` and of every later
// row, or with `seat` above 0 of those later hand rows alone whose `tips` hold that seat (the rows of one of the
// players taking turns). Field names outside PlayLogColumns are refused.
int PlayLogAddRow(const QVariantMap& fields);
void PlayLogSetFields(int idnl, const QVariantMap& fields);
void PlayLogAddToField(int fromIdnl, const QString& field, std::int32_t amount, int seat = 0);

// The rows of one tournament hand go into the log together with the tournament's stored state: from
// BeginPlayLogHand on, what is written to the log is held back, and KeepPlayLogHand, called once the hand's end has
// stored the tournament's state, puts it into the log at once. A hand not kept (the program ended or was killed
// during it) leaves no row in the log, and is played again from the state stored before it. A write that fails
// meanwhile drops the hand's rows as a failed row would be dropped (told once; the next row opens with the money).
// Calls outside a hand, or while one is held, do nothing.
void BeginPlayLogHand();
void KeepPlayLogHand();

// A new player takes the number `user`: a log that holds rows under that number (of an earlier player, no longer in
// the names file) is kept as it was in a dated copy ("playlog.sqlite.copy-" and the date and time), and those rows
// leave the log, so that the new player's log starts empty while the other players' rows stay. The message for the
// user (what became of the log), or an empty text when the log held none (a log started in this run, in place of
// one found damaged or removed, holds none).
QString SetAsideLogOfEarlierPlayer(int user);

// Deletes every row of the player `user`. False when it failed (reported).
bool DeletePlayLogRowsOfUser(int user);

// Test seam: while set, a rename of one of the log's files (the log and its companion files, set aside or put back)
// that the predicate accepts fails as the system would refuse it.
void SetPlayLogRenameFault(std::function<bool(const QString& from, const QString& to)> fails);

}  // namespace dmbj
