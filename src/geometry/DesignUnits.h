#pragma once
// Design units of the 640 x 440 table: a length of k units is k x TableScaleNum / TableScaleDen pixels. Every
// scaled value is rounded once, at the end of its expression, to the nearest integer with halves to even.
#include <algorithm>

#include "platform/Currency.h"
#include "shared/GameState.h"

namespace dmbj::geo {

// k design units as a real number of pixels, at the scale in force.
inline double U(double k) { return k * game.TableScaleNum / static_cast<double>(game.TableScaleDen); }
// The one rounding of an expression: nearest integer, halves to even.
inline int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }
// k design units rounded.
inline int S(double k) { return Round(U(k)); }
// The radius of the betting circles at the scale in force: 52 units, cut to whole pixels.
inline int BetCircleRadiusAtScale() { return game.TableScaleNum * 52 / std::max(1, game.TableScaleDen); }

}  // namespace dmbj::geo
