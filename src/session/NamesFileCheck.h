#pragma once
// The look at the names file that the session start takes before it opens the file for the run: a file that is
// empty, cut short or holds something other than player records is kept aside under a new name, never written
// over. Other damaged data files are kept aside the same way, with the shipped copy put in their place.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace dmbj {

enum class NamesFileState {
    Missing,     // no names file yet: a first start
    Sound,       // whole records only (or a file the start cannot open, which it reports itself)
    Mended,      // damaged: kept aside; the whole player records before the damage are the names file now
    StartAfresh, // damaged with no whole player record: kept aside; the start goes on as at a first start
    Unreadable,  // could not be read or kept aside: the file was not changed and the program must not go on
};

// Checks "namesruxa.dat" in the data folder. For every state but Missing and Sound, `message` receives what the
// user is told: what was found, where the old file was kept and what happens next.
NamesFileState CheckNamesFile(QString* message);

// Tells the user about a damaged or cut-short data file in a box that sizes itself to the text, as the damaged
// names file is told, so that the file's name, where it was kept and what happens next are all shown whole.
void ReportDamagedFile(const QString& text);

// The name under which a damaged file is kept: beside it, with the date and time, never an existing name.
QString DamagedFileName(const QString& path);
// A dated name beside the file: its name, "." and `word`, "-" and the date and time; a name that is free, and free
// with each of the `suffixes` added (for files that go together).
QString DatedFileName(const QString& path, const QString& word, const QStringList& suffixes = {});

// True when the bytes are a text field of a record: printable characters, then blank or NUL padding.
bool IsRecordText(const QByteArray& bytes);

// What became of a damaged data file that was set aside.
struct DamagedFileRepair {
    bool keptAside = false;  // the damaged file now has the name `kept`, beside where it was
    QString kept;            // that name, without the folder
    bool replaced = false;   // the copy that came with the program stands in its place
    QString shipped;         // the path of that copy, empty when the program brought none
    QString error;           // why the file could not be set aside, or the copy not put in its place
};

// Sets a damaged data file aside under DamagedFileName and, when the program's folder holds the file as it came
// with the program (a file other than the damaged one), puts a copy of it in its place.
DamagedFileRepair RepairDamagedFile(const QString& path);

// The damaged file is repaired as RepairDamagedFile does and the user told, in one box, what was found (`damage`,
// after "is damaged: "), where the file was kept and what happens next. When the shipped copy could not be put in
// its place, the rest of the run reads that copy instead (ShippedCopyReadFor). `message` gets the text told.
DamagedFileRepair RepairAndReportDamagedFile(const QString& what, const QString& path, const QString& damage,
                                             const QString& withoutCopy, QString* message = nullptr);
// The shipped copy this run reads in place of a damaged file it could not replace; empty for every other file.
QString ShippedCopyReadFor(const QString& path);

// What the user is told about a repaired file: "Your <what> file <name> <found>.", where it was kept, and what
// happens next: play goes on with the copy that came with the program, or `withoutCopy` when there was none.
QString DamagedFileMessage(const QString& what, const QString& path, const QString& found,
                           const DamagedFileRepair& repair, const QString& withoutCopy);

}  // namespace dmbj
