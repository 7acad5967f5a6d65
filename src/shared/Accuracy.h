#pragma once
// The accuracy counters of plays and bets: counting up without overflow, and the share judged right.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Currency.h"

namespace dmbj {

// Adds one to a 32-bit counter; a counter at the largest value stays there.
inline void CountUp(std::int32_t& counter) {
    if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
}

// The percentage of right decisions, rounded half to even, from 0 to 100; 0 without decisions. Worked out in
// reals, so no pair of counters can overflow it.
inline int PercentCorrect(std::int64_t decisions, std::int64_t errors) {
    if (decisions <= 0) return 0;
    const double right = static_cast<double>(decisions) - static_cast<double>(errors);
    return static_cast<int>(std::clamp<std::int64_t>(RoundHalfEven(right / static_cast<double>(decisions) * 100.0), 0, 100));
}

}  // namespace dmbj
