// Headless rounds: bets, the deal, the walk of the hands with the user's decisions drawn at random, the
// dealer's play and the settlement, with instant waits and no table graphics. Reports rounds per second.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/Currency.h"
#include "shared/Codes.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "play/Walk.h"
#include "round/Shoe.h"
#include "session/Options.h"
#include "shared/GameState.h"

namespace dmbj {
namespace {

// Seats five computer players and the user in a fresh game. A seat's first hand has the index seat
// * 6, so the user at seat 4 owns hand 24, and UserSpot1 must name that same hand.
void SeatTable() {
    game = GameState{};
    game.CurrentPlayer.PlayMode = static_cast<std::int16_t>(GameMode::Normal);
    game.CurrentPlayer.Decks = 6;
    game.CurrentPlayer.Penetration = 75;
    game.DecksInPlay = 6;
    game.PlayerDelay = game.DealDelay = game.PayoffDelay = 0;
    game.Bankroll = Currency(1000000);
    // Clears the whole option range before the four rules below are set; in the other order the
    // loop would wipe them.
    for (int n = 0; n <= 300; ++n) SetOption(n, false);
    SetOption(OptDoubleOn10And11, true);
    SetOption(OptDoubleAfterSplit, true);
    SetOption(OptLateSurrender, true);
    SetOption(OptResplitToFourHands, true);
    for (int seat : {1, 2, 3, 5, 6}) game.HandOwner[seat * 6] = SpotState::Computer;
    game.HandOwner[24] = SpotState::Human;
    game.UserSpot1 = 24;
    game.SeatDoublesTenEleven.fill(true);
    game.SeatSplitsAcesEights.fill(true);
}

// Plays one round from clearing the last one to the settlement. It relies on the seats made by
// SeatTable and leaves the shoe alone, so the cards run on from round to round.
void PlayOneRound(std::mt19937& pick) {
    for (int h = 6; h <= 47; ++h) {
        for (int k = 0; k < BetKindCount; ++k) {
            // The user's seat covers hands 24 to 29, the extra five being room for splits. Money
            // lying there goes back to the bankroll before it is zeroed, except the two tip kinds,
            // which are dropped.
            if (game.UserSpot1 <= h && h < game.UserSpot1 + 6 && k != Tip && k != TipWinnings)
                game.Bankroll += game.MoneyTable[h][k];
            game.MoneyTable[h][k] = Currency{};
        }
        // Hands made by a split are emptied so that the next round starts with one hand per seat;
        // the owners of the first hands stay.
        if (game.HandOwner[h] == SpotState::HumanSplit || game.HandOwner[h] == SpotState::ComputerSplit)
            game.HandOwner[h] = SpotState::Empty;
        game.HandDoubledSideways[h] = 0;
    }
    for (int slot = 0; slot < state::CardSlotCount; ++slot) game.CardValues[slot] = game.TableCards[slot] = game.RoundCards[slot] = 0;
    for (int seat = 1; seat <= 6; ++seat) game.MoneyTable[seat * 6][MainBet] = Currency(10);
    // Six bets are placed but a single 10 is paid, since the computer players' stakes are not the
    // user's money.
    game.Bankroll -= Currency(10);
    for (int pass = 0; pass < 2; ++pass) {
        // Each hand has ten card slots, so seat 4 (hand 24) gets its two cards in slots 240 and
        // 241. The dealer's go to slots 0 and 1, after the seats in each pass.
        for (int seat = 1; seat <= 6; ++seat) DealCardToSlot(seat * 60 + pass, 1, 0);
        DealCardToSlot(pass, pass, 0);
    }
    game.DealerUpCard = game.CardValues[0];
    // An ace counts 1 here, so ace and ten add up to 11. The test for a 1 keeps out other elevens
    // such as 5 + 6.
    game.DealerHasBlackjack = game.CardValues[0] + game.CardValues[1] == 11 && (game.CardValues[0] == 1 || game.CardValues[1] == 1);
    game.DealerBlackjackShown = game.DealerHasBlackjack && (game.DealerUpCard == 1 || game.DealerUpCard == 10);
    game.DealerShowsAceOrTen = false;
    game.FirstPlayHand = 6;
    // Stands one before the first hand to play, with the walk's end at 47, the last hand cleared
    // above.
    game.CurrentHand = 5;
    game.LastWalkHand = 47;
    game.WalkWrapped = 0;
    game.FinalSettlementRunning = false;
    game.HandSurrendered.fill(false);
    for (auto& b : game.BoxSurrenderPending) b.fill(false);
    game.SeatSplitCount.fill(0);
    game.RoundInProgress = true;
    PlayOutRound();
    // PlayOutRound comes back with the round still open when the user has to decide. The guard
    // stops after 60 decisions, so a round that never closes can't hang the benchmark.
    for (int guard = 0; game.RoundInProgress && guard < 60; ++guard) {
        std::vector<PlayButton> live;
        for (PlayButton b : {PlayButton::Hit, PlayButton::Stand, PlayButton::Double, PlayButton::Split, PlayButton::Surrender})
            if (IsPlayButtonEnabled(b)) live.push_back(b);
        // Must come before the draw below, where an empty list would mean a remainder by zero.
        if (live.empty()) break;
        switch (live[pick() % live.size()]) {
        case PlayButton::Hit: CmdHitClick(); break;
        case PlayButton::Stand: CmdStandClick(); break;
        case PlayButton::Double: CmdDoubleClick(); break;
        case PlayButton::Split: CmdSplitClick(); break;
        case PlayButton::Surrender: CmdSurrenderClick(); break;
        }
    }
    game.RoundInProgress = false;
}

// Seating and both seeds are set anew on each call, so each starts from the same cards and
// choices. Clearing and dealing are inside the timed loop and count towards the round.
void BM_HeadlessRound(benchmark::State& state) {
    InstantClock clock;
    SetClock(&clock);
    SeatTable();
    SeedRandom(1);
    std::mt19937 pick(1);
    for (auto _ : state) PlayOneRound(pick);
    state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The clock is a local object, so it is detached before it goes out of scope.
    SetClock(nullptr);
}
BENCHMARK(BM_HeadlessRound);

}  // namespace
}  // namespace dmbj
