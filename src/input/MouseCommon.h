#pragma once
// Helpers the mouse handlers share: rounding as the table does it, the chip-scaled thresholds, the money table,
// the user's spots and the play buttons.
#include <array>
#include <cstddef>

#include "play/PlayButtons.h"
#include "shared/GameState.h"
#include "shared/UserSpots.h"

namespace dmbj::mouse {

// A value rounded to a whole pixel, halves to the even neighbour.
inline int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }
// A threshold that scales a chip or card measure: computed in double, compared in single precision.
inline float Scaled(double v) { return static_cast<float>(v); }
inline float F(int v) { return static_cast<float>(v); }

inline std::size_t At(int i) { return static_cast<std::size_t>(i); }

inline Currency& Money(int hand, int kind) { return game.MoneyTable[At(hand)][At(kind)]; }

inline SpotState Owner(int hand) { return game.HandOwner[At(hand)]; }

// UserSpot1..UserSpot7 (element k - 1 for spot k; 0 where the user has no such spot).
inline std::array<int, 7> UserSpots() { return UserSpotList(); }

inline bool Enabled(PlayButton b) { return IsPlayButtonEnabled(b); }

inline bool InsuranceOpen() { return game.InsuranceOffered != 0; }

inline bool Tournament() { return game.CurrentPlayer.PlayMode != static_cast<std::int16_t>(GameMode::Normal); }

// The corner of rack stack s.
inline float StackX(int s) { return F(game.RackStackPos[At(s)].x()); }
inline float StackY(int s) { return F(game.RackStackPos[At(s)].y()); }

}  // namespace dmbj::mouse
