#pragma once
// Card codes: 1..52 (0 no card). Rank 1 ace .. 13 king; blackjack value is the rank capped at 10.
#include <cstdint>

namespace dmbj {

inline int GetCardRank(int code) {
    while (code > 13) code -= 13;
    return code;
}

inline int GetCardValue(int code) {
    int r = GetCardRank(code);
    return r > 10 ? 10 : r;
}

}  // namespace dmbj
