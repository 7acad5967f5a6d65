#include "platform/RunTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <optional>

#include <unistd.h>

namespace dmbj {

namespace {

std::optional<QString>& CommandLineOverride() {
    static std::optional<QString> text;
    return text;
}

std::unique_ptr<QLockFile>& RunningLock() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

}  // namespace

QString ProgramTitle() { return QStringLiteral("DMBJ"); }

QString CommandLine() {
    if (CommandLineOverride()) return *CommandLineOverride();
    if (!QCoreApplication::instance()) return QString();
    return QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
}

void SetCommandLine(const QString& commandLine) { CommandLineOverride() = commandLine; }

void ResetCommandLine() { CommandLineOverride().reset(); }

bool AnotherCopyRunning(const QString& folder) {
    if (RunningLock()) return false;  // this copy already holds it
    QDir().mkpath(folder);
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("dmbj.lock")));
    lock->setStaleLockTime(0);  // only a lock whose owner has died is stale
    if (lock->tryLock(0)) {
        RunningLock() = std::move(lock);
        return false;
    }
    qint64 pid = 0;
    QString host, app;
    if (lock->error() == QLockFile::LockFailedError && !lock->getLockInfo(&pid, &host, &app)) {
        // A lock file left empty or damaged (the machine lost power, say) names no owner and would keep the
        // program out for good. A running copy still holds its file locked, so the file goes only when nobody does.
        if (lock->removeStaleLockFile() && lock->tryLock(0)) {
            RunningLock() = std::move(lock);
            return false;
        }
    }
    // A lock that cannot be created (a read-only folder) is no sign of another copy.
    return lock->error() == QLockFile::LockFailedError;
}

void ReleaseRunningCopyLock() { RunningLock().reset(); }

namespace {
bool processEndsWithWindow = false;
}

void SetProcessEndsWithWindow(bool ends) { processEndsWithWindow = ends; }

bool ProcessEndsWithWindow() { return processEndsWithWindow; }

void EndProcess(int code) {
    ReleaseRunningCopyLock();
    std::fflush(nullptr);
    ::_exit(code);
}

}  // namespace dmbj
