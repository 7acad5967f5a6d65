// The correct-play engine and card counting: nanoseconds per decision and per counted card.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "strategy/CorrectPlay.h"
#include "strategy/Counting.h"
#include "strategy/StrategyFile.h"

namespace {

using namespace dmbj;

// A six-deck shoe part dealt, with the shipped strategy loaded from a copy in a temporary folder.
struct Table {
    QTemporaryDir dir;
    bool ready = false;
    // Each early return leaves ready false, and the benchmarks then skip with an error instead of
    // timing lookups in tables that were not loaded.
    Table() {
        game = GameState{};
        game.DataPath = dir.path() + QStringLiteral("/");
        QByteArray bytes;
        {
            QFile f((dmbj::BuildShareFolder() + QStringLiteral("/USp5.dat")));
            if (!f.open(QIODevice::ReadOnly)) return;
            bytes = f.readAll();
        }
        if (!WriteWholeFile(game.DataPath + QStringLiteral("USp5.dat"), bytes)) return;
        auto& p = game.CurrentPlayer;
        p.Decks = 6;
        p.IndexLimit = 99;
        p.AlwaysIndex = -99;
        p.PlayStrategyNumber = 5;
        for (auto& c : p.OptionFlagsLow) c = 'N';
        for (auto& c : p.OptionFlagsHigh) c = 'N';
        SetOption(OptDoubleAfterSplit, true);
        game.DecksInPlay = 6;
        // 120 of the 312 cards are out, which leaves 192, or about 3.7 decks.
        game.CardsDealt = 120;
        game.NextCardSlot = 62;
        ready = LoadPlayingStrategies();
    }
};

// Built on the first call and shared by both benchmarks, so the strategy is read once and its
// folder lives until the program exits.
Table& Shared() {
    static Table t;
    return t;
}

// A mix of hands against every up card: hard, soft and pairs.
struct HandCase {
    // total counts an ace as 11 where that fits, hard counts it as 1: ace and 7 give 18 and 8.
    // Without an ace the two are equal.
    int total, hard, first, second;
};
constexpr HandCase Hands[] = {{16, 16, 6, 10}, {12, 12, 2, 10}, {11, 11, 5, 6},  {18, 8, 1, 7},
                              {16, 16, 8, 8},  {20, 20, 10, 10}, {13, 3, 1, 2}, {9, 9, 4, 5}};

void BM_GetCorrectPlay(benchmark::State& state) {
    if (!Shared().ready) {
        state.SkipWithError("shipped strategy not found");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        const HandCase& h = Hands[i % 8];
        // The hand changes at every pass and the up card after each eight: i = 8 is the first hand
        // against a 2, and i = 80 is back at up card 1. The last argument below runs from -3 to 3
        // with i % 7.
        const int up = 1 + (i / 8) % 10;
        benchmark::DoNotOptimize(
            GetCorrectPlay(h.total, h.hard, up, h.first, h.second, true, true, true, true, 0, (i % 7) - 3));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetCorrectPlay);

void BM_CountCard(benchmark::State& state) {
    if (!Shared().ready) {
        state.SkipWithError("shipped strategy not found");
        return;
    }
    int code = 0;
    for (auto _ : state) {
        // Codes run from 1 to 52 and start over, so whole decks are counted in a fixed order.
        CountCard(1 + code % 52);
        ++code;
    }
    benchmark::DoNotOptimize(game.TrueCount);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CountCard);

}  // namespace
