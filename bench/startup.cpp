// The start of the program for a player who exists: what the setup window's timer does (open the files and
// load the player), what follows the window (start values, the record written), and the table built and shown.
// The window's own fixed wait before it loads the player is not part of it.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "geometry/TableWindow.h"
#include "platform/Paths.h"
#include "session/SessionFiles.h"
#include "session/PlayLog.h"
#include "session/SessionStart.h"
#include "session/StartUp.h"
#include "shared/GameState.h"

namespace dmbj {
namespace {

QString DataFolder() {
    static QTemporaryDir dir;
    static const bool made = [] {
        game = GameState{};
        game.DataPath = dir.path() + QLatin1Char('/');
        game.AppFolder = (dmbj::BuildShareFolder() + QStringLiteral("/"));
        SeedDataFolder(game.AppFolder, game.DataPath);
        MeasureScreen(1024, 768);
        RunSetupLoadSequence();
        StartNewUserDirectly(QStringLiteral("Bench"));
        ChooseTableMode(3);
        ChooseCasinoFromSetup([] { return 2; });
        CloseSessionFiles();
        ClosePlayLog();
        return true;
    }();
    (void)made;
    return dir.path() + QLatin1Char('/');
}

void Fresh(const QString& data) {
    game = GameState{};
    game.DataPath = data;
    game.AppFolder = (dmbj::BuildShareFolder() + QStringLiteral("/"));
    MeasureScreen(1024, 768);
}

void BM_StartToTableShown(benchmark::State& state) {
    const QString data = DataFolder();
    for (auto _ : state) {
        state.PauseTiming();
        Fresh(data);
        state.ResumeTiming();
        RunSetupLoadSequence();
        StartWithCurrentUser();
        const bool loaded = game.CurrentPlayerNumber >= 2;
        const bool goOn = loaded && FinishSessionStart() && OpenTableAtStart();
        state.PauseTiming();
        if (!goOn) {
            std::fprintf(stderr, "The start did not reach the table (player %d loaded: %d)\n", game.CurrentPlayerNumber, loaded);
            std::abort();
        }
        TableWindow().Unload();
        CloseSessionFiles();
        ClosePlayLog();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToTableShown)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace dmbj
