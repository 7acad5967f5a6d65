// The card draw and the shuffle: cards per second through the whole of an eight-deck shoe (the random probe
// grows slower as the shoe empties), and shuffles per second.
#include <benchmark/benchmark.h>


#include "platform/Clock.h"
#include "platform/Random.h"
#include "round/Shoe.h"
#include "session/Options.h"
#include "shared/GameState.h"

namespace dmbj {
namespace {

// The state is reset first, because the assignment would wipe anything set before it. The deck
// count goes into both the player record and DecksInPlay, so the two agree.
void FreshTable(int decks) {
    game = GameState{};
    game.CurrentPlayer.OptionFlagsLow.fill('N');
    game.CurrentPlayer.OptionFlagsHigh.fill('N');
    game.CurrentPlayer.Decks = static_cast<std::int16_t>(decks);
    game.CurrentPlayer.Penetration = 100;
    game.CurrentPlayer.BurnCards = 0;
    game.CurrentPlayer.PlayMode = 2;
    game.DecksInPlay = decks;
    SetOption(OptSoundOn, false);
}

void BM_DealWholeShoe(benchmark::State& state) {
    InstantClock clock;
    SetClock(&clock);
    // A fixed seed repeats the same random numbers each time the function runs, which keeps
    // timings comparable.
    SeedRandom(7);
    const int decks = static_cast<int>(state.range(0));
    FreshTable(decks);
    long cards = 0;
    for (auto _ : state) {
        // 10000 is beyond the 416 cards of the largest shoe here, so each pass starts with a count
        // past the end of the shoe.
        game.CardsDealt = 10000;
        for (int i = 0; i < decks * 52; ++i) {
            DealCardToSlot(60, 1, 0);
            // Each card goes to slot 60, so the slot is emptied again before the next draw.
            game.CardValues[60] = game.TableCards[60] = 0;
            game.CardCounted[60] = 'N';
        }
        cards += decks * 52;
    }
    state.counters["cards/s"] = benchmark::Counter(static_cast<double>(cards), benchmark::Counter::kIsRate);
    // The clock is a local, so the pointer to it is taken back before it goes out of scope.
    SetClock(nullptr);
}
BENCHMARK(BM_DealWholeShoe)->Arg(1)->Arg(6)->Arg(8);

void BM_Shuffle(benchmark::State& state) {
    InstantClock clock;
    SetClock(&clock);
    SeedRandom(7);
    FreshTable(8);
    for (auto _ : state) {
        game.CardsDealt = 10000;
        ShuffleShoe();
        benchmark::DoNotOptimize(game.ShoeCards);
    }
    state.SetItemsProcessed(state.iterations());
    SetClock(nullptr);
}
BENCHMARK(BM_Shuffle);

}  // namespace
}  // namespace dmbj
