#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SessionFixture.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "session/NewSession.h"
#include "session/Options.h"
#include "strategy/ErrorTables.h"
#include "support/Seams.h"

namespace dmbj {
namespace {

class PlayLogTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        game.CurrentPlayerNumber = 2;
        PlayerRecord& r = game.CurrentPlayer;
        r.StartMoney = Currency(500);
        r.TournamentChips = 600;
        r.PlayMode = 2;
        r.CasinoNumber = 3;
        r.SessionNumber = 7;
        r.TripNumber = 4;
        r.SessionMinBet = Currency(5);
        r.SessionRounds = 12;
        SetOption(OptKeepLogs, true);
    }
    QList<QVariantMap> Rows() {
        return PlayLogDatabase().Select("SELECT * FROM log ORDER BY idnl");
    }
};

TEST_F(PlayLogTest, NewSessionAddsItsOpeningRow) {
    game.Bankroll = Currency(500);  // the start money, as a new session's reset leaves it
    BeginPlayLogSession();
    ASSERT_TRUE(QFile::exists(Data(PlayLogFileName)));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& row = rows[0];
    EXPECT_EQ(row["currentmoney"].toInt(), 1000);
    EXPECT_EQ(row["logsession"].toInt(), 8);
    EXPECT_EQ(row["loguser"].toInt(), 2);
    EXPECT_EQ(row["logcasnam"].toInt(), 3);
    EXPECT_EQ(row["trip"].toInt(), 4);
    EXPECT_EQ(row["logbj"].toString(), "C");
    for (const char* f : {"logsidebet", "logdd", "logsplit", "logins"}) EXPECT_EQ(row[f].toString(), "N") << f;
    for (const char* f : {"logmarkers", "tips", "logbet", "logoverunder"}) EXPECT_EQ(row[f].toInt(), 0) << f;
    EXPECT_TRUE(QDate::fromString(row["LogDate"].toString(), Qt::ISODate).isValid());
    EXPECT_EQ(game.CurrentPlayer.SessionNumber, 8);
    EXPECT_EQ(game.CurrentPlayer.SessionRounds, 0);
    EXPECT_EQ(game.CurrentPlayer.SessionMinBet, Currency(99999999));
    EXPECT_EQ(game.CurrentPlayer.SessionMinBankroll, Currency(99999999));
}

// A session that begins with the bankroll kept, and a marker owed: its row carries the player's own money.
TEST_F(PlayLogTest, NewSessionRowCarriesTheMoneyThePlayerHolds) {
    game.Bankroll = Currency(730);
    game.MarkersOwed = Currency(100);
    BeginPlayLogSession();
    EXPECT_EQ(Rows().at(0)["currentmoney"].toInt(), 1260);
}

TEST_F(PlayLogTest, TournamentSessionLogsTheTournamentChips) {
    game.CurrentPlayer.PlayMode = 1;
    BeginPlayLogSession();
    EXPECT_EQ(Rows().at(0)["currentmoney"].toInt(), 1200);
}

TEST_F(PlayLogTest, ReplacingTheLogRemovesOnlyThisPlayersRows) {
    PlayLogAddRow({{"loguser", 2}, {"logbet", 10}});
    PlayLogAddRow({{"loguser", 3}, {"logbet", 20}});
    PlayLogAddRow({{"loguser", "2 OR 1=1"}, {"logbet", 30}});  // a value never becomes part of a statement
    SetOption(OptReplaceLogEachSession, true);
    BeginPlayLogSession();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]["logbet"].toInt(), 20);
    EXPECT_EQ(rows[1]["logbet"].toInt(), 30);
    EXPECT_EQ(rows[2]["logbj"].toString(), "C");
}

TEST_F(PlayLogTest, WithoutLoggingOnlyTheSessionStatisticsChange) {
    SetOption(OptKeepLogs, false);
    BeginPlayLogSession();
    EXPECT_EQ(game.CurrentPlayer.SessionNumber, 7);
    EXPECT_EQ(game.CurrentPlayer.SessionRounds, 0);
    EXPECT_FALSE(QFile::exists(Data(PlayLogFileName)));
    EXPECT_EQ(PlayLogAddRow({{"loguser", 2}}), 0);
}

TEST_F(PlayLogTest, RowsCanBeCorrectedFromOneOnAndUnknownFieldsAreRefused) {
    const int first = PlayLogAddRow({{"loguser", 2}, {"currentmoney", 100}});
    const int second = PlayLogAddRow({{"loguser", 2}, {"currentmoney", 140}});
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    PlayLogSetFields(first, {{"logerror", "C"}});
    PlayLogAddToField(first, "currentmoney", 20);
    auto rows = Rows();
    EXPECT_EQ(rows[0]["logerror"].toString(), "C");
    EXPECT_EQ(rows[0]["currentmoney"].toInt(), 120);
    EXPECT_EQ(rows[1]["currentmoney"].toInt(), 160);

    EXPECT_EQ(PlayLogAddRow({{"loguser); DROP TABLE log; --", 1}}), 0);
    PlayLogAddToField(first, "currentmoney = 0 --", 1);
    rows = Rows();
    EXPECT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1]["currentmoney"].toInt(), 160);
}

QByteArray Noise(int size, quint32 seed) {
    QByteArray bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    return bytes;
}

// A log of 300 rows in a file of its own, whose pages after the first were then overwritten: SQLite opens it, and
// its own check finds the pages wrong.
QByteArray LogWithOverwrittenPages(const QString& folder) {
    const QString path = folder + "whole.sqlite";
    {
        Database db;
        EXPECT_TRUE(db.Open(path));
        EXPECT_TRUE(db.Exec("CREATE TABLE log (idnl INTEGER PRIMARY KEY AUTOINCREMENT, loguser INTEGER, hands TEXT)"));
        EXPECT_TRUE(db.Exec("BEGIN"));
        for (int i = 0; i < 300; ++i)
            EXPECT_TRUE(db.Exec("INSERT INTO log (loguser, hands) VALUES (?, ?)", {2, QString(40, QChar('A' + i % 20))}));
        EXPECT_TRUE(db.Exec("COMMIT"));
    }
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    EXPECT_GT(bytes.size(), 3 * 4096);
    bytes.replace(4096, 8192, Noise(8192, 7));
    return bytes;
}

TEST_F(PlayLogTest, ADamagedLogIsKeptAsideToldInPlainWordsAndANewLogTakesTheRows) {
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"random bytes", Noise(20000, 3)},
        {"pages overwritten", LogWithOverwrittenPages(game.DataPath)},
    };
    // A log in the program's folder is no log of this player: the new one starts empty.
    {
        Database shipped;
        ASSERT_TRUE(shipped.Open(game.AppFolder + PlayLogFileName));
        ASSERT_TRUE(shipped.Exec("CREATE TABLE log (idnl INTEGER PRIMARY KEY AUTOINCREMENT, loguser INTEGER, logbet INTEGER)"));
        ASSERT_TRUE(shipped.Exec("INSERT INTO log (loguser, logbet) VALUES (2, 99)"));
    }
    game.NetMoney = 1234;  // the player's money after the hand logged last, doubled
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClosePlayLog();
        for (const QString& f : QDir(game.DataPath).entryList({"playlog.sqlite*"})) QFile::remove(Data(f));
        WriteAll(Data(PlayLogFileName), c.file);

        test::ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, "playlog.sqlite is damaged");
        EXPECT_GT(PlayLogAddRow({{"loguser", 2}, {"logbet", 10}}), 0);
        EXPECT_GT(PlayLogAddRow({{"loguser", 2}, {"logbet", 20}}), 0);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        const QString text = dialogs.Texts()[0];
        // The file, where it was kept and what happens next; not the database's own wording.
        const QStringList kept = QDir(game.DataPath).entryList({"playlog.sqlite.damaged-*"});
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(text.contains(kept[0])) << text.toStdString();
        EXPECT_TRUE(text.contains("A new play log was started")) << text.toStdString();
        for (const char* raw : {"not a database", "disk image", "malformed", "statement", "unable to"})
            EXPECT_FALSE(text.contains(raw, Qt::CaseInsensitive)) << raw << ": " << text.toStdString();
        EXPECT_EQ(ReadAll(Data(kept[0])), c.file);
        // The new log opens as a session does, with the money the player holds, then takes the rows.
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[0]["logbj"].toString(), "C");
        EXPECT_EQ(rows[0]["currentmoney"].toInt(), 1234);
        EXPECT_EQ(rows[0]["logsession"].toInt(), 7);
        EXPECT_EQ(rows[1]["logbet"].toInt(), 10);
        EXPECT_EQ(rows[2]["logbet"].toInt(), 20);
    }
}

// The file is overwritten while the log is open: the next row finds it damaged, and goes into a new log.
TEST_F(PlayLogTest, ALogDamagedAfterItsOpeningIsKeptAsideAtTheNextRow) {
    ASSERT_GT(PlayLogAddRow({{"loguser", 2}, {"logbet", 10}}), 0);
    const QByteArray noise = Noise(12288, 11);
    {
        QFile f(Data(PlayLogFileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(noise);
    }
    test::ScriptedDialogs dialogs;
    dialogs.Answer(vbOK, "A new play log was started");
    EXPECT_GT(PlayLogAddRow({{"loguser", 2}, {"logbet", 20}}), 0);
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    const QStringList kept = QDir(game.DataPath).entryList({"playlog.sqlite.damaged-*"});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(ReadAll(Data(kept[0])), noise);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["logbj"].toString(), "C");
    EXPECT_EQ(rows[1]["logbet"].toInt(), 20);
}

// SQLite's companion files go with a damaged log, or, when one cannot be moved, the log and its companions all stay
// as they were and no new log is started beside a journal it would take for its own. A file that the player may
// not move is one of another user in a shared folder: the log is written by a child process that has given up the
// administrator's rights, and the journal is the administrator's or the child's own.
TEST_F(PlayLogTest, ADamagedLogGoesAsideWithItsJournalOrNotAtAll) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a file to another user";
    constexpr uid_t nobody = 65534;
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                           QFile::ExeOther);
    const QByteArray noise = Noise(20000, 5);
    const QByteArray journal = QByteArray(1, '\0') + "journal";  // no write to roll back: SQLite leaves it be
    const struct {
        const char* what;
        uid_t journalOwner;
        bool setAside;
    } cases[] = {{"the journal is the player's", nobody, true}, {"the journal is another user's", 0, false}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Shared: anyone may add files, each user moves only his own.
        const QString folder = dir_.filePath(QStringLiteral("shared%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
        const QString log = folder + "/playlog.sqlite";
        WriteAll(log, noise);
        WriteAll(log + "-journal", journal);
        ASSERT_EQ(::chown(QFile::encodeName(log).constData(), nobody, nobody), 0);
        ASSERT_EQ(::chown(QFile::encodeName(log + "-journal").constData(), c.journalOwner, c.journalOwner), 0);

        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(2);
            game.DataPath = folder + "/";
            test::ScriptedDialogs dialogs;
            dialogs.Answer(vbOK);
            const qint64 id = AddPlayLogRow({{"loguser", 2}, {"logbet", 10}});
            const QByteArray out = QByteArray::number(id) + '\n' + dialogs.Texts().join("\n").toUtf8();
            ::_exit(::write(pipeEnds[1], out.constData(), static_cast<size_t>(out.size())) == out.size() ? 0 : 3);
        }
        ::close(pipeEnds[1]);
        QByteArray out;
        char buffer[1024];
        for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, got);
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const QString id = QString::fromUtf8(out.left(out.indexOf('\n')));
        const QString text = QString::fromUtf8(out.mid(out.indexOf('\n') + 1));
        const QStringList kept = QDir(folder).entryList({"playlog.sqlite.damaged-*"}, QDir::Files);
        if (c.setAside) {
            EXPECT_GT(id.toLongLong(), 0);
            EXPECT_TRUE(text.contains("A new play log was started")) << text.toStdString();
            ASSERT_EQ(kept.size(), 2) << kept.join(", ").toStdString();
            EXPECT_EQ(kept[1], kept[0] + "-journal");
            EXPECT_EQ(ReadAll(folder + "/" + kept[0]), noise);
            EXPECT_EQ(ReadAll(folder + "/" + kept[1]), journal);
        } else {
            EXPECT_EQ(id, "-1");
            EXPECT_TRUE(text.contains("could not be set aside")) << text.toStdString();
            EXPECT_TRUE(text.contains("playlog.sqlite-journal")) << text.toStdString();
            EXPECT_FALSE(text.contains("A new play log")) << text.toStdString();
            EXPECT_TRUE(kept.isEmpty()) << kept.join(", ").toStdString();
            EXPECT_EQ(ReadAll(log), noise);
            EXPECT_EQ(ReadAll(log + "-journal"), journal);
        }
    }
}

// A companion file of a damaged log will not move, and the files moved before it will not all go back: the box says
// where each file lies, not that the log was left as it was, and no new log is started beside the companion.
TEST_F(PlayLogTest, ADamagedLogWhoseFilesWillNotAllGoBackIsToldWhereTheyLie) {
    const QByteArray noise = Noise(20000, 9);
    const QByteArray journal = QByteArray(1, '\0') + "journal";
    const struct {
        const char* what;
        bool logGoesBack;
    } cases[] = {{"the log goes back", true}, {"the log stays under its new name", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClosePlayLog();
        for (const QString& f : QDir(game.DataPath).entryList({"playlog.sqlite*"})) QFile::remove(Data(f));
        WriteAll(Data(PlayLogFileName), noise);
        WriteAll(Data(PlayLogFileName + "-journal"), journal);
        SetPlayLogRenameFault([&](const QString& from, const QString& to) {
            return from.endsWith("playlog.sqlite-journal") || (!c.logGoesBack && to == Data(PlayLogFileName));
        });
        test::ScriptedDialogs dialogs;
        dialogs.Answer(vbOK, "playlog.sqlite is damaged");
        EXPECT_EQ(AddPlayLogRow({{"loguser", 2}, {"logbet", 10}}), -1);
        SetPlayLogRenameFault(nullptr);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        const QString text = dialogs.Texts()[0];
        const QStringList kept = QDir(game.DataPath).entryList({"playlog.sqlite.damaged-*"}, QDir::Files);
        EXPECT_FALSE(text.contains("A new play log")) << text.toStdString();
        EXPECT_EQ(ReadAll(Data(PlayLogFileName + "-journal")), journal);
        if (c.logGoesBack) {
            EXPECT_TRUE(text.contains("could not be set aside")) << text.toStdString();
            EXPECT_TRUE(text.contains("left as it was")) << text.toStdString();
            EXPECT_TRUE(kept.isEmpty()) << kept.join(", ").toStdString();
            EXPECT_EQ(ReadAll(Data(PlayLogFileName)), noise);
        } else {
            ASSERT_EQ(kept.size(), 1);
            EXPECT_EQ(ReadAll(Data(kept[0])), noise);
            EXPECT_FALSE(QFileInfo::exists(Data(PlayLogFileName))) << "no new log beside the journal";
            EXPECT_TRUE(text.contains(kept[0])) << text.toStdString();
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QDir::cleanPath(game.DataPath)))) << text.toStdString();
            EXPECT_FALSE(text.contains("left as it was")) << text.toStdString();
            EXPECT_TRUE(text.contains("Nothing more is logged")) << text.toStdString();
        }
        EXPECT_EQ(AddPlayLogRow({{"loguser", 2}, {"logbet", 20}}), -1);  // nothing more in this run, and no box
    }
}

TEST_F(PlayLogTest, AnEmptyLogFileIsANewLogNotADamagedOne) {
    WriteAll(Data(PlayLogFileName), QByteArray());
    EXPECT_GT(PlayLogAddRow({{"loguser", 2}, {"logbet", 10}}), 0);  // no box: none is answered
    EXPECT_EQ(Rows().size(), 1);
    EXPECT_TRUE(QDir(game.DataPath).entryList({"playlog.sqlite.damaged-*"}).isEmpty());
}

}  // namespace
}  // namespace dmbj

namespace dmbj {
namespace {

TEST_F(PlayLogTest, NewLog2PutsTheSessionBackToItsStart) {
    test::InstantClockScope clock;  // the betting phase it starts paces the computer players
    WriteAll(Data("namesruxa.dat"), QByteArray(2 * 8780, '\0'));
    ASSERT_TRUE(OpenErrorTablesFile());
    game.PlayerErrorTables.PlayErrors.fill(4);
    game.UserSpot1 = 24;
    game.UserSpot2 = 0;
    game.Bankroll = Currency(37);
    game.MoneyTable[24][MainBet] = Currency(10);
    game.MoneyTable[26][Insurance] = Currency(5);
    game.MoneyTable[30][MainBet] = Currency(15);  // another seat's bet stays
    game.DecisionCounts[6] = {12, 3};
    game.PlayDecisionCount = 12;
    game.PlayErrorCount = 3;
    game.CurrentPlayer.DecisionCount(6, 0) = 12;
    SetOption(OptKeepLogs, false);
    NewLog2();
    EXPECT_EQ(game.Bankroll, Currency(500));
    EXPECT_EQ(game.CurrentPlayer.SessionStartMoney, 500);
    EXPECT_EQ(game.MoneyTable[24][MainBet], Currency(0));
    EXPECT_EQ(game.MoneyTable[26][Insurance], Currency(0));
    EXPECT_EQ(game.MoneyTable[30][MainBet], Currency(15));
    EXPECT_EQ(game.PlayDecisionCount, 0);
    EXPECT_EQ(game.DecisionCounts[6][0], 0);
    CloseSessionFiles();
    const PlayerRecord saved = DecodeRecord<PlayerRecord>(ReadAll(Data("namesruxa.dat")).mid(8780));
    EXPECT_EQ(saved.DecisionCount(6, 0), 0);
    EXPECT_EQ(saved.SessionStartMoney, 500);
    EXPECT_EQ(ReadAll(Data("errs.dat")).mid(2800), EncodeRecord(game.PlayerErrorTables));
    EXPECT_EQ(game.PlayerErrorTables.PlayErrors[0], 0);
}

TEST_F(PlayLogTest, NewLog2ReportsErrorTablesItCouldNotWrite) {
    test::InstantClockScope clock;
    WriteAll(Data("namesruxa.dat"), QByteArray(2 * 8780, '\0'));
    game.UserSpot1 = 24;
    SetOption(OptKeepLogs, false);
    test::ScriptedDialogs dialogs;  // "errs.dat" is not open
    dialogs.Answer(vbOK, "The error tables could not be written");
    NewLog2();
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

}  // namespace
}  // namespace dmbj
