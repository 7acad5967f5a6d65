#pragma once
// The user's spots as one list. The table build sets them to the spots its felt shows as the user's, and the
// tournament's seating to the seats its players hold, so every way of betting takes its spots from here.
#include <array>

#include "shared/GameState.h"

namespace dmbj {

// UserSpot1..UserSpot7: element n - 1 holds spot n's hand index, 0 where the user has no such spot.
inline std::array<int, 7> UserSpotList() {
    return {game.UserSpot1, game.UserSpot2, game.UserSpot3, game.UserSpot4,
            game.UserSpot5, game.UserSpot6, game.UserSpot7};
}

// The hand index of user spot n (1..7); 0 when the user has no such spot.
inline int UserSpotNumber(int n) {
    if (n < 1 || n > 7) return 0;
    return UserSpotList()[static_cast<std::size_t>(n - 1)];
}

}  // namespace dmbj
