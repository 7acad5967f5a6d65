#include "round/TournamentSweep.h"

#include <algorithm>

#include "play/MoneyTable.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/BettingPhase.h"
#include "round/DealTriggers.h"
#include "round/HotSeat.h"
#include "round/Pace.h"
#include "round/RoundCommon.h"
#include "geometry/LifelikeLayout.h"
#include "round/Tournament.h"

namespace dmbj {

namespace {

constexpr int SeatSpots = 6;

Currency& Money(int hand, int kind) {
    return game.MoneyTable[static_cast<std::size_t>(hand)][static_cast<std::size_t>(kind)];
}
Currency Chips(int seat) { return game.SeatChips[static_cast<std::size_t>(seat)]; }

// The chips a seat plays with: with players taking turns a player's chips are those off the table, and what rides
// on his spot from the hand before is his as well.
Currency ChipsInPlay(int seat) {
    const bool player = game.MultiHuman && game.HandOwner[static_cast<std::size_t>(seat * 6)] == SpotState::Human;
    return player ? Chips(seat) + SeatMoneyOnTable(seat) : Chips(seat);
}
float Dollars(Currency c) { return static_cast<float>(c.ToDouble()); }

bool Timed() { return game.CurrentPlayer.PlayMode == static_cast<int>(GameMode::TimedTournament); }

// The round's last hands (or last minute) and the hands before them, by the kind of round.
bool InLastHands(int handsBefore, int minutesBefore) {
    const auto& p = game.CurrentPlayer;
    return Timed() ? p.RoundProgress >= p.RoundLength - minutesBefore : p.RoundProgress > p.RoundLength - handsBefore;
}

// Rounds a bet down to what a player would stack: multiples of 5 above 10, of 25 above 75, of 100 above 300.
int RoundBetAmount(long long amount) {
    long long a = std::clamp<long long>(amount, 0, 32767);
    if (a > 10) a -= a % 5;
    if (a > 75) a -= a % 25;
    if (a > 300) a -= a % 100;
    return static_cast<int>(a);
}

// Seats 1..6 with more chips than the seat, and the most chips of any seat in whole dollars.
void Standing(int seat, int& ahead, float& most) {
    ahead = 0;
    Currency top{};
    for (int other = 1; other <= 6; ++other) {
        if (Chips(other) > Chips(seat)) ++ahead;
        top = std::max(top, Chips(other));
    }
    most = static_cast<float>(RoundHalfEven(top.ToDouble()));
}

void RedrawSpot(int hand) {
    DoNewFormat3(hand);
    DrawSpotBets(hand, 0);
    ShowSeatChipTotals(SeatLabelOfHand(hand));
}

// Erases the sit-out marks and, unless this is the second sweep of a hot-seat round, takes the last hand's
// money off the computer seats' spots (the end of the hand has booked it to the seats).
void BeginSweepPass() {
    game.SitsOut.fill(0);
    if (!(game.BetSweep2 != 0 && game.CurrentPlayer.HotSeat != 0)) {
        for (int h = 6; h <= 41; ++h) {
            const SpotState owner = game.HandOwner[static_cast<std::size_t>(h)];
            if (owner == SpotState::Empty || owner == SpotState::Computer || owner == SpotState::ComputerSplit) {
                for (int k = 0; k <= 4; ++k) Money(h, k) = Currency{};
                RedrawSpot(h);
            } else if (owner == SpotState::Human) {
                RedrawSpot(h);
            }
        }
    }
    game.BetSweepLast = game.NextBetSpot;
}

// The rotating first spot moves on by one seat that plays and holds chips; with none it starts at seat 1.
void RotateFirstBetSpot() {
    int spot = game.FirstBetSpot + 6;
    if (spot < 6 || spot > 42) spot = 6;
    auto playing = [](int h) {
        return h >= 6 && h <= 36 && game.HandOwner[static_cast<std::size_t>(h)] != SpotState::Empty &&
               Chips(h / 6) != Currency{};
    };
    bool found = false;
    for (int tries = 0; tries <= SeatSpots + 1 && !(found = playing(spot)); ++tries) {
        if (spot == 42) spot = 0;
        spot += 6;
        if (spot == 42) spot = 6;
    }
    game.FirstBetSpot = found ? spot : 6;
}

bool SweepMayGoOn() {
    return !game.NewRoundPending && !game.AbortWait && game.TableInPlay && game.GoButtonCaption == QLatin1String("Pause");
}

// The seats from NextBetSpot to LastBetSpot, then the second sweep of a hot-seat round, then the deal.
void BetAtTheSeats() {
    auto& p = game.CurrentPlayer;
    for (;;) {
        EndHotSeatTurns();
        MarkActiveSpot(0);
        for (int h = game.NextBetSpot; h <= game.LastBetSpot; h += 6) {
            const int seat = h / 6;
            const SpotState owner = game.HandOwner[static_cast<std::size_t>(h)];
            if (owner == SpotState::Human && ChipsInPlay(seat) > Currency{} && (p.HotSeat != 0 || game.HumanCount > 1)) {
                game.NewRoundPending = true;
                game.NextBetSpot = h + 6;
                if (game.HumanCount > 1) {
                    MarkActiveSpot(seat * 60 + 6);
                    ShowPlayerTurn(seat, QStringLiteral(" Bet"));
                    game.DealRequested = false;
                    game.BetPausedAtHuman = 1;
                }
                SetPlayTool(PlayButton::Hit, QStringLiteral("&Deal"), true);
                return;
            }
            if (owner != SpotState::Empty && owner != SpotState::Computer && owner != SpotState::ComputerSplit) continue;
            if (owner == SpotState::Computer && Chips(seat) > Currency{}) {
                const Currency bet = ComputerTournamentBet(seat);
                Money(h, BetKind::MainBet) = bet;
                game.SitsOut[static_cast<std::size_t>(seat)] = 0;
                DrawSitOut(seat, bet);
                if (game.DealRequested && game.TableInPlay) {
                    DoEvents();
                    WaitSeconds(game.PlayerDelay / 3.0f);
                } else {
                    PaceRound(game.PlayerDelay);
                }
                if (!SweepMayGoOn()) return;
            }
            RedrawSpot(h);
        }
        game.BetSweepCount += 1;
        if (p.HotSeat == 0 || game.BetSweepCount != 1) break;
        game.BetSweep2 = 1;
        game.LastBetSpot = game.BetSweepLast - 6;
        game.NextBetSpot = 6;
        if (game.LastBetSpot < 6) break;
        BeginSweepPass();
    }
    game.NewRoundPending = true;
    // A lone player bets at their own pace, as in normal play: the hand is dealt on the player's deal command or
    // when the dealer's wait runs out (the pause stops that wait). Players taking turns are dealt to as soon as
    // the last of them has bet.
    const bool ownPace = !game.MultiHuman && p.HotSeat == 0;
    if (game.DealRequested || (game.TournamentMode && !ownPace)) ProceedToDeal();
}

}  // namespace

Currency ComputerTournamentBet(int seat) {
    auto& p = game.CurrentPlayer;
    const auto s = static_cast<std::size_t>(seat);
    const float minimum = Dollars(game.TableMinBet), chips = Dollars(Chips(seat)), last = Dollars(game.SeatLastBet[s]);
    float factor = 1.0f;
    switch (p.SeatBetSize[s]) {
        case 1: factor = 0.6f; break;
        case 2: factor = 1.5f; break;
        case 3: factor = 2.0f; break;
        default: break;  // an unknown size bets as the base bet stands
    }
    float x = minimum;  // an unknown style bets the table minimum
    switch (p.SeatBetStyle[s]) {
        case 1: x = 5.0f * minimum / 3.0f * factor; break;
        case 2: {
            const float count = game.NewShoeDue ? 2.0f : static_cast<float>(game.TrueCount);
            x = minimum * (count / 3.0f + 1.0f) * factor;
            break;
        }
        case 3:
            if (Chips(seat) < game.RoundStartChips[s]) x = 2.0f * last;
            else if (Chips(seat) == game.RoundStartChips[s]) x = last;
            else x = minimum * factor;
            break;
        default: break;
    }
    if (x < minimum) x = minimum;

    int ahead = 0;
    float most = 0.0f;
    Standing(seat, ahead, most);
    const bool roundBegins = Timed() ? p.RoundProgress < 1 : p.RoundProgress < 5;
    if (p.SeatEndPlay[s] == 1 && roundBegins) {
        if (ahead == 0 && chips == most) x = 10.0f * minimum;
        if (ahead > 0) {
            x = 2.0f * last;
            if (ahead > 2) x = 1.5f * x;
        }
    }
    if (InLastHands(10, 3)) x = 2.0f * x;
    if (InLastHands(5, 1)) {
        game.TournamentEndgame = true;
        Standing(seat, ahead, most);
        if ((GetOption(OptTwoAdvanceFirstRound) && p.TournamentRound == 1) || p.RoundKindFlag != 0) ahead -= 1;
        if (p.SeatEndPlay[s] == 2 || p.SeatEndPlay[s] == 3) {
            if (ahead > 0) x = 10.0f * minimum;
            if (ahead == 1) x = 1.5f * x;
            else if (ahead == 2) x = 3.0f * x;
            else if (ahead > 2) x = chips / 2.0f;
            if (!Timed() && p.RoundProgress > p.RoundLength - 2 && x < most - chips) x = chips;
        }
    }

    if (x > chips) x = chips / 2.0f;
    x = static_cast<float>(RoundBetAmount(RoundHalfEven(static_cast<double>(x))));
    if (x > chips) x = chips;
    if (x < minimum) x = minimum;
    if (x > chips) x = chips;
    const float maximum = Dollars(game.TableMaxBet);
    if (x > maximum) x = maximum;
    return Currency::FromDouble(static_cast<double>(x));
}

void DrawSitOut(int seat, Currency bet) {
    auto& p = game.CurrentPlayer;
    const auto s = static_cast<std::size_t>(seat);
    if (bet <= Currency{} || p.SitOutAllowed == 0 || p.SeatSatOut[s] != 0) return;
    // A round without a length has only last hands: the chance never divides by zero.
    const float chance = InLastHands(2, 1) ? 0.5f : 0.5f / static_cast<float>(std::max<int>(1, p.RoundLength));
    if (Rnd() < chance) {
        p.SeatSatOut[s] = -1;
        game.SitsOut[s] = -1;
    }
}

void RunTournamentSweep() {
    auto& p = game.CurrentPlayer;
    game.BetSweepCount = 0;
    game.BetPausedAtHuman = 1;
    game.BetSweep2 = 0;
    if (p.HotSeat != 0) {
        game.SavedTourCounters = {game.FirstHumanSpot, game.FirstBetSpot};
        game.FirstHumanSpot = game.FirstBetSpot;
        RotateFirstBetSpot();
        game.NextBetSpot = game.FirstBetSpot;
    } else {
        game.NextBetSpot = 6;
    }
    game.LastBetSpot = 41;
    // A lone player's betting time runs from here: the Deal tool deals his bet (players taking turns get it at
    // their own turn).
    if (!game.MultiHuman && p.HotSeat == 0) SetPlayTool(PlayButton::Hit, QStringLiteral("&Deal"), true);
    BeginSweepPass();
    BetAtTheSeats();
}

void BetAgainAfterARefusedDeal() {
    auto& p = game.CurrentPlayer;
    if (!InTournament() || TournamentHeld() || game.HumanCount < 2) return;
    // Without a player who holds chips no turn would stop the betting: the refusal stands.
    bool playerHoldsChips = false;
    for (int seat = 1; seat <= 6; ++seat)
        if (game.HandOwner[static_cast<std::size_t>(seat * 6)] == SpotState::Human && ChipsInPlay(seat) > Currency{})
            playerHoldsChips = true;
    if (!playerHoldsChips) return;
    if (p.HotSeat != 0) {
        game.FirstHumanSpot = game.SavedTourCounters[0];
        game.FirstBetSpot = game.SavedTourCounters[1];
    }
    game.BetPausedAtHuman = 0;
    game.NewRoundPending = true;
    RunBettingPhase();
}

void ResumeTournamentSweep() {
    if (game.MultiHuman) {
        const int seat = game.NextBetSpot / 6 - 1;
        if (seat >= 1 && seat <= 7 && game.HandOwner[static_cast<std::size_t>(seat * 6)] == SpotState::Human) {
            const Currency m = game.SeatMoney[static_cast<std::size_t>(seat)];
            // A player whose last chips lie on his spot bets them, below the minimum as they may be, as a lone
            // player's last chips are taken: refused, he could neither bet nor be passed on.
            const bool below = m > Currency{} && m < game.TableMinBet && SeatChipsOffTheTable(seat) > Currency{};
            const bool above = m > game.TableMaxBet;
            if (below) ShowStatusMessage(QStringLiteral(" Bet below table minimum "), state::ColorRed);
            else if (above) ShowStatusMessage(QStringLiteral(" Bet above table maximum "), state::ColorRed);
            if (below || above) {
                game.RoundInProgress = false;
                MarkActiveSpot(seat * 60 + 1);
                game.DealRequested = false;
                game.BetPausedAtHuman = 1;
                game.NewRoundPending = true;
                return;
            }
        }
    }
    BetAtTheSeats();
}

}  // namespace dmbj
