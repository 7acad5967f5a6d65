// The inspector over data folders whose play log it cannot read, or that hold no hand to judge, and its command line:
// a log it cannot read is a failure, never a pass over no rows.
#include <QFile>
#include <QRandomGenerator>
#include <limits>

#include "InspectRun.h"
#include "MouseTableFixture.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/RecordCodec.h"
#include "session/PlayLog.h"
#include "session/SessionFiles.h"
#include "shared/Codes.h"
#include "shared/records/PlayerRecord.h"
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

// A log whose rows hold amounts no table holds or takes (money, markers, a bet, a side bet, tips, a seat's chips), as
// far as 64 bits reach or further: the check fails the row that holds one, naming it, and judges the rows after it as
// far as their money is known. The rows around it are right: $5 won from $1,000, then $5 won twice more from the
// $1,500 the row holds where its money is one a table holds.
TEST_F(Inspector, AnAmountNoTableHoldsFailsItsRow) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, ClassicMode, 1));
    const int player = game.CurrentPlayerNumber;
    EndProgram();
    constexpr qint64 most = std::numeric_limits<qint64>::max(), least = std::numeric_limits<qint64>::min();
    using Fields = QList<QPair<QString, QVariant>>;
    const auto won = [player](int id, QVariant money, const Fields& changed = {}) {
        Fields row{{"idnl", id},       {"loguser", player},  {"hands", "T9v7"},      {"logstat", "W"},
                   {"logbet", 10},     {"logbj", "N"},       {"logins", "N"},        {"logdd", "N"},
                   {"logerror", " "},  {"logsidebet", "N"},  {"logoverunder", 0},    {"logmarkers", 0},
                   {"tips", 0},        {"logsplit", "N"},    {"currentmoney", money}};
        for (const auto& [field, value] : changed)
            for (auto& f : row)
                if (f.first == field) f.second = value;
        return row;
    };
    const auto casino = [player](int id, QVariant money, QVariant markers = 0) {
        return Fields{{"idnl", id}, {"loguser", player}, {"logbj", "C"}, {"currentmoney", money}, {"logmarkers", markers}};
    };
    const auto seats = [player](int id, qint64 userSeat) {
        Fields row{{"idnl", id}, {"loguser", player}, {"logbj", "X"}, {"logseatsmoney1", 2000}, {"logrountstart", 0}};
        for (int seat = 2; seat <= 6; ++seat)
            row << QPair<QString, QVariant>(QStringLiteral("logseatsmoneya%1").arg(seat - 1), seat == 4 ? userSeat : 2000);
        return row;
    };
    const struct {
        const char* what;
        QList<Fields> rows;
        const char* failures;
        const char* notJudged;  // the row after it, when its money is not known ("" when it is judged)
    } cases[] = {
        {"the most money", {casino(1, 2000), won(2, 2010), won(3, most), won(4, 3010), won(5, 3020)},
         "FAIL row 3: money of $4.61169e+18, which no table holds", "not judged: row 4, after row 3"},
        {"the least money, less markers", {casino(1, 2000), won(2, 2010), won(3, least + 1, {{"logmarkers", 2}}), won(4, 3010), won(5, 3020)},
         "FAIL row 3: money of $-4.61169e+18, which no table holds", "not judged: row 4, after row 3"},
        {"the least markers", {casino(1, 2000), won(2, 2010), won(3, 3000, {{"logmarkers", least}}), won(4, 3010), won(5, 3020)},
         "FAIL row 3: markers of $-4.61169e+18, which no table holds", "not judged: row 4, after row 3"},
        {"money past 64 bits", {casino(1, 2000), won(2, 2010), won(3, 1e300), won(4, 3010), won(5, 3020)},
         "FAIL row 3: money of $5e+299, which no table holds", "not judged: row 4, after row 3"},
        {"the most side bet", {casino(1, 2000), won(2, 2010), won(3, 3000, {{"logoverunder", most}}), won(4, 3010), won(5, 3020)},
         "FAIL row 3: a side bet of $4.61169e+18, which no table takes", ""},
        {"the most tips", {casino(1, 2000), won(2, 2010), won(3, 3000, {{"tips", most}}), won(4, 3010), won(5, 3020)},
         "FAIL row 3: tips of $4.61169e+18, which no table takes", ""},
        {"the most tips of a split hand given up",
         {casino(1, 2000), won(2, 2010), won(3, 3000, {{"tips", most - 1}, {"logsplit", "Y"}, {"logstat", "S"}}),
          won(4, 3010), won(5, 3020)},
         "FAIL row 3: tips of $4.61169e+18, which no table takes", ""},
        {"tips past 64 bits", {casino(1, 2000), won(2, 2010), won(3, 3000, {{"tips", "99999999999999999999"}}), won(4, 3010), won(5, 3020)},
         "FAIL row 3: tips of $5e+19, which no table takes", ""},
        {"the least bet", {casino(1, 2000), won(2, 2010), won(3, 3000, {{"logbet", least}}), won(4, 3010), won(5, 3020)},
         "FAIL row 3: a bet of $-4.61169e+18, which no table takes", ""},
        {"a start at the least money", {casino(1, 2000), won(2, 2010), casino(3, least), won(4, 3010), casino(5, 3010), won(6, 3020)},
         "FAIL row 3: money of $-4.61169e+18, which no table holds", "not judged: row 4, after row 3"},
        // The hand after it is a half dollar off, judged from the casino row's money and the seat's chips.
        {"a tournament seat at the least chips",
         {casino(1, 2000), seats(2, least), won(3, 2011), seats(4, 2011), won(5, 2021)},
         "FAIL row 2: seat 4's chips of $-4.61169e+18, which no table holds\n"
         "FAIL row 3: money changed by 5.5, which its result does not give",
         ""},
    };
    const QString path = data_ + PlayLogFileName;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Database log;
            ASSERT_TRUE(log.Open(path));
            ASSERT_TRUE(log.Exec(QStringLiteral("DELETE FROM log")));
            for (const Fields& row : c.rows) ASSERT_GT(log.Insert(QStringLiteral("log"), row), 0) << log.LastError().toStdString();
        }
        const Inspection inspected = Inspect(data_, QStringLiteral("Ann"));
        EXPECT_EQ(inspected.status, 1) << inspected.text.toStdString();
        const QStringList lines = inspected.text.split(QLatin1Char('\n'));
        QStringList failures, notJudged;
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1String("FAIL"))) failures << line;
            if (line.startsWith(QLatin1String("not judged"))) notJudged << line;
        }
        EXPECT_EQ(failures.join(QLatin1Char('\n')).toStdString(), c.failures) << inspected.text.toStdString();
        if (*c.notJudged == '\0') {
            EXPECT_TRUE(notJudged.isEmpty()) << inspected.text.toStdString();
        } else {
            EXPECT_EQ(notJudged.size(), 1) << inspected.text.toStdString();
            EXPECT_TRUE(notJudged.value(0).startsWith(QLatin1String(c.notJudged))) << inspected.text.toStdString();
        }
    }
}

// A tournament where seats 3, 4 and 5 took turns (each row's `tips` its player's seat), seat 4 alone in its second
// hand, then the record set back to one human and a round of his own, his $2 tip in `tips`: the check passes the
// folder whoever the record seats, and fails a row a dollar off, the same way both times.
TEST_F(Inspector, TheRowsOfPlayersTakingTurnsAreJudgedAlikeWhoeverTheRecordSeats) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayerAtTable(data_, 800, 600, ClassicMode, 1));
    const int player = game.CurrentPlayerNumber;
    EndProgram();
    using Fields = QList<QPair<QString, QVariant>>;
    const auto hand = [player](int id, int money, int tips, const char* stat) {
        return Fields{{"idnl", id},        {"loguser", player}, {"hands", "T6v3"},   {"logstat", stat},
                      {"logbet", 10},      {"logbj", "N"},      {"logins", "N"},     {"logdd", "N"},
                      {"logerror", " "},   {"logsidebet", "N"}, {"logoverunder", 0}, {"logmarkers", 0},
                      {"tips", tips},      {"logsplit", "N"},   {"currentmoney", money}};
    };
    const auto casino = [player](int id, int money) {
        return Fields{{"idnl", id}, {"loguser", player}, {"logbj", "C"}, {"currentmoney", money}, {"logmarkers", 0}};
    };
    const auto seats = [player](int id, std::array<int, 6> chips) {
        Fields row{{"idnl", id}, {"loguser", player}, {"logbj", "X"}, {"logseatsmoney1", chips[0]}, {"logrountstart", 0}};
        for (int seat = 2; seat <= 6; ++seat)
            row << QPair<QString, QVariant>(QStringLiteral("logseatsmoneya%1").arg(seat - 1), chips[static_cast<std::size_t>(seat - 1)]);
        return row;
    };
    const auto log = [&](int seatFourAlone) {
        return QList<Fields>{casino(1, 1000), seats(2, {0, 1000, 1000, 1000, 1000, 1000}),
                             hand(3, 990, 5, "L"), hand(4, 990, 4, "L"), hand(5, 990, 3, "L"),
                             seats(6, {0, 990, 990, 990, 990, 1030}), hand(7, seatFourAlone, 4, "L"),
                             seats(8, {0, 970, 990, seatFourAlone, 990, 990}), casino(9, seatFourAlone),
                             seats(10, {0, 970, 990, seatFourAlone, 990, 990}), hand(11, seatFourAlone + 6, 4, "W"),
                             seats(12, {0, 980, 1000, seatFourAlone + 6, 1000, 1000})};
    };
    // The player record seating one human (as the new player's) or three, at a tournament of hands.
    const auto seat = [&](int humans) {
        RecordFile names;
        ASSERT_TRUE(names.Open(data_ + NamesFileName, PlayerRecord::Size));
        PlayerRecord r = DecodeRecord<PlayerRecord>(names.Read(player));
        r.PlayMode = static_cast<std::int16_t>(GameMode::HandsTournament);
        for (std::size_t s = 3; s <= 5; ++s) {
            r.SeatKind[s] = humans > 1 || s == 4 ? 2 : 1;
            r.SeatInPlay[s] = -1;
        }
        ASSERT_TRUE(names.Write(player, EncodeRecord(r)));
    };
    const struct {
        const char* what;
        QList<Fields> rows;
        const char* failures;
    } cases[] = {
        {"right rows", log(980), ""},
        {"seat 4's lone hand a dollar off", log(982), "FAIL row 7: money changed by -4, which its result does not give"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Database db;
            ASSERT_TRUE(db.Open(data_ + PlayLogFileName));
            ASSERT_TRUE(db.Exec(QStringLiteral("DELETE FROM log")));
            for (const Fields& row : c.rows) ASSERT_GT(db.Insert(QStringLiteral("log"), row), 0) << db.LastError().toStdString();
        }
        for (int humans : {1, 3}) {
            SCOPED_TRACE(humans == 1 ? "the record seating one human" : "the record seating three humans");
            ASSERT_NO_FATAL_FAILURE(seat(humans));
            const Inspection inspected = Inspect(data_, QStringLiteral("Ann"));
            QStringList failures;
            for (const QString& line : inspected.text.split(QLatin1Char('\n')))
                if (line.startsWith(QLatin1String("FAIL")) || line.startsWith(QLatin1String("not judged"))) failures << line;
            EXPECT_EQ(failures.join(QLatin1Char('\n')).toStdString(), c.failures) << inspected.text.toStdString();
            EXPECT_EQ(inspected.status, *c.failures == '\0' ? 0 : 1) << inspected.text.toStdString();
        }
    }
}

// --help tells the command line, the exit status and what the check cannot see; a command line it does not take
// is told the same way, with status 2.
TEST_F(Inspector, ItsUsageTellsWhatTheCheckCannotSee) {
    const Inspection help = InspectWith({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    for (const char* told : {"usage: dmbj_inspect <data folder> [<player name>] [--check]", "Exit status",
                             "What the check cannot see", "equal hands at equal bets", "cut those rounds short",
                             "shuffled after every round", "judged by its own stake, half"})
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
