#pragma once
#include "shared/Codes.h"

namespace dmbj::state {

// Flags of the round in play and of the table between rounds.
struct RoundFlags {
    bool RoundInProgress = false;  // from the deal to the end of the round
    bool InputBusy = false;        // input ignored while an animation or the deal runs
    int InsuranceOffered = 0;      // -1 while insurance is offered
    DecisionWaitState WaitState = DecisionWaitState::Idle;
    bool TableInPlay = false;      // the first activation has started play
    int TableReady = 0;            // 1 from the end of start-up on
    bool NewRoundPending = true;   // the betting phase's seat loop is not running
    bool DealRequested = false;    // a deal was asked for while the betting phase still runs
    bool AbortWait = false;        // breaks every running paced wait
    int ContinueDepth = 0;         // nesting depth of ProceedToDeal
    bool CamClicked = false;       // the camouflage button was used for this deal
    bool MenuBandShown = false;
    bool BetPlacingPause = false;
    bool ReseatPlayersPending = false;
    bool TournamentEndgame = false;
    bool BetGraceGiven = false;    // a tournament deal without a bet was put off once
    // The one-shot auto-deal timer and the minute timer of timed tournaments.
    bool AutoDealTimerEnabled = false;
    int AutoDealIntervalMs = 0;
    bool MinuteTimerEnabled = false;
    long RoundMilliseconds = 0;
};

}  // namespace dmbj::state
