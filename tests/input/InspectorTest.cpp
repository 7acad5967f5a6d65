// The inspector over data folders whose play log it cannot read, or that hold no hand to judge, and its command line:
// a log it cannot read is a failure, never a pass over no rows.
#include <QFile>
#include <QRandomGenerator>

#include "InspectRun.h"
#include "MouseTableFixture.h"
#include "platform/Database.h"
#include "session/PlayLog.h"
#include "support/ProgramRun.h"

namespace dmbj::test {
namespace inspector {
namespace {

constexpr int ClassicMode = 0;  // the setup window's six seats with the dealer at the top

using Inspector = NewPlayerTest;

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Ann's log of many won hands, as the program's own file holds it.
QByteArray LogOfManyHands(const QString& data, int player) {
    {
        Database log;
        if (!log.Open(data + PlayLogFileName)) return {};
        for (int i = 1; i <= 400; ++i)
            log.Insert(QStringLiteral("log"), {{"loguser", player},   {"hands", "T9v7"},  {"logstat", "W"},
                                               {"logbet", 10},        {"logbj", "N"},     {"logins", "N"},
                                               {"logdd", "N"},        {"logerror", " "},  {"logsidebet", "N"},
                                               {"logoverunder", 0},   {"logmarkers", 0},  {"currentmoney", 2000 + 10 * i}});
    }
    return Contents(data + PlayLogFileName);
}

// A play log that is there but is no readable log fails, with the file named and why, and leaves the file as it was;
// a log that holds no hand of the player, and a folder without a log, pass and say so.
TEST_F(Inspector, APlayLogItCannotReadFailsAndOneWithoutHandsPasses) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, ClassicMode, 1));
    const int player = game.CurrentPlayerNumber;
    EndProgram();
    const QString path = data_ + PlayLogFileName;
    const QByteArray whole = LogOfManyHands(data_, player);
    ASSERT_GT(whole.size(), 16 * 1024);
    ASSERT_EQ(Inspect(data_, QStringLiteral("Ann")).status, 0);

    QByteArray noise(32 * 1024, '\0');
    QRandomGenerator random(57);
    for (char& c : noise) c = static_cast<char>(random.bounded(256));
    QByteArray otherTable;
    {
        const QString other = dir_.filePath(QStringLiteral("other.sqlite"));
        Database db;
        ASSERT_TRUE(db.Open(other));
        ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TABLE notes (text TEXT)")));
        db.Close();
        otherTable = Contents(other);
    }
    const struct {
        const char* what;
        QByteArray bytes;
        const char* why;
    } unreadable[] = {
        {"random bytes", noise, "not an intact database"},
        {"the log cut to half its length", whole.left(whole.size() / 2), "not an intact database"},
        {"an empty file", QByteArray(), "no table \"log\""},
        {"a database without the log's table", otherTable, "no table \"log\""},
    };
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Write(path, c.bytes));
        for (const QString& name : {QStringLiteral("Ann"), QString()}) {
            for (bool check : {true, false}) {
                const Inspection inspected = Inspect(data_, name, check);
                EXPECT_EQ(inspected.status, 1) << inspected.text.toStdString();
                EXPECT_TRUE(inspected.text.contains(QStringLiteral("FAIL play log %1 cannot be read: ").arg(path)))
                    << inspected.text.toStdString();
                EXPECT_TRUE(inspected.text.contains(QLatin1String(c.why))) << inspected.text.toStdString();
                EXPECT_FALSE(inspected.text.contains(QStringLiteral("rows 0"))) << inspected.text.toStdString();
            }
        }
        EXPECT_EQ(Contents(path), c.bytes);
    }

    // The log holds another player's hands only; then there is no log at all.
    ASSERT_NO_FATAL_FAILURE(Write(path, whole));
    {
        Database log;
        ASSERT_TRUE(log.Open(path));
        ASSERT_TRUE(log.Exec(QStringLiteral("UPDATE log SET loguser = ?"), {player + 1}));
    }
    Inspection inspected = Inspect(data_, QStringLiteral("Ann"));
    EXPECT_EQ(inspected.status, 0) << inspected.text.toStdString();
    EXPECT_TRUE(inspected.text.contains(QStringLiteral("rows 0\nno hand rows: the play log holds no hand of Ann\n")))
        << inspected.text.toStdString();
    ASSERT_TRUE(QFile::remove(path));
    inspected = Inspect(data_, QStringLiteral("Ann"));
    EXPECT_EQ(inspected.status, 0) << inspected.text.toStdString();
    EXPECT_TRUE(inspected.text.startsWith(QStringLiteral("no play log %1\n").arg(path))) << inspected.text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// --help tells the command line, the exit status and what the check cannot see; a command line it does not take
// is told the same way, with status 2.
TEST_F(Inspector, ItsUsageTellsWhatTheCheckCannotSee) {
    const Inspection help = InspectWith({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    for (const char* told : {"usage: dmbj_inspect <data folder> [<player name>] [--check]", "Exit status",
                             "What the check cannot see", "equal hands at equal bets", "cut those rounds short",
                             "shuffled after every round", "box bet with half a dollar"})
        EXPECT_TRUE(help.text.contains(QLatin1String(told), Qt::CaseInsensitive)) << told << "\n" << help.text.toStdString();
    const QStringList wrong[] = {{}, {data_, QStringLiteral("--chek")}, {data_, QStringLiteral("Ann"), QStringLiteral("Bob")}};
    for (const QStringList& args : wrong) {
        const Inspection inspected = InspectWith(args);
        EXPECT_EQ(inspected.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(inspected.text.contains(QStringLiteral("usage: dmbj_inspect"))) << args.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace inspector
}  // namespace dmbj::test
