#pragma once
// The look at the names file that the session start takes before it opens the file for the run: a file that is
// empty, cut short or holds something other than player records is kept aside under a new name, never written
// over.
#include <QString>

namespace dmbj {

enum class NamesFileState {
    Missing,     // no names file yet: a first start
    Sound,       // whole records only (or a file the start cannot open, which it reports itself)
    Mended,      // damaged: kept aside; the whole player records before the damage are the names file now
    StartAfresh, // damaged with no whole player record: kept aside; the start goes on as at a first start
    Unreadable,  // could not be read or kept aside: nothing was changed and the program must not go on
};

// Checks "namesruxa.dat" in the data folder. For every state but Missing and Sound, `message` receives what the
// user is told: what was found, where the old file was kept and what happens next.
NamesFileState CheckNamesFile(QString* message);

// Tells the user about a damaged or cut-short data file in a box that sizes itself to the text, as the damaged
// names file is told, so that the file's name, where it was kept and what happens next are all shown whole.
void ReportDamagedFile(const QString& text);

// The name under which a damaged file is kept: beside it, with the date and time, never an existing name.
QString DamagedFileName(const QString& path);

}  // namespace dmbj
