#pragma once
// Whole runs of the program in a test: the data folder a first start fills, and the end of a run.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "geometry/TableWindow.h"
#include "platform/Paths.h"
#include "round/Timers.h"
#include "session/PlayLog.h"
#include "session/SessionFiles.h"
#include "strategy/ErrorTables.h"

namespace dmbj::test {

// The shipped files, as the first start puts them into the player's data folder: the data copied, the pictures
// and sounds linked. The name of the first file that could not be put there, or an empty string.
inline QString InstallShippedFiles(const QString& folder) {
    const QDir share(BuildShareFolder());
    for (const QString& name : share.entryList(QDir::Files)) {
        const QString suffix = QFileInfo(name).suffix().toLower();
        const bool media = suffix == "bmp" || suffix == "dib" || suffix == "wav" || suffix == "jpg";
        const QString to = QDir(folder).filePath(name);
        if (!(media ? QFile::link(share.filePath(name), to) : QFile::copy(share.filePath(name), to))) return name;
    }
    return QString();
}

// The program ends: the table window closes (which frees the table and closes the session's files) and the
// error tables file is let go, as the end of the process does.
inline void EndProgram() {
    TableWindow().Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CloseSessionFiles();
    ClosePlayLog();
    CloseErrorTablesFile();
    StopTableTimers();
}

}  // namespace dmbj::test
