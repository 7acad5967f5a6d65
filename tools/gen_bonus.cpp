// Writes the bonus template "bon.dat" (one bonus record) from the readable source <assets>/bonus/bonuses.txt.
// Usage: gen_bonus <assets dir> <output dir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "platform/Files.h"
#include "platform/RecordCodec.h"
#include "shared/records/BonusRecord.h"

using namespace dmbj;

namespace {

// Turns a text table of bonus rules into the one binary record of bon.dat. Each rule line names a
// set and a kind, which pick the cells it fills, and small coders turn its condition words into
// numbers in which 0 means no condition. The variable below holds the place being worked on, first
// the source, then source and line, then the output file, and Fail prints it, so it must be
// updated before any step that can fail. Writing comes last, so a bad line ends the program before
// any output.
QString where;

[[noreturn]] void Fail(const QString& what) {
    std::fprintf(stderr, "gen_bonus: %s: %s\n", qPrintable(where), qPrintable(what));
    std::exit(1);
}

// Both bounds are inclusive. Empty text fails the conversion, so a bare "+" or ">" stops here too.
int Number(const QString& text, int low, int high) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low || v > high) Fail(QStringLiteral("\"%1\" is not a number from %2 to %3").arg(text).arg(low).arg(high));
    return v;
}

// Condition row 0: exactly 2..7 cards is code n - 1; "N+" (N or more) is code N + 4.
int CardsCode(const QString& f) {
    if (f == QLatin1String("-")) return 0;
    if (f.endsWith(QLatin1Char('+'))) return Number(f.chopped(1), 3, 99) + 4;
    return Number(f, 2, 7) - 1;
}

// Condition row 1: exactly T is T - 1; above T is T + 23; below T is T + 46.
int TotalCode(const QString& f) {
    if (f == QLatin1String("-")) return 0;
    if (f.startsWith(QLatin1Char('>'))) return Number(f.mid(1), 2, 25) + 23;
    if (f.startsWith(QLatin1Char('<'))) return Number(f.mid(1), 3, 26) + 46;
    return Number(f, 2, 25) - 1;
}

// The codes s0 to s3 become 2 to 5, between "one" and "same". No return is needed at the end
// because Fail does not return.
int SuitCode(const QString& f) {
    if (f == QLatin1String("-")) return 0;
    if (f == QLatin1String("one")) return 1;
    if (f == QLatin1String("same")) return 6;
    if (f.size() == 2 && f.startsWith(QLatin1Char('s'))) return Number(f.mid(1), 0, 3) + 2;
    Fail(QStringLiteral("unknown suit condition \"%1\"").arg(f));
}

// The code is the place in this list plus one, so the order of the names matters: "A" is 1, "10"
// is 10, "K" is 13, and "T" is a separate code, 14.
int RankCode(const QString& f) {
    static const QStringList names = {QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                      QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                                      QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("J"), QStringLiteral("Q"),
                                      QStringLiteral("K"), QStringLiteral("T")};
    const int i = static_cast<int>(names.indexOf(f));
    if (i < 0) Fail(QStringLiteral("unknown rank \"%1\"").arg(f));
    return i + 1;
}

// The multiple of the bet in half units: "3/2" is 3, "1" is 2, "1/2" is 1.
int HalfUnits(const QString& f) {
    static const QRegularExpression fraction(QStringLiteral("^(\\d+)/2$"));
    const auto m = fraction.match(f);
    if (m.hasMatch()) return Number(m.captured(1), 0, 1000);
    // The limit of 500 doubles to 1000, the same ceiling as the fraction form.
    return Number(f, 0, 500) * 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_bonus <assets dir> <output dir>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/bonus/bonuses.txt");
    QFile f(source);
    where = source;
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) Fail(f.errorString());
    BonusRecord r;
    r.Text2304 = QStringLiteral("Bonus payout tables: 0 normal, 1 Spanish 21, 2 custom.").leftJustified(5000, QLatin1Char(' '));
    QTextStream in(&f);
    std::array<bool, 16 * 3> used{};
    for (int line = 1; !in.atEnd(); ++line) {
        const QString text = in.readLine().trimmed();
        where = QStringLiteral("%1:%2").arg(source).arg(line);
        if (text.isEmpty() || text.startsWith(QLatin1Char('#'))) continue;
        const QStringList f = text.split(QRegularExpression(QStringLiteral("\\s+")));
        if (f.size() < 10) Fail(QStringLiteral("a rule needs ten fields"));
        const int set = Number(f[0], 0, 2), kind = Number(f[1], 0, 10);
        // Sixteen slots a set leave room for kinds 0 to 10; the highest index is 10 + 16 * 2 = 42,
        // within the 48.
        if (used[static_cast<std::size_t>(kind + 16 * set)]) Fail(QStringLiteral("rule %1 of set %2 is given twice").arg(kind).arg(set));
        used[static_cast<std::size_t>(kind + 16 * set)] = true;
        r.Condition(kind, 0, set) = static_cast<std::int16_t>(CardsCode(f[2]));
        r.Condition(kind, 1, set) = static_cast<std::int16_t>(TotalCode(f[3]));
        r.Condition(kind, 2, set) = static_cast<std::int16_t>(SuitCode(f[4]));
        if (f[5] != QLatin1String("-")) {
            const QStringList ranks = f[5].split(QLatin1Char(','));
            if (ranks.size() > 3) Fail(QStringLiteral("at most three ranks"));
            // The ranks go to rows 3, 4 and 5 in the order written. An empty entry, as after a
            // trailing comma, is refused as an unknown rank.
            for (int i = 0; i < ranks.size(); ++i) r.Condition(kind, 3 + i, set) = static_cast<std::int16_t>(RankCode(ranks[i]));
        }
        r.Payout(kind, 0, set) = -1;
        r.Payout(kind, 1, set) = f[6] == QLatin1String("split") ? -1 : 0;
        r.Payout(kind, 2, set) = f[7] == QLatin1String("wins") ? -1 : 0;
        r.PayAmount(kind, 0, set) = HalfUnits(f[8]);
        // Unlike the first amount, this one is stored as written, not doubled.
        r.PayAmount(kind, 1, set) = Number(f[9], 0, 100000);
    }
    where = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/bon.dat");
    QString error;
    if (!WriteWholeFile(where, EncodeRecord(r), &error)) Fail(error);
    return 0;
}
