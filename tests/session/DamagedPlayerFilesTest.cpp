// The player's files when they are damaged, cut short or cannot be read: nothing is written over them, the user
// is told, and what is whole is kept.
#include <QDir>

#include "SessionFixture.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "presentation/StatusLine.h"
#include "session/NamesFileCheck.h"
#include "session/PlayerFile.h"
#include "session/SessionStart.h"
#include "strategy/ErrorTables.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

class DamagedPlayerFilesTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        MeasureScreen(1024, 768);
        CasinoRecord a;
        a.Name = "Harbor Lights";
        WriteAll(Data("back3b.rle"), EncodeRecord(a));
    }
    void TearDown() override {
        SetRecordReadFault(nullptr);
        SessionFixture::TearDown();
    }
    static QByteArray Header(const QString& lastPlayer) {
        NamesHeaderRecord h;
        h.LastPlayer = lastPlayer;
        h.Block150 = 300;
        return EncodeRecord(h).left(NamesHeaderRecord::Size).leftJustified(8780, '\0');
    }
    static QByteArray Player(const QString& name) {
        PlayerRecord r;
        r.Name = name;
        r.SetupPending = 'N';
        r.NeedsCasino = 'N';
        r.CasinoNumber = 1;
        r.StartMoney = Currency(500);
        return EncodeRecord(r);
    }
    // The files beside the names file that keep a damaged one.
    QStringList KeptFiles() const {
        return QDir(game.DataPath).entryList({"namesruxa.dat.damaged-*"}, QDir::Files);
    }
};

TEST_F(DamagedPlayerFilesTest, ADamagedNamesFileIsKeptAsItWasAndTheUserIsTold) {
    const QByteArray two = Header("Ann") + Player("Ann");
    QByteArray garbage = Player("Ann");
    garbage.replace(0, 6, "\x01\x02\xff\x13\x07\x1b");
    struct Case {
        const char* what;
        QByteArray file;
        const char* told;
        int playersLeft;  // whole players the names file holds afterwards
    };
    const Case cases[] = {
        {"empty", QByteArray(), "is empty", 0},
        {"shorter than its header", two.left(100), "cut short", 0},
        {"cut to 1,000 bytes", two.left(1000), "cut short", 0},
        {"cut to half: the header whole, its player gone", two.left(8780), "cut short", 0},
        {"player record cut short", two.left(8780 + 7604), "cut short", 0},
        {"player record of other bytes", Header("Ann") + garbage, "damaged player record", 0},
        {"only its tail lost", two + Player("Bea") + Player("Cid").left(3000), "cut short", 2},
        {"a damaged third record", two + Player("Bea").replace(3, 1, "\x02") , "damaged player record", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        for (const QString& f : KeptFiles()) QFile::remove(Data(f));
        WriteAll(Data("namesruxa.dat"), c.file);

        test::ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, c.told);
        ASSERT_TRUE(RunSetupLoadSequence());
        const QString text = dialogs.Texts().value(0);
        // What was kept, where, and what happens next, in the user's words.
        EXPECT_TRUE(text.contains("kept")) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QDir(game.DataPath).absolutePath())))
            << text.toStdString();
        const QStringList kept = KeptFiles();
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(text.contains(kept[0])) << text.toStdString();
        EXPECT_EQ(ReadAll(Data(kept[0])), c.file);  // the old file, byte for byte

        CloseSessionFiles();
        const QByteArray names = ReadAll(Data("namesruxa.dat"));
        if (c.playersLeft == 0) {
            EXPECT_TRUE(text.contains("first time")) << text.toStdString();
            EXPECT_EQ(names.size(), 252);  // a fresh names file, as at a first start
            StartWithCurrentUser();
            EXPECT_EQ(game.CurrentPlayerNumber, -1);
            EXPECT_EQ(game.SetupPage, SetupPagePlayer);  // the user is asked for a new player
            EXPECT_EQ(StoredPlayerCount(), 0);
        } else {
            EXPECT_EQ(names, two + (c.playersLeft == 2 ? Player("Bea") : QByteArray()));
            StartWithCurrentUser();
            ASSERT_EQ(game.CurrentPlayerNumber, 2);
            EXPECT_EQ(RecordText(game.CurrentPlayer.Name), "Ann");
            EXPECT_EQ(game.CurrentPlayer.StartMoney, Currency(500));
            EXPECT_EQ(StoredPlayerCount(), c.playersLeft);
        }
    }
}

TEST_F(DamagedPlayerFilesTest, SoundNamesFilesAreLeftAlone) {
    for (const QByteArray& file :
         {Header("").left(252), Header("Ann") + Player("Ann"), Header("Bea") + Player("Ann") + Player("Bea")}) {
        CloseSessionFiles();
        WriteAll(Data("namesruxa.dat"), file);
        QString message;
        EXPECT_EQ(CheckNamesFile(&message), NamesFileState::Sound);
        EXPECT_TRUE(message.isEmpty());
        EXPECT_TRUE(KeptFiles().isEmpty());
    }
    QFile::remove(Data("namesruxa.dat"));
    EXPECT_EQ(CheckNamesFile(nullptr), NamesFileState::Missing);
}

TEST_F(DamagedPlayerFilesTest, ANamesFileCutAtARecordsEndKeepsItsWholePlayers) {
    // Bea played last; the file lost her record, cut where Ann's ends.
    const QByteArray file = Header("Bea") + Player("Ann");
    WriteAll(Data("namesruxa.dat"), file);
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "the record of its last player, Bea, is missing");
    ASSERT_TRUE(RunSetupLoadSequence());
    const QStringList kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(ReadAll(Data(kept[0])), file);
    StartWithCurrentUser();
    ASSERT_EQ(game.CurrentPlayerNumber, 2);
    EXPECT_EQ(RecordText(game.CurrentPlayer.Name), "Ann");
}

TEST_F(DamagedPlayerFilesTest, ANewPlayerAfterACutNamesFileLeavesTheLostPlayersErrorTablesKept) {
    ErrorTablesRecord stored;
    stored.PlayErrors.fill(7);
    const QByteArray errs = QByteArray(2800, '\0') + EncodeRecord(stored);
    WriteAll(Data("errs.dat"), errs);
    WriteAll(Data("namesruxa.dat"), (Header("Ann") + Player("Ann")).left(8780));
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "error tables were kept too");
    ASSERT_TRUE(RunSetupLoadSequence());
    // The same name again: a new player in a new file, with new error tables beside the kept ones.
    ASSERT_TRUE(StartNewUserDirectly("Ann"));
    ASSERT_EQ(game.CurrentPlayerNumber, 2);
    game.PlayerErrorTables.PlayErrors[0] = 1;
    ASSERT_TRUE(SavePlayerErrorTables());
    CloseSessionFiles();
    const QStringList errsKept = QDir(game.DataPath).entryList({"errs.dat.damaged-*"}, QDir::Files);
    ASSERT_EQ(errsKept.size(), 1);
    EXPECT_EQ(ReadAll(Data(errsKept[0])), errs);
    EXPECT_TRUE(dialogs.Texts().value(0).contains(errsKept[0])) << dialogs.Texts().value(0).toStdString();
    EXPECT_EQ(ReadAll(Data("errs.dat")).mid(2800, 2), QByteArray("\x01\x00", 2));
}

// The new player takes the number of a player lost with the names file: the lost player's hands stay in the
// kept copy of the log, the new player's log starts empty, and the hands of other numbers stay in it.
TEST_F(DamagedPlayerFilesTest, ANewPlayerAfterALostNamesFileStartsWithAnEmptyPlayLog) {
    ASSERT_GT(AddPlayLogRow({{"loguser", 2}, {"logbet", 10}}), 0);
    ASSERT_GT(AddPlayLogRow({{"loguser", 3}, {"logbet", 15}}), 0);
    ASSERT_GT(AddPlayLogRow({{"loguser", 2}, {"logbet", 20}}), 0);
    ClosePlayLog();
    const QByteArray log = ReadAll(Data("playlog.sqlite"));
    WriteAll(Data("namesruxa.dat"), (Header("Ann") + Player("Ann")).left(8780));
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "first time").Answer(vbOK, "earlier player");
    ASSERT_TRUE(RunSetupLoadSequence());
    ASSERT_TRUE(StartNewUserDirectly("Bea"));
    ASSERT_EQ(game.CurrentPlayerNumber, 2);
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    // A sound log: its copy is named as a copy, not as a damaged file.
    EXPECT_TRUE(QDir(game.DataPath).entryList({"playlog.sqlite.damaged-*"}, QDir::Files).isEmpty());
    const QStringList kept = QDir(game.DataPath).entryList({"playlog.sqlite.copy-*"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(ReadAll(Data(kept[0])), log);
    EXPECT_TRUE(dialogs.Texts()[1].contains(kept[0])) << dialogs.Texts()[1].toStdString();
    EXPECT_TRUE(dialogs.Texts()[1].contains("starts empty")) << dialogs.Texts()[1].toStdString();
    ASSERT_TRUE(OpenPlayLog());
    EXPECT_TRUE(PlayLogDatabase().Select("SELECT * FROM log WHERE loguser = 2").isEmpty());
    EXPECT_EQ(PlayLogDatabase().Select("SELECT * FROM log WHERE loguser = 3").size(), 1);
}

// The log, open since earlier in the run, turns out damaged only when the lost player's hands are to be taken out
// of it (a page of its free list was overwritten): it is set aside and a new log started, and the user is told that,
// not that the other players' hands stay in the log.
TEST_F(DamagedPlayerFilesTest, ALogFoundDamagedWhenTheLostPlayersHandsAreTakenOutIsToldAsReplaced) {
    ASSERT_GT(AddPlayLogRow({{"loguser", 2}, {"logbet", 10}}), 0);
    ASSERT_GT(AddPlayLogRow({{"loguser", 3}, {"logbet", 15}}), 0);
    for (int i = 0; i < 60; ++i) ASSERT_GT(AddPlayLogRow({{"loguser", 9}, {"hands", QString(900, QChar('A'))}}), 0);
    ASSERT_TRUE(PlayLogDatabase().Exec("DELETE FROM log WHERE loguser = 9"));  // their pages go to the free list
    QByteArray file = ReadAll(Data("playlog.sqlite"));
    const auto word = [&file](int at) {
        return (static_cast<quint32>(static_cast<uchar>(file[at])) << 24) |
               (static_cast<quint32>(static_cast<uchar>(file[at + 1])) << 16) |
               (static_cast<quint32>(static_cast<uchar>(file[at + 2])) << 8) | static_cast<uchar>(file[at + 3]);
    };
    const int pageSize = (static_cast<uchar>(file[16]) << 8) | static_cast<uchar>(file[17]);
    const quint32 trunk = word(32);  // the free list's first page
    ASSERT_GT(trunk, 1u);
    file.replace(static_cast<int>((trunk - 1) * pageSize), pageSize, QByteArray(pageSize, '\xA5'));
    WriteAll(Data("playlog.sqlite"), file);

    WriteAll(Data("namesruxa.dat"), (Header("Ann") + Player("Ann")).left(8780));
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "first time").Answer(vbOK, "is damaged").Answer(vbOK, "earlier player");
    ASSERT_TRUE(RunSetupLoadSequence());
    ASSERT_TRUE(StartNewUserDirectly("Bea"));
    ASSERT_EQ(dialogs.Shown().size(), 3u);
    const QString text = dialogs.Texts()[2];
    EXPECT_FALSE(text.contains("stay in it")) << text.toStdString();
    EXPECT_TRUE(text.contains("turned out damaged")) << text.toStdString();
    const QStringList copy = QDir(game.DataPath).entryList({"playlog.sqlite.copy-*"}, QDir::Files);
    ASSERT_EQ(copy.size(), 1);
    EXPECT_TRUE(text.contains(copy[0])) << text.toStdString();
    ASSERT_TRUE(OpenPlayLog());
    EXPECT_TRUE(PlayLogDatabase().Select("SELECT * FROM log WHERE loguser IN (2, 3)").isEmpty());
}

TEST_F(DamagedPlayerFilesTest, DamagedErrorTablesAreReportedKeptAndNeverWrittenOver) {
    ErrorTablesRecord seven;
    seven.PlayErrors.fill(7);
    const QByteArray whole = QByteArray(2800, '\0') + EncodeRecord(seven);
    QByteArray noise(5600, '\0');
    quint32 x = 12345;
    for (char& c : noise) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    struct Case {
        const char* what;
        QByteArray file;
        const char* told;
        int countLoaded;  // the player's first play-error count this session
    };
    const Case cases[] = {
        {"cut to 1,000 bytes", whole.left(1000), "cut short", 0},
        {"random bytes", noise, "below zero", 0},
        {"whole records and a cut tail", whole + whole.left(500), "cut short", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        for (const QString& f : QDir(game.DataPath).entryList({"errs.dat.damaged-*"}, QDir::Files)) QFile::remove(Data(f));
        PlayerRecord r = DecodeRecord<PlayerRecord>(Player("Ann"));
        r.ErrorResetRule = 1;  // the tables are kept across starts
        WriteAll(Data("namesruxa.dat"), Header("Ann") + EncodeRecord(r));
        WriteAll(Data("errs.dat"), c.file);

        // Told in a box that sizes itself to the text, with the warning sign, as a damaged names file is: the
        // fixed message window cut the kept file's name and what comes next.
        test::ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, QString::fromLatin1(c.told));
        ASSERT_TRUE(RunSetupLoadSequence());
        StartWithCurrentUser();
        ASSERT_EQ(game.CurrentPlayerNumber, 2);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].style & vbExclamation, vbExclamation);
        const QStringList told = dialogs.Texts().filter("errs.dat");
        ASSERT_EQ(told.size(), 1) << dialogs.Texts().join("|").toStdString();
        for (std::int16_t v : game.PlayerErrorTables.PlayErrors) ASSERT_GE(v, 0);
        EXPECT_EQ(game.PlayerErrorTables.PlayErrors[0], c.countLoaded);
        // The next error is stored; the old file stays as it was, and the message names it.
        game.PlayerErrorTables.PlayErrors[0] += 1;
        ASSERT_TRUE(SavePlayerErrorTables());
        CloseSessionFiles();
        const QStringList kept = QDir(game.DataPath).entryList({"errs.dat.damaged-*"}, QDir::Files);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(ReadAll(Data(kept[0])), c.file);
        EXPECT_TRUE(told[0].contains(kept[0])) << told[0].toStdString();
        const QByteArray now = ReadAll(Data("errs.dat"));
        EXPECT_EQ(now.size() % 2800, 0);
        EXPECT_EQ(DecodeRecord<ErrorTablesRecord>(now.mid(2800, 2800)).PlayErrors[0], c.countLoaded + 1);
    }
}

TEST_F(DamagedPlayerFilesTest, ANamesFileThatCannotBeReadIsNeverWrittenOver) {
    const QByteArray file = Header("Ann") + Player("Ann");
    WriteAll(Data("namesruxa.dat"), file);
    SetRecordReadFault([](const QString& path) { return path.endsWith("namesruxa.dat"); });
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "could not be read");
    EXPECT_FALSE(RunSetupLoadSequence());
    EXPECT_TRUE(game.QuitRequested);
    SetRecordReadFault(nullptr);
    CloseSessionFiles();
    EXPECT_EQ(ReadAll(Data("namesruxa.dat")), file);
    EXPECT_TRUE(KeptFiles().isEmpty());
}

TEST_F(DamagedPlayerFilesTest, APlayerRecordThatFailsToReadIsNotLoadedNorSaved) {
    // A new session (mode 2) writes the record at once: with the read failed, nothing may be written.
    const QByteArray file = Header("Ann") + Player("Ann");
    WriteAll(Data("namesruxa.dat"), file);
    SetRecordReadFault([](const QString& path) { return path.endsWith("namesruxa.dat"); });
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "could not be read");
    LoadUserAndStartSession(2);
    SetRecordReadFault(nullptr);
    EXPECT_LT(game.CurrentPlayerNumber, 2);
    EXPECT_TRUE(game.QuitRequested);
    EXPECT_FALSE(SavePlayerRecord());
    CloseSessionFiles();
    EXPECT_EQ(ReadAll(Data("namesruxa.dat")), file);
}

TEST_F(DamagedPlayerFilesTest, ErrorTablesThatFailToReadAreNotWrittenOverWithEmptyOnes) {
    PlayerRecord r = DecodeRecord<PlayerRecord>(Player("Ann"));
    r.ErrorResetRule = 1;  // the tables are kept across starts
    WriteAll(Data("namesruxa.dat"), Header("Ann") + EncodeRecord(r));
    ErrorTablesRecord stored;
    stored.PlayErrors.fill(7);
    const QByteArray errs = QByteArray(2800, '\0') + EncodeRecord(stored);
    WriteAll(Data("errs.dat"), errs);
    ASSERT_TRUE(RunSetupLoadSequence());

    SetRecordReadFault([](const QString& path) { return path.endsWith("errs.dat"); });
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "error tables could not be read");
    StartWithCurrentUser();
    SetRecordReadFault(nullptr);
    ASSERT_EQ(game.CurrentPlayerNumber, 2);
    EXPECT_EQ(game.PlayerErrorTables.PlayErrors[0], 0);  // empty for this session
    EXPECT_FALSE(SavePlayerErrorTables());
    CloseSessionFiles();
    EXPECT_EQ(ReadAll(Data("errs.dat")), errs);
}

TEST_F(DamagedPlayerFilesTest, ANameWithLettersTheRecordCannotHoldIsRefusedSayingWhich) {
    ASSERT_TRUE(RunSetupLoadSequence());
    struct Case {
        QString name;
        QString told;  // empty: the name is taken
    };
    const Case cases[] = {
        {QString::fromUtf8("\u0141ukasz"), QString::fromUtf8("\u201C\u0141\u201D")},
        {QString::fromUtf8("\u0106wik \u015Aliwa \u0106"), QString::fromUtf8("\u201C\u0106\u201D, \u201C\u015A\u201D")},
        {QString::fromUtf8("Zo\u00EB \u00C5sa"), QString()},  // letters of the record's character set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        test::ScriptedDialogs dialogs;
        if (!c.told.isEmpty()) {
            dialogs.Answer(vbOK, c.told);
            EXPECT_FALSE(StartNewUserDirectly(c.name));
            EXPECT_EQ(game.CurrentPlayerNumber, -1);
            EXPECT_EQ(StoredPlayerCount(), 0);
        } else {
            ASSERT_TRUE(StartNewUserDirectly(c.name));
            CloseSessionFiles();
            const PlayerRecord stored = DecodeRecord<PlayerRecord>(ReadAll(Data("namesruxa.dat")).mid(8780));
            EXPECT_EQ(RecordText(stored.Name), c.name);
        }
    }
}

}  // namespace
}  // namespace dmbj
