// What a start through the setup window tells about the files it writes for a new player: a failed write in words
// true to its cause and to when the file is written again, at every New User click that cannot make the player,
// again once a write of the file has worked; and about a damaged play log, nothing that did not happen.
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

#include "SessionFixture.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Paths.h"
#include "session/SetupWindow.h"
#include "strategy/ErrorTables.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

class StartWritesTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        PrepareDataFolder();
    }
    void TearDown() override {
        ClearModalScripts();
        CloseErrorTablesFile();
        SessionFixture::TearDown();
    }
    // The casino file and the shipped playing strategy, as a first start finds them.
    void PrepareDataFolder() {
        CasinoRecord casino;
        casino.Name = "Harbor Lights";
        WriteAll(Data("back3b.rle"), EncodeRecord(casino));
        ASSERT_TRUE(QFile::copy(BuildShareFolder() + QStringLiteral("/USp5.dat"), Data("USp5.dat")));
    }
    // A first start through the setup window: `beforeNewUser` runs in the window once it shows the player page,
    // then "Ann" is typed and New User clicked, and the first table mode and casino are taken.
    bool FirstStart(const std::function<void(SetupWindow&)>& beforeNewUser = {}) {
        SetModalScript("frmwho", [&](Form& f) {
            auto& w = static_cast<SetupWindow&>(f);
            clock->FireTimer(&w.Timer1);  // nobody to load: the player page
            if (beforeNewUser) beforeNewUser(w);
            w.txtName->SetText("Ann");
            w.cmdNewUser->click();
            ASSERT_TRUE(w.cboTableMode->Visible()) << "the player was not made";
            w.cmdTableMode->click();
            w.cmdCasino->click();
        });
        return RunSessionStart();
    }
    test::InstantClockScope clock;
};

QByteArray Noise(int size) {
    QByteArray bytes(size, '\0');
    quint32 x = 40417;
    for (char& c : bytes) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    return bytes;
}

// A damaged log beside a new player is replaced as it opens: the box says so, and no other box claims that it held
// an earlier player's hands, kept a copy of it or left other players' hands in it.
TEST_F(StartWritesTest, ADamagedLogBesideANewPlayerIsToldAsReplacedAndNothingMore) {
    NamesHeaderRecord header;
    header.LastPlayer = "Bea";
    header.Block150 = 300;
    const struct {
        const char* what;
        QByteArray names;        // the names file the start finds; none at a first start
        const char* namesTold;   // the start's box about it
    } cases[] = {
        {"a first start", QByteArray(), nullptr},
        {"a names file whose players were lost", EncodeRecord(header).left(252) + Noise(3000), "first time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloseSessionFiles();
        ClosePlayLog();
        CloseErrorTablesFile();
        for (const QString& f : QDir(game.DataPath).entryList(QDir::Files)) QFile::remove(Data(f));
        game = GameState{};
        game.DataPath = dir_.filePath("data") + "/";
        game.AppFolder = dir_.filePath("app") + "/";
        MeasureScreen(1024, 768);
        ASSERT_NO_FATAL_FAILURE(PrepareDataFolder());
        if (!c.names.isEmpty()) WriteAll(Data(NamesFileName), c.names);
        const QByteArray damaged = Noise(20000);
        WriteAll(Data(PlayLogFileName), damaged);

        test::ScriptedDialogs dialogs;
        if (c.namesTold) dialogs.Answer(vbOK, c.namesTold);
        dialogs.Answer(vbOK, "playlog.sqlite is damaged");
        ASSERT_TRUE(FirstStart());
        EXPECT_EQ(dialogs.Shown().size(), c.namesTold ? 2u : 1u) << dialogs.Texts().join("\n|\n").toStdString();
        for (const QString& text : dialogs.Texts()) {
            EXPECT_FALSE(text.contains("earlier player")) << text.toStdString();
            EXPECT_FALSE(text.contains("other players")) << text.toStdString();
        }
        const QStringList kept = QDir(game.DataPath).entryList({"playlog.sqlite.damaged-*"}, QDir::Files);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(ReadAll(Data(kept[0])), damaged);
        EXPECT_TRUE(QDir(game.DataPath).entryList({"playlog.sqlite.copy-*"}, QDir::Files).isEmpty());
        // The new log is the new player's from its first row.
        const auto rows = PlayLogDatabase().Select("SELECT loguser FROM log");
        ASSERT_FALSE(rows.isEmpty());
        for (const auto& row : rows) EXPECT_EQ(row["loguser"].toInt(), 2);
    }
}

// A folder where the names file should be: every click on New User says that the names file could not be written,
// not the first one alone; once the folder is gone the click makes the player.
TEST_F(StartWritesTest, EachNewUserClickThatCannotMakeThePlayerSaysWhy) {
    const QString told = QStringLiteral("could not be written: %1").arg(QString::fromLocal8Bit(std::strerror(EISDIR)));
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, told).Answer(vbOK, told);
    const auto clickWithAFolderThere = [&](SetupWindow& w) {
        ASSERT_TRUE(QFile::remove(Data(NamesFileName)));
        ASSERT_TRUE(QDir().mkpath(Data(NamesFileName)));
        w.txtName->SetText("Ann");
        for (int click = 1; click <= 2; ++click) {
            SCOPED_TRACE(click);
            w.cmdNewUser->click();
            ASSERT_EQ(dialogs.Shown().size(), static_cast<size_t>(click));
            EXPECT_TRUE(dialogs.Texts().back().startsWith("The names file")) << dialogs.Texts().back().toStdString();
            EXPECT_TRUE(w.txtName->Visible());
            EXPECT_FALSE(w.cboTableMode->Visible());
        }
        ASSERT_TRUE(QDir().rmdir(Data(NamesFileName)));
    };
    ASSERT_TRUE(FirstStart(clickWithAFolderThere));
    EXPECT_EQ(dialogs.Shown().size(), 2u);
    CloseSessionFiles();
    EXPECT_EQ(RecordText(DecodeRecord<PlayerRecord>(ReadAll(Data(NamesFileName)).mid(8780)).Name), "Ann");
}

// The error tables could not be opened at the start; the new player's tables are written once the file is back, and a
// later save of them that fails is told again.
TEST_F(StartWritesTest, TheErrorTablesAreToldAgainAfterTheNewPlayersTablesWereWritten) {
    ASSERT_TRUE(QDir().mkpath(Data(ErrorTablesFileName)));
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "The error tables could not be written");
    const auto folderGone = [&](SetupWindow&) {
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        ASSERT_TRUE(QDir().rmdir(Data(ErrorTablesFileName)));
    };
    ASSERT_TRUE(FirstStart(folderGone));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    ASSERT_EQ(ReadAll(Data(ErrorTablesFileName)).size(), 2 * 2800);  // the new player's record, after record 1

    ASSERT_TRUE(QFile::remove(Data(ErrorTablesFileName)));
    ASSERT_TRUE(QDir().mkpath(Data(ErrorTablesFileName)));
    dialogs.Answer(vbOK, "The error tables could not be written");
    EXPECT_FALSE(SaveAndReportErrorTables());  // as a judged play error saves them
    EXPECT_EQ(dialogs.Shown().size(), 2u);
}

// A data folder on a disk with little room: a small memory disk, which only the administrator can set up.
class SmallDiskTest : public StartWritesTest {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        mount_ = dir_.filePath("small");
        ASSERT_TRUE(QDir().mkpath(mount_));
        if (::geteuid() != 0 || ::mount("tmpfs", QFile::encodeName(mount_).constData(), "tmpfs", 0, "size=400k") != 0)
            GTEST_SKIP() << "no small disk can be set up here";
        mounted_ = true;
        ASSERT_TRUE(QDir().mkpath(mount_ + "/data"));
        game.DataPath = mount_ + "/data/";
        PrepareDataFolder();
    }
    void TearDown() override {
        StartWritesTest::TearDown();
        if (mounted_) ::umount2(QFile::encodeName(mount_).constData(), MNT_DETACH);
    }
    // Fills the disk to its last byte.
    void FillDisk() {
        QFile filler(mount_ + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        ASSERT_LT(QStorageInfo(game.DataPath).bytesAvailable(), 4096);
    }
    QString mount_;
    bool mounted_ = false;
};

// A failure for another cause than room gives that cause, however little room the disk has left.
TEST_F(SmallDiskTest, AFailureThatIsNotForRoomGivesItsOwnCause) {
    ASSERT_LT(QStorageInfo(game.DataPath).bytesAvailable(), 1024 * 1024);
    ASSERT_TRUE(QDir().mkpath(Data(StataFileName(2))));
    ASSERT_TRUE(QDir().mkpath(Data(PlayLogFileName)));
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "The statistics file could not be written").Answer(vbOK, "play log file playlog.sqlite");
    ASSERT_TRUE(FirstStart());
    ASSERT_EQ(dialogs.Shown().size(), 2u) << dialogs.Texts().join("\n|\n").toStdString();
    for (const QString& text : dialogs.Texts()) {
        EXPECT_FALSE(text.contains("full")) << text.toStdString();
        EXPECT_FALSE(text.contains("Make room")) << text.toStdString();
    }
}

// On a full disk the first file of a new player that cannot be written tells it, as a full disk, with when that file
// is written again, and none that nothing writes again is promised a next save; the files that fail after it and are
// written again are not told again, while each whose data is lost (the bonuses, the log's rows) is told in a box of its
// own. The names file, and in each case the files written before the first that fails, lie on another disk.
TEST_F(SmallDiskTest, AFullDiskIsToldOnceAsFullWithWhenTheFileIsWrittenAgain) {
    const struct {
        QString file;
        const char* what;
        const char* ends;
        bool lost;  // nothing writes it again: told even after another file told the full disk
    } written[] = {
        {PlayMaskFileName, "The play masks", ": it is written again when the program next starts.", false},
        {StataFileName(2), "The statistics file", ": it is written again when the program next starts.", false},
        {ErrorTablesFileName, "The error tables", ", and play on: it is written again at its next save.", false},
        {BonusesFileName, "The bonus file", " you no longer need.", true},
        {PlayLogFileName, "play log", "stay out of the log.", true},
    };
    for (std::size_t first = 0; first < std::size(written); ++first) {
        SCOPED_TRACE(written[first].what);
        CloseSessionFiles();
        ClosePlayLog();
        CloseErrorTablesFile();
        QFile::remove(mount_ + "/filler");
        QDir(game.DataPath).removeRecursively();
        game = GameState{};
        game.DataPath = mount_ + "/data/";
        game.AppFolder = dir_.filePath("app") + "/";
        ASSERT_TRUE(QDir().mkpath(game.DataPath));
        ASSERT_NO_FATAL_FAILURE(PrepareDataFolder());
        QTemporaryDir roomy;
        ASSERT_TRUE(roomy.isValid());
        NamesHeaderRecord header;
        header.Block150 = 300;
        WriteAll(roomy.filePath(NamesFileName), EncodeRecord(header).left(NamesHeaderRecord::Size));
        ASSERT_TRUE(QFile::link(roomy.filePath(NamesFileName), Data(NamesFileName)));
        for (std::size_t k = 0; k < first; ++k) {
            WriteAll(roomy.filePath(written[k].file), QByteArray());
            ASSERT_TRUE(QFile::remove(roomy.filePath(written[k].file)));
            ASSERT_TRUE(QFile::link(roomy.filePath(written[k].file), Data(written[k].file)));
        }
        ASSERT_NO_FATAL_FAILURE(FillDisk());
        test::ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, written[first].what);
        std::size_t told = 1;
        for (std::size_t k = first + 1; k < std::size(written); ++k) {
            if (!written[k].lost) continue;
            dialogs.Answer(vbOK, written[k].what);
            ++told;
        }
        ASSERT_TRUE(FirstStart());
        ASSERT_EQ(dialogs.Shown().size(), told) << dialogs.Texts().join("\n|\n").toStdString();
        for (const QString& text : dialogs.Texts()) EXPECT_TRUE(text.contains("full")) << text.toStdString();
        const QString text = dialogs.Texts()[0];
        const QString folder = QDir::toNativeSeparators(QDir::cleanPath(game.DataPath));
        if (first + 1 < std::size(written)) {
            EXPECT_TRUE(text.contains(QStringLiteral("%1 could not be written: the disk that holds your data folder %2 is full")
                                          .arg(written[first].what, folder)))
                << text.toStdString();
        } else {
            EXPECT_TRUE(text.contains("the disk that holds it is full")) << text.toStdString();
        }
        EXPECT_TRUE(text.endsWith(written[first].ends)) << text.toStdString();
    }
}

}  // namespace
}  // namespace dmbj
