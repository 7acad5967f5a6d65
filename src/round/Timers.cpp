#include "round/Timers.h"

#include "geometry/TableWindow.h"
#include "platform/Timer.h"
#include "presentation/StatusLine.h"
#include "session/SharedUtilities.h"
#include "round/DealPhase.h"
#include "round/RoundCommon.h"
#include "windows/PauseBanner.h"
#include "windows/QuickStartWizard.h"

namespace dmbj {

namespace {

bool autoDealPaused = false;

Timer& MakeTimer(void (*tick)()) {
    // Made once and kept for the run: the table's timers live as long as the program.
    auto* t = new Timer;
    t->SetEnabled(false);
    t->OnTimer = tick;
    return *t;
}

}  // namespace

Timer& AutoDealTimer() {
    static Timer& t = MakeTimer(&AutoDealTimerTick);
    return t;
}

Timer& MinuteTimer() {
    static Timer& t = []() -> Timer& {
        Timer& m = MakeTimer(&MinuteTimerTick);
        m.SetInterval(60000);
        return m;
    }();
    return t;
}

Timer& MarkerTimer() {
    static Timer& t = MakeTimer(&MarkerTimerTick);
    return t;
}

void StopTableTimers() {
    AutoDealTimer().SetEnabled(false);
    MinuteTimer().SetEnabled(false);
    MarkerTimer().SetEnabled(false);
    game.AutoDealTimerEnabled = false;
    game.MinuteTimerEnabled = false;
    game.MarkerTimerArmed = false;
    autoDealPaused = false;
}

void ArmAutoDealTimer() {
    if (!GetOption(OptDealerDoesntWait) || !game.TableInPlay || autoDealPaused) return;
    // The quick start wizard stops the dealer's own deal for as long as it is up. The table takes clicks and keys
    // while the wizard gets ready to show, and a deal armed by one of them would come under the wizard.
    if (QuickStartWizard().IsLoaded()) return;
    if (TournamentHeld()) return;
    Timer& t = AutoDealTimer();
    t.SetEnabled(false);
    game.AutoDealIntervalMs = static_cast<int>(RoundHalfEven(static_cast<double>(game.BetInsureWait) * 1000.0));
    t.SetInterval(game.AutoDealIntervalMs);
    t.SetEnabled(true);
    game.AutoDealTimerEnabled = true;
    game.DealRequested = false;
}

void PauseAutoDeal(bool paused) {
    const bool was = autoDealPaused;
    autoDealPaused = paused;
    if (paused || was) ShowPauseInStatus();
}

bool AutoDealPaused() { return autoDealPaused; }

void CallForBets() { ShowStatusMessage(QStringLiteral(" Place your bets "), state::ColorWhite); }

void StopAutoDealTimer() {
    AutoDealTimer().SetEnabled(false);
    game.AutoDealTimerEnabled = false;
}

void StartMinuteTimer() {
    Timer& t = MinuteTimer();
    t.SetEnabled(false);
    t.SetInterval(60000);
    t.SetEnabled(true);
    game.MinuteTimerEnabled = true;
}

void StopMinuteTimer() {
    MinuteTimer().SetEnabled(false);
    game.MinuteTimerEnabled = false;
}

void AutoDealTimerTick() {
    // Switched off through its flag alone: the tick finds the timer stopped.
    if (!game.AutoDealTimerEnabled) {
        AutoDealTimer().SetEnabled(false);
        return;
    }
    // Not while the Go button sets up a round: it arms the timer again for the round's betting.
    if (game.RoundInProgress || game.RoundSetUpRunning) return;
    AutoDealTimer().SetEnabled(false);
    game.AutoDealTimerEnabled = false;
    // The dealer deals by himself: unless a player has asked for the deal already, it is the dealer's own.
    if (!game.NewRoundPending) {
        if (!game.DealRequested) MarkDealersOwnDeal(true);
        game.DealRequested = true;
        return;
    }
    bool hotSeat = game.CurrentPlayer.HotSeat != 0;
    if (InTournament() && hotSeat) game.DealRequested = true;
    if (!(game.BetPausedAtHuman == 1 && hotSeat)) {
        MarkDealersOwnDeal(true);
        RunDealPhase();
    }
}

void MinuteTimerTick() {
    game.RoundMilliseconds += 60000;
    game.CurrentPlayer.RoundProgress = static_cast<std::int16_t>(RoundHalfEven(game.RoundMilliseconds / 60000.0));
}

void MarkerTimerTick() {
    // A table window that reaches below the screen is brought back to its middle (not while minimised).
    if (TableForm* w = TableWindow().Peek()) {
        if (w->Top() + w->Height() > ScreenHeightTwips() && !w->Minimised()) CenterForm(w);
    }
    MarkerTimer().SetInterval(1000);
    if (game.MultiHuman)
        game.TurnBannerColor = game.TurnBannerColor == state::ColorYellow ? state::ColorGreen : state::ColorYellow;
    RecolorTurnBanner();
}

}  // namespace dmbj
