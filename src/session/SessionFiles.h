#pragma once
// The data files the session keeps open for the whole run, and the names of the files it uses.
#include <QString>

#include "platform/Files.h"

namespace dmbj {

inline const QString NamesFileName = QStringLiteral("namesruxa.dat");
inline const QString BonusTemplateFileName = QStringLiteral("bon.dat");
inline const QString BonusesFileName = QStringLiteral("bonuses.dat");
inline const QString ErrorTablesFileName = QStringLiteral("errs.dat");
inline const QString OverUnderFileName = QStringLiteral("ou.dat");
inline const QString PlayMaskFileName = QStringLiteral("PMask.dat");
inline const QString PictureAdjustFileName = QStringLiteral("adjfile.bbb");
inline const QString TournamentLogFileName = QStringLiteral("Tournament.log");

// Record lengths of the files the session opens.
inline constexpr int NamesRecordLength = 8780;
inline constexpr int BonusRecordLength = 7304;
inline constexpr int ErrorTablesRecordLength = 2800;
inline constexpr int OverUnderRecordLength = 158;
inline constexpr int PlayMaskRecordLength = 1600;
inline constexpr int PictureAdjustRecordLength = 1456;
inline constexpr int TournamentLogRecordLength = 599;
inline constexpr int CasinoRecordLength = 356;
inline constexpr int StataRecordLength = 10426;
inline constexpr int StataRecordCount = 7;

// The names file (player records) and the tournament history: opened at the session start and kept open until
// the program ends. The error-tables file is kept open by the error tables (strategy/ErrorTables.h).
RecordFile& NamesFile();
RecordFile& TournamentLogFile();

// Opens one of the files above on DataPath + its name (a missing file is created empty). False, with the
// reason in the file's LastError(), when it cannot be opened.
bool OpenNamesFile();
bool OpenTournamentLogFile();

// Closes every file the session keeps open.
void CloseSessionFiles();

// The path of a data file: DataPath + name, or AppFolder + name for the shipped read-only files.
QString DataFile(const QString& name);
QString AppFile(const QString& name);

// The name of a player's statistics file: "stata." and 100 + the record number.
QString StataFileName(int playerNumber);

// When a data file whose write failed is written again without the player doing anything, which the box for a full
// disk tells him. What a file that is never written again held is lost for good.
enum class WrittenAgain {
    Never,        // nothing writes it again by itself (a new player's bonuses, a tournament hand, a setting, the hands
                  // the play log missed)
    AtNextSave,   // the program writes it again as play goes on (the player record at every deal)
    AtNextStart,  // it is written again when the program next starts (the statistics file, the play masks)
};

// Tells the user that a data file (`what`) could not be written, so that a lost write never passes silently: once,
// and again only after a write of it has worked (ReportWriteWorked), however often it fails meanwhile. A full disk
// is told once for the files that are written again by themselves: the others of them that fail for it are not told
// again until one of the files that failed for it has been written, which shows there is room again. A file whose
// data is lost for good (`WrittenAgain::Never`) is told in a box of its own, once, as any failure is.
void ReportWriteFailure(const QString& what, const QString& reason, WrittenAgain again = WrittenAgain::Never);
// The same with a text of the file's own for the box; `line` is the short form for the program's output,
// `fullDisk` whether the failure was for a full disk.
void ReportWriteFailure(const QString& what, const QString& line, const QString& text, bool fullDisk,
                        WrittenAgain again);
void ReportWriteWorked(const QString& what);
// One write of a data file told as above: a failure for `reason`, or a success that lets the next failure be told.
// Returns `written`.
bool ReportWrite(const QString& what, bool written, const QString& reason, WrittenAgain again = WrittenAgain::Never);

// A command of the player's own that writes data files (New User): while one lives, every failed write is told,
// also one told before that has failed ever since, so that the command never fails without a word.
class TellEveryWriteFailure {
public:
    TellEveryWriteFailure();
    ~TellEveryWriteFailure();
    TellEveryWriteFailure(const TellEveryWriteFailure&) = delete;
    TellEveryWriteFailure& operator=(const TellEveryWriteFailure&) = delete;
};

// The box's text for a failed write: what could not be written and why or, when the reason is a full disk, that
// the disk that holds the data folder `folder` is full, what to do, and when the file is written again.
QString WriteFailureText(const QString& what, const QString& reason, const QString& folder, WrittenAgain again);
// Whether the reason the system gave for a failure is a full disk (or a user's full share of it).
bool ReasonIsFullDisk(const QString& reason);

}  // namespace dmbj
