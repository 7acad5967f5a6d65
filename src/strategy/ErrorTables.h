#pragma once
// The player's error tables ("errs.dat", kept open for the run) and the play masks ("PMask.dat").
#include <QString>

namespace dmbj {

// Opens "errs.dat" in the data folder and keeps it open. False, with the reason, when it cannot be opened.
bool OpenErrorTablesFile(QString* error = nullptr);
void CloseErrorTablesFile();

// The session start's part: clears the tables in memory; an empty file receives cleared records 1 to
// CurrentPlayerNumber - 1; with the player's ErrorResetRule above 0 the stored counts are read back. False, with
// the reason, when they could not be read: the tables stay cleared and the file refuses every later write, so
// the stored counts are never written over with the cleared ones.
bool StartErrorTablesForSession(QString* error = nullptr);

// Clears the play and drill counts in memory (the record's text stays).
void ClearPlayerErrorTables();

// Writes PlayerErrorTables whole to record CurrentPlayerNumber. False when no player is loaded or the write
// fails.
bool SavePlayerErrorTables();
// Why the last operation on "errs.dat" failed (empty when it did not).
QString ErrorTablesLastError();
// SavePlayerErrorTables, with a failed write told to the user (once, until a write of the tables works).
bool SaveAndReportErrorTables();

// Reads records 1 and 2 of "PMask.dat" into PlayMaskA and PlayMaskB; an empty file receives both from memory.
bool LoadPlayMasks(QString* error = nullptr);

}  // namespace dmbj
