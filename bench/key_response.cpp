// Time from a key press on the table window to the table's answer, with the pace delays at 0: the deal key until
// the cards lie on the table and the user's decision is awaited, the hit key until the card is dealt, the stand
// key until the first hand has stood and the second awaits its decision. The window is the real one, built offscreen from the
// shipped pictures, and the keys go through its own key path. One frame (16 ms) is the aim for each.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <chrono>

#include "geometry/TableFormats.h"
#include "geometry/TableWindow.h"
#include "play/PlayButtons.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "session/StartUpValues.h"
#include "shared/GameState.h"
#include "support/TableSetup.h"

namespace dmbj {
namespace {


// The table window at the size, the user alone at the table on seats 3 and 4 with the default keys, and no
// delays.
TableForm& OpenTable(int size) {
    TableWindow().Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::ResetForTableWindow();
    StopTableTimers();
    auto& p = game.CurrentPlayer;
    p.TableSize = static_cast<std::int16_t>(size);
    p.TableFormat = 0;
    FillDefaultKeyMap(p);
    SetTableScale();
    game.TableWidth = game.TableScaleNum * 640 / game.TableScaleDen;
    game.TableHeight = game.TableScaleNum * 440 / game.TableScaleDen;
    TableForm& w = TableWindow().Get();
    game.CurrentPlayer.ComputerPlayers = 0;
    game.CurrentPlayer.BurnCards = 0;
    game.DealDelay = game.PlayerDelay = game.PayoffDelay = 0;
    game.HandOwner.fill(SpotState::Empty);
    game.UserSpot3 = game.UserSpot4 = game.UserSpot5 = game.UserSpot6 = game.UserSpot7 = 0;
    game.UserSpot1 = 18;
    game.UserSpot2 = 24;
    game.HandOwner[18] = game.HandOwner[24] = SpotState::Human;
    game.TableMinBet = Currency(5);
    game.TableMaxBet = Currency(500);
    game.Bankroll = Currency(100000);
    game.TableInPlay = true;
    game.TableReady = 1;
    return w;
}

// A bet of 10 on each spot (last round's money back to the rack) and a shoe of twos and threes: no hand reaches
// 21 by the one hit, the dealer draws to 17 and offers no insurance.
void NextRound() {
    for (int h = 18; h < 30; ++h)
        for (Currency& m : game.MoneyTable[static_cast<std::size_t>(h)]) {
            game.Bankroll += m;
            m = Currency{};
        }
    for (int h : {18, 24}) {
        game.MoneyTable[static_cast<std::size_t>(h)][BetKind::MainBet] = Currency(10);
        game.Bankroll -= Currency(10);
    }
    for (std::size_t i = 0; i < 6 * 52; ++i) game.ShoeCards[i] = static_cast<std::int16_t>(2 + i % 2);
    game.CardsDealt = 0;
    game.ShoeInOrder = true;
    game.CutCardInShoe = true;
    game.NewShoeDue = false;
    game.NewRoundPending = true;
}

void Key(TableForm& w, char letter) {
    const QString text{QLatin1Char(letter)};
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter - 'a'), Qt::NoModifier, text);
    QCoreApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + (letter - 'a'), Qt::NoModifier, text);
    QCoreApplication::sendEvent(&w, &release);
}

// Which key of the round is timed.
enum Timed { DealKey = 0, HitKey = 1, StandKey = 2 };

void BM_KeyToAnswer(benchmark::State& state) {
    const auto timed = static_cast<Timed>(state.range(0));
    TableForm& w = OpenTable(static_cast<int>(state.range(1)));
    std::chrono::steady_clock::duration answerTime{};
    for (auto _ : state) {
        state.PauseTiming();
        NextRound();
        if (timed != DealKey) Key(w, 'g');
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        Key(w, timed == DealKey ? 'g' : timed == HitKey ? 'h' : 's');
        answerTime += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        const bool answered = game.RoundInProgress && IsPlayButtonEnabled(PlayButton::Stand) &&
                              game.CurrentHand == (timed == StandKey ? 24 : 18);
        if (!answered) {
            state.SkipWithError("the table did not answer the key");
            break;
        }
        for (int n = 0; n < 4 && game.RoundInProgress; ++n) Key(w, 's');  // finish the round untimed
        state.ResumeTiming();
    }
    // Share of one 16 ms frame that the answer takes on average (1.0 = a whole frame).
    const double seconds = std::chrono::duration<double>(answerTime).count();
    state.counters["of_frame"] = seconds / static_cast<double>(state.iterations()) / 0.016;
    TableWindow().Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
// Keys: 0 deal, 1 hit, 2 stand; table sizes 0 (640 x 480) and 5 (1600 x 1200).
BENCHMARK(BM_KeyToAnswer)
    ->ArgNames({"key", "size"})
    ->Args({DealKey, 0})
    ->Args({HitKey, 0})
    ->Args({StandKey, 0})
    ->Args({DealKey, 5})
    ->Args({HitKey, 5})
    ->Args({StandKey, 5})
    ->UseRealTime()
    ->Iterations(60)  // each round ends with the round end's own tenth of a second, untimed
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dmbj
