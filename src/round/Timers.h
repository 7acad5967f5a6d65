#pragma once

namespace dmbj {

class Timer;

// Restarts the one-shot auto-deal timer when the dealer-doesn't-wait option is on.
void ArmAutoDealTimer();
// Stops the auto-deal timer.
void StopAutoDealTimer();
// The pause command holds the automatic deal until the player deals (the next deal phase ends the pause); the
// status box says " Game Paused " from its start to its end (`ShowPauseInStatus`).
void PauseAutoDeal(bool paused);
bool AutoDealPaused();
// Asks for the next bets in the status line (which says " Game Paused " instead while the pause holds).
void CallForBets();

// Starts the minute timer of a timed tournament round (from a full minute); stops it. Whoever starts it (the
// tournament's Go button) has it stopped at the end of the round's hands and at a pause.
void StartMinuteTimer();
void StopMinuteTimer();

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
