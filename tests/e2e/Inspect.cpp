// Prints what a player's files hold, for the end-to-end runs of the real program: the start money, the decision
// counters, the session statistics, the error tables, every hand row of the play log and, in a tournament, every
// seats row (each seat's chips after a hand or at a round's start). With --check it also proves that the money of
// each hand row follows from the money before it and the hand's own result (a bonus hand's by the bonuses its cards
// may have won, the player's bonus record read), that the seats rows follow from the rows before them, and that a
// Multi-Action player's rounds log every hand in every box, by the rules of PlayLogCheck.h. Every start of the
// program, new session and casino change writes a casino row with the money the player holds then, from which the
// hands after it follow. A play log it cannot read fails; what the check cannot see is in the usage text.
//
//   dmbj_inspect <data folder> <player name> [--check]
//   dmbj_inspect <data folder> [--check]          every player of the folder, one after another
//   dmbj_inspect --help
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <optional>

#include "PlayLogCheck.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/RecordCodec.h"
#include "session/Options.h"
#include "session/PlayLog.h"
#include "shared/Options.h"
#include "session/SessionFiles.h"
#include "shared/Codes.h"
#include "shared/records/ErrorTablesRecord.h"
#include "shared/records/PlayerRecord.h"

using namespace dmbj;

namespace {

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

int Fail(const QString& why) {
    out() << "FAIL " << why << Qt::endl;
    return 1;
}

const char* const Usage =
    "usage: dmbj_inspect <data folder> [<player name>] [--check]\n"
    "       dmbj_inspect --help\n"
    "\n"
    "Prints what a player's files hold: start money, decision counters, session statistics, error tables, every\n"
    "hand row of the play log and every tournament seats row. With no player named, every player of the folder.\n"
    "\n"
    "--check  proves that the money of each hand row follows from the money before it and the hand's result, that\n"
    "         each tournament seats row follows from the rows before it, and, for a player who plays Multi-Action,\n"
    "         that each round logged every hand in every box with a bet. Each row that does not is printed as\n"
    "         \"FAIL row <id>: ...\", each row it cannot judge as \"not judged: row <id>, ...\". A row with an\n"
    "         amount past what any table holds (money, markers, a bet, a side bet, tips, a seat's chips) fails, and\n"
    "         so does a round whose bets are more than the player held before it (or, where a double or an\n"
    "         insurance had taken his rack below $0, more than what rode from the round before).\n"
    "\n"
    "Exit status: 0 when nothing failed, 1 on a failure, 2 on a wrong command line. A play log that cannot be read\n"
    "(not a database, damaged or cut short, or without its table \"log\") fails. A folder without a play log, or a\n"
    "player without hand rows, passes, and the output says so.\n"
    "\n"
    "What the check cannot see:\n"
    "  - A missing row between equal hands at equal bets: a Multi-Action round of one hand, or whose boxes hold one\n"
    "    bet, does not tell how many boxes it had, so a box-hand missing from it may go unseen anywhere.\n"
    "  - A missing row at the end of the log's last round, or of the round before a start of the program: the\n"
    "    program's end may have cut those rounds short.\n"
    "  - A shoe's first round shares its depth in the log with the first rounds of the shoes right after it, as\n"
    "    every round does when the shoe is shuffled after every round: rows of the same up card and first card\n"
    "    there are read as the whole rounds they can be, and a box-hand missing where one may end is not seen.\n"
    "  - The Multi-Action rule follows the player's table now. A player who took it up has his earlier rounds on\n"
    "    spots (hands of different first cards, or bets that no hand shares) left out of it. A player who left it\n"
    "    has his earlier rounds judged by the money rule alone. A box's row is judged by its own stake, half\n"
    "    dollars kept: a log of an older build that gave a box's bet in whole dollars fails where a half dollar\n"
    "    was staked.\n"
    "  - A round's bets are summed only where no hand of it was split (a split's second bet may take the rack\n"
    "    below $0), and, for rounds of fresh shoes read together, in the reading that fits best; what rode into a\n"
    "    round is taken at its most. Tournament rounds are judged by their seats rows instead.\n"
    "  - Players taking turns at a tournament log each player's seat (3 to 5) where a lone player logs his tips,\n"
    "    so their tips are not seen. The rows tell whose they are, whoever the player record seats today: a hand\n"
    "    whose rows name two seats, and every hand logged between the same two casino rows, is read by its seats;\n"
    "    a hand whose rows name one seat only (a lone player's tip of $1.50, $2 or $2.50 names one too) is read as\n"
    "    whichever its money gives.\n"
    "  - Rows a dealer error struck, bonus rows when the bonus record is missing, and a hand after an older log's\n"
    "    casino row that carries no money are listed as not judged.\n";

// Why the play log at `path` cannot be read as one (empty when it can): not a database, damaged or cut short, or
// without the table `log` and its fields. The file is read, never changed.
QString PlayLogProblem(Database& log, const QString& path) {
    if (!log.Open(path)) return log.LastError();
    const QList<QVariantMap> checked = log.Select(QStringLiteral("PRAGMA quick_check"));
    if (checked.isEmpty())
        return log.LastErrorIsDamage()
                   ? QStringLiteral("not an intact database: damaged, cut short or another kind of file (%1)")
                         .arg(log.LastError())
                                       : log.LastError();
    const QString verdict = checked.first().isEmpty() ? QString() : checked.first().first().toString();
    if (verdict != QLatin1String("ok"))
        return QStringLiteral("not an intact database: damaged or cut short (%1)").arg(verdict);
    const QStringList columns = log.Columns(QStringLiteral("log"));
    if (columns.isEmpty()) return QStringLiteral("no table \"log\" in it");
    for (const char* field : {"idnl", "loguser", "hands", "currentmoney", "logmarkers", "logbet", "logstat", "logbj"})
        if (!columns.contains(QLatin1String(field), Qt::CaseInsensitive))
            return QStringLiteral("its table \"log\" has no field %1").arg(QLatin1String(field));
    return QString();
}

// The players of the names file: their numbers and names, in the file's order.
QList<QPair<int, QString>> PlayersOf(RecordFile& names) {
    QList<QPair<int, QString>> players;
    for (qint64 n = 2; n <= names.RecordCount(); ++n) {
        const QString name = RecordText(DecodeRecord<PlayerRecord>(names.Read(n)).Name);
        if (!name.trimmed().isEmpty()) players.append({static_cast<int>(n), name});
    }
    return players;
}

int InspectPlayer(const QDir& folder, RecordFile& names, const QString& name, bool check, Database* log);

// The bonus rules in force of the player's bonus record (the normal set and the Spanish 21 set), or none when the
// bonus file holds no record of the player.
std::optional<playlog::BonusRules> BonusRulesOf(const QDir& folder, int number) {
    if (!FileExists(folder.filePath(BonusesFileName))) return std::nullopt;
    RecordFile file;
    if (!file.Open(folder.filePath(BonusesFileName), BonusRecord::Size) || file.RecordCount() < number)
        return std::nullopt;
    return playlog::BonusRulesOfRecord(DecodeRecord<BonusRecord>(file.Read(number)));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::fputs(Usage, stdout);
        return 0;
    }
    const bool check = args.removeAll(QStringLiteral("--check")) > 0;
    const bool unknownOption = std::any_of(args.begin(), args.end(), [](const QString& a) { return a.startsWith('-'); });
    if (args.isEmpty() || args.size() > 2 || unknownOption) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const QDir folder(args.at(0));

    // Opening a missing file would make an empty one: the inspector leaves the folder as it is.
    if (!FileExists(folder.filePath(NamesFileName))) return Fail("no names file " + folder.filePath(NamesFileName));
    RecordFile names;
    if (!names.Open(folder.filePath(NamesFileName), PlayerRecord::Size)) return Fail("names file: " + names.LastError());
    // A play log that is there but cannot be read is no log without hands: nothing of it could be checked.
    const QString logPath = folder.filePath(PlayLogFileName);
    Database log;
    const bool logThere = QFile::exists(logPath);
    if (logThere) {
        const QString problem = PlayLogProblem(log, logPath);
        if (!problem.isEmpty()) return Fail(QStringLiteral("play log %1 cannot be read: %2").arg(logPath, problem));
    } else {
        out() << "no play log " << logPath << Qt::endl;
    }
    Database* const readable = logThere ? &log : nullptr;
    if (args.size() == 2) return InspectPlayer(folder, names, args.at(1), check, readable);
    const auto players = PlayersOf(names);
    if (players.isEmpty()) return Fail("no player in " + folder.filePath(NamesFileName));
    int status = 0;
    for (const auto& [number, name] : players)
        status = std::max(status, InspectPlayer(folder, names, name, check, readable));
    return status;
}

namespace {

int InspectPlayer(const QDir& folder, RecordFile& names, const QString& name, bool check, Database* log) {
    int number = 0;
    PlayerRecord player;
    for (qint64 n = 2; n <= names.RecordCount(); ++n) {
        PlayerRecord r = DecodeRecord<PlayerRecord>(names.Read(n));
        if (RecordText(r.Name) == name) {
            number = static_cast<int>(n);
            player = r;
        }
    }
    if (number == 0) return Fail("no player named " + name);
    out() << "player " << number << ' ' << name << Qt::endl;
    out() << "money " << player.StartMoney.ToDouble() << Qt::endl;
    out() << "session " << player.SessionNumber << Qt::endl;
    out() << "decisions";
    for (int k = 0; k < 21; ++k) out() << ' ' << player.DecisionCount(k, 0) << '/' << player.DecisionCount(k, 1);
    out() << Qt::endl;
    out() << "sessionstats rounds " << player.SessionRounds << " totalbet " << player.SessionTotalBet.ToDouble()
          << " maxbet " << player.SessionMaxBet.ToDouble() << " minbet " << player.SessionMinBet.ToDouble()
          << " maxbankroll " << player.SessionMaxBankroll.ToDouble() << " minbankroll "
          << player.SessionMinBankroll.ToDouble() << " bankrollsum " << player.SessionBankrollSum.ToDouble()
          << " startmoney " << player.SessionStartMoney << Qt::endl;

    RecordFile errors;
    if (errors.Open(folder.filePath(ErrorTablesFileName), ErrorTablesRecord::Size)) {
        const ErrorTablesRecord e = DecodeRecord<ErrorTablesRecord>(errors.Read(number));
        long play = 0, drill = 0;
        for (auto v : e.PlayErrors) play += v;
        for (auto v : e.DrillErrors) drill += v;
        // The cells that hold a count, so that two states compare cell by cell.
        out() << "errortables " << play << ' ' << drill;
        for (int i = 0; i < ErrorTablesRecord::CellCount; ++i)
            if (e.PlayErrors[i] != 0) out() << " p" << i << '=' << e.PlayErrors[i];
        for (int i = 0; i < ErrorTablesRecord::CellCount; ++i)
            if (e.DrillErrors[i] != 0) out() << " d" << i << '=' << e.DrillErrors[i];
        out() << Qt::endl;
    } else {
        out() << "errortables none" << Qt::endl;
    }

    QList<QVariantMap> rows;
    if (log) {
        // The columns of the decisions' error shares and of the count, which the check never reads, are left out: a
        // long log is read in less time and memory without them.
        static const QRegularExpression unread(
            QStringLiteral("^(logerrarray[0-9]+|logcounttrue|logcountwhole|logcounttrue_before|logdecks|logerrormade)$"),
            QRegularExpression::CaseInsensitiveOption);
        QStringList read;
        for (const QString& column : log->Columns(QStringLiteral("log")))
            if (!unread.match(column).hasMatch()) read << column;
        rows = log->Select(QStringLiteral("SELECT %1 FROM log WHERE loguser = ? ORDER BY idnl").arg(read.join(QStringLiteral(", "))),
                           {number});
        if (rows.isEmpty() && !log->LastError().isEmpty())
            return Fail(QStringLiteral("play log %1 cannot be read: %2").arg(log->Path(), log->LastError()));
    }
    int starts = 0;
    double lastHand = 0;
    const QVariantMap* previous = nullptr;
    for (const QVariantMap& row : rows) {
        const QVariantMap* const rowBefore = previous;
        previous = &row;
        if (playlog::IsSeatsRow(row)) {
            const bool roundStart = rowBefore && playlog::IsCasinoRow(*rowBefore);
            out() << "seats " << row.value("idnl").toLongLong()
                  << (roundStart ? " at a tournament round's start:" : " after a tournament hand:");
            const auto chips = playlog::SeatChipsOfRow(row);
            for (std::size_t seat = 1; seat <= 6; ++seat) out() << " seat " << seat << ' ' << chips[seat] / 2.0;
            out() << '\n';  // a line of a long listing: written out with the lines after it
            continue;
        }
        if (row.value("hands").isNull()) {
            if (row.value("logbj").toString().trimmed() == "C") ++starts;
            continue;
        }
        const double money = row.value("currentmoney").toDouble();
        out() << "row " << row.value("idnl").toLongLong() << " bet " << row.value("logbet").toDouble() / 2 << " result "
              << row.value("logstat").toString() << " dd " << row.value("logdd").toString() << " bj "
              << row.value("logbj").toString() << " ins " << row.value("logins").toString() << " money " << money / 2
              << " markers " << row.value("logmarkers").toDouble() / 2 << " hands " << row.value("hands").toString()
              << '\n';
        lastHand = money;
    }
    // The log keeps money doubled.
    const std::optional<playlog::BonusRules> bonuses = BonusRulesOf(folder, number);
    // Whether players took turns at a tournament's hands the rows tell, whoever the record seats today.
    const playlog::CheckResult checked =
        playlog::CheckRows(rows, std::llround(player.StartMoney.ToDouble() * 2), GetOption(player, OptMultiAction),
                           bonuses ? &*bonuses : nullptr);
    if (check) {
        for (const QString& line : checked.notJudged) out() << line << '\n';
        for (const QString& line : checked.failures) out() << line << '\n';
    }
    const int hands = checked.hands;
    const qsizetype bad = check ? checked.failures.size() : 0;
    out() << "rows " << hands << Qt::endl;
    if (hands == 0) out() << "no hand rows: the play log holds no hand of " << name << Qt::endl;
    out() << "starts " << starts << Qt::endl;
    if (hands > 0) out() << "last money " << lastHand / 2 << Qt::endl;
    return bad == 0 ? 0 : 1;
}

}  // namespace
