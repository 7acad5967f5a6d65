// Writes the default tournament "CurrentDef.tmx" (one settings record) from the readable source
// <assets>/tournament/rounds.txt.
// Usage: gen_tournament <assets dir> <output dir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "platform/Files.h"
#include "platform/RecordCodec.h"
#include "round/TournamentFiles.h"
#include "shared/records/TournamentRecords.h"

using namespace dmbj;

namespace {

// Prefix of the error text printed by Fail. main moves it from the source path to path:line for
// each line read, back to the path for whole-file checks, then to the target, so set it before a
// step that can fail.
QString where;

[[noreturn]] void Fail(const QString& what) {
    std::fprintf(stderr, "gen_tournament: %s: %s\n", qPrintable(where), qPrintable(what));
    std::exit(1);
}

// The whole text must be a decimal int: "12x", an empty string or a value beyond int ends the
// program through Fail, so callers need no error check.
int Number(const QString& text) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok) Fail(QStringLiteral("\"%1\" is not a whole number").arg(text));
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_tournament <assets dir> <output dir>\n");
        // Wrong usage exits with 2, while Fail exits with 1.
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/tournament/rounds.txt");
    QFile in(source);
    where = source;
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) Fail(in.errorString());
    TournamentDefRecord def;
    QTextStream text(&in);
    int lineNumber = 0;
    while (!text.atEnd()) {
        const QString line = text.readLine().trimmed();
        // Counted before blank and # lines are skipped, so reported numbers match the file.
        ++lineNumber;
        where = QStringLiteral("%1:%2").arg(source).arg(lineNumber);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")));
        if (f.size() != 7) Fail(QStringLiteral("a round has 7 columns, this line %1").arg(f.size()));
        // Rounds is both the count so far and the next free slot, so the limit is tested before
        // the arrays are written.
        if (def.Rounds >= TournamentDefRecord::RoundSlots) Fail(QStringLiteral("too many rounds"));
        const auto i = static_cast<std::size_t>(def.Rounds);
        def.RoundChips[i] = Number(f[0]);
        def.RoundMinBets[i] = Number(f[1]);
        def.RoundMaxBets[i] = Number(f[2]);
        def.RoundLengths[i] = static_cast<std::int16_t>(Number(f[3]));
        def.RoundKind[i] = static_cast<std::int16_t>(Number(f[4]));
        def.RoundOption145[i] = static_cast<std::int16_t>(Number(f[5]));
        // A lone "-" means no times; leaving the column blank would give six fields and fail the
        // column check.
        const QString counts = f[6] == QLatin1String("-") ? QString() : f[6];
        if (counts.size() > 30) Fail(QStringLiteral("the chip-count times take at most 30 characters"));
        // Only validates: the numbers are dropped and the text is stored as written.
        for (const QString& n : counts.split(QLatin1Char(','), Qt::SkipEmptyParts)) Number(n);
        def.ChipCountTimes[i] = counts;
        def.Rounds += 1;
    }
    where = source;
    if (def.Rounds == 0) Fail(QStringLiteral("no rounds"));
    const QString fault = CheckTournamentDef(def);
    if (!fault.isEmpty()) Fail(fault);

    const QString target = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/') + TournamentDefaultFileName;
    QFile::remove(target);
    RecordFile out;
    where = target;
    if (!out.Open(target, TournamentDefRecord::Size)) Fail(out.LastError());
    // Flush runs only after a successful Write, and is checked here because Close reports nothing
    // to main.
    if (!out.Write(1, EncodeRecord(def)) || !out.Flush()) Fail(out.LastError());
    out.Close();
    return 0;
}
