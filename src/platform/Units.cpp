/*
 * Divides twips by the twips per pixel, rounding before the cast to int, which alone would
 * truncate.
 */
#include "platform/Units.h"

#include "platform/Currency.h"

namespace dmbj {

int TwipsToPixels(double twips) { return static_cast<int>(RoundHalfEven(twips / TwipsPerPixelUnit)); }

}  // namespace dmbj
