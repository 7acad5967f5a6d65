// Writes the shipped strategy data from the readable sources in <assets>/strategies:
//   USp5.dat    playing strategy 5 (hilo-strategy.txt)
//   sambet0.dm  betting strategy 0 (hilo-bets.txt)
//   ou.dat      the over/under count (overunder.txt)
//   PMask.dat   the two empty play masks
// Usage: gen_strategies <assets dir> <output dir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "platform/Files.h"
#include "platform/RecordCodec.h"
#include "shared/Codes.h"
#include "shared/records/BetStrategyRecord.h"
#include "shared/records/OverUnderRecord.h"
#include "shared/records/PlayMaskRecord.h"
#include "shared/records/PlayStrategyRecord.h"
#include "strategy/StrategyFile.h"

using namespace dmbj;

namespace {

// Turns readable strategy sources into the binary records the program loads. Read splits a text
// into key/value pairs and table blocks, one builder for each kind of record converts these into
// typed fields, and main encodes the result and writes it out. The text helpers check labels, tags
// and cells on the way, so a mistake in a source ends the run through Fail with exit code 1
// instead of reaching a data file. Files are written one after another, so those finished before a
// failure stay on disk.
[[noreturn]] void Fail(const QString& where, const QString& what) {
    std::fprintf(stderr, "gen_strategies: %s: %s\n", qPrintable(where), qPrintable(what));
    std::exit(1);
}

// One parsed source. Keys are stored without their colon, and a key given twice keeps its last
// value. The order of blocks matters, because a table may copy from one that stands earlier in the
// file.
struct Source {
    QString path;
    QMap<QString, QString> values;
    // Table blocks in file order: header words and their row lines (label + cells).
    struct Block {
        QStringList header;
        QList<QStringList> rows;
        // Line of the table's header. Errors in the rows are reported with this number too, not
        // with the row's own line.
        int line = 0;
    };
    QList<Block> blocks;
};

Source Read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) Fail(path, f.errorString());
    Source s;
    s.path = path;
    QTextStream in(&f);
    int lineNo = 0;
    while (!in.atEnd()) {
        QString line = in.readLine();
        ++lineNo;
        const int hash = line.indexOf(QLatin1Char('#'));
        // A '#' starts a comment anywhere in a line, so a value cannot contain one.
        if (hash >= 0) line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty()) continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The order of these tests decides what a line is: the word "table" first, then a first
        // word ending in a colon, and otherwise a row. A row label therefore must not end in a
        // colon.
        if (words[0] == QLatin1String("table")) {
            s.blocks.append({words.mid(1), {}, lineNo});
        } else if (words[0].endsWith(QLatin1Char(':'))) {
            // The value is the rest of the line with its inner spaces kept, so "name: Two Words"
            // gives the key "name" and the value "Two Words".
            s.values.insert(words[0].chopped(1), line.mid(words[0].size()).trimmed());
        } else if (!s.blocks.isEmpty()) {
            // Rows go to the latest table. A key line in between does not close that table.
            s.blocks.last().rows.append(words);
        } else {
            Fail(QStringLiteral("%1:%2").arg(path).arg(lineNo), QStringLiteral("unexpected line"));
        }
    }
    return s;
}

// Reads a required number. An absent key yields an empty string, which fails to parse just as a
// malformed number does, so both end in the same message.
int Int(const Source& s, const QString& key) {
    bool ok = false;
    const int v = s.values.value(key).toInt(&ok);
    if (!ok) Fail(s.path, QStringLiteral("missing or bad value '%1'").arg(key));
    return v;
}

// "A=-10 2=10 ... T=-10" into tags by card value 1..10.
std::array<std::int16_t, 11> Tags(const Source& s, const QString& key) {
    // Indexed by card value directly; entry 0 belongs to no card and stays 0.
    std::array<std::int16_t, 11> tags{};
    // Needed because 0 is a valid tag, so the tag alone cannot show whether a card was given.
    std::array<bool, 11> seen{};
    for (const QString& item : s.values.value(key).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList kv = item.split(QLatin1Char('='));
        if (kv.size() != 2) Fail(s.path, QStringLiteral("bad tag '%1'").arg(item));
        // Text that is not a number becomes 0 here and is caught by the range check below.
        int v = kv[0] == QLatin1String("A") ? 1 : kv[0] == QLatin1String("T") ? 10 : kv[0].toInt();
        bool ok = false;
        const int tag = kv[1].toInt(&ok);
        if (v < 1 || v > 10 || !ok) Fail(s.path, QStringLiteral("bad tag '%1'").arg(item));
        tags[static_cast<std::size_t>(v)] = static_cast<std::int16_t>(tag);
        seen[static_cast<std::size_t>(v)] = true;
    }
    for (int v = 1; v <= 10; ++v)
        if (!seen[static_cast<std::size_t>(v)]) Fail(s.path, QStringLiteral("no tag for card value %1").arg(v));
    return tags;
}

// Rows of each table of the strategy file by their labels.
int TableNumber(const QString& name) {
    // An unknown name gives -1, which the caller rejects before using it as an index.
    static const QMap<QString, int> names = {{"split", StrategyFileTable::PairSplit},
                                             {"hard-stand", StrategyFileTable::HardStand},
                                             {"soft-double", StrategyFileTable::SoftDouble},
                                             {"hard-double", StrategyFileTable::HardDouble},
                                             {"soft-stand", StrategyFileTable::SoftStand},
                                             {"surrender", StrategyFileTable::Surrender}};
    return names.value(name, -1);
}

// Maps a row label to its row in the given table, or to -1 if that table has no such row. Rows run
// from the highest total down: hard-stand puts 17 in row 0 and 8 in row 9, hard-double puts 11 in
// row 0 and 5 in row 6.
int RowOf(int table, const QString& label) {
    auto soft = [&](int rows) {  // A9 -> 0 .. A2 -> 7, AA -> 8
        // AA needs a ninth row, so it is accepted for soft-stand, which passes 9, and refused for
        // soft-double, which passes 8.
        if (label == QLatin1String("AA")) return rows > 8 ? 8 : -1;
        if (label.size() == 2 && label[0] == QLatin1Char('A') && label[1] >= QLatin1Char('2') && label[1] <= QLatin1Char('9'))
            return 9 - label[1].digitValue();
        return -1;
    };
    bool ok = false;
    const int total = label.toInt(&ok);
    switch (table) {
        case StrategyFileTable::HardStand: return ok && total >= 8 && total <= 17 ? 17 - total : -1;
        case StrategyFileTable::HardDouble: return ok && total >= 5 && total <= 11 ? 11 - total : -1;
        case StrategyFileTable::SoftDouble: return soft(8);
        case StrategyFileTable::SoftStand: return soft(9);
        case StrategyFileTable::PairSplit: {
            if (label == QLatin1String("AA")) return 0;
            if (label == QLatin1String("TT")) return 1;
            // Aces and tens take rows 0 and 1, so 99 lands in row 11 - 9 = 2 and 22 in row 9.
            if (label.size() == 2 && label[0] == label[1] && label[0] >= QLatin1Char('2') && label[0] <= QLatin1Char('9'))
                return 11 - label[0].digitValue();
            return -1;
        }
        case StrategyFileTable::Surrender: {
            // Totals 17 to 12 fill rows 0 to 5. A pair such as "99" also parses as a number, but
            // lies outside this range and so reaches the lookup below.
            if (ok && total >= 12 && total <= 17) return 17 - total;
            static const QMap<QString, int> pairs = {{"99", 6}, {"88", 7}, {"77", 8}, {"A7", 9}};
            return pairs.value(label, -1);
        }
    }
    return -1;
}

// Converts one cell's text to its stored value. The action letters S, D, P and R all mean the same
// "always"; which action it is follows from the table the cell stands in.
std::int16_t CellValue(const QString& token, const QString& where) {
    if (token == QLatin1String("S") || token == QLatin1String("D") || token == QLatin1String("P") ||
        token == QLatin1String("R"))
        return StrategyCell::Always;
    // Only a lone "-" matches here; "-5" goes on to be read as a number.
    if (token == QLatin1String("H") || token == QLatin1String("-")) return StrategyCell::Never;
    // No entry: in an overlay the base cell stays; a surrender pair row without an entry leaves the pair to
    // the row of its total.
    if (token == QLatin1String(".")) return StrategyCell::Empty;
    // A special condition by the tag the tables window shows for it ("*N" and the like).
    if (token.startsWith(QLatin1Char('*'))) {
        // Compares the part of each condition's text before " - ", so the sources follow whatever
        // tags SpecialCodeText gives.
        for (int code = 1001; code <= 1047; ++code)
            if (SpecialCodeText(code).section(QStringLiteral(" - "), 0, 0) == token) return static_cast<std::int16_t>(code);
        Fail(where, QStringLiteral("unknown special condition '%1'").arg(token));
    }
    bool ok = false;
    const int v = token.toInt(&ok);
    // The limit of 30 either way keeps plain numbers clear of the condition codes from 1001 up.
    if (!ok || v < -30 || v > 30) Fail(where, QStringLiteral("bad cell '%1'").arg(token));
    return static_cast<std::int16_t>(v);
}

// Builds the playing strategy in two stages: the single values first, then the cells, which get a
// default before the table blocks overwrite them.
PlayStrategyRecord PlayingStrategy(const Source& s) {
    PlayStrategyRecord r = DecodeRecord<PlayStrategyRecord>(QByteArray());
    r.Name = s.values.value(QStringLiteral("name"));
    r.Version = 3;
    r.TrueCountMethod = static_cast<std::int16_t>(Int(s, QStringLiteral("method")));
    r.DeckThreshold = static_cast<std::int16_t>(Int(s, QStringLiteral("deck-threshold")));
    r.CountTags = Tags(s, QStringLiteral("tags"));
    // The source has one insurance number, used for the general, the multi-deck and the per-deck
    // fields alike.
    const auto insurance = static_cast<std::int16_t>(Int(s, QStringLiteral("insurance")));
    r.InsuranceCode = insurance;
    r.InsuranceMultiDeck = insurance;
    r.InsuranceByDecks.fill(insurance);
    r.StartCountBase = static_cast<std::int16_t>(Int(s, QStringLiteral("start-count")));
    // With a step of 0 the loop below gives all eight deck counts the same start count, the base.
    r.StartCountStep = 0;
    for (int d = 1; d <= 8; ++d)
        r.StartCountByDecks[static_cast<std::size_t>(d - 1)] =
            static_cast<std::int16_t>(r.StartCountBase + (d - 1) * r.StartCountStep);
    r.StartCountReady = 1;
    // A set flag is stored as -1 and a clear one as 0. Without a "flags" line the list is empty
    // and all four are clear.
    const QStringList flags = s.values.value(QStringLiteral("flags")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    r.VariantFlags[0] = flags.contains(QLatin1String("double-after-split")) ? -1 : 0;
    r.VariantFlags[1] = flags.contains(QLatin1String("more-decks")) ? -1 : 0;
    r.VariantFlags[2] = flags.contains(QLatin1String("hits-soft-17")) ? -1 : 0;
    r.VariantFlags[3] = flags.contains(QLatin1String("no-hole-card")) ? -1 : 0;

    // Base variants start as "never", overlays as "no entry"; the unused table 6, row 10 and column 10 stay 0.
    for (int v = 0; v < PlayStrategyRecord::Variants - 1; ++v)
        for (int t = 0; t < 6; ++t)
            for (int row = 0; row < 10; ++row)
                for (int col = 0; col < 10; ++col)
                    r.Cell(v, t, row, col) = v <= RuleVariant::MoreDecksHitsSoft17 ? StrategyCell::Never : StrategyCell::Empty;

    // Marks which variant and table pairs have been read. It serves three checks: that "from"
    // names an earlier table, that no table comes twice, and that the base variants are complete.
    // The header check below keeps both indexes in range.
    bool declared[7][6] = {};
    for (const auto& b : s.blocks) {
        const QString where = QStringLiteral("%1:%2").arg(s.path).arg(b.line);
        if (b.header.size() < 2) Fail(where, QStringLiteral("table needs a name and a variant"));
        const int t = TableNumber(b.header[0]);
        bool ok = false;
        const int v = b.header[1].toInt(&ok);
        if (t < 0 || !ok || v < 0 || v > RuleVariant::NoHoleCard) Fail(where, QStringLiteral("bad table header"));
        const bool overlay = v >= RuleVariant::DoubleAfterSplit;
        // value(2) is empty when the header has no third word, so a plain base table passes. Since
        // an overlay must have "overlay" in that place, it cannot use "from".
        if (overlay != (b.header.value(2) == QLatin1String("overlay")))
            Fail(where, QStringLiteral("variants 4 to 6 and only they are overlays"));
        if (b.header.value(2) == QLatin1String("from")) {
            const int from = b.header.value(3).toInt(&ok);
            // The source must be the same table of a base variant already read. A table cannot
            // name itself, as its own mark is set only further down.
            if (!ok || from < 0 || from > 3 || !declared[from][t]) Fail(where, QStringLiteral("'from' needs an earlier base variant"));
            // Copies all 100 cells before the rows are applied, so "table hard-stand 1 from 0"
            // needs to list only the rows that differ. A listed row replaces all ten of its cells.
            for (int row = 0; row < 10; ++row)
                for (int col = 0; col < 10; ++col) r.Cell(v, t, row, col) = r.Cell(from, t, row, col);
        }
        if (declared[v][t]) Fail(where, QStringLiteral("table given twice"));
        declared[v][t] = true;
        for (const QStringList& cells : b.rows) {
            const int row = RowOf(t, cells[0]);
            if (row < 0) Fail(where, QStringLiteral("bad row label '%1'").arg(cells[0]));
            // Eleven words: the label and ten cells, which is why the cells are read from col + 1.
            if (cells.size() != 11) Fail(where, QStringLiteral("row %1 needs ten cells").arg(cells[0]));
            for (int col = 0; col < 10; ++col) r.Cell(v, t, row, col) = CellValue(cells[col + 1], where);
        }
    }
    // Each base variant must give all six tables. Overlays may leave tables out, and those keep
    // "no entry".
    for (int v = 0; v <= RuleVariant::MoreDecksHitsSoft17; ++v)
        for (int t = 0; t < 6; ++t)
            if (!declared[v][t]) Fail(s.path, QStringLiteral("base variant %1 lacks table %2").arg(v).arg(t));
    return r;
}

// Builds the betting strategy: a few fixed fields, the numbers from the source, and the ramp
// expanded from its listed steps to one bet per row.
BetStrategyRecord BettingStrategy(const Source& s) {
    BetStrategyRecord r = DecodeRecord<BetStrategyRecord>(QByteArray());
    r.Name = s.values.value(QStringLiteral("name"));
    r.HandCount = static_cast<std::int16_t>(Int(s, QStringLiteral("hands")));
    r.BaseCount = static_cast<std::int16_t>(Int(s, QStringLiteral("base-count")));
    r.FirstBetOn = -1;
    r.FirstBetHands = 1;
    r.FirstBetUnits = static_cast<std::int16_t>(Int(s, QStringLiteral("first-bet-units")));
    r.ProgressionChoices.fill(0);
    for (int i = 0; i < 8; ++i) r.ProgressionChoices[static_cast<std::size_t>(i)] = 3;
    // Row 0 is below the base count, row r = count - base + 1 up to row 21. Column 1 holds the bet; the loader
    // carries it along the row.
    std::array<int, BetStrategyRecord::RampRows> units{};
    // Also shows whether any count step was read: a bet is at least 1, so 0 means none.
    int last = 0;
    bool below = false;
    for (const QString& item : s.values.value(QStringLiteral("ramp")).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList kv = item.split(QLatin1Char('='));
        bool ok = false;
        const int u = kv.value(1).toInt(&ok);
        if (kv.size() != 2 || !ok || u < 1 || u > 1000) Fail(s.path, QStringLiteral("bad ramp step '%1'").arg(item));
        if (kv[0] == QLatin1String("below")) {
            units[0] = u;
            below = true;
            continue;
        }
        // The base count itself gives row 1, so with a base of 0 the step "2=4" starts at row 3.
        const int row = kv[0].toInt(&ok) - r.BaseCount + 1;
        if (!ok || row < 1 || row >= BetStrategyRecord::RampRows) Fail(s.path, QStringLiteral("bad ramp count '%1'").arg(item));
        // Fills to the end, so a bet holds until a later step overwrites it. With a base of 0,
        // "0=1 2=4" first puts 1 in rows 1 to 21, then 4 in rows 3 to 21. Steps must therefore be
        // listed by rising count, or a lower one would wipe out those above it.
        for (int k = row; k < BetStrategyRecord::RampRows; ++k) units[static_cast<std::size_t>(k)] = u;
        last = u;
    }
    if (!below || last == 0) Fail(s.path, QStringLiteral("the ramp needs 'below' and at least one count"));
    for (int row = 0; row < BetStrategyRecord::RampRows; ++row) {
        const auto at = static_cast<std::size_t>(BetStrategyRecord::RampIndex(row, 1));
        // Both ramps get the same bets.
        r.Ramp1[at] = r.Ramp2[at] = static_cast<std::int16_t>(units[static_cast<std::size_t>(row)]);
    }
    return r;
}

// Builds the over/under count. Its tags have the same form as those of the playing strategy, so
// all ten card values must be given here too.
OverUnderRecord OverUnder(const Source& s) {
    OverUnderRecord r = DecodeRecord<OverUnderRecord>(QByteArray());
    r.Name = s.values.value(QStringLiteral("name"));
    r.Tags = Tags(s, QStringLiteral("tags"));
    r.OverAt = static_cast<std::int16_t>(Int(s, QStringLiteral("over-at")));
    r.UnderAt = static_cast<std::int16_t>(Int(s, QStringLiteral("under-at")));
    r.StartCount = static_cast<std::int16_t>(Int(s, QStringLiteral("start-count")));
    r.StartCountStep = static_cast<std::int16_t>(Int(s, QStringLiteral("start-count-step")));
    r.CountMode = static_cast<std::int16_t>(Int(s, QStringLiteral("count-mode")));
    return r;
}

// Ends the run if the file cannot be written, so callers need not check a result.
void Write(const QString& path, const QByteArray& bytes) {
    QString error;
    if (!WriteWholeFile(path, bytes, &error)) Fail(path, error);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_strategies <assets dir> <output dir>\n");
        // Wrong usage returns 2, which sets it apart from the 1 of a bad source or a failed write.
        return 2;
    }
    const QString assets = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/strategies/");
    const QString out = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');

    Write(out + QStringLiteral("USp5.dat"), EncodeRecord(PlayingStrategy(Read(assets + QStringLiteral("hilo-strategy.txt")))));

    // Kept in a variable because it is used twice: its "number" goes into the file name, 0 giving
    // sambet0.dm, and the rest into the record.
    const Source bets = Read(assets + QStringLiteral("hilo-bets.txt"));
    Write(out + QStringLiteral("sambet%1.dm").arg(Int(bets, QStringLiteral("number"))), EncodeRecord(BettingStrategy(bets)));

    // Record 1 is the active count; records 5 to 7 name the counts on offer.
    const OverUnderRecord ou = OverUnder(Read(assets + QStringLiteral("overunder.txt")));
    // Carries just the name of the count; the values in use are in record 1.
    OverUnderRecord named = DecodeRecord<OverUnderRecord>(QByteArray());
    named.Name = ou.Name;
    QByteArray ouFile = EncodeRecord(ou);
    const QByteArray blank = EncodeRecord(DecodeRecord<OverUnderRecord>(QByteArray()));
    // Position is what identifies a record, so blanks hold the unused places: the count is 1,
    // blanks are 2 to 4, the name is 5, and blanks 6 and 7 bring the file to seven records.
    ouFile += blank + blank + blank + EncodeRecord(named) + blank + blank;
    Write(out + QStringLiteral("ou.dat"), ouFile);

    // Two records of zero bytes, written directly without the codec.
    Write(out + QStringLiteral("PMask.dat"), QByteArray(2 * PlayMaskRecord::Size, '\0'));
    return 0;
}
