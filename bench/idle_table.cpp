// The table waiting for a bet: the real table window built offscreen at 1024 x 768, the betting phase run, then
// the event loop left to itself for three seconds of real time. Reports the process's CPU time over the wall
// time (getrusage), the share of one core the waiting table takes; the aim is under 1 %.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "geometry/TableFormats.h"
#include "geometry/TableWindow.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/BettingPhase.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "support/TableSetup.h"
#include "shared/Options.h"

namespace dmbj {
namespace {

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}


void BuildWaitingTable(bool dealerDoesntWait) {
    test::ResetForTableWindow();
    auto& p = game.CurrentPlayer;
    p.ComputerPlayers = 3;
    p.FeltColor = 0x008000;
    p.CardAreaColor = 0x0000FF;
    p.TableSize = 2;
    p.TableFormat = 3;
    if (dealerDoesntWait) SetOption(OptDealerDoesntWait, true);
    SetTableScale();
    game.TableWidth = game.TableScaleNum * 640 / game.TableScaleDen;
    game.TableHeight = game.TableScaleNum * 440 / game.TableScaleDen;
    TableWindow().Get();
    TableWindow()->show();
    game.Bankroll = Currency(1000);
    game.TableMinBet = Currency(5);
    UpdateChipRack(-1, 0);
    game.TableInPlay = true;
    game.NewRoundPending = true;
    game.PlayerDelay = 0;
    RunBettingPhase();
}

// range(0): 1 with the dealer-doesn't-wait option (the auto-deal timer armed), 0 without.
void BM_IdleTableCpuShare(benchmark::State& state) {
    BuildWaitingTable(state.range(0) != 0);
    // Let the window's first paints and posted events settle before measuring.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    double share = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        QElapsedTimer wall;
        const double cpu0 = CpuSeconds();
        wall.start();
        loop.exec();
        const double cpu = CpuSeconds() - cpu0;
        share = cpu / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
    }
    state.counters["cpu_per_wall_percent"] = share * 100.0;
    StopTableTimers();
    TableWindow().Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_IdleTableCpuShare)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dmbj
