// Prints what a player's files hold, for the end-to-end runs of the real program: the start money, the decision
// counters, the session statistics, the error tables, every hand row of the play log and, in a tournament, every
// seats row (each seat's chips after a hand or at a round's start). With --check it also proves that the money of
// each hand row follows from the money before it and the hand's own result (a bonus hand's by the bonuses its cards
// may have won, the player's bonus record read), and that the seats rows follow from the rows before them, by the
// rules of PlayLogCheck.h. Every start of the program, new session and casino change writes a casino row with the
// money the player holds then, from which the hands after it follow.
//
//   dmbj_inspect <data folder> <player name> [--check]
//   dmbj_inspect <data folder> [--check]          every player of the folder, one after another
#include <QCoreApplication>
#include <QDir>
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

// The players of the names file: their numbers and names, in the file's order.
QList<QPair<int, QString>> PlayersOf(RecordFile& names) {
    QList<QPair<int, QString>> players;
    for (qint64 n = 2; n <= names.RecordCount(); ++n) {
        const QString name = RecordText(DecodeRecord<PlayerRecord>(names.Read(n)).Name);
        if (!name.trimmed().isEmpty()) players.append({static_cast<int>(n), name});
    }
    return players;
}

int InspectPlayer(const QDir& folder, RecordFile& names, const QString& name, bool check);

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
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: dmbj_inspect <data folder> [<player name>] [--check]\n");
        return 2;
    }
    const QDir folder(args.at(1));
    const bool check = args.contains("--check");
    const bool everyPlayer = args.size() == 2 || args.at(2) == QLatin1String("--check");

    // Opening a missing file would make an empty one: the inspector leaves the folder as it is.
    if (!FileExists(folder.filePath(NamesFileName))) return Fail("no names file " + folder.filePath(NamesFileName));
    RecordFile names;
    if (!names.Open(folder.filePath(NamesFileName), PlayerRecord::Size)) return Fail("names file: " + names.LastError());
    if (!everyPlayer) return InspectPlayer(folder, names, args.at(2), check);
    const auto players = PlayersOf(names);
    if (players.isEmpty()) return Fail("no player in " + folder.filePath(NamesFileName));
    int status = 0;
    for (const auto& [number, name] : players) status = std::max(status, InspectPlayer(folder, names, name, check));
    return status;
}

namespace {

int InspectPlayer(const QDir& folder, RecordFile& names, const QString& name, bool check) {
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

    Database log;
    QList<QVariantMap> rows;
    if (QFile::exists(folder.filePath(PlayLogFileName)) && log.Open(folder.filePath(PlayLogFileName)))
        rows = log.Select("SELECT * FROM log WHERE loguser = ? ORDER BY idnl", {number});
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
            out() << Qt::endl;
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
              << Qt::endl;
        lastHand = money;
    }
    // The log keeps money doubled.
    const std::optional<playlog::BonusRules> bonuses = BonusRulesOf(folder, number);
    // In a tournament of several human players (seats 3 to 5 in play) each hand row carries its player's seat.
    int humans = 0;
    for (std::size_t seat : {3, 4, 5}) humans += player.SeatKind[seat] == 2 && player.SeatInPlay[seat] == -1;
    const bool playersTakeTurns = player.PlayMode != static_cast<int>(GameMode::Normal) && humans > 1;
    const playlog::CheckResult checked =
        playlog::CheckRows(rows, std::llround(player.StartMoney.ToDouble() * 2), GetOption(player, OptMultiAction),
                           bonuses ? &*bonuses : nullptr, playersTakeTurns);
    if (check) {
        for (const QString& line : checked.notJudged) out() << line << Qt::endl;
        for (const QString& line : checked.failures) out() << line << Qt::endl;
    }
    const int hands = checked.hands;
    const qsizetype bad = check ? checked.failures.size() : 0;
    out() << "rows " << hands << Qt::endl;
    out() << "starts " << starts << Qt::endl;
    if (hands > 0) out() << "last money " << lastHand / 2 << Qt::endl;
    return bad == 0 ? 0 : 1;
}

}  // namespace
