// Prints what a player's files hold, for the end-to-end runs of the real program: the start money, the decision
// counters, the session statistics, the error tables and every hand row of the play log. With --check it also
// proves that the money of each hand row follows from the money before it and the hand's own result. The player
// record keeps no bankroll: every start of the program (a casino row of the log) and every new session (a session
// row) puts the player back at the start money, so the money before the first hand after such a row is the start
// money (the session row's own money when it has one).
//
//   dmbj_inspect <data folder> <player name> [--check]
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <cmath>
#include <cstdio>

#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/RecordCodec.h"
#include "session/PlayLog.h"
#include "session/SessionFiles.h"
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

// The money a hand's row allows between the money before it and after it (both doubled, as the log keeps them),
// from its result letter and its double, blackjack and insurance marks. Empty when the row cannot be judged.
QList<double> AllowedChanges(const QVariantMap& row) {
    const double bet = row.value("logbet").toDouble();  // the main bet, doubled
    const QString stat = row.value("logstat").toString();
    const QString dd = row.value("logdd").toString().trimmed();
    const QString bj = row.value("logbj").toString().trimmed();
    const QString ins = row.value("logins").toString().trimmed();
    const double stake = (dd == "S" || dd == "H") ? bet * 2 : bet;
    QList<double> base;
    if (stat == "W") {
        base << stake;
        // A natural pays more than even money: 3:2, 6:5, 2:1 or a bonus.
        if (bj == "Y" || bj == "B") base << bet * 1.5 << bet * 1.2 << bet * 2;
    } else if (stat == "2") {
        // A blackjack (the outcome " 21 "): 3:2, 6:5, 2:1, or even money when it was taken.
        base << bet * 1.5 << bet * 1.2 << bet * 2 << bet;
    } else if (stat == "L" || stat == "B") {
        base << -stake;
    } else if (stat == "P") {
        base << 0.0;
    } else if (stat == "S") {
        base << -bet / 2;
    } else {
        return {};
    }
    QList<double> all;
    for (double b : base) {
        all << b;
        if (ins == "W") all << b + bet;       // half the bet insured at 2:1
        if (ins == "L") all << b - bet / 2;
    }
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: dmbj_inspect <data folder> <player name> [--check]\n");
        return 2;
    }
    const QDir folder(args.at(1));
    const QString name = args.at(2);
    const bool check = args.contains("--check");

    RecordFile names;
    if (!names.Open(folder.filePath(NamesFileName), PlayerRecord::Size)) return Fail("names file: " + names.LastError());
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
    int bad = 0, hands = 0, starts = 0;
    const double startMoney = player.StartMoney.ToDouble() * 2;  // the log keeps money doubled
    double before = std::nan(""), lastHand = 0;
    for (const QVariantMap& row : rows) {
        if (row.value("hands").isNull()) {
            // A casino row (a start of the program) or a session row: the money is the start money again.
            if (row.value("logbj").toString().trimmed() == "C") {
                ++starts;
                const QVariant m = row.value("currentmoney");
                before = !m.isNull() && m.toDouble() > 0 ? m.toDouble() : startMoney;
            }
            continue;
        }
        ++hands;
        const double money = row.value("currentmoney").toDouble();
        out() << "row " << row.value("idnl").toLongLong() << " bet " << row.value("logbet").toDouble() / 2 << " result "
              << row.value("logstat").toString() << " dd " << row.value("logdd").toString() << " bj "
              << row.value("logbj").toString() << " ins " << row.value("logins").toString() << " money " << money / 2
              << " hands " << row.value("hands").toString() << Qt::endl;
        if (check) {
            const double change = money - (std::isnan(before) ? startMoney : before);
            const QList<double> allowed = AllowedChanges(row);
            bool ok = false;
            for (double a : allowed) ok = ok || std::fabs(a - change) < 0.01;
            if (allowed.isEmpty()) {
                out() << "row " << row.value("idnl").toLongLong() << ": a result of "
                      << row.value("logstat").toString() << " is not judged" << Qt::endl;
            } else if (!ok) {
                ++bad;
                out() << "FAIL row " << row.value("idnl").toLongLong() << ": money changed by " << change / 2
                      << ", which its result does not give" << Qt::endl;
            }
        }
        before = lastHand = money;
    }
    out() << "rows " << hands << Qt::endl;
    out() << "starts " << starts << Qt::endl;
    if (hands > 0) out() << "last money " << lastHand / 2 << Qt::endl;
    return bad == 0 ? 0 : 1;
}
