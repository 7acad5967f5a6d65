#pragma once
// The money rule of the play log's hand rows, read by the inspector's --check and by the tests: the money of each
// hand row follows from the money before it and the hand's own result. The log keeps money in half dollars
// (doubled); the rules below work in quarters of a dollar, where the payoffs' quarter trim and rounding show.
//
// A row's money less the markers owed with it is the player's own money; a start of the program, a new session or a
// casino change (a casino row, "C") puts the player at the money it carries. A log written before those rows carried
// the money has casino rows without it: the hand after such a row is judged from the start money (the player's
// start money now, which may not be the one of that start) or from the money before the row (a casino change), and
// when neither gives its money it is not judged. Rows that a dealer error struck (caught "C" or missed "M") are not
// judged: their money follows the error's own correction.
//
// A bonus row ("X" in logstat) is a hand paid a bonus: a fixed bonus of the table's rules (two to one, ten to one,
// three to two) or the rules of the player's bonus record, paid beside the hand's own result. Its money is judged
// by those that the hand's cards may have met.
//
// In a tournament a seats row ("X" in logbj, no cards) follows every hand and every round's start: each seat's
// chips, what rides on its spots included. The user's chips in it follow from the rows before it (with players
// taking turns each player's rows carry his seat in `tips`, which the rows themselves tell, whoever the player record
// seats today), and a round taken up again at the next start (a start and its Restart, two casino rows) goes on from
// the chips of the seats row before it.
//
// A log of any length is checked in time and memory that grow in step with its rows: every reading of rows as rounds
// looks at most a round's rows ahead, and none recurses.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "shared/records/BonusRecord.h"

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

// Changes of the money that a row allows, in half dollars: single amounts and evenly spaced runs of them (an
// insurance of any amount up to its most), each run held by its ends, so that the changes a bet of any size allows
// are kept and looked up at once.
class Changes {
public:
    Changes() = default;
    Changes(std::initializer_list<std::int64_t> amounts) {
        for (std::int64_t amount : amounts) *this << amount;
    }
    // first, first + step, ... up to last; none when last is below first.
    void AddRun(std::int64_t first, std::int64_t last, std::int64_t step) {
        if (step > 0 && last >= first) runs_ << Run{first, last - (last - first) % step, step};
    }
    Changes& operator<<(std::int64_t amount) {
        runs_ << Run{amount, amount, 1};
        return *this;
    }
    Changes& operator<<(const Changes& other) {
        runs_ << other.runs_;
        return *this;
    }
    Changes& operator+=(const Changes& other) { return *this << other; }
    friend Changes operator+(Changes a, const Changes& b) { return a += b; }
    // Every amount moved by `by`.
    Changes Shifted(std::int64_t by) const {
        Changes out = *this;
        for (Run& run : out.runs_) {
            run.first += by;
            run.last += by;
        }
        return out;
    }
    bool isEmpty() const { return runs_.isEmpty(); }
    bool contains(std::int64_t amount) const {
        for (const Run& run : runs_)
            if (amount >= run.first && amount <= run.last && (amount - run.first) % run.step == 0) return true;
        return false;
    }
    // The runs the amounts are held in (a single amount is a run of one), however many amounts they hold.
    qsizetype size() const { return runs_.size(); }

private:
    struct Run {
        std::int64_t first, last, step;
    };
    QList<Run> runs_;
};

// The largest amount (in half dollars) of a row's money, markers, bet, side bet or tips, or of a seat's chips, that
// the check judges: beyond it the payoffs' sums would leave the 64 bits they are computed in. The program itself
// logs amounts of 32 bits.
constexpr std::int64_t LargestJudgedAmount = std::int64_t{1} << 56;

// The amount a row's field holds, in half dollars (0 for none, or for a text that is no number). An amount beyond
// the largest judged one, whatever its size (a real number, a text of more digits than 64 bits hold), is read as the
// amount just past it: the check fails its row, and sums of amounts never leave 64 bits.
inline std::int64_t AmountOf(const QVariantMap& row, const QString& field) {
    constexpr std::int64_t past = LargestJudgedAmount + 1;
    const QVariant value = row.value(field);
    const auto fromReal = [](double d) -> std::int64_t {
        if (std::isnan(d)) return past;
        if (d >= static_cast<double>(past)) return past;
        if (d <= -static_cast<double>(past)) return -past;
        return std::llround(d);
    };
    const int type = value.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float) return fromReal(value.toDouble());
    bool whole = false;
    const qlonglong n = value.toLongLong(&whole);
    if (whole) return std::clamp<std::int64_t>(n, -past, past);
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        bool real = false;
        const double d = value.toString().trimmed().toDouble(&real);
        if (real) return fromReal(d);
    }
    return 0;
}
// Whether an amount lies within those the check judges.
inline bool IsJudgedAmount(std::int64_t amount) {
    return amount >= -LargestJudgedAmount && amount <= LargestJudgedAmount;
}

// Whether the row's hand is a natural: two cards, an ace and a ten ("ATv..." or "TAv...").
inline bool NaturalCards(const QString& hands) {
    const qsizetype v = hands.indexOf(QLatin1Char('v'));
    const QStringView cards = v < 0 ? QStringView(hands) : QStringView(hands).left(v);
    return cards == u"AT" || cards == u"TA";
}
inline bool NaturalHand(const QVariantMap& row) { return NaturalCards(row.value(QStringLiteral("hands")).toString()); }

// A row that a dealer error struck, caught ("C" in logerror) or missed ("M").
inline bool IsErrorRow(const QVariantMap& row) {
    const QString error = row.value(QStringLiteral("logerror")).toString().trimmed();
    return error == "C" || error == "M";
}

// The changes of the player's money (in half dollars) that a hand row allows for the main bet b (in half dollars);
// empty when the row is not judged. A row with a double's letter ("H", or "S" on a soft hand) won or lost its double
// stake with its result, or (a surrender) gave up half of it; a double that came back to the box (a push, or a
// blackjack the dealer showed only after the play, which takes the bet alone) is logged without it ("N"). A double
// for other than the bet ("h", or "s") logs as its bet all the hand staked, bet and double; surrendered, each of the
// two gave up its own half, trimmed on its own. The
// insurance is a share of half the bet `insured` (in half dollars; the bet itself unless told).
inline Changes AllowedChangesForBet(const QVariantMap& row, std::int64_t b, std::int64_t insured = -1) {
    if (insured < 0) insured = b;
    const QString stat = row.value("logstat").toString();
    const QString dd = row.value("logdd").toString().trimmed();
    const QString bj = row.value("logbj").toString().trimmed();
    const QString ins = row.value("logins").toString().trimmed();
    const QString sideBet = row.value("logsidebet").toString().trimmed();
    if (IsErrorRow(row)) return {};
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
            // Two halves of odd quarters, each trimmed: a half dollar more than the whole stake's half.
            if ((dd == "h" || dd == "s") && b % 2 == 0) base << -halfGone - 2;
        }
    } else {
        return {};
    }
    // Side bets settled in the round, as the row logs them (in half dollars); a Royal Match payout trimmed after
    // the logging may come a half dollar short.
    const std::int64_t side = AmountOf(row, "logoverunder");
    QList<std::int64_t> sides{side};
    if (sideBet == "R" && side > 0) sides << side - 1;
    Changes all;
    for (std::int64_t q : base) {
        if (q % 2 != 0) continue;  // a quarter the log cannot hold: no payoff leaves one
        for (std::int64_t s : sides) {
            const std::int64_t change = q / 2 + s;
            if (ins != "W" && ins != "L") all << change;
            // The insurance: some of half the bet (trimmed), 1 to b / 2, won at two to one or lost.
            if (ins == "W") all.AddRun(change + 2, change + 2 * (insured / 2), 2);
            if (ins == "L") all.AddRun(change - insured / 2, change - 1, 1);
        }
    }
    return all;
}

// The changes a hand row allows. A Multi-Action box's row (`wholeDollarBets`) is judged as any other: it logs the
// box's own stake, half dollars kept, and the box's share of an insurance is half that stake.
inline Changes AllowedChanges(const QVariantMap& row, bool /*wholeDollarBets*/ = false) {
    return AllowedChangesForBet(row, AmountOf(row, "logbet"));
}

// A rule of the player's bonus record that is in force: its conditions on the hand (rows 0 to 6, 0 for none) and
// its pay, a multiple of the bet in half units and a fixed amount in whole dollars.
struct BonusRule {
    std::array<int, 7> conditions{};
    bool winsOnly = false;  // pays only on a hand shown as won (" 21 ", " Win ", " Bonus ")
    int multiple = 0;
    int fixed = 0;
};
// The rules in force of each set the table pays from (kinds 0 to 10 of the normal set, and of the Spanish 21 set).
using BonusRules = QList<QList<BonusRule>>;
inline BonusRules BonusRulesOfRecord(const BonusRecord& record) {
    BonusRules rules;
    for (int set = 0; set <= 1; ++set) {
        QList<BonusRule> inForce;
        for (int kind = 0; kind <= 10; ++kind) {
            if (record.Payout(kind, 0, set) == 0) continue;
            BonusRule rule;
            for (int row = 0; row <= 6; ++row) rule.conditions[static_cast<std::size_t>(row)] = record.Condition(kind, row, set);
            rule.winsOnly = record.Payout(kind, 2, set) != 0;
            rule.multiple = record.PayAmount(kind, 0, set);
            rule.fixed = record.PayAmount(kind, 1, set);
            inForce << rule;
        }
        rules << inForce;
    }
    return rules;
}

// Whether a rule may have paid on the hand of the row's cards ("A", "T" or a digit each, before the "v"): the number
// of cards and the total tell; a ten of the log may be any ten-value rank, and the suits are not logged.
inline bool BonusMayPay(const BonusRule& rule, const QString& cards) {
    const int n = static_cast<int>(cards.size());
    const int c0 = rule.conditions[0];
    if (c0 > 0 && !(c0 <= 6 ? n == c0 + 1 : n > c0 - 5)) return false;
    int total = 0, aces = 0;
    for (QChar c : cards) {
        if (c == QLatin1Char('A')) {
            total += 11;
            ++aces;
        } else {
            total += c == QLatin1Char('T') ? 10 : c.digitValue();
        }
    }
    for (; aces > 0 && total > 21; --aces) total -= 10;
    const int c1 = rule.conditions[1];
    if (c1 > 0 && !(c1 <= 24 ? total == c1 + 1 : c1 <= 48 ? total > c1 - 23 : total < c1 - 46)) return false;
    if (rule.conditions[2] == 6)
        for (int j = 1; j < n; ++j)
            if (cards.at(j) != cards.at(j - 1)) return false;
    QString left = cards;
    for (int r = 3; r <= 6; ++r) {
        const int c = rule.conditions[static_cast<std::size_t>(r)];
        if (c <= 0) continue;
        qsizetype at = -1;
        for (qsizetype j = 0; j < left.size() && at < 0; ++j) {
            const QChar card = left.at(j);
            const bool match = card == QLatin1Char('T') ? c >= 10 && c <= 14
                               : card == QLatin1Char('A') ? c == 1
                                                          : card.digitValue() == c;
            if (match) at = j;
        }
        if (at < 0) return false;
        left[at] = QLatin1Char('-');
    }
    return true;
}

// The changes of a bonus row's money, in half dollars; empty when the row gives no bonus its rules allow, or, with
// the rules not known (`rules` null), no fixed bonus.
inline Changes BonusRowChanges(const QVariantMap& row, const BonusRules* rules, bool wholeDollarBets) {
    const std::int64_t b = AmountOf(row, "logbet");
    const auto as = [&](const QString& stat, const QString& dd, std::int64_t bet, const QString& bj) {
        QVariantMap r = row;
        r["logstat"] = stat;
        r["logdd"] = dd;
        r["logbet"] = static_cast<qlonglong>(bet);
        r["logbj"] = bj;
        return AllowedChanges(r, wholeDollarBets);
    };
    const QString dd = row.value("logdd").toString().trimmed();
    const QString bj = row.value("logbj").toString().trimmed();
    // The fixed bonuses move the money as a win of a bet twice or ten times as big would, or as a natural paid
    // three to two; their double comes back to the box, so the row tells none.
    const Changes fixedBonus = as("W", "H", b, bj) + as("W", "H", 5 * b, bj) + as("2", "N", b, "3");
    if (!rules) return fixedBonus;
    // A rule of the record pays beside the hand's own result: a won hand's (or a natural's), or, for a rule that
    // does not ask for a win, any result; once one has paid, the hand counts as won for the rules after it.
    const Changes won = as("W", dd, b, bj) + as("2", "N", b, bj);
    Changes other;
    for (const char* stat : {"L", "B", "P", "S"}) other += as(QString::fromLatin1(stat), dd, b, bj);
    const QString cards = row.value("hands").toString().section(QLatin1Char('v'), 0, 0);
    // The whole-dollar bet the rules multiply (half to even); a Multi-Action box's logged bet stands for those
    // that round to it.
    std::set<std::int64_t> bets;
    for (std::int64_t near : wholeDollarBets && b % 2 == 0 ? QList<std::int64_t>{b - 1, b, b + 1} : QList<std::int64_t>{b}) {
        if (near <= 0) continue;
        const std::int64_t whole = near / 2;
        bets.insert(near % 2 == 0 ? whole : whole + (whole % 2));
    }
    std::set<std::int64_t> anySum, wonSum, otherSum;
    // A sum of bonuses beyond this far from 0 moves the money further than any judged row's change lies from the
    // changes the row's result gives: it is left out, and the sums kept never leave 64 bits.
    constexpr std::int64_t largestSum = std::int64_t{1} << 61;
    const auto addTo = [](std::int64_t& sum, std::int64_t whole, std::int64_t multiple, std::int64_t fixed) {
        std::int64_t pay = 0;
        return !__builtin_mul_overflow(whole, multiple, &pay) && !__builtin_add_overflow(pay, 2 * fixed, &pay) &&
               !__builtin_add_overflow(sum, pay, &sum) && sum >= -largestSum && sum <= largestSum;
    };
    for (const QList<BonusRule>& set : *rules) {
        QList<BonusRule> may;
        for (const BonusRule& rule : set)
            if (BonusMayPay(rule, cards)) may << rule;
        const int n = static_cast<int>(may.size());  // at most the eleven kinds a set tests
        for (std::int64_t whole : bets)
            for (int mask = 0; mask < (1 << n); ++mask) {
                std::int64_t sum = 0;
                int first = -1;
                bool kept = true;
                for (int k = 0; k < n && kept; ++k)
                    if (mask & (1 << k)) {
                        if (first < 0) first = k;
                        kept = addTo(sum, whole, may[k].multiple, may[k].fixed);
                    }
                if (!kept) continue;
                anySum.insert(sum);
                if (first >= 0) wonSum.insert(sum);
                if (first >= 0 && !may[first].winsOnly) otherSum.insert(sum);
            }
    }
    Changes all;
    const auto add = [&all](const Changes& base, const std::set<std::int64_t>& sums) {
        for (std::int64_t sum : sums) all << base.Shifted(sum);
    };
    add(fixedBonus, anySum);
    add(won, wonSum);
    add(other, otherSum);
    return all;
}

// The changes a row allows once the hand's tip is given: a tip laid for the dealer leaves the player's money with the
// hand it rides on, whatever the hand's result, and the row's `tips` holds it (in half dollars, doubled with a double
// or a split where the tip follows the bet). A split hand's tip comes back against a blackjack the dealer shows only
// after the play; where the hand was given up before (its surrender settled at once), half the tip lay on it, trimmed
// to the half dollar, and that half comes back. With players taking turns `tips` names the seat, and the tip is not
// known.
inline Changes LessTheTip(const Changes& changes, const QVariantMap& row, bool playersTakeTurns) {
    const std::int64_t tip = playersTakeTurns ? 0 : AmountOf(row, "tips");
    if (tip <= 0) return changes;
    const bool splitHand = row.value("logsplit").toString().trimmed() == "Y";
    const bool surrendered = row.value("logstat").toString() == "S";
    Changes all = changes.Shifted(-tip);
    if (splitHand) all << changes;
    // Half the tip in quarters is `tip`; trimmed, it is whole half dollars.
    if (splitHand && surrendered) all << changes.Shifted(-tip + TrimQuarter(tip) / 2);
    return all;
}

// The player's own money after a row, in half dollars: the money less the markers owed.
inline std::int64_t OwnMoney(const QVariantMap& row) {
    return AmountOf(row, QStringLiteral("currentmoney")) - AmountOf(row, QStringLiteral("logmarkers"));
}

// A casino row: a start of the program, a new session, a casino change or a tournament round.
inline bool IsCasinoRow(const QVariantMap& row) {
    return row.value(QStringLiteral("hands")).isNull() && row.value(QStringLiteral("logbj")).toString().trimmed() == "C";
}

// A seats row: the chips of seats 1 to 6 (in half dollars; element 0 unused).
inline bool IsSeatsRow(const QVariantMap& row) {
    return row.value(QStringLiteral("hands")).isNull() && row.value(QStringLiteral("logbj")).toString().trimmed() == "X";
}
inline std::array<std::int64_t, 7> SeatChipsOfRow(const QVariantMap& row) {
    std::array<std::int64_t, 7> chips{};
    chips[1] = AmountOf(row, QStringLiteral("logseatsmoney1"));
    for (std::size_t seat = 2; seat <= 6; ++seat) chips[seat] = AmountOf(row, QStringLiteral("logseatsmoneya%1").arg(seat - 1));
    return chips;
}
// The seat whose hand a row of a tournament logs: with players taking turns `tips` holds it (seats 3 to 5), else
// it is the user's seat 4 (and `tips` holds his tips).
inline std::size_t SeatOfHandRow(const QVariantMap& row, bool playersTakeTurns) {
    const std::int64_t tips = AmountOf(row, QStringLiteral("tips"));
    return playersTakeTurns && (tips == 3 || tips == 5) ? static_cast<std::size_t>(tips) : 4;
}

// A casino row that a start of the program writes (or the log's opening after rows it could not write): it carries
// the date and the time of day, where a new session's and a casino change's carry the date alone. The program's end
// may have cut short the round before it.
inline bool IsStartRow(const QVariantMap& row) {
    return IsCasinoRow(row) && row.value(QStringLiteral("LogDate")).toString().contains(QLatin1Char('T'));
}

// A Multi-Action round logs every hand of the user's spot (one spot, split to four hands at most) once in every box
// with a bet: first the hands settled in the walk of the hands (a bust, a natural paid at once), each one row per box
// in the boxes' order, then one pass per box against that box's dealer hand, each pass the same hands in the same
// order at the box's bet. Every hand of the round begins with the spot's first card and shows the dealer's one up
// card. Whether the round's rows (in their order: their cards and bets) are such a round; with `mayBeCut` (the
// program ended before the round did) a round whose rows stop short of the end is one too.
struct RoundRow {
    QString hands;  // the cards against the dealer's up card: "T6vT"
    std::int64_t bet = 0;
    QString id;      // the row's idnl
    qsizetype at = 0;  // its place among the rows read
    QString result;  // logstat
    bool ownRules = false;  // a natural, or a hand a dealer error struck: its result follows rules of its own
    bool split = false;     // a hand of a split ("Y" in logsplit)
};
inline QStringView FirstCard(const QString& hands) { return QStringView(hands).left(1); }
inline QStringView UpCard(const QString& hands) {
    const qsizetype v = hands.indexOf(QLatin1Char('v'));
    if (v < 0) return {};
    const QStringView after = QStringView(hands).mid(v + 1);
    const qsizetype next = after.indexOf(QLatin1Char('v'));
    return next < 0 ? after : after.left(next);
}
// Whether two rows' hands are the same: the rows of one round share their texts where the same cards repeat.
inline bool SameHands(const QString& a, const QString& b) {
    return a.constData() == b.constData() ? a.size() == b.size() : a == b;
}
// Whether the rows [rows, rows + n) of a round, which share their first card and up card, lay out a whole round of
// boxes.
inline bool IsMultiActionRoundLayout(const RoundRow* rows, qsizetype n, bool mayBeCut) {
    constexpr qsizetype maxHands = 4;
    // A round of boxes holds at most a row for each of its hands in each of its three boxes.
    if (n > 3 * maxHands) return false;
    for (qsizetype boxes = 1; boxes <= 3; ++boxes) {
        // A whole round holds as many rows in every box, at most a spot's hands in each; one cut short, fewer.
        if (n > maxHands * boxes || (!mayBeCut && n % boxes != 0)) continue;
        for (qsizetype groups = 0; groups * boxes <= n && groups <= maxHands; ++groups) {
            // The hands settled in the walk: each a run of one hand's rows, the boxes' bets in their order.
            bool fits = true;
            for (qsizetype g = 0; g < groups && fits; ++g)
                for (qsizetype b = 0; b < boxes && fits; ++b) {
                    const RoundRow& row = rows[g * boxes + b];
                    fits = SameHands(row.hands, rows[g * boxes].hands) && row.bet == rows[b].bet;
                }
            if (!fits) continue;
            // The passes: equal runs of the same hands, each at one bet (the boxes' bets where the walk gave some).
            const qsizetype rest = n - groups * boxes;
            if (rest == 0) return true;
            for (qsizetype pass = 1; groups + pass <= maxHands; ++pass) {
                if (mayBeCut ? rest > pass * boxes : rest != pass * boxes) continue;
                bool passes = true;
                for (qsizetype i = 0; i < rest && passes; ++i) {
                    const RoundRow& row = rows[groups * boxes + i];
                    const qsizetype box = i / pass, at = i % pass;
                    passes = SameHands(row.hands, rows[groups * boxes + at].hands) &&
                             row.bet == rows[groups * boxes + box * pass].bet && (groups == 0 || row.bet == rows[box].bet);
                }
                if (passes) return true;
            }
        }
    }
    return false;
}
inline bool SameCardsAsFirst(const RoundRow& row, const RoundRow& first) {
    return FirstCard(row.hands) == FirstCard(first.hands) && UpCard(row.hands) == UpCard(first.hands);
}
// Where the rows' first card or up card changes: each row's, against the row before it.
inline QList<bool> CardsChange(const QList<RoundRow>& rows) {
    QList<bool> change(rows.size(), false);
    for (qsizetype k = 1; k < rows.size(); ++k) change[k] = !SameCardsAsFirst(rows[k], rows[k - 1]);
    return change;
}
// The rows [rows, rows + n) of a round.
inline bool IsWholeMultiActionRound(const RoundRow* rows, qsizetype n, bool mayBeCut) {
    if (n > 3 * 4) return false;  // three boxes of four hands
    for (qsizetype i = 1; i < n; ++i)
        if (!SameCardsAsFirst(rows[i], rows[0])) return false;
    return IsMultiActionRoundLayout(rows, n, mayBeCut);
}
inline bool IsWholeMultiActionRound(const QList<RoundRow>& rows, bool mayBeCut) {
    return IsWholeMultiActionRound(rows.constData(), rows.size(), mayBeCut);
}

// Whether a round's rows are those of the user's spots at a table without boxes, played before the player took up
// Multi-Action: hands that begin with different cards (two spots), or bets of more than one amount with no hand at
// two of them (each spot's hands at its own bet). A Multi-Action round has neither, nor does one a row of which is
// missing: each of its hands lies in every box, so a hand left out of one box still lies at the bets of the others.
// The rows are read one after another (`Add`), so that the rounds a run of rows begins with are told at once.
class RoundOfSpots {
public:
    void Add(const RoundRow& row) {
        if (!any_) first_ = row.hands;
        any_ = true;
        otherFirstCard_ = otherFirstCard_ || FirstCard(row.hands) != FirstCard(first_);
        if (std::find(bets_.begin(), bets_.end(), row.bet) == bets_.end()) bets_.push_back(row.bet);
        const auto hand = std::find_if(betOfHand_.begin(), betOfHand_.end(),
                                       [&](const auto& seen) { return SameHands(seen.first, row.hands); });
        if (hand != betOfHand_.end())
            handAtTwoBets_ = handAtTwoBets_ || hand->second != row.bet;
        else
            betOfHand_.emplace_back(row.hands, row.bet);
    }
    bool Is() const { return otherFirstCard_ || (bets_.size() >= 2 && !handAtTwoBets_); }

private:
    bool any_ = false;
    QString first_;
    bool otherFirstCard_ = false;
    // The bets and the first bet each hand was seen at: a round's few, looked through one by one.
    std::vector<std::int64_t> bets_;
    std::vector<std::pair<QString, std::int64_t>> betOfHand_;
    bool handAtTwoBets_ = false;
};
inline bool IsRoundOfSpots(const QList<RoundRow>& rows) {
    if (rows.isEmpty()) return false;
    std::set<std::int64_t> bets;
    std::map<QString, std::int64_t> betOfHand;  // the first bet each hand was seen at
    bool handAtTwoBets = false;
    for (const RoundRow& row : rows) {
        if (FirstCard(row.hands) != FirstCard(rows[0].hands)) return true;
        bets.insert(row.bet);
        const auto [at, added] = betOfHand.try_emplace(row.hands, row.bet);
        handAtTwoBets = handAtTwoBets || (!added && at->second != row.bet);
    }
    return bets.size() >= 2 && !handAtTwoBets;
}

// Whether rows that share one shoe's depth and round number, where the shoe's first round is logged (its round number
// 1), are one or more whole rounds one after the other: with the shoe shuffled after every round (or a shuffle asked
// for before each) every round is its shoe's first at the same depth. Rounds of the same first card and up card then
// follow each other with nothing between them in the log, and are read as the whole rounds they can be: a round ends
// where no hand of the rows before it comes again after it, or between two rounds of one same hand each (the rows of
// one hand belong to one round otherwise). The last may stop short with `mayBeCut`. Without `spotsToo` every round
// must be a Multi-Action round.
inline bool AreWholeRoundsOfFreshShoes(const QList<RoundRow>& rows, bool mayBeCut, bool spotsToo = true) {
    constexpr qsizetype maxRows = 28;  // seven spots of four hands, more than a round of boxes holds
    const qsizetype n = rows.size();
    // Where a round may end without a hand on both sides: no hand of the rows before it comes again at or after it.
    QList<bool> clean(n + 1, false);
    {
        std::map<QString, qsizetype> last;  // each hand's last row
        for (qsizetype i = 0; i < n; ++i) last[rows[i].hands] = i;
        qsizetype lastOfBefore = -1;
        for (qsizetype i = 1; i < n; ++i) {
            lastOfBefore = std::max(lastOfBefore, last[rows[i - 1].hands]);
            clean[i] = lastOfBefore < i;
        }
    }
    // The rows read so far as whole rounds: at each row, the hands of the last round when it held one hand only ("" when
    // more), so that a round of that same hand may follow it.
    QList<QList<QString>> reached(n + 1);  // each a few: one round's hand or none
    const auto holds = [](const QList<QString>& ends, const QString& hands) {
        return std::any_of(ends.begin(), ends.end(), [&](const QString& end) { return SameHands(end, hands); });
    };
    reached[0] << QString();
    const QList<bool> cardsChange = CardsChange(rows);
    for (qsizetype i = 0; i < n; ++i) {
        if (reached[i].isEmpty()) continue;
        bool oneHand = true, sameCards = true;
        RoundOfSpots spots;
        for (qsizetype j = i + 1; j <= n && j - i <= maxRows; ++j) {
            oneHand = oneHand && SameHands(rows[j - 1].hands, rows[i].hands);
            sameCards = sameCards && (j - 1 == i || !cardsChange[j - 1]);
            spots.Add(rows[j - 1]);
            const bool mayFollow = i == 0 || clean[i] || (oneHand && holds(reached[i], rows[i].hands));
            if (!mayFollow) continue;
            const bool boxes = sameCards && IsMultiActionRoundLayout(rows.constData() + i, j - i, mayBeCut && j == n);
            if (!boxes && !(spotsToo && spots.Is())) continue;
            const QString end = oneHand ? rows[i].hands : QString();
            if (!holds(reached[j], end)) reached[j] << end;
        }
        // What no later round needs.
        reached[i].clear();
    }
    return !reached[n].isEmpty();
}

// The rounds of a player's hand rows, in their order, each given to `visit(round, several, mayBeCut)`. The hand rows
// of one round follow each other and share the shoe's depth and the round's number in the shoe; after the shoe's
// first round that number grows with every round, so that rows of one depth and number are one round. A shoe's first
// round shares them with the first rounds of the fresh shoes right after it: those rows are given in runs of one up
// card and one first card, each one or more whole rounds (`several`). `mayBeCut` where the program's end may have
// cut the last round given short: the log's last, and the last before a start of the program.
template <class Visit>
inline void ForEachRound(const QList<QVariantMap>& rows, Visit visit) {
    QList<RoundRow> run;  // hand rows of one depth and round number, one after another
    QSet<QString> handTexts;
    // The depth and round number of the run's rows, compared as numbers where both are (as the program logs them).
    std::optional<std::pair<QVariant, QVariant>> runKey;
    const auto same = [](const QVariant& a, const QVariant& b) {
        const auto whole = [](const QVariant& v) {
            const int type = v.typeId();
            return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
                   type == QMetaType::ULongLong;
        };
        return whole(a) && whole(b) ? a.toLongLong() == b.toLongLong() : a.toString() == b.toString();
    };
    int roundOfShoe = 0;
    const auto endRun = [&](bool mayBeCut) {
        if (run.isEmpty()) return;
        if (roundOfShoe > 1) {
            visit(run, false, mayBeCut);
        } else {
            // Rounds of fresh shoes: a new up card or a new first card begins a new round.
            qsizetype from = 0;
            for (qsizetype i = 1; i <= run.size(); ++i) {
                if (i < run.size() && FirstCard(run[i].hands) == FirstCard(run[from].hands) &&
                    UpCard(run[i].hands) == UpCard(run[from].hands))
                    continue;
                visit(run.mid(from, i - from), true, mayBeCut && i == run.size());
                from = i;
            }
        }
        run.clear();
        runKey.reset();
    };
    for (qsizetype at = 0; at < rows.size(); ++at) {
        const QVariantMap& row = rows[at];
        if (row.value(QStringLiteral("hands")).isNull()) {
            // Only a start of the program cuts a round short; a new session or a casino change comes between rounds.
            endRun(IsStartRow(row));
            continue;
        }
        const QVariant depth = row.value(QStringLiteral("logdepth")), hand = row.value(QStringLiteral("loghand"));
        if (!runKey || !same(depth, runKey->first) || !same(hand, runKey->second)) {
            endRun(false);
            runKey = {depth, hand};
            roundOfShoe = hand.toInt();
        }
        // The same cards share one text, so that rounds compare their hands at once.
        const QString hands = *handTexts.insert(row.value(QStringLiteral("hands")).toString());
        run << RoundRow{hands, AmountOf(row, QStringLiteral("logbet")), row.value(QStringLiteral("idnl")).toString(),
                        at, row.value(QStringLiteral("logstat")).toString(), NaturalCards(hands) || IsErrorRow(row),
                        row.value(QStringLiteral("logsplit")).toString().trimmed() == "Y"};
    }
    endRun(true);
}

// The rounds of a Multi-Action player's rows that are not whole: one text per round ("FAIL row <id>: ..."). Rounds
// that a player played at a table without boxes before he took up Multi-Action are left to the money rule.
inline QStringList MultiActionRoundFailures(const QList<QVariantMap>& rows) {
    QStringList failures;
    ForEachRound(rows, [&](const QList<RoundRow>& round, bool several, bool mayBeCut) {
        const bool whole = several ? AreWholeRoundsOfFreshShoes(round, mayBeCut)
                                   : IsRoundOfSpots(round) || IsWholeMultiActionRound(round, mayBeCut);
        if (whole) return;
        constexpr qsizetype shown = 12;
        QStringList played;
        for (qsizetype i = 0; i < round.size() && i < shown; ++i)
            played << QStringLiteral("%1 at $%2").arg(round[i].hands, QString::number(round[i].bet / 2.0));
        if (round.size() > shown) played << QStringLiteral("...");
        failures << QStringLiteral("FAIL row %1: a Multi-Action round whose hands do not each have a row in every box "
                                   "with a bet (%2 rows: %3)")
                        .arg(round[0].id, QString::number(round.size()), played.join(QStringLiteral(", ")));
    });
    return failures;
}

// Whether a round's rows show Multi-Action boxes beyond doubt: one hand won in one box and lost in another. At a
// table without boxes hands of the very same cards meet one dealer hand and fare alike, unless a rule tells them
// apart: a natural (paid, pushed, or insured and shown won), a surrender, a split hand kept against a blackjack shown
// after the play (a push), a dealer error.
inline bool ShowsBoxes(const QList<RoundRow>& round) {
    std::set<QString> won, lost;
    for (const RoundRow& row : round) {
        if (row.ownRules) continue;
        if (row.result == "W") won.insert(row.hands);
        if (row.result == "L") lost.insert(row.hands);
    }
    for (const QString& hands : won)
        if (lost.count(hands) > 0) return true;
    return false;
}

// The hand rows (by their places among `rows`) that may be a Multi-Action box's, whose bonus is paid on the box's
// bet in whole dollars: the rows of every round that may be a Multi-Action round, where the player plays
// Multi-Action now (`playsMultiAction`) or a round of his rows shows boxes; none otherwise. A round of rows that no
// box can log (hands of different first cards, or a box's hand missing at another box's bet) is a round of spots.
inline std::set<qsizetype> RowsThatMayBeBoxes(const QList<QVariantMap>& rows, bool playsMultiAction) {
    bool boxesPlayed = playsMultiAction;
    struct Round {
        QList<RoundRow> rows;
        bool several, mayBeCut;
    };
    QList<Round> rounds;
    ForEachRound(rows, [&](const QList<RoundRow>& round, bool several, bool mayBeCut) {
        // Rounds of fresh shoes given together may hold the same hand against other dealer hands.
        boxesPlayed = boxesPlayed || (!several && ShowsBoxes(round));
        rounds << Round{round, several, mayBeCut};
    });
    std::set<qsizetype> places;
    if (!boxesPlayed) return places;
    for (const Round& round : rounds) {
        const bool mayBeBoxes = round.several ? AreWholeRoundsOfFreshShoes(round.rows, round.mayBeCut, false)
                                              : IsWholeMultiActionRound(round.rows, round.mayBeCut);
        if (mayBeBoxes)
            for (const RoundRow& row : round.rows) places.insert(row.at);
    }
    return places;
}

// At most what a row's hand left riding on its spot or box for the next round, in half dollars: its stake (twice the
// bet when doubled) and what its result won, or what its result left of the stake (nothing of a lost one). The row's
// money change is that result less the side bet, the insurance and the tip the row tells, which are given back here,
// so that the amount is never short of what rode. The bet and the
// change are those of a judged row (within `LargestJudgedAmount`); the other amounts are held to it.
inline std::int64_t MostLeftRiding(const QVariantMap& row, std::int64_t change, bool playersTakeTurns) {
    const auto held = [](std::int64_t v) { return std::clamp(v, -LargestJudgedAmount, LargestJudgedAmount); };
    const std::int64_t b = held(AmountOf(row, "logbet"));
    const QString dd = row.value("logdd").toString().trimmed();
    const QString ins = row.value("logins").toString().trimmed();
    const std::int64_t stake = dd == "S" || dd == "H" ? 2 * b : b;
    std::int64_t won = held(change) - held(AmountOf(row, "logoverunder"));
    if (ins == "L" || ins == "W") won += b;  // the insurance: at most half the bet, trimmed, lost
    if (!playersTakeTurns) won += std::max<std::int64_t>(held(AmountOf(row, "tips")), 0);
    return std::max<std::int64_t>(stake + won, 0);
}

// The hand rows of one depth and round number (`ForEachRound`), by the place of their first row: the rows, the place
// of the last, and whether they are rounds of fresh shoes given together (`several`).
struct RoundRun {
    QList<RoundRow> rows;
    bool several = false;
};
inline std::map<qsizetype, RoundRun> RoundRuns(const QList<QVariantMap>& rows) {
    std::map<qsizetype, RoundRun> runs;
    ForEachRound(rows, [&](const QList<RoundRow>& round, bool several, bool) { runs[round.front().at] = {round, several}; });
    return runs;
}

// Whether the player can have staked the rounds of `run` from his money. A round's bets (those of its hands, each a
// spot's or a Multi-Action box's own; a round with a split hand is not summed, since a split's second bet may take
// the rack below $0 in normal play) come out of the rack and what rode on the table from the round before: they are
// at most the player's money before the round, his markers included, or, where a double or an insurance had taken
// the rack below $0, at most what the round before left riding. `before` is the player's own money before the run
// and `riding` at most what rode into it (unknown: not judged). Rounds of fresh shoes given together (`several`) may
// be read as rounds in any way their cards and bets allow: the run can have been staked when one reading can.
inline bool MayHaveBeenStaked(const QList<QVariantMap>& rows, const RoundRun& run, std::optional<std::int64_t> before,
                              std::optional<std::int64_t> riding, bool playersTakeTurns) {
    const QList<RoundRow>& hands = run.rows;
    const qsizetype n = hands.size();
    // Each row's held money (before it, with its markers) and at most what its hand left riding.
    QList<std::optional<std::int64_t>> held(n), left(n);
    for (qsizetype k = 0; k < n; ++k) {
        const QVariantMap& row = rows[hands[k].at];
        const std::optional<std::int64_t> own = k == 0 ? before : std::optional<std::int64_t>(OwnMoney(rows[hands[k - 1].at]));
        std::int64_t sum = 0, change = 0;
        if (own && !__builtin_add_overflow(*own, AmountOf(row, QStringLiteral("logmarkers")), &sum)) held[k] = sum;
        if (own && !IsErrorRow(row) && !__builtin_sub_overflow(OwnMoney(row), *own, &change) &&
            std::abs(change) <= LargestJudgedAmount && std::abs(hands[k].bet) <= LargestJudgedAmount)
            left[k] = MostLeftRiding(row, change, playersTakeTurns);
    }
    // Whether hands [i, j) as one round can have been staked, what rode into it (`rode`) given: a round with a
    // split hand or a bet no table takes (which fails on its own) is not summed.
    struct Bets {
        bool summed = true;
        std::int64_t sum = 0;
        void Add(const RoundRow& hand) {
            if (hand.split || std::abs(hand.bet) > LargestJudgedAmount) summed = false;
            if (summed && __builtin_add_overflow(sum, hand.bet, &sum)) sum = std::numeric_limits<std::int64_t>::max();
        }
    };
    const auto staked = [&](const Bets& bets, qsizetype i, std::optional<std::int64_t> rode) {
        return !bets.summed || !held[i] || !rode || bets.sum <= std::max(*held[i], *rode);
    };
    if (!run.several) {
        Bets bets;
        for (const RoundRow& hand : hands) bets.Add(hand);
        return staked(bets, 0, riding);
    }
    // Readings as rounds, from the end: `from[i][d]` whether hands i.. can be rounds after a round [i - d, i) (d from 1
    // to the most rows of a round); hands n.. are read after any round.
    constexpr qsizetype maxRows = 28;
    QList<std::array<bool, maxRows + 1>> from(n + 1);
    from[n].fill(true);
    const QList<bool> cardsChange = CardsChange(hands);
    bool readsFromStart = false;
    for (qsizetype i = n - 1; i >= 0; --i) {
        // The rounds [i, j) that can begin a reading of hands i..: those the least bets of which each was staked
        // from what held or rode, and, whatever rode, those not summed.
        bool any = false, anyNotSummed = false;
        std::optional<std::int64_t> leastBets;
        Bets bets;
        RoundOfSpots spots;
        bool sameCards = true;
        for (qsizetype j = i + 1; j <= n && j - i <= maxRows; ++j) {
            bets.Add(hands[j - 1]);
            spots.Add(hands[j - 1]);
            sameCards = sameCards && (j - 1 == i || !cardsChange[j - 1]);
            if (!from[j][static_cast<std::size_t>(j - i)]) continue;
            if (!(sameCards && IsMultiActionRoundLayout(hands.constData() + i, j - i, j == n)) && !spots.Is()) continue;
            any = true;
            if (!bets.summed) anyNotSummed = true;
            else if (!leastBets || bets.sum < *leastBets) leastBets = bets.sum;
        }
        const auto readsAfter = [&](std::optional<std::int64_t> rode) {
            if (!any) return false;
            if (anyNotSummed) return true;
            Bets least;
            least.sum = *leastBets;
            return staked(least, i, rode);
        };
        if (i == 0) {
            readsFromStart = readsAfter(riding);
            break;
        }
        // What each round [p, i) before left riding, summed from the round's end back.
        std::optional<std::int64_t> rode = std::int64_t{0};
        for (qsizetype p = i - 1; p >= 0 && i - p <= maxRows; --p) {
            std::int64_t sum = 0;
            rode = rode && left[p] && !__builtin_add_overflow(*rode, *left[p], &sum) ? std::optional(sum) : std::nullopt;
            from[i][static_cast<std::size_t>(i - p)] = readsAfter(rode);
        }
    }
    return readsFromStart;
}

// Why a hand row whose result gives no change is not judged.
inline QString NotJudgedReason(const QVariantMap& row) {
    const QString error = row.value(QStringLiteral("logerror")).toString().trimmed();
    if (error == "C" || error == "M")
        return QStringLiteral("a hand a dealer error struck (\"%1\" in logerror), whose money follows the error's "
                              "correction")
            .arg(error);
    const QString stat = row.value(QStringLiteral("logstat")).toString();
    if (stat == "X")
        return QStringLiteral("a bonus hand (\"X\" in logstat) whose money no fixed bonus gives, and the player's "
                              "bonus rules are not known");
    return QStringLiteral("a result of \"%1\" that no rule gives").arg(stat);
}

// The hand rows (by their places among `rows`) of tournament hands that players taking turns may have played, each
// with whether they surely did: a hand's rows follow a seats row or come before one, and every one of them names
// seat 3, 4 or 5 in `tips`. With players taking turns every player's row names his seat, and a hand has rows of each
// player who bet: rows that name two seats are theirs, and so are all such hands between the same two casino rows (a
// tournament round's, a start's or a round's taken up again): the players who take turns are seated for a round. A
// lone player's rows carry his tips, the same on each of his hands or doubled (a split, a double) or none (a split
// hand the tip does not follow): his tip of $1.50, $2 or $2.50 names one seat, which the money tells apart.
inline std::map<qsizetype, bool> RowsOfHandsOfSeats(const QList<QVariantMap>& rows) {
    std::map<qsizetype, bool> places;
    qsizetype from = 0;  // the first row of the current run of hand rows
    // The hands' rows since the last casino row, and whether one of those hands surely was players' taking turns.
    QList<qsizetype> sinceCasino;
    bool turnsSinceCasino = false;
    for (qsizetype at = 0; at <= rows.size(); ++at) {
        if (at < rows.size() && !rows[at].value(QStringLiteral("hands")).isNull()) continue;
        const bool tournamentHand = (from > 0 && IsSeatsRow(rows[from - 1])) || (at < rows.size() && IsSeatsRow(rows[at]));
        std::set<std::int64_t> seats;
        bool seatsOnly = true;
        for (qsizetype i = from; i < at; ++i) {
            const std::int64_t tips = AmountOf(rows[i], QStringLiteral("tips"));
            seatsOnly = seatsOnly && tips >= 3 && tips <= 5;
            seats.insert(tips);
        }
        if (tournamentHand && seatsOnly) {
            for (qsizetype i = from; i < at; ++i) {
                places[i] = seats.size() > 1;
                sinceCasino << i;
            }
            turnsSinceCasino = turnsSinceCasino || seats.size() > 1;
        }
        if (at == rows.size() || IsCasinoRow(rows[at])) {
            if (turnsSinceCasino)
                for (qsizetype i : sinceCasino) places[i] = true;
            sinceCasino.clear();
            turnsSinceCasino = false;
        }
        from = at + 1;
    }
    return places;
}

// Checks a player's rows in their order. `startMoney` is the start money in half dollars; `playsMultiAction` for a
// player whose table is the Multi-Action table now: his rounds must log every hand in every box, and the rows of
// rounds that may be Multi-Action rounds have their bonuses judged on the whole-dollar bets of the boxes (so have
// those of a player whose rows show that he played it, `RowsThatMayBeBoxes`); `bonuses` the player's bonus rules (null when
// they are not known). Whether players took turns at a tournament's hands is read from the rows themselves, never
// from whom the player record seats today (which may have changed since; `playersTakeTurns`, whether it seats several
// human players, is not read): a tournament hand whose rows name seats in `tips` is judged by the seats they carry
// where the rows tell that players took turns (`RowsOfHandsOfSeats`), and first as a lone player's with his tips
// otherwise, each reading tried where the other does not give the row's money.
// Returns one text per row whose money its result does not give, or a seats row whose chips the rows before it do
// not give, or a row with an amount beyond those judged (`LargestJudgedAmount`) ("FAIL row <id>: ..."), and one per
// row not judged ("not judged: row <id>...").
struct CheckResult {
    QStringList failures;
    QStringList notJudged;
    int hands = 0;
};
inline CheckResult CheckRows(const QList<QVariantMap>& rows, std::int64_t startMoney, bool playsMultiAction = false,
                             const BonusRules* bonuses = nullptr, [[maybe_unused]] bool playersTakeTurns = false) {
    CheckResult result;
    const std::set<qsizetype> boxRows = RowsThatMayBeBoxes(rows, playsMultiAction);
    const std::map<qsizetype, bool> seatHands = RowsOfHandsOfSeats(rows);
    startMoney = std::clamp(startMoney, -LargestJudgedAmount - 1, LargestJudgedAmount + 1);
    std::int64_t before = startMoney;
    bool moneyUnknown = false;  // after a casino row of an older log, which carries no money
    std::int64_t otherBefore = startMoney;
    // After a row whose money lies beyond those judged: the row's id, the money after it not known.
    std::optional<QString> lostAfter;
    // In a tournament: the chips of the last seats row, each seat's money since (a seat's hands go on from it), and
    // the seats whose hands were logged since the last seats or casino row.
    std::optional<std::array<std::int64_t, 7>> lastSeats;
    std::array<std::optional<std::int64_t>, 7> seatMoney{};
    std::set<std::size_t> seatsPlayed;
    // A round taken up again at a start (the second of two casino rows), judged when a seats row ends its hand.
    std::optional<QVariantMap> resumed;
    const QVariantMap* previous = nullptr;
    const auto isCasino = [](const QVariantMap* row) { return row && IsCasinoRow(*row); };
    const auto dollars = [](std::int64_t halves) { return QString::number(halves / 2.0); };
    // The first of the fields given whose amount lies beyond those judged, told as "<what> of $<amount>"; empty when
    // none does.
    const auto pastJudged = [](const QVariantMap& row, std::initializer_list<std::pair<QString, QString>> fields) {
        for (const auto& [field, what] : fields)
            if (!IsJudgedAmount(AmountOf(row, field)))
                return QStringLiteral("%1 of $%2").arg(what, QString::number(row.value(field).toDouble() / 2.0));
        return QString();
    };
    qsizetype place = -1;  // the row's among `rows`
    // What the last round left riding, at most (`MayHaveBeenStaked`), and what the round of the rows read so far does.
    const std::map<qsizetype, RoundRun> runs = RoundRuns(rows);
    std::optional<std::int64_t> ridingNow = std::int64_t{0};
    for (const QVariantMap& row : rows) {
        ++place;
        const QString id = row.value(QStringLiteral("idnl")).toString();
        const QVariantMap* const rowBefore = previous;
        previous = &row;
        if (IsSeatsRow(row)) {
            const std::array<std::int64_t, 7> chips = SeatChipsOfRow(row);
            QString past;
            for (std::size_t seat = 1; seat <= 6 && past.isEmpty(); ++seat)
                past = pastJudged(row, {{seat == 1 ? QStringLiteral("logseatsmoney1")
                                                   : QStringLiteral("logseatsmoneya%1").arg(seat - 1),
                                         QStringLiteral("seat %1's chips").arg(seat)}});
            if (!past.isEmpty()) {
                result.failures << QStringLiteral("FAIL row %1: %2, which no table holds").arg(id, past);
            } else if (isCasino(rowBefore)) {
                // A round's start: the user's seat holds the chips its casino row began with.
                if (!rowBefore->value(QStringLiteral("currentmoney")).isNull() && !lostAfter && chips[4] != OwnMoney(*rowBefore))
                    result.failures << QStringLiteral("FAIL row %1: the seats row of a round's start gives the user's "
                                                      "seat $%2, the casino row before it $%3")
                                           .arg(id, dollars(chips[4]), dollars(OwnMoney(*rowBefore)));
            } else {
                // A hand's end: each seat whose hands were logged holds the money its last hand left.
                std::size_t wrong = 0;
                for (std::size_t seat : seatsPlayed)
                    if (seatMoney[seat] && chips[seat] != *seatMoney[seat] && wrong == 0) wrong = seat;
                if (wrong != 0)
                    result.failures << QStringLiteral("FAIL row %1: the seats row gives seat %2 $%3, but its last "
                                                      "hand left it $%4")
                                           .arg(id, QString::number(wrong), dollars(chips[wrong]),
                                                dollars(*seatMoney[wrong]));
                // The round taken up again went on from the chips of the seats row before it.
                if (resumed && lastSeats && OwnMoney(*resumed) != (*lastSeats)[4])
                    result.failures << QStringLiteral("FAIL row %1: the round goes on from $%2, but the seats row "
                                                      "before it left the user's seat $%3")
                                           .arg(resumed->value(QStringLiteral("idnl")).toString(), dollars(OwnMoney(*resumed)),
                                                dollars((*lastSeats)[4]));
            }
            lastSeats = chips;
            for (std::size_t seat = 1; seat <= 6; ++seat) seatMoney[seat] = chips[seat];
            seatsPlayed.clear();
            resumed.reset();
            // The seats' chips are known again: each seat's hands go on from them.
            if (past.isEmpty()) lostAfter.reset();
            continue;
        }
        if (row.value(QStringLiteral("hands")).isNull()) {
            // A casino row (a start of the program, a new session, a casino change, a tournament round): the money
            // goes on from the money it carries.
            if (row.value(QStringLiteral("logbj")).toString().trimmed() == "C") {
                moneyUnknown = row.value(QStringLiteral("currentmoney")).isNull();
                const QString past =
                    moneyUnknown ? QString()
                                 : pastJudged(row, {{QStringLiteral("currentmoney"), QStringLiteral("money")},
                                                    {QStringLiteral("logmarkers"), QStringLiteral("markers")}});
                if (!past.isEmpty())
                    result.failures << QStringLiteral("FAIL row %1: %2, which no table holds").arg(id, past);
                otherBefore = before;
                if (past.isEmpty()) {
                    before = moneyUnknown ? startMoney : OwnMoney(row);
                    lostAfter.reset();
                } else {
                    lostAfter = id;
                }
                // In a tournament the seats hold the chips of the last seats row, the user's seat this row's.
                resumed.reset();
                if (lastSeats) {
                    for (std::size_t seat = 1; seat <= 6; ++seat) seatMoney[seat] = (*lastSeats)[seat];
                    if (!moneyUnknown) seatMoney[4] = before;
                    if (lostAfter) seatMoney[4].reset();
                    if (!moneyUnknown && !lostAfter && isCasino(rowBefore)) resumed = row;
                }
                seatsPlayed.clear();
            }
            continue;
        }
        ++result.hands;
        const bool wholeDollarBets = boxRows.count(place) > 0;
        const bool bonus = row.value(QStringLiteral("logstat")).toString() == "X";
        // An amount no table takes fails the row; after money or markers no table holds the next row's start is
        // not known.
        const QString pastStake = pastJudged(row, {{QStringLiteral("logbet"), QStringLiteral("a bet")},
                                                   {QStringLiteral("logoverunder"), QStringLiteral("a side bet")},
                                                   {QStringLiteral("tips"), QStringLiteral("tips")}});
        const QString pastMoney = pastJudged(row, {{QStringLiteral("currentmoney"), QStringLiteral("money")},
                                                   {QStringLiteral("logmarkers"), QStringLiteral("markers")}});
        if (!pastStake.isEmpty() || !pastMoney.isEmpty()) {
            result.failures << (pastStake.isEmpty()
                                    ? QStringLiteral("FAIL row %1: %2, which no table holds").arg(id, pastMoney)
                                    : QStringLiteral("FAIL row %1: %2, which no table takes").arg(id, pastStake));
            const std::size_t seat = SeatOfHandRow(row, seatHands.count(place) > 0);
            if (pastMoney.isEmpty()) {
                before = OwnMoney(row);
                lostAfter.reset();
                if (lastSeats) {
                    seatMoney[seat] = before;
                    seatsPlayed.insert(seat);
                }
            } else {
                lostAfter = id;
                seatMoney[seat].reset();
            }
            moneyUnknown = false;
            ridingNow.reset();
            continue;
        }
        if (const auto run = runs.find(place); run != runs.end()) {
            const std::optional<std::int64_t> riding = ridingNow;
            ridingNow = std::int64_t{0};
            // A tournament's rack never runs below $0, and its hands are judged by the seats rows.
            const qsizetype after = run->second.rows.back().at + 1;
            const bool tournament = after < rows.size() && IsSeatsRow(rows[after]);
            if (!tournament && seatHands.count(place) == 0 &&
                !MayHaveBeenStaked(rows, run->second, moneyUnknown ? std::nullopt : std::optional(before), riding, false))
                result.failures << QStringLiteral("FAIL row %1: the bets of its round are more than the $%2 the "
                                                  "player held before it%3 (his rack would have gone below $0)")
                                       .arg(id, dollars(before + AmountOf(row, QStringLiteral("logmarkers"))),
                                            riding && *riding > 0
                                                ? QStringLiteral(" or the $%1 that rode").arg(dollars(*riding))
                                                : QString());
        }
        const std::int64_t change = OwnMoney(row) - before;
        const Changes changes =
            bonus ? BonusRowChanges(row, bonuses, wholeDollarBets) : AllowedChanges(row, wholeDollarBets);
        // The row read as players taking turns wrote it (`tips` its seat, the tip not known) or as a lone player's:
        // first as the rows of its hand show, then the other way where that alone fits. With players taking turns a
        // player's hand goes on from his own seat's money.
        struct Reading {
            Changes allowed;
            std::size_t seat = 4;
            bool turns = false;
            bool fits = false;
        };
        const auto read = [&](bool turns) {
            Reading r{LessTheTip(changes, row, turns), SeatOfHandRow(row, turns), turns};
            const bool bySeat = lastSeats && seatMoney[r.seat].has_value();
            r.fits = r.allowed.contains(change) || (bySeat && r.allowed.contains(OwnMoney(row) - *seatMoney[r.seat]));
            return r;
        };
        // A hand of players taking turns is read as the seats' rows, then as a lone player's; one whose rows name
        // one seat, and no other hand of its round two, first as the lone player's, and as that seat's where that
        // alone fits.
        const auto seatHand = seatHands.find(place);
        const bool seatsFirst = seatHand != seatHands.end() && seatHand->second;
        Reading reading = read(seatsFirst);
        if (!reading.fits && seatHand != seatHands.end()) {
            Reading other = read(!seatsFirst);
            if (other.fits) reading = other;
        }
        const Changes& allowed = reading.allowed;
        const std::size_t seat = reading.seat;
        const bool fits = reading.fits;
        const bool unknownStart = moneyUnknown;
        moneyUnknown = false;
        const std::optional<QString> lostRow = lostAfter;
        lostAfter.reset();
        if (allowed.isEmpty() || (bonus && !bonuses && !fits)) {
            result.notJudged << QStringLiteral("not judged: row %1, %2").arg(id, NotJudgedReason(row));
        } else if (lostRow && !fits) {
            result.notJudged << QStringLiteral("not judged: row %1, after row %2, whose money no table holds")
                                    .arg(id, *lostRow);
        } else if (unknownStart && !fits) {
            if (!allowed.contains(OwnMoney(row) - otherBefore))
                result.notJudged << QStringLiteral("not judged: row %1, after a casino row without the money it "
                                                   "began with")
                                        .arg(id);
        } else if (!fits) {
            result.failures << QStringLiteral("FAIL row %1: money changed by %2, which its result does not give%3")
                                   .arg(id, QString::number(change / 2.0),
                                        bonus ? QStringLiteral(" with any bonus its cards may have won") : QString());
        }
        // What this hand left riding; a hand not judged may have left anything.
        std::int64_t rode = 0;
        if (allowed.isEmpty() || unknownStart || IsErrorRow(row) || std::abs(change) > LargestJudgedAmount || !ridingNow ||
            __builtin_add_overflow(*ridingNow, MostLeftRiding(row, change, reading.turns), &rode))
            ridingNow.reset();
        else
            ridingNow = rode;
        before = OwnMoney(row);
        if (lastSeats) {
            seatMoney[seat] = before;
            seatsPlayed.insert(seat);
        }
    }
    if (playsMultiAction) result.failures << MultiActionRoundFailures(rows);
    return result;
}

}  // namespace dmbj::playlog
