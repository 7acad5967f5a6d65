/*
 * Checks how the program finds its folders and how it fills the player's data folder from the
 * shipped files. The seeding tests build both folders from temporary ones, run SeedDataFolder, and
 * compare file contents afterwards. Seeding may run again at a later start, so it has to add what
 * is missing and leave the player's files alone.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Paths.h"

namespace dmbj {
namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The marker text tells a file that cannot be opened from one that is merely empty.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Repeated separators shrink to one, the root stays as it is, and an empty path stays empty, since
// adding a slash would turn it into the root.
TEST(Paths, TrailingSeparatorIsAddedOnceAndNeverDoubled) {
    const std::pair<QString, QString> cases[] = {
        {"/a/b", "/a/b/"}, {"/a/b/", "/a/b/"}, {"/a/b//", "/a/b/"}, {"/", "/"}, {"", ""}, {"rel", "rel/"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(WithTrailingSeparator(in), out) << in.toStdString();
}

TEST(Paths, DataPathComesFromTheEnvironmentWhenSet) {
    const QByteArray before = qgetenv("DMBJ_DATA");
    QTemporaryDir dir;
    qputenv("DMBJ_DATA", dir.path().toUtf8());
    EXPECT_EQ(FindDataPath(), dir.path() + "/");
    qunsetenv("DMBJ_DATA");
    EXPECT_TRUE(FindDataPath().endsWith("/dmbj/"));
    qputenv("DMBJ_DATA", before);
}

TEST(Paths, SeedingCopiesShippedFilesOnceAndNeverOverwritesThePlayers) {
    QTemporaryDir app, home;
    Write(app.filePath("USp5.dat"), "shipped strategy");
    Write(app.filePath("casinos.dat"), "shipped casinos");
    Write(app.filePath("cards/ace.bmp"), "ace");
    const QString data = home.filePath("data/");

    QStringList failures;
    ASSERT_TRUE(SeedDataFolder(app.path(), data, &failures));
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_EQ(Read(data + "USp5.dat"), "shipped strategy");
    EXPECT_EQ(Read(data + "cards/ace.bmp"), "ace");

    // The player changes one file and keeps another under a different case; a later start copies nothing
    // over them, and only fills in what is missing.
    Write(data + "casinos.dat", "player's casinos");
    // Names must be compared without regard to case; otherwise USp5.dat would look missing and be
    // copied in beside USP5.dat.
    QFile::rename(data + "USp5.dat", data + "USP5.dat");
    QFile::remove(data + "cards/ace.bmp");
    Write(app.filePath("new.dat"), "new");
    ASSERT_TRUE(SeedDataFolder(app.path(), data, &failures));
    EXPECT_EQ(Read(data + "casinos.dat"), "player's casinos");
    EXPECT_FALSE(QFile::exists(data + "USp5.dat"));
    EXPECT_EQ(Read(data + "USP5.dat"), "shipped strategy");
    EXPECT_EQ(Read(data + "cards/ace.bmp"), "ace");
    EXPECT_EQ(Read(data + "new.dat"), "new");
}

TEST(Paths, SeedingIntoTheShippedFolderItselfCopiesNothing) {
    QTemporaryDir app;
    Write(app.filePath("a.dat"), "a");
    // Source and target are the same folder here, and the next call puts the target inside the
    // source, where copying would take in its own output. Both count as success.
    ASSERT_TRUE(SeedDataFolder(app.path(), app.path(), nullptr));
    ASSERT_TRUE(SeedDataFolder(app.path(), app.filePath("inner"), nullptr));
    EXPECT_FALSE(QFile::exists(app.filePath("inner/a.dat")));
    EXPECT_FALSE(QFile::exists(app.filePath("inner/inner")));
}

TEST(Paths, SeedingReportsADataFolderThatCannotBeMade) {
    QTemporaryDir app;
    Write(app.filePath("blocker"), "a file where the folder should be");
    QStringList failures;
    // A folder cannot be made below a plain file, so creating blocker/data must fail.
    EXPECT_FALSE(SeedDataFolder(app.path(), app.filePath("blocker/data"), &failures));
    EXPECT_FALSE(failures.isEmpty());
}

TEST(Paths, AppFolderIsAnExistingFolderWithATrailingSeparator) {
    const QString app = FindAppFolder();
    EXPECT_TRUE(app.endsWith("/"));
    EXPECT_TRUE(QFileInfo(app).isDir());
}

}  // namespace
}  // namespace dmbj
