#pragma once
#include "shared/Codes.h"

namespace dmbj::state {

// Flags of the round in play. Booleans stored as -1 (true) / 0 (false) where the program tests the value.
struct RoundFlags {
    GameMode CurrentGameMode = GameMode::Normal;
    bool RoundInProgress = false;  // from the deal to the end of the round
    bool InputBusy = false;        // input ignored while an animation or the deal runs
    int InsuranceOffered = 0;      // -1 while insurance is offered
    DecisionWaitState WaitState = DecisionWaitState::Idle;
};

}  // namespace dmbj::state
