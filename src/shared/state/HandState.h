#pragma once
#include <array>

#include "shared/Codes.h"

namespace dmbj::state {

constexpr int HandCount = 49;  // hand = seat * 6 + k; hand 0 the dealer, seats 1..7 use 6..47

struct HandState {
    std::array<SpotState, HandCount> HandOwner{};
    int CurrentHand = 0;
    int UserSpot1 = 0, UserSpot2 = 0, UserSpot3 = 0, UserSpot4 = 0, UserSpot5 = 0, UserSpot6 = 0, UserSpot7 = 0;
};

}  // namespace dmbj::state
