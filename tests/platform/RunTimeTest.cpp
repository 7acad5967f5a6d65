#include <gtest/gtest.h>

#include <QDir>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include "platform/RunTime.h"

#include <sys/wait.h>
#include <unistd.h>

namespace dmbj {
namespace {

TEST(RunTime, TheFirstCopyTakesTheLockAndASecondSeesIt) {
    QTemporaryDir dir;
    EXPECT_FALSE(AnotherCopyRunning(dir.path()));
    EXPECT_FALSE(AnotherCopyRunning(dir.path())) << "this copy's own lock is no other copy";
    QLockFile second(QDir(dir.path()).filePath("dmbj.lock"));
    EXPECT_FALSE(second.tryLock(0)) << "another process would find the lock held";
    ReleaseRunningCopyLock();
    EXPECT_TRUE(second.tryLock(0));
    second.unlock();
}

TEST(RunTime, ALockLeftByADeadCopyIsTakenOver) {
    QTemporaryDir dir;
    {
        // A lock file of this machine naming a process that no longer runs.
        QFile f(QDir(dir.path()).filePath("dmbj.lock"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("999999999\ndmbj\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    EXPECT_FALSE(AnotherCopyRunning(dir.path()));
    ReleaseRunningCopyLock();
}

TEST(RunTime, ALockFileLeftEmptyOrDamagedIsTakenOverButNotFromARunningCopy) {
    for (const QByteArray& content : {QByteArray(), QByteArray("\x01\x02garbage")}) {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("dmbj.lock");
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        EXPECT_FALSE(AnotherCopyRunning(dir.path())) << "content: " << content.toStdString();
        QLockFile other(path);
        EXPECT_FALSE(other.tryLock(0)) << "this copy holds the lock now";
        ReleaseRunningCopyLock();
    }
    // A running copy whose lock file has lost its content still keeps the program out.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("dmbj.lock");
    QLockFile running(path);
    ASSERT_TRUE(running.tryLock(0));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    EXPECT_TRUE(AnotherCopyRunning(dir.path()));
    EXPECT_TRUE(QFile::exists(path));
    running.unlock();
}

TEST(RunTime, EndingTheProcessReleasesTheRunningCopyLockAndKeepsTheCode) {
    // The fast end skips every tear-down, so the lock must go by hand: a lock left behind would be taken for
    // a running copy by a quick restart.
    QTemporaryDir dir;
    const QString lockPath = QDir(dir.path()).filePath("dmbj.lock");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (AnotherCopyRunning(dir.path()) || !QFile::exists(lockPath)) ::_exit(90);
        EndProcess(7);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_FALSE(QFile::exists(lockPath));
}

TEST(RunTime, CommandLineCanBeSetForATest) {
    SetCommandLine("/DR extra");
    EXPECT_EQ(CommandLine(), "/DR extra");
    ResetCommandLine();
    EXPECT_FALSE(CommandLine().contains("/DR"));
}

}  // namespace
}  // namespace dmbj
