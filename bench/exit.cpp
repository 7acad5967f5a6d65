// File, Exit: the time from the command to the end of the process, as a parent process sees it end. Each
// iteration is a program run of its own: a child process (forked while no file is open) starts the stored
// player as the program does, up to the table calling for bets, and chooses Exit, either there (between rounds)
// or while a round it has bet on is being dealt at the player's own pace. The child notes the moment it
// chooses Exit; the parent's clock stops when the child has ended. The aim is 300 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "geometry/TableWindow.h"
#include "input/ToolDispatch.h"
#include "platform/Paths.h"
#include "platform/RunTime.h"
#include "session/PlayLog.h"
#include "session/PlayerFile.h"
#include "session/SessionFiles.h"
#include "session/SessionStart.h"
#include "session/StartUp.h"
#include "shared/GameState.h"

namespace dmbj {
namespace {

std::int64_t MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What the child tells the parent, in memory the two share.
struct ChildNote {
    std::int64_t exitChosenNs = 0;
    int roundInProgress = -1;  // at the moment Exit was chosen
};

// The child's ways out other than the program's own end.
enum ChildFailure { ExitReturned = 2, StartFailed = 3, NoRoundDealt = 4 };

void Fresh(const QString& data) {
    game = GameState{};
    game.DataPath = data;
    game.AppFolder = dmbj::BuildShareFolder() + QStringLiteral("/");
    MeasureScreen(800, 600);
}

// A data folder with one stored player who has seen the quick start wizard; every file closed.
QString DataFolder() {
    static QTemporaryDir dir;
    static const bool made = [] {
        Fresh(dir.path() + QLatin1Char('/'));
        SeedDataFolder(game.AppFolder, game.DataPath);
        RunSetupLoadSequence();
        StartNewUserDirectly(QStringLiteral("Bench"));
        ChooseTableMode(0);
        ChooseCasinoFromSetup([] { return 2; });
        game.CurrentPlayer.QuickStartShown = 'Y';
        SavePlayerRecord();
        CloseSessionFiles();
        ClosePlayLog();
        return true;
    }();
    (void)made;
    return dir.path() + QLatin1Char('/');
}

void Key(QWidget& w, char letter) {
    const QString text{QLatin1Char(letter)};
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter - 'a'), Qt::NoModifier, text);
    QCoreApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + (letter - 'a'), Qt::NoModifier, text);
    QCoreApplication::sendEvent(&w, &release);
}

// The child: the start, then Exit. Never returns.
[[noreturn]] void RunChild(const QString& data, bool duringDeal, ChildNote* note) {
    SetProcessEndsWithWindow(true);
    Fresh(data);
    RunSetupLoadSequence();
    StartWithCurrentUser();
    if (game.CurrentPlayerNumber < 2 || !FinishSessionStart() || !OpenTableAtStart()) ::_exit(StartFailed);
    // The table's own start of play (the shuffle, the call for bets) runs from the event loop.
    for (int pass = 0; pass < 1000 && !game.TableInPlay; ++pass) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const auto chooseExit = [note] {
        note->roundInProgress = game.RoundInProgress ? 1 : 0;
        note->exitChosenNs = MonotonicNs();
        ToolClick(QStringLiteral("exit"));
        ::_exit(ExitReturned);
    };
    if (!duringDeal) chooseExit();
    // Chosen at the first pass of events inside the deal's waits: the cards are on their way.
    QTimer::singleShot(0, chooseExit);
    TableForm& w = TableWindow().Get();
    Key(w, 'b');
    Key(w, 'g');
    ::_exit(NoRoundDealt);
}

void BM_ExitToProcessEnd(benchmark::State& state) {
    const bool duringDeal = state.range(0) != 0;
    const QString data = DataFolder();
    auto* note = static_cast<ChildNote*>(
        ::mmap(nullptr, sizeof(ChildNote), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (note == MAP_FAILED) {
        state.SkipWithError("no shared memory");
        return;
    }
    for (auto _ : state) {
        *note = ChildNote{};
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) RunChild(data, duringDeal, note);
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child) {
            state.SkipWithError("the child process did not run");
            break;
        }
        const std::int64_t endedNs = MonotonicNs();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "child status %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
            state.SkipWithError("the run did not end through Exit");
            break;
        }
        if (note->roundInProgress != (duringDeal ? 1 : 0)) {
            state.SkipWithError(duringDeal ? "Exit came when no round was dealt" : "Exit came during a round");
            break;
        }
        state.SetIterationTime(static_cast<double>(endedNs - note->exitChosenNs) / 1e9);
    }
    ::munmap(note, sizeof(ChildNote));
}
// 0: between rounds, at the call for bets; 1: while the round is dealt.
BENCHMARK(BM_ExitToProcessEnd)
    ->ArgName("during_deal")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace dmbj
