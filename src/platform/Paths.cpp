/*
 * Finds the folder of shipped files and the player's writable folder, fills the second from the
 * first, and explains why a folder cannot be written. The two Find functions only work out a path
 * and create nothing; SeedDataFolder makes the data folder and lets CopyMissing walk the shipped
 * tree. Both paths are therefore needed before seeding, and the failure list afterwards tells
 * which files did not arrive.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "platform/Files.h"

namespace dmbj {

namespace {

QString ProgramFolder() {
    // applicationDirPath needs an application object; until one exists the current folder stands
    // in, so the answer can change once it is created.
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

bool IsInside(const QString& path, const QString& folder) {
    QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The added separator keeps /a/share2 from counting as inside /a/share. The comparison is on
    // text, so links have to be resolved by the caller.
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

// Calls itself for each sub-folder. A file that fails is noted and the walk goes on; a folder that
// cannot be made is listed once and its contents are skipped. `reason` is written only while
// empty, so it keeps the first cause.
bool CopyMissing(const QDir& from, const QDir& to, QStringList* failures, QString* reason) {
    if (!to.exists() && !QDir().mkpath(to.path())) {
        if (failures) failures->append(to.path());
        if (reason && reason->isEmpty()) *reason = QStringLiteral("the folder %1 could not be made").arg(to.path());
        return false;
    }
    bool ok = true;
    const QFileInfoList entries = from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& e : entries) {
        QString target = ResolvePath(to.filePath(e.fileName()));
        if (e.isDir()) {
            // The user guide is read from the program folder; a copy would only go stale.
            if (e.fileName() == QLatin1String("help")) continue;
            if (!CopyMissing(QDir(e.filePath()), QDir(target), failures, reason)) ok = false;
            continue;
        }
        if (QFileInfo::exists(target)) continue;  // the player's copy stays as it is
        QFile source(e.filePath());
        if (!source.copy(target)) {
            if (failures) failures->append(e.filePath());
            if (reason && reason->isEmpty()) *reason = source.errorString();
            ok = false;
            continue;
        }
        // Shipped files may be read-only; the player's copies are the player's to change.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return ok;
}

}  // namespace

QString WithTrailingSeparator(const QString& folder) {
    if (folder.isEmpty()) return folder;
    QString f = folder;
    while (f.size() > 1 && f.endsWith(QLatin1Char('/'))) f.chop(1);
    // The loop stops at one character, so "/" and "//" both end here and the root gets no second
    // separator.
    if (f == QLatin1String("/")) return f;
    return f + QLatin1Char('/');
}

QString BuildShareFolder() { return QStringLiteral(DMBJ_BUILD_SHARE_DIR); }

QString FindAppFolder(bool* shipped) {
    if (shipped) *shipped = true;
    const QString program = ProgramFolder();
    const QString buildShare = QStringLiteral(DMBJ_BUILD_SHARE_DIR);
    const QString buildRoot = QFileInfo(buildShare).absolutePath();
    // Both must hold: with the share folder at /x/build/share, a program in /x/build/bin uses it,
    // while one installed elsewhere goes on to the installed folder even if the build tree is
    // still there.
    if (QFileInfo(buildShare).isDir() && IsInside(program, buildRoot)) return WithTrailingSeparator(buildShare);
    const QString installShare = QStringLiteral(DMBJ_INSTALL_SHARE_DIR);
    if (QFileInfo(installShare).isDir()) return WithTrailingSeparator(installShare);
    if (shipped) *shipped = false;
    return WithTrailingSeparator(program);
}

QString FindDataPath() {
    QString env = qEnvironmentVariable("DMBJ_DATA");
    // A relative value is tied to the current folder now, so a later change of folder does not
    // move it.
    if (!env.isEmpty()) return WithTrailingSeparator(QDir(env).absolutePath());
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return WithTrailingSeparator(QDir(base).filePath(QStringLiteral("dmbj")));
}

bool SeedDataFolder(const QString& appFolder, const QString& dataPath, QStringList* failures, QString* reason) {
    if (!QDir().mkpath(dataPath)) {
        if (failures) failures->append(dataPath);
        return false;
    }
    // Looked at after mkpath, because canonicalFilePath is empty for a path that does not exist.
    // The canonical form resolves links, so a data folder linked to the shipped one is recognised.
    QFileInfo app(appFolder), data(dataPath);
    if (!app.isDir()) return true;
    // The same folder, or a data folder inside the shipped one (which would be copied into itself): nothing
    // to copy.
    if (IsInside(data.canonicalFilePath(), app.canonicalFilePath())) return true;
    CopyMissing(QDir(app.canonicalFilePath()), QDir(dataPath), failures, reason);
    // True even when single files failed; those show only in `failures`.
    return true;
}

QString FolderWriteProblem(const QString& folder, QString* fileInTheWay) {
    QFileInfo info(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    // The nearest part of the path that exists: the folder itself, or where its making would start.
    while (!info.exists() && info.absoluteFilePath() != info.absolutePath()) info = QFileInfo(info.absolutePath());
    if (!info.exists()) return QStringLiteral("No such file or directory");
    if (!info.isDir()) {
        if (fileInTheWay) *fileInTheWay = info.filePath();
        return QStringLiteral("%1 is a file, not a folder").arg(QDir::toNativeSeparators(info.filePath()));
    }
    // Making a real file also finds a read-only file system, which permission bits need not show.
    // QTemporaryFile removes it when the function returns.
    QTemporaryFile probe(QDir(info.absoluteFilePath()).filePath(QStringLiteral(".dmbj-write-test-XXXXXX")));
    if (!probe.open()) return probe.errorString();
    return QString();
}

}  // namespace dmbj
