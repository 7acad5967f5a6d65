#pragma once
// The money rule of the play log's hand rows, read by the inspector's --check and by the tests: the money of each
// hand row follows from the money before it and the hand's own result. The log keeps money in half dollars
// (doubled); the rules below work in quarters of a dollar, where the payoffs' quarter trim and rounding show.
//
// A row's money less the markers owed with it is the player's own money; a start of the program, a new session or a
// casino change (a casino row, "C") puts the player at the money it carries. A log written before those rows carried
// the money has casino rows without it: the hand after such a row is judged from the start money (the player's
// start money now, which may not be the one of that start) or from the money before the row (a casino change), and
// when neither gives its money it is not judged. Rows that a dealer
// error struck (caught "C" or missed "M") and bonus rows ("X") are not judged: their money follows the error's or
// the bonus's own rule.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <cstdint>
#include <set>

namespace dmbj::playlog {

// An amount exactly a quarter off a whole dollar loses the quarter (x.25 becomes x.00, x.75 becomes x.50).
inline std::int64_t TrimQuarter(std::int64_t quarters) {
    if (quarters < 0) return 0;
    return quarters % 2 != 0 ? quarters - 1 : quarters;
}
// Raised to the next whole dollar (a whole amount stays).
inline std::int64_t RaiseToWholeDollar(std::int64_t quarters) {
    const std::int64_t over = quarters % 4;
    return over > 0 ? quarters + 4 - over : quarters;
}

// The bonus a natural may be paid beside its bet, in quarters, for the bet b (in half dollars) and the row's
// blackjack code: "2" even money, "3" three to two, "4" two to one, six to five or two diamonds; any other code
// allows them all. Each rule may meet the round-up rule, in the walk of the hands (raised, then trimmed) or after
// the dealer's play (trimmed, then raised), and a second or third Multi-Action box is paid bet and bonus in one
// amount, trimmed as a whole.
inline std::set<std::int64_t> NaturalBonuses(std::int64_t b, const QString& code) {
    std::set<std::int64_t> out;
    const bool any = code != "2" && code != "3" && code != "4";
    if (any || code == "2") out.insert(0);
    if (any || code == "3") {
        // Half the bet: b quarters; as a box's winnings, one and a half bets (3b quarters) less the bet (2b).
        for (std::int64_t v : {TrimQuarter(b), RaiseToWholeDollar(b), RaiseToWholeDollar(TrimQuarter(b)),
                               TrimQuarter(3 * b) - 2 * b, RaiseToWholeDollar(3 * b) - 2 * b,
                               RaiseToWholeDollar(TrimQuarter(3 * b)) - 2 * b})
            out.insert(v);
    }
    if (any || code == "4") {
        // The bet itself (two to one, two diamonds), or a fifth of it rounded to the half dollar (six to five).
        std::int64_t fifth = b / 5;
        if ((b % 5) * 2 > 5) ++fifth;
        for (std::int64_t v : {2 * b, RaiseToWholeDollar(2 * b), 2 * fifth, RaiseToWholeDollar(2 * fifth)})
            out.insert(v);
    }
    return out;
}

// Whether the row's hand is a natural: two cards, an ace and a ten ("ATv..." or "TAv...").
inline bool NaturalHand(const QVariantMap& row) {
    const QString cards = row.value("hands").toString().section(QLatin1Char('v'), 0, 0);
    return cards == "AT" || cards == "TA";
}

// The changes of the player's money (in half dollars) that a hand row allows for the main bet b (in half dollars);
// empty when the row is not judged. A row with a double's letter ("H", or "S" on a soft hand) won or lost its double
// stake with its result, or (a surrender) gave up half of it; a double that came back to the box (a push, or a
// blackjack the dealer showed only after the play, which takes the bet alone) is logged without it ("N").
inline QList<std::int64_t> AllowedChangesForBet(const QVariantMap& row, std::int64_t b) {
    const QString stat = row.value("logstat").toString();
    const QString dd = row.value("logdd").toString().trimmed();
    const QString bj = row.value("logbj").toString().trimmed();
    const QString ins = row.value("logins").toString().trimmed();
    const QString error = row.value("logerror").toString().trimmed();
    const QString sideBet = row.value("logsidebet").toString().trimmed();
    if (error == "C" || error == "M") return {};
    const bool doubled = dd == "S" || dd == "H";
    const std::int64_t stake = doubled ? 2 * b : b;
    QList<std::int64_t> base;  // in quarters
    const auto natural = [&](const QString& code) {
        for (std::int64_t bonus : NaturalBonuses(b, code)) base << 2 * b + bonus;
    };
    if (stat == "W") {
        base << 2 * stake;
        // An insured natural against the dealer's blackjack: the bet stays (a tie) and the insurance wins, which
        // makes the hand's winnings; the hand shows a win of the insurance's money.
        if (ins == "W" && NaturalHand(row)) base << 0;
        if (bj == "2" || bj == "3" || bj == "4") natural(bj);
    } else if (stat == "2") {
        natural(bj);
    } else if (stat == "L" || stat == "B") {
        base << -2 * stake;
    } else if (stat == "P") {
        base << 0;
    } else if (stat == "S") {
        // Half the bet comes back, trimmed, and so does half a double. Where a blackjack the dealer showed after
        // the play takes doubles, it takes the double of a hand that surrenders against it whole.
        const std::int64_t halfGone = 2 * b - TrimQuarter(b);
        if (doubled) {
            base << -2 * halfGone << -halfGone - 2 * b;
        } else {
            base << -halfGone;
        }
    } else {
        return {};
    }
    // Side bets settled in the round, as the row logs them (in half dollars); a Royal Match payout trimmed after
    // the logging may come a half dollar short.
    const std::int64_t side = row.value("logoverunder").toLongLong();
    QList<std::int64_t> sides{side};
    if (sideBet == "R" && side > 0) sides << side - 1;
    QList<std::int64_t> all;
    for (std::int64_t q : base) {
        if (q % 2 != 0) continue;  // a quarter the log cannot hold: no payoff leaves one
        for (std::int64_t s : sides) {
            const std::int64_t change = q / 2 + s;
            if (ins != "W" && ins != "L") all << change;
            // The insurance: some of half the bet (trimmed), won at two to one or lost.
            for (std::int64_t insured = 1; insured <= b / 2; ++insured) {
                if (ins == "W") all << change + 2 * insured;
                if (ins == "L") all << change - insured;
            }
        }
    }
    return all;
}

// The changes a hand row allows. A Multi-Action box logs its bet in whole dollars (rounded half to even), so with
// `wholeDollarBets` a whole-dollar bet stands for the half dollars that round to it as well.
inline QList<std::int64_t> AllowedChanges(const QVariantMap& row, bool wholeDollarBets = false) {
    const std::int64_t b = row.value("logbet").toLongLong();
    QList<std::int64_t> all = AllowedChangesForBet(row, b);
    if (!wholeDollarBets || b % 2 != 0 || all.isEmpty()) return all;
    for (std::int64_t near : {b - 1, b + 1})
        if (near > 0) all << AllowedChangesForBet(row, near);
    return all;
}

// The player's own money after a row, in half dollars: the money less the markers owed.
inline std::int64_t OwnMoney(const QVariantMap& row) {
    return row.value("currentmoney").toLongLong() - row.value("logmarkers").toLongLong();
}

// Checks a player's rows in their order. `startMoney` is the start money in half dollars; `wholeDollarBets` for a
// player who plays Multi-Action, whose boxes log whole-dollar bets. Returns one text per row
// whose money its result does not give ("FAIL row <id>: ...") and one per row not judged ("not judged: row <id>...").
struct CheckResult {
    QStringList failures;
    QStringList notJudged;
    int hands = 0;
};
inline CheckResult CheckRows(const QList<QVariantMap>& rows, std::int64_t startMoney, bool wholeDollarBets = false) {
    CheckResult result;
    std::int64_t before = startMoney;
    bool moneyUnknown = false;  // after a casino row of an older log, which carries no money
    std::int64_t otherBefore = startMoney;
    for (const QVariantMap& row : rows) {
        const QString id = row.value("idnl").toString();
        if (row.value("hands").isNull()) {
            // A casino row (a start of the program, a new session, a casino change, a tournament round): the money
            // goes on from the money it carries.
            if (row.value("logbj").toString().trimmed() == "C") {
                moneyUnknown = row.value("currentmoney").isNull();
                otherBefore = before;
                before = moneyUnknown ? startMoney : OwnMoney(row);
            }
            continue;
        }
        ++result.hands;
        const std::int64_t change = OwnMoney(row) - before;
        const QList<std::int64_t> allowed = AllowedChanges(row, wholeDollarBets);
        const bool unknownStart = moneyUnknown;
        moneyUnknown = false;
        if (allowed.isEmpty()) {
            result.notJudged << QStringLiteral("not judged: row %1, a result of %2 (dealer error \"%3\")")
                                    .arg(id, row.value("logstat").toString(), row.value("logerror").toString());
        } else if (unknownStart && !allowed.contains(change)) {
            if (!allowed.contains(OwnMoney(row) - otherBefore))
                result.notJudged << QStringLiteral("not judged: row %1, after a casino row without the money it "
                                                   "began with")
                                        .arg(id);
        } else if (!allowed.contains(change)) {
            result.failures << QStringLiteral("FAIL row %1: money changed by %2, which its result does not give")
                                   .arg(id, QString::number(change / 2.0));
        }
        before = OwnMoney(row);
    }
    return result;
}

}  // namespace dmbj::playlog
