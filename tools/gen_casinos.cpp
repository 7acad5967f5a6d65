// Writes the shipped casino files from the readable source <assets>/casinos/casinos.txt: "back3b.rle", and the
// same casinos as "skdb.bin" (the file a player's casino-file choice can switch to).
// Usage: gen_casinos <assets dir> <output dir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "platform/Files.h"
#include "platform/RecordCodec.h"
#include "shared/Options.h"
#include "shared/records/CasinoRecord.h"

using namespace dmbj;

namespace {

// Reads a sectioned text of casinos into a list of records, then writes their encoded bytes,
// joined in source order, to two identical files. A [name] line starts a record and the key lines
// after it change the latest one, so a header must come before its keys. Rule words are looked up
// in a table that gives the flag index. Any error ends the program with status 1, and as the whole
// source is read before writing, a bad line leaves both outputs untouched.
[[noreturn]] void Fail(const QString& where, const QString& what) {
    std::fprintf(stderr, "gen_casinos: %s: %s\n", qPrintable(where), qPrintable(what));
    std::exit(1);
}

// The rule options a casino can set, by name without "Opt".
const QMap<QString, int>& RuleNames() {
// The macro makes the text name and the flag index from one identifier, so they cannot drift
// apart: OptLateSurrender gives the key "LateSurrender" with that constant as its value. A rule
// missing from this list is rejected as unknown in the source.
#define RULE(name) {QStringLiteral(#name).mid(3), name}
    // Built on the first call and kept, so the repeated lookups for each rule word do not rebuild
    // it.
    static const QMap<QString, int> names = {
        RULE(OptDoubleAfterSplit), RULE(OptDoubleAnySoft), RULE(OptLateSurrender), RULE(OptResplitToFourHands),
        RULE(OptResplitAces), RULE(OptBurnCardEachRound), RULE(OptDealerHitsSoft17), RULE(OptCardsFaceDown),
        RULE(OptShowBurnCards), RULE(OptTiesLose), RULE(OptOverUnder13), RULE(OptLateBlackjackTakesDoubles),
        RULE(OptHitSplitAces), RULE(OptDealerCardsBothUp), RULE(OptDoubleAnyTime), RULE(OptEarlySurrender),
        RULE(OptDealerPeeksOnTen), RULE(OptDealerPeeksOnAce), RULE(OptPlayer21PushesDealerBlackjack),
        RULE(OptInsurance), RULE(OptTied17Loses), RULE(OptDoubleOn10And11), RULE(OptNoHoleCard), RULE(OptDoubleOn9),
        RULE(OptInsureBlackjackOnly), RULE(OptFiveCardCharlie), RULE(OptSixCardCharlie), RULE(OptSevenCardCharlie),
        RULE(OptSuitedAceJackPays2To1), RULE(OptBlackjackPays2To1), RULE(OptThreeSevensPay2To1),
        RULE(OptSuitedSevensPay10To1), RULE(OptDoubleAnyHard), RULE(OptEarlySurrenderAgainstTen),
        RULE(OptDoubleMinimumTwoHands), RULE(OptDoubleOn8), RULE(OptAceJackHeartsPays2To1), RULE(OptMultiAction),
        RULE(OptRoyalMatch), RULE(OptFiveCard21Pays2To1), RULE(OptSixCard21Pays2To1), RULE(OptThreeSevensPay3To2),
        RULE(OptSuited678Pays2To1), RULE(OptSurrenderAfterInsurance), RULE(OptDoubleOnThreeCards),
        RULE(OptKeepBustedSplitBet), RULE(OptSplitTensSameRankOnly), RULE(OptBlackjackPaysEven), RULE(OptBustOutBet),
        RULE(OptSevensSideBet), RULE(OptRedBlackSideBet), RULE(OptFiveCardSurrender), RULE(OptSplitTenAceIsBlackjack),
        RULE(OptPlayer22NoBust), RULE(OptSurrenderAfterHits), RULE(OptSurrenderAfterSplit),
        RULE(OptDealerShowsHoleOnTen), RULE(OptSevenAndAHalf), RULE(OptNoSplitAces), RULE(OptSideBetOverMain),
        RULE(OptSuited678NoDealer21), RULE(OptRoundUpBlackjackPay), RULE(OptTied17To19Lose), RULE(OptOverUnderCount),
        RULE(OptUnder13AcesPay7To1), RULE(OptDoubleSoftA8A9Only), RULE(OptResplitToThreeHands),
        RULE(OptRoyalMatchAltPayoff), RULE(OptSuitedSevensPay2To1), RULE(OptDealerExposesSecondCard),
        RULE(OptSurrenderAfterDouble), RULE(OptSixCardsUnder21Win), RULE(OptFivePlusCard21Pays2To1),
        RULE(OptBlackjackBeatsDealerBlackjack), RULE(OptDiamondBlackjackPays2To1), RULE(OptSingleDeckBonusGame),
        RULE(OptPlayer21BeatsDealer21), RULE(OptSpanish21), RULE(OptBlackjackSideBet), RULE(OptHitAfterDouble),
        RULE(OptBlackjackPays6To5),
    };
#undef RULE
    return names;
}

// Goes line by line and keeps no state but the list itself: its last record is the current casino.
// The returned list is never empty.
QList<CasinoRecord> ReadCasinos(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) Fail(path, f.errorString());
    QTextStream in(&f);
    QList<CasinoRecord> casinos;
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNo;
        // Made before the line is examined, so every message below can point to its line.
        const QString where = QStringLiteral("%1:%2").arg(path).arg(lineNo);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        // Tested before the search for "=", so a casino name may itself contain that sign.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            if (name.isEmpty() || name.size() > 30) Fail(where, QStringLiteral("a casino name has 1 to 30 characters"));
            CasinoRecord c;
            c.Name = name;
            // Every flag starts as an explicit 'N', so a rule the source does not name is off and
            // only the named ones need writing.
            for (int i = 0; i < 100; ++i) c.RuleFlags[static_cast<std::size_t>(i)] = 'N';
            casinos.append(c);
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // The empty-list test also protects the call to last() below, which needs at least one
        // record.
        if (eq < 0 || casinos.isEmpty()) Fail(where, QStringLiteral("expected [name], decks = ..., rules = ... or block300 = ..."));
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        // A reference into the list, so the assignments below change the stored record. It lasts
        // only for this line of the source; a later append may move the records.
        CasinoRecord& c = casinos.last();
        if (key == QLatin1String("rules")) {
            // Empty parts are skipped, so a trailing comma or an empty value is accepted. Flags
            // are only ever set to 'Y', so several rules lines for one casino add up.
            for (const QString& word : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QString rule = word.trimmed();
                // Checked first because value() gives 0 for an absent name, which would switch on
                // the flag at index 0.
                if (!RuleNames().contains(rule)) Fail(where, QStringLiteral("unknown rule %1").arg(rule));
                c.RuleFlags[static_cast<std::size_t>(RuleNames().value(rule))] = 'Y';
            }
        } else if (key == QLatin1String("decks")) {
            bool ok = false;
            const int v = value.toInt(&ok);
            if (!ok || v < 1 || v > 8) Fail(where, QStringLiteral("decks takes a number from 1 to 8"));
            // A repeated decks line replaces the earlier number, unlike rules, which accumulate.
            c.Decks = static_cast<std::int16_t>(v);
        } else if (key == QLatin1String("block300")) {
            bool ok = false;
            const int v = value.toInt(&ok);
            // The limits are those of a signed 16-bit integer, so the cast below keeps the value
            // exactly; 32768 is refused and does not wrap to -32768.
            if (!ok || v < -32768 || v > 32767) Fail(where, QStringLiteral("block300 takes a 16-bit number"));
            c.Block300 = static_cast<std::int16_t>(v);
        } else {
            Fail(where, QStringLiteral("unknown key %1").arg(key));
        }
    }
    // Catches a source with nothing but blank lines and remarks, which would otherwise produce two
    // empty files.
    if (casinos.isEmpty()) Fail(path, QStringLiteral("no casinos"));
    return casinos;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_casinos <assets dir> <output dir>\n");
        return 2;
    }
    const QString assets = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QList<CasinoRecord> casinos = ReadCasinos(assets + QStringLiteral("/casinos/casinos.txt"));
    QByteArray bytes;
    // The records follow one another with no header or count added here, so the order of the
    // source is the order in the files.
    for (const CasinoRecord& c : casinos) bytes += EncodeRecord(c);
    // The files are written in this order, and a failure on the second leaves the first already
    // written.
    for (const char* name : {"back3b.rle", "skdb.bin"}) {
        QString error;
        if (!WriteWholeFile(out + QLatin1Char('/') + QLatin1String(name), bytes, &error)) Fail(QLatin1String(name), error);
    }
    return 0;
}
