/*
 * Opens a round's betting: computer players are capped, seated and given their bets, after which
 * the table waits for a deal command or goes straight to the deal. In a tournament the sweep takes
 * over instead of the bet placing. RunBettingPhase needs NewRoundPending set; it clears the flag
 * while the seats bet and sets it again afterwards, so a deal command in between is only noted in
 * DealRequested. The steps share the global `game`, where seat s has its first hand at index s *
 * 6. Window events run during the waits, so flags such as AbortWait are read again after them.
 */
#include "round/BettingPhase.h"

#include <algorithm>

#include "geometry/LifelikeLayout.h"
#include "input/CommandGuards.h"
#include "platform/Pointer.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/DealTriggers.h"
#include "round/Pace.h"
#include "round/RoundCommon.h"
#include "presentation/CountDisplay.h"
#include "geometry/ControlStrip.h"
#include "geometry/ShoePictures.h"
#include "round/Shoe.h"
#include "round/Timers.h"
#include "play/MoneyTable.h"
#include "round/Tournament.h"
#include "round/TournamentPanel.h"
#include "round/TournamentSweep.h"

namespace dmbj {

namespace {

// Each pass deals up to eight cards, so the search gives up after at most 16000.
constexpr int MaxHopPasses = 2000;

// BetsOpen looks at this flag only while a round in progress is ending; between rounds betting is
// open whatever it holds.
bool nextBetsOpen = false;  // bound of the hidden deal-out when the wanted count never comes

Currency& Money(int hand, int kind) { return game.MoneyTable[hand][kind]; }

// Table hopping: cards are dealt and counted without being drawn until the count is good.
void HiddenDealOut() {
    // When the tags at 10 and 5 are both zero the search is skipped and only SilentDealing is
    // cleared.
    if (game.CountTags[10] != 0 || game.CountTags[5] != 0) {
        auto& p = game.CurrentPlayer;
        SetMenuTool(QStringLiteral(" "), false);
        DrawControlStrip();
        DrawDiscardTray(0);
        ShowStatusMessage(QStringLiteral(" Looking for a good table "), state::ColorWhite);
        // The player's stored penetration is raised, never lowered: with one deck 45 becomes 60,
        // while 75 stays.
        if (p.Decks == 1) p.Penetration = std::max<std::int16_t>(p.Penetration, 60);
        if (p.Decks == 2) p.Penetration = std::max<std::int16_t>(p.Penetration, 30);
        for (int pass = 0; pass < MaxHopPasses && game.TrueCount < p.HopEntryCount && !game.AbortWait; ++pass) {
            for (int i = 0; i < 8; ++i) {
                // Slot 0 takes one card after another, so its counted mark goes back to 'N' after
                // each.
                if (!DealCardToSlot(0, 1, 0)) break;
                game.CardCounted[0] = 'N';
            }
            DoEvents();
            // Checked once per pass, with a margin of 20 cards: six decks of 52 at 75 percent give
            // 234 - 20, so the shuffle comes once more than 214 cards are dealt.
            if (game.CardsDealt > game.DecksInPlay * game.CardsPerDeck * game.Penetration / 100.0 - 20) ShuffleShoe();
        }
        PlayDripSound();
        DrawShoe();
        DrawDiscardTray(0);
        ShowStatusMessage(QString(), state::ColorWhite);
        if (GetOption(OptWonging)) RefreshCountDisplay();
        if (!InTournament() && !GetOption(OptShowCountsAfterDeal))
            ShowStatusMessage(QStringLiteral(" Place your bets "), state::ColorWhite);
        SetMenuTool(QStringLiteral("&Menu"), true);
    }
    // Cleared even when the search was skipped or broken off, so the next betting phase does not
    // search again by itself.
    game.SilentDealing = false;
}

// On seven seats the cap is five computer players, or six with the one-seat option, and the
// lifelike layout may lower it further. The result is written back to the player's settings, so a
// lowered number stays lowered.
void CapComputerPlayers() {
    int seats = game.SeatCount;
    bool oneSeat = GetOption(OptOneSeatOnly);
    int cap = oneSeat ? seats - 1 : seats - 2;
    if (GetOption(OptLifelike)) cap = std::min(cap, LifelikeComputerPlayersMost(oneSeat));
    game.CurrentPlayer.ComputerPlayers = static_cast<std::int16_t>(std::max(0, std::min<int>(game.CurrentPlayer.ComputerPlayers, cap)));
}


// The range is tested before HandOwner is indexed. Multi-action also keeps computer players off
// the outer seats 1 and 7.
bool SeatAllowed(int s) {
    if (s < 1 || s > 7 || game.HandOwner[s * 6] != SpotState::Empty) return false;
    if (GetOption(OptMultiAction) && (s <= 1 || s >= 7)) return false;
    return true;
}

int DrawSeat() {
    int seats = game.SeatCount;
    if (game.RealisticTable) return static_cast<int>(Rnd() * seats) + 1;
    if (GetOption(OptLifelike)) return static_cast<int>(Rnd() * LifelikeSpotCount) + LifelikeFirstSpotSeat;
    return static_cast<int>(Rnd() * seats) + 1;
}

// Has to cover the same seats as DrawSeat: if it found a free seat that DrawSeat cannot draw, the
// retry loop in ArrivalsAndDepartures would not end.
bool AnyAllowedSeat() {
    int seats = game.SeatCount;
    const bool inner = GetOption(OptLifelike) && !game.RealisticTable;
    int lo = inner ? LifelikeFirstSpotSeat : 1, hi = inner ? LifelikeLastSpotSeat : seats;
    for (int s = lo; s <= hi; ++s)
        if (SeatAllowed(s)) return true;
    return false;
}

// Reseating is all or nothing: every computer hand is emptied, then seats are filled afresh. Only
// first hands are counted in n, so a split hand does not pass for another player.
void ArrivalsAndDepartures() {
    auto& p = game.CurrentPlayer;
    int n = 0;
    for (int h = 6; h <= 42; h += 6)
        if (game.HandOwner[h] == SpotState::Computer) ++n;
    bool altMode = p.AltPlayersOn != 0;
    bool comeAndGo = GetOption(OptPlayersComeAndGo);
    if (altMode && !comeAndGo) game.ReseatPlayersPending = false;
    if (game.TournamentMode) return;
    // With players coming and going, about one round in twenty reseats by chance alone.
    bool reseat = (comeAndGo && Rnd() > 0.95f) || game.ReseatPlayersPending ||
                  (!altMode && p.ComputerPlayers != n) || (altMode && p.AltPlayers != n);
    if (!reseat) return;
    game.ReseatPlayersPending = false;
    for (int h = 6; h <= 47; ++h) {
        if (game.HandOwner[h] != SpotState::Computer && game.HandOwner[h] != SpotState::ComputerSplit) continue;
        for (auto& cell : game.MoneyTable[h]) cell = Currency{};
        if (game.AbortWait) return;
        DoNewFormat3(h);
        DrawSpotBets(h, 0);
        ShowSeatChipTotals(SeatLabelOfHand(h));
        game.HandOwner[h] = SpotState::Empty;
    }
    int wanted = altMode ? p.AltPlayers : p.ComputerPlayers;
    // x is the last loop index, not a count. For 4 wanted players the fixed case gives 3 and seats
    // four; coming and going gives 0 to 3 and seats one to four.
    int x = comeAndGo ? static_cast<int>(Rnd() * wanted) : wanted - 1;
    if ((altMode && !comeAndGo) || p.ComputerPlayers <= 0 || GetOption(OptHeadsUp)) return;
    if (!InTournament()) {
        for (int i = 0; i <= x; ++i) {
            // Tested before every draw, since the loop below repeats until it hits an allowed seat
            // and would run forever on a full table.
            if (!AnyAllowedSeat()) break;
            int s = DrawSeat();
            while (!SeatAllowed(s)) s = DrawSeat();
            game.HandOwner[s * 6] = SpotState::Computer;
        }
    } else {
        // A tournament seat without chips stays empty.
        for (int s = 1; s <= 6; ++s)
            if (game.HandOwner[s * 6] == SpotState::Empty && game.SeatChips[s] > Currency{})
                game.HandOwner[s * 6] = SpotState::Computer;
    }
}

// Places every computer player's bet; false when the phase was broken off.
bool PlaceComputerBets() {
    bool multiAction = GetOption(OptMultiAction);
    // Walks split hands and empty seats too, so that money left there is cleared; the user's own
    // hands are passed over untouched.
    for (int h = 6; h <= 47; ++h) {
        SpotState owner = game.HandOwner[h];
        if (owner == SpotState::Human || owner == SpotState::HumanSplit) continue;
        bool computer = owner == SpotState::Computer || owner == SpotState::ComputerSplit;
        if (computer)
            for (int k = 10; k <= 17; ++k) Money(h, k) = Currency{};
        if (owner == SpotState::Computer) {
            // Twice the minimum, held to the maximum: a minimum of 5 bets 10, a minimum of 10 bets
            // 15 instead of 20, and a minimum of 50 under a maximum of 75 bets 75.
            Currency bet = game.TableMinBet + game.TableMinBet;
            if (bet == Currency(20)) bet = Currency(15);
            if (bet > game.TableMaxBet) bet = game.TableMaxBet;
            Money(h, BetKind::MainBet) = bet;
            if (multiAction) {
                Money(h, BetKind::Box2MainBet) = game.TableMinBet + game.TableMinBet;
                if (!GetOption(OptMultiActionTwoBets)) Money(h, BetKind::Box3MainBet) = game.TableMinBet + game.TableMinBet;
            }
        } else {
            Money(h, BetKind::MainBet) = Currency{};
            if (multiAction) {
                Money(h, BetKind::Box2MainBet) = Currency{};
                Money(h, BetKind::Box3MainBet) = Currency{};
            }
        }
        for (int k : {0, 1, 3, 4}) Money(h, k) = Currency{};
        if (game.AbortWait) return false;
        DoNewFormat3(h);
        DrawSpotBets(h, 0);
        ShowSeatChipTotals(SeatLabelOfHand(h));
        game.BetPlacingPause = true;
        // A hand without a bet gets no delay, and once a deal is asked for the remaining seats bet
        // without pauses.
        if ((Money(h, BetKind::MainBet) <= Currency{} || game.DealRequested) && game.TableInPlay) DoEvents();
        else PaceRound(game.PlayerDelay);
        game.BetPlacingPause = false;
        // Events during the wait may have asked for a new round, aborted or closed the table; the
        // caller must then not go on to the deal.
        if (game.NewRoundPending || game.AbortWait || !game.TableInPlay) return false;
    }
    return true;
}

// At the hand or minute numbers the round's settings name, the seats' hidden chip counts show for a while.
void ShowTournamentChipCounts() {
    auto& p = game.CurrentPlayer;
    if (!game.TournamentMode || !GetOption(OptHideOtherBankrolls)) return;
    // Rounds count from 1 and the array from 0; round 0, before a tournament starts, gives -1 and
    // shows nothing.
    const int element = p.TournamentRound - 1;
    if (element < 0 || element >= TournamentDefRecord::RoundSlots) return;
    const QString times = game.CurrentTournamentDef.ChipCountTimes[static_cast<std::size_t>(element)].trimmed();
    if (times.isEmpty()) return;
    for (const QString& piece : times.split(QLatin1Char(','))) {
        bool number = false;
        // toInt yields 0 for text that is no number, so without the second test such a piece would
        // match a progress of 0.
        if (piece.trimmed().toInt(&number) != p.RoundProgress || !number) continue;
        p.ChipCountSeconds = 5;
        game.TournamentPanelVisible = true;
        ShowStatusMessage(QStringLiteral(" Chip counts displayed. "), state::ColorWhite);
        ShowTournamentPanel();
        WaitSeconds(p.ChipCountSeconds);
        game.TournamentPanelVisible = false;
        ShowTournamentPanel();
    }
}

}  // namespace

void ShowMarkersButton() {
    SetMarkerSignVisible(!InTournament() && PlayerMoney() < game.TableMinBet);
}

bool BetsOpen() { return !game.RoundInProgress || (game.RoundEnding && nextBetsOpen); }

void OpenNextBets(bool open) { nextBetsOpen = open; }

void RunBettingPhase() {
    if (InTournament() && (game.GoButtonCaption == QStringLiteral("Start") ||
                           game.GoButtonCaption == QStringLiteral("Continue")))
        return;
    game.TournamentEndgame = false;
    SetTablePointer(static_cast<int>(MousePointer::Default));
    if (!game.NewRoundPending) return;
    LayOutLifelikeCardSlots();
    game.NewRoundPending = false;
    if (InTournament()) {
        EnableTool(QStringLiteral("Tournament"), QStringLiteral("cmdStop"), true);
        // The betting stopped at a human's turn, so the sweep goes on from there instead of
        // opening the round a second time.
        if (game.BetPausedAtHuman == 1 && (game.MultiHuman || game.CurrentPlayer.HotSeat != 0)) {
            game.BetPausedAtHuman = 0;
            ResumeTournamentSweep();
            return;
        }
        int humans = 0;
        for (int s = 1; s <= 6; ++s)
            if (game.CurrentPlayer.SeatKind[s] == 2 && game.CurrentPlayer.SeatInPlay[s] != 0) ++humans;
        game.HumanCount = humans;
        if (humans > 1) {
            HoldSettingsForPlayersTakingTurns(true);
            StopAutoDealTimer();
        }
    }
    // The keys are the table's again, whichever control a click or a window left them on.
    FocusControlStrip();
    for (auto& r : game.SeatDirtyRect) r = {9999, 9999, 0, 0};
    ShowTournamentChipCounts();
    if (game.SilentDealing) HiddenDealOut();
    FocusControlStrip();
    ArmAutoDealTimer();
    // A deal asked for while the Go button set up the round is made when the computer seats have bet.
    if (game.DealAskedInSetUp) {
        game.DealAskedInSetUp = false;
        game.DealRequested = true;
    }
    // Comes before ArrivalsAndDepartures, which compares the seated players with the capped
    // number.
    CapComputerPlayers();
    ShowMarkersButton();
    ArrivalsAndDepartures();
    if (InTournament()) {
        RunTournamentSweep();
        return;
    }
    if (!PlaceComputerBets()) return;
    // From here a deal command goes straight to ProceedToDeal; one given while the seats were
    // betting is made by the next line.
    game.NewRoundPending = true;
    if (game.DealRequested || game.TournamentMode) ProceedToDeal();
}

}  // namespace dmbj
