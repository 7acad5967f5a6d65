// Money on the spots at the deal and the round's records.
#include "presentation/StatusLine.h"
#include "round/DealPhase.h"
#include "round/RoundCommon.h"
#include "round/TournamentPanel.h"

namespace dmbj {

namespace {

Currency& Money(int hand, int kind) { return game.MoneyTable[hand][kind]; }

// Element of LastBets that holds the main bet of user spot n (1..7).
int MainBetElement(int n) { return n == 1 ? 0 : n == 2 ? 1 : 27 + n; }

int UserSpot(int n) {
    const int spots[] = {game.UserSpot1, game.UserSpot2, game.UserSpot3, game.UserSpot4,
                         game.UserSpot5, game.UserSpot6, game.UserSpot7};
    return spots[n - 1];
}

}  // namespace

void GatherSpotMoney() {
    for (int s = 6; s <= 42; s += 6) {
        Money(s, BetKind::MainBet) = Money(s, 0) + Money(s, 1) + Money(s, 2) + Money(s, 3) + Money(s, 4);
        for (int b : {Box2KindBase, Box3KindBase})
            Money(s, b + 2) = Money(s, b) + Money(s, b + 1) + Money(s, b + 2) + Money(s, b + 3);
        for (int k : {0, 1, 3, 4}) Money(s, k) = Currency{};
        for (int b : {Box2KindBase, Box3KindBase})
            for (int k : {b, b + 1, b + 3}) Money(s, k) = Currency{};
        for (int h = s + 1; h <= s + 5; ++h) {
            for (int k = 0; k <= 4; ++k) Money(s, BetKind::MainBet) += Money(h, k);
            for (int b : {Box2KindBase, Box3KindBase})
                for (int k = b; k <= b + 3; ++k) Money(s, b + 2) += Money(h, k);
            for (int k = 0; k <= 4; ++k) Money(h, k) = Currency{};
            for (int k = 10; k <= 17; ++k) Money(h, k) = Currency{};
        }
    }
}

void KeepVerdictsBeforeDeal() {
    // A round counted at an earlier deal and not yet ended (paused after its shuffle) keeps the figures from
    // before it.
    if (game.RoundBankrollPending) return;
    auto& before = game.BetStatsBeforePendingRound;
    before.DecisionCounts = game.CurrentPlayer.DecisionCounts;
    before.AccuracyCounts = game.CurrentPlayer.AccuracyCounts;
}

void EnableTournamentButtons(bool enabled) {
    if (!InTournament()) return;
    EnableTool(QStringLiteral("Tournament"), QStringLiteral("cmdStop"), enabled);
    EnableTool(QStringLiteral("Tournament"), QStringLiteral("cmdGo"), enabled);
    // On the screen at once: greyed, a click on them must not pause the hand now being dealt.
    ShowTournamentPanel();
}

void RecordRoundBets() {
    for (int seat = 1; seat <= 6; ++seat) game.SeatLastBet[seat] = Money(seat * 6, BetKind::MainBet);
    // A computer seat's chips keep counting its bet while it lies on the table; the end of the hand books the
    // hand's result against this stake (doubles and split hands add to it).
    for (int seat = 1; seat <= 6; ++seat)
        game.SeatStake[seat] = game.HandOwner[seat * 6] == SpotState::Computer && InTournament()
                                   ? Money(seat * 6, BetKind::MainBet) + Money(seat * 6, BetKind::DoubleDown)
                                   : Currency{};
    auto& last = game.LastBets;
    last[2] = Money(game.UserSpot1, Box2KindBase + 2);
    last[3] = Money(game.UserSpot1, Box3KindBase + 2);
    for (int n = 1; n <= 7; ++n) {
        int spot = UserSpot(n), e = 4 + (n - 1) * 3;
        last[e] = Money(spot, BetKind::Insurance);
        last[e + 1] = Money(spot, BetKind::SideBetB);
        last[e + 2] = Money(spot, BetKind::SideBetA);
    }
    for (int n = 1; n <= 7; ++n) last[MainBetElement(n)] = Money(UserSpot(n), BetKind::MainBet);
    for (int n = 1; n <= 7; ++n)
        if (last[MainBetElement(n)] == Currency{}) game.SpotMoneyAfterRound[n - 1] = Currency{};
    EnableTournamentButtons(false);
    Currency total{};
    for (int n = 1; n <= 7; ++n) total += last[MainBetElement(n)];
    auto& p = game.CurrentPlayer;
    if (!game.RoundBankrollPending) {
        auto& before = game.BetStatsBeforePendingRound;
        before.Rounds = p.SessionRounds;
        before.TotalBet = p.SessionTotalBet;
        before.MinBet = p.SessionMinBet;
        before.MaxBet = p.SessionMaxBet;
    }
    p.SessionTotalBet += total;
    p.SessionRounds += 1;
    game.RoundBankrollPending = true;
    if (total != Currency{} && p.SessionMinBet > total) p.SessionMinBet = total;
    if (p.SessionMaxBet < total) p.SessionMaxBet = total;
    SavePlayerRecord();
}

}  // namespace dmbj
