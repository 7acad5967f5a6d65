// A data folder or settings file where nothing can be saved: the user is told once, plainly, and no save is
// claimed that did not happen.
#include <QDir>

#include <cerrno>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

#include "SessionFixture.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "session/PlayerFile.h"
#include "session/SharedUtilities.h"
#include "session/StartUp.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

class UnwritableDataTest : public SessionFixture {
protected:
    // A path whose folder can never be made: a plain file stands where a folder of it would be.
    QString UnderAFile(const QString& rest) {
        WriteAll(dir_.filePath("afile"), "x");
        return dir_.filePath("afile/" + rest);
    }
};

// A file where the data folder, or a folder above it, should be: the advice is to move that file, since no right
// of a folder would help.
TEST_F(UnwritableDataTest, ADataFolderWhereNothingCanBeSavedIsNamedOnceWithItsReasonAndTheProgramEnds) {
    const QString file = dir_.filePath("afile");
    struct Case {
        const char* what;
        QString folder;
    };
    const Case cases[] = {
        {"a folder under a file", UnderAFile("data")},
        {"a data folder that is a file", file},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray saved = qgetenv("DMBJ_DATA");
        qputenv("DMBJ_DATA", QFile::encodeName(c.folder));
        test::ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, "nothing can be saved there");
        const bool started = StartProgram();
        qputenv("DMBJ_DATA", saved);
        EXPECT_FALSE(started);
        EXPECT_EQ(StartEndStatus(), 1);
        ASSERT_EQ(dialogs.Texts().size(), 1);
        const QString text = dialogs.Texts()[0];
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(c.folder))) << text.toStdString();
        EXPECT_TRUE(text.contains("is a file, not a folder")) << text.toStdString();  // the reason, not a guess
        EXPECT_FALSE(text.contains("saved.")) << text.toStdString();
        EXPECT_TRUE(text.contains("Move or rename the file " + QDir::toNativeSeparators(file))) << text.toStdString();
        EXPECT_FALSE(text.contains("writable")) << text.toStdString();
        EXPECT_TRUE(QFileInfo(file).isFile()) << "the file was left as it was";
    }
}

TEST_F(UnwritableDataTest, AReadOnlyFolderIsToldWithTheSystemsOwnReason) {
    // Folder rights do not bind the system's administrator, so the look is taken by a child process that has
    // given them up.
    const QString folder = dir_.filePath("readonly");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                           QFile::ExeOther);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    EXPECT_TRUE(FolderWriteProblem(game.DataPath).isEmpty());
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        const QByteArray reason = FolderWriteProblem(folder).toUtf8();
        ::_exit(::write(pipeEnds[1], reason.constData(), reason.size()) == reason.size() ? 0 : 3);
    }
    ::close(pipeEnds[1]);
    char buffer[256] = {};
    const auto got = ::read(pipeEnds[0], buffer, sizeof buffer - 1);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(got, 0);
    EXPECT_EQ(QString::fromUtf8(buffer), "Permission denied");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Every deal writes the player record and every error the error tables: on a full disk they fail in turn, and each
// file is told once, and again only after a write of it has worked.
TEST_F(UnwritableDataTest, AFileThatKeepsFailingIsToldOnceUntilAWriteOfItWorks) {
    game.CurrentPlayerNumber = 2;
    ASSERT_TRUE(QDir().mkpath(Data("namesruxa.dat")));  // a folder where the names file should be: it cannot be opened
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "The player record").Answer(vbOK, "The error tables");
    for (int deal = 0; deal < 3; ++deal) {
        EXPECT_FALSE(SavePlayerRecord());
        ReportWriteFailure("The error tables", "No space left on device");
    }
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_TRUE(dialogs.Texts()[0].startsWith("The player record could not be written")) << dialogs.Texts()[0].toStdString();
    EXPECT_TRUE(dialogs.Texts()[1].startsWith("The error tables could not be written")) << dialogs.Texts()[1].toStdString();

    ASSERT_TRUE(QDir().rmdir(Data("namesruxa.dat")));
    EXPECT_TRUE(SavePlayerRecord());
    EXPECT_EQ(dialogs.Shown().size(), 2u);  // a write that works says nothing
    ReportWriteFailure("The error tables", "No space left on device");  // its own write has not worked since
    EXPECT_EQ(dialogs.Shown().size(), 2u);
    CloseSessionFiles();
    ASSERT_TRUE(QFile::remove(Data("namesruxa.dat")));
    ASSERT_TRUE(QDir().mkpath(Data("namesruxa.dat")));
    dialogs.Answer(vbOK, "The player record");
    EXPECT_FALSE(SavePlayerRecord());
    EXPECT_EQ(dialogs.Shown().size(), 3u);
}

// When the system's reason is a full disk (or a full share of it) the box says so, with the data folder, what to do
// and when the file is written again, only for a file that is; any other reason is given as the system gave it.
TEST_F(UnwritableDataTest, AWriteFailureOnAFullDiskSaysSoAndWhatToDo) {
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const QString noQuota = QString::fromLocal8Bit(std::strerror(EDQUOT));
    for (const QString& reason : {noSpace, noQuota, "Record 3 of /home/ann/dmbj/x could not be written: " + noSpace}) {
        SCOPED_TRACE(reason.toStdString());
        const QString full = WriteFailureText("The player record", reason, "/home/ann/dmbj/", WrittenAgain::AtNextSave);
        EXPECT_TRUE(full.contains("The player record could not be written")) << full.toStdString();
        EXPECT_TRUE(full.contains("the disk that holds your data folder /home/ann/dmbj is full")) << full.toStdString();
        EXPECT_TRUE(full.contains("Make room")) << full.toStdString();
    }
    const struct {
        WrittenAgain again;
        const char* promise;  // how the box ends
    } promises[] = {
        {WrittenAgain::AtNextSave, "you no longer need, and play on: it is written again at its next save."},
        {WrittenAgain::AtNextStart, "you no longer need: it is written again when the program next starts."},
        {WrittenAgain::Never, "you no longer need."},
    };
    for (const auto& p : promises) {
        const QString text = WriteFailureText("The bonus file", noSpace, "/home/ann/dmbj/", p.again);
        EXPECT_TRUE(text.endsWith(p.promise)) << text.toStdString();
    }
    for (const QString& reason : {QString("Permission denied"), QString("Is a directory")})
        EXPECT_EQ(WriteFailureText("The player record", reason, "/home/ann/dmbj/", WrittenAgain::AtNextSave),
                  "The player record could not be written: " + reason);
}

TEST_F(UnwritableDataTest, ASettingThatCannotBeWrittenIsReported) {
    test::TempSettings restoresTheTestSettingsAtTheEnd;
    const QString good = SettingsFile();
    SetSettingsFile(UnderAFile("dmbj.ini"));
    QString error;
    EXPECT_FALSE(WriteSetting("Group/Value", 5, &error));
    EXPECT_TRUE(error.contains("could not be written")) << error.toStdString();
    {
        test::ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, "A setting could not be written");
        WriteRegistryValue(RegistryRoot::LocalMachine, "Software\\Halvex", "Folder", "x");
    }
    SetSettingsFile(good);
    EXPECT_TRUE(WriteSetting("Group/Value", 5, &error));
    EXPECT_EQ(ReadSetting("Group/Value").toInt(), 5);
}

}  // namespace
}  // namespace dmbj
