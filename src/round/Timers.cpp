#include "round/Timers.h"

#include "round/DealPhase.h"
#include "round/RoundCommon.h"

namespace dmbj {

void ArmAutoDealTimer() {
    if (!GetOption(OptDealerDoesntWait) || !game.TableInPlay) return;
    if (InTournament() && game.GoButtonCaption != QStringLiteral("Pause")) return;
    game.AutoDealTimerEnabled = false;
    game.AutoDealIntervalMs = static_cast<int>(RoundHalfEven(static_cast<double>(game.BetInsureWait) * 1000.0));
    game.AutoDealTimerEnabled = true;
    game.DealRequested = false;
}

void AutoDealTimerTick() {
    if (game.RoundInProgress) return;
    game.AutoDealTimerEnabled = false;
    if (!game.NewRoundPending) {
        game.DealRequested = true;
        return;
    }
    bool hotSeat = game.CurrentPlayer.HotSeat != 0;
    if (InTournament() && hotSeat) game.DealRequested = true;
    if (!(game.BetPausedAtHuman == 1 && hotSeat)) RunDealPhase();
}

void MinuteTimerTick() {
    game.RoundMilliseconds += 60000;
    game.CurrentPlayer.RoundProgress = static_cast<int>(RoundHalfEven(game.RoundMilliseconds / 60000.0));
}

void MarkerTimerTick() {
    if (game.MultiHuman)
        game.TurnBannerColor = game.TurnBannerColor == state::ColorYellow ? state::ColorGreen : state::ColorYellow;
}

}  // namespace dmbj
