#pragma once

namespace dmbj::state {

// Seconds of the paced steps, from the speed settings.
struct DelayState {
    float DealDelay = 41.0f / 120.0f;
    float PlayerDelay = 41.0f / 125.0f;
    float PayoffDelay = 41.0f / 120.0f;
    float BetInsureWait = 7.75f;
};

}  // namespace dmbj::state
