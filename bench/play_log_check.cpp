// The inspector's check of the play log's money over a long log: the seconds a million hand rows take, and the
// peak memory the process reached (reported as the counter "peak_MiB", the rows themselves included).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QVariantMap>

#include "e2e/PlayLogCheck.h"

namespace {

using namespace dmbj;

// A log of one start and `hands` rows of one shape: $5 won on 19 against the dealer's 7, every round dealt from a
// fresh shoe at the same depth (the shoe shuffled after every round), the money in half dollars.
QList<QVariantMap> WinsOnOneShoeDepth(qsizetype hands) {
    QList<QVariantMap> rows;
    rows.reserve(hands + 1);
    constexpr qint64 start = 2000;
    rows << QVariantMap{{QStringLiteral("idnl"), 1},          {QStringLiteral("logbj"), QStringLiteral("C")},
                        {QStringLiteral("currentmoney"), start}, {QStringLiteral("logmarkers"), 0},
                        {QStringLiteral("LogDate"), QStringLiteral("2026-01-01T10:00:00")}};
    const QVariantMap hand{{QStringLiteral("hands"), QStringLiteral("T9v7")}, {QStringLiteral("logstat"), QStringLiteral("W")},
                           {QStringLiteral("logbet"), 10},                   {QStringLiteral("logbj"), QStringLiteral("N")},
                           {QStringLiteral("logins"), QStringLiteral("N")},  {QStringLiteral("logdd"), QStringLiteral("N")},
                           {QStringLiteral("logsplit"), QStringLiteral("N")}, {QStringLiteral("logerror"), QStringLiteral(" ")},
                           {QStringLiteral("logsidebet"), QStringLiteral("N")}, {QStringLiteral("logoverunder"), 0},
                           {QStringLiteral("logmarkers"), 0},                {QStringLiteral("tips"), 0},
                           {QStringLiteral("logdepth"), 52},                 {QStringLiteral("loghand"), 1}};
    for (qsizetype k = 1; k <= hands; ++k) {
        QVariantMap row = hand;
        row[QStringLiteral("idnl")] = static_cast<qint64>(k + 1);
        row[QStringLiteral("currentmoney")] = start + 10 * static_cast<qint64>(k);
        rows << row;
    }
    return rows;
}

// Arguments: the log's hand rows, and whether its player plays Multi-Action now (his rounds read as boxes too).
void BM_CheckLongLog(benchmark::State& state) {
    const QList<QVariantMap> rows = WinsOnOneShoeDepth(state.range(0));
    const bool multiAction = state.range(1) != 0;
    for (auto _ : state) {
        const playlog::CheckResult checked = playlog::CheckRows(rows, 2000, multiAction);
        if (!checked.failures.isEmpty() || checked.hands != state.range(0)) {
            state.SkipWithError("a right log did not pass");
            return;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_CheckLongLog)
    ->Args({100'000, 0})
    ->Args({100'000, 1})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
