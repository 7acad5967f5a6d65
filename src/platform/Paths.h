#pragma once
// The program's two folders.
//
// AppFolder holds the shipped, read-only files: the build tree's share folder when the program runs from the
// build tree, else the installed share folder, else the program's own folder. DataPath is the player's
// writable folder: $DMBJ_DATA when set, else the standard per-user data folder ("dmbj" under it). It is created
// when missing and filled with copies of the shipped files it lacks; a file already there is never replaced.
// Both are returned with a trailing '/'.
#include <QString>
#include <QStringList>

namespace dmbj {

// The folder with exactly one trailing separator ("" stays "").
QString WithTrailingSeparator(const QString& folder);

// `shipped` tells whether the folder is a share folder of shipped data (build tree or installed), as opposed
// to the program's own folder, which is never copied from.
QString FindAppFolder(bool* shipped = nullptr);
QString FindDataPath();

// The build tree's share folder (no trailing '/'), where the generators write the shipped files.
QString BuildShareFolder();

// Creates dataPath when missing and copies into it every file of appFolder (sub-folders included) that it
// does not hold yet, matching names case-insensitively. Files that could not be copied are listed in
// `failures` (no piece of one is left behind), and `reason` gets the system's words for the first of them.
// Nothing is copied when dataPath is appFolder or lies inside it. False when dataPath cannot be created.
bool SeedDataFolder(const QString& appFolder, const QString& dataPath, QStringList* failures = nullptr,
                    QString* reason = nullptr);

// Why no file can be made in `folder` ("Permission denied", "Read-only file system", ...): empty when a file can
// be made there. A missing folder is judged by the nearest folder above it that exists. When a file stands where
// the folder, or a folder above it, should be, `fileInTheWay` gets that file's path.
QString FolderWriteProblem(const QString& folder, QString* fileInTheWay = nullptr);

}  // namespace dmbj
