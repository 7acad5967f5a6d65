#pragma once

namespace dmbj {

class Timer;

// Restarts the one-shot auto-deal timer when the dealer-doesn't-wait option is on.
void ArmAutoDealTimer();
// Stops the auto-deal timer.
void StopAutoDealTimer();

// Ticks of the auto-deal timer, of the minute timer of timed tournaments and of the spot-marker timer.
void AutoDealTimerTick();
void MinuteTimerTick();
void MarkerTimerTick();

// The table's round timers: auto-deal (one shot), the tournament minute, the spot marker.
Timer& AutoDealTimer();
Timer& MinuteTimer();
Timer& MarkerTimer();
// Stops all three (program end, and a fresh table in tests).
void StopTableTimers();

}  // namespace dmbj
