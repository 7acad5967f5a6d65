// The table build at 1600 x 1200: whole builds per second for each dealer side and for the Lifelike and
// Multi-Action tables, and each named step timed alone on a table already built.
#include <benchmark/benchmark.h>

#include "builder/TableBuilder.h"
#include "geometry/TableFormats.h"
#include "geometry/TablePictures.h"
#include "platform/Paths.h"
#include "platform/PictureSurface.h"
#include "platform/Clock.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {
namespace {

// The back buffer the build paints into, as the table window's would be.
PictureSurface& Back() {
    static PictureSurface back(1600, 1100, RGB(0, 0, 0));
    return back;
}

void FreshTable(int format, int option) {
    game = GameState{};
    // The shipped pictures of the build tree.
    game.AppFolder = game.DataPath = (dmbj::BuildShareFolder() + QStringLiteral("/"));
    AttachBackBuffer(&Back());
    auto& p = game.CurrentPlayer;
    p.OptionFlagsLow.fill('N');
    p.OptionFlagsHigh.fill('N');
    p.PlayMode = 2;
    p.TableSize = 5;
    p.TableFormat = static_cast<std::int16_t>(format);
    p.ComputerPlayers = 4;
    if (option >= 0) SetOption(option, true);
    SetTableScale();
    game.TableWidth = 1600;
    game.TableHeight = 1100;
    game.ChipWidth = 83;
    game.ChipHeight = 63;
}

// Formats 0 (top), 4 (left), 5 (right), 6 (Multi-Action) and 3 with the Lifelike option.
void BM_WholeBuild(benchmark::State& state) {
    InstantClock clock;
    SetClock(&clock);
    const int format = static_cast<int>(state.range(0));
    const int option = static_cast<int>(state.range(1));
    FreshTable(format, option);
    for (auto _ : state) {
        std::int16_t f = static_cast<std::int16_t>(format);
        benchmark::DoNotOptimize(SetTableFormat(f));
    }
    state.SetItemsProcessed(state.iterations());
    SetClock(nullptr);
}
BENCHMARK(BM_WholeBuild)
    ->Args({0, -1})
    ->Args({4, -1})
    ->Args({5, -1})
    ->Args({6, -1})
    ->Args({3, OptLifelike})
    ->Unit(benchmark::kMicrosecond);

void BM_Step(benchmark::State& state) {
    InstantClock clock;
    SetClock(&clock);
    FreshTable(3, -1);
    std::int16_t f = 3;
    SetTableFormat(f);
    const auto steps = TableBuildSteps();
    const auto& step = steps[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(step.name.toStdString());
    for (auto _ : state) {
        if (!step.when || step.when()) step.run();
    }
    SetClock(nullptr);
}
BENCHMARK(BM_Step)->DenseRange(0, static_cast<int>(TableBuildSteps().size()) - 1)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace dmbj
