#pragma once

namespace dmbj {

// Restarts the one-shot auto-deal timer when the dealer-doesn't-wait option is on.
void ArmAutoDealTimer();

// Ticks of the auto-deal timer, of the minute timer of timed tournaments and of the spot-marker timer.
void AutoDealTimerTick();
void MinuteTimerTick();
void MarkerTimerTick();

}  // namespace dmbj
